// The message constructors. Each body is its statement list: XSYMBOL before
// a statement that opens a diagram symbol (task, decision, return),
// YSTATEMENT before one that continues the task symbol of the statement
// before it. Every statement writes the caller's variable at once, so a
// constructor stopped halfway leaves a half-built message there.
#include "q2931/packages/constructors.h"

#include <iterator>

#include "kernel/krnstr.h"
#include "q2931/packages/prdsupport.h"

namespace {

using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yCauseSort = &ySrtR_z_AppQ2931ss_1A_cause;

// The locals at the start: the empty message and the default cause. A
// recycled frame's locals were released at its return.
void yStartMessage(yMsg *Def) {
  std::memset(static_cast<void *>(Def), 0, sizeof *Def);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(Def);
}
void yStartCause(z_AppQ2931ss_1A_cause *Cause) {
  std::memset(static_cast<void *>(Cause), 0, sizeof *Cause);
  yDef_z_AppQ2931ss_1A_cause(Cause);
}

// msg := defQ2931ssMessage: the caller's old message is released.
void yEmpty(yMsg *Msg, const yMsg &Def) {
  yAss_z_AppQ2931ss_1V_q2931ssmessage(Msg, Def, 0);
  yAssigned("msg := ", Msg, yMsgSort);
}
// cause := defcause; cause!causeValue := cv.
void yDefCause(z_AppQ2931ss_1A_cause *Cause) {
  yAss_z_AppQ2931ss_1A_cause(Cause, z_AppQ2931ss_2V_defcause, 0);
  yAssigned("cause := ", Cause, yCauseSort);
}
void yCauseValue(z_AppQ2931ss_1A_cause *Cause, z_AppQ2931ss_2J_causevalue Cv) {
  Cause->causeValue = Cv;
  yAssigned("cause... := ", Cause, yCauseSort);
}
void yCallReference(yMsg *Msg, const char *Text, const z_AppQ2931ss_01_callreference &Cr) {
  Msg->callReference = Cr;
  yAssigned(Text, Msg, yMsgSort);
}
void yType(yMsg *Msg, const char *Text, z_AppQ2931ss_00_messagetype T) {
  Msg->msgType = T;
  yAssigned(Text, Msg, yMsgSort);
}
// msg!ies!causes := MkString(cause): a Causes string of exactly that cause.
void yOneCause(yMsg *Msg, const z_AppQ2931ss_1A_cause &Cause) {
  Msg->ies.causesPresent = SDL_True;
  yAss_z_AppQ2931ss_1B_causes(&Msg->ies.causes, yMkString_z_AppQ2931ss_1B_causes(Cause), 0);
  yAssigned("msg... := ", Msg, yMsgSort);
}
void yEndpointReference(yMsg *Msg, const char *Text, const z_AppQ2931ss_1F_endpointreference &Er) {
  Msg->ies.endpointReferencePresent = SDL_True;
  Msg->ies.endpointReference = Er;
  yAssigned(Text, Msg, yMsgSort);
}
void yReleaseLocals(yMsg *Def, z_AppQ2931ss_1A_cause *Cause) {
  yFree_z_AppQ2931ss_1V_q2931ssmessage(Def);
  if (Cause != nullptr)
    yFree_z_AppQ2931ss_1A_cause(Cause);
}

} // namespace

#define yV yPrdVarP
#define yTYPE(T) yType(yV->msg, "msg... := ", T)
#define yCR() yCallReference(yV->msg, "msg... := ", yV->cr)
#define yER() yEndpointReference(yV->msg, "msg... := ", yV->er)

// Statements 1 and 2 of the constructors without a cause: the empty
// message, the call reference; and the return as statement N.
#define YSTART_WITH_CR(Frame)                                                                      \
  YPRD_BEGIN(Frame)                                                                                \
  yStartMessage(&yV->defQ2931ssMessage);                                                           \
  XSYMBOL(1)                                                                                       \
  yEmpty(yV->msg, yV->defQ2931ssMessage);                                                          \
  XSYMBOL(2)                                                                                       \
  yCR();
