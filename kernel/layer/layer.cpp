// The run-time side of the unit layer: the running unit of a body, the
// start transition's formal parameters, processes made of services, timer
// parameter equality, copies of subtrees, registration, virtual procedures, stand-in instances
// and the decision error.
#include "kernel/layer/layer.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <vector>

#include "kernel/krnos.h"

// ---------------------------------------------------------------------------
// The running unit of a body.

namespace {
int32_t *xCoverageField(xIdNode Unit) {
  switch (Unit->EC) {
    case xProcessEC:
    case xProcessTypeEC:
      return xDesc<xPrsIdStruct>(Unit)->CoverageArray;
    case xProcedureEC:
    case xOperatorEC:
      return xDesc<xPrdIdStruct>(Unit)->CoverageArray;
    default:
      return xDesc<xSrvIdStruct>(Unit)->CoverageArray;
  }
}
int32_t *xCoverageOf(xIdNode Unit) {
  if (int32_t *C = xCoverageField(Unit)) return C;
  xSymbolsOfBody(Unit); // probed and given its counters on first use
  return xCoverageField(Unit);
}
} // namespace

namespace {
// A body is entered: what watches its symbols is taken from the monitor's
// settings as they are now.
xBodyUnit xBodyUnitOf(xIdNode T) {
  if (xProbing()) return xBodyUnit{T, nullptr};
  xRefreshWatching();
  return xBodyUnit{T, xCoverageOf(T)};
}
} // namespace

xBodyUnit xUnitOfProcessBodySearch(xPrsNode VarP) {
  return xBodyUnitOf(&xTypeOfBody(VarP->NameNode, VarP->RestartPAD)->Id);
}

xBodyUnit xUnitOfServiceBody(xPrsNode VarP) {
  xSrvNode Srv = VarP->ActiveSrv;
  return xBodyUnitOf(&xTypeOfBody(Srv->NameNode, Srv->RestartPAD)->Id);
}

xBodyUnit xUnitOfSuperProcedureBody(xPrdNode Frame) {
  xSysD.JustCalled = nullptr;
  return xBodyUnitOf(&xTypeOfBody(Frame->NameNode, Frame->RestartPRD)->Id);
}

// ---------------------------------------------------------------------------
// The start transition.

void xStartTransition(xPrsNode VarP, const xBodyUnit &U) {
  xResume(VarP, U, 0);
  // The formal parameters of the instance's type and of its super types,
  // moved out of the start-up signal (which then owns nothing) by the body
  // the instance starts with; a super type's start transition that a
  // subtype's runs (XSTART_SUPER) finds them in place.
  xSignalNode S = VarP->Signal;
  if (S == nullptr || S->NameNode->Id.EC != xStartupSignalEC) return;
  if (VarP->RestartPAD != VarP->NameNode->PAD_Function) return;
  for (xPrsIdNode T = VarP->NameNode; T != nullptr; T = T->Super) {
    for (xIdNode C = T->Id.First; C != nullptr; C = C->Suc) {
      if (C->EC != xFormalParameterEC) continue;
      auto *V = xDesc<xVarIdStruct>(C);
      size_t Size = V->TypeNode != nullptr ? V->TypeNode->SortSize : 0;
      if (Size == 0 || V->Offset2 + Size > S->NameNode->SigSize) continue;
      char *From = reinterpret_cast<char *>(S) + V->Offset2;
      memcpy(reinterpret_cast<char *>(VarP) + V->Offset, From, Size);
      memset(From, 0, Size);
    }
  }
}

// ---------------------------------------------------------------------------
// Processes made of services.

void xServicesPAD(xPrsNode VarP) {
  if (xProbing()) return;
  if (VarP->SrvList == nullptr) xStart_Services(VarP);
  if (VarP->ActiveSrv != nullptr) VarP->ActiveSrv->RestartPAD(VarP);
}

// ---------------------------------------------------------------------------
// Outputs via a gate.

