// The message constructors: each builds its message into the caller's
// variable (emptied first), with exactly the elements it lists, statement
// by statement under the monitor.
#include <set>

#include "q2931/packages/constructors.h"
#include "tests/q2931/packages/encoder_fixture.h"
#include "monitor/monsysd.h"

namespace {

using CR = z_AppQ2931ss_01_callreference;
using ER = z_AppQ2931ss_1F_endpointreference;

// The information elements whose presence flag is set, by name.
std::set<std::string> PresentElements(const Msg &M) {
  // Works from the sort's component descriptors instead of a hand-written list, so a newly added
  // element is noticed as well. Being a set, the result can be compared without regard to the
  // order of declaration.
  std::set<std::string> R;
  const xSortFamily &F = *ySrtR_z_AppQ2931ss_1U_informationelements.Family;
  for (int32_t K = 0; K < F.ComponentCount; ++K) {
    const xVarIdStruct &C = F.Components[K];
    // The presence flags are the synthesized components; the elements themselves are passed over.
    if (C.Id.EC != xSynthesizedVariableEC) continue;
    SDL_Boolean P;
    // The flag is found by its byte offset from the start of ies and copied out, which avoids
    // reading it through a cast pointer.
    std::memcpy(&P, reinterpret_cast<const char *>(&M.ies) + C.Offset, sizeof P);
    if (P) {
      std::string Name = C.Id.Name;
      // "Present" has 7 characters, so "causesPresent" becomes "causes".
      R.insert(Name.substr(0, Name.size() - 7)); // without "Present"
    }
  }
  return R;
}

// A variable that holds a complete earlier message.
void FillEarlier(Msg &M) {
  // Facility, notification and called party number are elements that no case of the table test
  // expects, so they would be reported if a constructor did not empty the variable. An old cause
  // left in place would make the list two long instead of one.
  M.msgType = z_AppQ2931ss_0002_setupmsgid;
  AddCause(M, 3, 3);
  AddFacility(M, {0xA1, 0x01});
  SetNotification(M, {1, 2, 3});
  SetCallState(M, z_AppQ2931ss_0Y1_callinitiated);
  SetCalled(M, 1, 1, Digits("99"));
}

class ConstructorTest : public EncoderTest {
 protected:
  // Flag and value of the two references differ from each other (true and 5, false and 3), so a
  // constructor that mixed them up would be caught.
  const CR Cr = yMake_z_AppQ2931ss_01_callreference(SDL_True, 5);
  const ER Er = yMake_z_AppQ2931ss_1F_endpointreference(SDL_False, 3);
  static constexpr int Cv = 31;

  // Fills the frame of createsetupfromaddparty and pushes it; the caller then runs it. The two
  // source messages are assigned to fields of the frame, whereas the result is passed as a
  // pointer, so that Out itself is written.
  void PushSetupFromAddParty(const Msg &AddParty, const Msg &Setup, Msg *Out) {
    auto *F = reinterpret_cast<yVDef_z_Q2931ssTypes_03_createsetupfromaddparty *>(
        NewFrame(yPrdR_z_Q2931ssTypes_03_createsetupfromaddparty));
    yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, AddParty, 0);
    yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->setupmsg, Setup, 0);
    F->cr = Cr;
    F->er = Er;
    F->outmsg = Out;
    Push(&F->Head);
  }
};

// The sixteen message constructors but the two that copy elements of other
// messages: their frame's fields, message type and elements.
struct ConstructorCase {
  xPrdIdStruct *Prd;
  SDL_Integer Type;
  std::set<std::string> Elements;
  // The last index is therefore the highest symbol number. Kind 6 marks a statement that continues
  // the symbol before it; the other kinds open a symbol of their own.
  std::vector<int> Kinds; // per symbol number, 0 the start
};

