/*
 * Turns a table of declared rows into linked channel records and then inserts them into the
 * kernel. The declaring calls only append rows and records, so a connection may name a gate that
 * is declared later. Build resolves the gate names, merges signal sets and fixes the
 * null-terminated arrays; Register then replays the rows in order. Records hold pointers into this
 * object's strings and vectors, so it must outlive their use, and Build is to run once, after the
 * last declaration and before Register.
 */
#include "kernel/layer/structure.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// A linear search keeps first-added order: adding B, C to the set A, B gives A, B, C.
void xSignalList::Add(xSignalIdNode S) {
  for (xSignalIdNode T : List_)
    if (T == S) return;
  List_.push_back(S);
}

namespace {
// Does not return, which is why the lookups below need no result after calling it. With an owner
// the name reads as "B.G", without one as "G".
[[noreturn]] void xTableFault(const char *What, const char *Owner, const char *Name) {
  fprintf(stderr, "system structure: %s %s%s%s is not declared\n", What,
          Owner != nullptr ? Owner : "", Owner != nullptr ? "." : "", Name);
  std::abort();
}

bool xIsProcessSet(xIdNode N) { return N->EC == xProcessEC || N->EC == xProcessTypeEC; }
} // namespace

xStructure &xStructure::NodeAt(xIdNode Node) {
  Rows_.push_back({RowKind::Node, Node});
  return *this;
}

xStructure &xStructure::GateAt(xIdNode Owner, const char *Name, const xSignalList &In,
                               const xSignalList &Out) {
  // The deque keeps this record in place as more are added, so addresses taken from it stay valid;
  // the row refers to it by index.
  GateRec &G = Gates_.emplace_back();
  G.Owner = Owner;
  G.Name = Name;
  G.In.Set = In;
  G.Out.Set = Out;
  Rows_.push_back({RowKind::Gate, Owner, Gates_.size() - 1});
  return *this;
}

xStructure &xStructure::ConnectionAt(xEntityClassType Kind, const char *Name, xIdNode Scope, xEnd A,
                                     xEnd B, const xSignalList &ToB, const xSignalList &ToA) {
  ConnRec &C = Connections_.emplace_back();
  C.Name = Name;
  C.Scope = Scope;
  C.Kind = Kind;
  C.A = A;
  C.B = B;
  C.ToB.Set = ToB;
  C.ToA.Set = ToA;
  Rows_.push_back({RowKind::Connection, Scope, Connections_.size() - 1});
  return *this;
}

xStructure &xStructure::Exports(xPrsIdStruct &Set, xRemotePrdIdStruct &Remote, xService Service) {
  Exported &E = Exports_.emplace_back();
  E.Entry.Exporter = &Set;
  E.Entry.ServedWhileWaiting = Service == xService::NoRemoteCall;
  E.Remote = &Remote;
  Rows_.push_back({RowKind::Exports, &Set.Id, Exports_.size() - 1});
  return *this;
}

xStructure &xStructure::Create(xPrsIdStruct &Set, xSignalIdStruct &StartUp) {
  Rows_.push_back({RowKind::Create, &Set.Id, 0, &StartUp});
  return *this;
}

xStructure &xStructure::Call(void (*Step)()) {
  Rows_.push_back({RowKind::Call, nullptr, 0, nullptr, Step});
  return *this;
}

xStructure::GateRec &xStructure::GateOf(const xEnd &E) {
  // Owners match by descriptor address, names by their text. With two equal declarations the first
  // one is found.
  for (GateRec &G : Gates_)
    if (G.Owner == E.Owner && G.Name == E.GateName) return G;
  xTableFault("gate", E.Owner->Name, E.GateName);
}

xStructure::ConnRec &xStructure::ConnectionNamed(const char *Name, xIdNode Scope) {
  for (ConnRec &C : Connections_)
    if (C.Scope == Scope && C.Name == Name) return C;
  xTableFault("connection", Scope->Name, Name);
}

xChannelIdNode xStructure::ToB(const char *Connection, xIdNode Scope) {
  // The address holds before Build too, but the record's identity, signal set and destinations are
  // filled in only there.
  return &ConnectionNamed(Connection, Scope).ToB.R;
}
xChannelIdNode xStructure::ToA(const char *Connection, xIdNode Scope) {
  return &ConnectionNamed(Connection, Scope).ToA.R;
}

