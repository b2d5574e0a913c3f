// The generic operations of the generated sorts.
//
// Nodes of every list sort begin with the link to the next node, but the
// sorts share no C++ node type, so links and words are read and written
// through memcpy; elements are handed to the component operations by
// address, typed by their sort descriptor.
#include "kernel/layer/sortfamily.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "kernel/layer/actions.h"
#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnstr.h"
#include "kernel/notation/scanner.h"
#include "kernel/notation/valnot.h"

namespace {

// ---------------------------------------------------------------------------
// Raw access.

char *yAt(void *Base, size_t Offset) { return static_cast<char *>(Base) + Offset; }
const char *yAt(const void *Base, size_t Offset) {
  return static_cast<const char *>(Base) + Offset;
}

void *yNext(const void *Node) {
  void *P;
  std::memcpy(&P, Node, sizeof P);
  return P;
}
void ySetNext(void *Node, void *Next) { std::memcpy(Node, &Next, sizeof Next); }

int32_t yWord(const void *P) {
  int32_t W;
  std::memcpy(&W, P, sizeof W);
  return W;
}
void ySetWord(void *P, int32_t W) { std::memcpy(P, &W, sizeof W); }

// A scratch value for a sort: on the stack when it is small, else on the
// heap; always zero-filled.
class yScratch {
 public:
  explicit yScratch(size_t Size) : Heap(Size > sizeof Small ? xAlloc(Size) : nullptr) {
    std::memset(Small, 0, sizeof Small);
  }
  ~yScratch() {
    if (Heap != nullptr) xFree(&Heap);
  }
  yScratch(const yScratch &) = delete;
  yScratch &operator=(const yScratch &) = delete;
  void *Get() { return Heap != nullptr ? Heap : static_cast<void *>(Small); }

 private:
  alignas(std::max_align_t) unsigned char Small[256];
  void *Heap;
};

xSortFamily &yFam(xSortIdNode S) { return *S->Family; }
size_t ySize(xSortIdNode S) { return xRootSort(S)->SortSize; }
bool yHeld(const xListValue &V) { return V.IsAssigned != 0; }
bool yTemporary(const xListValue &V) { return V.IsAssigned == 0; }

// ---------------------------------------------------------------------------
// Free lists: one cell per sort holding the first free node.

// Nodes are made a block at a time, so that the nodes of a list made one
// after the other lie one after the other and a walk along the list reads
// memory in order. Nodes are never given back (a released node goes to the
// free list), so a block lives as long as the program. Under
// AddressSanitizer (QRV_ASAN) each node is a block of its own, so that an
// access beyond a node is found.
constexpr size_t kNodeBlockBytes = QRV_ASAN ? 0 : 16384;

// A new block of nodes: the first handed out, the others onto the free
// list in the order of their addresses.
void *yNewNodes(xSortFamily &F) {
  const size_t Count = kNodeBlockBytes / F.NodeSize;
  if (Count < 2) return xAlloc(F.NodeSize);
  char *Block = static_cast<char *>(xAlloc(Count * F.NodeSize));
  void *Head = nullptr;
  for (size_t I = Count - 1; I >= 1; --I) {
    ySetNext(Block + I * F.NodeSize, Head);
    Head = Block + I * F.NodeSize;
  }
  std::memcpy(F.AvailCell, &Head, sizeof Head);
  return Block;
}

void *yPopAvail(xSortIdNode S) {
  xSortFamily &F = yFam(S);
  void *Head;
  std::memcpy(&Head, F.AvailCell, sizeof Head);
  if (Head == nullptr) return yNewNodes(F);
  void *Next = yNext(Head);
  std::memcpy(F.AvailCell, &Next, sizeof Next);
  std::memset(Head, 0, F.NodeSize);
  return Head;
}

void yPushChain(xSortIdNode S, void *First, void *Last) {
  xSortFamily &F = yFam(S);
  // A node released: what was remembered of the sort's chains is void.
  ++F.EntryGeneration;
  void *Head;
  std::memcpy(&Head, F.AvailCell, sizeof Head);
  ySetNext(Last, Head);
  std::memcpy(F.AvailCell, &First, sizeof First);
}

// Releases what the items of a chain own (ItemSort, at Offset in each
// node; a second sort at Offset2 for array indexes) and pushes the chain
// onto the sort's free list.
void yReleaseChain(xSortIdNode S, void *First, xSortIdNode ItemSort, size_t Offset,
                   xSortIdNode Sort2 = nullptr, size_t Offset2 = 0) {
  if (First == nullptr) return;
  bool Owns = xOwnsStorage(ItemSort);
  bool Owns2 = Sort2 != nullptr && xOwnsStorage(Sort2);
  void *Last = First;
  for (void *N = First; N != nullptr; N = yNext(N)) {
    if (Owns2) xFreeValue(Sort2, yAt(N, Offset2));
    if (Owns) xFreeValue(ItemSort, yAt(N, Offset));
    Last = N;
  }
  yPushChain(S, First, Last);
}

// ---------------------------------------------------------------------------
// Predefined sorts by their root descriptor.

bool yIsCharstring(xSortIdNode R) { return R == &xSrtR_SDL_Charstring; }
bool yIsBitString(xSortIdNode R) {
  return R == &xSrtR_SDL_Bit_String || R == &xSrtR_SDL_Octet_String;
}

// Marks what a value read into fresh storage owns as held, as an assignment
// into a node or variable would: a text's marker, an octet string's or
// list's assigned flag, recursively through structs and the current
// alternative of a choice.
void yHoldValue(xSortIdNode Sort, void *Value) {
  xSortIdNode S = xRootSort(Sort);
  if (S->Family != nullptr) {
    xSortFamily &F = yFam(S);
    switch (S->SortType) {
      case xStruct:
        for (int32_t I = 0; I < F.ComponentCount; ++I)
          if (F.Components[I].Id.EC != xSynthesizedVariableEC)
            yHoldValue(F.Components[I].TypeNode, yAt(Value, F.Components[I].Offset));
        return;
      case xChoice: {
        int32_t Tag = yWord(yAt(Value, F.Components[0].Offset));
        if (Tag >= 0 && Tag + 1 < F.ComponentCount)
          yHoldValue(F.Components[Tag + 1].TypeNode, yAt(Value, F.Components[Tag + 1].Offset));
        return;
      }
      case xString:
      case xBag:
        ySetWord(yAt(Value, offsetof(xListValue, IsAssigned)), 1);
        return;
      case xGArray:
        ySetWord(yAt(Value, offsetof(xGArrayHead, IsAssigned)), 1);
        return;
      default:
        return;
    }
  }
  if (yIsCharstring(S)) {
    SDL_Charstring C;
    std::memcpy(&C, Value, sizeof C);
    if (C != nullptr && C[0] == 'T') C[0] = 'V';
  } else if (yIsBitString(S)) {
    ySetWord(yAt(Value, offsetof(SDL_Bit_String, IsAssigned)), 1);
  } else if (S == &xSrtR_SDL_Object_Identifier) {
    ySetWord(yAt(Value, offsetof(SDL_Object_Identifier, IsAssigned)), 1);
  }
}

// ---------------------------------------------------------------------------
// Lists.

xListValue yListAt(const void *P) {
  xListValue V;
  std::memcpy(&V, P, sizeof V);
  return V;
}
void ySetListAt(void *P, const xListValue &V) { std::memcpy(P, &V, sizeof V); }

void *yData(xSortIdNode S, void *Node) { return yAt(Node, yFam(S).DataOffset); }
xSortIdNode yElemSort(xSortIdNode S) { return S->CompOrFatherSort; }

// Appends Node to the list V (V's length is the caller's).
void yLink(xListValue *V, void *Node) {
  ySetNext(Node, nullptr);
  if (V->First == nullptr)
    V->First = Node;
  else
    ySetNext(V->Last, Node);
  V->Last = Node;
}

// Takes N out of the chain from First to Last, Prev the node before it
// (null when N is first), and leaves N unlinked; returns the node that
// followed N.
void *yUnlink(void *&First, void *&Last, void *Prev, void *N) {
  void *Next = yNext(N);
  if (Prev == nullptr)
    First = Next;
  else
    ySetNext(Prev, Next);
  if (Last == N) Last = Prev;
  ySetNext(N, nullptr);
  return Next;
}

// A new chain holding copies of the elements from First on (Count of
// them, or all when Count is negative); elements assigned in mode 0.
void yCopyChain(xSortIdNode S, void *First, int32_t Count, xListValue *Into) {
  xSortIdNode E = yElemSort(S);
  for (void *N = First; N != nullptr && Count != 0; N = yNext(N), --Count) {
    void *M = xStringGetAvail(S);
    xAssValue(E, yData(S, M), yData(S, N), 0);
    yLink(Into, M);
  }
}

xListValue yCopyString(xSortIdNode S, xListValue V) {
  xListValue Copy{};
  yCopyChain(S, V.First, -1, &Copy);
  return Copy;
}

// The rest of a list assignment once the target holds nothing: a held
// source (or any source in mode 2) is copied, a temporary taken over; the
// target gets the length and is held.
void yAssignList(xSortIdNode S, xListValue *Target, xListValue Source, int Mode,
                 xListValue (*Copy)(xSortIdNode, xListValue)) {
  if (Source.First != nullptr && (yHeld(Source) || Mode == 2)) {
    xListValue C = Copy(S, Source);
    Target->First = C.First;
    Target->Last = C.Last;
  } else {
    Target->First = Source.First;
    Target->Last = Source.Last;
  }
  Target->Length = Source.Length;
  Target->IsAssigned = 1;
}

void yReleaseString(xSortIdNode S, xListValue *V) {
  yReleaseChain(S, V->First, yElemSort(S), yFam(S).DataOffset);
  V->First = nullptr;
  V->Last = nullptr;
  V->Length = 0;
}

// Releases both operands of a binary operator when they are temporaries
// with nodes, and a shared chain only once.
void yReleaseTemporaries(xSortIdNode S, xListValue A, xListValue B,
                         void (*Release)(xSortIdNode, xListValue *)) {
  if (yTemporary(A) && A.First != nullptr) Release(S, &A);
  if (yTemporary(B) && B.First != nullptr && B.First != A.First) Release(S, &B);
}

// Hands out the element of Node of the string V: a held string's element
// shares its storage with the node; a temporary's is detached from the node
// before the string is released, so it stays valid.
void yHandOut(xSortIdNode S, xListValue V, void *Node, void *Result) {
  size_t Size = ySize(yElemSort(S));
  void *Item = yData(S, Node);
  std::memcpy(Result, Item, Size);
  if (yTemporary(V)) {
    std::memset(Item, 0, Size);
    yReleaseString(S, &V);
  }
}

// Positions in strings. A table held as a string is walked by position
// (a loop that extracts or modifies element index, then index + 1, ...),
// and a node found from the head for each position would make such a walk
// quadratic. So the last position reached in each of a few chains is
// remembered, with its node and the node before it, and a position at or
// after it is walked to from there. A chain keeps its nodes and their
// order until a node of its sort is released (otherwise nodes are only
// appended after the last one, and a chain handed to another value keeps
// its first node), so a position is used while no node of the sort has been
// released since it was reached; a released node may be reused anywhere.
// A new chain takes the place of the one used longest ago, so that a walk
// over one table that walks another string at each step keeps both.
struct yPosition {
  const xSortFamily *Family;
  const void *First;
  uint64_t Generation;
  uint64_t Used;
  int32_t Index;
  void *Node;
  void *Prev; // the node at Index - 1, null at 1
};
constexpr size_t kPositions = 8;
yPosition yPositions[kPositions];
uint64_t yPositionUses = 0;

// The place of the chain from First: where its position is remembered
// (*Remembered true), else the place used longest ago.
yPosition *yPositionOf(const xSortFamily *F, const void *First, bool *Remembered) {
  yPosition *Oldest = &yPositions[0];
  for (yPosition &P : yPositions) {
    if (P.Family == F && P.First == First) {
      *Remembered = true;
      return &P;
    }
    if (P.Used < Oldest->Used) Oldest = &P;
  }
  return Oldest;
}

// The node at position Index (from 1) of the chain from First, and in
// *Prev the one before it (null for the first); null beyond the chain.
// Remember: whether the position is remembered for the next walk (not for a
// temporary, which is released at once).
void *yNodeAt(xSortIdNode S, void *First, int32_t Index, void **Prev = nullptr,
              bool Remember = true) {
  if (Prev != nullptr) *Prev = nullptr;
  if (First == nullptr || Index < 1) return nullptr;
  const xSortFamily *F = &yFam(S);
  bool Remembered = false;
  yPosition *At = yPositionOf(F, First, &Remembered);
  const bool Holds = Remembered && At->Generation == F->EntryGeneration;
  // The node before a remembered position (a string cut after it).
  if (Holds && Prev == nullptr && At->Index == Index + 1 && At->Prev != nullptr) return At->Prev;
  void *N = First;
  void *Before = nullptr;
  int32_t I = 1;
  if (Holds && At->Index <= Index) {
    N = At->Node;
    Before = At->Prev;
    I = At->Index;
  }
  for (; I < Index && N != nullptr; ++I) {
    Before = N;
    N = yNext(N);
  }
  if (N == nullptr) return nullptr;
  if (Prev != nullptr) *Prev = Before;
  // The first node needs no walk: a walk that starts again keeps the
  // position of the one before until it passes the first.
  if (Remember && Index > 1)
    *At = yPosition{F, First, F->EntryGeneration, ++yPositionUses, Index, N, Before};
  return N;
}

// Remembers Node (after Prev) as the one at position Index of the chain
// from First, reached along the links.
void yReached(xSortIdNode S, void *First, int32_t Index, void *Node, void *Prev) {
  const xSortFamily *F = &yFam(S);
  bool Remembered = false;
  *yPositionOf(F, First, &Remembered) =
      yPosition{F, First, F->EntryGeneration, ++yPositionUses, Index, Node, Prev};
}

// Index corrections of Extract and Modify: 0 when the string is empty.
int32_t yCheckIndex(const char *OpText, int32_t Length, int32_t Index) {
  if (Length <= 0) {
    xSDLOpError(OpText, "String is empty. Returns default value");
    return 0;
  }
  if (Index > Length) {
    xSDLOpError(OpText, "Index > string length. Index set to 1");
    Index = 1;
  }
  if (Index <= 0) {
    xSDLOpError(OpText, "Index <= 0. Index set to 1");
    Index = 1;
  }
  return Index;
}

// ---------------------------------------------------------------------------
// Bags.

int32_t yCount(xSortIdNode S, const void *Node) { return yWord(yAt(Node, yFam(S).CountOffset)); }
void ySetCount(xSortIdNode S, void *Node, int32_t C) {
  ySetWord(yAt(Node, yFam(S).CountOffset), C);
}

} // namespace

