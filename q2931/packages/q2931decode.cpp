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
  SDL_Octet_String R{0, 1, nullptr};
  if (Count <= 0) return R;
  const int64_t From = std::max<int64_t>(Start, 0);
  const int64_t To = std::min<int64_t>(Start + Count, End);
  if (From != Start || To != Start + Count) {
    if (Mark != nullptr) *Mark = SDL_True;
  }
  if (To > From) {
    R.Length = static_cast<int32_t>(To - From);
    R.Bits = xAlloc_SDL_Bit_String(static_cast<size_t>(R.Length));
    std::memcpy(R.Bits, Data + From, static_cast<size_t>(R.Length));
  }
  return R;
}

void yCopyInto(SDL_Octet_String *Target, const SDL_Octet_String &Source) {
  *Target = SDL_Octet_String{0, 1, nullptr};
  xAss_SDL_Bit_String(Target, Source, 2);
}

void yReleaseOctets(SDL_Octet_String *S) {
  xFree_SDL_Bit_String(reinterpret_cast<void **>(S));
  *S = SDL_Octet_String{0, 1, nullptr};
}

namespace {

typedef yVDef_z_Q2931ssTypes_0042N15_q2931ssdecode yDecodeFrame;
typedef yVDef_z_Q2931ssTypes_0042N151K_ieheaderdecode yHeaderFrame;

const xdDispatchRow &yRowOf(const yDecodeFrame *F) { return xdDispatch[F->yRow]; }
void *yAt(void *Base, size_t Offset) { return static_cast<char *>(Base) + Offset; }

// ---------------------------------------------------------------------------
// The frame of Q2931ssDecode: set up when the body starts (a frame from the
// free list holds what its last call left), and everything it owns
// released on every return.

void yStartDecode(yDecodeFrame *F) {
  std::memset(static_cast<void *>(&F->lastIEId), 0,
              sizeof(yDecodeFrame) - offsetof(yDecodeFrame, lastIEId));
  yDef_z_IntQ2931ss_6_msgerror(&F->defmsge);
  yDef_z_IntQ2931ss_4_ieerrorstruct(&F->defies);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&F->defmsg);
  yDef_z_IntQ2931ss_4_ieerrorstruct(&F->ies);
  F->whatCode = z_Q2931ssTypes_0042N151M2_zerocode;
  for (const xdDispatchRow &R : xdDispatch)
    if (R.Sort != nullptr) xDefValue(R.Sort, yAt(F, R.Var));
}

void yEndDecode(yDecodeFrame *F) {
  yFree_z_IntQ2931ss_6_msgerror(&F->defmsge);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&F->defmsg);
  for (const xdDispatchRow &R : xdDispatch)
    if (R.Sort != nullptr && xOwnsStorage(R.Sort)) xFreeValue(R.Sort, yAt(F, R.Var));
  yReleaseOctets(&F->data);
}

// ---------------------------------------------------------------------------
// The calls of the loop: ieHeaderDecode on the loop's own variables, and
// the element decoder of the dispatch row on a copy of the message.

xPrdNode yHeaderCall(yDecodeFrame *F) {
  auto *H = xGetPrdOf<yHeaderFrame>(&yPrdR_z_Q2931ssTypes_0042N151K_ieheaderdecode);
  H->data = &F->data;
  H->index = &F->i;
  H->ies = &F->ies;
  H->len = &F->length;
  H->Result = &F->yHeaderResult;
  return &H->Head;
}

xPrdNode yDecoderCall(yDecodeFrame *F) {
  const xdDispatchRow &R = yRowOf(F);
  auto *D = xGetPrdOf<yVDef_xdDecoder>(R.Decoder);
  yCopyInto(&D->data, F->data);
  D->i = F->i;
  D->length = F->length;
  D->par = R.Sort != nullptr ? yAt(F, R.Var) : nullptr;
  D->Result = &F->yDecoderResult;
  return &D->Head;
}

// ---------------------------------------------------------------------------
// What the branches store, by the dispatch row.

void yAdvance(yDecodeFrame *F) { ySetInteger("i := ", F->i, F->i + F->length); }
// A header that cannot be decoded ends the loop: nothing after it is read.
void yWrongHeader(yDecodeFrame *F) { ySetInteger("i := ", F->i, F->data.Length + 1); }
void yContentError(yDecodeFrame *F) {
  F->ies.ieErrorDescr = z_IntQ2931ss_31_iecontenterror;
  yAssigned("ies... := ", &F->ies.ieErrorDescr, &ySrtR_z_IntQ2931ss_3_ieerrordescr);
}

