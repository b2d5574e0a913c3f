// The checkers the party controls declare (ADD PARTY REJECT, DROP PARTY,
// DROP PARTY ACKNOWLEDGE, ADD PARTY ACKNOWLEDGE, PARTY ALERTING, ADD
// PARTY): each run on messages received through the decoder, unstepped and
// stepped, with the verdict, the elements kept, the answers prepared and
// the second cause.
#include <functional>

#include "q2931/packages/incomingpartycontrol.h"
#include "q2931/packages/outgoingpartycontrol.h"
#include "q2931/packages/whatusage.h"
#include "tests/q2931/packages/check_fixture.h"

namespace {
using CR = z_IntQ2931ss_9_checkresulttype;
// Short names for the verdicts that the rows below expect. They are plain values of CR, so the
// table can hold them and ResultText can turn expected and actual verdict into text.
constexpr CR Ok = z_IntQ2931ss_90_ok, ClearCall = z_IntQ2931ss_91_clearcall,
             StatusAndIgnore = z_IntQ2931ss_92_statusandignore,
             CauseSplit = z_IntQ2931ss_93_causesplitandok, Ignore = z_IntQ2931ss_94_ignore;
// The message type codes as they stand in the message header. A row has to pair its checker with
// the code of the same message: the frame is built from the checker alone, so nothing but the row
// ties the two together.
constexpr int cAddParty = 0x80, cAddPartyAck = 0x81, cAddPartyReject = 0x82, cDropParty = 0x83,
              cDropPartyAck = 0x84, cPartyAlerting = 0x85;

// Each row of the table carries this element, which is why endpointReference ends each list of
// kept elements. A message without it is the subject of AnAbsentEndpointReferenceIsReported.
std::vector<int> ERIE() { return EndpointRefIE(); }
std::vector<int> Called() { return IE(0x70, {0x81, 0x31}); }
// The second contents octet is 0x80 | 16, that is cause value 16 with the extension bit set.
// Octet2 is the instruction field: the default 0x80 leaves the flag bit 0x10 clear, so it carries
// no explicit action, while the ai values below set that bit.
std::vector<int> CauseIE(int Octet2 = 0x80) { return IE(0x08, {0x80, 0x90}, Octet2); }
// A cause that fails to decode, so the action indicator in Octet2 decides the outcome. With
// aiDiscardMsgIgnore the verdict is ignore, and even a good cause that follows is not kept.
std::vector<int> BadCauseIE(int Octet2) { return BadCause(Octet2); }
std::vector<int> Notification(int Octet2 = 0x80) { return IE(0x27, {0x00}, Octet2); }
// The octets after 0xA1 are the digits 1, 2 and 3 in IA5.
std::vector<int> TransitNetwork() { return IE(0x78, {0xA1, 0x31, 0x32, 0x33}); }
// Instruction fields: the flag and an action indicator.
constexpr int aiClearCall = 0x90, aiDiscardProceed = 0x91, aiDiscardProceedReport = 0x92,
              aiDiscardMsgIgnore = 0x95, aiDiscardMsgReport = 0x96;

// One run of a checker: the message to receive and what must be left behind. An unexpected or
// faulty element shows its action indicator in Result and Answers. As the rows have it, 0x91 gives
// ok without an answer, 0x92 gives ok with a STATUS, 0x96 gives statusAndIgnore with a STATUS,
// 0x95 gives ignore, and 0x90 gives clearCall with a RELEASE.
struct PartyCheck {
  const char *Name;
  xPrdIdStruct *Checker;
  int TypeCode;
  std::vector<int> Body;
  CR Result;
  // In ascending order of xIE, whatever the order in the message, because KeptElements scans the
  // numbers upwards. A list in another order fails although the same elements were kept.
  std::vector<xIE> Kept;
  // The prepared messages as target, message type and cause, joined by "; " when there are two, as
  // in the ADD PARTY row that both clears and rejects. Empty when the checker prepared nothing.
  const char *Answers;
  // -1 when there is none. DROP PARTY without a cause gives both values: 31 is put into inmsg as
  // the cause to pass on, and 96 is the second cause.
  int SecondCause;
};

// The table is a local static: it is built on the first call, when the element helpers run, and
// the returned reference stays valid for the rest of the program.
const std::vector<PartyCheck> &Cases() {
// Pastes the stem to the common prefix and takes the address, so yPC(0042T0K_checkdropparty) is
// &yPrdR_z_Q2931ssTypes_0042T0K_checkdropparty. The macro is undefined again after the table.
#define yPC(Stem) &yPrdR_z_Q2931ssTypes_##Stem
  static const std::vector<PartyCheck> C = {
      // ADD PARTY REJECT.
      {"ADD PARTY REJECT with a cause",
       yPC(0042T0J_checkaddpartyreject),
       cAddPartyReject,
       Elements({CauseIE(), ERIE()}),
       Ok,
       {xIE::causes, xIE::endpointReference},
       "",
       -1},
      {"ADD PARTY REJECT without a cause",
       yPC(0042T0J_checkaddpartyreject),
       cAddPartyReject,
       ERIE(),
       CauseSplit,
       {xIE::endpointReference},
       "inmsg addPartyRejectMsgId 31",
       -1},
      {"ADD PARTY REJECT with a first cause answered ignore",
       yPC(0042T0J_checkaddpartyreject),
       cAddPartyReject,
       Elements({BadCauseIE(aiDiscardMsgIgnore), CauseIE(), ERIE()}),
       Ignore,
       {xIE::endpointReference},
       "",
       -1},
      {"ADD PARTY REJECT with a notification indicator, report",
       yPC(0042T0J_checkaddpartyreject),
       cAddPartyReject,
       Elements({CauseIE(), Notification(aiDiscardMsgReport), ERIE()}),
       StatusAndIgnore,
       {xIE::causes, xIE::endpointReference},
       "outmsgStatus statusMsgId 99",
       -1},
      // DROP PARTY.
      {"DROP PARTY with a cause",
       yPC(0042T0K_checkdropparty),
       cDropParty,
       Elements({CauseIE(), ERIE()}),
       Ok,
       {xIE::causes, xIE::endpointReference},
       "",
       -1},
      {"DROP PARTY without a cause",
       yPC(0042T0K_checkdropparty),
       cDropParty,
       ERIE(),
       CauseSplit,
       {xIE::endpointReference},
       "inmsg dropPartyMsgId 31",
       96},
      {"DROP PARTY with a called party number, discard and proceed",
       yPC(0042T0K_checkdropparty),
       cDropParty,
       Elements({IE(0x70, {0x81, 0x31}, aiDiscardProceed), CauseIE(), ERIE()}),
       Ok,
       {xIE::causes, xIE::endpointReference},
       "",
       99},
      {"DROP PARTY with a notification indicator",
       yPC(0042T0K_checkdropparty),
       cDropParty,
       Elements({CauseIE(), Notification(), ERIE()}),
       Ok,
       {xIE::causes, xIE::notificationIndicator, xIE::endpointReference},
       "",
       -1},
      // DROP PARTY ACKNOWLEDGE.
      {"DROP PARTY ACKNOWLEDGE with its endpoint reference only",
       yPC(0042T0L_checkdroppartyacknowledge),
       cDropPartyAck,
       ERIE(),
       Ok,
       {xIE::endpointReference},
       "",
       -1},
      {"DROP PARTY ACKNOWLEDGE with a faulty cause, report",
       yPC(0042T0L_checkdroppartyacknowledge),
       cDropPartyAck,
       Elements({BadCauseIE(aiDiscardMsgReport), ERIE()}),
       StatusAndIgnore,
       {xIE::endpointReference},
       "outmsgStatus statusMsgId 100",
       -1},
      {"DROP PARTY ACKNOWLEDGE with a call state, clear call",
       yPC(0042T0L_checkdroppartyacknowledge),
       cDropPartyAck,
       Elements({IE(0x14, {0x0A}, aiClearCall), CauseIE(), ERIE()}),
       ClearCall,
       {xIE::causes, xIE::endpointReference},
       "outmsgClear releaseMsgId 99",
       -1},
      // ADD PARTY ACKNOWLEDGE.
      {"ADD PARTY ACKNOWLEDGE with a notification indicator and a facility",
       yPC(0042Q6_checkaddpartyacknowledge),
       cAddPartyAck,
       Elements({Notification(), FacilityIE(1), ERIE()}),
       Ok,
       {xIE::notificationIndicator, xIE::facilities, xIE::endpointReference},
       "",
       -1},
      {"ADD PARTY ACKNOWLEDGE with a cause, report",
       yPC(0042Q6_checkaddpartyacknowledge),
       cAddPartyAck,
       Elements({CauseIE(aiDiscardMsgReport), ERIE()}),
       StatusAndIgnore,
       {xIE::endpointReference},
       "outmsgStatus statusMsgId 99",
       -1},
      // PARTY ALERTING.
      {"PARTY ALERTING with its endpoint reference only",
       yPC(0042Q7_checkpartyalerting),
       cPartyAlerting,
       ERIE(),
       Ok,
       {xIE::endpointReference},
       "",
       -1},
      {"PARTY ALERTING with a cause, clear call",
       yPC(0042Q7_checkpartyalerting),
       cPartyAlerting,
       Elements({CauseIE(aiClearCall), ERIE()}),
       ClearCall,
       {xIE::endpointReference},
       "outmsgClear releaseMsgId 99",
       -1},
      {"PARTY ALERTING with a notification indicator and a facility",
       yPC(0042Q7_checkpartyalerting),
       cPartyAlerting,
       Elements({Notification(), FacilityIE(1), ERIE()}),
       Ok,
       {xIE::notificationIndicator, xIE::facilities, xIE::endpointReference},
       "",
       -1},
      {"PARTY ALERTING with a called party number, discard and proceed and report",
       yPC(0042Q7_checkpartyalerting),
       cPartyAlerting,
       Elements({IE(0x70, {0x81, 0x31}, aiDiscardProceedReport), ERIE()}),
       Ok,
       {xIE::endpointReference},
       "outmsgStatus statusMsgId 99",
       -1},
      // ADD PARTY (on the network side of xchrig_sim).
      {"ADD PARTY with a called party number",
       yPC(0042U4_checkaddparty),
       cAddParty,
       Elements({Called(), ERIE()}),
       Ok,
       {xIE::calledPartyNumber, xIE::endpointReference},
       "",
       -1},
      {"ADD PARTY without a called party number, with an element that clears",
       yPC(0042U4_checkaddparty),
       cAddParty,
       Elements({IE(0x14, {0x0A}, aiClearCall), ERIE()}),
       ClearCall,
       {xIE::endpointReference},
       "outmsgClear releaseMsgId 99; outmsgDropAck addPartyRejectMsgId 96",
       -1},
      {"ADD PARTY with a transit network selection on the network side",
       yPC(0042U4_checkaddparty),
       cAddParty,
       Elements({Called(), TransitNetwork(), ERIE()}),
       Ok,
       {xIE::calledPartyNumber, xIE::transitNetworkSelections, xIE::endpointReference},
       "",
       -1}};
#undef yPC
  return C;
}

// Adds to the checker fixture a view of the received message after the run: elements that the
// checker dropped have lost their presence flag.
class PartyCheckers : public CheckTest {
 protected:
  // The elements msg holds.
  std::vector<xIE> KeptElements() {
    std::vector<xIE> R;
    // The scan ends with endpointReference; an element numbered after it would not be noticed,
    // neither kept nor dropped.
    for (int E = 0; E <= static_cast<int>(xIE::endpointReference); ++E) {
      const xCheckElement &El = xCheckElementOf(static_cast<xIE>(E));
      // ValuePresent is a byte offset from the start of ies, hence the step through char * before
      // the flag is read as SDL_Boolean.
      if (*reinterpret_cast<SDL_Boolean *>(reinterpret_cast<char *>(&Rec.Super.msg.ies) +
                                           El.ValuePresent))
        R.push_back(static_cast<xIE>(E));
    }
    return R;
  }
};
} // namespace

