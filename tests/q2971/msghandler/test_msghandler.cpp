// The checks of MsgHandler_PT run by a subtype against the real
// test-purpose manager: each check's table of cases (the test purposes
// switched on at the message's Location, the message kind, the answers of
// the action indicators), what outgen and relcvar hold afterwards and the
// queries asked; the Location each query builds; matching that ignores the
// trunk; answers no decision lists; a stop before every symbol; the symbol
// tables.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "monitor/monsysd.h"
#include "tests/monitor/monitor_fixture.h"
#include "tests/q2971/msghandler/mh_system.h"
#include "tests/support/kernel_run.h"
#include "tests/support/symbol_walk.h"

namespace {

using namespace mhtest;
using Strings = std::vector<std::string>;

// Literals.
enum : SDL_Integer {
  SetupId = z_Q2971Interface_4E0_setupid,
  Con = z_Q2971Interface_4E3_conid,
  Alert = z_Q2971Interface_4E2_alertid,
  Rel = z_Q2971Interface_4E5_relid,
  Relc = z_Q2971Interface_4E6_relcid,
  Status = z_Q2971Interface_4E7_statusid,
  Unknown = z_Q2971Interface_4EH_unknownid,
};
enum : SDL_Integer {
  no31 = z_Q2971Interface_488_no31,
  no96 = z_Q2971Interface_48O_no96,
  no97 = z_Q2971Interface_48P_no97,
  no99 = z_Q2971Interface_48R_no99,
  no100 = z_Q2971Interface_48S_no100,
  no101 = z_Q2971Interface_48T_no101,
  Received = z_Q2971Interface_483_no18, // the cause the messages carry
};
enum : SDL_Integer {
  OK = z_Q2971Interface_4J0_ok,
  Ignore = z_Q2971Interface_4J1_ignore,
  StatusAndIgnore = z_Q2971Interface_4J2_statusandignore,
  StatusAndOK = z_Q2971Interface_4J3_statusandok,
  ClearCall = z_Q2971Interface_4J4_clearcall,
  CauseSplitAndOK = z_Q2971Interface_4J5_causesplitandok,
};
enum : SDL_Integer {
  DiscardMsgAndReport = z_Q2971Interface_4F0_discard_msg_and_report,
  DiscardMsg = z_Q2971Interface_4F1_discard_msg,
  DiscardIEProceedAndReport = z_Q2971Interface_4F2_discard_ie_proceed_and_report,
  DiscardIEAndProceed = z_Q2971Interface_4F3_discard_ie_and_proceed,
  IEClearCall = z_Q2971Interface_4F4_ie_clear_call,
};
enum : SDL_Integer {
  MsgDiscardAndReport = z_Q2971Interface_4G0_msg_discard_and_report,
  MsgDiscard = z_Q2971Interface_4G1_msg_discard,
  MsgClearCall = z_Q2971Interface_4G2_msg_clear_call,
};

// The test purposes, by the query that asks for them.
enum TP : SDL_Integer {
  MIM = z_Q2971Interface_4BF_mandatory_ie_missing_tp,
  MICE = z_Q2971Interface_4B1_mandatory_ie_content_error_tp,
  IFS = z_Q2971Interface_4B2_ie_instruction_field_significant_tp,
  IEAI = z_Q2971Interface_4B3_ie_action_indicator_tp,
  UIP = z_Q2971Interface_4BA_unrecognized_ie_present_tp,
  OICE = z_Q2971Interface_4BC_optional_ie_content_error_tp,
  IRS = z_Q2971Interface_4BB_impl_return_status_on_optional_error_tp,
  MIFS = z_Q2971Interface_4BH_msg_instruction_field_significant_tp,
  C97 = z_Q2971Interface_4BI_cause_97_instead_of_101_tp,
  MAI = z_Q2971Interface_4BJ_msg_action_indicator_tp,
};
const char *const qMIM = "Mandatory_IE_Missing", *const qMICE = "Mandatory_IE_Content_Error",
                  *const qIFS = "IE_Instruction_Field_Significant",
                  *const qIEAI = "IE_Action_Indicator", *const qUIP = "Unrecognized_IE_Present",
                  *const qOICE = "Optional_IE_Content_Error",
                  *const qIRS = "Impl_Return_Status_On_Optional_Error",
                  *const qMIFS = "MSG_Instruction_Field_Significant",
                  *const qC97 = "Cause_97_Instead_Of_101", *const qMAI = "MSG_Action_Indicator";

xPrdIdNode const n_5_6 = &yPrdR_z_Q2971Types_00022G1_n_5_6;
xPrdIdNode const n_5_6_7 = &yPrdR_z_Q2971Types_00022G2_n_5_6_7;
xPrdIdNode const n_5_6_7_1 = &yPrdR_z_Q2971Types_00022G3_n_5_6_7_1;
xPrdIdNode const n_5_6_7_2 = &yPrdR_z_Q2971Types_00022G4_n_5_6_7_2;
xPrdIdNode const n_5_7_2 = &yPrdR_z_Q2971Types_00022G5_n_5_7_2;
xPrdIdNode const n_5_6_8 = &yPrdR_z_Q2971Types_00022G6_n_5_6_8;
xPrdIdNode const n_5_6_8_1 = &yPrdR_z_Q2971Types_00022G7_n_5_6_8_1;
xPrdIdNode const n_5_6_8_2 = &yPrdR_z_Q2971Types_00022G8_n_5_6_8_2;
xPrdIdNode const n_5_6_4 = &yPrdR_z_Q2971Types_00022G9_n_5_6_4;
xPrdIdNode const n_5_7_1 = &yPrdR_z_Q2971Types_00022GA_n_5_7_1;
xPrdIdNode const checkMsg = &yPrdR_z_Q2971Types_00022GB_checkmsg;
xPrdIdNode const checkUnknownMsg = &yPrdR_z_Q2971Types_00022GC_checkunknownmsg;

// A received message of kind Sigid, call reference 5, endpoint reference 2.
Gen Message(SDL_Integer Sigid) {
  Gen G{};
  G.sigid = Sigid;
  G.call_reference = 5;
  G.endpoint_reference = 2;
  G.cs = 3;
  G.es = 1;
  G.cause = Received;
  G.cause2 = Received;
  return G;
}
// The Location the Checker's gen2Loc builds for G (trunk B).
Loc Here(const Gen &G) {
  return Loc{G.call_reference, G.endpoint_reference, z_Q2971Interface_4D5_network_protocol_incoming,
             G.sigid, z_Q2971Interface_4I1_trunkb};
}
Entry On(SDL_Integer Ltp, const Loc &Where, SDL_Integer IE = DiscardIEAndProceed,
         SDL_Integer Msg = MsgDiscard) {
  return Entry{Ltp, Where, SDL_True, IE, Msg};
}

// What outgen and relcvar hold before each check: values no check writes.
Gen Untouched() {
  Gen G = Message(z_Q2971Interface_4EI_notfid);
  G.call_reference = 99;
  G.cause = z_Q2971Interface_480_no1;
  G.cause2 = z_Q2971Interface_481_no3;
  return G;
}
z_Q2971Interface_3Q_release_completemsg UntouchedRelc() { return {98, z_Q2971Interface_484_no19}; }

std::string Text(const Gen &G) {
  Gen Copy = G;
  return xWriteSort(&Copy, &ySrtR_z_Q2971Interface_3N_genmsg);
}

class MsgHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear();
    xSysD.ErrorPending = 0;
    Vars().Super.outgen = Untouched();
    Vars().Super.relcvar = UntouchedRelc();
  }
  void TearDown() override {
    xMonD.StepSymbolCount = 0;
    xSysD.ErrorPending = 0;
  }
};