#define YRETURN_AT(N, Cause)                                                                       \
  XSYMBOL(N)                                                                                       \
  yReleaseLocals(&yV->defQ2931ssMessage, Cause);                                                   \
  XRETURN;
// Call reference only: statements 1 to 4.
#define YCR_ONLY(Stem, Type)                                                                       \
  YPRD_FUNCTION(Stem) {                                                                            \
    YSTART_WITH_CR(yVDef_yCROnly)                                                                  \
    YSTATEMENT(3)                                                                                  \
    yTYPE(Type);                                                                                   \
    YRETURN_AT(4, nullptr)                                                                         \
    YPRD_END                                                                                       \
  }
// Call reference and endpoint reference: statements 1 to 5.
#define YWITH_ER(Stem, Type)                                                                       \
  YPRD_FUNCTION(Stem) {                                                                            \
    YSTART_WITH_CR(yVDef_yWithER)                                                                  \
    YSTATEMENT(3)                                                                                  \
    yER();                                                                                         \
    YSTATEMENT(4)                                                                                  \
    yTYPE(Type);                                                                                   \
    YRETURN_AT(5, nullptr)                                                                         \
    YPRD_END                                                                                       \
  }
// Statements 1 to 6 of the constructors with one cause.
#define YCAUSE_STATEMENTS(Type)                                                                    \
  yStartMessage(&yV->defQ2931ssMessage);                                                           \
  yStartCause(&yV->cause);                                                                         \
  XSYMBOL(1)                                                                                       \
  yEmpty(yV->msg, yV->defQ2931ssMessage);                                                          \
  XSYMBOL(2)                                                                                       \
  yDefCause(&yV->cause);                                                                           \
  YSTATEMENT(3)                                                                                    \
  yCauseValue(&yV->cause, yV->cv);                                                                 \
  XSYMBOL(4)                                                                                       \
  yCR();                                                                                           \
  YSTATEMENT(5)                                                                                    \
  yTYPE(Type);
#define YONE_CAUSE(Stem, Type)                                                                     \
  YPRD_FUNCTION(Stem) {                                                                            \
    YPRD_BEGIN(yVDef_yOneCause)                                                                    \
    YCAUSE_STATEMENTS(Type)                                                                        \
    YSTATEMENT(6)                                                                                  \
    yOneCause(yV->msg, yV->cause);                                                                 \
    YRETURN_AT(7, &yV->cause)                                                                      \
    YPRD_END                                                                                       \
  }
#define YCAUSE_ER(Stem, Frame, Type)                                                               \
  YPRD_FUNCTION(Stem) {                                                                            \
    YPRD_BEGIN(Frame)                                                                              \
    YCAUSE_STATEMENTS(Type)                                                                        \
    YSTATEMENT(6)                                                                                  \
    yOneCause(yV->msg, yV->cause);                                                                 \
    YSTATEMENT(7)                                                                                  \
    yER();                                                                                         \
    YRETURN_AT(8, &yV->cause)                                                                      \
    YPRD_END                                                                                       \
  }

YCR_ONLY(z_Q2931ssTypes_0C_createstatusenquiry, z_AppQ2931ss_000B_statusenquirymsgid)
YCR_ONLY(z_Q2931ssTypes_0F_createconnectacknowledge, z_AppQ2931ss_0004_connectacknowledgemsgid)
YCR_ONLY(z_Q2931ssTypes_0G_createrestart, z_AppQ2931ss_0005_restartmsgid)
YCR_ONLY(z_Q2931ssTypes_0H_createrestartacknowledge, z_AppQ2931ss_0007_restartacknowledgemsgid)
YWITH_ER(z_Q2931ssTypes_05_createcallproceeding, z_AppQ2931ss_0001_callproceedingmsgid)
YWITH_ER(z_Q2931ssTypes_07_createpartyalerting, z_AppQ2931ss_000I_partyalertingmsgid)
YWITH_ER(z_Q2931ssTypes_09_createalerting, z_AppQ2931ss_0000_alertingmsgid)
YWITH_ER(z_Q2931ssTypes_0B_createconnect, z_AppQ2931ss_0003_connectmsgid)
YONE_CAUSE(z_Q2931ssTypes_04_createreleasecomplete, z_AppQ2931ss_0008_releasecompletemsgid)
YONE_CAUSE(z_Q2931ssTypes_06_createrelease, z_AppQ2931ss_0006_releasemsgid)
YCAUSE_ER(z_Q2931ssTypes_08_createdroppartyacknowledge, yVDef_yCauseER,
          z_AppQ2931ss_000H_droppartyacknowledgemsgid)
