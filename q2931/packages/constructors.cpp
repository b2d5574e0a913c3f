// The message constructors. Each body is its statement list, one symbol a
// line: XSYMBOL before a statement that opens a diagram symbol (task,
// decision, return), XSTATEMENT before one that continues the task symbol of
// the statement before it. Every statement writes the caller's variable at
// once, so a constructor stopped halfway leaves a half-built message there.
// The constructors of one shape share one body. What a frame owns (its
// message and cause locals, its message parameters) is released with it.
#include "q2931/packages/constructors.h"

#include "kernel/krnstr.h"
#include "kernel/layer/layer.h"

namespace {

using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
// Sort nodes that go to xAssigned with the address of the variable. A change to a single field
// still passes the whole message or cause, so the sort is that of the record and not of the field.
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yCauseSort = &ySrtR_z_AppQ2931ss_1A_cause;

// msg := defQ2931ssMessage: the caller's old message is released.
void yEmpty(yMsg *Msg, const yMsg &Def) {
  yAss_z_AppQ2931ss_1V_q2931ssmessage(Msg, Def, 0);
  xAssigned("msg := ", Msg, yMsgSort);
}
// cause := defcause; cause!causeValue := cv.
void yDefCause(z_AppQ2931ss_1A_cause *Cause) {
  yAss_z_AppQ2931ss_1A_cause(Cause, z_AppQ2931ss_2V_defcause, 0);
  xAssigned("cause := ", Cause, yCauseSort);
}
// Must follow yDefCause, which replaces the whole cause and would wipe out the value set here.
// Members other than causeValue stay as the default cause has them.
void yCauseValue(z_AppQ2931ss_1A_cause *Cause, z_AppQ2931ss_2J_causevalue Cv) {
  Cause->causeValue = Cv;
  xAssigned("cause... := ", Cause, yCauseSort);
}
// Text is a parameter because the caller's variable has different names: msg in most constructors,
// outmsg in createSetupFromAddParty.
void yCallReference(yMsg *Msg, const char *Text, const z_AppQ2931ss_01_callreference &Cr) {
  Msg->callReference = Cr;
  xAssigned(Text, Msg, yMsgSort);
}
// Sets the field that tells the messages of one shape apart; the shared bodies get T from their
// YBODY line.
void yType(yMsg *Msg, const char *Text, z_AppQ2931ss_00_messagetype T) {
  Msg->msgType = T;
  xAssigned(Text, Msg, yMsgSort);
}
// msg!ies!causes := MkString(cause): a Causes string of exactly that cause.
void yOneCause(yMsg *Msg, const z_AppQ2931ss_1A_cause &Cause) {
  Msg->ies.causesPresent = SDL_True;
  yAss_z_AppQ2931ss_1B_causes(&Msg->ies.causes, yMkString_z_AppQ2931ss_1B_causes(Cause), 0);
  xAssigned("msg... := ", Msg, yMsgSort);
}
// Sets the presence flag together with the value. Readers of optional elements go by the flag, as
// createAddPartyAcknowledge does with inmsg, so a value stored without it would count as missing.
void yEndpointReference(yMsg *Msg, const char *Text, const z_AppQ2931ss_1F_endpointreference &Er) {
  Msg->ies.endpointReferencePresent = SDL_True;
  Msg->ies.endpointReference = Er;
  xAssigned(Text, Msg, yMsgSort);
}

// Shorthands for use inside a body after YPRD_BEGIN, where yPrdVarP is the typed frame. They find
// msg, cr and er by member name, so they work for frames of different layout as long as msg is the
// address of the result. In createSetupFromAddParty msg is an input record, which is why that body
// calls the helpers directly and passes outmsg.
#define yV yPrdVarP
#define yTYPE(T) yType(yV->msg, "msg... := ", T)
#define yCR() yCallReference(yV->msg, "msg... := ", yV->cr)
#define yER() yEndpointReference(yV->msg, "msg... := ", yV->er)

// Call reference only: statements 1 to 4.
int yCROnlyBody(xPrsNode VarP, xPrdNode Frame, z_AppQ2931ss_00_messagetype Type) {
  // The frame type named here must be the one in the constructor's descriptor (YCR_ONLY_DESC) and
  // the one the call functions fill in.
  YPRD_BEGIN(yVDef_yCROnly)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yV->defQ2931ssMessage);
  // The default is assigned first because it replaces the whole message; a field set before this
  // would be lost. Whatever the caller's variable held from an earlier message goes away here, so
  // old optional elements do not leak into the new one.
  XSYMBOL(1, FIRSTSTATEMENT)
  yEmpty(yV->msg, yV->defQ2931ssMessage);
  // The number marks the restart point of its statement, so it must be unique within the body and
  // stay with its statement when code is moved.
  XSYMBOL(2, FIRSTSTATEMENT)
  yCR();
  // Type is the one thing in which the four constructors using this body differ: createRestart
  // passes restartmsgid, for example, and createStatusEnquiry passes statusenquirymsgid.
  XSTATEMENT(3, STATEMENT)
  yTYPE(Type);
  // The result is already in the caller's variable, so nothing is handed over on return.
  XSYMBOL(4, RETURN)
  XRETURN;
  YPRD_END
}