// ---------------------------------------------------------------------------
// The tables.

// What outgen is after a check: unchanged, or a copy of the message with
// cause and cause2 (Keep: as received).
constexpr SDL_Integer Keep = -1;
struct Answer {
  bool Copy;
  SDL_Integer Cause = Keep, Cause2 = Keep;
};
const Answer Unchanged{false};
Answer Copy(SDL_Integer Cause, SDL_Integer Cause2 = Keep) { return {true, Cause, Cause2}; }

struct Case {
  xPrdIdNode Check;
  std::vector<TP> SwitchedOn; // at the message's Location
  SDL_Integer Sigid;
  SDL_Integer Result;
  Answer Outgen;
  SDL_Integer RelcCause; // Keep: relcvar unchanged
  Strings Queries;
  SDL_Integer IEAnswer = -1;  // an IE_Action_Indicator entry with this answer
  SDL_Integer MsgAnswer = -1; // a MSG_Action_Indicator entry with this answer
  bool Conterr = false;
};

const std::vector<Case> &Cases() {
  static const std::vector<Case> C = {
      // Mandatory element missing.
      {n_5_6_7_1, {}, SetupId, OK, Unchanged, Keep, {qMIM}},
      {n_5_6_7_1, {MIM}, Relc, OK, Unchanged, no31, {qMIM}},
      {n_5_6_7_1, {MIM}, SetupId, ClearCall, Copy(no96), Keep, {qMIM}},
      {n_5_6_7_1, {MIM}, Rel, CauseSplitAndOK, Copy(no31, no96), Keep, {qMIM}},
      {n_5_6_7_1, {MIM}, Con, StatusAndIgnore, Copy(no96), Keep, {qMIM}},
      // Mandatory element content error.
      {n_5_6_7_2, {}, Status, OK, Unchanged, Keep, {qMICE}},
      {n_5_6_7_2, {MICE}, Relc, OK, Unchanged, no31, {qMICE, qIFS}},
      {n_5_6_7_2, {MICE}, Rel, CauseSplitAndOK, Copy(no31, no100), Keep, {qMICE, qIFS}},
      {n_5_6_7_2, {MICE}, SetupId, ClearCall, Copy(no100), Keep, {qMICE, qIFS}},
      {n_5_6_7_2, {MICE}, Alert, StatusAndIgnore, Copy(no100), Keep, {qMICE, qIFS}},
      // ... with the instruction field: the action indicator's default
      // asks the content error again, which cannot be discarded.
      {n_5_6_7_2, {MICE, IFS}, SetupId, ClearCall, Copy(no100), Keep, {qMICE, qIFS, qIEAI, qMICE}},
      {n_5_6_7_2, {MICE, IFS}, Con, ClearCall, Copy(no96), Keep, {qMICE, qIFS, qIEAI, qMICE}},
      {n_5_6_7_2, {MICE, IFS}, Relc, OK, Unchanged, no31, {qMICE, qIFS}},
      // The action indicator: RELEASE COMPLETE and RELEASE without a query.
      {n_5_7_2, {}, Relc, OK, Unchanged, no31, {}, DiscardMsg, -1, true},
      {n_5_7_2, {}, Rel, CauseSplitAndOK, Copy(no31, no100), Keep, {}, -1, -1, true},
      {n_5_7_2, {}, Rel, CauseSplitAndOK, Copy(no31, no99), Keep, {}, -1, -1, false},
      {n_5_7_2, {}, Con, StatusAndIgnore, Copy(no99), Keep, {qIEAI}, DiscardMsgAndReport},
      {n_5_7_2,
       {},
       Con,
       StatusAndIgnore,
       Copy(no100),
       Keep,
       {qIEAI},
       DiscardMsgAndReport,
       -1,
       true},
      {n_5_7_2, {}, SetupId, Ignore, Unchanged, Keep, {qIEAI}, DiscardMsg},
      {n_5_7_2, {}, Alert, ClearCall, Copy(no100), Keep, {qIEAI}, IEClearCall, -1, true},
      {n_5_7_2, {}, Alert, ClearCall, Copy(no99), Keep, {qIEAI}, IEClearCall},
      {n_5_7_2, {}, Con, OK, Unchanged, Keep, {qIEAI, qMICE}},
      {n_5_7_2, {MICE}, SetupId, ClearCall, Copy(no100), Keep, {qIEAI, qMICE}, DiscardIEAndProceed},
      {n_5_7_2, {MICE}, Con, ClearCall, Copy(no96), Keep, {qIEAI, qMICE}, DiscardIEAndProceed},
      {n_5_7_2,
       {MICE},
       SetupId,
       ClearCall,
       Copy(no100),
       Keep,
       {qIEAI, qMICE},
       DiscardIEProceedAndReport},
      {n_5_7_2,
       {MICE},
       Con,
       ClearCall,
       Copy(no96),
       Keep,
       {qIEAI, qMICE},
       DiscardIEProceedAndReport},
      {n_5_7_2, {}, Con, StatusAndOK, Copy(no99), Keep, {qIEAI, qMICE}, DiscardIEProceedAndReport},
      {n_5_7_2,
       {},
       Con,
       StatusAndOK,
       Copy(no100),
       Keep,
       {qIEAI, qMICE},
       DiscardIEProceedAndReport,
       -1,
       true},
      // Unrecognised element.
      {n_5_6_8_1, {}, SetupId, OK, Unchanged, Keep, {qUIP}},
      {n_5_6_8_1, {UIP, IFS}, Con, OK, Unchanged, Keep, {qUIP, qIFS, qIEAI, qMICE}},
      {n_5_6_8_1,
       {UIP, IFS},
       Con,
       StatusAndOK,
       Copy(no99),
       Keep,
       {qUIP, qIFS, qIEAI, qMICE},
       DiscardIEProceedAndReport},
      {n_5_6_8_1, {UIP, IRS}, Rel, CauseSplitAndOK, Copy(Keep, no99), Keep, {qUIP, qIFS}},
      {n_5_6_8_1, {UIP, IRS}, Relc, OK, Unchanged, Keep, {qUIP, qIFS}},
      {n_5_6_8_1, {UIP, IRS}, Con, StatusAndOK, Copy(no99), Keep, {qUIP, qIFS, qIRS}},
      {n_5_6_8_1, {UIP}, SetupId, OK, Unchanged, Keep, {qUIP, qIFS, qIRS}},
      // Non-mandatory element content error: the kind is not looked at.
      {n_5_6_8_2, {}, Rel, OK, Unchanged, Keep, {qOICE}},
      {n_5_6_8_2, {OICE}, Rel, OK, Unchanged, Keep, {qOICE, qIFS, qIRS}},
      {n_5_6_8_2, {OICE, IRS}, Rel, StatusAndOK, Copy(no100), Keep, {qOICE, qIFS, qIRS}},
      {n_5_6_8_2, {OICE, IRS}, Relc, StatusAndOK, Copy(no100), Keep, {qOICE, qIFS, qIRS}},
      {n_5_6_8_2,
       {OICE, IFS},
       Con,
       StatusAndOK,
       Copy(no100),
       Keep,
       {qOICE, qIFS, qIEAI, qMICE},
       DiscardIEProceedAndReport},
      // Unknown message type.
      {n_5_6_4, {}, Unknown, StatusAndIgnore, Copy(no101), Keep, {qC97}},
      {n_5_6_4, {C97}, Unknown, StatusAndIgnore, Copy(no97), Keep, {qC97}},
      {n_5_7_1, {}, Unknown, Ignore, Unchanged, Keep, {qMAI}},
      {n_5_7_1, {}, Unknown, ClearCall, Copy(no101), Keep, {qMAI, qC97}, -1, MsgClearCall},
      {n_5_7_1, {C97}, Unknown, ClearCall, Copy(no97), Keep, {qMAI, qC97}, -1, MsgClearCall},
      {n_5_7_1,
       {},
       Unknown,
       StatusAndIgnore,
       Copy(no101),
       Keep,
       {qMAI, qC97},
       -1,
       MsgDiscardAndReport},
      {n_5_7_1,
       {C97},
       Unknown,
       StatusAndIgnore,
       Copy(no97),
       Keep,
       {qMAI, qC97},
       -1,
       MsgDiscardAndReport},
      {checkUnknownMsg, {}, Unknown, StatusAndIgnore, Copy(no101), Keep, {qMIFS, qC97}},
      {checkUnknownMsg, {MIFS}, Unknown, Ignore, Unchanged, Keep, {qMIFS, qMAI}},
      {checkUnknownMsg,
       {MIFS, C97},
       Unknown,
       ClearCall,
       Copy(no97),
       Keep,
       {qMIFS, qMAI, qC97},
       -1,
       MsgClearCall},
      {checkUnknownMsg, {C97}, Unknown, StatusAndIgnore, Copy(no97), Keep, {qMIFS, qC97}},
      // The chains: the first result other than OK wins.
      {n_5_6_7, {}, SetupId, OK, Unchanged, Keep, {qMIM, qMICE}},
      {n_5_6_7, {MIM, MICE}, SetupId, ClearCall, Copy(no96), Keep, {qMIM}},
      {n_5_6_7, {MICE}, SetupId, ClearCall, Copy(no100), Keep, {qMIM, qMICE, qIFS}},
      {n_5_6_8, {}, SetupId, OK, Unchanged, Keep, {qUIP, qOICE}},
      {n_5_6_8, {UIP, OICE, IRS}, Con, StatusAndOK, Copy(no99), Keep, {qUIP, qIFS, qIRS}},
      {n_5_6_8, {OICE, IRS}, Con, StatusAndOK, Copy(no100), Keep, {qUIP, qOICE, qIFS, qIRS}},
      {n_5_6, {}, SetupId, OK, Unchanged, Keep, {qMIM, qMICE, qUIP, qOICE}},
      {n_5_6, {MIM, UIP}, Alert, StatusAndIgnore, Copy(no96), Keep, {qMIM}},
      {checkMsg, {}, SetupId, OK, Unchanged, Keep, {qMIM, qMICE, qUIP, qOICE}},
      {checkMsg, {MIM, MICE, UIP, OICE}, SetupId, ClearCall, Copy(no96), Keep, {qMIM}},
      // A RELEASE COMPLETE whose cause is missing: OK with relcvar's cause
      // no31, after all remaining checks.
      {checkMsg, {MIM}, Relc, OK, Unchanged, no31, {qMIM, qMICE, qUIP, qOICE}},
      // An unrecognised element discarded (no mandatory content error):
      // n_5_6_8_2 runs.
      {checkMsg,
       {UIP, IFS},
       Con,
       OK,
       Unchanged,
       Keep,
       {qMIM, qMICE, qUIP, qIFS, qIEAI, qMICE, qOICE}},
      {checkMsg,
       {UIP, IFS, OICE},
       Con,
       OK,
       Unchanged,
       Keep,
       {qMIM, qMICE, qUIP, qIFS, qIEAI, qMICE, qOICE, qIFS, qIEAI, qMICE}},
  };
  return C;
}