TEST_F(ConstructorTest, EachBuildsItsMessage) {
  // CROnly has symbol numbers 1 to 4 with kinds 5, 5, 6 and 23, so a run stops three times in
  // symbol steps and four times in statement steps.
  const std::vector<int> CROnly = {0, 5, 5, 6, 23}, WithER = {0, 5, 5, 6, 6, 23},
                         OneCause = {0, 5, 5, 6, 5, 6, 6, 23},
                         CauseER = {0, 5, 5, 6, 5, 6, 6, 6, 23};
  const std::set<std::string> None, Causes = {"causes"}, EndpointRef = {"endpointReference"},
                                    Both = {"causes", "endpointReference"};
  const ConstructorCase Cases[] = {
      {&yPrdR_z_Q2931ssTypes_02_createstatus,
       z_AppQ2931ss_000C_statusmsgid,
       {"callState", "causes"},
       {0, 5, 5, 6, 5, 6, 6, 6, 23}},
      {&yPrdR_z_Q2931ssTypes_04_createreleasecomplete, z_AppQ2931ss_0008_releasecompletemsgid,
       Causes, OneCause},
      {&yPrdR_z_Q2931ssTypes_05_createcallproceeding, z_AppQ2931ss_0001_callproceedingmsgid,
       EndpointRef, WithER},
      {&yPrdR_z_Q2931ssTypes_06_createrelease, z_AppQ2931ss_0006_releasemsgid, Causes, OneCause},
      {&yPrdR_z_Q2931ssTypes_07_createpartyalerting, z_AppQ2931ss_000I_partyalertingmsgid,
       EndpointRef, WithER},
      {&yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge,
       z_AppQ2931ss_000H_droppartyacknowledgemsgid, Both, CauseER},
      {&yPrdR_z_Q2931ssTypes_09_createalerting, z_AppQ2931ss_0000_alertingmsgid, EndpointRef,
       WithER},
      {&yPrdR_z_Q2931ssTypes_0A_createdropparty, z_AppQ2931ss_000G_droppartymsgid, Both, CauseER},
      {&yPrdR_z_Q2931ssTypes_0B_createconnect, z_AppQ2931ss_0003_connectmsgid, EndpointRef, WithER},
      {&yPrdR_z_Q2931ssTypes_0C_createstatusenquiry, z_AppQ2931ss_000B_statusenquirymsgid, None,
       CROnly},
      {&yPrdR_z_Q2931ssTypes_0E_createaddpartyreject, z_AppQ2931ss_000F_addpartyrejectmsgid, Both,
       CauseER},
      {&yPrdR_z_Q2931ssTypes_0F_createconnectacknowledge, z_AppQ2931ss_0004_connectacknowledgemsgid,
       None, CROnly},
      {&yPrdR_z_Q2931ssTypes_0G_createrestart, z_AppQ2931ss_0005_restartmsgid, None, CROnly},
      {&yPrdR_z_Q2931ssTypes_0H_createrestartacknowledge, z_AppQ2931ss_0007_restartacknowledgemsgid,
       None, CROnly},
  };
  for (const ConstructorCase &C : Cases) {
    SCOPED_TRACE(C.Prd->Id.Name);
    for (int Mode = 0; Mode < 3; ++Mode) { // straight, symbol steps, statement steps
      // Each mode gets a fresh variable, filled again, so that no mode can pass on the result of
      // the one before.
      Message Out;
      FillEarlier(Out.M);
      xPrdNode F = NewFrame(*C.Prd);
      // The parameters by name, wherever the frame has them.
      for (xIdNode N = C.Prd->Id.First; N != nullptr; N = N->Suc) {
        const auto *V = xDesc<xVarIdStruct>(N);
        void *At = reinterpret_cast<char *>(F) + V->Offset;
        const std::string Name = N->Name;
        if (Name == "cr") std::memcpy(At, &Cr, sizeof Cr);
        if (Name == "er") std::memcpy(At, &Er, sizeof Er);
        if (Name == "cv") *static_cast<SDL_Integer *>(At) = Cv;
        if (Name == "cs") *static_cast<SDL_Integer *>(At) = z_AppQ2931ss_0Y9_activestate;
        // This parameter is a pointer to the caller's message, so the pointer is stored and the
        // message is not copied.
        if (Name == "msg") *static_cast<Msg **>(At) = &Out.M;
      }
      Push(F);
      // At most one of the two counters is set at a time; with both at 0 the procedure runs
      // through without a stop.
      xMonD.StepSymbolCount = Mode == 1 ? 1 : 0;
      xMonD.StepStatementCount = Mode == 2 ? 1 : 0;
      // Run returns nonzero while the monitor has stopped the procedure and 0 once it has
      // finished, so the final call is not counted.
      int Stops = 0;
      while (Run() != 0) ++Stops;
      // The monitor data is global, so step counts left on would also stop later runs.
      xMonD.StepSymbolCount = xMonD.StepStatementCount = 0;
      const int Highest = static_cast<int>(C.Kinds.size()) - 1;
      // Counting begins at 1 because number 0, the start, causes no stop.
      int OpeningSymbols = 0;
      for (int K = 1; K <= Highest; ++K)
        OpeningSymbols += C.Kinds[static_cast<size_t>(K)] != 6 ? 1 : 0;
      // createStatus has kinds 5, 5, 6, 5, 6, 6, 6, 23 after the start: no stop in mode 0, four in
      // mode 1 and eight in mode 2.
      EXPECT_EQ(Stops, Mode == 0 ? 0 : Mode == 1 ? OpeningSymbols : Highest) << Mode;
      // The same checks apply in all three modes, as stopping and resuming must not change the
      // message that is built.
      EXPECT_EQ(Out.M.msgType, C.Type);
      EXPECT_EQ(Out.M.callReference.cRFlag, SDL_True);
      EXPECT_EQ(Out.M.callReference.cRValue, 5);
      EXPECT_EQ(PresentElements(Out.M), C.Elements);
      if (C.Elements.count("causes")) {
        // Asserted, because First is dereferenced next and an empty list would have no first
        // cause.
        ASSERT_EQ(Out.M.ies.causes.Length, 1);
        const z_AppQ2931ss_1A_cause &Ca = Out.M.ies.causes.First->Data;
        EXPECT_EQ(Ca.location, 0);
        EXPECT_EQ(Ca.causeValue, Cv);
        EXPECT_FALSE(Ca.diagnosticsPresent);
      }
      if (C.Elements.count("endpointReference")) {
        EXPECT_EQ(Out.M.ies.endpointReference.eRFlag, SDL_False);
        EXPECT_EQ(Out.M.ies.endpointReference.eRValue, 3);
      }
      if (C.Elements.count("callState")) {
        EXPECT_EQ(Out.M.ies.callState, z_AppQ2931ss_0Y9_activestate);
      }
    }
    EXPECT_EQ(C.Prd->MaxSymbolNumber, static_cast<int>(C.Kinds.size()) - 1);
    for (int K = 0; K <= C.Prd->MaxSymbolNumber + 1; ++K) {
      // Starts at -1 so that a call which leaves Kind unwritten does not pass by chance.
      int Kind = -1;
      C.Prd->yRef(K, &Kind);
      // One number past the highest is asked for as well; it must be answered with 29, not with
      // the kind of a real symbol.
      EXPECT_EQ(Kind, K <= C.Prd->MaxSymbolNumber ? C.Kinds[static_cast<size_t>(K)] : 29) << K;
    }
  }
}