// Call reference and endpoint reference: statements 1 to 5.
int yWithERBody(xPrsNode VarP, xPrdNode Frame, z_AppQ2931ss_00_messagetype Type) {
  // Differs from yCROnlyBody by one statement, the endpoint reference at 3, which moves the
  // message type to 4 and the return to 5.
  YPRD_BEGIN(yVDef_yWithER)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yV->defQ2931ssMessage);
  XSYMBOL(1, FIRSTSTATEMENT)
  yEmpty(yV->msg, yV->defQ2931ssMessage);
  XSYMBOL(2, FIRSTSTATEMENT)
  yCR();
  // Comes after statement 1 of necessity: the default message assigned there would overwrite both
  // the reference and its presence flag.
  XSTATEMENT(3, STATEMENT)
  yER();
  XSTATEMENT(4, STATEMENT)
  yTYPE(Type);
  XSYMBOL(5, RETURN)
  XRETURN;
  YPRD_END
}

// One cause: statements 1 to 7.
int yOneCauseBody(xPrsNode VarP, xPrdNode Frame, z_AppQ2931ss_00_messagetype Type) {
  // The cause is put together in the frame's local (statements 2 and 3) and copied into the
  // message at statement 6. With cv 16, the local becomes the default cause with causeValue 16,
  // and the message ends with a causes list of length 1 whose element 1 has causeValue 16.
  YPRD_BEGIN(yVDef_yOneCause)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yV->defQ2931ssMessage);
  // Gives the local a defined value before statement 2 assigns over it.
  yDef_z_AppQ2931ss_1A_cause(&yV->cause);
  XSYMBOL(1, FIRSTSTATEMENT)
  yEmpty(yV->msg, yV->defQ2931ssMessage);
  // Location and diagnostics of the cause sent come from this default, since the caller supplies
  // nothing but the cause value.
  XSYMBOL(2, FIRSTSTATEMENT)
  yDefCause(&yV->cause);
  XSTATEMENT(3, STATEMENT)
  yCauseValue(&yV->cause, yV->cv);
  XSYMBOL(4, FIRSTSTATEMENT)
  yCR();
  XSTATEMENT(5, STATEMENT)
  yTYPE(Type);
  // Has to come after statements 2 and 3, because the list receives the cause as it stands now. A
  // later change to the local would not be part of this assignment.
  XSTATEMENT(6, STATEMENT)
  yOneCause(yV->msg, yV->cause);
  XSYMBOL(7, RETURN)
  XRETURN;
  YPRD_END
}

