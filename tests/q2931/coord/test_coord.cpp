// The trunk coordination in a running system: the controller creates a
// coordination per init_Q2931ss_req, the environment (as SAAL converter,
// access point and network element manager) sends it octets and requests,
// and the tests read what reaches the environment (octets decoded with the
// real decoder) and what the doubles of the restart processes and call
// controls consume. Time is simulated.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "q2931/packages/q2931octets.h"
#include "tests/q2931/coord/coord_env.h"

namespace {

using Msg = z_AppQ2931ss_1V_q2931ssmessage;
using CR = z_AppQ2931ss_01_callreference;

const std::vector<int> Cause16 = {0x08, 0x80, 0x00, 0x02, 0x82, 0x90};
constexpr int cSetup = 0x05, cConnect = 0x07, cAlerting = 0x01, cReleaseComplete = 0x5A,
              cStatusEnquiry = 0x75, cRelease = 0x4D, cAddParty = 0x80, cRestart = 0x46;

std::vector<std::string> TakeLog() {
  std::vector<std::string> L;
  L.swap(xDoubleLog);
  return L;
}

xPrsNode InstanceOf(const SDL_PId &P) { return P.LocalPId->PrsP; }
yCoord *CoordVars(const SDL_PId &P) { return xVarsOf<yCoord>(InstanceOf(P)); }

class CoordTest : public testing::Test {
 protected:
  void SetUp() override {
    RunReady();
    TakeEnv();
    TakeLog();
    xRestartStateAnswer = z_AppQ2931ss_0Y0_nullstate;
  }

