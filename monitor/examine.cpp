// Examining and assigning the variables of the scope, down to any
// component of a structured value, and the reading of signal and process
// parameters for the commands that send signals and create instances.
#include <cstdio>
#include <cstring>

#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnpid.h"
#include "kernel/krnpred.h"
#include "kernel/krnsdl.h"
#include "kernel/layer/sortfamily.h"
#include "monitor/monitor.h"
#include "kernel/notation/scanner.h"
#include "kernel/notation/valnot.h"

namespace {

// Component names are looked up among both classes, so a synthesized field, such as the "Present"
// flag that xPresentFlagOf looks for, can be selected by name too.
constexpr uint32_t xComponentMask = xECBit(xVariableEC) | xECBit(xSynthesizedVariableEC);

// A path text of a selected component, bounded like a value text.
struct xPath {
  // xHandleVariableComponent takes the path by value and its helpers extend that copy by
  // reference, so each level of a selection adds its own piece, as in "V", "V!A", "V!A(3)", while
  // the caller's text stays as it was.
  char Text[xValueBufferSize];
};

void xPathAppend(xPath &P, const char *Before, const char *Name, const char *After = "") {
  xSafeStrcat(P.Text, Before);
  xSafeStrcat(P.Text, Name);
  xSafeStrcat(P.Text, After);
}

// The next unit up a chain of super types, or null.
xIdNode xSuperUnit(xIdNode Unit) {
  // The casts hold only while the Id is the first member of these descriptors. A unit of another
  // class ends the chain, so the loops over super types then visit that one unit and stop.
  switch (Unit->EC) {
    case xProcessEC:
    case xProcessTypeEC:
      return reinterpret_cast<xIdNode>(xDesc<xPrsIdStruct>(Unit)->Super);
    case xProcedureEC:
    case xOperatorEC:
      return reinterpret_cast<xIdNode>(xDesc<xPrdIdStruct>(Unit)->Super);
    case xServiceEC:
    case xServiceTypeEC:
      return reinterpret_cast<xIdNode>(xDesc<xSrvIdStruct>(Unit)->Super);
    default:
      return nullptr;
  }
}

// Formal parameters are searched, listed and printed like declared variables. Code that must tell
// them apart tests EC itself, as xPrintPrsVariable does.
bool xIsVariable(xIdNode N) { return N->EC == xVariableEC || N->EC == xFormalParameterEC; }

// The sort whose layout a value has: a syntype's root sort.
xSortIdNode xBaseSort(xSortIdNode Sort) {
  // A syntype of a syntype is followed all the way down. Tests on SortType and comparisons with
  // the predefined sorts need this result, because a syntype's own SortType is just xSyntype.
  while (Sort->SortType == xSyntype && Sort->CompOrFatherSort != nullptr)
    Sort = Sort->CompOrFatherSort;
  return Sort;
}

const char *xSortName(xSortIdNode Sort) { return Sort != nullptr ? Sort->Id.Name : "?"; }

// An integer of a discrete sort as stored (1, 2, 4 or 8 bytes).
long xLoadDiscrete(const void *Value, size_t Size) {
  // A single byte is read unsigned, so a stored 200 comes back as 200 and not as -56, while the
  // wider sizes keep their sign. Sizes other than 1, 2 and 8 are read as 4 bytes.
  switch (Size) {
    case 1:
      return *static_cast<const unsigned char *>(Value);
    case 2:
      return *static_cast<const int16_t *>(Value);
    case 8:
      return static_cast<long>(*static_cast<const int64_t *>(Value));
    default:
      return *static_cast<const int32_t *>(Value);
  }
}

void xStoreDiscrete(void *Value, size_t Size, long N) {
  // The sizes must match those of xLoadDiscrete, or a stored number is not read back. N is cut to
  // the width without a range check, so the caller has to pass one that fits.
  switch (Size) {
    case 1:
      *static_cast<unsigned char *>(Value) = static_cast<unsigned char>(N);
      break;
    case 2:
      *static_cast<int16_t *>(Value) = static_cast<int16_t>(N);
      break;
    case 8:
      *static_cast<int64_t *>(Value) = N;
      break;
    default:
      *static_cast<int32_t *>(Value) = static_cast<int32_t>(N);
      break;
  }
}

// A zero-filled scratch value of a sort, released with what it owns.
struct xScratch {
  xSortIdNode Sort;
  void *Value;
  // A sort of size 0 still gets one byte, so there is a block to point at and to free.
  explicit xScratch(xSortIdNode S) : Sort(S), Value(xAlloc(S->SortSize == 0 ? 1 : S->SortSize)) {}
  ~xScratch() {
    // FreeFunc comes first because it finds the owned storage through the value itself; only then
    // may the block go. It also runs after a failed read or on a value cleared by xAssignVariable,
    // so it has to accept zeros.
    if (Sort->FreeFunc != nullptr) Sort->FreeFunc(Value);
    xFree(&Value);
  }
  // A copy would release the same value twice, so copying is ruled out.
  xScratch(const xScratch &) = delete;
  xScratch &operator=(const xScratch &) = delete;
};

// Reads a token and puts it back: the token that comes next.
int xPeekToken(char *Buffer) {
  int Token = xScanToken(Buffer);
  xUngetToken(Token, Buffer);
  return Token;
}

bool xStartsWholeValue(int Token) {
  // The end of the line or an opening bracket of a value notation means that the whole value is
  // meant. A plain "(" is not in the list, since it opens an index.
  return Token == xxEoln || Token == xxLParDot || Token == xxLParColon || Token == xxLBracket ||
         Token == xxLCurlyBracket;
}

} // namespace

// ---------------------------------------------------------------------------
// The scope's variables.

xIdNode xScopeUnit() {
  // The innermost scope wins: procedure, then service, then process. xScopeVariableAddress tests
  // in the same order, so a variable found in this unit is also addressed in the matching record.
  if (xMonD.ScopeProcedure != nullptr) return &xMonD.ScopeProcedure->NameNode->Id;
  if (xMonD.ScopeService != nullptr) return &xMonD.ScopeService->NameNode->Id;
  if (xMonD.ScopeInstance != nullptr) return &xMonD.ScopeInstance->NameNode->Id;
  return nullptr;
}

