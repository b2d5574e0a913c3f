// Q2931ssDecode: the defaults, the message header, and the loop that hands
// each information element to its decoder through the dispatch table and
// stores what comes back; ieHeaderDecode; the runs for callers that are no
// process; the bounds-checked view's copy.
#include <algorithm>
#include <cstring>

#include "kernel/krnos.h"
#include "q2931/packages/q2931decodeframe.h"

using enum xQ2931CodePoint;
using enum xQ2931Field;

// ---------------------------------------------------------------------------
// The view and the values frames own.

SDL_Octet_String xOctetView::copy(int64_t Start, int64_t Count) const {
  // Cuts the asked range to what the view holds and reports the cut through Mark, so a caller may
  // ask for more than there is and still get a usable string. With End 10, copy(8, 4) yields the
  // two octets at 8 and 9 and sets Mark. With Start -2 and Count 5 it yields the three octets at 0
  // to 2, also marked. A Count of zero or less gives the empty string and leaves Mark alone.
  SDL_Octet_String R{0, 1, nullptr};
  if (Count <= 0) return R;
  // The sums are done in 64 bits, so a 32-bit start and count taken from a message cannot overflow
  // before they are compared with End.
  const int64_t From = std::max<int64_t>(Start, 0);
  const int64_t To = std::min<int64_t>(Start + Count, End);
  // Mark is only ever raised here, not cleared, so one flag can gather the verdict of several
  // copies. It may be null when the caller does not care.
  if (From != Start || To != Start + Count) {
    if (Mark != nullptr) *Mark = SDL_True;
  }
  // A range wholly outside the view leaves To at or below From. The result is then empty with no
  // buffer allocated, though Mark has already been raised above.
  if (To > From) {
    R.Length = static_cast<int32_t>(To - From);
    // The buffer is fresh and goes out with the returned string, so whoever receives the string
    // must release it or hand it on.
    R.Bits = xAlloc_SDL_Bit_String(static_cast<size_t>(R.Length));
    std::memcpy(R.Bits, Data + From, static_cast<size_t>(R.Length));
  }
  return R;
}

// Clears Target without freeing what it held, so it is meant for strings that own nothing yet,
// such as the data field of a frame just fetched. On a string in use the old buffer would be lost.
// The clearing has to come first because the assignment that follows must not meet leftover
// contents.
void yCopyInto(SDL_Octet_String *Target, const SDL_Octet_String &Source) {
  *Target = SDL_Octet_String{0, 1, nullptr};
  xAss_SDL_Bit_String(Target, Source, 2);
}

// Puts the string back to the empty value after freeing, so that no pointer to the freed buffer
// stays behind.
void yReleaseOctets(SDL_Octet_String *S) {
  // The call gets the address of the whole string, not of its Bits member.
  xFree_SDL_Bit_String(reinterpret_cast<void **>(S));
  *S = SDL_Octet_String{0, 1, nullptr};
}

namespace {

typedef yVDef_z_Q2931ssTypes_0042N15_q2931ssdecode yDecodeFrame;
typedef yVDef_z_Q2931ssTypes_0042N151K_ieheaderdecode yHeaderFrame;

// Valid only once the loop has set yRow for the current pass. The index is not checked here.
const xdDispatchRow &yRowOf(const yDecodeFrame *F) { return xdDispatch[F->yRow]; }
// Steps by bytes from a base to a field whose offset comes from the dispatch table. Each offset
// belongs to one base: Var to the decode frame, Field to the ies part of the message, Error to the
// message error. Pairing an offset with another base would address unrelated memory.
void *yAt(void *Base, size_t Offset) { return static_cast<char *>(Base) + Offset; }

// ---------------------------------------------------------------------------
// The frame of Q2931ssDecode: its defaults set when the body starts (the
// frame is handed out cleared); what it owns is released with the frame.

void yStartDecode(yDecodeFrame *F) {
  // The default records are themselves given default values before the body fills in single
  // members. Members that the body does not name, such as the per-element errors in defmsge,
  // therefore hold a defined value when the records are copied to the outputs.
  yDef_z_IntQ2931ss_6_msgerror(&F->defmsge);
  yDef_z_IntQ2931ss_4_ieerrorstruct(&F->defies);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&F->defmsg);
  yDef_z_IntQ2931ss_4_ieerrorstruct(&F->ies);
  // With no shift in force at the start, the first pass of the loop reads its identifier octet
  // from the data.
  F->whatCode = z_Q2931ssTypes_0042N151M2_zerocode;
  // Gives the frame variable of each row its default. Rows without a Sort have no variable to
  // decode into, so their Var offset must not be used.
  for (const xdDispatchRow &R : xdDispatch)
    if (R.Sort != nullptr) xDefValue(R.Sort, yAt(F, R.Var));
}

// ---------------------------------------------------------------------------
// The calls of the loop: ieHeaderDecode on the loop's own variables, and
// the element decoder of the dispatch row on a copy of the message.

xPrdNode yHeaderCall(yDecodeFrame *F) {
  // Passes addresses of the loop's own fields, so ieHeaderDecode moves i, fills length and resets
  // ies in place. Only the verdict comes back separately, in yHeaderResult, which the loop reads
  // after it resumes.
  auto *H = xGetPrdOf<yHeaderFrame>(&yPrdR_z_Q2931ssTypes_0042N151K_ieheaderdecode);
  H->data = &F->data;
  H->index = &F->i;
  H->ies = &F->ies;
  H->len = &F->length;
  H->Result = &F->yHeaderResult;
  return &H->Head;
}

// Prepares the decoder named by the current row. It must follow a header that was codingOK, since
// i then stands on the first content octet and length holds the content length. The whole message
// is copied rather than the element alone, because i is an index into the message.
xPrdNode yDecoderCall(yDecodeFrame *F) {
  const xdDispatchRow &R = yRowOf(F);
  auto *D = xGetPrdOf<yVDef_xdDecoder>(R.Decoder);
  yCopyInto(&D->data, F->data);
  // Index and length go by value, unlike in yHeaderCall. The decoder cannot move the loop's index,
  // and yAdvance can still add length to the start of the content.
  D->i = F->i;
  D->length = F->length;
  // The decoder writes straight into the frame variable of the row, from which yStoreValue or
  // yListValue later takes the result. A row without a Sort gets null.
  D->par = R.Sort != nullptr ? yAt(F, R.Var) : nullptr;
  D->Result = &F->yDecoderResult;
  return &D->Head;
}

// ---------------------------------------------------------------------------
// What the branches store, by the dispatch row.

