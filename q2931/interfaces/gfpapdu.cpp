// Descriptor tables, operators and initialiser of package GFPAPDU.
#include "q2931/interfaces/gfpapdu.h"

#include <iterator>

// Builds the run-time descriptors and the operators for the APDU types of package GFPAPDU.
// Component tables describe each struct and choice row by row, YCOMPOSITE joins a table to a
// printed name, a kind and a free function, and YSYNTYPE gives new names to existing sorts. The
// yMake_ functions further down hand a sort descriptor and the component values to xMakeStruct.
// The types nest: simple messages sit inside APDUs, and APDUs inside four GFP messages that can
// also carry party numbers and a call reference. yInit_gfpapdu registers the package first and
// then the sorts listed in ySorts.
xPackageIdStruct yPacR_GFPAPDU = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "GFPAPDU"},
    .ModuleName = "GFPAPDU"};
// Gives the macros below the package that owns these sorts, without repeating its name in each
// entry.
#define YPACKAGE yPacR_GFPAPDU

// ---------------------------------------------------------------------------
// Sorts, in the order of registration: each enumeration with its literals and
// five operators, each struct and choice with its components.

#define YT z_GFPAPDU_00_invoke_message
// YT names the C++ type while its table is being built, and the #undef after each block frees it
// for the next one. YF marks a mandatory component and YO an optional one; YTAGF and YA are the
// tag and the alternatives of a choice. Rows may refer to sorts defined much further down, as
// time_out_value does here, so those descriptors must already be declared by a header. Row order
// matters, because the yMake_ functions pass their values in the same order.
static xVarIdStruct yComp_z_GFPAPDU_00_invoke_message[] = {
    YF(request_header, xSrtR_SDL_Octet_String),
    YF(request_body, xSrtR_SDL_Octet_String),
    YF(invocation_id, xSrtR_SDL_Integer),
    YF(is_oneway, xSrtR_SDL_Boolean),
    YF(time_out_value, ySrtR_z_GFPAPDU_0W_timeoutvalue),
    YF(boa_identifier, xSrtR_SDL_Integer),
};
// A free function is given because the two octet strings have to be released; types without such
// contents pass nullptr. The operator section must agree: a type with a free function here uses
// the OWNING macro there, and a type with nullptr uses the plain one.
YCOMPOSITE(z_GFPAPDU_00_invoke_message, "INVOKE_MESSAGE", xStruct,
           yFree_z_GFPAPDU_00_invoke_message)
#undef YT

#define YT z_GFPAPDU_01_result_message
static xVarIdStruct yComp_z_GFPAPDU_01_result_message[] = {
    YF(result_header, xSrtR_SDL_Octet_String),
    YF(result_body, xSrtR_SDL_Octet_String),
    YF(invocation_id, xSrtR_SDL_Integer),
};
// Two octet strings again call for a free function, and the Result syntype further down reuses the
// same one.
YCOMPOSITE(z_GFPAPDU_01_result_message, "RESULT_MESSAGE", xStruct,
           yFree_z_GFPAPDU_01_result_message)
#undef YT

#define YT z_GFPAPDU_02_error_message
static xVarIdStruct yComp_z_GFPAPDU_02_error_message[] = {
    YF(invocation_id, xSrtR_SDL_Integer),
    YF(cause_value, xSrtR_SDL_Integer),
};
// Two integers need no release, so the Parameter syntype based on this sort passes nullptr as
// well.
YCOMPOSITE(z_GFPAPDU_02_error_message, "ERROR_MESSAGE", xStruct, nullptr)
#undef YT

#define YT z_GFPAPDU_03_reject_message
static xVarIdStruct yComp_z_GFPAPDU_03_reject_message[] = {
    YF(invocation_id, xSrtR_SDL_Integer),
    YF(cause_value, xSrtR_SDL_Integer),
};
// Has the same layout as ERROR_MESSAGE but stays a distinct sort, so the two cannot be exchanged
// by accident.
YCOMPOSITE(z_GFPAPDU_03_reject_message, "REJECT_MESSAGE", xStruct, nullptr)
#undef YT

#define YT z_GFPAPDU_04_boa_registered_message
static xVarIdStruct yComp_z_GFPAPDU_04_boa_registered_message[] = {
    YF(boa_id, xSrtR_SDL_Integer),
    YF(boa_handler, ySrtR_z_GFPAPDU_0X_handlerid),
};
// The handler is a process identifier under the name HandlerId; its syntype has no free function,
// hence nullptr.
YCOMPOSITE(z_GFPAPDU_04_boa_registered_message, "BOA_REGISTERED_MESSAGE", xStruct, nullptr)
#undef YT

YENUM(z_GFPAPDU, z_GFPAPDU_05_transport_qos, "TRANSPORT_QOS", 05G, 05H, 05I, 05J, 05K,
      {"notSpecified", 0}, {"connectionLessBearerIndependent", 1},
      {"connectionOrientedBearerIndependent", 2}, {"bearerRelated", 3})

#define YT z_GFPAPDU_06_binding_qos
static xVarIdStruct yComp_z_GFPAPDU_06_binding_qos[] = {
    YF(transport_characteristic, ySrtR_z_GFPAPDU_05_transport_qos),
};
YCOMPOSITE(z_GFPAPDU_06_binding_qos, "BINDING_QOS", xStruct, nullptr)
#undef YT

