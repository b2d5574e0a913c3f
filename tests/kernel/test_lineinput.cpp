// Command lines from command files and from the user-interface tool.
#include <cstdlib>
#include <unistd.h>

#include "kernel/krnio.h"
#include "toolbus/krnpost.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// A command file with the given contents, opened for reading.
FILE *CommandFile(const std::string &Contents) {
  char Name[] = "/tmp/qrv_cmdXXXXXX";
  int Fd = mkstemp(Name);
  EXPECT_GE(Fd, 0);
  EXPECT_EQ(write(Fd, Contents.data(), Contents.size()), static_cast<ssize_t>(Contents.size()));
  close(Fd);
  FILE *F = fopen(Name, "r");
  unlink(Name);
  return F;
}

std::vector<std::string> LinesOf(const std::string &Contents, int Count) {
  xPushIncludeFile(CommandFile(Contents));
  std::vector<std::string> Lines;
  testing::internal::CaptureStdout();
  for (int I = 0; I < Count; ++I) {
    xNextLine();
    Lines.push_back(xSysD.LineBuffer);
  }
  testing::internal::GetCapturedStdout();
  return Lines;
}

TEST(LineInput, CommandFileLines) {
  struct Case {
    const char *Name;
    std::string Contents;
    std::vector<std::string> Lines;
  } Cases[] = {
      {"plain lines", "go\nnext\n", {"go\n", "next\n"}},
      {"last line without newline", "go\nquit", {"go\n", "quit\n"}},
      {"carriage return before newline", "go\r\nnext\r\n", {"go\n", "next\n"}},
      {"blank last line is the command -", "go\n   \t\n", {"go\n", "-\n"}},
      {"blank last line without newline", "go\n  ", {"go\n", "-\n"}},
      {"blank line inside stays empty", "\ngo\n", {"\n", "go\n"}},
  };
  for (const Case &C : Cases) {
    EXPECT_EQ(LinesOf(C.Contents, static_cast<int>(C.Lines.size())), C.Lines) << C.Name;
    EXPECT_EQ(xSysD.IncludeFile, nullptr) << C.Name << ": the file is closed at its end";
  }
}

// A command file's line longer than the line buffer is refused whole, as
// one of standard input is: no part of it runs as a command, and the line
// after it is read next.
TEST(LineInput, OverlongLineOfACommandFileIsSkippedWhole) {
  const std::string Refused = "******* Line too long, maximum is 4999 characters: skipped\n";
  const std::string Longest(4999, 'x');
  struct Case {
    const char *Name;
    std::string Contents;
    std::string Line;    // the line read
    std::string Printed; // what the reading printed
  } Cases[] = {
      {"the longest line", Longest + "\nnext\n", Longest + "\n", Longest + "\n"},
      {"the longest line with a carriage return", Longest + "\r\nnext\n", Longest + "\n",
       Longest + "\n"},
      {"the longest line at the end", Longest, Longest + "\n", Longest + "\n"},
      {"one character more", std::string(5000, 'x') + "\nnext\n", "next\n", Refused + "next\n"},
      {"a command behind blanks beyond the limit",
       "Now" + std::string(4996, ' ') + "Next-Transition\nnext\n", "next\n", Refused + "next\n"},
      {"much longer", std::string(200000, 'y') + "\nnext\n", "next\n", Refused + "next\n"},
  };
  for (const Case &C : Cases) {
    xPushIncludeFile(CommandFile(C.Contents));
    testing::internal::CaptureStdout();
    xNextLine();
    std::string Printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string(xSysD.LineBuffer), C.Line) << C.Name;
    EXPECT_EQ(Printed, C.Printed) << C.Name;
    xCloseAllIncludeFiles();
  }
  // An overlong last line closes the file, and the line comes from the
  // file that included it.
  xPushIncludeFile(CommandFile("outer\n"));
  xPushIncludeFile(CommandFile(std::string(6000, 'z')));
  testing::internal::CaptureStdout();
  xNextLine();
  std::string Printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::string(xSysD.LineBuffer), "outer\n");
  EXPECT_EQ(Printed, Refused + "outer\n");
  EXPECT_EQ(xSysD.IncludeFile, nullptr);
}

TEST(LineInput, LinesFromACommandFileAreEchoed) {
  xPushIncludeFile(CommandFile("list-ready-queue\n"));
  testing::internal::CaptureStdout();
  xNextLine();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "list-ready-queue\n");
}

TEST(LineInput, NestedCommandFileResumesTheOuterOne) {
  xPushIncludeFile(CommandFile("outer1\nouter2\n"));
  testing::internal::CaptureStdout();
  xNextLine();
  xPushIncludeFile(CommandFile("inner\n"));
  xNextLine();
  std::string Inner = xSysD.LineBuffer;
  xNextLine();
  std::string Outer = xSysD.LineBuffer;
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Inner, "inner\n");
  EXPECT_EQ(Outer, "outer2\n");
  EXPECT_EQ(xSysD.IncludeFile, nullptr);
}

TEST(LineInput, ToolCommandsJoinAndReplace) {
  int Saved = xLinkD.UIToolPid;
  xLinkD.UIToolPid = 77;
  testing::internal::CaptureStdout();
  // From the attached tool, a piece without a final newline waits for more.
  xHandleSimUIMessage(77, "next-", 6);
  EXPECT_EQ(xSysD.UICommandPending, 0);
  xHandleSimUIMessage(77, "transition\n", 12);
  EXPECT_EQ(xSysD.UICommandPending, 1);
  EXPECT_STREQ(xSysD.UICommand, "next- transition\n");
  // A second command before the first was read replaces it.
  xHandleSimUIMessage(12, "go", 3);
  std::string Out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Out, "******* Previous command is lost:\nnext- transition\n");
  EXPECT_STREQ(xSysD.UICommand, "go\n") << "other senders always complete a command";
  xSysD.UICommand[0] = '\0';
  xSysD.UICommandPending = 0;
  // An overlong command is cut to what fits.
  std::string Long(6000, 'x');
  testing::internal::CaptureStdout();
  xHandleSimUIMessage(12, Long.c_str(), static_cast<int>(Long.size()) + 1);
  Out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Out.rfind("******* Command too long\n", 0), 0u);
  EXPECT_EQ(strlen(xSysD.UICommand), 4999u);
  xSysD.UICommand[0] = '\0';
  xSysD.UICommandPending = 0;
  xLinkD.UIToolPid = Saved;
}

} // namespace
