// The GFP request procedures (a request becomes a FACILITY message) and the
// facility indication processing (a received FACILITY becomes GFP
// indications to the partner, or rejects to the coordination).
#include "q2931/packages/facilityind.h"
#include "q2931/packages/gfprequests.h"
#include "q2931/interfaces/appq2931ssinterface.h"
#include "tests/q2931/packages/encoder_fixture.h"
#include "monitor/monsysd.h"

namespace {

// The whole message expected when the request names no call reference or party numbers: 0x7F 0xFF
// 0xFF is flag 0 with value 8388607, 0x62 the FACILITY type, and the length 0x00 0x05 covers the
// one element, 0x1C 0x86 0x00 0x01 0x91. What the apdu holds does not show in these octets, so
// tests read that from the stopped frame.
const std::vector<int> EmptyFacility = {0x09, 0x03, 0x7F, 0xFF, 0xFF, 0x62, 0x82,
                                        0x00, 0x05, 0x1C, 0x86, 0x00, 0x01, 0x91};

// Runs the procedures outside a real system: a test pushes a frame, drives it with Run through
// RunUntil or RunRequest, and then collects the signals with TakeOutputs. Run gives nonzero at a
// stop and 0 once the chain has returned, so a loop on it ends with the procedure.
class GFPTest : public EncoderTest {
 protected:
  // The instance runs as the environment, the same process that FacilityFrame gives as partner and
  // coordination.
  GFPTest() { Instance.Self = xSysD.EnvPId; }
  void SetUp() override {
    EncoderTest::SetUp();
    // Outputs go to the environment's port, where the test reads them.
    xSysD.MonitorOutputNoPath = 1;
  }
  void TearDown() override {
    xSysD.MonitorOutputNoPath = 0;
    // Signals still in the port, for example after a failed assertion, are released so that the
    // next test does not count them as its own.
    for (xSignalNode S : TakeOutputs()) xReleaseSignal(&S);
    EncoderTest::TearDown();
  }
  // The signals output so far, oldest first, out of the environment's port.
  static std::vector<xSignalNode> TakeOutputs() {
    // The port is a ring closed by its own head, so it is empty when the head's successor is the
    // head itself. Each signal must be unlinked before the next look at the head, or the loop
    // would see the same one for ever. The caller owns the signals returned and has to release
    // them.
    std::vector<xSignalNode> R;
    xPrsNode Env = xSysD.EnvPId.LocalPId->PrsP;
    while (Env->InputPort.Suc != &Env->InputPort) {
      xSignalNode S = Env->InputPort.Suc;
      xRemoveFromQueue(S);
      R.push_back(S);
    }
    return R;
  }
  // Runs the chain, stopping before every statement, until Stop(frame)
  // holds at a stop; false when it returned first.
  bool RunUntil(const std::function<bool(xPrdNode)> &Stop) {
    // Stop is asked at the stops of called procedures too, so a predicate meant for one frame has
    // to compare the frame as well as its RestartAddress. When Stop holds, the chain stays
    // suspended and a later RunUntil goes on from there; a Stop that always gives false only
    // watches and runs the chain to its end.
    xMonD.StepStatementCount = 1;
    bool Stopped = false;
    while (Run() != 0)
      if (Stop(Instance.ActivePrd)) {
        Stopped = true;
        break;
      }
    xMonD.StepStatementCount = 0;
    return Stopped;
  }
  // Runs the request procedure Prd on R into *Out, straight (Mode 0) or
  // stopped before every statement (1); *TagAtCall is the tag of its apdu
  // when stopped before the nested calls.
  template <class Request>
  void RunRequest(xPrdIdStruct &Prd, const Request &R, Msg *Out, int Mode, SDL_Integer *TagAtCall) {
    // Request has to be the parameter type of Prd: the cast lays the frame out by it and nothing
    // checks the pair. The copy below is bytewise, so pointers inside R are then shared with the
    // frame.
    auto *F = reinterpret_cast<yVDef_yProcessGFP<Request> *>(NewFrame(Prd));
    std::memcpy(static_cast<void *>(&F->P), &R, sizeof R);
    F->Result = Out;
    Push(&F->Head);
    *TagAtCall = -1;
    xMonD.StepStatementCount = Mode;
    // In mode 0 no stop is asked for, so the body is not reached and the tag stays -1; callers
    // therefore test the tag in mode 1 only. The frame is compared because a nested procedure can
    // have a symbol 4 of its own.
    while (Run() != 0)
      if (Instance.ActivePrd == &F->Head && F->Head.RestartAddress == 4)
        *TagAtCall = F->apdu.Present;
    xMonD.StepStatementCount = 0;
  }
};

// ---------------------------------------------------------------------------
// GFP requests.

TEST_F(GFPTest, EachRequestBecomesAFacilityMessage) {
  // Mode also serves as the step count in RunRequest. Both ways must give the same octets, which
  // shows that a procedure resumes correctly after being suspended at any of its statements.
  for (int Mode = 0; Mode < 2; ++Mode) {
    SCOPED_TRACE(Mode == 0 ? "straight" : "stopped before every statement");
    SDL_Integer Tag;
    {
      z_GFPAPDU_0L_gfpinvokemessage R;
      std::memset(static_cast<void *>(&R), 0, sizeof R);
      yDef_z_GFPAPDU_0L_gfpinvokemessage(&R);
      // The id 4 is not found in the expected octets. All four requests give the same message, and
      // only the tag caught at the nested calls tells which kind of apdu was built.
      R.invoke.invokeID = 4;
      Message Out;
      RunRequest(yPrdR_z_Q2931ssTypes_0J_processgfpinvoke, R, &Out.M, Mode, &Tag);
      EXPECT_EQ(CodeSDL(Out.M, false).Octets, EmptyFacility);
      if (Mode == 1) {
        EXPECT_EQ(Tag, z_GFPAPDU_0R0_invokeapdu);
      }
    }
    {
      z_GFPAPDU_0M_gfpresultmessage R;
      std::memset(static_cast<void *>(&R), 0, sizeof R);
      yDef_z_GFPAPDU_0M_gfpresultmessage(&R);
      Message Out;
      RunRequest(yPrdR_z_Q2931ssTypes_0I_processgfpresult, R, &Out.M, Mode, &Tag);
      EXPECT_EQ(CodeSDL(Out.M, false).Octets, EmptyFacility);
      if (Mode == 1) {
        EXPECT_EQ(Tag, z_GFPAPDU_0R1_returnresultapdu);
      }
    }
    {
      z_GFPAPDU_0N_gfperrormessage R;
      std::memset(static_cast<void *>(&R), 0, sizeof R);
      yDef_z_GFPAPDU_0N_gfperrormessage(&R);
      Message Out;
      RunRequest(yPrdR_z_Q2931ssTypes_0L_processgfperror, R, &Out.M, Mode, &Tag);
      EXPECT_EQ(CodeSDL(Out.M, false).Octets, EmptyFacility);
      if (Mode == 1) {
        EXPECT_EQ(Tag, z_GFPAPDU_0R2_returnerrorapdu);
      }
    }
    {
      z_GFPAPDU_0O_gfprejectmessage R;
      std::memset(static_cast<void *>(&R), 0, sizeof R);
      yDef_z_GFPAPDU_0O_gfprejectmessage(&R);
      Message Out;
      RunRequest(yPrdR_z_Q2931ssTypes_0K_processgfpreject, R, &Out.M, Mode, &Tag);
      // The fields behind EmptyFacility, checked once on the structure itself: 8388607 is
      // 0x7FFFFF, the value used when the request has no call reference.
      EXPECT_EQ(Out.M.msgType, z_AppQ2931ss_0009_facilitymsgid);
      EXPECT_EQ(Out.M.callReference.cRFlag, SDL_False);
      EXPECT_EQ(Out.M.callReference.cRValue, 8388607);
      EXPECT_TRUE(Out.M.ies.facilitiesPresent);
      EXPECT_EQ(Out.M.ies.facilities.Length, 1);
      EXPECT_FALSE(Out.M.ies.calledPartyNumberPresent);
      EXPECT_FALSE(Out.M.ies.callingPartyNumberPresent);
      EXPECT_EQ(CodeSDL(Out.M, false).Octets, EmptyFacility);
      if (Mode == 1) {
        EXPECT_EQ(Tag, z_GFPAPDU_0R3_rejectapdu);
      }
    }
  }
}

// The call reference and the party numbers of the request, each copied
// when the request has it.
TEST_F(GFPTest, OptionalFieldsAreCopiedEachOnItsOwn) {
  // Which works as two bits: 1 adds the call reference, 2 adds both party numbers, 3 adds all of
  // them and 0 none. A field copied under the wrong presence flag shows up in case 1 or 2.
  for (int Which = 0; Which < 4; ++Which) {
    SCOPED_TRACE(Which);
    z_GFPAPDU_0L_gfpinvokemessage R;
    std::memset(static_cast<void *>(&R), 0, sizeof R);
    yDef_z_GFPAPDU_0L_gfpinvokemessage(&R);
    if (Which == 1 || Which == 3) {
      R.callReferencePresent = SDL_True;
      R.callReference = yMake_z_AppQ2931ss_01_callreference(SDL_True, 17);
    }
    if (Which == 2 || Which == 3) {
      R.calledPartyNumberPresent = SDL_True;
      R.calledPartyNumber.contents = Digits("12");
      R.callingPartyNumberPresent = SDL_True;
      R.callingPartyNumber.contents = Digits("5");
    }
    Message Out;
    SDL_Integer Tag;
    RunRequest(yPrdR_z_Q2931ssTypes_0J_processgfpinvoke, R, &Out.M, 0, &Tag);
    EXPECT_EQ(Out.M.callReference.cRFlag, Which == 1 || Which == 3 ? SDL_True : SDL_False);
    EXPECT_EQ(Out.M.callReference.cRValue, Which == 1 || Which == 3 ? 17 : 8388607);
    EXPECT_EQ(Out.M.ies.calledPartyNumberPresent, Which >= 2 ? SDL_True : SDL_False);
    EXPECT_EQ(Out.M.ies.callingPartyNumberPresent, Which >= 2 ? SDL_True : SDL_False);
    if (Which == 3) {
      EXPECT_EQ(CharsOf(Out.M.ies.calledPartyNumber.contents.U.numberDigits), "12");
      // With everything present the called number (0x70) comes first, then the calling number
      // (0x6C), then the facility. The digits are characters, so "12" is 0x31 0x32, and the call
      // reference is the flag bit 0x80 followed by 17 as 0x11.
      EXPECT_EQ(CodeSDL(Out.M, false).Octets,
                WithHeader(0x62,
                           {0x70, 0x86, 0x00, 0x03, 0x80, 0x31, 0x32, 0x6C, 0x86, 0x00, 0x02, 0x80,
                            0x35, 0x1C, 0x86, 0x00, 0x01, 0x91},
                           {0x80, 0x00, 0x11}));
    }
  }
}

TEST_F(GFPTest, SymbolTables) {
  // Kinds indexed by symbol number, shared by the four request procedures. Number 12 is the first
  // past the end and must give kind 29 with an empty text.
  const std::vector<int> Process = {0, 17, 6, 5, 17, 9, 5, 9, 5, 9, 5, 23};
  for (xPrdIdStruct *P :
       {&yPrdR_z_Q2931ssTypes_0I_processgfpresult, &yPrdR_z_Q2931ssTypes_0J_processgfpinvoke,
        &yPrdR_z_Q2931ssTypes_0K_processgfpreject, &yPrdR_z_Q2931ssTypes_0L_processgfperror}) {
    EXPECT_EQ(P->MaxSymbolNumber, 11);
    for (int K = 0; K <= 12; ++K) {
      // Set to a value that is no kind, so a yRef that leaves it unwritten is noticed.
      int Kind = -1;
      const std::string Text = P->yRef(K, &Kind);
      EXPECT_EQ(Kind, K <= 11 ? Process[static_cast<size_t>(K)] : 29) << P->Id.Name << K;
      EXPECT_EQ(Text.empty(), K == 12);
    }
  }
  const std::vector<int> Facility = {0, 5, 6, 6, 6, 6, 23};
  EXPECT_EQ(yPrdR_z_Q2931ssTypes_0N_createfacility.MaxSymbolNumber, 6);
  for (int K = 0; K <= 7; ++K) {
    int Kind = -1;
    yPrdR_z_Q2931ssTypes_0N_createfacility.yRef(K, &Kind);
    EXPECT_EQ(Kind, K <= 6 ? Facility[static_cast<size_t>(K)] : 29);
  }
  EXPECT_EQ(yPrdR_z_Q2931ssTypes_0M_processfacilityind.MaxSymbolNumber, 66);
  int Kind = -1;
  yPrdR_z_Q2931ssTypes_0M_processfacilityind.yRef(67, &Kind);
  EXPECT_EQ(Kind, 29);
  yPrdR_z_Q2931ssTypes_0M_processfacilityind.yRef(2, &Kind);
  EXPECT_EQ(Kind, 23); // join 2, the way to the return
  // Kind still holds 23 from the call before, so 29 here must come from this call.
  yPrdR_z_Q2931ssTypes_0O_creategfpinvoke.yRef(8, &Kind);
  EXPECT_EQ(Kind, 29);
}

// ---------------------------------------------------------------------------
// Facility indications.

// A received FACILITY with the given elements; gfppartner and coord are the
// environment.
xPrdNode FacilityFrame(const Msg &M) {
  // Both receivers are the environment, so indications and rejects arrive in the one port that
  // TakeOutputs empties; tests tell them apart by the signal's NameNode.
  return yFrame_z_Q2931ssTypes_0M_processfacilityind(M, xSysD.EnvPId, xSysD.EnvPId);
}

TEST_F(GFPTest, NoFacilityElementNoOutput) {
  // With true the element is marked present but its list is still empty; that must be as silent as
  // an absent element.
  for (bool Present : {false, true}) {
    Message M(z_AppQ2931ss_0009_facilitymsgid);
    M.M.ies.facilitiesPresent = Present;
    Push(FacilityFrame(M.M));
    EXPECT_EQ(RunToEnd(false), 0);
    EXPECT_TRUE(TakeOutputs().empty());
  }
}

// The decoding gives an incomplete invoke without invoke id for every
// element: each is answered with a reject in a FACILITY to the coordination.
TEST_F(GFPTest, EveryElementAsDecodedIsRejected) {
  Message M(z_AppQ2931ss_0009_facilitymsgid);
  AddFacility(M.M, {0xA1, 0x03, 0x02, 0x01, 0x05});
  AddFacility(M.M, {0xA2});
  Push(FacilityFrame(M.M));
  // Taken before the first Run, while the active frame is still the one just pushed; later
  // ActivePrd may be a procedure it called.
  auto *F = reinterpret_cast<yVDef_z_Q2931ssTypes_0M_processfacilityind *>(Instance.ActivePrd);
  int Rejects = 0;
  // Symbol 55 is a stop at which the reject is complete in apdu. The predicate only looks and
  // gives false, so the chain runs to its end and RunUntil must report that it was not stopped.
  // Each of the two elements passes here once.
  EXPECT_FALSE(RunUntil([&](xPrdNode P) {
    if (P == &F->Head && P->RestartAddress == 55) {
      const z_GFPAPDU_0H_rejectapdu &R = F->apdu.U.rejectAPDU;
      EXPECT_EQ(F->apdu.Present, z_GFPAPDU_0R3_rejectapdu);
      EXPECT_EQ(R.invokeID.Present, z_GFPAPDU_0S1_nullid);
      EXPECT_EQ(R.problem.Present, z_GFPAPDU_0T0_general);
      EXPECT_EQ(R.problem.U.general, 1);
      ++Rejects;
    }
    return false;
  }));
  EXPECT_EQ(Rejects, 2);
  std::vector<xSignalNode> Out = TakeOutputs();
  ASSERT_EQ(Out.size(), 2u);
  for (xSignalNode S : Out) {
    EXPECT_EQ(S->NameNode, &ySigR_z_AppQ2931ssInterface_1A_facility_req);
    auto *P = reinterpret_cast<yPDef_z_AppQ2931ssInterface_1A_facility_req *>(S);
    EXPECT_EQ(CodeSDL(P->Param1, false).Octets, EmptyFacility);
    xReleaseSignal(&S);
  }
}

// What the element decodes to, put into the frame before it is examined as
// the monitor's assignment would, and what the procedure does with it.
struct Component {
  // InvokeID, Problem and Value are read only when Output is the reject's signal; the other cases
  // fill them with 0.
  const char *Name;
  std::function<void(z_GFPAPDU_0K_partialapdu &)> Set;
  xSignalIdStruct *Output; // null: nothing
  // For a reject: its invoke id (-1 for nullID), problem alternative and
  // value.
  int InvokeID, Problem, Value;
};

z_GFPAPDU_0A_apdu &Complete(z_GFPAPDU_0K_partialapdu &P, SDL_Integer Tag) {
  // The decoded contents are freed before the memory is cleared, since clearing first would lose
  // what they point to. Clearing leaves optional fields absent, and the caller then fills the
  // alternative that belongs to Tag.
  yFree_z_GFPAPDU_0K_partialapdu(&P);
  std::memset(static_cast<void *>(&P), 0, sizeof P);
  P.Present = z_GFPAPDU_0V1_apdu;
  P.U.apdu.Present = Tag;
  return P.U.apdu;
}
z_GFPAPDU_0J_incompleteapdu &Incomplete(z_GFPAPDU_0K_partialapdu &P, SDL_Integer Tag, int Id) {
  yFree_z_GFPAPDU_0K_partialapdu(&P);
  std::memset(static_cast<void *>(&P), 0, sizeof P);
  P.Present = z_GFPAPDU_0V0_incompleteapdu;
  P.U.incompleteAPDU.Present = Tag;
  // A negative Id leaves the presence flag cleared. The id is written through incompleteInvoke
  // whatever the tag, which relies on the other alternatives keeping their id and its flag at the
  // same place.
  if (Tag != z_GFPAPDU_0U4_nullapdu && Id >= 0) {
    P.U.incompleteAPDU.U.incompleteInvoke.invokeID = Id;
    P.U.incompleteAPDU.U.incompleteInvoke.invokeIDPresent = SDL_True;
  }
  return P.U.incompleteAPDU;
}
z_GFPAPDU_08_operationop Local(int V) { return ylocalvalueMake_z_GFPAPDU_08_operationop(V); }

TEST_F(GFPTest, EachKindOfComponent) {
  xSignalIdStruct *const Reject = &ySigR_z_AppQ2931ssInterface_1A_facility_req;
  // The accepted numbers are 8889 for an operation and 8888 for an error. The cases use different
  // invoke ids, so a reject carrying the id of an earlier case would fail.
  const Component Cases[] = {
      {"invoke of the accepted operation",
       [](z_GFPAPDU_0K_partialapdu &P) {
         auto &I = Complete(P, z_GFPAPDU_0R0_invokeapdu).U.invokeAPDU;
         I.invokeID = 11;
         I.operationOp = Local(8889);
       },
       &ySigR_z_AppQ2931ssInterface_1T_gfp_invoke_ind, 0, 0, 0},
      {"invoke of another operation",
       [](z_GFPAPDU_0K_partialapdu &P) {
         auto &I = Complete(P, z_GFPAPDU_0R0_invokeapdu).U.invokeAPDU;
         I.invokeID = 12;
         I.operationOp = Local(1);
       },
       Reject, 12, z_GFPAPDU_0T1_invoke, 1},
      {"invoke of a global operation",
       [](z_GFPAPDU_0K_partialapdu &P) {
         auto &I = Complete(P, z_GFPAPDU_0R0_invokeapdu).U.invokeAPDU;
         I.invokeID = 13;
         I.operationOp = yglobalvalueMake_z_GFPAPDU_08_operationop(SDL_True);
       },
       Reject, 13, z_GFPAPDU_0T1_invoke, 1},
      {"return result of the accepted operation",
       [](z_GFPAPDU_0K_partialapdu &P) {
         auto &R = Complete(P, z_GFPAPDU_0R1_returnresultapdu).U.returnResultAPDU;
         R.invokeID = 14;
         R.resultSeqPresent = SDL_True;
         R.resultSeq.operationOp = Local(8889);
       },
       &ySigR_z_AppQ2931ssInterface_1U_gfp_result_ind, 0, 0, 0},
      {"return result without result",
       [](z_GFPAPDU_0K_partialapdu &P) {
         Complete(P, z_GFPAPDU_0R1_returnresultapdu).U.returnResultAPDU.invokeID = 15;
       },
       Reject, 15, z_GFPAPDU_0T1_invoke, 1},
      {"return error of the accepted error",
       [](z_GFPAPDU_0K_partialapdu &P) {
         auto &E = Complete(P, z_GFPAPDU_0R2_returnerrorapdu).U.returnErrorAPDU;
         E.invokeID = 16;
         E.errorOp = ylocalvalueMake_z_GFPAPDU_09_errorop(8888);
       },
       &ySigR_z_AppQ2931ssInterface_1V_gfp_error_ind, 0, 0, 0},
      {"return error of another error",
       [](z_GFPAPDU_0K_partialapdu &P) {
         auto &E = Complete(P, z_GFPAPDU_0R2_returnerrorapdu).U.returnErrorAPDU;
         E.invokeID = 17;
         // 8889 is accepted as an operation but not as an error, which shows that the two are
         // compared with separate numbers.
         E.errorOp = ylocalvalueMake_z_GFPAPDU_09_errorop(8889);
       },
       Reject, 17, z_GFPAPDU_0T3_returnerror, 2},
      {"reject", [](z_GFPAPDU_0K_partialapdu &P) { Complete(P, z_GFPAPDU_0R3_rejectapdu); },
       &ySigR_z_AppQ2931ssInterface_1W_gfp_reject_ind, 0, 0, 0},
      {"incomplete invoke with invoke id",
       [](z_GFPAPDU_0K_partialapdu &P) { Incomplete(P, z_GFPAPDU_0U0_incompleteinvoke, 7); },
       Reject, 7, z_GFPAPDU_0T0_general, 1},
      {"incomplete return result without invoke id",
       [](z_GFPAPDU_0K_partialapdu &P) { Incomplete(P, z_GFPAPDU_0U2_incompletereturnresult, -1); },
       Reject, -1, z_GFPAPDU_0T0_general, 1},
      {"incomplete return result with invoke id",
       [](z_GFPAPDU_0K_partialapdu &P) { Incomplete(P, z_GFPAPDU_0U2_incompletereturnresult, 8); },
       Reject, 8, z_GFPAPDU_0T0_general, 1},
      {"incomplete return error with invoke id",
       [](z_GFPAPDU_0K_partialapdu &P) { Incomplete(P, z_GFPAPDU_0U3_incompletereturnerror, 9); },
       Reject, 9, z_GFPAPDU_0T0_general, 1},
      {"incomplete return error without invoke id",
       [](z_GFPAPDU_0K_partialapdu &P) { Incomplete(P, z_GFPAPDU_0U3_incompletereturnerror, -1); },
       Reject, -1, z_GFPAPDU_0T0_general, 1},
      {"incomplete reject",
       [](z_GFPAPDU_0K_partialapdu &P) { Incomplete(P, z_GFPAPDU_0U1_incompletereject, 3); },
       nullptr, 0, 0, 0},
      {"null APDU", [](z_GFPAPDU_0K_partialapdu &P) { Incomplete(P, z_GFPAPDU_0U4_nullapdu, -1); },
       nullptr, 0, 0, 0},
  };
  for (const Component &C : Cases) {
    SCOPED_TRACE(C.Name);
    Message M(z_AppQ2931ss_0009_facilitymsgid);
    // The message has a call reference and a called number but no calling number, so the invoke
    // case can check that present fields reach the indication and an absent one stays absent.
    M.M.callReference = yMake_z_AppQ2931ss_01_callreference(SDL_True, 33);
    SetCalled(M.M, 1, 1, Digits("12"));
    AddFacility(M.M, {0xA1});
    Push(FacilityFrame(M.M));
    auto *F = reinterpret_cast<yVDef_z_Q2931ssTypes_0M_processfacilityind *>(Instance.ActivePrd);
    // Stopped before the element's first test, the decoded element replaced.
    ASSERT_TRUE(RunUntil([&](xPrdNode P) { return P == &F->Head && P->RestartAddress == 24; }));
    C.Set(F->parapdu);
    z_GFPAPDU_0A_apdu Sent{};
    bool SawReject = false;
    RunUntil([&](xPrdNode P) {
      // A reject can leave from either of two places, 47 or 55. The apdu is copied at the stop
      // because the frame is not to be read once the procedure has returned.
      if (P == &F->Head && (P->RestartAddress == 47 || P->RestartAddress == 55)) {
        Sent = F->apdu;
        SawReject = true;
      }
      return false;
    });
    std::vector<xSignalNode> Out = TakeOutputs();
    if (C.Output == nullptr) {
      EXPECT_TRUE(Out.empty());
      continue;
    }
    // Ends the test on any other number of signals, as the lines below use Out[0].
    ASSERT_EQ(Out.size(), 1u);
    EXPECT_EQ(Out[0]->NameNode, C.Output);
    // Compared both ways: an accepted component must not pass a reject stop, and a rejected one
    // must.
    EXPECT_EQ(SawReject, C.Output == Reject);
    if (C.Output == Reject) {
      const z_GFPAPDU_0H_rejectapdu &R = Sent.U.rejectAPDU;
      EXPECT_EQ(Sent.Present, z_GFPAPDU_0R3_rejectapdu);
      if (C.InvokeID < 0) {
        EXPECT_EQ(R.invokeID.Present, z_GFPAPDU_0S1_nullid);
      } else {
        EXPECT_EQ(R.invokeID.Present, z_GFPAPDU_0S0_invokeid);
        EXPECT_EQ(R.invokeID.U.invokeID, C.InvokeID);
      }
      EXPECT_EQ(R.problem.Present, C.Problem);
      // Read through general whichever problem alternative is set, which relies on the
      // alternatives holding their value at the same place.
      EXPECT_EQ(R.problem.U.general, C.Value);
    }
    if (C.Output == &ySigR_z_AppQ2931ssInterface_1T_gfp_invoke_ind) {
      auto *S = reinterpret_cast<yPDef_z_AppQ2931ssInterface_1T_gfp_invoke_ind *>(Out[0]);
      EXPECT_EQ(S->Param1.invoke.invokeID, 11);
      EXPECT_TRUE(S->Param1.callReferencePresent);
      EXPECT_EQ(S->Param1.callReference.cRValue, 33);
      EXPECT_TRUE(S->Param1.calledPartyNumberPresent);
      EXPECT_EQ(CharsOf(S->Param1.calledPartyNumber.contents.U.numberDigits), "12");
      EXPECT_FALSE(S->Param1.callingPartyNumberPresent);
    }
    for (xSignalNode S : Out) xReleaseSignal(&S);
  }
}

} // namespace
