// Writers of the predefined values.
#include "kernel/krntext.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/settings.h"

const char *const xfCharacterLiteral[33] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "IS4", "IS3", "IS2", "IS1", "DEL"};

namespace {

// The shared text of the predefined writers. It grows to the longest text
// written so far (Charstrings and octet strings have no fixed bound) and is
// reused, so a writer allocates only when a text is longer than any before.
std::string &yBuffer() {
  static std::string Buffer;
  return Buffer;
}

// Starts a new text in the shared buffer.
std::string &yNewText() {
  std::string &B = yBuffer();
  B.clear();
  return B;
}

__attribute__((format(printf, 1, 2))) char *yFormat(const char *Format, ...) {
  va_list Args, Again;
  va_start(Args, Format);
  va_copy(Again, Args);
  const int N = std::vsnprintf(nullptr, 0, Format, Args);
  va_end(Args);
  std::string &B = yNewText();
  if (N > 0) {
    B.resize(static_cast<size_t>(N));
    std::vsnprintf(B.data(), B.size() + 1, Format, Again);
  }
  va_end(Again);
  return B.data();
}

bool yTestSuiteForm() { return xSysD.TestToolMode && xSysD.BrokerTextMode; }
bool yAsn1Form() { return xSysD.Asn1Notation && !yTestSuiteForm(); }

const char *yControlName(unsigned char C) {
  if (C < 32) return xfCharacterLiteral[C];
  if (C == 127) return xfCharacterLiteral[32];
  return nullptr;
}

void yAppendHex(std::string &B, unsigned char Octet) {
  static const char Digits[] = "0123456789ABCDEF";
  B += Digits[Octet >> 4];
  B += Digits[Octet & 0x0F];
}

// Elements that can be read from a Bit_String or Octet_String record.
int32_t yCount(const SDL_Bit_String &S) { return S.Bits == nullptr || S.Length < 0 ? 0 : S.Length; }

// A text cut at 4999 characters in a 5000-byte buffer: an append that would
// not fit keeps the first 4996 characters of the whole and ends in "...".
class yBoundedText {
 public:
  static constexpr size_t Capacity = 5000;
  explicit yBoundedText(char *Buffer) : Buf(Buffer) { Buf[0] = '\0'; }
  // False once the text has been cut.
  bool Append(const char *Text) {
    const size_t N = std::strlen(Text);
    if (Len + N < Capacity) {
      std::memcpy(Buf + Len, Text, N + 1);
      Len += N;
    } else {
      if (Len < Capacity - 4) std::memcpy(Buf + Len, Text, Capacity - 4 - Len);
      std::memcpy(Buf + Capacity - 4, "...", 4);
      Len = Capacity - 1;
    }
    return Len < Capacity - 1;
  }

 private:
  char *Buf;
  size_t Len = 0;
};

} // namespace

char *xWri_SDL_Bit(void *Value) {
  const bool One = *static_cast<SDL_Bit *>(Value) != 0;
  if (yAsn1Form() || yTestSuiteForm()) return yFormat("'%c'B", One ? '1' : '0');
  return yFormat("%c", One ? '1' : '0');
}

char *xWri_SDL_Bit_String(void *Value) {
  const auto &S = *static_cast<SDL_Bit_String *>(Value);
  std::string &B = yNewText();
  B += '\'';
  for (int32_t I = 0; I < yCount(S); ++I) B += S.Bits[I] != 0 ? '1' : '0';
  B += "'B";
  return B.data();
}

char *xWri_SDL_Octet(void *Value) {
  const unsigned Octet = *static_cast<SDL_Octet *>(Value);
  if (yTestSuiteForm()) return yFormat("'%02X'O", Octet);
  if (yAsn1Form()) return yFormat("'%02X'H", Octet);
  return yFormat("%02X", Octet);
}

char *xWri_SDL_Octet_String(void *Value) {
  const auto &S = *static_cast<SDL_Octet_String *>(Value);
  std::string &B = yNewText();
  B += '\'';
  for (int32_t I = 0; I < yCount(S); ++I) yAppendHex(B, S.Bits[I]);
  B += yTestSuiteForm() ? "'O" : "'H";
  return B.data();
}

char *xWri_SDL_Character(void *Value) {
  const auto C = *static_cast<unsigned char *>(Value);
  if (const char *Name = yControlName(C)) return yFormat("%s", Name);
  const char Quote = yAsn1Form() && !xKernelConfig.SingleQuoteCharstrings ? '"' : '\'';
  std::string &B = yNewText();
  B += Quote;
  B += static_cast<char>(C);
  if (C == static_cast<unsigned char>(Quote)) B += Quote;
  B += Quote;
  return B.data();
}

