// The input scanner: tokens, push-back, prompts, numbers and file names.
#include "tests/monitor/monitor_fixture.h"

namespace {

using Tokens = std::vector<Token>;

// One input text and the tokens it must give, compared as whole lists by the two table tests
// below, so an extra or lost token fails as surely as a wrong one.
struct TokenCase {
  const char *Input;
  // Code and text of the tokens in order. Strings keep their quotes and doubled quotes as typed,
  // and an end of line has the empty text. The end of input is not listed: "x->y" expects three
  // tokens, while a text ending in a newline expects a final xxEoln.
  Tokens Expected;
};

// The cases mostly pin where one token stops and the next begins, since the same character can
// belong to a word in one place and stand alone in another.
TEST(Scanner, TokensOfALine) {
  // A minus, an apostrophe or "--" inside a word belongs to the word, so "a-b", "a'b" and "x--y"
  // are single tokens, but a leading sign is separate: "-5" gives "-" and "5". After a blank, "--"
  // opens a comment that runs to the next "--" or to the end of the line, and the xxEoln still
  // comes. In "3.5.)" the first dot stays in the number and the second joins the bracket. LF and
  // CR between quoted parts extend a string, whereas the B of "'10'B" is a token of its own. A
  // lone quote right before the newline is an xxId.
  const TokenCase Cases[] = {
      {"a(. b .) c\n",
       {{xxId, "a"}, {xxLParDot, "(."}, {xxId, "b"}, {xxRParDot, ".)"}, {xxId, "c"}, {xxEoln, ""}}},
      {"x->y", {{xxId, "x"}, {xxArrow, "->"}, {xxId, "y"}}},
      {"x--y", {{xxId, "x--y"}}},
      {"x -- note -- y", {{xxId, "x"}, {xxId, "y"}}},
      {"x -- note to the end\n", {{xxId, "x"}, {xxEoln, ""}}},
      {"x /* c */ y /* open\n", {{xxId, "x"}, {xxId, "y"}, {xxEoln, ""}}},
      {"3.5.)", {{xxId, "3.5"}, {xxRParDot, ".)"}}},
      {"12.5 1e-3 0A0B Next-Transition",
       {{xxId, "12.5"}, {xxId, "1e-3"}, {xxId, "0A0B"}, {xxId, "Next-Transition"}}},
      {"'it''s'", {{xxString, "'it''s'"}}},
      {"'a'LF'b' 'a'CR''", {{xxString, "'a'LF'b'"}, {xxString, "'a'CR''"}}},
      {"''CR'' ''", {{xxString, "''CR''"}, {xxString, "''"}}},
      {"\"say \"\"hi\"\"\" \"\"", {{xxASN1String, "\"say \"\"hi\"\"\""}, {xxASN1String, "\"\""}}},
      {"'10'B 'F0'H", {{xxString, "'10'"}, {xxId, "B"}, {xxString, "'F0'"}, {xxId, "H"}}},
      {"abc '\n", {{xxId, "abc"}, {xxId, "'"}, {xxEoln, ""}}},
      {"a'b", {{xxId, "a'b"}}},
      {"a!b\"c\"", {{xxId, "a"}, {xxExclMark, "!"}, {xxId, "b"}, {xxASN1String, "\"c\""}}},
      {"(:x:) (y)",
       {{xxLParColon, "(:"},
        {xxId, "x"},
        {xxRParColon, ":)"},
        {xxLPar, "("},
        {xxId, "y"},
        {xxRPar, ")"}}},
      {"<< >> <= >= /= ?? *> -> < > = ? !",
       {{xxQuaStart, "<<"},
        {xxQuaEnd, ">>"},
        {xxLE, "<="},
        {xxGE, ">="},
        {xxNE, "/="},
        {xxQuestionMarks, "??"},
        {xxStarArrow, "*>"},
        {xxArrow, "->"},
        {xxLT, "<"},
        {xxGT, ">"},
        {xxEQ, "="},
        {xxQuestionMark, "?"},
        {xxExclMark, "!"}}},
      {"/ : - + * , ; ^ . [ ] { } @",
       {{xxSlash, "/"},
        {xxColon, ":"},
        {xxMinus, "-"},
        {xxPlus, "+"},
        {xxStar, "*"},
        {xxComma, ","},
        {xxSemicolon, ";"},
        {xxArrowHead, "^"},
        {xxDot, "."},
        {xxLBracket, "["},
        {xxRBracket, "]"},
        {xxLCurlyBracket, "{"},
        {xxRCurlyBracket, "}"},
        {xxAt, "@"}}},
      {"-5 +x a-b", {{xxMinus, "-"}, {xxId, "5"}, {xxPlus, "+"}, {xxId, "x"}, {xxId, "a-b"}}},
      {"a:b;c,d",
       {{xxId, "a"},
        {xxColon, ":"},
        {xxId, "b"},
        {xxSemicolon, ";"},
        {xxId, "c"},
        {xxComma, ","},
        {xxId, "d"}}},
      {"\t  spaced\t", {{xxId, "spaced"}}},
      {"\xff\x01 x", {{xxId, "\xff\x01"}, {xxId, "x"}}},
  };
  for (const TokenCase &C : Cases) EXPECT_EQ(TokensOf(C.Input), C.Expected) << C.Input;
}

// A keyword must match the whole word: "sys" and "systems" stay xxId. The token text keeps the
// case as typed, so "SeNdEr" has the code xxSender and the text "SeNdEr".
TEST(Scanner, KeywordsAreExactWordsWithoutRegardToCase) {
  const TokenCase Cases[] = {
      {"System SYSTEM sys systems",
       {{xxSystem, "System"}, {xxSystem, "SYSTEM"}, {xxId, "sys"}, {xxId, "systems"}}},
      {"package block process service procedure operator substructure channel",
       {{xxPackage, "package"},
        {xxBlock, "block"},
        {xxProcess, "process"},
        {xxService, "service"},
        {xxProcedure, "procedure"},
        {xxOperator, "operator"},
        {xxSubstructure, "substructure"},
        {xxChannel, "channel"}}},
      {"signalroute TYPE Null env SELF parent offspring sender SeNdEr",
       {{xxSignalroute, "signalroute"},
        {xxType, "TYPE"},
        {xxNull, "Null"},
        {xxEnv, "env"},
        {xxSelf, "SELF"},
        {xxParent, "parent"},
        {xxOffspring, "offspring"},
        {xxSender, "sender"},
        {xxSender, "SeNdEr"}}},
  };
  for (const TokenCase &C : Cases) EXPECT_EQ(TokensOf(C.Input), C.Expected) << C.Input;
}

TEST(Scanner, UnterminatedStringIsReportedAndItsEndPushedBack) {
  {
    Output Out;
    SetMonitorLine("'abc\n");
    char Buffer[xTokenBufferSize];
    EXPECT_EQ(xScanToken(Buffer), xxErrorToken);
    // The buffer holds the opening quote and the text up to the newline, without the newline
    // itself.
    EXPECT_STREQ(Buffer, "'abc");
    // The newline that ended the string was given back, so a reader still sees the end of the line
    // after the error.
    EXPECT_EQ(xScanToken(Buffer), xxEoln);
    EXPECT_EQ(Out.Take(), "Missing end of string\n");
  }
  {
    Output Out;
    // Inside double quotes an apostrophe and LF are plain text, so they end up in the error token
    // instead of starting a control-character section.
    EXPECT_EQ(TokensOf("x \"ab'LF"), (Tokens{{xxId, "x"}, {xxErrorToken, "\"ab'LF"}}));
    EXPECT_EQ(Out.Take(), "Missing end of string\n");
  }
  {
    // A control-character section that the line ends in.
    Output Out;
    // After LF the string needs another quoted part. The input stops first, so even though 'a' was
    // closed the whole text is an error token.
    EXPECT_EQ(TokensOf("'a'LF"), (Tokens{{xxErrorToken, "'a'LF"}}));
    EXPECT_EQ(Out.Take(), "Missing end of string\n");
  }
  {
    // Readers push the token back and read it again: one string, one report.
    // The same text in a new line is a new string.
    Output Out;
    char Buffer[xTokenBufferSize];
    // Six reads of an error token in two lines must give two messages: a report belongs to the
    // string at its place in the line, not to the call that scans it.
    for (int Line = 0; Line < 2; ++Line) {
      SetMonitorLine("x 'abc\n");
      EXPECT_EQ(xScanToken(Buffer), xxId);
      for (int Again = 0; Again < 3; ++Again) {
        EXPECT_EQ(xScanToken(Buffer), xxErrorToken);
        // Moves the scan position back to the opening quote, so the next round scans the same
        // unterminated string again.
        xUngetToken(xxErrorToken, Buffer);
      }
    }
    EXPECT_EQ(Out.Take(), "Missing end of string\nMissing end of string\n");
  }
}

// Readers may ask again after the end of a kernel text, or push the end back, without falling
// through to the monitor line or standard input.
TEST(Scanner, EndOfInputOfAKernelTextStaysTheEnd) {
  TextInput In("a");
  char Buffer[xTokenBufferSize];
  EXPECT_EQ(xScanToken(Buffer), xxId);
  for (int I = 0; I < 3; ++I) EXPECT_EQ(xScanToken(Buffer), xxEoF);
  xUngetToken(xxEoF, Buffer);
  EXPECT_EQ(xScanToken(Buffer), xxEoF);
  // The character-level reader reports the same end as -1.
  EXPECT_EQ(xNextInputChar(), -1);
}

// Pushing a token back moves the scan position back over it, so that the
// same token is read again.
TEST(Scanner, PushBackLengths) {
  struct Case {
    const char *Input;
    int Code;
    // How many characters the push-back must move the scan position. For strings this counts the
    // quotes: 'it''s' is 7 characters.
    int Back;
  } Cases[] = {
      {"PROCESS", xxProcess, 7},
      {"system", xxSystem, 6},
      {"Package", xxPackage, 7},
      {"block", xxBlock, 5},
      {"service", xxService, 7},
      {"procedure", xxProcedure, 9},
      {"operator", xxOperator, 8},
      {"substructure", xxSubstructure, 12},
      {"channel", xxChannel, 7},
      {"signalroute", xxSignalroute, 11},
      {"type", xxType, 4},
      {"null", xxNull, 4},
      {"env", xxEnv, 3},
      {"self", xxSelf, 4},
      {"parent", xxParent, 6},
      {"offspring", xxOffspring, 9},
      {"sender", xxSender, 6},
      {"Game", xxId, 4},
      {"'it''s'", xxString, 7},
      {"\"q\"", xxASN1String, 3},
      {"(.", xxLParDot, 2},
      {".)", xxRParDot, 2},
      {"(:", xxLParColon, 2},
      {":)", xxRParColon, 2},
      {"<<", xxQuaStart, 2},
      {">>", xxQuaEnd, 2},
      {"<=", xxLE, 2},
      {">=", xxGE, 2},
      {"/=", xxNE, 2},
      {"??", xxQuestionMarks, 2},
      {"->", xxArrow, 2},
      {"*>", xxStarArrow, 2},
      {"<", xxLT, 1},
      {">", xxGT, 1},
      {",", xxComma, 1},
      {"\n", xxEoln, 1},
      {"", xxEoF, 1},
  };
  for (const Case &C : Cases) {
    // The two blanks show that push-back returns to the start of the token, not of the line. For
    // "PROCESS" the scan ends at position 9 and push-back goes to 9 - 7 = 2.
    std::string Line = std::string("  ") + C.Input;
    TextInput In(Line);
    char Buffer[xTokenBufferSize];
    // The push-back below depends on the code, so a wrong code ends the test here instead of
    // causing misleading follow-up failures.
    ASSERT_EQ(xScanToken(Buffer), C.Code) << C.Input;
    int32_t After = xSysD.LinePos;
    xUngetToken(C.Code, Buffer);
    EXPECT_EQ(After - xSysD.LinePos, C.Back) << C.Input;
    char Again[xTokenBufferSize];
    EXPECT_EQ(xScanToken(Again), C.Code) << C.Input;
    EXPECT_STREQ(Again, Buffer) << C.Input;
  }
}

// On the monitor line there is no end-of-input character to step back over, unlike in a kernel
// text, where the table above expects one position for xxEoF.
TEST(Scanner, EndOfInputIsNotPushedBackOnTheMonitorLine) {
  SetMonitorLine("x\n");
  // Just behind the newline of "x\n", where the line is used up. A step back from here would make
  // the newline readable a second time.
  xSysD.LinePos = 2;
  xUngetToken(xxEoF, "");
  EXPECT_EQ(xSysD.LinePos, 2);
  // A code that push-back does not handle leaves the position alone as well.
  xUngetToken(99, "");
  EXPECT_EQ(xSysD.LinePos, 2);
}

// A kernel text may be longer than a line: a token is cut to the buffer but
// the scan position moves over all of it, and back again.
TEST(Scanner, TokenLongerThanTheBufferIsCutAndPushedBackWhole) {
  std::string Long(20000, 'n');
  TextInput In(Long + " tail '" + std::string(9000, 's') + "'");
  char Buffer[xTokenBufferSize];
  ASSERT_EQ(xScanToken(Buffer), xxId);
  // One byte of the buffer is kept for the terminating NUL.
  EXPECT_EQ(strlen(Buffer), size_t{xTokenBufferSize - 1});
  EXPECT_EQ(xSysD.LinePos, 20000);
  // Buffer holds just the cut text, so moving back by its length would stop inside the word.
  // Reaching 0 requires the full length of 20000 to have been remembered from the scan.
  xUngetToken(xxId, Buffer);
  EXPECT_EQ(xSysD.LinePos, 0);
  ASSERT_EQ(xScanToken(Buffer), xxId);
  ASSERT_EQ(xScanToken(Buffer), xxId);
  EXPECT_STREQ(Buffer, "tail");
  ASSERT_EQ(xScanToken(Buffer), xxString);
  // The string is 9002 characters with its quotes and is cut like the word before it.
  EXPECT_EQ(strlen(Buffer), size_t{xTokenBufferSize - 1});
  // The closing quote lay beyond the cut but was still consumed; otherwise it would show up here
  // as a further token.
  EXPECT_EQ(xScanToken(Buffer), xxEoF);
}

TEST(Scanner, TextInputNestsAndRestoresTheMonitorLine) {
  SetMonitorLine("outer rest\n");
  char Buffer[xTokenBufferSize];
  ASSERT_EQ(xScanToken(Buffer), xxId);
  EXPECT_FALSE(xReadingKernelText());
  {
    TextInput A("first");
    EXPECT_TRUE(xReadingKernelText());
    {
      // Opened before anything of A has been read. The end of this block restores A at its start,
      // so "first" is still to come.
      TextInput B("second");
      ASSERT_EQ(xScanToken(Buffer), xxId);
      EXPECT_STREQ(Buffer, "second");
    }
    ASSERT_EQ(xScanToken(Buffer), xxId);
    EXPECT_STREQ(Buffer, "first");
  }
  EXPECT_FALSE(xReadingKernelText());
  // The monitor line continues behind "outer", which shows that its scan position was saved along
  // with its text.
  ASSERT_EQ(xScanToken(Buffer), xxId);
  EXPECT_STREQ(Buffer, "rest");
  xEndTextInput(); // nothing saved: no effect
  EXPECT_EQ(xScanToken(Buffer), xxEoln);
}

TEST(Scanner, SkipLineStaysInTheCurrentLine) {
  SetMonitorLine("a b c\n");
  char Buffer[xTokenBufferSize];
  xScanToken(Buffer);
  xSkipLine();
  // The position rests on the terminating NUL, behind the newline, so no xxEoln is left to read
  // from this line.
  EXPECT_EQ(xSysD.LineBuffer[xSysD.LinePos], '\0');
  xSkipLine(); // the line is used up: nothing more is read
  EXPECT_EQ(xSysD.LineBuffer[xSysD.LinePos], '\0');
  // A kernel text without a newline counts as one line, so skipping goes to its end.
  TextInput In("x y");
  xSkipLine();
  EXPECT_EQ(xScanToken(Buffer), xxEoF);
}

// Words are split at blanks and line ends alone: brackets and quotes, which xScanToken would treat
// as tokens, stay in the word. The result is 1 for a word, 0 at the end of a line and -1 at the
// end of the input.
TEST(Scanner, ScanSCopiesTheNextWord) {
  TextInput In("  a(b)'c  d\n");
  char Buffer[xTokenBufferSize];
  EXPECT_EQ(xScanS(Buffer), 1);
  EXPECT_STREQ(Buffer, "a(b)'c");
  EXPECT_EQ(xScanS(Buffer), 1);
  EXPECT_STREQ(Buffer, "d");
  EXPECT_EQ(xScanS(Buffer), 0);
  // The 0 before did not consume the newline. A caller must take it with xScanToken, or xScanS
  // would stay at the same place.
  EXPECT_EQ(xScanToken(Buffer), xxEoln);
  EXPECT_EQ(xScanS(Buffer), -1);
}

TEST(Scanner, SkippingEndsOfLines) {
  // A global switch: ends of lines are passed over, including the empty line between "a" and "b".
  xScanTokenSkipsEoln = 1;
  EXPECT_EQ(TokensOf("a\n\nb\n"), (Tokens{{xxId, "a"}, {xxId, "b"}}));
  // Put back because the other tests expect to see xxEoln.
  xScanTokenSkipsEoln = 0;
}

// Reading from the monitor line: a used-up line makes the scanner read the
// next one from standard input.
TEST(Scanner, NextLineIsReadWhenTheLineIsUsedUp) {
  FeedMonitorInput("first\n  second third\n");
  char Buffer[xTokenBufferSize];
  EXPECT_EQ(xScanToken(Buffer), xxId);
  EXPECT_STREQ(Buffer, "first");
  EXPECT_EQ(xScanToken(Buffer), xxEoln);
  EXPECT_EQ(xScanToken(Buffer), xxId);
  EXPECT_STREQ(Buffer, "second");
  // Push-back also works on a line that the scanner has just fetched itself, behind that line's
  // leading blanks, and does not fetch another.
  xUngetToken(xxId, Buffer);
  EXPECT_EQ(xScanToken(Buffer), xxId);
  EXPECT_STREQ(Buffer, "second");
}

// A line of standard input longer than the line buffer is refused whole,
// however long it is: no part of it runs as a command. It is counted among
// the lines taken; at the command prompt it reads as an empty line (the
// prompt comes again), elsewhere the next line is read.
TEST(Scanner, AnOverlongLineOfStandardInputIsSkippedWhole) {
  const std::string Refused = "******* Line too long, maximum is 4999 characters: skipped\n";
  struct Case {
    const char *Name;
    std::string Line;
    // Whether the line fits. The limit of 4999 characters does not count the newline.
    bool Taken;
  } Cases[] = {
      {"the longest line", std::string(4999, 'x'), true},
      {"one character more", std::string(5000, 'x'), false},
      {"a command behind blanks beyond the limit",
       "List-Ready-Queue" + std::string(4983, ' ') + "Next-Transition", false},
      {"longer than what is read at once", std::string(200000, 'y'), false},
  };
  // A refused line is handled differently in the two modes, while a line that fits must read the
  // same in both.
  for (const bool AtPrompt : {false, true}) {
    for (const Case &C : Cases) {
      SCOPED_TRACE(AtPrompt ? "at the prompt" : "not at the prompt");
      FeedMonitorInput(C.Line + "\nnext\n");
      Output Out;
      xReadingCommand(AtPrompt);
      xNextLine();
      // Reset at once, since the mode is global and would change how later tests see a refused
      // line.
      xReadingCommand(false);
      std::string Printed = Out.Take();
      // A line that fits is read as it is. A refused one leaves an empty line at the prompt and
      // "next" elsewhere. In the case with blanks, 16 + 4983 characters fill the limit exactly, so
      // "Next-Transition" would begin a line of its own if the rest were not thrown away.
      const std::string Read = C.Taken ? C.Line : AtPrompt ? "" : "next";
      EXPECT_EQ(std::string(xSysD.LineBuffer), Read + "\n") << C.Name;
      EXPECT_EQ(Printed, C.Taken ? "" : Refused) << C.Name;
      // Elsewhere than at the prompt a refused line costs two lines, itself and the one read in
      // its place. In the other cases one line is taken.
      EXPECT_EQ(xStdinLinesTaken(), C.Taken || AtPrompt ? 1u : 2u) << C.Name;
    }
  }
}

// A NUL byte in a monitor line ends the line there: what follows it is not
// read, and the next line comes in.
TEST(Scanner, NulByteEndsTheMonitorLine) {
  FeedMonitorInput("next\n");
  static const char Line[] = "ab\0cd\n";
  // Copied with sizeof, because a string copy would stop at the NUL in the middle and lose "cd"
  // and the newline.
  memcpy(xSysD.LineBuffer, Line, sizeof Line);
  xSysD.LinePos = 0;
  char Buffer[xTokenBufferSize];
  EXPECT_EQ(xScanToken(Buffer), xxId);
  EXPECT_STREQ(Buffer, "ab");
  // No xxEoln comes between the two words, as the newline lies behind the NUL and is dropped with
  // "cd".
  EXPECT_EQ(xScanToken(Buffer), xxId);
  EXPECT_STREQ(Buffer, "next");
  // A line buffer filled to its end without any NUL is read to its end.
  FeedMonitorInput("after\n");
  // With no NUL anywhere, the size of the buffer is the sole bound that stops the scan.
  memset(xSysD.LineBuffer, 'z', sizeof xSysD.LineBuffer);
  xSysD.LinePos = 0;
  EXPECT_EQ(xScanToken(Buffer), xxId);
  EXPECT_EQ(strlen(Buffer), size_t{xTokenBufferSize - 1});
  // The length counts what was scanned, not what fitted into Buffer, which is what push-back needs
  // for a cut token.
  EXPECT_EQ(xSysD.LastTokenLength, static_cast<int32_t>(sizeof xSysD.LineBuffer));
  EXPECT_EQ(xScanToken(Buffer), xxId);
  EXPECT_STREQ(Buffer, "after");
}

TEST(PromptQuestionMark, PromptAtEndOfLineAndQuestionMarks) {
  char Buffer[xTokenBufferSize];
  {
    // The line is used up: the prompt is printed and the next line read.
    Output Out;
    FeedMonitorInput("\nword\n");
    SetMonitorLine("\n");
    // Without a help text an empty answer is handed to the caller as xxEoln, so the caller can
    // choose a default. The word on the following line is not touched.
    EXPECT_EQ(xPromptQuestionMark("Name : ", nullptr, Buffer), xxEoln);
    EXPECT_EQ(Out.Take(), "Name : ");
  }
  {
    Output Out;
    FeedMonitorInput("? more\nvalue\n");
    SetMonitorLine("\n");
    // A question mark drops the rest of its line, so "more" is not taken as the answer. With no
    // help text the prompt itself is repeated.
    EXPECT_EQ(xPromptQuestionMark("Name : ", nullptr, Buffer), xxId);
    EXPECT_STREQ(Buffer, "value");
    EXPECT_EQ(Out.Take(), "Name : Name : ");
  }
  {
    // With a help text, "?" and empty lines print the help.
    Output Out;
    FeedMonitorInput("?\n\nx\n");
    SetMonitorLine("\n");
    // The used-up line brings the prompt once. The "?" and the empty line then bring the help
    // text, giving one prompt and two helps before "x" is accepted.
    EXPECT_EQ(xPromptQuestionMark("Name : ", " help : ", Buffer), xxId);
    EXPECT_STREQ(Buffer, "x");
    EXPECT_EQ(Out.Take(), "Name :  help :  help : ");
  }
  {
    // A token on the line is taken without any prompt.
    Output Out;
    SetMonitorLine("given\n");
    EXPECT_EQ(xPromptQuestionMark("Name : ", " help : ", Buffer), xxId);
    EXPECT_EQ(Out.Take(), "");
  }
  {
    // From a kernel text an end of line is the end of input.
    Output Out;
    TextInput In("\nx");
    // Nobody can be prompted for more of a kernel text, so the "x" behind the newline is not
    // reached.
    EXPECT_EQ(xPromptQuestionMark("Name : ", nullptr, Buffer), xxEoF);
    EXPECT_EQ(Out.Take(), "");
  }
}

TEST(PromptQuestionMark, NoPromptWhileACommandFileIsRead) {
  char Buffer[xTokenBufferSize];
  char Path[] = "/tmp/monitor_tests_com_XXXXXX";
  int Fd = mkstemp(Path);
  ASSERT_GE(Fd, 0);
  ASSERT_EQ(write(Fd, "from-file\n", 10), 10);
  close(Fd);
  FILE *F = fopen(Path, "r");
  // Removed while still open: the stream stays readable, and no file is left behind if an
  // assertion below stops the test.
  unlink(Path);
  ASSERT_NE(F, nullptr);
  xPushIncludeFile(F);
  // A used-up line, so the next one has to come from the command file.
  SetMonitorLine("\n");
  Output Out;
  EXPECT_EQ(xPromptQuestionMark("Name : ", nullptr, Buffer), xxId);
  EXPECT_STREQ(Buffer, "from-file");
  // The command file echoes its line; no prompt is printed.
  EXPECT_EQ(Out.Take(), "from-file\n");
  // Leaves no command file in force, so that later tests read from standard input again.
  xCloseAllIncludeFiles();
}

// As with %d, leading blanks and a sign are accepted and text after the digits is ignored: " 42x"
// gives 42. A number outside 32 bits is refused instead of wrapped, so 2147483647 is read and
// 2147483648 is not.
TEST(Numbers, ScanDecimalReadsLikePercentD) {
  struct Case {
    const char *Text;
    int Ok;
    int32_t Value;
  } Cases[] = {{"12", 1, 12},
               {"-7", 1, -7},
               {"+3", 1, 3},
               {" 42x", 1, 42},
               {"x", 0, 0},
               {"", 0, 0},
               {"-", 0, 0},
               {"2147483647", 1, INT32_MAX},
               {"-2147483648", 1, INT32_MIN},
               {"2147483648", 0, 0},
               {"99999999999999", 0, 0}};
  for (const Case &C : Cases) {
    int32_t V = 0;
    EXPECT_EQ(xScanDecimal(C.Text, &V), C.Ok) << C.Text;
    // The value is compared after a success alone; what a failed read leaves in V is not laid down
    // here.
    if (C.Ok) {
      EXPECT_EQ(V, C.Value) << C.Text;
    }
  }
}

// Each case: the rest of the current line, the lines that follow it.
TEST(Numbers, EntryNumber) {
  // With Highest at 1 an empty line means entry 1 and nothing is asked, as there is no choice.
  // With Highest at 5 the empty line brings the prompt. A "?" on the line prints the permitted
  // range in place of the prompt, and the rest of that line is dropped.
  struct Case {
    const char *Line;
    const char *Next;
    int Highest;
    int Result;
    int Number;
    const char *Printed;
  } Cases[] = {
      {"\n", "", 1, 1, 1, ""},
      {"2\n", "", 1, 0, 0, "Entry number too large\n"},
      {"3\n", "", 5, 1, 3, ""},
      {"0\n", "", 5, 0, 0, "Entry number may not be less than 1\n"},
      {"6\n", "", 5, 0, 0, "Entry number too large\n"},
      {"x\n", "", 5, 0, 0, "Illegal input for entry number\n"},
      {"\n", "4\n", 5, 1, 4, "Entry : "},
      {"? more\n", "2\n", 5, 1, 2, " integer in range 1 to 5 : "},
  };
  for (const Case &C : Cases) {
    Output Out;
    FeedMonitorInput(C.Next);
    SetMonitorLine(C.Line);
    int N = 0;
    EXPECT_EQ(xReadEntryNumber("Entry : ", &N, C.Highest), C.Result) << C.Line;
    if (C.Result) {
      EXPECT_EQ(N, C.Number) << C.Line;
    }
    EXPECT_EQ(Out.Take(), C.Printed) << C.Line;
  }
}

// An instance may be left out: "-", or an empty answer to the prompt, succeeds with None set. An
// empty rest of the line is not yet an answer; it brings the prompt first. Zero is refused with
// the message also used for entry numbers.
TEST(Numbers, InstanceNumber) {
  struct Case {
    const char *Line;
    const char *Next;
    int Result;
    int None;
    int Number;
    const char *Printed;
  } Cases[] = {
      {"4\n", "", 1, 0, 4, ""},
      {"-\n", "", 1, 1, 0, ""},
      {"\n", "5\n", 1, 0, 5, "Instance : "},
      {"\n", "\n", 1, 1, 0, "Instance : "},
      {"0\n", "", 0, 0, 0, "Entry number may not be less than 1\n"},
      {"(\n", "", 0, 0, 0, "Illegal input for instance number\n"},
      {"?\n", "7\n", 1, 0, 7, " integer > 0 : "},
  };
  for (const Case &C : Cases) {
    Output Out;
    FeedMonitorInput(C.Next);
    SetMonitorLine(C.Line);
    int N = 0, None = 0;
    EXPECT_EQ(xReadInstanceNumber("Instance : ", &N, &None), C.Result) << C.Line;
    EXPECT_EQ(None, C.None) << C.Line;
    // With None set there is no number to compare.
    if (C.Result && !C.None) {
      EXPECT_EQ(N, C.Number) << C.Line;
    }
    EXPECT_EQ(Out.Take(), C.Printed) << C.Line;
  }
}

TEST(Files, FileNameIsTheNextWord) {
  char Name[xTokenBufferSize];
  {
    SetMonitorLine(" out/trace.log rest\n");
    EXPECT_EQ(xGetFileName(" help : ", Name), 1);
    EXPECT_STREQ(Name, "out/trace.log");
  }
  {
    // A bracket cannot begin a file name: the result is 0.
    SetMonitorLine("[\n");
    EXPECT_EQ(xGetFileName(" help : ", Name), 0);
  }
}

TEST(Files, OpenForWritingAndReading) {
  char Name[xTokenBufferSize];
  FILE *F = nullptr;
  {
    SetMonitorLine("stdout\n");
    // The second argument chooses between writing (0) and reading (1). The name "stdout" gives the
    // standard stream, which the test therefore does not close.
    EXPECT_EQ(xGetAndOpenFile(&F, 0, Name, "log"), 1);
    EXPECT_EQ(F, stdout);
  }
  char Dir[] = "/tmp/monitor_tests_dir_XXXXXX";
  ASSERT_NE(mkdtemp(Dir), nullptr);
  std::string Path = std::string(Dir) + "/made.com";
  {
    SetMonitorLine((Path + "\n").c_str());
    ASSERT_EQ(xGetAndOpenFile(&F, 0, Name, "com"), 1);
    fputs("x\n", F);
    fclose(F);
  }
  {
    SetMonitorLine((Path + "\n").c_str());
    ASSERT_EQ(xGetAndOpenFile(&F, 1, Name, "com"), 1);
    fclose(F);
  }
  // The same path must now fail for reading, which shows that opening for reading does not create
  // the file.
  unlink(Path.c_str());
  {
    Output Out;
    SetMonitorLine((Path + "\n").c_str());
    EXPECT_EQ(xGetAndOpenFile(&F, 1, Name, "com"), 0);
    EXPECT_EQ(Out.Take(), "File " + Path + " not found\n");
  }
  {
    Output Out;
    // Opening for writing creates a file but not the directories above it.
    std::string Bad = std::string(Dir) + "/no/such/dir.log";
    SetMonitorLine((Bad + "\n").c_str());
    EXPECT_EQ(xGetAndOpenFile(&F, 0, Name, "log"), 0);
    EXPECT_EQ(Out.Take(), "File " + Bad + " could not be created\n");
  }
  {
    Output Out;
    // With no monitor line set, the first fed line is read without a prompt. The "?" prints the
    // help, which is built from the extension passed in, and the "[" then ends the call with 0.
    FeedMonitorInput("?\n[\n");
    EXPECT_EQ(xGetAndOpenFile(&F, 1, Name, "com"), 0);
    EXPECT_EQ(Out.Take(), " Name of existing file (*.com) : ");
  }
  {
    Output Out;
    // Here the first line is empty, so the prompt is printed before "[" is read and refused.
    FeedMonitorInput("\n[\n");
    EXPECT_EQ(xGetAndOpenFile(&F, 0, Name, "log"), 0);
    EXPECT_EQ(Out.Take(), "File name : ");
  }
  // Works on an empty directory, which it is because made.com was removed above and dir.log could
  // not be created.
  rmdir(Dir);
}

} // namespace