void SwitchOn(const Case &C) {
  const Loc Where = Here(Message(C.Sigid));
  for (TP T : C.SwitchedOn) AddTP(On(T, Where));
  if (C.IEAnswer >= 0) AddTP(On(IEAI, Where, C.IEAnswer));
  if (C.MsgAnswer >= 0) AddTP(On(MAI, Where, DiscardIEAndProceed, C.MsgAnswer));
}

std::string Describe(const Case &C) {
  std::string S = std::string(C.Check->Id.Name) + " sigid " + std::to_string(C.Sigid) + " on";
  for (TP T : C.SwitchedOn) S += " " + std::to_string(T);
  return S + " ieai " + std::to_string(C.IEAnswer) + " msgai " + std::to_string(C.MsgAnswer) +
         (C.Conterr ? " conterr" : "");
}

Gen Expected(const Case &C) {
  if (!C.Outgen.Copy) return Untouched();
  Gen G = Message(C.Sigid);
  if (C.Outgen.Cause != Keep) G.cause = C.Outgen.Cause;
  if (C.Outgen.Cause2 != Keep) G.cause2 = C.Outgen.Cause2;
  return G;
}

// Every case, straight through and with a stop before every symbol: the
// result, outgen, relcvar and the queries in order; each query built its
// Location anew with the subtype's gen2Loc.
TEST_F(MsgHandlerTest, EachCheckFollowsItsTable) {
  for (const Case &C : Cases()) {
    for (bool Stepping : {false, true}) {
      SCOPED_TRACE(Describe(C) + (Stepping ? ", stepping" : ""));
      Clear();
      SwitchOn(C);
      Vars().Super.outgen = Untouched();
      Vars().Super.relcvar = UntouchedRelc();
      Strings Stops;
      xMonD.StepSymbolCount = Stepping ? 1 : 0;
      const Outcome O = RunCheck(C.Check, Message(C.Sigid), C.Conterr, Stepping ? &Stops : nullptr);
      xMonD.StepSymbolCount = 0;
      EXPECT_EQ(O.Result, C.Result);
      EXPECT_EQ(Text(Vars().Super.outgen), Text(Expected(C)));
      EXPECT_EQ(Vars().Super.relcvar.cause,
                C.RelcCause == Keep ? UntouchedRelc().cause : C.RelcCause);
      EXPECT_EQ(Vars().Super.relcvar.call_reference, UntouchedRelc().call_reference);
      EXPECT_EQ(O.Queries, C.Queries);
      ASSERT_EQ(O.Locations.size(), O.Queries.size());
      for (const Loc &L : O.Locations)
        EXPECT_TRUE(yEq_z_Q2971Interface_4H_location(L, Here(Message(C.Sigid))));
      if (Stepping) {
        EXPECT_FALSE(Stops.empty());
      }
      EXPECT_EQ(Checker()->State, 1) << "back in Idle";
    }
  }
}

