// The procedures of CallControl_PT that work on the call as a whole: the
// walks over the registered parties (release, kill, ask their states), the
// status queue, the three exported procedures and the two virtual ones
// that the subtypes redefine. Each frame begins with the kernel's frame,
// then the parameters (a result by address), then the locals.
#pragma once

#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"

using yQER = z_Q2971Interface_4M_er_ie;
using yQES = z_Q2971Interface_4A_es_ie;
using yQCS = z_Q2971Interface_49_cs_ie;

struct yVDef_z_Q2971Types_00022K0T_sendpartiesreleaseind {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  yQER index;
  bool yWalkEnded; // the walk has visited its last party (no SDL variable)
  z_Q2971Interface_3P_releasemsg rel;
};
struct yVDef_z_Q2971Types_00022K0U_otherpartyactive {
  xPrdStruct Head;
  yQER er;
  SDL_Boolean *Result;
  SDL_Boolean isActive;
  yQER index;
  bool yWalkEnded; // the walk has visited its last party (no SDL variable)
  yQES es;
};
struct yVDef_z_Q2971Types_00022K0V_anypartyactiveafteraalrelease {
  xPrdStruct Head;
  SDL_Boolean *Result;
  yQER index;
  bool yWalkEnded; // the walk has visited its last party (no SDL variable)
  SDL_Boolean res;
};
struct yVDef_z_Q2971Types_00022K0W_destroyself {
  xPrdStruct Head;
};
struct yVDef_z_Q2971Types_00022K0X_sendpartiesreleasereq {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  yQER index;
  bool yWalkEnded; // the walk has visited its last party (no SDL variable)
  z_Q2971Interface_3P_releasemsg rel;
  xSignalNode yReply; // the reply of a remote call served in AwaitReleaseCnf
};
struct yVDef_z_Q2971Types_00022K0Z_whatlinkstate {
  xPrdStruct Head;
  yQCS *Result;
};
struct yVDef_z_Q2971Types_00022K10_resetstatusqueue {
  xPrdStruct Head;
};
struct yVDef_z_Q2971Types_00022K11_buildstatusqueue {
  xPrdStruct Head;
  yQER index;
  bool yWalkEnded; // the walk has visited its last party (no SDL variable)
};
struct yVDef_z_Q2971Types_00022K12_secondaalrelease {
  xPrdStruct Head;
  yQER index;
  bool yWalkEnded;                         // the walk has visited its last party (no SDL variable)
  z_Q2971Interface_4H_location yLoc;       // what gen2Loc built (no SDL variable)
  z_Q2971Interface_45_drop_partymsg yDrop; // what gen2Drop built (no SDL variable)
};
struct yVDef_z_Q2971Types_00022K14_resettimers {
  xPrdStruct Head;
};
struct yVDef_z_Q2971Types_00022K16_whatpartystateoflink {
  xPrdStruct Head;
  yQER er;
  yQES *Result;
  SDL_PId PId;
};

extern xPrdIdStruct yPrdR_z_Q2971Types_00022K0T_sendpartiesreleaseind;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K0U_otherpartyactive;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K0V_anypartyactiveafteraalrelease;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K0W_destroyself;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K0X_sendpartiesreleasereq;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K0Z_whatlinkstate;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K10_resetstatusqueue;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K11_buildstatusqueue;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K12_secondaalrelease;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K14_resettimers;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022K16_whatpartystateoflink;

// The state of sendPartiesReleaseReq.
enum { z_Q2971Types_00022K0X_sendpartiesreleasereq_AwaitReleaseCnf = 1 };

// Frames for a call. destroySelf and resetTimers are virtual: the frame is
// of the version that the instance's process type runs.
xPrdNode yFrame_sendPartiesReleaseInd(const z_Q2971Interface_3N_genmsg &Gen);
xPrdNode yFrame_sendPartiesReleaseReq(const z_Q2971Interface_3N_genmsg &Gen);
xPrdNode yFrame_otherPartyActive(yQER Er, SDL_Boolean *Result);
xPrdNode yFrame_anyPartyActiveAfterAALRelease(SDL_Boolean *Result);
xPrdNode yFrame_destroySelf(xPrsNode VarP);
xPrdNode yFrame_resetTimers(xPrsNode VarP);
xPrdNode yFrame_whatLinkState(yQCS *Result);
xPrdNode yFrame_resetStatusQueue();
xPrdNode yFrame_buildStatusQueue();
xPrdNode yFrame_secondAALRelease();
xPrdNode yFrame_whatPartyStateOfLink(yQER Er, yQES *Result);

// The nodes of the procedures, each followed by its parameters, result,
// states and locals, in the order of declaration (the endpoint-reference
// checks among them, where they are declared).
std::vector<xIdNode> yCallControlProcedureNodes();
