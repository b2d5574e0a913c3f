// Value memory: permanent blocks from the process heap, temporary blocks from the running
// component's heap released frame by frame, and the component contexts with their copies of
// the suite's variables.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "suite-runtime/ic.h"
#include "suite-runtime/vc.h"

// The running component. It selects the heap that VcMalloc serves and the state the VcContext
// functions read and set. It is null before the first context is created and again after
// VcContextDelete, and the functions here allow for that.
VcContext *context = nullptr;

namespace {

// Every heap that exists: a block of any of them never goes back to the process heap.
std::vector<VcMemoryHeap *> liveHeaps;
// Addresses of the suite's variable pointers. Position k here corresponds to position k in the
// variables list of each context, so the order must not change once contexts exist.
VcValue ***variableCells = nullptr;
size_t variableCount = 0;

constexpr int OutOfMemoryExit = 3770;

// Returns zeroed memory and never null: when the process heap is exhausted the program ends here.
// Callers therefore use the result without testing it.
void *processBlock(size_t size) {
  void *p = std::calloc(1, size);
  if (!p) {
    VcWarning("VcMalloc", "out of ALL memory, exiting!");
    std::exit(OutOfMemoryExit);
  }
  return p;
}

// Covers the whole block, including space not handed out or already released, unlike
// VcIsTemporary, which stops at the current fill mark.
bool inBlockOf(const VcMemoryHeap *heap, const void *p) {
  auto *c = static_cast<const char *>(p);
  return heap && c >= heap->begin && c < heap->begin + VcHeapSize;
}

// Whether p is a temporary of one of the heap's frames that overflowed into the process heap.
bool inOverflowOf(const VcMemoryHeap *heap, const void *p) {
  if (!heap) return false;
  for (const VcFrameType *f = heap->frame; f; f = f->next)
    if (std::find(f->overflow.begin(), f->overflow.end(), p) != f->overflow.end()) return true;
  return false;
}

} // namespace

// Keeps the array by address without copying it, so it must stay alive as long as contexts are
// created or switched. It has to be set before the contexts are filled, because they take over the
// variables known at that moment.
void VcSetVariableCells(VcValue ***cells, size_t count) {
  variableCells = cells;
  variableCount = count;
}

// A new heap starts in permanent mode and switches to temporary memory with the first frame.
// Registering it in liveHeaps is what lets VcFree recognise pointers into its block.
VcMemoryHeap *VcHeapCreate() {
  auto *heap = new VcMemoryHeap{};
  heap->begin = static_cast<char *>(processBlock(VcHeapSize));
  heap->next = heap->begin;
  heap->frame = nullptr;
  heap->context = VcStaticMemory;
  liveHeaps.push_back(heap);
  return heap;
}

// Unregisters the heap first, so that VcFree no longer searches it. Overflow blocks lie outside
// the main block and have to be freed one by one, frame by frame.
void VcHeapDelete(VcMemoryHeap *heap) {
  if (!heap) return;
  liveHeaps.erase(std::remove(liveHeaps.begin(), liveHeaps.end(), heap), liveHeaps.end());
  while (VcFrameType *f = heap->frame) {
    heap->frame = f->next;
    for (void *p : f->overflow) std::free(p);
    delete f;
  }
  std::free(heap->begin);
  delete heap;
}

// The mode belongs to the running component's heap. Without one the call has no effect, and
// VcGetAlloc then reports permanent memory.
void VcSetMalloc(int strategy) {
  if (context && context->heap) context->heap->context = strategy;
}

int VcGetAlloc() { return context && context->heap ? context->heap->context : VcStaticMemory; }
void VcSetPermAlloc() { VcSetMalloc(VcStaticMemory); }
void VcSetTempAlloc() { VcSetMalloc(VcTemporaryMemory); }

// Rounds the size up to whole units, at least one: if the unit were 8, 13 bytes would take 16 and
// 0 would take 8. In temporary mode the block is cut from the heap by moving its fill mark,
// otherwise it comes from the process heap. Both ways the memory is zeroed.
void *VcMalloc(size_t size, const char *) {
  size = (size + VcAllocUnit - 1) / VcAllocUnit * VcAllocUnit;
  if (size == 0) size = VcAllocUnit;
  VcMemoryHeap *heap = context ? context->heap : nullptr;
  if (heap && heap->context == VcTemporaryMemory) {
    if (heap->next + size < heap->begin + VcHeapSize) {
      void *p = heap->next;
      heap->next += size;
      // Space released by a frame is handed out again with its old contents, so it must be cleared
      // here.
      std::memset(p, 0, size);
      return p;
    }
    VcWarning("VcMalloc", "out of temporary memory, using static memory");
    void *p = processBlock(size);
    // The innermost frame remembers the block, so it is released together with the temporaries
    // that did fit.
    if (heap->frame) heap->frame->overflow.push_back(p);
    return p;
  }
  return processBlock(size);
}

// Accepts pointers from either kind of memory. All live heaps are searched, not just the running
// one, because the block may belong to another component.
void VcFree(void *p, size_t, const char *) {
  if (!p) return;
  for (VcMemoryHeap *heap : liveHeaps) {
    // Space inside a heap block is not returned singly. It comes back when its frame is released.
    if (inBlockOf(heap, p)) return;
    // A temporary that overflowed into the process heap is released early: its frame forgets it.
    for (VcFrameType *f = heap->frame; f; f = f->next) {
      auto at = std::find(f->overflow.begin(), f->overflow.end(), p);
      if (at != f->overflow.end()) {
        // If the frame kept the pointer, releasing the frame would free the block a second time.
        f->overflow.erase(at);
        std::free(p);
        return;
      }
    }
  }
  std::free(p);
}

