// Helpers of the front-end link's tests: a fixture that gives the link two
// real pipes (the test writes the front end's lines into one and reads the
// simulator's lines from the other), the signals that reached the
// environment's input port, and stand-in PIds to number.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "q2971/frontend/frontend.h"
#include "q2971/frontend/literals.h"
#include "tests/q2971/q2971_fixture.h"

// Stand-in PIds of instances of another node: the link compares them and
// never follows their records.
inline SDL_PId FakePId(int I, int InstNr = 1) {
  static char Records[4096];
  return SDL_PId{4711, InstNr, reinterpret_cast<xLocalPIdNode>(&Records[I % 4096])};
}

inline bool SamePId(const SDL_PId &A, const SDL_PId &B) {
  return A.GlobalNodeNr == B.GlobalNodeNr && A.InstNr == B.InstNr && A.LocalPId == B.LocalPId;
}

// The parameter words of a signal record: Count 32-bit words behind the head.
inline Words ParamWords(xSignalNode S, size_t Count) {
  Words W(Count);
  if (Count != 0)
    std::memcpy(W.data(), reinterpret_cast<char *>(S) + sizeof(xSignalStruct),
                Count * sizeof(SDL_Integer));
  return W;
}

// Sets the parameter words of a signal record.
inline void SetParamWords(xSignalNode S, const Words &W) {
  if (!W.empty())
    std::memcpy(reinterpret_cast<char *>(S) + sizeof(xSignalStruct), W.data(),
                W.size() * sizeof(SDL_Integer));
}

class FrontEndTest : public Q2971Test {
 protected:
  int In[2] = {-1, -1};  // the front end writes In[1]; the link reads In[0]
  int Out[2] = {-1, -1}; // the link writes Out[1]; the front end reads Out[0]

  void SetUp() override {
    Q2971Test::SetUp();
    ASSERT_EQ(pipe2(In, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(Out, O_CLOEXEC), 0);
    // The test reads only what is there: a missing line is a failure, not a hang.
    ASSERT_EQ(fcntl(Out[0], F_SETFL, fcntl(Out[0], F_GETFL) | O_NONBLOCK), 0);
    xFrontEndForget();
    xFrontEndSetDescriptors(In[0], Out[1]);
    xInitEnv();
    DrainEnvironment();
  }
  void TearDown() override {
    xCloseEnv();
    if (In[1] >= 0) close(In[1]);
    if (Out[0] >= 0) close(Out[0]);
    DrainEnvironment();
    xFrontEndForget();
    Q2971Test::TearDown();
  }

  // What the link wrote to the front end so far.
  std::string Written() {
    std::string R;
    char B[4096];
    ssize_t N;
    while ((N = read(Out[0], B, sizeof B)) > 0) R.append(B, static_cast<size_t>(N));
    return R;
  }
  void Write(const std::string &Text) {
    ASSERT_EQ(write(In[1], Text.data(), Text.size()), static_cast<ssize_t>(Text.size()));
  }

  static xPrsNode Environment() { return xSysD.EnvPId.LocalPId->PrsP; }
  // The names of the signals in the environment's port, taken out of it.
  static std::vector<std::string> TakeEnvironment() {
    std::vector<std::string> Names;
    xPrsNode Env = Environment();
    while (Env->InputPort.Suc != &Env->InputPort) {
      xSignalNode S = Env->InputPort.Suc;
      Names.push_back(S->NameNode->Id.Name);
      xRemoveFromQueue(S);
      xReleaseSignal(&S);
    }
    return Names;
  }
  static void DrainEnvironment() { TakeEnvironment(); }
};
