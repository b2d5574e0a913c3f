// Package GFPAPDU: the remote-operation components of the Generic Functional
// Protocol, the GFP messages that carry them and the contents of remote
// invocations.
#pragma once

#include "q2931/types/appq2931ss.h"
#include "kernel/layer/sortfamily.h"

// Declares the value types for remote-operation messages, followed by the descriptors, operators
// and make functions that go with them. Data nests from the inside out: an invoke, result or error
// body goes into its APDU body, which then goes into the tagged APDU union or into a message
// struct that adds optional party numbers and a call reference. A partial APDU holds a whole APDU
// or an incomplete one that keeps little more than an invoke id. Each choice is a Present tag
// beside a union U, so the tag must be tested before U is read.
extern xPackageIdStruct yPacR_GFPAPDU;

// ---------------------------------------------------------------------------
// Value types: enumerations and tag sorts with their literals (positions),
// syntypes, structs, choices and list sorts.

typedef SDL_Integer z_GFPAPDU_05_transport_qos;
// The sort itself is a plain SDL_Integer and the unnamed enum just supplies constants. The
// compiler therefore accepts numbers outside 0 to 3, and a switch on the value needs a default
// path. The tag sorts below are built the same way.
enum : SDL_Integer {
  z_GFPAPDU_050_notspecified = 0,
  z_GFPAPDU_051_connectionlessbearerindependent = 1,
  z_GFPAPDU_052_connectionorientedbearerindependent = 2,
  z_GFPAPDU_053_bearerrelated = 3,
};
typedef SDL_Integer z_GFPAPDU_0P_operationoppresent;
// Zero selects U.localValue, so an operation choice filled with zero bytes reads as local value 0
// and not as "unset".
enum : SDL_Integer {
  z_GFPAPDU_0P0_localvalue = 0,
  z_GFPAPDU_0P1_globalvalue = 1,
};
typedef SDL_Integer z_GFPAPDU_0Q_erroroppresent;
enum : SDL_Integer {
  z_GFPAPDU_0Q0_localvalue = 0,
  z_GFPAPDU_0Q1_globalvalue = 1,
};
typedef SDL_Integer z_GFPAPDU_0R_apdupresent;
// Not interchangeable with the incomplete-APDU tags further down: reject is 3 here and 1 there,
// return result is 1 here and 2 there. Convert by name, not by number.
enum : SDL_Integer {
  z_GFPAPDU_0R0_invokeapdu = 0,
  z_GFPAPDU_0R1_returnresultapdu = 1,
  z_GFPAPDU_0R2_returnerrorapdu = 2,
  z_GFPAPDU_0R3_rejectapdu = 3,
};
typedef SDL_Integer z_GFPAPDU_0S_invokechoicepresent;
enum : SDL_Integer {
  z_GFPAPDU_0S0_invokeid = 0,
  z_GFPAPDU_0S1_nullid = 1,
};
typedef SDL_Integer z_GFPAPDU_0T_problemchoicepresent;
// Names the problem group, not the problem itself. The groups have separate integer codes, so a
// code such as 1 has no meaning until this tag is known.
enum : SDL_Integer {
  z_GFPAPDU_0T0_general = 0,
  z_GFPAPDU_0T1_invoke = 1,
  z_GFPAPDU_0T2_returnresult = 2,
  z_GFPAPDU_0T3_returnerror = 3,
};
typedef SDL_Integer z_GFPAPDU_0U_incompleteapdupresent;
// Tags 0 to 3 share one payload type, which makes the tag the sole record of the kind of APDU that
// was incomplete. Tag 4 has a null payload.
enum : SDL_Integer {
  z_GFPAPDU_0U0_incompleteinvoke = 0,
  z_GFPAPDU_0U1_incompletereject = 1,
  z_GFPAPDU_0U2_incompletereturnresult = 2,
  z_GFPAPDU_0U3_incompletereturnerror = 3,
  z_GFPAPDU_0U4_nullapdu = 4,
};
typedef SDL_Integer z_GFPAPDU_0V_partialapdupresent;
// Zero stands for the incomplete case and 1 for the whole APDU, so this tag must not be read as a
// status where 0 means success.
enum : SDL_Integer {
  z_GFPAPDU_0V0_incompleteapdu = 0,
  z_GFPAPDU_0V1_apdu = 1,
};
typedef SDL_Duration z_GFPAPDU_0W_timeoutvalue;
// Travels as the argument of an invoke APDU. The two octet strings are the reason why this struct,
// and the types here that embed it by value, are declared with the owning macros below.
struct z_GFPAPDU_00_invoke_message {
  SDL_Octet_String request_header;
  SDL_Octet_String request_body;
  // A second identifier beside invokeID in the enclosing APDU. The types do not tie the two
  // together, so code that builds an invoke has to fill in both.
  SDL_Integer invocation_id;
  // Held in the argument and not in the APDU tag: a one-way invocation still has tag 0,
  // invokeapdu, and is recognised by looking in here.
  SDL_Boolean is_oneway;
  // A length of time, not a point in time; it has to be added to a current time to give a
  // deadline.
  z_GFPAPDU_0W_timeoutvalue time_out_value;
  SDL_Integer boa_identifier;
};
// Has no status member. Success is expressed by the APDU kind, and a failure uses the error body
// with its cause value instead.
struct z_GFPAPDU_01_result_message {
  SDL_Octet_String result_header;
  SDL_Octet_String result_body;
  SDL_Integer invocation_id;
};
struct z_GFPAPDU_02_error_message {
  SDL_Integer invocation_id;
  SDL_Integer cause_value;
};
// Has the same members as the error body but is a distinct C++ type, so the two cannot be mixed up
// by assignment. The reject APDU carries a problem choice and not this struct.
struct z_GFPAPDU_03_reject_message {
  SDL_Integer invocation_id;
  SDL_Integer cause_value;
};
typedef SDL_PId z_GFPAPDU_0X_handlerid;
struct z_GFPAPDU_04_boa_registered_message {
  SDL_Integer boa_id;
  // A PId identifies an SDL process instance, so the receiver learns where to send signals for
  // this boa_id.
  z_GFPAPDU_0X_handlerid boa_handler;
};
struct z_GFPAPDU_06_binding_qos {
  z_GFPAPDU_05_transport_qos transport_characteristic;
};
// The connect message uses the called-party sort for both the client and the server number,
// whereas the message structs below have a separate sort for the calling party.
typedef z_AppQ2931ss_12_calledpartynumber z_GFPAPDU_0Y_phonenumber;
struct z_GFPAPDU_07_connect_message {
  z_GFPAPDU_0Y_phonenumber client_phonenumber;
  z_GFPAPDU_0Y_phonenumber server_phonenumber;
  SDL_Integer server_boaid;
  z_GFPAPDU_06_binding_qos binding_characteristics;
};
// Write Present together with the matching member, because the two alternatives share storage. The
// global alternative is a Boolean, so an operation number can travel only in localValue.
struct z_GFPAPDU_08_operationop {
  z_GFPAPDU_0P_operationoppresent Present;
  union {
    SDL_Integer localValue;
    SDL_Boolean globalValue;
  } U;
};
struct z_GFPAPDU_09_errorop {
  z_GFPAPDU_0Q_erroroppresent Present;
  union {
    SDL_Integer localValue;
    SDL_Boolean globalValue;
  } U;
};
typedef SDL_Integer z_GFPAPDU_0Z_invokeidtype;
typedef z_GFPAPDU_00_invoke_message z_GFPAPDU_10_argument;
struct z_GFPAPDU_0B_invokeapdu {
  z_GFPAPDU_0Z_invokeidtype invokeID;
  z_GFPAPDU_0Z_invokeidtype linkedId;
  // Any integer is a possible id, so linkedId has no value that could mean "absent". With this
  // flag true, a linkedId of 0 is a real link to invocation 0; with it false, linkedId must be
  // ignored.
  SDL_Boolean linkedIdPresent;
  z_GFPAPDU_08_operationop operationOp;
  z_GFPAPDU_10_argument argument;
};
typedef z_GFPAPDU_01_result_message z_GFPAPDU_11_result;
// Groups the operation with its result so that both are present or absent together, under the
// single flag resultSeqPresent. A return without a value then carries just the invoke id.
struct z_GFPAPDU_0C_resultseq {
  z_GFPAPDU_08_operationop operationOp;
  z_GFPAPDU_11_result result;
};
struct z_GFPAPDU_0D_returnresultapdu {
  z_GFPAPDU_0Z_invokeidtype invokeID;
  z_GFPAPDU_0C_resultseq resultSeq;
  SDL_Boolean resultSeqPresent;
};
typedef z_GFPAPDU_02_error_message z_GFPAPDU_12_parameter;
// Unlike the result, the parameter has no presence flag and is always part of the error. Both
// errorOp.localValue and parameter.cause_value can hold a number, and nothing here makes them
// agree.
struct z_GFPAPDU_0E_returnerrorapdu {
  z_GFPAPDU_0Z_invokeidtype invokeID;
  z_GFPAPDU_09_errorop errorOp;
  z_GFPAPDU_12_parameter parameter;
};
// Lets a reject be expressed when there is no invoke id to refer to. Check for tag 0 before
// matching the reject to an outstanding invocation.
struct z_GFPAPDU_0F_invokechoice {
  z_GFPAPDU_0S_invokechoicepresent Present;
  union {
    z_GFPAPDU_0Z_invokeidtype invokeID;
    SDL_Null nullID;
  } U;
};
// The four problem codes are the same C++ type and have no named literals here, so neither their
// range nor a swap between groups is caught by the compiler.
typedef SDL_Integer z_GFPAPDU_13_generalproblem;
typedef SDL_Integer z_GFPAPDU_14_invokeproblem;
typedef SDL_Integer z_GFPAPDU_15_returnresultproblem;
typedef SDL_Integer z_GFPAPDU_16_returnerrorproblem;
struct z_GFPAPDU_0G_problemchoice {
  z_GFPAPDU_0T_problemchoicepresent Present;
  union {
    z_GFPAPDU_13_generalproblem general;
    z_GFPAPDU_14_invokeproblem invoke;
    z_GFPAPDU_15_returnresultproblem returnResult;
    z_GFPAPDU_16_returnerrorproblem returnError;
  } U;
};
struct z_GFPAPDU_0H_rejectapdu {
  z_GFPAPDU_0F_invokechoice invokeID;
  z_GFPAPDU_0G_problemchoice problem;
};
// Placed after its four bodies because the union holds them by value and needs their complete
// types.
struct z_GFPAPDU_0A_apdu {
  // Example: rejecting invocation 7 with invoke problem 2 gives Present 3; in U.rejectAPDU,
  // invokeID has Present 0 and U.invokeID 7, and problem has Present 1 and U.invoke 2.
  z_GFPAPDU_0R_apdupresent Present;
  union {
    z_GFPAPDU_0B_invokeapdu invokeAPDU;
    z_GFPAPDU_0D_returnresultapdu returnResultAPDU;
    z_GFPAPDU_0E_returnerrorapdu returnErrorAPDU;
    z_GFPAPDU_0H_rejectapdu rejectAPDU;
  } U;
};
struct z_GFPAPDU_0I_incompleteapduinfo {
  z_GFPAPDU_0Z_invokeidtype invokeID;
  // False when not even the id is available; invokeID then has no meaning.
  SDL_Boolean invokeIDPresent;
};
struct z_GFPAPDU_0J_incompleteapdu {
  z_GFPAPDU_0U_incompleteapdupresent Present;
  union {
    z_GFPAPDU_0I_incompleteapduinfo incompleteInvoke;
    z_GFPAPDU_0I_incompleteapduinfo incompleteReject;
    z_GFPAPDU_0I_incompleteapduinfo incompleteReturnResult;
    z_GFPAPDU_0I_incompleteapduinfo incompleteReturnError;
    SDL_Null nullAPDU;
  } U;
};
// Two tags have to be followed for an incomplete APDU. A return result known only by id 7 has
// Present 0, then U.incompleteAPDU.Present 2, then incompleteReturnResult with invokeID 7 and
// invokeIDPresent true.
struct z_GFPAPDU_0K_partialapdu {
  z_GFPAPDU_0V_partialapdupresent Present;
  union {
    z_GFPAPDU_0J_incompleteapdu incompleteAPDU;
    z_GFPAPDU_0A_apdu apdu;
  } U;
};
// Holds the invoke body directly and not the tagged union, since the message type already tells
// the kind. The result, error and reject messages follow the same plan with the same optional
// members.
struct z_GFPAPDU_0L_gfpinvokemessage {
  z_GFPAPDU_0B_invokeapdu invoke;
  z_AppQ2931ss_12_calledpartynumber calledPartyNumber;
  // The three presence flags are independent, so a reader has to test each one by itself.
  SDL_Boolean calledPartyNumberPresent;
  z_AppQ2931ss_18_callingpartynumber callingPartyNumber;
  SDL_Boolean callingPartyNumberPresent;
  z_AppQ2931ss_01_callreference callReference;
  SDL_Boolean callReferencePresent;
};
struct z_GFPAPDU_0M_gfpresultmessage {
  z_GFPAPDU_0D_returnresultapdu result;
  z_AppQ2931ss_12_calledpartynumber calledPartyNumber;
  SDL_Boolean calledPartyNumberPresent;
  z_AppQ2931ss_18_callingpartynumber callingPartyNumber;
  SDL_Boolean callingPartyNumberPresent;
  z_AppQ2931ss_01_callreference callReference;
  SDL_Boolean callReferencePresent;
};
struct z_GFPAPDU_0N_gfperrormessage {
  z_GFPAPDU_0E_returnerrorapdu errorVal;
  z_AppQ2931ss_12_calledpartynumber calledPartyNumber;
  SDL_Boolean calledPartyNumberPresent;
  z_AppQ2931ss_18_callingpartynumber callingPartyNumber;
  SDL_Boolean callingPartyNumberPresent;
  z_AppQ2931ss_01_callreference callReference;
  SDL_Boolean callReferencePresent;
};
struct z_GFPAPDU_0O_gfprejectmessage {
  z_GFPAPDU_0H_rejectapdu reject;
  z_AppQ2931ss_12_calledpartynumber calledPartyNumber;
  SDL_Boolean calledPartyNumberPresent;
  z_AppQ2931ss_18_callingpartynumber callingPartyNumber;
  SDL_Boolean callingPartyNumberPresent;
  z_AppQ2931ss_01_callreference callReference;
  SDL_Boolean callReferencePresent;
};