SDL_Boolean yValuePresent(yDecodeFrame *F) { return xdValuePresent(yRowOf(F), *F->msg); }
SDL_Boolean yErrorPresent(yDecodeFrame *F) { return xdErrorPresent(yRowOf(F), *F->msge); }

// F := V and E := ies; the list entries L // MkString(V), ES // MkString(ies).
void yStoreValue(yDecodeFrame *F) {
  const xdDispatchRow &R = yRowOf(F);
  xdStoreValue(R, *F->msg, yAt(F, R.Var));
  yAssigned("msg... := ", yAt(&F->msg->ies, R.Field), R.Sort);
}
void yStoreError(yDecodeFrame *F) {
  const xdDispatchRow &R = yRowOf(F);
  xdStoreError(R, *F->msge, F->ies);
  yAssigned("msge... := ", yAt(F->msge, R.Error), &ySrtR_z_IntQ2931ss_4_ieerrorstruct);
}
void yListValue(yDecodeFrame *F, bool Start) {
  const xdDispatchRow &R = yRowOf(F);
  xdListValue(R, *F->msg, yAt(F, R.Var), Start);
  yAssigned("msg... := ", yAt(&F->msg->ies, R.Field), R.ListSort);
}
void yListError(yDecodeFrame *F, bool Start) {
  const xdDispatchRow &R = yRowOf(F);
  xdListError(R, *F->msge, F->ies, Start);
  yAssigned("msge... := ", yAt(F->msge, R.Error), &ySrtR_z_IntQ2931ss_5_ieerrorstructs);
}
bool yDropped(yDecodeFrame *F, xdRepetitionTest Test) {
  return xdDropped(yRowOf(F), *F->msge, Test, F->lastIEId);
}

} // namespace

// ---------------------------------------------------------------------------
// Q2931ssDecode.

#define YDECODE_RETURN                                                                             \
  do {                                                                                             \
    yEndDecode(yPrdVarP);                                                                          \
    XRETURN;                                                                                       \
  } while (0)
// The call of ieHeaderDecode or of the element decoder in symbol Sym; Rp is
// where the call returns and its result is decided.
#define YHEADER_CALL(Sym, Rp)                                                                      \
  XSYMBOL(Sym)                                                                                     \
  XCALL(yHeaderCall(yPrdVarP), 0, xReturnPoint(Rp))                                                \
  xHookCount(VarP, Rp);                                                                           \
  yDecisionOf(YV.yHeaderResult, &ySrtR_z_Q2931ssTypes_0042N151L_ieheaderdecoderesult);
#define YDECODER_CALL(Sym, Rp)                                                                     \
  XSYMBOL(Sym)                                                                                     \
  XCALL(yDecoderCall(yPrdVarP), 0, xReturnPoint(Rp))                                               \
  xHookCount(VarP, Rp);
#define YCODING(Answer) (YV.yHeaderResult == z_Q2931ssTypes_0042N151L##Answer)

// From symbol A: when Condition holds, the message error is Descr and the
// decoding ends.
#define YHEADER_ERROR(A, Condition, Descr)                                                         \
  XSYMBOL(A)                                                                                       \
  if (yDecision(Condition)) {                                                                      \
    XSYMBOL((A) + 1)                                                                               \
    YV.msge->msgErrorDescr = (Descr);                                                              \
    yAssigned("msge... := ", &YV.msge->msgErrorDescr, &ySrtR_z_IntQ2931ss_1_msgerrordescr);        \
    XSYMBOL((A) + 2)                                                                               \
    YDECODE_RETURN;                                                                                \
  }

