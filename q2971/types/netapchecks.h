// The access point's checks of the messages that the call controls pass on
// to it, on the check layer (q2971checks.h): checkMsg dispatches on the
// message kind; n_5_1 runs the five checks of a SETUP in order; the eight
// others are one family, each asking its own list of test-purpose queries
// and clearing the call with the cause of the first that is switched on
// (a called party without route clears with no3 too).
#pragma once

#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/types/netap.h"
#include "q2971/types/q2971checks.h"

// checkMsg and n_5_1 keep their callees' answer in res.
struct yNAPCheckWithRes {
  xQCheckFrame Super;
  xQResult res;
};
// The family's frame: loc is the frame's Location of the queries.
struct yNAPCheckPlain {
  xQCheckFrame Super;
};

extern xPrdIdStruct yPrdR_z_Q2971Types_00005F_pn_9_1_3, yPrdR_z_Q2971Types_00005G_pn_9_1_1,
    yPrdR_z_Q2971Types_00005J_n_5_1, yPrdR_z_Q2971Types_00005K_n_5_1_2,
    yPrdR_z_Q2971Types_00005L_n_5_1_3, yPrdR_z_Q2971Types_00005M_n_5_1_4,
    yPrdR_z_Q2971Types_00005N_n_5_1_5, yPrdR_z_Q2971Types_00005O_n_5_2_3_2,
    yPrdR_z_Q2971Types_00005P_checkmsg, yPrdR_z_Q2971Types_00005Q_n_5_2_1;

// A frame of checkMsg for gen, whose result goes to *Result.
xPrdNode yCheckMsgCall(const xQGen &Gen, xQResult *Result);

// The nodes of a check (the procedure, its parameters, result and locals).
void yNAPCheckNodes(std::vector<xIdNode> &L, xPrdIdStruct &Check);
