// The generated sorts of the data packages: one implementation per family
// of sorts (enumeration operators, struct, choice, string, bag, general
// array, syntype), driven by the sort descriptors and the small per-sort
// table (xSortFamily) that hangs from each descriptor. The named operators
// of a sort (yDef_z_..., yAss_z_..., yConcat_z_... and the rest) are thin
// wrappers stamped out by the macros at the end of this header.
//
// Values: an enumeration is the literal's position in a 32-bit word; a
// struct holds its components in declaration order, each optional one
// followed by its Present flag; a choice is {Present, U}; strings and bags
// are {First, Last, Length, IsAssigned} over nodes from one free list per
// sort; a general array is {First, Last, IsAssigned, Data (the others
// value)} over entries {Suc, Index, Data}. A syntype is stored as its
// father sort.
//
// Ownership: a value held by a variable, parameter, field or node is held
// (IsAssigned 1 for strings, bags and arrays); an operator's result is a
// temporary that its consumer takes over or releases. Assignment modes:
// 0 releases the target's old storage first, 1 fills a fresh target, 2 is
// 1 but always copies. Default operators release the old text of a
// Charstring component and the old alternative of a choice, so they need a
// target that holds a valid (or zero-filled) value.
//
// A Make assigns the owning components it is given in mode 1, and the
// kernel's octet-string and the string assignments mark their target held
// in every mode: an octet string or list that a made value took over is
// held by it, and an assignment of the made value copies it. Put a made
// value into an empty target as it is, or release it after assigning it.
// (A text keeps its temporary marker and is taken over.)
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "kernel/krnpred.h"
#include "kernel/krnsdl.h"
#include "kernel/layer/body.h"
#include "kernel/layer/declare.h"
#include "kernel/layer/symbols.h"

// Size of the text buffer that each string, bag and array writer owns.
enum { xStringBufferSize = 5000 };

// ---------------------------------------------------------------------------
// Value shapes of the list sorts.

template <class T>
struct xStringNodeOf {
  xStringNodeOf *Suc;
  T Data;
};
template <class T>
struct xStringOf {
  xStringNodeOf<T> *First;
  xStringNodeOf<T> *Last;
  SDL_Integer Length;
  SDL_Integer IsAssigned;
};

template <class T>
struct xBagNodeOf {
  xBagNodeOf *Suc;
  SDL_Integer NoOfItems;
  T Data;
};
template <class T>
struct xBagOf {
  xBagNodeOf<T> *First;
  xBagNodeOf<T> *Last;
  SDL_Integer Length;
  SDL_Integer IsAssigned;
};

template <class I, class C>
struct xGArrayEntryOf {
  xGArrayEntryOf *Suc;
  I Index;
  C Data;
};
template <class I, class C>
struct xGArrayOf {
  xGArrayEntryOf<I, C> *First;
  xGArrayEntryOf<I, C> *Last;
  SDL_Integer IsAssigned;
  C Data; // the others value
};

// The generic view of a string or bag value (every xStringOf and xBagOf has
// this layout) and of the head of a general array.
struct xListValue {
  void *First;
  void *Last;
  SDL_Integer Length;
  SDL_Integer IsAssigned;
};
struct xGArrayHead {
  void *First;
  void *Last;
  SDL_Integer IsAssigned;
};

// ---------------------------------------------------------------------------
// The per-sort table.

enum xEnumOp : int { xOpFirst = 0, xOpLast = 1, xOpSucc = 2, xOpPred = 3, xOpNum = 4 };

struct xSortFamily {
  // Enumerations, and the tag sort of a choice: the literals in declaration
  // order and, for a sort with operators, what Num gives per position and
  // the five operator descriptors (First, Last, Succ, Pred, Num), each with
  // its two parameter descriptors (par1, then the result).
  xLiteralIdStruct *Literals = {};
  int32_t LiteralCount = {};
  const int32_t *Numbers = {};
  xPrdIdStruct *Operators = {};
  xVarIdStruct *OperatorParameters = {};
  // Structs and choices: the component descriptors in declaration order,
  // each Present flag right after its component; a choice's tag first.
  xVarIdStruct *Components = {};
  int32_t ComponentCount = {};
  // Strings, bags and general arrays: the free-list cell (a node pointer),
  // the node (entry) size and where the element, the bag count, the array
  // index and the array's others value lie.
  void *AvailCell = {};
  size_t NodeSize = {};
  size_t DataOffset = {};
  size_t CountOffset = {};
  size_t IndexOffset = {};
  size_t OthersOffset = {};
  // Strings: the value notation is the SDL form alone, "(. ... .)", also
  // while the ASN.1 notation is on; a reader refuses braces.
  bool SdlNotationOnly = {};
  // Where the sort is declared: the source position of its operators'
  // symbols.
  const char *File = {};
  int32_t Line = {};
  // Made on first use: the element that yAddr hands out for an empty
  // string, and the symbol-reference tables of the five operators.
  void *Scratch = {};
  xUnitSymbols *RefTables[5] = {};
  // Made on first use for a struct: its default value and the places whose
  // old values making the default releases (xStructDef).
  struct xDefaultPlan *Default = {};
  // Made on first use for a struct: how its equality compares the words of
  // two values when no component owns storage (null until made).
  struct xEqualityPlan *Equality = {};
  // Made on first use for a struct that owns storage: the places its
  // assignment copies as bytes or assigns as owning values, and the owning
  // places its release frees, through nested structs (xStructAss,
  // xStructFree).
  struct xOwningPlan *Owning = {};
  // General arrays: counts the releases of the sort's entries, so that an
  // entry found for an index may be remembered until one is released; and
  // the entries made or released, so that an index found in no entry of a
  // chain may be remembered until the sort's entries change.
  uint64_t EntryGeneration = {};
  uint64_t EntryChanges = {};
  // General arrays over Integer: counts the passes over a whole chain that
  // the walks from entry to entry made (xGArrayNextIndex's searches, and
  // the orders of chains made for them) and the drops of an entry whose
  // chain had no order (the search for the entry before it); a walk whose
  // order is kept makes none after its second step.
  uint64_t WalkPasses = {};
};

// ---------------------------------------------------------------------------
// Component operations of any sort: a generated sort by its family, a
// predefined one by its kernel routines, a syntype as its root sort.

xSortIdNode xRootSort(xSortIdNode Sort);
// True when values of the sort own heap storage (the descriptor names a
// free function).
bool xOwnsStorage(xSortIdNode Sort);
void xDefValue(xSortIdNode Sort, void *Value);
void xAssValue(xSortIdNode Sort, void *Target, const void *Source, int Mode);
// Releases what the operands own when they are temporaries, as the sort's
// equality does.
SDL_Boolean xEqValue(xSortIdNode Sort, void *A, void *B);
void xFreeValue(xSortIdNode Sort, void *Value);

