// The test doubles of the stack's partners (see doubles.h).
#include "tests/q2931/packages/stack/doubles.h"

#include "q2931/interfaces/admappq2931ssinterface.h"
#include "q2931/interfaces/admq2931ssinterface.h"
#include "q2931/interfaces/admsaalinterface.h"
#include "q2931/interfaces/q2931ssinterface.h"
#include "q2931/interfaces/saalinterface.h"
#include "q2931/interfaces/valuesignals.h"

// ---------------------------------------------------------------------------
// CoordControl: one state, one input.
//   start 0: nextstate Idle (1); Idle, input init_Q2931ss_req(c, p) (2):
//   create Coord(p, c) (3); output init_Q2931ss_cnf(offspring) to sender (4);
//   nextstate Idle (5)

YSTARTUP(Coord, "Coord", yPrsR_Coord, yPDef_CoordStartUp)
YSTARTUP(CoordControl, "CoordControl", yPrsR_CoordControl, xSignalRecord<>)
YSTARTUP(NetAP, "NetAP", yPrsR_NetAP, xSignalRecord<>)
YSTARTUP(Manager, "Manager", yPrsR_Manager, xSignalRecord<>)

namespace {
// The input's number continues the symbol count, so the request after nextstate 1 is symbol 2, and
// the create, output and nextstate that follow are 3, 4 and 5.
enum { CoordControl_Idle = 1 };
// Names both the entry in the state's input table and the XINPUT branch below; the two must agree
// for the request to reach its transition.
enum { CoordControl_Req = 2 };
} // namespace
YUNIT(Prs, CoordControl, ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req)
YSTATE(CoordControl, Idle, xInput(ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req, CoordControl_Req))
static YPAD_FUNCTION(yPAD_CoordControl) {
  // The double has no variables of its own, so the plain record with just the process head is
  // enough.
  YPAD_BEGIN(yVDef_Double)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(CoordControl_Idle);
  // Each request runs this branch once and returns to Idle, so three requests give three Coord
  // instances.
  XINPUT(CoordControl_Req)
  stacktest::LogSignal(VarP);
  XSYMBOL(3, CREATE)
  {
    // A view of the consumed request's parameters.
    auto *In = xSignalParams<yPDef_z_AdmQ2931ssInterface_0_init_q2931ss_req>(VarP);
    // The start-up signal of the new Coord carries its actual parameters.
    auto *S = xGetSignalOf<yPDef_CoordStartUp>(&ySigR_Coord, xSysD.NullPId, VarP->Self);
    // The parameters cross over here: the request is (config, partner), whereas Coord's formal
    // parameters are (uniPartner, config).
    S->Param1 = In->Param2;
    S->Param2 = In->Param1;
    // Must come before the output below, because the answer carries Offspring, which names the
    // instance created here.
    SDL_Create(&S->Head, &yPrsR_Coord, 1);
  }
  XSYMBOL(4, OUTPUT)
  {
    // Addressed to Sender explicitly, so the answer goes back to the instance that asked.
    auto *S = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_1_init_q2931ss_cnf>(
        &ySigR_z_AdmQ2931ssInterface_1_init_q2931ss_cnf, VarP->Sender, VarP->Self);
    // The requester learns the new Coord's PId from this parameter alone, and can then address
    // init_AppQ2931ss_notify to it.
    S->Param1 = VarP->Offspring;
    xOutput(S);
  }
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(CoordControl_Idle);
  YPAD_END
}
// Exactly one instance, which yInit creates.
YPROCESS(CoordControl, "CoordControl", yBlkR_Stack, yVDef_Double, yPAD_CoordControl,
         YSTATES(yStaR_CoordControl_Idle), {.MaxInstances = 1, .InitialInstances = 1})

// ---------------------------------------------------------------------------
// Coord.
//   start 0: nextstate Idle (1); Idle, saving every other signal, input
//   init_AppQ2931ss_notify(a, g) (2): nextstate Established (3);
//   Established, input of any signal it takes from the converter (4):
//   nextstate - (5)

namespace {
// Number 3 is missing here because it is the nextstate that ends the notify transition.
enum { Coord_Notify = 2, Coord_FromSAAL = 4 };
// One list serves both the unit's declaration and the Established state, where all its signals
// share input 4. A signal added here is therefore accepted and logged without a new branch.
inline constexpr auto yCoordFromSAAL = xSignals(
    ySigR_z_Q2931ssInterface_00_aal_establish_ind, ySigR_z_Q2931ssInterface_02_aal_establish_cnf,
    ySigR_z_Q2931ssInterface_03_aal_release_ind, ySigR_z_Q2931ssInterface_06_aal_data_ind,
    yValueIndications);
} // namespace
YUNIT(Prs, Coord, ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify, yCoordFromSAAL)
YSTATE(Coord, Idle, xInput(ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify, Coord_Notify),
       xSaveOthers())