xIdNode xGateOf(xPrsNode VarP, const char *Gate) {
  for (xIdNode *C = VarP->NameNode->ToId; C != nullptr && *C != nullptr; ++C)
    if ((*C)->EC == xGateEC && strcmp((*C)->Name, Gate) == 0) return *C;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Timers with parameters.

int xTimerParametersEqual(xSignalNode A, xSignalNode B) {
  for (xIdNode C = A->NameNode->Id.First; C != nullptr; C = C->Suc) {
    if (C->EC != xSignalParameterEC) continue;
    auto *V = xDesc<xVarIdStruct>(C);
    void *PA = reinterpret_cast<char *>(A) + V->Offset;
    void *PB = reinterpret_cast<char *>(B) + V->Offset;
    if (!xEqValue(V->TypeNode, PA, PB)) return 0;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Copies of a subtree.

namespace {
template <class D>
xIdNode xCopyOf(xIdNode Node) {
  return &(new D(*xDesc<D>(Node)))->Id;
}
} // namespace

xNodeList xCopyOfSubtree(const xNodeList &Source, xIdNode Copy) {
  std::unordered_map<xIdNode, xIdNode> Of;
  if (Source.Count > 0) Of[Source.Nodes[0]] = Copy;
  // The lists live as long as the program, as the tree that holds the
  // copies does.
  static std::deque<std::vector<xIdNode>> Lists;
  std::vector<xIdNode> *Nodes = &Lists.emplace_back();
  for (size_t I = 1; I < Source.Count; ++I) {
    xIdNode N = Source.Nodes[I], C = nullptr;
    switch (N->EC) {
      case xProcedureEC:
      case xOperatorEC: {
        C = xCopyOf<xPrdIdStruct>(N);
        auto *P = xDesc<xPrdIdStruct>(C);
        P->Symbols = &xUnprobed;
        P->CoverageArray = nullptr;
        P->MaxSymbolNumber = 0;
        break;
      }
      case xSortEC:
      case xSyntypeEC:
        C = xCopyOf<xSortIdStruct>(N);
        break;
      case xLiteralEC:
        C = xCopyOf<xLiteralIdStruct>(N);
        break;
      case xStateEC:
        C = xCopyOf<xStateIdStruct>(N);
        break;
      default: {
        C = xCopyOf<xVarIdStruct>(N);
        auto *V = xDesc<xVarIdStruct>(C);
        if (V->TypeNode != nullptr) {
          const auto Sort = Of.find(&V->TypeNode->Id);
          if (Sort != Of.end()) V->TypeNode = xDesc<xSortIdStruct>(Sort->second);
        }
        break;
      }
    }
    const auto Parent = Of.find(N->Parent);
    C->Parent = Parent != Of.end() ? Parent->second : N->Parent;
    C->First = C->Suc = nullptr;
    Of[N] = C;
    Nodes->push_back(C);
  }
  return xNodeList{Nodes->data(), Nodes->size()};
}

// ---------------------------------------------------------------------------
// Registration.

void xRegisterNode(xIdNode Node) {
  xInsertIdNode(Node);
  xPrepareField(Node);
}

void xRegisterItem(const xNodeList &List) {
  for (size_t I = 0; I < List.Count; ++I) xRegisterNode(List.Nodes[I]);
}

void xRegisterItem(const xSignalDecl &Signal) {
  xRegisterNode(&Signal.Signal->Id);
  for (int32_t I = 0; I < Signal.Count; ++I) xRegisterNode(&Signal.Parameters[I].Id);
}

// ---------------------------------------------------------------------------
// Virtual procedures.

namespace {
bool xRedefines(xPrdIdNode P, xPrdIdNode Virtual) {
  for (; P != nullptr; P = P->Super)
    if (P == Virtual) return true;
  return false;
}
xPrdIdNode xFoundIn(xPrdIdNode *Table, xPrdIdNode Virtual) {
  for (int I = 0; Table != nullptr && Table[I] != nullptr; ++I)
    if (xRedefines(Table[I], Virtual)) return Table[I];
  return nullptr;
}
} // namespace

xPrdIdNode xVirtualPrd(xPrsNode VarP, xPrdIdNode Virtual) {
  for (xPrsIdNode T = VarP->NameNode; T != nullptr; T = T->Super)
    if (xPrdIdNode P = xFoundIn(T->VirtPrdList, Virtual)) return P;
  for (xIdNode N = VarP->NameNode->Id.Parent; N != nullptr; N = N->Parent) {
    if (N->EC != xBlockEC && N->EC != xBlockTypeEC) continue;
    for (xIdNode B = N; B != nullptr; B = xDesc<xBlockIdStruct>(B)->Super)
      if (xPrdIdNode P = xFoundIn(xDesc<xBlockIdStruct>(B)->VirtPrdList, Virtual)) return P;
  }
  return Virtual;
}

// ---------------------------------------------------------------------------
// Process sets named in the creator's block.

xPrsIdNode xProcessSetIn(xPrsNode VarP, const char *Name) {
  xIdNode Block = VarP->NameNode->Id.Parent;
  for (xIdNode C = Block != nullptr ? Block->First : nullptr; C != nullptr; C = C->Suc)
    if (C->EC == xProcessEC && strcmp(C->Name, Name) == 0) return xDesc<xPrsIdStruct>(C);
  return nullptr;
}

xSignalIdNode xStartUpSignalOf(xPrsIdNode Set) {
  for (xIdNode C = Set->Id.First; C != nullptr; C = C->Suc)
    if (C->EC == xStartupSignalEC) return xDesc<xSignalIdStruct>(C);
  // A set that registers none is created with its type's: the start-up
  // signal that follows the type among its block type's children.
  xPrsIdNode Type = Set->Super;
  if (Type == nullptr || Set->Id.EC != xProcessEC) return nullptr;
  for (xIdNode C = Type->Id.Suc; C != nullptr && C->EC != xProcessTypeEC; C = C->Suc)
    if (C->EC == xStartupSignalEC) return xDesc<xSignalIdStruct>(C);
  return nullptr;
}

// ---------------------------------------------------------------------------
// Stand-in instances.

namespace {
xPrsIdStruct xStandInType = {.Id = {.EC = xProcessEC, .Name = "StandIn"},
                             .VarSize = sizeof(xPrsStruct)};
std::vector<xPrsNode> &xFreeStandIns = *new std::vector<xPrsNode>;

// Runs Body with P as the running instance.
template <class F>
int xRunningAs(xPrsNode P, F Body) {
  xPrsNode Before = xSysD.Running;
  xSysD.Running = P;
  ++xSysD.RunSerial;
  int R = Body();
  xSysD.Running = Before;
  ++xSysD.RunSerial;
  return R;
}
} // namespace

xPrsNode xGetStandIn() {
  xPrsNode P;
  if (!xFreeStandIns.empty()) {
    P = xFreeStandIns.back();
    xFreeStandIns.pop_back();
  } else {
    P = static_cast<xPrsNode>(xAlloc(sizeof(xPrsStruct)));
    xInitInputPort(P);
  }
  P->NameNode = &xStandInType;
  P->Self = xSysD.NullPId;
  P->ActivePrd = nullptr;
  return P;
}

void xReleaseStandIn(xPrsNode P) {
  xRefreshWatching();
  while (P->ActivePrd != nullptr) xReleasePrd(P);
  xFreeStandIns.push_back(P);
}

int xCallOn(xPrsNode Host, xPrdNode Frame) {
  return xRunningAs(Host, [&] {
    xAddPrdCall(Frame, Host, -1, 0);
    return Frame->RestartPRD(Host, Frame);
  });
}

int xResumeOn(xPrsNode Host) {
  return xRunningAs(Host, [&] { return xResumePrd(Host, nullptr); });
}

void xRunToEnd(xPrdNode Frame) {
  xPrsNode Host = xGetStandIn();
  // Resumed after every stop; a frame left in the decision error state
  // never goes on.
  if (xCallOn(Host, Frame) != 0) {
    while (Host->ActivePrd != nullptr && xInnermostPrd(Host)->State != ERROR_STATE &&
           xResumeOn(Host) != 0) {
    }
  }
  xReleaseStandIn(Host);
}

// ---------------------------------------------------------------------------
// Decisions.

void xDecisionError(SDL_Integer Value, xSortIdNode Sort) {
  xErrorDecision(xWriteSort(&Value, Sort));
}

// ---------------------------------------------------------------------------
// The shapes of the loops' rounds that pass at once (kernel/layer/body.h).

namespace {
// Every shape that has watched a round, for xForgetRoundShapes.
std::vector<xRoundShape *> &xWatchedShapes = *new std::vector<xRoundShape *>;
} // namespace

void xRoundShapeNote(xRoundShape &Shape, const xBodyUnit &U, const SDL_Integer *Index) {
  int Max = -1;
  xRefFuncOf(U.Node, &Max);
  if (Max < 1 || U.Coverage == nullptr) return;
  if (std::find(xWatchedShapes.begin(), xWatchedShapes.end(), &Shape) == xWatchedShapes.end())
    xWatchedShapes.push_back(&Shape);
  Shape.Unit = U.Node;
  Shape.Index = Index;
  Shape.From = *Index;
  Shape.Serial = xSysD.RunSerial;
  Shape.Counts.assign(U.Coverage, U.Coverage + Max + 1);
}

bool xRoundShapeLearn(xRoundShape &Shape, const xBodyUnit &U, const SDL_Integer *Index) {
  if (Shape.Known) return true;
  if (Shape.Unit == nullptr) return false;
  // The same loop (the counts compared are its unit's), back at its test.
  const bool SameLoop = Shape.Unit == U.Node && Shape.Index == Index;
  const bool Undisturbed = *Index == Shape.From + 1 && Shape.Serial == xSysD.RunSerial;
  Shape.Unit = nullptr;
  if (!SameLoop || !Undisturbed) return false;
  std::vector<int> Symbols;
  for (size_t S = 0; S < Shape.Counts.size(); ++S) {
    const int64_t Rise = static_cast<int64_t>(U.Coverage[S]) - Shape.Counts[S];
    if (Rise == 0) continue;
    // A symbol passed twice: the round has a loop of its own.
    if (Rise != 1) return false;
    Symbols.push_back(static_cast<int>(S));
  }
  if (Symbols.empty()) return false;
  Shape.Symbols = std::move(Symbols);
  Shape.BeforeRestart = xSysD.SymbolBefore.Restart;
  Shape.LastRestart = xSysD.SymbolNow.Restart;
  Shape.LastSymbol = xSysD.CurrentSymbolNumber;
  Shape.Counts = {};
  Shape.Known = true;
  return true;
}

void xForgetRoundShapes() {
  for (xRoundShape *Shape : xWatchedShapes) {
    Shape->Known = false;
    Shape->Unit = nullptr;
  }
}
