// GCI queries and their refusals, the choice of the simulator from the broker's answer, the
// queues as the trees use them, and the generic codec walker.
#include <vector>

#include "suite-runtime/adcodec.h"
#include "tests/suite-runtime/unit_fixture.h"

namespace suitetest {
namespace {

using GciTest = RuntimeTest;

TEST_F(GciTest, QueriesAndTheirRefusals) {
  const IcSuite &s = TestSuite();
  EXPECT_EQ(GciGetNoOfPCOs(), 3);
  // Descriptors run on from the suite's first one and indexes start at 0, so with three PCOs index
  // 2 is the last and index 3 is refused below.
  EXPECT_EQ(GciGetPCO(2), s.GcFirstPCOD + 2);
  EXPECT_STREQ(GciGetPCOName(GciGetPCO(0)), "L0");
  EXPECT_EQ(GciGetNoOfTimers(), 4);
  EXPECT_EQ(GciGetTimerIndex(s.GcFirstTimerD + 3), 3);
  EXPECT_EQ(GciGetValue("TC_PDU"), nullptr); // a test case's name has no value, whatever its cell
  EXPECT_EQ(GciGetTypeDescriptor("OCTET_STRING"), 4);
  EXPECT_EQ(GciGetTypeDescriptor("Flag"), TsDescriptor("Flag"));
  EXPECT_STREQ(GciGetTypeNameString(TsDescriptor("Cause")), "Cause");
  EXPECT_STREQ(GciGetTypeNameString(9999), "<Unknown Type>");
  // One capture takes all the refusals, so the expected text depends on the order of the calls. A
  // refused index gives -1, a refused receive or timeout GciNotOk, and a test component that does
  // not exist GciFail.
  Capture err(2);
  EXPECT_EQ(GciGetPCO(3), -1);
  EXPECT_EQ(GciGetPCOIndex(s.GcFirstTimerD), -1);
  EXPECT_EQ(GciGetTimer(4), -1);
  EXPECT_EQ(GciReceive(s.GcFirstTimerD, VcMkINTEGER(1)), GciNotOk);
  EXPECT_EQ(GciTimeout(s.GcFirstPCOD), GciNotOk);
  EXPECT_EQ(GciGetComponentName(nullptr), nullptr);
  EXPECT_EQ(GciSetType(9999, VcMkINTEGER(1)), nullptr);
  EXPECT_EQ(GciStartTestComponent("NO_SUCH_TREE", nullptr), GciFail);
  EXPECT_EQ(err.text(),
            "GciGetPCO: Index out of borders!\n"
            "GciGetPCOIndex: Not a PCO descriptor!\n"
            "GciGetTimer: Index out of borders!\n"
            "GciReceive: Illegal PCO Descriptor " +
                std::to_string(s.GcFirstTimerD) +
                ", operation is ignored.\n"
                "GciTimeout: Illegal timer descriptor " +
                std::to_string(s.GcFirstPCOD) +
                ". The operation is ignored.\n"
                "GciGetComponentName: NULL component received!\n"
                "GciSetType: Type 9999 not found! Returning NULL.\n"
                "No such test component as NO_SUCH_TREE!\n");
}

TEST_F(GciTest, TheSimulatorIsTheLargestPidTheBrokerNames) {
  struct Case {
    const char *reply;
    int32_t simulator;
    const char *out;
  };
  // The reply is a status, a count and the pids: 0 2 812 805 gives 812, the largest and not the
  // last. A count of 0, or the status 3, gives -1, the error text and the PmSimulatorGone bit.
  const Case cases[] = {
      {"0 2 812 805", 812, ""},
      {"0 0", -1, "<ERROR>\nNo QRV simulator present\n</ERROR>\n"},
      {"3 1 812", -1, "<ERROR>\nNo QRV simulator present\n</ERROR>\n"},
  };
  for (const Case &c : cases) {
    // Both are globals. Each case starts from 0, or a bit set by the case before would still
    // count.
    QRV_PID = 0;
    PM_STATUS = 0;
    Capture out(1);
    pm_extract_pid(c.reply);
    EXPECT_EQ(QRV_PID, c.simulator) << c.reply;
    EXPECT_EQ(out.text(), c.out) << c.reply;
    EXPECT_EQ((PM_STATUS & PmSimulatorGone) != 0, c.simulator < 0) << c.reply;
  }
  QRV_PID = 0;
  PM_STATUS = 0;
}

TEST_F(GciTest, QueuesAndOtherwise) {
  const IcSuite &s = TestSuite();
  // Coordination points are numbered straight after the PCOs.
  int32_t l0 = s.GcFirstPCOD, l1 = s.GcFirstPCOD + 1, cp = s.GcFirstPCOD + s.IcNoOfPCOs;
  IcStatusCreate(nullptr); // the main component alone, with every PCO
  // The queued messages are made outside the temporary values of the test's frame; allocation goes
  // back to temporary once both are queued.
  VcSetPermAlloc();
  GciReceive(cp, VcSetType(SuiteType("CP_M"), VcMkSEQUENCE(0)));
  GciReceive(l1, VcSetType(SuiteType("AAL_EST_IN"), VcMkSEQUENCE(0)));
  VcSetTempAlloc();
  EXPECT_EQ(IcOtherwise(cp), 0); // a coordination point is never OTHERWISE
  EXPECT_EQ(IcOtherwise(l1), 1);
  EXPECT_EQ(IcOtherwise(l0), 0);
  Capture out(1);
  // Nothing is queued on L0, so this returns 0 and writes no record. The next two calls each take
  // a message and write one, the coordination point included, although IcOtherwise gave 0 for it.
  EXPECT_EQ(IcRemoveObject(l0, 3, "L0", "OTHERWISE"), 0);
  EXPECT_EQ(IcRemoveObject(l1, 8, "L1", "otherwise"), 1);
  EXPECT_EQ(IcRemoveObject(cp, 9, "CPA1", "OTHERWISE"), 1);
  IcECB ecb{0};
  IcSetEcbStatus(&ecb, -1, 8);
  IcSetEcbStatus(&ecb, 1, -1);
  EXPECT_EQ(IcGetEcbStatus(&ecb), 1);
  // Writes the end of the log, so it has to come before the capture is read.
  ui_log_close();
  EXPECT_EQ(out.text(),
            "<LOG>\n"
            "[RecE]         Receive event:           Row: [8] L1 ? otherwise\n"
            "[OtherE]       Otherwise event:         Row: [9] CPA1 ? OTHERWISE\n"
            "[NOMatch]      Line not matched:             -1\n"
            "</LOG>\n");
}

// The hooks are plain functions without state of their own, so they record into this shared list;
// each test clears it before use.
std::vector<std::string> calls;
void recordEncode(int pco, VcValue *, const char *text, int length) {
  calls.push_back("kind " + std::to_string(pco) + " " + (text ? text : "-") + " " +
                  std::to_string(length));
}
void recordPre(int) { calls.push_back("pre"); }
void recordPost(int, const char *name) { calls.push_back(std::string("post ") + name); }

TEST_F(GciTest, TheGenericCodecWalksTheTypeAndCallsAHookPerKind) {
  AdStructHooks saved = AdHooks;
  AdEncodeHook savedBits = nullptr;
  for (int i = 0; i < AdKindHookCount; ++i)
    if (AdKindHooks[i].code == VcBIT_STRINGD) {
      // Only the BIT_STRING entry is replaced, and the old hook is kept to be put back after the
      // walk.
      savedBits = AdKindHooks[i].encode;
      AdKindHooks[i].encode = recordEncode;
    }
  AdHooks.pre_struct_encode = recordPre;
  AdHooks.post_struct_encode = recordPost;
  calls.clear();
  VcValue *ie = VcSetType(SuiteType("CallState"), VcMkSEQUENCE(0));
  VcAddElemZ(VcSetType(SuiteType("State_value"), VcMkBIT_STRING("000011")), ie);
  VcAddElemZ(VcMkOmit(VcBIT_STRING), ie);
  // State_value is reached through the hook of its base kind, with 6 for its six characters. The
  // omitted field calls no kind hook, so there is one call between pre and post.
  Encode(1, ie);
  EXPECT_EQ(calls, (std::vector<std::string>{"pre", "kind 1 000011 6", "post CallState"}));
  // The hook table and AdHooks are global, so a recorder left in them would be called in later
  // tests too.
  for (int i = 0; i < AdKindHookCount; ++i)
    if (AdKindHooks[i].code == VcBIT_STRINGD) AdKindHooks[i].encode = savedBits;
  AdHooks = saved;
  // With NEWDECODE set, decoding and resetting return at once.
  EXPECT_EQ(AdDecode(TestSuite().GcFirstPCOD, ie), 1);
  EXPECT_EQ(AdResetPCO(TestSuite().GcFirstPCOD, -1), 1);
}

// The encode path numbers the suite's PCOs from 1 (L0, L1, O here): a PDU for a PCO that
// carries bit text goes to the enumeration hook as the bit text with the PCO's name ahead; the
// operator PCO's value is walked instead.
TEST_F(GciTest, TheGenericEncodeNumbersThePCOsAsTheSuiteDeclaresThem) {
  AdEncodeHook savedEnum = nullptr;
  for (int i = 0; i < AdKindHookCount; ++i)
    if (AdKindHooks[i].code == 10) {
      savedEnum = AdKindHooks[i].encode;
      AdKindHooks[i].encode = recordEncode;
    }
  calls.clear();
  VcValue *state = VcSetType(SuiteType("State_value"), VcMkBIT_STRING("000011"));
  Capture err(2);
  // PCO 2 is L1, so the hook gets the whole signal text, 20 characters with quotes and brackets,
  // and not the six bits alone. PCO 3 is the operator's: its value is walked, and the recorder
  // sees nothing of it.
  EXPECT_EQ(AdEncode(2, state), 2);
  EXPECT_EQ(AdEncode(3, state), 3);
  // Reading the text also ends the capture, so what follows runs with stderr back in place.
  std::string warnings = err.text();
  for (int i = 0; i < AdKindHookCount; ++i)
    if (AdKindHooks[i].code == 10) AdKindHooks[i].encode = savedEnum;
  EXPECT_EQ(calls, (std::vector<std::string>{"kind 2 (. 'L1', '000011' .) 20"}));
  EXPECT_NE(warnings.find("Got pcod 3\n"), std::string::npos) << warnings;
  EXPECT_EQ(warnings.find("Got pcod 2"), std::string::npos) << warnings;
}

} // namespace
} // namespace suitetest