// ---------------------------------------------------------------------------
// Equality by words.
//
// Most keys of tables (call references, PIds, numbers, literals) are words
// or structs of words, and their equality compares the words one by one:
// such a sort's plan lists its words at their offsets, so that comparing
// two values, and searching a table for a key, need not descend through the
// component descriptors for every entry. An optional component's Present
// flag is compared first; when both are absent the component's own steps
// are skipped, as the struct equality does.
struct xEqualityPlan {
  enum Kind : uint8_t { Word, Pointer, Flag };
  struct Step {
    uint32_t Offset;
    Kind What;
    uint32_t Skip; // a Flag: the steps of its component
  };
  bool Words = false; // false: the sort's equality is not by words
  std::vector<Step> Steps;
};

namespace {

bool yIsFlag(const xVarIdStruct &C);
bool yIsOptional(const xSortFamily &F, int32_t I);

// Appends the steps that compare a value of Sort at At as its equality
// does; false when that equality is not a comparison of words.
bool yEqualitySteps(xSortIdNode Sort, size_t At, std::vector<xEqualityPlan::Step> &Steps,
                    int Depth) {
  using P = xEqualityPlan;
  xSortIdNode S = xRootSort(Sort);
  if (S == nullptr || Depth > 16) return false;
  const auto Add = [&Steps](size_t Offset, P::Kind K) {
    Steps.push_back(P::Step{static_cast<uint32_t>(Offset), K, 0});
  };
  if (S->Family == nullptr) {
    if (S->SortSize == sizeof(int32_t)) {
      Add(At, P::Word);
    } else if (S == &xSrtR_SDL_PId) {
      Add(At + offsetof(SDL_PId, GlobalNodeNr), P::Word);
      Add(At + offsetof(SDL_PId, InstNr), P::Word);
      Add(At + offsetof(SDL_PId, LocalPId), P::Pointer);
    } else if (S == &xSrtR_SDL_Time || S == &xSrtR_SDL_Duration) {
      Add(At + offsetof(SDL_Time, s), P::Word);
      Add(At + offsetof(SDL_Time, ns), P::Word);
    } else {
      return false;
    }
    return true;
  }
  switch (S->SortType) {
    case xStruct: {
      const xSortFamily &F = *S->Family;
      for (int32_t I = 0; I < F.ComponentCount; ++I) {
        const xVarIdStruct &C = F.Components[I];
        if (yIsFlag(C)) continue;
        const bool Optional = yIsOptional(F, I);
        const size_t FlagStep = Steps.size();
        if (Optional) Add(At + F.Components[I + 1].Offset, P::Flag);
        if (!yEqualitySteps(C.TypeNode, At + C.Offset, Steps, Depth + 1)) return false;
        if (Optional) Steps[FlagStep].Skip = static_cast<uint32_t>(Steps.size() - FlagStep - 1);
      }
      return true;
    }
    case xChoice:
    case xString:
    case xBag:
    case xGArray:
      return false;
    default:
      Add(At, P::Word);
      return true;
  }
}

// The plan of a root sort: made once for a generated sort, shared for the
// predefined ones; null when its equality is not by words.
const xEqualityPlan *yEqualityPlan(xSortIdNode S) {
  if (S->Family != nullptr) {
    xSortFamily &F = *S->Family;
    if (F.Equality == nullptr) {
      auto *Plan = new xEqualityPlan;
      Plan->Words = yEqualitySteps(S, 0, Plan->Steps, 0);
      F.Equality = Plan;
    }
    return F.Equality->Words ? F.Equality : nullptr;
  }
  static const xEqualityPlan Word{true, {{0, xEqualityPlan::Word, 0}}};
  static const xEqualityPlan PId{true,
                                 {{offsetof(SDL_PId, GlobalNodeNr), xEqualityPlan::Word, 0},
                                  {offsetof(SDL_PId, InstNr), xEqualityPlan::Word, 0},
                                  {offsetof(SDL_PId, LocalPId), xEqualityPlan::Pointer, 0}}};
  static const xEqualityPlan Time{true,
                                  {{offsetof(SDL_Time, s), xEqualityPlan::Word, 0},
                                   {offsetof(SDL_Time, ns), xEqualityPlan::Word, 0}}};
  if (S->SortSize == sizeof(int32_t)) return &Word;
  if (S == &xSrtR_SDL_PId) return &PId;
  if (S == &xSrtR_SDL_Time || S == &xSrtR_SDL_Duration) return &Time;
  return nullptr;
}

bool yEqualWords(const xEqualityPlan &Plan, const void *A, const void *B) {
  const xEqualityPlan::Step *St = Plan.Steps.data();
  const xEqualityPlan::Step *End = St + Plan.Steps.size();
  while (St < End) {
    switch (St->What) {
      case xEqualityPlan::Word:
        if (yWord(yAt(A, St->Offset)) != yWord(yAt(B, St->Offset))) return false;
        ++St;
        break;
      case xEqualityPlan::Pointer:
        if (yNext(yAt(A, St->Offset)) != yNext(yAt(B, St->Offset))) return false;
        ++St;
        break;
      case xEqualityPlan::Flag: {
        const int32_t Present = yWord(yAt(A, St->Offset));
        if (Present != yWord(yAt(B, St->Offset))) return false;
        St += Present ? 1 : 1 + St->Skip;
        break;
      }
    }
  }
  return true;
}

// Equality of two values of Sort as xEqValue gives it, by the plan when
// there is one (Plan: the sort's, found once before a search).
bool yEqualByPlan(const xEqualityPlan *Plan, xSortIdNode Sort, void *A, void *B) {
  return Plan != nullptr ? yEqualWords(*Plan, A, B) : xEqValue(Sort, A, B) != 0;
}

void yReleaseBag(xSortIdNode S, xListValue *V) { xBagFree(S, V); }

xListValue yWorkingCopy(xSortIdNode S, xListValue B) {
  return yTemporary(B) ? B : xBagCopyList(S, B);
}

// ---------------------------------------------------------------------------
// General arrays.

// The head's words only: the padding after IsAssigned may hold the others
// value.
constexpr size_t kArrayHeadBytes = offsetof(xGArrayHead, IsAssigned) + sizeof(SDL_Integer);
xGArrayHead yHeadAt(const void *P) {
  xGArrayHead H{};
  std::memcpy(&H, P, kArrayHeadBytes);
  return H;
}
void ySetHeadAt(void *P, const xGArrayHead &H) { std::memcpy(P, &H, kArrayHeadBytes); }
void *yOthers(xSortIdNode S, void *A) { return yAt(A, yFam(S).OthersOffset); }
void *yIndexOf(xSortIdNode S, void *Entry) { return yAt(Entry, yFam(S).IndexOffset); }

// The entries found for an index, by array (its first entry) and index
// value: a table that grows with every call (a dispatch table keyed by call
// reference) is searched again and again for the same keys. An entry stays
// in the chain that it was found in, and keeps its index, until an entry of
// its sort is released (entries are only appended otherwise, and a chain
// handed to another value keeps its first entry), so a remembered entry is
// used while no entry of the sort has been released since and its index
// still equals the one asked for. The hash of the index picks a set of a
// few entries, the one remembered last first, so that the keys of one call
// do not push each other out (a key pushed out costs a search of the whole
// table, whose newest entries are at its end).
struct yFoundEntry {
  xSortIdNode Sort;
  const void *First;
  void *Entry;
  uint64_t Generation;
};
constexpr size_t kFoundSets = 256;
constexpr size_t kFoundWays = 4;
yFoundEntry yFoundEntries[kFoundSets * kFoundWays];

yFoundEntry *yFoundSet(uint32_t Hash) { return &yFoundEntries[(Hash % kFoundSets) * kFoundWays]; }

// The entry remembered for Index in its set, or null.
void *yFoundIn(const yFoundEntry *Set, xSortIdNode S, const void *First, const xEqualityPlan &Plan,
               const void *Index) {
  for (size_t W = 0; W < kFoundWays; ++W) {
    const yFoundEntry &F = Set[W];
    if (F.Sort == S && F.First == First && F.Generation == yFam(S).EntryGeneration &&
        yEqualWords(Plan, yIndexOf(S, F.Entry), Index))
      return F.Entry;
  }
  return nullptr;
}

// Remembers E first in its set: in the place of the same entry remembered
// before, or of the one remembered longest ago.
void yRememberFound(yFoundEntry *Set, const yFoundEntry &E) {
  size_t At = kFoundWays - 1;
  for (size_t W = 0; W < kFoundWays; ++W)
    if (Set[W].Entry == E.Entry && Set[W].First == E.First && Set[W].Sort == E.Sort) {
      At = W;
      break;
    }
  std::memmove(static_cast<void *>(Set + 1), Set, At * sizeof *Set);
  Set[0] = E;
}

// The words that the equality compares, hashed: an absent optional
// component's words are passed over as the equality passes over them.
uint32_t yHashWords(const xEqualityPlan &Plan, const void *V, const void *Salt) {
  uint64_t H = reinterpret_cast<uintptr_t>(Salt) >> 4;
  const xEqualityPlan::Step *St = Plan.Steps.data();
  const xEqualityPlan::Step *End = St + Plan.Steps.size();
  while (St < End) {
    uint64_t W = St->What == xEqualityPlan::Pointer
                     ? reinterpret_cast<uintptr_t>(yNext(yAt(V, St->Offset)))
                     : static_cast<uint32_t>(yWord(yAt(V, St->Offset)));
    H = (H ^ W) * 0x9E3779B97F4A7C15ull;
    St += St->What == xEqualityPlan::Flag && W == 0 ? 1 + St->Skip : 1;
  }
  return static_cast<uint32_t>(H >> 32);
}

// The indexes found in no entry of a chain, by chain (its first entry) and
// index value: a new call reference is looked up in a dispatch table before
// it is entered, each time a search of the whole chain. The answer holds
// while no entry of the sort has been made or released since (a chain only
// grows by new entries, and a first entry released may start another
// chain), for an index of the same words; indexes longer than the slot
// are not remembered.
constexpr size_t kMissedIndexBytes = 32;
struct yMissedIndex {
  xSortIdNode Sort;
  const void *First;
  uint64_t Changes;
  alignas(8) unsigned char Index[kMissedIndexBytes];
};
constexpr size_t kMissedIndexes = 64;
yMissedIndex yMissedIndexes[kMissedIndexes];

// The hashes of the indexes a long chain holds, as bits: a new key looked
// up in a table of every call reference so far is absent from it, and a
// clear bit says so without a search. A filter is made by a search that
// went through the whole chain, gains the bit of every entry appended to
// the chain since, and holds while no entry of the sort has been released
// (a chain only loses entries by a release, and a first entry released
// may start another chain). A set bit only means a search. A filter has
// room for many more bits than its chain has entries, and one that the
// chain has outgrown is made again with more room by the next search
// through the whole chain, so that a table of every call so far still
// answers most absent keys without a search. The filters of a table are
// found by their chain; a new one takes the place of the one used longest
// ago, so that a few long chains used in turn keep theirs.
constexpr size_t kFilterBits = 8192;      // at the least
constexpr size_t kBitsPerEntry = 32;      // when the filter is made
constexpr size_t kDenseBitsPerEntry = 16; // fewer: the filter is outgrown
constexpr size_t kFilters = 8;
constexpr int kFilterMinLength = 32; // shorter chains are only searched
struct yChainFilter {
  xSortIdNode Sort;
  const void *First;
  uint64_t Generation;
  uint64_t Used;
  size_t Count;               // the hashes added
  std::vector<uint64_t> Bits; // a power of two words
};
uint64_t yFilterUses = 0;

// The filter of the chain from First that holds, or null.
yChainFilter *yHeldFilter(yChainFilter (&Table)[kFilters], xSortIdNode S, const void *First) {
  for (yChainFilter &F : Table) {
    if (F.First != First || F.Sort != S) continue;
    if (F.Generation != yFam(S).EntryGeneration ||
        F.Count * kDenseBitsPerEntry > F.Bits.size() * 64)
      return nullptr;
    F.Used = ++yFilterUses;
    return &F;
  }
  return nullptr;
}
// An empty filter for the chain from First of Length entries, in the place
// of its old one or of the filter used longest ago.
yChainFilter *yNewFilter(yChainFilter (&Table)[kFilters], xSortIdNode S, const void *First,
                         int Length) {
  yChainFilter *Place = &Table[0];
  for (yChainFilter &F : Table) {
    if (F.First == First && F.Sort == S) {
      Place = &F;
      break;
    }
    if (F.Used < Place->Used) Place = &F;
  }
  Place->Sort = S;
  Place->First = First;
  Place->Generation = yFam(S).EntryGeneration;
  Place->Used = ++yFilterUses;
  Place->Count = 0;
  size_t Bits = kFilterBits;
  while (Bits < static_cast<size_t>(Length) * kBitsPerEntry) Bits *= 2;
  Place->Bits.assign(Bits / 64, 0);
  return Place;
}
void yFilterAdd(yChainFilter *F, uint32_t Hash) {
  const size_t Bit = Hash & (F->Bits.size() * 64 - 1);
  F->Bits[Bit / 64] |= uint64_t{1} << (Bit % 64);
  ++F->Count;
}
bool yFilterHas(const yChainFilter *F, uint32_t Hash) {
  const size_t Bit = Hash & (F->Bits.size() * 64 - 1);
  return ((F->Bits[Bit / 64] >> (Bit % 64)) & 1) != 0;
}

// The filters of general arrays' chains, and the same filters for the
// items of long bags: a bag of every call reference so far gains a new one
// per call, each first looked for.
yChainFilter yChainFilters[kFilters];
yChainFilter yBagFilters[kFilters];

void *yFindItem(xSortIdNode S, const xListValue &B, const void *Item, void **Previous = nullptr) {
  xSortIdNode I = yElemSort(S);
  const xEqualityPlan *Plan = yEqualityPlan(xRootSort(I));
  yChainFilter *Filter = nullptr;
  if (Plan != nullptr && B.First != nullptr) {
    Filter = yHeldFilter(yBagFilters, S, B.First);
    if (Filter != nullptr && !yFilterHas(Filter, yHashWords(*Plan, Item, B.First))) return nullptr;
  }
  void *Prev = nullptr;
  int Length = 0;
  for (void *N = B.First; N != nullptr; Prev = N, N = yNext(N), ++Length) {
    if (yEqualByPlan(Plan, I, yData(S, N), const_cast<void *>(Item))) {
      if (Previous != nullptr) *Previous = Prev;
      return N;
    }
  }
  if (Plan != nullptr && Filter == nullptr && Length >= kFilterMinLength) {
    // The whole bag has been searched: its filter is made.
    Filter = yNewFilter(yBagFilters, S, B.First, Length);
    for (void *N = B.First; N != nullptr; N = yNext(N))
      yFilterAdd(Filter, yHashWords(*Plan, yData(S, N), B.First));
  }
  return nullptr;
}

// Links a node that holds its item to the end of a bag, into the bag's
// filter when it has one.
void yLinkItem(xSortIdNode S, xListValue *B, void *N) {
  yLink(B, N);
  if (B->First == N) return;
  yChainFilter *Filter = yHeldFilter(yBagFilters, S, B->First);
  if (Filter == nullptr) return;
  if (const xEqualityPlan *Plan = yEqualityPlan(xRootSort(yElemSort(S))))
    yFilterAdd(Filter, yHashWords(*Plan, yData(S, N), B->First));
}

// Appends a node holding Item (assigned in mode 0) with the given count.
void *yAppendItem(xSortIdNode S, xListValue *B, const void *Item, int32_t Count) {
  void *N = xBagGetAvail(S);
  xAssValue(yElemSort(S), yData(S, N), Item, 0);
  ySetCount(S, N, Count);
  yLinkItem(S, B, N);
  return N;
}

// The entries of a chain of a general array over Integer in ascending
// order of index, for the walks from entry to entry (xGArrayNextIndex), by
// chain (its first entry). An order holds while no entry of its sort has
// been released but by xGArrayDropOthers, which takes its entry out of the
// order of its chain (and keeps the orders of the sort's other chains):
// the chain has otherwise only gained entries, after the last one that the
// order has, and these are merged in. A chain is ordered when it is asked
// for again with no other release since, or when an entry of it goes while
// a walk over it is under way (a reset that empties the table as it goes),
// so that a walk is answered from the order after its first step, its
// steps and the entries they let go each in a constant time. The entry a
// walk stands at is what its step looks up, and the order gives it without
// a search (yFindEntry); the entry before one in the chain is kept with
// it, so that an entry goes without a search of the chain for the one
// before it. A new chain takes the place of the one used longest ago, so
// that a few walks in turn (call controls that each wait for a party
// between their steps) keep theirs.
struct yWalkEntry {
  SDL_Integer Index;
  void *Entry; // null: gone from the chain since the order was made
  void *Pre;   // the entry before it in the chain; null for the first
};
struct yWalkOrder {
  xSortIdNode Sort;
  const void *First;
  uint64_t Generation;
  uint64_t Used;
  bool Ordered;                    // Entries holds the chain up to Last
  const void *Last;                // its last entry then
  std::vector<yWalkEntry> Entries; // ascending, each index once
  size_t Gone;                     // the places of Entries whose entry has gone
  size_t At;                       // the last answer's place
};
constexpr size_t kWalkOrders = 8;
yWalkOrder yWalkOrders[kWalkOrders];
uint64_t yWalkOrderUses = 0;

SDL_Integer yIntegerIndex(xSortIdNode S, void *E) {
  SDL_Integer I;
  std::memcpy(&I, yIndexOf(S, E), sizeof I);
  return I;
}
bool yBefore(const yWalkEntry &A, const yWalkEntry &B) { return A.Index < B.Index; }

// The entry of the chain from First that a walk whose order holds stands
// at, when its index is Index; else null.
void *yEntryWalkedTo(xSortIdNode S, const void *First, const void *Index) {
  for (const yWalkOrder &W : yWalkOrders) {
    if (W.Sort != S || W.First != First || !W.Ordered || W.At >= W.Entries.size() ||
        W.Generation != yFam(S).EntryGeneration)
      continue;
    SDL_Integer I;
    std::memcpy(&I, Index, sizeof I);
    return W.Entries[W.At].Index == I ? W.Entries[W.At].Entry : nullptr;
  }
  return nullptr;
}

// The lowest index of the chain from First above K and not above Max: a
// search of the whole chain.
bool ySearchNext(xSortIdNode S, void *First, SDL_Integer K, SDL_Integer Max, SDL_Integer *Next) {
  ++yFam(S).WalkPasses;
  bool Found = false;
  for (void *E = First; E != nullptr; E = yNext(E)) {
    const SDL_Integer I = yIntegerIndex(S, E);
    if (I > K && I <= Max && (!Found || I < *Next)) {
      *Next = I;
      Found = true;
    }
  }
  return Found;
}

// The order made from the whole chain, or the entries appended since merged
// into it (in the place of an entry of their index that has gone).
void yOrderChain(yWalkOrder &W) {
  void *E = const_cast<void *>(W.First);
  void *Pre = nullptr;
  if (W.Ordered) {
    E = yNext(W.Last);
    if (E == nullptr) return;
    Pre = const_cast<void *>(W.Last);
  } else {
    ++yFam(W.Sort).WalkPasses;
    W.Entries.clear();
    W.Gone = 0;
  }
  for (; E != nullptr; Pre = E, E = yNext(E)) {
    const yWalkEntry N{yIntegerIndex(W.Sort, E), E, Pre};
    if (!W.Ordered) {
      W.Entries.push_back(N);
    } else {
      auto At = std::lower_bound(W.Entries.begin(), W.Entries.end(), N, yBefore);
      if (At == W.Entries.end() || At->Index != N.Index) {
        W.Entries.insert(At, N);
      } else if (At->Entry == nullptr) {
        *At = N;
        --W.Gone;
      }
    }
    W.Last = E;
  }
  if (!W.Ordered) {
    // An index is in one entry of a chain; the first is kept all the same.
    std::stable_sort(W.Entries.begin(), W.Entries.end(), yBefore);
    auto Same = [](const yWalkEntry &A, const yWalkEntry &B) { return A.Index == B.Index; };
    W.Entries.erase(std::unique(W.Entries.begin(), W.Entries.end(), Same), W.Entries.end());
    W.Ordered = true;
  }
  W.At = W.Entries.size();
}

// The answer from the order: the index after the last answer when the walk
// asks from there, as it does step by step; the places of entries that
// have gone are passed over.
bool yNextInOrder(yWalkOrder &W, SDL_Integer K, SDL_Integer Max, SDL_Integer *Next) {
  const std::vector<yWalkEntry> &L = W.Entries;
  size_t P = W.At + 1;
  if (W.At >= L.size() || L[W.At].Index != K)
    P = static_cast<size_t>(
        std::upper_bound(L.begin(), L.end(), yWalkEntry{K, nullptr, nullptr}, yBefore) - L.begin());
  while (P < L.size() && L[P].Entry == nullptr) ++P;
  if (P >= L.size() || L[P].Index > Max) return false;
  W.At = P;
  *Next = L[P].Index;
  return true;
}

// The order of the chain from First that holds, made or merged up to the
// chain's end; null when the chain has none.
yWalkOrder *yHeldOrder(xSortIdNode S, const void *First) {
  for (yWalkOrder &W : yWalkOrders) {
    if (W.Sort != S || W.First != First) continue;
    if (W.Generation != yFam(S).EntryGeneration) return nullptr;
    yOrderChain(W);
    return &W;
  }
  return nullptr;
}

// The place of entry E in the order W, or the end of Entries when the order
// does not hold it (an entry whose index an earlier entry of the chain
// has). Hint: the place to try first.
size_t yPlaceOf(const yWalkOrder &W, xSortIdNode S, void *E, size_t Hint) {
  const std::vector<yWalkEntry> &L = W.Entries;
  if (Hint < L.size() && L[Hint].Entry == E) return Hint;
  auto At = std::lower_bound(L.begin(), L.end(), yWalkEntry{yIntegerIndex(S, E), nullptr, nullptr},
                             yBefore);
  return At != L.end() && At->Entry == E ? static_cast<size_t>(At - L.begin()) : L.size();
}

// The places of the entries that have gone dropped once they are more than
// half of them, all but the one the walk stands at.
void yDropGone(yWalkOrder &W) {
  if (W.Gone * 2 <= W.Entries.size()) return;
  const bool Standing = W.At < W.Entries.size();
  size_t To = 0;
  W.Gone = 0;
  for (size_t From = 0; From < W.Entries.size(); ++From) {
    if (From == W.At) {
      W.At = To;
      if (W.Entries[From].Entry == nullptr) W.Gone = 1;
    } else if (W.Entries[From].Entry == nullptr) {
      continue;
    }
    W.Entries[To++] = W.Entries[From];
  }
  W.Entries.resize(To);
  if (!Standing) W.At = To;
}

void *yFindEntry(xSortIdNode S, const void *A, const void *Index) {
  const xEqualityPlan *Plan = yEqualityPlan(xRootSort(S->IndexSort));
  void *First = yHeadAt(A).First;
  if (First == nullptr) return nullptr;
  yFoundEntry *Set = nullptr;
  yMissedIndex *Missed = nullptr;
  yChainFilter *Filter = nullptr;
  if (Plan != nullptr) {
    const uint32_t Hash = yHashWords(*Plan, Index, First);
    Set = yFoundSet(Hash);
    if (void *E = yFoundIn(Set, S, First, *Plan, Index)) return E;
    if (ySize(S->IndexSort) <= kMissedIndexBytes) {
      Missed = &yMissedIndexes[Hash % kMissedIndexes];
      if (Missed->Sort == S && Missed->First == First && Missed->Changes == yFam(S).EntryChanges &&
          yEqualWords(*Plan, Missed->Index, Index))
        return nullptr;
    }
    Filter = yHeldFilter(yChainFilters, S, First);
    if (Filter != nullptr && !yFilterHas(Filter, Hash)) return nullptr;
  }
  if (void *E = yEntryWalkedTo(S, First, Index)) return E;
  int Length = 0;
  for (void *E = First; E != nullptr; E = yNext(E), ++Length) {
    if (yEqualByPlan(Plan, S->IndexSort, yIndexOf(S, E), const_cast<void *>(Index))) {
      if (Set != nullptr) yRememberFound(Set, yFoundEntry{S, First, E, yFam(S).EntryGeneration});
      return E;
    }
  }
  if (Missed != nullptr) {
    Missed->Sort = S;
    Missed->First = First;
    Missed->Changes = yFam(S).EntryChanges;
    std::memcpy(Missed->Index, Index, ySize(S->IndexSort));
  }
  if (Plan != nullptr && Filter == nullptr && Length >= kFilterMinLength) {
    // The whole chain has been searched: its filter is made.
    Filter = yNewFilter(yChainFilters, S, First, Length);
    for (void *E = First; E != nullptr; E = yNext(E))
      yFilterAdd(Filter, yHashWords(*Plan, yIndexOf(S, E), First));
  }
  return nullptr;
}

// Remembers entry E of the chain that starts at First as found for its
// index (an entry just made: no other entry of the chain has its index).
void yRememberEntry(xSortIdNode S, const void *First, void *E) {
  const xEqualityPlan *Plan = yEqualityPlan(xRootSort(S->IndexSort));
  if (Plan == nullptr) return;
  const uint32_t Hash = yHashWords(*Plan, yIndexOf(S, E), First);
  yRememberFound(yFoundSet(Hash), yFoundEntry{S, First, E, yFam(S).EntryGeneration});
  if (yChainFilter *Filter = yHeldFilter(yChainFilters, S, First)) yFilterAdd(Filter, Hash);
}

void yReleaseEntries(xSortIdNode S, void *First) {
  if (First == nullptr) return;
  ++yFam(S).EntryGeneration;
  ++yFam(S).EntryChanges;
  yReleaseChain(S, First, S->CompOrFatherSort, yFam(S).DataOffset, S->IndexSort,
                yFam(S).IndexOffset);
}

// Puts a component into fresh (zero-filled) storage of an entry: an
// ordinary assignment, which copies a held value and marks the copy held
// (mode 2 would leave a copied text marked temporary, and an equality
// would then release it out of the entry).
void yCopyComponent(xSortIdNode Sort, void *Target, const void *Source) {
  if (xOwnsStorage(Sort))
    xAssValue(Sort, Target, Source, 0);
  else
    std::memmove(Target, Source, ySize(Sort));
}

void *yNewEntry(xSortIdNode S, const void *Index, const void *Component) {
  ++yFam(S).EntryChanges;
  void *E = xGArrayGetAvail(S);
  yCopyComponent(S->IndexSort, yIndexOf(S, E), Index);
  yCopyComponent(S->CompOrFatherSort, yData(S, E), Component);
  return E;
}

bool yArrayHoldsStorage(xSortIdNode S, void *A) {
  return yHeadAt(A).First != nullptr || xOwnsStorage(S->CompOrFatherSort);
}

// ---------------------------------------------------------------------------
// Text forms.

bool yAsn1() { return xSysD.Asn1Notation != 0; }

bool yFull(const char *Buffer) { return std::strlen(Buffer) >= xMaxValueText; }

// Scans a token and pushes it back unless it is Wanted; true when it was.
bool yOptionalToken(int Wanted) {
  char Token[xTokenBufferSize];
  int T = xScanToken(Token);
  if (T == Wanted) return true;
  xUngetToken(T, Token);
  return false;
}

// The opening of a list value: consumed when it is one of the two
// openings, pushed back when it is "?" or the end of the line (so that the
// elements are prompted for); false otherwise.
bool yOpening(int Open1, int Open2) {
  char Token[xTokenBufferSize];
  int T = xScanToken(Token);
  if (T == Open1 || T == Open2) return true;
  if (T == xxQuestionMark || T == xxEoln) {
    xUngetToken(T, Token);
    return true;
  }
  return false;
}

bool yIsClosing(int T) { return T == xxRParDot || T == xxRCurlyBracket; }

// The start of a list reader: the target emptied (what it held is not
// released) and its opening read; false, after printing Message, when the
// text does not open a list.
bool yListReadStart(xListValue *Target, int Open1, int Open2, const char *Message) {
  *Target = xListValue{nullptr, nullptr, 0, 0};
  if (yOpening(Open1, Open2)) return true;
  xPrintString(Message);
  return false;
}

std::string yPrompt(const char *Format, xSortIdNode Sort) {
  char P[512];
  std::snprintf(P, sizeof P, Format, Sort->Id.Name);
  return P;
}

} // namespace

