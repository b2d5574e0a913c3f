// The fixture of the call-control subtypes' tests: the front-end link on
// real pipes (frontend_fixture.h) and a transcript runner.
//
// A transcript is a text file of lines, run in order:
//   "> line"        a line the front end writes (the user's side);
//   "@ signal text" the access point sends signal with the parameter read
//                   from text (the kernel's notation) to the call control
//                   of the message's call reference, or the new one
//                   (create_icc_req and reset_calls: to the newest
//                   coordination);
//   "+ seconds"     the clock moves on, the timers due expire;
//   "< line"        a line the simulator answers with;
//   "= entry"       what a double received (ps_system.h's log).
// After each of the first three the answers come in that order: the lines
// out, then the doubles' entries. "#" starts a comment, blank lines are
// passed over, "$NODE" stands for the node number, trailing blanks are not
// compared.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/q2971/partyscen/ps_system.h"
#include "tests/q2971/frontend/frontend_fixture.h"
#include "tests/support/kernel_run.h"

class PartyScen : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    partyscen::Reset();
  }

  static std::string Trimmed(std::string L) {
    while (!L.empty() && (L.back() == ' ' || L.back() == '\t' || L.back() == '\r')) L.pop_back();
    return L;
  }
  static std::string NodeText() { return std::to_string(xGlobalNodeNumber()); }

  // The lines the environment's signals give, each signal released.
  std::vector<std::string> Answers() {
    xPrsNode Env = Environment();
    while (Env->InputPort.Suc != &Env->InputPort) {
      xSignalNode S = Env->InputPort.Suc;
      xRemoveFromQueue(S);
      xFrontEndOutput(S);
      xReleaseSignal(&S);
    }
    std::vector<std::string> Lines;
    std::istringstream In(Written());
    for (std::string L; std::getline(In, L);) Lines.push_back(Trimmed(L));
    return Lines;
  }
  // One line in from the front end, the system run, the lines out.
  std::vector<std::string> Line(const std::string &L) {
    Write(L + "\n");
    xInEnv();
    RunReady();
    return Answers();
  }
  // The call reference of a message's text "(. cr ...".
  static SDL_Integer CrOf(const std::string &Text) {
    const size_t At = Text.find_first_of("-0123456789");
    return At == std::string::npos ? 0 : std::stoi(Text.substr(At));
  }
  // The access point's request, the system run, the lines out.
  std::vector<std::string> Ask(const std::string &Signal, const std::string &Text) {
    const bool ToCoord = Signal == "create_icc_req" || Signal == "reset_calls";
    xPrsNode To = ToCoord ? partyscen::NewestCoord() : partyscen::CallFor(CrOf(Text));
    EXPECT_NE(To, nullptr) << Signal;
    if (To == nullptr) return {};
    EXPECT_TRUE(partyscen::Request(To, Signal, Text)) << Signal << " " << Text;
    RunReady();
    return Answers();
  }
  // The clock moved on by Seconds, the lines out.
  std::vector<std::string> Wait(int Seconds) {
    RunUntil(After(Seconds));
    RunReady();
    return Answers();
  }
  // The transcript's own text, and what the system made of its input
  // lines in the same form.
  void RunTranscript(const std::string &Name, std::string *Want, std::string *Got) {
    std::ifstream F(std::string(PS_TRANSCRIPTS) + "/" + Name);
    ASSERT_TRUE(F.good()) << Name;
    for (std::string L; std::getline(F, L);) {
      L = Trimmed(L);
      if (L.empty() || L[0] == '#') continue;
      for (size_t P; (P = L.find("$NODE")) != std::string::npos;) L.replace(P, 5, NodeText());
      *Want += L + "\n";
      if (L.size() < 2 || L[1] != ' ') continue;
      std::vector<std::string> Out;
      const std::string Rest = L.substr(2);
      if (L[0] == '>') {
        Out = Line(Rest);
      } else if (L[0] == '@') {
        const size_t Sp = Rest.find(' ');
        Out = Ask(Rest.substr(0, Sp), Sp == std::string::npos ? "" : Rest.substr(Sp + 1));
      } else if (L[0] == '+') {
        Out = Wait(std::stoi(Rest));
      } else {
        continue;
      }
      *Got += L + "\n";
      for (const std::string &A : Out) *Got += "< " + A + "\n";
      for (const std::string &E : partyscen::TakeLog()) *Got += "= " + E + "\n";
    }
  }
};