YCAUSE_ER(z_Q2931ssTypes_0A_createdropparty, yVDef_yCauseER, z_AppQ2931ss_000G_droppartymsgid)
YCAUSE_ER(z_Q2931ssTypes_0E_createaddpartyreject, yVDef_z_Q2931ssTypes_0E_createaddpartyreject,
          z_AppQ2931ss_000F_addpartyrejectmsgid)

YPRD_FUNCTION(z_Q2931ssTypes_02_createstatus) {
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_02_createstatus)
  YCAUSE_STATEMENTS(z_AppQ2931ss_000C_statusmsgid)
  YSTATEMENT(6)
  yV->msg->ies.callStatePresent = SDL_True;
  yV->msg->ies.callState = yV->cs;
  yAssigned("msg... := ", yV->msg, yMsgSort);
  YSTATEMENT(7)
  yOneCause(yV->msg, yV->cause);
  YRETURN_AT(8, &yV->cause)
  YPRD_END
}

// Fills in the caller's cause; its diagnostics stay as they were.
YPRD_FUNCTION(z_Q2931ssTypes_01_createcause) {
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_01_createcause)
  XSYMBOL(1)
  yV->ca->causeValue = yV->cv;
  yAssigned("ca... := ", yV->ca, yCauseSort);
  YSTATEMENT(2)
  yV->ca->location = 0;
  yAssigned("ca... := ", yV->ca, yCauseSort);
  XSYMBOL(3)
  XRETURN;
  YPRD_END
}

// The SETUP of a call's new party, from its ADD PARTY (msg) and the call's
// SETUP (setupmsg). Statements 5 to 8 copy an optional element of their
// source: the target is marked present and a missing source reported, and
// the value it holds copied all the same.
namespace {
template <class T>
void ySetupElement(yMsg *Out, T *Target, SDL_Boolean *TargetPresent, const T &Source,
                   SDL_Boolean SourcePresent, const char *Name) {
  yAssignOptional(Target, TargetPresent, Source, SourcePresent, Name, yAssignPlain<T>);
  yAssigned("outmsg... := ", Out, yMsgSort);
}
} // namespace

YPRD_FUNCTION(z_Q2931ssTypes_03_createsetupfromaddparty) {
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_03_createsetupfromaddparty)
  XSYMBOL(1)
  yAss_z_AppQ2931ss_1U_informationelements(&yV->outmsg->ies, yV->msg.ies, 0);
  yAssigned("outmsg... := ", yV->outmsg, yMsgSort);
  YSTATEMENT(2)
  yType(yV->outmsg, "outmsg... := ", z_AppQ2931ss_0002_setupmsgid);
  YSTATEMENT(3)
  yCallReference(yV->outmsg, "outmsg... := ", yV->cr);
  YSTATEMENT(4)
  yEndpointReference(yV->outmsg, "outmsg... := ", yV->er);
  XSYMBOL(5)
  ySetupElement(yV->outmsg, &yV->outmsg->ies.aTMTrafficDescriptor,
                &yV->outmsg->ies.aTMTrafficDescriptorPresent, yV->setupmsg.ies.aTMTrafficDescriptor,
                yV->setupmsg.ies.aTMTrafficDescriptorPresent, "atmtrafficdescriptor");
  YSTATEMENT(6)
  ySetupElement(yV->outmsg, &yV->outmsg->ies.broadbandBearerCapability,
                &yV->outmsg->ies.broadbandBearerCapabilityPresent,
                yV->setupmsg.ies.broadbandBearerCapability,
                yV->setupmsg.ies.broadbandBearerCapabilityPresent, "broadbandbearercapability");
  YSTATEMENT(7)
  ySetupElement(yV->outmsg, &yV->outmsg->ies.qualityOfServiceParameter,
                &yV->outmsg->ies.qualityOfServiceParameterPresent,
                yV->setupmsg.ies.qualityOfServiceParameter,
                yV->setupmsg.ies.qualityOfServiceParameterPresent, "qualityofserviceparameter");
  XSYMBOL(8)
  yV->outmsg->ies.calledPartyNumberPresent = SDL_True;
  yAss_z_AppQ2931ss_11_partynumbercontents(&yV->outmsg->ies.calledPartyNumber.contents,
                                           yOptional(yV->msg.ies.calledPartyNumber,
                                                     yV->msg.ies.calledPartyNumberPresent,
                                                     "calledpartynumber")
                                               .contents,
                                           0);
  yAssigned("outmsg... := ", yV->outmsg, yMsgSort);
  XSYMBOL(9)
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&yV->msg);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&yV->setupmsg);
  XRETURN;
  YPRD_END
}