#define YT z_GFPAPDU_07_connect_message
static xVarIdStruct yComp_z_GFPAPDU_07_connect_message[] = {
    YF(client_phonenumber, ySrtR_z_GFPAPDU_0Y_phonenumber),
    YF(server_phonenumber, ySrtR_z_GFPAPDU_0Y_phonenumber),
    YF(server_boaid, xSrtR_SDL_Integer),
    YF(binding_characteristics, ySrtR_z_GFPAPDU_06_binding_qos),
};
// Owns data through its two phone numbers: PHONENUMBER is a syntype of the called party number of
// AppQ2931ss and takes over that sort's free function.
YCOMPOSITE(z_GFPAPDU_07_connect_message, "CONNECT_MESSAGE", xStruct,
           yFree_z_GFPAPDU_07_connect_message)
#undef YT

#define YT z_GFPAPDU_08_operationop
static xVarIdStruct yComp_z_GFPAPDU_08_operationop[] = {
    YTAGF(ySrtR_z_GFPAPDU_0P_operationoppresent),
    YA(localValue, xSrtR_SDL_Integer),
    YA(globalValue, xSrtR_SDL_Boolean),
};
// A choice starts with its tag row, whose sort is the matching Present type, and the alternatives
// follow. Their order must be the same in three places: the YA rows, the literals of the YTAG
// entry and the index given to YCHOICE_MAKE. Here localValue is 0 and globalValue is 1; the tag
// row is not counted.
YCOMPOSITE(z_GFPAPDU_08_operationop, "OperationOp", xChoice, nullptr)
#undef YT

YTAG(z_GFPAPDU_0P_operationoppresent, "OperationOpPresent", {"localValue", 0}, {"globalValue", 0})

#define YT z_GFPAPDU_09_errorop
static xVarIdStruct yComp_z_GFPAPDU_09_errorop[] = {
    YTAGF(ySrtR_z_GFPAPDU_0Q_erroroppresent),
    YA(localValue, xSrtR_SDL_Integer),
    YA(globalValue, xSrtR_SDL_Boolean),
};
// Mirrors OperationOp in its alternatives but has its own tag sort, ErrorOpPresent, so a tag of
// one choice is not a tag of the other.
YCOMPOSITE(z_GFPAPDU_09_errorop, "ErrorOp", xChoice, nullptr)
#undef YT

YTAG(z_GFPAPDU_0Q_erroroppresent, "ErrorOpPresent", {"localValue", 0}, {"globalValue", 0})

#define YT z_GFPAPDU_0A_apdu
static xVarIdStruct yComp_z_GFPAPDU_0A_apdu[] = {
    YTAGF(ySrtR_z_GFPAPDU_0R_apdupresent),
    YA(invokeAPDU, ySrtR_z_GFPAPDU_0B_invokeapdu),
    YA(returnResultAPDU, ySrtR_z_GFPAPDU_0D_returnresultapdu),
    YA(returnErrorAPDU, ySrtR_z_GFPAPDU_0E_returnerrorapdu),
    YA(rejectAPDU, ySrtR_z_GFPAPDU_0H_rejectapdu),
};
// Two of the four alternatives lead to octet strings: invokeAPDU through its argument and
// returnResultAPDU through its result. The other two consist of sorts without a free function. One
// owning alternative is enough for the whole choice to need one.
YCOMPOSITE(z_GFPAPDU_0A_apdu, "APDU", xChoice, yFree_z_GFPAPDU_0A_apdu)
#undef YT

YTAG(z_GFPAPDU_0R_apdupresent, "apduPresent", {"invokeAPDU", 0}, {"returnResultAPDU", 0},
     {"returnErrorAPDU", 0}, {"rejectAPDU", 0})

#define YT z_GFPAPDU_0B_invokeapdu
static xVarIdStruct yComp_z_GFPAPDU_0B_invokeapdu[] = {
    YF(invokeID, ySrtR_z_GFPAPDU_0Z_invokeidtype),
    YO(linkedId, ySrtR_z_GFPAPDU_0Z_invokeidtype),
    YF(operationOp, ySrtR_z_GFPAPDU_08_operationop),
    YF(argument, ySrtR_z_GFPAPDU_10_argument),
};
// The argument is what has to be released, since Argument is another name for INVOKE_MESSAGE.
// linkedId is the only optional component, and it is therefore missing from the parameters of the
// yMake_ function.
YCOMPOSITE(z_GFPAPDU_0B_invokeapdu, "InvokeAPDU", xStruct, yFree_z_GFPAPDU_0B_invokeapdu)
#undef YT

#define YT z_GFPAPDU_0C_resultseq
static xVarIdStruct yComp_z_GFPAPDU_0C_resultseq[] = {
    YF(operationOp, ySrtR_z_GFPAPDU_08_operationop),
    YF(result, ySrtR_z_GFPAPDU_11_result),
};
// Groups the operation with its result, so that ReturnResultAPDU can leave out both together but
// never just one of them.
YCOMPOSITE(z_GFPAPDU_0C_resultseq, "ResultSeq", xStruct, yFree_z_GFPAPDU_0C_resultseq)
#undef YT

