// Helpers of the tests of the Q.2931 data packages: every package header,
// a fixture that resets the error and notation state, builders of owned and
// temporary octet strings and texts, operator-error texts, a walk over the
// symbol tree, and the scanner input and output capture of the monitor
// tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/krnos.h"
#include "kernel/krnpred.h"
#include "kernel/krnsdl.h"
#include "kernel/krnstr.h"
#include "kernel/notation/valnot.h"
#include "q2931/interfaces/admappq2931ssinterface.h"
#include "q2931/interfaces/admgfpinterface.h"
#include "q2931/types/admq2931ss.h"
#include "q2931/interfaces/admq2931ssinterface.h"
#include "q2931/interfaces/admsaalinterface.h"
#include "q2931/interfaces/appq2931ssinterface.h"
#include "q2931/interfaces/gfpapdu.h"
#include "q2931/interfaces/intq2931ss.h"
#include "q2931/interfaces/q2931ss.h"
#include "q2931/interfaces/q2931ssinterface.h"
#include "q2931/interfaces/qrvcoding.h"
#include "q2931/interfaces/saal.h"
#include "q2931/interfaces/saalinterface.h"
#include "q2931/types/appq2931ss.h"
#include "kernel/layer/sortfamily.h"
#include "tests/monitor/monitor_fixture.h"
#include "monitor/monsysd.h"

class SortTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    xSysD.ErrorPending = 0;
    xSysD.Asn1Notation = 0;
    xMonD.StepSymbolCount = 0;
    xMonD.MonitorInterrupt = 0;
  }
};

// An octet string holding the octets, held (IsAssigned 1) or temporary.
inline SDL_Octet_String Octets(const std::vector<int> &Values, bool Held) {
  SDL_Octet_String S{static_cast<int32_t>(Values.size()), Held ? 1 : 0,
                     xAlloc_SDL_Bit_String(Values.size())};
  for (size_t I = 0; I < Values.size(); ++I) S.Bits[I] = static_cast<unsigned char>(Values[I]);
  return S;
}
inline std::vector<int> OctetsOf(const SDL_Octet_String &S) {
  std::vector<int> R;
  for (int32_t I = 0; I < S.Length; ++I) R.push_back(S.Bits[I]);
  return R;
}

// A Charstring with the marker ('T' temporary, 'V' held).
inline SDL_Charstring Text(const char *Characters, char Marker) {
  const size_t N = std::strlen(Characters);
  SDL_Charstring S = xAlloc_SDL_Charstring(N + 2);
  S[0] = Marker;
  std::memcpy(S + 1, Characters, N);
  return S;
}
inline std::string CharsOf(SDL_Charstring S) {
  return S == nullptr ? std::string() : std::string(S + 1);
}

inline std::string OpReport(const std::string &OpText, const std::string &Reason) {
  return "\nError in SDL Operator:\n  " + OpText + "\n  " + Reason + "\n";
}
// True when Printed holds the operator error (OpText, Reason), or holds
// nothing when Reason is null.
inline bool Reports(const std::string &Printed, const char *OpText, const char *Reason) {
  if (Reason == nullptr) return Printed.empty();
  return Printed.find(OpReport(OpText, Reason)) != std::string::npos;
}

// A cause with diagnostics (held octets).
inline z_AppQ2931ss_1A_cause CauseWith(int Location, int Value,
                                       const std::vector<int> &Diagnostics) {
  z_AppQ2931ss_1A_cause C = yMake_z_AppQ2931ss_1A_cause(Location, Value);
  C.diagnostics = Octets(Diagnostics, true);
  C.diagnosticsPresent = SDL_True;
  return C;
}

// The text of a value in the current notation, copied out of the writer's
// buffer.
template <class T>
std::string TextOf(T &Value, xSortIdStruct &Sort) {
  return xWriteSort(&Value, &Sort);
}

// Reads a value of Sort from Text into Value; the result of xReadSort.
template <class T>
int ReadFrom(const std::string &Input, T &Value, xSortIdStruct &Sort) {
  TextInput In(Input);
  return xReadSort(&Value, &Sort);
}

// The nodes of the subtree under N, N included.
inline int CountNodes(xIdNode N) {
  int C = 1;
  for (xIdNode K = N->First; K != nullptr; K = K->Suc) C += CountNodes(K);
  return C;
}
// N's first child named Name, or null.
inline xIdNode Child(xIdNode N, const std::string &Name) {
  for (xIdNode K = N->First; K != nullptr; K = K->Suc)
    if (Name == K->Name) return K;
  return nullptr;
}
inline std::vector<std::string> ChildNames(xIdNode N) {
  std::vector<std::string> R;
  for (xIdNode K = N->First; K != nullptr; K = K->Suc) R.push_back(K->Name);
  return R;
}
inline void CollectNodes(xIdNode N, std::vector<xIdNode> &Out) {
  Out.push_back(N);
  for (xIdNode K = N->First; K != nullptr; K = K->Suc) CollectNodes(K, Out);
}
// The names of N's own state nodes, in order.
inline std::vector<std::string> StateNames(xIdNode N) {
  std::vector<std::string> R;
  for (xIdNode K = N->First; K != nullptr; K = K->Suc)
    if (K->EC == xStateEC) R.push_back(K->Name);
  return R;
}
// The state nodes of the subtree under N, those of its procedures included.
inline int CountStates(xIdNode N) {
  int C = N->EC == xStateEC;
  for (xIdNode K = N->First; K != nullptr; K = K->Suc) C += CountStates(K);
  return C;
}
// Each of the Count states of subtype Sub's state list is a node of Sub
// with its number that refines Super's state of the same number.
inline void ExpectRefinedStates(const xPrsIdStruct &Sub, const xPrsIdStruct &Super, int Count) {
  for (int S = 1; S <= Count; ++S) {
    const xStateIdStruct *State = Sub.StateList[S];
    ASSERT_NE(State, nullptr) << S;
    EXPECT_EQ(State->Id.Parent, &Sub.Id) << S;
    EXPECT_EQ(State->StateNumber, S) << State->Id.Name;
    EXPECT_EQ(State->SuperState, Super.StateList[S]) << State->Id.Name;
  }
  EXPECT_EQ(Sub.StateList[Count + 1], nullptr);
}