// The ADD PARTY ACKNOWLEDGE carries over the elements of inmsg that it has.
YPRD_FUNCTION(z_Q2931ssTypes_0D_createaddpartyacknowledge) {
  YSTART_WITH_CR(yVDef_z_Q2931ssTypes_0D_createaddpartyacknowledge)
  YSTATEMENT(3)
  yER();
  YSTATEMENT(4)
  yTYPE(z_AppQ2931ss_000E_addpartyacknowledgemsgid);
  XSYMBOL(5)
  if (yDecision(yV->inmsg.ies.aTMAdaptionLayerParametersPresent)) {
    XSYMBOL(6)
    yV->msg->ies.aTMAdaptionLayerParametersPresent = SDL_True;
    yAss_z_AppQ2931ss_0B_atmadaptionlayerparameters(&yV->msg->ies.aTMAdaptionLayerParameters,
                                                    yV->inmsg.ies.aTMAdaptionLayerParameters, 0);
    yAssigned("msg... := ", yV->msg, yMsgSort);
  }
  XSYMBOL(7)
  if (yDecision(yV->inmsg.ies.broadbandLowLayerInformationsPresent)) {
    XSYMBOL(8)
    yV->msg->ies.broadbandLowLayerInformationsPresent = SDL_True;
    yAss_z_AppQ2931ss_0X_broadbandlowlayerinformations(&yV->msg->ies.broadbandLowLayerInformations,
                                                       yV->inmsg.ies.broadbandLowLayerInformations,
                                                       0);
    yAssigned("msg... := ", yV->msg, yMsgSort);
  }
  XSYMBOL(9)
  if (yDecision(yV->inmsg.ies.notificationIndicatorPresent)) {
    XSYMBOL(10)
    yV->msg->ies.notificationIndicatorPresent = SDL_True;
    xAss_SDL_Bit_String(&yV->msg->ies.notificationIndicator, yV->inmsg.ies.notificationIndicator,
                        0);
    yAssigned("msg... := ", yV->msg, yMsgSort);
  }
  XSYMBOL(11)
  if (yDecision(yV->inmsg.ies.endToEndTransitDelayPresent)) {
    XSYMBOL(12)
    yV->msg->ies.endToEndTransitDelayPresent = SDL_True;
    yV->msg->ies.endToEndTransitDelay = yV->inmsg.ies.endToEndTransitDelay;
    yAssigned("msg... := ", yV->msg, yMsgSort);
  }
  XSYMBOL(13)
  yReleaseLocals(&yV->defQ2931ssMessage, nullptr);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&yV->inmsg);
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Symbol tables: 0 start, 5 the first statement of a task symbol, 6 a
// further one, 9 a decision, 23 the return.