// A stop before statement 6 of createStatus leaves a message whose type is
// already STATUS and which has no call state yet.
TEST_F(ConstructorTest, StoppedHalfwayTheCallersVariableIsHalfBuilt) {
  Message Out;
  auto *F = reinterpret_cast<yVDef_z_Q2931ssTypes_02_createstatus *>(
      NewFrame(yPrdR_z_Q2931ssTypes_02_createstatus));
  F->cr = Cr;
  F->cs = z_AppQ2931ss_0Y5_callpresent;
  // 96 is 0x60 and ends the expected encoding as 0xE0, with the top bit set; the call state
  // appears there as 0x06.
  F->cv = 96;
  F->msg = &Out.M;
  Push(&F->Head);
  xMonD.StepStatementCount = 1;
  std::vector<int> Stops;
  while (Run() != 0) {
    // RestartAddress is the number of the statement that has yet to run, so at 6 the effects of
    // statements 1 to 5 are visible and no more.
    Stops.push_back(Instance.ActivePrd->RestartAddress);
    if (Stops.back() == 6) {
      EXPECT_EQ(Out.M.msgType, z_AppQ2931ss_000C_statusmsgid);
      EXPECT_FALSE(Out.M.ies.callStatePresent);
    }
  }
  xMonD.StepStatementCount = 0;
  EXPECT_EQ(Stops, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8}));
  // Then encoded: a STATUS with call state and cause.
  EXPECT_EQ(CodeSDL(Out.M, false).Octets,
            WithHeader(0x7D, {0x14, 0x86, 0x00, 0x01, 0x06, 0x08, 0x86, 0x00, 0x02, 0x80, 0xE0},
                       {0x80, 0x00, 0x05}));
}

