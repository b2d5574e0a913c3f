// The textual value notation: one writer and one reader that walk the sort
// descriptors, handing a sort that names its own write or read function to
// that function.
//
// The writer appends into one 5000-byte buffer per nesting depth of
// xWriteSort and never lets a text grow past 4999 characters (xSafeStrcat
// cuts it to 4996 and "..."). The reader takes its tokens from the scanner
// and never stores outside the value's storage: array and powerset walks
// are bounded by the sort's value size as well as by the index sort.
//
// Refs: a value of a ref sort is written in REF value notation (new, old,
// Null) whichever REF notation is chosen, and the HEX form is not read for
// it, so that no address ever appears in a text or is taken from one.
#include "kernel/notation/valnot.h"

#include <climits>
#include <cstring>

#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnpred.h"
#include "kernel/krnsdl.h"
#include "kernel/notation/scanner.h"

namespace {

// Readers nested deeper than this fail (only refs to sorts that contain
// refs could nest input without bound).
constexpr int xMaxReadNesting = 200;

// ---------------------------------------------------------------------------
// Value words and sort facts.

int32_t xWord(const void *P) {
  // memcpy keeps the read valid at an address that is not aligned for an int32_t; component
  // offsets and byte buffers are passed here.
  int32_t V;
  memcpy(&V, P, sizeof V);
  return V;
}

void xSetWord(void *P, int32_t V) { memcpy(P, &V, sizeof V); }

unsigned char *xAt(void *Value, size_t Offset) {
  return static_cast<unsigned char *>(Value) + Offset;
}

// Compares the descriptor itself, so a syntype of Boolean does not match. The writer and the
// reader reach Boolean for such a sort by recursing to its parent.
bool xIsBoolean(xSortIdNode S) { return S == &xSrtR_SDL_Boolean; }
bool xIsCharacter(xSortIdNode S) { return S == &xSrtR_SDL_Character; }

// The sort a syntype chain ends in.
xSortIdNode xRootSort(xSortIdNode S) {
  // A sort that is no syntype is its own root. For a syntype the recorded root is preferred, and
  // without one the parent links are followed for at most 64 steps, so a chain that loops still
  // ends.
  if (S == nullptr || S->SortType != xSyntype) return S;
  if (S->CompOrFatherSort != nullptr) return S->CompOrFatherSort;
  for (int I = 0; I < 64 && S != nullptr && S->SortType == xSyntype; ++I) S = S->IndexSort;
  return S;
}

// The direct parent of a syntype (its root when the parent is not given).
xSortIdNode xSyntypeParent(xSortIdNode S) {
  return S->IndexSort != nullptr ? S->IndexSort : S->CompOrFatherSort;
}

// An enumeration's value (its literal's position) as stored.
int32_t xEnumValue(const void *P, xSortIdNode S) {
  // An enumeration takes one byte when its size is 1, otherwise a 32-bit word. xSetEnumValue makes
  // the same choice, and the two must stay in step.
  if (S->SortSize == 1) return *static_cast<const unsigned char *>(P);
  return xWord(P);
}

void xSetEnumValue(void *P, xSortIdNode S, int32_t V) {
  if (S->SortSize == 1)
    *static_cast<unsigned char *>(P) = static_cast<unsigned char>(V);
  else
    xSetWord(P, V);
}

// A sort's child list holds its literals or components first. The walks stop at the first operator
// node or at the end of the list.
bool xEndsChildren(xIdNode C) { return C == nullptr || C->EC == xOperatorEC; }

// Counts children from 0 and gives null for a negative position or one past the last child.
// xReadLiteral counts in the same way, so a position it stores leads back to the same node here.
xIdNode xLiteralAt(xSortIdNode S, long Position) {
  if (Position < 0) return nullptr;
  xIdNode C = S->Id.First;
  for (long I = 0; I < Position && !xEndsChildren(C); ++I) C = C->Suc;
  return xEndsChildren(C) ? nullptr : C;
}

long xLiteralCount(xSortIdNode S) {
  long N = 0;
  for (xIdNode C = S->Id.First; !xEndsChildren(C); C = C->Suc)
    if (C->EC == xLiteralEC) ++N;
  return N;
}

// The highest number of a discrete sort used as an array index or powerset
// element: Character 127, Boolean 1, an enumeration its literal count - 1,
// another discrete sort its high bound minus its low bound.
long xLastIndex(xSortIdNode S) {
  // -1 means there is no valid index. The callers loop while I <= last, so the loop body is not
  // entered.
  if (S == nullptr) return -1;
  if (xIsCharacter(S)) return 127;
  if (xIsBoolean(S)) return 1;
  if (S->SortType == xEnum) return xLiteralCount(S) - 1;
  if (S->HighValueInSubrange < S->LowValueInSubrange) return -1;
  // The subtraction is done unsigned because the distance between two long bounds may not fit in a
  // long. Bounds -5 and 10 give 15; a distance above LONG_MAX is cut to LONG_MAX.
  unsigned long D = static_cast<unsigned long>(S->HighValueInSubrange) -
                    static_cast<unsigned long>(S->LowValueInSubrange);
  return D > static_cast<unsigned long>(LONG_MAX) ? LONG_MAX : static_cast<long>(D);
}

// The last index of an array whose elements must all lie in the value.
long xArrayLast(xSortIdNode S) {
  // A C array keeps its last index directly in its high bound, while other arrays take it from
  // their index sort. The result is then cut to the elements that fit: a 40-byte value with 4-byte
  // elements has Fit 9, so an index sort reaching 20 still gives 9.
  long N = S->SortType == xCArray ? S->HighValueInSubrange : xLastIndex(S->IndexSort);
  size_t Elem = S->CompOrFatherSort != nullptr ? S->CompOrFatherSort->SortSize : 0;
  // Guards the division below; an element sort that is missing or has size 0 makes the array count
  // as empty.
  if (Elem == 0) return -1;
  long Fit = static_cast<long>(S->SortSize / Elem) - 1;
  return N > Fit ? Fit : N;
}

// The last member number a powerset value has room for.
long xPowersetLast(xSortIdNode S) {
  long N = xLastIndex(S->CompOrFatherSort);
  // Members are bits in 32-bit words, and bytes beyond the last full word are not used. A size of
  // 8 gives two words and a last member of 63; a size below 4 gives -1.
  long Fit = static_cast<long>((S->SortSize / 4) * 32) - 1;
  return N > Fit ? Fit : N;
}

bool xMember(const void *Value, long I) {
  uint32_t W;
  memcpy(&W, static_cast<const unsigned char *>(Value) + (I / 32) * 4, sizeof W);
  return ((W >> (I % 32)) & 1u) != 0;
}

void xSetMember(void *Value, long I) {
  unsigned char *P = static_cast<unsigned char *>(Value) + (I / 32) * 4;
  uint32_t W;
  memcpy(&W, P, sizeof W);
  W |= 1u << (I % 32);
  memcpy(P, &W, sizeof W);
}

xVarIdNode xVar(xIdNode C) { return xDesc<xVarIdStruct>(C); }

// The synthesized Present flag that follows a component, or null.
xVarIdNode xPresentFlag(xIdNode C) {
  // Looks at the immediate successor alone, so a flag must directly follow the component it
  // belongs to. Null means that the component is not optional.
  xIdNode N = C->Suc;
  return N != nullptr && N->EC == xSynthesizedVariableEC ? xVar(N) : nullptr;
}

// The Tag-th alternative after a union's or choice's tag (a tag of 0 or
// less gives the first), or null.
xIdNode xAlternative(xIdNode TagNode, int32_t Tag) {
  // The first alternative directly follows the tag, so tag 0 takes no step and tag 2 gives the
  // third alternative. A tag beyond the last alternative gives null, which both writer and reader
  // check.
  xIdNode C = TagNode->Suc;
  for (int32_t I = 0; I < Tag && !xEndsChildren(C); ++I) C = C->Suc;
  return xEndsChildren(C) ? nullptr : C;
}

// ---------------------------------------------------------------------------
// REF lists: zero-terminated arrays of addresses.

int lenNL(void **List) {
  int N = 0;
  if (List != nullptr)
    while (List[N] != nullptr) ++N;
  return N;
}

void addNL(void ***List, void *Address) {
  int N = lenNL(*List);
  // Room for the N old entries, the new one and the terminator. The terminator is not written
  // here, so the list depends on xAlloc giving zeroed memory.
  auto **New = static_cast<void **>(xAlloc(sizeof(void *) * static_cast<size_t>(N + 2)));
  for (int I = 0; I < N; ++I) New[I] = (*List)[I];
  New[N] = Address;
  if (*List != nullptr) xFreeOf(List);
  *List = New;
}

int indexNL(void **List, void *Address) {
  for (int I = 0; List != nullptr && List[I] != nullptr; ++I)
    if (List[I] == Address) return I;
  return -1;
}

void releaseNL(void ***List) {
  // Gives up the list alone; the objects whose addresses it held are left as they are.
  if (*List != nullptr) xFreeOf(List);
}

void removeNL(void **List, void *Address) {
  int I = indexNL(List, Address);
  if (I < 0) return;
  // Moves the later entries down by one, terminator included, which lowers their numbers by one.
  // The storage is not shrunk.
  for (; List[I] != nullptr; ++I) List[I] = List[I + 1];
}

// ---------------------------------------------------------------------------
// Writer.

size_t xLen(const char *Buffer) { return strlen(Buffer); }
// A text that xSafeStrcat has cut is exactly 4999 characters long, so this also tells the walks
// that more output is pointless. They then return without a closing bracket, and the text ends in
// "...".
bool xFull(const char *Buffer) { return xLen(Buffer) >= xMaxValueText; }

void xAppendValue(void *Value, xSortIdNode Sort, char *Out);

void xAppendHex(const void *Value, size_t Size, char *Out) {
  xSafeStrcat(Out, "HEX(");
  const auto *P = static_cast<const unsigned char *>(Value);
  for (size_t I = 0; I < Size && !xFull(Out); ++I) {
    char Byte[3];
    snprintf(Byte, sizeof Byte, "%02X", P[I]);
    xSafeStrcat(Out, Byte);
  }
  xSafeStrcat(Out, ")");
}

// In SDL notation position identifies a component, so an absent one still leaves its slot: with
// the first absent and the second 5 the text is "(. , 5 .)". In ASN.1 notation names identify
// components, so an absent one is left out with its comma. This is why two separate first flags
// are kept.
void xAppendStruct(void *Value, xSortIdNode Sort, char *Out) {
  bool Asn1 = xSysD.Asn1Notation != 0;
  xSafeStrcat(Out, Asn1 ? "{ " : "(. ");
  bool FirstSlot = true;    // SDL: the first component, present or not
  bool FirstWritten = true; // ASN.1: the first component written
  for (xIdNode C = Sort->Id.First; !xEndsChildren(C); C = C->Suc) {
    if (C->EC != xVariableEC) continue;
    xVarIdNode V = xVar(C);
    xVarIdNode Flag = xPresentFlag(C);
    // A component without a flag is present; one with a flag is absent when the flag word is 0.
    bool Absent = Flag != nullptr && xWord(xAt(Value, Flag->Offset)) == 0;
    if (Absent) {
      if (!Asn1 && !FirstSlot) xSafeStrcat(Out, ", ");
      FirstSlot = false;
      continue;
    }
    if (!(Asn1 ? FirstWritten : FirstSlot)) xSafeStrcat(Out, ", ");
    FirstSlot = FirstWritten = false;
    if (Asn1) {
      xSafeStrcat(Out, C->Name != nullptr ? C->Name : "");
      xSafeStrcat(Out, " ");
    }
    xAppendValue(xAt(Value, V->Offset), V->TypeNode, Out);
    if (xFull(Out)) return;
  }
  xSafeStrcat(Out, Asn1 ? " }" : " .)");
}

void xAppendChoice(void *Value, xSortIdNode Sort, char *Out) {
  // A union in SDL notation is written like a struct, "(. tag, value .)". A choice, or a union in
  // ASN.1 notation, is written "tag : value".
  bool Bracketed = Sort->SortType == xUnion && xSysD.Asn1Notation == 0;
  xIdNode TagNode = Sort->Id.First;
  if (Bracketed) xSafeStrcat(Out, "(. ");
  int32_t Tag = 0;
  if (!xEndsChildren(TagNode)) {
    xVarIdNode T = xVar(TagNode);
    xAppendValue(xAt(Value, T->Offset), T->TypeNode, Out);
    // The tag's stored number selects the alternative by position, as in xReadChoice. Without a
    // tag sort Tag stays 0, which selects the first alternative.
    if (T->TypeNode != nullptr) Tag = xEnumValue(xAt(Value, T->Offset), T->TypeNode);
  }
  xSafeStrcat(Out, Bracketed ? ", " : " : ");
  xIdNode Alt = xEndsChildren(TagNode) ? nullptr : xAlternative(TagNode, Tag);
  if (Alt == nullptr)
    xSafeStrcat(Out, "no value");
  else
    xAppendValue(xAt(Value, xVar(Alt)->Offset), xVar(Alt)->TypeNode, Out);
  if (Bracketed) xSafeStrcat(Out, " .)");
}

void xAppendArray(void *Value, xSortIdNode Sort, char *Out) {
  bool Asn1 = xSysD.Asn1Notation != 0;
  xSortIdNode Elem = Sort->CompOrFatherSort;
  size_t Size = Elem != nullptr ? Elem->SortSize : 0;
  xSafeStrcat(Out, Asn1 ? "{ " : "(: ");
  long N = xArrayLast(Sort);
  for (long I = 0; I <= N; ++I) {
    if (I > 0) xSafeStrcat(Out, ", ");
    xAppendValue(xAt(Value, static_cast<size_t>(I) * Size), Elem, Out);
    if (xFull(Out)) return;
  }
  xSafeStrcat(Out, Asn1 ? " }" : " :)");
}

void xAppendPowerset(void *Value, xSortIdNode Sort, char *Out) {
  xSortIdNode Elem = Sort->CompOrFatherSort;
  xSafeStrcat(Out, "[ ");
  unsigned char Member[16];
  // Members are rebuilt in a 16-byte scratch value before being written, so an element sort that
  // is larger gives an empty list.
  long N = Elem != nullptr && Elem->SortSize <= sizeof Member ? xPowersetLast(Sort) : -1;
  bool First = true;
  for (long I = 0; I <= N; ++I) {
    if (!xMember(Value, I)) continue;
    if (!First) xSafeStrcat(Out, ", ");
    First = false;
    memset(Member, 0, sizeof Member);
    if (xIsCharacter(Elem) || xIsCharacter(xRootSort(Elem))) {
      long Code = Elem->SortType == xSyntype ? I + Elem->LowValueInSubrange : I;
      Member[0] = static_cast<unsigned char>(Code);
    } else {
      // Bit numbers of a syntype count from its low bound: for 5 to 10, bit 2 is the value 7.
      // xReadPowerset subtracts the same bound when it sets the bit.
      long V = Elem->SortType == xSyntype ? I + Elem->LowValueInSubrange : I;
      if (Elem->SortSize == 1)
        Member[0] = static_cast<unsigned char>(V);
      else if (Elem->SortSize >= sizeof(long))
        memcpy(Member, &V, sizeof V);
      else
        xSetWord(Member, static_cast<int32_t>(V));
    }
    xAppendValue(Member, Elem, Out);
    if (xFull(Out)) return;
  }
  xSafeStrcat(Out, " ]");
}

void xAppendRef(void *Value, xSortIdNode Sort, char *Out) {
  void *Target;
  memcpy(&Target, Value, sizeof Target);
  if (Target == nullptr) {
    xSafeStrcat(Out, "Null");
    return;
  }
  // An object met before in this text is written as its number, counted from 1, which ends cycles
  // and keeps shared objects shared. If A points to B and B back to A, A has index 0 and B index
  // 1, so the link from B is written "old 1".
  int K = indexNL(xSysD.LoopRefWriteList, Target);
  if (K >= 0) {
    char Old[24];
    snprintf(Old, sizeof Old, "old %d", K + 1);
    xSafeStrcat(Out, Old);
    return;
  }
  // The address must be listed before its contents are written; otherwise a cycle through this
  // object would recurse until the text is full.
  addNL(&xSysD.LoopRefWriteList, Target);
  xSafeStrcat(Out, "new ( ");
  xAppendValue(Target, Sort->CompOrFatherSort, Out);
  xSafeStrcat(Out, " )");
}

void xAppendValue(void *Value, xSortIdNode Sort, char *Out) {
  if (Value == nullptr || Sort == nullptr || xFull(Out)) return;
  // Boolean is tested ahead of WriteFunc, so a write function on that sort is not called from
  // here. The value is a full 32-bit word, and a word other than 0 or 1 is reported instead of
  // being used as a literal position.
  if (xIsBoolean(Sort)) {
    int32_t B = xWord(Value);
    if (B != 0 && B != 1)
      xSafeStrcat(Out, "Erroneous value");
    else if (xSysD.Asn1Notation)
      xSafeStrcat(Out, B ? "TRUE" : "FALSE");
    else {
      xIdNode Literal = xLiteralAt(Sort, B);
      xSafeStrcat(Out, Literal != nullptr ? Literal->Name : (B ? "true" : "false"));
    }
    return;
  }
  if (Sort->WriteFunc != nullptr) {
    const char *Text = Sort->WriteFunc(Value);
    xSafeStrcat(Out, Text != nullptr ? Text : "");
    return;
  }
  switch (Sort->SortType) {
    case xEnum: {
      int32_t Position = xEnumValue(Value, Sort);
      // Can be true for word-sized enumerations alone, since a one-byte value is read as 0 to 255.
      if (Position < 0) {
        xSafeStrcat(Out, "Erroneous value");
        return;
      }
      xIdNode Literal = xLiteralAt(Sort, Position);
      xSafeStrcat(Out, Literal != nullptr ? Literal->Name : "Enumeration type out of range");
      return;
    }
    case xStruct:
      xAppendStruct(Value, Sort, Out);
      return;
    case xUnion:
    case xChoice:
      xAppendChoice(Value, Sort, Out);
      return;
    case xArray:
    case xCArray:
      xAppendArray(Value, Sort, Out);
      return;
    case xInherits:
      xAppendValue(Value, Sort->CompOrFatherSort, Out);
      return;
    case xPowerSet:
      xAppendPowerset(Value, Sort, Out);
      return;
    case xRef:
      xAppendRef(Value, Sort, Out);
      return;
    case xSyntype:
      // Goes one step up the chain at a time, so a write function on an intermediate syntype is
      // found before the root is reached.
      xAppendValue(Value, xSyntypeParent(Sort), Out);
      return;
    default:
      xAppendHex(Value, Sort->SortSize, Out);
      return;
  }
}

} // namespace

