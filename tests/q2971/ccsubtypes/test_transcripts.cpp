// The call controls' scenarios as transcripts: the user's lines through the
// front-end link and the coordination, the access point's requests, the
// clock, and what the doubles of the access point and the parties receive.
#include "tests/q2971/ccsubtypes/sub_fixture.h"

namespace {

class SubTranscriptTest : public SubTest, public testing::WithParamInterface<const char *> {};

TEST_P(SubTranscriptTest, AnswersAsWritten) {
  std::string Want, Got;
  RunTranscript(GetParam(), &Want, &Got);
  EXPECT_EQ(Got, Want);
}

INSTANTIATE_TEST_SUITE_P(CallControls, SubTranscriptTest,
                         testing::Values("offered.txt", "originated.txt", "timers.txt", "edges.txt",
                                         "clearing.txt"),
                         [](const testing::TestParamInfo<const char *> &I) {
                           std::string N = I.param;
                           N = N.substr(0, N.find('.'));
                           for (char &C : N)
                             if (C == '_') C = 'X';
                           return N;
                         });

} // namespace
