// The input scanner: cuts the current input line (the monitor line, or a
// text that the kernel made the input) into tokens, with one level of
// push-back, and reads prompts, numbers and file names on top of it.
//
// The scanner never reads past the end of the current line: characters are
// taken through xNextInputChar, which asks for a new monitor line only when
// the old one is used up, and gives end of input at the end of a kernel
// text; lookahead (xPeek) sees only the current line. Token texts are cut
// to the caller's buffer of xTokenBufferSize bytes, while the scan position
// always moves over the whole token.
#include "kernel/notation/scanner.h"

#include <cctype>
#include <climits>
#include <cstring>

#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnsdl.h"

int xScanTokenSkipsEoln = 0;

struct xSavedInputCell {
  const char *Text;
  int32_t Length;
  int32_t Pos;
  uint32_t Serial;
  xSavedInputCell *Next;
};

// ---------------------------------------------------------------------------
// The current line.

bool xReadingKernelText() { return xSysD.ScanText != nullptr; }

// The character at offset K from the scan position, 0 at or after the end
// of the current line.
static int xPeek(int K = 0) {
  int64_t P = static_cast<int64_t>(xSysD.LinePos) + K;
  if (P < 0) return 0;
  if (xSysD.ScanText != nullptr)
    return P < xSysD.ScanTextLength ? static_cast<unsigned char>(xSysD.ScanText[P]) : 0;
  if (P >= static_cast<int64_t>(sizeof xSysD.LineBuffer)) return 0;
  return static_cast<unsigned char>(xSysD.LineBuffer[P]);
}

static void xBack(int N) {
  xSysD.LinePos -= N;
  if (xSysD.LinePos < 0) xSysD.LinePos = 0;
}

int xNextInputChar() {
  for (;;) {
    int C = xPeek();
    if (C != 0) {
      xSysD.LinePos++;
      return C;
    }
    if (xSysD.ScanText != nullptr) {
      // Step past the end once, so that pushing end of input back by one
      // character lands on the end again.
      if (xSysD.LinePos < 0 || xSysD.LinePos <= xSysD.ScanTextLength)
        xSysD.LinePos = xSysD.ScanTextLength + 1;
      return -1;
    }
    xNextLine();
  }
}

void xBeginTextInput(const char *Text) {
  auto *Cell = static_cast<xSavedInputCell *>(xAlloc(sizeof(xSavedInputCell)));
  Cell->Text = xSysD.ScanText;
  Cell->Length = xSysD.ScanTextLength;
  Cell->Pos = xSysD.LinePos;
  Cell->Serial = xSysD.LineSerial;
  Cell->Next = xSysD.SavedInput;
  xSysD.SavedInput = Cell;
  if (Text == nullptr) Text = "";
  size_t N = strlen(Text);
  if (N > static_cast<size_t>(INT32_MAX - 2)) N = INT32_MAX - 2;
  xSysD.ScanText = Text;
  xSysD.ScanTextLength = static_cast<int32_t>(N);
  xSysD.LinePos = 0;
  xSysD.LineSerial = xNewInputSerial();
}

void xEndTextInput() {
  xSavedInputCell *Cell = xSysD.SavedInput;
  if (Cell == nullptr) return;
  xSysD.ScanText = Cell->Text;
  xSysD.ScanTextLength = Cell->Length;
  xSysD.LinePos = Cell->Pos;
  xSysD.LineSerial = Cell->Serial;
  xSysD.SavedInput = Cell->Next;
  xFreeOf(&Cell);
}

// A prompt is printed only when input runs out at the end of a monitor
// line, and not while commands come from a command file.
static void xPrompt(const char *Prompt) {
  if (Prompt == nullptr || *Prompt == '\0') return;
  if (xSysD.IncludeFile != nullptr || xReadingKernelText()) return;
  xPrintString(Prompt);
}

// ---------------------------------------------------------------------------
// Tokens.