YSTATE(Coord, Established, xInputs(yCoordFromSAAL, Coord_FromSAAL))
static YPAD_FUNCTION(yPAD_Coord) {
  // The variables are reached through yVarP, typed as yVDef_Coord, while VarP stays the general
  // process head that the logging needs.
  YPAD_BEGIN(yVDef_Coord)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Coord_Idle);
  // The only signal that Idle consumes. Anything else that arrives earlier is saved in the input
  // port in its order of arrival.
  XINPUT(Coord_Notify)
  {
    stacktest::LogSignal(VarP);
    auto *In = xSignalParams<yPDef_z_AdmQ2931ssInterface_2_init_appq2931ss_notify>(VarP);
    // uniPartner and config were already set from the start-up signal; only the two partners
    // arrive with the notification. The second may be null, as in the managers' tests.
    yVarP->appPartner = In->Param1;
    yVarP->gfpPartner = In->Param2;
  }
  // Leaving Idle makes the saved signals available again. An AAL indication that arrived before
  // the notification is thus logged after it, not lost.
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(Coord_Established);
  // One branch for the whole list; the log line tells the signals apart by name and parameters.
  XINPUT(Coord_FromSAAL)
  stacktest::LogSignal(VarP);
  // Passing the current state back expresses "nextstate -", so the instance stays in Established.
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}
// No initial instance is asked for: each Coord comes from CoordControl's create, one per request.
YPROCESS(Coord, "Coord", yBlkR_Stack, yVDef_Coord, yPAD_Coord,
         YSTATES(yStaR_Coord_Idle, yStaR_Coord_Established), {})
static std::array yVars_Coord = {
    YFORMAL(yPrsR_Coord, "uniPartner", yVDef_Coord, uniPartner, xSrtR_SDL_PId, yPDef_CoordStartUp,
            Param1),
    YFORMAL(yPrsR_Coord, "config", yVDef_Coord, config, ySrtR_z_AdmQ2931ss_2_inittrunkconfig,
            yPDef_CoordStartUp, Param2),
    YVARIABLE(yPrsR_Coord, "appPartner", yVDef_Coord, appPartner, xSrtR_SDL_PId),
    YVARIABLE(yPrsR_Coord, "gfpPartner", yVDef_Coord, gfpPartner, xSrtR_SDL_PId)};

// ---------------------------------------------------------------------------
// NetAP.
//   start 0: nextstate PreIdle (1); PreIdle, saving every other signal,
//   input init_AppQ2931ss_req(c, p) (2): output init_AppQ2931ss_cnf(Self)
//   (3); nextstate PreIdle (4); input init_trunks_done (5): nextstate Idle
//   (6)

namespace {
// The two inputs of PreIdle; 3 and 4 are the output and nextstate of the first.
enum { NetAP_Req = 2, NetAP_Done = 5 };
} // namespace
// add_party_to_trunk is declared although no state has an input for it. PreIdle saves it, which
// lets a test read the waiting signals from the port; once in Idle it is discarded without a log
// line.
YUNIT(Prs, NetAP, ySigR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req,
      ySigR_z_AdmAppQ2931ssInterface_5_init_trunks_done,
      ySigR_z_AdmAppQ2931ssInterface_2_add_party_to_trunk)
YSTATE(NetAP, PreIdle, xInput(ySigR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req, NetAP_Req),
       xInput(ySigR_z_AdmAppQ2931ssInterface_5_init_trunks_done, NetAP_Done), xSaveOthers())
YSTATE(NetAP, Idle)
static YPAD_FUNCTION(yPAD_NetAP) {
  YPAD_BEGIN(yVDef_Double)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(NetAP_PreIdle);
  XINPUT(NetAP_Req)
  stacktest::LogSignal(VarP);
  XSYMBOL(3, OUTPUT)
  {
    // Without an explicit receiver the answer must find its way over the signal routes;
    // AdmApp_route carries it from this gate to NEM.
    auto *S = xGetSignalOf<yPDef_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf>(
        &ySigR_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf, xSysD.NoReceiver, VarP->Self);
    S->Param1 = VarP->Self;
    xOutput(S);
  }
  // Staying in PreIdle lets the next trunk's request be answered too, for instance three times
  // when trunks 1 to 3 are built.
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(NetAP_PreIdle);
  XINPUT(NetAP_Done)
  stacktest::LogSignal(VarP);
  // Nothing is taken from here on: Idle has neither inputs nor a save.
  XSYMBOL(6, NEXTSTATE)
  XNEXTSTATE(NetAP_Idle);
  YPAD_END
}
YPROCESS(NetAP, "NetAP", yBlkR_Stack, yVDef_Double, yPAD_NetAP,
         YSTATES(yStaR_NetAP_PreIdle, yStaR_NetAP_Idle), {.InitialInstances = 1})

// ---------------------------------------------------------------------------
// The testers L0, L1, L2 and V: one type, four sets.
//   start 0: nextstate Idle (1); Idle, input of anything for the tester
//   (2): nextstate - (3)