// ---------------------------------------------------------------------------
// Enumeration operators: First, Last, Succ, Pred and Num as operator bodies
// with symbol tables. The frame holds the operand, the address of the
// caller's result and the decision value.

struct xEnumOpFrame {
  xPrdStruct Head;
  SDL_Integer par1;
  SDL_Integer *Result;
  SDL_Integer Decision;
};

// The body of operator Op of the enumeration Sort, run in Frame: 0 when it
// has finished (result stored, frame released), 1 when it is suspended at
// a monitor stop or stands in the decision error state. Its symbols come
// from the sort's table (xEnumOperatorRef), made when the sort is registered
// or the operator first runs.
int xEnumOperatorBody(xPrsNode VarP, xPrdNode Frame, xSortIdNode Sort, xEnumOp Op);
const char *xEnumOperatorRef(xSortIdNode Sort, xEnumOp Op, int Symbol, int *Kind);

template <size_t N>
struct xEnumOperatorSet {
  xPrdIdStruct Prd[5];
  xVarIdStruct Par[10];
  xPrdNode Avail[5];
  int32_t Coverage[5][N + 2];
};

constexpr const char *xEnumOpName[5] = {"First", "Last", "Succ", "Pred", "Num"};

template <size_t N>
constexpr xEnumOperatorSet<N> xEnumOperators(xEnumOperatorSet<N> *Self, xIdNode Package,
                                             xSortIdNode Sort, const xPRD (&Bodies)[5],
                                             const xRefFunc (&Refs)[5]) {
  xEnumOperatorSet<N> S{};
  for (int I = 0; I < 5; ++I) {
    xPrdIdStruct &P = S.Prd[I];
    P.Id = xIdStruct{xOperatorEC, nullptr, nullptr, Package, xEnumOpName[I]};
    P.Assoc_Function = Bodies[I];
    P.VarSize = sizeof(xEnumOpFrame);
    P.AvailPrdList = &Self->Avail[I];
    P.yRef = Refs[I];
    P.MaxSymbolNumber = I <= xOpLast ? 1 : static_cast<int32_t>(N) + 1;
    P.CoverageArray = Self->Coverage[I];
    xVarIdStruct &Par1 = S.Par[2 * I];
    Par1.Id = xIdStruct{xFormalParameterEC, nullptr, nullptr, &Self->Prd[I].Id, "par1"};
    Par1.TypeNode = Sort;
    Par1.Offset = offsetof(xEnumOpFrame, par1);
    xVarIdStruct &Res = S.Par[2 * I + 1];
    Res.Id = xIdStruct{xFormalParameterEC, nullptr, nullptr, &Self->Prd[I].Id, "OperatorResult!"};
    Res.TypeNode = I == xOpNum ? &xSrtR_SDL_Integer : Sort;
    Res.Offset = offsetof(xEnumOpFrame, Result);
    Res.IsAddress = 1;
  }
  return S;
}

// Literal descriptors of an enumeration from (name, number) pairs.
struct xLiteralSpec {
  const char *Name;
  int32_t Number;
};
template <size_t N>
struct xLiteralTable {
  std::array<xLiteralIdStruct, N> Literal;
  std::array<int32_t, N> Number;
};
template <size_t N>
constexpr xLiteralTable<N> xLiteralsOf(xSortIdNode Sort, const xLiteralSpec (&Specs)[N]) {
  xLiteralTable<N> T{};
  for (size_t I = 0; I < N; ++I) {
    T.Literal[I].Id = xIdStruct{xLiteralEC, nullptr, nullptr, &Sort->Id, Specs[I].Name};
    T.Number[I] = Specs[I].Number;
  }
  return T;
}

// ---------------------------------------------------------------------------
// Structs and choices.

void xStructDef(xSortIdNode Sort, void *Value);
SDL_Boolean xStructEq(xSortIdNode Sort, void *A, void *B);
void xStructAss(xSortIdNode Sort, void *Target, const void *Source, int Mode);
void xStructFree(xSortIdNode Sort, void *Value);
// Fills a zero-filled Value from the mandatory components in declaration
// order (Args[k] points to the k-th); owning ones are assigned in mode 1.
void xStructMake(xSortIdNode Sort, void *Value, const void *const *Args, int Count);

void xChoiceDef(xSortIdNode Sort, void *Value);
SDL_Boolean xChoiceEq(xSortIdNode Sort, void *A, void *B);
void xChoiceAss(xSortIdNode Sort, void *Target, const void *Source, int Mode);
void xChoiceFree(xSortIdNode Sort, void *Value);
// A zero-filled choice with the tag of alternative Tag holding Alternative.
void xChoiceMake(xSortIdNode Sort, void *Value, int Tag, const void *Alternative);

template <class T, class... A>
inline T xMakeStruct(xSortIdNode Sort, const A &...Args) {
  T R;
  std::memset(static_cast<void *>(&R), 0, sizeof R);
  const void *const P[] = {static_cast<const void *>(&Args)..., nullptr};
  xStructMake(Sort, &R, P, static_cast<int>(sizeof...(A)));
  return R;
}
template <class T, class A>
inline T xMakeChoice(xSortIdNode Sort, int Tag, const A &Alternative) {
  T R;
  std::memset(static_cast<void *>(&R), 0, sizeof R);
  xChoiceMake(Sort, &R, Tag, &Alternative);
  return R;
}

// ---------------------------------------------------------------------------
// Strings (SEQUENCE OF, SDL String): elements numbered from 1.

void xStringDef(xListValue *Target);
void xStringAss(xSortIdNode Sort, xListValue *Target, xListValue Source, int Mode);
SDL_Boolean xStringEq(xSortIdNode Sort, xListValue A, xListValue B);
// Releases the elements' storage and the nodes, and empties the value, so
// that a second release finds nothing to release.
void xStringFree(xSortIdNode Sort, xListValue *Value);
void *xStringGetAvail(xSortIdNode Sort);
xListValue xStringMkString(xSortIdNode Sort, const void *Element);
SDL_Integer xStringLength(xSortIdNode Sort, xListValue S);
void xStringFirst(xSortIdNode Sort, xListValue S, void *Result);
void xStringLast(xSortIdNode Sort, xListValue S, void *Result);
void xStringAppend(xSortIdNode Sort, xListValue *Target, xListValue S);
xListValue xStringConcat(xSortIdNode Sort, xListValue A, xListValue B);
xListValue xStringSubString(xSortIdNode Sort, xListValue S, SDL_Integer Start, SDL_Integer Length);
// In place, for a Target that holds its nodes (a variable): Target := Target
// // S, and Target := SubString(Target, Start, Length), each with the value
// and the reports that the assignment of the operator's result gives. The
// target keeps its nodes (those outside the substring are released), so a
// table grows by an entry and loses its first or last one without a copy.
void xStringConcatInto(xSortIdNode Sort, xListValue *Target, xListValue S);
void xStringSubStringInto(xSortIdNode Sort, xListValue *Target, SDL_Integer Start,
                          SDL_Integer Length);
