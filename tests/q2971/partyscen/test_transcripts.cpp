// Point-to-multipoint calls as transcripts: the user's lines through the
// front-end link and the coordination, the access point's requests and what
// the access point's double receives, with the real call and party
// controls in between.
#include "tests/q2971/partyscen/ps_fixture.h"

namespace {

class PartyScenTranscriptTest : public PartyScen,
                                public testing::WithParamInterface<const char *> {};

TEST_P(PartyScenTranscriptTest, AnswersAsWritten) {
  std::string Want, Got;
  RunTranscript(GetParam(), &Want, &Got);
  EXPECT_EQ(Got, Want);
}

INSTANTIATE_TEST_SUITE_P(Parties, PartyScenTranscriptTest,
                         testing::Values("offered.txt", "added_offered.txt", "added_originated.txt",
                                         "drop_collision.txt"),
                         [](const testing::TestParamInfo<const char *> &I) {
                           std::string N = I.param;
                           N = N.substr(0, N.find('.'));
                           for (char &C : N)
                             if (C == '_') C = 'X';
                           return N;
                         });

} // namespace