namespace {

struct xKeyword {
  const char *Text;
  int Token;
};
const xKeyword xKeywords[] = {{"system", xxSystem},     {"package", xxPackage},
                              {"block", xxBlock},       {"process", xxProcess},
                              {"service", xxService},   {"procedure", xxProcedure},
                              {"operator", xxOperator}, {"substructure", xxSubstructure},
                              {"channel", xxChannel},   {"signalroute", xxSignalroute},
                              {"type", xxType},         {"null", xxNull},
                              {"env", xxEnv},           {"self", xxSelf},
                              {"parent", xxParent},     {"offspring", xxOffspring},
                              {"sender", xxSender}};

// The token text being collected: cut at the buffer's size, counted whole.
struct xTokenText {
  char *Buffer;
  int32_t Stored = 0;
  int32_t Spanned = 0;
  void Add(int C) {
    if (Stored < xTokenBufferSize - 1) Buffer[Stored++] = static_cast<char>(C);
    Buffer[Stored] = '\0';
    if (Spanned < INT32_MAX) Spanned++;
  }
  // Add for each of the N characters at Run.
  void AddRun(const char *Run, int32_t N) {
    const int32_t Room = xTokenBufferSize - 1 - Stored;
    const int32_t Kept = N < Room ? N : Room;
    if (Kept > 0) {
      std::memcpy(Buffer + Stored, Run, static_cast<size_t>(Kept));
      Stored += Kept;
      Buffer[Stored] = '\0';
    }
    Spanned = N > INT32_MAX - Spanned ? INT32_MAX : Spanned + N;
  }
};

// The run of characters from the scan position on that are plain inside a
// string opened by Delimiter: neither the delimiter, nor a line end, nor
// the end of the current line. Its length; the position stays.
int32_t xPlainRun(int Delimiter) {
  const int32_t From = xSysD.LinePos;
  if (From < 0) return 0;
  const char *Text = xSysD.ScanText != nullptr ? xSysD.ScanText : xSysD.LineBuffer;
  const int32_t End = xSysD.ScanText != nullptr ? xSysD.ScanTextLength
                                                : static_cast<int32_t>(sizeof xSysD.LineBuffer);
  if (From >= End) return 0;
  const char *Start = Text + From;
  if (std::memchr(Start, '\0', static_cast<size_t>(End - From)) != nullptr) {
    // The line ends within its storage: the run is found by the library.
    const char Stops[] = {'\n', static_cast<char>(Delimiter), '\0'};
    return static_cast<int32_t>(std::strcspn(Start, Stops));
  }
  int32_t P = From;
  while (P < End && Text[P] != '\n' && Text[P] != static_cast<char>(Delimiter)) ++P;
  return P - From;
}

// Letters compared without case; the program keeps the C locale, where
// only A to Z have other cases.
bool xEqualNoCase(const char *A, const char *B) {
  auto Lower = [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; };
  for (; *A && *B; ++A, ++B)
    if (Lower(*A) != Lower(*B)) return false;
  return *A == *B;
}

bool xEndsName(int C, int Next) {
  switch (C) {
    case 0:
    case ' ':
    case '\t':
    case '\n':
    case '!':
    case '"':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '/':
    case ':':
    case ';':
    case '<':
    case '=':
    case '>':
    case '?':
    case '[':
    case ']':
    case '{':
    case '}':
      return true;
    case '-':
      return Next == '>';
    case '.':
      return Next == ')';
    default:
      return false;
  }
}

bool xUpper(int C) { return C >= 'A' && C <= 'Z'; }

// Skips a comment whose opening has been read, up to and including Close1
// Close2, or up to (not including) the end of the line.
void xSkipComment(int Close1, int Close2) {
  for (;;) {
    int C = xPeek();
    if (C == 0 || C == '\n') return;
    if (C == Close1 && xPeek(1) == Close2) {
      xSysD.LinePos += 2;
      return;
    }
    xSysD.LinePos++;
  }
}

// The unterminated string reported last: the input it stood in and where it
// began. Readers push a token back and read it again, so one string is met
// more than once; it is reported once.
struct xReportedString {
  uint32_t Serial = 0;
  int32_t Start = -1;
};
xReportedString xLastUnterminated;

// The rest of a string whose opening delimiter has been read.
int xScanString(int Delimiter, xTokenText &T) {
  const int32_t Start = xSysD.LinePos - 1;
  auto Unterminated = [&](int C) {
    if (xLastUnterminated.Serial != xSysD.LineSerial || xLastUnterminated.Start != Start)
      xPrintString("Missing end of string\n");
    xLastUnterminated = {xSysD.LineSerial, Start};
    if (C == '\n' || xReadingKernelText()) xBack(1);
    xSysD.LastTokenLength = T.Spanned;
    return static_cast<int>(xxErrorToken);
  };
  for (;;) {
    // The plain characters at once, then the one that ends their run as
    // the characters come.
    if (const int32_t Run = xPlainRun(Delimiter); Run > 0) {
      T.AddRun((xSysD.ScanText != nullptr ? xSysD.ScanText : xSysD.LineBuffer) + xSysD.LinePos,
               Run);
      xSysD.LinePos += Run;
    }
    int C = xNextInputChar();
    if (C == '\n' || C == -1) return Unterminated(C);
    T.Add(C);
    if (C != Delimiter) continue;
    if (xPeek() == Delimiter) {
      T.Add(xNextInputChar());
      continue;
    }
    if (xUpper(xPeek()) && xUpper(xPeek(1))) {
      // A control-character name section, closed by the next delimiter.
      for (;;) {
        int D = xNextInputChar();
        if (D == '\n' || D == -1) return Unterminated(D);
        T.Add(D);
        if (D == Delimiter) break;
      }
      continue;
    }
    xSysD.LastTokenLength = T.Spanned;
    return Delimiter == '\'' ? xxString : xxASN1String;
  }
}

} // namespace

