// The access point's checks. Symbol numbers in brackets.
//
//   checkMsg(gen): the message kind (5)?
//     addid: res := pn_9_1_3(gen) (6, 1); return res (7)
//     setupid: res := n_5_1(gen) (8, 2); res = OK (9)? true: res :=
//       n_5_2_1(gen) (10, 3), return res (11); false: return res (12)
//     alertid, conid, procid: res := n_5_2_3_2(gen) (13, 4); return res (14)
//     any other kind: the decision error
//   n_5_1(gen): res := pn_9_1_1(gen) (6, 1), res = OK (7)? then n_5_1_2 (8,
//     2, 9), n_5_1_3 (10, 3, 11), n_5_1_4 (12, 4, 13), each going on when
//     OK and returning res otherwise (19, 18, 17, 16); res := n_5_1_5(gen)
//     (14, 5); return res (15)
//   a member of the family with n queries: loc := gen2Loc(gen) (2n + 2,
//     n + 1); for query i: its remote call with loc (2n + 2 + i), its
//     answer (i), the decision on it (n + 1 + i): true: outgen!cause := the
//     query's cause (3n + 4 for query n, 4n + 7 - i for the others),
//     outgen!call_reference := gen!call_reference (3n + 5),
//     outgen!endpoint_reference := gen!endpoint_reference (3n + 6), return
//     ClearCall (3n + 7); false: the next query; after the last, return OK
//     (3n + 3). The row that asks No_Route_To_Destination decides true too
//     when ptt has no trunk for gen!cdpn.
#include "q2971/types/netapchecks.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "q2971/types/netapprocs.h"

// Drives each check as a constexpr table of steps that xQRun walks from a given first step. The
// tables of the query-asking checks are generated from short row lists, while those of checkMsg
// and n_5_1 are written out by hand and call the others. A callee's answer lands in the caller's
// res, and a decision step picks the next index from it. When a query clears the call, the cause
// and both references are in the instance's outgen before ClearCall is returned, so a caller finds
// the reason there. Steps count from 0 and symbols from 1, so each index is one less than its
// symbol number.
#define yAP yPrsR_z_Q2971Types_00005_netap_pt

