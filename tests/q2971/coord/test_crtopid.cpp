// The dispatch table's sort CRToPId through the monitor's writer and
// reader: the text of a coordination's table and its reading back, the
// entries that hold the default, the pruning assignment, the reader's
// refusals and the bounded text.
#include <cstring>

#include <gmock/gmock.h>

#include "tests/q2971/coord/coord_fixture.h"

namespace {

using Table = z_Q2971Types_00022C17_crtopid;
xSortIdNode const TableSort = &ySrtR_z_Q2971Types_00022C17_crtopid;

class CRToPIdTest : public CoordTest {
 protected:
  static Table Empty() {
    Table T;
    yDef_z_Q2971Types_00022C17_crtopid(&T);
    return T;
  }
  static std::string Text(Table &T) { return xWriteSort(&T, TableSort); }
};

TEST_F(CRToPIdTest, TheTableOfACoordinationReadsBackEqual) {
  xPrsNode C = StartTrunk();
  coordtest::Access(C, ySigR_z_Q2971Interface_2Z_create_icc_req, 3);
  RunReady();
  xPrsNode Icc = coordtest::Doubles("IncomingCallControl").back();
  Table &D = coordtest::Record(C)->dispatchDict;
  std::string Written = Text(D);
  EXPECT_EQ(Written, "(: (others:null), (0:null), (3:" +
                         std::string(xWriteSort(&Icc->Self, &xSrtR_SDL_PId)) + ") :)");
  Table Read = Empty();
  ASSERT_EQ(ReadFrom(Written, Read, ySrtR_z_Q2971Types_00022C17_crtopid), 1);
  EXPECT_TRUE(yEq_z_Q2971Types_00022C17_crtopid(Read, D));
  yFree_z_Q2971Types_00022C17_crtopid(&Read);
}

// Storing the default makes an explicit entry that the text shows and
// equality passes over; an assignment prunes such entries.
TEST_F(CRToPIdTest, EntriesHoldingTheDefaultAreShownAndPruned) {
  Table T = Empty();
  *yAddr_z_Q2971Types_00022C17_crtopid(&T, 7) = xSysD.NullPId;
  EXPECT_EQ(Text(T), "(: (others:null), (7:null) :)");
  Table E = Empty();
  EXPECT_TRUE(yEq_z_Q2971Types_00022C17_crtopid(T, E));
  Table Pruned = Empty();
  yAss_z_Q2971Types_00022C17_crtopid(&Pruned, T, 0);
  EXPECT_EQ(Text(Pruned), "(: (others:null) :)");
  EXPECT_EQ(Pruned.Last, nullptr);
  EXPECT_TRUE(xIsNull(yExtr_z_Q2971Types_00022C17_crtopid(Pruned, 7)));
  yFree_z_Q2971Types_00022C17_crtopid(&T);
}

TEST_F(CRToPIdTest, ReaderRefusesWhatIsNoTable) {
  struct Case {
    const char *Text;
    const char *Message;
  };
  const Case Cases[] = {
      {"5", "Array value should start with (:\n"},
      {"(: (anything:null) :)", "others expected\n"},
      {"(: (others:null), (x:null) :)", "Illegal index value\n"},
  };
  for (const Case &K : Cases) {
    SCOPED_TRACE(K.Text);
    Table T = Empty();
    *yAddr_z_Q2971Types_00022C17_crtopid(&T, 1) = coordtest::AccessPoint()->Self;
    Output O;
    int R = ReadFrom(K.Text, T, ySrtR_z_Q2971Types_00022C17_crtopid);
    std::string Printed = O.Take();
    EXPECT_EQ(R, 0);
    EXPECT_THAT(Printed, testing::HasSubstr(K.Message));
    EXPECT_EQ(T.First, nullptr); // left at the default
  }
}

TEST_F(CRToPIdTest, TextIsBoundedAt4999Characters) {
  Table T = Empty();
  for (SDL_Integer I = 0; I < 1000; ++I)
    *yAddr_z_Q2971Types_00022C17_crtopid(&T, I) = coordtest::AccessPoint()->Self;
  std::string Written = Text(T);
  EXPECT_EQ(Written.size(), 4999u);
  EXPECT_EQ(Written.substr(4996), "...");
  yFree_z_Q2971Types_00022C17_crtopid(&T);
}

} // namespace
