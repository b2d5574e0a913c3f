// The message checks: the merge of check results, the reactions to
// information-element errors as a table of cases, and the checkers as one
// table of received messages (octets through the real decoder) and what
// each check leaves: verdict, kept elements, answers, second cause and
// noER. Every checker case also runs with a stop before every symbol and
// must end the same.
#include "tests/q2931/packages/check_fixture.h"

namespace {

using CR = z_IntQ2931ss_9_checkresulttype;
// Short names for the nine verdicts used in the tables below. Their numbering is not their rank in
// a merge: dropAck has a higher number than clearCall, yet clearCall wins.
constexpr CR Ok = z_IntQ2931ss_90_ok, ClearCall = z_IntQ2931ss_91_clearcall,
             StatusAndIgnore = z_IntQ2931ss_92_statusandignore,
             CauseSplit = z_IntQ2931ss_93_causesplitandok, Ignore = z_IntQ2931ss_94_ignore,
             DropAck = z_IntQ2931ss_95_dropack, ClearParty = z_IntQ2931ss_96_clearparty,
             StatusAndOk = z_IntQ2931ss_97_statusandok, DiscardIE = z_IntQ2931ss_98_discardie;

// ---------------------------------------------------------------------------
// mergeCheckResult.

TEST_F(CheckTest, MergeCheckResultRanksSixLiterals) {
  struct Case {
    CR A, B, Merged;
  };
  // The pairs fix the order clearCall, clearParty, dropAck, causeSplitAndOk, statusAndIgnore,
  // ignore, from strongest to weakest; the stronger of two wins. ok, statusAndOk and discardIE do
  // not rank, and two of them merge to ok, even statusAndOk with itself. A caller therefore cannot
  // learn from a merged ok that a STATUS was built.
  const Case Cases[] = {{ClearParty, ClearCall, ClearCall},
                        {DropAck, ClearParty, ClearParty},
                        {CauseSplit, StatusAndIgnore, CauseSplit},
                        {Ignore, StatusAndIgnore, StatusAndIgnore},
                        {Ok, StatusAndOk, Ok},
                        {StatusAndOk, StatusAndOk, Ok},
                        {DiscardIE, StatusAndOk, Ok},
                        {DiscardIE, Ok, Ok},
                        {StatusAndOk, Ignore, Ignore},
                        {DropAck, CauseSplit, DropAck},
                        {Ok, Ok, Ok}};
  for (const Case &C : Cases)
    for (bool Swapped : {false, true}) {
      // Each pair runs in both orders, since the merge must not depend on which check came first.
      const CR A = Swapped ? C.B : C.A, B = Swapped ? C.A : C.B;
      CR Result = -1;
      RunFrame(yFrame_mergeCheckResult(yPrdR_z_Q2931ssTypes_0042R1_mergecheckresult, A, B, &Result),
               false);
      EXPECT_EQ(ResultText(Result), ResultText(C.Merged)) << ResultText(A) << ", " << ResultText(B);
      // The plain function must agree with the procedure run as a frame, so a change to the
      // ranking has to hold in both.
      EXPECT_EQ(xMergeCheckResult(A, B), C.Merged);
    }
}

TEST_F(CheckTest, MergeIEAI) {
  using AI = z_IntQ2931ss_2_ieactionindicator;
  struct Case {
    AI A, B, Merged;
  };
  // Before merging, reserved counts as discard, proceed and report, and not significant as discard
  // and proceed; so two indicators that are not significant give the latter. After that the
  // stricter one wins, up to clear call, which beats the others it is paired with here.
  const Case Cases[] = {
      {z_IntQ2931ss_25_ieaireserved, z_IntQ2931ss_21_ieaidiscardandproceed,
       z_IntQ2931ss_22_ieaidiscardproceedandreport},
      {z_IntQ2931ss_26_ieainotsignificant, z_IntQ2931ss_26_ieainotsignificant,
       z_IntQ2931ss_21_ieaidiscardandproceed},
      {z_IntQ2931ss_23_ieaidiscardmsgandignore, z_IntQ2931ss_24_ieaidiscardmsgandreport,
       z_IntQ2931ss_24_ieaidiscardmsgandreport},
      {z_IntQ2931ss_20_ieaiclearcall, z_IntQ2931ss_24_ieaidiscardmsgandreport,
       z_IntQ2931ss_20_ieaiclearcall},
      {z_IntQ2931ss_26_ieainotsignificant, z_IntQ2931ss_20_ieaiclearcall,
       z_IntQ2931ss_20_ieaiclearcall}};
  for (const Case &C : Cases) {
    AI Result = -1;
    RunFrame(yFrame_mergeIEAI(C.A, C.B, &Result), false);
    EXPECT_EQ(Result, C.Merged) << C.A << ", " << C.B;
  }
}

// ---------------------------------------------------------------------------
// The reactions: (procedure, message type, endpoint reference, the
// element's error record, the message action indicator) in; (result,
// answers, second cause) out.

enum class Reaction { Absent, Unexpected, UnexpectedKnown, Mandatory, MandatoryER };
// Inputs and outcome of one reaction procedure run by itself. Proc picks the procedure and, for
// the two Unexpected values, the flag it is given.
struct ReactionCase {
  const char *Name;
  Reaction Proc;
  z_AppQ2931ss_00_messagetype Type;
  // Puts endpoint reference 3 into the message. It changes the outcome: ADD PARTY without a
  // mandatory element gives clearParty with it, but statusAndIgnore and no answer without it.
  bool WithER;
  // The action indicator of the faulty element. It has no influence on Absent, whose procedure is
  // not handed an element at all.
  z_IntQ2931ss_2_ieactionindicator AI;
  // Chooses between iEContentError and noIEError in the error record. In the cases below a content
  // error leads to cause 100, unless the message action indicator decides, and an element that is
  // merely not allowed leads to 99.
  bool ContentError;
  z_IntQ2931ss_0_msgactionindicator MsgAI;
  CR Result;
  // The text names the message that holds the cause. "inmsg" means that cause 31 was put into the
  // received message itself; the "outmsg" names are answers to be sent.
  const char *Answers;
  // The cause set aside for later use, or -1 for none. RELEASE without cause shows both: 31 goes
  // into the message and 96 is kept here.
  int SecondCause;
};

// The procedures run on a record filled by hand, without the decoder. Message type, references and
// message action indicator are placed in the record, the element's error record is passed as an
// argument, and the result, the answer and the second cause are compared afterwards.
TEST_F(CheckTest, ReactionsToElementErrors) {
  // The reserved indicator is treated like discard, proceed and report: an unexpected element in
  // CONNECT gives statusAndOk with cause 99 for both.
  constexpr auto NS = z_IntQ2931ss_26_ieainotsignificant, Clr = z_IntQ2931ss_20_ieaiclearcall,
                 DAP = z_IntQ2931ss_21_ieaidiscardandproceed,
                 DPR = z_IntQ2931ss_22_ieaidiscardproceedandreport,
                 Res = z_IntQ2931ss_25_ieaireserved, DMI = z_IntQ2931ss_23_ieaidiscardmsgandignore;
  // The message action indicator decides only when a mandatory element of CONNECT is faulty and
  // its own indicator says discard and proceed. Then ignore gives ignore, reserved gives a STATUS
  // with cause 96, and not significant clears the call with cause 96.
  constexpr auto MNS = z_IntQ2931ss_04_msgainotsignificant,
                 MDI = z_IntQ2931ss_01_msgaidiscardandignore, MRes = z_IntQ2931ss_03_msgaireserved;
  // The message type shapes the answer. SETUP and CONNECT are cleared with RELEASE COMPLETE, DROP
  // PARTY with RELEASE. An unexpected element in RELEASE or RELEASE COMPLETE is discarded without
  // an answer even when it asks to clear the call; RELEASE keeps 99 as second cause, RELEASE
  // COMPLETE keeps nothing.
  constexpr auto Rel = z_AppQ2931ss_0006_releasemsgid,
                 RelC = z_AppQ2931ss_0008_releasecompletemsgid,
                 Setup = z_AppQ2931ss_0002_setupmsgid, Conn = z_AppQ2931ss_0003_connectmsgid,
                 Add = z_AppQ2931ss_000D_addpartymsgid, Drop = z_AppQ2931ss_000G_droppartymsgid;
  // Without a content error two procedures return ok: UnexpectedPara when its flag says the
  // element is allowed, whatever the indicator, and mandatoryPara. A faulty endpoint reference is
  // judged by message: DROP PARTY clears the call, ADD PARTY with discard and proceed answers
  // STATUS and is ignored, and CONNECT stays ok even when the indicator asks to clear.
  const ReactionCase Cases[] = {
      {"RELEASE without cause", Reaction::Absent, Rel, false, NS, false, MNS, CauseSplit,
       "inmsg releaseMsgId 31", 96},
      {"RELEASE, faulty cause", Reaction::Mandatory, Rel, false, Clr, true, MNS, CauseSplit,
       "inmsg releaseMsgId 31", 100},
      {"SETUP without mandatory", Reaction::Absent, Setup, false, NS, false, MNS, ClearCall,
       "outmsgClear releaseCompleteMsgId 96", -1},
      {"SETUP, faulty mandatory", Reaction::Mandatory, Setup, false, DPR, true, MNS, ClearCall,
       "outmsgClear releaseCompleteMsgId 100", -1},
      {"CONNECT without mandatory", Reaction::Absent, Conn, false, NS, false, MNS, StatusAndIgnore,
       "outmsgStatus statusMsgId 96", -1},
      {"ADD PARTY without mandatory, with ER", Reaction::Absent, Add, true, NS, false, MNS,
       ClearParty, "outmsgDropAck addPartyRejectMsgId 96", -1},
      {"ADD PARTY without mandatory nor ER", Reaction::Absent, Add, false, NS, false, MNS,
       StatusAndIgnore, "", -1},
      {"not allowed, no content error", Reaction::Unexpected, Conn, false, DPR, false, MNS,
       StatusAndOk, "outmsgStatus statusMsgId 99", -1},
      {"allowed, no content error", Reaction::UnexpectedKnown, Conn, false, Clr, false, MNS, Ok, "",
       -1},
      {"unexpected in RELEASE COMPLETE", Reaction::Unexpected, RelC, false, Clr, true, MNS,
       DiscardIE, "", -1},
      {"unexpected in RELEASE", Reaction::Unexpected, Rel, false, Clr, false, MNS, DiscardIE, "",
       99},
      {"faulty optional in RELEASE", Reaction::UnexpectedKnown, Rel, false, DMI, true, MNS,
       DiscardIE, "", 100},
      {"unexpected, reserved, CONNECT", Reaction::Unexpected, Conn, false, Res, false, MNS,
       StatusAndOk, "outmsgStatus statusMsgId 99", -1},
      {"unexpected, clear call, DROP PARTY", Reaction::Unexpected, Drop, true, Clr, false, MNS,
       ClearCall, "outmsgClear releaseMsgId 99", -1},
      {"unexpected, proceed, DROP PARTY", Reaction::Unexpected, Drop, true, DAP, false, MNS,
       DiscardIE, "", 99},
      {"CONNECT faulty, proceed, msg ignore", Reaction::Mandatory, Conn, false, DAP, true, MDI,
       Ignore, "", -1},
      {"CONNECT faulty, proceed, msg reserved", Reaction::Mandatory, Conn, false, DAP, true, MRes,
       StatusAndIgnore, "outmsgStatus statusMsgId 96", -1},
      {"CONNECT faulty, proceed, msg not significant", Reaction::Mandatory, Conn, false, DAP, true,
       MNS, ClearCall, "outmsgClear releaseCompleteMsgId 96", -1},
      {"CONNECT faulty, not significant", Reaction::Mandatory, Conn, false, NS, true, MNS,
       StatusAndIgnore, "outmsgStatus statusMsgId 100", -1},
      {"DROP PARTY faulty, not significant", Reaction::Mandatory, Drop, true, NS, true, MNS,
       CauseSplit, "inmsg dropPartyMsgId 31", 100},
      {"mandatory without content error", Reaction::Mandatory, Setup, false, Clr, false, MNS, Ok,
       "", -1},
      {"faulty ER of DROP PARTY", Reaction::MandatoryER, Drop, true, DAP, true, MNS, ClearCall,
       "outmsgClear releaseMsgId 100", -1},
      {"faulty ER of ADD PARTY, proceed", Reaction::MandatoryER, Add, true, DAP, true, MNS,
       StatusAndIgnore, "outmsgStatus statusMsgId 100", -1},
      {"faulty ER of CONNECT", Reaction::MandatoryER, Conn, true, Clr, true, MNS, Ok, "", -1}};
  for (const ReactionCase &C : Cases) {
    // The procedures write answers and second causes into the record, so each case needs a new
    // one.
    SetUp();
    yMsgHandler &H = Rec.Super;
    H.msg.msgType = C.Type;
    // Call reference 5 stands for the call that the message belongs to.
    H.msg.callReference = yMake_z_AppQ2931ss_01_callreference(SDL_True, 5);
    if (C.WithER) {
      H.msg.ies.endpointReferencePresent = SDL_True;
      H.msg.ies.endpointReference = yMake_z_AppQ2931ss_1F_endpointreference(SDL_False, 3);
    }
    // The reactions take this indicator from the record and not from an argument, so it must be
    // set before the frame runs.
    H.msge.msgAI = C.MsgAI;
    // The element's indicator and error travel together in one value, passed to the procedures
    // that judge an element that is present.
    const z_IntQ2931ss_4_ieerrorstruct Ies = yMake_z_IntQ2931ss_4_ieerrorstruct(
        C.AI, C.ContentError ? z_IntQ2931ss_31_iecontenterror : z_IntQ2931ss_30_noieerror);
    CR Result = -1;
    xPrdNode F = nullptr;
    switch (C.Proc) {
      case Reaction::Absent:
        // An absent element has no error record, so only the result address is passed.
        F = yFrame_AbsentMandPara(yPrdR_z_Q2931ssTypes_0042R2_absentmandpara, &Result);
        break;
      case Reaction::Unexpected:
      case Reaction::UnexpectedKnown:
        // The flag tells an element that this message may carry from one that it may not; for the
        // former, only a content error counts.
        F = yFrame_UnexpectedPara(yPrdR_z_Q2931ssTypes_0042R3_unexpectedpara, Ies,
                                  C.Proc == Reaction::UnexpectedKnown ? SDL_True : SDL_False,
                                  &Result);
        break;
      case Reaction::Mandatory:
        // mandatoryPara and mandatoryParaER take the same arguments, so one frame builder serves
        // both and the descriptor decides which one runs.
        F = yFrame_reaction(yPrdR_z_Q2931ssTypes_0042R4_mandatorypara, Ies, &Result);
        break;
      case Reaction::MandatoryER:
        F = yFrame_reaction(yPrdR_z_Q2931ssTypes_0042R8_mandatoryparaer, Ies, &Result);
        break;
    }
    RunFrame(F, false);
    EXPECT_EQ(ResultText(Result), ResultText(C.Result)) << C.Name;
    EXPECT_EQ(Answers(), C.Answers) << C.Name;
    EXPECT_EQ(Second(), C.SecondCause) << C.Name;
    // Causes in outmsgDropAck show that this answer was built. It must then name the party of the
    // received message, here reference 3, or the peer could not tell which party is meant.
    if (C.WithER && Rec.Super.outmsgDropAck.ies.causesPresent) {
      EXPECT_TRUE(Rec.Super.outmsgDropAck.ies.endpointReferencePresent) << C.Name;
      EXPECT_EQ(Rec.Super.outmsgDropAck.ies.endpointReference.eRValue, 3) << C.Name;
    }
    TearDown();
  }
  // The loop ended with a TearDown, and the test framework calls another one after the body; this
  // gives it a fixture to take down.
  SetUp();
}

// ---------------------------------------------------------------------------
// The checkers: a received message in, what the check leaves out.

struct CheckerCase {
  const char *Name;
  // Unlike the checkers that take preres, these are handed only the address of the verdict. A
  // split cause therefore shows in Answers and SecondCause.
  xPrdNode (*Frame)(CR *);
  int TypeCode;
  std::vector<int> Body;
  CR Result;
  // The elements still present after the check, as text; an element that was discarded must be
  // missing here.
  const char *Kept;
  const char *Answers;
  int SecondCause;
  int NoER; // 0 or 1 after the check; -1 when the check leaves it (set to 0 before)
};

// STATUS, STATUS ENQUIRY and NOTIFY set noER when no endpoint reference came; the other three
// leave it alone. An element that RELEASE does not allow is dropped, the verdict stays ok and 99
// becomes the second cause, while RELEASE COMPLETE drops it and records nothing. When RELEASE
// lacks its cause and also has an unrecognised element, 99 remains as second cause and not 96. In
// STATUS with a right and a faulty cause, the right one is kept and the STATUS sent back has cause
// 100.
std::vector<CheckerCase> CheckerCases() {
  const auto Status = yFrame_checkStatus, Enquiry = yFrame_checkStatusEnquiry,
             Facility = yFrame_checkFacility, Release = yFrame_checkRelease,
             ReleaseComplete = yFrame_checkReleaseComplete, Notify = yFrame_checkNotify;
  // What is left of a RELEASE or RELEASE COMPLETE when only its right cause survives the check.
  const char *const Cause = "{ causes { { location 2, causeValue 16 } } }";
  return {
      {"STATUS without elements",
       Status,
       cStatus,
       {},
       StatusAndIgnore,
       "{  }",
       "outmsgStatus statusMsgId 96",
       -1,
       1},
      {"STATUS without call state and cause, with endpoint state and ER", Status, cStatus,
       Elements({EndpointStateIE(), EndpointRefIE()}), StatusAndIgnore,
       "{ endpointReference { eRFlag TRUE, eRValue 1 }, endpointState activePartyState }",
       "outmsgStatus statusMsgId 96", -1, 0},
      {"STATUS complete", Status, cStatus,
       Elements({CallStateIE(), GoodCause(), EndpointStateIE()}), Ok,
       "{ callState activeState, causes { { location 2, causeValue 16 } }, endpointState "
       "activePartyState }",
       "", -1, 1},
      {"STATUS, second cause faulty", Status, cStatus,
       Elements({CallStateIE(), GoodCause(), BadCause()}), StatusAndIgnore,
       "{ callState activeState, causes { { location 2, causeValue 16 } } }",
       "outmsgStatus statusMsgId 100", -1, 1},
      {"STATUS with a not-allowed element, discard and report", Status, cStatus,
       Elements({CallStateIE(), GoodCause(), IE(0x70, {0x81, 0x31}, 0x92)}), Ok,
       "{ callState activeState, causes { { location 2, causeValue 16 } } }",
       "outmsgStatus statusMsgId 99", -1, 1},
      {"STATUS ENQUIRY with two causes", Enquiry, cStatusEnquiry,
       Elements({GoodCause(), IE(0x08, {0x81, 0x9F})}), Ok, "{  }", "", -1, 1},
      {"STATUS ENQUIRY with ER", Enquiry, cStatusEnquiry, EndpointRefIE(), Ok,
       "{ endpointReference { eRFlag TRUE, eRValue 1 } }", "", -1, 0},
      {"STATUS ENQUIRY with an unrecognised element to report", Enquiry, cStatusEnquiry,
       UnknownIE(0x92), Ok, "{  }", "outmsgStatus statusMsgId 99", -1, 1},
      {"STATUS ENQUIRY empty", Enquiry, cStatusEnquiry, {}, Ok, "{  }", "", -1, 1},
      {"FACILITY with ER", Facility, cFacility, Elements({FacilityIE(1), EndpointRefIE()}), Ok,
       "{ facilities { '01'H } }", "", -1, -1},
      {"FACILITY empty", Facility, cFacility, {}, Ok, "{  }", "", -1, -1},
      {"RELEASE with a right cause", Release, cRelease, GoodCause(), Ok,
       "{ causes { { location 2, causeValue 16 } } }", "", -1, -1},
      {"RELEASE without cause",
       Release,
       cRelease,
       {},
       CauseSplit,
       "{  }",
       "inmsg releaseMsgId 31",
       96,
       -1},
      {"RELEASE with a faulty cause", Release, cRelease, BadCause(0x90), CauseSplit,
       "{ causes { { location 0, causeValue 31 } } }", "inmsg releaseMsgId 31", 100, -1},
      {"RELEASE with a called-party number", Release, cRelease,
       Elements({GoodCause(), IE(0x70, {0x81, 0x31})}), Ok, Cause, "", 99, -1},
      {"RELEASE without cause, with an unrecognised element", Release, cRelease, UnknownIE(0x80),
       CauseSplit, "{  }", "inmsg releaseMsgId 31", 99, -1},
      {"RELEASE with an endpoint reference", Release, cRelease,
       Elements({GoodCause(), EndpointRefIE()}), Ok, Cause, "", 99, -1},
      {"RELEASE COMPLETE without cause",
       ReleaseComplete,
       cReleaseComplete,
       {},
       CauseSplit,
       "{  }",
       "inmsg releaseCompleteMsgId 31",
       -1,
       -1},
      {"RELEASE COMPLETE with a notification indicator", ReleaseComplete, cReleaseComplete,
       Elements({GoodCause(), NotificationIE()}), Ok, Cause, "", -1, -1},
      {"RELEASE with a notification indicator", Release, cRelease,
       Elements({GoodCause(), NotificationIE()}), Ok,
       "{ causes { { location 2, causeValue 16 } }, notificationIndicator '00'H }", "", -1, -1},
      {"NOTIFY with its indicator", Notify, cNotify, NotificationIE(), Ok,
       "{ notificationIndicator '00'H }", "", -1, 1},
      {"NOTIFY without indicator",
       Notify,
       cNotify,
       {},
       StatusAndIgnore,
       "{  }",
       "outmsgStatus statusMsgId 96",
       -1,
       1},
      {"NOTIFY with ER", Notify, cNotify, Elements({NotificationIE(), EndpointRefIE()}), Ok,
       "{ endpointReference { eRFlag TRUE, eRValue 1 }, notificationIndicator '00'H }", "", -1, 0}};
}

// The stepped and the unstepped run of a case are held to the same expectations, so a value lost
// across a stop and restart shows up as a difference in the stepped run.
TEST_F(CheckTest, CheckersByTheirRoleTables) {
  for (const CheckerCase &C : CheckerCases())
    for (bool Stepping : {false, true}) {
      SetUp();
      // A known start: 1 afterwards is the check's doing, and 0 is what a check that leaves the
      // field alone must show.
      Rec.Super.noER = SDL_False;
      Receive(C.TypeCode, C.Body);
      CR Result = -1;
      // The number of stops made on the way. An unstepped run must get through without one, as
      // tested below.
      const int Stops = RunFrame(C.Frame(&Result), Stepping);
      const std::string Where = std::string(C.Name) + (Stepping ? ", stepped" : "");
      EXPECT_EQ(ResultText(Result), ResultText(C.Result)) << Where;
      EXPECT_EQ(Kept(), C.Kept) << Where;
      EXPECT_EQ(Answers(), C.Answers) << Where;
      EXPECT_EQ(Second(), C.SecondCause) << Where;
      // A NoER of -1 is compared as 0, the value set before the check, which shows that the check
      // did not set it.
      EXPECT_EQ(Rec.Super.noER != SDL_False ? 1 : 0, C.NoER < 0 ? 0 : C.NoER) << Where;
      if (!Stepping) {
        EXPECT_EQ(Stops, 0) << Where;
      }
      TearDown();
    }
  // Leaves a fixture standing for the TearDown that the framework calls after the body.
  SetUp();
}

// A stepped check stops before every symbol it passes but its START, its
// own and those of the procedures it calls, and resumes there.
TEST_F(CheckTest, ASteppedCheckStopsAtEverySymbol) {
  xPrdIdStruct &Checker = yPrdR_z_Q2931ssTypes_0042R5_checkstatus;
  // The number of the checker's own symbols, which is also how many coverage counters are compared
  // below.
  const int Symbols = xCheckSymbolCount(yCheck_z_Q2931ssTypes_0042R5_checkstatus);
  // A pointer to the live counters, so reading it after the run gives the new values.
  const int32_t *Coverage = Checker.CoverageArray;
  // Unstepped: the symbols passed, each counted once.
  Receive(cStatus, {});
  // Earlier runs in the same process have already raised the counters; only a difference from this
  // copy shows what the next run passed.
  std::vector<int32_t> Before(Coverage, Coverage + Symbols);
  CR Result = -1;
  RunFrame(yFrame_checkStatus(&Result), false);
  std::vector<int> Passed;
  for (int S = 0; S < Symbols; ++S)
    if (Coverage[S] != Before[S]) Passed.push_back(S);
  // Symbol 0 is the START. It must be among those passed, because the comparison at the end leaves
  // out exactly the first entry.
  ASSERT_EQ(Passed.front(), 0);
  // Stepped: a stop before each of them but the START, in order.
  Receive(cStatus, {});
  // Asks for a stop at each symbol from here on.
  xMonD.StepSymbolCount = 1;
  xHookRefreshWatching(); // as the monitor does when it resumes a run
  // Puts the checker's frame on the process without running it; the loop below drives it from stop
  // to stop.
  xAddPrdCall(yFrame_checkStatus(&Result), P, -1, 0);
  std::vector<int> Stops;
  int Other = 0;
  // The bound only keeps a check that does not finish from hanging the test; the normal way out is
  // the break.
  for (int K = 0; K < 10000; ++K) {
    // After a stop the active frame is the innermost one. A restart has to begin at the outermost
    // frame, so the walk follows DynamicFather up to the frame that has no caller.
    xPrdNode F = P->ActivePrd;
    while (F->DynamicFather != nullptr) F = F->DynamicFather;
    // Zero means that the outermost procedure has finished. Any other value means another stop,
    // whose place is then recorded.
    if (F->RestartPRD(P, F) == 0) break;
    // The innermost frame tells who stopped. Stops in the checker are recorded by symbol number,
    // found from its restart address; those in called procedures are only counted, because their
    // symbol numbers belong to other tables.
    if (P->ActivePrd->NameNode == &Checker)
      Stops.push_back(xSymbolOfRestart(P->ActivePrd->RestartAddress));
    else
      ++Other;
  }
  // The monitor's state is global, so stepping must be switched off or later tests would stop as
  // well.
  xMonD.StepSymbolCount = 0;
  // Passed is sorted by symbol number while Stops is in the order of the run. They can be equal
  // only if this check passes its symbols in rising order, each once.
  EXPECT_EQ(Stops, std::vector<int>(Passed.begin() + 1, Passed.end()));
  EXPECT_GT(Other, 0); // AbsentMandPara, createStatus and mergeCheckResult
  EXPECT_EQ(Result, StatusAndIgnore);
  EXPECT_EQ(Answers(), "outmsgStatus statusMsgId 96");
}

// The symbol counts of the checkers follow from their role tables.
TEST_F(CheckTest, SymbolCountsOfTheCheckers) {
  // A count changes when a row is added to or taken from the checker's role table, or when a row
  // changes to a role with another number of symbols; these figures must then change too.
  EXPECT_EQ(xCheckSymbolCount(yCheck_z_Q2931ssTypes_0042R5_checkstatus), 163);
  EXPECT_EQ(xCheckSymbolCount(yCheck_z_Q2931ssTypes_0042R6_checkstatusenquiry), 148);
  EXPECT_EQ(xCheckSymbolCount(yCheck_z_Q2931ssTypes_0042R7_checkfacility), 157);
  // One counter per symbol kind, with xsk_RETURN as the highest index.
  int Kinds[xsk_RETURN + 1] = {};
  const xUnitSymbols *T = xSymbolsOf(&yPrdR_z_Q2931ssTypes_0042R5_checkstatus.Id);
  ASSERT_NE(T, nullptr);
  // Ends the test on a wrong count, since symbol 162 is read directly below.
  ASSERT_EQ(T->Count, 163);
  EXPECT_EQ(T->Symbols[0].Kind, xsk_START);
  EXPECT_EQ(T->Symbols[162].Kind, xsk_RETURN);
  for (int S = 0; S < T->Count; ++S) {
    // Kinds outside the array are passed over, so they cannot write beyond Kinds.
    if (T->Symbols[S].Kind >= 0 && T->Symbols[S].Kind <= xsk_RETURN) ++Kinds[T->Symbols[S].Kind];
  }
  // One test of the error record per row.
  EXPECT_GE(Kinds[xsk_DECISION], 23);
}

// The symbol counts of the merges and reactions.
TEST_F(CheckTest, SymbolCountsOfTheReactions) {
  struct Case {
    xPrdIdStruct *Prd;
    // The full length of the procedure's symbol table. A step added to one of these procedures
    // changes its figure and moves the numbers of the symbols behind it.
    int Count;
  } Cases[] = {{&yPrdR_z_Q2931ssTypes_0042R0_mergeieai, 10},
               {&yPrdR_z_Q2931ssTypes_0042R1_mergecheckresult, 14},
               {&yPrdR_z_Q2931ssTypes_0042R2_absentmandpara, 40},
               {&yPrdR_z_Q2931ssTypes_0042R3_unexpectedpara, 32},
               {&yPrdR_z_Q2931ssTypes_0042R4_mandatorypara, 53},
               {&yPrdR_z_Q2931ssTypes_0042R8_mandatoryparaer, 19}};
  for (const Case &C : Cases) {
    const xUnitSymbols *T = xSymbolsOf(&C.Prd->Id);
    // Stops here if the procedure has no symbol table, as the next line reads its count.
    ASSERT_NE(T, nullptr) << C.Prd->Id.Name;
    EXPECT_EQ(T->Count, C.Count) << C.Prd->Id.Name;
  }
}

// ---------------------------------------------------------------------------
// The epilogue of the endpoint-reference variants, on a member of the
// tests' own: the cause mandatory, then the epilogue.

const xCheckRow yRows_checkTestER[] = {YCHECK(MandatorySplit, causes), YCHECK(Allowed, facilities),
                                       YCHECK(NotAllowed, plainParameters),
                                       YCHECK_BLOCK(None, xPreresEpilogue)};
} // namespace