namespace {

using yQ = xQContext;
constexpr xQResult yOK = z_Q2971Interface_4J0_ok, yClearCall = z_Q2971Interface_4J4_clearcall;

// Points into the instance's own variables, so what a check writes to outgen outlives the check's
// frame.
xQGen *yOutgen(xPrsNode VarP) { return &xVarsOf<yNetAP>(VarP)->outgen; }
// Start hook of the two checks that have a res: it holds OK before the first callee has answered.
void yStartRes(yQ &C) { C.As<yNAPCheckWithRes>().res = yOK; }

// ---------------------------------------------------------------------------
// The family.

struct yRow {
  // Dereferenced as a template argument in yFamily, so it has to name an object with static
  // storage.
  const xTPQuery *Query;
  SDL_Integer Cause;
  bool OrUnrouted; // also true when ptt has no trunk for gen!cdpn
};

// Decides on the answer of row I. With N = 3 the rows' cause steps are 17, 16 and 12, and a "no"
// leads to 9 (query 2), 10 (query 3) or 11 (return OK). These formulas must stay in step with the
// indices that yFamily fills.
template <const auto &Rows, size_t I>
int yDecideRow(yQ &C) {
  constexpr int N = static_cast<int>(std::size(Rows));
  constexpr int i = static_cast<int>(I) + 1;
  constexpr int Cause = i == N ? 3 * N + 3 : 4 * N + 6 - i; // the cause step's index
  constexpr int Next = i == N ? 3 * N + 2 : 2 * N + 2 + i;  // the next query's call, or OK
  bool Yes = C.Got() != 0;
  // The routing table is consulted after a "no" from the query, so either condition alone is
  // enough to clear the call.
  if (!Yes && Rows[I].OrUnrouted)
    Yes = xVarsOf<yNetAP>(C.VarP)->ptt.A[C.F.gen.cdpn] == z_Q2971Interface_4I4_notrunk;
  return C.If(Yes, Cause, Next);
}

// One function serves two neighbouring symbols; Call selects the call reference, otherwise the
// endpoint reference is copied.
void yOutgenReferences(yQ &C, bool Call) {
  if (Call) {
    C.Outgen->call_reference = C.F.gen.call_reference;
    xAssigned("outgen!call_reference := ", &C.Outgen->call_reference,
              &ySrtR_z_Q2971Interface_4L_cr_ie);
  } else {
    C.Outgen->endpoint_reference = C.F.gen.endpoint_reference;
    xAssigned("outgen!endpoint_reference := ", &C.Outgen->endpoint_reference,
              &ySrtR_z_Q2971Interface_4M_er_ie);
  }
}

// The steps of a member in symbol order (step k is symbol k + 1).
template <const auto &Rows, size_t... I>
constexpr auto yFamily(std::index_sequence<I...>) {
  // For N = 3 the 18 steps are: answers 0 to 2, loc 3, decisions 4 to 6, the gen2Loc call 7,
  // queries 8 to 10, return OK 11, the last row's cause 12, the references 13 and 14, return
  // ClearCall 15, and the causes of rows 2 and 1 at 16 and 17.
  constexpr int N = sizeof...(I);
  std::array<xQStep, 4 * N + 6> S{};
  ((S[I] = xQTake(N + static_cast<int16_t>(I) + 1)), ...);
  // Only reports the assignment, since gen2Loc's result is already in the frame's yLoc; then it
  // goes on to the first query at 2N + 2.
  S[N] = xStepTask<yQ>(
      [](yQ &C) { xAssigned("loc := ", &C.F.yLoc, &ySrtR_z_Q2971Interface_4H_location); },
      2 * N + 2);
  ((S[N + 1 + I] = xQOn(yDecideRow<Rows, I>)), ...);
  // The argument N is the step that takes up again after gen2Loc returns, the loc report above.
  S[2 * N + 1] = xQLoc<yPrdR_z_Q2971Types_00005S_gen2loc>(N);
  ((S[2 * N + 2 + I] = xQAsk<*Rows[I].Query>(static_cast<int16_t>(I))), ...);
  S[3 * N + 2] = xQReturn<yOK>();
  // The last row's cause sits directly before the reference steps; the causes of the other rows
  // lie behind the return and jump back to 3N + 4.
  S[3 * N + 3] = xQCause<Rows[N - 1].Cause>(3 * N + 4);
  S[3 * N + 4] = xStepTask<yQ>([](yQ &C) { yOutgenReferences(C, true); });
  S[3 * N + 5] = xStepTask<yQ>([](yQ &C) { yOutgenReferences(C, false); });
  S[3 * N + 6] = xQReturn<yClearCall>();
  ((I + 1 < N ? (S[4 * N + 5 - I] = xQCause<Rows[I].Cause>(3 * N + 4), 0) : 0), ...);
  return S;
}
// One array per row list, with static storage, because the check's record keeps a pointer to its
// data.
template <const auto &Rows>
constexpr auto yFamilySteps = yFamily<Rows>(std::make_index_sequence<std::size(Rows)>());
// START goes on with the call of gen2Loc.
template <const auto &Rows>
constexpr int16_t yFamilyFirst = 2 * static_cast<int16_t>(std::size(Rows)) + 1;

// Row order is priority: the first query that says yes sets the cause and the later ones are not
// asked. Moving a row also changes its symbol numbers. With these eight rows the table has 38
// steps, starts at step 17 and has the first row's cause at step 37.
constexpr yRow yRows_pn_9_1_3[] = {
    {&xTP_Unassigned_Number, z_Q2971Interface_480_no1, false},
    {&xTP_No_Route_To_Destination, z_Q2971Interface_481_no3, true},
    {&xTP_Number_Changed, z_Q2971Interface_485_no22, false},
    {&xTP_Invalid_Number_Format, z_Q2971Interface_486_no28, false},
    {&xTP_Quality_Of_Service_Unavailable, z_Q2971Interface_48F_no49, false},
    {&xTP_User_Cell_Rate_Unavailable, z_Q2971Interface_48B_no37, false},
    {&xTP_Bearer_Capability_Not_Presently_Available, z_Q2971Interface_48H_no58, false},
    {&xTP_Ressources_Unavailable, z_Q2971Interface_48E_no47, false}};
// A single row is first and last at once, so its decision leads to step 6 for the cause or to step
// 5 for OK, in a table of 10 steps.
constexpr yRow yRows_pn_9_1_1[] = {
    {&xTP_Backward_Cell_Rate_Not_Zero, z_Q2971Interface_48K_no73, false}};
// If the second and third queries are both switched on, the call is cleared with no45, not no35.
constexpr yRow yRows_n_5_1_2[] = {
    {&xTP_VP_Associated_Signalling_Field_Not_Supported, z_Q2971Interface_48A_no36, false},
    {&xTP_No_VPCIVCI_Available, z_Q2971Interface_48D_no45, false},
    {&xTP_Indicated_VPCIVCI_Not_Available, z_Q2971Interface_489_no35, false}};
// The same two queries and causes, in the same order, also stand in pn_9_1_3 for ADD PARTY; a
// change here does not reach that list.
constexpr yRow yRows_n_5_1_3[] = {
    {&xTP_Quality_Of_Service_Unavailable, z_Q2971Interface_48F_no49, false},
    {&xTP_User_Cell_Rate_Unavailable, z_Q2971Interface_48B_no37, false}};
// Equal to the first four rows of pn_9_1_3. A party without a trunk is cleared with no3 once
// Unassigned_Number has said no, before Number_Changed is asked.
constexpr yRow yRows_n_5_1_4[] = {{&xTP_Unassigned_Number, z_Q2971Interface_480_no1, false},
                                  {&xTP_No_Route_To_Destination, z_Q2971Interface_481_no3, true},
                                  {&xTP_Number_Changed, z_Q2971Interface_485_no22, false},
                                  {&xTP_Invalid_Number_Format, z_Q2971Interface_486_no28, false}};
// Reached when the four checks before it in n_5_1 have returned OK, so its causes rank lowest
// there.
constexpr yRow yRows_n_5_1_5[] = {
    {&xTP_Bearer_Capability_Not_Authorized, z_Q2971Interface_48G_no57, false},
    {&xTP_Bearer_Capability_Not_Presently_Available, z_Q2971Interface_48H_no58, false},
    {&xTP_Service_Or_Option_Not_Available_Unspecified, z_Q2971Interface_48I_no63, false},
    {&xTP_Bearer_Service_Not_Implemented, z_Q2971Interface_48J_no65, false}};
// Asked for a SETUP after n_5_1 has returned OK; ADD PARTY asks the same query as the last row of
// pn_9_1_3.
constexpr yRow yRows_n_5_2_1[] = {{&xTP_Ressources_Unavailable, z_Q2971Interface_48E_no47, false}};
// Clears with no36, the cause that n_5_1_2 gives for a different query, so the cause alone does
// not tell which query was on.
constexpr yRow yRows_n_5_2_3_2[] = {
    {&xTP_VPCIVCI_Assignment_Failure, z_Q2971Interface_48A_no36, false}};

// ---------------------------------------------------------------------------
// checkMsg and n_5_1.

template <xPrdIdStruct &Prd>
constexpr xQStep yRes(int16_t Next) {
  // Calls Prd with its result directed into this frame's res. Next is the step that takes up after
  // the return, one of the yResTask steps at the head of the table.
  return xQCheck<Prd, &yNAPCheckWithRes::res>(Next);
}
// Reports the res that the callee has already stored, then continues at Next.
constexpr xQStep yResTask(int16_t Next) {
  return xStepTask<yQ>(
      [](yQ &C) {
        xAssigned("res := ", &C.As<yNAPCheckWithRes>().res,
                  &ySrtR_z_Q2971Interface_4J_checkresulttype);
      },
      Next);
}
// Both targets are step indices: yResIsOK<9, 11> goes to symbol 10 or 12.
template <int16_t WhenOK, int16_t Otherwise>
constexpr xQStep yResIsOK() {
  return xQOn([](yQ &C) { return C.If(C.As<yNAPCheckWithRes>().res == yOK, WhenOK, Otherwise); });
}
// Passes a callee's result on unchanged, whether OK or not.
constexpr xQStep yReturnRes() {
  return xStepReturn<yQ>([](yQ &C) { C.Return(C.As<yNAPCheckWithRes>().res); });
}
// The decision on the message kind: ADD PARTY 5, SETUP 7, CALL
// PROCEEDING, ALERTING and CONNECT 12; no answer for any other kind.
int yKind(yQ &C) {
  // Each kind up to notfid has an entry, and one not named below keeps xStopped. A new kind beyond
  // notfid would need a larger table.
  static constexpr auto Table = [] {
    std::array<int16_t, z_Q2971Interface_4EI_notfid + 1> T{};
    T.fill(xStopped);
    T[z_Q2971Interface_4EB_addid] = 5;
    T[z_Q2971Interface_4E0_setupid] = 7;
    T[z_Q2971Interface_4E1_procid] = 12;
    T[z_Q2971Interface_4E2_alertid] = 12;
    T[z_Q2971Interface_4E3_conid] = 12;
    return T;
  }();
  const int To = C.Answer(C.F.gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid, Table);
  // The bounds test limits this report to kinds that have an entry in Table. xStopped is still
  // returned afterwards, so no check is chosen.
  if (To == xStopped && C.F.gen.sigid >= 0 &&
      C.F.gen.sigid < static_cast<SDL_Integer>(Table.size()))
    xDecisionError(C.F.gen.sigid, &ySrtR_z_Q2971Interface_4E_signaltypeid);
  return To;
}

// Starts at step 4, the decision on the kind. A SETUP that passes runs through steps 4, 7, 1, 8,
// 9, 2 and 10; if n_5_1 returns anything but OK, step 8 goes to 11 and n_5_2_1 is not called.
constexpr xQStep ySteps_checkMsg[] = {
    /*  1 */ yResTask(6),
    /*  2 */ yResTask(8),
    /*  3 */ yResTask(10),
    /*  4 */ yResTask(13),
    /*  5 */ xQOn(yKind),
    /*  6 */ yRes<yPrdR_z_Q2971Types_00005F_pn_9_1_3>(0),
    /*  7 */ yReturnRes(),
    /*  8 */ yRes<yPrdR_z_Q2971Types_00005J_n_5_1>(1),
    /*  9 */ yResIsOK<9, 11>(),
    /* 10 */ yRes<yPrdR_z_Q2971Types_00005Q_n_5_2_1>(2),
    /* 11 */ yReturnRes(),
    /* 12 */ yReturnRes(),
    /* 13 */ yRes<yPrdR_z_Q2971Types_00005O_n_5_2_3_2>(3),
    /* 14 */ yReturnRes()};

// Starts at step 5. If n_5_1_2 clears the call, the path is 5, 0, 6, 7, 1, 8, 17: the remaining
// checks are skipped, so outgen keeps the cause of the first one that failed.
constexpr xQStep ySteps_n_5_1[] = {
    /*  1 */ yResTask(6),
    /*  2 */ yResTask(8),
    /*  3 */ yResTask(10),
    /*  4 */ yResTask(12),
    /*  5 */ yResTask(14),
    /*  6 */ yRes<yPrdR_z_Q2971Types_00005G_pn_9_1_1>(0),
    /*  7 */ yResIsOK<7, 18>(),
    /*  8 */ yRes<yPrdR_z_Q2971Types_00005K_n_5_1_2>(1),
    /*  9 */ yResIsOK<9, 17>(),
    /* 10 */ yRes<yPrdR_z_Q2971Types_00005L_n_5_1_3>(2),
    /* 11 */ yResIsOK<11, 16>(),
    /* 12 */ yRes<yPrdR_z_Q2971Types_00005M_n_5_1_4>(3),
    /* 13 */ yResIsOK<13, 15>(),
    /* 14 */ yRes<yPrdR_z_Q2971Types_00005N_n_5_1_5>(4),
    /* 15 */ yReturnRes(),
    /* 16 */ yReturnRes(),
    /* 17 */ yReturnRes(),
    /* 18 */ yReturnRes(),
    /* 19 */ yReturnRes()};

} // namespace

