// Declarations of the units: signal sets, states with their inputs, saves,
// priority inputs, enabling conditions, continuous signals and super states,
// the descriptors of process types, procedures and services, variables and
// parameters, signals, and the registration of descriptors in declaration
// order. The kernel's tables (action codes and restart addresses per state,
// the signal-set length, coverage sizes, record sizes) are derived here, at
// compile time, from the declarations and the units' own types. See
// kernel/layer/layer.h for the guide.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>

#include "kernel/krnsdl.h"
#include "kernel/layer/symbols.h"

// ---------------------------------------------------------------------------
// Mistakes the compiler finds. A declaration that makes one stops the build
// with an error that names a function of this list: the name says what is
// wrong.

enum class xDeclError {
  None,
  SignalNotInSignalSet,
  SignalTwiceInState,
  EntryNotASymbolNumber,
  SignalTwiceInSignalSet,
  ContinuousSignalWithoutCondition,
  ParameterCountDisagrees,
  RowNotOneCellPerColumn,
  ColumnsNotTheStates,
  StateBesideItsTable
};

void xDeclError_an_input_or_save_names_a_signal_that_is_not_in_the_units_signal_set();
void xDeclError_a_state_names_the_same_signal_twice();
void xDeclError_an_entry_must_be_a_symbol_number_above_0();
void xDeclError_a_signal_set_names_the_same_signal_twice();
void xDeclError_a_continuous_signal_or_enabling_condition_needs_its_condition();
void xDeclError_the_sorts_given_do_not_match_the_parameters_of_the_record();

constexpr bool xRequire(xDeclError E) {
  switch (E) {
    case xDeclError::None:
      break;
    case xDeclError::SignalNotInSignalSet:
      xDeclError_an_input_or_save_names_a_signal_that_is_not_in_the_units_signal_set();
      break;
    case xDeclError::SignalTwiceInState:
      xDeclError_a_state_names_the_same_signal_twice();
      break;
    case xDeclError::EntryNotASymbolNumber:
      xDeclError_an_entry_must_be_a_symbol_number_above_0();
      break;
    case xDeclError::SignalTwiceInSignalSet:
      xDeclError_a_signal_set_names_the_same_signal_twice();
      break;
    case xDeclError::ContinuousSignalWithoutCondition:
      xDeclError_a_continuous_signal_or_enabling_condition_needs_its_condition();
      break;
    case xDeclError::ParameterCountDisagrees:
      xDeclError_the_sorts_given_do_not_match_the_parameters_of_the_record();
      break;
    case xDeclError::RowNotOneCellPerColumn:
    case xDeclError::ColumnsNotTheStates:
    case xDeclError::StateBesideItsTable:
      break; // a mistake of a state table: xRequireIn reports it with the unit
  }
  return true;
}