// ---------------------------------------------------------------------------
// Component operations.

xSortIdNode xRootSort(xSortIdNode Sort) {
  while (Sort != nullptr && Sort->SortType == xSyntype && Sort->CompOrFatherSort != nullptr &&
         Sort->CompOrFatherSort != Sort)
    Sort = Sort->CompOrFatherSort;
  return Sort;
}

bool xOwnsStorage(xSortIdNode Sort) { return Sort->FreeFunc != nullptr; }

void xFreeValue_SDL_Charstring(void *Value) { xFree_SDL_Charstring(static_cast<void **>(Value)); }
void xFreeValue_SDL_Bit_String(void *Value) { xFree_SDL_Bit_String(static_cast<void **>(Value)); }

void xDefValue(xSortIdNode Sort, void *Value) {
  xSortIdNode S = xRootSort(Sort);
  if (S->Family != nullptr) {
    switch (S->SortType) {
      case xStruct:
        xStructDef(S, Value);
        return;
      case xChoice:
        xChoiceDef(S, Value);
        return;
      case xString:
      case xBag:
        ySetListAt(Value, xListValue{nullptr, nullptr, 0, 1});
        return;
      case xGArray:
        xGArrayDef(S, Value);
        return;
      default:
        std::memset(Value, 0, S->SortSize);
        return;
    }
  }
  if (yIsCharstring(S)) {
    xAss_SDL_Charstring(static_cast<SDL_Charstring *>(Value), nullptr, 0);
  } else if (yIsBitString(S)) {
    const SDL_Bit_String Empty{0, 1, nullptr};
    std::memcpy(Value, &Empty, sizeof Empty);
  } else if (S == &xSrtR_SDL_Object_Identifier) {
    yDef_SDL_Object_Identifier(static_cast<SDL_Object_Identifier *>(Value));
  } else if (S == &xSrtR_SDL_PId) {
    const SDL_PId Null{0, 0, nullptr};
    std::memcpy(Value, &Null, sizeof Null);
  } else {
    std::memset(Value, 0, S->SortSize);
  }
}

