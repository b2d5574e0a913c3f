// Time and Duration arithmetic that the scheduler itself needs.
#pragma once

#include "kernel/krnsdl.h"

inline SDL_Duration SDL_Duration_Lit(int32_t Seconds, int32_t Nanoseconds) {
  return SDL_Duration{Seconds, Nanoseconds};
}

// Sum with one normalising correction; with normalised operands one suffices.
inline SDL_Duration xPlus_SDL_Duration(SDL_Duration A, SDL_Duration B) {
  // With normalised operands the nanosecond sum stays below 2000000000 in magnitude, so it fits 32
  // bits and needs at most one carry.
  SDL_Duration R{A.s + B.s, A.ns + B.ns};
  if (R.s >= 0 && R.ns >= 1000000000) {
    R.ns -= 1000000000;
    R.s += 1;
  } else if (R.s < 0 && R.ns > 0) {
    // The signs disagree, so one second moves across: {-3, 0} plus {0, 200000000} becomes {-2,
    // -800000000}, which is -2.8 s.
    R.ns -= 1000000000;
    R.s += 1;
  } else if (R.s > 0 && R.ns < 0) {
    R.ns += 1000000000;
    R.s -= 1;
  } else if (R.s <= 0 && R.ns <= -1000000000) {
    R.ns += 1000000000;
    R.s -= 1;
  }
  return R;
}

// Negating both fields keeps their signs in agreement, as the sum in xMinus_SDL_Duration needs.
inline SDL_Duration xMonMinus_SDL_Duration(SDL_Duration A) { return SDL_Duration{-A.s, -A.ns}; }

inline SDL_Duration xMinus_SDL_Duration(SDL_Duration A, SDL_Duration B) {
  return xPlus_SDL_Duration(A, xMonMinus_SDL_Duration(B));
}

// Equality by field needs normalised operands: {1, 0} and {0, 1000000000} compare unequal.
inline SDL_Boolean xEq_SDL_Duration(SDL_Duration A, SDL_Duration B) {
  return A.s == B.s && A.ns == B.ns;
}

// Nanoseconds carry the sign too, so {-1, -500000000} sorts before {-1, 0}.
inline SDL_Boolean xLT_SDL_Time(SDL_Time A, SDL_Time B) {
  return A.s < B.s || (A.s == B.s && A.ns < B.ns);
}

inline SDL_Boolean xLE_SDL_Time(SDL_Time A, SDL_Time B) {
  return A.s < B.s || (A.s == B.s && A.ns <= B.ns);
}