  // A new coordination for trunk Trunk from the controller; initialised
  // (and so Established) unless told otherwise.
  SDL_PId NewCoord(int Trunk, bool Initialise = true) {
    auto *R = From<yPDef_z_AdmQ2931ssInterface_0_init_q2931ss_req>(
        ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req,
        *yPrsR_CoordControl.ActivePrsList ? (*yPrsR_CoordControl.ActivePrsList)->Self
                                          : xSysD.NullPId);
    R->Param1.trunkNumber = Trunk;
    R->Param2 = xSysD.EnvPId;
    Send(reinterpret_cast<xSignalNode>(R));
    EnvSeen Seen = TakeEnv();
    EXPECT_EQ(Seen.Texts, std::vector<std::string>({"init_Q2931ss_cnf"}));
    SDL_PId C = Seen.PIds.empty() ? xSysD.NullPId : Seen.PIds[0];
    if (Initialise) Init(C);
    return C;
  }
  void Init(const SDL_PId &C) {
    auto *N = From<yPDef_z_AdmQ2931ssInterface_2_init_appq2931ss_notify>(
        ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify, C);
    N->Param1 = xSysD.EnvPId;
    N->Param2 = xSysD.EnvPId;
    Send(reinterpret_cast<xSignalNode>(N));
  }
  void Octets(const SDL_PId &C, const std::vector<int> &O) {
    auto *D =
        From<yPDef_z_Q2931ssInterface_06_aal_data_ind>(ySigR_z_Q2931ssInterface_06_aal_data_ind, C);
    D->Param1 = ::Octets(O, true);
    Send(reinterpret_cast<xSignalNode>(D));
  }
  void Plain(xSignalIdStruct &Sig, const SDL_PId &C) { Send(xGetSignal(&Sig, C, xSysD.EnvPId)); }
  void CreateICC(const SDL_PId &C, int CrValue) {
    auto *R = From<yPDef_z_AppQ2931ssInterface_0F_create_icc_req>(
        ySigR_z_AppQ2931ssInterface_0F_create_icc_req, C);
    R->Param1 = yMake_z_AppQ2931ss_01_callreference(SDL_False, CrValue);
    Send(reinterpret_cast<xSignalNode>(R));
  }
  // The access point's answer to create_apocc_req.
  void ApoccCnf(const SDL_PId &C) {
    auto *R = From<yPDef_z_AppQ2931ssInterface_0E_create_apocc_cnf>(
        ySigR_z_AppQ2931ssInterface_0E_create_apocc_cnf, C);
    R->Param1 = xSysD.EnvPId;
    Send(reinterpret_cast<xSignalNode>(R));
  }
  static int StateOf(const SDL_PId &C) { return InstanceOf(C)->State; }
};

constexpr int Established = z_Q2931ssTypes_0042N_coord_pt_Established;

// The controller creates one coordination per request and answers each
// with its PId; the coordination starts Idle, and its initialisation on the
// simulator's block type creates two restart processes and goes straight to
// Established without any AAL primitive.
TEST_F(CoordTest, ControllerCreatesAndInitialisationEstablishes) {
  SDL_PId A = NewCoord(1, false), B = NewCoord(2, false);
  ASSERT_FALSE(xIsNull(A));
  ASSERT_FALSE(xIsNull(B));
  EXPECT_NE(A.LocalPId, B.LocalPId);
  EXPECT_EQ(CoordVars(A)->config.trunkNumber, 1);
  EXPECT_EQ(CoordVars(B)->config.trunkNumber, 2);
  EXPECT_EQ(StateOf(A), z_Q2931ssTypes_0042N_coord_pt_Idle);
  Init(A);
  EXPECT_EQ(StateOf(A), Established);
  EXPECT_TRUE(TakeEnv().Texts.empty());
  yCoord *V = CoordVars(A);
  EXPECT_FALSE(xIsNull(V->restartInPId));
  EXPECT_FALSE(xIsNull(V->restartOutPId));
  EXPECT_NE(V->restartInPId.LocalPId, V->restartOutPId.LocalPId);
  EXPECT_EQ(xDispatchOf(V, z_AppQ2931ss_2X_globalcallreferenceinc).LocalPId,
            V->restartInPId.LocalPId);
  EXPECT_EQ(xDispatchOf(V, z_AppQ2931ss_2Y_globalcallreferenceout).LocalPId,
            V->restartOutPId.LocalPId);
  EXPECT_EQ(yLength_z_IntQ2931ss_7_crset(V->dispatchKeys), 0);
}

// A call message on a call reference nobody owns draws one RELEASE
// COMPLETE with cause 81 and the flag inverted on the wire; a RELEASE
// COMPLETE on such a reference draws nothing; a party message the same
// RELEASE COMPLETE.
TEST_F(CoordTest, UnownedCallReferences) {
  SDL_PId C = NewCoord(3);
  Octets(C, Octs(cConnect, {0x00, 0x00, 0x05}));
  EnvSeen Seen = TakeEnv();
  EXPECT_EQ(Seen.Texts,
            std::vector<std::string>({"AAL_DATA_REQ releaseCompleteMsgId cr=5/1 cause 81"}));
  Octets(C, Octs(cConnect, {0x80, 0x00, 0x07}));
  EXPECT_EQ(TakeEnv().Texts,
            std::vector<std::string>({"AAL_DATA_REQ releaseCompleteMsgId cr=7/0 cause 81"}));
  Octets(C, Octs(cReleaseComplete, {0x00, 0x00, 0x05}, Cause16));
  EXPECT_TRUE(TakeEnv().Texts.empty());
  Octets(C, Octs(cAddParty, {0x00, 0x00, 0x09}));
  EXPECT_EQ(TakeEnv().Texts,
            std::vector<std::string>({"AAL_DATA_REQ releaseCompleteMsgId cr=9/1 cause 81"}));
  EXPECT_TRUE(TakeLog().empty());
}

// A SETUP with the flag bit 0 on a free call reference asks the access
// point for a partner, creates an outgoing call control and hands it the
// SETUP; a second SETUP on that call reference and a SETUP with the flag
// bit 1 are dropped; the call's later messages go to its call control.
TEST_F(CoordTest, SetupCreatesAnOutgoingCallOnce) {
  SDL_PId C = NewCoord(4);
  Octets(C, Octs(cSetup, {0x00, 0x00, 0x21}));
  EnvSeen Seen = TakeEnv();
  EXPECT_EQ(Seen.Texts, std::vector<std::string>({"create_apocc_req"}));
  // While createOCC waits, other inputs are saved.
  Octets(C, Octs(cConnect, {0x00, 0x00, 0x33}));
  EXPECT_TRUE(TakeEnv().Texts.empty());
  EXPECT_EQ(PortOf(InstanceOf(C)), std::vector<std::string>({"AAL_DATA_IND"}));
  ApoccCnf(C);
  std::vector<std::string> Log = TakeLog();
  ASSERT_EQ(Log.size(), 1u);
  EXPECT_NE(Log[0].find("OutgoingCallControl:"), std::string::npos);
  EXPECT_NE(Log[0].find(" SETUPind cr=33/1"), std::string::npos) << Log[0];
  EXPECT_EQ(TakeEnv().Texts,
            std::vector<std::string>({"AAL_DATA_REQ releaseCompleteMsgId cr=51/1 cause 81"}));
  const std::string Occ = Log[0].substr(0, Log[0].find(' '));
  Octets(C, Octs(cSetup, {0x00, 0x00, 0x21}));
  Octets(C, Octs(cSetup, {0x80, 0x00, 0x22}));
  EXPECT_TRUE(TakeEnv().Texts.empty());
  EXPECT_TRUE(TakeLog().empty());
  Octets(C, Octs(cRelease, {0x00, 0x00, 0x21}, Cause16));
  EXPECT_EQ(TakeLog(), std::vector<std::string>({Occ + " RELEASEind cr=33/1"}));
  // Its deletion removes its entry and its key and is passed on to the
  // access point.
  auto *D = From<yPDef_z_AppQ2931ssInterface_0J_delete_occ_req>(
      ySigR_z_AppQ2931ssInterface_0J_delete_occ_req, C);
  D->Param1 = yMake_z_AppQ2931ss_01_callreference(SDL_True, 0x21);
  D->Param2 = 4;
  Send(reinterpret_cast<xSignalNode>(D));
  EXPECT_EQ(TakeEnv().Texts, std::vector<std::string>({"delete_occ_req"}));
  Octets(C, Octs(cRelease, {0x00, 0x00, 0x21}, Cause16));
  EXPECT_EQ(TakeEnv().Texts,
            std::vector<std::string>({"AAL_DATA_REQ releaseCompleteMsgId cr=33/1 cause 81"}));
  EXPECT_EQ(yLength_z_IntQ2931ss_7_crset(CoordVars(C)->dispatchKeys), 0);
  xSysD.Asn1Notation = 0;
  const std::string Dict =
      xWriteSort(&CoordVars(C)->dispatchDict, &ySrtR_z_Q2931ssTypes_0042N1F_crtopid);
  EXPECT_EQ(Dict.find("33 .)"), std::string::npos) << Dict;
}

// A call message on a global call reference draws a STATUS with cause 81
// and the state of the restart process; a RESTART on the wrong global call
// reference the same; a STATUS ENQUIRY on an unowned reference creates an
// outgoing call control, and a second one goes to it.
TEST_F(CoordTest, GlobalCallReferenceAndStatusEnquiry) {
  SDL_PId C = NewCoord(5);
  xRestartStateAnswer = z_AppQ2931ss_0YD_restartrequest;
  Octets(C, Octs(cAlerting, {0x00, 0x00, 0x00}));
  EXPECT_EQ(
      TakeEnv().Texts,
      std::vector<std::string>({"AAL_DATA_REQ statusMsgId cr=0/1 cause 81 state restartRequest"}));
  std::vector<std::string> Log = TakeLog();
  ASSERT_EQ(Log.size(), 1u);
  EXPECT_NE(Log[0].find("IORestart:"), std::string::npos);
  EXPECT_NE(Log[0].find("whatRestartState"), std::string::npos);
  // RESTART with the flag bit 1 (decoded globalcallreferenceout).
  Octets(C, Octs(cRestart, {0x80, 0x00, 0x00}));
  EXPECT_EQ(
      TakeEnv().Texts,
      std::vector<std::string>({"AAL_DATA_REQ statusMsgId cr=0/0 cause 81 state restartRequest"}));
  TakeLog();
  // RESTART with the flag bit 0: to restartInPId.
  Octets(C, Octs(cRestart, {0x00, 0x00, 0x00}));
  Log = TakeLog();
  ASSERT_EQ(Log.size(), 1u);
  EXPECT_NE(Log[0].find(" RESTARTind cr=0/1"), std::string::npos) << Log[0];
  // STATUS ENQUIRY twice on an unowned call reference.
  Octets(C, Octs(cStatusEnquiry, {0x00, 0x00, 0x44}));
  EXPECT_EQ(TakeEnv().Texts, std::vector<std::string>({"create_apocc_req"}));
  ApoccCnf(C);
  Octets(C, Octs(cStatusEnquiry, {0x00, 0x00, 0x44}));
  Log = TakeLog();
  ASSERT_EQ(Log.size(), 2u);
  EXPECT_EQ(Log[0], Log[1]);
  EXPECT_NE(Log[0].find("STATUS_ENQUIRYind cr=68/1"), std::string::npos) << Log[0];
  EXPECT_TRUE(TakeEnv().Texts.empty());
}

// Incoming calls: registered in Established, refused elsewhere; a reset
// kills the restart processes and the calls in order, confirms to its
// sender, and ends in Established whatever the state was.
TEST_F(CoordTest, ResetKillsInOrderAndEndsEstablished) {
  SDL_PId C = NewCoord(6);
  CreateICC(C, 11);
  CreateICC(C, 12);
  EnvSeen Seen = TakeEnv();
  EXPECT_EQ(Seen.Texts, std::vector<std::string>({"create_icc_cnf", "create_icc_cnf"}));
  EXPECT_EQ(yLength_z_IntQ2931ss_7_crset(CoordVars(C)->dispatchKeys), 2);
  // The link goes down: the two calls hear of it, and the coordination asks
  // for the link again.
  Plain(ySigR_z_Q2931ssInterface_03_aal_release_ind, C);
  EXPECT_EQ(TakeEnv().Texts, std::vector<std::string>({"AAL_ESTABLISH_REQ"}));
  std::vector<std::string> Log = TakeLog();
  ASSERT_EQ(Log.size(), 2u);
  EXPECT_NE(Log[0].find("AAL_RELEASEind"), std::string::npos);
  EXPECT_EQ(StateOf(C), z_Q2931ssTypes_0042N_coord_pt_AwaitEstablish);
  CreateICC(C, 13);
  EXPECT_EQ(TakeEnv().Texts, std::vector<std::string>({"create_icc_rej"}));
  Plain(ySigR_z_AdmQ2931ssInterface_4_reset_q2931ss_req, C);
  EXPECT_EQ(TakeEnv().Texts, std::vector<std::string>({"reset_Q2931ss_cnf"}));
  Log = TakeLog();
  ASSERT_EQ(Log.size(), 4u);
  for (const std::string &L : Log) EXPECT_NE(L.find(" kill_call"), std::string::npos) << L;
  EXPECT_EQ(Log[0].substr(0, 9), "IORestart");
  EXPECT_EQ(Log[1].substr(0, 9), "IORestart");
  EXPECT_EQ(Log[2].substr(0, 19), "IncomingCallControl");
  EXPECT_EQ(Log[3].substr(0, 19), "IncomingCallControl");
  EXPECT_NE(Log[2], Log[3]);
  EXPECT_EQ(StateOf(C), Established);
  EXPECT_EQ(yLength_z_IntQ2931ss_7_crset(CoordVars(C)->dispatchKeys), 0);
  // The entries of the killed calls go; the restart processes' stay.
  xSysD.Asn1Notation = 0;
  const std::string Dict =
      xWriteSort(&CoordVars(C)->dispatchDict, &ySrtR_z_Q2931ssTypes_0042N1F_crtopid);
  EXPECT_EQ(Dict.find("11 .)"), std::string::npos) << Dict;
  EXPECT_EQ(Dict.find("12 .)"), std::string::npos) << Dict;
  EXPECT_NE(Dict.find("IORestart"), std::string::npos) << Dict;
}

// An Idle coordination holds everything back until its initialisation, then
// takes it in order of arrival.
TEST_F(CoordTest, IdleHoldsEverythingBack) {
  SDL_PId C = NewCoord(7, false);
  Octets(C, Octs(cConnect, {0x00, 0x00, 0x05}));
  auto *R = From<xSignalRecord<Msg>>(ySigR_z_Q2931ssTypes_0040B_releasereq, C);
  R->Param1.msgType = z_AppQ2931ss_0006_releasemsgid;
  R->Param1.callReference = yMake_z_AppQ2931ss_01_callreference(SDL_True, 77);
  Send(reinterpret_cast<xSignalNode>(R));
  EXPECT_TRUE(TakeEnv().Texts.empty());
  EXPECT_EQ(PortOf(InstanceOf(C)), std::vector<std::string>({"AAL_DATA_IND", "RELEASEreq"}));
  Init(C);
  EXPECT_EQ(TakeEnv().Texts,
            std::vector<std::string>({"AAL_DATA_REQ releaseCompleteMsgId cr=5/1 cause 81",
                                      "AAL_DATA_REQ releaseMsgId cr=77/1"}));
}

// A request is sent as the requesting process built it: the octets are
// those of the plain encoding.
TEST_F(CoordTest, RequestsAreEncodedUnchanged) {
  SDL_PId C = NewCoord(8);
  auto *R = From<xSignalRecord<Msg>>(ySigR_z_Q2931ssTypes_0040D_release_completereq, C);
  R->Param1.msgType = z_AppQ2931ss_0008_releasecompletemsgid;
  R->Param1.callReference = yMake_z_AppQ2931ss_01_callreference(SDL_False, 300);
  xQ2931Coding Plain;
  xQ2931EncodeMessage(Plain, R->Param1);
  Send(reinterpret_cast<xSignalNode>(R));
  EnvSeen Seen = TakeEnv();
  ASSERT_EQ(Seen.Octets.size(), 1u);
  EXPECT_EQ(Seen.Octets[0], std::vector<int>(Plain.Octets.begin(), Plain.Octets.end()));
}

// The link: T309 runs only once a call control asks for the link, and its
// expiry tells every registered call control and the network element
// manager; a peer's establishment then brings the link up silently.
TEST_F(CoordTest, LinkSupervisionWithT309) {
  SDL_PId C = NewCoord(9);
  CreateICC(C, 21);
  TakeEnv();
  Plain(ySigR_z_Q2931ssInterface_03_aal_release_ind, C);
  TakeEnv();
  TakeLog();
  EXPECT_FALSE(SDL_Active(&ySigR_z_Q2931ssTypes_0042N_t309, InstanceOf(C)));
  Plain(ySigR_z_Q2931ssTypes_0041A_aal_establishreq, C);
  EXPECT_TRUE(SDL_Active(&ySigR_z_Q2931ssTypes_0042N_t309, InstanceOf(C)));
  RunUntil(After(99999));
  EXPECT_EQ(StateOf(C), z_Q2931ssTypes_0042N_coord_pt_AwaitEstablish);
  RunUntil(After(2));
  EnvSeen Seen = TakeEnv();
  EXPECT_EQ(Seen.Texts, std::vector<std::string>({"no_aal_connection"}));
  std::vector<std::string> Log = TakeLog();
  ASSERT_EQ(Log.size(), 1u);
  EXPECT_NE(Log[0].find("AAL_ESTABLISH_ERROR"), std::string::npos);
  EXPECT_EQ(StateOf(C), z_Q2931ssTypes_0042N_coord_pt_Unconnected);
  Plain(ySigR_z_Q2931ssInterface_00_aal_establish_ind, C);
  EXPECT_EQ(StateOf(C), Established);
  EXPECT_TRUE(TakeEnv().Texts.empty());
  EXPECT_TRUE(TakeLog().empty());
}

// The dispatch table's text form and its reader's errors.
TEST_F(CoordTest, DispatchTableText) {
  SDL_PId C = NewCoord(10, false);
  xSysD.Asn1Notation = 0;
  EXPECT_EQ(
      std::string(xWriteSort(&CoordVars(C)->dispatchDict, &ySrtR_z_Q2931ssTypes_0042N1F_crtopid)),
      "(: (others:null) :)");
  struct Case {
    const char *Input;
    int Result;
    const char *Message;
  } Cases[] = {{"(: (others:null) :)", 1, ""},
               {"(. (others:null) :)", 0, "Array value should start with (:\n"},
               {"(: (nothers:null) :)", 0, "others expected\n"},
               {"(: (others:null), (x:null) :)", 0, "Illegal index value\n"}};
  for (const Case &K : Cases) {
    yCRToPId D{};
    std::string Printed;
    int R;
    {
      Output Out;
      TextInput In(K.Input);
      R = xReadSort(&D, &ySrtR_z_Q2931ssTypes_0042N1F_crtopid);
      Printed = Out.Take();
    }
    EXPECT_EQ(R, K.Result) << K.Input;
    EXPECT_NE(Printed.find(K.Message), std::string::npos) << K.Input << ": " << Printed;
    if (R == 1) {
      EXPECT_EQ(D.First, nullptr);
    }
    yFree_z_Q2931ssTypes_0042N1F_crtopid(&D);
  }
}

} // namespace

