// The operators First, Last, Succ, Pred and Num of the enumerations: bodies
// run in an operator frame of a stand-in instance, their symbols under the
// monitor, and their descriptors and symbol tables.
#include "tests/q2931/q2931_fixture.h"
#include "monitor/monsysd.h"

namespace {

// An operator called from a stand-in instance that is not in the ready
// queue (so a decision error reports without changing any real instance).
class OperatorCall {
 public:
  // The body runs after every member is initialised, so the address of Type is already good here,
  // although Type is declared after Instance. The pointer goes into this very object, so a copy of
  // an OperatorCall would still name the Type of the first one.
  OperatorCall() { Instance.NameNode = &Type; }
  // A call that stopped early, by a decision error or by stepping, still has its frame linked to
  // Instance. The frame points at Result, so it has to be released before this object goes away.
  // After a finished call the loop does nothing.
  ~OperatorCall() {
    while (Instance.ActivePrd != nullptr) xReleasePrd(&Instance);
  }
  // Fills a frame by hand the way a caller would: the operand by value, the result through a
  // pointer to this object's member. The frame is linked to Instance before its body runs, since
  // the other methods find it through ActivePrd. The tests expect 0 when the operator ran to its
  // return and 1 when it stopped before that.
  int Start(xPrdIdStruct &Op, SDL_Integer Operand) {
    xPrdNode Frame = xGetPrd(&Op);
    auto *F = reinterpret_cast<xEnumOpFrame *>(Frame);
    F->par1 = Operand;
    F->Result = &Result;
    xAddPrdCall(Frame, &Instance, -1, 0);
    return Frame->RestartPRD(&Instance, Frame);
  }
  // Needs a call that has stopped: ActivePrd is followed without a check, and it is null once the
  // operator has returned. RestartAddress has the same precondition.
  int Resume() { return Instance.ActivePrd->RestartPRD(&Instance, Instance.ActivePrd); }
  int RestartAddress() const { return Instance.ActivePrd->RestartAddress; }
  bool Finished() const { return Instance.ActivePrd == nullptr; }

