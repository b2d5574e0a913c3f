// Text form of PIds.
#include "kernel/krnpid.h"

#include <cstdio>
#include <cstring>

#include "kernel/krnos.h"

const char *(*xPIdQualifierHook)(xPrsNode P) = nullptr;

static char *xPIdText(const SDL_PId *P, bool Qualified) {
  static char Text[512];
  // The broker form writes the NULL PId as "0 0", which reads back as null.
  if (xSysD.BrokerTextMode && Qualified) {
    snprintf(Text, sizeof Text, "%d %u", P->GlobalNodeNr, xPIdHandle(*P));
    return Text;
  }
  if (P->GlobalNodeNr == 0 && P->LocalPId == nullptr) {
    strcpy(Text, "null");
    return Text;
  }
  if (!xPIdIsLocal(*P)) {
    // A PId of another program: its node and the number it has there.
    snprintf(Text, sizeof Text, "%d %u", P->GlobalNodeNr, xPIdHandle(*P));
    return Text;
  }
  // A stopped instance is named by its own number, also when a later one
  // runs on its record.
  xPrsNode I = P->LocalPId->PrsP;
  const char *Stale = xPIdIsCurrent(*P) ? "" : "+";
  const char *Qualifier = Qualified && xPIdQualifierHook != nullptr ? xPIdQualifierHook(I) : "";
  if (Qualifier != nullptr && *Qualifier != '\0')
    snprintf(Text, sizeof Text, "%s %s:%d%s", Qualifier, I->NameNode->Id.Name, P->InstNr, Stale);
  else
    snprintf(Text, sizeof Text, "%s:%d%s", I->NameNode->Id.Name, P->InstNr, Stale);
  return Text;
}

char *xWri_SDL_PId(void *PId) { return xPIdText(static_cast<SDL_PId *>(PId), true); }

char *xWri_SDL_PId_No_Qua(void *PId) { return xPIdText(static_cast<SDL_PId *>(PId), false); }