int xScanToken(char *Buffer) {
  Buffer[0] = '\0';
  xSysD.LastTokenLength = 0;
  int C;
  for (;;) {
    do C = xNextInputChar();
    while (C == ' ' || C == '\t');
    if (C == '-' && xPeek() == '-') {
      xSysD.LinePos++;
      xSkipComment('-', '-');
      continue;
    }
    if (C == '/' && xPeek() == '*') {
      xSysD.LinePos++;
      xSkipComment('*', '/');
      continue;
    }
    if (C == -1) return xxEoF;
    if (C == '\n') {
      if (xScanTokenSkipsEoln) continue;
      return xxEoln;
    }
    break;
  }

  xTokenText T{Buffer};
  if (C == '\'' || C == '"') {
    T.Add(C);
    if (xPeek() == '\n') {
      xSysD.LastTokenLength = 1;
      return xxId;
    }
    return xScanString(C, T);
  }

  auto One = [&](int Token) {
    Buffer[0] = static_cast<char>(C);
    Buffer[1] = '\0';
    return Token;
  };
  auto Two = [&](int Token) {
    Buffer[0] = static_cast<char>(C);
    Buffer[1] = static_cast<char>(xNextInputChar());
    Buffer[2] = '\0';
    return Token;
  };
  int N = xPeek();
  switch (C) {
    case '(':
      return N == '.' ? Two(xxLParDot) : N == ':' ? Two(xxLParColon) : One(xxLPar);
    case '.':
      return N == ')' ? Two(xxRParDot) : One(xxDot);
    case ':':
      return N == ')' ? Two(xxRParColon) : One(xxColon);
    case '<':
      return N == '<' ? Two(xxQuaStart) : N == '=' ? Two(xxLE) : One(xxLT);
    case '>':
      return N == '>' ? Two(xxQuaEnd) : N == '=' ? Two(xxGE) : One(xxGT);
    case '/':
      return N == '=' ? Two(xxNE) : One(xxSlash);
    case '?':
      return N == '?' ? Two(xxQuestionMarks) : One(xxQuestionMark);
    case '-':
      return N == '>' ? Two(xxArrow) : One(xxMinus);
    case '*':
      return N == '>' ? Two(xxStarArrow) : One(xxStar);
    case '+':
      return One(xxPlus);
    case ',':
      return One(xxComma);
    case ';':
      return One(xxSemicolon);
    case '^':
      return One(xxArrowHead);
    case ')':
      return One(xxRPar);
    case '[':
      return One(xxLBracket);
    case ']':
      return One(xxRBracket);
    case '{':
      return One(xxLCurlyBracket);
    case '}':
      return One(xxRCurlyBracket);
    case '@':
      return One(xxAt);
    case '=':
      return One(xxEQ);
    case '!':
      return One(xxExclMark);
    default:
      break;
  }

  // A name: everything up to a character that ends names.
  T.Add(C);
  while (!xEndsName(xPeek(), xPeek(1))) T.Add(xNextInputChar());
  xSysD.LastTokenLength = T.Spanned;
  if (T.Stored == 0) return xxErrorToken;
  const char Initial =
      Buffer[0] >= 'A' && Buffer[0] <= 'Z' ? static_cast<char>(Buffer[0] - 'A' + 'a') : Buffer[0];
  for (const xKeyword &K : xKeywords)
    if (K.Text[0] == Initial && xEqualNoCase(Buffer, K.Text)) return K.Token;
  return xxId;
}

