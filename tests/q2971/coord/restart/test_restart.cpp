// The restarts of a trunk in both directions, with the restart processes of
// IORestart_PT: the user's RESTART acknowledged through the access point or
// given up on T317, and the access point's restart repeated once on T316
// and acknowledged by the user or given up.
#include "tests/q2971/coord/coord_fixture.h"

namespace {

using coordtest::Access;
using coordtest::Record;
using coordtest::TakeLog;
using Log = std::vector<std::string>;

constexpr int32_t T316T317 = 300000;

class RestartTest : public CoordTest {
 protected:
  std::string ToUser(const std::string &Rest) {
    const size_t Blank = Rest.find(' ');
    return Rest.substr(0, Blank) + " 0 0 " + NodeText() + " 0" + Rest.substr(Blank);
  }
  // The access point restarts the trunk of C.
  void RestartFromNetwork(xPrsNode C) {
    coordtest::RestartOnCnf = true;
    Access(C, ySigR_z_Q2971Interface_33_create_restart_req);
    RunReady();
  }
};

TEST_F(RestartTest, UserRestartIsAcknowledgedThroughTheAccessPoint) {
  coordtest::AcknowledgeRestarts = true;
  std::string Want, Got;
  RunTranscript("restart_in.txt", &Want, &Got);
  EXPECT_EQ(Got, Want);
  xPrsNode C = NewestCoord();
  EXPECT_EQ(TakeLog(), (Log{"NetAP:1 init_trunk_ind 0", "NetAP:1 restart_ind 0"}));
  // The restart process has ended and told the coordination.
  EXPECT_TRUE(xIsNull(Record(C)->restartInPId));
}

TEST_F(RestartTest, UserRestartIsGivenUpOnT317) {
  xPrsNode C = StartTrunk();
  EXPECT_EQ(Line("RESTART 0 0 0 0 (. 0 .)"), Log{});
  EXPECT_EQ(TakeLog(), Log{"NetAP:1 restart_ind 0"});
  EXPECT_FALSE(xIsNull(Record(C)->restartInPId));
  // Meanwhile a message on the global call reference tells the restart
  // state of the restart in progress.
  EXPECT_EQ(Line("CALL_PROCEEDING 0 0 0 0 (. 0 1 .)"),
            Log{ToUser("STATUS (. 0 1 no81 REST2 P0 .)")});
  RunUntil(After(T316T317 - 1));
  EXPECT_FALSE(xIsNull(Record(C)->restartInPId));
  RunUntil(After(1));
  EXPECT_TRUE(xIsNull(Record(C)->restartInPId));
  EXPECT_EQ(Answers(), Log{});
  EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(RestartTest, NetworkRestartIsAcknowledgedByTheUser) {
  xPrsNode C = StartTrunk();
  RestartFromNetwork(C);
  EXPECT_EQ(Answers(), Log{ToUser("RESTART (. 0 .)")});
  EXPECT_EQ(TakeLog(), Log{"NetAP:1 create_restart_cnf IORestart"});
  EXPECT_EQ(Line("RESTART_ACKNOWLEDGE 0 0 0 0 (. 0 .)"), Log{});
  EXPECT_EQ(TakeLog(), Log{"NetAP:1 restart_acknowledge_ind 0"});
  EXPECT_TRUE(xIsNull(Record(C)->restartOutPId));
}

// Unanswered, RESTART is sent once more on T316; the second expiry ends
// the restart without a word to the access point.
TEST_F(RestartTest, NetworkRestartIsRepeatedOnceOnT316ThenGivenUp) {
  xPrsNode C = StartTrunk();
  RestartFromNetwork(C);
  EXPECT_EQ(Answers(), Log{ToUser("RESTART (. 0 .)")});
  TakeLog();
  RunUntil(After(T316T317));
  EXPECT_EQ(Answers(), Log{ToUser("RESTART (. 0 .)")});
  EXPECT_FALSE(xIsNull(Record(C)->restartOutPId));
  RunUntil(After(T316T317));
  EXPECT_EQ(Answers(), Log{});
  EXPECT_TRUE(xIsNull(Record(C)->restartOutPId));
  EXPECT_EQ(TakeLog(), Log{});
}

} // namespace
