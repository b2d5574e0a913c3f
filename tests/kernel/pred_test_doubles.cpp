// TEST DOUBLES of the kernel core, for the predefined-sort tests only.
//
// They stand in for the symbol tree, memory and error reporters until the
// kernel core is merged into this tree; delete this file then. They print
// the reporters' headline texts through xPrintString to standard output and
// follow the ErrorPending rule (operator and subrange errors are silent while
// an error is pending, index errors always print), so the tests' assertions
// hold against the real reporters as well.
#include <cstdio>
#include <cstdlib>

#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnsdl.h"

xSystemData xSysD;
xSystemIdStruct xSymbolTableIdRec = {{xSystemEC, nullptr, nullptr, nullptr, "SymbolTableRoot"},
                                     nullptr, 0, nullptr, -1, -1, -1};

void xInsertIdNode(xIdNode Node) {
  Node->First = nullptr;
  Node->Suc = nullptr;
  if (Node->Parent == nullptr) return;
  xIdNode *Link = &Node->Parent->First;
  while (*Link != nullptr) Link = &(*Link)->Suc;
  *Link = Node;
}

void *xAlloc(size_t Size) { return std::calloc(1, Size == 0 ? 1 : Size); }
void xFree(void **P) {
  std::free(*P);
  *P = nullptr;
}
char *xAlloc_SDL_Charstring(size_t Size) { return static_cast<char *>(xAlloc(Size)); }
unsigned char *xAlloc_SDL_Bit_String(size_t Size) {
  return Size == 0 ? nullptr : static_cast<unsigned char *>(xAlloc(Size));
}
void xFree_SDL_Charstring(void **Text) {
  if (*Text != nullptr) xFree(Text);
}
void xFree_SDL_Bit_String(void **Value) {
  auto *S = reinterpret_cast<SDL_Bit_String *>(Value);
  if (S->Length > 0) xFree(reinterpret_cast<void **>(&S->Bits));
}

void xPrintString(const char *Text) { std::fputs(Text, stdout); }

static void yErrorBanner() { xPrintString("\n*************************** ERROR **************************"); }

void xSDLOpError(const char *OpText, const char *Message) {
  if (xSysD.ErrorPending) return;
  xSysD.ErrorPending = 1;
  yErrorBanner();
  xPrintString("\nError in SDL Operator:\n  ");
  xPrintString(OpText);
  xPrintString("\n  ");
  xPrintString(Message);
  xPrintString("\n");
}

void xErrorSubrange(xSortIdNode Sort, const char *ValueText) {
  if (xSysD.ErrorPending) return;
  xSysD.ErrorPending = 1;
  yErrorBanner();
  std::printf("\nError in assignment in sort %s:\n  %s out of range\n", Sort->Name, ValueText);
}

void xErrorIndex(xSortIdNode Sort, const char *IndexText) {
  xSysD.ErrorPending = 1;
  yErrorBanner();
  std::printf("\nError in SDL array index in sort %s:\n  %s out of range\n", Sort->Name, IndexText);
}

void *SDL_Error(size_t Size) {
  static unsigned char Small[8];
  xSysD.ErrorPending = 1;
  yErrorBanner();
  xPrintString("\nUser specified error: SDL error expression found\n\n");
  return Size <= 8 ? Small : xAlloc(Size);
}

char *xWri_SDL_PId(void *) {
  static char Text[] = "null";
  return Text;
}