namespace {

// A validation indication is dispatched by its record's message type, with
// an error record that has the single elements present and no lists.
TEST_F(CoordTest, ValidationIndications) {
  SDL_PId C = NewCoord(11);
  CreateICC(C, 40);
  TakeEnv();
  auto *V = From<xSignalRecord<Msg>>(ySigR_z_Q2931ssInterface_0L_release_val_ind, C);
  V->Param1.msgType = z_AppQ2931ss_0006_releasemsgid;
  V->Param1.callReference = yMake_z_AppQ2931ss_01_callreference(SDL_False, 40);
  V->Param1.ies.endpointReferencePresent = SDL_True;
  V->Param1.ies.endpointReference = yMake_z_AppQ2931ss_1F_endpointreference(SDL_False, 2);
  V->Param1.ies.causesPresent = SDL_True;
  z_AppQ2931ss_1A_cause Cause = yMake_z_AppQ2931ss_1A_cause(0, 16);
  yAppend_z_AppQ2931ss_1B_causes(&V->Param1.ies.causes, yMkString_z_AppQ2931ss_1B_causes(Cause));
  yFree_z_AppQ2931ss_1A_cause(&Cause);
  Send(reinterpret_cast<xSignalNode>(V));
  std::vector<std::string> Log = TakeLog();
  ASSERT_EQ(Log.size(), 1u);
  EXPECT_NE(Log[0].find("IncomingCallControl:"), std::string::npos);
  EXPECT_NE(Log[0].find(" RELEASEind cr=40/0"), std::string::npos) << Log[0];
  EXPECT_NE(xLastIndicationErrors.find("msgAI msgAINotSignificant"), std::string::npos);
  EXPECT_NE(xLastIndicationErrors.find("msgErrorDescr noMsgError"), std::string::npos);
  EXPECT_NE(xLastIndicationErrors.find(
                "endpointReferenceED { ieAI ieAINotSignificant, ieErrorDescr noIEError }"),
            std::string::npos)
      << xLastIndicationErrors;
  EXPECT_EQ(xLastIndicationErrors.find("causesEDs"), std::string::npos) << xLastIndicationErrors;
  // A SETUP_val_ind that holds a CONNECT is a CONNECT; with the dummy call
  // reference value it is dispatched like any other.
  auto *S = From<xSignalRecord<Msg>>(ySigR_z_Q2931ssInterface_0B_setup_val_ind, C);
  S->Param1.msgType = z_AppQ2931ss_0003_connectmsgid;
  S->Param1.callReference = yMake_z_AppQ2931ss_01_callreference(SDL_True, 8388607);
  Send(reinterpret_cast<xSignalNode>(S));
  EXPECT_EQ(TakeEnv().Texts,
            std::vector<std::string>({"AAL_DATA_REQ releaseCompleteMsgId cr=8388607/1 cause 81"}));
  // The same as octets is dropped.
  Octets(C, Octs(cConnect, {0x7F, 0xFF, 0xFF}));
  EXPECT_TRUE(TakeEnv().Texts.empty());
  // A header error: dropped.
  std::vector<int> Bad = Octs(cConnect, {0x00, 0x00, 0x05});
  Bad[0] = 0x08;
  Octets(C, Bad);
  EXPECT_TRUE(TakeEnv().Texts.empty());
  EXPECT_TRUE(TakeLog().empty());
}

// FACILITY: to the call control that owns its call reference; on the dummy
// call reference with the flag decoded true, to the access point as
// facility_ind with the trunk's location; otherwise dropped.
TEST_F(CoordTest, Facility) {
  SDL_PId C = NewCoord(12);
  CreateICC(C, 50);
  TakeEnv();
  const std::vector<int> Fac = {0x1C, 0x80, 0x00, 0x02, 0x91, 0x01};
  Octets(C, Octs(0x62, {0x80, 0x00, 0x32}, Fac));
  std::vector<std::string> Log = TakeLog();
  ASSERT_EQ(Log.size(), 1u);
  EXPECT_NE(Log[0].find(" FACILITYind cr=50/0"), std::string::npos) << Log[0];
  Octets(C, Octs(0x62, {0x00, 0x00, 0x33}, Fac));
  Octets(C, Octs(0x62, {0x00, 0x00, 0x00}, Fac));
  Octets(C, Octs(0x62, {0xFF, 0xFF, 0xFF}, Fac));
  EXPECT_TRUE(TakeEnv().Texts.empty());
  EXPECT_TRUE(TakeLog().empty());
  Octets(C, Octs(0x62, {0x7F, 0xFF, 0xFF}, Fac));
  EXPECT_EQ(TakeEnv().Texts, std::vector<std::string>({"facility_ind"}));
  EXPECT_TRUE(TakeLog().empty());
}

// Every message type in its own answer of the dispatch: on a call
// reference that a call control owns, its own indication reaches that call
// control (a SETUP is dropped); on one that nobody owns, the call and party
// messages draw RELEASE COMPLETE with cause 81, RELEASE COMPLETE draws
// nothing and STATUS and STATUS ENQUIRY create an outgoing call control.
TEST_F(CoordTest, EveryMessageTypeHasItsOwnRow) {
  const char *RC81 = "AAL_DATA_REQ releaseCompleteMsgId cr=61/0 cause 81";
  struct Case {
    z_AppQ2931ss_00_messagetype Type;
    const char *Owned;   // the indication the owner receives ("" for none)
    const char *Unowned; // what reaches the environment otherwise
  } Cases[] = {{z_AppQ2931ss_0000_alertingmsgid, "ALERTINGind", RC81},
               {z_AppQ2931ss_0001_callproceedingmsgid, "CALL_PROCEEDINGind", RC81},
               {z_AppQ2931ss_0002_setupmsgid, "", ""},
               {z_AppQ2931ss_0003_connectmsgid, "CONNECTind", RC81},
               {z_AppQ2931ss_0004_connectacknowledgemsgid, "CONNECT_ACKNOWLEDGEind", RC81},
               {z_AppQ2931ss_0006_releasemsgid, "RELEASEind", RC81},
               {z_AppQ2931ss_0008_releasecompletemsgid, "RELEASE_COMPLETEind", ""},
               {z_AppQ2931ss_000A_notifymsgid, "NOTIFYind", RC81},
               {z_AppQ2931ss_000B_statusenquirymsgid, "STATUS_ENQUIRYind", "create_apocc_req"},
               {z_AppQ2931ss_000C_statusmsgid, "STATUSind", "create_apocc_req"},
               {z_AppQ2931ss_000D_addpartymsgid, "ADD_PARTYind", RC81},
               {z_AppQ2931ss_000E_addpartyacknowledgemsgid, "ADD_PARTY_ACKNOWLEDGEind", RC81},
               {z_AppQ2931ss_000F_addpartyrejectmsgid, "ADD_PARTY_REJECTind", RC81},
               {z_AppQ2931ss_000G_droppartymsgid, "DROP_PARTYind", RC81},
               {z_AppQ2931ss_000H_droppartyacknowledgemsgid, "DROP_PARTY_ACKNOWLEDGEind", RC81},
               {z_AppQ2931ss_000I_partyalertingmsgid, "PARTY_ALERTINGind", RC81},
               {z_AppQ2931ss_000J_unknownmsgid, "UNKNOWNind", RC81}};
  for (const Case &K : Cases) {
    SDL_PId C = NewCoord(20);
    CreateICC(C, 60);
    TakeEnv();
    for (int Value : {60, 61}) {
      auto *V = From<xSignalRecord<Msg>>(ySigR_z_Q2931ssInterface_0B_setup_val_ind, C);
      V->Param1.msgType = K.Type;
      V->Param1.callReference = yMake_z_AppQ2931ss_01_callreference(SDL_False, Value);
      Send(reinterpret_cast<xSignalNode>(V));
      std::vector<std::string> Log = TakeLog();
      std::vector<std::string> Env = TakeEnv().Texts;
      if (Value == 60) {
        EXPECT_TRUE(Env.empty()) << K.Owned;
        if (*K.Owned == 0) {
          EXPECT_TRUE(Log.empty()) << K.Type;
        } else {
          ASSERT_EQ(Log.size(), 1u) << K.Owned;
          EXPECT_NE(Log[0].find("IncomingCallControl:"), std::string::npos) << Log[0];
          EXPECT_NE(Log[0].find(std::string(" ") + K.Owned + " cr=60/0"), std::string::npos)
              << Log[0];
        }
      } else {
        EXPECT_TRUE(Log.empty()) << K.Owned;
        EXPECT_EQ(Env, *K.Unowned == 0 ? std::vector<std::string>()
                                       : std::vector<std::string>({K.Unowned}))
            << K.Owned;
      }
    }
  }
}

// A GFP request goes out as one FACILITY; trunk_understands_no_ptmp changes
// the reference point and goes on to the network element manager.
TEST_F(CoordTest, GFPRequestAndNoPointToMultipoint) {
  SDL_PId C = NewCoord(13);
  Plain(ySigR_z_AppQ2931ssInterface_16_gfp_invoke_req, C);
  EnvSeen Seen = TakeEnv();
  ASSERT_EQ(Seen.Texts.size(), 1u);
  EXPECT_EQ(Seen.Texts[0].substr(0, 28), "AAL_DATA_REQ facilityMsgId c") << Seen.Texts[0];
  auto *T = From<yPDef_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp>(
      ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp, C);
  T->Param1 = 13;
  Send(reinterpret_cast<xSignalNode>(T));
  EXPECT_EQ(TakeEnv().Texts, std::vector<std::string>({"trunk_understands_no_ptmp"}));
  EXPECT_EQ(CoordVars(C)->config.typeOfRP, z_AdmQ2931ss_01_sbrefpoint);
}

} // namespace