TEST_F(PartyCheckers, ByTheirRoleTables) {
  for (const PartyCheck &C : Cases())
    for (bool Stepping : {false, true}) {
      // Each round gets a fresh fixture, since the received message, the prepared answers and the
      // second cause of the previous round would otherwise be compared again.
      SetUp();
      // The network side is part of the expectation: the row with a transit network selection is
      // ok here, while the user side treats that element as unexpected.
      InBlockOf(yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt,
                yVirt_z_Q2931ssTypes_008_q2931ssnetsim_bt);
      Receive(C.TypeCode, C.Body);
      // The frame gets the address of Result and the checker's verdict is stored through it, so
      // the variable has to live until RunFrame is done.
      CR Result = -1;
      RunFrame(xCheckFrameOf<xCheckFrame>(*C.Checker, &Result), Stepping);
      const std::string Where = std::string(C.Name) + (Stepping ? ", stepped" : "");
      EXPECT_EQ(ResultText(Result), ResultText(C.Result)) << Where;
      EXPECT_EQ(KeptElements(), C.Kept) << Where;
      EXPECT_EQ(Answers(), C.Answers) << Where;
      EXPECT_EQ(Second(), C.SecondCause) << Where;
      TearDown();
    }
  // The last round ended with TearDown, and the test framework calls TearDown once more after the
  // body. This call gives it a fixture to take down.
  SetUp();
}