// Target without its element Index (1 to its length; another index
// changes nothing), in place: the value of SubString(Target, 1, Index - 1)
// // SubString(Target, Index + 1, Length - Index) for an element between
// the first and the last.
void xStringRemoveInto(xSortIdNode Sort, xListValue *Target, SDL_Integer Index);
void *xStringAddr(xSortIdNode Sort, xListValue *S, SDL_Integer Index);
void xStringExtr(xSortIdNode Sort, xListValue S, SDL_Integer Index, void *Result);
// The node at position Index of S (null outside 1 to its length), found as
// Extract finds it; and a node that a walk along the links reached at
// position Index (after Prev), remembered so that Extract and Modify at a
// later position go on from there.
void *xStringNodeAt(xSortIdNode Sort, xListValue S, SDL_Integer Index);
void xStringReached(xSortIdNode Sort, xListValue S, SDL_Integer Index, void *Node, void *Prev);

// The rounds of a walk over the held string S by position (its index at
// *Index) that may pass at once (kernel/layer/body.h): each a round over an
// element on which none of the walk's decisions on an element holds. Each
// decision is a function of the walk's frame F and an element, the one
// with which the walk's body decides on the element at its index, so that
// what passes at once is what the body would step over: a round over an
// element on which none of them holds goes on to the next element. The
// rounds from *Index on, one element after the other and as many as the
// keyboard's next poll lets pass, are found along the links, counted and
// taken off the keyboard's skip, and *Index moves on by their number; none
// while more than the keyboard watches. Extract and Modify go on from the
// element the rounds stopped at.
//
// Which symbols a round passes is the walk's shape (xRoundShape), learned
// from its first round over such an element that runs one symbol at a time
// undisturbed; until it is known the rounds run one by one. Each walk keeps
// its own: the shape belongs to the types of its decisions, so a walk
// writes them as lambdas of its own (a walk in a template has one per
// instantiation).
template <class T, class Frame, class... Decision>
void xStringPassRounds(const xBodyUnit &U, xSortIdNode Sort, const xStringOf<T> &S,
                       SDL_Integer *Index, const Frame *F, const Decision &...Decides) {
  static_assert(sizeof...(Decision) > 0 && (std::is_class_v<Decision> && ...),
                "a walk's decisions are lambdas of its own");
  static xRoundShape Shape;
  if (!xRoundsMayPassAtOnce()) return;
  const auto StepsOver = [F, &Decides...](const T &E) { return !(Decides(F, E) || ...); };
  const SDL_Integer From = *Index;
  const xListValue V = std::bit_cast<xListValue>(S);
  if (!Shape.Known && !xRoundShapeLearn(Shape, U, Index)) [[unlikely]] {
    if (From < 1 || From > S.Length) return;
    const auto *N = static_cast<xStringNodeOf<T> *>(xStringNodeAt(Sort, V, From));
    if (N != nullptr && StepsOver(static_cast<const T &>(N->Data)))
      xRoundShapeNote(Shape, U, Index);
    return;
  }
  if (From < 1 || From > S.Length) return;
  const int PerRound = static_cast<int>(Shape.Symbols.size());
  const int64_t Left = static_cast<int64_t>(S.Length) - From + 1;
  const int Max = static_cast<int>(std::min<int64_t>(xRoundsAllowed(PerRound), Left));
  auto *N = static_cast<xStringNodeOf<T> *>(xStringNodeAt(Sort, V, From));
  xStringNodeOf<T> *Prev = nullptr;
  int K = 0;
  for (; N != nullptr && K < Max && StepsOver(static_cast<const T &>(N->Data)); ++K) {
    Prev = N;
    N = N->Suc;
  }
  if (K == 0) return;
  if (N != nullptr) xStringReached(Sort, V, From + K, N, Prev);
  const int Rounds = xRoundsAtOnce(PerRound, K);
  xRoundsCountedAs(U, Shape, Rounds);
  *Index += Rounds;
}
char *xStringWrite(xSortIdNode Sort, const xListValue *S, char *Buffer);
int xStringRead(xSortIdNode Sort, xListValue *Target);

// ---------------------------------------------------------------------------
// Bags (SET OF, SDL Bag): one node per distinct item with its count.

void xBagAss(xSortIdNode Sort, xListValue *Target, xListValue Source, int Mode);
SDL_Boolean xBagEq(xSortIdNode Sort, xListValue A, xListValue B);
void xBagFree(xSortIdNode Sort, xListValue *Value);
void *xBagGetAvail(xSortIdNode Sort);
void *xBagInInner(xSortIdNode Sort, const void *Item, xListValue B);
SDL_Boolean xBagIn(xSortIdNode Sort, const void *Item, xListValue B);
xListValue xBagMakebag(xSortIdNode Sort, const void *Item);
xListValue xBagCopyList(xSortIdNode Sort, xListValue B);
xListValue xBagIncl(xSortIdNode Sort, const void *Item, xListValue B);
// Target := incl(Item, Target) in place: the value that the assignment of
// incl's copy gives, without copying a held bag.
void xBagInclInto(xSortIdNode Sort, xListValue *Target, const void *Item);
xListValue xBagDel(xSortIdNode Sort, const void *Item, xListValue B);
xListValue xBagAnd(xSortIdNode Sort, xListValue A, xListValue B);
xListValue xBagOr(xSortIdNode Sort, xListValue A, xListValue B);
SDL_Boolean xBagLE(xSortIdNode Sort, xListValue A, xListValue B);
SDL_Boolean xBagLT(xSortIdNode Sort, xListValue A, xListValue B);
void xBagTake(xSortIdNode Sort, xListValue B, void *Result);
void xBagTake2(xSortIdNode Sort, xListValue B, SDL_Integer Index, void *Result);
char *xBagWrite(xSortIdNode Sort, const xListValue *B, char *Buffer);
int xBagRead(xSortIdNode Sort, xListValue *Target);

// ---------------------------------------------------------------------------
// General arrays (SDL Array over a non-discrete index).

