// Scenarios of OutgoingCallControl_PT: the SETUP and its checks (the rules
// of a point-to-multipoint call, the flag of the endpoint reference), the
// answers of the called side relayed without an endpoint reference on a
// point-to-point call, CONNECT ACKNOWLEDGE, parties added by the calling
// user, the clearing it starts, destroySelf with its parties, the super
// type's transitions running with the redefined virtual procedures, and
// the waits that never end. The checkers checkSetup and
// checkConnectAcknowledge are also run on decoded messages by themselves.
#include "q2931/packages/outgoingcallcontrol.h"
#include "q2931/packages/whatusage.h"
#include "tests/q2931/packages/callcontrol_scenario.h"

YPROCESS_OF_TYPE(TestOutgoingCallControl, "OutgoingCallControl", yBlkR_TestQ2931ss,
                 z_Q2931ssTypes_0042S_outgoingcallcontrol_pt, {})
YSTARTUP(TestOutgoingCallControl, "OutgoingCallControl", yPrsR_TestOutgoingCallControl,
         yPDef_z_Q2931ssTypes_CallControlStartUp)

// ---------------------------------------------------------------------------
// The outgoing party-control double: created by createOPC under the set's
// name; it answers whatPartyState with its Answer (or not at all, -1),
// confirms release_req as a party control does (delete_pc_req, then on
// delete_pc_cnf release_cnf and stop), stops on kill_party, and logs what
// it receives as "P<endpoint reference> <signal>".

struct yVDef_TestOutParty {
  xPrsStruct Head;
  SDL_Integer Index;
  SDL_Integer Answer;
  SDL_PId CC;
  z_AppQ2931ss_1F_endpointreference Er;
  z_AppQ2931ss_1V_q2931ssmessage Msg; // the last message it was given, kept as a party keeps it
};
static SDL_Integer OutPartyAnswer = z_AppQ2931ss_1G3_addpartyreceived;

YUNIT(Prs, TestOutParty, ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate,
      ySigR_z_AppQ2931ssInterface_0T_release_req, ySigR_z_Q2931ssTypes_0041I_delete_pc_cnf,
      ySigR_z_Q2931ssTypes_0041J_kill_party, ySigR_z_Q2931ssTypes_00402_setupind,
      ySigR_z_Q2931ssTypes_00415_add_partyextind,
      ySigR_z_AppQ2931ssInterface_0U_release_complete_req,
      ySigR_z_AppQ2931ssInterface_0Q_alerting_req, ySigR_z_AppQ2931ssInterface_0R_connect_req,
      ySigR_z_AppQ2931ssInterface_12_party_alerting_req,
      ySigR_z_AppQ2931ssInterface_10_add_party_reject_req,
      ySigR_z_AppQ2931ssInterface_11_add_party_acknowledge_req,
      ySigR_z_Q2931ssTypes_0040C_releaseind, ySigR_z_Q2931ssTypes_0040I_status_enquiryind,
      ySigR_z_Q2931ssTypes_0040G_statusind)
enum { TestOutParty_Idle = 1 };
enum {
  TestOutParty_Ask = 1,
  TestOutParty_Release = 2,
  TestOutParty_Deleted = 3,
  TestOutParty_Kill = 4,
  TestOutParty_Log = 5
};
YSTATE(TestOutParty, Idle, xInput(ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate, TestOutParty_Ask),
       xInput(ySigR_z_AppQ2931ssInterface_0T_release_req, TestOutParty_Release),
       xInput(ySigR_z_Q2931ssTypes_0041I_delete_pc_cnf, TestOutParty_Deleted),
       xInput(ySigR_z_Q2931ssTypes_0041J_kill_party, TestOutParty_Kill),
       xInput(ySigR_z_Q2931ssTypes_00402_setupind, TestOutParty_Log),
       xInput(ySigR_z_Q2931ssTypes_00415_add_partyextind, TestOutParty_Log),
       xInput(ySigR_z_AppQ2931ssInterface_0U_release_complete_req, TestOutParty_Log),
       xInput(ySigR_z_AppQ2931ssInterface_0Q_alerting_req, TestOutParty_Log),
       xInput(ySigR_z_AppQ2931ssInterface_0R_connect_req, TestOutParty_Log),
       xInput(ySigR_z_AppQ2931ssInterface_12_party_alerting_req, TestOutParty_Log),
       xInput(ySigR_z_AppQ2931ssInterface_10_add_party_reject_req, TestOutParty_Log),
       xInput(ySigR_z_AppQ2931ssInterface_11_add_party_acknowledge_req, TestOutParty_Log),
       xInput(ySigR_z_Q2931ssTypes_0040C_releaseind, TestOutParty_Log),
       xInput(ySigR_z_Q2931ssTypes_0040I_status_enquiryind, TestOutParty_Log),
       xInput(ySigR_z_Q2931ssTypes_0040G_statusind, TestOutParty_Log))
static YPAD_FUNCTION(yPAD_TestOutParty);
// The set is named as createOPC names it.
YPROCESS(TestOutParty, "OutgoingPartyControl", yBlkR_TestQ2931ss, yVDef_TestOutParty,
         yPAD_TestOutParty, YSTATES(yStaR_TestOutParty_Idle), {})
YSTARTUP(TestOutParty, "OutgoingPartyControl", yPrsR_TestOutParty,
         yPDef_z_Q2931ssTypes_PartyStartUp)
static std::array yFormals_TestOutParty = {
    YFORMAL(yPrsR_TestOutParty, "cc", yVDef_TestOutParty, CC, xSrtR_SDL_PId,
            yPDef_z_Q2931ssTypes_PartyStartUp, Param4),
    YFORMAL(yPrsR_TestOutParty, "caller", yVDef_TestOutParty, Er,
            ySrtR_z_AppQ2931ss_1F_endpointreference, yPDef_z_Q2931ssTypes_PartyStartUp, Param5),
    YVARIABLE(yPrsR_TestOutParty, "msg", yVDef_TestOutParty, Msg,
              ySrtR_z_AppQ2931ss_1V_q2931ssmessage)};

static void yLogOutParty(xPrsNode VarP, const std::string &What) {
  PartyLog.push_back("P" + std::to_string(xVarsOf<yVDef_TestOutParty>(VarP)->Index) + " " + What);
}

