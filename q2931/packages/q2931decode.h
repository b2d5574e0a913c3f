// The Q.2931 message decoder: the procedure Q2931ssDecode of the
// coordination, which turns the octets of one received message into the
// message record and the error record from which the message handler picks
// its error procedure, with its local procedures: ieHeaderDecode for the
// element header and one decoder per information element that the model
// understands (25).
//
// Layers:
//   - q2931decodeview.h: the bounds-checked view through which every octet
//     is read; q2931codes.h: the code points and the literal<->code tables
//     (shared with the encoder). Both are plain C++ and tested directly.
//   - this unit: the procedures as SDL procedures on the unit layer
//     (kernel/layer/layer.h), with their frames and descriptors, so that the
//     monitor can step, stop and cover them symbol by symbol; each body
//     declares its symbols where it writes them. The dispatch table of the
//     element loop and the descriptors are constant data
//     (q2931decodetable.cpp).
//   - xdDecodeMessage and xdDecodeElement run the procedures for a caller
//     that is no process (tests, the fuzz target, the benchmark).
//
// Mended against the procedures as first drawn: no read past the end of an
// element or of the message, whatever a length claims (such an element is a
// content error); each element decoder starts from a cleared working record
// (nothing leaks from one element into the next); received octets that
// decode without error never raise a kernel dynamic error (an empty facility
// component, an empty high layer or subaddress information, a NUL digit, an
// AAL type 1 whose first sub-field is not the subtype); every frame releases
// what it owns (its copy of the message, the working records) when it
// returns.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931codes.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/interfaces/intq2931ss.h"
#include "q2931/interfaces/q2931ss.h"
#include "q2931/types/appq2931ss.h"

// ---------------------------------------------------------------------------
// Sorts local to Q2931ssDecode (literal positions).

typedef SDL_Integer z_Q2931ssTypes_0042N151L_ieheaderdecoderesult;
enum : SDL_Integer {
  z_Q2931ssTypes_0042N151L0_codingok = 0,
  z_Q2931ssTypes_0042N151L1_codingwrong = 1,
  z_Q2931ssTypes_0042N151L2_codingunknown = 2,
  z_Q2931ssTypes_0042N151L3_emptyie = 3,
};
typedef SDL_Integer z_Q2931ssTypes_0042N151M_shiftcode;
enum : SDL_Integer {
  z_Q2931ssTypes_0042N151M0_nonlockingnonzerocode = 0,
  z_Q2931ssTypes_0042N151M1_lockingnonzerocode = 1,
  z_Q2931ssTypes_0042N151M2_zerocode = 2,
};
extern xSortIdStruct ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult;
extern xSortIdStruct ySrtR_z_Q2931ssTypes_0042N151M_shiftcode;

// ---------------------------------------------------------------------------
// Frames: the kernel's frame head, the formal parameters, the result
// reference and the local variables in declaration order, then what the
// generated code keeps between symbols that is no SDL variable.