// One cause and the endpoint reference: statements 1 to 8, in the frames of
// createDropPartyAcknowledge and createDropParty (cr, cv, er) and of
// createAddPartyReject (cr, er, cv).
template <class F>
int yCauseERBody(xPrsNode VarP, xPrdNode Frame, z_AppQ2931ss_00_messagetype Type) {
  // F varies because createAddPartyReject has er and cv in swapped positions. The body uses member
  // names alone, so one source text fits both layouts, but the instance must match the frame of
  // the descriptor: yVDef_yCauseER for the two drop-party constructors, the separate type for the
  // reject.
  YPRD_BEGIN(F)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yV->defQ2931ssMessage);
  // Set up along with the default message, ahead of statement 1, so both locals are defined before
  // any numbered statement runs.
  yDef_z_AppQ2931ss_1A_cause(&yV->cause);
  XSYMBOL(1, FIRSTSTATEMENT)
  yEmpty(yV->msg, yV->defQ2931ssMessage);
  XSYMBOL(2, FIRSTSTATEMENT)
  yDefCause(&yV->cause);
  XSTATEMENT(3, STATEMENT)
  yCauseValue(&yV->cause, yV->cv);
  XSYMBOL(4, FIRSTSTATEMENT)
  yCR();
  XSTATEMENT(5, STATEMENT)
  yTYPE(Type);
  XSTATEMENT(6, STATEMENT)
  yOneCause(yV->msg, yV->cause);
  // Independent of the cause statements; what matters is that it follows statement 1, which resets
  // the information elements.
  XSTATEMENT(7, STATEMENT)
  yER();
  XSYMBOL(8, RETURN)
  XRETURN;
  YPRD_END
}

} // namespace

// Defines the procedure function for Stem as a plain forward to a shared body. VarP and Frame are
// the parameter names that YPRD_FUNCTION supplies, and the body's int result is passed back
// unchanged.
#define YBODY(Stem, Body, Type) \
  YPRD_FUNCTION(Stem) { return Body(VarP, Frame, Type); }
// This list pairs each constructor of a shared shape with its body and message type. The body
// picked here, the descriptor macro picked for the same stem further down and the frame filled in
// by the call functions must agree. Moving createRelease to another shape, for example, means
// changing yOneCauseBody here, YONE_CAUSE_DESC below and the yVDef_yOneCause used for its calls.
YBODY(z_Q2931ssTypes_0C_createstatusenquiry, yCROnlyBody, z_AppQ2931ss_000B_statusenquirymsgid)
YBODY(z_Q2931ssTypes_0F_createconnectacknowledge, yCROnlyBody,
      z_AppQ2931ss_0004_connectacknowledgemsgid)
YBODY(z_Q2931ssTypes_0G_createrestart, yCROnlyBody, z_AppQ2931ss_0005_restartmsgid)
YBODY(z_Q2931ssTypes_0H_createrestartacknowledge, yCROnlyBody,
      z_AppQ2931ss_0007_restartacknowledgemsgid)
YBODY(z_Q2931ssTypes_05_createcallproceeding, yWithERBody, z_AppQ2931ss_0001_callproceedingmsgid)
YBODY(z_Q2931ssTypes_07_createpartyalerting, yWithERBody, z_AppQ2931ss_000I_partyalertingmsgid)
YBODY(z_Q2931ssTypes_09_createalerting, yWithERBody, z_AppQ2931ss_0000_alertingmsgid)
YBODY(z_Q2931ssTypes_0B_createconnect, yWithERBody, z_AppQ2931ss_0003_connectmsgid)
YBODY(z_Q2931ssTypes_04_createreleasecomplete, yOneCauseBody,
      z_AppQ2931ss_0008_releasecompletemsgid)
YBODY(z_Q2931ssTypes_06_createrelease, yOneCauseBody, z_AppQ2931ss_0006_releasemsgid)
YBODY(z_Q2931ssTypes_08_createdroppartyacknowledge, yCauseERBody<yVDef_yCauseER>,
      z_AppQ2931ss_000H_droppartyacknowledgemsgid)
YBODY(z_Q2931ssTypes_0A_createdropparty, yCauseERBody<yVDef_yCauseER>,
      z_AppQ2931ss_000G_droppartymsgid)
