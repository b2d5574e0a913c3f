/*
 * Turns kernel data into plain text and lists for the tests: a signal line is assembled from the
 * descriptors of the signal's parameters, and the instances of a set are put in a stable order.
 */
#include "tests/q2931/packages/stack/signal_text.h"

#include <algorithm>

#include "kernel/krnpid.h"
#include "kernel/notation/valnot.h"
#include "q2931/types/appq2931ss.h"

namespace stacktest {

std::string PIdText(const SDL_PId &P) {
  // The kernel's writer takes a non-const pointer, hence the copy.
  SDL_PId Copy = P;
  return xWri_SDL_PId(&Copy);
}

std::string SignalLine(xPrsNode VarP) {
  xSignalNode S = VarP->Signal;
  std::string Line = PIdText(VarP->Self) + " <- " + S->NameNode->Id.Name + "(";
  bool First = true;
  for (xIdNode C = S->NameNode->Id.First; C != nullptr; C = C->Suc) {
    // The signal's children may be of other kinds; only parameters are written.
    if (C->EC != xSignalParameterEC) continue;
    auto *V = xDesc<xVarIdStruct>(C);
    char *Value = reinterpret_cast<char *>(S) + V->Offset;
    xSortIdNode Sort = V->TypeNode;
    // Redirects both the sort and the address, so that only the msgType field is written instead
    // of the whole message.
    if (Sort == &ySrtR_z_AppQ2931ss_1V_q2931ssmessage) {
      Sort = &ySrtR_z_AppQ2931ss_00_messagetype;
      Value = reinterpret_cast<char *>(
          &reinterpret_cast<z_AppQ2931ss_1V_q2931ssmessage *>(Value)->msgType);
    }
    Line += std::string(First ? "" : ", ") + xWriteSort(Value, Sort);
    First = false;
  }
  return Line + ") from " + PIdText(VarP->Sender);
}

std::vector<xPrsNode> Instances(xPrsIdStruct &Set) {
  std::vector<xPrsNode> R;
  for (xPrsNode P = *Set.ActivePrsList; P != nullptr; P = P->NextPrs) R.push_back(P);
  // Sorted by instance number, so the result does not depend on the order of the active list.
  std::sort(R.begin(), R.end(), [](xPrsNode A, xPrsNode B) {
    return A->Self.LocalPId->InstNr < B->Self.LocalPId->InstNr;
  });
  return R;
}

} // namespace stacktest