TEST_F(ConstructorTest, CreateCauseKeepsTheDiagnostics) {
  // The cause starts with diagnostics and with other values than the procedure writes. createCause
  // sets location and value in place and does not empty the variable first, unlike the message
  // constructors, whose causes have no diagnostics.
  z_AppQ2931ss_1A_cause Ca = CauseWith(5, 1, {0x10});
  auto *F = reinterpret_cast<yVDef_z_Q2931ssTypes_01_createcause *>(
      NewFrame(yPrdR_z_Q2931ssTypes_01_createcause));
  F->cv = 41;
  F->ca = &Ca;
  Push(&F->Head);
  EXPECT_EQ(RunToEnd(false), 0);
  EXPECT_EQ(Ca.location, 0);
  EXPECT_EQ(Ca.causeValue, 41);
  EXPECT_TRUE(Ca.diagnosticsPresent);
  EXPECT_EQ(OctetsOf(Ca.diagnostics), Bytes({0x10}));
  // Ca is a bare value outside any Message, so the test frees it itself.
  yFree_z_AppQ2931ss_1A_cause(&Ca);
}

// The SETUP of a new party: the ADD PARTY's elements, the endpoint
// reference given, traffic descriptor, bearer capability and QoS of the
// call's SETUP, the called party number marked present.
TEST_F(ConstructorTest, SetupFromAddParty) {
  Message AddParty(z_AppQ2931ss_000D_addpartymsgid), Setup(z_AppQ2931ss_0002_setupmsgid), Out;
  SetAAL(AddParty.M, z_AppQ2931ss_1Y0_aaltypevoiceparametervalues);
  SetCalled(AddParty.M, 1, 1, Digits("4711"));
  SetCalling(AddParty.M, 2, 1, Digits("5"), nullptr);
  AddCause(AddParty.M, 0, 1);
  // Reference 9 must give way to the 3 passed in the frame.
  SetER(AddParty.M, true, 9);
  SetATD(Setup.M, 100, 200);
  SetBBC(Setup.M, z_AppQ2931ss_0D0_bcoba, 0, 0);
  // Setting the flag is enough here, as the test looks at the presence of the QoS and not at its
  // contents.
  Setup.M.ies.qualityOfServiceParameterPresent = SDL_True;
  // A decoy: the called number has to come from the ADD PARTY, so "4711" with type 1 is expected
  // below, not "1" with type 2.
  SetCalled(Setup.M, 2, 1, Digits("1"));
  PushSetupFromAddParty(AddParty.M, Setup.M, &Out.M);
  EXPECT_EQ(RunToEnd(false), 0);
  EXPECT_EQ(Out.M.msgType, z_AppQ2931ss_0002_setupmsgid);
  EXPECT_EQ(
      PresentElements(Out.M),
      std::set<std::string>({"aTMAdaptionLayerParameters", "aTMTrafficDescriptor",
                             "broadbandBearerCapability", "calledPartyNumber", "callingPartyNumber",
                             "causes", "endpointReference", "qualityOfServiceParameter"}));
  EXPECT_EQ(Out.M.ies.endpointReference.eRValue, 3);
  EXPECT_EQ(Out.M.ies.aTMTrafficDescriptor.fwdPeakCellRateCLP01, 100);
  EXPECT_EQ(CharsOf(Out.M.ies.calledPartyNumber.contents.U.numberDigits), "4711");
  EXPECT_EQ(Out.M.ies.calledPartyNumber.typeOfNumber, 1);
  EXPECT_EQ(Out.M.ies.causes.Length, 1);
}