void xAssValue(xSortIdNode Sort, void *Target, const void *Source, int Mode) {
  xSortIdNode S = xRootSort(Sort);
  if (S->Family != nullptr) {
    switch (S->SortType) {
      case xStruct:
        if (xOwnsStorage(S)) {
          xStructAss(S, Target, Source, Mode);
          return;
        }
        break;
      case xChoice:
        if (xOwnsStorage(S)) {
          xChoiceAss(S, Target, Source, Mode);
          return;
        }
        break;
      case xString: {
        xListValue T = yListAt(Target);
        xStringAss(S, &T, yListAt(Source), Mode);
        ySetListAt(Target, T);
        return;
      }
      case xBag: {
        xListValue T = yListAt(Target);
        xBagAss(S, &T, yListAt(Source), Mode);
        ySetListAt(Target, T);
        return;
      }
      case xGArray:
        xGArrayAss(S, Target, Source, Mode);
        return;
      default:
        break;
    }
    std::memmove(Target, Source, S->SortSize);
    return;
  }
  if (yIsCharstring(S)) {
    SDL_Charstring Src;
    std::memcpy(&Src, Source, sizeof Src);
    xAss_SDL_Charstring(static_cast<SDL_Charstring *>(Target), Src, Mode);
  } else if (yIsBitString(S)) {
    SDL_Bit_String Src;
    std::memcpy(&Src, Source, sizeof Src);
    xAss_SDL_Bit_String(static_cast<SDL_Bit_String *>(Target), Src, Mode);
  } else if (S == &xSrtR_SDL_Object_Identifier) {
    SDL_Object_Identifier Src;
    std::memcpy(&Src, Source, sizeof Src);
    yAss_SDL_Object_Identifier(static_cast<SDL_Object_Identifier *>(Target), Src, Mode);
  } else {
    std::memmove(Target, Source, S->SortSize);
  }
}

SDL_Boolean xEqValue(xSortIdNode Sort, void *A, void *B) {
  xSortIdNode S = xRootSort(Sort);
  // A word without a family (Integer, Boolean, Character and their
  // syntypes) compares as the word: the sorts with their own equality below
  // are all wider. Keys of tables are mostly made of these.
  if (S->Family == nullptr && S->SortSize == sizeof(int32_t)) return yWord(A) == yWord(B);
  if (S->Family != nullptr) {
    switch (S->SortType) {
      case xStruct:
        return xStructEq(S, A, B);
      case xChoice:
        return xChoiceEq(S, A, B);
      case xString:
        return xStringEq(S, yListAt(A), yListAt(B));
      case xBag:
        return xBagEq(S, yListAt(A), yListAt(B));
      case xGArray:
        return xGArrayEq(S, A, B);
      default:
        return yWord(A) == yWord(B);
    }
  }
  if (yIsCharstring(S)) {
    SDL_Charstring X, Y;
    std::memcpy(&X, A, sizeof X);
    std::memcpy(&Y, B, sizeof Y);
    return xEq_SDL_Charstring(X, Y);
  }
  if (yIsBitString(S)) {
    SDL_Bit_String X, Y;
    std::memcpy(&X, A, sizeof X);
    std::memcpy(&Y, B, sizeof Y);
    return xEq_SDL_Bit_String(X, Y);
  }
  if (S == &xSrtR_SDL_Object_Identifier) {
    SDL_Object_Identifier X, Y;
    std::memcpy(&X, A, sizeof X);
    std::memcpy(&Y, B, sizeof Y);
    return yEq_SDL_Object_Identifier(X, Y);
  }
  if (S == &xSrtR_SDL_PId) {
    SDL_PId X, Y;
    std::memcpy(&X, A, sizeof X);
    std::memcpy(&Y, B, sizeof Y);
    return xEq_SDL_PId(&X, &Y);
  }
  if (S == &xSrtR_SDL_Real) {
    SDL_Real X, Y;
    std::memcpy(&X, A, sizeof X);
    std::memcpy(&Y, B, sizeof Y);
    return X == Y;
  }
  if (S == &xSrtR_SDL_Time || S == &xSrtR_SDL_Duration) {
    SDL_Time X, Y;
    std::memcpy(&X, A, sizeof X);
    std::memcpy(&Y, B, sizeof Y);
    return X.s == Y.s && X.ns == Y.ns;
  }
  return std::memcmp(A, B, S->SortSize) == 0;
}

void xFreeValue(xSortIdNode Sort, void *Value) {
  if (Sort->FreeFunc != nullptr) Sort->FreeFunc(Value);
}

// ---------------------------------------------------------------------------
// Enumeration operators.

namespace {

bool yIsFlag(const xVarIdStruct &C) { return C.Id.EC == xSynthesizedVariableEC; }

// The result of the answer for the literal at position K.
SDL_Integer yAnswer(const xSortFamily &F, xEnumOp Op, int32_t K) {
  int32_t N = F.LiteralCount;
  switch (Op) {
    case xOpSucc:
      if (K < N - 1) return K + 1;
      return *static_cast<SDL_Integer *>(SDL_Error(sizeof(SDL_Integer)));
    case xOpPred:
      if (K > 0) return K - 1;
      return *static_cast<SDL_Integer *>(SDL_Error(sizeof(SDL_Integer)));
    case xOpNum:
      return F.Numbers[K];
    default:
      return 0;
  }
}

} // namespace