static YPAD_FUNCTION(yPAD_TestOutParty) {
  YPAD_BEGIN(yVDef_TestOutParty)
  yVarP->Index = yVarP->Er.eRValue;
  yVarP->Answer = OutPartyAnswer;
  XSYMBOL(6, NEXTSTATE)
  XNEXTSTATE(TestOutParty_Idle);

  XENTRY(TestOutParty_Ask, PCALL_INPUT)
  XSYMBOL(7, PREPLY_OUTPUT)
  yLogOutParty(VarP, "whatPartyState");
  if (yVarP->Answer >= 0) {
    auto *R = xRemoteReply<yPDef_pREPLY_z_Q2931ssTypes_0V_whatpartystate>(
        VarP, ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate);
    R->Param1 = yVarP->Answer;
    xOutput(R);
  }
  XSYMBOL(8, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(TestOutParty_Release)
  XSYMBOL(9, OUTPUT)
  {
    yLogOutParty(VarP, "release_req");
    auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Er>(&ySigR_z_Q2931ssTypes_0041H_delete_pc_req,
                                                    yVarP->CC, VarP->Self);
    S->Param1 = yVarP->Er;
    xOutput(S);
  }
  XSYMBOL(10, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(TestOutParty_Deleted)
  XSYMBOL(11, OUTPUT)
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2931ssTypes_0041G_release_cnf, yVarP->CC,
                                        VarP->Self));
  XSYMBOL(12, STOP)
  XSTOP;

  XINPUT(TestOutParty_Kill)
  XSYMBOL(13, STOP)
  yLogOutParty(VarP, "kill_party");
  XSTOP;

  XINPUT(TestOutParty_Log)
  XSYMBOL(14, TASK)
  yLogOutParty(VarP, VarP->Signal->NameNode->Id.Name);
  if (VarP->Signal->NameNode == &ySigR_z_Q2931ssTypes_00402_setupind ||
      VarP->Signal->NameNode == &ySigR_z_Q2931ssTypes_00415_add_partyextind)
    yAss_z_AppQ2931ss_1V_q2931ssmessage(&yVarP->Msg,
                                        xSignalParams<yPDef_z_Q2931ssTypes_Ind>(VarP)->Param2, 0);
  XSYMBOL(15, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

namespace {

using Strings = std::vector<std::string>;
using CR = z_IntQ2931ss_9_checkresulttype;
#define yST(S) z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_##S

// ---------------------------------------------------------------------------
// SETUP elements.

constexpr int cSetup = 0x05, cConnectAcknowledge = 0x0F, cAddPartyCode = 0x80;
std::vector<int> TrafficIE(int Bwd, int Octet2 = 0x80) {
  return IE(0x59, {0x84, 0, 0, 10, 0x85, 0, 0, Bwd}, Octet2);
}
std::vector<int> BearerIE(bool PointToMultiPoint, int Octet2 = 0x80) {
  return IE(0x5E, {0x81, PointToMultiPoint ? 0x81 : 0x80}, Octet2);
}
std::vector<int> CalledIE(int Octet2 = 0x80) { return IE(0x70, {0x91, 0x31, 0x32}, Octet2); }
std::vector<int> BadCalledIE(int Octet2 = 0x80) { return IE(0x70, {0x11, 0x31}, Octet2); }
std::vector<int> QoSIE(int Octet2 = 0x80) { return IE(0x5C, {0x00, 0x00}, Octet2); }
std::vector<int> BadQoSIE(int Octet2) { return IE(0x5C, {0x00, 0x01}, Octet2); }
std::vector<int> CallingIE(int Octet2 = 0x80) { return IE(0x6C, {0xA1, 0x35}, Octet2); }
std::vector<int> BadCallingIE(int Octet2) { return IE(0x6C, {0x21, 0x35}, Octet2); }
std::vector<int> LowLayerIE(int Octet2 = 0x80) { return IE(0x5F, {0x66, 0x20, 0x87}, Octet2); }
std::vector<int> BadLowLayerIE(int Octet2) { return IE(0x5F, {0x66, 0x20, 0x07}, Octet2); }
std::vector<int> TransitIE() { return IE(0x78, {0xA1, 0x32, 0x38, 0x38}); }
// An endpoint reference with value V whose flag says the sender (true) or
// the other side (false) allocated it.
std::vector<int> ERFlagged(int V, bool Flag, int Octet2 = 0x80) {
  return IE(0x54, {0x00, (Flag ? 0x00 : 0x80) | ((V >> 8) & 0x7F), V & 0xFF}, Octet2);
}
// A SETUP body: the four mandatory elements, then More.
std::vector<int> SetupBody(bool PointToMultiPoint, int Bwd,
                           std::initializer_list<std::vector<int>> More = {}) {
  std::vector<int> B = Elements({TrafficIE(Bwd), BearerIE(PointToMultiPoint), CalledIE(), QoSIE()});
  for (const std::vector<int> &M : More) B.insert(B.end(), M.begin(), M.end());
  return B;
}
// An ADD PARTY body: the called party number and the endpoint reference.
std::vector<int> AddPartyBody(int Er, std::initializer_list<std::vector<int>> More = {}) {
  std::vector<int> B = Elements({CalledIE(), ER(Er)});
  for (const std::vector<int> &M : More) B.insert(B.end(), M.begin(), M.end());
  return B;
}

// The names of the elements a message holds, in the examination order.
std::string HeldElements(const z_AppQ2931ss_1V_q2931ssmessage &M) {
  std::string T;
  for (int E = 0; E < xIECount; ++E) {
    const xCheckElement &El = xCheckElementOf(static_cast<xIE>(E));
    if (*reinterpret_cast<const SDL_Boolean *>(reinterpret_cast<const char *>(&M.ies) +
                                               El.ValuePresent) == SDL_False)
      continue;
    if (!T.empty()) T += " ";
    T += El.Name;
  }
  return T;
}

// ---------------------------------------------------------------------------
// The two checkers on decoded messages.

class OutgoingCheckTest : public CheckTest {};

struct OutgoingCheckCase {
  const char *Name;
  int TypeCode;
  std::vector<int> Body;
  bool UserSide;
  CR Result;
  const char *Held;    // the elements msg keeps
  const char *Answers; // the messages built
  int NoER;            // -1: not looked at
};

constexpr CR Ok = z_IntQ2931ss_90_ok, ClearCall = z_IntQ2931ss_91_clearcall,
             StatusAndIgnore = z_IntQ2931ss_92_statusandignore, Ignore = z_IntQ2931ss_94_ignore;
constexpr const char *cFour =
    "atmtrafficdescriptor broadbandbearercapability calledpartynumber qualityofserviceparameter";

std::vector<OutgoingCheckCase> SetupCases() {
  const std::string FourER = std::string(cFour) + " endpointreference";
  static const std::string WithER = FourER;
  static const std::string WithCalling =
      "atmtrafficdescriptor broadbandbearercapability callingpartynumber calledpartynumber "
      "qualityofserviceparameter";
  static const std::string WithLowLayer =
      "atmtrafficdescriptor broadbandbearercapability broadbandlowlayerinformations "
      "calledpartynumber qualityofserviceparameter";
  static const std::string WithTransit = std::string(cFour) + " transitnetworkselections";
  return {
      {"the four mandatory elements, point-to-point", cSetup, SetupBody(false, 0), false, Ok, cFour,
       "", 1},
      {"point-to-multipoint with an endpoint reference", cSetup,
       SetupBody(true, 0, {ERFlagged(1, true)}), false, Ok, WithER.c_str(), "", 0},
      {"point-to-multipoint with a backward peak cell rate", cSetup,
       SetupBody(true, 1, {ERFlagged(1, true)}), false, ClearCall, WithER.c_str(),
       "outmsgClear releaseCompleteMsgId 73", 0},
      {"point-to-multipoint without endpoint reference", cSetup, SetupBody(true, 0), false,
       ClearCall, cFour, "outmsgClear releaseCompleteMsgId 96", 1},
      {"both rules: 96 stays", cSetup, SetupBody(true, 1), false, ClearCall, cFour,
       "outmsgClear releaseCompleteMsgId 96", 1},
      {"a backward rate on a point-to-point call", cSetup, SetupBody(false, 1), false, Ok, cFour,
       "", 1},
      {"no called party number", cSetup, Elements({TrafficIE(0), BearerIE(false), QoSIE()}), false,
       ClearCall, "atmtrafficdescriptor broadbandbearercapability qualityofserviceparameter",
       "outmsgClear releaseCompleteMsgId 96", 1},
      {"a faulty quality of service, discard and proceed", cSetup,
       Elements({TrafficIE(0), BearerIE(false), CalledIE(), BadQoSIE(0x91)}), false, ClearCall,
       "atmtrafficdescriptor broadbandbearercapability calledpartynumber",
       "outmsgClear releaseCompleteMsgId 100", 1},
      {"no traffic descriptor and a faulty called party number", cSetup,
       Elements({BearerIE(false), BadCalledIE(), QoSIE()}), false, ClearCall,
       "broadbandbearercapability qualityofserviceparameter",
       "outmsgClear releaseCompleteMsgId 100", 1},
      {"a faulty calling party number, discard and proceed", cSetup,
       SetupBody(false, 0, {BadCallingIE(0x91)}), false, Ok, cFour, "", 1},
      {"a right calling party number", cSetup, SetupBody(false, 0, {CallingIE()}), false, Ok,
       WithCalling.c_str(), "", 1},
      {"a call state, discard the message", cSetup, SetupBody(false, 0, {IE(0x14, {0x0A}, 0x95)}),
       false, Ignore, cFour, "", 1},
      {"a call state, clear the call", cSetup, SetupBody(false, 0, {IE(0x14, {0x0A}, 0x90)}), false,
       ClearCall, cFour, "outmsgClear releaseMsgId 99", 1},
      {"an unrecognised element to report", cSetup, SetupBody(false, 0, {UnknownIE(0x96)}), false,
       StatusAndIgnore, cFour, "outmsgStatus statusMsgId 99", 1},
      {"an endpoint reference the user did not allocate, reported", cSetup,
       SetupBody(true, 0, {ERFlagged(1, false, 0x96)}), false, StatusAndIgnore, cFour,
       "outmsgStatus statusMsgId 100", 1},
      {"an endpoint reference the user did not allocate, discarded", cSetup,
       SetupBody(false, 0, {ERFlagged(1, false)}), false, Ok, cFour, "", 1},
      {"three low layer elements, the second faulty", cSetup,
       SetupBody(false, 0, {LowLayerIE(), BadLowLayerIE(0x91), LowLayerIE()}), false, Ok,
       WithLowLayer.c_str(), "", 1},
      {"two low layer elements, the first faulty", cSetup,
       SetupBody(false, 0, {BadLowLayerIE(0x91), LowLayerIE()}), false, Ok, cFour, "", 1},
      {"two causes", cSetup, SetupBody(false, 0, {GoodCause(), GoodCause()}), false, Ok, cFour, "",
       1},
      {"facilities are not kept", cSetup, SetupBody(false, 0, {FacilityIE(1)}), false, Ok, cFour,
       "", 1},
      {"a transit network selection, network side", cSetup, SetupBody(false, 0, {TransitIE()}),
       false, Ok, WithTransit.c_str(), "", 1},
      {"a transit network selection, user side", cSetup, SetupBody(false, 0, {TransitIE()}), true,
       Ok, cFour, "", 1},
  };
}

std::vector<OutgoingCheckCase> ConnectAcknowledgeCases() {
  return {
      {"empty", cConnectAcknowledge, {}, false, Ok, "", "", -1},
      {"a notification indicator", cConnectAcknowledge, NotificationIE(), false, Ok,
       "notificationindicator", "", -1},
      {"a called party number, discard and proceed", cConnectAcknowledge, CalledIE(0x91), false, Ok,
       "", "", -1},
      {"an endpoint reference, clear the call", cConnectAcknowledge, IE(0x54, {0, 0, 1}, 0x90),
       false, ClearCall, "", "outmsgClear releaseMsgId 99", -1},
      {"two facilities, the first faulty", cConnectAcknowledge,
       Elements({IE(0x1C, {0x11, 0x01}), FacilityIE(2)}), false, Ok, "", "", -1},
      {"two facilities, the second faulty", cConnectAcknowledge,
       Elements({FacilityIE(1), IE(0x1C, {0x11, 0x01})}), false, Ok, "facilities", "", -1},
      {"the most severe reaction wins", cConnectAcknowledge,
       Elements({IE(0x14, {0x0A}, 0x96), CalledIE(0x90)}), false, ClearCall, "",
       "outmsgStatus statusMsgId 99; outmsgClear releaseMsgId 99", -1},
  };
}

TEST_F(OutgoingCheckTest, SetupAndConnectAcknowledgeByTheirTables) {
  struct Member {
    const char *Name;
    std::vector<OutgoingCheckCase> Cases;
    xPrdNode (*Frame)(CR *);
  };
  const Member Members[] = {
      {"checkSetup", SetupCases(), yFrame_checkSetup},
      {"checkConnectAcknowledge", ConnectAcknowledgeCases(), yFrame_checkConnectAcknowledge}};
  for (const Member &M : Members)
    for (const OutgoingCheckCase &C : M.Cases)
      for (bool Stepping : {false, true}) {
        SetUp();
        if (C.UserSide)
          InBlockOf(yBloR_z_Q2931ssTypes_009_q2931ssusersim_bt,
                    yVirt_z_Q2931ssTypes_009_q2931ssusersim_bt);
        else
          InBlockOf(yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt,
                    yVirt_z_Q2931ssTypes_008_q2931ssnetsim_bt);
        Rec.Super.noER = C.NoER == 0 ? SDL_True : SDL_False; // the opposite of what is expected
        Receive(C.TypeCode, C.Body);
        CR Result = z_IntQ2931ss_96_clearparty; // a prior value has no influence
        RunFrame(M.Frame(&Result), Stepping);
        const std::string Where =
            std::string(M.Name) + ": " + C.Name + (Stepping ? ", stepped" : "");
        EXPECT_EQ(ResultText(Result), ResultText(C.Result)) << Where;
        EXPECT_EQ(HeldElements(Rec.Super.msg), C.Held) << Where;
        EXPECT_EQ(Answers(), C.Answers) << Where;
        if (C.NoER >= 0) {
          EXPECT_EQ(Rec.Super.noER != SDL_False ? 1 : 0, C.NoER) << Where;
        }
        TearDown();
      }
  SetUp();
}

// The flag rule marks the error record: a reference the calling user did
// not allocate is a content error from then on.
TEST_F(OutgoingCheckTest, TheFlagRuleMarksTheErrorRecord) {
  InBlockOf(yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt, yVirt_z_Q2931ssTypes_008_q2931ssnetsim_bt);
  Receive(cSetup, SetupBody(true, 0, {ERFlagged(4, false, 0x96)}));
  ASSERT_EQ(Rec.Super.msge.endpointReferenceED.ieErrorDescr, z_IntQ2931ss_30_noieerror);
  CR Result = Ok;
  RunFrame(yFrame_checkSetup(&Result), false);
  EXPECT_EQ(Rec.Super.msge.endpointReferenceED.ieErrorDescr, z_IntQ2931ss_31_iecontenterror);
  EXPECT_EQ(Rec.Super.msge.endpointReferenceED.ieAI, z_IntQ2931ss_24_ieaidiscardmsgandreport);
}

TEST_F(OutgoingCheckTest, SymbolCounts) {
  EXPECT_EQ(xCheckSymbolCount(yCheck_z_Q2931ssTypes_0042SA_checksetup), 220);
  EXPECT_EQ(xCheckSymbolCount(yCheck_z_Q2931ssTypes_0042SB_checkconnectacknowledge), 145);
  const std::pair<xPrdIdStruct *, int> Procedures[] = {
      {&yPrdR_z_Q2931ssTypes_0042S6_destroyself, 10},
      {&yPrdR_z_Q2931ssTypes_0042S7_createopc, 8},
      {&yPrdR_z_Q2931ssTypes_0042S8_resettimers, 4},
      {&yPrdR_z_Q2931ssTypes_0042S9_whatloc, 4}};
  for (const auto &[Prd, Count] : Procedures) {
    const xUnitSymbols *T = xSymbolsOf(&Prd->Id);
    ASSERT_NE(T, nullptr) << Prd->Id.Name;
    EXPECT_EQ(T->Count, Count) << Prd->Id.Name;
  }
  const xUnitSymbols *T = xSymbolsOf(&yPrsR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt.Id);
  ASSERT_NE(T, nullptr);
  EXPECT_EQ(T->Count, 148);
}

// The type in the package tree: its six procedures (the redefined whatLoc
// names no parameter of its own; the start-up signal follows the type in
// its block type's list), its eleven states
// under the names the state table spells, each refining the super type's
// state of its number, and the asterisk state, which refines the super
// type's.
TEST_F(OutgoingCheckTest, TheTypeInThePackageTree) {
  xIdNode Type = &yPrsR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt.Id;
  EXPECT_EQ(
      ChildNames(Type),
      (Strings{"destroySelf", "createOPC", "resetTimers", "whatLoc", "checkSetup",
               "checkConnectAcknowledge", "NullState", "CallDelivered", "callReceived",
               "connectRequest", "ActiveState", "OutgoingCallProceeding", "incomingCallProceeding",
               "CallInitiated", "callPresent", "releaseIndication", "releaseRequest", "*"}));
  std::vector<xIdNode> All;
  CollectNodes(Type, All);
  int Prds = 0, Formals = 0, Variables = 0, States = 0;
  for (xIdNode N : All) {
    Prds += N->EC == xProcedureEC;
    Formals += N->EC == xFormalParameterEC;
    Variables += N->EC == xVariableEC;
    States += N->EC == xStateEC;
  }
  EXPECT_EQ(Prds, 6);
  EXPECT_EQ(Formals, 3);
  EXPECT_EQ(Variables, 7);
  EXPECT_EQ(States, 12);
  ExpectRefinedStates(yPrsR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt,
                      yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt, 11);
  EXPECT_EQ(yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_Asterisk.StateNumber, xAsteriskState);
  EXPECT_EQ(yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_Asterisk.SuperState,
            &yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_Asterisk);
}

// ---------------------------------------------------------------------------
// Scenarios.

class OutgoingCallTest : public CallScenario {
 protected:
  void SetUp() override {
    CallScenario::SetUp();
    static bool Registered = false;
    if (!Registered) {
      xRegister(yPrsR_TestOutParty, ySigR_TestOutParty, yFormals_TestOutParty);
      Registered = true;
    }
    OutPartyAnswer = z_AppQ2931ss_1G3_addpartyreceived;
    Create(yPrsR_TestOutgoingCallControl, ySigR_TestOutgoingCallControl);
  }
  yOutgoingCallControl *O() { return xVarsOf<yOutgoingCallControl>(CC); }
  void ReceiveSetup(const std::vector<int> &Body) {
    Receive(ySigR_z_Q2931ssTypes_00402_setupind, cSetup, Body);
  }
  // An answer of the called side from the access point, carrying the
  // endpoint reference Er (-1: none).
  void Answer(xSignalIdStruct &Sig, z_AppQ2931ss_00_messagetype Type, int Er) {
    Message M(Type);
    if (Er >= 0) {
      M.M.ies.endpointReference = {1, Er};
      M.M.ies.endpointReferencePresent = SDL_True;
    }
    Request(Sig, M.M);
  }
  void AddParty(int Er, std::initializer_list<std::vector<int>> More = {}) {
    Receive(ySigR_z_Q2931ssTypes_0040V_add_partyind, cAddPartyCode, AddPartyBody(Er, More));
  }
  // A point-to-multipoint call with its first party 1 up to CallDelivered.
  void DeliveredWithFirstParty() {
    ReceiveSetup(SetupBody(true, 0, {ER(1)}));
    Answer(ySigR_z_AppQ2931ssInterface_0P_call_proceeding_req,
           z_AppQ2931ss_0001_callproceedingmsgid, 1);
    Answer(ySigR_z_AppQ2931ssInterface_0Q_alerting_req, z_AppQ2931ss_0000_alertingmsgid, 1);
    Out();
    PartyLog.clear();
  }
  // The party control of the call's endpoint reference Er.
  yVDef_TestOutParty *PartyOf(SDL_Integer Er) {
    const SDL_PId P = yCCPartyOf(CC, yCCER{1, Er});
    return xVarsOf<yVDef_TestOutParty>(P.LocalPId->PrsP);
  }
  // The endpoint reference of the first message of the access point's or
  // coordination's port, as "{flag, value}" (or "none").
  std::string FirstER() {
    xPrsNode Env = EnvInstance();
    if (Env->InputPort.Suc == &Env->InputPort) return "empty";
    auto *R =
        reinterpret_cast<xSignalRecord<z_AppQ2931ss_1W_location, z_AppQ2931ss_1V_q2931ssmessage> *>(
            Env->InputPort.Suc);
    const auto &Ies = R->Param2.ies;
    if (!Ies.endpointReferencePresent) return "none";
    return std::string("{") + (Ies.endpointReference.eRFlag ? "true" : "false") + ", " +
           std::to_string(Ies.endpointReference.eRValue) + "}";
  }
  const char *StateName() { return CC->NameNode->StateList[CC->State]->Id.Name; }
};

// A point-to-point call: no party control, the endpoint reference {true,
// 1} towards the access point, none in the answers to the user.
TEST_F(OutgoingCallTest, SetupWithoutEndpointReferenceUpToTheActiveState) {
  ReceiveSetup(SetupBody(false, 0));
  EXPECT_EQ(FirstER(), "{true, 1}");
  EXPECT_EQ(Out(), Strings{"setup_ind SETUP er=1 @networkProtocolOutgoing/3"});
  EXPECT_EQ(State(), yST(CallInitiated));
  EXPECT_EQ(V()->CS, z_AppQ2931ss_0Y1_callinitiated);
  EXPECT_EQ(V()->callcr.cRValue, 5);
  EXPECT_FALSE(V()->callerSet);
  EXPECT_EQ(yLength_z_IntQ2931ss_8_erset(V()->partyKeys), 0);
  Answer(ySigR_z_AppQ2931ssInterface_0P_call_proceeding_req, z_AppQ2931ss_0001_callproceedingmsgid,
         1);
  EXPECT_EQ(Out(), Strings{"CALL_PROCEEDINGreq CALL_PROCEEDING"});
  EXPECT_EQ(State(), yST(OutgoingCallProceeding));
  Answer(ySigR_z_AppQ2931ssInterface_0Q_alerting_req, z_AppQ2931ss_0000_alertingmsgid, 1);
  EXPECT_EQ(Out(), Strings{"ALERTINGreq ALERTING"});
  EXPECT_EQ(State(), yST(CallDelivered));
  EXPECT_EQ(V()->CS, z_AppQ2931ss_0Y4_calldelivered);
  Answer(ySigR_z_AppQ2931ssInterface_0R_connect_req, z_AppQ2931ss_0003_connectmsgid, 1);
  EXPECT_EQ(Out(), Strings{"CONNECTreq CONNECT"});
  EXPECT_EQ(State(), yST(ActiveState));
  EXPECT_EQ(V()->CS, z_AppQ2931ss_0Y9_activestate);
  Receive(ySigR_z_Q2931ssTypes_0040A_connect_acknowledgeind, cConnectAcknowledge, {});
  EXPECT_EQ(Out(), Strings{"connect_acknowledge_ind CONNECT_ACKNOWLEDGE "
                           "@networkProtocolOutgoing/3"});
  EXPECT_EQ(State(), yST(ActiveState));
  EXPECT_TRUE(PartyLog.empty());
}

// The SETUP rules as the call sees them: accepted, cleared with RELEASE
// COMPLETE (73, or 96, which wins), answered with STATUS 100 and
// discarded; every discarded call reports its end to the coordination.
TEST_F(OutgoingCallTest, SetupAcceptedClearedOrAnswered) {
  struct Case {
    const char *Name;
    std::vector<int> Body;
    Strings Out;
    Strings Parties;
    int State;
  };
  const Case Cases[] = {
      {"point-to-multipoint with its first party",
       SetupBody(true, 0, {ER(1)}),
       {"setup_ind SETUP er=1 @networkProtocolOutgoing/3"},
       {"P1 SETUPind"},
       yST(CallInitiated)},
      {"backward peak cell rate 1",
       SetupBody(true, 1, {ER(1)}),
       {"RELEASE_COMPLETEreq RELEASE_COMPLETE #73", "delete_occ_req 3"},
       {},
       yST(NullState)},
      {"no endpoint reference",
       SetupBody(true, 0),
       {"RELEASE_COMPLETEreq RELEASE_COMPLETE #96", "delete_occ_req 3"},
       {},
       yST(NullState)},
      {"both",
       SetupBody(true, 1),
       {"RELEASE_COMPLETEreq RELEASE_COMPLETE #96", "delete_occ_req 3"},
       {},
       yST(NullState)},
      {"an endpoint reference with flag false",
       SetupBody(true, 0, {ERFlagged(1, false, 0x96)}),
       {"STATUSreq STATUS #100 cs=nullState", "delete_occ_req 3"},
       {},
       yST(NullState)},
      {"an unrecognised element that discards the message",
       SetupBody(false, 0, {UnknownIE(0x95)}),
       {"delete_occ_req 3"},
       {},
       yST(NullState)},
  };
  bool First = true;
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    if (!First) Create(yPrsR_TestOutgoingCallControl, ySigR_TestOutgoingCallControl);
    First = false;
    PartyLog.clear();
    ReceiveSetup(C.Body);
    EXPECT_EQ(Out(), C.Out);
    EXPECT_EQ(PartyLog, C.Parties);
    EXPECT_EQ(State(), C.State);
  }
}

// The STATUS of a SETUP that another element leaves answered: the
// endpoint state and reference only where the reference was accepted.
TEST_F(OutgoingCallTest, StatusOfADiscardedSetup) {
  ReceiveSetup(SetupBody(true, 0, {ER(7), UnknownIE(0x96)}));
  EXPECT_EQ(Out(), (Strings{"STATUSreq STATUS #99 cs=nullState er=7 es=nullPartyState",
                            "delete_occ_req 3"}));
  EXPECT_TRUE(PartyLog.empty());
  // After destroySelf the call waits in NullState until delayDestroyT.
  RunUntil(After(1999));
  EXPECT_FALSE(Stopped());
  RunUntil(After(1));
  EXPECT_TRUE(Stopped());
}

// The first party's answers: CALL PROCEEDING to the user only, ALERTING
// and CONNECT also to the party control of the caller in
// OutgoingCallProceeding, CONNECT to the party control of the message's
// reference in CallDelivered; the party events go to the party the
// message names.
TEST_F(OutgoingCallTest, AnswersAndPartyEventsReachTheirParties) {
  ReceiveSetup(SetupBody(true, 0, {ER(1)}));
  EXPECT_TRUE(V()->callerSet);
  EXPECT_EQ(V()->caller.eRValue, 1);
  Answer(ySigR_z_AppQ2931ssInterface_0P_call_proceeding_req, z_AppQ2931ss_0001_callproceedingmsgid,
         1);
  Answer(ySigR_z_AppQ2931ssInterface_0R_connect_req, z_AppQ2931ss_0003_connectmsgid, 1);
  EXPECT_EQ(Out(), (Strings{"setup_ind SETUP er=1 @networkProtocolOutgoing/3",
                            "CALL_PROCEEDINGreq CALL_PROCEEDING er=1", "CONNECTreq CONNECT er=1"}));
  EXPECT_EQ(PartyLog, (Strings{"P1 SETUPind", "P1 connect_req"}));
  EXPECT_EQ(State(), yST(ActiveState));
  PartyLog.clear();
  AddParty(2);
  Answer(ySigR_z_AppQ2931ssInterface_12_party_alerting_req, z_AppQ2931ss_000I_partyalertingmsgid,
         2);
  Answer(ySigR_z_AppQ2931ssInterface_11_add_party_acknowledge_req,
         z_AppQ2931ss_000E_addpartyacknowledgemsgid, 2);
  Answer(ySigR_z_AppQ2931ssInterface_10_add_party_reject_req, z_AppQ2931ss_000F_addpartyrejectmsgid,
         1);
  EXPECT_EQ(PartyLog, (Strings{"P2 ADD_PARTYEXTind", "P2 party_alerting_req",
                               "P2 add_party_acknowledge_req", "P1 add_party_reject_req"}));
  EXPECT_TRUE(Out().empty());
  EXPECT_EQ(State(), yST(ActiveState));
}

TEST_F(OutgoingCallTest, ConnectInCallDeliveredGoesToTheNamedParty) {
  DeliveredWithFirstParty();
  AddParty(2);
  PartyLog.clear();
  Answer(ySigR_z_AppQ2931ssInterface_0R_connect_req, z_AppQ2931ss_0003_connectmsgid, 2);
  EXPECT_EQ(PartyLog, Strings{"P2 connect_req"});
  EXPECT_EQ(Out(), Strings{"CONNECTreq CONNECT er=2"});
  EXPECT_EQ(State(), yST(ActiveState));
}

// RELEASE COMPLETE from the called side in CallInitiated: the first party
// told, the message to the user with its endpoint reference (also on a
// point-to-point call), the call ended.
TEST_F(OutgoingCallTest, ReleaseCompleteInCallInitiated) {
  for (bool PointToMultiPoint : {true, false}) {
    SCOPED_TRACE(PointToMultiPoint ? "point-to-multipoint" : "point-to-point");
    Create(yPrsR_TestOutgoingCallControl, ySigR_TestOutgoingCallControl);
    PartyLog.clear();
    if (PointToMultiPoint)
      ReceiveSetup(SetupBody(true, 0, {ER(1)}));
    else
      ReceiveSetup(SetupBody(false, 0));
    Out();
    Answer(ySigR_z_AppQ2931ssInterface_0U_release_complete_req,
           z_AppQ2931ss_0008_releasecompletemsgid, 1);
    EXPECT_EQ(Out(), (Strings{"RELEASE_COMPLETEreq RELEASE_COMPLETE er=1", "delete_occ_req 3"}));
    const Strings Parties = PointToMultiPoint
                                ? Strings{"P1 SETUPind", "P1 release_complete_req", "P1 kill_party"}
                                : Strings{};
    EXPECT_EQ(PartyLog, Parties);
    EXPECT_EQ(State(), yST(NullState));
  }
}

// destroySelf with three parties: the deletion reported first, then
// kill_party to the parties in their order of creation; the dictionary
// keeps them, the key set is empty.
TEST_F(OutgoingCallTest, DestroySelfWithThreeParties) {
  DeliveredWithFirstParty();
  AddParty(3);
  AddParty(2);
  EXPECT_EQ(PartyLog, (Strings{"P3 ADD_PARTYEXTind", "P2 ADD_PARTYEXTind"}));
  EXPECT_EQ(yLength_z_IntQ2931ss_8_erset(V()->partyKeys), 3);
  PartyLog.clear();
  Send(ySigR_z_AppQ2931ssInterface_0N_kill_call);
  EXPECT_EQ(Out(), Strings{"delete_occ_req 3"});
  EXPECT_EQ(PartyLog, (Strings{"P1 kill_party", "P3 kill_party", "P2 kill_party"}));
  EXPECT_EQ(yLength_z_IntQ2931ss_8_erset(V()->partyKeys), 0);
  const SDL_PId Kept = yCCPartyOf(CC, yCCER{1, 2});
  EXPECT_EQ(xEq_SDL_PId_NULL(&Kept), SDL_False);
  EXPECT_EQ(State(), yST(NullState));
  RunUntil(After(2000));
  EXPECT_TRUE(Stopped());
}

// ADD PARTY: a new reference creates a party control, a known one reuses
// it; a faulty called party number is rejected; a reference held by an
// active party is answered with STATUS 101 and that party's state; the
// call stays in its state.
TEST_F(OutgoingCallTest, AddPartyByTheCheck) {
  DeliveredWithFirstParty();
  AddParty(2);
  AddParty(2);
  EXPECT_EQ(PartyLog, (Strings{"P2 ADD_PARTYEXTind", "P2 whatPartyState", "P2 ADD_PARTYEXTind"}));
  EXPECT_EQ(yLength_z_IntQ2931ss_8_erset(V()->partyKeys), 2);
  EXPECT_TRUE(Out().empty());
  EXPECT_EQ(State(), yST(CallDelivered));
  PartyLog.clear();
  Receive(ySigR_z_Q2931ssTypes_0040V_add_partyind, cAddPartyCode, Elements({BadCalledIE(), ER(4)}));
  EXPECT_EQ(Out(), Strings{"ADD_PARTY_REJECTreq ADD_PARTY_REJECT #100 er=4"});
  EXPECT_TRUE(PartyLog.empty());
  // Party 1 answers activePartyState from now on.
  PartyOf(1)->Answer = z_AppQ2931ss_1G5_activepartystate;
  AddParty(1);
  EXPECT_EQ(Out(), Strings{"STATUSreq STATUS #101 cs=callDelivered er=1 es=activePartyState"});
  EXPECT_EQ(PartyLog, (Strings{"P1 whatPartyState", "P1 whatPartyState"}));
  EXPECT_EQ(State(), yST(CallDelivered));
  // A reported element and no party for the reference: nullPartyState.
  PartyLog.clear();
  AddParty(9, {UnknownIE(0x96)});
  EXPECT_EQ(Out(), Strings{"STATUSreq STATUS #99 cs=callDelivered er=9 es=nullPartyState"});
  EXPECT_TRUE(PartyLog.empty());
}

// CONNECT ACKNOWLEDGE answered by its check: STATUS and back to the active
// state, or the clearing towards both sides: release_ind, every party
// released and confirmed, RELEASE with T308 in releaseIndication.
TEST_F(OutgoingCallTest, ConnectAcknowledgeAnsweredOrClearing) {
  DeliveredWithFirstParty();
  AddParty(2);
  Answer(ySigR_z_AppQ2931ssInterface_0R_connect_req, z_AppQ2931ss_0003_connectmsgid, 1);
  Out();
  PartyLog.clear();
  Receive(ySigR_z_Q2931ssTypes_0040A_connect_acknowledgeind, cConnectAcknowledge, UnknownIE(0x96));
  EXPECT_EQ(Out(), Strings{"STATUSreq STATUS #99 cs=activeState"});
  EXPECT_EQ(State(), yST(ActiveState));
  Receive(ySigR_z_Q2931ssTypes_0040A_connect_acknowledgeind, cConnectAcknowledge,
          IE(0x54, {0, 0, 1}, 0x90));
  EXPECT_EQ(Out(), (Strings{"release_ind RELEASE #99 @networkProtocolOutgoing/3",
                            "RELEASEreq RELEASE #99"}));
  EXPECT_EQ(PartyLog, (Strings{"P1 release_req", "P2 release_req"}));
  EXPECT_EQ(State(), yST(releaseIndication));
  EXPECT_STREQ(StateName(), "releaseIndication");
  EXPECT_EQ(V()->CS, z_AppQ2931ss_0YB_releaseindication);
  EXPECT_TRUE(V()->firstTimeRelease);
  // The confirmed parties are gone from the dictionary; their keys stay.
  for (SDL_Integer Er : {1, 2}) {
    const SDL_PId Party = yCCPartyOf(CC, yCCER{1, Er});
    EXPECT_NE(xEq_SDL_PId_NULL(&Party), SDL_False) << Er;
  }
  EXPECT_EQ(yLength_z_IntQ2931ss_8_erset(V()->partyKeys), 2);
  // The super type's T308 in the refined state: the RELEASE once more.
  RunUntil(After(30));
  EXPECT_EQ(Out(), Strings{"RELEASEreq RELEASE #99"});
}

// The super type's transitions run with this type's virtual procedures:
// the location of a RELEASE from the user, and resetTimers stopping T322.
TEST_F(OutgoingCallTest, InheritedTransitionsRunTheRedefinitions) {
  ReceiveSetup(SetupBody(false, 0));
  Answer(ySigR_z_AppQ2931ssInterface_0P_call_proceeding_req, z_AppQ2931ss_0001_callproceedingmsgid,
         1);
  Out();
  Send(ySigR_z_Q2931ssTypes_0041D_aal_establishind);
  EXPECT_EQ(Out(), Strings{"STATUS_ENQUIRYreq STATUS_ENQUIRY"});
  EXPECT_NE(SDL_Active(&ySigR_z_Q2931ssTypes_0042V02_t322, CC), SDL_False);
  Receive(ySigR_z_Q2931ssTypes_0040C_releaseind, cRelease, Cause(16));
  EXPECT_EQ(Out(), Strings{"release_ind RELEASE #16 @networkProtocolOutgoing/3"});
  EXPECT_EQ(SDL_Active(&ySigR_z_Q2931ssTypes_0042V02_t322, CC), SDL_False);
  EXPECT_EQ(State(), yST(releaseRequest));
  EXPECT_STREQ(StateName(), "releaseRequest");
  RunUntil(After(10));
  EXPECT_TRUE(Out().empty()); // no STATUS ENQUIRY repeated
}

// The party controls keep what they are given: the called party number
// of the SETUP and of an ADD PARTY outlive the signals that carried them.
TEST_F(OutgoingCallTest, PartiesKeepTheTextsOfTheirMessages) {
  DeliveredWithFirstParty();
  AddParty(2);
  RunUntil(After(1));
  for (SDL_Integer Er : {1, 2}) {
    const auto &M = PartyOf(Er)->Msg;
    ASSERT_TRUE(M.ies.calledPartyNumberPresent) << Er;
    EXPECT_STREQ(M.ies.calledPartyNumber.contents.U.numberDigits + 1, "12") << Er;
  }
}

// Stopped before every symbol (the monitor's symbol stepping), the call
// resumes where it stopped, across procedure calls, the checks and remote
// calls: the same outputs as an unstepped run.
TEST_F(OutgoingCallTest, ASteppedCallGivesTheSameOutputs) {
  xMonD.StepSymbolCount = 1;
  ReceiveSetup(SetupBody(true, 0, {ER(1)}));
  Answer(ySigR_z_AppQ2931ssInterface_0P_call_proceeding_req, z_AppQ2931ss_0001_callproceedingmsgid,
         1);
  Answer(ySigR_z_AppQ2931ssInterface_0Q_alerting_req, z_AppQ2931ss_0000_alertingmsgid, 1);
  AddParty(2);
  AddParty(2);
  PartyOf(1)->Answer = z_AppQ2931ss_1G5_activepartystate;
  AddParty(1);
  Answer(ySigR_z_AppQ2931ssInterface_0R_connect_req, z_AppQ2931ss_0003_connectmsgid, 1);
  Receive(ySigR_z_Q2931ssTypes_0040A_connect_acknowledgeind, cConnectAcknowledge,
          IE(0x54, {0, 0, 1}, 0x90));
  RunUntil(After(1));
  xMonD.StepSymbolCount = 0;
  EXPECT_EQ(Out(), (Strings{"setup_ind SETUP er=1 @networkProtocolOutgoing/3",
                            "CALL_PROCEEDINGreq CALL_PROCEEDING er=1", "ALERTINGreq ALERTING er=1",
                            "STATUSreq STATUS #101 cs=callDelivered er=1 es=activePartyState",
                            "CONNECTreq CONNECT er=1",
                            "release_ind RELEASE #99 @networkProtocolOutgoing/3",
                            "RELEASEreq RELEASE #99"}));
  EXPECT_EQ(PartyLog,
            (Strings{"P1 SETUPind", "P1 alerting_req", "P2 ADD_PARTYEXTind", "P2 whatPartyState",
                     "P2 ADD_PARTYEXTind", "P1 whatPartyState", "P1 whatPartyState",
                     "P1 connect_req", "P1 release_req", "P2 release_req"}));
  EXPECT_EQ(State(), yST(releaseIndication));
}

// A party control that no longer answers: the remote call of the ADD
// PARTY check waits for ever, and everything after it stays in the input
// port, the call's end included (kept as the behaviour is).
TEST_F(OutgoingCallTest, AStoppedPartyHangsTheCall) {
  DeliveredWithFirstParty();
  SDL_Output(
      xGetSignal(&ySigR_z_Q2931ssTypes_0041J_kill_party, yCCPartyOf(CC, yCCER{1, 1}), xSysD.EnvPId),
      nullptr);
  RunReady();
  PartyLog.clear();
  AddParty(1);
  Send(ySigR_z_AppQ2931ssInterface_0N_kill_call);
  RunUntil(After(100000));
  EXPECT_EQ(CC->pREPLY_Waited_For, &ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate);
  ASSERT_NE(CC->ActivePrd, nullptr); // inside checkAddPartyER
  EXPECT_EQ(CC->ActivePrd->NameNode, &yPrdR_z_Q2931ssTypes_0042V16_checkaddpartyer);
  EXPECT_EQ(PortOf(CC), Strings{"kill_call"});
  EXPECT_TRUE(Out().empty());
  EXPECT_FALSE(Stopped());
}

// The party asks the call for its link state while the call asks the
// party for its state: the call saves the question and waits, the party
// (played by the environment) waits too; neither goes on.
TEST_F(OutgoingCallTest, CallAndPartyAskingEachOtherDeadlock) {
  DeliveredWithFirstParty();
  RegisterPId(xSysD.EnvPId, 5);
  AddParty(5);
  std::vector<std::string> Env;
  for (const EnvSignal &S : TakeEnvSignals()) Env.push_back(S.Name);
  EXPECT_EQ(Env, Strings{"pCALL_whatPartyState"});
  SDL_Output(xGetSignal(&ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate, Self, xSysD.EnvPId), nullptr);
  RunUntil(After(100000));
  EXPECT_EQ(CC->pREPLY_Waited_For, &ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate);
  ASSERT_NE(CC->ActivePrd, nullptr); // the check asks first
  EXPECT_EQ(CC->ActivePrd->NameNode, &yPrdR_z_Q2931ssTypes_0042V16_checkaddpartyer);
  EXPECT_EQ(PortOf(CC), Strings{"pCALL_whatLinkState"});
  EXPECT_TRUE(Out().empty());
}

} // namespace