// With no test purpose switched on, checkMsg returns OK after four queries
// and changes neither outgen nor relcvar, whatever the message kind.
TEST_F(MsgHandlerTest, NothingSwitchedOnPassesEveryKind) {
  for (SDL_Integer Sigid = 0; Sigid <= z_Q2971Interface_4EI_notfid; ++Sigid) {
    SCOPED_TRACE(Sigid);
    const Outcome O = RunCheck(checkMsg, Message(Sigid));
    EXPECT_EQ(O.Result, OK);
    EXPECT_EQ(O.Queries, (Strings{qMIM, qMICE, qUIP, qOICE}));
    EXPECT_EQ(Text(Vars().Super.outgen), Text(Untouched()));
    EXPECT_EQ(Vars().Super.relcvar.cause, UntouchedRelc().cause);
  }
}

// A test purpose switched on for another Location has no effect; one that
// differs only in the trunk matches (the trunk is never compared).
TEST_F(MsgHandlerTest, OnlyTheMessagesLocationCountsAndNotItsTrunk) {
  const Gen G = Message(SetupId);
  struct Where {
    const char *What;
    Loc L;
    SDL_Integer Result;
  };
  Loc Cr = Here(G), Er = Here(G), Side = Here(G), Kind = Here(G), Trunk = Here(G);
  Cr.cr = 6;
  Er.er = 3;
  Side.locside = z_Q2971Interface_4D6_network_protocol_outgoing;
  Kind.sigid = Con;
  Trunk.trunknr = z_Q2971Interface_4I3_trunkd;
  const Where Cases[] = {{"call reference", Cr, OK},  {"endpoint reference", Er, OK},
                         {"side", Side, OK},          {"message kind", Kind, OK},
                         {"trunk", Trunk, ClearCall}, {"the same", Here(G), ClearCall}};
  for (const Where &W : Cases) {
    SCOPED_TRACE(W.What);
    Clear();
    AddTP(On(MIM, W.L));
    EXPECT_EQ(RunCheck(checkMsg, G).Result, W.Result);
  }
}