void *xScopeVariableAddress(xVarIdNode Var, xPrdNode Frame, xSrvNode Srv, xPrsNode P) {
  if (Frame != nullptr) {
    char *A = reinterpret_cast<char *>(Frame) + Var->Offset;
    // When IsAddress is set, the frame slot holds a pointer to the variable and not the variable
    // itself, so one more step is needed. This happens in procedure frames only.
    return Var->IsAddress ? *reinterpret_cast<void **>(A) : A;
  }
  if (Srv != nullptr) return reinterpret_cast<char *>(Srv) + Var->Offset;
  return reinterpret_cast<char *>(P) + Var->Offset;
}

// Sets Result to 0 when found, 1 when ambiguous and 2 when not found. Each level is settled before
// its super type is looked at: an exact name wins at once, and otherwise a single abbreviation is
// taken. With Count and Colour at one level, "Cou" finds Count, but "Co" gives 1 without going
// further up.
xVarIdNode xSearchVariable(const char *Name, xIdNode Unit, int *Result) {
  for (xIdNode U = Unit; U != nullptr; U = xSuperUnit(U)) {
    xIdNode Found = nullptr;
    int Abbreviations = 0;
    for (xIdNode C = U->First; C != nullptr; C = C->Suc) {
      if (!xIsVariable(C)) continue;
      int Match = xfEqualIdString(Name, C->Name);
      if (Match == 2) {
        *Result = 0;
        return xDesc<xVarIdStruct>(C);
      }
      // The first abbreviation is kept while counting goes on, because a later variable at this
      // level may still match exactly or make the name ambiguous.
      if (Match == 1 && Abbreviations++ == 0) Found = C;
    }
    if (Abbreviations == 1) {
      *Result = 0;
      return xDesc<xVarIdStruct>(Found);
    }
    if (Abbreviations > 1) {
      *Result = 1;
      return nullptr;
    }
  }
  *Result = 2;
  return nullptr;
}

void xMonListVariables(xIdNode Unit, const char *Prefix) {
  // The unit's own names come first, then those of each super type. No line end is written, so the
  // caller decides what follows the list.
  for (xIdNode U = Unit; U != nullptr; U = xSuperUnit(U))
    for (xIdNode C = U->First; C != nullptr; C = C->Suc)
      if (xIsVariable(C) && (Prefix == nullptr || xfEqualIdString(Prefix, C->Name) != 0))
        xPrintf("%s ", C->Name);
}

// Returns 1 with Var and Address set. On 0 the reason has been printed and Address is left unset,
// so callers must test the result first.
int xVariableInProcess(const char *Name, xVarIdNode *Var, void **Address) {
  xIdNode Unit = xScopeUnit();
  int Result;
  *Var = xSearchVariable(Name, Unit, &Result);
  if (Result == 1) {
    xPrintf("Name was ambiguous: %s, it might be an abbreviation of :\n", Name);
    // The level that made it ambiguous is the first with an abbreviation.
    for (xIdNode U = Unit; U != nullptr; U = xSuperUnit(U)) {
      int Matches = 0;
      for (xIdNode C = U->First; C != nullptr; C = C->Suc)
        if (xIsVariable(C) && xfEqualIdString(Name, C->Name) != 0) ++Matches;
      // Only this level is listed, since xSearchVariable stopped here and the names further up had
      // no part in the ambiguity.
      if (Matches > 0) {
        for (xIdNode C = U->First; C != nullptr; C = C->Suc)
          if (xIsVariable(C) && xfEqualIdString(Name, C->Name) != 0) xPrintf("%s ", C->Name);
        break;
      }
    }
    xPrintString("\n");
    return 0;
  }
  if (Result == 2) {
    xPrintf("Name was not found: %s\n", Name);
    return 0;
  }
  *Address =
      xScopeVariableAddress(*Var, xMonD.ScopeProcedure, xMonD.ScopeService, xMonD.ScopeInstance);
  return 1;
}

// Returns the token of the answer with its text in Buffer. Default becomes 1 for an empty line or
// "-" when a default is allowed. When it is not, "-" gets a message here and comes back as xxMinus
// for the caller to stop on.
int xReadVariable(const char *Prompt, char *Buffer, int *Default, int DefaultAllowed) {
  *Default = 0;
  int Token = xScanToken(Buffer);
  if (Token == xxEoln) {
    // Commands read from an include file get no prompt; the answer is simply taken from what
    // follows.
    if (xSysD.IncludeFile == nullptr) xPrintString(Prompt);
    Token = xScanToken(Buffer);
  }
  for (;;) {
    // A "?" lists the variables and asks again. So does an empty line where no default is allowed,
    // so the loop ends only with a usable token.
    if (Token == xxQuestionMark || (Token == xxEoln && !DefaultAllowed)) {
      xMonListVariables(xScopeUnit(), nullptr);
      xPrintString(": ");
      // The rest of the line after "?" is dropped, or it would be taken as the answer to the new
      // question.
      if (Token == xxQuestionMark) xSkipLine();
      Token = xScanToken(Buffer);
      continue;
    }
    if (Token == xxEoln) {
      *Default = 1;
      // The end of the line is put back, so that whoever reads next still finds the command
      // finished.
      xUngetToken(Token, Buffer);
      return Token;
    }
    if (Token == xxMinus) {
      if (DefaultAllowed)
        *Default = 1;
      else
        xPrintString("Default name not allowed\n");
    }
    return Token;
  }
}

// ---------------------------------------------------------------------------
// Printing variables.

static void xPrintValueLine(const char *Name, xSortIdNode Sort, void *Value) {
  xPrintf("%s (%s)", Name, xSortName(Sort));
  xPrintf(" = %s\n", xWriteSort(Value, Sort));
}