#define YT z_GFPAPDU_0D_returnresultapdu
static xVarIdStruct yComp_z_GFPAPDU_0D_returnresultapdu[] = {
    YF(invokeID, ySrtR_z_GFPAPDU_0Z_invokeidtype),
    YO(resultSeq, ySrtR_z_GFPAPDU_0C_resultseq),
};
// The octet strings are reached only through the optional resultSeq, but the type counts as owning
// whether or not it is present.
YCOMPOSITE(z_GFPAPDU_0D_returnresultapdu, "ReturnResultAPDU", xStruct,
           yFree_z_GFPAPDU_0D_returnresultapdu)
#undef YT

#define YT z_GFPAPDU_0E_returnerrorapdu
static xVarIdStruct yComp_z_GFPAPDU_0E_returnerrorapdu[] = {
    YF(invokeID, ySrtR_z_GFPAPDU_0Z_invokeidtype),
    YF(errorOp, ySrtR_z_GFPAPDU_09_errorop),
    YF(parameter, ySrtR_z_GFPAPDU_12_parameter),
};
// Unlike the invoke and result APDUs this one owns nothing: Parameter stands for ERROR_MESSAGE,
// which holds two integers.
YCOMPOSITE(z_GFPAPDU_0E_returnerrorapdu, "ReturnErrorAPDU", xStruct, nullptr)
#undef YT

#define YT z_GFPAPDU_0F_invokechoice
static xVarIdStruct yComp_z_GFPAPDU_0F_invokechoice[] = {
    YTAGF(ySrtR_z_GFPAPDU_0S_invokechoicepresent),
    YA(invokeID, ySrtR_z_GFPAPDU_0Z_invokeidtype),
    YA(nullID, xSrtR_SDL_Null),
};
// The nullID alternative carries SDL_Null, so a RejectAPDU can be formed even when there is no
// invoke identifier to name.
YCOMPOSITE(z_GFPAPDU_0F_invokechoice, "InvokeChoice", xChoice, nullptr)
#undef YT

YTAG(z_GFPAPDU_0S_invokechoicepresent, "InvokeChoicePresent", {"invokeID", 0}, {"nullID", 0})

#define YT z_GFPAPDU_0G_problemchoice
static xVarIdStruct yComp_z_GFPAPDU_0G_problemchoice[] = {
    YTAGF(ySrtR_z_GFPAPDU_0T_problemchoicepresent),
    YA(general, ySrtR_z_GFPAPDU_13_generalproblem),
    YA(invoke, ySrtR_z_GFPAPDU_14_invokeproblem),
    YA(returnResult, ySrtR_z_GFPAPDU_15_returnresultproblem),
    YA(returnError, ySrtR_z_GFPAPDU_16_returnerrorproblem),
};
// All four alternatives are syntypes of SDL_Integer, so the number alone does not tell the group
// of the problem. A value of 1 under general and a value of 1 under invoke hold the same integer
// and differ only in the alternative chosen, 0 against 1. Code that compares or prints a problem
// has to look at the tag as well.
YCOMPOSITE(z_GFPAPDU_0G_problemchoice, "ProblemChoice", xChoice, nullptr)
#undef YT

YTAG(z_GFPAPDU_0T_problemchoicepresent, "ProblemChoicePresent", {"general", 0}, {"invoke", 0},
     {"returnResult", 0}, {"returnError", 0})

#define YT z_GFPAPDU_0H_rejectapdu
static xVarIdStruct yComp_z_GFPAPDU_0H_rejectapdu[] = {
    YF(invokeID, ySrtR_z_GFPAPDU_0F_invokechoice),
    YF(problem, ySrtR_z_GFPAPDU_0G_problemchoice),
};
// Both components are choices, so each has a tag of its own to check before its value is read.
YCOMPOSITE(z_GFPAPDU_0H_rejectapdu, "RejectAPDU", xStruct, nullptr)
#undef YT

#define YT z_GFPAPDU_0I_incompleteapduinfo
static xVarIdStruct yComp_z_GFPAPDU_0I_incompleteapduinfo[] = {
    YO(invokeID, ySrtR_z_GFPAPDU_0Z_invokeidtype),
};
// The only component is optional, so a value with no invoke identifier at all is valid.
YCOMPOSITE(z_GFPAPDU_0I_incompleteapduinfo, "IncompleteAPDUInfo", xStruct, nullptr)
#undef YT

#define YT z_GFPAPDU_0J_incompleteapdu
static xVarIdStruct yComp_z_GFPAPDU_0J_incompleteapdu[] = {
    YTAGF(ySrtR_z_GFPAPDU_0U_incompleteapdupresent),
    YA(incompleteInvoke, ySrtR_z_GFPAPDU_0I_incompleteapduinfo),
    YA(incompleteReject, ySrtR_z_GFPAPDU_0I_incompleteapduinfo),
    YA(incompleteReturnResult, ySrtR_z_GFPAPDU_0I_incompleteapduinfo),
    YA(incompleteReturnError, ySrtR_z_GFPAPDU_0I_incompleteapduinfo),
    YA(nullAPDU, xSrtR_SDL_Null),
};
// Four alternatives share the sort IncompleteAPDUInfo, so only the tag says which kind of APDU was
// incomplete. The fifth, nullAPDU, carries no information beyond the tag itself.
YCOMPOSITE(z_GFPAPDU_0J_incompleteapdu, "IncompleteAPDU", xChoice, nullptr)
#undef YT