int xEnumOperatorBody(xPrsNode VarP, xPrdNode Frame, xSortIdNode Sort, xEnumOp Op) {
  auto *F = reinterpret_cast<xEnumOpFrame *>(Frame);
  if (xProbing()) return 1; // its symbols are the sort's table (xEnumOperatorRef), not probed
  const xSortFamily &Fam = *Sort->Family;
  const int32_t N = Fam.LiteralCount;
  xPrdIdNode Prd = &Fam.Operators[Op];
  xEnumOperatorRef(Sort, Op, 0, nullptr);
  const xBodyUnit U{&Prd->Id, Prd->CoverageArray};
  xHookRefreshWatching();
  SDL_Integer Result = 0;
  int32_t RA = Frame->RestartAddress;
  if (RA == 0) {
    xResume(VarP, U, 0);
    if (xSymbol(VarP, U, 1, 1, 1)) return 1;
    RA = 1;
  } else if (RA == 1 || (Op >= xOpSucc && RA >= 2 && RA <= N + 1)) {
    xResume(VarP, U, RA);
  } else {
    return 0;
  }
  if (Op == xOpFirst || Op == xOpLast) {
    Result = Op == xOpFirst ? 0 : N - 1;
  } else if (RA >= 2) {
    // Resumed at the return symbol of one answer: its result, without
    // asking the monitor again.
    Result = yAnswer(Fam, Op, RA - 2);
  } else {
    F->Decision = F->par1;
    xDecisionOf(F->Decision, Sort);
    if (F->Decision < 0 || F->Decision >= N) {
      xErrorDecision(xWriteSort(&F->Decision, Sort));
      return 1;
    }
    int32_t K = F->Decision;
    if (xSymbol(VarP, U, K + 2, 1, K + 2)) return 1;
    Result = yAnswer(Fam, Op, K);
  }
  *F->Result = Result;
  XRETURN;
}

const char *xEnumOperatorRef(xSortIdNode Sort, xEnumOp Op, int Symbol, int *Kind) {
  xSortFamily &F = *Sort->Family;
  const int Count = Op <= xOpLast ? 2 : F.LiteralCount + 2;
  if (F.RefTables[Op] == nullptr) {
    // The operators are one engine over the sort's literals: their symbols
    // are the sort's declaration. Made once per operator and kept.
    auto *T = static_cast<xUnitSymbols *>(xAlloc(sizeof(xUnitSymbols)));
    T->File = F.File;
    T->Count = Count;
    T->Symbols = static_cast<xSymbolInfo *>(xAlloc(sizeof(xSymbolInfo) * Count));
    // The monitor is asked before every symbol but START (xEnumOperatorBody).
    for (int I = 0; I < Count; ++I) {
      T->Symbols[I].Kind =
          I == 0 ? xsk_START : (I == 1 && Op >= xOpSucc ? xsk_DECISION : xsk_RETURN);
      T->Symbols[I].Line = F.Line;
      T->Symbols[I].Stop = I == 0 ? xStopNeverAtStart : xStopAsked;
    }
    F.RefTables[Op] = T;
    if (F.Operators != nullptr) xSetSymbols(&F.Operators[Op].Id, T);
  }
  if (Kind == nullptr) return "";
  return xSymbolText(F.RefTables[Op], Symbol, Kind);
}

// ---------------------------------------------------------------------------
// Structs.

namespace {
bool yIsOptional(const xSortFamily &F, int32_t I) {
  return I + 1 < F.ComponentCount && yIsFlag(F.Components[I + 1]);
}
} // namespace

namespace {
void yStructDefEach(xSortIdNode Sort, void *Value) {
  const xSortFamily &F = *Sort->Family;
  for (int32_t I = 0; I < F.ComponentCount; ++I) {
    const xVarIdStruct &C = F.Components[I];
    if (yIsFlag(C))
      ySetWord(yAt(Value, C.Offset), 0);
    else
      xDefValue(C.TypeNode, yAt(Value, C.Offset));
  }
}

// The places inside a value of Sort (at At) whose old values its default
// releases: the character strings and the choices that own storage, through
// nested structs. False for a sort whose default is not made that way (a
// general array keeps part of its old value).
bool yDefaultReleases(xSortIdNode Sort, size_t At, std::vector<std::pair<size_t, xSortIdNode>> &R) {
  xSortIdNode S = xRootSort(Sort);
  if (S->Family != nullptr) {
    switch (S->SortType) {
      case xStruct: {
        const xSortFamily &F = *S->Family;
        for (int32_t I = 0; I < F.ComponentCount; ++I) {
          const xVarIdStruct &C = F.Components[I];
          if (!yIsFlag(C) && !yDefaultReleases(C.TypeNode, At + C.Offset, R)) return false;
        }
        return true;
      }
      case xChoice:
        if (xOwnsStorage(S)) R.emplace_back(At, S);
        return true;
      case xGArray:
        return false;
      default:
        return true;
    }
  }
  if (yIsCharstring(S)) R.emplace_back(At, S);
  return true;
}
} // namespace

// A struct's default value is the same bytes every time, and making it
// releases the old values of its character strings and owning choices: the
// bytes are made once (on a zero-filled record, where nothing is released)
// and copied.
struct xDefaultPlan {
  bool Copied = false;
  std::vector<std::pair<size_t, xSortIdNode>> Releases;
  std::vector<unsigned char> Value;
};

void xStructDef(xSortIdNode Sort, void *Value) {
  xSortFamily &F = *Sort->Family;
  if (F.Default == nullptr) {
    auto *P = new xDefaultPlan;
    P->Copied = Sort->SortSize > 0 && yDefaultReleases(Sort, 0, P->Releases);
    if (P->Copied) {
      P->Value.assign(Sort->SortSize, 0);
      yStructDefEach(Sort, P->Value.data());
    }
    F.Default = P;
  }
  const xDefaultPlan &P = *F.Default;
  if (!P.Copied) {
    yStructDefEach(Sort, Value);
    return;
  }
  for (const auto &[At, S] : P.Releases) {
    if (S->Family != nullptr)
      xChoiceFree(S, yAt(Value, At));
    else
      xFreeValue_SDL_Charstring(yAt(Value, At));
  }
  std::memcpy(Value, P.Value.data(), Sort->SortSize);
}

SDL_Boolean xStructEq(xSortIdNode Sort, void *A, void *B) {
  if (const xEqualityPlan *Plan = yEqualityPlan(Sort)) return yEqualWords(*Plan, A, B);
  const xSortFamily &F = *Sort->Family;
  for (int32_t I = 0; I < F.ComponentCount; ++I) {
    const xVarIdStruct &C = F.Components[I];
    if (yIsFlag(C)) continue;
    if (yIsOptional(F, I)) {
      const size_t Flag = F.Components[I + 1].Offset;
      const int32_t PA = yWord(yAt(A, Flag));
      if (PA != yWord(yAt(B, Flag))) return SDL_False;
      if (!PA) continue;
    }
    if (!xEqValue(C.TypeNode, yAt(A, C.Offset), yAt(B, C.Offset))) return SDL_False;
  }
  return SDL_True;
}

// A struct that owns storage is assigned and released component by
// component, descending into the components that are structs themselves.
// Most of a message's components are words, and most of the rest are
// structs of words: the plan made once per sort lists what that descent
// does as flat steps, the bytes of the components that own nothing (runs of
// adjacent ones as one copy) and the owning components that are not
// structs, each assigned or released by its own sort.
struct xOwningPlan {
  // How a step assigns: Size bytes copied, or an owning component by the
  // assignment that xAssValue would choose for its root sort (Other: by
  // xAssValue itself).
  enum Kind : uint8_t { Copy, Text, Bits, String, Bag, Choice, Other };
  struct Step {
    uint32_t Offset;
    uint32_t Size;
    Kind How;
    xSortIdNode Sort; // the component's root sort; its own sort for Other
  };
  std::vector<Step> Assign;
  std::vector<std::pair<uint32_t, xSortIdNode>> Free; // the owning places freed
};

namespace {

// The steps of xStructAss for the struct S at At, as xAssValue descends.
void yAssignSteps(xSortIdNode S, size_t At, std::vector<xOwningPlan::Step> &Steps) {
  using P = xOwningPlan;
  const xSortFamily &F = *S->Family;
  const auto AddCopy = [&Steps](uint32_t Offset, uint32_t Size) {
    if (!Steps.empty() && Steps.back().How == P::Copy &&
        Steps.back().Offset + Steps.back().Size == Offset)
      Steps.back().Size += Size;
    else
      Steps.push_back({Offset, Size, P::Copy, nullptr});
  };
  for (int32_t I = 0; I < F.ComponentCount; ++I) {
    const xVarIdStruct &C = F.Components[I];
    const auto Offset = static_cast<uint32_t>(At + C.Offset);
    const auto Size = static_cast<uint32_t>(ySize(C.TypeNode));
    if (yIsFlag(C) || !xOwnsStorage(C.TypeNode)) {
      AddCopy(Offset, Size);
      continue;
    }
    xSortIdNode R = xRootSort(C.TypeNode);
    P::Kind How = P::Other;
    if (R->Family != nullptr) {
      switch (R->SortType) {
        case xStruct:
          if (xOwnsStorage(R)) {
            yAssignSteps(R, At + C.Offset, Steps);
            continue;
          }
          How = P::Copy;
          break;
        case xChoice:
          How = xOwnsStorage(R) ? P::Choice : P::Copy;
          break;
        case xString:
          How = P::String;
          break;
        case xBag:
          How = P::Bag;
          break;
        case xGArray:
          break;
        default:
          How = P::Copy;
          break;
      }
    } else if (yIsCharstring(R)) {
      How = P::Text;
    } else if (yIsBitString(R)) {
      How = P::Bits;
    }
    if (How == P::Copy)
      AddCopy(Offset, Size);
    else
      Steps.push_back({Offset, Size, How, How == P::Other ? C.TypeNode : R});
  }
}

// The places xStructFree releases for the struct S at At: a component that
// is a struct is released by its own xStructFree (the release function of
// every struct sort), so its places are taken in.
void yFreeSteps(xSortIdNode S, size_t At, std::vector<std::pair<uint32_t, xSortIdNode>> &Places) {
  const xSortFamily &F = *S->Family;
  for (int32_t I = 0; I < F.ComponentCount; ++I) {
    const xVarIdStruct &C = F.Components[I];
    if (yIsFlag(C) || C.TypeNode->FreeFunc == nullptr) continue;
    if (C.TypeNode->Family != nullptr && C.TypeNode->SortType == xStruct)
      yFreeSteps(C.TypeNode, At + C.Offset, Places);
    else
      Places.emplace_back(static_cast<uint32_t>(At + C.Offset), C.TypeNode);
  }
}

const xOwningPlan &yOwningPlan(xSortIdNode Sort) {
  xSortFamily &F = *Sort->Family;
  if (F.Owning == nullptr) {
    auto *P = new xOwningPlan;
    yAssignSteps(Sort, 0, P->Assign);
    yFreeSteps(Sort, 0, P->Free);
    F.Owning = P;
  }
  return *F.Owning;
}

} // namespace

void xStructAss(xSortIdNode Sort, void *Target, const void *Source, int Mode) {
  using P = xOwningPlan;
  for (const P::Step &St : yOwningPlan(Sort).Assign) {
    void *T = yAt(Target, St.Offset);
    const void *S = yAt(Source, St.Offset);
    switch (St.How) {
      case P::Copy:
        std::memmove(T, S, St.Size);
        break;
      case P::Text: {
        SDL_Charstring Src;
        std::memcpy(&Src, S, sizeof Src);
        xAss_SDL_Charstring(static_cast<SDL_Charstring *>(T), Src, Mode);
        break;
      }
      case P::Bits: {
        SDL_Bit_String Src;
        std::memcpy(&Src, S, sizeof Src);
        xAss_SDL_Bit_String(static_cast<SDL_Bit_String *>(T), Src, Mode);
        break;
      }
      case P::String:
      case P::Bag: {
        xListValue L = yListAt(T);
        if (St.How == P::String)
          xStringAss(St.Sort, &L, yListAt(S), Mode);
        else
          xBagAss(St.Sort, &L, yListAt(S), Mode);
        ySetListAt(T, L);
        break;
      }
      case P::Choice:
        xChoiceAss(St.Sort, T, S, Mode);
        break;
      case P::Other:
        xAssValue(St.Sort, T, S, Mode);
        break;
    }
  }
}

void xStructFree(xSortIdNode Sort, void *Value) {
  for (const auto &[Offset, S] : yOwningPlan(Sort).Free) S->FreeFunc(yAt(Value, Offset));
}

void xStructMake(xSortIdNode Sort, void *Value, const void *const *Args, int Count) {
  const xSortFamily &F = *Sort->Family;
  int K = 0;
  for (int32_t I = 0; I < F.ComponentCount && K < Count; ++I) {
    const xVarIdStruct &C = F.Components[I];
    if (yIsFlag(C) || yIsOptional(F, I)) continue;
    if (xOwnsStorage(C.TypeNode))
      xAssValue(C.TypeNode, yAt(Value, C.Offset), Args[K], 1);
    else
      std::memcpy(yAt(Value, C.Offset), Args[K], ySize(C.TypeNode));
    ++K;
  }
}

// ---------------------------------------------------------------------------
// Choices: the tag is the first component, the alternatives follow it.

namespace {
const xVarIdStruct *yAlternative(const xSortFamily &F, const void *Value) {
  int32_t Tag = yWord(yAt(Value, F.Components[0].Offset));
  if (Tag < 0 || Tag + 1 >= F.ComponentCount) return nullptr;
  return &F.Components[Tag + 1];
}
} // namespace

void xChoiceFree(xSortIdNode Sort, void *Value) {
  const xVarIdStruct *Alt = yAlternative(*Sort->Family, Value);
  if (Alt != nullptr) xFreeValue(Alt->TypeNode, yAt(Value, Alt->Offset));
  std::memset(Value, 0, Sort->SortSize);
}

