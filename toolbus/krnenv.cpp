// Environment signals as text: writing a signal that the system sends to its
// environment, and reading a signal text that arrives from outside.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/notation/scanner.h"
#include "kernel/notation/valnot.h"
#include "toolbus/krnpost.h"

namespace {

// Restores a switch of xSysD on every way out.
class xPMSaved {
 public:
  xPMSaved(int32_t &Field, int32_t Value) : Field(Field), Old(Field) { Field = Value; }
  ~xPMSaved() { Field = Old; }
  xPMSaved(const xPMSaved &) = delete;
  xPMSaved &operator=(const xPMSaved &) = delete;

 private:
  int32_t &Field;
  int32_t Old;
};

// The kernel-given text is the scanner's input for the lifetime of the
// object; the monitor's line comes back afterwards.
class xPMTextInput {
 public:
  explicit xPMTextInput(const char *Text) { xBeginTextInput(Text); }
  ~xPMTextInput() { xEndTextInput(); }
  xPMTextInput(const xPMTextInput &) = delete;
  xPMTextInput &operator=(const xPMTextInput &) = delete;
};

// Signal parameters are the descriptor's children of class 16, in order.
template <class F>
void xPMForEachParameter(xSignalNode S, F &&Each) {
  for (xIdNode N = S->NameNode->Id.First; N != nullptr; N = N->Suc) {
    if (N->EC != xSignalParameterEC) continue;
    auto *V = xDesc<xVarIdStruct>(N);
    if (!Each(static_cast<void *>(reinterpret_cast<char *>(S) + V->Offset), V->TypeNode)) return;
  }
}

// A token that is a decimal number filling the whole token, within [0, Max].
bool xPMNumberToken(long long Max, long long *Value) {
  char Token[xTokenBufferSize];
  if (xScanToken(Token) != xxId || Token[0] < '0' || Token[0] > '9') return false;
  errno = 0;
  char *End = nullptr;
  long long V = strtoll(Token, &End, 10);
  if (errno != 0 || *End != '\0' || V > Max) return false;
  *Value = V;
  return true;
}

// The environment channel that can carry the signal out, for a signal that
// reached the environment without a recorded path.
xIdNode xPMChannelCarrying(xSignalIdNode Sig) {
  xIdNode *Conn = xSysD.EnvProcess != nullptr ? xSysD.EnvProcess->ToId : nullptr;
  for (int I = 0; Conn != nullptr && Conn[I] != nullptr; ++I) {
    xChannelIdNode Out = xDesc<xChannelIdStruct>(Conn[I])->Reverse;
    if (Out != nullptr && xInSignalList(Sig, Out->SignalSet)) return xNode(Out);
  }
  return nullptr;
}

} // namespace

int xStrEq(const char *A, const char *B) {
  for (;; ++A, ++B) {
    char X = *A >= 'A' && *A <= 'Z' ? static_cast<char>(*A - 'A' + 'a') : *A;
    char Y = *B >= 'A' && *B <= 'Z' ? static_cast<char>(*B - 'A' + 'a') : *B;
    if (X != Y) return 0;
    if (X == '\0') return 1;
  }
}

xChannelIdNode xEnvFindChannelId(const char *Name) {
  xIdNode *Conn = xSysD.EnvProcess != nullptr ? xSysD.EnvProcess->ToId : nullptr;
  for (int I = 0; Conn != nullptr && Conn[I] != nullptr; ++I)
    if (Conn[I]->Name != nullptr && xStrEq(Conn[I]->Name, Name))
      return xDesc<xChannelIdStruct>(Conn[I]);
  return nullptr;
}

xSignalIdNode xEnvFindSignalId(const char *Name) {
  xIdNode *Conn = xSysD.EnvProcess != nullptr ? xSysD.EnvProcess->ToId : nullptr;
  for (int I = 0; Conn != nullptr && Conn[I] != nullptr; ++I) {
    xSignalIdNode *Set = xDesc<xChannelIdStruct>(Conn[I])->SignalSet;
    for (int J = 0; Set != nullptr && Set[J] != nullptr; ++J)
      if (xStrEq(Set[J]->Id.Name, Name)) return Set[J];
  }
  return nullptr;
}

char *xPM_Wri_SDL_PId(const SDL_PId *P) {
  static char Text[32];
  snprintf(Text, sizeof Text, "%d %u", P->GlobalNodeNr, xPIdHandle(*P));
  return Text;
}

namespace {

// The node and handle of a PId text, as two number tokens.
bool xPMReadPIdNumbers(int32_t *Node, uint32_t *Handle) {
  long long N = 0, H = 0;
  if (!xPMNumberToken(INT32_MAX, &N) || !xPMNumberToken(UINT32_MAX, &H)) return false;
  *Node = static_cast<int32_t>(N);
  *Handle = static_cast<uint32_t>(H);
  return true;
}

} // namespace