namespace {
// All four tester sets use this one state number, since they share the type's states and
// transitions.
enum { Tester_Idle = 1 };
enum { Tester_Any = 2 };
// Holds the same signals as ToTester() in stack_system.cpp, which the routes towards the testers
// carry. Keep the two in step, or a signal will be routed to a tester that has no input for it.
inline constexpr auto yTesterTakes =
    xSignals(ySigR_z_SAALInterface_1_aal_est_in, ySigR_z_SAALInterface_4_aal_rel_in,
             ySigR_z_SAALInterface_2_aal_est_co, ySigR_z_SAALInterface_5_aal_rel_co,
             ySigR_z_SAALInterface_6_dss2_pdu, yValueRequests);
} // namespace
YUNIT(Prs, Tester, yTesterTakes)
YSTATE(Tester, Idle, xInputs(yTesterTakes, Tester_Any))
static YPAD_FUNCTION(yPAD_Tester) {
  // VarP is the running instance of whichever set, so the log line begins with L0, L1, L2 or V
  // although the code is shared.
  YPAD_BEGIN(yVDef_Double)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Tester_Idle);
  XINPUT(Tester_Any)
  stacktest::LogSignal(VarP);
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}
// Only a type: it has no start-up signal and no instances. The four sets below take their
// behaviour from it and bring their own start-up signals.
YPROCESS(Tester, "Tester", yBlkR_Stack, yVDef_Double, yPAD_Tester, YSTATES(yStaR_Tester_Idle),
         {.IsType = true})
YPROCESS_OF(L0, "L0", yBlkR_Stack, Tester, {.MaxInstances = 1, .InitialInstances = 1})
YPROCESS_OF(L1, "L1", yBlkR_Stack, Tester, {.MaxInstances = 1, .InitialInstances = 1})
YPROCESS_OF(L2, "L2", yBlkR_Stack, Tester, {.MaxInstances = 1, .InitialInstances = 1})
YPROCESS_OF(V, "V", yBlkR_Stack, Tester, {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(L0, "L0", yPrsR_L0, xSignalRecord<>)
YSTARTUP(L1, "L1", yPrsR_L1, xSignalRecord<>)
YSTARTUP(L2, "L2", yPrsR_L2, xSignalRecord<>)
YSTARTUP(V, "V", yPrsR_V, xSignalRecord<>)

// ---------------------------------------------------------------------------
// Manager.
//   start 0: nextstate Idle (1); Idle, input init_SAAL_cnf (2): nextstate -
//   (3)

namespace {
enum { Manager_Idle = 1 };
enum { Manager_Cnf = 2 };
} // namespace
// The answer is only received here; the requests that lead to it are sent by a test in the
// Manager's name.
YUNIT(Prs, Manager, ySigR_z_AdmSAALInterface_1_init_saal_cnf)
YSTATE(Manager, Idle, xInput(ySigR_z_AdmSAALInterface_1_init_saal_cnf, Manager_Cnf))
static YPAD_FUNCTION(yPAD_Manager) {
  YPAD_BEGIN(yVDef_Double)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Manager_Idle);
  XINPUT(Manager_Cnf)
  stacktest::LogSignal(VarP);
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}
YPROCESS(Manager, "Manager", yBlkR_Stack, yVDef_Double, yPAD_Manager, YSTATES(yStaR_Manager_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})

// ---------------------------------------------------------------------------

void stacktest::RegisterDoubles() {
  xRegister(yPrsR_NetAP, ySigR_NetAP, yStaR_NetAP_PreIdle, yStaR_NetAP_Idle);
  xRegister(yPrsR_CoordControl, ySigR_CoordControl, yStaR_CoordControl_Idle);
  // The only double registered with variables: yVars_Coord describes its two formal parameters and
  // its two partners.
  xRegister(yPrsR_Coord, ySigR_Coord, yVars_Coord, yStaR_Coord_Idle, yStaR_Coord_Established);
  // The type goes in ahead of the four sets that refer to it.
  xRegister(yPrsR_Tester, yStaR_Tester_Idle);
  xRegister(yPrsR_L0, ySigR_L0, yPrsR_L1, ySigR_L1, yPrsR_L2, ySigR_L2, yPrsR_V, ySigR_V);
  xRegister(yPrsR_Manager, ySigR_Manager, yStaR_Manager_Idle);
}

// Searches by the trunk number in the configuration, not by instance number. With trunk 3 built
// alone, CoordOfTrunk(3) is Coord:1. The cast relies on Head being the first member of
// yVDef_Coord.
xPrsNode stacktest::CoordOfTrunk(int Trunk) {
  // Oldest first, so the older of two instances with the same trunk number would be returned.
  for (xPrsNode P : Instances(yPrsR_Coord))
    if (reinterpret_cast<yVDef_Coord *>(P)->config.trunkNumber == Trunk) return P;
  // Also the answer for a trunk that has not been built yet, so callers must run the system first.
  return nullptr;
}