YTAG(z_GFPAPDU_0U_incompleteapdupresent, "incompleteAPDUPresent", {"incompleteInvoke", 0},
     {"incompleteReject", 0}, {"incompleteReturnResult", 0}, {"incompleteReturnError", 0},
     {"nullAPDU", 0})

#define YT z_GFPAPDU_0K_partialapdu
static xVarIdStruct yComp_z_GFPAPDU_0K_partialapdu[] = {
    YTAGF(ySrtR_z_GFPAPDU_0V_partialapdupresent),
    YA(incompleteAPDU, ySrtR_z_GFPAPDU_0J_incompleteapdu),
    YA(apdu, ySrtR_z_GFPAPDU_0A_apdu),
};
// Holds either a complete APDU or what is known of an incomplete one; only the complete one can
// own data. The tag literals that follow are spelt IncompleteAPDU and APDU, while the components
// are incompleteAPDU and apdu, so the two sets of names do not match letter for letter as they do
// in the other choices.
YCOMPOSITE(z_GFPAPDU_0K_partialapdu, "PartialAPDU", xChoice, yFree_z_GFPAPDU_0K_partialapdu)
#undef YT

YTAG(z_GFPAPDU_0V_partialapdupresent, "PartialAPDUPresent", {"IncompleteAPDU", 0}, {"APDU", 0})

#define YT z_GFPAPDU_0L_gfpinvokemessage
static xVarIdStruct yComp_z_GFPAPDU_0L_gfpinvokemessage[] = {
    YF(invoke, ySrtR_z_GFPAPDU_0B_invokeapdu),
    YO(calledPartyNumber, ySrtR_z_AppQ2931ss_12_calledpartynumber),
    YO(callingPartyNumber, ySrtR_z_AppQ2931ss_18_callingpartynumber),
    YO(callReference, ySrtR_z_AppQ2931ss_01_callreference),
};
// The octet strings lie several levels down: invoke is an InvokeAPDU, its argument is an
// INVOKE_MESSAGE, and that holds the header and body. Each level on this path has a free function
// of its own.
YCOMPOSITE(z_GFPAPDU_0L_gfpinvokemessage, "GFPInvokeMessage", xStruct,
           yFree_z_GFPAPDU_0L_gfpinvokemessage)
#undef YT

#define YT z_GFPAPDU_0M_gfpresultmessage
static xVarIdStruct yComp_z_GFPAPDU_0M_gfpresultmessage[] = {
    YF(result, ySrtR_z_GFPAPDU_0D_returnresultapdu),
    YO(calledPartyNumber, ySrtR_z_AppQ2931ss_12_calledpartynumber),
    YO(callingPartyNumber, ySrtR_z_AppQ2931ss_18_callingpartynumber),
    YO(callReference, ySrtR_z_AppQ2931ss_01_callreference),
};
// Here the path to the octet strings runs through the optional resultSeq. The three optional
// components are the same in all four GFP messages.
YCOMPOSITE(z_GFPAPDU_0M_gfpresultmessage, "GFPResultMessage", xStruct,
           yFree_z_GFPAPDU_0M_gfpresultmessage)
#undef YT

#define YT z_GFPAPDU_0N_gfperrormessage
static xVarIdStruct yComp_z_GFPAPDU_0N_gfperrormessage[] = {
    YF(errorVal, ySrtR_z_GFPAPDU_0E_returnerrorapdu),
    YO(calledPartyNumber, ySrtR_z_AppQ2931ss_12_calledpartynumber),
    YO(callingPartyNumber, ySrtR_z_AppQ2931ss_18_callingpartynumber),
    YO(callReference, ySrtR_z_AppQ2931ss_01_callreference),
};
// The error APDU has no free function, yet the message does: calledPartyNumber is of the sort
// whose free function PHONENUMBER also uses. The optional components alone can thus make a message
// own data.
YCOMPOSITE(z_GFPAPDU_0N_gfperrormessage, "GFPErrorMessage", xStruct,
           yFree_z_GFPAPDU_0N_gfperrormessage)
#undef YT

#define YT z_GFPAPDU_0O_gfprejectmessage
static xVarIdStruct yComp_z_GFPAPDU_0O_gfprejectmessage[] = {
    YF(reject, ySrtR_z_GFPAPDU_0H_rejectapdu),
    YO(calledPartyNumber, ySrtR_z_AppQ2931ss_12_calledpartynumber),
    YO(callingPartyNumber, ySrtR_z_AppQ2931ss_18_callingpartynumber),
    YO(callReference, ySrtR_z_AppQ2931ss_01_callreference),
};
// As with the error message, the reject APDU itself owns nothing and the need for a free function
// comes from the optional party number.
YCOMPOSITE(z_GFPAPDU_0O_gfprejectmessage, "GFPRejectMessage", xStruct,
           yFree_z_GFPAPDU_0O_gfprejectmessage)