void yAdvance(yDecodeFrame *F) { ySetInteger("i := ", F->i, F->i + F->length); }
// A header that cannot be decoded ends the loop: nothing after it is read.
void yWrongHeader(yDecodeFrame *F) { ySetInteger("i := ", F->i, F->data.Length + 1); }
// Changes only the error description. The action indicator that ieHeaderDecode took from the
// element stays in ies and is stored with the error, so the receiver can still see how the sender
// wanted a bad element handled.
void yContentError(yDecodeFrame *F) {
  F->ies.ieErrorDescr = z_IntQ2931ss_31_iecontenterror;
  xAssigned("ies... := ", &F->ies.ieErrorDescr, &ySrtR_z_IntQ2931ss_3_ieerrordescr);
}

// The two tests differ after a refused element: its error is present while its value is not. The
// rows that occur once need both, the first to accept a good element and the second to keep the
// first verdict.
SDL_Boolean yValuePresent(yDecodeFrame *F) { return xdValuePresent(yRowOf(F), *F->msg); }
SDL_Boolean yErrorPresent(yDecodeFrame *F) { return xdErrorPresent(yRowOf(F), *F->msge); }

// F := V and E := ies; the list entries L // MkString(V), ES // MkString(ies).
void yStoreValue(yDecodeFrame *F) {
  // The value comes from the variable the decoder filled, so this belongs after a decoder call
  // that answered true.
  const xdDispatchRow &R = yRowOf(F);
  xdStoreValue(R, *F->msg, yAt(F, R.Var));
  xAssigned("msg... := ", yAt(&F->msg->ies, R.Field), R.Sort);
}
void yStoreError(yDecodeFrame *F) {
  const xdDispatchRow &R = yRowOf(F);
  // Stores the whole of ies, action indicator and description together, so a good element is
  // recorded too, with the description for no error.
  xdStoreError(R, *F->msge, F->ies);
  xAssigned("msge... := ", yAt(F->msge, R.Error), &ySrtR_z_IntQ2931ss_4_ieerrorstruct);
}
// Start tells whether the list begins with this entry or is extended by it. The loop passes true
// while the row has no error entry yet and false afterwards, using the error list as the sign of
// an earlier occurrence for values as well.
void yListValue(yDecodeFrame *F, bool Start) {
  const xdDispatchRow &R = yRowOf(F);
  xdListValue(R, *F->msg, yAt(F, R.Var), Start);
  xAssigned("msg... := ", yAt(&F->msg->ies, R.Field), R.ListSort);
}
// Used for the repeatable rows, and also for the rows and unknown identifiers that keep no value
// but list their errors.
void yListError(yDecodeFrame *F, bool Start) {
  const xdDispatchRow &R = yRowOf(F);
  xdListError(R, *F->msge, F->ies, Start);
  xAssigned("msge... := ", yAt(F->msge, R.Error), &ySrtR_z_IntQ2931ss_5_ieerrorstructs);
}
// Answers whether this occurrence goes unrecorded. The caller picks the test, as a row carries one
// for good elements and one for refused ones. The identifier of the element before is passed
// along, so a test can depend on what came directly ahead.
bool yDropped(yDecodeFrame *F, xdRepetitionTest Test) {
  return xdDropped(yRowOf(F), *F->msge, Test, F->lastIEId);
}

} // namespace

// ---------------------------------------------------------------------------
// Q2931ssDecode.

// The answer of ieHeaderDecode in the loop.
#define YCODING(Answer) (YV.yHeaderResult == z_Q2931ssTypes_0042N151L##Answer)

// The loop has one branch per dispatch row, in table order. Each calls
// ieHeaderDecode and, for a header codingOK, the row's element decoder
// (both resume at the numbered decision on their result, 29 to 79); a
// refused element goes to the row's content-error connector (2 to 27); a
// good one is stored as the row allows: a row that may occur once keeps its
// first good occurrence, a repeatable row its occurrences up to its limit,
// the repeat indicator and the shifts only their verdict. A header that is
// not codingOK is an unknown coding (a content error), an empty element
// (passed over) or a wrong header (the loop ends).