void xPrintPrdVariable(xVarIdNode Var, xPrdNode Frame) {
  // The null service and process are never used here, because a non-null frame decides the address
  // first.
  xPrintValueLine(Var->Id.Name, Var->TypeNode, xScopeVariableAddress(Var, Frame, nullptr, nullptr));
}

void xPrintPrsVariable(xVarIdNode Var, void *Record) {
  char *R = static_cast<char *>(Record);
  xPrintValueLine(Var->Id.Name, Var->TypeNode, R + Var->Offset);
  // A variable with a second offset has a second copy of its value, the exported one. The class
  // must be tested as well, since for a formal parameter xReadFPars uses Offset2 as the place in
  // the startup signal.
  if (Var->Id.EC == xVariableEC && Var->Offset2 != 0) {
    xPrintf("%s (exported value) (%s)", Var->Id.Name, xSortName(Var->TypeNode));
    xPrintf(" = %s\n", xWriteSort(R + Var->Offset2, Var->TypeNode));
  }
}

// The variable's line where the scope holds it.
static void xPrintScopeVariable(xVarIdNode Var) {
  // The order must be that of xScopeUnit, or the offset would be applied to the wrong record.
  if (xMonD.ScopeProcedure != nullptr)
    xPrintPrdVariable(Var, xMonD.ScopeProcedure);
  else if (xMonD.ScopeService != nullptr)
    xPrintPrsVariable(Var, xMonD.ScopeService);
  else
    xPrintPrsVariable(Var, xMonD.ScopeInstance);
}

static void xPrintAllVariables() {
  for (xIdNode U = xScopeUnit(); U != nullptr; U = xSuperUnit(U))
    for (xIdNode C = U->First; C != nullptr; C = C->Suc)
      if (xIsVariable(C)) xPrintScopeVariable(xDesc<xVarIdStruct>(C));
}

// ---------------------------------------------------------------------------
// Reading and assigning one value.

int IsSortWithComponents(xSortIdNode Sort) {
  // The base sort is tested, so a syntype of a struct or array can be selected into like its
  // father. Kind 15 goes with xUnion and xChoice here and in xHandleField.
  switch (static_cast<int>(xBaseSort(Sort)->SortType)) {
    case xStruct:
    case xArray:
    case xGArray:
    case xCArray:
    case xRef:
    case xString:
    case xUnion:
    case 15:
    case xChoice:
      return 1;
    default:
      return 0;
  }
}

// The value is read into a scratch of its own, so a failed read or a refused range leaves the
// variable untouched. Returns 1 when assigned; on 0 the message has been printed.
int xAssignVariable(xSortIdNode Sort, void *Address) {
  char Buffer[xTokenBufferSize];
  char Prompt[600];
  snprintf(Prompt, sizeof Prompt, "Value (%s) : ", xSortName(Sort));
  // The answer xxQuestionMarks shows the current value before the new one is read. Another token
  // already belongs to the value and is put back for xReadSort.
  int Token = xPromptQuestionMark(Prompt, nullptr, Buffer);
  if (Token == xxQuestionMarks) {
    xPrintf(" (%s)", xSortName(Sort));
    xPrintf(" = %s : ", xWriteSort(Address, Sort));
  } else {
    xUngetToken(Token, Buffer);
  }
  xScratch New(Sort);
  if (!xReadSort(New.Value, Sort)) {
    xPrintString("Value not assigned\n");
    return 0;
  }
  // A value outside the range is not refused outright: the user may confirm it, and then it is
  // stored as read.
  if (Sort->TestFunc != nullptr && !Sort->TestFunc(New.Value) &&
      !xVerify("Value out of range, do you still want to assign value : ")) {
    xPrintString("Value not assigned\n");
    return 0;
  }
  // This must come before the copy, which overwrites the pointers through which the old storage is
  // found.
  if (Sort->FreeFunc != nullptr) Sort->FreeFunc(Address);
  memcpy(Address, New.Value, Sort->SortSize);
  // The old storage is gone and the new value now belongs to the variable.
  memset(New.Value, 0, Sort->SortSize);
  xPrintString("Value assigned\n");
  return 1;
}

// ---------------------------------------------------------------------------
// Components.

// Results of a component selection: selected (and assigned when not
// examining), the selection failed, or the value read failed (which the
// reader of the value has reported).
enum { xSelected = 1, xSelectionFailed = 0, xAssignmentFailed = -1 };

static int xHandleVariableComponent(int Examine, xPath Path, xSortIdNode Sort, void *Address);

// The end of a selection: the whole value at this level, assigned first
// when not examining, then printed.
static int xWholeValue(int Examine, const xPath &Path, xSortIdNode Sort, void *Address) {
  // The separate result xAssignmentFailed tells xAssignValue that the message has already been
  // printed, so it does not print a second one.
  if (!Examine && !xAssignVariable(Sort, Address)) return xAssignmentFailed;
  xPrintValueLine(Path.Text, Sort, Address);
  return xSelected;
}

// The number of the last index of an array over a discrete index sort.
static long xLastIndex(xSortIdNode Array) {
  // Positions count from 0, and a C array holds its last one directly. For the other kinds it
  // follows from the index sort: an enumeration of three literals gives 2, and a subrange 5..9
  // gives 4.
  if (Array->SortType == xCArray) return Array->HighValueInSubrange;
  xSortIdNode Index = Array->IndexSort;
  if (Index == &xSrtR_SDL_Character) return 127;
  if (Index == &xSrtR_SDL_Boolean) return 1;
  if (Index->SortType == xEnum) {
    long N = 0;
    // The count ends at the first child that is not a literal, so the literals must stand first in
    // the list.
    for (xIdNode C = Index->Id.First; C != nullptr && C->EC == xLiteralEC; C = C->Suc) ++N;
    return N - 1;
  }
  return Index->HighValueInSubrange - Index->LowValueInSubrange;
}