void xChoiceDef(xSortIdNode Sort, void *Value) {
  if (xOwnsStorage(Sort))
    xChoiceFree(Sort, Value);
  else
    std::memset(Value, 0, Sort->SortSize);
  const xSortFamily &F = *Sort->Family;
  if (F.ComponentCount > 1) xDefValue(F.Components[1].TypeNode, yAt(Value, F.Components[1].Offset));
}

SDL_Boolean xChoiceEq(xSortIdNode Sort, void *A, void *B) {
  const xSortFamily &F = *Sort->Family;
  const size_t TagAt = F.Components[0].Offset;
  if (yWord(yAt(A, TagAt)) != yWord(yAt(B, TagAt))) return SDL_False;
  const xVarIdStruct *Alt = yAlternative(F, A);
  if (Alt == nullptr) return SDL_True;
  return xEqValue(Alt->TypeNode, yAt(A, Alt->Offset), yAt(B, Alt->Offset));
}

void xChoiceAss(xSortIdNode Sort, void *Target, const void *Source, int Mode) {
  // The new value is built apart first and the target released only then,
  // so that a value assigned to itself (or to one sharing its storage)
  // keeps its value.
  const xSortFamily &F = *Sort->Family;
  const xVarIdStruct *SourceAlt = yAlternative(F, Source);
  if (Target != Source && (SourceAlt == nullptr || !xOwnsStorage(SourceAlt->TypeNode))) {
    // An alternative that owns nothing: the target released and the tag
    // and the alternative's bytes put into it, the rest zero, as the value
    // built apart would be.
    int32_t Tag;
    std::memcpy(&Tag, yAt(Source, F.Components[0].Offset), sizeof Tag);
    if (xOwnsStorage(Sort))
      xChoiceFree(Sort, Target);
    else
      std::memset(Target, 0, Sort->SortSize);
    std::memcpy(yAt(Target, F.Components[0].Offset), &Tag, sizeof Tag);
    if (SourceAlt != nullptr)
      std::memcpy(yAt(Target, SourceAlt->Offset), yAt(Source, SourceAlt->Offset),
                  ySize(SourceAlt->TypeNode));
    return;
  }
  yScratch New(Sort->SortSize);
  void *V = New.Get();
  std::memcpy(yAt(V, F.Components[0].Offset), yAt(Source, F.Components[0].Offset), sizeof(int32_t));
  const xVarIdStruct *Alt = yAlternative(F, Source);
  if (Alt != nullptr) {
    if (xOwnsStorage(Alt->TypeNode))
      xAssValue(Alt->TypeNode, yAt(V, Alt->Offset), yAt(Source, Alt->Offset), Mode);
    else
      std::memcpy(yAt(V, Alt->Offset), yAt(Source, Alt->Offset), ySize(Alt->TypeNode));
  }
  if (xOwnsStorage(Sort)) xChoiceFree(Sort, Target);
  std::memcpy(Target, V, Sort->SortSize);
}

void xChoiceMake(xSortIdNode Sort, void *Value, int Tag, const void *Alternative) {
  const xSortFamily &F = *Sort->Family;
  std::memset(Value, 0, Sort->SortSize);
  ySetWord(yAt(Value, F.Components[0].Offset), Tag);
  const xVarIdStruct *Alt = yAlternative(F, Value);
  if (Alt == nullptr) return;
  if (xOwnsStorage(Alt->TypeNode))
    xAssValue(Alt->TypeNode, yAt(Value, Alt->Offset), Alternative, 1);
  else
    std::memcpy(yAt(Value, Alt->Offset), Alternative, ySize(Alt->TypeNode));
}

// ---------------------------------------------------------------------------
// Strings.

void xStringDef(xListValue *Target) { *Target = xListValue{nullptr, nullptr, 0, 1}; }

void *xStringGetAvail(xSortIdNode Sort) {
  void *N = yPopAvail(Sort);
  xDefValue(yElemSort(Sort), yData(Sort, N));
  return N;
}

void xStringFree(xSortIdNode Sort, xListValue *Value) { yReleaseString(Sort, Value); }

void xStringAss(xSortIdNode Sort, xListValue *Target, xListValue Source, int Mode) {
  if (Target->First == Source.First) return;
  if (Mode == 0 && Target->First != nullptr) yReleaseString(Sort, Target);
  yAssignList(Sort, Target, Source, Mode, yCopyString);
}

SDL_Boolean xStringEq(xSortIdNode Sort, xListValue A, xListValue B) {
  xSortIdNode E = yElemSort(Sort);
  bool Eq = A.Length == B.Length;
  for (void *NA = A.First, *NB = B.First; Eq && NA != nullptr && NB != nullptr;
       NA = yNext(NA), NB = yNext(NB))
    Eq = xEqValue(E, yData(Sort, NA), yData(Sort, NB));
  yReleaseTemporaries(Sort, A, B, yReleaseString);
  return Eq ? SDL_True : SDL_False;
}

xListValue xStringMkString(xSortIdNode Sort, const void *Element) {
  void *N = xStringGetAvail(Sort);
  xAssValue(yElemSort(Sort), yData(Sort, N), Element, 0);
  return xListValue{N, N, 1, 0};
}

SDL_Integer xStringLength(xSortIdNode Sort, xListValue S) {
  SDL_Integer L = S.Length;
  if (yTemporary(S) && S.First != nullptr) yReleaseString(Sort, &S);
  return L;
}

void xStringFirst(xSortIdNode Sort, xListValue S, void *Result) {
  if (S.Length <= 0 || S.First == nullptr) {
    xSDLOpError("First in String sort", "Length is zero");
    xDefValue(yElemSort(Sort), Result);
    return;
  }
  yHandOut(Sort, S, S.First, Result);
}

void xStringLast(xSortIdNode Sort, xListValue S, void *Result) {
  if (S.Length <= 0 || S.Last == nullptr) {
    xSDLOpError("Last in String sort", "Length is zero");
    xDefValue(yElemSort(Sort), Result);
    return;
  }
  yHandOut(Sort, S, S.Last, Result);
}

namespace {
// The node at a position that Extract or Modify has checked: the last one
// is the string's last node.
void *yElementNode(xSortIdNode Sort, const xListValue &S, int32_t Index) {
  if (Index == 0) return nullptr;
  if (Index == S.Length && S.Last != nullptr) return S.Last;
  return yNodeAt(Sort, S.First, Index, nullptr, yHeld(S));
}
} // namespace

void *xStringNodeAt(xSortIdNode Sort, xListValue S, SDL_Integer Index) {
  if (Index < 1 || Index > S.Length) return nullptr;
  return yElementNode(Sort, S, Index);
}

void xStringReached(xSortIdNode Sort, xListValue S, SDL_Integer Index, void *Node, void *Prev) {
  if (yHeld(S) && Index > 1) yReached(Sort, S.First, Index, Node, Prev);
}

void xStringExtr(xSortIdNode Sort, xListValue S, SDL_Integer Index, void *Result) {
  void *N = yElementNode(Sort, S, yCheckIndex("Extract in string sort", S.Length, Index));
  if (N == nullptr) {
    xDefValue(yElemSort(Sort), Result);
    return;
  }
  yHandOut(Sort, S, N, Result);
}

void *xStringAddr(xSortIdNode Sort, xListValue *S, SDL_Integer Index) {
  void *N =
      yElementNode(Sort, *S, yCheckIndex("Modify of component of string sort", S->Length, Index));
  if (N != nullptr) return yData(Sort, N);
  // An element that belongs to no string: what is written there changes
  // nothing, and it is reset at every use.
  xSortFamily &F = yFam(Sort);
  xSortIdNode E = yElemSort(Sort);
  if (F.Scratch == nullptr) {
    F.Scratch = xAlloc(ySize(E));
  } else {
    xFreeValue(E, F.Scratch);
    std::memset(F.Scratch, 0, ySize(E));
  }
  xDefValue(E, F.Scratch);
  return F.Scratch;
}

void xStringAppend(xSortIdNode Sort, xListValue *Target, xListValue S) {
  Target->Length += S.Length;
  if (S.First == nullptr) return;
  if (yHeld(S)) {
    // Copied by its length: S may be the target itself, whose chain grows
    // as it is copied.
    yCopyChain(Sort, S.First, S.Length, Target);
    return;
  }
  if (Target->First == nullptr)
    Target->First = S.First;
  else
    ySetNext(Target->Last, S.First);
  Target->Last = S.Last;
}

xListValue xStringConcat(xSortIdNode Sort, xListValue A, xListValue B) {
  xListValue R{nullptr, nullptr, 0, 0};
  if (A.Length == 0 && B.Length == 0) return R;
  if (A.Length == 0) {
    if (yTemporary(B)) return B;
    xStringAppend(Sort, &R, B);
    return R;
  }
  if (B.Length == 0) {
    if (yTemporary(A)) return A;
    xStringAppend(Sort, &R, A);
    return R;
  }
  xStringAppend(Sort, &R, A);
  xStringAppend(Sort, &R, B);
  return R;
}

void xStringConcatInto(xSortIdNode Sort, xListValue *Target, xListValue S) {
  if (S.Length == 0 && Target->Length == 0) return;
  Target->IsAssigned = 1;
  if (S.Length == 0) return;
  xStringAppend(Sort, Target, S);
}

namespace {
// The checks of SubString in their order: true when Start and Length fit a
// string of Total elements, else reported.
bool ySubStringFits(int32_t Total, SDL_Integer Start, SDL_Integer Length) {
  const char *Op = "SubString in string sort";
  const char *Reason = nullptr;
  if (Total <= 0)
    Reason = "Length is zero";
  else if (Start <= 0)
    Reason = "Start is less than or equal to zero";
  else if (Length <= 0)
    Reason = "SubLength is less than or equal to zero";
  else if (static_cast<int64_t>(Start) + Length - 1 > Total)
    Reason = "Start+Substring-1 length is greater than string length";
  if (Reason == nullptr) return true;
  xSDLOpError(Op, Reason);
  return false;
}
} // namespace

xListValue xStringSubString(xSortIdNode Sort, xListValue S, SDL_Integer Start, SDL_Integer Length) {
  xListValue R{nullptr, nullptr, 0, 0};
  if (ySubStringFits(S.Length, Start, Length)) {
    yCopyChain(Sort, yNodeAt(Sort, S.First, Start, nullptr, yHeld(S)), Length, &R);
    R.Length = Length;
  }
  if (yTemporary(S) && S.First != nullptr) yReleaseString(Sort, &S);
  return R;
}

void xStringSubStringInto(xSortIdNode Sort, xListValue *Target, SDL_Integer Start,
                          SDL_Integer Length) {
  if (!ySubStringFits(Target->Length, Start, Length)) {
    if (Target->First == nullptr) return;
    yReleaseString(Sort, Target);
    Target->IsAssigned = 1;
    return;
  }
  // The range's last node first: it may be the one before the position a
  // walk stands at.
  const int32_t EndAt = Start + Length - 1;
  void *To = EndAt == Target->Length ? Target->Last : yNodeAt(Sort, Target->First, EndAt);
  void *Before = nullptr;
  void *From = Start == 1 ? Target->First : yNodeAt(Sort, Target->First, Start, &Before);
  if (From == nullptr || To == nullptr) return; // a length that its chain does not have
  // The nodes after the range, then those before it, released.
  void *After = yNext(To);
  ySetNext(To, nullptr);
  yReleaseChain(Sort, After, yElemSort(Sort), yFam(Sort).DataOffset);
  if (Before != nullptr) {
    ySetNext(Before, nullptr);
    yReleaseChain(Sort, Target->First, yElemSort(Sort), yFam(Sort).DataOffset);
  }
  *Target = xListValue{From, To, Length, 1};
}

void xStringRemoveInto(xSortIdNode Sort, xListValue *Target, SDL_Integer Index) {
  void *Before = nullptr;
  void *N = Index >= 1 && Index <= Target->Length ? yNodeAt(Sort, Target->First, Index, &Before)
                                                  : nullptr;
  if (N == nullptr) return;
  yUnlink(Target->First, Target->Last, Before, N);
  Target->Length -= 1;
  Target->IsAssigned = 1;
  yReleaseChain(Sort, N, yElemSort(Sort), yFam(Sort).DataOffset);
}

char *xStringWrite(xSortIdNode Sort, const xListValue *S, char *Buffer) {
  const bool Asn1 = yAsn1() && !yFam(Sort).SdlNotationOnly;
  xSortIdNode E = yElemSort(Sort);
  Buffer[0] = '\0';
  xSafeStrcat(Buffer, Asn1 ? "{ " : "(. ");
  for (void *N = S->First; N != nullptr; N = yNext(N)) {
    xSafeStrcat(Buffer, xWriteSort(yData(Sort, N), E));
    if (yFull(Buffer)) return Buffer;
    if (yNext(N) != nullptr) xSafeStrcat(Buffer, ", ");
  }
  xSafeStrcat(Buffer, Asn1 ? " }" : " .)");
  return Buffer;
}