  xPrsStruct Instance{};
  xPrsIdStruct Type{.Id = {.EC = xProcessEC, .Name = "Caller"}};
  // No operator gives -99 for the operands used here, so finding it afterwards shows that the body
  // stored no result.
  SDL_Integer Result = -99;
};

// Runs operator Op of Sort on Operand to the end; the report printed.
SDL_Integer Apply(xSortIdNode Sort, xEnumOp Op, SDL_Integer Operand,
                  std::string *Printed = nullptr) {
  // Apply is for calls that run to their end, including those that report the SDL error
  // expression. An operand that leads to a decision error would fail the two expectations below,
  // so that test drives OperatorCall itself.
  OperatorCall Call;
  Output Out;
  int R = Call.Start(Sort->Family->Operators[Op], Operand);
  std::string Text = Out.Take();
  if (Printed != nullptr) *Printed = Text;
  EXPECT_EQ(R, 0) << Sort->Id.Name << " " << xEnumOpName[Op];
  EXPECT_TRUE(Call.Finished());
  // An error reported by this call must not be left pending for the next one, since the tests
  // apply many operators in a row.
  xSysD.ErrorPending = 0;
  return Call.Result;
}

// Every enumeration with operators in the registered packages.
std::vector<xSortIdNode> Enumerations() {
  // Looks exactly two levels deep, at the direct children of each node under the symbol table's
  // root. A sort nested any deeper would not be collected.
  std::vector<xSortIdNode> R;
  for (xIdNode P = xSymbolTableIdRec.Id.First; P != nullptr; P = P->Suc)
    for (xIdNode N = P->First; N != nullptr; N = N->Suc)
      if (N->EC == xSortEC) {
        // The cast is valid only after the class check above it. Family is tested before Operators
        // because it is followed to reach them.
        auto *S = xDesc<xSortIdStruct>(N);
        if (S->SortType == xEnum && S->Family != nullptr && S->Family->Operators != nullptr)
          R.push_back(S);
      }
  return R;
}

const std::string kSdlError = "\nUser specified error: SDL error expression found\n";

using OpsTest = SortTest;

TEST_F(OpsTest, NumGivesTheDeclaredNumber) {
  // Position is what the literal constants hold, counted from 0 in declaration order, and Number
  // is what Num must answer. The two differ wherever the numbers have gaps: call states have 25,
  // 61 and 62 among theirs, and unknownmsgid has 255.
  struct Case {
    xSortIdStruct &Sort;
    SDL_Integer Position;
    SDL_Integer Number;
  } Cases[] = {
      {ySrtR_z_AppQ2931ss_00_messagetype, z_AppQ2931ss_000J_unknownmsgid, 255},
      {ySrtR_z_AppQ2931ss_00_messagetype, z_AppQ2931ss_0009_facilitymsgid, 98},
      {ySrtR_z_AppQ2931ss_00_messagetype, z_AppQ2931ss_0002_setupmsgid, 5},
      {ySrtR_z_AppQ2931ss_00_messagetype, z_AppQ2931ss_0000_alertingmsgid, 1},
      {ySrtR_z_AppQ2931ss_03_cbrrate, z_AppQ2931ss_03A_cbrn64k, 128},
      {ySrtR_z_AppQ2931ss_03_cbrrate, z_AppQ2931ss_03B_cbrn8k, 129},
      {ySrtR_z_AppQ2931ss_03_cbrrate, z_AppQ2931ss_030_cbr64k, 1},
      {ySrtR_z_AppQ2931ss_02_aal1subtype, z_AppQ2931ss_023_aal1subtype4, 4},
      {ySrtR_z_AppQ2931ss_08_sscstype, z_AppQ2931ss_083_framerelaysscs, 4},
      {ySrtR_z_AppQ2931ss_0D_bearerclass, z_AppQ2931ss_0D2_bcobx, 16},
      {ySrtR_z_AppQ2931ss_0J_highlayerinformationtype,
       z_AppQ2931ss_0J2_vendorspecificapplicationidentifier, 3},
      {ySrtR_z_AppQ2931ss_0G_susceptibilitytoclipping, z_AppQ2931ss_0G0_issusceptibletoclipping, 0},
      {ySrtR_z_AppQ2931ss_0L_uil2protocolid, z_AppQ2931ss_0LB_isoiec7776, 17},
      {ySrtR_z_AppQ2931ss_0Q_uil3protocolid, z_AppQ2931ss_0Q5_isoiectr9577, 16},
      {ySrtR_z_AppQ2931ss_0S_uil3pdefaultpacketsize, z_AppQ2931ss_0S8_defaultpacketsize4096, 12},
      {ySrtR_z_AppQ2931ss_0Y_callstate, z_AppQ2931ss_0Y5_callpresent, 6},
      {ySrtR_z_AppQ2931ss_0Y_callstate, z_AppQ2931ss_0YC_overlapreceiving, 25},
      {ySrtR_z_AppQ2931ss_0Y_callstate, z_AppQ2931ss_0YD_restartrequest, 61},
      {ySrtR_z_AppQ2931ss_0Y_callstate, z_AppQ2931ss_0YE_restartstate, 62},
      {ySrtR_z_AppQ2931ss_0Y_callstate, z_AppQ2931ss_0Y4_calldelivered, 4},
      {ySrtR_z_AppQ2931ss_0Z_typeofnumber, z_AppQ2931ss_0Z5_abbreviatednumber, 6},
      {ySrtR_z_AppQ2931ss_10_numberingplanidentification, z_AppQ2931ss_102_privatenumberingplan,
       33},
      {ySrtR_z_AppQ2931ss_1G_endpointstate, z_AppQ2931ss_1G2_partyalertingdelivered, 4},
      {ySrtR_z_AppQ2931ss_1G_endpointstate, z_AppQ2931ss_1G5_activepartystate, 10},
      {ySrtR_z_AppQ2931ss_1G_endpointstate, z_AppQ2931ss_1G7_droppartyreceived, 12},
      {ySrtR_z_AppQ2931ss_1L_oamf5flowindicator, z_AppQ2931ss_1L2_percent1, 4},
      {ySrtR_z_AppQ2931ss_1O_typeofnetwork, z_AppQ2931ss_1O1_nationalnetworkidentification, 2},
      {ySrtR_z_AppQ2931ss_1P_networkidentificationplan,
       z_AppQ2931ss_1P2_datanetworkidentificationcode, 3},
      {ySrtR_z_AppQ2931ss_1X_locationside, z_AppQ2931ss_1X6_nolocation, 6},
      {ySrtR_z_AppQ2931ss_1N_restartindicator, z_AppQ2931ss_1N2_allvc, 2},
      {ySrtR_z_IntQ2931ss_2_ieactionindicator, z_IntQ2931ss_26_ieainotsignificant, 8},
      {ySrtR_z_IntQ2931ss_2_ieactionindicator, z_IntQ2931ss_25_ieaireserved, 5},
      {ySrtR_z_AdmQ2931ss_1_supportedprotocol, z_AdmQ2931ss_11_q2971supported, 1},
      {ySrtR_z_GFPAPDU_05_transport_qos, z_GFPAPDU_053_bearerrelated, 3},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(Apply(&C.Sort, xOpNum, C.Position), C.Number) << C.Sort.Id.Name << " " << C.Position;
}

TEST_F(OpsTest, NumOfLocationSideAndRestartIndicatorIsThePosition) {
  // For these sorts number and position agree, so every literal can be checked in a loop without a
  // table. With three literals, for example, the operands 0, 1 and 2 must give 0, 1 and 2.
  for (xSortIdStruct *S :
       {&ySrtR_z_AppQ2931ss_1X_locationside, &ySrtR_z_AppQ2931ss_1N_restartindicator,
        &ySrtR_z_AdmQ2931ss_0_typeofreferencepoint})
    for (int32_t K = 0; K < S->Family->LiteralCount; ++K) EXPECT_EQ(Apply(S, xOpNum, K), K);
}

// For every enumeration of every package: First and Last ignore the
// operand; Succ and Pred step by position; Succ of the last and Pred of the
// first report the SDL error expression and give position 0.
TEST_F(OpsTest, FirstLastSuccPredOfEveryEnumeration) {
  std::vector<xSortIdNode> All = Enumerations();
  // The sum is 43. Adding or removing an enumeration that has operators changes it, and the check
  // also keeps the loop below from passing on an empty list.
  EXPECT_EQ(All.size(), 34u + 2u + 1u + 6u);
  for (xSortIdNode S : All) {
    const int32_t N = S->Family->LiteralCount;
    SCOPED_TRACE(S->Id.Name);
    // The last two operands lie outside the literals on either side. First and Last must still
    // finish normally, which Apply checks, whereas Num stops with a decision error on such a
    // value.
    for (SDL_Integer Operand : {0, N - 1, N + 5, -3}) {
      EXPECT_EQ(Apply(S, xOpFirst, Operand), 0);
      EXPECT_EQ(Apply(S, xOpLast, Operand), N - 1);
    }
    // Walks the N - 1 neighbouring pairs, so the ends are left to the checks below. A sort of two
    // literals gives one round: Succ of 0 is 1 and Pred of 1 is 0.
    for (int32_t K = 0; K + 1 < N; ++K) {
      EXPECT_EQ(Apply(S, xOpSucc, K), K + 1);
      EXPECT_EQ(Apply(S, xOpPred, K + 1), K);
    }
    // Position 0 alone would look like an ordinary answer, so the printed report is checked as
    // well. Apply overwrites Printed on each call, so the second search sees the text of Pred and
    // not that of Succ.
    std::string Printed;
    EXPECT_EQ(Apply(S, xOpSucc, N - 1, &Printed), 0);
    EXPECT_NE(Printed.find(kSdlError), std::string::npos);
    EXPECT_EQ(Apply(S, xOpPred, 0, &Printed), 0);
    EXPECT_NE(Printed.find(kSdlError), std::string::npos);
  }
}

TEST_F(OpsTest, SuccFollowsPositionsNotNumbers) {
  // The pairs sit where numbers jump. After ieaireserved, numbered 5, comes ieainotsignificant,
  // numbered 8, and after partyalertingmsgid comes unknownmsgid, numbered 255. Adding 1 to the
  // number would miss both.
  EXPECT_EQ(Apply(&ySrtR_z_AppQ2931ss_03_cbrrate, xOpSucc, z_AppQ2931ss_035_cbr97728k),
            z_AppQ2931ss_036_cbr2048k);
  EXPECT_EQ(
      Apply(&ySrtR_z_AppQ2931ss_00_messagetype, xOpSucc, z_AppQ2931ss_000I_partyalertingmsgid),
      z_AppQ2931ss_000J_unknownmsgid);
  EXPECT_EQ(Apply(&ySrtR_z_AppQ2931ss_0Y_callstate, xOpSucc, z_AppQ2931ss_0YB_releaseindication),
            z_AppQ2931ss_0YC_overlapreceiving);
  EXPECT_EQ(Apply(&ySrtR_z_AppQ2931ss_1L_oamf5flowindicator, xOpPred, z_AppQ2931ss_1L2_percent1),
            z_AppQ2931ss_1L1_percent01);
  EXPECT_EQ(Apply(&ySrtR_z_IntQ2931ss_2_ieactionindicator, xOpSucc, z_IntQ2931ss_25_ieaireserved),
            z_IntQ2931ss_26_ieainotsignificant);
}

TEST_F(OpsTest, AnOperandOutsideTheLiteralsIsADecisionError) {
  // A value above the literals and a negative one are described with different words in the
  // report, so each has its own expected text.
  struct Case {
    SDL_Integer Operand;
    const char *ValueText;
  } Cases[] = {{20, "Enumeration type out of range"}, {-1, "Erroneous value"}};
  for (const Case &C : Cases) {
    const SDL_Integer Operand = C.Operand;
    OperatorCall Call;
    Output Out;
    int R = Call.Start(ySrtR_z_AppQ2931ss_00_messagetype.Family->Operators[xOpNum], Operand);
    std::string Printed = Out.Take();
    // Here 1 means that the operator stopped for good, unlike the SDL error expression of Succ and
    // Pred, after which the operator returns 0 and delivers position 0. The frame left behind is
    // released by the destructor of Call.
    EXPECT_EQ(R, 1);
    EXPECT_FALSE(Call.Finished()); // the frame stays: the operator never returns
    EXPECT_EQ(Call.Result, -99);
    EXPECT_NE(Printed.find("\nError in SDL Decision: Value is " + std::string(C.ValueText) + ":\n"),
              std::string::npos)
        << Printed;
    EXPECT_NE(Printed.find("\nEntering decision error state\n"), std::string::npos);
    xSysD.ErrorPending = 0;
  }
}

// Stepping symbol by symbol: Succ of a two-literal sort stops before the
// decision (1) and before the answer's return symbol (2 or 3); resumed
// there it gives the result without tracing the decision again.
TEST_F(OpsTest, StopsBeforeEachSymbolAndResumesThere) {
  for (SDL_Integer Operand : {0, 1}) {
    OperatorCall Call;
    // Set once for both stops below: Start halts at symbol 1 and the first Resume at the answer's
    // symbol, which is 2 for operand 0 and 3 for operand 1.
    xMonD.StepSymbolCount = 1;
    Output Out;
    EXPECT_EQ(Call.Start(ySrtR_z_AppQ2931ss_1C_vpassociatedsignalling.Family->Operators[xOpSucc],
                         Operand),
              1);
    EXPECT_EQ(Call.RestartAddress(), 1);
    EXPECT_EQ(Call.Resume(), 1);
    EXPECT_EQ(Call.RestartAddress(), Operand + 2);
    // With stepping off the next Resume runs through to the return instead of halting again.
    xMonD.StepSymbolCount = 0;
    // 99 is no literal of this sort. If the decision were evaluated a second time, the call could
    // not end with the result expected below.
    reinterpret_cast<xEnumOpFrame *>(Call.Instance.ActivePrd)->par1 = 99; // not looked at again
    EXPECT_EQ(Call.Resume(), 0);
    Out.Take();
    EXPECT_TRUE(Call.Finished());
    // Operand 0 steps to 1. Operand 1 is the last literal, so it takes the error branch and gives
    // 0, which is why ErrorPending is cleared afterwards.
    EXPECT_EQ(Call.Result, Operand == 0 ? 1 : 0);
    xSysD.ErrorPending = 0;
  }
  // First stops once, before its return symbol.
  OperatorCall Call;
  xMonD.StepSymbolCount = 1;
  EXPECT_EQ(Call.Start(ySrtR_z_AppQ2931ss_1G_endpointstate.Family->Operators[xOpLast], 0), 1);
  xMonD.StepSymbolCount = 0;
  EXPECT_EQ(Call.Resume(), 0);
  EXPECT_EQ(Call.Result, z_AppQ2931ss_1G7_droppartyreceived);
}

TEST_F(OpsTest, FramesReturnToTheOperatorsFreeList) {
  xPrdIdStruct &Num = ySrtR_z_AppQ2931ss_1G_endpointstate.Family->Operators[xOpNum];
  // This first call makes sure that the free list holds a frame, whatever ran before. Its head is
  // then remembered.
  Apply(&ySrtR_z_AppQ2931ss_1G_endpointstate, xOpNum, 3);
  xPrdNode Kept = *Num.AvailPrdList;
  ASSERT_NE(Kept, nullptr);
  OperatorCall Call;
  Call.Start(Num, 4);
  EXPECT_EQ(Call.Result, 7);
  // The second call must have taken the remembered frame and put it back at the head; a newly made
  // frame would be at the head instead. Call.Result can still be read, as it lives in Call and not
  // in the frame.
  EXPECT_EQ(*Num.AvailPrdList, Kept);
}

TEST_F(OpsTest, SymbolTablesGiveKindsPerSymbol) {
  xSortFamily &F = *ySrtR_z_AppQ2931ss_1G_endpointstate.Family;
  std::vector<int> Kinds;
  // Goes one symbol past the end on purpose. This sort has 8 literals, so Succ has the decision at
  // symbol 1 and the answers at 2 to 9, and symbol 10 must give kind 29 with an empty text.
  for (int Symbol = 0; Symbol <= 10; ++Symbol) {
    // Starts at -1 so that a table function that leaves the kind unset shows up in the comparison.
    int Kind = -1;
    const char *Text = F.Operators[xOpSucc].yRef(Symbol, &Kind);
    Kinds.push_back(Kind);
    if (Kind == 29)
      EXPECT_STREQ(Text, "");
    else
      EXPECT_EQ(std::string(Text).rfind("#QRVREF(TEXT,", 0), 0u) << Text;
  }
  EXPECT_EQ(Kinds, (std::vector<int>{0, 9, 23, 23, 23, 23, 23, 23, 23, 23, 29}));
  int Kind = -1;
  // First has no decision, so its return is symbol 1 and symbol 2 is already past the end.
  F.Operators[xOpFirst].yRef(1, &Kind);
  EXPECT_EQ(Kind, 23);
  F.Operators[xOpFirst].yRef(2, &Kind);
  EXPECT_EQ(Kind, 29);
  // Every symbol of one operator refers to the same place.
  int K1, K2;
  // Symbols 0 and 9 are the two ends of Num's table for 8 literals. K1 and K2 just receive the
  // kinds, which are not compared here.
  EXPECT_STREQ(F.Operators[xOpNum].yRef(0, &K1), F.Operators[xOpNum].yRef(9, &K2));
}

// The named bodies and symbol tables are the ones the descriptors hold, and
// the descriptors carry what the monitor reads.
TEST_F(OpsTest, DescriptorsNameTheBodiesAndTables) {
  // Holds one function of each sort for First, Num and the table of Succ. A descriptor wired to
  // the functions of another sort would differ from its row.
  struct Case {
    xSortIdStruct &Sort;
    xPRD First, Num;
    xRefFunc RefSucc;
  } Cases[] = {
      {ySrtR_z_AppQ2931ss_00_messagetype, z_AppQ2931ss_000W_first, z_AppQ2931ss_0010_num,
       yRef_z_AppQ2931ss_000Y_succ},
      {ySrtR_z_AppQ2931ss_02_aal1subtype, z_AppQ2931ss_02H_first, z_AppQ2931ss_02L_num,
       yRef_z_AppQ2931ss_02J_succ},
      {ySrtR_z_AppQ2931ss_03_cbrrate, z_AppQ2931ss_03O_first, z_AppQ2931ss_03S_num,
       yRef_z_AppQ2931ss_03Q_succ},
      {ySrtR_z_AppQ2931ss_0D_bearerclass, z_AppQ2931ss_0DF_first, z_AppQ2931ss_0DJ_num,
       yRef_z_AppQ2931ss_0DH_succ},
      {ySrtR_z_AppQ2931ss_0G_susceptibilitytoclipping, z_AppQ2931ss_0GE_first, z_AppQ2931ss_0GI_num,
       yRef_z_AppQ2931ss_0GG_succ},
      {ySrtR_z_AppQ2931ss_0J_highlayerinformationtype, z_AppQ2931ss_0JG_first, z_AppQ2931ss_0JK_num,
       yRef_z_AppQ2931ss_0JI_succ},
      {ySrtR_z_AppQ2931ss_0L_uil2protocolid, z_AppQ2931ss_0LO_first, z_AppQ2931ss_0LS_num,
       yRef_z_AppQ2931ss_0LQ_succ},
      {ySrtR_z_AppQ2931ss_0Y_callstate, z_AppQ2931ss_0YR_first, z_AppQ2931ss_0YV_num,
       yRef_z_AppQ2931ss_0YT_succ},
      {ySrtR_z_AppQ2931ss_0Z_typeofnumber, z_AppQ2931ss_0ZI_first, z_AppQ2931ss_0ZM_num,
       yRef_z_AppQ2931ss_0ZK_succ},
      {ySrtR_z_AppQ2931ss_10_numberingplanidentification, z_AppQ2931ss_10F_first,
       z_AppQ2931ss_10J_num, yRef_z_AppQ2931ss_10H_succ},
      {ySrtR_z_AppQ2931ss_16_screeningindicator, z_AppQ2931ss_16G_first, z_AppQ2931ss_16K_num,
       yRef_z_AppQ2931ss_16I_succ},
      {ySrtR_z_AppQ2931ss_1C_vpassociatedsignalling, z_AppQ2931ss_1CE_first, z_AppQ2931ss_1CI_num,
       yRef_z_AppQ2931ss_1CG_succ},
      {ySrtR_z_AppQ2931ss_1G_endpointstate, z_AppQ2931ss_1GK_first, z_AppQ2931ss_1GO_num,
       yRef_z_AppQ2931ss_1GM_succ},
      {ySrtR_z_AppQ2931ss_1L_oamf5flowindicator, z_AppQ2931ss_1LF_first, z_AppQ2931ss_1LJ_num,
       yRef_z_AppQ2931ss_1LH_succ},
      {ySrtR_z_AppQ2931ss_1X_locationside, z_AppQ2931ss_1XJ_first, z_AppQ2931ss_1XN_num,
       yRef_z_AppQ2931ss_1XL_succ},
      {ySrtR_z_AdmQ2931ss_0_typeofreferencepoint, z_AdmQ2931ss_0E_first, z_AdmQ2931ss_0I_num,
       yRef_z_AdmQ2931ss_0G_succ},
      {ySrtR_z_AdmQ2931ss_1_supportedprotocol, z_AdmQ2931ss_1E_first, z_AdmQ2931ss_1I_num,
       yRef_z_AdmQ2931ss_1G_succ},
      {ySrtR_z_GFPAPDU_05_transport_qos, z_GFPAPDU_05G_first, z_GFPAPDU_05K_num,
       yRef_z_GFPAPDU_05I_succ},
      {ySrtR_z_IntQ2931ss_0_msgactionindicator, z_IntQ2931ss_0H_first, z_IntQ2931ss_0L_num,
       yRef_z_IntQ2931ss_0J_succ},
      {ySrtR_z_IntQ2931ss_9_checkresulttype, z_IntQ2931ss_9L_first, z_IntQ2931ss_9P_num,
       yRef_z_IntQ2931ss_9N_succ},
      {ySrtR_z_IntQ2931ss_B_usagetype, z_IntQ2931ss_BG_first, z_IntQ2931ss_BK_num,
       yRef_z_IntQ2931ss_BI_succ},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Sort.Id.Name);
    xPrdIdStruct *Ops = C.Sort.Family->Operators;
    const int32_t N = C.Sort.Family->LiteralCount;
    EXPECT_EQ(Ops[xOpFirst].Assoc_Function, C.First);
    EXPECT_EQ(Ops[xOpNum].Assoc_Function, C.Num);
    EXPECT_EQ(Ops[xOpSucc].yRef, C.RefSucc);
    for (int I = 0; I < 5; ++I) {
      EXPECT_EQ(Ops[I].Id.EC, xOperatorEC);
      EXPECT_STREQ(Ops[I].Id.Name, xEnumOpName[I]);
      EXPECT_EQ(Ops[I].Id.Parent, C.Sort.Id.Parent); // the package, not the sort
      // First and Last are the two lowest operator indices and have a single symbol after the
      // start. The others have one decision and one answer per literal, so 8 literals give 9.
      EXPECT_EQ(Ops[I].MaxSymbolNumber, I <= xOpLast ? 1 : N + 1);
      // All five operators share one frame layout, which is what lets OperatorCall cast any of
      // their frames to xEnumOpFrame.
      EXPECT_EQ(Ops[I].VarSize, sizeof(xEnumOpFrame));
      // The parameters of all the operators lie in one flat array, two entries each: the operand,
      // then the result. Operator 3 has entries 6 and 7.
      xVarIdStruct &Par = C.Sort.Family->OperatorParameters[2 * I];
      xVarIdStruct &Res = C.Sort.Family->OperatorParameters[2 * I + 1];
      EXPECT_STREQ(Par.Id.Name, "par1");
      EXPECT_EQ(Par.TypeNode, &C.Sort);
      EXPECT_STREQ(Res.Id.Name, "OperatorResult!");
      // The frame holds a pointer to the caller's result and not the value itself, matching how
      // OperatorCall::Start sets it.
      EXPECT_EQ(Res.IsAddress, 1);
      // Num is the one operator that leaves the sort and answers with an integer. The other four
      // give a literal of the sort itself.
      EXPECT_EQ(Res.TypeNode, I == xOpNum ? &xSrtR_SDL_Integer : &C.Sort);
      EXPECT_EQ(Par.Id.Parent, &Ops[I].Id);
    }
  }
}

} // namespace