namespace {

// The symbol counts of the coordination's procedures.
TEST(CoordProcedures, SymbolCounts) {
  struct Case {
    xPrdIdStruct *Prd;
    int Count;
  } Cases[] = {{&yPrdR_z_Q2931ssTypes_0042N0W_createrestartproc, 3},
               {&yPrdR_z_Q2931ssTypes_0042N0X_createocc, 8},
               {&yPrdR_z_Q2931ssTypes_0042N0Y_sendaalreleaseind, 9},
               {&yPrdR_z_Q2931ssTypes_0042N11_sendaalestablisherror, 9},
               {&yPrdR_z_Q2931ssTypes_0042N12_whatloc, 4},
               {&yPrdR_z_Q2931ssTypes_0042N13_getmsgenoerror, 42},
               {&yPrdR_z_Q2931ssTypes_0042N16_n_5_6_3_2_a, 6},
               {&yPrdR_z_Q2931ssTypes_0042N17_n_5_6_3_2_b, 4},
               {&yPrdR_z_Q2931ssTypes_0042N18_n_5_6_3_2_c, 4},
               {&yPrdR_z_Q2931ssTypes_0042N19_n_5_6_3_2_d, 4},
               {&yPrdR_z_Q2931ssTypes_0042N1A_n_5_6_3_2_e, 11},
               {&yPrdR_z_Q2931ssTypes_0042N1B_n_5_6_3_2_h, 8},
               {&yPrdR_z_Q2931ssTypes_0042N1C_n_5_6_3_2_h_ack, 8},
               {&yPrdR_z_Q2931ssTypes_0042N1D_pn_9_5_3_1, 6},
               {&yPrdR_z_Q2931ssTypes_0042N1E_gfp_1_9_1_4, 11}};
  for (const Case &C : Cases) {
    const xUnitSymbols *T = xSymbolsOf(&C.Prd->Id);
    ASSERT_NE(T, nullptr) << C.Prd->Id.Name;
    EXPECT_EQ(T->Count, C.Count) << C.Prd->Id.Name;
  }
}

} // namespace