struct yVDef_z_Q2931ssTypes_0042N15_q2931ssdecode {
  xPrdStruct Head;
  z_Q2931ss_0_aaldata data;
  z_IntQ2931ss_6_msgerror *msge;
  z_AppQ2931ss_1V_q2931ssmessage *msg;
  SDL_Octet lastIEId;
  z_IntQ2931ss_6_msgerror defmsge;
  z_IntQ2931ss_4_ieerrorstruct defies;
  z_AppQ2931ss_1V_q2931ssmessage defmsg;
  z_IntQ2931ss_4_ieerrorstruct ies;
  SDL_Integer i;
  SDL_Integer length;
  SDL_Octet ieid;
  z_Q2931ssTypes_0042N151M_shiftcode whatCode;
  z_AppQ2931ss_0B_atmadaptionlayerparameters aTMAdaptionLayerParametersVar;
  z_AppQ2931ss_0C_atmtrafficdescriptor aTMTrafficDescriptorVar;
  z_AppQ2931ss_0I_broadbandbearercapability broadbandBearerCapabilityVar;
  z_AppQ2931ss_0K_broadbandhighlayerinformation broadbandHighLayerInformationVar;
  z_AppQ2931ss_0W_broadbandlowlayerinformation broadbandLowLayerInformationVar;
  z_AppQ2931ss_2H_broadbandsendingcomplete broadbandSendingCompleteVar;
  z_AppQ2931ss_0Y_callstate callStateVar;
  z_AppQ2931ss_12_calledpartynumber calledPartyNumberVar;
  z_AppQ2931ss_14_calledpartysubaddress calledPartySubaddressVar;
  z_AppQ2931ss_18_callingpartynumber callingPartyNumberVar;
  z_AppQ2931ss_19_callingpartysubaddress callingPartySubaddressVar;
  z_AppQ2931ss_1A_cause causeVar;
  z_AppQ2931ss_1E_connectionidentifier connectionIdentifierVar;
  z_AppQ2931ss_1F_endpointreference endpointReferenceVar;
  z_AppQ2931ss_1G_endpointstate endpointStateVar;
  z_AppQ2931ss_1H_endtoendtransitdelay endToEndTransitDelayVar;
  z_AppQ2931ss_2Q_notificationindicator notificationIndicatorVar;
  z_AppQ2931ss_1M_oamtrafficdescriptor oAMTrafficDescriptorVar;
  z_AppQ2931ss_2R_qualityofserviceparameter qualityOfServiceParameterVar;
  z_AppQ2931ss_1N_restartindicator restartIndicatorVar;
  z_AppQ2931ss_1Q_transitnetworkselection transitNetworkSelectionVar;
  z_AppQ2931ss_2T_gfpdata facilityVar;
  // The dispatch row of the element in hand, the results of the last header
  // and element decoder calls, the answer of the decision in progress.
  SDL_Integer yRow;
  z_Q2931ssTypes_0042N151L_ieheaderdecoderesult yHeaderResult;
  SDL_Boolean yDecoderResult;
  SDL_Integer yAnswer;
};

struct yVDef_z_Q2931ssTypes_0042N151K_ieheaderdecode {
  xPrdStruct Head;
  z_Q2931ss_0_aaldata *data;
  SDL_Integer *index;
  z_IntQ2931ss_4_ieerrorstruct *ies;
  SDL_Integer *len;
  z_Q2931ssTypes_0042N151L_ieheaderdecoderesult *Result;
  SDL_Integer yAnswer;
};

// Every element decoder's frame begins with the same parameters: the copy of
// the message, the index of the first content octet, the content length, the
// caller's working record (unused by the three decoders without one) and the
// result reference. After its own locals come the element's end on entry
// (the view ends there), the view's overrun mark and the answer of the
// decision in progress.
#define YDECODER_PARAMETERS(ParSort) \
  xPrdStruct Head;                   \
  z_Q2931ss_0_aaldata data;          \
  SDL_Integer i;                     \
  SDL_Integer length;                \
  ParSort *par;                      \
  SDL_Boolean *Result;
#define YDECODER_HIDDEN \
  SDL_Integer yEnd;     \
  SDL_Boolean yOverrun; \
  SDL_Integer yAnswer;

struct yVDef_xdDecoder {
  YDECODER_PARAMETERS(void)
};
struct yVDef_z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode {
  YDECODER_PARAMETERS(z_AppQ2931ss_0B_atmadaptionlayerparameters)
  SDL_Boolean subtypePresent;
  SDL_Boolean cbrratePresent;
  SDL_Integer i1;
  YDECODER_HIDDEN
};
struct yVDef_z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode {
  YDECODER_PARAMETERS(z_AppQ2931ss_0C_atmtrafficdescriptor)
  SDL_Boolean fwdPeakCellRateCLP0Set;
  SDL_Boolean bwdPeakCellRateCLP0Set;
  SDL_Boolean fwdPeakCellRateCLP01Set;
  SDL_Boolean bwdPeakCellRateCLP01Set;
  YDECODER_HIDDEN
};
struct yVDef_z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode {
  YDECODER_PARAMETERS(z_AppQ2931ss_0W_broadbandlowlayerinformation)
  z_AppQ2931ss_0O_userspecifieduil2p defUserSpecifiedUIL2P;
  z_AppQ2931ss_0U_userspecifieduil3p defUserSpecifiedUIL3P;
  SDL_Integer i1;
  YDECODER_HIDDEN
};
// The decoders without locals, by the sort of their working record.
template <class ParSort>
struct yVDef_xdPlainDecoder {
  YDECODER_PARAMETERS(ParSort)
  YDECODER_HIDDEN
};

// ---------------------------------------------------------------------------
// Descriptors, bodies and symbol tables of the 27 procedures.