// ---------------------------------------------------------------------------
// Descriptors and operators, in the order of registration.

YSTRUCT_OWNING_DECL(z_GFPAPDU_00_invoke_message)
z_GFPAPDU_00_invoke_message yMake_z_GFPAPDU_00_invoke_message(
    SDL_Octet_String request_header, SDL_Octet_String request_body, SDL_Integer invocation_id,
    SDL_Boolean is_oneway, z_GFPAPDU_0W_timeoutvalue time_out_value, SDL_Integer boa_identifier);
YSTRUCT_OWNING_DECL(z_GFPAPDU_01_result_message)
z_GFPAPDU_01_result_message yMake_z_GFPAPDU_01_result_message(SDL_Octet_String result_header,
                                                              SDL_Octet_String result_body,
                                                              SDL_Integer invocation_id);
// The plain macro serves structs without storage to release. If a member such as an octet string
// is added, this struct and the plain types that embed it, here the error APDU, must move to the
// owning forms.
YSTRUCT_DECL(z_GFPAPDU_02_error_message)
z_GFPAPDU_02_error_message yMake_z_GFPAPDU_02_error_message(SDL_Integer invocation_id,
                                                            SDL_Integer cause_value);
YSTRUCT_DECL(z_GFPAPDU_03_reject_message)
z_GFPAPDU_03_reject_message yMake_z_GFPAPDU_03_reject_message(SDL_Integer invocation_id,
                                                              SDL_Integer cause_value);