char *xWri_SDL_Charstring(void *Value) {
  const SDL_Charstring S = *static_cast<SDL_Charstring *>(Value);
  const char Quote = yAsn1Form() && !xKernelConfig.SingleQuoteCharstrings ? '"' : '\'';
  std::string &B = yNewText();
  B += Quote;
  // Character 0 is the marker; a null string has no characters.
  if (S != nullptr && S[0] != '\0') {
    for (const char *P = S + 1; *P != '\0'; ++P) {
      if (const char *Name = yControlName(static_cast<unsigned char>(*P))) {
        // Closed, named and reopened, so the scanner reads one string back.
        B += Quote;
        B += Name;
        B += Quote;
      } else {
        B += *P;
        if (*P == Quote) B += Quote;
      }
    }
  }
  B += Quote;
  return B.data();
}

char *xWri_SDL_Integer(void *Value) { return yFormat("%d", *static_cast<SDL_Integer *>(Value)); }

char *xWri_SDL_Real(void *Value) {
  const SDL_Real X = *static_cast<SDL_Real *>(Value);
  if (!yAsn1Form() || xKernelConfig.PlainReals || !std::isfinite(X)) return yFormat("%.4f", X);
  if (X == 0.0) return yFormat("0");
  // "%e" of the magnitude: one digit, a point, six decimals, "e", exponent.
  char E[32];
  std::snprintf(E, sizeof E, "%e", std::fabs(X));
  const char *Exp = std::strchr(E, 'e');
  std::string Mantissa(1, E[0]);
  Mantissa.append(E + 2, static_cast<size_t>(Exp - (E + 2)));
  while (Mantissa.size() > 1 && Mantissa.back() == '0') Mantissa.pop_back();
  const int Exponent = std::atoi(Exp + 1) - static_cast<int>(Mantissa.size() - 1);
  return yFormat("{mantissa %s%s, base 10, exponent %d}", X < 0 ? "-" : "", Mantissa.c_str(),
                 Exponent);
}

char *xWri_SDL_Null(void *Value) {
  return yFormat("%s", *static_cast<SDL_Null *>(Value) == 0 ? "Null" : "Illegal Null value");
}

char *xWri_SDL_Time(void *Value) { return xWriteSDL_Time(static_cast<SDL_Time *>(Value), 4); }
char *xWri_SDL_Duration(void *Value) {
  return xWriteSDL_Time(static_cast<SDL_Duration *>(Value), 4);
}

char *xWriteSDL_Time(SDL_Time *Value, int Decimals) {
  constexpr int64_t Second = 1000000000;
  // In 64 bits, so that the magnitude of the most negative seconds value,
  // and seconds carried past the largest Integer by rounding, are exact.
  const int64_t Total = int64_t{Value->s} * Second + Value->ns;
  const int64_t Magnitude = Total < 0 ? -Total : Total;
  int64_t Seconds = Magnitude / Second;
  int64_t Nanoseconds = Magnitude % Second;
  if (Decimals >= 0 && Decimals <= 8) {
    int64_t Half = 5;
    for (int I = Decimals; I < 8; ++I) Half *= 10;
    Nanoseconds += Half;
    if (Nanoseconds >= Second) {
      Nanoseconds -= Second;
      Seconds += 1;
    }
  } else {
    Decimals = 9;
  }
  char Digits[24];
  std::snprintf(Digits, sizeof Digits, "%09lld", static_cast<long long>(Nanoseconds));
  Digits[Decimals] = '\0';
  return yFormat("%s%lld.%s", Total < 0 ? "-" : "", static_cast<long long>(Seconds), Digits);
}

char *yWri_SDL_Object_Identifier(void *Value) {
  static char Buffer[yBoundedText::Capacity];
  const auto &S = *static_cast<SDL_Object_Identifier *>(Value);
  const bool Asn1 = yAsn1Form();
  yBoundedText Text(Buffer);
  if (!Text.Append(Asn1 ? "{ " : "(. ")) return Buffer;
  int32_t Written = 0;
  for (const xOIdNodeStruct *P = S.First; P != nullptr && Written < S.Length;
       P = P->Suc, ++Written) {
    char Element[16];
    std::snprintf(Element, sizeof Element, "%d", P->Data);
    if (Written > 0 && !Text.Append(Asn1 ? " " : ", ")) return Buffer;
    if (!Text.Append(Element)) return Buffer;
  }
  Text.Append(Asn1 ? " }" : " .)");
  return Buffer;
}