YBODY(z_Q2931ssTypes_0E_createaddpartyreject,
      yCauseERBody<yVDef_z_Q2931ssTypes_0E_createaddpartyreject>,
      z_AppQ2931ss_000F_addpartyrejectmsgid)
#undef YBODY

YPRD_FUNCTION(z_Q2931ssTypes_02_createstatus) {
  // Follows the one-cause body with the call state added as statement 6, which moves the cause
  // list to 7 and the return to 8. It is written out separately because its frame also holds cs.
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_02_createstatus)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yV->defQ2931ssMessage);
  // The same local cause scheme as in yOneCauseBody: default, then cause value, then copied into
  // the list at statement 7.
  yDef_z_AppQ2931ss_1A_cause(&yV->cause);
  XSYMBOL(1, FIRSTSTATEMENT)
  yEmpty(yV->msg, yV->defQ2931ssMessage);
  XSYMBOL(2, FIRSTSTATEMENT)
  yDefCause(&yV->cause);
  XSTATEMENT(3, STATEMENT)
  yCauseValue(&yV->cause, yV->cv);
  XSYMBOL(4, FIRSTSTATEMENT)
  yCR();
  XSTATEMENT(5, STATEMENT)
  yTYPE(z_AppQ2931ss_000C_statusmsgid);
  // One statement makes both writes, flag and value, and reports once after them, so the report
  // shows the element complete.
  XSTATEMENT(6, STATEMENT)
  yV->msg->ies.callStatePresent = SDL_True;
  yV->msg->ies.callState = yV->cs;
  xAssigned("msg... := ", yV->msg, yMsgSort);
  XSTATEMENT(7, STATEMENT)
  yOneCause(yV->msg, yV->cause);
  XSYMBOL(8, RETURN)
  XRETURN;
  YPRD_END
}

// Fills in the caller's cause; its diagnostics stay as they were.
YPRD_FUNCTION(z_Q2931ssTypes_01_createcause) {
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_01_createcause)
  XSYMBOL(1, FIRSTSTATEMENT)
  yV->ca->causeValue = yV->cv;
  // Reported after the first of two assignments: at this point the cause has its new value but
  // still the caller's old location.
  xAssigned("ca... := ", yV->ca, yCauseSort);
  // The location is forced to 0 whatever the caller had there. No default cause is assigned in
  // this body, so members it does not name keep their contents.
  XSTATEMENT(2, STATEMENT)
  yV->ca->location = 0;
  xAssigned("ca... := ", yV->ca, yCauseSort);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

// The SETUP of a call's new party, from its ADD PARTY (msg) and the call's
// SETUP (setupmsg). Statements 5 to 8 copy an optional element of their
// source: the target is marked present and a missing source reported, and
// the value it holds copied all the same.
namespace {
// For elements that plain assignment copies fully, because xAssignPlain<T> is handed on as the
// copy step. An element with its own assignment function, such as the called party number's
// contents in statement 8, must be copied with that function instead.
template <class T>
void ySetupElement(yMsg *Out, T *Target, SDL_Boolean *TargetPresent, const T &Source,
                   SDL_Boolean SourcePresent, const char *Name) {
  // Gets the target's flag by address and the source's flag by value: the first is written, the
  // second just tested.
  xAssignOptional(Target, TargetPresent, Source, SourcePresent, Name, xAssignPlain<T>);
  xAssigned("outmsg... := ", Out, yMsgSort);
}
} // namespace