YSTRUCT_DECL(z_GFPAPDU_04_boa_registered_message)
z_GFPAPDU_04_boa_registered_message yMake_z_GFPAPDU_04_boa_registered_message(
    SDL_Integer boa_id, z_GFPAPDU_0X_handlerid boa_handler);
// This enumeration is declared with five operators, while the tag sorts below use YENUM_DECL and
// name none.
YENUM_OPS_DECL(z_GFPAPDU, z_GFPAPDU_05_transport_qos, 05G, 05H, 05I, 05J, 05K)
YSTRUCT_DECL(z_GFPAPDU_06_binding_qos)
z_GFPAPDU_06_binding_qos yMake_z_GFPAPDU_06_binding_qos(
    z_GFPAPDU_05_transport_qos transport_characteristic);
YSTRUCT_OWNING_DECL(z_GFPAPDU_07_connect_message)
z_GFPAPDU_07_connect_message yMake_z_GFPAPDU_07_connect_message(
    z_GFPAPDU_0Y_phonenumber client_phonenumber, z_GFPAPDU_0Y_phonenumber server_phonenumber,
    SDL_Integer server_boaid, z_GFPAPDU_06_binding_qos binding_characteristics);
// From here a choice comes before its tag sort, the reverse of the type definitions above, where
// the tag had to exist first. Each alternative gets a make function of its own, named by
// alternative because different ones can share a C++ type.
YCHOICE_DECL(z_GFPAPDU_08_operationop)
YCHOICE_MAKE_DECL(z_GFPAPDU_08_operationop, localvalue, SDL_Integer)
YCHOICE_MAKE_DECL(z_GFPAPDU_08_operationop, globalvalue, SDL_Boolean)
YENUM_DECL(z_GFPAPDU_0P_operationoppresent)
YCHOICE_DECL(z_GFPAPDU_09_errorop)
YCHOICE_MAKE_DECL(z_GFPAPDU_09_errorop, localvalue, SDL_Integer)
YCHOICE_MAKE_DECL(z_GFPAPDU_09_errorop, globalvalue, SDL_Boolean)
YENUM_DECL(z_GFPAPDU_0Q_erroroppresent)
YCHOICE_OWNING_DECL(z_GFPAPDU_0A_apdu)
YCHOICE_MAKE_DECL(z_GFPAPDU_0A_apdu, invokeapdu, z_GFPAPDU_0B_invokeapdu)
YCHOICE_MAKE_DECL(z_GFPAPDU_0A_apdu, returnresultapdu, z_GFPAPDU_0D_returnresultapdu)
YCHOICE_MAKE_DECL(z_GFPAPDU_0A_apdu, returnerrorapdu, z_GFPAPDU_0E_returnerrorapdu)
YCHOICE_MAKE_DECL(z_GFPAPDU_0A_apdu, rejectapdu, z_GFPAPDU_0H_rejectapdu)
YENUM_DECL(z_GFPAPDU_0R_apdupresent)
YSTRUCT_OWNING_DECL(z_GFPAPDU_0B_invokeapdu)
z_GFPAPDU_0B_invokeapdu yMake_z_GFPAPDU_0B_invokeapdu(z_GFPAPDU_0Z_invokeidtype invokeID,
                                                      z_GFPAPDU_08_operationop operationOp,
                                                      z_GFPAPDU_10_argument argument);
