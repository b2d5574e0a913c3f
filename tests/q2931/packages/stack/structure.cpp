/*
 * Builds linked kernel records from rows of gates and connections. Gates and Connect only fill
 * vectors and link record addresses; Build ends those vectors with null and publishes raw pointers
 * into them, and Register then passes the record pairs on. Both gates must be declared before
 * Connect names them, and Build runs once, with no rows added afterwards.
 */
#include "tests/q2931/packages/stack/structure.h"

#include <cstdio>
#include <cstdlib>

namespace stacktest {

namespace {
void Union(std::vector<xSignalIdNode> &Into, const Signals &More) {
  for (xSignalIdNode S : More.List()) {
    bool Present = false;
    for (xSignalIdNode T : Into) Present = Present || T == S;
    if (!Present) Into.push_back(S);
  }
}
} // namespace

void Structure::Gates(xPrsIdStruct &Process, std::initializer_list<const char *> Names) {
  Processes_.push_back(&Process);
  for (const char *Name : Names) {
    Gate &G = Gates_.emplace_back();
    G.Process = &Process;
    G.Name = Name;
  }
}

Structure::Gate &Structure::GateOf(xPrsIdStruct &Process, const char *Name) {
  for (Gate &G : Gates_)
    if (G.Process == &Process && G.Name == Name) return G;
  fprintf(stderr, "test structure: %s has no gate %s\n", Process.Id.Name, Name);
  std::abort();
}

void Structure::Connect(xEntityClassType Class, const char *Name, xIdNode Scope, xPrsIdStruct &A,
                        const char *GateA, xPrsIdStruct &B, const char *GateB, const Signals &ToB,
                        const Signals &ToA) {
  Connection &C = Connections_.emplace_back();
  C.Name = Name;
  Gate &GA = GateOf(A, GateA);
  Gate &GB = GateOf(B, GateB);
  for (Record *R : {&C.ToB, &C.ToA}) R->R.Id = xIdStruct{Class, nullptr, nullptr, Scope, nullptr};
  Union(C.ToB.Set, ToB);
  Union(C.ToA.Set, ToA);
  // These addresses stay valid as rows are added, because appending to a deque does not move its
  // elements.
  C.ToB.To.push_back(&GB.In.R.Id);
  C.ToA.To.push_back(&GA.In.R.Id);
  GA.Out.To.push_back(&C.ToB.R.Id);
  GB.Out.To.push_back(&C.ToA.R.Id);
  // What leaves A enters B. Two connections carrying {S1, S2} and {S2, S3} away from one gate give
  // its Out set {S1, S2, S3}.
  Union(GA.Out.Set, ToB);
  Union(GA.In.Set, ToA);
  Union(GB.Out.Set, ToA);
  Union(GB.In.Set, ToB);
}

void Structure::Close(Record &R) {
  // The terminators go in before data() is taken, since push_back may reallocate.
  R.Set.push_back(nullptr);
  R.To.push_back(nullptr);
  R.R.SignalSet = R.Set.data();
  R.R.ToId = R.To.data();
}

void Structure::Build() {
  for (Connection &C : Connections_) {
    C.ToB.R.Id.Name = C.Name.c_str();
    C.ToA.R.Id.Name = C.Name.c_str();
    C.ToB.R.Reverse = &C.ToA.R;
    C.ToA.R.Reverse = &C.ToB.R;
    Close(C.ToB);
    Close(C.ToA);
  }
  for (Gate &G : Gates_) {
    for (Record *R : {&G.In, &G.Out})
      R->R.Id = xIdStruct{xGateEC, nullptr, nullptr, &G.Process->Id, G.Name.c_str()};
    G.In.To.push_back(&G.Process->Id);
    G.In.R.Reverse = &G.Out.R;
    G.Out.R.Reverse = &G.In.R;
    Close(G.In);
    Close(G.Out);
  }
  for (xPrsIdStruct *P : Processes_) {
    std::vector<xIdNode> &L = ProcessLists_.emplace_back();
    for (Gate &G : Gates_)
      if (G.Process == P) L.push_back(&G.Out.R.Id);
    // A process declared with no gates still gets a valid list, holding just the null.
    L.push_back(nullptr);
    P->ToId = L.data();
  }
}

void Structure::Register() {
  for (Connection &C : Connections_) xRegister(C.ToB.R, C.ToA.R);
  for (Gate &G : Gates_) xRegister(G.In.R, G.Out.R);
}

} // namespace stacktest
