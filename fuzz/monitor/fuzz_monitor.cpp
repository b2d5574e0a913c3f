// Fuzz target of the input scanner, the name lookup and the value reader
// and writer. The first byte chooses what reads the input, the second sets
// the notation switches; the rest is the text, given to the scanner as a
// kernel text (as a broker message is). Every value read is written back in
// both notations and released.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>

#include "kernel/krnos.h"
#include "kernel/krnpred.h"
#include "kernel/krnsdl.h"
#include "kernel/notation/scanner.h"
#include "kernel/notation/valnot.h"
#include "tests/monitor/value_sorts.h"

namespace {

xSortIdNode const Sorts[] = {&xSrtR_SDL_Boolean,
                             &xSrtR_SDL_Bit,
                             &xSrtR_SDL_Bit_String,
                             &xSrtR_SDL_Octet,
                             &xSrtR_SDL_Octet_String,
                             &xSrtR_SDL_Character,
                             &xSrtR_SDL_Charstring,
                             &xSrtR_SDL_Integer,
                             &xSrtR_SDL_Natural,
                             &xSrtR_SDL_Real,
                             &xSrtR_SDL_Null,
                             &xSrtR_SDL_Time,
                             &xSrtR_SDL_Duration,
                             &xSrtR_SDL_PId,
                             &xSrtR_SDL_Object_Identifier,
                             &xSrtR_SDL_IA5String,
                             &vs::Color,
                             &vs::Small,
                             &vs::XYZ,
                             &vs::Opt1,
                             &vs::Alt,
                             &vs::Uni,
                             &vs::ByBool,
                             &vs::ByColor,
                             &vs::Three3,
                             &vs::ByRange,
                             &vs::ByLetter,
                             &vs::Colors,
                             &vs::Ranges,
                             &vs::Chars,
                             &vs::LetterSet,
                             &vs::Count,
                             &vs::Range,
                             &vs::LinkRef,
                             &vs::Raw};
constexpr size_t SortCount = sizeof Sorts / sizeof Sorts[0];
enum { Tokens, Lookup, Process, FirstSort };

// Releases what a value read may own: Charstrings and strings through the
// sorts' free functions, and the records a ref reached.
void Release(void *Value, xSortIdNode Sort) {
  if (Sort == &vs::Opt1) {
    auto *O = static_cast<vs::Opt1Value *>(Value);
    xFree_SDL_Charstring(reinterpret_cast<void **>(&O->b));
  } else if (Sort == &vs::Alt || Sort == &vs::Uni) {
    auto *A = static_cast<vs::AltValue *>(Value);
    if (A->Present == 1) xFree_SDL_Charstring(reinterpret_cast<void **>(&A->U.text));
  } else if (Sort == &vs::LinkRef) {
    std::unordered_set<vs::LinkValue *> Seen;
    vs::LinkValue *L;
    memcpy(&L, Value, sizeof L);
    while (L != nullptr && Seen.insert(L).second) L = L->next;
    for (vs::LinkValue *P : Seen) free(P);
  } else if (Sort->FreeFunc != nullptr) {
    Sort->FreeFunc(Value);
  }
}

} // namespace

// The kernel keeps one record per PId of another program for the whole run
// (equal texts give equal PIds); the table holding them is destroyed before
// the leak check at exit.
extern "C" const char *__lsan_default_suppressions() { return "leak:xPIdFromHandle\n"; }

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // What the monitor prints is of no interest here.
  if (freopen("/dev/null", "w", stdout) == nullptr) return 0;
  char Name[] = "monitor_fuzz";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  vs::Register();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  if (Size < 2) return 0;
  const unsigned Target = Data[0] % (FirstSort + SortCount);
  const uint8_t Flags = Data[1];
  xSysD.Asn1Notation = Flags & 1;
  xSysD.BrokerTextMode = (Flags >> 1) & 1;
  xSysD.TestToolMode = (Flags >> 2) & 1;
  xSysD.RefValueNotation = (Flags >> 3) & 1;
  // Relative times near the end of the seconds' range.
  xSysD.Now = Flags & 0x20 ? SDL_Time{INT32_MAX - 5, 500000000} : SDL_Time{10, 800000000};
  const std::string Text(reinterpret_cast<const char *>(Data) + 2, Size - 2);
  xBeginTextInput(Text.c_str());
  static char Buffer[xTokenBufferSize];
  if (Target == Tokens) {
    for (int I = 0; I < 100000; ++I) {
      int Token = xScanToken(Buffer);
      if (Token == xxEoF) break;
      if (I % 3 == 1) {
        xUngetToken(Token, Buffer);
        xScanToken(Buffer);
      }
    }
  } else if (Target == Lookup) {
    int Nothing = 0;
    xIdNode N = xGetIdNodeInECSet("Name : ", 0xFFFFFFFFu, &xSymbolTableIdRec.Id, &Nothing,
                                  Flags >> 7, nullptr);
    if (N != nullptr) xWriteEntity(N);
  } else if (Target == Process) {
    xIdNode Read = nullptr;
    xReadProcess("Process : ", &Read, nullptr);
  } else {
    xSortIdNode Sort = Sorts[Target - FirstSort];
    alignas(16) unsigned char Value[64] = {};
    int Ok = Flags & 0x10 ? xReadOneParameter(Sort, " v : ", Value) : xReadSort(Value, Sort);
    (void)Ok;
    for (int Asn1 : {0, 1}) {
      xSysD.Asn1Notation = Asn1;
      xWriteSort(Value, Sort);
    }
    Release(Value, Sort);
  }
  xEndTextInput();
  xSysD.BrokerTextMode = 0;
  xSysD.TestToolMode = 0;
  return 0;
}
