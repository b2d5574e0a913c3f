// The fixture of the coordination tests: the front-end link on real pipes
// (frontend_fixture.h), and a transcript runner that writes lines in as
// the front end would, runs the system until nothing is ready, and turns
// every signal that reached the environment into its line.
//
// A transcript is a text file: "> line" is a line the front end writes,
// "< line" a line the simulator answers with, in order; "#" starts a
// comment and blank lines are passed over. "$NODE" stands for the node
// number of the output lines. Trailing blanks are not compared.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/q2971/coord/coord_system.h"
#include "tests/q2971/frontend/frontend_fixture.h"
#include "tests/support/kernel_run.h"

class CoordTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    coordtest::TakeLog();
    coordtest::RestartState = 0;
    coordtest::CrossWait = false;
    coordtest::HoldPartner = false;
    coordtest::RestartOnCnf = false;
    coordtest::AcknowledgeRestarts = false;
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
  // The transcript run: the file's own text, and what the system made of
  // its input lines in the same form.
  void RunTranscript(const std::string &Name, std::string *Want, std::string *Got) {
    std::ifstream F(std::string(COORD_TRANSCRIPTS) + "/" + Name);
    ASSERT_TRUE(F.good()) << Name;
    for (std::string L; std::getline(F, L);) {
      L = Trimmed(L);
      if (L.empty() || L[0] == '#') continue;
      for (size_t P; (P = L.find("$NODE")) != std::string::npos;) L.replace(P, 5, NodeText());
      *Want += L + "\n";
      if (L.rfind("> ", 0) != 0) continue;
      *Got += L + "\n";
      for (const std::string &A : Line(L.substr(2))) *Got += "< " + A + "\n";
    }
  }
  // The coordination that the last init_trunk_req created.
  static xPrsNode NewestCoord() { return coordtest::Coords().back(); }
  // A new trunk: init_trunk_req in, init_trunk_cnf out; its coordination.
  xPrsNode StartTrunk(const char *Trunk = "trunkA", const char *Rpt = "tb_ref_point") {
    std::vector<std::string> Out = Line(std::string("init_trunk_req 0 0 0 0 ") + Trunk + " " + Rpt);
    EXPECT_EQ(Out.size(), 1u);
    coordtest::TakeLog();
    return NewestCoord();
  }
};
