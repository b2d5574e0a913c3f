// The 28 procedures of NetAP_PT (call and endpoint references, the
// incoming call control of a trunk, the access point's message check, and
// the call-table entries, queries, deletions and collections), and the
// frames with which the process type's transitions call them: each
// yCall_... returns a frame with its arguments assigned, for XCALL; an
// in/out parameter or the result is the address of the caller's variable.
#pragma once

#include "q2931/packages/netap.h"

using yCR = z_AppQ2931ss_01_callreference;
using yER = z_AppQ2931ss_1F_endpointreference;
using yTrunk = z_AdmQ2931ss_3_trunknumber;
using yAC = z_Q2931ssTypes_00170V_activecall;
using yACS = z_Q2931ssTypes_00170W_activecallstring;
using yPIdS = z_Q2931ssTypes_00170Y_pidstring;
using yCRS = z_Q2931ssTypes_00170Z_crstring;
using yERS = z_Q2931ssTypes_00170X_erstring;

xPrdNode yCall_createICC(const yCR &cr, yTrunk trunk, SDL_PId *Result);
xPrdNode yCall_checkMsg(z_IntQ2931ss_9_checkresulttype *Result);
xPrdNode yCall_getNewCR(yCR *Result);
xPrdNode yCall_addACSEntryWithInCR(const yNetAPMsg &msg, const SDL_PId &outpid,
                                   const SDL_PId &inpid, yTrunk intrunk, yTrunk outtrunk,
                                   const yCR &incr, yER *iner);

// The first-match queries, by the table of the call-table walk: the keys
// they compare, the in/out parameters they fill and the field they give.
enum class yQuery {
  firstMsgOfCRTrunk,
  firstOutPIdOfOutCRERTrunk,
  firstOutPIdOfCRTrunk,
  firstInPIdOfCRTrunk,
  firstInCREROfOutCRERTrunk,
  firstInPIdOfCRERTrunk,
  firstOutCREROfInCRERTrunk,
  firstInPIdOfInCRERTrunk,
  firstOutPIdOfCRERTrunk,
  firstOutPIdOfInCRTrunk,
  firstInPIdOfOutCRInTrunk
};
// Out1 to Out3 are the in/out parameters in parameter order (null where
// the query has fewer); Result the caller's variable for the result (a
// PId, a message or a Boolean, as the query gives).
xPrdNode yCall_query(yQuery Q, const yCR &cr, const yER *er, yTrunk trunk, void *Out1, void *Out2,
                     void *Out3, void *Result);

// The deletions: the outgoing or incoming leg of the entries of a call
// (CRTrunk) or of one party (CRERTrunk).
enum class yDelete { OutPIdOfCRTrunk, InPIdOfCRTrunk, InPIdOfCRERTrunk, OutPIdOfCRERTrunk };
xPrdNode yCall_delete(yDelete D, const yCR &cr, const yER *er, yTrunk trunk);
xPrdNode yCall_deletePIdOfTrunk(yTrunk trunknr);

xPrdNode yCall_allPId(yCRS *crstr, yPIdS *Result);
xPrdNode yCall_allInPIdOfCRTrunk(const yCR &cr, yTrunk trunk, yCRS *crstr, yPIdS *Result);
xPrdNode yCall_allEROfOutCRTrunk(const yCR &cr, yTrunk trunknr, yERS *Result);
xPrdNode yCall_allEROfCRTrunk(const yCR &cr, yTrunk trunknr, yCR *outcr, yTrunk *outtrunk,
                              yERS *Result);
xPrdNode yCall_allInCRERPIdOfCRTrunk(const yCR &cr, yTrunk trunk, yCRS *crstr, yERS *erstr,
                                     yPIdS *Result);
xPrdNode yCall_allPIdOfNotTrunk(yTrunk trunk, yCRS *crstr, yPIdS *kstr, yPIdS *Result);
xPrdNode yCall_changePTMPAllowedOfTrunk(yTrunk trunknr);

// The procedures' descriptors and subtrees in declaration order (each
// procedure, its parameters, its result, its state, its variables).
extern const xNodeList yTree_z_Q2931ssTypes_0017_procedures;