void xSafeStrcat(char *Buffer, const char *Text) {
  size_t Have = strlen(Buffer);
  size_t Add = strlen(Text);
  // The sum leaves out the terminating zero, so a total of 4999 still fits in 5000 bytes.
  if (Have + Add < xValueBufferSize) {
    memmove(Buffer + Have, Text, Add + 1);
    return;
  }
  constexpr size_t Keep = xMaxValueText - 3;
  // Fills up to character 4996, then puts the dots there. With 4990 present and 20 to add, 6
  // characters are copied and the length ends at 4999. With 4998 present nothing is copied and the
  // dots replace the tail. Text has enough characters for the copy, because this branch is reached
  // when the two lengths sum to 5000 or more.
  if (Have < Keep) memmove(Buffer + Have, Text, Keep - Have);
  memcpy(Buffer + Keep, "...", 4);
}

// Buffer must have xValueBufferSize bytes, since xSafeStrcat measures against that size. Its old
// text is dropped. The list of written refs is not released here; xWriteSort does that.
char *WriteSort(void *Value, xSortIdNode Sort, char *Buffer) {
  Buffer[0] = '\0';
  xAppendValue(Value, Sort, Buffer);
  return Buffer;
}

// A write function may call this again while an outer text is being built, so each depth has its
// own buffer, allocated on first use and kept for later calls. At depth 20 the fixed text "..." is
// returned instead.
char *xWriteSort(void *Value, xSortIdNode Sort) {
  static char Dots[] = "...";
  if (xSysD.WriteDepth >= xMaxWriteDepth || xSysD.WriteDepth < 0) return Dots;
  char *&Buffer = xSysD.WriteBuffers[xSysD.WriteDepth];
  if (Buffer == nullptr) Buffer = static_cast<char *>(xAlloc(xValueBufferSize));
  xSysD.WriteDepth++;
  WriteSort(Value, Sort, Buffer);
  xSysD.WriteDepth--;
  // The ref numbers hold for the whole outermost text, nested calls included, so the list is
  // dropped only when the depth is back at 0.
  if (xSysD.WriteDepth == 0) releaseNL(&xSysD.LoopRefWriteList);
  return Buffer;
}

