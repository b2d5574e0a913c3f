// The scenario fixture of the call controls and the party-control double.
#include "tests/q2931/packages/callcontrol_scenario.h"

#include <cctype>

#include "q2931/packages/incomingcallcontrol.h"
#include "q2931/packages/whatusage.h"

// Super and VirtPrdList both come from the network-side simulator's block type, so the TestParty
// set declared below sits in an instance of that type.
xBlockIdStruct yBlkR_TestQ2931ss = {
    .Id = {.EC = xBlockEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Q2931ssNetSim"},
    .Super = &yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt.Id,
    .VirtPrdList = yVirt_z_Q2931ssTypes_008_q2931ssnetsim_bt};

std::vector<std::string> PartyLog;

// ---------------------------------------------------------------------------
// The party-control double: whatPartyState answered with Answer (or not at
// all), release_req confirmed as a party control does (delete_pc_req, on
// delete_pc_cnf release_cnf and stop), everything else logged.

YUNIT(Prs, TestParty, ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate,
      ySigR_z_AppQ2931ssInterface_0T_release_req, ySigR_z_Q2931ssTypes_0041I_delete_pc_cnf,
      ySigR_z_Q2931ssTypes_0041J_kill_party, ySigR_z_Q2931ssTypes_0040C_releaseind,
      ySigR_z_Q2931ssTypes_00418_drop_partyextind,
      ySigR_z_Q2931ssTypes_00419_drop_party_acknowledgeextind, ySigR_z_Q2931ssTypes_0040G_statusind,
      ySigR_z_Q2931ssTypes_0040I_status_enquiryind, ySigR_z_AppQ2931ssInterface_13_drop_party_req,
      ySigR_z_AppQ2931ssInterface_14_drop_party_acknowledge_req,
      ySigR_z_AppQ2931ssInterface_0O_setup_req, ySigR_z_AppQ2931ssInterface_0Z_add_party_req,
      ySigR_z_Q2931ssTypes_00406_alertingind, ySigR_z_Q2931ssTypes_00408_connectind,
      ySigR_z_Q2931ssTypes_00414_party_alertingextind,
      ySigR_z_Q2931ssTypes_00416_add_party_acknowledgeextind,
      ySigR_z_Q2931ssTypes_00417_add_party_rejectextind)
enum { TestParty_Idle = 1 };
// These numbers tie the two halves of the double together: the state table maps a signal to one of
// them, and the body enters the transition labelled with the same constant.
enum { TestParty_Ask = 1, TestParty_Release = 2, TestParty_Deleted = 3, TestParty_Log = 4 };
// Fifteen signals share one transition, which tells them apart by the signal's own name. Each is
// also in the YUNIT list above.
inline constexpr auto yTestParty_Logged =
    xItems(xInput(ySigR_z_Q2931ssTypes_0041J_kill_party, TestParty_Log),
           xInput(ySigR_z_Q2931ssTypes_0040C_releaseind, TestParty_Log),
           xInput(ySigR_z_Q2931ssTypes_00418_drop_partyextind, TestParty_Log),
           xInput(ySigR_z_Q2931ssTypes_00419_drop_party_acknowledgeextind, TestParty_Log),
           xInput(ySigR_z_Q2931ssTypes_0040G_statusind, TestParty_Log),
           xInput(ySigR_z_Q2931ssTypes_0040I_status_enquiryind, TestParty_Log),
           xInput(ySigR_z_AppQ2931ssInterface_13_drop_party_req, TestParty_Log),
           xInput(ySigR_z_AppQ2931ssInterface_14_drop_party_acknowledge_req, TestParty_Log),
           xInput(ySigR_z_AppQ2931ssInterface_0O_setup_req, TestParty_Log),
           xInput(ySigR_z_AppQ2931ssInterface_0Z_add_party_req, TestParty_Log),
           xInput(ySigR_z_Q2931ssTypes_00406_alertingind, TestParty_Log),
           xInput(ySigR_z_Q2931ssTypes_00408_connectind, TestParty_Log),
           xInput(ySigR_z_Q2931ssTypes_00414_party_alertingextind, TestParty_Log),
           xInput(ySigR_z_Q2931ssTypes_00416_add_party_acknowledgeextind, TestParty_Log),
           xInput(ySigR_z_Q2931ssTypes_00417_add_party_rejectextind, TestParty_Log));
YSTATE(TestParty, Idle, xInput(ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate, TestParty_Ask),
       xInput(ySigR_z_AppQ2931ssInterface_0T_release_req, TestParty_Release),
       xInput(ySigR_z_Q2931ssTypes_0041I_delete_pc_cnf, TestParty_Deleted), yTestParty_Logged)
static YPAD_FUNCTION(yPAD_TestParty);
// The set is named as the incoming call control's createIPC names it.
YPROCESS(TestParty, "IncomingPartyControl", yBlkR_TestQ2931ss, yVDef_TestParty, yPAD_TestParty,
         YSTATES(yStaR_TestParty_Idle), {})
YSTARTUP(TestParty, "IncomingPartyControl", yPrsR_TestParty, yPDef_z_Q2931ssTypes_PartyStartUp)
static std::array yFormals_TestParty = {
    YFORMAL(yPrsR_TestParty, "cc", yVDef_TestParty, CC, xSrtR_SDL_PId,
            yPDef_z_Q2931ssTypes_PartyStartUp, Param4),
    YFORMAL(yPrsR_TestParty, "caller", yVDef_TestParty, Er, ySrtR_z_AppQ2931ss_1F_endpointreference,
            yPDef_z_Q2931ssTypes_PartyStartUp, Param5)};

// The prefix is the endpoint reference value, so the double for reference 2 logs "P2 release_req"
// and tests can tell several parties apart in the one shared log.
static void yLogParty(xPrsNode VarP, const std::string &What) {
  PartyLog.push_back("P" + std::to_string(xVarsOf<yVDef_TestParty>(VarP)->Index) + " " + What);
}

// The start transition takes Index from the endpoint reference that came with the start-up signal,
// which matters when a call control creates the double itself. Party() overwrites the same fields
// afterwards.
static YPAD_FUNCTION(yPAD_TestParty) {
  YPAD_BEGIN(yVDef_TestParty)
  yVarP->Index = yVarP->Er.eRValue;
  // The answer of a double that a call control created; one made through Party() gets the test's
  // own answer instead.
  yVarP->Answer = z_AppQ2931ss_1G1_addpartyinitiated;
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(TestParty_Idle);

  XENTRY(TestParty_Ask, PCALL_INPUT)
  XSYMBOL(6, PREPLY_OUTPUT)
  yLogParty(VarP, "whatPartyState");
  // A negative Answer sends no reply at all, though the call has been logged by then. This lets a
  // test see what the caller does when a party stays silent.
  if (yVarP->Answer >= 0) {
    auto *R = xRemoteReply<yPDef_pREPLY_z_Q2931ssTypes_0V_whatpartystate>(
        VarP, ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate);
    R->Param1 = yVarP->Answer;
    xOutput(R);
  }
  XSYMBOL(7, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(TestParty_Release)
  XSYMBOL(8, OUTPUT)
  {
    yLogParty(VarP, "release_req");
    // Release takes two steps: the call control is asked to delete this party first, and
    // release_cnf goes out only from the next transition, once delete_pc_cnf has come back.
    auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Er>(&ySigR_z_Q2931ssTypes_0041H_delete_pc_req,
                                                    yVarP->CC, VarP->Self);
    S->Param1 = yVarP->Er;
    xOutput(S);
  }
  XSYMBOL(9, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // delete_pc_cnf leaves no entry in PartyLog, unlike the other inputs. The confirmation is sent
  // before the stop, while the instance still exists to be its sender.
  XINPUT(TestParty_Deleted)
  XSYMBOL(10, OUTPUT)
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2931ssTypes_0041G_release_cnf, yVarP->CC,
                                        VarP->Self));
  XSYMBOL(11, STOP)
  XSTOP;

  XINPUT(TestParty_Log)
  XSYMBOL(12, TASK)
  yLogParty(VarP, VarP->Signal->NameNode->Id.Name);
  XSYMBOL(13, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// Messages.

std::vector<unsigned char> MessageOctets(int TypeCode, const std::vector<int> &Body,
                                         bool FromUser) {
  // The three octets are the call reference: the flag in the top bit of the first (0x00 from the
  // user, 0x80 otherwise), then the value 5, which is also what Into() and Request() set.
  const std::vector<int> Octs = WithHeader(TypeCode, Body, {FromUser ? 0x00 : 0x80, 0x00, 0x05});
  return std::vector<unsigned char>(Octs.begin(), Octs.end());
}

static std::string yTextOf(const void *Value, xSortIdNode Sort) {
  // Asn1Notation is a setting of the whole kernel, so it is on just for this one write and is 0 on
  // return, whatever it was before.
  xSysD.Asn1Notation = 1;
  std::string T = xWriteSort(const_cast<void *>(Value), Sort);
  xSysD.Asn1Notation = 0;
  return T;
}

// Going through octets means the text shows what survives coding, not what the sender's structure
// held. Both decoded values are set to their defaults before decoding and freed at the end.
std::string MessageText(const z_AppQ2931ss_1V_q2931ssmessage &Sent) {
  const std::vector<SDL_Octet> Octets = xQ2931OctetsOf(Sent);
  z_IntQ2931ss_6_msgerror Msge{};
  z_AppQ2931ss_1V_q2931ssmessage M{};
  yDef_z_IntQ2931ss_6_msgerror(&Msge);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
  xQ2931DecodeMessage(xOctetView(Octets.data(), static_cast<int32_t>(Octets.size())), Msge, M);
  // The type as the message is named: releaseCompleteMsgId is
  // RELEASE_COMPLETE.
  std::string T;
  // Each capital gets an underscore before it and every letter is raised: releaseCompleteMsgId
  // becomes RELEASE_COMPLETE_MSG_ID, and dropping the seven characters of _MSG_ID leaves
  // RELEASE_COMPLETE.
  for (char C : yTextOf(&M.msgType, &ySrtR_z_AppQ2931ss_00_messagetype)) {
    if (std::isupper(static_cast<unsigned char>(C))) T += '_';
    T += static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  }
  if (T.size() > 7 && T.substr(T.size() - 7) == "_MSG_ID") T.resize(T.size() - 7);
  // Elements are indexed from 1, and each cause adds its own part, so causes 31 and 16 give " #31
  // #16".
  if (M.ies.causesPresent)
    for (SDL_Integer I = 1; I <= yLength_z_AppQ2931ss_1B_causes(M.ies.causes); ++I)
      T += " #" + std::to_string(yExtr_z_AppQ2931ss_1B_causes(M.ies.causes, I).causeValue);
  if (M.ies.callStatePresent)
    T += " cs=" + yTextOf(&M.ies.callState, &ySrtR_z_AppQ2931ss_0Y_callstate);
  if (M.ies.endpointReferencePresent) T += " er=" + std::to_string(M.ies.endpointReference.eRValue);
  if (M.ies.endpointStatePresent)
    T += " es=" + yTextOf(&M.ies.endpointState, &ySrtR_z_AppQ2931ss_1G_endpointstate);
  yFree_z_IntQ2931ss_6_msgerror(&Msge);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
  return T;
}

// ---------------------------------------------------------------------------
// The fixture.

void CallScenario::SetUp() {
  PackageTest::SetUp();
  static bool Registered = false;
  // The descriptors are static and outlive a single test, so they are registered by the first test
  // that runs and not again.
  if (!Registered) {
    xRegister(yBlkR_TestQ2931ss, yPrsR_TestParty, ySigR_TestParty, yFormals_TestParty);
    Registered = true;
  }
  SavedTraceLevel = xMonD.DefaultTraceLevel;
  xMonD.DefaultTraceLevel = 0;
  // NoTraceAnywhere is derived from the trace levels, so it is worked out again after each change
  // of the default, here and in TearDown().
  xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
  xSysD.MonitorOutputNoPath = 1;
  PartyLog.clear();
  // Throws away whatever already waits at the environment, so a test's first Out() shows what its
  // own steps caused.
  Out();
}

void CallScenario::TearDown() {
  // Ends what the test left: every instance's input and timers.
  RunUntil(After(100000));
  // Empties the environment's queue after the long run, while tracing is still off, so that
  // leftovers do not reach the next test.
  Out();
  xSysD.MonitorOutputNoPath = 0;
  xMonD.DefaultTraceLevel = SavedTraceLevel;
  xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
  PackageTest::TearDown();
}

// Create() sets CC and Self, which the other helpers use as the call under test, so it has to come
// before Party(), Into(), Receive(), Request() and Send().
xPrsNode CallScenario::Create(xPrsIdStruct &Set, xSignalIdStruct &StartUp, SDL_Integer Protocol) {
  auto *S =
      xGetSignalOf<yPDef_z_Q2931ssTypes_CallControlStartUp>(&StartUp, xSysD.NullPId, xSysD.EnvPId);
  S->Param1 = xSysD.EnvPId;
  S->Param2 = xSysD.NullPId;
  S->Param3.trunkNumber = 3;
  S->Param3.supportedProtocol = Protocol;
  SDL_Create(&S->Head, &Set, 1);
  // The environment is the creator, so its Offspring is the new instance.
  Self = EnvInstance()->Offspring;
  CC = Self.LocalPId->PrsP;
  RunReady();
  return CC;
}

// The double's start transition must run before the fields are set, because it assigns Index and
// Answer itself. The new instance is taken from the head of the set's active list.
xPrsNode CallScenario::Party(SDL_Integer Er, SDL_Integer Answer) {
  SDL_Create(xGetSignal(&ySigR_TestParty, xSysD.NullPId, xSysD.NullPId), &yPrsR_TestParty, 1);
  RunReady();
  xPrsNode P = *yPrsR_TestParty.ActivePrsList;
  auto *D = xVarsOf<yVDef_TestParty>(P);
  D->Index = Er;
  D->Answer = Answer;
  D->CC = Self;
  D->Er.eRFlag = 1;
  D->Er.eRValue = Er;
  return P;
}

void CallScenario::Register(xPrsNode P, SDL_Integer Er) { RegisterPId(P->Self, Er); }

// The call keeps its parties in two places, a dictionary from endpoint reference to process and a
// set of the references in use; both are updated so that they agree.
void CallScenario::RegisterPId(const SDL_PId &P, SDL_Integer Er) {
  z_AppQ2931ss_1F_endpointreference R{1, Er}; // as the decoder reads the user's
  *yAddr_z_Q2931ssTypes_0042A_ertopid(&V()->partyDict, R) = P;
  yAss_z_IntQ2931ss_8_erset(&V()->partyKeys, yIncl_z_IntQ2931ss_8_erset(R, V()->partyKeys), 0);
}

xPrsNode CallScenario::AddParty(SDL_Integer Er, SDL_Integer Answer) {
  xPrsNode P = Party(Er, Answer);
  Register(P, Er);
  return P;
}

// Sets the kernel's process state and the call state held in the variables directly, with no
// signals exchanged, so the caller must pass a pair that belongs together.
void CallScenario::Into(int S, z_AppQ2931ss_0Y_callstate Cs) {
  CC->State = S;
  V()->CS = Cs;
  V()->callcr.cRValue = 5;
}

void CallScenario::Receive(xSignalIdStruct &Sig, const std::vector<unsigned char> &Octets) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Ind>(&Sig, Self, xSysD.EnvPId);
  // The decoder writes straight into the signal's parameters: the error report in the first, the
  // message in the second.
  xQ2931DecodeMessage(xOctetView(Octets.data(), static_cast<int32_t>(Octets.size())), S->Param1,
                      S->Param2);
  SDL_Output(&S->Head, nullptr);
  RunReady();
}

void CallScenario::Request(xSignalIdStruct &Sig, z_AppQ2931ss_1V_q2931ssmessage &M) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Req>(&Sig, Self, xSysD.EnvPId);
  // This changes the caller's own message, which keeps call reference value 5 afterwards.
  M.callReference.cRValue = 5;
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, M, 1);
  SDL_Output(&S->Head, nullptr);
  RunReady();
}