// Turns an index value into the position of the element (kinds 4, 6, 8).
static bool xIndexPosition(xSortIdNode Array, xSortIdNode IndexSort, const void *Index,
                           long *Position) {
  int Kind = Array->SortType;
  long V = xLoadDiscrete(Index, IndexSort->SortSize);
  if (xBaseSort(IndexSort) == &xSrtR_SDL_Character) V = static_cast<unsigned char>(V);
  // A syntype index is checked against its own bounds and then moved to start at 0. With 5..9,
  // index 7 becomes position 2, while 10 is refused before anything is subtracted.
  if (IndexSort->SortType == xSyntype) {
    if (V < IndexSort->LowValueInSubrange || V > IndexSort->HighValueInSubrange) {
      xPrintString("Array index out of range\n");
      return false;
    }
    V -= IndexSort->LowValueInSubrange;
  }
  if (Kind == xString) {
    *Position = V;
    return true;
  }
  // An index sort without a subrange of its own, such as an enumeration, gets its range check
  // here. Callers multiply the position by the element size, so nothing outside 0 to the last
  // index may pass.
  if (V < 0 || V > xLastIndex(Array)) {
    xPrintString("Array index out of range\n");
    return false;
  }
  *Position = V;
  return true;
}

// The text of the index at a position, for the element prompts of a range.
static void xIndexText(xSortIdNode Array, long Position, char *Text, size_t Size) {
  xSortIdNode Index = Array->IndexSort;
  if (Array->SortType == xCArray || Index == nullptr) {
    snprintf(Text, Size, "%ld", Position);
    return;
  }
  xSortIdNode Base = xBaseSort(Index);
  // This undoes the shift of xIndexPosition: position 2 in a subrange 5..9 is shown as 7.
  long Value = Position + (Index->SortType == xSyntype ? Index->LowValueInSubrange : 0);
  if (Base == &xSrtR_SDL_Character) {
    snprintf(Text, Size, "%c", static_cast<char>(Value));
  } else if (Base == &xSrtR_SDL_Boolean) {
    snprintf(Text, Size, "%s", Value ? "true" : "false");
  } else if (Base->SortType == xEnum) {
    xIdNode L = Base->Id.First;
    // Literals are numbered from 0, so value 0 takes the first name and value 2 follows Suc twice.
    // If the list ends too early the text is "?".
    for (long I = 0; L != nullptr && I < Value; ++I) L = L->Suc;
    snprintf(Text, Size, "%s", L != nullptr ? L->Name : "?");
  } else {
    snprintf(Text, Size, "%ld", Value);
  }
}

// Reads the index of an array or string; at the end of the line it is asked.
static bool xReadIndex(const char *Prompt, xSortIdNode IndexSort, void *Value) {
  char Buffer[xTokenBufferSize];
  int Token = xScanToken(Buffer);
  // One opening "(" or "," is skipped if present. The comma makes V(1,2) work on an array of
  // arrays: the first index leaves the comma unread, and the element's own selection comes here
  // again and skips it.
  if (Token == xxLPar || Token == xxComma) Token = xScanToken(Buffer);
  if (Token == xxEoln) {
    // Prompt is used as a format and must hold exactly one %s, for the name of the index sort.
    if (xSysD.IncludeFile == nullptr) xPrintf(Prompt, xSortName(IndexSort));
    Token = xScanToken(Buffer);
  }
  xUngetToken(Token, Buffer);
  return xReadSort(Value, IndexSort) != 0;
}

static void xConsume(int Wanted) {
  char Buffer[xTokenBufferSize];
  int Token = xScanToken(Buffer);
  // The token is optional: another one is put back and nothing is reported, so closing brackets
  // may be left out.
  if (Token != Wanted) xUngetToken(Token, Buffer);
}

// Handles V(2:4) once the lower index and the colon have been read. Lower is a position counted
// from 0, while LowerText is the index as the user knows it. A range ends the selection, so no
// component can follow it.
static int xHandleArrayRange(int Examine, const xPath &Path, void *Address, xSortIdNode Array,
                             const char *LowerText, long Lower) {
  xSortIdNode Element = Array->CompOrFatherSort;
  xSortIdNode IndexSort = Array->IndexSort != nullptr ? Array->IndexSort : &xSrtR_SDL_Integer;
  xScratch Upper(IndexSort);
  if (!xReadIndex("Upper index (%s) : ", IndexSort, Upper.Value)) return 0;
  long UpperPos;
  if (!xIndexPosition(Array, IndexSort, Upper.Value, &UpperPos)) return 0;
  // Both ends are positions by now, so they compare correctly for character, enumeration and
  // subrange indexes too. Equal ends give a range of one element.
  if (UpperPos < Lower) {
    xPrintString("Higher index less than lower index\n");
    return 0;
  }
  char UpperText[xValueBufferSize];
  // The text is kept in a buffer of its own because it is printed only after xWriteSort has been
  // called again for the elements.
  snprintf(UpperText, sizeof UpperText, "%s", xWriteSort(Upper.Value, IndexSort));
  xConsume(xxRPar);
  char *Base = static_cast<char *>(Address);
  if (!Examine) {
    char Buffer[xTokenBufferSize];
    int Token = xScanToken(Buffer);
    if (Token == xxQuestionMark || Token == xxEoln) {
      if (Token == xxQuestionMark) xSkipLine();
      // The end of the line put back here is what the loop meets first, so the user is prompted
      // for the first element too.
      xUngetToken(xxEoln, Buffer);
    } else if (Token != xxLParColon) {
      xPrintString("Array value should start with (:\n");
      return 0;
    }
    for (long I = Lower; I <= UpperPos; ++I) {
      Token = xScanToken(Buffer);
      // The comma between two elements is optional, so "(: 1, 2 :)" and "(: 1 2 :)" are read
      // alike.
      if (Token == xxComma) Token = xScanToken(Buffer);
      if (Token == xxEoln && xSysD.IncludeFile == nullptr) {
        char Index[xValueBufferSize];
        xIndexText(Array, I, Index, sizeof Index);
        xPrintf(" Index=%s", Index);
        xPrintf(" (%s) : ", xSortName(Element));
        Token = xScanToken(Buffer);
      } else if (Token == xxEoln) {
        Token = xScanToken(Buffer);
      }
      xUngetToken(Token, Buffer);
      if (!xReadSort(Base + I * Element->SortSize, Element)) {
        xPrintString("Illegal component value\n");
        return 0;
      }
    }
    Token = xScanToken(Buffer);
    // The closing ":)" is asked for once at the end of the line but not insisted on; another token
    // is put back for the next reader.
    if (Token == xxEoln) {
      if (xSysD.IncludeFile == nullptr) xPrintString(" End of array range : ");
      Token = xScanToken(Buffer);
    }
    if (Token != xxRParColon) xUngetToken(Token, Buffer);
  }
  char Elements[xValueBufferSize] = "(: ";
  for (long I = Lower; I <= UpperPos; ++I) {
    if (I > Lower) xSafeStrcat(Elements, ", ");
    xSafeStrcat(Elements, xWriteSort(Base + I * Element->SortSize, Element));
    // Once the text has reached its limit, the remaining elements are not written out. This
    // shortens the display only.
    if (strlen(Elements) >= xMaxValueText) break;
  }
  xSafeStrcat(Elements, " :)");
  // For V with indexes 2 to 4 the line reads "V(2:4) = (: 1, 2, 3 :)".
  xPrintf("%s(%s:", Path.Text, LowerText);
  xPrintf("%s) = %s\n", UpperText, Elements);
  return 1;
}