// Stands outside the unnamed namespace, while the rows it reads stand inside. Together with the
// locals macro it supplies the descriptor and the registration tree that the test below uses by
// name.
YCHECKER(z_Test_checkTestER, "checkTestER", yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt,
         xMsgHandlerFamily, xCheckFrame, yRows_checkTestER)
YCHECK_LOCALS_ER(z_Test_checkTestER, xCheckFrame, )

namespace {

// The epilogue turns a split cause into an ok verdict and moves the details to preres. RELEASE
// without cause gives causeSplitAndOk in the checker without preres; here the verdict is ok and
// preres has causeSplitAndOk with cv1 31 and cv2 96.
TEST_F(CheckTest, EpilogueHandsTheCausesToPreres) {
  // A member's locals are registered: the release of its frames frees what
  // they hold.
  static const bool Registered = (xRegister(yTree_z_Test_checkTestER), true);
  // The static makes the registration happen once, however many cases run, and it must be done
  // before the first frame is released.
  ASSERT_TRUE(Registered);
  struct Case {
    const char *Name;
    int TypeCode;
    std::vector<int> Body;
    // The verdict after the epilogue, so a split cause is expected as ok here and shows only in
    // Preres.
    CR Res;
    const char *Preres;
  };
  // cv2 is present only if a second cause was set aside: RELEASE has one, RELEASE COMPLETE has
  // none. A verdict of statusAndIgnore goes through unchanged and leaves preres at ok.
  const Case Cases[] = {
      {"right cause", cRelease, GoodCause(), Ok, "{ res ok }"},
      {"no cause", cRelease, {}, Ok, "{ res causeSplitAndOk, cv1 31, cv2 96 }"},
      {"no cause, no second cause", cReleaseComplete, {}, Ok, "{ res causeSplitAndOk, cv1 31 }"},
      // statusAndOk merged with ok is ok: the epilogue sees ok.
      {"reported unrecognised element", cConnect, Elements({GoodCause(), UnknownIE(0x92)}), Ok,
       "{ res ok }"},
      {"unrecognised element, discard message", cConnect, Elements({GoodCause(), UnknownIE(0x96)}),
       StatusAndIgnore, "{ res ok }"}};
  for (const Case &C : Cases)
    for (bool Stepping : {false, true}) {
      SetUp();
      Receive(C.TypeCode, C.Body);
      CR Result = -1;
      // The tests' own checker has no frame function of its own, so its frame is built from the
      // descriptor, with the addresses of the verdict and of preres.
      RunFrame(xCheckFrameOf<xCheckFrame>(yPrdR_z_Test_checkTestER, &Result, &Rec.preres),
               Stepping);
      EXPECT_EQ(ResultText(Result), ResultText(C.Res)) << C.Name;
      // Read from the record, where the epilogue wrote it through the address given to the frame.
      EXPECT_EQ(TextOf(&Rec.preres, &ySrtR_z_IntQ2931ss_A_checkresulttypestatus), C.Preres)
          << C.Name;
      TearDown();
    }
  // Sets the fixture up once more for the framework's closing TearDown.
  SetUp();
}

} // namespace
