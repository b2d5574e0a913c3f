// Registration of the signal packages.
#include "q2931/system/sigpackage.h"

// Walks the table in order; an entry with Count 0 inserts its signal alone and leaves Parameters
// unread.
void xInsertSignals(const xSignalEntry *Signals, size_t Count) {
  for (size_t I = 0; I < Count; ++I) {
    xInsertIdNode(&Signals[I].Signal->Id);
    for (int K = 0; K < Signals[I].Count; ++K)
      xInsertIdNode(&Signals[I].Parameters[K].Id);
  }
}