// An answer that no decision lists (an action indicator or a message kind
// outside its sort) is the kernel's decision error: the report names the
// procedure that decided, which is left in the decision-error state with
// the transition unfinished and no result.
TEST_F(MsgHandlerTest, AnAnswerNoDecisionListsIsTheDecisionError) {
  struct Bad {
    xPrdIdNode Check;
    SDL_Integer Sigid;
    std::vector<Entry> Entries;
    const char *Decided; // the procedure whose decision found no answer
  };
  const Loc Where = Here(Message(SetupId));
  const Bad Cases[] = {{n_5_7_2, SetupId, {On(IEAI, Where, 9)}, "n_5_7_2"},
                       {checkUnknownMsg,
                        SetupId,
                        {On(MIFS, Where), On(MAI, Where, DiscardIEAndProceed, 5)},
                        "n_5_7_1"},
                       {checkMsg, 40, {On(MIM, Here(Message(40)))}, "n_5_6_7_1"}};
  for (const Bad &B : Cases) {
    SCOPED_TRACE(B.Check->Id.Name);
    Clear();
    for (const Entry &E : B.Entries) AddTP(E);
    Output Out;
    const Outcome O = RunCheck(B.Check, Message(B.Sigid));
    const std::string Printed = Out.Take();
    EXPECT_NE(Printed.find("Error in SDL Decision: Value is Enumeration type out of range:\n\n"
                           "Entering decision error state"),
              std::string::npos)
        << Printed;
    EXPECT_NE(Printed.find(std::string("Procedure      : ") + B.Decided + "\n"), std::string::npos)
        << Printed;
    EXPECT_EQ(O.Result, -1) << "no result";
    ASSERT_NE(Checker()->ActivePrd, nullptr);
    EXPECT_EQ(std::string(xInnermostPrd(Checker())->NameNode->Id.Name), B.Decided);
    EXPECT_EQ(xInnermostPrd(Checker())->State, ERROR_STATE);
    // Back to Idle for the next case: the frames the error left go.
    xPrsNode C = Checker();
    while (C->ActivePrd != nullptr) xReleasePrd(C);
    if (C->Signal != nullptr) xReleaseSignal(&C->Signal);
    C->InTransition = 0;
    C->State = 1;
    xSysD.ErrorPending = 0;
  }
}