void xUngetToken(int Token, const char *Buffer) {
  if (Token < 0 || Token > xxErrorToken) return;
  int N = 1;
  switch (Token) {
    case xxId:
    case xxString:
    case xxASN1String:
    case xxErrorToken: {
      size_t Len = strlen(Buffer);
      N = Len > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(Len);
      // A text cut to the buffer stands for the whole token it came from.
      if (N >= xTokenBufferSize - 1 && xSysD.LastTokenLength > N) N = xSysD.LastTokenLength;
      break;
    }
    // The codes 25 and 27 stand between the two-character tokens but are the
    // single characters < and >, so they move back by one.
    case xxLParDot:
    case xxRParDot:
    case xxLParColon:
    case xxRParColon:
    case xxQuaStart:
    case xxQuaEnd:
    case xxLE:
    case xxGE:
    case xxNE:
    case xxQuestionMarks:
    case xxArrow:
    case xxStarArrow:
      N = 2;
      break;
    case xxEoF:
      N = xReadingKernelText() ? 1 : 0;
      break;
    default:
      if (Token >= xxSystem && Token <= xxSender)
        N = static_cast<int>(strlen(xKeywords[Token - xxSystem].Text));
      break;
  }
  xBack(N);
}

void xSkipLine() {
  for (;;) {
    int C = xPeek();
    if (C == 0) return;
    xSysD.LinePos++;
    if (C == '\n') return;
  }
}

int xScanS(char *Buffer) {
  Buffer[0] = '\0';
  while (xPeek() == ' ' || xPeek() == '\t') xSysD.LinePos++;
  int C = xPeek();
  if (C == 0) return xReadingKernelText() ? -1 : 0;
  if (C == '\n') return 0;
  int N = 0;
  while ((C = xPeek()) != 0 && C != ' ' && C != '\t' && C != '\n') {
    if (N < xTokenBufferSize - 1) Buffer[N++] = static_cast<char>(C);
    xSysD.LinePos++;
  }
  Buffer[N] = '\0';
  return 1;
}

int xPromptQuestionMark(const char *Prompt, const char *Help, char *Buffer) {
  int Token = xScanToken(Buffer);
  if (Token == xxEoF) return xxEoF;
  if (Token == xxEoln) {
    if (xReadingKernelText()) return xxEoF;
    xPrompt(Prompt);
    Token = xScanToken(Buffer);
  }
  for (;;) {
    if (Token == xxEoF) return xxEoF;
    if (Token == xxEoln && xReadingKernelText()) return xxEoF;
    if (Help != nullptr) {
      if (Token != xxQuestionMark && Token != xxEoln) return Token;
      xPrintString(Help);
    } else {
      if (Token != xxQuestionMark) return Token;
      xPrompt(Prompt);
    }
    if (Token == xxQuestionMark) xSkipLine();
    Token = xScanToken(Buffer);
  }
}

