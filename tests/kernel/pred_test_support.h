// Helpers shared by the predefined-sort tests: a fixture that resets the
// error and notation state, stdout capture, and builders of string values.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/krnos.h"
#include "kernel/krnsdl.h"

class PredefinedTest : public ::testing::Test {
 protected:
  void SetUp() override { yResetState(); }
  void TearDown() override { yResetState(); }
  static void yResetState() {
    xSysD.ErrorPending = 0;
    xSysD.Asn1Notation = 0;
    xSysD.TestToolMode = 0;
    xSysD.BrokerTextMode = 0;
  }
};

// Everything F prints on standard output.
template <class F>
std::string yCapture(F &&Run) {
  testing::internal::CaptureStdout();
  Run();
  return testing::internal::GetCapturedStdout();
}

inline std::string yOpReport(const std::string &OpText, const std::string &Reason) {
  return "\nError in SDL Operator:\n  " + OpText + "\n  " + Reason + "\n";
}

// A Charstring with the given marker ('T' temporary, 'V' held).
inline SDL_Charstring yCs(const char *Characters, char Marker) {
  const size_t N = std::strlen(Characters);
  SDL_Charstring S = xAlloc_SDL_Charstring(N + 2);
  S[0] = Marker;
  std::memcpy(S + 1, Characters, N);
  return S;
}
inline std::string yChars(SDL_Charstring S) {
  return S == nullptr ? std::string() : std::string(S + 1);
}
inline void yDrop(SDL_Charstring &S) { xFree_SDL_Charstring(reinterpret_cast<void **>(&S)); }

// A Bit_String or Octet_String holding the elements.
inline SDL_Bit_String yBits(const std::vector<int> &Elements, bool Held) {
  SDL_Bit_String S{static_cast<int32_t>(Elements.size()), Held ? 1 : 0,
                   xAlloc_SDL_Bit_String(Elements.size())};
  for (size_t I = 0; I < Elements.size(); ++I) S.Bits[I] = static_cast<unsigned char>(Elements[I]);
  return S;
}
inline std::vector<int> yElements(const SDL_Bit_String &S) {
  std::vector<int> R;
  for (int32_t I = 0; I < S.Length; ++I) R.push_back(S.Bits[I]);
  return R;
}
inline void yDrop(SDL_Bit_String &S) { xFree_SDL_Bit_String(reinterpret_cast<void **>(&S)); }
