// Growable lists of owned texts; the directory lists of parsed paths are kept in them.
#pragma once

struct SUStringListRec {
  char **items;
  int count;
  int capacity;
  int cursor;
};

SUStringListRec *SUStringListCreate();
void SUStringListDestroy(SUStringListRec *list);
// Appends a private copy of the text; the new entry's index, -1 for a null list or text.
int SUStringListAdd(SUStringListRec *list, const char *text);
int SUStringListCount(const SUStringListRec *list);
// The entry, or an empty text for an index outside 0 .. count - 1.
const char *SUStringListGet(const SUStringListRec *list, int index);