// ---------------------------------------------------------------------------
// The checks in declaration order.

#define yNAPCHECK(Stem, Text, FrameType, Steps, First, Start)                  \
  extern xQCheckProc yQCheck_##Stem;                                           \
  static YPRD_FUNCTION(Stem) { return xQRun(VarP, Frame, yQCheck_##Stem); }    \
  YPROCEDURE(Stem, Text, yAP, FrameType, Stem, {})                             \
  xQCheckProc yQCheck_##Stem = {                                               \
      &yPrdR_##Stem, std::data(Steps), static_cast<int16_t>(std::size(Steps)), \
      (First),       (Start),          yOutgen,                                \
      __FILE__,      __LINE__,         nullptr};                               \
  [[maybe_unused]] static const bool yQCheckReady_##Stem = xQPrepare(yQCheck_##Stem);
// Family members have no res to set up, hence the null Start.
#define yFAMILY(Stem, Text, Rows) \
  yNAPCHECK(Stem, Text, yNAPCheckPlain, yFamilySteps<Rows>, yFamilyFirst<Rows>, nullptr)

// Each entry expands to the procedure's function, its node and its check record, which xQPrepare
// handles during static initialisation. The step tables above can name these procedures earlier
// because the header declares them.
yFAMILY(z_Q2971Types_00005F_pn_9_1_3, "pn_9_1_3", yRows_pn_9_1_3)
    yFAMILY(z_Q2971Types_00005G_pn_9_1_1, "pn_9_1_1", yRows_pn_9_1_1)
        yNAPCHECK(z_Q2971Types_00005J_n_5_1, "n_5_1", yNAPCheckWithRes, ySteps_n_5_1, 5, yStartRes)
            yFAMILY(z_Q2971Types_00005K_n_5_1_2, "n_5_1_2", yRows_n_5_1_2)
                yFAMILY(z_Q2971Types_00005L_n_5_1_3, "n_5_1_3", yRows_n_5_1_3)
                    yFAMILY(z_Q2971Types_00005M_n_5_1_4, "n_5_1_4", yRows_n_5_1_4)
                        yFAMILY(z_Q2971Types_00005N_n_5_1_5, "n_5_1_5", yRows_n_5_1_5)
                            yFAMILY(z_Q2971Types_00005O_n_5_2_3_2, "n_5_2_3_2", yRows_n_5_2_3_2)
                                yNAPCHECK(z_Q2971Types_00005P_checkmsg, "checkMsg",
                                          yNAPCheckWithRes, ySteps_checkMsg, 4, yStartRes)
                                    yFAMILY(z_Q2971Types_00005Q_n_5_2_1, "n_5_2_1", yRows_n_5_2_1)

                                        xPrdNode yCheckMsgCall(const xQGen &Gen, xQResult *Result) {
  // The caller gets the kernel's head of the frame. Result must stay valid until checkMsg has
  // returned.
  return &xQFrameOf<yNAPCheckWithRes>(yPrdR_z_Q2971Types_00005P_checkmsg, Gen, Result)->Super.Head;
}

// ---------------------------------------------------------------------------
// Parameters, results and locals.

namespace {
#define yGEN_SORT ySrtR_z_Q2971Interface_3N_genmsg
#define yRES_SORT ySrtR_z_Q2971Interface_4J_checkresulttype
// gen and the result pointer lie in the common base frame, res in the derived one, hence the
// different member paths.
#define yWITH_RES(Stem)                                                                    \
  std::array yPars_##Stem = {                                                              \
      YPARAMETER(yPrdR_##Stem, "gen", yNAPCheckWithRes, Super.gen, yGEN_SORT),             \
      YINOUT(yPrdR_##Stem, "ProcedureResult!", yNAPCheckWithRes, Super.Result, yRES_SORT), \
      YVARIABLE(yPrdR_##Stem, "res", yNAPCheckWithRes, res, yRES_SORT)};
// Here the local is loc, which also lies in the base frame.
#define yWITH_LOC(Stem)                                                                  \
  std::array yPars_##Stem = {                                                            \
      YPARAMETER(yPrdR_##Stem, "gen", yNAPCheckPlain, Super.gen, yGEN_SORT),             \
      YINOUT(yPrdR_##Stem, "ProcedureResult!", yNAPCheckPlain, Super.Result, yRES_SORT), \
      YVARIABLE(yPrdR_##Stem, "loc", yNAPCheckPlain, Super.yLoc,                         \
                ySrtR_z_Q2971Interface_4H_location)};
// The macro chosen for a check must match the frame type in its definition above, since members
// are described by their place in that type. Only n_5_1 and checkMsg have a res.
yWITH_LOC(z_Q2971Types_00005F_pn_9_1_3) yWITH_LOC(z_Q2971Types_00005G_pn_9_1_1)
    yWITH_RES(z_Q2971Types_00005J_n_5_1) yWITH_LOC(z_Q2971Types_00005K_n_5_1_2)
        yWITH_LOC(z_Q2971Types_00005L_n_5_1_3) yWITH_LOC(z_Q2971Types_00005M_n_5_1_4)
            yWITH_LOC(z_Q2971Types_00005N_n_5_1_5) yWITH_LOC(z_Q2971Types_00005O_n_5_2_3_2)
                yWITH_RES(z_Q2971Types_00005P_checkmsg) yWITH_LOC(z_Q2971Types_00005Q_n_5_2_1)
#undef yWITH_RES
#undef yWITH_LOC

                    template <size_t N>
                    void yPush(std::vector<xIdNode> &L, xPrdIdStruct &Prd,
                               std::array<xVarIdStruct, N> &Vars) {
  // The procedure comes first, then its parameter, result and local in array order, which gives
  // the order in the tree.
  L.push_back(&Prd.Id);
  for (auto &V : Vars) L.push_back(&V.Id);
}
} // namespace

// Finds the check by the address of its node and stops at the match; a procedure that is not in
// the list adds nothing to L.
void yNAPCheckNodes(std::vector<xIdNode> &L, xPrdIdStruct &Check) {
#define yCASE(Stem) \
  if (&Check == &yPrdR_##Stem) return yPush(L, Check, yPars_##Stem);
  yCASE(z_Q2971Types_00005F_pn_9_1_3) yCASE(z_Q2971Types_00005G_pn_9_1_1)
      yCASE(z_Q2971Types_00005J_n_5_1) yCASE(z_Q2971Types_00005K_n_5_1_2)
          yCASE(z_Q2971Types_00005L_n_5_1_3) yCASE(z_Q2971Types_00005M_n_5_1_4)
              yCASE(z_Q2971Types_00005N_n_5_1_5) yCASE(z_Q2971Types_00005O_n_5_2_3_2)
                  yCASE(z_Q2971Types_00005P_checkmsg) yCASE(z_Q2971Types_00005Q_n_5_2_1)
#undef yCASE
}
