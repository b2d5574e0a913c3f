// The checks of RESTART and RESTART ACKNOWLEDGE: one table of received
// messages (octets through the real decoder), each checked by both twins,
// stepped and not, with the same verdict, kept elements and answers.
#include "q2931/packages/iorestart.h"
#include "tests/q2931/packages/check_fixture.h"

namespace {

using CR = z_IntQ2931ss_9_checkresulttype;
constexpr CR Ok = z_IntQ2931ss_90_ok, ClearCall = z_IntQ2931ss_91_clearcall,
             StatusAndIgnore = z_IntQ2931ss_92_statusandignore, Ignore = z_IntQ2931ss_94_ignore;
constexpr int cRestart = 0x46, cRestartAcknowledge = 0x4E;

// Class 0x82 is the extension bit 0x80 with class 2, which decodes as allVC; 0x80 gives
// indicatedVC. Octet2 carries the instruction: 0x80 gives none, while from 0x90 on the bit 0x10
// makes the low three bits count as the action, so 0x96 is action 6, discard the message and
// report.
std::vector<int> RestartIE(int Class = 0x82, int Octet2 = 0x80) {
  return IE(0x79, {Class}, Octet2);
}
// The VPCI goes in high octet first, so 32 becomes 0x00 0x20; the fixed octets 0x00 0x40 after it
// are VCI 64.
std::vector<int> ConnectionIE(int Vpci = 32, int Octet2 = 0x80) {
  return IE(0x5A, {0x88, Vpci >> 8, Vpci & 0xFF, 0x00, 0x40}, Octet2);
}
// A well-formed element that these messages do not expect, hence cause 99 in the table and not the
// 100 of faulty contents.
std::vector<int> CalledIE(int Octet2) { return IE(0x70, {0x81, 0x31}, Octet2); }
// A restart indicator that is not one (its extension bit clear).
std::vector<int> BadRestartIE(int Octet2) { return RestartIE(0x02, Octet2); }

struct Case {
  const char *Name;
  std::vector<int> Body;
  CR Result;
  // Compared as a whole text, as Answers is: "{  }" means that no element was kept, an empty
  // answer that none was prepared.
  const char *Kept;
  const char *Answers;
};

const char *const Indicator = "{ restartIndicator allVC }";

// The number that ends an answer is its cause: 96 for a missing mandatory element, 99 for an
// element not expected, 100 for invalid contents.
std::vector<Case> Cases() {
  return {
      {"restart indicator alone", RestartIE(), Ok, Indicator, ""},
      {"restart indicator and connection identifier", Elements({ConnectionIE(), RestartIE()}), Ok,
       "{ connectionIdentifier { vPAssociatedSignalling explicitVPCIIndication, vCIChoice "
       "exclusiveVCI, vPCI 32, vCI 64 }, restartIndicator allVC }",
       ""},
      {"indicated VC without connection identifier", RestartIE(0x80), Ok,
       "{ restartIndicator indicatedVC }", ""},
      {"no restart indicator", {}, StatusAndIgnore, "{  }", "outmsgStatus statusMsgId 96"},
      {"faulty restart indicator, discard message and report", BadRestartIE(0x96), StatusAndIgnore,
       "{  }", "outmsgStatus statusMsgId 100"},
      {"faulty restart indicator, clear call", BadRestartIE(0x90), ClearCall, "{  }",
       "outmsgClear releaseMsgId 100"},
      {"faulty restart indicator, discard message and ignore", BadRestartIE(0x95), Ignore, "{  }",
       ""},
      {"faulty restart indicator without instruction", BadRestartIE(0x80), StatusAndIgnore, "{  }",
       "outmsgStatus statusMsgId 100"},
      // Discard the element and proceed: the message's action indicator
      // (not significant in the header) decides.
      {"faulty restart indicator, discard and proceed", BadRestartIE(0x91), ClearCall, "{  }",
       "outmsgClear releaseCompleteMsgId 96"},
      {"faulty connection identifier, discard message and ignore",
       Elements({ConnectionIE(0, 0x95), RestartIE()}), Ignore, Indicator, ""},
      {"called party number, discard message and report", Elements({CalledIE(0x96), RestartIE()}),
       StatusAndIgnore, Indicator, "outmsgStatus statusMsgId 99"},
      {"called party number, discard and proceed", Elements({CalledIE(0x91), RestartIE()}), Ok,
       Indicator, ""},
      {"called party number to clear the call, outweighing a missing indicator", CalledIE(0x90),
       ClearCall, "{  }", "outmsgStatus statusMsgId 96; outmsgClear releaseMsgId 99"},
      {"a missing indicator after a report of the called party number", CalledIE(0x96),
       StatusAndIgnore, "{  }", "outmsgStatus statusMsgId 96"},
      {"a cause is unexpected: every entry", Elements({GoodCause(), GoodCause(), RestartIE()}), Ok,
       Indicator, ""},
  };
}

TEST_F(CheckTest, RestartChecksByTheirRoleTables) {
  struct Twin {
    const char *Name;
    xPrdNode (*Frame)(CR *);
    int TypeCode;
  };
  const Twin Twins[] = {
      {"checkRestart", yFrame_checkRestart, cRestart},
      {"checkRestartAcknowledge", yFrame_checkRestartAcknowledge, cRestartAcknowledge}};
  for (const Case &C : Cases())
    for (const Twin &T : Twins)
      for (bool Stepping : {false, true}) {
        // Each run gets a fixture of its own, so that elements kept or answers prepared by one run
        // cannot show up in the comparison of the next.
        SetUp();
        Receive(T.TypeCode, C.Body);
        CR Result = -1;
        RunFrame(T.Frame(&Result), Stepping);
        const std::string Where =
            std::string(C.Name) + ", " + T.Name + (Stepping ? ", stepped" : "");
        EXPECT_EQ(ResultText(Result), ResultText(C.Result)) << Where;
        EXPECT_EQ(Kept(), C.Kept) << Where;
        EXPECT_EQ(Answers(), C.Answers) << Where;
        TearDown();
      }
  // The loop leaves the fixture torn down, and the framework tears down once more after the body,
  // so it must stand again here.
  SetUp();
}

// The transit network selection is checked after the restart indicator, a
// cause before it: the answer left is the last one prepared.
TEST_F(CheckTest, TheLastPreparedAnswerStays) {
  // With no restart indicator in the message, its check prepares a STATUS with cause 96 first; the
  // report on this element, cause 99, comes later and replaces it.
  const std::vector<int> Tns = IE(0x78, {0x80, 0x31}, 0x96);
  Receive(cRestart, Tns);
  CR Result = -1;
  RunFrame(yFrame_checkRestart(&Result), false);
  EXPECT_EQ(Result, StatusAndIgnore);
  EXPECT_EQ(Answers(), "outmsgStatus statusMsgId 99");
  TearDown();
  SetUp();
  // Here the order is reversed: the report on the faulty cause comes first, and the missing
  // indicator's 96 is what remains.
  Receive(cRestart, BadCause(0x96));
  RunFrame(yFrame_checkRestart(&Result), false);
  EXPECT_EQ(Result, StatusAndIgnore);
  EXPECT_EQ(Answers(), "outmsgStatus statusMsgId 96");
}

// Both twins are pinned to the same count, so a symbol added to or taken from just one of them
// shows here.
TEST_F(CheckTest, SymbolCountsOfTheRestartChecks) {
  EXPECT_EQ(xCheckSymbolCount(yCheck_z_Q2931ssTypes_0042WD_checkrestart), 148);
  EXPECT_EQ(xCheckSymbolCount(yCheck_z_Q2931ssTypes_0042WC_checkrestartacknowledge), 148);
}

} // namespace
