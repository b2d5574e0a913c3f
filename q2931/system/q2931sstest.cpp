// Package Q2931ssTest: its nodes, the two redefinitions of NEM_PT and the
// package initialiser.
//
// The user side's NEM_PT (UserNEM_BT):
//   start 0: firstCPN := default, atrunk := 0; call buildStack(3) (2);
//     nextstate Established (1)
// The validation NEM_PT (ValNEM_BT):
//   start 0: firstCPN := default, atrunk := 0; call buildStack(1) (4),
//     buildStack(2) (1), buildStack(3) (2); firstCPN!typeOfNumber :=
//     internationalNumber (3), firstCPN!numberingPlanIdentification :=
//     iSDNNumberingPlanE164 (5), the digits of firstCPN!contents := "L2" (6);
//     output add_party_to_trunk(firstCPN, 1) (7); digits := "L3" (8);
//     output add_party_to_trunk(firstCPN, 2) (9); digits := "L1" (10);
//     output add_party_to_trunk(firstCPN, 3) (11); digits := "L0" (12);
//     output add_party_to_trunk(firstCPN, 3) (13); output init_trunks_done
//     (14); nextstate Established (15)
// Established of either asks its super state for every signal: the base
// type's transitions run there.
#include "q2931/system/q2931sstest.h"

#include <string>

#include "kernel/krnstr.h"
#include "q2931/packages/q2931sstypesinit.h"
#include "q2931/interfaces/admappq2931ssinterface.h"
#include "q2931/interfaces/admgfpinterface.h"
#include "q2931/types/admq2931ss.h"
#include "q2931/interfaces/admq2931ssinterface.h"
#include "q2931/interfaces/admsaalinterface.h"
#include "q2931/interfaces/appq2931ssinterface.h"
#include "q2931/interfaces/gfpapdu.h"
#include "q2931/interfaces/intq2931ss.h"
#include "q2931/interfaces/q2931ss.h"
#include "q2931/interfaces/q2931ssinterface.h"
#include "q2931/interfaces/qrvcoding.h"
#include "q2931/interfaces/saal.h"
#include "q2931/interfaces/saalinterface.h"

// ---------------------------------------------------------------------------
// The package's nodes.

xPackageIdStruct yPacR_z_Q2931ssTest__q2931sstest = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Q2931ssTest"}};

// The macros only define nodes that point to their parents; the nodes become known to the kernel
// when yInit_q2931sstest registers them. A system type is a child of the package.
#define YSYSTEMTYPE(Var, Text) \
  xSystemIdStruct Var = {      \
      .Id = {.EC = xSystemTypeEC, .Parent = &yPacR_z_Q2931ssTest__q2931sstest.Id, .Name = Text}};
// The owner is given by its node, so a system type and a substructure both serve as parents. Super
// links the type to the block type that it inherits from, and what is not redefined here comes
// from there.
#define YBLOCKTYPE_IN(Var, Text, Owner, SuperType)                                       \
  xBlockIdStruct Var = {.Id = {.EC = xBlockTypeEC, .Parent = &(Owner).Id, .Name = Text}, \
                        .Super = &(SuperType).Id,                                        \
                        .NumberOfInst = 1};
// A substructure carries the name of its block type.
#define YSUBSTRUCTURE(Var, Block) \
  xBlockSubstIdStruct Var = {     \
      .Id = {.EC = xSubstructureEC, .Parent = &(Block).Id, .Name = (Block).Id.Name}};

// Three nests of the same shape: system type, block type, substructure. The second and third have
// one block type more inside the substructure, their own variant of NEM_BT, while the first adds
// none. Each substructure stands after its block type, whose name it reads.
YSYSTEMTYPE(ySysR_z_Q2931ssTest_0_q2931ssprotocoltest_st, "Q2931ssProtocolTest_ST")
YBLOCKTYPE_IN(yBloR_z_Q2931ssTest_00_q2931ssprotocoltest_bt, "Q2931ssProtocolTest_BT",
              ySysR_z_Q2931ssTest_0_q2931ssprotocoltest_st, yBloR_z_Q2931ssTypes_0_q2931sstypes_bt)
static YSUBSTRUCTURE(yBSuR_z_Q2931ssTest_000_q2931ssprotocoltest_bt,
                     yBloR_z_Q2931ssTest_00_q2931ssprotocoltest_bt)

    YSYSTEMTYPE(ySysR_z_Q2931ssTest_1_q2931sstermrig_st, "Q2931ssTermrig_ST")