// The layout of generated strings and general arrays: a string is
// {first node, last node, length, assigned flag} and a node {next, element};
// a general array is {first entry, last entry, assigned flag, others value}
// (its head xGArrayHead) and an entry {next, index, component}, the
// component's place being held by the descriptor's lower bound.
namespace {
struct xStringValue {
  void *First;
  void *Last;
  int32_t Length;
  int32_t IsAssigned;
};
// What follows the next pointer is the element in a string node, but the index in a general array
// entry, whose component lies further on.
constexpr size_t xNodeData = sizeof(void *);

// Offset of the others value: after the head, at the component's natural
// alignment (at most that of a pointer).
size_t xOthersOffset(xSortIdNode Component) {
  // The alignment is taken from the size: it doubles while the size can be divided, up to that of
  // a pointer. With 8-byte pointers, size 4 gives 4, size 6 gives 2 and size 24 gives 8. The
  // head's size is then rounded up to a multiple of it.
  size_t Align = 1;
  while (Align < alignof(void *) && Component->SortSize % (Align * 2) == 0) Align *= 2;
  size_t Offset = sizeof(xGArrayHead);
  return (Offset + Align - 1) / Align * Align;
}

bool xIsOkGArrayIndex(xSortIdNode Index) {
  xSortIdNode B = xBaseSort(Index);
  return B == &xSrtR_SDL_Integer || B == &xSrtR_SDL_Natural || B == &xSrtR_SDL_Character ||
         B == &xSrtR_SDL_Charstring || B == &xSrtR_SDL_PId;
}

bool xIndexEqual(xSortIdNode Index, const void *A, const void *B) {
  xSortIdNode Base = xBaseSort(Index);
  // A Charstring value is a pointer, so equal strings may differ in their bytes and the texts must
  // be compared. A null pointer counts as the empty string.
  if (Base == &xSrtR_SDL_Charstring) {
    const char *SA = *static_cast<char *const *>(A);
    const char *SB = *static_cast<char *const *>(B);
    return strcmp(SA != nullptr ? SA : "", SB != nullptr ? SB : "") == 0;
  }
  return memcmp(A, B, Index->SortSize) == 0;
}
} // namespace

// Sort is the general array itself, not its index sort.
int IsSortOKGArrayComp(xSortIdNode Sort) { return xIsOkGArrayIndex(Sort->IndexSort) ? 1 : 0; }

static int xHandleGArray(int Examine, xPath &Path, xSortIdNode Array, void *Address) {
  xSortIdNode Index = Array->IndexSort;
  xSortIdNode Component = Array->CompOrFatherSort;
  if (!IsSortOKGArrayComp(Array)) {
    xPrintString("Components to general arrays can only be handled for index types\n");
    xPrintString("Integer, Character, Charstring, PId, and syntypes of these types.\n");
    return 0;
  }
  xScratch Value(Index);
  if (!xReadIndex("Index (%s) : ", Index, Value.Value)) return 0;
  // An index here has no position to check, so the range test of the index sort is used instead.
  if (Index->TestFunc != nullptr && !Index->TestFunc(Value.Value)) {
    xPrintString("Array index out of range\n");
    return 0;
  }
  xConsume(xxRPar);
  xPathAppend(Path, "(", xWriteSort(Value.Value, Index), ")");
  auto *Head = static_cast<xGArrayHead *>(Address);
  size_t Place = static_cast<size_t>(Array->LowValueInSubrange);
  char *Entry = static_cast<char *>(Head->First);
  // The entries form a chain through their first member, and the index to compare lies directly
  // behind it.
  while (Entry != nullptr && !xIndexEqual(Index, Entry + xNodeData, Value.Value))
    Entry = *reinterpret_cast<char **>(Entry);
  if (Entry != nullptr) return xHandleVariableComponent(Examine, Path, Component, Entry + Place);
  // Examining must not change the array, so an index without an entry shows the others value and
  // no entry is made.
  if (Examine)
    return xHandleVariableComponent(Examine, Path, Component,
                                    static_cast<char *>(Address) + xOthersOffset(Component));
  // A new entry, holding the others value, is made by the array's own
  // operation, so that what the array's look-ups remember of it (an index
  // found in no entry) takes the entry in.
  return xHandleVariableComponent(Examine, Path, Component,
                                  xGArrayAddr(Array, Address, Value.Value));
}