// The first steps of a row's branch, from symbol B: the header (B), and
// for a header codingOK the element decoder (B + 1); a refused element
// goes to the row's content error, a good one is passed (B + 2).
#define YDECODED(Row, B, RpH, RpD)                                                                 \
  YHEADER_CALL(B, RpH)                                                                             \
  if (YCODING(0_codingok)) {                                                                       \
    YDECODER_CALL((B) + 1, RpD)                                                                    \
    if (!yDecision(YV.yDecoderResult)) goto yl_content_##Row;                                      \
    XSYMBOL((B) + 2)                                                                               \
    yAdvance(yPrdVarP);
// What follows a header that is not codingOK, from symbol W: an unknown
// coding is a content error, an empty element is passed over, a wrong
// header ends the loop (W); then the row's content error (W + 1) and the
// decision whether the row has an error entry already (W + 2), whose
// branches are the statements that follow the macro.
#define YNOT_DECODED(Row, W)                                                                       \
  if (YCODING(2_codingunknown)) goto yl_content_##Row;                                             \
  if (YCODING(3_emptyie)) goto yl_loophead;                                                        \
  XSYMBOL(W)                                                                                       \
  yWrongHeader(yPrdVarP);                                                                          \
  goto yl_loophead;                                                                                \
  yl_content_##Row:                                                                                \
  XSYMBOL((W) + 1)                                                                                 \
  yContentError(yPrdVarP);                                                                         \
  XSYMBOL((W) + 2)                                                                                 \
  if (!yDecision(yErrorPresent(yPrdVarP)))

// The branch of a row that may occur once, from symbol B: the first good
// occurrence is stored with its error record; a bad one leaves its record
// unless a record is there.
#define YSINGLE_BRANCH(Row, B, RpH, RpD)                                                           \
  if (YV.yRow == (Row)) {                                                                          \
    YDECODED(Row, B, RpH, RpD)                                                                     \
      XSYMBOL((B) + 3)                                                                             \
      if (!yDecision(yValuePresent(yPrdVarP))) {                                                   \
        XSYMBOL((B) + 4)                                                                           \
        yStoreValue(yPrdVarP);                                                                     \
        XSYMBOL((B) + 5)                                                                           \
        yStoreError(yPrdVarP);                                                                     \
      }                                                                                            \
      goto yl_loophead;                                                                            \
    }                                                                                              \
    YNOT_DECODED(Row, (B) + 6) {                                                                   \
      XSYMBOL((B) + 9)                                                                             \
      yStoreError(yPrdVarP);                                                                       \
    }                                                                                              \
    XSYMBOL((B) + 10)                                                                              \
    yAdvance(yPrdVarP);                                                                            \
    goto yl_loophead;                                                                              \
  }

// The branch of a repeatable row: the first occurrence always leaves its
// record, later ones up to the row's limit and tests.
#define YREPEATABLE_BRANCH(Row, B, RpH, RpD)                                                       \
  if (YV.yRow == (Row)) {                                                                          \
    YDECODED(Row, B, RpH, RpD)                                                                     \
      XSYMBOL((B) + 3)                                                                             \
      if (!yDecision(yErrorPresent(yPrdVarP))) {                                                   \
        XSYMBOL((B) + 4)                                                                           \
        yListValue(yPrdVarP, true);                                                                \
        XSYMBOL((B) + 5)                                                                           \
        yListError(yPrdVarP, true);                                                                \
      } else {                                                                                     \
        XSYMBOL((B) + 6)                                                                           \
        if (!yDecision(yDropped(yPrdVarP, yRowOf(yPrdVarP).SuccessTest))) {                        \
          XSYMBOL((B) + 7)                                                                         \
          yListValue(yPrdVarP, false);                                                             \
          XSYMBOL((B) + 8)                                                                         \
          yListError(yPrdVarP, false);                                                             \
        }                                                                                          \
      }                                                                                            \
      goto yl_loophead;                                                                            \
    }                                                                                              \
    YNOT_DECODED(Row, (B) + 9) {                                                                   \
      XSYMBOL((B) + 12)                                                                            \
      yListError(yPrdVarP, true);                                                                  \
    } else {                                                                                       \
      XSYMBOL((B) + 13)                                                                            \
      if (!yDecision(yDropped(yPrdVarP, yRowOf(yPrdVarP).ErrorTest))) {                            \
        XSYMBOL((B) + 14)                                                                          \
        yListError(yPrdVarP, false);                                                               \
      }                                                                                            \
    }                                                                                              \
    XSYMBOL((B) + 15)                                                                              \
    yAdvance(yPrdVarP);                                                                            \
    goto yl_loophead;                                                                              \
  }