namespace {
const xSymbolRefEntry yRefCROnly[] = {
    {0, __LINE__}, {5, __LINE__}, {5, __LINE__}, {6, __LINE__}, {23, __LINE__}};
const xSymbolRefEntry yRefWithER[] = {{0, __LINE__}, {5, __LINE__}, {5, __LINE__},
                                      {6, __LINE__}, {6, __LINE__}, {23, __LINE__}};
const xSymbolRefEntry yRefOneCause[] = {{0, __LINE__}, {5, __LINE__}, {5, __LINE__},
                                        {6, __LINE__}, {5, __LINE__}, {6, __LINE__},
                                        {6, __LINE__}, {23, __LINE__}};
const xSymbolRefEntry yRefCauseER[] = {{0, __LINE__}, {5, __LINE__}, {5, __LINE__},
                                       {6, __LINE__}, {5, __LINE__}, {6, __LINE__},
                                       {6, __LINE__}, {6, __LINE__}, {23, __LINE__}};
const xSymbolRefEntry yRefStatus[] = {{0, __LINE__}, {5, __LINE__}, {5, __LINE__},
                                      {6, __LINE__}, {5, __LINE__}, {6, __LINE__},
                                      {6, __LINE__}, {6, __LINE__}, {23, __LINE__}};
const xSymbolRefEntry yRefCause[] = {{0, __LINE__}, {5, __LINE__}, {6, __LINE__}, {23, __LINE__}};
const xSymbolRefEntry yRefSetup[] = {{0, __LINE__}, {5, __LINE__}, {6, __LINE__}, {6, __LINE__},
                                     {6, __LINE__}, {5, __LINE__}, {6, __LINE__}, {6, __LINE__},
                                     {5, __LINE__}, {23, __LINE__}};
const xSymbolRefEntry yRefAddPartyAck[] = {
    {0, __LINE__}, {5, __LINE__}, {5, __LINE__}, {6, __LINE__}, {6, __LINE__},
    {9, __LINE__}, {5, __LINE__}, {9, __LINE__}, {5, __LINE__}, {9, __LINE__},
    {5, __LINE__}, {9, __LINE__}, {5, __LINE__}, {23, __LINE__}};
} // namespace