// A stored SETUP without QoS: reported, the QoS marked present all the
// same, and the monitor stops before statement 8.
TEST_F(ConstructorTest, SetupFromAddPartyReportsAMissingSourceElement) {
  Message AddParty(z_AppQ2931ss_000D_addpartymsgid), Setup(z_AppQ2931ss_0002_setupmsgid), Out;
  SetCalled(AddParty.M, 1, 1, Digits("4711"));
  SetATD(Setup.M, 100, 200);
  SetBBC(Setup.M, z_AppQ2931ss_0D0_bcoba, 0, 0);
  PushSetupFromAddParty(AddParty.M, Setup.M, &Out.M);
  Output Printed;
  // Run is called directly because a stop is expected. No step count is set, so it is the reported
  // error that halts the procedure.
  const int First = Run();
  // Had the procedure finished, there would be no active one; -1 then fails the comparison with 8
  // instead of dereferencing null.
  const int At = Instance.ActivePrd != nullptr ? Instance.ActivePrd->RestartAddress : -1;
  const std::string Text = Printed.Take();
  EXPECT_EQ(First, 1);
  EXPECT_EQ(At, 8);
  EXPECT_NE(Text.find("Error when accessing component qualityofserviceparameter"),
            std::string::npos)
      << Text;
  EXPECT_TRUE(Out.M.ies.qualityOfServiceParameterPresent);
  // The stop is not final: a second call resumes at statement 8 and completes the message.
  EXPECT_EQ(Run(), 0);
  // The error state is global and is cleared so that it does not reach the next test.
  xSysD.ErrorPending = 0;
}

TEST_F(ConstructorTest, AddPartyAcknowledgeCarriesOverWhatTheMessageHas) {
  // The first pass has none of the optional elements in the source, so the endpoint reference must
  // stand alone; the notification put into Out by FillEarlier must be gone. The second pass
  // supplies all four.
  for (bool All : {false, true}) {
    Message In(z_AppQ2931ss_000D_addpartymsgid), Out;
    FillEarlier(Out.M);
    if (All) {
      SetAALUser(In.M, {1, 2});
      auto B = BLLI();
      L2Std(B, z_AppQ2931ss_0L1_itutq921);
      AddBLLI(In.M, B);
      SetNotification(In.M, {7});
      SetDelay(In.M, 5, nullptr);
    }
    SetCalled(In.M, 1, 1, Digits("1")); // not carried over
    auto *F = reinterpret_cast<yVDef_z_Q2931ssTypes_0D_createaddpartyacknowledge *>(
        NewFrame(yPrdR_z_Q2931ssTypes_0D_createaddpartyacknowledge));
    F->cr = Cr;
    F->er = Er;
    yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->inmsg, In.M, 0);
    F->msg = &Out.M;
    Push(&F->Head);
    EXPECT_EQ(RunToEnd(false), 0);
    EXPECT_EQ(Out.M.msgType, z_AppQ2931ss_000E_addpartyacknowledgemsgid);
    std::set<std::string> Expected = {"endpointReference"};
    if (All)
      Expected.insert({"aTMAdaptionLayerParameters", "broadbandLowLayerInformations",
                       "notificationIndicator", "endToEndTransitDelay"});
    EXPECT_EQ(PresentElements(Out.M), Expected) << All;
    if (All) {
      // Nine header octets and five elements make 40. An element takes four octets before its
      // contents, so the notification {7} needs 4 + 1 = 5 and the user-defined AAL, with its type
      // octet and two more, 4 + 3 = 7.
      EXPECT_EQ(CodeSDL(Out.M, false).Octets.size(), 9u + 7 + 5 + 5 + 7 + 7);
    }
  }
}

} // namespace