YSTRUCT_OWNING_DECL(z_GFPAPDU_0C_resultseq)
z_GFPAPDU_0C_resultseq yMake_z_GFPAPDU_0C_resultseq(z_GFPAPDU_08_operationop operationOp,
                                                    z_GFPAPDU_11_result result);
// Takes the id alone: resultSeq is optional and not a parameter. To return a value, assign
// resultSeq and set resultSeqPresent afterwards. The invoke APDU treats linkedId the same way.
YSTRUCT_OWNING_DECL(z_GFPAPDU_0D_returnresultapdu)
z_GFPAPDU_0D_returnresultapdu yMake_z_GFPAPDU_0D_returnresultapdu(
    z_GFPAPDU_0Z_invokeidtype invokeID);
YSTRUCT_DECL(z_GFPAPDU_0E_returnerrorapdu)
z_GFPAPDU_0E_returnerrorapdu yMake_z_GFPAPDU_0E_returnerrorapdu(z_GFPAPDU_0Z_invokeidtype invokeID,
                                                                z_GFPAPDU_09_errorop errorOp,
                                                                z_GFPAPDU_12_parameter parameter);
YCHOICE_DECL(z_GFPAPDU_0F_invokechoice)
YCHOICE_MAKE_DECL(z_GFPAPDU_0F_invokechoice, invokeid, z_GFPAPDU_0Z_invokeidtype)
YCHOICE_MAKE_DECL(z_GFPAPDU_0F_invokechoice, nullid, SDL_Null)
YENUM_DECL(z_GFPAPDU_0S_invokechoicepresent)
YCHOICE_DECL(z_GFPAPDU_0G_problemchoice)
YCHOICE_MAKE_DECL(z_GFPAPDU_0G_problemchoice, general, z_GFPAPDU_13_generalproblem)
YCHOICE_MAKE_DECL(z_GFPAPDU_0G_problemchoice, invoke, z_GFPAPDU_14_invokeproblem)
YCHOICE_MAKE_DECL(z_GFPAPDU_0G_problemchoice, returnresult, z_GFPAPDU_15_returnresultproblem)
YCHOICE_MAKE_DECL(z_GFPAPDU_0G_problemchoice, returnerror, z_GFPAPDU_16_returnerrorproblem)
YENUM_DECL(z_GFPAPDU_0T_problemchoicepresent)
YSTRUCT_DECL(z_GFPAPDU_0H_rejectapdu)
z_GFPAPDU_0H_rejectapdu yMake_z_GFPAPDU_0H_rejectapdu(z_GFPAPDU_0F_invokechoice invokeID,
                                                      z_GFPAPDU_0G_problemchoice problem);
