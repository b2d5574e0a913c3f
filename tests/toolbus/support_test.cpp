// The support library: paths, error texts, counted buffers.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "toolbus/sucfile.h"
#include "toolbus/sucpath.h"
#include "toolbus/suerr.h"
#include "toolbus/sumem.h"

namespace {

// Checks the support library's helpers for paths, error texts and buffers, mostly by tables of an
// input and its expected result. What matters to a caller besides the text is ownership: the
// results of SUExtractDirname and SUFileGetCWD are freed with free, those of SUBuildPathname are
// not, and buffers from SMAlloc go back through SMFree.
struct DirnameCase {
  const char *path;
  const char *directory;
};

TEST(SUExtractDirname, GivesTheDirectoryPart) {
  const DirnameCase cases[] = {
      {"/usr/lib/prog", "/usr/lib/"},
      {"bin/prog", "bin/"},
      {"prog", ""},
      {"/prog", "/"},
      {"./prog", ""},             // "." components are dropped
      {"../bin/prog", "../bin/"}, // ".." stays
      {"a//b///c", "a/b/"},       // runs of slashes count as one
      {"/a/./b/c", "/a/b/"},
      {"/usr/lib/", "/usr/lib/"},
      {"  /x/y", "/x/"}, // leading blanks are skipped
      {"", ""},          // does not parse: a copy of the argument
      {"   ", "   "},
  };
  for (const DirnameCase &c : cases) {
    char *directory = SUExtractDirname(c.path);
    EXPECT_STREQ(directory, c.directory) << "path \"" << c.path << "\"";
    std::free(directory);
  }
  // A null path gives an allocated empty string and not null, so every result can be freed alike.
  char *none = SUExtractDirname(nullptr);
  EXPECT_STREQ(none, "");
  std::free(none);
}

TEST(SUBuildPathname, InsertsOneSlash) {
  EXPECT_STREQ(SUBuildPathname("/usr/", "prog"), "/usr/prog");
  EXPECT_STREQ(SUBuildPathname("/usr", "prog"), "/usr/prog");
  EXPECT_STREQ(SUBuildPathname("/", "prog"), "/prog");
}

TEST(SUBuildPathname, CutsWhatDoesNotFitItsBuffer) {
  // Twice the buffer's size, so the result fills it up to the last byte, which holds the closing
  // zero.
  std::string longName(SUPathBufferSize * 2, 'n');
  EXPECT_EQ(std::strlen(SUBuildPathname("/d", longName.c_str())),
            static_cast<size_t>(SUPathBufferSize - 1));
}

TEST(SUFileGetCWD, IsTheWorkingDirectory) {
  char expected[4096];
  ASSERT_NE(getcwd(expected, sizeof expected), nullptr);
  // Starts out non-null to show that success sets the error to null instead of leaving it alone.
  const char *error = "unset";
  char *cwd = SUFileGetCWD(&error);
  ASSERT_NE(cwd, nullptr);
  EXPECT_STREQ(cwd, expected);
  EXPECT_EQ(error, nullptr);
  std::free(cwd);
}

TEST(SUGetOSErrorString, KnowsOnlyTheSystemsNumbers) {
  EXPECT_STREQ(SUGetOSErrorString(0), "unknown error");
  EXPECT_STREQ(SUGetOSErrorString(-3), "unknown error");
  EXPECT_STREQ(SUGetOSErrorString(100000), "unknown error");
  EXPECT_STREQ(SUGetOSErrorString(ENOENT), std::strerror(ENOENT));
}

TEST(SUGetErrorString, SearchesTheTableFromItsThirdRow) {
  const struct {
    int code;
    const char *text;
  } cases[] = {
      {1105, "Internal broker error send"}, // two rows carry 1105: the first wins
      {1001, "Not connected to broker"},
      {1007, "Cannot find a temorary directory"},
      {3001, "Error when writing information "},          // the last row
      {1105 + 65536, "Internal broker error send"},       // compared as 16-bit numbers
      {-1, "No explanation available for error code -1"}, // the first two rows are not searched
      {-2, "No explanation available for error code -2"},
      {4711, "No explanation available for error code 4711"},
  };
  // For the 16-bit case, 1105 + 65536 = 66641, whose low 16 bits are 1105 again.
  for (const auto &c : cases) EXPECT_STREQ(SUGetErrorString(c.code), c.text) << c.code;
}

TEST(SMBuffer, AllocatesAndGrowsWithZeros) {
  SMBuffer *buffer = SMAlloc(4);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->size, 4);
  // Built with a length, because a comparison of C strings would stop at the first zero.
  EXPECT_EQ(std::string(buffer->bytes, 4), std::string(4, '\0'));
  std::memcpy(buffer->bytes, "abcd", 4);
  // The block may move, so the returned pointer replaces the old one. Growing from 4 to 10 keeps
  // "abcd" and zeroes the bytes 4 to 9.
  buffer = SMReAlloc(buffer, 10);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->size, 10);
  EXPECT_EQ(std::string(buffer->bytes, 10), std::string("abcd") + std::string(6, '\0'));
  SMFree(buffer);
  // A negative size is refused with null.
  EXPECT_EQ(SMAlloc(-1), nullptr);
}

} // namespace