// Descriptors, parameters and locals of each constructor, in the order of
// its frame.
#define yTOP &yBloR_z_Q2931ssTypes_0_q2931sstypes_bt.Id
#define yCR_PAR(Stem, Frame)                                                                       \
  YPRD_PARAM(yPrdR_##Stem, "cr", ySrtR_z_AppQ2931ss_01_callreference, Frame, cr, 0)
#define yCV_PAR(Stem, Frame)                                                                       \
  YPRD_PARAM(yPrdR_##Stem, "cv", ySrtR_z_AppQ2931ss_2J_causevalue, Frame, cv, 0)
#define yER_PAR(Stem, Frame)                                                                       \
  YPRD_PARAM(yPrdR_##Stem, "er", ySrtR_z_AppQ2931ss_1F_endpointreference, Frame, er, 0)
#define yMSG_PAR(Stem, Frame)                                                                      \
  YPRD_PARAM(yPrdR_##Stem, "msg", ySrtR_z_AppQ2931ss_1V_q2931ssmessage, Frame, msg, 1)
#define yDEF_VAR(Stem, Frame)                                                                      \
  YPRD_VAR(yPrdR_##Stem, "defQ2931ssMessage", ySrtR_z_AppQ2931ss_1V_q2931ssmessage, Frame,         \
           defQ2931ssMessage)
#define yCAUSE_VAR(Stem, Frame)                                                                    \
  YPRD_VAR(yPrdR_##Stem, "cause", ySrtR_z_AppQ2931ss_1A_cause, Frame, cause)

// A constructor's descriptor, its symbol table function and its nodes.
#define YCONSTRUCTOR(Stem, Text, Frame, Table, ...)                                                \
  const char *yRef_##Stem(int Symbol, int *Kind) {                                                 \
    return yRefOfTable(__FILE__, Table, Symbol, Kind);                                             \
  }                                                                                                \
  YPRD_DESCRIPTOR(Stem, Text, yTOP, Frame, Table)                                                  \
  static xVarIdStruct yVars_##Stem[] = {__VA_ARGS__};                                              \
  static xIdNode yNodes_##Stem[1 + std::size(yVars_##Stem)];                                       \
  const yNodeList yTree_##Stem = {yNodes_##Stem, std::size(yNodes_##Stem)};                        \
  static const bool yListed_##Stem = [] {                                                          \
    yNodes_##Stem[0] = &yPrdR_##Stem.Id;                                                           \
    for (size_t K = 0; K < std::size(yVars_##Stem); ++K)                                           \
      yNodes_##Stem[K + 1] = &yVars_##Stem[K].Id;                                                  \
    return true;                                                                                   \
  }();

#define YCR_ONLY_DESC(Stem, Text)                                                                  \
  YCONSTRUCTOR(Stem, Text, yVDef_yCROnly, yRefCROnly, yCR_PAR(Stem, yVDef_yCROnly),                \
               yMSG_PAR(Stem, yVDef_yCROnly), yDEF_VAR(Stem, yVDef_yCROnly))
#define YWITH_ER_DESC(Stem, Text)                                                                  \
  YCONSTRUCTOR(Stem, Text, yVDef_yWithER, yRefWithER, yCR_PAR(Stem, yVDef_yWithER),                \
               yER_PAR(Stem, yVDef_yWithER), yMSG_PAR(Stem, yVDef_yWithER),                        \
               yDEF_VAR(Stem, yVDef_yWithER))
#define YONE_CAUSE_DESC(Stem, Text)                                                                \
  YCONSTRUCTOR(Stem, Text, yVDef_yOneCause, yRefOneCause, yCR_PAR(Stem, yVDef_yOneCause),          \
               yCV_PAR(Stem, yVDef_yOneCause), yMSG_PAR(Stem, yVDef_yOneCause),                    \
               yDEF_VAR(Stem, yVDef_yOneCause), yCAUSE_VAR(Stem, yVDef_yOneCause))

YCR_ONLY_DESC(z_Q2931ssTypes_0C_createstatusenquiry, "createStatusEnquiry")
YCR_ONLY_DESC(z_Q2931ssTypes_0F_createconnectacknowledge, "createConnectAcknowledge")
YCR_ONLY_DESC(z_Q2931ssTypes_0G_createrestart, "createRestart")
YCR_ONLY_DESC(z_Q2931ssTypes_0H_createrestartacknowledge, "createRestartAcknowledge")
YWITH_ER_DESC(z_Q2931ssTypes_05_createcallproceeding, "createCallProceeding")
YWITH_ER_DESC(z_Q2931ssTypes_07_createpartyalerting, "createPartyAlerting")
YWITH_ER_DESC(z_Q2931ssTypes_09_createalerting, "createAlerting")
YWITH_ER_DESC(z_Q2931ssTypes_0B_createconnect, "createConnect")
YONE_CAUSE_DESC(z_Q2931ssTypes_04_createreleasecomplete, "createReleaseComplete")
YONE_CAUSE_DESC(z_Q2931ssTypes_06_createrelease, "createRelease")

#define yCAUSE_ER_DESC(Stem, Text)                                                                 \
  YCONSTRUCTOR(Stem, Text, yVDef_yCauseER, yRefCauseER, yCR_PAR(Stem, yVDef_yCauseER),             \
               yCV_PAR(Stem, yVDef_yCauseER), yER_PAR(Stem, yVDef_yCauseER),                       \
               yMSG_PAR(Stem, yVDef_yCauseER), yDEF_VAR(Stem, yVDef_yCauseER),                     \
               yCAUSE_VAR(Stem, yVDef_yCauseER))
yCAUSE_ER_DESC(z_Q2931ssTypes_08_createdroppartyacknowledge, "createDropPartyAcknowledge")
    yCAUSE_ER_DESC(z_Q2931ssTypes_0A_createdropparty, "createDropParty")

#define yAPR z_Q2931ssTypes_0E_createaddpartyreject
#define yAPR_F yVDef_z_Q2931ssTypes_0E_createaddpartyreject
        YCONSTRUCTOR(z_Q2931ssTypes_0E_createaddpartyreject, "createAddPartyReject", yAPR_F,
                     yRefCauseER, yCR_PAR(z_Q2931ssTypes_0E_createaddpartyreject, yAPR_F),
                     yER_PAR(z_Q2931ssTypes_0E_createaddpartyreject, yAPR_F),
                     yCV_PAR(z_Q2931ssTypes_0E_createaddpartyreject, yAPR_F),
                     yMSG_PAR(z_Q2931ssTypes_0E_createaddpartyreject, yAPR_F),
                     yDEF_VAR(z_Q2931ssTypes_0E_createaddpartyreject, yAPR_F),
                     yCAUSE_VAR(z_Q2931ssTypes_0E_createaddpartyreject, yAPR_F))

#define ySTATUS_F yVDef_z_Q2931ssTypes_02_createstatus
            YCONSTRUCTOR(z_Q2931ssTypes_02_createstatus, "createStatus", ySTATUS_F, yRefStatus,
                         yCR_PAR(z_Q2931ssTypes_02_createstatus, ySTATUS_F),
                         YPRD_PARAM(yPrdR_z_Q2931ssTypes_02_createstatus, "cs",
                                    ySrtR_z_AppQ2931ss_0Y_callstate, ySTATUS_F, cs, 0),
                         yCV_PAR(z_Q2931ssTypes_02_createstatus, ySTATUS_F),
                         yMSG_PAR(z_Q2931ssTypes_02_createstatus, ySTATUS_F),
                         yDEF_VAR(z_Q2931ssTypes_02_createstatus, ySTATUS_F),
                         yCAUSE_VAR(z_Q2931ssTypes_02_createstatus, ySTATUS_F))

#define yCAUSE_F yVDef_z_Q2931ssTypes_01_createcause
                YCONSTRUCTOR(z_Q2931ssTypes_01_createcause, "createCause", yCAUSE_F, yRefCause,
                             yCV_PAR(z_Q2931ssTypes_01_createcause, yCAUSE_F),
                             YPRD_PARAM(yPrdR_z_Q2931ssTypes_01_createcause, "ca",
                                        ySrtR_z_AppQ2931ss_1A_cause, yCAUSE_F, ca, 1))

#define ySETUP z_Q2931ssTypes_03_createsetupfromaddparty
#define ySETUP_F yVDef_z_Q2931ssTypes_03_createsetupfromaddparty
                    YCONSTRUCTOR(z_Q2931ssTypes_03_createsetupfromaddparty,
                                 "createSetupFromAddParty", ySETUP_F, yRefSetup,
                                 YPRD_PARAM(yPrdR_z_Q2931ssTypes_03_createsetupfromaddparty, "msg",
                                            ySrtR_z_AppQ2931ss_1V_q2931ssmessage, ySETUP_F, msg, 0),
                                 YPRD_PARAM(yPrdR_z_Q2931ssTypes_03_createsetupfromaddparty,
                                            "setupmsg", ySrtR_z_AppQ2931ss_1V_q2931ssmessage,
                                            ySETUP_F, setupmsg, 0),
                                 yCR_PAR(z_Q2931ssTypes_03_createsetupfromaddparty, ySETUP_F),
                                 yER_PAR(z_Q2931ssTypes_03_createsetupfromaddparty, ySETUP_F),
                                 YPRD_PARAM(yPrdR_z_Q2931ssTypes_03_createsetupfromaddparty,
                                            "outmsg", ySrtR_z_AppQ2931ss_1V_q2931ssmessage,
                                            ySETUP_F, outmsg, 1))

#define yACK_F yVDef_z_Q2931ssTypes_0D_createaddpartyacknowledge
                        YCONSTRUCTOR(z_Q2931ssTypes_0D_createaddpartyacknowledge,
                                     "createAddPartyAcknowledge", yACK_F, yRefAddPartyAck,
                                     yCR_PAR(z_Q2931ssTypes_0D_createaddpartyacknowledge, yACK_F),
                                     yER_PAR(z_Q2931ssTypes_0D_createaddpartyacknowledge, yACK_F),
                                     YPRD_PARAM(yPrdR_z_Q2931ssTypes_0D_createaddpartyacknowledge,
                                                "inmsg", ySrtR_z_AppQ2931ss_1V_q2931ssmessage,
                                                yACK_F, inmsg, 0),
                                     yMSG_PAR(z_Q2931ssTypes_0D_createaddpartyacknowledge, yACK_F),
                                     yDEF_VAR(z_Q2931ssTypes_0D_createaddpartyacknowledge, yACK_F))
