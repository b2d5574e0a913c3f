// A connection graph for a test system, written as rows: each process with
// its gates in gate order, and each connection between two of those gates
// with the signals it carries toward each end. The builder makes the
// kernel's records the way a system's structure has them: two per gate
// (inward, outward) and two per connection (toward end B first), the
// outward records of a process's gates as its connection list, and the
// signal sets of a gate as the union of its attachments'.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "kernel/layer/layer.h"

namespace stacktest {

// Signals given one by one or as sets (xSignals).
class Signals {
 public:
  Signals() = default;
  Signals(std::initializer_list<xSignalIdNode> List) : List_(List) {}
  template <size_t N>
  Signals(const xSignalSet<N> &Set) : List_(Set.begin(), Set.end()) {}
  Signals &operator+=(const Signals &More) {
    for (xSignalIdNode S : More.List_) Add(S);
    return *this;
  }
  void Add(xSignalIdNode S) {
    for (xSignalIdNode T : List_)
      if (T == S) return;
    List_.push_back(S);
  }
  const std::vector<xSignalIdNode> &List() const { return List_; }

 private:
  std::vector<xSignalIdNode> List_;
};
inline Signals operator+(Signals A, const Signals &B) { return A += B; }

class Structure {
 public:
  // The gates of a process, in gate order.
  void Gates(xPrsIdStruct &Process, std::initializer_list<const char *> Names);
  // A connection of class Class (xChannelEC or xSignalrouteEC) named Name,
  // child of Scope, from gate GateA of A to gate GateB of B.
  void Connect(xEntityClassType Class, const char *Name, xIdNode Scope, xPrsIdStruct &A,
               const char *GateA, xPrsIdStruct &B, const char *GateB, const Signals &ToB,
               const Signals &ToA);
  // Makes the records' lists and each process's connection list; then
  // registers the connections and the gates (after their processes, which
  // must be registered first).
  void Build();
  void Register();

 private:
  struct Record {
    xChannelIdStruct R{};
    std::vector<xSignalIdNode> Set;
    std::vector<xIdNode> To;
  };
  struct Gate {
    xPrsIdStruct *Process;
    std::string Name;
    Record In, Out;
  };
  struct Connection {
    std::string Name;
    Record ToB, ToA;
  };
  Gate &GateOf(xPrsIdStruct &Process, const char *Name);
  static void Close(Record &R);

  std::deque<Gate> Gates_;
  std::deque<Connection> Connections_;
  std::deque<std::vector<xIdNode>> ProcessLists_;
  std::vector<xPrsIdStruct *> Processes_;
};

} // namespace stacktest