void xGArrayDef(xSortIdNode Sort, void *Value);
void xGArrayMake(xSortIdNode Sort, void *Value, const void *Others);
void xGArrayAss(xSortIdNode Sort, void *Target, const void *Source, int Mode);
SDL_Boolean xGArrayEq(xSortIdNode Sort, void *A, void *B);
void xGArrayFree(xSortIdNode Sort, void *Value);
void *xGArrayGetAvail(xSortIdNode Sort);
// The component that the array gives for Index (its entry's, or the others
// value), copied to Result; xGArrayExtr then releases a temporary array.
void xGArrayExtrInner(xSortIdNode Sort, const void *Array, const void *Index, void *Result);
void xGArrayExtr(xSortIdNode Sort, void *Array, const void *Index, void *Result);
void *xGArrayAddr(xSortIdNode Sort, void *Array, const void *Index);
// The entry of Index goes when its component is the others value, as the
// assignment of the array to itself lets it go; the other entries stay.
void xGArrayDropOthers(xSortIdNode Sort, void *Array, const void *Index);
// For an array whose index sort is Integer (or a syntype of it): the lowest
// index of its entries above K and not above Max, in *Next; false when there
// is none. A walk over the entries in ascending order asks it from entry to
// entry with the index it stands at, and gets what a search of all the
// entries at each step would give, entries made or released between its
// steps included; while no entry of the sort is released but by
// xGArrayDropOthers, each step costs a constant time after the first two
// (which search the entries and order them), and so does each entry that
// xGArrayDropOthers lets go from the chain of a walk under way.
bool xGArrayNextIndex(xSortIdNode Sort, const void *Array, SDL_Integer K, SDL_Integer Max,
                      SDL_Integer *Next);
char *xGArrayWrite(xSortIdNode Sort, const void *Array, char *Buffer);
int xGArrayRead(xSortIdNode Sort, void *Target);

// ---------------------------------------------------------------------------
// Registration: a sort descriptor followed by its children in the order of
// the symbol tree (literals and then the operators, each followed by its
// parameters, of an enumeration; components of a struct or choice).

void xInsertSortTree(xSortIdNode Sort);
void xInsertSortTrees(const xSortIdNode *Sorts, size_t Count);

// The descriptors' free slot takes the address of the value.
void xFreeValue_SDL_Charstring(void *Value);
void xFreeValue_SDL_Bit_String(void *Value);

// ---------------------------------------------------------------------------
// Descriptor tables. A translation unit that declares sorts defines
// YPACKAGE as its package descriptor (an xPackageIdStruct) first.

#define YSORTOF(T) YSORTOF_(T)
#define YSORTOF_(T) ySrtR_##T

// Components of the struct or choice YT: a mandatory component, an optional
// one with its Present flag, the tag of a choice and an alternative (the
// declaration's component descriptors, YCOMPONENT and YPRESENT, with the
// struct named once by YT).
#define YF(Field, Sort) YCOMPONENT(YSORTOF(YT), #Field, YT, Field, Sort)
#define YO(Field, Sort) YF(Field, Sort), YPRESENT(YSORTOF(YT), #Field "Present", YT, Field##Present)
#define YTAGF(TagSort) YCOMPONENT(YSORTOF(YT), "Present", YT, Present, TagSort)
#define YA(Alt, Sort) YCOMPONENT(YSORTOF(YT), #Alt, YT, U.Alt, Sort)