namespace {

// The symbols of the two coordinations' bodies, by kind: every transition
// draws its own inputs, decisions, tasks, outputs, calls and nextstates
// (the dispatch an answer per message type, each with its checks), so a
// user can stop at each and coverage counts each.
TEST(CoordBodies, SymbolCountsAndKinds) {
  struct Case {
    xPrsIdStruct *Type;
    int Count;
    std::map<int, int> Kinds;
  } Cases[] = {{&yPrsR_z_Q2931ssTypes_0042N_coord_pt,
                380,
                {{xsk_START, 1},
                 {xsk_INPUT, 20},
                 {xsk_TASK, 41},
                 {xsk_OUTPUT, 68},
                 {xsk_CREATE, 1},
                 {xsk_DECISION, 46},
                 {xsk_SET, 2},
                 {xsk_RESET, 1},
                 {xsk_CALL, 7},
                 {xsk_VALUECALL, 82},
                 {xsk_NEXTSTATE, 110},
                 {xsk_JOIN, 1}}},
               {&yPrsR_z_Q2931ssTypes_0059_coord_pt,
                80,
                {{xsk_START, 1},
                 {xsk_INPUT, 12},
                 {xsk_TASK, 8},
                 {xsk_OUTPUT, 10},
                 {xsk_DECISION, 8},
                 {xsk_SET, 1},
                 {xsk_RESET, 1},
                 {xsk_CALL, 2},
                 {xsk_VALUECALL, 15},
                 {xsk_NEXTSTATE, 22}}}};
  for (const Case &C : Cases) {
    const xUnitSymbols *T = xSymbolsOf(&C.Type->Id);
    ASSERT_NE(T, nullptr) << C.Type->Id.Name;
    EXPECT_EQ(T->Count, C.Count) << C.Type->Id.Name;
    std::map<int, int> Kinds;
    for (int N = 0; N < T->Count; ++N) {
      int Kind = xsk_NONE;
      xSymbolText(T, N, &Kind);
      ++Kinds[Kind];
    }
    EXPECT_EQ(Kinds, C.Kinds) << C.Type->Id.Name;
    int Kind = 0;
    xSymbolText(T, C.Count, &Kind);
    EXPECT_EQ(Kind, xsk_NONE) << C.Type->Id.Name;
  }
}

} // namespace