int xStringRead(xSortIdNode Sort, xListValue *Target) {
  const bool SdlOnly = yFam(Sort).SdlNotationOnly;
  if (!yListReadStart(Target, xxLParDot, SdlOnly ? xxLParDot : xxLCurlyBracket,
                      SdlOnly ? "String value should start with (.\n"
                              : "String value should start with (. or {\n"))
    return 0;
  auto Closing = [SdlOnly](int T) { return SdlOnly ? T == xxRParDot : yIsClosing(T); };
  xSortIdNode E = yElemSort(Sort);
  const std::string Prompt = yPrompt(" (%s) : ", E);
  char Token[xTokenBufferSize];
  for (;;) {
    // The element is read straight into a fresh node, which joins the
    // string as MkString and Append would put it there.
    void *N = yPopAvail(Sort);
    int R = xReadOneParameter(E, Prompt.c_str(), yData(Sort, N));
    if (R == 0 || R == 2) {
      xFreeValue(E, yData(Sort, N));
      yPushChain(Sort, N, N);
      if (R == 0) return 0;
      if (!Closing(xScanToken(Token))) return 0;
      break;
    }
    yHoldValue(E, yData(Sort, N));
    yLink(Target, N);
    Target->Length += 1;
    int T = xScanToken(Token);
    if (Closing(T)) break;
    xUngetToken(T, Token);
  }
  Target->IsAssigned = 1;
  return 1;
}

// ---------------------------------------------------------------------------
// Bags.

void *xBagGetAvail(xSortIdNode Sort) {
  void *N = yPopAvail(Sort);
  ySetCount(Sort, N, 1);
  return N;
}

void xBagFree(xSortIdNode Sort, xListValue *Value) {
  yReleaseChain(Sort, Value->First, yElemSort(Sort), yFam(Sort).DataOffset);
  Value->First = nullptr;
  Value->Last = nullptr;
  Value->Length = 0;
}

xListValue xBagCopyList(xSortIdNode Sort, xListValue B) {
  xListValue R{nullptr, nullptr, 0, 0};
  for (void *N = B.First; N != nullptr; N = yNext(N))
    yAppendItem(Sort, &R, yData(Sort, N), yCount(Sort, N));
  R.Length = B.Length;
  return R;
}

void xBagAss(xSortIdNode Sort, xListValue *Target, xListValue Source, int Mode) {
  if (Target->First == Source.First) {
    Target->IsAssigned = 1;
    return;
  }
  if (Mode == 0 && Target->First != nullptr) xBagFree(Sort, Target);
  yAssignList(Sort, Target, Source, Mode, xBagCopyList);
}

void *xBagInInner(xSortIdNode Sort, const void *Item, xListValue B) {
  return yFindItem(Sort, B, Item);
}

SDL_Boolean xBagIn(xSortIdNode Sort, const void *Item, xListValue B) {
  bool In = yFindItem(Sort, B, Item) != nullptr;
  if (yTemporary(B) && B.First != nullptr) xBagFree(Sort, &B);
  return In ? SDL_True : SDL_False;
}

xListValue xBagMakebag(xSortIdNode Sort, const void *Item) {
  xListValue R{nullptr, nullptr, 0, 0};
  yAppendItem(Sort, &R, Item, 1);
  R.Length = 1;
  return R;
}

xListValue xBagIncl(xSortIdNode Sort, const void *Item, xListValue B) {
  xListValue R = yWorkingCopy(Sort, B);
  void *N = yFindItem(Sort, R, Item);
  if (N != nullptr)
    ySetCount(Sort, N, yCount(Sort, N) + 1);
  else
    yAppendItem(Sort, &R, Item, 1);
  R.Length += 1;
  R.IsAssigned = 0;
  return R;
}

void xBagInclInto(xSortIdNode Sort, xListValue *Target, const void *Item) {
  if (!yHeld(*Target)) {
    xBagAss(Sort, Target, xBagIncl(Sort, Item, *Target), 0);
    return;
  }
  void *N = yFindItem(Sort, *Target, Item);
  if (N != nullptr)
    ySetCount(Sort, N, yCount(Sort, N) + 1);
  else
    yAppendItem(Sort, Target, Item, 1);
  Target->Length += 1;
}

xListValue xBagDel(xSortIdNode Sort, const void *Item, xListValue B) {
  xListValue R = yWorkingCopy(Sort, B);
  void *Prev = nullptr;
  void *N = yFindItem(Sort, R, Item, &Prev);
  if (N != nullptr) {
    ySetCount(Sort, N, yCount(Sort, N) - 1);
    if (yCount(Sort, N) < 1) {
      yUnlink(R.First, R.Last, Prev, N);
      yReleaseChain(Sort, N, yElemSort(Sort), yFam(Sort).DataOffset);
    }
    R.Length -= 1;
  }
  R.IsAssigned = 0;
  return R;
}

xListValue xBagAnd(xSortIdNode Sort, xListValue A, xListValue B) {
  xListValue R{nullptr, nullptr, 0, 0};
  for (void *N = A.First; N != nullptr; N = yNext(N)) {
    void *M = yFindItem(Sort, B, yData(Sort, N));
    if (M == nullptr) continue;
    int32_t C = yCount(Sort, N) < yCount(Sort, M) ? yCount(Sort, N) : yCount(Sort, M);
    yAppendItem(Sort, &R, yData(Sort, N), C);
    R.Length += C;
  }
  yReleaseTemporaries(Sort, A, B, yReleaseBag);
  return R;
}

xListValue xBagOr(xSortIdNode Sort, xListValue A, xListValue B) {
  xListValue R = yWorkingCopy(Sort, B);
  for (void *N = A.First; N != nullptr; N = yNext(N)) {
    const int32_t C = yCount(Sort, N);
    void *M = yFindItem(Sort, R, yData(Sort, N));
    if (M != nullptr)
      ySetCount(Sort, M, yCount(Sort, M) + C);
    else
      yAppendItem(Sort, &R, yData(Sort, N), C);
    R.Length += C;
  }
  // A temporary A is released, unless it is the very chain the result took.
  if (yTemporary(A) && A.First != nullptr && A.First != R.First) xBagFree(Sort, &A);
  R.IsAssigned = 0;
  return R;
}

SDL_Boolean xBagEq(xSortIdNode Sort, xListValue A, xListValue B) {
  bool Eq = A.Length == B.Length;
  for (void *N = A.First; Eq && N != nullptr; N = yNext(N)) {
    void *M = yFindItem(Sort, B, yData(Sort, N));
    Eq = M != nullptr && yCount(Sort, M) == yCount(Sort, N);
  }
  yReleaseTemporaries(Sort, A, B, yReleaseBag);
  return Eq ? SDL_True : SDL_False;
}

namespace {
SDL_Boolean yBagContained(xSortIdNode Sort, xListValue A, xListValue B, bool Strict) {
  bool In = Strict ? A.Length < B.Length : A.Length <= B.Length;
  for (void *N = A.First; In && N != nullptr; N = yNext(N)) {
    void *M = yFindItem(Sort, B, yData(Sort, N));
    In = M != nullptr && yCount(Sort, M) >= yCount(Sort, N);
  }
  yReleaseTemporaries(Sort, A, B, yReleaseBag);
  return In ? SDL_True : SDL_False;
}
} // namespace

SDL_Boolean xBagLE(xSortIdNode Sort, xListValue A, xListValue B) {
  return yBagContained(Sort, A, B, false);
}
SDL_Boolean xBagLT(xSortIdNode Sort, xListValue A, xListValue B) {
  return yBagContained(Sort, A, B, true);
}

void xBagTake(xSortIdNode Sort, xListValue B, void *Result) {
  if (B.First == nullptr) {
    xSDLOpError("Take in Bag sort", "Empty bag");
    xDefValue(yElemSort(Sort), Result);
    return;
  }
  std::memcpy(Result, yData(Sort, B.First), ySize(yElemSort(Sort)));
}

void xBagTake2(xSortIdNode Sort, xListValue B, SDL_Integer Index, void *Result) {
  if (Index >= 1 && Index <= B.Length) {
    for (void *N = B.First; N != nullptr; N = yNext(N)) {
      if (Index <= yCount(Sort, N)) {
        std::memcpy(Result, yData(Sort, N), ySize(yElemSort(Sort)));
        return;
      }
      Index -= yCount(Sort, N);
    }
  }
  xSDLOpError("Take in Bag sort", "Index out of range");
  xDefValue(yElemSort(Sort), Result);
}

char *xBagWrite(xSortIdNode Sort, const xListValue *B, char *Buffer) {
  const bool Asn1 = yAsn1();
  xSortIdNode I = yElemSort(Sort);
  Buffer[0] = '\0';
  xSafeStrcat(Buffer, "{ ");
  for (void *N = B->First; N != nullptr; N = yNext(N)) {
    const int32_t Count = yCount(Sort, N);
    if (Asn1) {
      for (int32_t K = 0; K < Count; ++K) {
        if (K > 0) xSafeStrcat(Buffer, ", ");
        xSafeStrcat(Buffer, xWriteSort(yData(Sort, N), I));
        if (yFull(Buffer)) return Buffer;
      }
    } else {
      xSafeStrcat(Buffer, xWriteSort(yData(Sort, N), I));
      if (Count > 1) {
        char Times[16];
        std::snprintf(Times, sizeof Times, ":%d", static_cast<int>(Count));
        xSafeStrcat(Buffer, Times);
      }
      if (yFull(Buffer)) return Buffer;
    }
    if (yNext(N) != nullptr) xSafeStrcat(Buffer, ", ");
  }
  xSafeStrcat(Buffer, " }");
  return Buffer;
}

int xBagRead(xSortIdNode Sort, xListValue *Target) {
  if (!yListReadStart(Target, xxLCurlyBracket, xxLCurlyBracket, "Bag value should start with {\n"))
    return 0;
  xSortIdNode I = yElemSort(Sort);
  const std::string Prompt = yPrompt(" (%s) : ", I);
  char Token[xTokenBufferSize];
  yScratch Item(ySize(I));
  for (;;) {
    void *V = Item.Get();
    std::memset(V, 0, ySize(I));
    int R = xReadOneParameter(I, Prompt.c_str(), V);
    if (R == 0 || R == 2) {
      xFreeValue(I, V);
      if (R == 0) return 0;
      if (xScanToken(Token) != xxRCurlyBracket) return 0;
      break;
    }
    int32_t Count = 1;
    int T = xScanToken(Token);
    if (T == xxColon) {
      int C = 0;
      T = xScanToken(Token);
      if (T != xxId || std::sscanf(Token, "%d", &C) != 1 || C < 1) {
        xFreeValue(I, V);
        xPrintString("Illegal syntax for number of items");
        return 0;
      }
      Count = C;
      T = xScanToken(Token);
    }
    yHoldValue(I, V);
    void *N = yFindItem(Sort, *Target, V);
    if (N != nullptr) {
      ySetCount(Sort, N, yCount(Sort, N) + Count);
      xFreeValue(I, V);
    } else {
      // The item read moves into the new node.
      N = xBagGetAvail(Sort);
      std::memcpy(yData(Sort, N), V, ySize(I));
      ySetCount(Sort, N, Count);
      yLinkItem(Sort, Target, N);
    }
    Target->Length += Count;
    if (T == xxRCurlyBracket) break;
    xUngetToken(T, Token);
  }
  Target->IsAssigned = 1;
  return 1;
}

// ---------------------------------------------------------------------------
// General arrays.

void xGArrayDef(xSortIdNode Sort, void *Value) {
  ySetHeadAt(Value, xGArrayHead{nullptr, nullptr, 1});
  xDefValue(Sort->CompOrFatherSort, yOthers(Sort, Value));
}

void xGArrayMake(xSortIdNode Sort, void *Value, const void *Others) {
  ySetHeadAt(Value, xGArrayHead{nullptr, nullptr, 0});
  xSortIdNode C = Sort->CompOrFatherSort;
  if (xOwnsStorage(C))
    xAssValue(C, yOthers(Sort, Value), Others, 1);
  else
    std::memcpy(yOthers(Sort, Value), Others, ySize(C));
}

void *xGArrayGetAvail(xSortIdNode Sort) { return yPopAvail(Sort); }

void xGArrayFree(xSortIdNode Sort, void *Value) {
  xGArrayHead H = yHeadAt(Value);
  yReleaseEntries(Sort, H.First);
  H.First = nullptr;
  H.Last = nullptr;
  ySetHeadAt(Value, H);
  xFreeValue(Sort->CompOrFatherSort, yOthers(Sort, Value));
}