// Does not start from the default message as the other message constructors do. Statement 1
// replaces all information elements and statements 2 and 3 set the type and call reference, so a
// member outside these would keep what the caller's variable held. The frame has no locals, hence
// no setup before statement 1.
YPRD_FUNCTION(z_Q2931ssTypes_03_createsetupfromaddparty) {
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_03_createsetupfromaddparty)
  XSYMBOL(1, FIRSTSTATEMENT)
  yAss_z_AppQ2931ss_1U_informationelements(&yV->outmsg->ies, yV->msg.ies, 0);
  xAssigned("outmsg... := ", yV->outmsg, yMsgSort);
  // Needed because statement 1 copied the information elements alone; the type of the ADD PARTY
  // did not come along.
  XSTATEMENT(2, STATEMENT)
  yType(yV->outmsg, "outmsg... := ", z_AppQ2931ss_0002_setupmsgid);
  XSTATEMENT(3, STATEMENT)
  yCallReference(yV->outmsg, "outmsg... := ", yV->cr);
  // Replaces the endpoint reference that statement 1 brought in from the ADD PARTY with the one
  // given by the caller, so it must stay after that statement.
  XSTATEMENT(4, STATEMENT)
  yEndpointReference(yV->outmsg, "outmsg... := ", yV->er);
  // Statements 5 to 7 take the traffic descriptor, bearer capability and quality of service from
  // the call's SETUP. Any such element copied from the ADD PARTY in statement 1 is overwritten, so
  // the new party gets the values of the call. Run before statement 1, they would have no effect.
  XSYMBOL(5, FIRSTSTATEMENT)
  ySetupElement(yV->outmsg, &yV->outmsg->ies.aTMTrafficDescriptor,
                &yV->outmsg->ies.aTMTrafficDescriptorPresent, yV->setupmsg.ies.aTMTrafficDescriptor,
                yV->setupmsg.ies.aTMTrafficDescriptorPresent, "atmtrafficdescriptor");
  XSTATEMENT(6, STATEMENT)
  ySetupElement(yV->outmsg, &yV->outmsg->ies.broadbandBearerCapability,
                &yV->outmsg->ies.broadbandBearerCapabilityPresent,
                yV->setupmsg.ies.broadbandBearerCapability,
                yV->setupmsg.ies.broadbandBearerCapabilityPresent, "broadbandbearercapability");
  // If the SETUP had no such element, the result is still marked present, with the value found in
  // the unset source field.
  XSTATEMENT(7, STATEMENT)
  ySetupElement(yV->outmsg, &yV->outmsg->ies.qualityOfServiceParameter,
                &yV->outmsg->ies.qualityOfServiceParameterPresent,
                yV->setupmsg.ies.qualityOfServiceParameter,
                yV->setupmsg.ies.qualityOfServiceParameterPresent, "qualityofserviceparameter");
  // The called party number comes from the ADD PARTY, not from the SETUP, since it identifies the
  // party being added.
  XSYMBOL(8, FIRSTSTATEMENT)
  yV->outmsg->ies.calledPartyNumberPresent = SDL_True;
  // Assigns the contents member alone; the rest of the number stays as statement 1 copied it.
  // xOptional is given the presence flag and name so that a missing number can be reported before
  // its contents are read.
  yAss_z_AppQ2931ss_11_partynumbercontents(
      &yV->outmsg->ies.calledPartyNumber.contents,
      xOptional(yV->msg.ies.calledPartyNumber, yV->msg.ies.calledPartyNumberPresent,
                "calledpartynumber")
          .contents,
      0);
  xAssigned("outmsg... := ", yV->outmsg, yMsgSort);
  XSYMBOL(9, RETURN)
  XRETURN;
  YPRD_END
}