namespace {

// The coordination's remote call has no time limit: a restart process that
// never answers whatRestartState keeps the coordination in its transition,
// every later input saved; here the answer comes late and the saved inputs
// then run in order.
TEST_F(CoordTest, ARemoteCallThatIsNotAnsweredHoldsTheCoordination) {
  SDL_PId C = NewCoord(14);
  xRestartStateSilent = true;
  Octets(C, Octs(cAlerting, {0x00, 0x00, 0x00}));
  Octets(C, Octs(cConnect, {0x00, 0x00, 0x05}));
  RunUntil(After(1000000));
  xRestartStateSilent = false;
  EXPECT_TRUE(TakeEnv().Texts.empty());
  EXPECT_EQ(PortOf(InstanceOf(C)), std::vector<std::string>({"AAL_DATA_IND"}));
  std::vector<std::string> Log = TakeLog();
  ASSERT_EQ(Log.size(), 1u);
  EXPECT_NE(Log[0].find("whatRestartState"), std::string::npos);
  // The restart process's late answer.
  auto *R = From<yPDef_pREPLY_z_Q2931ssTypes_0S_whatrestartstate>(
      ySigR_pREPLY_z_Q2931ssTypes_0S_whatrestartstate, C);
  R->Param1 = z_AppQ2931ss_0Y0_nullstate;
  Send(reinterpret_cast<xSignalNode>(R));
  EXPECT_EQ(TakeEnv().Texts,
            std::vector<std::string>({"AAL_DATA_REQ statusMsgId cr=0/1 cause 81 state nullState",
                                      "AAL_DATA_REQ releaseCompleteMsgId cr=5/1 cause 81"}));
}

} // namespace