// Replaces the first "%s" by the value's text. Format is not interpreted otherwise, so other
// percent signs are printed as they stand. The part before the place is cut to 255 characters.
void xWriteOpParameter(const char *Format, void *Value, xSortIdNode Sort) {
  const char *Place = strstr(Format, "%s");
  if (Place == nullptr) {
    xPrintString(Format);
    return;
  }
  char Prefix[256];
  size_t N = static_cast<size_t>(Place - Format);
  if (N >= sizeof Prefix) N = sizeof Prefix - 1;
  memcpy(Prefix, Format, N);
  Prefix[N] = '\0';
  xPrintString(Prefix);
  xPrintString(xWriteSort(Value, Sort));
  xPrintString(Place + 2);
}

// ---------------------------------------------------------------------------
// Reader.

namespace {

// A prompt named by the reader: printed only when input runs out at the end
// of a monitor line, and not while commands come from a command file.
void xReaderPrompt(const char *Text) {
  if (xSysD.IncludeFile != nullptr || xReadingKernelText()) return;
  xPrintString(Text);
}

const char *xNameOf(xIdNode N) { return N != nullptr && N->Name != nullptr ? N->Name : ""; }

// The first token of a composite value: one of its two openings (consumed),
// or "?" or an end of line (pushed back, so that the parts are asked for).
// Anything else prints the message and gives -1.
int xOpening(int A, int B, const char *Message) {
  char Text[xTokenBufferSize];
  int Token = xScanToken(Text);
  if (Token == A || (B >= 0 && Token == B)) return Token;
  if (Token == xxQuestionMark || Token == xxEoln) {
    // The pushed-back token is read again by the first component or element, which is where the
    // question mark or the empty line is answered with a prompt.
    xUngetToken(Token, Text);
    return Token;
  }
  xPrintString(Message);
  return -1;
}

// Consumes the next token when it is one of the two given, else pushes it
// back. Gives the token consumed, or -1.
int xOptional(int A, int B = -1) {
  char Text[xTokenBufferSize];
  int Token = xScanToken(Text);
  // A negative B stands for no second choice, so it must not be compared with the token.
  if (Token == A || (B >= 0 && Token == B)) return Token;
  xUngetToken(Token, Text);
  return -1;
}

int xReadLiteral(void *Value, xSortIdNode Sort) {
  char Prompt[300];
  snprintf(Prompt, sizeof Prompt, " (%s) : ", xNameOf(&Sort->Id));
  int Nothing = 0;
  xIdNode Node = xGetIdNodeInECSet(Prompt, xECBit(xLiteralEC), &Sort->Id, &Nothing, 0, nullptr);
  if (Node == nullptr) return 0;
  int32_t Position = 0;
  xIdNode C = Sort->Id.First;
  // Turns the node found into its position: with literals red, green and blue, green gives 1. A
  // node that is not a child of this sort fails before anything is stored.
  for (; !xEndsChildren(C) && C != Node; C = C->Suc) ++Position;
  if (C != Node) return 0;
  if (xIsBoolean(Sort))
    xSetWord(Value, Position);
  else
    xSetEnumValue(Value, Sort, Position);
  return 1;
}

void xComponentPrompt(char *Prompt, size_t Size, xIdNode Component) {
  xSortIdNode S = xVar(Component)->TypeNode;
  snprintf(Prompt, Size, " %s (%s) : ", xNameOf(Component), S != nullptr ? xNameOf(&S->Id) : "");
}

// Reads one component's value; 0 failed, 1 read, 2 and 3 left as it was.
int xReadComponent(void *Value, xIdNode Component) {
  char Prompt[600];
  xComponentPrompt(Prompt, sizeof Prompt, Component);
  xVarIdNode V = xVar(Component);
  if (V->TypeNode == nullptr) return 0;
  int R = xReadOneParameter(V->TypeNode, Prompt, xAt(Value, V->Offset));
  // The flag is set only after a value was really read. Results 2 and 3 leave it at the 0 that
  // xReadStruct put there, so a skipped optional component counts as absent.
  if (R == 1 && Component->EC == xVariableEC) {
    xVarIdNode Flag = xPresentFlag(Component);
    if (Flag != nullptr) xSetWord(xAt(Value, Flag->Offset), 1);
  }
  return R;
}

int xReadStruct(void *Value, xSortIdNode Sort) {
  int Token = xOpening(xxLParDot, xxLCurlyBracket, "Struct value should start with (. or {\n");
  if (Token < 0) return 0;
  // Clears the Present flags first, so that optional components the input does not mention end up
  // absent whatever Value held before.
  for (xIdNode C = Sort->Id.First; !xEndsChildren(C); C = C->Suc)
    if (C->EC == xSynthesizedVariableEC) xSetWord(xAt(Value, xVar(C)->Offset), 0);

  // A curly bracket selects the form with names, and "(." the form by position. When the opening
  // was left for later, the notation in force decides.
  bool Named = Token == xxLCurlyBracket || (xSysD.Asn1Notation && Token != xxLParDot);
  if (Named) {
    for (;;) {
      xOptional(xxComma);
      int Nothing = 0;
      xIdNode C =
          xGetIdNodeInECSet("Component : ", xECBit(xVariableEC) | xECBit(xSynthesizedVariableEC),
                            &Sort->Id, &Nothing, 0, nullptr);
      // No component was found. That is a proper end of the value only if nothing was typed and
      // the closing bracket follows, as in "{ }".
      if (C == nullptr) return Nothing && xOptional(xxRCurlyBracket) >= 0 ? 1 : 0;
      // The parent check refuses a node found outside this sort, whose offset would not belong to
      // Value.
      if (C->Parent != &Sort->Id || xReadComponent(Value, C) == 0) return 0;
      if (xOptional(xxRCurlyBracket) >= 0) return 1;
    }
  }
  bool First = true;
  for (xIdNode C = Sort->Id.First; !xEndsChildren(C); C = C->Suc) {
    if (C->EC != xVariableEC) continue;
    // A comma right after the opening is the empty slot of an absent first
    // component (as the writer puts it), not a separator to drop.
    if (First && xOptional(xxComma) >= 0) {
      // The comma goes back because the next component drops one leading comma in
      // xReadOneParameter. For "(. , 5 .)" the first component is passed over, and the second
      // drops the comma and reads 5.
      xUngetToken(xxComma, ",");
      First = false;
      continue;
    }
    First = false;
    // Results 2 and 3 are accepted. After a closing token 2 comes back for each remaining
    // component, since xReadOneParameter pushes that token back, so a short list leaves the rest
    // unread.
    if (xReadComponent(Value, C) == 0) return 0;
  }
  xOptional(xxRParDot);
  return 1;
}

int xReadChoice(void *Value, xSortIdNode Sort) {
  int Bracket = Sort->SortType == xUnion ? xOptional(xxLParDot, xxLCurlyBracket) : -1;
  // Must come before the tag is overwritten, while the old tag and the old alternative still
  // belong together. Value therefore has to hold a proper value of the sort on entry.
  if (Sort->FreeFunc != nullptr) Sort->FreeFunc(Value);
  xIdNode TagNode = Sort->Id.First;
  if (xEndsChildren(TagNode) || xVar(TagNode)->TypeNode == nullptr) return 0;
  // The tag must really be read: a skipped one (2 or 3) fails too, because the alternative is
  // chosen from it.
  if (xReadComponent(Value, TagNode) != 1) return 0;
  xVarIdNode T = xVar(TagNode);
  xIdNode Alt = xAlternative(TagNode, xEnumValue(xAt(Value, T->Offset), T->TypeNode));
  if (Alt == nullptr) return 0;
  xOptional(xxColon);
  if (xReadComponent(Value, Alt) == 0) return 0;
  if (Bracket >= 0) xOptional(xxRParDot, xxRCurlyBracket);
  return 1;
}

void xIndexPrompt(char *Prompt, size_t Size, xSortIdNode Sort, long Index) {
  xSortIdNode IndexSort = Sort->IndexSort;
  xSortIdNode Base = IndexSort;
  long V = Index;
  if (IndexSort != nullptr && IndexSort->SortType == xSyntype) {
    // The loop index counts from 0, but the prompt shows the index the user knows: for a syntype 5
    // to 10, element 2 is shown as Index=7. Names and characters are then looked up in the root
    // sort.
    V = Index + IndexSort->LowValueInSubrange;
    Base = xRootSort(IndexSort);
  }
  char IndexText[300];
  if (xIsCharacter(Base)) {
    snprintf(IndexText, sizeof IndexText, " Index=%c", static_cast<char>(V));
  } else if (xIsBoolean(Base)) {
    snprintf(IndexText, sizeof IndexText, V ? " Index=true" : " Index=false");
  } else if (Base != nullptr && Base->SortType == xEnum) {
    snprintf(IndexText, sizeof IndexText, " Index=%s", xNameOf(xLiteralAt(Base, V)));
  } else {
    snprintf(IndexText, sizeof IndexText, " Index=%ld", V);
  }
  xSortIdNode Elem = Sort->CompOrFatherSort;
  snprintf(Prompt, Size, "%s (%s) : ", IndexText, Elem != nullptr ? xNameOf(&Elem->Id) : "");
}

int xReadArray(void *Value, xSortIdNode Sort) {
  char Text[xTokenBufferSize];
  xSortIdNode Elem = Sort->CompOrFatherSort;
  if (Elem == nullptr) return 0;
  if (xOpening(xxLParColon, xxLCurlyBracket, "Array value should start with (: or {\n") < 0)
    return 0;
  long N = xArrayLast(Sort);
  int Token;
  for (long I = 0; I <= N; ++I) {
    Token = xScanToken(Text);
    // Drops one separator before the element. An end of line is dropped as well and answered with
    // a prompt for this index; other tokens go back for ReadSort.
    if (Token == xxComma) Token = xScanToken(Text);
    if (Token == xxEoln) {
      char Prompt[700];
      xIndexPrompt(Prompt, sizeof Prompt, Sort, I);
      xReaderPrompt(Prompt);
    } else {
      xUngetToken(Token, Text);
    }
    // Calls ReadSort, not xReadSort, so the nesting level stays that of the enclosing read. An
    // element that fails ends the read, and the elements stored before it remain in Value.
    if (!ReadSort(xAt(Value, static_cast<size_t>(I) * Elem->SortSize), Elem)) return 0;
  }
  xOptional(xxRParColon, xxRCurlyBracket);
  return 1;
}

int xReadPowerset(void *Value, xSortIdNode Sort) {
  char Text[xTokenBufferSize];
  xSortIdNode Elem = Sort->CompOrFatherSort;
  if (Elem == nullptr) return 0;
  if (xOpening(xxLBracket, -1, "Powerset value should start with [\n") < 0) return 0;
  // Cleared once the opening is accepted, so a wrong opening leaves the old set untouched. A later
  // error leaves the members read so far.
  memset(Value, 0, Sort->SortSize);
  int Token;
  long Last = xPowersetLast(Sort);
  bool CharacterMembers = xIsCharacter(Elem);
  bool Subrange = !CharacterMembers && Elem->SortType == xSyntype;
  for (;;) {
    Token = xScanToken(Text);
    if (Token == xxRBracket) return 1;
    // The opening bracket is accepted here as well, because after a pushed-back end of line it may
    // arrive on a later line. Commas are skipped wherever they stand between members.
    if (Token == xxLBracket || Token == xxComma) continue;
    if (Token == xxEoF) return 0;
    if (Token == xxEoln) {
      char Prompt[300];
      snprintf(Prompt, sizeof Prompt, " (%s) : ", xNameOf(&Elem->Id));
      xReaderPrompt(Prompt);
      continue;
    }
    xUngetToken(Token, Text);
    unsigned char Member[16] = {};
    if (Elem->SortSize > sizeof Member || !ReadSort(Member, Elem)) {
      xPrintString("Illegal component value\n");
      return 0;
    }
    long Number;
    if (CharacterMembers) {
      Number = Member[0];
      if (Number > 127) Number = -1;
    } else if (Subrange) {
      // A syntype member is checked against its own bounds and then numbered from the low one: for
      // 5 to 10, 7 sets bit 2 and 11 is refused.
      long V =
          Elem->SortSize == 1 ? static_cast<long>(Member[0]) : static_cast<long>(xWord(Member));
      Number = V < Elem->LowValueInSubrange || V > Elem->HighValueInSubrange
                   ? -1
                   : V - Elem->LowValueInSubrange;
    } else {
      Number =
          Elem->SortSize == 1 ? static_cast<long>(Member[0]) : static_cast<long>(xWord(Member));
    }
    // Last also covers the room in the value, so this check is what keeps xSetMember inside
    // Value's storage.
    if (Number < 0 || Number > Last) {
      xPrintString("POWERSET value out of range\n");
      return 0;
    }
    xSetMember(Value, Number);
  }
}

bool xWordIs(const char *Text, const char *A, const char *B, const char *C) {
  return strcmp(Text, A) == 0 || strcmp(Text, B) == 0 || strcmp(Text, C) == 0;
}

int xReadRef(void *Value, xSortIdNode Sort) {
  char Text[xTokenBufferSize];
  int Token = xScanToken(Text);
  void *Target = nullptr;
  if (Token == xxNull) {
    memcpy(Value, &Target, sizeof Target);
    return 1;
  }
  if (Token == xxId && xWordIs(Text, "new", "New", "NEW")) {
    xSortIdNode Comp = Sort->CompOrFatherSort;
    // The recursion below goes through xReadSort, which raises ReadSortLevel, so this test bounds
    // a long chain of nested "new".
    if (Comp == nullptr || xSysD.ReadSortLevel > xMaxReadNesting) {
      xPrintString("Illegal value\n");
      return 0;
    }
    xOptional(xxLPar);
    Target = xAlloc(Comp->SortSize > 0 ? Comp->SortSize : 1);
    // Listed before its contents are read, so that an "old" inside them can name this very object,
    // as the writer does for a cycle.
    addNL(&xSysD.RefReadList, Target);
    if (!xReadSort(Target, Comp)) {
      xPrintString("Illegal value\n");
      // The address must leave the list before the object is freed, or a later "old" could hand it
      // out. Value has not been changed at this point.
      removeNL(xSysD.RefReadList, Target);
      if (Comp->FreeFunc != nullptr) Comp->FreeFunc(Target);
      xFree(&Target);
      return 0;
    }
    memcpy(Value, &Target, sizeof Target);
    xOptional(xxRPar);
    return 1;
  }
  if (Token == xxId && xWordIs(Text, "old", "Old", "OLD")) {
    xOptional(xxLPar);
    Token = xScanToken(Text);
    int32_t K = 0;
    // Numbers count from 1 in the order the "new" objects were begun, matching the writer. Zero or
    // a number beyond the list is refused.
    if (Token == xxId && xScanDecimal(Text, &K) && K >= 1 && K <= lenNL(xSysD.RefReadList)) {
      Target = xSysD.RefReadList[K - 1];
      memcpy(Value, &Target, sizeof Target);
      xOptional(xxRPar);
      return 1;
    }
    xPrintString("Illegal value\n");
    return 0;
  }
  // An address typed in HEX is never taken.
  xPrintString("Illegal value\n");
  return 0;
}

int xHexDigit(int C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

int xReadHex(void *Value, xSortIdNode Sort) {
  char Text[xTokenBufferSize];
  char Prompt[300];
  snprintf(Prompt, sizeof Prompt, " (%s in HEX) : ", xNameOf(&Sort->Id));
  int Token = xPromptQuestionMark(Prompt, nullptr, Text);
  // Both HEX(0A1B) and bare digits are accepted; bare digits must arrive as one xxId token.
  if (Token == xxId && strcmp(Text, "HEX") == 0) {
    Token = xScanToken(Text);
    if (Token != xxLPar) {
      xPrintString("Illegal start of in HEX string\n");
      return 0;
    }
  }
  bool Opened = Token == xxLPar;
  if (Opened) Token = xScanToken(Text);
  if (Opened && Token == xxRPar) {
    // Empty brackets become an empty digit string, which is then accepted only for a sort of size
    // 0.
    Text[0] = '\0';
    xUngetToken(Token, ")");
  } else if (Token != xxId) {
    xPrintString("Illegal start of in HEX string\n");
    return 0;
  }
  auto *Bytes = static_cast<unsigned char *>(Value);
  size_t Digits = 0;
  for (const char *P = Text; *P != '\0'; ++P, ++Digits) {
    int D = xHexDigit(static_cast<unsigned char>(*P));
    if (D < 0) {
      xPrintf("Illegal character (%c) in HEX string\n", *P);
      return 0;
    }
    // Tested before the store, so no byte beyond SortSize is written. Two digits make a byte, the
    // high half first: for size 2, "0A1B" gives 0A and 1B, while a fifth digit has Digits / 2
    // equal to 2 and is refused.
    if (Digits / 2 >= Sort->SortSize) {
      xPrintString("HEX string too long\n");
      return 0;
    }
    if (Digits % 2 == 0)
      Bytes[Digits / 2] = static_cast<unsigned char>(D << 4);
    else
      Bytes[Digits / 2] = static_cast<unsigned char>(Bytes[Digits / 2] | D);
  }
  // Also catches an odd count: for size 2, three digits give 3 / 2 = 1. Bytes already stored
  // remain changed after an error.
  if (Digits / 2 < Sort->SortSize) {
    xPrintString("HEX string too short\n");
    return 0;
  }
  xOptional(xxRPar);
  return 1;
}

} // namespace

int ReadSort(void *Value, xSortIdNode Sort) {
  if (Value == nullptr || Sort == nullptr) return 0;
  // A sort's own read function comes first, even for Boolean, whereas the writer tests Boolean
  // before the write function.
  if (Sort->ReadFunc != nullptr) return Sort->ReadFunc(Value);
  if (xIsBoolean(Sort)) return xReadLiteral(Value, Sort);
  switch (Sort->SortType) {
    case xEnum:
      return xReadLiteral(Value, Sort);
    case xStruct:
      return xReadStruct(Value, Sort);
    case xUnion:
    case xChoice:
      return xReadChoice(Value, Sort);
    case xInherits:
      return ReadSort(Value, Sort->CompOrFatherSort);
    case xArray:
    case xCArray:
      return xReadArray(Value, Sort);
    case xRef:
      return xReadRef(Value, Sort);
    case xSyntype:
      return ReadSort(Value, xSyntypeParent(Sort));
    case xPowerSet:
      return xReadPowerset(Value, Sort);
    default:
      return xReadHex(Value, Sort);
  }
}

int xReadSort(void *Value, xSortIdNode Sort) {
  xSysD.ReadSortLevel++;
  int Result = ReadSort(Value, Sort);
  xSysD.ReadSortLevel--;
  // At the outermost level the list of "new" objects is dropped, so "old" numbers start afresh
  // with the next value. The objects now belong to the value read.
  if (xSysD.ReadSortLevel <= 0) {
    xSysD.ReadSortLevel = 0;
    releaseNL(&xSysD.RefReadList);
  }
  return Result;
}

int xReadOneParameter(xSortIdNode Sort, const char *Prompt, void *Value) {
  char Text[xTokenBufferSize];
  int Token = xScanToken(Text);
  // Drops one separator at most. In "1, , 3" the second component drops the first comma, meets the
  // other and returns 3; the third component then drops that one and reads 3.
  if (Token != xxComma) xUngetToken(Token, Text);
  Token = xPromptQuestionMark(Prompt, nullptr, Text);
  if (Token == xxQuestionMarks) {
    xPrintf(" (%s)", xWriteEntity(&Sort->Id));
    size_t Size = Sort->SortSize > 0 ? Sort->SortSize : 1;
    // A scratch value of the sort, written out as an example of the notation for the user and
    // freed before the real value is read.
    void *Zero = xAlloc(Size);
    xPrintf(" = %s : ", xWriteSort(Zero, Sort));
    xFree(&Zero);
    return xReadSort(Value, Sort) ? 1 : 0;
  }
  // Closing tokens and commas are put back as well, because the caller or the next component has
  // to see them.
  xUngetToken(Token, Text);
  if (Token == xxRParDot || Token == xxRBracket || Token == xxRCurlyBracket) return 2;
  if (Token == xxComma) return 3;
  return xReadSort(Value, Sort) ? 1 : 0;
}

// Asks again after each bad value. An empty line or the end of input gives 0, and Value may have
// been partly overwritten by a failed attempt.
int xReadOperator(void *Value, xSortIdNode Sort) {
  char Text[xTokenBufferSize];
  for (;;) {
    if (xSysD.IncludeFile != nullptr) {
      xPrintf("Enter value (%s) :", xNameOf(&Sort->Id));
      xPrintString(" ");
    } else {
      xPrintf("Enter value (%s) : ", xNameOf(&Sort->Id));
    }
    int Token = xScanToken(Text);
    if (Token == xxEoln || Token == xxEoF) return 0;
    xUngetToken(Token, Text);
    int Result = xReadSort(Value, Sort);
    // Drops the rest of the line after success and failure alike, so leftover tokens are not taken
    // as the next answer.
    xSkipLine();
    if (Result) return 1;
    xPrintString("Error in value\n");
    // Text supplied by the kernel is not asked for again; the first error ends the read.
    if (xReadingKernelText()) return 0;
  }
}
