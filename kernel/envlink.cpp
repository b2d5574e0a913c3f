/*
 * Holds the one registered link pointer and a polling switch kept independently of it, so polling
 * counts as on only while both are set.
 */
#include "kernel/envlink.h"

namespace {
const xEnvLinkStruct *TheLink = nullptr;
bool Polling = false;
} // namespace

void xRegisterEnvLink(const xEnvLinkStruct *Link) { TheLink = Link; }
const xEnvLinkStruct *xEnvLink() { return TheLink; }

bool xEnvLinkPolling() { return TheLink != nullptr && Polling; }
void xSetEnvLinkPolling(bool On) { Polling = On; }
bool xEnvLinkSwitch() { return Polling; }

void xEnvLinkMonitor(xMonitorEvent Event) {
  if (TheLink != nullptr && TheLink->Monitor != nullptr) TheLink->Monitor(Event);
}