// The transit network selection is unexpected on the user side.
TEST_F(PartyCheckers, AddPartyOnTheUserSideDropsTheTransitNetworkSelection) {
  InBlockOf(yBloR_z_Q2931ssTypes_009_q2931ssusersim_bt, yVirt_z_Q2931ssTypes_009_q2931ssusersim_bt);
  // The instruction field 0x96 makes the rejection visible: the unexpected element is dropped and
  // answered with STATUS 99, and the message is ignored. The called party number beside it is
  // kept.
  Receive(cAddParty, Elements({Called(), IE(0x78, {0xA1, 0x31}, aiDiscardMsgReport), ERIE()}));
  CR Result = -1;
  RunFrame(xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042U4_checkaddparty, &Result), false);
  EXPECT_EQ(Result, StatusAndIgnore);
  EXPECT_EQ(KeptElements(), (std::vector<xIE>{xIE::calledPartyNumber, xIE::endpointReference}));
  EXPECT_EQ(Answers(), "outmsgStatus statusMsgId 99");
}

// Without cause and endpoint reference: clearCall, and the carry of the
// endpoint reference reports the absent component.
TEST_F(PartyCheckers, AnAbsentEndpointReferenceIsReported) {
  // An empty body: the message consists of its header, and both the cause and the endpoint
  // reference are missing.
  Receive(cAddPartyReject, {});
  CR Result = -1;
  // The runtime writes its report of the absent component to standard output, so the output is
  // captured around the run and searched for the component's name.
  testing::internal::CaptureStdout();
  RunFrame(xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042T0J_checkaddpartyreject, &Result),
           false);
  const std::string Out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Result, ClearCall);
  EXPECT_NE(Out.find("endpointreference"), std::string::npos) << Out;
  // The flag is in the global xSysD and outlives the test; after the provoked error it is cleared
  // so that later runs start without it.
  xSysD.ErrorPending = 0;
}

// Pins the number of symbols in the checker's body. Stepping stops by symbol, so a change to the
// body that adds or removes one has to be matched here.
TEST_F(PartyCheckers, SymbolCounts) {
  EXPECT_EQ(xCheckSymbolCount(yCheck_z_Q2931ssTypes_0042T0K_checkdropparty), 147);
}
