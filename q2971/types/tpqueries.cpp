// The descriptors of the 36 test-purpose queries of Q2971Types_BT.
#include "q2971/types/tpqueries.h"

#include <iterator>

#include "q2971/types/q2971types.h"

#define yTOP yBloR_z_Q2971Types_0_q2971types_bt
#define YTP_REMOTE_(Sid, lower, Text, ResultSort)                                       \
  xRemotePrdIdStruct yRPCR_z_Q2971Types_##Sid##_##lower = {                             \
      .Id = {.EC = xRemoteProcedureEC, .Parent = &yTOP.Id, .Name = #Text}};             \
  YSIGNAL(pCALL_z_Q2971Types_##Sid##_##lower, xRPCSignalEC, "pCALL_" #Text, yTOP,       \
          yPDef_pCALL_z_Q2971Types_##Sid##_##lower, ySrtR_z_Q2971Interface_4H_location, \
          ResultSort)                                                                   \
  YSIGNAL(pREPLY_z_Q2971Types_##Sid##_##lower, xRPCSignalEC, "pREPLY_" #Text, yTOP,     \
          yPDef_pREPLY_z_Q2971Types_##Sid##_##lower, ResultSort)
YTP_REMOTES(YTP_REMOTE_)
#undef YTP_REMOTE_

namespace {
#define YTP_NODES_(Sid, lower, Text, ResultSort)                                        \
  &yRPCR_z_Q2971Types_##Sid##_##lower.Id, &ySigR_pCALL_z_Q2971Types_##Sid##_##lower.Id, \
      &yParR_pCALL_z_Q2971Types_##Sid##_##lower[0].Id,                                  \
      &yParR_pCALL_z_Q2971Types_##Sid##_##lower[1].Id,                                  \
      &ySigR_pREPLY_z_Q2971Types_##Sid##_##lower.Id,                                    \
      &yParR_pREPLY_z_Q2971Types_##Sid##_##lower[0].Id,
xIdNode yNodes_TPQueries[] = {YTP_REMOTES(YTP_NODES_)};
#undef YTP_NODES_
} // namespace

const xNodeList yTree_z_Q2971Types_002_tpqueries = {yNodes_TPQueries, std::size(yNodes_TPQueries)};