int xPM_Read_SDL_PId(SDL_PId *P) {
  int32_t Node = 0;
  uint32_t Handle = 0;
  // A handle of this program that names no record of it is refused.
  return xPMReadPIdNumbers(&Node, &Handle) && xPIdFromHandle(Node, Handle, P) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Writing.

void xOutPM(xSignalNode S, xIdNode Channel) {
  if (!xLinkD.BrokerConnected) return;
  const char *Name = S->NameNode->Id.Name;
  std::string Text;
  const bool ToTestTool = xPMCoSimulation && xSysD.TestToolMode;
  // The test suite reads the parameters in the SDL notation.
  xPMSaved Notation(xSysD.Asn1Notation, ToTestTool ? 0 : xSysD.Asn1Notation);
  if (ToTestTool) {
    if (Channel == nullptr) Channel = xPMChannelCarrying(S->NameNode);
    if (Channel == nullptr) {
      // The suite cannot place a signal that names no PCO.
      xPrintString("Error while sending signal to VORN.\n");
      xPrintf("Error in connection with VORN for SDL signal %s.\n", Name);
      return;
    }
    Text += Channel->Name;
    Text += ' ';
  }
  Text += Name;
  Text += ' ';
  Text += xEq_SDL_PId(&S->Receiver, &xSysD.EnvPId) ? xPM_Wri_SDL_PId(&xSysD.NullPId)
                                                   : xPM_Wri_SDL_PId(&S->Receiver);
  if (xEq_SDL_PId(&S->Sender, &xSysD.EnvPId)) S->Sender.GlobalNodeNr = xGlobalNodeNumber();
  Text += ' ';
  Text += xPM_Wri_SDL_PId(&S->Sender);
  bool TooLong = false;
  {
    xPMSaved TextMode(xSysD.BrokerTextMode, 1);
    xPMForEachParameter(S, [&](void *Value, xSortIdNode Sort) {
      Text += ' ';
      const char *Param = xWriteSort(Value, Sort);
      if (Param == nullptr) Param = "";
      if (Text.size() + strlen(Param) > xPMMaxSignalText) {
        TooLong = true;
        return false;
      }
      Text += Param;
      return true;
    });
  }
  if (TooLong) {
    xPrintString("Error while sending signal via QRV.\n");
    xPrintf("Too long parameter list. Signal %s not sent!\n", Name);
    return;
  }
  if (ToTestTool) {
    xPMSendToTestTool(Text.c_str(), Name);
    return;
  }
  if (PMBroadcast(26001, Text.c_str()) != 0) {
    xPrintString("Error while sending signal via QRV.\n");
    xPrintf("Error in connection with QRV for signal %s.\n", Name);
  }
}

// ---------------------------------------------------------------------------
// Reading.

void xHandlePMInEnvSig(const char *Text, int Form) {
  if (Text == nullptr) return;
  xPMTextInput Input(Text);
  char Token[xTokenBufferSize];
  xIdNode Via[2] = {nullptr, nullptr};
  if (Form == xPMTestToolForm) {
    xScanToken(Token); // the status of the reply
    if (xScanToken(Token) != xxId) return;
    xChannelIdNode Channel = xEnvFindChannelId(Token);
    if (Channel == nullptr) return;
    Via[0] = xNode(Channel);
  }
  if (xScanToken(Token) != xxId) return;
  xSignalIdNode Sig = xEnvFindSignalId(Token);
  if (Sig == nullptr) return;
  std::string SignalName = Token;
  SDL_PId Receiver, Sender;
  const int32_t Node = xGlobalNodeNumber();
  int32_t ReceiverNode = 0;
  uint32_t ReceiverHandle = 0;
  if (!xPMReadPIdNumbers(&ReceiverNode, &ReceiverHandle)) return;
  // A receiver that has stopped since the text's sender learnt its PId gets
  // the kernel's warning for an output to a stopped instance. Its record is
  // not known any more: the warning names it by the text's node and handle.
  static xLocalPIdStruct StoppedReceiver;
  const bool ToStopped = xPIdHandleStopped(ReceiverNode, ReceiverHandle);
  if (ToStopped) {
    StoppedReceiver.Handle = ReceiverHandle;
    Receiver = xPIdOf(ReceiverNode, &StoppedReceiver);
  } else if (!xPIdFromHandle(ReceiverNode, ReceiverHandle, &Receiver)) {
    return;
  }
  if (Receiver.GlobalNodeNr != Node && !xEq_SDL_PId_NULL(&Receiver)) return;
  // A text cannot pretend to come from inside the system.
  if (!xPM_Read_SDL_PId(&Sender) || Sender.GlobalNodeNr == Node) return;
  if (xEq_SDL_PId_NULL(&Sender)) Sender = xSysD.EnvPId;
  if (Receiver.LocalPId == nullptr) Receiver = xSysD.NoReceiver;
  // A field the text leaves out keeps its default, never a value of the
  // record's last use.
  xSignalNode S = xGetSignal(Sig, Receiver, Sender);
  xDefaultParameters(S);
  bool Read = true;
  {
    xPMSaved TextMode(xSysD.BrokerTextMode, 1);
    xPMForEachParameter(S, [&](void *Value, xSortIdNode Sort) {
      Read = xReadSort(Value, Sort) != 0;
      return Read;
    });
  }
  if (!Read) {
    xPrintf("\nError in signal parameter while receiving signal from QRV\nSignal %s discarded\n",
            SignalName.c_str());
    xReleaseSignal(&S);
    return;
  }
  if (ToStopped) {
    xSDLOutputError(3, S, 0);
    xReleaseSignal(&S);
    return;
  }
  SDL_Output(S, Form == xPMTestToolForm ? Via : nullptr);
}