#undef YT

YSYNTYPE(z_GFPAPDU_0W_timeoutvalue, "TimeOutValue", xSrtR_SDL_Duration, xSrtR_SDL_Duration, nullptr,
         0, 0)

YSYNTYPE(z_GFPAPDU_0X_handlerid, "HandlerId", xSrtR_SDL_PId, xSrtR_SDL_PId, nullptr, 0, 0)

YSYNTYPE(z_GFPAPDU_0Y_phonenumber, "PHONENUMBER", ySrtR_z_AppQ2931ss_12_calledpartynumber,
         ySrtR_z_AppQ2931ss_12_calledpartynumber, yFree_z_AppQ2931ss_12_calledpartynumber, 0, 0)

YSYNTYPE(z_GFPAPDU_0Z_invokeidtype, "InvokeIDType", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr,
         0, 0)

YSYNTYPE(z_GFPAPDU_10_argument, "Argument", ySrtR_z_GFPAPDU_00_invoke_message,
         ySrtR_z_GFPAPDU_00_invoke_message, yFree_z_GFPAPDU_00_invoke_message, 0, 0)

YSYNTYPE(z_GFPAPDU_11_result, "Result", ySrtR_z_GFPAPDU_01_result_message,
         ySrtR_z_GFPAPDU_01_result_message, yFree_z_GFPAPDU_01_result_message, 0, 0)

YSYNTYPE(z_GFPAPDU_12_parameter, "Parameter", ySrtR_z_GFPAPDU_02_error_message,
         ySrtR_z_GFPAPDU_02_error_message, nullptr, 0, 0)

YSYNTYPE(z_GFPAPDU_13_generalproblem, "GeneralProblem", xSrtR_SDL_Integer, xSrtR_SDL_Integer,
         nullptr, 0, 0)

YSYNTYPE(z_GFPAPDU_14_invokeproblem, "InvokeProblem", xSrtR_SDL_Integer, xSrtR_SDL_Integer, nullptr,
         0, 0)

YSYNTYPE(z_GFPAPDU_15_returnresultproblem, "ReturnResultProblem", xSrtR_SDL_Integer,
         xSrtR_SDL_Integer, nullptr, 0, 0)

YSYNTYPE(z_GFPAPDU_16_returnerrorproblem, "ReturnErrorProblem", xSrtR_SDL_Integer,
         xSrtR_SDL_Integer, nullptr, 0, 0)

// ---------------------------------------------------------------------------
// Named operators.

