// The descriptors of the five remote procedures of Q2931ssTypes_BT.
#include "q2931/packages/remoteprocedures.h"

#include <iterator>

// Declares, for each remote procedure, one descriptor and its pair of call and reply signals, and
// lists these nodes for the package's initialiser. A single macro makes all three from a stem, a
// name and the sorts, so that the three stay in step.
#define yTOP yBloR_z_Q2931ssTypes_0_q2931sstypes_bt
// The stem P must match the yPDef_ typedefs in the header, whose fields the sorts here describe in
// the same order.
#define YREMOTE(P, Text, CallSorts, ReplySort)                              \
  xRemotePrdIdStruct yRPCR_z_Q2931ssTypes_##P = {                           \
      .Id = {.EC = xRemoteProcedureEC, .Parent = &yTOP.Id, .Name = #Text}}; \
  YSIGNAL(pCALL_z_Q2931ssTypes_##P, xRPCSignalEC, "pCALL_" #Text, yTOP,     \
          yPDef_pCALL_z_Q2931ssTypes_##P, YUNPACK_ CallSorts)               \
  YSIGNAL(pREPLY_z_Q2931ssTypes_##P, xRPCSignalEC, "pREPLY_" #Text, yTOP,   \
          yPDef_pREPLY_z_Q2931ssTypes_##P, ReplySort)
// The call's sorts come in parentheses to pass as one macro argument; this takes the parentheses
// off again, so that YSIGNAL gets them as separate arguments.
#define YUNPACK_(...) __VA_ARGS__

// The call has a slot of the result's sort although nothing is passed in.
YREMOTE(0S_whatrestartstate, whatRestartState, (ySrtR_z_AppQ2931ss_0Y_callstate),
        ySrtR_z_AppQ2931ss_0Y_callstate)
YREMOTE(0T_whatlinkstate, whatLinkState, (ySrtR_z_AppQ2931ss_0Y_callstate),
        ySrtR_z_AppQ2931ss_0Y_callstate)
YREMOTE(0U_otherpartyactive, otherPartyActive,
        (ySrtR_z_AppQ2931ss_1F_endpointreference, xSrtR_SDL_Boolean), xSrtR_SDL_Boolean)
YREMOTE(0V_whatpartystate, whatPartyState, (ySrtR_z_AppQ2931ss_1G_endpointstate),
        ySrtR_z_AppQ2931ss_1G_endpointstate)
YREMOTE(0W_whatpartystateoflink, whatPartyStateOfLink,
        (ySrtR_z_AppQ2931ss_1F_endpointreference, ySrtR_z_AppQ2931ss_1G_endpointstate),
        ySrtR_z_AppQ2931ss_1G_endpointstate)

namespace {
// The reply must directly follow its call: Emit recognises the pair as two neighbouring RPC
// signals.
#define YREMOTE_HEAD(P)                                             \
  &yRPCR_z_Q2931ssTypes_##P.Id, &ySigR_pCALL_z_Q2931ssTypes_##P.Id, \
      &ySigR_pREPLY_z_Q2931ssTypes_##P.Id
// K counts the call's parameters from 0; for otherPartyActive, 0 is the reference and 1 the
// result's slot.
#define yCALLPAR(P, K) &yParR_pCALL_z_Q2931ssTypes_##P[K].Id
#define yREPLYPAR(P) &yParR_pREPLY_z_Q2931ssTypes_##P[0].Id
xIdNode yNodes_Remote[] = {
    YREMOTE_HEAD(0S_whatrestartstate),    yCALLPAR(0S_whatrestartstate, 0),
    yREPLYPAR(0S_whatrestartstate),       YREMOTE_HEAD(0T_whatlinkstate),
    yCALLPAR(0T_whatlinkstate, 0),        yREPLYPAR(0T_whatlinkstate),
    YREMOTE_HEAD(0U_otherpartyactive),    yCALLPAR(0U_otherpartyactive, 0),
    yCALLPAR(0U_otherpartyactive, 1),     yREPLYPAR(0U_otherpartyactive),
    YREMOTE_HEAD(0V_whatpartystate),      yCALLPAR(0V_whatpartystate, 0),
    yREPLYPAR(0V_whatpartystate),         YREMOTE_HEAD(0W_whatpartystateoflink),
    yCALLPAR(0W_whatpartystateoflink, 0), yCALLPAR(0W_whatpartystateoflink, 1),
    yREPLYPAR(0W_whatpartystateoflink)};
} // namespace

const xNodeList yTree_z_Q2931ssTypes_0S_remoteprocedures = {yNodes_Remote,
                                                            std::size(yNodes_Remote)};