// gen2Loc is virtual: the subtype's instance runs its redefinition, any
// other the body of MsgHandler_PT, which gives the Location default and
// does not read gen.
TEST_F(MsgHandlerTest, Gen2LocRunsTheInstancesVersion) {
  const Gen G = Message(Rel);
  Loc Got{7, 7, 7, 7, 7};
  xPrsNode Host = xGetStandIn();
  ASSERT_EQ(xCallOn(Host, yFrame_gen2Loc(Host, G, &Got)), 0);
  xReleaseStandIn(Host);
  Loc Default{};
  yDef_z_Q2971Interface_4H_location(&Default);
  EXPECT_TRUE(yEq_z_Q2971Interface_4H_location(Got, Default));
  EXPECT_EQ(Got.locside, z_Q2971Interface_4D0_user_protocol);
  EXPECT_EQ(Got.sigid, SetupId);
  EXPECT_EQ(Got.trunknr, z_Q2971Interface_4I0_trunka);
  ASSERT_EQ(xCallOn(Checker(), yFrame_gen2Loc(Checker(), G, &Got)), 0);
  EXPECT_TRUE(yEq_z_Q2971Interface_4H_location(Got, Here(G)));
}

// The start action gives outgen and relcvar their defaults.
TEST_F(MsgHandlerTest, TheStartActionGivesTheDefaults) {
  yPAD_z_Q2971Types_00022G_msghandler_pt(Checker());
  Gen G{};
  yDef_z_Q2971Interface_3N_genmsg(&G);
  EXPECT_EQ(Text(Vars().Super.outgen), Text(G));
  z_Q2971Interface_3Q_release_completemsg R{};
  yDef_z_Q2971Interface_3Q_release_completemsg(&R);
  EXPECT_TRUE(yEq_z_Q2971Interface_3Q_release_completemsg(Vars().Super.relcvar, R));
}