YSTRUCT_OWNING_FUNCS(z_GFPAPDU_00_invoke_message)
z_GFPAPDU_00_invoke_message yMake_z_GFPAPDU_00_invoke_message(
    SDL_Octet_String request_header, SDL_Octet_String request_body, SDL_Integer invocation_id,
    SDL_Boolean is_oneway, z_GFPAPDU_0W_timeoutvalue time_out_value, SDL_Integer boa_identifier) {
  // The values follow the rows of the component table. Header and body have the same type, so
  // exchanging them would compile without complaint and yield a wrong message.
  return xMakeStruct<z_GFPAPDU_00_invoke_message>(&ySrtR_z_GFPAPDU_00_invoke_message,
                                                  request_header, request_body, invocation_id,
                                                  is_oneway, time_out_value, boa_identifier);
}
YSTRUCT_OWNING_FUNCS(z_GFPAPDU_01_result_message)
z_GFPAPDU_01_result_message yMake_z_GFPAPDU_01_result_message(SDL_Octet_String result_header,
                                                              SDL_Octet_String result_body,
                                                              SDL_Integer invocation_id) {
  // The invocation identifier comes last here, whereas ERROR_MESSAGE and REJECT_MESSAGE have it
  // first; the order is that of the table in each case.
  return xMakeStruct<z_GFPAPDU_01_result_message>(&ySrtR_z_GFPAPDU_01_result_message, result_header,
                                                  result_body, invocation_id);
}
// The plain macro fits the nullptr in the YCOMPOSITE entry. If an owning component were ever
// added, both would have to change together.
YSTRUCT_FUNCS(z_GFPAPDU_02_error_message)
z_GFPAPDU_02_error_message yMake_z_GFPAPDU_02_error_message(SDL_Integer invocation_id,
                                                            SDL_Integer cause_value) {
  // Both values are integers, so the compiler cannot notice if identifier and cause are swapped.
  return xMakeStruct<z_GFPAPDU_02_error_message>(&ySrtR_z_GFPAPDU_02_error_message, invocation_id,
                                                 cause_value);
}
YSTRUCT_FUNCS(z_GFPAPDU_03_reject_message)
z_GFPAPDU_03_reject_message yMake_z_GFPAPDU_03_reject_message(SDL_Integer invocation_id,
                                                              SDL_Integer cause_value) {
  return xMakeStruct<z_GFPAPDU_03_reject_message>(&ySrtR_z_GFPAPDU_03_reject_message, invocation_id,
                                                  cause_value);
}
YSTRUCT_FUNCS(z_GFPAPDU_04_boa_registered_message)
z_GFPAPDU_04_boa_registered_message yMake_z_GFPAPDU_04_boa_registered_message(
    SDL_Integer boa_id, z_GFPAPDU_0X_handlerid boa_handler) {
  return xMakeStruct<z_GFPAPDU_04_boa_registered_message>(
      &ySrtR_z_GFPAPDU_04_boa_registered_message, boa_id, boa_handler);
}
YSTRUCT_FUNCS(z_GFPAPDU_06_binding_qos)
z_GFPAPDU_06_binding_qos yMake_z_GFPAPDU_06_binding_qos(
    z_GFPAPDU_05_transport_qos transport_characteristic) {
  return xMakeStruct<z_GFPAPDU_06_binding_qos>(&ySrtR_z_GFPAPDU_06_binding_qos,
                                               transport_characteristic);
}
YSTRUCT_OWNING_FUNCS(z_GFPAPDU_07_connect_message)
z_GFPAPDU_07_connect_message yMake_z_GFPAPDU_07_connect_message(
    z_GFPAPDU_0Y_phonenumber client_phonenumber, z_GFPAPDU_0Y_phonenumber server_phonenumber,
    SDL_Integer server_boaid, z_GFPAPDU_06_binding_qos binding_characteristics) {
  // The client number goes before the server number, as in the table; both are of type
  // PHONENUMBER, so only the position tells them apart.
  return xMakeStruct<z_GFPAPDU_07_connect_message>(&ySrtR_z_GFPAPDU_07_connect_message,
                                                   client_phonenumber, server_phonenumber,
                                                   server_boaid, binding_characteristics);
}
// Each YCHOICE_MAKE entry names the alternative in lower case, then the type of its value and its
// index. The index must fit the YA rows of the choice: for APDU, invokeapdu is 0, returnresultapdu
// 1, returnerrorapdu 2 and rejectapdu 3, which makes rejectAPDU the fourth row after the tag.
// Where two alternatives have the same type, a wrong index would still compile.
YCHOICE_FUNCS(z_GFPAPDU_08_operationop)
YCHOICE_MAKE(z_GFPAPDU_08_operationop, localvalue, SDL_Integer, 0)
YCHOICE_MAKE(z_GFPAPDU_08_operationop, globalvalue, SDL_Boolean, 1)
YCHOICE_FUNCS(z_GFPAPDU_09_errorop)
YCHOICE_MAKE(z_GFPAPDU_09_errorop, localvalue, SDL_Integer, 0)
YCHOICE_MAKE(z_GFPAPDU_09_errorop, globalvalue, SDL_Boolean, 1)
YCHOICE_OWNING_FUNCS(z_GFPAPDU_0A_apdu)
YCHOICE_MAKE(z_GFPAPDU_0A_apdu, invokeapdu, z_GFPAPDU_0B_invokeapdu, 0)
YCHOICE_MAKE(z_GFPAPDU_0A_apdu, returnresultapdu, z_GFPAPDU_0D_returnresultapdu, 1)
YCHOICE_MAKE(z_GFPAPDU_0A_apdu, returnerrorapdu, z_GFPAPDU_0E_returnerrorapdu, 2)
YCHOICE_MAKE(z_GFPAPDU_0A_apdu, rejectapdu, z_GFPAPDU_0H_rejectapdu, 3)
YSTRUCT_OWNING_FUNCS(z_GFPAPDU_0B_invokeapdu)
z_GFPAPDU_0B_invokeapdu yMake_z_GFPAPDU_0B_invokeapdu(z_GFPAPDU_0Z_invokeidtype invokeID,
                                                      z_GFPAPDU_08_operationop operationOp,
                                                      z_GFPAPDU_10_argument argument) {
  // linkedId stands second in the table but is optional, so it is skipped: operationOp follows
  // invokeID directly. A caller that wants a linked identifier has to add it to the returned
  // value.
  return xMakeStruct<z_GFPAPDU_0B_invokeapdu>(&ySrtR_z_GFPAPDU_0B_invokeapdu, invokeID, operationOp,
                                              argument);
}
YSTRUCT_OWNING_FUNCS(z_GFPAPDU_0C_resultseq)
z_GFPAPDU_0C_resultseq yMake_z_GFPAPDU_0C_resultseq(z_GFPAPDU_08_operationop operationOp,
                                                    z_GFPAPDU_11_result result) {
  return xMakeStruct<z_GFPAPDU_0C_resultseq>(&ySrtR_z_GFPAPDU_0C_resultseq, operationOp, result);
}
YSTRUCT_OWNING_FUNCS(z_GFPAPDU_0D_returnresultapdu)
z_GFPAPDU_0D_returnresultapdu yMake_z_GFPAPDU_0D_returnresultapdu(
    z_GFPAPDU_0Z_invokeidtype invokeID) {
  // Only the identifier is passed, which gives a return result without operation or result;
  // resultSeq has to be added afterwards if there is one.
  return xMakeStruct<z_GFPAPDU_0D_returnresultapdu>(&ySrtR_z_GFPAPDU_0D_returnresultapdu, invokeID);
}
YSTRUCT_FUNCS(z_GFPAPDU_0E_returnerrorapdu)
z_GFPAPDU_0E_returnerrorapdu yMake_z_GFPAPDU_0E_returnerrorapdu(z_GFPAPDU_0Z_invokeidtype invokeID,
                                                                z_GFPAPDU_09_errorop errorOp,
                                                                z_GFPAPDU_12_parameter parameter) {
  // No component of this struct is optional, so the parameters cover the whole table.
  return xMakeStruct<z_GFPAPDU_0E_returnerrorapdu>(&ySrtR_z_GFPAPDU_0E_returnerrorapdu, invokeID,
                                                   errorOp, parameter);
}
// In ProblemChoice the indices 0 to 3 matter more than usual: the four value types are all integer
// syntypes, so a mix-up would not show as a type error.
YCHOICE_FUNCS(z_GFPAPDU_0F_invokechoice)
YCHOICE_MAKE(z_GFPAPDU_0F_invokechoice, invokeid, z_GFPAPDU_0Z_invokeidtype, 0)
YCHOICE_MAKE(z_GFPAPDU_0F_invokechoice, nullid, SDL_Null, 1)
YCHOICE_FUNCS(z_GFPAPDU_0G_problemchoice)
YCHOICE_MAKE(z_GFPAPDU_0G_problemchoice, general, z_GFPAPDU_13_generalproblem, 0)
YCHOICE_MAKE(z_GFPAPDU_0G_problemchoice, invoke, z_GFPAPDU_14_invokeproblem, 1)
YCHOICE_MAKE(z_GFPAPDU_0G_problemchoice, returnresult, z_GFPAPDU_15_returnresultproblem, 2)
YCHOICE_MAKE(z_GFPAPDU_0G_problemchoice, returnerror, z_GFPAPDU_16_returnerrorproblem, 3)
YSTRUCT_FUNCS(z_GFPAPDU_0H_rejectapdu)
z_GFPAPDU_0H_rejectapdu yMake_z_GFPAPDU_0H_rejectapdu(z_GFPAPDU_0F_invokechoice invokeID,
                                                      z_GFPAPDU_0G_problemchoice problem) {
  return xMakeStruct<z_GFPAPDU_0H_rejectapdu>(&ySrtR_z_GFPAPDU_0H_rejectapdu, invokeID, problem);
}
YSTRUCT_FUNCS(z_GFPAPDU_0I_incompleteapduinfo)
z_GFPAPDU_0I_incompleteapduinfo yMake_z_GFPAPDU_0I_incompleteapduinfo() {
  // With its single component optional there is nothing left to pass except the descriptor.
  return xMakeStruct<z_GFPAPDU_0I_incompleteapduinfo>(&ySrtR_z_GFPAPDU_0I_incompleteapduinfo);
}
// The first four alternatives take the same type, and only the indices 0 to 3 keep invoke, reject,
// return result and return error apart. PartialAPDU needs the OWNING macro because its alternative
// 1 is a full APDU.
YCHOICE_FUNCS(z_GFPAPDU_0J_incompleteapdu)
YCHOICE_MAKE(z_GFPAPDU_0J_incompleteapdu, incompleteinvoke, z_GFPAPDU_0I_incompleteapduinfo, 0)
YCHOICE_MAKE(z_GFPAPDU_0J_incompleteapdu, incompletereject, z_GFPAPDU_0I_incompleteapduinfo, 1)
YCHOICE_MAKE(z_GFPAPDU_0J_incompleteapdu, incompletereturnresult, z_GFPAPDU_0I_incompleteapduinfo,
             2)