// The mistakes of a unit's state table name the unit as well: the error
// names a function of xDeclErrorIn<Unit>, Unit the unit's descriptor. (They
// have empty bodies, as a unit of an unnamed namespace makes them internal;
// a call while compiling stops the build all the same.)
template <const auto &Unit>
struct xDeclErrorIn {
  static void xDeclError_a_row_of_the_state_table_has_not_one_cell_per_column() {}
  static void xDeclError_the_columns_are_not_the_states_of_the_state_list_in_order() {}
  static void xDeclError_a_state_does_not_take_its_inputs_from_the_units_state_table() {}
};
template <const auto &Unit>
constexpr bool xRequireIn(xDeclError E) {
  switch (E) {
    case xDeclError::RowNotOneCellPerColumn:
      xDeclErrorIn<Unit>::xDeclError_a_row_of_the_state_table_has_not_one_cell_per_column();
      break;
    case xDeclError::ColumnsNotTheStates:
      xDeclErrorIn<Unit>::xDeclError_the_columns_are_not_the_states_of_the_state_list_in_order();
      break;
    case xDeclError::StateBesideItsTable:
      xDeclErrorIn<Unit>::xDeclError_a_state_does_not_take_its_inputs_from_the_units_state_table();
      break;
    default:
      return xRequire(E);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Signal sets.

template <size_t N>
using xSignalSet = std::array<xSignalIdNode, N>;

// A signal set from signals and from sets of signals (a group of signals
// that several units take, such as the value signals of an interface), in
// the order given.
template <class T>
struct xSignalCount : std::integral_constant<size_t, 1> {};
template <size_t N>
struct xSignalCount<std::array<xSignalIdNode, N>> : std::integral_constant<size_t, N> {};
template <size_t M>
constexpr void xAppendSignal(xSignalSet<M> &R, size_t &I, xSignalIdStruct &Signal) {
  R[I++] = &Signal;
}
template <size_t M, size_t N>
constexpr void xAppendSignal(xSignalSet<M> &R, size_t &I, const xSignalSet<N> &Set) {
  for (xSignalIdNode S : Set) R[I++] = S;
}
template <class... S>
constexpr auto xSignals(S &...Signals) {
  xSignalSet<(xSignalCount<std::remove_cvref_t<S>>::value + ... + 0)> R{};
  [[maybe_unused]] size_t I = 0;
  (xAppendSignal(R, I, Signals), ...);
  return R;
}
// The signal set of a subtype: its super type's, then its own.
template <size_t N, class... S>
constexpr auto xSignalsExtending(const xSignalSet<N> &Super, S &...Signals) {
  return xSignals(Super, Signals...);
}
// The signal set of a subtype whose own signals stand in its super type's
// order before one of the super type's signals: the first At signals of
// Super, the subtype's own, then the rest of Super (At past Super's end
// puts them at the end). The place is given as a position, not found by
// comparing addresses, so that a build with the sanitizers, which cannot
// compare two signals' addresses while compiling, makes the same set.
template <size_t N, class... S>
constexpr auto xSignalsExtendingAt(const xSignalSet<N> &Super, size_t At, S &...Signals) {
  const auto Own = xSignals(Signals...);
  xSignalSet<N + (xSignalCount<std::remove_cvref_t<S>>::value + ... + 0)> R{};
  if (At > N) At = N;
  size_t I = 0;
  for (size_t K = 0; K < At; ++K) R[I++] = Super[K];
  for (xSignalIdNode X : Own) R[I++] = X;
  for (size_t K = At; K < N; ++K) R[I++] = Super[K];
  return R;
}

template <size_t N>
constexpr int xIndexIn(const xSignalSet<N> &Set, xSignalIdNode S) {
  for (size_t I = 0; I < N; ++I)
    if (Set[I] == S) return static_cast<int>(I);
  return -1;
}

// (A signal set is made of references, so it holds no null signal: the
// checks compare no address with null, which a build with the sanitizers
// cannot decide while compiling.)
template <size_t N>
constexpr xDeclError xCheckSignalSet(const xSignalSet<N> &Set) {
  for (size_t I = 0; I < N; ++I) {
    for (size_t J = 0; J < I; ++J)
      if (Set[I] == Set[J]) return xDeclError::SignalTwiceInSignalSet;
  }
  return xDeclError::None;
}

// The null-terminated list of a signal set, as the kernel walks it.
template <size_t N>
constexpr std::array<xSignalIdNode, N + 1> xWithNull(const xSignalSet<N> &S) {
  std::array<xSignalIdNode, N + 1> R{};
  for (size_t I = 0; I < N; ++I) R[I] = S[I];
  return R;
}
template <const auto &Set>
inline auto xSignalCells = xWithNull(Set);

// ---------------------------------------------------------------------------
// States.

// A condition of an enabling condition or a continuous signal, evaluated
// for the instance (xVarsOf, xFrameOf give its records).
typedef bool (*xCondition)(xPrsNode VarP);

struct xStateItem {
  enum KindT : unsigned char {
    Input,
    Save,
    Priority,
    Provided,
    Continuous,
    Spontaneous,
    SaveOthers
  };
  KindT Kind;
  xSignalIdNode Signal; // null for a continuous signal and a spontaneous transition
  int32_t Entry;        // the symbol number the transition starts at; 0 for a save
  xCondition Condition;
  int32_t Prio;      // of a continuous signal: the smallest is chosen first
  bool HasCondition; // a condition was given (for the check while compiling)
  // Whether the item names a signal.
  constexpr bool HasSignal() const {
    return Kind != Continuous && Kind != Spontaneous && Kind != SaveOthers;
  }
  // Whether the item enters the body (a save does not).
  constexpr bool HasEntry() const { return Kind != Save && Kind != SaveOthers; }
};

// An input of Signal, entered at the INPUT symbol Entry.
constexpr xStateItem xInput(xSignalIdStruct &Signal, int32_t Entry) {
  return {xStateItem::Input, &Signal, Entry, nullptr, 0, false};
}
constexpr xStateItem xSave(xSignalIdStruct &Signal) {
  return {xStateItem::Save, &Signal, 0, nullptr, 0, false};
}
// save *: every signal of the set that no other item of the state names is
// saved.
constexpr xStateItem xSaveOthers() {
  return {xStateItem::SaveOthers, nullptr, 0, nullptr, 0, false};
}
// A priority input, entered at the PRIORITYINPUT symbol Entry.
constexpr xStateItem xPriority(xSignalIdStruct &Signal, int32_t Entry) {
  return {xStateItem::Priority, &Signal, Entry, nullptr, 0, false};
}
// An input with an enabling condition: taken when Condition holds, saved
// otherwise.
constexpr xStateItem xProvided(xSignalIdStruct &Signal, xCondition Condition, int32_t Entry) {
  return {xStateItem::Provided, &Signal, Entry, Condition, 0, true};
}
constexpr xStateItem xProvided(xSignalIdStruct &Signal, std::nullptr_t, int32_t Entry) {
  return {xStateItem::Provided, &Signal, Entry, nullptr, 0, false};
}
// A continuous signal with its priority, entered at the CONTINUOUSSIGNAL
// symbol Entry when nothing in the port is taken and Condition holds.
constexpr xStateItem xContinuous(int32_t Priority, xCondition Condition, int32_t Entry) {
  return {xStateItem::Continuous, nullptr, Entry, Condition, Priority, true};
}
constexpr xStateItem xContinuous(int32_t Priority, std::nullptr_t, int32_t Entry) {
  return {xStateItem::Continuous, nullptr, Entry, nullptr, Priority, false};
}
// A spontaneous transition (input none), entered at Entry.
constexpr xStateItem xSpontaneous(int32_t Entry) {
  return {xStateItem::Spontaneous, nullptr, Entry, nullptr, 0, false};
}
// Inputs of every signal of a set, all entered at the INPUT symbol Entry
// (an input symbol that lists several signals).
template <size_t N>
constexpr std::array<xStateItem, N> xInputs(const xSignalSet<N> &Set, int32_t Entry) {
  std::array<xStateItem, N> R{};
  for (size_t I = 0; I < N; ++I) R[I] = {xStateItem::Input, Set[I], Entry, nullptr, 0, false};
  return R;
}

// A list of items from items and lists of items (inputs that several
// states share).
template <class T>
struct xItemCount : std::integral_constant<size_t, 1> {};
template <size_t N>
struct xItemCount<std::array<xStateItem, N>> : std::integral_constant<size_t, N> {};
template <size_t M>
constexpr void xAppendItem(std::array<xStateItem, M> &R, size_t &I, const xStateItem &Item) {
  R[I++] = Item;
}
template <size_t M, size_t N>
constexpr void xAppendItem(std::array<xStateItem, M> &R, size_t &I,
                           const std::array<xStateItem, N> &Items) {
  for (const xStateItem &Item : Items) R[I++] = Item;
}
template <class... A>
constexpr auto xItems(const A &...Args) {
  std::array<xStateItem, (xItemCount<std::remove_cvref_t<A>>::value + ... + 0)> R{};
  [[maybe_unused]] size_t I = 0;
  (xAppendItem(R, I, Args), ...);
  return R;
}

// ---------------------------------------------------------------------------
// State tables.
//
// A state table holds as data what each input does in each state of a
// unit: a row per signal, in it a cell per state with the entry of the
// transition the signal starts there, 0 where the state has none (the signal
// is discarded, or in a subtype looked up in the super state). The columns
// are the unit's states, named once (YSTATE_COLUMNS) in the order of its
// state list, and a state takes its inputs from the table by its own name
// (the item xInputsFrom<Table>). The compiler checks the columns against
// the state list (YPROCESS, YPROCEDURE_STATES, YSERVICE), each row against
// the columns, and that every state of the unit takes its inputs from the
// table (kernel/layer/layer.h shows the call control's).

// The columns of unit Unit's state table: its states, in the order of its
// state list.
template <const auto &Unit, xStateIdStruct &...States>
struct xStateColumns {};

// The columns of a unit's state table (YSTATE_COLUMNS); void for a unit
// without one.
template <const auto &Unit>
struct xStateColumnsOf {
  using Type = void;
};

// A state as a type, to find it among the columns while compiling (by the
// state itself, never by comparing addresses).
template <xStateIdStruct &State>
struct xStateKey {};

// A row of a state table with the columns Columns: the signal, and one cell
// per column (a row with a cell too few or too many does not build).
template <class Columns>
struct xStateRow;
template <const auto &Unit, xStateIdStruct &...States>
struct xStateRow<xStateColumns<Unit, States...>> {
  using Columns = xStateColumns<Unit, States...>;
  xSignalIdStruct *Signal;
  std::array<int32_t, sizeof...(States)> Entry;
  template <size_t K>
  constexpr xStateRow(xSignalIdStruct *S, const int32_t (&Cells)[K]) : Signal(S), Entry{} {
    static_assert(xRequireIn<Unit>(K == sizeof...(States) ? xDeclError::None
                                                          : xDeclError::RowNotOneCellPerColumn));
    for (size_t I = 0; I < K && I < sizeof...(States); ++I) Entry[I] = Cells[I];
  }
  // The column of State; -1 when no column is State.
  template <xStateIdStruct &State>
  static constexpr int ColumnOf() {
    int Column = -1, I = 0;
    ((Column = std::is_same_v<xStateKey<State>, xStateKey<States>> ? I : Column, ++I), ...);
    return Column;
  }
};

// The item "the inputs of this state's column of Table", for YSTATE and its
// kin: YSTATE(Stem, State, xInputsFrom<yStateTable>). Each non-zero cell of
// the column is an input of the row's signal, in the order of the rows.
template <const auto &Table>
struct xTableInputs {};
template <const auto &Table>
inline constexpr xTableInputs<Table> xInputsFrom{};

template <class T>
struct xIsTableInputs : std::false_type {};
template <const auto &Table>
struct xIsTableInputs<xTableInputs<Table>> : std::true_type {};

// An item of state State of unit Unit: the item as given, or the inputs of
// the state's column of a table.
template <const auto &Unit, xStateIdStruct &State, class A>
constexpr const A &xItemOf(const A &Item) {
  return Item;
}
template <const auto &Unit, xStateIdStruct &State, const auto &Table>
constexpr auto xItemOf(const xTableInputs<Table> &) {
  using Row = std::remove_cvref_t<decltype(Table[0])>;
  constexpr int Column = Row::template ColumnOf<State>();
  static_assert(xRequireIn<Unit>(
      Column >= 0 && std::is_same_v<typename Row::Columns, typename xStateColumnsOf<Unit>::Type>
          ? xDeclError::None
          : xDeclError::ColumnsNotTheStates));
  constexpr size_t N = [] {
    size_t Count = 0;
    if (Column >= 0)
      for (const auto &R : Table) Count += R.Entry[Column] != 0;
    return Count;
  }();
  std::array<xStateItem, N> Items{};
  if constexpr (Column >= 0) {
    size_t I = 0;
    for (const auto &R : Table)
      if (R.Entry[Column] != 0) Items[I++] = xInput(*R.Signal, R.Entry[Column]);
  }
  return Items;
}

// The items of state State of unit Unit (YSTATE and its kin): in a unit with
// a state table, a state takes its inputs from it.
template <const auto &Unit, xStateIdStruct &State, class... A>
constexpr auto xStateItemsOf(const A &...Args) {
  static_assert(xRequireIn<Unit>(std::is_void_v<typename xStateColumnsOf<Unit>::Type> ||
                                         (xIsTableInputs<A>::value || ...)
                                     ? xDeclError::None
                                     : xDeclError::StateBesideItsTable));
  return xItems(xItemOf<Unit, State>(Args)...);
}

// What a state declares, for the checks at start-up: its items and its
// owner (the unit whose body has the entries).
struct xStateDecl {
  const xStateItem *Items;
  int32_t Count;
};

template <size_t N, size_t M>
constexpr xDeclError xCheckState(const xSignalSet<N> &Set, const std::array<xStateItem, M> &Items) {
  if (xCheckSignalSet(Set) != xDeclError::None) return xCheckSignalSet(Set);
  for (size_t I = 0; I < M; ++I) {
    const xStateItem &Item = Items[I];
    if (Item.HasSignal()) {
      if (xIndexIn(Set, Item.Signal) < 0) return xDeclError::SignalNotInSignalSet;
      for (size_t J = 0; J < I; ++J)
        if (Items[J].HasSignal() && Items[J].Signal == Item.Signal)
          return xDeclError::SignalTwiceInState;
    }
    if (Item.HasEntry() && Item.Entry <= 0) return xDeclError::EntryNotASymbolNumber;
    if ((Item.Kind == xStateItem::Continuous || Item.Kind == xStateItem::Provided) &&
        !Item.HasCondition)
      return xDeclError::ContinuousSignalWithoutCondition;
  }
  return xDeclError::None;
}

template <size_t M>
constexpr bool xHasItem(const std::array<xStateItem, M> &Items, int Kind) {
  for (const xStateItem &Item : Items)
    if (Item.Kind == Kind) return true;
  return false;
}

// The enabling conditions of a state, as the kernel asks for them.
template <const auto &Items>
int xEnablingOf(xSignalIdNode Signal, xPrsNode VarP) {
  for (const xStateItem &Item : Items)
    if (Item.Kind == xStateItem::Provided && Item.Signal == Signal)
      return Item.Condition(VarP) ? xActionInput : xActionSave;
  return xActionDiscard;
}

// The continuous signals of a state: the one with the smallest priority
// whose condition holds.
template <const auto &Items, auto &Owner>
void xContinuousOf(xPrsNode VarP, int *Prio, xIdNode *OwnerNode, int *RestartAddress) {
  *RestartAddress = 0;
  const xStateItem *Best = nullptr;
  for (const xStateItem &Item : Items)
    if (Item.Kind == xStateItem::Continuous && (Best == nullptr || Item.Prio < Best->Prio) &&
        Item.Condition(VarP))
      Best = &Item;
  if (Best == nullptr) return;
  *Prio = Best->Prio;
  *OwnerNode = &Owner.Id;
  *RestartAddress = Best->Entry;
}

// Whether the compiler can decide the checks and tables of a declaration.
// It always can but in a build with GCC's null-pointer sanitizers, which
// cannot compare the addresses of signals defined in other files while
// compiling: there the tables are made when the program starts and the
// start-up checks (symbols.h) report the mistakes.
template <const auto &Set>
concept xSetDecided = requires {
  typename std::integral_constant<int, static_cast<int>(xCheckSignalSet(Set))>;
};
template <const auto &Set, const auto &Items>
concept xStateDecided = requires {
  typename std::integral_constant<int, static_cast<int>(xCheckState(Set, Items))>;
};

// The tables of one state: per signal of the set (and one more for any
// other signal) the action code and the restart address, and the input
// coverage counters.
template <const auto &Set, const auto &Items, bool HasSuper>
struct xStateTables {
  static constexpr size_t N = std::size(Set);
  static_assert(!xStateDecided<Set, Items> || xRequire(xCheckState(Set, Items)));
  static inline const std::array<unsigned char, N + 1> Actions = [] {
    std::array<unsigned char, N + 1> A{};
    const unsigned char Other = xHasItem(Items, xStateItem::SaveOthers) ? xActionSave
                                : HasSuper                              ? xActionSuper
                                                                        : xActionDiscard;
    for (size_t I = 0; I < N; ++I) A[I] = Other;
    // A signal outside the set (one that a subtype's instance adds, met in
    // a procedure state of the super type) is saved by save * as well.
    if (xHasItem(Items, xStateItem::SaveOthers)) A[N] = xActionSave;
    for (const xStateItem &Item : Items) {
      int I = Item.HasSignal() ? xIndexIn(Set, Item.Signal) : -1;
      if (I < 0) continue; // a mistake that the checks report
      switch (Item.Kind) {
        case xStateItem::Input:
          A[I] = xActionInput;
          break;
        case xStateItem::Save:
          A[I] = xActionSave;
          break;
        case xStateItem::Priority:
          A[I] = xActionPriority;
          break;
        case xStateItem::Provided:
          A[I] = xActionEnabling;
          break;
        default:
          break;
      }
    }
    return A;
  }();
  static inline const std::array<int32_t, N + 1> Restarts = [] {
    std::array<int32_t, N + 1> R{};
    for (const xStateItem &Item : Items) {
      if (Item.Kind == xStateItem::Spontaneous) R[N] = Item.Entry;
      int I = Item.HasSignal() ? xIndexIn(Set, Item.Signal) : -1;
      if (I >= 0) R[I] = Item.Entry;
    }
    return R;
  }();
  static constexpr int32_t Properties =
      ((xHasItem(Items, xStateItem::Provided) || xHasItem(Items, xStateItem::Continuous))
           ? xStateHasEnablOrCont
           : 0) |
      (xHasItem(Items, xStateItem::Priority) ? xStateHasPriorityInput : 0) |
      (xHasItem(Items, xStateItem::Spontaneous) ? xStateHasSpontaneous : 0);
  static constexpr xStateDecl Decl = {Items.data(), static_cast<int32_t>(Items.size())};
  static inline int32_t Coverage[N + 1] = {};
};

template <const auto &Set, const auto &Items, auto &Owner, bool Redefines>
constexpr xStateIdStruct xStateOf(const char *Name, int32_t Number, xStateIdNode SuperState) {
  using T = xStateTables<Set, Items, false>;
  using TS = xStateTables<Set, Items, true>;
  xStateIdStruct S{};
  S.Id = xIdStruct{xStateEC, nullptr, nullptr, &Owner.Id, Name};
  S.StateNumber = Number;
  S.SignalHandlArray = Redefines ? TS::Actions.data() : T::Actions.data();
  S.InputRef = T::Restarts.data();
  if (xHasItem(Items, xStateItem::Provided)) S.EnablCond = xEnablingOf<Items>;
  if (xHasItem(Items, xStateItem::Continuous)) S.ContSig = xContinuousOf<Items, Owner>;
  S.StateProperties = T::Properties;
  S.CoverageArray = T::Coverage;
  S.SuperState = SuperState;
  S.Decl = &T::Decl;
  return S;
}

// The state list of a unit, indexed by state number; the last entry is null.
template <xStateIdStruct &...States>
inline xStateIdNode xStateListOf[] = {&xStartStateIdRec, &States..., nullptr};
// The same as YSTATES gives it: a value that is the kernel's list where a
// list is wanted, and whose type names the states for the checks while
// compiling.
template <xStateIdStruct &...States>
struct xStateList {
  constexpr operator xStateIdNode *() const { return xStateListOf<States...>; }
};

// Whether the columns of unit Unit's state table, if it has one, are the
// states of its state list List (an xStateList) in the same order.
template <class Columns, class List>
struct xColumnsAreStates : std::false_type {};
template <const auto &Unit, xStateIdStruct &...States>
struct xColumnsAreStates<xStateColumns<Unit, States...>, xStateList<States...>> : std::true_type {};
template <const auto &Unit, class List>
constexpr bool xCheckColumns() {
  using Columns = typename xStateColumnsOf<Unit>::Type;
  if constexpr (std::is_void_v<Columns>)
    return true;
  else
    return xRequireIn<Unit>(xColumnsAreStates<Columns, List>::value
                                ? xDeclError::None
                                : xDeclError::ColumnsNotTheStates);
}
#define YCHECK_COLUMNS_(Stem, ...) \
  static_assert(xCheckColumns<yUnit_##Stem, std::remove_cvref_t<decltype(__VA_ARGS__)>>());

// ---------------------------------------------------------------------------
// Units.

// Declares unit Stem (Prs: a process or process type; Prd: a procedure; Srv:
// a service) with the signals it can receive, in index order: ySignals_Stem
// and the node yUnit_Stem that its states belong to.
#define YUNIT(Kind, Stem, ...)                                              \
  extern x##Kind##IdStruct y##Kind##R_##Stem;                               \
  [[maybe_unused]] inline constexpr auto &yUnit_##Stem = y##Kind##R_##Stem; \
  inline constexpr auto ySignals_##Stem = xSignals(__VA_ARGS__);            \
  static_assert(!xSetDecided<ySignals_##Stem> || xRequire(xCheckSignalSet(ySignals_##Stem)));
// A subtype: its super type's signals, then its own.
#define YUNIT_EXTENDS(Kind, Stem, SuperStem, ...)                           \
  extern x##Kind##IdStruct y##Kind##R_##Stem;                               \
  [[maybe_unused]] inline constexpr auto &yUnit_##Stem = y##Kind##R_##Stem; \
  inline constexpr auto ySignals_##Stem =                                   \
      xSignalsExtending(ySignals_##SuperStem __VA_OPT__(, ) __VA_ARGS__);   \
  static_assert(!xSetDecided<ySignals_##Stem> || xRequire(xCheckSignalSet(ySignals_##Stem)));
// A subtype whose own signals go before the super type's signal at
// position At of its set.
#define YUNIT_EXTENDS_AT(Kind, Stem, SuperStem, At, ...)                        \
  extern x##Kind##IdStruct y##Kind##R_##Stem;                                   \
  [[maybe_unused]] inline constexpr auto &yUnit_##Stem = y##Kind##R_##Stem;     \
  inline constexpr auto ySignals_##Stem =                                       \
      xSignalsExtendingAt(ySignals_##SuperStem, At __VA_OPT__(, ) __VA_ARGS__); \
  static_assert(!xSetDecided<ySignals_##Stem> || xRequire(xCheckSignalSet(ySignals_##Stem)));
// A procedure with states of unit Owner: Owner's signal set.
#define YUNIT_IN(Stem, OwnerStem)                     \
  extern xPrdIdStruct yPrdR_##Stem;                   \
  inline constexpr auto &yUnit_##Stem = yPrdR_##Stem; \
  inline constexpr auto ySignals_##Stem = ySignals_##OwnerStem;

// State State of unit Stem (its number the constant Stem_State) with its
// items: xInput, xSave, xSaveOthers, xPriority, xProvided, xContinuous,
// xSpontaneous, lists of them made with xItems, or xInputsFrom<Table> (the
// inputs of its column of the unit's state table).
#define YSTATE(Stem, State, ...)                                               \
  extern xStateIdStruct yStaR_##Stem##_##State;                                \
  inline constexpr auto yItems_##Stem##_##State =                              \
      xStateItemsOf<yUnit_##Stem, yStaR_##Stem##_##State>(__VA_ARGS__);        \
  xStateIdStruct yStaR_##Stem##_##State =                                      \
      xStateOf<ySignals_##Stem, yItems_##Stem##_##State, yUnit_##Stem, false>( \
          #State, Stem##_##State, nullptr);
// A state of a subtype that redefines the same-named state of SuperStem: a
// signal it names no item for is looked up in the super state.
#define YSTATE_REDEFINED(Stem, SuperStem, State, ...)                         \
  extern xStateIdStruct yStaR_##Stem##_##State;                               \
  inline constexpr auto yItems_##Stem##_##State =                             \
      xStateItemsOf<yUnit_##Stem, yStaR_##Stem##_##State>(__VA_ARGS__);       \
  xStateIdStruct yStaR_##Stem##_##State =                                     \
      xStateOf<ySignals_##Stem, yItems_##Stem##_##State, yUnit_##Stem, true>( \
          #State, Stem##_##State, &yStaR_##SuperStem##_##State);

// The asterisk state "*" of unit Stem: the node that stands in the symbol
// tree for the diagram's transitions of every state. It is in no state
// list and never the current state: its transitions are items of each
// state's own table. Its number, xAsteriskState, is the one that the
// monitor's listings and name searches pass over.
inline constexpr int32_t xAsteriskState = -1;
template <auto &Owner>
constexpr xStateIdStruct xAsteriskStateOf(xStateIdNode Super = nullptr) {
  xStateIdStruct S{};
  S.Id = xIdStruct{xStateEC, nullptr, nullptr, &Owner.Id, "*"};
  S.StateNumber = xAsteriskState;
  S.SuperState = Super;
  return S;
}
#define YSTATE_ASTERISK(Stem) \
  xStateIdStruct yStaR_##Stem##_Asterisk = xAsteriskStateOf<yUnit_##Stem>();
// The asterisk state of a subtype, linked to that of its super type
// SuperStem as the subtype's other states are to theirs.
#define YSTATE_ASTERISK_REFINES(Stem, SuperStem) \
  xStateIdStruct yStaR_##Stem##_Asterisk =       \
      xAsteriskStateOf<yUnit_##Stem>(&yStaR_##SuperStem##_Asterisk);

// The same for a redefinition that carries a name of its own (State), of
// SuperState of SuperStem at the same number.
#define YSTATE_REFINES(Stem, SuperStem, State, SuperState, ...)               \
  extern xStateIdStruct yStaR_##Stem##_##State;                               \
  inline constexpr auto yItems_##Stem##_##State =                             \
      xStateItemsOf<yUnit_##Stem, yStaR_##Stem##_##State>(__VA_ARGS__);       \
  xStateIdStruct yStaR_##Stem##_##State =                                     \
      xStateOf<ySignals_##Stem, yItems_##Stem##_##State, yUnit_##Stem, true>( \
          #State, Stem##_##State, &yStaR_##SuperStem##_##SuperState);

// The states of a unit in number order: YSTATES(yStaR_Game_Idle, ...). A
// subtype lists the states it inherits unchanged by their super type's
// descriptors.
#define YSTATES(...) xStateList<__VA_ARGS__>()

// The columns of unit Stem's state table: its states by name (State for
// yStaR_Stem_State), in the order of its state list. The rows of the table
// are of type yStateRow_Stem:
//   YSTATE_COLUMNS(Stem, Idle, Busy)
//   constexpr yStateRow_Stem yTable[] = {{&ySigR_A, {Stem_A, 0}}, ...};
//   YSTATE(Stem, Idle, xInputsFrom<yTable>)
//   YSTATE(Stem, Busy, xInputsFrom<yTable>, xSave(ySigR_B))
// It comes before the states and outside an unnamed namespace.
#define YSTATE_COLUMNS(Stem, ...)                                               \
  extern xStateIdStruct YSTATE_NAMES_(Stem, __VA_ARGS__);                       \
  template <>                                                                   \
  struct xStateColumnsOf<yUnit_##Stem> {                                        \
    using Type = xStateColumns<yUnit_##Stem, YSTATE_NAMES_(Stem, __VA_ARGS__)>; \
  };                                                                            \
  using yStateRow_##Stem = xStateRow<xStateColumnsOf<yUnit_##Stem>::Type>;
// yStaR_Stem_A, yStaR_Stem_B ... for the names A, B ... (up to 32).
#define YSTATE_NAMES_(Stem, ...) \
  YSTATE_NAMES_CAT_(YSTATE_NAMES_, YSTATE_COUNT_(__VA_ARGS__))(Stem, __VA_ARGS__)
#define YSTATE_NAMES_CAT_(A, B) YSTATE_NAMES_CAT2_(A, B)
#define YSTATE_NAMES_CAT2_(A, B) A##B
#define YSTATE_COUNT_(...)                                                                        \
  YSTATE_COUNT2_(__VA_ARGS__, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, \
                 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define YSTATE_COUNT2_(A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15, A16, A17, \
                       A18, A19, A20, A21, A22, A23, A24, A25, A26, A27, A28, A29, A30, A31, A32,  \
                       N, ...)                                                                     \
  N
#define YSTATE_NAMES_1(S, A) yStaR_##S##_##A
#define YSTATE_NAMES_2(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_1(S, __VA_ARGS__)
#define YSTATE_NAMES_3(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_2(S, __VA_ARGS__)
#define YSTATE_NAMES_4(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_3(S, __VA_ARGS__)
#define YSTATE_NAMES_5(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_4(S, __VA_ARGS__)
#define YSTATE_NAMES_6(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_5(S, __VA_ARGS__)
#define YSTATE_NAMES_7(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_6(S, __VA_ARGS__)
#define YSTATE_NAMES_8(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_7(S, __VA_ARGS__)
#define YSTATE_NAMES_9(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_8(S, __VA_ARGS__)
#define YSTATE_NAMES_10(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_9(S, __VA_ARGS__)
#define YSTATE_NAMES_11(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_10(S, __VA_ARGS__)
#define YSTATE_NAMES_12(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_11(S, __VA_ARGS__)
#define YSTATE_NAMES_13(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_12(S, __VA_ARGS__)
#define YSTATE_NAMES_14(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_13(S, __VA_ARGS__)
#define YSTATE_NAMES_15(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_14(S, __VA_ARGS__)
#define YSTATE_NAMES_16(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_15(S, __VA_ARGS__)
#define YSTATE_NAMES_17(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_16(S, __VA_ARGS__)
#define YSTATE_NAMES_18(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_17(S, __VA_ARGS__)
#define YSTATE_NAMES_19(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_18(S, __VA_ARGS__)
#define YSTATE_NAMES_20(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_19(S, __VA_ARGS__)
#define YSTATE_NAMES_21(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_20(S, __VA_ARGS__)
#define YSTATE_NAMES_22(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_21(S, __VA_ARGS__)
#define YSTATE_NAMES_23(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_22(S, __VA_ARGS__)
#define YSTATE_NAMES_24(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_23(S, __VA_ARGS__)
#define YSTATE_NAMES_25(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_24(S, __VA_ARGS__)
#define YSTATE_NAMES_26(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_25(S, __VA_ARGS__)
#define YSTATE_NAMES_27(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_26(S, __VA_ARGS__)
#define YSTATE_NAMES_28(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_27(S, __VA_ARGS__)
#define YSTATE_NAMES_29(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_28(S, __VA_ARGS__)
#define YSTATE_NAMES_30(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_29(S, __VA_ARGS__)
#define YSTATE_NAMES_31(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_30(S, __VA_ARGS__)
#define YSTATE_NAMES_32(S, A, ...) yStaR_##S##_##A, YSTATE_NAMES_31(S, __VA_ARGS__)

// What a process (type) descriptor takes besides what is derived.
struct xProcessOptions {
  xIdNode *Connections = nullptr; // null-terminated: the routes, channels, gates leaving it
  int32_t MaxInstances = -1;      // -1 unbounded
  int32_t InitialInstances = 0;
  xPrsIdNode Super = nullptr;     // the process type it inherits from
  xPrdIdNode *Virtuals = nullptr; // null-terminated: the virtual procedures it defines or redefines
  xIdNode *Services = nullptr;    // null-terminated: its services (it has no body of its own)
  bool IsType = false;            // a process type (else a process)
  void *BlockInstKey = nullptr;
};

// A unit's record is the kernel's record, or begins with it as Head, or
// begins with the record of its super type as Super (a subtype's variables
// follow those of its super types).
template <class V, class H>
constexpr bool xHeadFirst() {
  if constexpr (std::is_same_v<V, H>)
    return true;
  else if constexpr (requires { &V::Head; })
    return std::is_standard_layout_v<V> && offsetof(V, Head) == 0 &&
           std::is_same_v<decltype(V::Head), H>;
  else if constexpr (requires { &V::Super; })
    return std::is_standard_layout_v<V> && offsetof(V, Super) == 0 &&
           xHeadFirst<decltype(V::Super), H>();
  else
    return false;
}

// The activity function of a process made of services: starts the services
// and runs the active service's transitions.
void xServicesPAD(xPrsNode VarP);

template <const auto &Set, class VDef>
constexpr xPrsIdStruct xProcessOf(xIdNode Parent, const char *Name, xStateIdNode *States, xPAD PAD,
                                  xPrsNode *Active, xPrsNode *Avail, xRefFunc Ref,
                                  xProcessOptions O) {
  static_assert(xHeadFirst<VDef, xPrsStruct>(),
                "an instance record begins with its kernel record Head (or its super type's "
                "record Super)");
  xPrsIdStruct P{};
  P.Id = xIdStruct{O.IsType ? xProcessTypeEC : xProcessEC, nullptr, nullptr, Parent, Name};
  P.StateList = States;
  P.SignalSet = xSignalCells<Set>.data();
  P.SrvList = O.Services;
  P.ToId = O.Connections;
  P.MaxNoOfInst = O.MaxInstances;
  P.NoOfStaticInst = O.InitialInstances;
  P.ActivePrsList = Active;
  P.VarSize = sizeof(VDef);
  P.AvailPrsList = Avail;
  P.yRef = Ref;
  P.SignalSetLength = static_cast<int32_t>(std::size(Set));
  P.PAD_Function = O.Services != nullptr ? xServicesPAD : PAD;
  P.Super = O.Super;
  P.VirtPrdList = O.Virtuals;
  P.BlockInstKey = O.BlockInstKey;
  P.Symbols = &xUnprobed;
  return P;
}

template <const auto &Set, class VDef>
constexpr xPrsIdStruct xProcessSetOf(xIdNode Parent, const char *Name, xStateIdNode *States,
                                     xPAD PAD, xPrsNode *Active, xPrsNode *Avail, xRefFunc Ref,
                                     xPrsIdNode Type, xProcessOptions O) {
  O.Super = Type;
  O.IsType = false;
  O.Services = nullptr;
  return xProcessOf<Set, VDef>(Parent, Name, States, PAD, Active, Avail, Ref, O);
}

// A symbol-reference function of a unit: its table's texts.
#define YREF_FUNCTION(Stem, Desc)                             \
  const char *yRef_##Stem(int Symbol, int *Kind) {            \
    return xSymbolText(xSymbolsOf(&(Desc).Id), Symbol, Kind); \
  }

// Process or process type Stem (declared with YUNIT), named Text, child of
// the node Parent, with instance record VDef, body PAD (nullptr for a
// process made of services), the states YSTATES(...) (nullptr for none) and
// the options {.Connections, .MaxInstances, .InitialInstances, .Super,
// .Virtuals, .Services, .IsType}, given in that order.
#define YPROCESS(Stem, Text, Parent, VDef, PAD, States, ...)                               \
  static xPrsNode yActivePrs_##Stem = nullptr, yAvailPrs_##Stem = nullptr;                 \
  using yVDefOf_##Stem = VDef;                                                             \
  [[maybe_unused]] static constexpr xPAD yPADOf_##Stem = PAD;                              \
  [[maybe_unused]] static constexpr xStateIdNode *yStatesOf_##Stem = States;               \
  YCHECK_COLUMNS_(Stem, States)                                                            \
  const char *yRef_##Stem(int Symbol, int *Kind);                                          \
  xPrsIdStruct yPrsR_##Stem = xProcessOf<ySignals_##Stem, VDef>(                           \
      &(Parent).Id, Text, States, PAD, &yActivePrs_##Stem, &yAvailPrs_##Stem, yRef_##Stem, \
      xProcessOptions __VA_ARGS__);                                                        \
  YREF_FUNCTION(Stem, yPrsR_##Stem)

// Process Stem named Text, child of Parent: an instance set of the process
// type TypeStem (declared with YPROCESS in the same file, .IsType = true).
// It runs the type's body with the type's states, signals and record, and
// shares the type's symbols and coverage; the options are those of
// YPROCESS without .Super (the type), .IsType and .Services.
#define YPROCESS_OF(Stem, Text, Parent, TypeStem, ...)                                 \
  static xPrsNode yActivePrs_##Stem = nullptr, yAvailPrs_##Stem = nullptr;             \
  xPrsIdStruct yPrsR_##Stem = xProcessSetOf<ySignals_##TypeStem, yVDefOf_##TypeStem>(  \
      &(Parent).Id, Text, yStatesOf_##TypeStem, yPADOf_##TypeStem, &yActivePrs_##Stem, \
      &yAvailPrs_##Stem, yRef_##TypeStem, &yPrsR_##TypeStem, xProcessOptions __VA_ARGS__);

// A process type whose instance sets other files declare (a type of a
// package, instantiated by the systems that use the package): its header
// gives, besides YUNIT and the record VDef, the body PAD and the states
// YSTATES(...) of the type's descriptor; the type's own file declares it
// with YPROCESS as usual (with PAD not static).
#define YPROCESS_TYPE_DECL(Stem, VDef, PAD, States)  \
  extern xPrsIdStruct yPrsR_##Stem;                  \
  using yTypeVDef_##Stem = VDef;                     \
  YPAD_FUNCTION(PAD);                                \
  inline constexpr xPAD yTypePAD_##Stem = PAD;       \
  inline constexpr auto yTypeStates_##Stem = States; \
  const char *yRef_##Stem(int Symbol, int *Kind);

// Process Stem named Text, child of Parent: an instance set of the process
// type TypeStem that another file declares (YPROCESS_TYPE_DECL in its
// header), with the options of YPROCESS_OF.
#define YPROCESS_OF_TYPE(Stem, Text, Parent, TypeStem, ...)                                \
  static xPrsNode yActivePrs_##Stem = nullptr, yAvailPrs_##Stem = nullptr;                 \
  xPrsIdStruct yPrsR_##Stem = xProcessSetOf<ySignals_##TypeStem, yTypeVDef_##TypeStem>(    \
      &(Parent).Id, Text, yTypeStates_##TypeStem, yTypePAD_##TypeStem, &yActivePrs_##Stem, \
      &yAvailPrs_##Stem, yRef_##TypeStem, &yPrsR_##TypeStem, xProcessOptions __VA_ARGS__);

// What a procedure descriptor takes besides what is derived.
struct xProcedureOptions {
  xPrdIdNode Super = nullptr; // the procedure it redefines
  bool IsOperator = false;
};

template <class Frame>
constexpr xPrdIdStruct xProcedureOf(xIdNode Parent, const char *Name, xPRD Body, xPrdNode *Avail,
                                    xRefFunc Ref, xStateIdNode *States, xSignalIdNode *Signals,
                                    int32_t SignalCount, xProcedureOptions O) {
  static_assert(xHeadFirst<Frame, xPrdStruct>(), "a frame begins with its kernel record Head");
  xPrdIdStruct P{};
  P.Id = xIdStruct{O.IsOperator ? xOperatorEC : xProcedureEC, nullptr, nullptr, Parent, Name};
  P.StateList = States;
  P.SignalSet = Signals;
  P.Assoc_Function = Body;
  P.VarSize = sizeof(Frame);
  P.AvailPrdList = Avail;
  P.yRef = Ref;
  P.SignalSetLength = SignalCount;
  P.Super = O.Super;
  P.Symbols = &xUnprobed;
  return P;
}

// Procedure (or operator) Stem named Text, child of Parent, with frame type
// Frame and body Body, and the options {.Super, .IsOperator}.
#define YPROCEDURE(Stem, Text, Parent, Frame, Body, ...)                                     \
  static xPrdNode yAvailPrd_##Stem = nullptr;                                                \
  const char *yRef_##Stem(int Symbol, int *Kind);                                            \
  xPrdIdStruct yPrdR_##Stem =                                                                \
      xProcedureOf<Frame>(&(Parent).Id, Text, Body, &yAvailPrd_##Stem, yRef_##Stem, nullptr, \
                          nullptr, 0, xProcedureOptions __VA_ARGS__);                        \
  YREF_FUNCTION(Stem, yPrdR_##Stem)
// A procedure with states (declared with YUNIT_IN): its states YSTATES(...).
#define YPROCEDURE_STATES(Stem, Text, Parent, Frame, Body, States, ...)                       \
  static xPrdNode yAvailPrd_##Stem = nullptr;                                                 \
  YCHECK_COLUMNS_(Stem, States)                                                               \
  const char *yRef_##Stem(int Symbol, int *Kind);                                             \
  xPrdIdStruct yPrdR_##Stem = xProcedureOf<Frame>(                                            \
      &(Parent).Id, Text, Body, &yAvailPrd_##Stem, yRef_##Stem, States,                       \
      xSignalCells<ySignals_##Stem>.data(), static_cast<int32_t>(std::size(ySignals_##Stem)), \
      xProcedureOptions __VA_ARGS__);                                                         \
  YREF_FUNCTION(Stem, yPrdR_##Stem)

// What a service descriptor takes besides what is derived.
struct xServiceOptions {
  xIdNode *Connections = nullptr;
  xSrvIdNode Super = nullptr;
  bool IsType = false;
};

template <const auto &Set, class Record>
constexpr xSrvIdStruct xServiceOf(xIdNode Parent, const char *Name, xStateIdNode *States, xPAD Body,
                                  xSrvNode *Avail, xRefFunc Ref, xServiceOptions O) {
  static_assert(xHeadFirst<Record, xSrvStruct>(),
                "a service record begins with its kernel record Head");
  xSrvIdStruct S{};
  S.Id = xIdStruct{O.IsType ? xServiceTypeEC : xServiceEC, nullptr, nullptr, Parent, Name};
  S.StateList = States;
  S.SignalSet = xSignalCells<Set>.data();
  S.ToId = O.Connections;
  S.VarSize = sizeof(Record);
  S.SignalSetLength = static_cast<int32_t>(std::size(Set));
  S.AvailSrvList = Avail;
  S.PAD_Function = Body;
  S.Super = O.Super;
  S.yRef = Ref;
  S.Symbols = &xUnprobed;
  return S;
}

// Service Stem (declared with YUNIT(Srv, ...)) named Text, child of its
// process Parent, with record type Record, body Body, its states and the
// options {.Connections, .Super, .IsType}.
#define YSERVICE(Stem, Text, Parent, Record, Body, States, ...)                                \
  static xSrvNode yAvailSrv_##Stem = nullptr;                                                  \
  YCHECK_COLUMNS_(Stem, States)                                                                \
  const char *yRef_##Stem(int Symbol, int *Kind);                                              \
  xSrvIdStruct ySrvR_##Stem =                                                                  \
      xServiceOf<ySignals_##Stem, Record>(&(Parent).Id, Text, States, Body, &yAvailSrv_##Stem, \
                                          yRef_##Stem, xServiceOptions __VA_ARGS__);           \
  YREF_FUNCTION(Stem, ySrvR_##Stem)

// ---------------------------------------------------------------------------
// Variables and parameters of a unit's record (an instance, a frame, a
// service, a signal): the field they name, its size and the sort.

#define YFIELD_(Class, Unit, Text, Record, Field, Sort, Address)                  \
  xVarIdStruct {                                                                  \
    .Id = {.EC = Class, .Parent = &(Unit).Id, .Name = Text}, .TypeNode = &(Sort), \
    .Offset = offsetof(Record, Field), .IsAddress = Address,                      \
    .FieldSize = static_cast<uint32_t>(sizeof(std::declval<Record &>().Field))    \
  }
// A variable (DCL).
#define YVARIABLE(Unit, Text, Record, Field, Sort) \
  YFIELD_(xVariableEC, Unit, Text, Record, Field, Sort, 0)
// A procedure's parameter by value.
#define YPARAMETER(Unit, Text, Record, Field, Sort) \
  YFIELD_(xFormalParameterEC, Unit, Text, Record, Field, Sort, 0)
// A procedure's in/out parameter or result, held by the address of the
// caller's variable.
#define YINOUT(Unit, Text, Record, Field, Sort) \
  YFIELD_(xFormalParameterEC, Unit, Text, Record, Field, Sort, 1)
// A component of a struct sort, or its Present flag (a synthesized
// variable).
#define YCOMPONENT(SortDesc, Text, Record, Field, Sort) \
  YFIELD_(xVariableEC, SortDesc, Text, Record, Field, Sort, 0)
#define YPRESENT(SortDesc, Text, Record, Field) \
  YFIELD_(xSynthesizedVariableEC, SortDesc, Text, Record, Field, xSrtR_SDL_Boolean, 0)
// A formal parameter of a process: its field in the instance and in the
// start-up signal's record.
#define YFORMAL(Unit, Text, Record, Field, Sort, StartUp, StartUpField)                        \
  xVarIdStruct {                                                                               \
    .Id = {.EC = xFormalParameterEC, .Parent = &(Unit).Id, .Name = Text}, .TypeNode = &(Sort), \
    .Offset = offsetof(Record, Field), .Offset2 = offsetof(StartUp, StartUpField),             \
    .FieldSize = static_cast<uint32_t>(sizeof(std::declval<Record &>().Field))                 \
  }

// The unit's records as the body's conditions and helpers see them.
template <class VDef>
inline VDef *xVarsOf(xPrsNode VarP) {
  return reinterpret_cast<VDef *>(VarP);
}
template <class Frame>
inline Frame *xFrameOf(xPrsNode VarP) {
  return reinterpret_cast<Frame *>(xInnermostPrd(VarP));
}
template <class Record>
inline Record *xServiceOf(xPrsNode VarP) {
  return reinterpret_cast<Record *>(VarP->ActiveSrv);
}

// ---------------------------------------------------------------------------
// Signals.

// The record of a signal (or of a timer: xTimerRecord) with parameters:
// Param1, Param2 ... of the given types in that order.
template <class HeadT, class... T>
struct xRecordOf;
template <class H>
struct xRecordOf<H> {
  H Head;
  static constexpr size_t Count = 0;
};
#define YRECORD_OF_(N, ...)                               \
  template <class H, YRECORD_TYPENAMES_##N>               \
  struct xRecordOf<H, YRECORD_TYPES_##N> {                \
    H Head;                                               \
    YRECORD_FIELDS_##N static constexpr size_t Count = N; \
  };
#define YRECORD_TYPENAMES_1 class T1
#define YRECORD_TYPENAMES_2 YRECORD_TYPENAMES_1, class T2
#define YRECORD_TYPENAMES_3 YRECORD_TYPENAMES_2, class T3
#define YRECORD_TYPENAMES_4 YRECORD_TYPENAMES_3, class T4
#define YRECORD_TYPENAMES_5 YRECORD_TYPENAMES_4, class T5
#define YRECORD_TYPENAMES_6 YRECORD_TYPENAMES_5, class T6
#define YRECORD_TYPENAMES_7 YRECORD_TYPENAMES_6, class T7
#define YRECORD_TYPENAMES_8 YRECORD_TYPENAMES_7, class T8
#define YRECORD_TYPES_1 T1
#define YRECORD_TYPES_2 YRECORD_TYPES_1, T2
#define YRECORD_TYPES_3 YRECORD_TYPES_2, T3
#define YRECORD_TYPES_4 YRECORD_TYPES_3, T4
#define YRECORD_TYPES_5 YRECORD_TYPES_4, T5
#define YRECORD_TYPES_6 YRECORD_TYPES_5, T6
#define YRECORD_TYPES_7 YRECORD_TYPES_6, T7
#define YRECORD_TYPES_8 YRECORD_TYPES_7, T8
#define YRECORD_FIELDS_1 T1 Param1;
#define YRECORD_FIELDS_2 YRECORD_FIELDS_1 T2 Param2;
#define YRECORD_FIELDS_3 YRECORD_FIELDS_2 T3 Param3;
#define YRECORD_FIELDS_4 YRECORD_FIELDS_3 T4 Param4;
#define YRECORD_FIELDS_5 YRECORD_FIELDS_4 T5 Param5;
#define YRECORD_FIELDS_6 YRECORD_FIELDS_5 T6 Param6;
#define YRECORD_FIELDS_7 YRECORD_FIELDS_6 T7 Param7;
#define YRECORD_FIELDS_8 YRECORD_FIELDS_7 T8 Param8;
YRECORD_OF_(1)
YRECORD_OF_(2)
YRECORD_OF_(3)
YRECORD_OF_(4)
YRECORD_OF_(5)
YRECORD_OF_(6)
YRECORD_OF_(7)
YRECORD_OF_(8)
template <class... T>
using xSignalRecord = xRecordOf<xSignalStruct, T...>;
template <class... T>
using xTimerRecord = xRecordOf<xTimerStruct, T...>;

// Where each parameter lies in a record and how large it is. A record of
// its own (more than eight parameters, other field names) gives the same
// two arrays as the static members ParamOffsets and ParamSizes.
template <class R>
struct xParamLayout {
  static constexpr std::array<size_t, R::Count> Offsets = R::ParamOffsets;
  static constexpr std::array<size_t, R::Count> Sizes = R::ParamSizes;
};
#define YPARAM_LAYOUT_(N)                                                  \
  template <class H, YRECORD_TYPENAMES_##N>                                \
  struct xParamLayout<xRecordOf<H, YRECORD_TYPES_##N>> {                   \
    using R = xRecordOf<H, YRECORD_TYPES_##N>;                             \
    static constexpr std::array<size_t, N> Offsets = {YPARAM_OFFSETS_##N}; \
    static constexpr std::array<size_t, N> Sizes = {YPARAM_SIZES_##N};     \
  };
#define YPARAM_OFFSETS_1 offsetof(R, Param1)
#define YPARAM_OFFSETS_2 YPARAM_OFFSETS_1, offsetof(R, Param2)
#define YPARAM_OFFSETS_3 YPARAM_OFFSETS_2, offsetof(R, Param3)
#define YPARAM_OFFSETS_4 YPARAM_OFFSETS_3, offsetof(R, Param4)
#define YPARAM_OFFSETS_5 YPARAM_OFFSETS_4, offsetof(R, Param5)
#define YPARAM_OFFSETS_6 YPARAM_OFFSETS_5, offsetof(R, Param6)
#define YPARAM_OFFSETS_7 YPARAM_OFFSETS_6, offsetof(R, Param7)
#define YPARAM_OFFSETS_8 YPARAM_OFFSETS_7, offsetof(R, Param8)
#define YPARAM_SIZES_1 sizeof(T1)
#define YPARAM_SIZES_2 YPARAM_SIZES_1, sizeof(T2)
#define YPARAM_SIZES_3 YPARAM_SIZES_2, sizeof(T3)
#define YPARAM_SIZES_4 YPARAM_SIZES_3, sizeof(T4)
#define YPARAM_SIZES_5 YPARAM_SIZES_4, sizeof(T5)
#define YPARAM_SIZES_6 YPARAM_SIZES_5, sizeof(T6)
#define YPARAM_SIZES_7 YPARAM_SIZES_6, sizeof(T7)
#define YPARAM_SIZES_8 YPARAM_SIZES_7, sizeof(T8)
YPARAM_LAYOUT_(1)
YPARAM_LAYOUT_(2)
YPARAM_LAYOUT_(3)
YPARAM_LAYOUT_(4)
YPARAM_LAYOUT_(5)
YPARAM_LAYOUT_(6)
YPARAM_LAYOUT_(7)
YPARAM_LAYOUT_(8)
template <class H>
struct xParamLayout<xRecordOf<H>> {
  static constexpr std::array<size_t, 0> Offsets = {};
  static constexpr std::array<size_t, 0> Sizes = {};
};

// The parameter descriptors of a signal: unnamed (" "), one per parameter,
// each naming its sort and its place in the record.
template <class Record, size_t N>
constexpr std::array<xVarIdStruct, N> xParametersOf(xIdStruct &Signal,
                                                    const std::array<xSortIdNode, N> &Sorts) {
  std::array<xVarIdStruct, N> P{};
  for (size_t I = 0; I < N; ++I) {
    P[I].Id = xIdStruct{xSignalParameterEC, nullptr, nullptr, &Signal, " "};
    P[I].TypeNode = Sorts[I];
    P[I].Offset = xParamLayout<Record>::Offsets[I];
    P[I].FieldSize = static_cast<uint32_t>(xParamLayout<Record>::Sizes[I]);
  }
  return P;
}
template <class... S>
constexpr std::array<xSortIdNode, sizeof...(S)> xSorts(S &...Sorts) {
  return {&Sorts...};
}

// A signal with its parameter descriptors, registered together.
struct xSignalDecl {
  xSignalIdStruct *Signal;
  xVarIdStruct *Parameters;
  int32_t Count;
};

// Parameter equality of two timer records: every parameter equal.
int xTimerParametersEqual(xSignalNode A, xSignalNode B);

template <class Record>
constexpr xSignalIdStruct xSignalOf(xEntityClassType Class, xIdNode Parent, const char *Name,
                                    xSignalNode *Avail) {
  xSignalIdStruct S{};
  S.Id = xIdStruct{Class, nullptr, nullptr, Parent, Name};
  S.SigSize = sizeof(Record);
  // A record without parameters is the bare header on the kernel's shared
  // free list.
  S.AvailSignalList = Record::Count > 0 ? Avail : nullptr;
  if (Class == xTimerEC && Record::Count > 0) S.Equal_Timer = xTimerParametersEqual;
  return S;
}

// Signal Stem of Class (xSignalEC, xTimerEC, xStartupSignalEC,
// xRPCSignalEC) named Text, child of Parent, with record type Record and
// the sorts of its parameters in order: ySigR_Stem, and ySignal_Stem for
// the registration. The sorts must match the record's parameters.
#define YSIGNAL(Stem, Class, Text, Parent, Record, ...)                                           \
  static xSignalNode yAvailSig_##Stem = nullptr;                                                  \
  xSignalIdStruct ySigR_##Stem = xSignalOf<Record>(Class, &(Parent).Id, Text, &yAvailSig_##Stem); \
  static_assert(xRequire(xParamLayout<Record>::Offsets.size() == xSorts(__VA_ARGS__).size()       \
                             ? xDeclError::None                                                   \
                             : xDeclError::ParameterCountDisagrees));                             \
  static std::array yParR_##Stem = xParametersOf<Record>(ySigR_##Stem.Id, xSorts(__VA_ARGS__));   \
  [[maybe_unused]] static const xSignalDecl ySignal_##Stem = {                                    \
      &ySigR_##Stem, yParR_##Stem.data(), static_cast<int32_t>(yParR_##Stem.size())};

// The start-up signal of process Process: its record carries the formal
// parameters (their descriptors, YFORMAL, belong to the process).
#define YSTARTUP(Stem, Text, Process, Record)    \
  static xSignalNode yAvailSig_##Stem = nullptr; \
  xSignalIdStruct ySigR_##Stem =                 \
      xSignalOf<Record>(xStartupSignalEC, &(Process).Id, Text, &yAvailSig_##Stem);

// ---------------------------------------------------------------------------
// Registration in declaration order: each node after its parent, children
// in the order they are to appear. An item is a descriptor, a node list or
// a signal with its parameters.

struct xNodeList {
  const xIdNode *Nodes;
  size_t Count;
};

// A unit's nodes: its descriptor, then its parameters and variables.
template <size_t N>
constexpr std::array<xIdNode, N + 1> xNodesOf(xIdStruct &Unit, std::array<xVarIdStruct, N> &Vars) {
  std::array<xIdNode, N + 1> R{};
  R[0] = &Unit;
  for (size_t I = 0; I < N; ++I) R[I + 1] = &Vars[I].Id;
  return R;
}
// The node list Name of the unit Desc with the variables Vars.
#define YNODES(Name, Desc, Vars)                                  \
  static constexpr auto Name##_Nodes = xNodesOf((Desc).Id, Vars); \
  const xNodeList Name = {Name##_Nodes.data(), Name##_Nodes.size()};

// The nodes of a procedure declared a second time under another owner with
// the same body and frame: copies of Source's nodes after its first (the
// procedure), in Source's order, each a child of the copy of its parent,
// those of the first a child of Copy. Procedures, sorts, literals, states,
// parameters and variables are copied; a copied variable of a copied sort
// takes the copy of the sort; each copied procedure gets symbols and
// coverage counters of its own when it is prepared.
xNodeList xCopyOfSubtree(const xNodeList &Source, xIdNode Copy);

void xRegisterNode(xIdNode Node);
inline void xRegisterItem(xIdNode Node) { xRegisterNode(Node); }
template <class D>
requires requires(D &X) { X.Id; }
inline void xRegisterItem(D &Desc) { xRegisterNode(&Desc.Id); }
inline void xRegisterItem(xIdStruct &Node) { xRegisterNode(&Node); }
void xRegisterItem(const xNodeList &List);
void xRegisterItem(const xSignalDecl &Signal);
template <size_t N>
void xRegisterItem(std::array<xVarIdStruct, N> &Vars) {
  for (xVarIdStruct &V : Vars) xRegisterNode(&V.Id);
}
template <class... I>
void xRegister(I &&...Items) {
  (xRegisterItem(Items), ...);
}
