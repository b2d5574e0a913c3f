// INTERIM: stand-ins for the scanner's kernel-text input and the value
// notation, only as far as the broker link reads and writes texts (names,
// numbers, strings; Integer, Time, Charstring and PId values), so that the
// broker link builds and its tests run before the scanner and the value
// notation are merged. Delete this file when they arrive: their definitions
// replace these.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/krnos.h"
#include "kernel/krnpred.h"
#include "monitor/scanner.h"
#include "monitor/valnot.h"
#include "toolbus/krnpost.h"

namespace {

struct xInterimInput {
  const char *Text;
  size_t Pos;
};
std::vector<xInterimInput> xInterimInputs;

int xInterimChar() {
  if (xInterimInputs.empty()) return -1;
  xInterimInput &I = xInterimInputs.back();
  char C = I.Text[I.Pos];
  if (C == '\0') return -1;
  ++I.Pos;
  return static_cast<unsigned char>(C);
}

int xInterimPeek() {
  if (xInterimInputs.empty()) return -1;
  xInterimInput &I = xInterimInputs.back();
  return I.Text[I.Pos] == '\0' ? -1 : static_cast<unsigned char>(I.Text[I.Pos]);
}

bool xInterimEndsName(int C) {
  if (C == -1 || C == ' ' || C == '\t' || C == '\n' || C == '!' || C == '"') return true;
  return strchr("()*+,/:;<=>?[]{}", C) != nullptr;
}

} // namespace

void xBeginTextInput(const char *Text) { xInterimInputs.push_back({Text != nullptr ? Text : "", 0}); }

void xEndTextInput() {
  if (!xInterimInputs.empty()) xInterimInputs.pop_back();
}

int xScanToken(char *Buffer) {
  Buffer[0] = '\0';
  int C = xInterimChar();
  while (C == ' ' || C == '\t') C = xInterimChar();
  if (C == -1) return xxEoF;
  if (C == '\n') return xxEoln;
  size_t N = 0;
  if (C == '\'' || C == '"') {
    const int Quote = C;
    Buffer[N++] = static_cast<char>(C);
    for (;;) {
      C = xInterimChar();
      if (C == -1 || C == '\n') return xxErrorToken;
      if (N < xTokenBufferSize - 2) Buffer[N++] = static_cast<char>(C);
      if (C == Quote) {
        if (xInterimPeek() != Quote) break;
        C = xInterimChar();
        if (N < xTokenBufferSize - 2) Buffer[N++] = static_cast<char>(C);
      }
    }
    Buffer[N] = '\0';
    return Quote == '\'' ? xxString : xxASN1String;
  }
  if (C == '-') return xxMinus;
  if (xInterimEndsName(C)) return xxErrorToken;
  for (;;) {
    if (N < xTokenBufferSize - 1) Buffer[N++] = static_cast<char>(C);
    int Next = xInterimPeek();
    if (xInterimEndsName(Next)) break;
    C = xInterimChar();
  }
  Buffer[N] = '\0';
  return xxId;
}

char *xWriteSort(void *Value, xSortIdNode Sort) {
  static char Empty[] = "";
  return Sort != nullptr && Sort->WriteFunc != nullptr ? Sort->WriteFunc(Value) : Empty;
}

int xReadSort(void *Value, xSortIdNode Sort) {
  char Token[xTokenBufferSize];
  if (Sort == &xSrtR_SDL_Integer || Sort == &xSrtR_SDL_Natural) {
    int T = xScanToken(Token);
    bool Negative = T == xxMinus;
    if (Negative) T = xScanToken(Token);
    char *End = nullptr;
    if (T != xxId || Token[0] < '0' || Token[0] > '9') return 0;
    long long V = strtoll(Token, &End, 10);
    if (*End != '\0' || V > INT32_MAX) return 0;
    *static_cast<SDL_Integer *>(Value) = static_cast<SDL_Integer>(Negative ? -V : V);
    return 1;
  }
  if (Sort == &xSrtR_SDL_Time || Sort == &xSrtR_SDL_Duration) {
    if (xScanToken(Token) != xxId || Token[0] < '0' || Token[0] > '9') return 0;
    char *End = nullptr;
    long long S = strtoll(Token, &End, 10);
    if (S > INT32_MAX) return 0;
    long long Ns = 0;
    if (*End == '.') {
      long long Scale = 100000000;
      for (++End; *End >= '0' && *End <= '9'; ++End, Scale /= 10) Ns += (*End - '0') * Scale;
    }
    if (*End != '\0') return 0;
    *static_cast<SDL_Time *>(Value) = SDL_Time{static_cast<int32_t>(S), static_cast<int32_t>(Ns)};
    return 1;
  }
  if (Sort == &xSrtR_SDL_Charstring) {
    if (xScanToken(Token) != xxString) return 0;
    std::string Text;
    size_t Last = strlen(Token) - 1;
    for (size_t I = 1; I < Last; ++I) {
      Text += Token[I];
      if (Token[I] == '\'') ++I;
    }
    auto *S = static_cast<char *>(xAlloc(Text.size() + 2));
    S[0] = 'V';
    memcpy(S + 1, Text.c_str(), Text.size() + 1);
    *static_cast<SDL_Charstring *>(Value) = S;
    return 1;
  }
  if (Sort == &xSrtR_SDL_PId && xSysD.BrokerTextMode) return xPM_Read_SDL_PId(static_cast<SDL_PId *>(Value));
  return 0;
}