YCHOICE_MAKE(z_GFPAPDU_0J_incompleteapdu, incompletereturnerror, z_GFPAPDU_0I_incompleteapduinfo, 3)
YCHOICE_MAKE(z_GFPAPDU_0J_incompleteapdu, nullapdu, SDL_Null, 4)
YCHOICE_OWNING_FUNCS(z_GFPAPDU_0K_partialapdu)
YCHOICE_MAKE(z_GFPAPDU_0K_partialapdu, incompleteapdu, z_GFPAPDU_0J_incompleteapdu, 0)
YCHOICE_MAKE(z_GFPAPDU_0K_partialapdu, apdu, z_GFPAPDU_0A_apdu, 1)
YSTRUCT_OWNING_FUNCS(z_GFPAPDU_0L_gfpinvokemessage)
z_GFPAPDU_0L_gfpinvokemessage yMake_z_GFPAPDU_0L_gfpinvokemessage(z_GFPAPDU_0B_invokeapdu invoke) {
  // Party numbers and call reference are optional and so are not parameters; the caller adds them
  // to the result when they are known. The other three GFP messages follow the same pattern, each
  // taking just its APDU.
  return xMakeStruct<z_GFPAPDU_0L_gfpinvokemessage>(&ySrtR_z_GFPAPDU_0L_gfpinvokemessage, invoke);
}
YSTRUCT_OWNING_FUNCS(z_GFPAPDU_0M_gfpresultmessage)
z_GFPAPDU_0M_gfpresultmessage yMake_z_GFPAPDU_0M_gfpresultmessage(
    z_GFPAPDU_0D_returnresultapdu result) {
  return xMakeStruct<z_GFPAPDU_0M_gfpresultmessage>(&ySrtR_z_GFPAPDU_0M_gfpresultmessage, result);
}
YSTRUCT_OWNING_FUNCS(z_GFPAPDU_0N_gfperrormessage)
z_GFPAPDU_0N_gfperrormessage yMake_z_GFPAPDU_0N_gfperrormessage(
    z_GFPAPDU_0E_returnerrorapdu errorVal) {
  return xMakeStruct<z_GFPAPDU_0N_gfperrormessage>(&ySrtR_z_GFPAPDU_0N_gfperrormessage, errorVal);
}
YSTRUCT_OWNING_FUNCS(z_GFPAPDU_0O_gfprejectmessage)
z_GFPAPDU_0O_gfprejectmessage yMake_z_GFPAPDU_0O_gfprejectmessage(z_GFPAPDU_0H_rejectapdu reject) {
  return xMakeStruct<z_GFPAPDU_0O_gfprejectmessage>(&ySrtR_z_GFPAPDU_0O_gfprejectmessage, reject);
}