void xGArrayAss(xSortIdNode Sort, void *Target, const void *Source, int Mode) {
  xSortIdNode C = Sort->CompOrFatherSort;
  xGArrayHead T = yHeadAt(Target);
  const xGArrayHead S = yHeadAt(Source);
  const bool Copy = S.IsAssigned != 0 || Mode == 2;
  if (S.First == nullptr || T.First != S.First) {
    if (Mode == 0 && T.First != nullptr) yReleaseEntries(Sort, T.First);
    T.First = nullptr;
    T.Last = nullptr;
    if (S.First != nullptr && Copy) {
      xListValue Into{};
      for (void *E = S.First; E != nullptr; E = yNext(E)) {
        void *N = yNewEntry(Sort, yIndexOf(Sort, E), yData(Sort, E));
        yLink(&Into, N);
      }
      T.First = Into.First;
      T.Last = Into.Last;
    } else {
      T.First = S.First;
      T.Last = S.Last;
    }
  }
  void *TO = yOthers(Sort, Target);
  const void *SO = yAt(Source, yFam(Sort).OthersOffset);
  if (!xOwnsStorage(C)) {
    std::memmove(TO, SO, ySize(C));
  } else if (std::memcmp(TO, SO, ySize(C)) != 0) {
    if (Mode == 0) xFreeValue(C, TO);
    std::memset(TO, 0, ySize(C));
    if (Copy)
      yCopyComponent(C, TO, SO);
    else
      std::memcpy(TO, SO, ySize(C));
  }
  T.IsAssigned = 1;
  // No entry keeps a component equal to the others value.
  void *Prev = nullptr;
  for (void *E = T.First; E != nullptr;) {
    void *Next = yNext(E);
    if (xEqValue(C, yData(Sort, E), TO)) {
      yUnlink(T.First, T.Last, Prev, E);
      yReleaseEntries(Sort, E);
    } else {
      Prev = E;
    }
    E = Next;
  }
  T.Last = Prev;
  ySetHeadAt(Target, T);
}

SDL_Boolean xGArrayEq(xSortIdNode Sort, void *A, void *B) {
  xSortIdNode C = Sort->CompOrFatherSort;
  size_t Size = ySize(C);
  bool Eq = xEqValue(C, yOthers(Sort, A), yOthers(Sort, B));
  yScratch Other(Size);
  for (int Pass = 0; Pass < 2 && Eq; ++Pass) {
    void *X = Pass == 0 ? A : B;
    void *Y = Pass == 0 ? B : A;
    for (void *E = yHeadAt(X).First; Eq && E != nullptr; E = yNext(E)) {
      xGArrayExtrInner(Sort, Y, yIndexOf(Sort, E), Other.Get());
      Eq = xEqValue(C, yData(Sort, E), Other.Get());
    }
  }
  const xGArrayHead HA = yHeadAt(A);
  const xGArrayHead HB = yHeadAt(B);
  if (HA.IsAssigned == 0 && yArrayHoldsStorage(Sort, A)) xGArrayFree(Sort, A);
  if (HB.IsAssigned == 0 && yArrayHoldsStorage(Sort, B) &&
      (HB.First == nullptr || HB.First != HA.First))
    xGArrayFree(Sort, B);
  return Eq ? SDL_True : SDL_False;
}

void xGArrayExtrInner(xSortIdNode Sort, const void *Array, const void *Index, void *Result) {
  void *E = yFindEntry(Sort, Array, Index);
  const void *From = E != nullptr ? yData(Sort, E) : yAt(Array, yFam(Sort).OthersOffset);
  std::memcpy(Result, From, ySize(Sort->CompOrFatherSort));
}

void xGArrayExtr(xSortIdNode Sort, void *Array, const void *Index, void *Result) {
  if (yHeadAt(Array).IsAssigned != 0 || !yArrayHoldsStorage(Sort, Array)) {
    xGArrayExtrInner(Sort, Array, Index, Result);
    return;
  }
  // A temporary: the component is detached before the array is released.
  void *E = yFindEntry(Sort, Array, Index);
  void *From = E != nullptr ? yData(Sort, E) : yOthers(Sort, Array);
  size_t Size = ySize(Sort->CompOrFatherSort);
  std::memcpy(Result, From, Size);
  std::memset(From, 0, Size);
  xGArrayFree(Sort, Array);
}

void *xGArrayAddr(xSortIdNode Sort, void *Array, const void *Index) {
  void *E = yFindEntry(Sort, Array, Index);
  if (E != nullptr) return yData(Sort, E);
  E = yNewEntry(Sort, Index, yOthers(Sort, Array));
  xGArrayHead H = yHeadAt(Array);
  xListValue L{H.First, H.Last, 0, 0};
  yLink(&L, E);
  H.First = L.First;
  H.Last = L.Last;
  ySetHeadAt(Array, H);
  // The entry is the last of its chain, where a search would find it last;
  // the chain's filter gains its index.
  yRememberEntry(Sort, H.First, E);
  return yData(Sort, E);
}

void xGArrayDropOthers(xSortIdNode Sort, void *Array, const void *Index) {
  void *E = yFindEntry(Sort, Array, Index);
  if (E == nullptr || !xEqValue(Sort->CompOrFatherSort, yData(Sort, E), yOthers(Sort, Array)))
    return;
  xGArrayHead H = yHeadAt(Array);
  const void *OldFirst = H.First;
  // The entry before E: from the order of a walk over the chain, else found
  // along the chain.
  yWalkOrder *W = yHeldOrder(Sort, OldFirst);
  size_t Place = W != nullptr ? yPlaceOf(*W, Sort, E, W->At) : 0;
  if (W != nullptr && Place >= W->Entries.size()) {
    W->Sort = nullptr;
    W = nullptr;
  }
  void *Prev = nullptr;
  if (W != nullptr) {
    Prev = W->Entries[Place].Pre;
  } else {
    ++yFam(Sort).WalkPasses;
    for (void *P = H.First; P != E; P = yNext(P)) Prev = P;
  }
  void *Next = yUnlink(H.First, H.Last, Prev, E);
  ySetHeadAt(Array, H);
  const uint64_t Before = yFam(Sort).EntryGeneration;
  yReleaseEntries(Sort, E);
  // Only E has gone: the orders that held before hold still, the one of its
  // chain without it.
  for (yWalkOrder &O : yWalkOrders) {
    if (O.Sort != Sort) continue;
    if (O.Generation == Before)
      O.Generation = yFam(Sort).EntryGeneration;
    else if (O.First == H.First)
      O.Sort = nullptr; // an old order under the chain's new first entry
  }
  if (W == nullptr) return;
  if (H.First == nullptr) {
    W->Sort = nullptr;
    return;
  }
  W->First = H.First;
  W->Entries[Place].Entry = nullptr;
  ++W->Gone;
  if (Next != nullptr) {
    const size_t NextPlace = yPlaceOf(*W, Sort, Next, Place + 1);
    if (NextPlace < W->Entries.size()) W->Entries[NextPlace].Pre = Prev;
  }
  if (W->Last == E) W->Last = Prev;
  yDropGone(*W);
}

bool xGArrayNextIndex(xSortIdNode Sort, const void *Array, SDL_Integer K, SDL_Integer Max,
                      SDL_Integer *Next) {
  void *First = yHeadAt(Array).First;
  if (First == nullptr) return false;
  yWalkOrder *W = nullptr;
  yWalkOrder *Oldest = &yWalkOrders[0];
  for (yWalkOrder &O : yWalkOrders) {
    if (O.Sort == Sort && O.First == First) {
      W = &O;
      break;
    }
    if (O.Used < Oldest->Used) Oldest = &O;
  }
  const uint64_t Generation = yFam(Sort).EntryGeneration;
  if (W == nullptr || W->Generation != Generation) {
    // A chain not seen since its sort last released an entry: searched,
    // and ordered if it is asked for again before the next release.
    if (W == nullptr) W = Oldest;
    W->Sort = Sort;
    W->First = First;
    W->Generation = Generation;
    W->Used = ++yWalkOrderUses;
    W->Ordered = false;
    return ySearchNext(Sort, First, K, Max, Next);
  }
  W->Used = ++yWalkOrderUses;
  yOrderChain(*W);
  return yNextInOrder(*W, K, Max, Next);
}

char *xGArrayWrite(xSortIdNode Sort, const void *Array, char *Buffer) {
  xSortIdNode C = Sort->CompOrFatherSort;
  Buffer[0] = '\0';
  xSafeStrcat(Buffer, "(: (others:");
  xSafeStrcat(Buffer, xWriteSort(const_cast<char *>(yAt(Array, yFam(Sort).OthersOffset)), C));
  xSafeStrcat(Buffer, ")");
  for (void *E = yHeadAt(Array).First; E != nullptr; E = yNext(E)) {
    if (yFull(Buffer)) return Buffer;
    xSafeStrcat(Buffer, ", (");
    xSafeStrcat(Buffer, xWriteSort(yIndexOf(Sort, E), Sort->IndexSort));
    xSafeStrcat(Buffer, ":");
    xSafeStrcat(Buffer, xWriteSort(yData(Sort, E), C));
    xSafeStrcat(Buffer, ")");
  }
  if (yFull(Buffer)) return Buffer;
  xSafeStrcat(Buffer, " :)");
  return Buffer;
}

int xGArrayRead(xSortIdNode Sort, void *Target) {
  xSortIdNode C = Sort->CompOrFatherSort;
  xSortIdNode IS = Sort->IndexSort;
  xGArrayDef(Sort, Target);
  if (!yOpening(xxLParColon, xxLParColon)) {
    xPrintString("Array value should start with (:\n");
    return 0;
  }
  char Token[xTokenBufferSize];
  // The others group.
  yOptionalToken(xxLPar);
  int T = xPromptQuestionMark(" others", nullptr, Token);
  if (T != xxId || xfEqualIdString(Token, "others") != 2) {
    xPrintString("others expected\n");
    return 0;
  }
  yOptionalToken(xxColon);
  yScratch Comp(ySize(C));
  yScratch Index(ySize(IS));
  {
    const std::string Prompt = yPrompt(" Others component (%s) : ", C);
    int R = xReadOneParameter(C, Prompt.c_str(), Comp.Get());
    if (R != 1 && R != 3) {
      xFreeValue(C, Comp.Get());
      return 0;
    }
    yHoldValue(C, Comp.Get());
    // The others value replaces the whole array, as a Make of it would.
    ySetHeadAt(Target, xGArrayHead{nullptr, nullptr, 0});
    std::memcpy(yOthers(Sort, Target), Comp.Get(), ySize(C));
  }
  yOptionalToken(xxRPar);
  const std::string IndexPrompt = yPrompt(" Index (%s) : ", IS);
  const std::string CompPrompt = yPrompt(" Component (%s) : ", C);
  for (;;) {
    // A "," between two groups is optional, and one before ":)" too.
    T = xScanToken(Token);
    if (T == xxComma) T = xScanToken(Token);
    if (T == xxRParColon) break;
    xUngetToken(T, Token);
    yOptionalToken(xxLPar);
    std::memset(Index.Get(), 0, ySize(IS));
    if (xReadOneParameter(IS, IndexPrompt.c_str(), Index.Get()) != 1) {
      xFreeValue(IS, Index.Get());
      xPrintString("Illegal index value\n");
      return 0;
    }
    yHoldValue(IS, Index.Get());
    yOptionalToken(xxColon);
    std::memset(Comp.Get(), 0, ySize(C));
    if (xReadOneParameter(C, CompPrompt.c_str(), Comp.Get()) != 1) {
      xFreeValue(IS, Index.Get());
      xFreeValue(C, Comp.Get());
      xPrintString("Illegal component value\n");
      return 0;
    }
    yHoldValue(C, Comp.Get());
    void *At = xGArrayAddr(Sort, Target, Index.Get());
    xFreeValue(IS, Index.Get());
    xFreeValue(C, At);
    std::memcpy(At, Comp.Get(), ySize(C));
    yOptionalToken(xxRPar);
  }
  ySetWord(yAt(Target, offsetof(xGArrayHead, IsAssigned)), 1);
  return 1;
}

// ---------------------------------------------------------------------------
// Registration.

void xInsertSortTree(xSortIdNode Sort) {
  xInsertIdNode(&Sort->Id);
  const xSortFamily *F = Sort->Family;
  if (F == nullptr) return;
  for (int32_t I = 0; I < F->LiteralCount; ++I) xInsertIdNode(&F->Literals[I].Id);
  if (F->Operators != nullptr) {
    for (int I = 0; I < 5; ++I) {
      xEnumOperatorRef(Sort, static_cast<xEnumOp>(I), 0, nullptr);
      xInsertIdNode(&F->Operators[I].Id);
      xInsertIdNode(&F->OperatorParameters[2 * I].Id);
      xInsertIdNode(&F->OperatorParameters[2 * I + 1].Id);
    }
  }
  for (int32_t I = 0; I < F->ComponentCount; ++I) xRegisterNode(&F->Components[I].Id);
}

void xInsertSortTrees(const xSortIdNode *Sorts, size_t Count) {
  for (size_t I = 0; I < Count; ++I) xInsertSortTree(Sorts[I]);
}
