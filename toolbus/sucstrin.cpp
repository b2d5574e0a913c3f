/*
 * Keeps an array of separately allocated texts that grows in steps, with each text owned by its
 * list.
 */
#include "toolbus/sucstrin.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr int GrowStep = 50;
}

SUStringListRec *SUStringListCreate() {
  return static_cast<SUStringListRec *>(std::calloc(1, sizeof(SUStringListRec)));
}

void SUStringListDestroy(SUStringListRec *list) {
  if (!list) return;
  for (int i = 0; i < list->count; ++i) std::free(list->items[i]);
  std::free(list->items);
  std::free(list);
}

int SUStringListAdd(SUStringListRec *list, const char *text) {
  if (!list || !text) return -1;
  // Capacity runs 0, 50, 100; realloc on the null array of a new list acts as the first
  // allocation.
  if (list->count == list->capacity) {
    int capacity = list->capacity + GrowStep;
    auto *items = static_cast<char **>(
        std::realloc(list->items, sizeof(char *) * static_cast<size_t>(capacity)));
    if (!items) return -1;
    list->items = items;
    list->capacity = capacity;
  }
  char *copy = strdup(text);
  if (!copy) return -1;
  // Stored and counted only after both allocations succeeded, so a failed add leaves the existing
  // entries as they were.
  list->items[list->count] = copy;
  return list->count++;
}

int SUStringListCount(const SUStringListRec *list) { return list ? list->count : 0; }

const char *SUStringListGet(const SUStringListRec *list, int index) {
  if (!list || index < 0 || index >= list->count) return "";
  return list->items[index];
}