// The error entry among the plain parameters, from symbol B, after the
// decision whether there is one: a new list or one more entry; then past
// the element.
#define YPLAIN_ERROR_ENTRY(B)                                                                      \
  {                                                                                                \
    XSYMBOL(B)                                                                                     \
    yListError(yPrdVarP, true);                                                                    \
  }                                                                                                \
  else {                                                                                           \
    XSYMBOL((B) + 1)                                                                               \
    yListError(yPrdVarP, false);                                                                   \
  }                                                                                                \
  XSYMBOL((B) + 2)                                                                                 \
  yAdvance(yPrdVarP);                                                                              \
  goto yl_loophead;

// The branch of the repeat indicator and the shifts: the decoder's verdict
// alone; a failure recorded among the plain parameters.
#define YPLAIN_BRANCH(Row, B, RpH, RpD)                                                            \
  YDECODED(Row, B, RpH, RpD)                                                                       \
    goto yl_loophead;                                                                              \
  }                                                                                                \
  YNOT_DECODED(Row, (B) + 3)                                                                       \
  YPLAIN_ERROR_ENTRY((B) + 6)

// A shift row: the shift state changes first, whatever follows.
#define YSHIFT_BRANCH(Row, B, RpH, RpD)                                                            \
  if (YV.yRow == (Row)) {                                                                          \
    XSYMBOL(B)                                                                                     \
    YV.whatCode = yRowOf(yPrdVarP).Shift;                                                          \
    yAssigned("whatCode := ", &YV.whatCode, &ySrtR_z_Q2931ssTypes_0042N151M_shiftcode);            \
    YPLAIN_BRANCH(Row, (B) + 1, RpH, RpD)                                                          \
  }