YBLOCKTYPE_IN(yBloR_z_Q2931ssTest_10_q2931sstermrig_bt, "Q2931ssTermrig_BT",
              ySysR_z_Q2931ssTest_1_q2931sstermrig_st, yBloR_z_Q2931ssTypes_0_q2931sstypes_bt)
static YSUBSTRUCTURE(yBSuR_z_Q2931ssTest_100_q2931sstermrig_bt,
                     yBloR_z_Q2931ssTest_10_q2931sstermrig_bt)
    YBLOCKTYPE_IN(yBloR_z_Q2931ssTest_1000_usernem_bt, "UserNEM_BT",
                  yBSuR_z_Q2931ssTest_100_q2931sstermrig_bt, yBloR_z_Q2931ssTypes_00D_nem_bt)

        YSYSTEMTYPE(ySysR_z_Q2931ssTest_2_q2931ssnetval_st, "Q2931ssNetVal_ST")
YBLOCKTYPE_IN(yBloR_z_Q2931ssTest_20_q2931ssnetval_bt, "Q2931ssNetVal_BT",
              ySysR_z_Q2931ssTest_2_q2931ssnetval_st, yBloR_z_Q2931ssTypes_0_q2931sstypes_bt)
static YSUBSTRUCTURE(yBSuR_z_Q2931ssTest_200_q2931ssnetval_bt,
                     yBloR_z_Q2931ssTest_20_q2931ssnetval_bt)
    YBLOCKTYPE_IN(yBloR_z_Q2931ssTest_2000_valnem_bt, "ValNEM_BT",
                  yBSuR_z_Q2931ssTest_200_q2931ssnetval_bt, yBloR_z_Q2931ssTypes_00D_nem_bt)
#undef YSYSTEMTYPE
#undef YBLOCKTYPE_IN
#undef YSUBSTRUCTURE

    // ---------------------------------------------------------------------------
    // The redefinitions of NEM_PT.

    YSTATE_REDEFINED(z_Q2931ssTest_130B0_nem_pt, z_Q2931ssTypes_00D9_nem_pt, Established)
YSTATE_REDEFINED(z_Q2931ssTest_240C0_nem_pt, z_Q2931ssTypes_00D9_nem_pt, Established)

YPROCESS(z_Q2931ssTest_130B0_nem_pt, "NEM_PT", yBloR_z_Q2931ssTest_1000_usernem_bt,
         yVDef_z_Q2931ssTest_130B0_nem_pt, yPAD_z_Q2931ssTest_130B0_nem_pt,
         YSTATES(yStaR_z_Q2931ssTest_130B0_nem_pt_Established),
         {.MaxInstances = 0, .Super = &yPrsR_z_Q2931ssTypes_00D9_nem_pt, .IsType = true})
YPROCESS(z_Q2931ssTest_240C0_nem_pt, "NEM_PT", yBloR_z_Q2931ssTest_2000_valnem_bt,
         yVDef_z_Q2931ssTest_240C0_nem_pt, yPAD_z_Q2931ssTest_240C0_nem_pt,
         YSTATES(yStaR_z_Q2931ssTest_240C0_nem_pt_Established),
         {.MaxInstances = 0, .Super = &yPrsR_z_Q2931ssTypes_00D9_nem_pt, .IsType = true})
// Their start-up signals, children of their block types.
YSTARTUP(z_Q2931ssTest_130B0_nem_pt, "-", yBloR_z_Q2931ssTest_1000_usernem_bt, xSignalRecord<>)
YSTARTUP(z_Q2931ssTest_240C0_nem_pt, "-", yBloR_z_Q2931ssTest_2000_valnem_bt, xSignalRecord<>)