static int xHandleStringElement(int Examine, xPath &Path, xSortIdNode String, void *Address) {
  xScratch Value(&xSrtR_SDL_Integer);
  if (!xReadIndex("Index (%s) : ", &xSrtR_SDL_Integer, Value.Value)) return 0;
  xConsume(xxRPar);
  long Position = *static_cast<SDL_Integer *>(Value.Value);
  if (Position < 1) {
    xPrintString("String index must be >= 1\n");
    return 0;
  }
  char *Node = static_cast<char *>(static_cast<xStringValue *>(Address)->First);
  // Strings are indexed from 1 and can only be walked from the front: index 1 is the first node,
  // index 3 follows two links. Running off the end means that the index is larger than the length.
  for (long I = 1; Node != nullptr && I < Position; ++I) Node = *reinterpret_cast<char **>(Node);
  if (Node == nullptr) {
    xPrintString("String index too large\n");
    return 0;
  }
  xPathAppend(Path, "(", xWriteSort(Value.Value, &xSrtR_SDL_Integer), ")");
  return xHandleVariableComponent(Examine, Path, String->CompOrFatherSort, Node + xNodeData);
}

static int xHandleArrayElement(int Examine, xPath &Path, xSortIdNode Array, void *Address) {
  xSortIdNode Index = Array->IndexSort != nullptr ? Array->IndexSort : &xSrtR_SDL_Integer;
  xScratch Value(Index);
  if (!xReadIndex("Index (%s) : ", Index, Value.Value)) return 0;
  long Position;
  if (!xIndexPosition(Array, Index, Value.Value, &Position)) return 0;
  char IndexText[xValueBufferSize];
  snprintf(IndexText, sizeof IndexText, "%s", xWriteSort(Value.Value, Index));
  char Buffer[xTokenBufferSize];
  int Token = xScanToken(Buffer);
  // A colon after the first index makes it the lower end of a range, as in V(2:4). Otherwise the
  // ")" is taken if present, and another token, such as the comma in V(1,2), is left for the
  // element.
  if (Token == xxColon)
    return xHandleArrayRange(Examine, Path, Address, Array, IndexText, Position);
  if (Token != xxRPar) xUngetToken(Token, Buffer);
  xPathAppend(Path, "(", IndexText, ")");
  xSortIdNode Element = Array->CompOrFatherSort;
  return xHandleVariableComponent(Examine, Path, Element,
                                  static_cast<char *>(Address) + Position * Element->SortSize);
}

// The field named after Field with "Present" appended, when it follows.
static xVarIdNode xPresentFlagOf(xIdNode Field) {
  xIdNode N = Field->Suc;
  if (N == nullptr || N->EC != xSynthesizedVariableEC) return nullptr;
  size_t L = strlen(Field->Name);
  // The name must match as a whole: "APresent" belongs to "A" but not to a field named "AB".
  if (strncmp(N->Name, Field->Name, L) != 0 || strcmp(N->Name + L, "Present") != 0) return nullptr;
  return xDesc<xVarIdStruct>(N);
}

// Token has already been scanned and may be a selector, "?" or the field name itself. All three
// forms lead to the same lookup.
static int xHandleField(int Examine, xPath &Path, xSortIdNode Base, void *Address, int Token,
                        char *Buffer) {
  bool Arrow = Token == xxArrow;
  bool Selector = Arrow || Token == xxExclMark;
  xIdNode Field;
  if (Selector || Token == xxQuestionMark) {
    // "?" directly after the name lists the components as after a selector;
    // an empty answer then ends the selection with the whole value.
    int Nothing = 0;
    // The "?" is put back so that the name reader meets it itself and answers with the list of
    // components.
    if (!Selector) xUngetToken(Token, Buffer);
    Field =
        xGetIdNodeInECSet("Component : ", xComponentMask, &Base->Id, &Nothing, !Selector, nullptr);
    if (Nothing) return xWholeValue(Examine, Path, Base, Address);
  } else {
    Field = xReadIdNodeInECSet(Token, Buffer, xComponentMask, &Base->Id, nullptr);
  }
  if (Field == nullptr) return 0;
  int Kind = Base->SortType;
  if (Kind == xChoice || Kind == xUnion || Kind == 15) {
    // The first field is the tag; the alternatives follow it, numbered from 0.
    xIdNode Tag = Base->Id.First;
    const char *TagWord = Kind == xChoice ? "Present" : "tag";
    // The tag may be examined but not assigned alone, because it says which alternative the
    // storage holds.
    if (Field == Tag) {
      if (!Examine) {
        xPrintf("It is not allowed to change the value of only the %s component\n", TagWord);
        return 0;
      }
    } else {
      auto *TagVar = xDesc<xVarIdStruct>(Tag);
      long Active =
          xLoadDiscrete(static_cast<char *>(Address) + TagVar->Offset, TagVar->TypeNode->SortSize);
      long Number = -1;
      for (xIdNode C = Tag->Suc; C != nullptr && C != Field; C = C->Suc) ++Number;
      // For the first alternative the loop does not run, so Number stays -1 and 0 is compared with
      // the tag. For the third it makes two steps and 2 is compared. Only the active alternative
      // can be reached, since the others do not describe what is stored.
      if (Number + 1 != Active) {
        xPrintf("Selected component (%s) is not active\n", Field->Name);
        return 0;
      }
    }
  }
  auto *Var = xDesc<xVarIdStruct>(Field);
  xPathAppend(Path, Arrow ? "->" : "!", Field->Name);
  char *FieldAddress = static_cast<char *>(Address) + Var->Offset;
  int Result = xHandleVariableComponent(Examine, Path, Var->TypeNode, FieldAddress);
  // The flag is set only after the assignment succeeded, which marks an optional field as present.
  // A failed or examining selection leaves it alone.
  if (Result == xSelected && !Examine) {
    xVarIdNode Flag = xPresentFlagOf(Field);
    if (Flag != nullptr)
      xStoreDiscrete(static_cast<char *>(Address) + Flag->Offset, Flag->TypeNode->SortSize, 1);
  }
  return Result;
}