YPRD_FUNCTION(z_Q2931ssTypes_0042N15_q2931ssdecode) {
  YPRD_BEGIN(yDecodeFrame)
  yStartDecode(yPrdVarP);
  // Defaults.
  XSYMBOL(80)
  YV.defmsge.msgAI = z_IntQ2931ss_04_msgainotsignificant;
  yAssigned("defmsge... := ", &YV.defmsge.msgAI, &ySrtR_z_IntQ2931ss_0_msgactionindicator);
  XSYMBOL(81)
  YV.defmsge.msgErrorDescr = z_IntQ2931ss_10_nomsgerror;
  yAssigned("defmsge... := ", &YV.defmsge.msgErrorDescr, &ySrtR_z_IntQ2931ss_1_msgerrordescr);
  XSYMBOL(82)
  YV.defies.ieAI = z_IntQ2931ss_26_ieainotsignificant;
  yAssigned("defies... := ", &YV.defies.ieAI, &ySrtR_z_IntQ2931ss_2_ieactionindicator);
  XSYMBOL(83)
  YV.defies.ieErrorDescr = z_IntQ2931ss_30_noieerror;
  yAssigned("defies... := ", &YV.defies.ieErrorDescr, &ySrtR_z_IntQ2931ss_3_ieerrordescr);
  XSYMBOL(84)
  YV.defmsg.msgType = z_AppQ2931ss_000J_unknownmsgid;
  yAssigned("defmsg... := ", &YV.defmsg.msgType, &ySrtR_z_AppQ2931ss_00_messagetype);
  XSYMBOL(85)
  YV.defmsg.callReference.cRValue = 8388607;
  yAssigned("defmsg... := ", &YV.defmsg.callReference.cRValue, &ySrtR_z_AppQ2931ss_23_crvalue);
  XSYMBOL(86)
  YV.defmsg.callReference.cRFlag = SDL_True;
  yAssigned("defmsg... := ", &YV.defmsg.callReference.cRFlag, &ySrtR_z_AppQ2931ss_22_flag);
  XSYMBOL(87)
  yAss_z_IntQ2931ss_6_msgerror(YV.msge, YV.defmsge, 0);
  yAssigned("msge := ", YV.msge, &ySrtR_z_IntQ2931ss_6_msgerror);
  XSYMBOL(88)
  yAss_z_AppQ2931ss_1V_q2931ssmessage(YV.msg, YV.defmsg, 0);
  yAssigned("msg := ", YV.msg, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);

  // The message header: octets 1 to 7 (indexes 0 to 6).
  YHEADER_ERROR(89, YV.data.Length < 9, z_IntQ2931ss_12_messagetooshort)
  YHEADER_ERROR(92, xOctetView(YV.data).at(0) != yCode(cq2931protocoldiscriminator),
                z_IntQ2931ss_11_protocoldiscriminatorerror)
  YHEADER_ERROR(95, xOctetView(YV.data).at(1) != yCode(ccallreferencelength),
                z_IntQ2931ss_13_invalidcallreference)
  // The flag is stored inverted: the value the answering side sends.
  XSYMBOL(98)
  if (yDecision(yHas(xOctetView(YV.data).at(2), ccallreferenceflagtrue, cemptyoctet))) {
    XSYMBOL(99)
    YV.msg->callReference.cRFlag = SDL_True;
  } else {
    XSYMBOL(100)
    YV.msg->callReference.cRFlag = SDL_False;
  }
  yAssigned("msg... := ", &YV.msg->callReference.cRFlag, &ySrtR_z_AppQ2931ss_22_flag);
  XSYMBOL(101)
  YV.msg->callReference.cRValue = (xOctetView(YV.data).at(2) & yCode(cm71)) * 65536 +
                                  xOctetView(YV.data).u16(3);
  yAssigned("msg... := ", &YV.msg->callReference.cRValue, &ySrtR_z_AppQ2931ss_23_crvalue);
  // The message type, in the order of the codes' tests; any other code is
  // an unknown message and no error.
  XSYMBOL(102)
  YV.yAnswer = yDecideField(MessageType, xOctetView(YV.data).at(5));
  if (YV.yAnswer < 0) {
    XSYMBOL(122)
  }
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
  yAssigned("msg... := ", &YV.msg->msgType, &ySrtR_z_AppQ2931ss_00_messagetype);
  // The message compatibility instruction.
  YHEADER_ERROR(123, !yExt(xOctetView(YV.data).at(6)), z_IntQ2931ss_13_invalidcallreference)
  XSYMBOL(126)
  if (yDecision(yHas(xOctetView(YV.data).at(6), cm55, cm55))) {
    XSYMBOL(127)
    YV.yAnswer = yDecideField(MsgActionIndicator, xOctetView(YV.data).at(6) & yCode(cm21));
    if (YV.yAnswer == z_IntQ2931ss_00_msgaiclearcall) {
      XSYMBOL(128)
    }
    YANSWER(z_IntQ2931ss_01_msgaidiscardandignore, 129)
    YANSWER(z_IntQ2931ss_02_msgaidiscardandreport, 130)
    YANSWER(z_IntQ2931ss_03_msgaireserved, 131)
    YV.msge->msgAI = YV.yAnswer;
    yAssigned("msge... := ", &YV.msge->msgAI, &ySrtR_z_IntQ2931ss_0_msgactionindicator);
  }
  XSYMBOL(132)
  ySetInteger("i := ", YV.i, 9);
  XSYMBOL(133)
  YV.ieid = yCode(cescapeforextensionieid);
  yAssigned("ieid := ", &YV.ieid, &xSrtR_SDL_Octet);

  // The element loop: one element per pass, from index 9 to the end.
yl_loophead:
  XSYMBOL(134)
  YV.lastIEId = YV.ieid;
  yAssigned("lastIEId := ", &YV.lastIEId, &xSrtR_SDL_Octet);
  XSYMBOL(135)
  if (yDecision(YV.i >= YV.data.Length)) {
    XSYMBOL(440)
    YDECODE_RETURN;
  }
  // While a shift is in force the identifier octet is not read: the element
  // goes undecoded.
  XSYMBOL(136)
  yDecisionOf(YV.whatCode, &ySrtR_z_Q2931ssTypes_0042N151M_shiftcode);
  if (YV.whatCode == z_Q2931ssTypes_0042N151M2_zerocode) {
    XSYMBOL(137)
    YV.ieid = xOctetView(YV.data).at(YV.i);
    yAssigned("ieid := ", &YV.ieid, &xSrtR_SDL_Octet);
  } else if (YV.whatCode == z_Q2931ssTypes_0042N151M0_nonlockingnonzerocode) {
    XSYMBOL(138)
    YV.ieid = yCode(cescapeforextensionieid);
    yAssigned("ieid := ", &YV.ieid, &xSrtR_SDL_Octet);
    XSYMBOL(139)
    YV.whatCode = z_Q2931ssTypes_0042N151M2_zerocode;
    yAssigned("whatCode := ", &YV.whatCode, &ySrtR_z_Q2931ssTypes_0042N151M_shiftcode);
  } else {
    XSYMBOL(140)
    YV.ieid = yCode(cescapeforextensionieid);
    yAssigned("ieid := ", &YV.ieid, &xSrtR_SDL_Octet);
  }
  XSYMBOL(141)
  YV.yRow = xdDispatchRowOf(yDecideOctet(YV.ieid));

  YSINGLE_BRANCH(0, 142, 29, 30)
  YSINGLE_BRANCH(1, 153, 31, 32)
  YSINGLE_BRANCH(2, 164, 33, 34)
  YSINGLE_BRANCH(3, 175, 35, 36)
  YSINGLE_BRANCH(4, 186, 37, 38)
  YSINGLE_BRANCH(5, 197, 39, 40)
  YSINGLE_BRANCH(6, 208, 41, 42)
  YSINGLE_BRANCH(7, 219, 43, 44)
  YSINGLE_BRANCH(8, 230, 45, 46)
  YSINGLE_BRANCH(9, 241, 47, 48)
  YSINGLE_BRANCH(10, 252, 49, 50)
  YSINGLE_BRANCH(11, 263, 51, 52)
  YSINGLE_BRANCH(12, 274, 53, 54)
  YSINGLE_BRANCH(13, 285, 55, 56)
  YSINGLE_BRANCH(14, 296, 57, 58)
  YSINGLE_BRANCH(15, 307, 59, 60)
  YSINGLE_BRANCH(16, 318, 61, 62)
  YSINGLE_BRANCH(17, 329, 63, 64)
  YREPEATABLE_BRANCH(18, 340, 65, 66)
  YREPEATABLE_BRANCH(19, 356, 67, 68)
  YREPEATABLE_BRANCH(20, 372, 69, 70)
  YREPEATABLE_BRANCH(21, 388, 71, 72)
  if (YV.yRow == 22) {
    YPLAIN_BRANCH(22, 404, 73, 74)
  }
  YSHIFT_BRANCH(23, 413, 75, 76)
  YSHIFT_BRANCH(24, 423, 77, 78)
  // Every other identifier, and every element under a shift: recorded as
  // not understood and passed over.
  YHEADER_CALL(433, 79)
  if (YCODING(0_codingok)) goto yl_content_25;
  YNOT_DECODED(25, 434)
  YPLAIN_ERROR_ENTRY(437)
  YPRD_END
}

