// Helpers of the monitor tests: giving the scanner its input (a kernel text
// or monitor lines on standard input), capturing what the monitor prints,
// and hanging small fixture trees into the symbol tree for one test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "kernel/krnio.h"
#include "kernel/krnsdl.h"
#include "kernel/notation/scanner.h"
#include "kernel/notation/valnot.h"

// The text is the scanner's input for the object's life, as a broker text is
// while the kernel reads it.
class TextInput {
 public:
  explicit TextInput(std::string Text) : Text_(std::move(Text)) { xBeginTextInput(Text_.c_str()); }
  ~TextInput() { xEndTextInput(); }
  TextInput(const TextInput &) = delete;
  TextInput &operator=(const TextInput &) = delete;

 private:
  std::string Text_;
};

// The monitor line is used up and standard input holds Lines, so the next
// line the scanner needs is the first of them.
inline void FeedMonitorInput(const std::string &Lines) {
  char Path[] = "/tmp/monitor_tests_input_XXXXXX";
  int Fd = mkstemp(Path);
  ASSERT_GE(Fd, 0);
  ASSERT_EQ(write(Fd, Lines.data(), Lines.size()), static_cast<ssize_t>(Lines.size()));
  close(Fd);
  ASSERT_NE(freopen(Path, "r", stdin), nullptr);
  unlink(Path);
  xDiscardStandardInput();
  xSysD.LineBuffer[0] = '\0';
  xSysD.LinePos = 0;
}

// Makes Line the current monitor line, scanned from its start.
inline void SetMonitorLine(const char *Line) {
  ASSERT_LT(strlen(Line), sizeof xSysD.LineBuffer);
  strcpy(xSysD.LineBuffer, Line);
  xSysD.LinePos = 0;
  xSysD.LineSerial = xNewInputSerial();
}

// What the monitor prints (through xPrintString, to standard output) while
// the object lives, up to Take. Checks belong after Take: a failure message
// printed while the capture runs would end up in the captured text.
class Output {
 public:
  Output() { testing::internal::CaptureStdout(); }
  // What was not taken (a failure message of the test among it) goes to
  // standard error.
  ~Output() {
    if (!Taken_) fputs(testing::internal::GetCapturedStdout().c_str(), stderr);
  }
  std::string Take() {
    fflush(stdout);
    Taken_ = true;
    return testing::internal::GetCapturedStdout();
  }

 private:
  bool Taken_ = false;
};

struct Token {
  int Code;
  std::string Text;
  bool operator==(const Token &O) const { return Code == O.Code && Text == O.Text; }
};
inline std::ostream &operator<<(std::ostream &S, const Token &T) {
  return S << "{" << T.Code << ", \"" << T.Text << "\"}";
}

// All tokens of a kernel text up to its end of input.
inline std::vector<Token> TokensOf(const std::string &Text) {
  TextInput In(Text);
  std::vector<Token> Out;
  static char Buffer[xTokenBufferSize];
  for (int I = 0; I < 1000; ++I) {
    int Code = xScanToken(Buffer);
    if (Code == xxEoF) break;
    Out.push_back({Code, Buffer});
  }
  return Out;
}

// Hangs a node under a parent for the object's life and takes it out again,
// so that the shared symbol tree is as before when the test ends. Nodes are
// hung in order; children of a node must be hung after it.
class TreeGraft {
 public:
  ~TreeGraft() {
    for (auto It = Nodes_.rbegin(); It != Nodes_.rend(); ++It) {
      xIdNode N = *It;
      if (N->Parent == nullptr) continue;
      xIdNode *Link = &N->Parent->First;
      while (*Link != nullptr && *Link != N) Link = &(*Link)->Suc;
      if (*Link == N) *Link = N->Suc;
    }
  }
  void Hang(xIdNode N) {
    xInsertIdNode(N);
    Nodes_.push_back(N);
  }

 private:
  std::vector<xIdNode> Nodes_;
};