// ---------------------------------------------------------------------------
// Numbers.

int xScanDecimal(const char *Text, int32_t *Value) {
  const char *P = Text;
  while (*P == ' ' || *P == '\t' || *P == '\n' || *P == '\r' || *P == '\f' || *P == '\v') ++P;
  bool Negative = false;
  if (*P == '+' || *P == '-') Negative = *P++ == '-';
  if (*P < '0' || *P > '9') return 0;
  int64_t V = 0;
  for (; *P >= '0' && *P <= '9'; ++P) {
    V = V * 10 + (*P - '0');
    if (V > static_cast<int64_t>(INT32_MAX) + 1) return 0;
  }
  if (Negative) V = -V;
  if (V > INT32_MAX || V < INT32_MIN) return 0;
  *Value = static_cast<int32_t>(V);
  return 1;
}

int xReadInstanceNumber(const char *Prompt, int *Number, int *None) {
  char Buffer[xTokenBufferSize];
  *None = 0;
  int Token = xScanToken(Buffer);
  if (Token == xxEoln) {
    xPrompt(Prompt);
    Token = xScanToken(Buffer);
  }
  for (;;) {
    if (Token == xxEoln || Token == xxMinus) {
      *None = 1;
      if (Token == xxEoln) xUngetToken(Token, Buffer);
      return 1;
    }
    if (Token != xxQuestionMark) break;
    xPrintString(" integer > 0 : ");
    xSkipLine();
    Token = xScanToken(Buffer);
  }
  int32_t N;
  if (Token == xxId && xScanDecimal(Buffer, &N)) {
    if (N < 1) {
      xPrintString("Entry number may not be less than 1\n");
      return 0;
    }
    *Number = N;
    return 1;
  }
  xPrintString("Illegal input for instance number\n");
  return 0;
}

int xReadEntryNumber(const char *Prompt, int *Number, int Highest) {
  char Buffer[xTokenBufferSize];
  if (Highest == 1) {
    int Token = xScanToken(Buffer);
    xUngetToken(Token, Buffer);
    if (Token == xxEoln || Token == xxEoF) {
      *Number = 1;
      return 1;
    }
  }
  char Help[64];
  snprintf(Help, sizeof Help, " integer in range 1 to %d : ", Highest);
  int Token = xPromptQuestionMark(Prompt, Help, Buffer);
  int32_t N;
  if (Token != xxId || !xScanDecimal(Buffer, &N)) {
    xPrintString("Illegal input for entry number\n");
    return 0;
  }
  if (N < 1) {
    xPrintString("Entry number may not be less than 1\n");
    return 0;
  }
  if (N > Highest) {
    xPrintString("Entry number too large\n");
    return 0;
  }
  *Number = N;
  return 1;
}

// ---------------------------------------------------------------------------
// File names.

int xGetFileName(const char *Help, char *Buffer) {
  int Token = xPromptQuestionMark("File name : ", Help, Buffer);
  if (Token == xxLBracket || Token == xxEoF) return 0;
  xUngetToken(Token, Buffer);
  // The name is the next blank-separated word; the scan position stays
  // before it.
  int32_t Saved = xSysD.LinePos;
  int Found = xScanS(Buffer);
  xSysD.LinePos = Saved;
  return Found == 1 ? 1 : 0;
}

int xGetAndOpenFile(FILE **File, int ForReading, char *NameBuffer, const char *Extension) {
  char Help[300];
  snprintf(Help, sizeof Help,
           ForReading ? " Name of existing file (*.%s) : " : " Legal filename (*.%s) : ",
           Extension != nullptr ? Extension : "");
  *File = nullptr;
  if (!xGetFileName(Help, NameBuffer)) return 0;
  if (!ForReading && strcmp(NameBuffer, "stdout") == 0) {
    *File = stdout;
    return 1;
  }
  *File = fopen(NameBuffer, ForReading ? "r" : "w");
  if (*File == nullptr) {
    xPrintf(ForReading ? "File %s not found\n" : "File %s could not be created\n", NameBuffer);
    return 0;
  }
  return 1;
}