// Toward: C's direction toward E; Away: the opposite one. At a process's
// gate, or at a block's gate from outside the block, the connection leads
// into the gate's inward record; at a block's gate from inside, into its
// outward record.
void xStructure::Attach(ConnRec &C, const xEnd &E, Record &Toward, Record &Away) {
  if (E.Owner == nullptr) {
    Toward.To.push_back(&yEnvR_env.Id);
    return;
  }
  GateRec &G = GateOf(E);
  // A route whose scope is block B meets B's gate from inside; a channel in the system's scope
  // meets the same gate from outside. A process's gate has no inside.
  const bool Inner = !xIsProcessSet(G.Owner) && C.Scope == G.Owner;
  if (Inner) {
    // Signals leaving the block run from the connection into Out, and those entering fan out from
    // In to the connection's opposite direction.
    Toward.To.push_back(&G.Out.R.Id);
    G.In.To.push_back(&Away.R.Id);
    G.In.Set += Away.Set;
    G.Out.Set += Toward.Set;
  } else {
    Toward.To.push_back(&G.In.R.Id);
    G.Out.To.push_back(&Away.R.Id);
    G.In.Set += Toward.Set;
    G.Out.Set += Away.Set;
  }
}

void xStructure::Close(Record &R) {
  // The pointers are taken after the last push_back, since growth can move a vector's storage.
  R.SetCells = R.Set.List();
  R.SetCells.push_back(nullptr);
  R.To.push_back(nullptr);
  R.R.SignalSet = R.SetCells.data();
  R.R.ToId = R.To.data();
}

void xStructure::Build() {
  for (GateRec &G : Gates_) {
    for (Record *R : {&G.In, &G.Out})
      R->R.Id = xIdStruct{xGateEC, nullptr, nullptr, G.Owner, G.Name.c_str()};
    G.In.R.Reverse = &G.Out.R;
    G.Out.R.Reverse = &G.In.R;
    // What arrives at a process's gate ends at the process itself.
    if (xIsProcessSet(G.Owner)) G.In.To.push_back(G.Owner);
  }
  for (ConnRec &C : Connections_) {
    for (Record *R : {&C.ToB, &C.ToA}) {
      R->R.Id = xIdStruct{C.Kind, nullptr, nullptr, C.Scope, C.Name.c_str()};
    }
    C.ToB.R.Reverse = &C.ToA.R;
    C.ToA.R.Reverse = &C.ToB.R;
    Attach(C, C.B, C.ToB, C.ToA);
    Attach(C, C.A, C.ToA, C.ToB);
  }
  // Closing waits until all connections are attached, because each may still add signals and
  // destinations to a gate.
  for (GateRec &G : Gates_) {
    Close(G.In);
    Close(G.Out);
  }
  for (ConnRec &C : Connections_) {
    Close(C.ToB);
    Close(C.ToA);
  }
  // The connection lists, of every system, block and instance set the table
  // inserts.
  for (const Row &R : Rows_) {
    // Process types fall through this filter and get no connection list.
    if (R.Kind != RowKind::Node ||
        (R.Node->EC != xSystemEC && R.Node->EC != xBlockEC && R.Node->EC != xProcessEC))
      continue;
    std::vector<xIdNode> &L = Lists_.emplace_back();
    if (R.Node->EC != xProcessEC) {
      // Only the toward-B record is listed; its Reverse leads to the other direction.
      for (ConnRec &C : Connections_)
        if (C.Scope == R.Node) L.push_back(&C.ToB.R.Id);
      for (const Row &P : Rows_)
        if (P.Kind == RowKind::Node && P.Node->EC == xProcessEC && P.Node->Parent == R.Node)
          L.push_back(P.Node);
    }
    for (GateRec &G : Gates_)
      if (G.Owner == R.Node) L.push_back(&G.Out.R.Id);
    L.push_back(nullptr);
    if (R.Node->EC == xSystemEC)
      xDesc<xSystemIdStruct>(R.Node)->ToId = L.data();
    else if (R.Node->EC == xBlockEC)
      xDesc<xBlockIdStruct>(R.Node)->ToId = L.data();
    else if (R.Node->EC == xProcessEC)
      xDesc<xPrsIdStruct>(R.Node)->ToId = L.data();
  }
}

void xStructure::Register() {
  // Row order decides what is already inserted when a Create or Call row runs, so moving a row
  // changes start-up.
  for (const Row &R : Rows_) {
    switch (R.Kind) {
      case RowKind::Node:
        xRegister(*R.Node);
        break;
      case RowKind::Gate:
        xRegister(Gates_[R.Index].In.R, Gates_[R.Index].Out.R);
        break;
      case RowKind::Connection:
        xRegister(Connections_[R.Index].ToB.R, Connections_[R.Index].ToA.R);
        break;
      case RowKind::Exports:
        xInsertExportedPrd(&Exports_[R.Index].Entry, Exports_[R.Index].Remote);
        break;
      case RowKind::Create:
        SDL_Create(xGetSignal(R.StartUp, xSysD.NullPId, xSysD.NullPId), xDesc<xPrsIdStruct>(R.Node),
                   1);
        break;
      case RowKind::Call:
        R.Step();
        break;
    }
  }
}