#define YDECODE_PROCEDURE(Stem)     \
  extern xPrdIdStruct yPrdR_##Stem; \
  YPRD_FUNCTION(Stem);              \
  const char *yRef_##Stem(int Symbol, int *Kind);

YDECODE_PROCEDURE(z_Q2931ssTypes_0042N15_q2931ssdecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N151K_ieheaderdecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N150V_atmadaptionlayerparametersiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N150W_atmtrafficdescriptoriedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N150X_broadbandbearercapabilityiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N150Y_broadbandhighlayerinformationiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N150Z_broadbandlowlayerinformationiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N1510_broadbandsendingcompleteiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N1511_callstateiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N1512_calledpartynumberiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N1513_calledpartysubaddressiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N1514_callingpartynumberiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N1515_callingpartysubaddressiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N1516_causeiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N1517_connectionidentifieriedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N1518_endpointreferenceiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N1519_endpointstateiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N151A_endtoendtransitdelayiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N151B_notificationindicatoriedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N151C_oamtrafficdescriptoriedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N151D_qualityofserviceparameteriedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N151E_restartindicatoriedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N151F_transitnetworkselectioniedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N151G_broadbandrepeatindicatoriedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N151H_broadbandnonlockingshiftiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N151I_broadbandlockingshiftiedecode)
YDECODE_PROCEDURE(z_Q2931ssTypes_0042N151J_facilityiedecode)
#undef YDECODE_PROCEDURE

// ---------------------------------------------------------------------------
// The dispatch table of the element loop, in the order of its comparisons.

enum xdRowKind : int32_t {
  xdSingle,     // may occur once: the first good occurrence is stored
  xdRepeatable, // a list up to a limit
  xdRepeat,     // broadband repeat indicator: only a failure is recorded
  xdShift,      // non-locking and locking shift
  xdNotDecoded  // every other identifier: recorded as not understood
};
enum xdRepetitionTest : int32_t {
  xdLimitOnly,   // drop when the error list is full
  xdLimitOrApart // drop also when the element before had another identifier
};

struct xdDispatchRow {
  const char *Name;           // the element, as the decoder procedure names it
  xQ2931CodePoint Identifier; // none for the last row
  xdRowKind Kind;
  xPrdIdStruct *Decoder; // null for the last row
  xSortIdNode Sort;      // of the working record; null without one
  size_t Var;            // offset of the working record in the frame
  xSortIdNode ListSort;  // of a repeatable element's list field
  size_t Field;          // offset of the field in InformationElements
  size_t FieldPresent;
  size_t Error; // offset of the error field in MsgError
  size_t ErrorPresent;
  int32_t Limit;                // of a repeatable element's error list
  xdRepetitionTest SuccessTest; // for a good later occurrence
  xdRepetitionTest ErrorTest;   // for a bad later occurrence
  SDL_Integer Shift;            // what a shift row sets whatCode to
};
constexpr int xdDispatchRowCount = 26;
extern const xdDispatchRow xdDispatch[xdDispatchRowCount];
// The row whose identifier is Ieid, the last row for any other.
int xdDispatchRowOf(SDL_Octet Ieid);

// ---------------------------------------------------------------------------
// Runs for a caller that is no process.

// Decodes Data (not released) into *Msge and *Msg, which must hold valid
// values (their old contents are released). Runs Q2931ssDecode on a stand-in
// instance to its end: a monitor stop is passed over and the body resumed.
void xdDecodeMessage(const SDL_Octet_String &Data, z_IntQ2931ss_6_msgerror *Msge,
                     z_AppQ2931ss_1V_q2931ssmessage *Msg);
void xdDecodeMessage(const unsigned char *Octets, size_t Count, z_IntQ2931ss_6_msgerror *Msge,
                     z_AppQ2931ss_1V_q2931ssmessage *Msg);
// Runs the element decoder of dispatch row Row (0 to 24) on the contents
// that start at index I of Data with the announced Length, with Par the
// working record (of the row's sort; ignored by the rows without one).
// Returns the decoder's verdict.
SDL_Boolean xdDecodeElement(int Row, const SDL_Octet_String &Data, SDL_Integer I,
                            SDL_Integer Length, void *Par);

// The descriptors of Q2931ssDecode below the coordination, in the order in
// which the package initialiser inserts them: the procedure, its formal
// parameters, its local procedures each followed by its parameters and
// variables, its two sorts each followed by its literals, its variables.
extern const xNodeList yTree_z_Q2931ssTypes_0042N15_q2931ssdecode;