void CallScenario::Send(xSignalIdStruct &Sig) {
  SDL_Output(xGetSignal(&Sig, Self, xSysD.EnvPId), nullptr);
  RunReady();
}

// The input port is the head of a circular list, so the queue is empty when its successor is the
// port itself. Reading also removes, so a second call returns just what arrived since.
std::vector<std::string> CallScenario::Out() {
  std::vector<std::string> Texts;
  xPrsNode Env = EnvInstance();
  while (Env->InputPort.Suc != &Env->InputPort) {
    xSignalNode S = Env->InputPort.Suc;
    std::string T = S->NameNode->Id.Name;
    xIdNode First = S->NameNode->Id.First;
    // The sort of the first parameter decides which record layout the signal is read as. A signal
    // without parameters, or with another first sort, is given by name alone.
    xSortIdNode Sort1 = First != nullptr && First->EC == xSignalParameterEC
                            ? xDesc<xVarIdStruct>(First)->TypeNode
                            : nullptr;
    if (Sort1 == &ySrtR_z_AppQ2931ss_1V_q2931ssmessage) {
      T += " " + MessageText(reinterpret_cast<yPDef_z_Q2931ssTypes_Req *>(S)->Param1);
    } else if (Sort1 == &ySrtR_z_AppQ2931ss_1W_location) {
      // The location is added after the message as side and trunk number, so on trunk 3 the text
      // ends in "/3".
      auto *R = reinterpret_cast<
          xSignalRecord<z_AppQ2931ss_1W_location, z_AppQ2931ss_1V_q2931ssmessage> *>(S);
      T += " " + MessageText(R->Param2) + " @" +
           yTextOf(&R->Param1.locside, &ySrtR_z_AppQ2931ss_1X_locationside) + "/" +
           std::to_string(R->Param1.trunkNumber);
    } else if (Sort1 == &ySrtR_z_AppQ2931ss_01_callreference) {
      // What is added is the integer in the second parameter, not the call reference.
      T +=
          " " + std::to_string(
                    reinterpret_cast<xSignalRecord<z_AppQ2931ss_01_callreference, SDL_Integer> *>(S)
                        ->Param2);
    }
    Texts.push_back(T);
    // The text is built before this point because it reads the signal's parameters; the signal is
    // then unlinked before it is released.
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
  return Texts;
}