namespace {

using yNEM = yVDef_z_Q2931ssTypes_00D9_nem_pt;

// The start of either: the base type's variables take their initial values.
void yStartNEM(yNEM *V) {
  // This must come before anything else in the start: ySetDigits looks at the tag in
  // firstCPN.contents, and yAddPartyToTrunk reads the whole of firstCPN.
  yDef_z_AppQ2931ss_12_calledpartynumber(&V->firstCPN);
  V->atrunk = 0;
}

// The digits of firstCPN := Digits; contents that held the other
// alternative release it first and take the tag numberDigits.
void ySetDigits(yNEM *V, const char *Digits) {
  // A reference, so that the changes below are made in firstCPN itself.
  z_AppQ2931ss_11_partynumbercontents &C = V->firstCPN.contents;
  // In the validation start this branch can run at the first call only. That call leaves the tag
  // numberDigits, and the three that follow go straight to the assignment.
  if (C.Present != z_AppQ2931ss_210_numberdigits) {
    // The release comes while the tag still names the old alternative, as the tag tells which one
    // is to be freed. Clearing first would lose what it holds.
    yFree_z_AppQ2931ss_11_partynumbercontents(&C);
    // The union is emptied so that the string assignment below does not find bits of the old
    // alternative where it expects a string.
    C = {};
    C.Present = z_AppQ2931ss_210_numberdigits;
  }
  // The L added here is the mark in front of a charstring and not one of the digits. For Digits
  // "L2" the text is "LL2": the mark, then the contents L2.
  std::string Literal = std::string("L") + Digits;
  xAss_SDL_Charstring(&C.U.numberDigits, Literal.data(), 0);
  xAssigned("firstCPN... := ", &C.U.numberDigits, &xSrtR_SDL_IA5String);
}

// add_party_to_trunk with a copy of firstCPN and the trunk.
void yAddPartyToTrunk(xPrsNode VarP, yNEM *V, z_AdmQ2931ss_3_trunknumber Trunk) {
  // No receiver is named, so the routes of NEM decide where the signal goes. The set AdmAppDown on
  // the route AdmApp_route holds it and leads to the access point.
  auto *S = xGetSignalOf<yPDef_z_AdmAppQ2931ssInterface_2_add_party_to_trunk>(
      &ySigR_z_AdmAppQ2931ssInterface_2_add_party_to_trunk, xSysD.NoReceiver, VarP->Self);
  // The signal needs a value of its own, because the caller changes the digits of firstCPN for the
  // next party right after this output.
  yAss_z_AppQ2931ss_12_calledpartynumber(&S->Param1, V->firstCPN, 0);
  S->Param2 = Trunk;
  xOutput(S);
}

} // namespace

// The redefined type keeps the variables of the base type in its member Super, which is why the
// helpers take that member. The state Established is the redefined type's own, so the transition
// ends there and not in the state of the base type.
YPAD_FUNCTION(yPAD_z_Q2931ssTest_130B0_nem_pt) {
  YPAD_BEGIN(yVDef_z_Q2931ssTest_130B0_nem_pt)
  yStartNEM(&yVarP->Super);
  // The symbol number appears twice, here and as the last argument of XCALL, and the two must be
  // kept equal.
  XSYMBOL(2, CALL)
  XCALL(yFrame_z_Q2931ssTypes_00D90_buildstack(3), 0, 2)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTest_130B0_nem_pt_Established);
  YPAD_END
}

