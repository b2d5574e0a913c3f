// The procedures of Coord_PT that its transitions call: the four
// broadcasts of a link event to every call control of the trunk, gen2Loc
// (the Location of a received message on this trunk), createRestart (the
// restart process of one direction, unless it exists) and createOCC (a
// partner from the access point, then a new outgoing call control entered
// in the dispatch table).
//
// Each has a frame maker for a call from the coordination's body: it takes
// a frame, copies the actual parameters into it and sets the result
// reference; the caller links and runs it with XCALL.
#pragma once

#include "q2971/types/coord.h"
#include "q2971/types/q2971checks.h"

// The frames, parameters and locals in declaration order.
struct yVDef_z_Q2971Types_00022C_sendaal {
  xPrdStruct Head;
  z_Q2971Interface_4L_cr_ie index;
  // The walk has visited its last call reference (no SDL variable).
  bool yWalkEnded;
};
struct yVDef_z_Q2971Types_00022C0T_gen2loc {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_4H_location *Result;
  z_Q2971Interface_4H_location loc;
};
struct yVDef_z_Q2971Types_00022C0U_createrestart {
  xPrdStruct Head;
  SDL_Boolean asOut;
  SDL_PId *Result;
};
struct yVDef_z_Q2971Types_00022C0V_createocc {
  xPrdStruct Head;
  z_Q2971Interface_4L_cr_ie cr;
  SDL_PId *Result;
  SDL_PId PId;
};

extern xPrdIdStruct yPrdR_z_Q2971Types_00022C0P_sendaalreleaseind,
    yPrdR_z_Q2971Types_00022C0Q_sendaalestablishind,
    yPrdR_z_Q2971Types_00022C0R_sendaalestablishcnf,
    yPrdR_z_Q2971Types_00022C0S_sendaalestablisherror, yPrdR_z_Q2971Types_00022C0T_gen2loc,
    yPrdR_z_Q2971Types_00022C0U_createrestart, yPrdR_z_Q2971Types_00022C0V_createocc;
extern xStateIdStruct yStaR_z_Q2971Types_00022C0V_createocc_createOCC;

// The four broadcasts, by the signal each sends: AAL_RELEASEind,
// AAL_ESTABLISHind, AAL_ESTABLISHcnf, AAL_ESTABLISH_ERROR.
enum class xLinkEvent { ReleaseInd, EstablishInd, EstablishCnf, EstablishError };
xPrdNode yFrame_sendAAL(xLinkEvent Event);
xPrdNode yFrame_gen2Loc(const z_Q2971Interface_3N_genmsg &Gen,
                        z_Q2971Interface_4H_location *Result);
xPrdNode yFrame_createRestart(SDL_Boolean AsOut, SDL_PId *Result);
xPrdNode yFrame_createOCC(z_Q2971Interface_4L_cr_ie Cr, SDL_PId *Result);

// The clause procedures: the checks of a received message that depend on
// its call reference. Each takes the message's generic form (and, where
// its frame has one, the PId that the dispatch table holds for its call
// reference) and returns a CheckResultType; where the answer asks for a
// reply to the user side it leaves that reply in outgen. They are check
// tables of the check layer (q2971checks.h). n_4_3, n_5_6,
// n_5_6_3_2_c and n_5_6_3_2_h ask the test-purpose manager, n_5_6_3_2_e and
// n_5_6_3_2_h the restart process (whatRestartState), by remote procedure
// call.
enum class xClause {
  n_4_3,
  n_5_6,
  n_5_6_3_2_a,
  n_5_6_3_2_b,
  n_5_6_3_2_c,
  n_5_6_3_2_d,
  n_5_6_3_2_e,
  n_5_6_3_2_f,
  n_5_6_3_2_g,
  n_5_6_3_2_h,
  pn_9_5_3_1
};
// The frame of every clause procedure: the check layer's (gen, the result,
// the Location and answer of the query being asked), the PId parameter of
// those that take one, and the first of n_5_6_3_2_h's two answers.
struct yVDef_z_Q2971Types_00022C_clause {
  xQCheckFrame Super;
  SDL_PId PId;
  SDL_Boolean answer1;
};
extern xPrdIdStruct yPrdR_z_Q2971Types_00022C0W_n_4_3, yPrdR_z_Q2971Types_00022C0X_n_5_6,
    yPrdR_z_Q2971Types_00022C0Y_n_5_6_3_2_a, yPrdR_z_Q2971Types_00022C0Z_n_5_6_3_2_b,
    yPrdR_z_Q2971Types_00022C10_n_5_6_3_2_c, yPrdR_z_Q2971Types_00022C11_n_5_6_3_2_d,
    yPrdR_z_Q2971Types_00022C12_n_5_6_3_2_e, yPrdR_z_Q2971Types_00022C13_n_5_6_3_2_f,
    yPrdR_z_Q2971Types_00022C14_n_5_6_3_2_g, yPrdR_z_Q2971Types_00022C15_n_5_6_3_2_h,
    yPrdR_z_Q2971Types_00022C16_pn_9_5_3_1;
xPrdNode yFrame_clause(xClause Clause, const z_Q2971Interface_3N_genmsg &Gen, const SDL_PId &Pid,
                       z_Q2971Interface_4J_checkresulttype *Result);

// The procedures' nodes, in the order of their declaration in Coord_PT,
// each followed by its parameters, result, locals and states.
extern const xNodeList yTree_z_Q2971Types_00022C_coord_pt_procedures;