// ---------------------------------------------------------------------------
// ieHeaderDecode: octet 2 of the element (extension bit, coding standard,
// instruction field) and the content length; the index moves to the first
// content octet.

#define YHEADER_RETURN(Answer)                                                                     \
  do {                                                                                             \
    *YV.Result = z_Q2931ssTypes_0042N151L##Answer;                                                 \
    XRETURN;                                                                                       \
  } while (0)

YPRD_FUNCTION(z_Q2931ssTypes_0042N151K_ieheaderdecode) {
  YPRD_BEGIN(yHeaderFrame)
  YV.yAnswer = 0;
  XSYMBOL(1)
  // defies of the calling Q2931ssDecode: not significant, no error.
  *YV.ies = z_IntQ2931ss_4_ieerrorstruct{z_IntQ2931ss_26_ieainotsignificant,
                                         z_IntQ2931ss_30_noieerror};
  if (YV.Head.StaticFather != nullptr &&
      YV.Head.StaticFather->NameNode == &yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode)
    *YV.ies = reinterpret_cast<yDecodeFrame *>(YV.Head.StaticFather)->defies;
  yAssigned("ies := ", YV.ies, &ySrtR_z_IntQ2931ss_4_ieerrorstruct);
  XSYMBOL(2)
  if (yDecision(!xOctetView(*YV.data).holds(*YV.index, 4))) {
    XSYMBOL(3)
    YHEADER_RETURN(1_codingwrong);
  }
  XSYMBOL(4)
  ySetInteger("index := ", *YV.index, *YV.index + 1);
  XSYMBOL(5)
  if (yDecision(!yExt(xOctetView(*YV.data).at(*YV.index)))) {
    XSYMBOL(6)
    YHEADER_RETURN(1_codingwrong);
  }
  XSYMBOL(7)
  if (yDecision(yHas(xOctetView(*YV.data).at(*YV.index), cm44, cm44))) {
    XSYMBOL(8)
    YHEADER_RETURN(1_codingwrong);
  }
  XSYMBOL(9)
  if (yDecision(yHas(xOctetView(*YV.data).at(*YV.index), cm55, cm55))) {
    XSYMBOL(10)
    YV.yAnswer = yDecideField(IEActionIndicator, xOctetView(*YV.data).at(*YV.index) & yCode(cm31));
    if (YV.yAnswer < 0) {
      XSYMBOL(16)
      YV.yAnswer = z_IntQ2931ss_25_ieaireserved;
    }
    YANSWER(z_IntQ2931ss_20_ieaiclearcall, 11)
    YANSWER(z_IntQ2931ss_21_ieaidiscardandproceed, 12)
    YANSWER(z_IntQ2931ss_22_ieaidiscardproceedandreport, 13)
    YANSWER(z_IntQ2931ss_23_ieaidiscardmsgandignore, 14)
    YANSWER(z_IntQ2931ss_24_ieaidiscardmsgandreport, 15)
    YV.ies->ieAI = YV.yAnswer;
    yAssigned("ies... := ", &YV.ies->ieAI, &ySrtR_z_IntQ2931ss_2_ieactionindicator);
  }
  XSYMBOL(17)
  ySetInteger("len := ", *YV.len, xOctetView(*YV.data).u16(*YV.index + 1));
  XSYMBOL(18)
  if (yDecision(*YV.len == 0)) {
    XSYMBOL(19)
    ySetInteger("index := ", *YV.index, *YV.index + 3);
    XSYMBOL(20)
    YHEADER_RETURN(3_emptyie);
  }
  XSYMBOL(21)
  if (yDecision(yHas(xOctetView(*YV.data).at(*YV.index), cm76, cemptyoctet))) {
    XSYMBOL(22)
    ySetInteger("index := ", *YV.index, *YV.index + 3);
    XSYMBOL(23)
    YHEADER_RETURN(0_codingok);
  }
  XSYMBOL(24)
  ySetInteger("index := ", *YV.index, *YV.index + 3);
  XSYMBOL(25)
  YHEADER_RETURN(2_codingunknown);
  YPRD_END
}

