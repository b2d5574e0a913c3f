// A system's structure as one table in insertion order: the system, its
// blocks and instance sets, their gates, and the channels and signal routes
// between gates (or between a gate and the environment), each with the
// signals it carries toward either end. One engine makes the kernel's
// records from the table:
//
//   - two records per gate: the inward one reaches what lies inside its
//     block (the inner attachments) or its process; the outward one the
//     connection attached outside. A gate carries in each direction the
//     union of what its attachments carry that way, and what the gate row
//     declares itself (a gate that no connection attaches keeps those sets);
//   - two records per channel or route, the direction toward end B first;
//   - the connection lists: a system's holds the toward-B records of its
//     channels; a block's the toward-B records of its channels or routes,
//     then its instance sets, then the outward records of its gates; a
//     process's the outward records of all its gates, in gate order.
//
// Register() then inserts the nodes in the table's order (a gate's inward
// record followed by its outward record, a connection's toward-B record
// followed by its toward-A record), registers the exported procedures and
// creates the initial instances, each where its row stands.
//
//   xStructure S;
//   S.Node(ySysR_Sys);
//   S.Connection(xChannelEC, "C", ySysR_Sys, xEnd::Gate(yBlkR_B, "G"), xEnd::Env(),
//                {&ySigR_Out}, {&ySigR_In});
//   S.Node(yBlkR_B).Gate(yBlkR_B, "G");
//   ...
//   S.Build(); S.Register();
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "kernel/layer/layer.h"

// A set of signals, made of signals and of other sets; a signal is in it
// once, in the order it was first added.
class xSignalList {
 public:
  xSignalList() = default;
  xSignalList(std::initializer_list<xSignalIdNode> List) {
    for (xSignalIdNode S : List) Add(S);
  }
  template <size_t N>
  xSignalList(const xSignalSet<N> &Set) {
    for (xSignalIdNode S : Set) Add(S);
  }
  xSignalList &operator+=(const xSignalList &More) {
    for (xSignalIdNode S : More.List_) Add(S);
    return *this;
  }
  void Add(xSignalIdNode S);
  const std::vector<xSignalIdNode> &List() const { return List_; }
  size_t size() const { return List_.size(); }

 private:
  std::vector<xSignalIdNode> List_;
};
inline xSignalList operator+(xSignalList A, const xSignalList &B) { return A += B; }

// One end of a connection: a gate of a block or a process, or the
// environment.
struct xEnd {
  xIdNode Owner = nullptr; // null: the environment
  const char *GateName = nullptr;
  static xEnd Env() { return {}; }
  template <class D>
  static xEnd Gate(D &Of, const char *Name) {
    return {&Of.Id, Name};
  }
};

// Whether the exporter's service of a remote call may make a remote call
// itself (the default) or makes none.
enum class xService { MayCallRemotely, NoRemoteCall };

class xStructure {
 public:
  // A descriptor (system, block, instance set, or a child of one such as
  // its start-up signal), inserted here.
  template <class D>
  xStructure &Node(D &Desc) {
    return NodeAt(&Desc.Id);
  }
  // A gate of a block or instance set, with the sets it declares itself.
  template <class D>
  xStructure &Gate(D &Owner, const char *Name, const xSignalList &In = {},
                   const xSignalList &Out = {}) {
    return GateAt(&Owner.Id, Name, In, Out);
  }
  // A channel (xChannelEC) or signal route (xSignalrouteEC) named Name in
  // Scope, between ends A and B.
  template <class D>
  xStructure &Connection(xEntityClassType Kind, const char *Name, D &Scope, xEnd A, xEnd B,
                         const xSignalList &ToB, const xSignalList &ToA) {
    return ConnectionAt(Kind, Name, &Scope.Id, A, B, ToB, ToA);
  }
  // The instance set exports the remote procedure (its head of the list).
  // With xService::NoRemoteCall the set's service of a call makes no
  // remote call itself, and an instance that waits for a reply may serve
  // the call in the meantime (xKernelSettings::ServeCallsWhileWaiting):
  // say so for the procedures that answer from what the instance holds,
  // such as whatRestartState of a restart process:
  //   S.Exports(yPrsR_IORestart, yRPCR_..._whatrestartstate, xService::NoRemoteCall);
  xStructure &Exports(xPrsIdStruct &Set, xRemotePrdIdStruct &Remote,
                      xService Service = xService::MayCallRemotely);
  // An initial instance of the set, created with a start-up signal of
  // StartUp (no parameters), NULL as sender and receiver.
  xStructure &Create(xPrsIdStruct &Set, xSignalIdStruct &StartUp);
  // A step of the initialiser that runs at this point of the insertion (a
  // package initialiser after the system node, say).
  xStructure &Call(void (*Step)());

  // Makes the records, their lists and the connection lists; a gate or end
  // that the table does not declare is a fault of the table, reported on
  // stderr, and ends the program.
  void Build();
  void Register();

  // The toward-B record of a connection (for the environment's list), the
  // inward or outward record of a gate.
  xChannelIdNode ToB(const char *Connection, xIdNode Scope);
  xChannelIdNode ToA(const char *Connection, xIdNode Scope);

 private:
  struct Record {
    xChannelIdStruct R{};
    xSignalList Set;
    std::vector<xIdNode> To;
    std::vector<xSignalIdNode> SetCells;
  };
  struct GateRec {
    xIdNode Owner;
    std::string Name;
    Record In, Out;
  };
  struct ConnRec {
    std::string Name;
    xIdNode Scope;
    xEntityClassType Kind;
    xEnd A, B;
    Record ToB, ToA;
  };
  struct Exported {
    xRemotePrdListStruct Entry{};
    xRemotePrdIdStruct *Remote;
  };
  enum class RowKind { Node, Gate, Connection, Exports, Create, Call };
  struct Row {
    RowKind Kind;
    xIdNode Node = nullptr;
    size_t Index = 0;
    xSignalIdStruct *StartUp = nullptr;
    void (*Step)() = nullptr;
  };

  xStructure &NodeAt(xIdNode Node);
  xStructure &GateAt(xIdNode Owner, const char *Name, const xSignalList &In,
                     const xSignalList &Out);
  xStructure &ConnectionAt(xEntityClassType Kind, const char *Name, xIdNode Scope, xEnd A, xEnd B,
                           const xSignalList &ToB, const xSignalList &ToA);
  GateRec &GateOf(const xEnd &E);
  ConnRec &ConnectionNamed(const char *Name, xIdNode Scope);
  // The records of connection C and its ends: the direction toward end E.
  void Attach(ConnRec &C, const xEnd &E, Record &Toward, Record &Away);
  static void Close(Record &R);

  std::vector<Row> Rows_;
  std::deque<GateRec> Gates_;
  std::deque<ConnRec> Connections_;
  std::deque<Exported> Exports_;
  std::deque<std::vector<xIdNode>> Lists_;
};