// Each call takes one step and the helpers call back for the next. For V!A(3) the "!" leads to
// xHandleField, which picks A; the "(" leads to xHandleArrayElement, which picks the element;
// there the line ends and the whole value at that level is handled.
static int xHandleVariableComponent(int Examine, xPath Path, xSortIdNode Sort, void *Address) {
  char Buffer[xTokenBufferSize];
  xSortIdNode Base = xBaseSort(Sort);
  int Kind = Base->SortType;
  int Token = xScanToken(Buffer);
  bool WholeValue = xStartsWholeValue(Token) || !IsSortWithComponents(Sort);
  if (!WholeValue && Token == xxId && (Kind == xChoice || Kind == xUnion || Kind == 15)) {
    // A name followed by ":" is a whole choice value, not a selection. The
    // name is not the end of the line, so the look ahead stays on it.
    int32_t AfterName = xSysD.LinePos;
    char Next[xTokenBufferSize];
    WholeValue = xScanToken(Next) == xxColon;
    // Resetting the position undoes the look ahead without xUngetToken, which is still needed to
    // put back Token itself.
    xSysD.LinePos = AfterName;
  }
  if (!WholeValue) {
    switch (Kind) {
      case xArray:
      case xCArray:
        xUngetToken(Token, Buffer);
        return xHandleArrayElement(Examine, Path, Base, Address);
      case xString:
        xUngetToken(Token, Buffer);
        return xHandleStringElement(Examine, Path, Base, Address);
      case xGArray:
        xUngetToken(Token, Buffer);
        return xHandleGArray(Examine, Path, Base, Address);
      case xRef:
        if (Token == xxStarArrow || Token == xxArrow) {
          void *Target = *static_cast<void **>(Address);
          if (Token == xxStarArrow)
            xPathAppend(Path, "*>", "");
          else
            xUngetToken(Token, Buffer); // "->" selects a field of the target
          // The test must stand before the next step, which adds offsets to Target and reads
          // through it.
          if (Target == nullptr) {
            xPrintString("Access through a NULL pointer\n");
            return xSelectionFailed;
          }
          return xHandleVariableComponent(Examine, Path, Base->CompOrFatherSort, Target);
        }
        // Without "*>" or "->" the pointer itself is the value to show or assign, not what it
        // points to.
        break;
      default:
        return xHandleField(Examine, Path, Base, Address, Token, Buffer);
    }
  }
  // The selection ends here: the whole value at this level.
  xUngetToken(Token, Buffer);
  // Sort is passed and not Base, so that a syntype keeps its own name in the output and its own
  // range test on assignment.
  return xWholeValue(Examine, Path, Sort, Address);
}

// ---------------------------------------------------------------------------
// The commands.

static bool xPIdKeyword(int Token, const char **Label, SDL_PId **Field) {
  // Field points into the scope's instance, so xAssignPId changes the instance directly. There
  // must be an instance, which is why both callers ask xNoScope first.
  xPrsNode P = xMonD.ScopeInstance;
  switch (Token) {
    case xxParent:
      *Label = "Parent";
      *Field = &P->Parent;
      return true;
    case xxOffspring:
      *Label = "Offspring";
      *Field = &P->Offspring;
      return true;
    case xxSender:
      *Label = "Sender";
      *Field = &P->Sender;
      return true;
    case xxSelf:
      *Label = "Self";
      *Field = &P->Self;
      return true;
    default:
      return false;
  }
}

// Starts a selection when the sort has components and the line goes on;
// otherwise prints (or, not Examine, assigns and prints) the whole value.
static int xVariableCommand(int Examine, xVarIdNode Var, void *Address) {
  char Buffer[xTokenBufferSize];
  int Next = xPeekToken(Buffer);
  // When examining, whatever follows the name starts a selection. When assigning, the end of the
  // line or an opening value bracket means a new value for the whole variable.
  bool Select =
      IsSortWithComponents(Var->TypeNode) && (Examine ? Next != xxEoln : !xStartsWholeValue(Next));
  if (Select) {
    xPath Path;
    snprintf(Path.Text, sizeof Path.Text, "%s", Var->Id.Name);
    return xHandleVariableComponent(Examine, Path, Var->TypeNode, Address);
  }
  if (!Examine && !xAssignVariable(Var->TypeNode, Address)) return xAssignmentFailed;
  // Printing goes through the scope and not through a path, so an exported value is shown as well.
  xPrintScopeVariable(Var);
  return xSelected;
}

void xExamineVariable() {
  char Buffer[xTokenBufferSize];
  xPrsNode SavedInstance = xMonD.ScopeInstance;
  xPrdNode SavedProcedure = xMonD.ScopeProcedure;
  xSrvNode SavedService = xMonD.ScopeService;
  int Token = xScanToken(Buffer);
  if (Token == xxLPar) {
    xIdNode Node = nullptr;
    xPrsNode P = xReadProcess("Process : ", &Node, nullptr);
    // Nothing in the scope has been changed yet, so this return has nothing to restore.
    if (P == nullptr) return;
    xConsume(xxRPar);
    xMonD.ScopeInstance = P;
    // Procedure and service come before the instance in the scope order, so they must be cleared,
    // or the variables of the old scope would be shown.
    xMonD.ScopeProcedure = nullptr;
    xMonD.ScopeService = nullptr;
  } else {
    xUngetToken(Token, Buffer);
  }
  if (!xNoScope()) {
    int Default;
    Token = xReadVariable("Variable name (type ? after name to select component) : ", Buffer,
                          &Default, 1);
    const char *Label;
    SDL_PId *Field;
    xVarIdNode Var;
    void *Address;
    if (Default) {
      xPrintAllVariables();
    } else if (xPIdKeyword(Token, &Label, &Field)) {
      xPrintf("%s (pid) = %s\n", Label, xWri_SDL_PId(Field));
    } else if (Token != xxId) {
      xPrintString("Illegal variable name\n");
    } else if (xVariableInProcess(Buffer, &Var, &Address)) {
      xVariableCommand(1, Var, Address);
    }
  }
  // The process named in parentheses counts for this one command only. Every path after the switch
  // has to reach these lines.
  xMonD.ScopeInstance = SavedInstance;
  xMonD.ScopeProcedure = SavedProcedure;
  xMonD.ScopeService = SavedService;
}

