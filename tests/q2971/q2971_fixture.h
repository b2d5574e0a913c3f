// Helpers of the tests of the Q.2971 data packages: the package headers, a
// fixture that resets the error and notation state, the writer and reader of
// the value notation, a look-up of nodes by name, and a converter run on a
// stand-in instance with the frame filled through its parameter nodes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/krnsdl.h"
#include "kernel/layer/layer.h"
#include "kernel/notation/valnot.h"
#include "monitor/monsysd.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/q2971types.h"
#include "tests/monitor/monitor_fixture.h"

class Q2971Test : public ::testing::Test {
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

// The child of Parent named Name, or null.
inline xIdNode ChildNamed(xIdNode Parent, const std::string &Name) {
  for (xIdNode K = Parent->First; K != nullptr; K = K->Suc)
    if (Name == K->Name) return K;
  return nullptr;
}
inline std::vector<std::string> ChildNames(xIdNode Parent) {
  std::vector<std::string> R;
  for (xIdNode K = Parent->First; K != nullptr; K = K->Suc) R.push_back(K->Name);
  return R;
}
inline int CountNodes(xIdNode N) {
  int C = 1;
  for (xIdNode K = N->First; K != nullptr; K = K->Suc) C += CountNodes(K);
  return C;
}

inline std::string Write(void *Value, xSortIdNode Sort) { return xWriteSort(Value, Sort); }
template <class T>
int ReadFrom(const std::string &Input, T &Value, xSortIdStruct &Sort) {
  TextInput In(Input);
  return xReadSort(&Value, &Sort);
}

// Every sort of Q2971Interface is a row of 32-bit words (the fields of a
// struct, or one word): a value as the list of its words.
using Words = std::vector<SDL_Integer>;
inline Words WordsOf(const void *Value, xSortIdNode Sort) {
  Words W(Sort->SortSize / sizeof(SDL_Integer));
  std::memcpy(W.data(), Value, Sort->SortSize);
  return W;
}

// A converter's frame, filled through the descriptors of its parameter and
// result: the parameter's value from In, the result into Out.
struct ConverterCall {
  xPrdIdStruct *Prd;
  xPrdNode Frame = nullptr;
  Words Out;
  xVarIdNode Param() const { return reinterpret_cast<xVarIdNode>(Prd->Id.First); }
  xVarIdNode Result() const { return reinterpret_cast<xVarIdNode>(Prd->Id.First->Suc); }
  ConverterCall(xPrdIdStruct *P, const Words &In) : Prd(P) {
    Frame = xGetPrd(Prd);
    std::memset(reinterpret_cast<char *>(Frame) + sizeof(xPrdStruct), 0,
                Prd->VarSize - sizeof(xPrdStruct));
    EXPECT_EQ(In.size() * sizeof(SDL_Integer), Param()->TypeNode->SortSize) << Prd->Id.Name;
    std::memcpy(reinterpret_cast<char *>(Frame) + Param()->Offset, In.data(),
                In.size() * sizeof(SDL_Integer));
    Out.assign(Result()->TypeNode->SortSize / sizeof(SDL_Integer), -99);
    void *Target = Out.data();
    std::memcpy(reinterpret_cast<char *>(Frame) + Result()->Offset, &Target, sizeof Target);
  }
};

// Runs the converter to its end.
inline Words Convert(xPrdIdStruct *Prd, const Words &In) {
  ConverterCall C(Prd, In);
  xRunToEnd(C.Frame);
  return C.Out;
}
