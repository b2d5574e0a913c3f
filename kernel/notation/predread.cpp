// Readers of the predefined values: each takes its tokens from the input
// scanner, stores the value and gives 1, or prints its message and gives 0
// (the target may then hold a partly read value).
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnpred.h"
#include "kernel/krnstr.h"
#include "kernel/krntext.h"
#include "kernel/krntime.h"
#include "kernel/settings.h"
#include "kernel/notation/scanner.h"
#include "kernel/notation/valnot.h"

namespace {

// The first token of a value: an empty line prints the prompt, "?" prints
// it again.
int yFirstToken(const char *Prompt, char *Text) {
  return xPromptQuestionMark(Prompt, nullptr, Text);
}

// Gives the readers' failure value, so that a reader can print and leave in one return statement.
int yFail(const char *Message) {
  xPrintString(Message);
  return 0;
}

// The failure of a reader that the settings may keep silent: the caller
// reports it.
int yFailQuietly(const char *Message) {
  if (!xKernelConfig.SilentReaders) xPrintString(Message);
  return 0;
}

// The spelling has to match exactly, including case. B is an optional second spelling.
bool yIsName(int Token, const char *Text, const char *A, const char *B = nullptr) {
  return Token == xxId && (strcmp(Text, A) == 0 || (B != nullptr && strcmp(Text, B) == 0));
}

// Gives -1 for anything that is not a hexadecimal digit, so callers test for a negative value
// before they use the result.
int yHexValue(int C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

// The one-letter name that follows a string token, in upper case, when it
// is one of Letters (given in upper case) in either case; else 0, with the
// token pushed back.
char yFormLetter(const char *Letters) {
  // The token goes into a buffer of its own. The string token in the caller's buffer stays intact,
  // which matters because yInner only points into it.
  char Text[xTokenBufferSize];
  int Token = xScanToken(Text);
  if (Token == xxId && Text[1] == '\0') {
    char Upper = static_cast<char>(toupper(static_cast<unsigned char>(Text[0])));
    if (strchr(Letters, Upper) != nullptr) return Upper;
  }
  xUngetToken(Token, Text);
  return 0;
}

// The characters between the delimiters of a string token, as typed.
struct yInner {
  // Points into the token's buffer and is not zero-terminated at Length: the closing delimiter
  // follows. It is valid only while that buffer is unchanged.
  const char *Begin;
  size_t Length;
};
yInner yInnerText(const char *Token) {
  size_t N = strlen(Token);
  // A doubled delimiter inside the token stays doubled here. A token too short to have both
  // delimiters gives an empty text.
  return N >= 2 ? yInner{Token + 1, N - 2} : yInner{Token, 0};
}

// A fresh held Bit_String or Octet_String of N elements in place of the old
// value, which is released.
void yNewBitString(SDL_Bit_String *S, size_t N) {
  // The target must hold a valid value on entry, because its old contents are released. A length
  // of 0 leaves Bits null.
  xFree_SDL_Bit_String(reinterpret_cast<void **>(S));
  S->Length = static_cast<int32_t>(N);
  S->IsAssigned = 1;
  S->Bits = N > 0 ? xAlloc_SDL_Bit_String(N) : nullptr;
}

// The code of a control-character name, or -1.
int yControlCode(const char *Name, size_t Length, bool IgnoreCase) {
  for (int I = 0; I < 33; ++I) {
    const char *L = xfCharacterLiteral[I];
    // The lengths are compared first because Name need not end where Length does, and because a
    // mere prefix of a literal must not match.
    if (strlen(L) != Length) continue;
    bool Same = IgnoreCase ? strncasecmp(L, Name, Length) == 0 : strncmp(L, Name, Length) == 0;
    // Entries 0 to 31 stand at their own code; entry 32 is the name of character 127.
    if (Same) return I < 32 ? I : 127;
  }
  return -1;
}

// A token of digits as "%u" reads them.
bool yUnsigned(const char *Text, uint32_t *Value) {
  if (*Text < '0' || *Text > '9') return false;
  uint64_t V = 0;
  for (; *Text >= '0' && *Text <= '9'; ++Text) {
    V = V * 10 + static_cast<uint64_t>(*Text - '0');
    // V is at most UINT32_MAX before each step, so the 64-bit product cannot overflow. 4294967295
    // is read and 4294967296 refused. Reading stops at the first character that is not a digit.
    if (V > UINT32_MAX) return false;
  }
  *Value = static_cast<uint32_t>(V);
  return true;
}

} // namespace

int xRead_SDL_Bit(void *Value) {
  char Text[xTokenBufferSize];
  int Token = yFirstToken(" (bit) : ", Text);
  if (Token == xxString) {
    yInner In = yInnerText(Text);
    // The letter is required: the quoted form is '0'B or '1'B, while the bare digit is handled
    // further down.
    if (yFormLetter("B") == 0) return yFail("Bit value should end with 'B'\n");
    if (In.Length != 1) return yFail("Bit length should be 1\n");
    if (In.Begin[0] != '0' && In.Begin[0] != '1')
      return yFail("Bit value should should be '0' or '1'\n");
    *static_cast<SDL_Bit *>(Value) = In.Begin[0] == '1';
    return 1;
  }
  int32_t N;
  if (Token != xxId || !xScanDecimal(Text, &N) || (N != 0 && N != 1))
    return yFail("Bit value should be 0 or 1\n");
  *static_cast<SDL_Bit *>(Value) = static_cast<SDL_Bit>(N);
  return 1;
}

int xRead_SDL_Bit_String(void *Value) {
  char Text[xTokenBufferSize];
  if (yFirstToken(" (bit_string) : ", Text) != xxString)
    return yFail("Bit_String value should enclosed in '\n");
  char Form = yFormLetter("BH");
  if (Form == 0) return yFail("Bit_String value should end with B or H\n");
  bool Binary = Form == 'B';
  yInner In = yInnerText(Text);
  // All characters are checked before the target is touched, so refused text leaves the old value
  // as it was.
  for (size_t I = 0; I < In.Length; ++I) {
    char C = In.Begin[I];
    if (Binary ? (C != '0' && C != '1') : yHexValue(static_cast<unsigned char>(C)) < 0)
      return yFail(Binary ? "Only 0 and 1 allowed in Bit_String value with ''B format\n"
                          : "Only 0-9, A-F allowed in Bit_String value with ''H format\n");
  }
  auto *S = static_cast<SDL_Bit_String *>(Value);
  // In the H form each digit gives four bits, so 'A5'H becomes a string of 8 bits.
  yNewBitString(S, Binary ? In.Length : 4 * In.Length);
  for (size_t I = 0; I < In.Length; ++I) {
    if (Binary) {
      S->Bits[I] = In.Begin[I] == '1';
      continue;
    }
    int D = yHexValue(static_cast<unsigned char>(In.Begin[I]));
    // The highest bit of the digit comes first: A, which is 10, is stored as 1, 0, 1, 0.
    for (int B = 0; B < 4; ++B) S->Bits[4 * I + B] = static_cast<unsigned char>((D >> (3 - B)) & 1);
  }
  return 1;
}

int xRead_SDL_Octet(void *Value) {
  char Text[xTokenBufferSize];
  int Token = yFirstToken(" (octet) : ", Text);
  auto *O = static_cast<SDL_Octet *>(Value);
  if (Token == xxString) {
    yInner In = yInnerText(Text);
    // Both H and O are accepted as the ending, though the message names only H.
    if (yFormLetter("HO") == 0) return yFail("Octet value should end with 'H'\n");
    if (In.Length != 2) return yFail("Octet length should be 2\n");
    int High = yHexValue(static_cast<unsigned char>(In.Begin[0]));
    int Low = yHexValue(static_cast<unsigned char>(In.Begin[1]));
    if (High < 0 || Low < 0) return yFail("Octet value should consist of HEX values: 0-9, A-F\n");
    *O = static_cast<SDL_Octet>(High * 16 + Low);
    return 1;
  }
  // The bare form, read as "%x" reads it: the leading hexadecimal digits.
  if (Token != xxId || strlen(Text) > 2 || yHexValue(static_cast<unsigned char>(Text[0])) < 0)
    return yFail("Illegal Octet value. It should be two HEX values.\n");
  int V = yHexValue(static_cast<unsigned char>(Text[0]));
  // A second character that is not hexadecimal is ignored: "1F" gives 31, while "7g" gives 7.
  int Second = Text[1] != '\0' ? yHexValue(static_cast<unsigned char>(Text[1])) : -1;
  if (Second >= 0) V = V * 16 + Second;
  *O = static_cast<SDL_Octet>(V);
  return 1;
}

int xRead_SDL_Octet_String(void *Value) {
  char Text[xTokenBufferSize];
  if (yFirstToken(" (octet_string) : ", Text) != xxString)
    return yFail("Octet_String value should enclosed in '\n");
  if (yFormLetter("HO") == 0) return yFail("Octet_String value should end with H\n");
  yInner In = yInnerText(Text);
  for (size_t I = 0; I < In.Length; ++I)
    if (yHexValue(static_cast<unsigned char>(In.Begin[I])) < 0)
      return yFail("Octet_String value should consist of HEX values: 0-9, A-F\n");
  auto *S = static_cast<SDL_Octet_String *>(Value);
  // An odd number of digits is rounded up to a whole octet. 'ABC'H gives two octets, AB and C0, as
  // the last digit takes the high half.
  yNewBitString(S, (In.Length + 1) / 2);
  for (size_t I = 0; I < In.Length; ++I) {
    int D = yHexValue(static_cast<unsigned char>(In.Begin[I]));
    // The digits are combined with OR, so each octet has to be zero before its first digit; this
    // relies on the storage from yNewBitString starting out as zeros.
    S->Bits[I / 2] = static_cast<unsigned char>(S->Bits[I / 2] | (I % 2 == 0 ? D << 4 : D));
  }
  return 1;
}

int xRead_SDL_Character(void *Value) {
  char Text[xTokenBufferSize];
  int Token = yFirstToken(" (character) : ", Text);
  auto *C = static_cast<SDL_Character *>(Value);
  size_t N = strlen(Text);
  switch (Token) {
    case xxId:
      // A single character stands for itself, so the digit 7 is read as the character and not as
      // code 7.
      if (N == 1) {
        *C = Text[0];
        return 1;
      }
      // Longer names must be those of control characters, here in upper or lower case, unlike in a
      // charstring, where the case has to match.
      if (int Code = yControlCode(Text, N, true); Code >= 0) {
        *C = static_cast<SDL_Character>(Code);
        return 1;
      }
      break;
    case xxASN1String:
      // With this setting the other string token is no character value and ends in the error
      // message.
      if (xKernelConfig.SingleQuoteCharstrings) break;
      [[fallthrough]];
    case xxString:
      // 'x', or the delimiter doubled inside its own delimiters.
      if (N == 3 || (N == 4 && Text[1] == Text[0] && Text[2] == Text[0])) {
        *C = Text[1];
        return 1;
      }
      break;
    // The scanner gives these characters a token of their own, but here each is a value by itself,
    // taken from the token's text.
    case xxSlash:
    case xxColon:
    case xxMinus:
    case xxPlus:
    case xxStar:
    case xxComma:
    case xxSemicolon:
    case xxArrowHead:
    case xxLPar:
    case xxRPar:
    case xxDot:
    case xxRBracket:
    case xxLCurlyBracket:
    case xxRCurlyBracket:
    case xxQuestionMark:
    case xxExclMark:
    case xxAt:
      *C = Text[0];
      return 1;
    default:
      break;
  }
  return yFail("Illegal character value\n");
}

// Accepts either string token and copies its characters, undoing doubled delimiters and replacing
// control-character names by their codes. On an illegal name the characters read so far are kept
// in the target and the result is 0.
int xRead_SDL_Charstring(void *Value) {
  char Text[xTokenBufferSize];
  int Token = yFirstToken(" (charstring) : ", Text);
  // Fails without a message when the setting rules out the other kind of string.
  if (xKernelConfig.SingleQuoteCharstrings && Token != xxString) return 0;
  if (Token != xxString && Token != xxASN1String)
    return yFail("Charstring value should start with ' or \"\n");
  auto *Target = static_cast<SDL_Charstring *>(Value);
  xFree_SDL_Charstring(reinterpret_cast<void **>(Target));
  // Whichever delimiter opened the token is the one that is doubled or that closes a section; the
  // other one is an ordinary character.
  const char Quote = Text[0];
  size_t N = strlen(Text);
  // The characters never outnumber the token's.
  char *S = xAlloc_SDL_Charstring(N + 2);
  // Position 0 holds the letter V and the characters start at position 1, so Out is always one
  // more than the number of characters.
  S[0] = 'V';
  size_t Out = 1;
  int Result = 1;
  // The bound leaves out the closing delimiter and keeps Text[I + 1] inside the token.
  for (size_t I = 1; I + 1 < N;) {
    if (Text[I] != Quote) {
      S[Out++] = Text[I++];
      continue;
    }
    if (Text[I + 1] == Quote) {
      S[Out++] = Quote;
      I += 2;
      continue;
    }
    // A section closed here and reopened after a control-character name.
    const char *Name = Text + I + 1;
    const char *End = strchr(Name, Quote);
    size_t Length = End != nullptr ? static_cast<size_t>(End - Name) : strlen(Name);
    int Code = yControlCode(Name, Length, false);
    if (Code < 0) {
      xPrintString("Illegal unprintable character in charstring\n");
      Result = 0;
      break;
    }
    // The value ends at its first zero byte, so a name with code 0 ends the string there. The rest
    // of the token is ignored and the result is still 1.
    if (Code == 0) break;
    S[Out++] = static_cast<char>(Code);
    I += Length + 2;
  }
  S[Out] = '\0';
  // An empty string keeps no buffer: it is released, and the target takes what the release leaves
  // in S.
  if (Out == 1) xFree_SDL_Charstring(reinterpret_cast<void **>(&S));
  *Target = S;
  return Result;
}

int xRead_SDL_Integer(void *Value) {
  char Text[xTokenBufferSize];
  int Token = yFirstToken(" (integer) : ", Text);
  bool Negative = false;
  if (Token == xxPlus || Token == xxMinus) {
    Negative = Token == xxMinus;
    Token = xScanToken(Text);
  }
  // The sign goes with the digits, so that the smallest Integer reads too.
  char Signed[xTokenBufferSize + 1];
  // 2147483648 alone does not fit 32 bits, but "-2147483648" does, so the sign has to be in the
  // text before the conversion.
  snprintf(Signed, sizeof Signed, "%s%s", Negative ? "-" : "", Text);
  int32_t N;
  if (Token != xxId || !xScanDecimal(Signed, &N)) return yFailQuietly("Illegal syntax\n");
  *static_cast<SDL_Integer *>(Value) = N;
  return 1;
}

namespace {

// The ASN.1 form of a Real after its "{".
int yReadAsn1Real(SDL_Real *Value) {
  char Text[xTokenBufferSize];
  // Reads a token and drops it if it is the wanted one, else pushes it back. This makes the commas
  // and the closing bracket optional.
  auto Optional = [&](int Wanted) {
    char T[xTokenBufferSize];
    int Token = xScanToken(T);
    if (Token != Wanted) xUngetToken(Token, T);
  };
  // strtod would also take forms such as "1e5" or "inf", so only a text made wholly of digits is
  // let through.
  auto Digits = [](const char *T) {
    if (*T == '\0') return false;
    for (; *T; ++T)
      if (*T < '0' || *T > '9') return false;
    return true;
  };
  // The words mantissa, base and exponent may each be left out. "{mantissa 314, base 10, exponent
  // -2}" and "{314 10 -2}" both give 314 / 100 = 3.14.
  int Token = xScanToken(Text);
  if (yIsName(Token, Text, "mantissa")) Token = xScanToken(Text);
  bool Negative = Token == xxMinus;
  if (Negative) Token = xScanToken(Text);
  if (Token != xxId || !Digits(Text))
    return yFail("Illegal syntax, word mantissa or integer value expected.\n");
  double Mantissa = strtod(Text, nullptr);
  Optional(xxComma);
  Token = xScanToken(Text);
  if (yIsName(Token, Text, "base")) Token = xScanToken(Text);
  if (!yIsName(Token, Text, "2", "10"))
    return yFail("Illegal syntax, word base or 2 or 10 expected\n");
  double Base = Text[0] == '2' ? 2.0 : 10.0;
  Optional(xxComma);
  Token = xScanToken(Text);
  if (yIsName(Token, Text, "exponent")) Token = xScanToken(Text);
  bool NegativeExponent = Token == xxMinus;
  if (NegativeExponent) Token = xScanToken(Text);
  int32_t Exponent;
  if (Token != xxId || !Digits(Text) || !xScanDecimal(Text, &Exponent))
    return yFail("Illegal syntax, word exponent or integer value expected\n");
  Optional(xxRCurlyBracket);
  // Dividing by the power keeps m / 10^e exact where the decimal is.
  double Power = std::pow(Base, static_cast<double>(Exponent));
  // The exponent's sign was kept apart from its digits, so Power is never a fraction and the sign
  // only chooses between division and multiplication.
  double V = NegativeExponent ? Mantissa / Power : Mantissa * Power;
  *Value = Negative ? -V : V;
  return 1;
}

} // namespace

int xRead_SDL_Real(void *Value) {
  char Text[xTokenBufferSize];
  auto *R = static_cast<SDL_Real *>(Value);
  int Token = yFirstToken(" (real) : ", Text);
  // With PlainReals the bracket is not accepted and falls through to the syntax error below.
  if (Token == xxLCurlyBracket && !xKernelConfig.PlainReals) return yReadAsn1Real(R);
  if (yIsName(Token, Text, "0")) {
    *R = 0.0;
    return 1;
  }
  bool Negative = false;
  if (Token == xxPlus || Token == xxMinus) {
    Negative = Token == xxMinus;
    Token = xScanToken(Text);
  }
  char *End = nullptr;
  double V = Token == xxId ? strtod(Text, &End) : 0.0;
  // End equal to Text means that strtod found no number. Characters after a valid number are not
  // refused.
  if (Token != xxId || End == Text) return yFailQuietly("Illegal syntax\n");
  *R = Negative ? -V : V;
  return 1;
}

int xRead_SDL_Null(void *Value) {
  char Text[xTokenBufferSize];
  if (yFirstToken(" (null) : ", Text) != xxNull)
    return yFail("Illegal Null value. Null is the only legal value.\n");
  *static_cast<SDL_Null *>(Value) = 0;
  return 1;
}

// Reads seconds with an optional fraction. Without a sign the value is taken as it stands; with
// "+" or "-" it is counted from Now. The target is set to zero first, so a failed reading leaves
// zero.
int xReadSDL_Time(SDL_Time *Value) {
  char Text[xTokenBufferSize];
  *Value = SDL_Time{0, 0};
  int Token = xScanToken(Text);
  int Sign = 0;
  if (Token == xxPlus || Token == xxMinus) {
    Sign = Token == xxPlus ? 1 : -1;
    Token = xScanToken(Text);
  }
  if (Token != xxId) return yFailQuietly("Illegal syntax\n");
  const char *P = Text;
  bool AnyDigit = false;
  int32_t Seconds = 0;
  for (; *P >= '0' && *P <= '9'; ++P) {
    int D = *P - '0';
    // The first test keeps Seconds * 10 in range for the second one. After 214748364 a final 7
    // still fits, while an 8 is refused.
    if (Seconds > INT32_MAX / 10 || Seconds * 10 > INT32_MAX - D)
      return yFailQuietly("Integer overflow\n");
    Seconds = Seconds * 10 + D;
    AnyDigit = true;
  }
  int32_t Nanoseconds = 0;
  if (*P == '.') {
    ++P;
    // The weight falls with each digit: ".25" gives 200000000 + 50000000 nanoseconds. After nine
    // digits it is 0, so further digits are read but cut off.
    int32_t Weight = 100000000;
    for (; *P >= '0' && *P <= '9'; ++P) {
      Nanoseconds += (*P - '0') * Weight;
      Weight /= 10;
      AnyDigit = true;
    }
  }
  // Digits on either side of the point are enough, so "5." and ".5" are both read, but "." alone
  // is refused.
  if (!AnyDigit) return yFailQuietly("Illegal syntax\n");
  SDL_Duration Read{Seconds, Nanoseconds};
  // Relative to Now: the simulated clock, the wall clock, or with running
  // seconds the time at which the monitor stopped (Now stands still there).
  const SDL_Time Now = SDL_Now();
  // A relative time must still fit the seconds (with one to carry).
  int64_t Relative = int64_t{Now.s} + Sign * int64_t{Seconds};
  if (Sign != 0 && (Relative >= INT32_MAX || Relative <= INT32_MIN + 1))
    return yFailQuietly("Integer overflow\n");
  if (Sign > 0)
    Read = xPlus_SDL_Duration(Now, Read);
  else if (Sign < 0)
    Read = xMinus_SDL_Duration(Now, Read);
  *Value = Read;
  return 1;
}

int xRead_SDL_Time(void *Value) {
  char Text[xTokenBufferSize];
  // xReadSDL_Time scans its first token itself. The token that answered the prompt is therefore
  // pushed back for it.
  xUngetToken(yFirstToken(" (time) : ", Text), Text);
  return xReadSDL_Time(static_cast<SDL_Time *>(Value));
}

int xRead_SDL_Duration(void *Value) {
  char Text[xTokenBufferSize];
  xUngetToken(yFirstToken(" (duration) : ", Text), Text);
  return xReadSDL_Time(static_cast<SDL_Duration *>(Value));
}

int xRead_SDL_PId(void *Value) {
  auto *P = static_cast<SDL_PId *>(Value);
  if (xSysD.BrokerTextMode) {
    // The broker form: the node number and the handle of the instance. A
    // number that names no instance is refused.
    char Node[xTokenBufferSize], Handle[xTokenBufferSize];
    int32_t N;
    uint32_t H;
    if (xScanToken(Node) != xxId || !xScanDecimal(Node, &N)) return 0;
    if (xScanToken(Handle) != xxId || !yUnsigned(Handle, &H)) return 0;
    SDL_PId Found;
    // The handle is resolved into a local first, so the target changes only when the instance
    // exists. Failures in this form print nothing here.
    if (!xPIdFromHandle(N, H, &Found)) return 0;
    *P = Found;
    return 1;
  }
  xIdNode Read = nullptr;
  xPrsNode Instance = xReadProcess(" (PId) : ", &Read, nullptr);
  // xReadProcess returns a null instance for Null and for an error alike. Only the node it read
  // shows that Null was meant, so this test has to come before the one on Instance.
  if (Read == &xNullIdRec.Id) {
    *P = xSysD.NullPId;
    return 1;
  }
  if (Instance == nullptr) return 0;
  *P = Instance->Self;
  return 1;
}

int yRead_SDL_Object_Identifier(void *Value) {
  char Text[xTokenBufferSize];
  auto *S = static_cast<SDL_Object_Identifier *>(Value);
  // The old value is released and cleared before anything is read, so a failed reading does not
  // bring it back.
  yFree_SDL_Object_Identifier(S);
  *S = SDL_Object_Identifier{nullptr, nullptr, 0, 0};
  int Token = xScanToken(Text);
  // With "?" or an empty line the opening bracket is left out. The token goes back so that the
  // reader of the first element can deal with it.
  if (Token == xxQuestionMark || Token == xxEoln)
    xUngetToken(Token, Text);
  else if (Token != xxLParDot && Token != xxLCurlyBracket)
    return yFail("String value should start with (. or {\n");
  for (;;) {
    SDL_Natural Element = 0;
    int R = xReadOneParameter(&xSrtR_SDL_Natural, " (natural) : ", &Element);
    if (R == 0) return 0;
    // Result 2 means that no element was read and a closing bracket should come next. This is how
    // an empty value, or a list that ends here, is accepted.
    if (R == 2) {
      Token = xScanToken(Text);
      if (Token != xxRParDot && Token != xxRCurlyBracket) return 0;
      break;
    }
    // Each element is made into a string of length one and appended. Result 3 stands for an
    // element without a value of its own and is stored as 0.
    yAppend_SDL_Object_Identifier(S, yMkString_SDL_Object_Identifier(R == 3 ? 0 : Element));
    Token = xScanToken(Text);
    // Either closing bracket ends the list, whichever one opened it. Another token is the start of
    // the next element and is pushed back.
    if (Token == xxRParDot || Token == xxRCurlyBracket) break;
    xUngetToken(Token, Text);
  }
  // Set only after the closing bracket, so the failure returns above leave before this mark is
  // made.
  S->IsAssigned = 1;
  return 1;
}