// Builds the stacks 1, 2 and 3 and then names the parties behind the trunks: L2 on trunk 1, L3 on
// trunk 2, L1 and L0 on trunk 3. The stacks come first, so each trunk number is used in an output
// only after the call with the same number.
YPAD_FUNCTION(yPAD_z_Q2931ssTest_240C0_nem_pt) {
  YPAD_BEGIN(yVDef_z_Q2931ssTest_240C0_nem_pt)
  yStartNEM(&yVarP->Super);
  // The numbers identify symbols and do not count steps: the three calls run in the order 4, 1, 2.
  XSYMBOL(4, CALL)
  XCALL(yFrame_z_Q2931ssTypes_00D90_buildstack(1), 0, 4)
  XSYMBOL(1, CALL)
  XCALL(yFrame_z_Q2931ssTypes_00D90_buildstack(2), 0, 1)
  XSYMBOL(2, CALL)
  XCALL(yFrame_z_Q2931ssTypes_00D90_buildstack(3), 0, 2)
  XSYMBOL(3, FIRSTSTATEMENT)
  yVarP->Super.firstCPN.typeOfNumber = z_AppQ2931ss_0Z1_internationalnumber;
  xAssigned("firstCPN... := ", &yVarP->Super.firstCPN.typeOfNumber,
            &ySrtR_z_AppQ2931ss_0Z_typeofnumber);
  // The type of number and the numbering plan are set once for all four parties. ySetDigits
  // changes nothing but the contents, so both values are still there at each later output.
  XSTATEMENT(5, STATEMENT)
  yVarP->Super.firstCPN.numberingPlanIdentification = z_AppQ2931ss_101_isdnnumberingplane164;
  xAssigned("firstCPN... := ", &yVarP->Super.firstCPN.numberingPlanIdentification,
            &ySrtR_z_AppQ2931ss_10_numberingplanidentification);
  XSTATEMENT(6, STATEMENT)
  ySetDigits(&yVarP->Super, "L2");
  XSYMBOL(7, OUTPUT)
  yAddPartyToTrunk(VarP, &yVarP->Super, 1);
  // FIRSTSTATEMENT marks the first assignment after another kind of symbol, here after an output.
  // The assignments 5 and 6 follow directly on assignment 3 and are therefore plain statements.
  XSYMBOL(8, FIRSTSTATEMENT)
  ySetDigits(&yVarP->Super, "L3");
  XSYMBOL(9, OUTPUT)
  yAddPartyToTrunk(VarP, &yVarP->Super, 2);
  XSYMBOL(10, FIRSTSTATEMENT)
  ySetDigits(&yVarP->Super, "L1");
  XSYMBOL(11, OUTPUT)
  yAddPartyToTrunk(VarP, &yVarP->Super, 3);
  XSYMBOL(12, FIRSTSTATEMENT)
  ySetDigits(&yVarP->Super, "L0");
  // The second party for trunk 3: the outputs with L1 and with L0 differ in the digits alone.
  XSYMBOL(13, OUTPUT)
  yAddPartyToTrunk(VarP, &yVarP->Super, 3);
  // Sent after the four parties, so that it marks the end of the list. It has no parameters, so
  // the untyped xGetSignal is enough.
  XSYMBOL(14, OUTPUT)
  xOutput(
      xGetSignal(&ySigR_z_AdmAppQ2931ssInterface_5_init_trunks_done, xSysD.NoReceiver, VarP->Self));
  XSYMBOL(15, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTest_240C0_nem_pt_Established);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The initialiser.

void yInit_q2931sstest() {
  // The flag is set before the other initialisers are called, so a call that led back here would
  // return at once and register nothing twice.
  static int32_t Done = 0;
  if (Done) return;
  Done = 1;
  // The package goes in before its system types, which name it as their parent.
  xRegister(yPacR_z_Q2931ssTest__q2931sstest);
  // The packages in use are initialised before this package registers its own types: the block
  // types and both NEM_PT have super types in Q2931ssTypes, whose nodes are then registered
  // already.
  yInit_qrvcoding();
  yInit_admgfpinterface();
  yInit_gfpapdu();
  yInit_q2931sstypes();
  yInit_admsaalinterface();
  yInit_admq2931ssinterface();
  yInit_admq2931ss();
  yInit_admappq2931ssinterface();
  yInit_saal();
  yInit_saalinterface();
  yInit_q2931ss();
  yInit_q2931ssinterface();
  yInit_appq2931ss();
  yInit_appq2931ssinterface();
  // Parents come before their children: system type, block type, substructure, the NEM block type
  // inside it, then the process type with its start-up signal and its state. A new node belongs
  // after the one that it names as its parent.
  xRegister(ySysR_z_Q2931ssTest_0_q2931ssprotocoltest_st,
            yBloR_z_Q2931ssTest_00_q2931ssprotocoltest_bt,
            yBSuR_z_Q2931ssTest_000_q2931ssprotocoltest_bt, ySysR_z_Q2931ssTest_1_q2931sstermrig_st,
            yBloR_z_Q2931ssTest_10_q2931sstermrig_bt, yBSuR_z_Q2931ssTest_100_q2931sstermrig_bt,
            yBloR_z_Q2931ssTest_1000_usernem_bt, yPrsR_z_Q2931ssTest_130B0_nem_pt,
            ySigR_z_Q2931ssTest_130B0_nem_pt, yStaR_z_Q2931ssTest_130B0_nem_pt_Established,
            ySysR_z_Q2931ssTest_2_q2931ssnetval_st, yBloR_z_Q2931ssTest_20_q2931ssnetval_bt,
            yBSuR_z_Q2931ssTest_200_q2931ssnetval_bt, yBloR_z_Q2931ssTest_2000_valnem_bt,
            yPrsR_z_Q2931ssTest_240C0_nem_pt, ySigR_z_Q2931ssTest_240C0_nem_pt,
            yStaR_z_Q2931ssTest_240C0_nem_pt_Established);
}