int VcIsTemporary(const void *p) {
  const VcMemoryHeap *heap = context ? context->heap : nullptr;
  auto *c = static_cast<const char *>(p);
  return heap && c >= heap->begin && c < heap->next;
}

// Wider than VcIsTemporary: it accepts the whole block and also temporaries that overflowed into
// the process heap, but only those of the running component.
int VcIsLegalTemporary(const void *p) {
  const VcMemoryHeap *heap = context ? context->heap : nullptr;
  return inBlockOf(heap, p) || inOverflowOf(heap, p);
}

// Remembers the current fill mark and turns on temporary mode. Frames nest, and VcFreeFrame
// releases the innermost one.
void VcMkFrame() {
  if (!context || !context->heap) return;
  VcMemoryHeap *heap = context->heap;
  heap->frame = new VcFrameType{heap->next, heap->frame, {}};
  heap->context = VcTemporaryMemory;
}

void VcFreeFrame() {
  NFIcLogEnd();
  if (!context || !context->heap || !context->heap->frame) return;
  VcMemoryHeap *heap = context->heap;
  VcFrameType *f = heap->frame;
  // Moving the mark back releases everything allocated since VcMkFrame at once, so no pointer to
  // those temporaries may be used afterwards. The allocation mode is left as it is.
  heap->next = f->pointer;
  heap->frame = f->next;
  for (void *p : f->overflow) std::free(p);
  delete f;
}

void VcMemPrint() { VcMessage("VcMemPrint", "NOT IMPLEMENTED"); }

// Null is copied as an empty string. The copy follows the current allocation mode, so in temporary
// mode it lasts only as long as its frame.
char *VcStrDup(const char *text) {
  if (!text) text = "";
  size_t n = std::strlen(text);
  auto *copy = static_cast<char *>(VcMalloc(n + 1, ""));
  std::memcpy(copy, text, n + 1);
  return copy;
}

// ---------------------------------------------------------------------------------------------
// Contexts.

void VcInitMem() { VcContextCreate(0, "MTC"); }

VcContext *VcContextCreate(int component, const char *name) {
  auto *c = new VcContext{};
  c->verdict = IcGetVerdict();
  c->heap = VcHeapCreate();
  c->component = component;
  size_t n = std::strlen(name ? name : "");
  c->name = static_cast<char *>(processBlock(n + 1));
  std::memcpy(c->name, name ? name : "", n);
  // The new context becomes the running one and stays so after the return. This comes before the
  // list is created, so that allocation is already governed by the new heap, which starts in
  // permanent mode.
  context = c;
  c->variables = VcListCreate(0);
  return c;
}

// Creates no context but fills the running one, so VcInitMem must come first. The list receives
// the suite's own values and not copies.
void VcContextCreateMTC(int component) {
  if (!context) return;
  VcContextSetID(component);
  int mode = VcGetAlloc();
  // The list has to outlive any open frame, so it is built in permanent memory and the caller's
  // mode is put back afterwards.
  VcSetPermAlloc();
  for (size_t k = 0; k < variableCount; ++k)
    context->variables = VcListAddLast(context->variables, *variableCells[k]);
  VcSetMalloc(mode);
}

// Gives the component its own copies of the variables as they stand now, so later changes to the
// originals do not reach it. The suite's cells are not redirected until VcContextSwitch is called.
VcContext *VcContextCreatePTC(int component, const char *name) {
  VcContext *c = VcContextCreate(component, name);
  int mode = VcGetAlloc();
  VcSetPermAlloc();
  for (size_t k = 0; k < variableCount; ++k)
    c->variables = VcListAddLast(c->variables, VcCopy(*variableCells[k]));
  VcSetMalloc(mode);
  return c;
}

// Points the suite's variables at the values of the new context. Nothing is saved from the cells
// to the context being left, so a pointer placed only in a cell is overwritten here. A null
// argument leaves no component running.
void VcContextSwitch(VcContext *new_context) {
  context = new_context;
  if (!new_context || !new_context->variables) return;
  VcList *list = new_context->variables;
  for (size_t k = 0; k < variableCount && k < list->used; ++k) *variableCells[k] = list->begin[k];
}

// Compares by identity: an equal value at another address is not held.
bool VcContextHolds(const VcValue *value) {
  const VcList *list = context ? context->variables : nullptr;
  for (unsigned i = 0; list && i < list->used; ++i)
    if (list->begin[i] == value) return true;
  return false;
}

// The variables go first, while their context is still the running one. The pointer is cleared
// before the heap is deleted, so that nothing can allocate from a heap being taken down.
void VcContextDelete() {
  VcContext *c = context;
  if (!c) return;
  VcListDelete(c->variables);
  c->variables = nullptr;
  context = nullptr;
  VcHeapDelete(c->heap);
  std::free(c->name);
  delete c;
}

const char *VcContextGetComponentName() { return context ? context->name : ""; }
int VcContextGetComponent() { return context ? context->component : 0; }
int VcContextGetVerdict() { return context ? context->verdict : GciNone; }

void VcContextSetVerdict(int verdict) {
  if (context) context->verdict = verdict;
}

void VcContextSetID(int component) {
  if (context) context->component = component;
}