// Has no parameters because the one value in the struct is optional; the caller sets invokeID and
// its flag together.
YSTRUCT_DECL(z_GFPAPDU_0I_incompleteapduinfo)
z_GFPAPDU_0I_incompleteapduinfo yMake_z_GFPAPDU_0I_incompleteapduinfo();
YCHOICE_DECL(z_GFPAPDU_0J_incompleteapdu)
YCHOICE_MAKE_DECL(z_GFPAPDU_0J_incompleteapdu, incompleteinvoke, z_GFPAPDU_0I_incompleteapduinfo)
YCHOICE_MAKE_DECL(z_GFPAPDU_0J_incompleteapdu, incompletereject, z_GFPAPDU_0I_incompleteapduinfo)
YCHOICE_MAKE_DECL(z_GFPAPDU_0J_incompleteapdu, incompletereturnresult,
                  z_GFPAPDU_0I_incompleteapduinfo)
YCHOICE_MAKE_DECL(z_GFPAPDU_0J_incompleteapdu, incompletereturnerror,
                  z_GFPAPDU_0I_incompleteapduinfo)
YCHOICE_MAKE_DECL(z_GFPAPDU_0J_incompleteapdu, nullapdu, SDL_Null)
YENUM_DECL(z_GFPAPDU_0U_incompleteapdupresent)
YCHOICE_OWNING_DECL(z_GFPAPDU_0K_partialapdu)
YCHOICE_MAKE_DECL(z_GFPAPDU_0K_partialapdu, incompleteapdu, z_GFPAPDU_0J_incompleteapdu)
YCHOICE_MAKE_DECL(z_GFPAPDU_0K_partialapdu, apdu, z_GFPAPDU_0A_apdu)
YENUM_DECL(z_GFPAPDU_0V_partialapdupresent)
YSTRUCT_OWNING_DECL(z_GFPAPDU_0L_gfpinvokemessage)
z_GFPAPDU_0L_gfpinvokemessage yMake_z_GFPAPDU_0L_gfpinvokemessage(z_GFPAPDU_0B_invokeapdu invoke);
YSTRUCT_OWNING_DECL(z_GFPAPDU_0M_gfpresultmessage)
z_GFPAPDU_0M_gfpresultmessage yMake_z_GFPAPDU_0M_gfpresultmessage(
    z_GFPAPDU_0D_returnresultapdu result);