// A struct (Kind xStruct) or choice (xChoice) Stem whose components are in
// the array yComp_<Stem>; Free is its yFree when it owns storage, else
// nullptr.
#define YCOMPOSITE(Stem, Text, Kind, Free)                                                    \
  xSortFamily yFam_##Stem = {.Components = yComp_##Stem,                                      \
                             .ComponentCount = static_cast<int32_t>(std::size(yComp_##Stem)), \
                             .File = __FILE__,                                                \
                             .Line = __LINE__};                                               \
  constinit xSortIdStruct ySrtR_##Stem = {                                                    \
      .Id = {.EC = xSortEC, .Parent = &YPACKAGE.Id, .Name = Text},                            \
      .FreeFunc = Free,                                                                       \
      .SortSize = sizeof(Stem),                                                               \
      .SortType = Kind,                                                                       \
      .Family = &yFam_##Stem};

// An enumeration with its five operators: Pkg is z_<Package>, Stem the
// sort's stem, the five ids the operators' scope ids, then the literals as
// {"name", number} in declaration order.
#define YENUM(Pkg, Stem, Text, IdFirst, IdLast, IdSucc, IdPred, IdNum, ...)                        \
  YENUM_OP(Pkg, Stem, IdFirst, first, xOpFirst)                                                    \
  YENUM_OP(Pkg, Stem, IdLast, last, xOpLast)                                                       \
  YENUM_OP(Pkg, Stem, IdSucc, succ, xOpSucc)                                                       \
  YENUM_OP(Pkg, Stem, IdPred, pred, xOpPred)                                                       \
  YENUM_OP(Pkg, Stem, IdNum, num, xOpNum)                                                          \
  static constexpr xLiteralSpec ySpec_##Stem[] = {__VA_ARGS__};                                    \
  constinit xLiteralTable<std::size(ySpec_##Stem)> yLitR_##Stem =                                  \
      xLiteralsOf(&ySrtR_##Stem, ySpec_##Stem);                                                    \
  constinit xEnumOperatorSet<std::size(ySpec_##Stem)> yOps_##Stem = xEnumOperators(                \
      &yOps_##Stem, &YPACKAGE.Id, &ySrtR_##Stem,                                                   \
      {Pkg##_##IdFirst##_first, Pkg##_##IdLast##_last, Pkg##_##IdSucc##_succ,                      \
       Pkg##_##IdPred##_pred, Pkg##_##IdNum##_num},                                                \
      {yRef_##Pkg##_##IdFirst##_first, yRef_##Pkg##_##IdLast##_last, yRef_##Pkg##_##IdSucc##_succ, \
       yRef_##Pkg##_##IdPred##_pred, yRef_##Pkg##_##IdNum##_num});                                 \
  YENUM_SORT(Stem, Text, yOps_##Stem.Prd, yOps_##Stem.Par, yLitR_##Stem.Number.data())

// The tag sort of a choice: literals only, no operators.
#define YTAG(Stem, Text, ...)                                     \
  static constexpr xLiteralSpec ySpec_##Stem[] = {__VA_ARGS__};   \
  constinit xLiteralTable<std::size(ySpec_##Stem)> yLitR_##Stem = \
      xLiteralsOf(&ySrtR_##Stem, ySpec_##Stem);                   \
  YENUM_SORT(Stem, Text, nullptr, nullptr, nullptr)

#define YENUM_SORT(Stem, Text, OpsArg, ParArg, NumArg)                                          \
  xSortFamily yFam_##Stem = {.Literals = yLitR_##Stem.Literal.data(),                           \
                             .LiteralCount = static_cast<int32_t>(yLitR_##Stem.Literal.size()), \
                             .Numbers = NumArg,                                                 \
                             .Operators = OpsArg,                                               \
                             .OperatorParameters = ParArg,                                      \
                             .File = __FILE__,                                                  \
                             .Line = __LINE__};                                                 \
  constinit xSortIdStruct ySrtR_##Stem = {                                                      \
      .Id = {.EC = xSortEC, .Parent = &YPACKAGE.Id, .Name = Text},                              \
      .SortSize = sizeof(SDL_Integer),                                                          \
      .SortType = xEnum,                                                                        \
      .Family = &yFam_##Stem};

#define YENUM_OP(Pkg, Stem, Id, Op, OpCode)                       \
  YPRD_FUNCTION(Pkg##_##Id##_##Op) {                              \
    return xEnumOperatorBody(VarP, Frame, &ySrtR_##Stem, OpCode); \
  }                                                               \
  const char *yRef_##Pkg##_##Id##_##Op(int Symbol, int *Kind) {   \
    return xEnumOperatorRef(&ySrtR_##Stem, OpCode, Symbol, Kind); \
  }

// A syntype Stem of the sort Father (its root sort Root); Free is the
// father's free function; Low and High the bounds (0 and 1 for a Boolean
// syntype).
#define YSYNTYPE(Stem, Text, Root, Father, Free, Low, High)        \
  constinit xSortIdStruct ySrtR_##Stem = {                         \
      .Id = {.EC = xSortEC, .Parent = &YPACKAGE.Id, .Name = Text}, \
      .FreeFunc = Free,                                            \
      .SortSize = sizeof(Stem),                                    \
      .SortType = xSyntype,                                        \
      .CompOrFatherSort = &(Root),                                 \
      .IndexSort = &(Father),                                      \
      .LowValueInSubrange = Low,                                   \
      .HighValueInSubrange = High};

// A string sort Stem of Elem; a bag sort Stem of Item. With SdlOnly (the
// Q.2971 model's strings) a string's value notation is the SDL form alone:
// written "(. ... .)" whatever the notation setting, read only from "(." to
// ".)".
#define YSTRING_OF(Stem, Text, ElemSort, SdlOnly)                                              \
  Stem##_yptr yAvail_##Stem = nullptr;                                                         \
  xSortFamily yFam_##Stem = {.AvailCell = &yAvail_##Stem,                                      \
                             .NodeSize = sizeof(std::remove_pointer_t<Stem##_yptr>),           \
                             .DataOffset = offsetof(std::remove_pointer_t<Stem##_yptr>, Data), \
                             .SdlNotationOnly = (SdlOnly),                                     \
                             .File = __FILE__,                                                 \
                             .Line = __LINE__};                                                \
  constinit xSortIdStruct ySrtR_##Stem = {                                                     \
      .Id = {.EC = xSortEC, .Parent = &YPACKAGE.Id, .Name = Text},                             \
      .FreeFunc = yFree_##Stem,                                                                \
      .ReadFunc = yRead_##Stem,                                                                \
      .WriteFunc = yWri_##Stem,                                                                \
      .SortSize = sizeof(Stem),                                                                \
      .SortType = xString,                                                                     \
      .CompOrFatherSort = &(ElemSort),                                                         \
      .Family = &yFam_##Stem};
#define YSTRING(Stem, Text, ElemSort) YSTRING_OF(Stem, Text, ElemSort, false)
#define YSTRING_SDL(Stem, Text, ElemSort) YSTRING_OF(Stem, Text, ElemSort, true)
#define YBAG(Stem, Text, ItemSort)                                            \
  Stem##_yptr yAvail_##Stem = nullptr;                                        \
  xSortFamily yFam_##Stem = {                                                 \
      .AvailCell = &yAvail_##Stem,                                            \
      .NodeSize = sizeof(std::remove_pointer_t<Stem##_yptr>),                 \
      .DataOffset = offsetof(std::remove_pointer_t<Stem##_yptr>, Data),       \
      .CountOffset = offsetof(std::remove_pointer_t<Stem##_yptr>, NoOfItems), \
      .File = __FILE__,                                                       \
      .Line = __LINE__};                                                      \
  constinit xSortIdStruct ySrtR_##Stem = {                                    \
      .Id = {.EC = xSortEC, .Parent = &YPACKAGE.Id, .Name = Text},            \
      .FreeFunc = yFree_##Stem,                                               \
      .ReadFunc = yRead_##Stem,                                               \
      .WriteFunc = yWri_##Stem,                                               \
      .SortSize = sizeof(Stem),                                               \
      .SortType = xBag,                                                       \
      .CompOrFatherSort = &(ItemSort),                                        \
      .Family = &yFam_##Stem};
// A general array Stem from IndexSort to CompSort; its bound fields hold
// where the component lies in an entry and the entry's size.
#define YGARRAY(Stem, Text, IndexSort_, CompSort)                                                  \
  Stem##_yptr yAvail_##Stem = nullptr;                                                             \
  xSortFamily yFam_##Stem = {.AvailCell = &yAvail_##Stem,                                          \
                             .NodeSize = sizeof(std::remove_pointer_t<Stem##_yptr>),               \
                             .DataOffset = offsetof(std::remove_pointer_t<Stem##_yptr>, Data),     \
                             .IndexOffset = offsetof(std::remove_pointer_t<Stem##_yptr>, Index),   \
                             .OthersOffset = offsetof(Stem, Data),                                 \
                             .File = __FILE__,                                                     \
                             .Line = __LINE__};                                                    \
  constinit xSortIdStruct ySrtR_##Stem = {                                                         \
      .Id = {.EC = xSortEC, .Parent = &YPACKAGE.Id, .Name = Text},                                 \
      .FreeFunc = yFree_##Stem,                                                                    \
      .ReadFunc = yRead_##Stem,                                                                    \
      .WriteFunc = yWri_##Stem,                                                                    \
      .SortSize = sizeof(Stem),                                                                    \
      .SortType = xGArray,                                                                         \
      .CompOrFatherSort = &(CompSort),                                                             \
      .IndexSort = &(IndexSort_),                                                                  \
      .LowValueInSubrange = static_cast<long>(offsetof(std::remove_pointer_t<Stem##_yptr>, Data)), \
      .HighValueInSubrange = static_cast<long>(sizeof(std::remove_pointer_t<Stem##_yptr>)),        \
      .Family = &yFam_##Stem};

// ---------------------------------------------------------------------------
// Named operators: declarations (for a header) and definitions.

// Structs and choices: Family is Struct or Choice (xStructDef, xChoiceDef ...).
#define YRECORD_DECL(Stem)           \
  extern xSortIdStruct ySrtR_##Stem; \
  Stem *yDef_##Stem(Stem *Value);    \
  SDL_Boolean yEq_##Stem(Stem A, Stem B);
#define YRECORD_OWNING_DECL(Stem)                         \
  YRECORD_DECL(Stem)                                      \
  Stem *yAss_##Stem(Stem *Target, Stem Source, int Mode); \
  void yFree_##Stem(void *Value);
#define YRECORD_FUNCS(Stem, Family)       \
  Stem *yDef_##Stem(Stem *Value) {        \
    x##Family##Def(&ySrtR_##Stem, Value); \
    return Value;                         \
  }                                       \
  SDL_Boolean yEq_##Stem(Stem A, Stem B) { return x##Family##Eq(&ySrtR_##Stem, &A, &B); }
#define YRECORD_OWNING_FUNCS(Stem, Family)                 \
  YRECORD_FUNCS(Stem, Family)                              \
  Stem *yAss_##Stem(Stem *Target, Stem Source, int Mode) { \
    x##Family##Ass(&ySrtR_##Stem, Target, &Source, Mode);  \
    return Target;                                         \
  }                                                        \
  void yFree_##Stem(void *Value) { x##Family##Free(&ySrtR_##Stem, Value); }

#define YSTRUCT_DECL(Stem) YRECORD_DECL(Stem)
#define YSTRUCT_OWNING_DECL(Stem) YRECORD_OWNING_DECL(Stem)
#define YSTRUCT_FUNCS(Stem) YRECORD_FUNCS(Stem, Struct)
#define YSTRUCT_OWNING_FUNCS(Stem) YRECORD_OWNING_FUNCS(Stem, Struct)
#define YCHOICE_DECL(Stem) YRECORD_DECL(Stem)
#define YCHOICE_OWNING_DECL(Stem) YRECORD_OWNING_DECL(Stem)
#define YCHOICE_FUNCS(Stem) YRECORD_FUNCS(Stem, Choice)
#define YCHOICE_OWNING_FUNCS(Stem) YRECORD_OWNING_FUNCS(Stem, Choice)
#define YCHOICE_MAKE_DECL(Stem, alt, AltType) Stem y##alt##Make_##Stem(AltType Alternative);

#define YCHOICE_MAKE(Stem, alt, AltType, Tag)                  \
  Stem y##alt##Make_##Stem(AltType Alternative) {              \
    return xMakeChoice<Stem>(&ySrtR_##Stem, Tag, Alternative); \
  }

#define YENUM_DECL(Stem) extern xSortIdStruct ySrtR_##Stem;
#define YENUM_OP_DECL(Pkg, Id, Op)                      \
  int Pkg##_##Id##_##Op(xPrsNode VarP, xPrdNode Frame); \
  const char *yRef_##Pkg##_##Id##_##Op(int Symbol, int *Kind);
#define YENUM_OPS_DECL(Pkg, Stem, IdFirst, IdLast, IdSucc, IdPred, IdNum) \
  YENUM_DECL(Stem)                                                        \
  YENUM_OP_DECL(Pkg, IdFirst, first)                                      \
  YENUM_OP_DECL(Pkg, IdLast, last)                                        \
  YENUM_OP_DECL(Pkg, IdSucc, succ)                                        \
  YENUM_OP_DECL(Pkg, IdPred, pred)                                        \
  YENUM_OP_DECL(Pkg, IdNum, num)

// What every sort with nodes declares: its descriptor, its free-list cell
// and the operators that strings, bags and general arrays share.
#define YNODES_DECL(Stem)                                 \
  extern xSortIdStruct ySrtR_##Stem;                      \
  extern Stem##_yptr yAvail_##Stem;                       \
  Stem *yAss_##Stem(Stem *Target, Stem Source, int Mode); \
  Stem *yDef_##Stem(Stem *Target);                        \
  SDL_Boolean yEq_##Stem(Stem A, Stem B);                 \
  char *yWri_##Stem(void *Value);                         \
  int yRead_##Stem(void *Target);                         \
  void yFree_##Stem(void *Value);

// String sort Stem of Elem: the value type, the node pointer Stem_yptr, the
// free-list cell, the seventeen operators, the in-place forms of
// concatenation and SubString, and the removal of an element in place.
#define YSTRING_TYPES(Stem, Elem) \
  typedef xStringOf<Elem> Stem;   \
  typedef xStringNodeOf<Elem> *Stem##_yptr;
#define YSTRING_DECL(Stem, Elem)                                                    \
  YNODES_DECL(Stem)                                                                 \
  Stem yEmptystring_##Stem();                                                       \
  Stem##_yptr yGetAvail_##Stem();                                                   \
  Stem yMkString_##Stem(Elem Element);                                              \
  SDL_Integer yLength_##Stem(Stem S);                                               \
  Elem yFirst_##Stem(Stem S);                                                       \
  Elem yLast_##Stem(Stem S);                                                        \
  Stem *yAppend_##Stem(Stem *Target, Stem S);                                       \
  Stem yConcat_##Stem(Stem A, Stem B);                                              \
  Stem ySubString_##Stem(Stem S, SDL_Integer Start, SDL_Integer Length);            \
  Stem *yConcatInto_##Stem(Stem *Target, Stem S);                                   \
  Stem *ySubStringInto_##Stem(Stem *Target, SDL_Integer Start, SDL_Integer Length); \
  Stem *yRemoveInto_##Stem(Stem *Target, SDL_Integer Index);                        \
  Elem *yAddr_##Stem(Stem *S, SDL_Integer Index);                                   \
  Elem yExtr_##Stem(Stem S, SDL_Integer Index);

// The operators that strings and bags share, over the family's engine
// (Family is String or Bag: xStringAss, xBagAss ...).
#define YLIST_FUNCS(Stem, Family)                                               \
  Stem *yAss_##Stem(Stem *Target, Stem Source, int Mode) {                      \
    xListValue T = std::bit_cast<xListValue>(*Target);                          \
    x##Family##Ass(&ySrtR_##Stem, &T, std::bit_cast<xListValue>(Source), Mode); \
    *Target = std::bit_cast<Stem>(T);                                           \
    return Target;                                                              \
  }                                                                             \
  Stem *yDef_##Stem(Stem *Target) {                                             \
    *Target = Stem{nullptr, nullptr, 0, 1};                                     \
    return Target;                                                              \
  }                                                                             \
  SDL_Boolean yEq_##Stem(Stem A, Stem B) {                                      \
    return x##Family##Eq(&ySrtR_##Stem, std::bit_cast<xListValue>(A),           \
                         std::bit_cast<xListValue>(B));                         \
  }                                                                             \
  char *yWri_##Stem(void *Value) {                                              \
    static char Buffer[xStringBufferSize];                                      \
    xListValue V = std::bit_cast<xListValue>(*static_cast<Stem *>(Value));      \
    return x##Family##Write(&ySrtR_##Stem, &V, Buffer);                         \
  }                                                                             \
  int yRead_##Stem(void *Target) {                                              \
    xListValue T{};                                                             \
    int R = x##Family##Read(&ySrtR_##Stem, &T);                                 \
    *static_cast<Stem *>(Target) = std::bit_cast<Stem>(T);                      \
    return R;                                                                   \
  }                                                                             \
  void yFree_##Stem(void *Value) {                                              \
    Stem *P = static_cast<Stem *>(Value);                                       \
    xListValue V = std::bit_cast<xListValue>(*P);                               \
    x##Family##Free(&ySrtR_##Stem, &V);                                         \
    *P = std::bit_cast<Stem>(V);                                                \
  }

#define YSTRING_FUNCS(Stem, Elem)                                                                  \
  YLIST_FUNCS(Stem, String)                                                                        \
  Stem yEmptystring_##Stem() { return Stem{nullptr, nullptr, 0, 0}; }                              \
  Stem##_yptr yGetAvail_##Stem() {                                                                 \
    return static_cast<Stem##_yptr>(xStringGetAvail(&ySrtR_##Stem));                               \
  }                                                                                                \
  Stem yMkString_##Stem(Elem Element) {                                                            \
    return std::bit_cast<Stem>(xStringMkString(&ySrtR_##Stem, &Element));                          \
  }                                                                                                \
  SDL_Integer yLength_##Stem(Stem S) {                                                             \
    return xStringLength(&ySrtR_##Stem, std::bit_cast<xListValue>(S));                             \
  }                                                                                                \
  Elem yFirst_##Stem(Stem S) {                                                                     \
    Elem R;                                                                                        \
    std::memset(static_cast<void *>(&R), 0, sizeof R);                                             \
    xStringFirst(&ySrtR_##Stem, std::bit_cast<xListValue>(S), &R);                                 \
    return R;                                                                                      \
  }                                                                                                \
  Elem yLast_##Stem(Stem S) {                                                                      \
    Elem R;                                                                                        \
    std::memset(static_cast<void *>(&R), 0, sizeof R);                                             \
    xStringLast(&ySrtR_##Stem, std::bit_cast<xListValue>(S), &R);                                  \
    return R;                                                                                      \
  }                                                                                                \
  Stem *yAppend_##Stem(Stem *Target, Stem S) {                                                     \
    xListValue T = std::bit_cast<xListValue>(*Target);                                             \
    xStringAppend(&ySrtR_##Stem, &T, std::bit_cast<xListValue>(S));                                \
    *Target = std::bit_cast<Stem>(T);                                                              \
    return Target;                                                                                 \
  }                                                                                                \
  Stem yConcat_##Stem(Stem A, Stem B) {                                                            \
    return std::bit_cast<Stem>(                                                                    \
        xStringConcat(&ySrtR_##Stem, std::bit_cast<xListValue>(A), std::bit_cast<xListValue>(B))); \
  }                                                                                                \
  Stem ySubString_##Stem(Stem S, SDL_Integer Start, SDL_Integer Length) {                          \
    return std::bit_cast<Stem>(                                                                    \
        xStringSubString(&ySrtR_##Stem, std::bit_cast<xListValue>(S), Start, Length));             \
  }                                                                                                \
  Stem *yConcatInto_##Stem(Stem *Target, Stem S) {                                                 \
    xListValue T = std::bit_cast<xListValue>(*Target);                                             \
    xStringConcatInto(&ySrtR_##Stem, &T, std::bit_cast<xListValue>(S));                            \
    *Target = std::bit_cast<Stem>(T);                                                              \
    return Target;                                                                                 \
  }                                                                                                \
  Stem *ySubStringInto_##Stem(Stem *Target, SDL_Integer Start, SDL_Integer Length) {               \
    xListValue T = std::bit_cast<xListValue>(*Target);                                             \
    xStringSubStringInto(&ySrtR_##Stem, &T, Start, Length);                                        \
    *Target = std::bit_cast<Stem>(T);                                                              \
    return Target;                                                                                 \
  }                                                                                                \
  Stem *yRemoveInto_##Stem(Stem *Target, SDL_Integer Index) {                                      \
    xListValue T = std::bit_cast<xListValue>(*Target);                                             \
    xStringRemoveInto(&ySrtR_##Stem, &T, Index);                                                   \
    *Target = std::bit_cast<Stem>(T);                                                              \
    return Target;                                                                                 \
  }                                                                                                \
  Elem *yAddr_##Stem(Stem *S, SDL_Integer Index) {                                                 \
    xListValue V = std::bit_cast<xListValue>(*S);                                                  \
    return static_cast<Elem *>(xStringAddr(&ySrtR_##Stem, &V, Index));                             \
  }                                                                                                \
  Elem yExtr_##Stem(Stem S, SDL_Integer Index) {                                                   \
    Elem R;                                                                                        \
    std::memset(static_cast<void *>(&R), 0, sizeof R);                                             \
    xStringExtr(&ySrtR_##Stem, std::bit_cast<xListValue>(S), Index, &R);                           \
    return R;                                                                                      \
  }

// Bag sort Stem of Item: the value type, the node pointer Stem_yptr, the
// free-list cell and the twenty-three operators.
#define YBAG_TYPES(Stem, Item) \
  typedef xBagOf<Item> Stem;   \
  typedef xBagNodeOf<Item> *Stem##_yptr;
#define YBAG_DECL(Stem, Item)                   \
  YNODES_DECL(Stem)                             \
  Stem##_yptr yGetAvail_##Stem();               \
  Stem yEmpty_##Stem();                         \
  Stem##_yptr yInInner_##Stem(Item I, Stem B);  \
  SDL_Boolean yIn_##Stem(Item I, Stem B);       \
  Stem yMakebag_##Stem(Item I);                 \
  Stem yCopyList_##Stem(Stem B);                \
  Stem yIncl_##Stem(Item I, Stem B);            \
  Stem *yInclInto_##Stem(Stem *Target, Item I); \
  Stem yDel_##Stem(Item I, Stem B);             \
  Stem yAnd_##Stem(Stem A, Stem B);             \
  Stem yOr_##Stem(Stem A, Stem B);              \
  SDL_Boolean yLE_##Stem(Stem A, Stem B);       \
  SDL_Boolean yLT_##Stem(Stem A, Stem B);       \
  SDL_Boolean yGE_##Stem(Stem A, Stem B);       \
  SDL_Boolean yGT_##Stem(Stem A, Stem B);       \
  SDL_Integer yLength_##Stem(Stem B);           \
  Item yTake_##Stem(Stem B);                    \
  Item yTake2_##Stem(Stem B, SDL_Integer Index);

#define YBAG_BINARY(Stem, Op)                                                                 \
  Stem y##Op##_##Stem(Stem A, Stem B) {                                                       \
    return std::bit_cast<Stem>(                                                               \
        xBag##Op(&ySrtR_##Stem, std::bit_cast<xListValue>(A), std::bit_cast<xListValue>(B))); \
  }
#define YBAG_ITEM(Stem, Item, Op)                                                          \
  Stem y##Op##_##Stem(Item I, Stem B) {                                                    \
    return std::bit_cast<Stem>(xBag##Op(&ySrtR_##Stem, &I, std::bit_cast<xListValue>(B))); \
  }
#define YBAG_COMPARE(Stem, Op, Engine, First, Second)              \
  SDL_Boolean y##Op##_##Stem(Stem A, Stem B) {                     \
    return Engine(&ySrtR_##Stem, std::bit_cast<xListValue>(First), \
                  std::bit_cast<xListValue>(Second));              \
  }

#define YBAG_FUNCS(Stem, Item)                                                                     \
  YLIST_FUNCS(Stem, Bag)                                                                           \
  Stem##_yptr yGetAvail_##Stem() { return static_cast<Stem##_yptr>(xBagGetAvail(&ySrtR_##Stem)); } \
  Stem yEmpty_##Stem() { return Stem{nullptr, nullptr, 0, 0}; }                                    \
  Stem##_yptr yInInner_##Stem(Item I, Stem B) {                                                    \
    return static_cast<Stem##_yptr>(xBagInInner(&ySrtR_##Stem, &I, std::bit_cast<xListValue>(B))); \
  }                                                                                                \
  SDL_Boolean yIn_##Stem(Item I, Stem B) {                                                         \
    return xBagIn(&ySrtR_##Stem, &I, std::bit_cast<xListValue>(B));                                \
  }                                                                                                \
  Stem yMakebag_##Stem(Item I) { return std::bit_cast<Stem>(xBagMakebag(&ySrtR_##Stem, &I)); }     \
  Stem yCopyList_##Stem(Stem B) {                                                                  \
    return std::bit_cast<Stem>(xBagCopyList(&ySrtR_##Stem, std::bit_cast<xListValue>(B)));         \
  }                                                                                                \
  YBAG_ITEM(Stem, Item, Incl)                                                                      \
  Stem *yInclInto_##Stem(Stem *Target, Item I) {                                                   \
    xListValue T = std::bit_cast<xListValue>(*Target);                                             \
    xBagInclInto(&ySrtR_##Stem, &T, &I);                                                           \
    *Target = std::bit_cast<Stem>(T);                                                              \
    return Target;                                                                                 \
  }                                                                                                \
  YBAG_ITEM(Stem, Item, Del)                                                                       \
  YBAG_BINARY(Stem, And)                                                                           \
  YBAG_BINARY(Stem, Or)                                                                            \
  YBAG_COMPARE(Stem, LE, xBagLE, A, B)                                                             \
  YBAG_COMPARE(Stem, LT, xBagLT, A, B)                                                             \
  YBAG_COMPARE(Stem, GE, xBagLE, B, A)                                                             \
  YBAG_COMPARE(Stem, GT, xBagLT, B, A)                                                             \
  SDL_Integer yLength_##Stem(Stem B) { return B.Length; }                                          \
  Item yTake_##Stem(Stem B) {                                                                      \
    Item R;                                                                                        \
    std::memset(static_cast<void *>(&R), 0, sizeof R);                                             \
    xBagTake(&ySrtR_##Stem, std::bit_cast<xListValue>(B), &R);                                     \
    return R;                                                                                      \
  }                                                                                                \
  Item yTake2_##Stem(Stem B, SDL_Integer Index) {                                                  \
    Item R;                                                                                        \
    std::memset(static_cast<void *>(&R), 0, sizeof R);                                             \
    xBagTake2(&ySrtR_##Stem, std::bit_cast<xListValue>(B), Index, &R);                             \
    return R;                                                                                      \
  }

// General array Stem from Index to Comp: the value type, the entry pointer
// Stem_yptr, the free-list cell and the eleven operators.
#define YGARRAY_TYPES(Stem, Index, Comp) \
  typedef xGArrayOf<Index, Comp> Stem;   \
  typedef xGArrayEntryOf<Index, Comp> *Stem##_yptr;
#define YGARRAY_DECL(Stem, Index, Comp)    \
  YNODES_DECL(Stem)                        \
  Stem yMake_##Stem(Comp Others);          \
  Comp yExtrInner_##Stem(Stem A, Index I); \
  Comp yExtr_##Stem(Stem A, Index I);      \
  Stem##_yptr yGetAvail_##Stem();          \
  Comp *yAddr_##Stem(Stem *A, Index I);

#define YGARRAY_FUNCS(Stem, Index, Comp)                                              \
  Stem *yAss_##Stem(Stem *Target, Stem Source, int Mode) {                            \
    xGArrayAss(&ySrtR_##Stem, Target, &Source, Mode);                                 \
    return Target;                                                                    \
  }                                                                                   \
  Stem *yDef_##Stem(Stem *Target) {                                                   \
    xGArrayDef(&ySrtR_##Stem, Target);                                                \
    return Target;                                                                    \
  }                                                                                   \
  SDL_Boolean yEq_##Stem(Stem A, Stem B) { return xGArrayEq(&ySrtR_##Stem, &A, &B); } \
  char *yWri_##Stem(void *Value) {                                                    \
    static char Buffer[xStringBufferSize];                                            \
    return xGArrayWrite(&ySrtR_##Stem, Value, Buffer);                                \
  }                                                                                   \
  int yRead_##Stem(void *Target) { return xGArrayRead(&ySrtR_##Stem, Target); }       \
  void yFree_##Stem(void *Value) { xGArrayFree(&ySrtR_##Stem, Value); }               \
  Stem yMake_##Stem(Comp Others) {                                                    \
    Stem R;                                                                           \
    std::memset(static_cast<void *>(&R), 0, sizeof R);                                \
    xGArrayMake(&ySrtR_##Stem, &R, &Others);                                          \
    return R;                                                                         \
  }                                                                                   \
  Comp yExtrInner_##Stem(Stem A, Index I) {                                           \
    Comp R;                                                                           \
    std::memset(static_cast<void *>(&R), 0, sizeof R);                                \
    xGArrayExtrInner(&ySrtR_##Stem, &A, &I, &R);                                      \
    return R;                                                                         \
  }                                                                                   \
  Comp yExtr_##Stem(Stem A, Index I) {                                                \
    Comp R;                                                                           \
    std::memset(static_cast<void *>(&R), 0, sizeof R);                                \
    xGArrayExtr(&ySrtR_##Stem, &A, &I, &R);                                           \
    return R;                                                                         \
  }                                                                                   \
  Stem##_yptr yGetAvail_##Stem() {                                                    \
    return static_cast<Stem##_yptr>(xGArrayGetAvail(&ySrtR_##Stem));                  \
  }                                                                                   \
  Comp *yAddr_##Stem(Stem *A, Index I) {                                              \
    return static_cast<Comp *>(xGArrayAddr(&ySrtR_##Stem, A, &I));                    \
  }