// The ADD PARTY ACKNOWLEDGE carries over the elements of inmsg that it has.
YPRD_FUNCTION(z_Q2931ssTypes_0D_createaddpartyacknowledge) {
  YPRD_BEGIN(yVDef_z_Q2931ssTypes_0D_createaddpartyacknowledge)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yV->defQ2931ssMessage);
  // Clears the caller's variable before inmsg is read below. That is harmless even if the caller
  // passed one variable for both, because inmsg is a copy in the frame.
  XSYMBOL(1, FIRSTSTATEMENT)
  yEmpty(yV->msg, yV->defQ2931ssMessage);
  XSYMBOL(2, FIRSTSTATEMENT)
  yCR();
  XSTATEMENT(3, STATEMENT)
  yER();
  XSTATEMENT(4, STATEMENT)
  yTYPE(z_AppQ2931ss_000E_addpartyacknowledgemsgid);
  // Four decision pairs follow, each testing one optional element and copying it in the next
  // symbol. A missing element is skipped without a report and stays as the default message has it.
  // If inmsg has just the notification indicator, the symbols run 1 to 5, 7, 9, 10, 11, 13.
  XSYMBOL(5, DECISION)
  if (xDecision(yV->inmsg.ies.aTMAdaptionLayerParametersPresent)) {
    XSYMBOL(6, FIRSTSTATEMENT)
    yV->msg->ies.aTMAdaptionLayerParametersPresent = SDL_True;
    // This element, like the low layer informations and the bit string below, is copied with its
    // sort's own assignment function; a plain struct assignment would bypass it.
    yAss_z_AppQ2931ss_0B_atmadaptionlayerparameters(&yV->msg->ies.aTMAdaptionLayerParameters,
                                                    yV->inmsg.ies.aTMAdaptionLayerParameters, 0);
    xAssigned("msg... := ", yV->msg, yMsgSort);
  }
  // Reached whether or not symbol 6 ran; the decisions do not depend on each other.
  XSYMBOL(7, DECISION)
  if (xDecision(yV->inmsg.ies.broadbandLowLayerInformationsPresent)) {
    XSYMBOL(8, FIRSTSTATEMENT)
    yV->msg->ies.broadbandLowLayerInformationsPresent = SDL_True;
    yAss_z_AppQ2931ss_0X_broadbandlowlayerinformations(&yV->msg->ies.broadbandLowLayerInformations,
                                                       yV->inmsg.ies.broadbandLowLayerInformations,
                                                       0);
    xAssigned("msg... := ", yV->msg, yMsgSort);
  }
  // The numbers of a skipped branch stay reserved: symbol 10 belongs to this branch, so the next
  // decision is 11 on both paths.
  XSYMBOL(9, DECISION)
  if (xDecision(yV->inmsg.ies.notificationIndicatorPresent)) {
    XSYMBOL(10, FIRSTSTATEMENT)
    yV->msg->ies.notificationIndicatorPresent = SDL_True;
    xAss_SDL_Bit_String(&yV->msg->ies.notificationIndicator, yV->inmsg.ies.notificationIndicator,
                        0);
    xAssigned("msg... := ", yV->msg, yMsgSort);
  }
  XSYMBOL(11, DECISION)
  if (xDecision(yV->inmsg.ies.endToEndTransitDelayPresent)) {
    XSYMBOL(12, FIRSTSTATEMENT)
    yV->msg->ies.endToEndTransitDelayPresent = SDL_True;
    // Copied by plain assignment, unlike the three elements before it.
    yV->msg->ies.endToEndTransitDelay = yV->inmsg.ies.endToEndTransitDelay;
    xAssigned("msg... := ", yV->msg, yMsgSort);
  }
  XSYMBOL(13, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Descriptors, parameters and locals of each constructor, in the order of
// its frame.

#define yTOP yBloR_z_Q2931ssTypes_0_q2931sstypes_bt
// The parameter macros tie the name and sort of a parameter to the frame member of the same name.
// A member renamed in the frame struct has to be renamed here too.
#define yCR_PAR(Stem, Frame) \
  YPARAMETER(yPrdR_##Stem, "cr", Frame, cr, ySrtR_z_AppQ2931ss_01_callreference)
#define yCV_PAR(Stem, Frame) \
  YPARAMETER(yPrdR_##Stem, "cv", Frame, cv, ySrtR_z_AppQ2931ss_2J_causevalue)
#define yER_PAR(Stem, Frame) \
  YPARAMETER(yPrdR_##Stem, "er", Frame, er, ySrtR_z_AppQ2931ss_1F_endpointreference)
// Registered with YINOUT and not YPARAMETER because the frame member is the address of the
// caller's message, not a message. Where a frame holds a message by value, as with inmsg or
// setupmsg, YPARAMETER is used.
#define yMSG_PAR(Stem, Frame) \
  YINOUT(yPrdR_##Stem, "msg", Frame, msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
// Lists the local default message. createSetupFromAddParty and createCause have no such member and
// so leave this entry out.
#define yDEF_VAR(Stem, Frame)                                            \
  YVARIABLE(yPrdR_##Stem, "defQ2931ssMessage", Frame, defQ2931ssMessage, \
            ySrtR_z_AppQ2931ss_1V_q2931ssmessage)
// For frames with a local cause; the ca of createCause is the caller's variable and is listed with
// YINOUT instead.
#define yCAUSE_VAR(Stem, Frame) \
  YVARIABLE(yPrdR_##Stem, "cause", Frame, cause, ySrtR_z_AppQ2931ss_1A_cause)

// A constructor's descriptor and its node list (the descriptor, then its
// parameters and locals).
#define YCONSTRUCTOR(Stem, Text, Frame, ...)      \
  YPROCEDURE(Stem, Text, yTOP, Frame, Stem, {})   \
  static std::array yVars_##Stem = {__VA_ARGS__}; \
  YNODES(yTree_##Stem, yPrdR_##Stem, yVars_##Stem)

// The entries follow the member order of yVDef_yCROnly: parameters, result, local. The frame type
// is repeated in each entry and must be the same throughout.
#define YCR_ONLY_DESC(Stem, Text)                                       \
  YCONSTRUCTOR(Stem, Text, yVDef_yCROnly, yCR_PAR(Stem, yVDef_yCROnly), \
               yMSG_PAR(Stem, yVDef_yCROnly), yDEF_VAR(Stem, yVDef_yCROnly))
#define YWITH_ER_DESC(Stem, Text)                                           \
  YCONSTRUCTOR(Stem, Text, yVDef_yWithER, yCR_PAR(Stem, yVDef_yWithER),     \
               yER_PAR(Stem, yVDef_yWithER), yMSG_PAR(Stem, yVDef_yWithER), \
               yDEF_VAR(Stem, yVDef_yWithER))
// cv comes right after cr, as in the frame, and the cause local closes the list after the default
// message.
#define YONE_CAUSE_DESC(Stem, Text)                                             \
  YCONSTRUCTOR(Stem, Text, yVDef_yOneCause, yCR_PAR(Stem, yVDef_yOneCause),     \
               yCV_PAR(Stem, yVDef_yOneCause), yMSG_PAR(Stem, yVDef_yOneCause), \
               yDEF_VAR(Stem, yVDef_yOneCause), yCAUSE_VAR(Stem, yVDef_yOneCause))
// Fits the order cr, cv, er only. createAddPartyReject therefore spells out its own list below,
// with er ahead of cv.
#define YCAUSE_ER_DESC(Stem, Text)                                             \
  YCONSTRUCTOR(Stem, Text, yVDef_yCauseER, yCR_PAR(Stem, yVDef_yCauseER),      \
               yCV_PAR(Stem, yVDef_yCauseER), yER_PAR(Stem, yVDef_yCauseER),   \
               yMSG_PAR(Stem, yVDef_yCauseER), yDEF_VAR(Stem, yVDef_yCauseER), \
               yCAUSE_VAR(Stem, yVDef_yCauseER))

// Each stem must get the macro whose frame type its YBODY line uses. The quoted text is the
// constructor's name without the prefix found in the stem.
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
YCAUSE_ER_DESC(z_Q2931ssTypes_08_createdroppartyacknowledge, "createDropPartyAcknowledge")
YCAUSE_ER_DESC(z_Q2931ssTypes_0A_createdropparty, "createDropParty")

#define yAPR z_Q2931ssTypes_0E_createaddpartyreject
#define yAPR_F yVDef_z_Q2931ssTypes_0E_createaddpartyreject
YCONSTRUCTOR(z_Q2931ssTypes_0E_createaddpartyreject, "createAddPartyReject", yAPR_F,
             yCR_PAR(z_Q2931ssTypes_0E_createaddpartyreject, yAPR_F),
             yER_PAR(z_Q2931ssTypes_0E_createaddpartyreject, yAPR_F),
             yCV_PAR(z_Q2931ssTypes_0E_createaddpartyreject, yAPR_F),
             yMSG_PAR(z_Q2931ssTypes_0E_createaddpartyreject, yAPR_F),
             yDEF_VAR(z_Q2931ssTypes_0E_createaddpartyreject, yAPR_F),
             yCAUSE_VAR(z_Q2931ssTypes_0E_createaddpartyreject, yAPR_F))

#define ySTATUS_F yVDef_z_Q2931ssTypes_02_createstatus
YCONSTRUCTOR(z_Q2931ssTypes_02_createstatus, "createStatus", ySTATUS_F,
             yCR_PAR(z_Q2931ssTypes_02_createstatus, ySTATUS_F),
             YPARAMETER(yPrdR_z_Q2931ssTypes_02_createstatus, "cs", ySTATUS_F, cs,
                        ySrtR_z_AppQ2931ss_0Y_callstate),
             yCV_PAR(z_Q2931ssTypes_02_createstatus, ySTATUS_F),
             yMSG_PAR(z_Q2931ssTypes_02_createstatus, ySTATUS_F),
             yDEF_VAR(z_Q2931ssTypes_02_createstatus, ySTATUS_F),
             yCAUSE_VAR(z_Q2931ssTypes_02_createstatus, ySTATUS_F))

#define yCAUSE_F yVDef_z_Q2931ssTypes_01_createcause
YCONSTRUCTOR(z_Q2931ssTypes_01_createcause, "createCause", yCAUSE_F,
             yCV_PAR(z_Q2931ssTypes_01_createcause, yCAUSE_F),
             YINOUT(yPrdR_z_Q2931ssTypes_01_createcause, "ca", yCAUSE_F, ca,
                    ySrtR_z_AppQ2931ss_1A_cause))

#define ySETUP z_Q2931ssTypes_03_createsetupfromaddparty
#define ySETUP_F yVDef_z_Q2931ssTypes_03_createsetupfromaddparty
YCONSTRUCTOR(z_Q2931ssTypes_03_createsetupfromaddparty, "createSetupFromAddParty", ySETUP_F,
             YPARAMETER(yPrdR_z_Q2931ssTypes_03_createsetupfromaddparty, "msg", ySETUP_F, msg,
                        ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
             YPARAMETER(yPrdR_z_Q2931ssTypes_03_createsetupfromaddparty, "setupmsg", ySETUP_F,
                        setupmsg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
             yCR_PAR(z_Q2931ssTypes_03_createsetupfromaddparty, ySETUP_F),
             yER_PAR(z_Q2931ssTypes_03_createsetupfromaddparty, ySETUP_F),
             YINOUT(yPrdR_z_Q2931ssTypes_03_createsetupfromaddparty, "outmsg", ySETUP_F, outmsg,
                    ySrtR_z_AppQ2931ss_1V_q2931ssmessage))

#define yACK_F yVDef_z_Q2931ssTypes_0D_createaddpartyacknowledge
YCONSTRUCTOR(z_Q2931ssTypes_0D_createaddpartyacknowledge, "createAddPartyAcknowledge", yACK_F,
             yCR_PAR(z_Q2931ssTypes_0D_createaddpartyacknowledge, yACK_F),
             yER_PAR(z_Q2931ssTypes_0D_createaddpartyacknowledge, yACK_F),
             YPARAMETER(yPrdR_z_Q2931ssTypes_0D_createaddpartyacknowledge, "inmsg", yACK_F, inmsg,
                        ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
             yMSG_PAR(z_Q2931ssTypes_0D_createaddpartyacknowledge, yACK_F),
             yDEF_VAR(z_Q2931ssTypes_0D_createaddpartyacknowledge, yACK_F))