// ---------------------------------------------------------------------------
// Registration.

static const xSortIdNode ySorts[] = {
    &ySrtR_z_GFPAPDU_00_invoke_message,
    &ySrtR_z_GFPAPDU_01_result_message,
    &ySrtR_z_GFPAPDU_02_error_message,
    &ySrtR_z_GFPAPDU_03_reject_message,
    &ySrtR_z_GFPAPDU_04_boa_registered_message,
    &ySrtR_z_GFPAPDU_05_transport_qos,
    &ySrtR_z_GFPAPDU_06_binding_qos,
    &ySrtR_z_GFPAPDU_07_connect_message,
    &ySrtR_z_GFPAPDU_08_operationop,
    &ySrtR_z_GFPAPDU_0P_operationoppresent,
    &ySrtR_z_GFPAPDU_09_errorop,
    &ySrtR_z_GFPAPDU_0Q_erroroppresent,
    &ySrtR_z_GFPAPDU_0A_apdu,
    &ySrtR_z_GFPAPDU_0R_apdupresent,
    &ySrtR_z_GFPAPDU_0B_invokeapdu,
    &ySrtR_z_GFPAPDU_0C_resultseq,
    &ySrtR_z_GFPAPDU_0D_returnresultapdu,
    &ySrtR_z_GFPAPDU_0E_returnerrorapdu,
    &ySrtR_z_GFPAPDU_0F_invokechoice,
    &ySrtR_z_GFPAPDU_0S_invokechoicepresent,
    &ySrtR_z_GFPAPDU_0G_problemchoice,
    &ySrtR_z_GFPAPDU_0T_problemchoicepresent,
    &ySrtR_z_GFPAPDU_0H_rejectapdu,
    &ySrtR_z_GFPAPDU_0I_incompleteapduinfo,
    &ySrtR_z_GFPAPDU_0J_incompleteapdu,
    &ySrtR_z_GFPAPDU_0U_incompleteapdupresent,
    &ySrtR_z_GFPAPDU_0K_partialapdu,
    &ySrtR_z_GFPAPDU_0V_partialapdupresent,
    &ySrtR_z_GFPAPDU_0L_gfpinvokemessage,
    &ySrtR_z_GFPAPDU_0M_gfpresultmessage,
    &ySrtR_z_GFPAPDU_0N_gfperrormessage,
    &ySrtR_z_GFPAPDU_0O_gfprejectmessage,
    &ySrtR_z_GFPAPDU_0W_timeoutvalue,
    &ySrtR_z_GFPAPDU_0X_handlerid,
    &ySrtR_z_GFPAPDU_0Y_phonenumber,
    &ySrtR_z_GFPAPDU_0Z_invokeidtype,
    &ySrtR_z_GFPAPDU_10_argument,
    &ySrtR_z_GFPAPDU_11_result,
    &ySrtR_z_GFPAPDU_12_parameter,
    &ySrtR_z_GFPAPDU_13_generalproblem,
    &ySrtR_z_GFPAPDU_14_invokeproblem,
    &ySrtR_z_GFPAPDU_15_returnresultproblem,
    &ySrtR_z_GFPAPDU_16_returnerrorproblem,
};

// Makes the package and its sorts known to the run-time system. Packages that use GFPAPDU sorts
// call this before they register their own entries, as AppQ2931ssInterface does before its gfp_
// signals. Repeated calls have no further effect.
void yInit_gfpapdu() {
  static int32_t Done = 0;
  if (Done) return;
  // Raised before the nested call, so that a chain of initialisers leading back here ends instead
  // of going round again.
  Done = 1;
  xRegister(yPacR_GFPAPDU);
  // Sorts of AppQ2931ss are used in two ways: PHONENUMBER is based on its called party number, and
  // the four GFP messages contain its party numbers and call reference. It is the only other
  // package called here.
  yInit_appq2931ss();
  // Hands over the 43 entries of ySorts, with the count taken from the array so that it follows
  // when a sort is added. Each tag sort stands directly after its choice, so the order is not that
  // of the numbers in the names: 0P comes after 08. A sort defined above but not entered in ySorts
  // is not passed on here.
  xInsertSortTrees(ySorts, std::size(ySorts));
}
