// The coordination's scenarios as front-end line transcripts: each file of
// transcripts/ is written in line by line, and the lines the simulator
// answers with must be the file's.
#include "tests/q2971/coord/coord_fixture.h"

namespace {

class TranscriptTest : public CoordTest, public testing::WithParamInterface<const char *> {};

TEST_P(TranscriptTest, AnswersAsWritten) {
  std::string Want, Got;
  RunTranscript(GetParam(), &Want, &Got);
  EXPECT_EQ(Got, Want);
}

INSTANTIATE_TEST_SUITE_P(Coordination, TranscriptTest,
                         testing::Values("startup.txt", "link.txt", "unknown_cr.txt",
                                         "global_cr.txt", "test_purpose.txt"),
                         [](const testing::TestParamInfo<const char *> &I) {
                           std::string N = I.param;
                           N = N.substr(0, N.find('.'));
                           for (char &C : N)
                             if (C == '_') C = 'X';
                           return N;
                         });

} // namespace
