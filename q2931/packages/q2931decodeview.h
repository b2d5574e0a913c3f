// The only way the message decoder reads received octets: a view of an
// octet string that ends at a given index (the end of the message, or of the
// element being decoded). A read outside the view gives 0 and marks the view
// overrun instead of touching memory beyond it, so that a length field that
// lies can never make the decoder read foreign octets; the element decoder
// that sees the mark reports a content error for its element.
#pragma once

#include <cstdint>

#include "kernel/krnsdl.h"

class xOctetView {
 public:
  xOctetView() = default;
  // The whole octet string; Overrun (when given) receives the overrun mark.
  explicit xOctetView(const SDL_Octet_String &S, SDL_Boolean *Overrun = nullptr)
      : Data(S.Bits), End(S.Length > 0 && S.Bits != nullptr ? S.Length : 0), Mark(Overrun) {}
  xOctetView(const unsigned char *Octets, int32_t Count, SDL_Boolean *Overrun = nullptr)
      : Data(Octets), End(Count > 0 && Octets != nullptr ? Count : 0), Mark(Overrun) {}

  // The number of octets, counted from index 0, that the view can read.
  int32_t length() const { return End; }
  // True when the Count octets from index Start all lie in the view.
  bool holds(int64_t Start, int64_t Count) const {
    return Start >= 0 && Count >= 0 && Start + Count <= End;
  }
  // The same octets, ending at NewEnd (when that is nearer).
  xOctetView endingAt(int64_t NewEnd) const {
    xOctetView V = *this;
    if (NewEnd < V.End) V.End = NewEnd < 0 ? 0 : static_cast<int32_t>(NewEnd);
    return V;
  }

  // The same octets, their overruns marked in Overrun.
  xOctetView marking(SDL_Boolean *Overrun) const {
    xOctetView V = *this;
    V.Mark = Overrun;
    return V;
  }

  // The octet at Index (unsigned), or 0 with the overrun mark set.
  SDL_Octet at(int64_t Index) const {
    if (Index >= 0 && Index < End) return Data[Index];
    if (Mark != nullptr) *Mark = SDL_True;
    return 0;
  }
  // Multi-octet numbers, the first octet the most significant.
  int32_t u16(int64_t Index) const { return at(Index) * 256 + at(Index + 1); }
  int32_t u24(int64_t Index) const { return at(Index) * 65536 + u16(Index + 1); }

  // A new held octet string with the Count octets from Start: empty (no
  // storage) when Count is 0 or less; only the octets that lie in the view
  // when the range runs past it, with the overrun mark set.
  SDL_Octet_String copy(int64_t Start, int64_t Count) const;

 private:
  const unsigned char *Data = nullptr;
  int32_t End = 0;
  SDL_Boolean *Mark = nullptr;
};
