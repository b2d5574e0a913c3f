// In-process tests of the runtime on the test suite: the suite installed and initialised once
// (in a private directory with its parameter file and trace file), and a frame around every
// test so that its temporary values go when it ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "suite-runtime/adaptor.h"
#include "tests/suite-runtime/testsuite/testsuite.h"
#include "tests/toolbus/testkit.h"

namespace suitetest {

// What a piece of code writes on a standard stream (1 or 2) while it runs.
class Capture {
 public:
  explicit Capture(int fd) : fd_(fd) {
    std::fflush(fd == 1 ? stdout : stderr);
    char name[] = "/tmp/qrvcapture.XXXXXX";
    file_ = mkstemp(name);
    unlink(name);
    saved_ = dup(fd);
    dup2(file_, fd);
  }
  ~Capture() { text(); }
  std::string text() {
    if (saved_ >= 0) {
      std::fflush(fd_ == 1 ? stdout : stderr);
      dup2(saved_, fd_);
      close(saved_);
      saved_ = -1;
      lseek(file_, 0, SEEK_SET);
      char chunk[4096];
      ssize_t n;
      while ((n = read(file_, chunk, sizeof chunk)) > 0)
        text_.append(chunk, static_cast<size_t>(n));
      close(file_);
    }
    return text_;
  }

 private:
  int fd_;
  int file_ = -1;
  int saved_ = -1;
  std::string text_;
};

// The directory of the in-process runs.
const std::string &UnitDirectory();

// The trace file's records written since the last call of TraceRestart (the next record empties
// the file).
void TraceRestart();
std::string TraceText();

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { VcMkFrame(); }
  void TearDown() override { VcFreeFrame(); }
};

inline VcType *SuiteType(const char *name) { return IcSymTabStr2Type(name); }

} // namespace suitetest