// Assigns one of the PIds Parent, Offspring and Sender.
static void xAssignPId(const char *Label, SDL_PId *Field) {
  char Buffer[xTokenBufferSize];
  int Token = xPromptQuestionMark("Value (pid) : ", nullptr, Buffer);
  if (Token == xxQuestionMarks)
    xPrintf(" (pid) = %s : ", xWri_SDL_PId(Field));
  else
    xUngetToken(Token, Buffer);
  // The value is read into a local first, so a failed read leaves the old PId in place.
  SDL_PId New = xSysD.NullPId;
  if (!xReadSort(&New, &xSrtR_SDL_PId)) {
    xPrintString("Value not assigned\n");
    return;
  }
  *Field = New;
  xPrintString("Value assigned\n");
  xPrintf("%s (pid) = %s\n", Label, xWri_SDL_PId(Field));
}

void xAssignValue() {
  char Buffer[xTokenBufferSize];
  if (xNoScope()) return;
  // This counts up as soon as there is a scope, even if the command then ends without assigning
  // anything.
  ++xSysD.AssignSerial;
  int Default;
  int Token = xReadVariable("Variable name : ", Buffer, &Default, 0);
  const char *Label;
  SDL_PId *Field;
  // Self can be examined but not assigned: it is kept out here and then ends in "Illegal variable
  // name".
  if (Token != xxSelf && xPIdKeyword(Token, &Label, &Field)) {
    xAssignPId(Label, Field);
    return;
  }
  // xReadVariable has already said that a default name is not allowed.
  if (Token == xxMinus) return;
  if (Token != xxId) {
    xPrintString("Illegal variable name\n");
    return;
  }
  xVarIdNode Var;
  void *Address;
  if (!xVariableInProcess(Buffer, &Var, &Address)) return;
  // Only a failed selection gets this message; after xAssignmentFailed it has already been
  // printed.
  if (xVariableCommand(0, Var, Address) == xSelectionFailed) xPrintString("Value not assigned\n");
}

// ---------------------------------------------------------------------------
// Parameters of signals and processes.

xSignalIdNode xStartupSignalOf(xPrsIdNode Prs) {
  // The startup signal stands either directly behind its process in the list or among the children
  // of the process. The neighbour is tried first.
  xIdNode N = Prs->Id.Suc;
  if (N != nullptr && N->EC == xStartupSignalEC) return xDesc<xSignalIdStruct>(N);
  for (xIdNode C = Prs->Id.First; C != nullptr; C = C->Suc)
    if (C->EC == xStartupSignalEC) return xDesc<xSignalIdStruct>(C);
  return nullptr;
}

xPrsIdNode xProcessOfStartupSignal(xSignalIdNode Sig) {
  xIdNode Parent = Sig->Id.Parent;
  if (Parent != nullptr && (Parent->EC == xProcessEC || Parent->EC == xProcessTypeEC))
    return xDesc<xPrsIdStruct>(Parent);
  xIdNode Before = nullptr;
  // The list has forward links only, so the neighbour before the signal is found by walking from
  // the start. This is the reverse of the lookup in xStartupSignalOf.
  for (xIdNode C = Parent != nullptr ? Parent->First : nullptr; C != nullptr; C = C->Suc) {
    if (C == &Sig->Id) break;
    Before = C;
  }
  if (Before != nullptr && (Before->EC == xProcessEC || Before->EC == xProcessTypeEC))
    return xDesc<xPrsIdStruct>(Before);
  return nullptr;
}

int xReadFPars(xPrsIdNode Prs, xSignalNode S) {
  // Parameters of the super type are read first, so a subtype's own ones follow the inherited
  // ones. An error further up ends the reading at once.
  if (Prs->Super != nullptr && !xReadFPars(Prs->Super, S)) return 0;
  for (xIdNode C = Prs->Id.First; C != nullptr; C = C->Suc) {
    if (C->EC != xFormalParameterEC) continue;
    auto *Var = xDesc<xVarIdStruct>(C);
    char Prompt[600];
    snprintf(Prompt, sizeof Prompt, " Parameter %s (%s) : ", C->Name, xSortName(Var->TypeNode));
    // The value goes to Offset2, the parameter's place in the startup signal, and not to Offset,
    // its place in the process record.
    if (xReadOneParameter(Var->TypeNode, Prompt, reinterpret_cast<char *>(S) + Var->Offset2) == 0) {
      xPrintf("Error in parameter %s\n", C->Name);
      return 0;
    }
  }
  return 1;
}

// The signal is created before the first parameter is read, so S is set even when 0 is returned,
// and the caller then still holds a signal that is only partly filled.
int xReadSignalParameters(xSignalIdNode Sig, xSignalNode *S, SDL_PId PId) {
  *S = xGetSignal(Sig, PId, PId);
  xConsume(xxLPar);
  // The parameters of a startup signal are described by its process and its super types, so they
  // are read from there and prompted by name. Other signals list their own, prompted by number
  // from 1.
  if (Sig->Id.EC == xStartupSignalEC) {
    xPrsIdNode Prs = xProcessOfStartupSignal(Sig);
    if (Prs != nullptr && !xReadFPars(Prs, *S)) return 0;
  } else {
    int N = 0;
    for (xIdNode C = Sig->Id.First; C != nullptr; C = C->Suc) {
      if (C->EC != xSignalParameterEC) continue;
      auto *Var = xDesc<xVarIdStruct>(C);
      char Prompt[600];
      snprintf(Prompt, sizeof Prompt, " Parameter %d (%s) : ", ++N, xSortName(Var->TypeNode));
      if (xReadOneParameter(Var->TypeNode, Prompt, reinterpret_cast<char *>(*S) + Var->Offset) ==
          0) {
        xPrintf("Error in parameter %d\n", N);
        return 0;
      }
    }
  }
  xConsume(xxRPar);
  return 1;
}