// The error APDU is declared plain, yet this wrapper is owning because of the party number stored
// beside it.
YSTRUCT_OWNING_DECL(z_GFPAPDU_0N_gfperrormessage)
z_GFPAPDU_0N_gfperrormessage yMake_z_GFPAPDU_0N_gfperrormessage(
    z_GFPAPDU_0E_returnerrorapdu errorVal);
YSTRUCT_OWNING_DECL(z_GFPAPDU_0O_gfprejectmessage)
z_GFPAPDU_0O_gfprejectmessage yMake_z_GFPAPDU_0O_gfprejectmessage(z_GFPAPDU_0H_rejectapdu reject);
// These sorts are typedefs, so they share the C++ type of their base and need no make functions
// here. What sets them apart at run time is the descriptor: an invoke id and a general problem are
// both SDL_Integer.
extern xSortIdStruct ySrtR_z_GFPAPDU_0W_timeoutvalue;
extern xSortIdStruct ySrtR_z_GFPAPDU_0X_handlerid;
extern xSortIdStruct ySrtR_z_GFPAPDU_0Y_phonenumber;
extern xSortIdStruct ySrtR_z_GFPAPDU_0Z_invokeidtype;
extern xSortIdStruct ySrtR_z_GFPAPDU_10_argument;
extern xSortIdStruct ySrtR_z_GFPAPDU_11_result;
extern xSortIdStruct ySrtR_z_GFPAPDU_12_parameter;
extern xSortIdStruct ySrtR_z_GFPAPDU_13_generalproblem;
extern xSortIdStruct ySrtR_z_GFPAPDU_14_invokeproblem;
extern xSortIdStruct ySrtR_z_GFPAPDU_15_returnresultproblem;
extern xSortIdStruct ySrtR_z_GFPAPDU_16_returnerrorproblem;

void yInit_gfpapdu();