// ---------------------------------------------------------------------------
// Runs for callers that are no process: on a stand-in instance, resumed
// after every monitor stop until the procedure has returned.

namespace {
xPrsIdStruct yHostType = {.Id = {.EC = xProcessEC, .Name = "DecoderHost"}};

void yRunToEnd(xPrsNode Host, xPrdNode Frame) {
  xAddPrdCall(Frame, Host, -1, 0);
  if (Frame->RestartPRD(Host, Frame) == 0) return;
  while (xResumePrd(Host, nullptr) != 0) {
  }
}
} // namespace

void xdDecodeMessage(const SDL_Octet_String &Data, z_IntQ2931ss_6_msgerror *Msge,
                     z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  xPrsStruct Host{};
  Host.NameNode = &yHostType;
  auto *F = xGetPrdOf<yDecodeFrame>(&yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode);
  yCopyInto(&F->data, Data);
  F->msge = Msge;
  F->msg = Msg;
  yRunToEnd(&Host, &F->Head);
}

void xdDecodeMessage(const unsigned char *Octets, size_t Count, z_IntQ2931ss_6_msgerror *Msge,
                     z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  const int32_t N =
      Count > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(Count);
  const SDL_Octet_String Data{N, 1, const_cast<unsigned char *>(Octets)};
  xdDecodeMessage(Data, Msge, Msg);
}

SDL_Boolean xdDecodeElement(int Row, const SDL_Octet_String &Data, SDL_Integer I,
                            SDL_Integer Length, void *Par) {
  if (Row < 0 || Row >= xdDispatchRowCount - 1) return SDL_False;
  xPrsStruct Host{};
  Host.NameNode = &yHostType;
  auto *D = xGetPrdOf<yVDef_xdDecoder>(xdDispatch[Row].Decoder);
  yCopyInto(&D->data, Data);
  D->i = I;
  D->length = Length;
  D->par = xdDispatch[Row].Sort != nullptr ? Par : nullptr;
  SDL_Boolean Result = SDL_False;
  D->Result = &Result;
  yRunToEnd(&Host, &D->Head);
  return Result;
}