YPRD_FUNCTION(z_Q2931ssTypes_0042N15_q2931ssdecode) {
  // The body is left and entered again around each call, so what must outlast a call lives in the
  // frame and not in C++ locals. That is why yRow, yAnswer and both results are frame fields.
  YPRD_BEGIN(yDecodeFrame)
  yStartDecode(yPrdVarP);
  // Defaults.
  XSYMBOL(80, FIRSTSTATEMENT)
  YV.defmsge.msgAI = z_IntQ2931ss_04_msgainotsignificant;
  // The notification follows the store and gets the address of the changed member with its sort,
  // so whatever reads the member there finds the new value. The same order is kept after the
  // assignments below.
  xAssigned("defmsge... := ", &YV.defmsge.msgAI, &ySrtR_z_IntQ2931ss_0_msgactionindicator);
  XSYMBOL(81, FIRSTSTATEMENT)
  YV.defmsge.msgErrorDescr = z_IntQ2931ss_10_nomsgerror;
  xAssigned("defmsge... := ", &YV.defmsge.msgErrorDescr, &ySrtR_z_IntQ2931ss_1_msgerrordescr);
  XSYMBOL(82, FIRSTSTATEMENT)
  YV.defies.ieAI = z_IntQ2931ss_26_ieainotsignificant;
  xAssigned("defies... := ", &YV.defies.ieAI, &ySrtR_z_IntQ2931ss_2_ieactionindicator);
  XSYMBOL(83, FIRSTSTATEMENT)
  YV.defies.ieErrorDescr = z_IntQ2931ss_30_noieerror;
  xAssigned("defies... := ", &YV.defies.ieErrorDescr, &ySrtR_z_IntQ2931ss_3_ieerrordescr);
  XSYMBOL(84, FIRSTSTATEMENT)
  YV.defmsg.msgType = z_AppQ2931ss_000J_unknownmsgid;
  xAssigned("defmsg... := ", &YV.defmsg.msgType, &ySrtR_z_AppQ2931ss_00_messagetype);
  // 8388607 is 127 * 65536 + 65535, or 2 to the power 23 minus 1. It stays in msg when decoding
  // stops before the call reference has been read.
  XSYMBOL(85, FIRSTSTATEMENT)
  YV.defmsg.callReference.cRValue = 8388607;
  xAssigned("defmsg... := ", &YV.defmsg.callReference.cRValue, &ySrtR_z_AppQ2931ss_23_crvalue);
  XSYMBOL(86, FIRSTSTATEMENT)
  YV.defmsg.callReference.cRFlag = SDL_True;
  xAssigned("defmsg... := ", &YV.defmsg.callReference.cRFlag, &ySrtR_z_AppQ2931ss_22_flag);
  // Both outputs get complete defaults before anything is checked. The first three returns below
  // can then change just the error description and still leave the caller a fully defined msge and
  // msg, with an unknown message type and the default call reference.
  XSYMBOL(87, FIRSTSTATEMENT)
  yAss_z_IntQ2931ss_6_msgerror(YV.msge, YV.defmsge, 0);
  xAssigned("msge := ", YV.msge, &ySrtR_z_IntQ2931ss_6_msgerror);
  XSYMBOL(88, FIRSTSTATEMENT)
  yAss_z_AppQ2931ss_1V_q2931ssmessage(YV.msg, YV.defmsg, 0);
  xAssigned("msg := ", YV.msg, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);

  // The message header: octets 1 to 7 (indexes 0 to 6).
  XSYMBOL(89, DECISION)
  if (xDecision(YV.data.Length < 9)) {
    // Lengths 0 to 8 stop here, which covers the fixed reads of indexes 0 to 6 that follow. A
    // length of exactly 9 passes: the loop starts at index 9, finds nothing there and returns with
    // the header alone decoded.
    XSYMBOL(90, FIRSTSTATEMENT)
    YV.msge->msgErrorDescr = (z_IntQ2931ss_12_messagetooshort);
    xAssigned("msge... := ", &YV.msge->msgErrorDescr, &ySrtR_z_IntQ2931ss_1_msgerrordescr);
    XSYMBOL(91, RETURN)
    XRETURN;
  }
  // The checks run in the order of the octets and the first failure returns, so a message with
  // several header faults reports only the earliest.
  XSYMBOL(92, DECISION)
  if (xDecision(xOctetView(YV.data).at(0) != yCode(cq2931protocoldiscriminator))) {
    XSYMBOL(93, FIRSTSTATEMENT)
    YV.msge->msgErrorDescr = (z_IntQ2931ss_11_protocoldiscriminatorerror);
    xAssigned("msge... := ", &YV.msge->msgErrorDescr, &ySrtR_z_IntQ2931ss_1_msgerrordescr);
    XSYMBOL(94, RETURN)
    XRETURN;
  }
  XSYMBOL(95, DECISION)
  if (xDecision(xOctetView(YV.data).at(1) != yCode(ccallreferencelength))) {
    // The octet gives the length of the call reference. Just one value is accepted, because the
    // reads below take the reference from fixed positions, indexes 2 to 4, and the message type
    // from index 5.
    XSYMBOL(96, FIRSTSTATEMENT)
    YV.msge->msgErrorDescr = (z_IntQ2931ss_13_invalidcallreference);
    xAssigned("msge... := ", &YV.msge->msgErrorDescr, &ySrtR_z_IntQ2931ss_1_msgerrordescr);
    XSYMBOL(97, RETURN)
    XRETURN;
  }
  // The flag is stored inverted: the value the answering side sends.
  XSYMBOL(98, DECISION)
  if (xDecision(yHas(xOctetView(YV.data).at(2), ccallreferenceflagtrue, cemptyoctet))) {
    XSYMBOL(99, FIRSTSTATEMENT)
    YV.msg->callReference.cRFlag = SDL_True;
  } else {
    XSYMBOL(100, FIRSTSTATEMENT)
    YV.msg->callReference.cRFlag = SDL_False;
  }
  xAssigned("msg... := ", &YV.msg->callReference.cRFlag, &ySrtR_z_AppQ2931ss_22_flag);
  // Index 2 supplies the high part and the 16 bits at index 3 the rest. The mask is needed because
  // the same octet carries the flag, which would otherwise be added into the number. A masked
  // octet of 1 and a pair that reads 515 give 65536 + 515 = 66051.
  XSYMBOL(101, FIRSTSTATEMENT)
  YV.msg->callReference.cRValue =
      (xOctetView(YV.data).at(2) & yCode(cm71)) * 65536 + xOctetView(YV.data).u16(3);
  xAssigned("msg... := ", &YV.msg->callReference.cRValue, &ySrtR_z_AppQ2931ss_23_crvalue);
  // The message type, in the order of the codes' tests; any other code is
  // an unknown message and no error.
  XSYMBOL(102, DECISION)
  YV.yAnswer = yDecideField(MessageType, xOctetView(YV.data).at(5));
  // A negative answer means that no code matched. This branch only marks the step; the unknown
  // type is put in where msgType is assigned, after the list. Decoding then goes on to the
  // elements as for a known type.
  if (YV.yAnswer < 0) {
    XSYMBOL(122, FIRSTSTATEMENT)
  }
  // Each line ties one answer to the symbol number of its branch. The answer is stored once, after
  // the list, and not by these lines.
  YANSWER(z_AppQ2931ss_0000_alertingmsgid, 103)
  YANSWER(z_AppQ2931ss_0001_callproceedingmsgid, 104)
  YANSWER(z_AppQ2931ss_0003_connectmsgid, 105)
  YANSWER(z_AppQ2931ss_0004_connectacknowledgemsgid, 106)
  YANSWER(z_AppQ2931ss_000A_notifymsgid, 107)
  YANSWER(z_AppQ2931ss_0006_releasemsgid, 108)
  YANSWER(z_AppQ2931ss_0008_releasecompletemsgid, 109)
  YANSWER(z_AppQ2931ss_0005_restartmsgid, 110)
  YANSWER(z_AppQ2931ss_0007_restartacknowledgemsgid, 111)
  YANSWER(z_AppQ2931ss_0002_setupmsgid, 112)
  YANSWER(z_AppQ2931ss_000C_statusmsgid, 113)
  YANSWER(z_AppQ2931ss_000B_statusenquirymsgid, 114)
  YANSWER(z_AppQ2931ss_000D_addpartymsgid, 115)
  YANSWER(z_AppQ2931ss_000E_addpartyacknowledgemsgid, 116)
  YANSWER(z_AppQ2931ss_000I_partyalertingmsgid, 117)
  YANSWER(z_AppQ2931ss_000F_addpartyrejectmsgid, 118)
  YANSWER(z_AppQ2931ss_000G_droppartymsgid, 119)
  YANSWER(z_AppQ2931ss_000H_droppartyacknowledgemsgid, 120)
  YANSWER(z_AppQ2931ss_0009_facilitymsgid, 121)
  YV.msg->msgType = YV.yAnswer < 0 ? z_AppQ2931ss_000J_unknownmsgid : YV.yAnswer;
  xAssigned("msg... := ", &YV.msg->msgType, &ySrtR_z_AppQ2931ss_00_messagetype);
  // The message compatibility instruction.
  XSYMBOL(123, DECISION)
  if (xDecision(!yExt(xOctetView(YV.data).at(6)))) {
    // Unlike the earlier returns, this one leaves the decoded call reference and message type in
    // msg.
    XSYMBOL(124, FIRSTSTATEMENT)
    YV.msge->msgErrorDescr = (z_IntQ2931ss_13_invalidcallreference);
    xAssigned("msge... := ", &YV.msge->msgErrorDescr, &ySrtR_z_IntQ2931ss_1_msgerrordescr);
    XSYMBOL(125, RETURN)
    XRETURN;
  }
  XSYMBOL(126, DECISION)
  if (xDecision(yHas(xOctetView(YV.data).at(6), cm55, cm55))) {
    // The action indicator is taken over only when the flag bit tested above is set. Otherwise
    // msgAI keeps the not significant value from defmsge, whatever the low bits hold.
    XSYMBOL(127, DECISION)
    YV.yAnswer = yDecideField(MsgActionIndicator, xOctetView(YV.data).at(6) & yCode(cm21));
    if (YV.yAnswer == z_IntQ2931ss_00_msgaiclearcall) {
      XSYMBOL(128, FIRSTSTATEMENT)
    }
    YANSWER(z_IntQ2931ss_01_msgaidiscardandignore, 129)
    YANSWER(z_IntQ2931ss_02_msgaidiscardandreport, 130)
    YANSWER(z_IntQ2931ss_03_msgaireserved, 131)
    YV.msge->msgAI = YV.yAnswer;
    xAssigned("msge... := ", &YV.msge->msgAI, &ySrtR_z_IntQ2931ss_0_msgactionindicator);
  }
  // The header part reads nothing at indexes 7 and 8; elements are taken from index 9 on, up to
  // the real length of the data.
  XSYMBOL(132, FIRSTSTATEMENT)
  ySetInteger("i := ", YV.i, 9);
  // Gives lastIEId a defined value in the first pass, which copies ieid before any identifier has
  // been read.
  XSYMBOL(133, FIRSTSTATEMENT)
  YV.ieid = yCode(cescapeforextensionieid);
  xAssigned("ieid := ", &YV.ieid, &xSrtR_SDL_Octet);

  // The element loop: one element per pass, from index 9 to the end.
yl_loophead:
  // Must run before ieid is overwritten, as it keeps the identifier of the previous pass for
  // yDropped. Empty and refused elements count as well: an empty element between two others
  // becomes the predecessor of the second.
  XLABEL(1, TASK)
  XSYMBOL(134, FIRSTSTATEMENT)
  YV.lastIEId = YV.ieid;
  xAssigned("lastIEId := ", &YV.lastIEId, &xSrtR_SDL_Octet);
  // The comparison has to be >= and not ==, because i may jump past the end: a wrong header sets
  // it to the length plus 1, and a claimed content length may reach beyond the data. The loop
  // always ends, since a pass either moves i at least four octets forward or sets it past the end.
  // The results are already in msg and msge, so nothing is left to copy on return.
  XSYMBOL(135, DECISION)
  if (xDecision(YV.i >= YV.data.Length)) {
    XSYMBOL(440, RETURN)
    XRETURN;
  }
  // While a shift is in force the identifier octet is not read: the element
  // goes undecoded.
  XSYMBOL(136, DECISION)
  xDecisionOf(YV.whatCode, &ySrtR_z_Q2931ssTypes_0042N151M_shiftcode);
  if (YV.whatCode == z_Q2931ssTypes_0042N151M2_zerocode) {
    XSYMBOL(137, FIRSTSTATEMENT)
    YV.ieid = xOctetView(YV.data).at(YV.i);
    xAssigned("ieid := ", &YV.ieid, &xSrtR_SDL_Octet);
  } else if (YV.whatCode == z_Q2931ssTypes_0042N151M0_nonlockingnonzerocode) {
    // This shift covers a single element. Resetting whatCode here lets the next pass read its
    // identifier again, while ieid gets the escape code so that the element now at i is not
    // matched to a decoder.
    XSYMBOL(138, FIRSTSTATEMENT)
    YV.ieid = yCode(cescapeforextensionieid);
    xAssigned("ieid := ", &YV.ieid, &xSrtR_SDL_Octet);
    XSYMBOL(139, FIRSTSTATEMENT)
    YV.whatCode = z_Q2931ssTypes_0042N151M2_zerocode;
    xAssigned("whatCode := ", &YV.whatCode, &ySrtR_z_Q2931ssTypes_0042N151M_shiftcode);
  } else {
    // whatCode is left as it is, so this kind of shift holds for the rest of the message. From
    // here on each element that is not empty is only listed as not understood.
    XSYMBOL(140, FIRSTSTATEMENT)
    YV.ieid = yCode(cescapeforextensionieid);
    xAssigned("ieid := ", &YV.ieid, &xSrtR_SDL_Octet);
  }
  // The row is found once per pass and kept in the frame, where the helpers look it up after each
  // resume. The branches below test it for equality and each ends in a jump or return, so their
  // order does not matter; a row that none of them names reaches the last part.
  XLABEL(28, DECISION)
  XSYMBOL(141, DECISION)
  YV.yRow = xdDispatchRowOf(yDecideOctet(YV.ieid));

  if (YV.yRow == 0) {
    XSYMBOL(142, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 29, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    // The header has already moved i to the content. An element at index 9 with 3 content octets
    // is now at i = 13, and yAdvance takes it to 16, where the next identifier is expected.
    if (YCODING(0_codingok)) {
      XSYMBOL(143, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 30, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_0;
      // Advances here for a good element and in the connector for a refused one, so i moves over
      // the content exactly once on either path. Adding an advance before the jump to the
      // connector would skip part of the next element.
      XSYMBOL(144, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      // The test is on the value and not on the error. If a refused occurrence came first, its
      // error is there but no value, so a later good one still stores its value and replaces the
      // recorded error. Once a value is present, further good occurrences change nothing.
      XSYMBOL(145, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(146, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(147, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    // An unknown coding still has a valid length, so the connector can record the error and step
    // over the content without a decoder.
    if (YCODING(2_codingunknown)) goto yl_content_0;
    // No yAdvance is needed: ieHeaderDecode has already passed the four header octets and the
    // content is empty. Nothing is recorded, so an empty element does not count as an occurrence.
    if (YCODING(3_emptyie)) goto yl_loophead;
    // ieHeaderDecode gives this answer before it reads the content length, so length may still be
    // that of an earlier element and cannot be used to find the next one.
    XSYMBOL(148, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_0:
    XLABEL(2, TASK)
    XSYMBOL(149, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    // Keeps the verdict already stored. After a good occurrence its error entry is present too, so
    // a refused repeat cannot mark the stored value as bad.
    XSYMBOL(150, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(151, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    // The content is skipped by the length from the header even though it was refused, so one bad
    // element does not stop the ones after it.
    XSYMBOL(152, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // The numbers follow the row: row n resumes at 29 + 2n after the header and at 30 + 2n after the
  // decoder, and its connector is label n + 2. Row 1 thus has 31, 32 and 3. They must stay unique
  // within the procedure, as the resume goes by number.
  if (YV.yRow == 1) {
    XSYMBOL(153, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 31, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(154, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 32, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_1;
      XSYMBOL(155, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(156, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(157, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(158, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_1;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(159, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_1:
    // Reached by the jumps above for both a refused content and an unknown coding. The two are
    // recorded alike, so msge does not tell which of them it was.
    XLABEL(3, TASK)
    XSYMBOL(160, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(161, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(162, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(163, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // Rows 0 to 17 use 11 symbols each, starting at 142 + 11n, so row 2 begins at 164. A step added
  // to one of these branches needs a symbol number of its own and would break this spacing.
  if (YV.yRow == 2) {
    XSYMBOL(164, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 33, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(165, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 34, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_2;
      XSYMBOL(166, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(167, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(168, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(169, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_2;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(170, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_2:
    XLABEL(4, TASK)
    XSYMBOL(171, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(172, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(173, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(174, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // For a row that occurs once, the order of good and bad elements gives these results: bad then
  // good ends with the value and no error, good then bad the same, and bad then bad keeps the
  // first error with no value.
  if (YV.yRow == 3) {
    XSYMBOL(175, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 35, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(176, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 36, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_3;
      XSYMBOL(177, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(178, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(179, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(180, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_3;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(181, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_3:
    XLABEL(5, TASK)
    XSYMBOL(182, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(183, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(184, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(185, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // The claimed length is not compared with the data here. In 20 octets, an element at index 9
  // that claims 100 has a complete header, so the decoder is called with i = 13 and length 100.
  // Afterwards yAdvance sets i to 113 and the loop ends.
  if (YV.yRow == 4) {
    XSYMBOL(186, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 37, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(187, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 38, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_4;
      XSYMBOL(188, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(189, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(190, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(191, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_4;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(192, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_4:
    XLABEL(6, TASK)
    XSYMBOL(193, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(194, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(195, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(196, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // ieHeaderDecode resets ies at the start of each call, so a content error of the previous
  // element does not carry over into this one's verdict.
  if (YV.yRow == 5) {
    XSYMBOL(197, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 39, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(198, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 40, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_5;
      XSYMBOL(199, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(200, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(201, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(202, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_5;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(203, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_5:
    XLABEL(7, TASK)
    XSYMBOL(204, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(205, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(206, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(207, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // The decoder result is looked at only after codingOK. In the other cases yDecoderResult still
  // holds the answer for an earlier element.
  if (YV.yRow == 6) {
    XSYMBOL(208, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 41, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(209, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 42, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_6;
      XSYMBOL(210, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(211, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(212, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(213, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_6;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(214, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_6:
    XLABEL(8, TASK)
    XSYMBOL(215, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(216, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(217, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(218, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // A second good occurrence is still fully decoded before it is found to be surplus. Its value
  // reaches the frame variable of the row but not msg.
  if (YV.yRow == 7) {
    XSYMBOL(219, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 43, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(220, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 44, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_7;
      XSYMBOL(221, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(222, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(223, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(224, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_7;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(225, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_7:
    XLABEL(9, TASK)
    XSYMBOL(226, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(227, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(228, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(229, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // The row's helpers take their offsets and sorts from the table, so the branch itself names no
  // element type. What differs from the branches around it is the row tested and the numbers and
  // labels used.
  if (YV.yRow == 8) {
    XSYMBOL(230, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 45, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(231, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 46, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_8;
      XSYMBOL(232, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(233, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(234, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(235, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_8;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(236, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_8:
    XLABEL(10, TASK)
    XSYMBOL(237, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(238, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(239, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(240, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // The jumps back go to the loop head and not to the dispatch, so the end test and the handling
  // of shifts run again before the next identifier is read.
  if (YV.yRow == 9) {
    XSYMBOL(241, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 47, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(242, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 48, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_9;
      XSYMBOL(243, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(244, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(245, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(246, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_9;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(247, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_9:
    XLABEL(11, TASK)
    XSYMBOL(248, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(249, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(250, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(251, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // The error is stored next to the value even for a good element. Were that left out, the
  // connector would find no error present and record a later refused repeat over a good value.
  if (YV.yRow == 10) {
    XSYMBOL(252, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 49, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(253, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 50, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_10;
      XSYMBOL(254, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(255, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(256, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(257, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_10;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(258, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_10:
    XLABEL(12, TASK)
    XSYMBOL(259, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(260, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(261, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(262, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  if (YV.yRow == 11) {
    XSYMBOL(263, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 51, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(264, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 52, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_11;
      XSYMBOL(265, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(266, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(267, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(268, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_11;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(269, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_11:
    XLABEL(13, TASK)
    XSYMBOL(270, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(271, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(272, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(273, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // An element with an unknown coding is never given to the decoder, so the variable of the row is
  // not touched on that path.
  if (YV.yRow == 12) {
    XSYMBOL(274, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 53, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(275, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 54, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_12;
      XSYMBOL(276, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(277, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(278, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(279, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_12;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(280, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_12:
    XLABEL(14, TASK)
    XSYMBOL(281, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(282, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(283, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(284, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  if (YV.yRow == 13) {
    XSYMBOL(285, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 55, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(286, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 56, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_13;
      XSYMBOL(287, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(288, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(289, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(290, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_13;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(291, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_13:
    XLABEL(15, TASK)
    XSYMBOL(292, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(293, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(294, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(295, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // A wrong header in this branch ends the whole decoding, but elements stored in earlier passes
  // stay in msg and msge. The error description of the message itself is not changed by it.
  if (YV.yRow == 14) {
    XSYMBOL(296, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 57, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(297, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 58, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_14;
      XSYMBOL(298, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(299, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(300, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(301, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_14;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(302, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_14:
    XLABEL(16, TASK)
    XSYMBOL(303, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(304, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(305, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(306, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  if (YV.yRow == 15) {
    XSYMBOL(307, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 59, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(308, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 60, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_15;
      XSYMBOL(309, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(310, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(311, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(312, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_15;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(313, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_15:
    XLABEL(17, TASK)
    XSYMBOL(314, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(315, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(316, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(317, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // The connector ends like the good path, at the loop head with i behind the content, so the next
  // pass cannot tell whether this element was accepted.
  if (YV.yRow == 16) {
    XSYMBOL(318, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 61, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(319, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 62, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_16;
      XSYMBOL(320, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(321, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(322, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(323, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_16;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(324, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_16:
    XLABEL(18, TASK)
    XSYMBOL(325, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(326, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(327, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(328, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // Last of the rows that hold a single value. The branches from the next row on keep lists and
  // use other tests for an occurrence.
  if (YV.yRow == 17) {
    XSYMBOL(329, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 63, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(330, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 64, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_17;
      XSYMBOL(331, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(332, DECISION)
      if (!xDecision(yValuePresent(yPrdVarP))) {
        XSYMBOL(333, FIRSTSTATEMENT)
        yStoreValue(yPrdVarP);
        XSYMBOL(334, FIRSTSTATEMENT)
        yStoreError(yPrdVarP);
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_17;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(335, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_17:
    XLABEL(19, TASK)
    XSYMBOL(336, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(337, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(338, FIRSTSTATEMENT)
      yStoreError(yPrdVarP);
    }
    XSYMBOL(339, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // First of the repeatable rows, 18 to 21. Each stored occurrence adds an entry to the error
  // list, but only a good one adds to the value list. After one bad and one good element there can
  // be two errors and one value, so entries with the same position in the two lists need not
  // belong together.
  if (YV.yRow == 18) {
    XSYMBOL(340, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 65, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(341, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 66, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_18;
      XSYMBOL(342, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      // The error list decides whether this is the first occurrence, because it also records
      // refused ones. Testing the value would take a good element after a bad one for the first
      // and start the error list anew, losing the earlier error.
      XSYMBOL(343, DECISION)
      if (!xDecision(yErrorPresent(yPrdVarP))) {
        XSYMBOL(344, FIRSTSTATEMENT)
        yListValue(yPrdVarP, true);
        XSYMBOL(345, FIRSTSTATEMENT)
        yListError(yPrdVarP, true);
      } else {
        // A dropped occurrence leaves both lists unchanged. i has been advanced already, so the
        // loop goes on with the next element.
        XSYMBOL(346, DECISION)
        if (!xDecision(yDropped(yPrdVarP, yRowOf(yPrdVarP).SuccessTest))) {
          XSYMBOL(347, FIRSTSTATEMENT)
          yListValue(yPrdVarP, false);
          XSYMBOL(348, FIRSTSTATEMENT)
          yListError(yPrdVarP, false);
        }
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_18;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(349, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_18:
    XLABEL(20, TASK)
    XSYMBOL(350, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(351, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(352, FIRSTSTATEMENT)
      yListError(yPrdVarP, true);
    } else {
      // Refused occurrences have a test of their own in the table, so the limit for them can
      // differ from the one for good elements. Only the error list grows here.
      XSYMBOL(353, DECISION)
      if (!xDecision(yDropped(yPrdVarP, yRowOf(yPrdVarP).ErrorTest))) {
        XSYMBOL(354, FIRSTSTATEMENT)
        yListError(yPrdVarP, false);
      }
    }
    XSYMBOL(355, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // The repeatable rows use 16 symbols each, from 340 on, while their resume numbers and connector
  // labels go on in the pattern of the earlier rows: 67, 68 and 21 for this one.
  if (YV.yRow == 19) {
    XSYMBOL(356, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 67, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(357, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 68, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_19;
      XSYMBOL(358, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(359, DECISION)
      if (!xDecision(yErrorPresent(yPrdVarP))) {
        XSYMBOL(360, FIRSTSTATEMENT)
        yListValue(yPrdVarP, true);
        XSYMBOL(361, FIRSTSTATEMENT)
        yListError(yPrdVarP, true);
      } else {
        // lastIEId still holds the identifier from the pass before, since the loop head sets it
        // once per pass and nothing in the branch changes it.
        XSYMBOL(362, DECISION)
        if (!xDecision(yDropped(yPrdVarP, yRowOf(yPrdVarP).SuccessTest))) {
          XSYMBOL(363, FIRSTSTATEMENT)
          yListValue(yPrdVarP, false);
          XSYMBOL(364, FIRSTSTATEMENT)
          yListError(yPrdVarP, false);
        }
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_19;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(365, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_19:
    XLABEL(21, TASK)
    XSYMBOL(366, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(367, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(368, FIRSTSTATEMENT)
      yListError(yPrdVarP, true);
    } else {
      XSYMBOL(369, DECISION)
      if (!xDecision(yDropped(yPrdVarP, yRowOf(yPrdVarP).ErrorTest))) {
        XSYMBOL(370, FIRSTSTATEMENT)
        yListError(yPrdVarP, false);
      }
    }
    XSYMBOL(371, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // Value and error are added together or not at all, so a good occurrence is never listed with
  // only one of the two.
  if (YV.yRow == 20) {
    XSYMBOL(372, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 69, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(373, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 70, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_20;
      XSYMBOL(374, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(375, DECISION)
      if (!xDecision(yErrorPresent(yPrdVarP))) {
        XSYMBOL(376, FIRSTSTATEMENT)
        yListValue(yPrdVarP, true);
        XSYMBOL(377, FIRSTSTATEMENT)
        yListError(yPrdVarP, true);
      } else {
        XSYMBOL(378, DECISION)
        if (!xDecision(yDropped(yPrdVarP, yRowOf(yPrdVarP).SuccessTest))) {
          XSYMBOL(379, FIRSTSTATEMENT)
          yListValue(yPrdVarP, false);
          XSYMBOL(380, FIRSTSTATEMENT)
          yListError(yPrdVarP, false);
        }
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_20;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(381, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_20:
    XLABEL(22, TASK)
    XSYMBOL(382, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(383, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(384, FIRSTSTATEMENT)
      yListError(yPrdVarP, true);
    } else {
      XSYMBOL(385, DECISION)
      if (!xDecision(yDropped(yPrdVarP, yRowOf(yPrdVarP).ErrorTest))) {
        XSYMBOL(386, FIRSTSTATEMENT)
        yListError(yPrdVarP, false);
      }
    }
    XSYMBOL(387, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // An empty occurrence returns to the loop head without an entry and so does not use up any of
  // the row's limit. It does become lastIEId for the next element.
  if (YV.yRow == 21) {
    XSYMBOL(388, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 71, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(389, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 72, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_21;
      XSYMBOL(390, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      XSYMBOL(391, DECISION)
      if (!xDecision(yErrorPresent(yPrdVarP))) {
        XSYMBOL(392, FIRSTSTATEMENT)
        yListValue(yPrdVarP, true);
        XSYMBOL(393, FIRSTSTATEMENT)
        yListError(yPrdVarP, true);
      } else {
        XSYMBOL(394, DECISION)
        if (!xDecision(yDropped(yPrdVarP, yRowOf(yPrdVarP).SuccessTest))) {
          XSYMBOL(395, FIRSTSTATEMENT)
          yListValue(yPrdVarP, false);
          XSYMBOL(396, FIRSTSTATEMENT)
          yListError(yPrdVarP, false);
        }
      }
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_21;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(397, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_21:
    XLABEL(23, TASK)
    XSYMBOL(398, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(399, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(400, FIRSTSTATEMENT)
      yListError(yPrdVarP, true);
    } else {
      XSYMBOL(401, DECISION)
      if (!xDecision(yDropped(yPrdVarP, yRowOf(yPrdVarP).ErrorTest))) {
        XSYMBOL(402, FIRSTSTATEMENT)
        yListError(yPrdVarP, false);
      }
    }
    XSYMBOL(403, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // A good element of this row stores neither a value nor an error entry. What remains of it is
  // its identifier, which the next pass copies to lastIEId, where the drop tests of the repeatable
  // rows can see it.
  if (YV.yRow == 22) {
    XSYMBOL(404, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 73, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(405, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 74, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_22;
      XSYMBOL(406, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_22;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(407, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_22:
    XLABEL(24, TASK)
    XSYMBOL(408, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(409, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(410, FIRSTSTATEMENT)
      yListError(yPrdVarP, true);
    } else {
      // No drop test is made here, so each refused occurrence adds an entry. The same holds for
      // the shifts and for unknown identifiers below.
      XSYMBOL(411, FIRSTSTATEMENT)
      yListError(yPrdVarP, false);
    }
    XSYMBOL(412, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  if (YV.yRow == 23) {
    // The shift takes force before the header is looked at, so it also holds when this element
    // turns out empty or is refused. It does not affect the element itself, whose identifier has
    // been read already; the next pass is the first to see it.
    XSYMBOL(413, FIRSTSTATEMENT)
    YV.whatCode = yRowOf(yPrdVarP).Shift;
    xAssigned("whatCode := ", &YV.whatCode, &ySrtR_z_Q2931ssTypes_0042N151M_shiftcode);
    XSYMBOL(414, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 75, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(415, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 76, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_23;
      XSYMBOL(416, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_23;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(417, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_23:
    XLABEL(25, TASK)
    XSYMBOL(418, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(419, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(420, FIRSTSTATEMENT)
      yListError(yPrdVarP, true);
    } else {
      XSYMBOL(421, FIRSTSTATEMENT)
      yListError(yPrdVarP, false);
    }
    XSYMBOL(422, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // Same steps as the row before, with the kind of shift taken from this row's table entry. While
  // a lasting shift is in force the identifiers are not read, so a later shift element cannot
  // reach this branch to change it.
  if (YV.yRow == 24) {
    XSYMBOL(423, FIRSTSTATEMENT)
    YV.whatCode = yRowOf(yPrdVarP).Shift;
    xAssigned("whatCode := ", &YV.whatCode, &ySrtR_z_Q2931ssTypes_0042N151M_shiftcode);
    XSYMBOL(424, CALL)
    XCALL_TO(yHeaderCall(yPrdVarP), 0, 77, DECISION)
    xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
    if (YCODING(0_codingok)) {
      XSYMBOL(425, CALL)
      XCALL_TO(yDecoderCall(yPrdVarP), 0, 78, DECISION)
      if (!xDecision(YV.yDecoderResult)) goto yl_content_24;
      XSYMBOL(426, FIRSTSTATEMENT)
      yAdvance(yPrdVarP);
      goto yl_loophead;
    }
    if (YCODING(2_codingunknown)) goto yl_content_24;
    if (YCODING(3_emptyie)) goto yl_loophead;
    XSYMBOL(427, FIRSTSTATEMENT)
    yWrongHeader(yPrdVarP);
    goto yl_loophead;
  yl_content_24:
    XLABEL(26, TASK)
    XSYMBOL(428, FIRSTSTATEMENT)
    yContentError(yPrdVarP);
    XSYMBOL(429, DECISION)
    if (!xDecision(yErrorPresent(yPrdVarP))) {
      XSYMBOL(430, FIRSTSTATEMENT)
      yListError(yPrdVarP, true);
    } else {
      XSYMBOL(431, FIRSTSTATEMENT)
      yListError(yPrdVarP, false);
    }
    XSYMBOL(432, FIRSTSTATEMENT)
    yAdvance(yPrdVarP);
    goto yl_loophead;
  }
  // Every other identifier, and every element under a shift: recorded as
  // not understood and passed over.
  XSYMBOL(433, CALL)
  XCALL_TO(yHeaderCall(yPrdVarP), 0, 79, DECISION)
  xDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
  // A header that is codingOK also goes to the error list, because there is no decoder for this
  // element. The header call is still needed for the length and the action indicator.
  if (YCODING(0_codingok)) goto yl_content_25;
  if (YCODING(2_codingunknown)) goto yl_content_25;
  if (YCODING(3_emptyie)) goto yl_loophead;
  XSYMBOL(434, FIRSTSTATEMENT)
  yWrongHeader(yPrdVarP);
  goto yl_loophead;
yl_content_25:
  XLABEL(27, TASK)
  XSYMBOL(435, FIRSTSTATEMENT)
  yContentError(yPrdVarP);
  XSYMBOL(436, DECISION)
  if (!xDecision(yErrorPresent(yPrdVarP))) {
    // Elements of different kinds share this one list. An entry holds the action indicator and the
    // error description, but not the identifier octet.
    XSYMBOL(437, FIRSTSTATEMENT)
    yListError(yPrdVarP, true);
  } else {
    XSYMBOL(438, FIRSTSTATEMENT)
    yListError(yPrdVarP, false);
  }
  XSYMBOL(439, FIRSTSTATEMENT)
  yAdvance(yPrdVarP);
  goto yl_loophead;
  // Not reached by running on from above: the last part ends in a jump to the loop head, and the
  // procedure is left through the returns.
  YPRD_END
}

// ---------------------------------------------------------------------------
// ieHeaderDecode: octet 2 of the element (extension bit, coding standard,
// instruction field) and the content length; the index moves to the first
// content octet.

#define YHEADER_RETURN(Answer)                     \
  do {                                             \
    *YV.Result = z_Q2931ssTypes_0042N151L##Answer; \
    XRETURN;                                       \
  } while (0)

// Works directly on the caller's variables through the pointers set in yHeaderCall. For all
// answers but codingWrong, index has moved four octets to the content and len is set. For
// codingWrong, len is untouched and index has moved by one or not at all, so the caller must not
// go on from there.
YPRD_FUNCTION(z_Q2931ssTypes_0042N151K_ieheaderdecode) {
  YPRD_BEGIN(yHeaderFrame)
  YV.yAnswer = 0;
  XSYMBOL(1, FIRSTSTATEMENT)
  // defies of the calling Q2931ssDecode: not significant, no error.
  *YV.ies =
      z_IntQ2931ss_4_ieerrorstruct{z_IntQ2931ss_26_ieainotsignificant, z_IntQ2931ss_30_noieerror};
  // Takes the defaults from the calling frame when there is one. The check of the name node is
  // what makes the cast valid, as a static father of another kind would have a different layout.
  // Without a matching father the constants assigned above remain.
  if (YV.Head.StaticFather != nullptr &&
      YV.Head.StaticFather->NameNode == &yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode)
    *YV.ies = reinterpret_cast<yDecodeFrame *>(YV.Head.StaticFather)->defies;
  xAssigned("ies := ", YV.ies, &ySrtR_z_IntQ2931ss_4_ieerrorstruct);
  // Four octets are the identifier, octet 2 and the two length octets. With 12 octets of data and
  // the element at index 9, only three are left and the header is wrong; with 13 it just fits.
  // This one test covers all reads below.
  XSYMBOL(2, DECISION)
  if (xDecision(!xOctetView(*YV.data).holds(*YV.index, 4))) {
    XSYMBOL(3, RETURN)
    YHEADER_RETURN(1_codingwrong);
  }
  // From here index stands on octet 2, and the reads and steps below count from there: the length
  // starts at index + 1 and the content at index + 3.
  XSYMBOL(4, FIRSTSTATEMENT)
  ySetInteger("index := ", *YV.index, *YV.index + 1);
  XSYMBOL(5, DECISION)
  if (xDecision(!yExt(xOctetView(*YV.data).at(*YV.index)))) {
    XSYMBOL(6, RETURN)
    YHEADER_RETURN(1_codingwrong);
  }
  // An element with this bit set is treated like a broken header, which ends the loop in
  // Q2931ssDecode and does not merely skip the element.
  XSYMBOL(7, DECISION)
  if (xDecision(yHas(xOctetView(*YV.data).at(*YV.index), cm44, cm44))) {
    XSYMBOL(8, RETURN)
    YHEADER_RETURN(1_codingwrong);
  }
  // Only with this flag set does the element carry an action indicator of its own. Otherwise ieAI
  // keeps the not significant default.
  XSYMBOL(9, DECISION)
  if (xDecision(yHas(xOctetView(*YV.data).at(*YV.index), cm55, cm55))) {
    XSYMBOL(10, DECISION)
    YV.yAnswer = yDecideField(IEActionIndicator, xOctetView(*YV.data).at(*YV.index) & yCode(cm31));
    // A code that matches nothing becomes the reserved indicator and is not an error; the element
    // is decoded as usual. The list below has no line for reserved, so only symbol 16 marks this
    // case.
    if (YV.yAnswer < 0) {
      XSYMBOL(16, FIRSTSTATEMENT)
      YV.yAnswer = z_IntQ2931ss_25_ieaireserved;
    }
    YANSWER(z_IntQ2931ss_20_ieaiclearcall, 11)
    YANSWER(z_IntQ2931ss_21_ieaidiscardandproceed, 12)
    YANSWER(z_IntQ2931ss_22_ieaidiscardproceedandreport, 13)
    YANSWER(z_IntQ2931ss_23_ieaidiscardmsgandignore, 14)
    YANSWER(z_IntQ2931ss_24_ieaidiscardmsgandreport, 15)
    YV.ies->ieAI = YV.yAnswer;
    xAssigned("ies... := ", &YV.ies->ieAI, &ySrtR_z_IntQ2931ss_2_ieactionindicator);
  }
  // The length is taken as sent and not checked against the data. The element decoder gets it and
  // works on its own copy of the message.
  XSYMBOL(17, FIRSTSTATEMENT)
  ySetInteger("len := ", *YV.len, xOctetView(*YV.data).u16(*YV.index + 1));
  // Tested before the coding standard, so an element without content counts as empty even when its
  // coding is unknown.
  XSYMBOL(18, DECISION)
  if (xDecision(*YV.len == 0)) {
    // Three steps pass octet 2 and the two length octets: an element that began at 9 has index 10
    // here and ends at 13.
    XSYMBOL(19, FIRSTSTATEMENT)
    ySetInteger("index := ", *YV.index, *YV.index + 3);
    XSYMBOL(20, RETURN)
    YHEADER_RETURN(3_emptyie);
  }
  XSYMBOL(21, DECISION)
  if (xDecision(yHas(xOctetView(*YV.data).at(*YV.index), cm76, cemptyoctet))) {
    XSYMBOL(22, FIRSTSTATEMENT)
    ySetInteger("index := ", *YV.index, *YV.index + 3);
    XSYMBOL(23, RETURN)
    YHEADER_RETURN(0_codingok);
  }
  // The index moves for an unknown coding too. The caller adds len to it to skip the content, and
  // without this step it would land three octets short, inside the element.
  XSYMBOL(24, FIRSTSTATEMENT)
  ySetInteger("index := ", *YV.index, *YV.index + 3);
  XSYMBOL(25, RETURN)
  YHEADER_RETURN(2_codingunknown);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Runs for callers that are no process: on a stand-in instance, resumed
// after every monitor stop until the procedure has returned.

void xdDecodeMessage(const SDL_Octet_String &Data, z_IntQ2931ss_6_msgerror *Msge,
                     z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  // Fills the frame as a calling process would and runs it to its end. Msge and Msg stay the
  // caller's and are written through directly, so both must point to existing objects for the
  // whole run.
  auto *F = xGetPrdOf<yDecodeFrame>(&yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode);
  // The frame gets its own copy, since it releases its data with itself. Sharing the caller's
  // buffer would free it under the caller.
  yCopyInto(&F->data, Data);
  F->msge = Msge;
  F->msg = Msg;
  // Does not come back before the procedure has returned, so the outputs are complete when this
  // function ends.
  xRunToEnd(&F->Head);
}

void xdDecodeMessage(const unsigned char *Octets, size_t Count, z_IntQ2931ss_6_msgerror *Msge,
                     z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  // The length field of the string has 32 bits. A larger count is cut to INT32_MAX, as a plain
  // cast could turn it into a negative length.
  const int32_t N =
      Count > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(Count);
  // Only borrows the octets: the string is not released here and the call below copies it. The
  // const_cast is there because the Bits member is not const, and nothing is written through it.
  const SDL_Octet_String Data{N, 1, const_cast<unsigned char *>(Octets)};
  xdDecodeMessage(Data, Msge, Msg);
}

SDL_Boolean xdDecodeElement(int Row, const SDL_Octet_String &Data, SDL_Integer I,
                            SDL_Integer Length, void *Par) {
  // The last row of the table is refused along with indexes outside it. The caller gets the same
  // false as for refused content, so the answer alone does not tell the two apart.
  if (Row < 0 || Row >= xdDispatchRowCount - 1) return SDL_False;
  auto *D = xGetPrdOf<yVDef_xdDecoder>(xdDispatch[Row].Decoder);
  yCopyInto(&D->data, Data);
  D->i = I;
  D->length = Length;
  // Keeps the rule of yDecoderCall: a decoder whose row has no Sort gets null even if the caller
  // passed a Par.
  D->par = xdDispatch[Row].Sort != nullptr ? Par : nullptr;
  // Starts as false, so a decoder that ends without giving an answer counts as a refusal. The
  // frame holds the address of this local, which works because the run is over before the function
  // returns.
  SDL_Boolean Result = SDL_False;
  D->Result = &Result;
  xRunToEnd(&D->Head);
  return Result;
}