// A stop before every symbol, resumed where it stopped: the walk of
// checkUnknownMsg with nothing switched on, through its calls and across
// the waits for the replies (no stop before a reply: the wait was the
// stop).
TEST_F(MsgHandlerTest, AStopBeforeEverySymbolWalksTheCheckInOrder) {
  Strings Stops;
  xMonD.StepSymbolCount = 1;
  const Outcome O = RunCheck(checkUnknownMsg, Message(Unknown), false, &Stops);
  xMonD.StepSymbolCount = 0;
  EXPECT_EQ(O.Result, StatusAndIgnore);
  EXPECT_EQ(Stops,
            (Strings{"Checker 4", "Checker 5", "checkUnknownMsg 1", "gen2Loc 1", "gen2Loc 2",
                     "checkUnknownMsg 2", "checkUnknownMsg 4", "checkUnknownMsg 6", "n_5_6_4 1",
                     "gen2Loc 1", "gen2Loc 2", "n_5_6_4 2", "n_5_6_4 4", "n_5_6_4 8", "n_5_6_4 9",
                     "n_5_6_4 10", "checkUnknownMsg 7", "Checker 6"}));
}

// A check numbered out of walk order, as the coordination numbers its own:
// START goes on with the call of gen2Loc (4), the remote call (2) names
// its reply (1), and the walk stops in walk order.
TEST_F(MsgHandlerTest, ACheckNumberedOutOfWalkOrderJumps) {
  const xUnitSymbols *T = xSymbolsOf(&DummyCheck->Id);
  ASSERT_NE(T, nullptr);
  const std::vector<int> Kinds = {xsk_START, xsk_PREPLY_INPUT, xsk_RPC,   xsk_DECISION,
                                  xsk_CALL,  xsk_RETURN,       xsk_RETURN};
  ASSERT_EQ(T->Count, static_cast<int>(Kinds.size()));
  for (int S = 0; S < T->Count; ++S) EXPECT_EQ(T->Symbols[S].Kind, Kinds[S]) << S;
  const Gen G = Message(SetupId);
  for (bool Dummy : {false, true}) {
    SCOPED_TRACE(Dummy ? "dummy" : "not dummy");
    Clear();
    if (Dummy) AddTP(On(z_Q2971Interface_4B9_is_dummy_call_reference_tp, Here(G)));
    Strings Stops;
    xMonD.StepSymbolCount = 1;
    const Outcome O = RunCheck(DummyCheck, G, false, &Stops);
    xMonD.StepSymbolCount = 0;
    EXPECT_EQ(O.Result, Dummy ? Ignore : OK);
    EXPECT_EQ(O.Queries, Strings{"Is_Dummy_Call_Reference"});
    EXPECT_EQ(Stops, (Strings{"Checker 4", "Checker 5", "dummyCheck 4", "gen2Loc 1", "gen2Loc 2",
                              "dummyCheck 2", "dummyCheck 3",
                              Dummy ? "dummyCheck 6" : "dummyCheck 5", "Checker 6"}));
  }
}

// The symbol tables: every unit passes the walk; the procedures of
// MsgHandler_PT with their symbol counts (START and every RETURN
// included).
TEST_F(MsgHandlerTest, SymbolTablesPassTheWalk) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
  const std::map<std::string, int> Counts = {
      {"gen2Loc", 3},  {"n_5_6", 5},    {"n_5_6_7", 5},        {"n_5_6_7_1", 19}, {"n_5_6_7_2", 25},
      {"n_5_7_2", 39}, {"n_5_6_8", 5},  {"n_5_6_8_1", 23},     {"n_5_6_8_2", 19}, {"n_5_6_4", 11},
      {"n_5_7_1", 26}, {"checkMsg", 3}, {"checkUnknownMsg", 8}};
  std::map<std::string, int> Got;
  for (xIdNode K = yPrsR_z_Q2971Types_00022G_msghandler_pt.Id.First; K != nullptr; K = K->Suc)
    if (K->EC == xProcedureEC) Got[K->Name] = xSymbolsOf(K)->Count;
  EXPECT_EQ(Got, Counts);
}

} // namespace
