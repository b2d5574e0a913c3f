// Operators of Charstring, Bit_String, Octet_String, Octet and
// Object_Identifier.
#include "kernel/krnstr.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "kernel/krnos.h"

namespace {

// The largest length an int32 count can hold. yClampLength stops here, and the text conversions
// divide it by their expansion factor to see how many characters they can take.
constexpr int64_t kMaxLength = std::numeric_limits<int32_t>::max();

// Lengths are int32 in every representation; a sum or product of lengths
// is formed in 64 bits and held at the largest Integer.
int32_t yClampLength(int64_t N) {
  // Saturates instead of wrapping: a 64-bit sum of 2147483647 + 1 comes back as 2147483647, and a
  // negative value as 0. Callers that copy must use the clamped figure, not the original sum.
  return static_cast<int32_t>(std::clamp<int64_t>(N, 0, kMaxLength));
}

// The first reason that applies, or null; for the checks of SubString,
// which run in a fixed order and stop at the first failure.
struct yCheck {
  // Computed by the caller while it builds the list, so every condition is evaluated even when an
  // earlier one already fails. Each must therefore be harmless for out-of-range arguments; only
  // the choice of Reason depends on the order.
  bool Fails;
  const char *Reason;
};
template <size_t N>
const char *yFirstFailure(const yCheck (&Checks)[N]) {
  for (const yCheck &C : Checks)
    if (C.Fails) return C.Reason;
  return nullptr;
}

// Value of a hexadecimal digit, or -1.
int yHexValue(char C) {
  // Upper and lower case give the same value: 'B' and 'b' are both 11.
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

constexpr const char *kIndexOutOfBounds = "Index out of bounds.";
constexpr const char *kIllegalHexDigit = "Illegal character in Charstring (not digit or a-f).";

// ---------------------------------------------------------------------------
// Charstring: character 0 is the marker, the characters follow, then NUL.

bool yIsTemporary(SDL_Charstring S) { return S != nullptr && S[0] == 'T'; }

// A null pointer, a marker-only array, and an array without a marker (a
// zero-filled one) all count as empty.
size_t yLength(SDL_Charstring S) { return S == nullptr || S[0] == '\0' ? 0 : std::strlen(S + 1); }
// The literal "" stands in for a null or marker-only string, so callers can hand the result to
// memcpy or memcmp with length 0 without passing a null pointer.
const char *yCharacters(SDL_Charstring S) { return yLength(S) == 0 ? "" : S + 1; }

// Frees a 'T' string and leaves any other alone. S is a copy of the caller's pointer, so the
// caller still holds the old address afterwards and must have read all it needs before the call.
void yRelease(SDL_Charstring S) {
  if (yIsTemporary(S)) xFree_SDL_Charstring(reinterpret_cast<void **>(&S));
}
// The same temporary passed twice is released once.
void yRelease(SDL_Charstring A, SDL_Charstring B) {
  yRelease(A);
  // The pointers are compared before B is looked at, since yIsTemporary reads the marker and that
  // byte is gone once A has been freed.
  if (B != A) yRelease(B);
}

SDL_Charstring yNewCharstring(size_t Length, char Marker) {
  // "ab" takes 4 bytes: marker, 'a', 'b', NUL. Neither this function nor its callers write the
  // NUL, so the end of the string rests on the allocation being zero-filled.
  SDL_Charstring S = xAlloc_SDL_Charstring(Length + 2); // marker, characters, NUL
  S[0] = Marker;
  return S;
}
// S is left as it is, even when it is a temporary; releasing it remains the caller's business.
SDL_Charstring yCopy(SDL_Charstring S, char Marker) {
  const size_t L = yLength(S);
  SDL_Charstring R = yNewCharstring(L, Marker);
  std::memcpy(R + 1, yCharacters(S), L);
  return R;
}

bool yValidIndex(SDL_Charstring S, SDL_Integer Index) {
  // Since the marker takes slot 0, a valid index is also the array offset of its character. Index
  // 0 must fail, or callers would read or overwrite the marker that decides ownership.
  return Index >= 1 && static_cast<size_t>(Index) <= yLength(S);
}

// Scratch target of yAddr on an empty string: an assignment through it
// changes no value, and nothing is allocated per call.
SDL_Character yScratchCharacter[2];

// ---------------------------------------------------------------------------
// Bit_String and Octet_String: elements are bytes, counted from 0.

// The number of elements that can be read: a record whose length has no
// array behind it has none.
int32_t yCount(const SDL_Bit_String &S) { return S.Bits == nullptr ? 0 : std::max(S.Length, 0); }

void yRelease(SDL_Bit_String S) {
  // Three kinds of record keep their storage: those held by a variable, empty ones, and those
  // reading the shared single elements. The free routine gets the address of the record, not of
  // its Bits pointer, and works on this local copy.
  if (!S.IsAssigned && S.Length > 0 && !xIsSingleElement(S.Bits))
    xFree_SDL_Bit_String(reinterpret_cast<void **>(&S));
}
void yRelease(SDL_Bit_String A, SDL_Bit_String B) {
  yRelease(A);
  // The operands are copies of records, so sharing is recognised by the array pointer; two null
  // arrays do not count as shared.
  if (B.Bits == nullptr || B.Bits != A.Bits) yRelease(B);
}

// ---------------------------------------------------------------------------
// Object_Identifier: a chain of nodes, counted from 1.

bool yIsEmpty(const SDL_Object_Identifier &S) { return S.First == nullptr || S.Length <= 0; }

void yRelease(SDL_Object_Identifier S) {
  // The free empties only this local copy. The caller's record still points at nodes that are now
  // on the free list, so values have to be taken out before the release.
  if (!S.IsAssigned) yFree_SDL_Object_Identifier(&S);
}
// Two operands that share their chain are released once.
void yRelease(SDL_Object_Identifier A, SDL_Object_Identifier B) {
  yRelease(A);
  if (B.First == nullptr || B.First != A.First) yRelease(B);
}

// ---------------------------------------------------------------------------

// Element() of S, or, when Failure names a reason, a report and the element
// sort's default; either way a temporary S is released.
template <class String, class Reader>
auto yElementThenRelease(String S, const char *OpText, const char *Failure, Reader Element) {
  // Value-initialised, so a failed check yields zero. Element is called only when Failure is null,
  // which lets the callers' lambdas index without a check of their own.
  decltype(Element()) E{};
  if (Failure != nullptr)
    xSDLOpError(OpText, Failure);
  else
    E = Element();
  // Must follow Element(), which reads from the storage that may be freed here.
  yRelease(S);
  return E;
}

} // namespace

// Mode 0 replaces a value the target already holds; the other modes ignore what *Target contains
// and free nothing. Mode 0 leaves a 'V' string, while the others leave one still marked 'T'.
void xAss_SDL_Charstring(SDL_Charstring *Target, SDL_Charstring Source, int Mode) {
  if (Mode == 0) {
    // Without this return, assigning a string to itself would free Source and then copy from it.
    if (*Target == Source) return;
    xFree_SDL_Charstring(reinterpret_cast<void **>(Target));
    if (Source == nullptr) {
      *Target = nullptr;
    } else if (yIsTemporary(Source)) {
      // A temporary is taken over without a copy: changing its marker is the whole transfer, since
      // yRelease then no longer frees it.
      Source[0] = 'V';
      *Target = Source;
    } else {
      *Target = yCopy(Source, 'V');
    }
    return;
  }
  // Mode 1 takes a temporary over as it is; any other mode copies it and leaves Source unreleased.
  if (Source == nullptr)
    *Target = nullptr;
  else if (Mode == 1 && yIsTemporary(Source))
    *Target = Source;
  else
    *Target = yCopy(Source, 'T');
}

SDL_Boolean xEq_SDL_Charstring(SDL_Charstring A, SDL_Charstring B) {
  const size_t LA = yLength(A);
  // Comparing lengths first keeps memcmp inside both strings. A null pointer and a marker-only
  // string both have length 0 and so compare equal.
  const SDL_Boolean Equal =
      LA == yLength(B) && std::memcmp(yCharacters(A), yCharacters(B), LA) == 0;
  yRelease(A, B);
  return Equal;
}

SDL_Charstring xMkString_SDL_Charstring(SDL_Character C) {
  // NUL ends a Charstring, so it cannot be stored as an element. The null result counts as an
  // empty string.
  if (C == '\0') {
    xSDLOpError("MkString in sort Charstring", "Character NUL not allowed.");
    return nullptr;
  }
  SDL_Charstring S = yNewCharstring(1, 'T');
  S[1] = C;
  return S;
}

// Changes S in place and returns the same pointer, so nothing is allocated or released. After a
// reported error the string comes back unchanged.
SDL_Charstring xMod_SDL_Charstring(SDL_Charstring S, SDL_Integer Index, SDL_Character C) {
  if (!yValidIndex(S, Index))
    xSDLOpError("Modify! in sort Charstring", kIndexOutOfBounds);
  else if (C == '\0')
    xSDLOpError("Modify! in sort Charstring", "Character NUL not allowed.");
  else
    S[Index] = C;
  return S;
}

SDL_Character *yAddr_SDL_Charstring(SDL_Charstring *S, SDL_Integer Index) {
  if (yValidIndex(*S, Index)) return *S + Index;
  xSDLOpError("Modify! in sort Charstring", kIndexOutOfBounds);
  // After a bad index the caller still gets an address it can write to, and an assignment through
  // it changes the first character.
  if (yLength(*S) > 0) return *S + 1;
  // Cleared on each use, because an assignment through an earlier result may have left a character
  // behind.
  yScratchCharacter[0] = yScratchCharacter[1] = '\0';
  return yScratchCharacter;
}

SDL_Character xExtr_SDL_Charstring(SDL_Charstring S, SDL_Integer Index) {
  return yElementThenRelease(S, "Extract! in sort Charstring",
                             yValidIndex(S, Index) ? nullptr : kIndexOutOfBounds,
                             [&] { return S[Index]; });
}

SDL_Charstring xConcat_SDL_Charstring(SDL_Charstring A, SDL_Charstring B) {
  if (A == nullptr && B == nullptr) return nullptr;
  // The result must be a temporary. A temporary operand can serve as that result and is handed on
  // unreleased; a variable's string has to be copied.
  if (A == nullptr) return yIsTemporary(B) ? B : yCopy(B, 'T');
  if (B == nullptr) return yIsTemporary(A) ? A : yCopy(A, 'T');
  const size_t LA = yLength(A), LB = yLength(B);
  SDL_Charstring R = yNewCharstring(LA + LB, 'T');
  std::memcpy(R + 1, yCharacters(A), LA);
  // With "ab" and "c", A fills offsets 1 and 2 and B starts at 1 + 2 = 3, behind the marker and A.
  // Both copies come before the release, as either operand may be a temporary.
  std::memcpy(R + 1 + LA, yCharacters(B), LB);
  yRelease(A, B);
  return R;
}

static SDL_Character yEndCharacter(SDL_Charstring S, bool Last, const char *OpText) {
  const size_t L = yLength(S);
  // The last character is at S[L], not S[L - 1], because the marker shifts the characters by one.
  return yElementThenRelease(S, OpText, L == 0 ? "Charstring length is zero." : nullptr,
                             [&] { return Last ? S[L] : S[1]; });
}

SDL_Character xFirst_SDL_Charstring(SDL_Charstring S) {
  return yEndCharacter(S, false, "First in sort Charstring");
}
SDL_Character xLast_SDL_Charstring(SDL_Charstring S) {
  return yEndCharacter(S, true, "Last in sort Charstring");
}

SDL_Integer xLength_SDL_Charstring(SDL_Charstring S) {
  const SDL_Integer L = yClampLength(static_cast<int64_t>(yLength(S)));
  yRelease(S);
  return L;
}

SDL_Charstring xSubString_SDL_Charstring(SDL_Charstring S, SDL_Integer Start, SDL_Integer Length) {
  const auto L = static_cast<int64_t>(yLength(S));
  // The end position is formed in 64 bits so that large arguments cannot overflow. For a string of
  // 5, Start 4 with Length 2 ends at 4 + 2 - 1 = 5 and passes; Length 3 ends at 6 and is refused.
  const char *Reason = yFirstFailure({
      {L == 0, "Charstring length is zero."},
      {Start <= 0, "Start is less than or equal to zero."},
      {Length <= 0, "SubLength is less than or equal to zero."},
      {int64_t{Start} + Length - 1 > L, "Start + Substring length is greater than string length."},
  });
  SDL_Charstring R = nullptr;
  if (Reason != nullptr) {
    xSDLOpError("SubString in sort Charstring", Reason);
  } else {
    R = yNewCharstring(static_cast<size_t>(Length), 'T');
    // S + Start needs no adjustment, since character Start is at that offset. On a failed check
    // the result stays null, which reads as empty.
    std::memcpy(R + 1, S + Start, static_cast<size_t>(Length));
  }
  yRelease(S);
  return R;
}

// ---------------------------------------------------------------------------
// Bit_String and Octet_String.

namespace {

// A temporary of Length zero-filled elements.
SDL_Bit_String yNewBits(int32_t Length) {
  // The 0 after Length is IsAssigned, which makes the record a temporary. An empty string gets no
  // array. Callers depend on the zero fill: the octet conversions only set bits and never clear
  // them.
  return SDL_Bit_String{Length, 0,
                        Length > 0 ? xAlloc_SDL_Bit_String(static_cast<size_t>(Length)) : nullptr};
}

unsigned char yScratchElement;

// Gives an address that can be written through in every case: the element, element 0 after a bad
// index, or the scratch element for an empty string.
unsigned char *yElementAddress(SDL_Bit_String *S, SDL_Integer Index, const char *OpText) {
  const int32_t N = yCount(*S);
  // Called before an address is formed, because it takes the record by pointer and may change
  // S->Bits. It runs for a bad index too, since the address of element 0 is then handed out for
  // writing.
  if (N > 0) xOwnBits(S); // the element is changed through the address
  if (Index >= 0 && Index < N) return &S->Bits[Index];
  xSDLOpError(OpText, kIndexOutOfBounds);
  if (N > 0) return &S->Bits[0];
  yScratchElement = 0;
  return &yScratchElement;
}

unsigned char yExtract(SDL_Bit_String S, SDL_Integer Index, const char *OpText) {
  // Elements count from 0 here, unlike Charstring: in a string of 3 the valid indexes are 0 to 2,
  // and an empty string has none.
  const bool Valid = Index >= 0 && Index < yCount(S);
  return yElementThenRelease(S, OpText, Valid ? nullptr : kIndexOutOfBounds,
                             [&] { return S.Bits[Index]; });
}

unsigned char yEnd(SDL_Bit_String S, bool Last, const char *OpText) {
  const int32_t N = yCount(S);
  return yElementThenRelease(S, OpText, N == 0 ? "Bit_String length is zero." : nullptr,
                             [&] { return S.Bits[Last ? N - 1 : 0]; });
}

// Element-wise operation over the shorter operand; Beyond fills the rest of
// the longer one.
SDL_Bit_String yCombine(SDL_Bit_String A, SDL_Bit_String B, bool (*Op)(bool, bool),
                        unsigned char Beyond) {
  const int32_t NA = yCount(A), NB = yCount(B);
  const int32_t Short = std::min(NA, NB);
  SDL_Bit_String R = yNewBits(std::max(NA, NB));
  // An element counts as set when it is not 0, and the result holds plain 0 or 1.
  for (int32_t I = 0; I < Short; ++I) R.Bits[I] = Op(A.Bits[I] != 0, B.Bits[I] != 0);
  // Beyond is a fixed fill and does not look at the longer operand. And of 1 1 1 with 1 0 gives 1
  // 0 0, the last 0 being the fill.
  for (int32_t I = Short; I < R.Length; ++I) R.Bits[I] = Beyond;
  yRelease(A, B);
  return R;
}

} // namespace

// Works out the new elements first: none for an empty source, a copy when the storage belongs to a
// variable or to the shared single elements or Mode is 2, and otherwise the temporary's own array,
// taken over.
[[gnu::noinline]] static void yAssBits(SDL_Bit_String *Target, SDL_Bit_String Source, int Mode) {
  const int32_t N = yCount(Source);
  unsigned char *Elements = Source.Bits;
  if (N == 0) {
    // A source that counts as empty never passes its pointer on, so an empty target always has a
    // null array.
    Elements = nullptr;
  } else if (Source.IsAssigned || Mode == 2 || xIsSingleElement(Source.Bits)) {
    Elements = xAlloc_SDL_Bit_String(static_cast<size_t>(N));
    std::memcpy(Elements, Source.Bits, static_cast<size_t>(N));
  }
  // The new elements exist before the old ones go, so that an assignment of
  // a variable to itself copies from storage that is still there. A
  // temporary that holds the target's own storage (s := s // t, grown in
  // place) leaves one holder of it: the target.
  if (Mode == 0 && Target->Bits != Elements) {
    // Only Mode 0 frees; in the other modes the target's previous fields are overwritten unread.
    xFree_SDL_Bit_String(reinterpret_cast<void **>(Target));
  } else if (Mode == 0 && Elements != nullptr) {
    // Here the target already holds the array it is being given, so freeing it would destroy the
    // new value. The temporary's hold is dropped instead, and the count never goes below 1.
    xBitsRoom *Room = xBitsRoomOf(Elements);
    if (Room != nullptr && Room->Holders > 1) --Room->Holders;
  }
  Target->Length = N;
  Target->IsAssigned = 1;
  Target->Bits = Elements;
}

void xAss_SDL_Bit_String(SDL_Bit_String *Target, SDL_Bit_String Source, int Mode) {
  // Short path for a result grown in place. Say s has 3 elements and one holder: appending one
  // gives a temporary of length 4 and two holders, and this assignment sets s to length 4 with one
  // holder. No element is copied.
  if (Mode == 0 && !Source.IsAssigned && Source.Bits == Target->Bits && Source.Length > 0 &&
      !xIsSingleElement(Source.Bits)) {
    // A temporary that holds the target's own storage (s := s // t, grown in
    // place) leaves one holder of it: the target.
    xBitsRoom *Room = xBitsRoomOf(Source.Bits);
    if (Room != nullptr && Room->Holders > 1) --Room->Holders;
    Target->Length = Source.Length;
    Target->IsAssigned = 1;
    return;
  }
  yAssBits(Target, Source, Mode);
}

SDL_Boolean xEq_SDL_Bit_String(SDL_Bit_String A, SDL_Bit_String B) {
  const int32_t N = yCount(A);
  // Compares stored bytes, so two Bit elements with different non-zero values are unequal,
  // although yCombine treats both as set. The N == 0 test keeps null arrays away from memcmp.
  const SDL_Boolean Equal =
      N == yCount(B) && (N == 0 || std::memcmp(A.Bits, B.Bits, static_cast<size_t>(N)) == 0);
  yRelease(A, B);
  return Equal;
}

SDL_Bit *yAddr_SDL_Bit_String(SDL_Bit_String *S, SDL_Integer Index) {
  return yElementAddress(S, Index, "Modify! in sort Bit_String");
}
SDL_Octet *yAddr_SDL_Octet_String(SDL_Octet_String *S, SDL_Integer Index) {
  return yElementAddress(S, Index, "Modify! in sort Octet_String");
}
SDL_Bit xExtr_SDL_Bit_String(SDL_Bit_String S, SDL_Integer Index) {
  return yExtract(S, Index, "Extract! in sort Bit_String");
}
SDL_Octet xExtr_SDL_Octet_String(SDL_Octet_String S, SDL_Integer Index) {
  return yExtract(S, Index, "Extract! in sort Octet_String");
}

SDL_Bit_String xNot_SDL_Bit_String(SDL_Bit_String S) {
  SDL_Bit_String R = yNewBits(yCount(S));
  // Any non-zero element becomes 0, so the result holds only 0 and 1.
  for (int32_t I = 0; I < R.Length; ++I) R.Bits[I] = S.Bits[I] == 0 ? 1 : 0;
  yRelease(S);
  return R;
}

SDL_Bit_String xAnd_SDL_Bit_String(SDL_Bit_String A, SDL_Bit_String B) {
  return yCombine(
      A, B, [](bool X, bool Y) { return X && Y; }, 0);
}
SDL_Bit_String xOr_SDL_Bit_String(SDL_Bit_String A, SDL_Bit_String B) {
  return yCombine(
      A, B, [](bool X, bool Y) { return X || Y; }, 1);
}
SDL_Bit_String xXor_SDL_Bit_String(SDL_Bit_String A, SDL_Bit_String B) {
  // Positions past the shorter operand become 1 whatever the longer one holds: 1 0 1 with 1 gives
  // 0 1 1.
  return yCombine(
      A, B, [](bool X, bool Y) { return X != Y; }, 1);
}
SDL_Bit_String xImpl_SDL_Bit_String(SDL_Bit_String A, SDL_Bit_String B) {
  return yCombine(
      A, B, [](bool X, bool Y) { return !X || Y; }, 1);
}

// A one-element temporary reads the shared storage of its element: the
// octet appended by s := s // MkString(o) costs no allocation.
SDL_Bit_String xMkString_SDL_Bit_String(SDL_Bit Element) {
  // The table is indexed by the element's value. The record is a temporary, yet its storage is
  // shared, so code that frees, adopts or writes elements has to test xIsSingleElement or go
  // through xOwnBits first.
  return SDL_Bit_String{1, 0, &xSingleElements[Element]};
}

SDL_Integer xLength_SDL_Bit_String(SDL_Bit_String S) { return yCount(S); }

SDL_Bit xFirst_SDL_Bit_String(SDL_Bit_String S) {
  return yEnd(S, false, "First in sort Bit_String");
}
SDL_Bit xLast_SDL_Bit_String(SDL_Bit_String S) { return yEnd(S, true, "Last in sort Bit_String"); }

// The result of Concat has room to grow: when its first operand is used to
// its end and has room enough, B is written behind it and the result holds
// A's storage too (the first operand is usually the variable the result is
// assigned back to); otherwise the result gets storage with room for as much
// again.
[[gnu::noinline]] static SDL_Bit_String yConcatBits(SDL_Bit_String A, SDL_Bit_String B) {
  const int32_t NA = yCount(A);
  // When the sum exceeds the largest length, N is held there and only the first N - NA elements of
  // B are used.
  const int32_t N = yClampLength(int64_t{NA} + yCount(B));
  if (N == 0) {
    yRelease(A, B);
    return yNewBits(0);
  }
  xBitsRoom *Room = NA > 0 ? xBitsRoomOf(A.Bits) : nullptr;
  // Used == NA means nothing has been written behind A. If s of length 3 was already extended to 4
  // in this storage, Used is 4, and appending to s again must take new storage or it would
  // overwrite the other result's element. Writing behind A does not disturb A, whose own Length
  // hides the new elements.
  if (Room != nullptr && Room->Used == NA && Room->Capacity >= N) {
    if (N == NA + 1)
      A.Bits[NA] = B.Bits[0];
    else if (N > NA)
      std::memmove(A.Bits + NA, B.Bits, static_cast<size_t>(N - NA));
    Room->Used = N;
    // The result's hold is taken before the operands are released, so releasing a temporary A
    // cannot give up the storage that R points to.
    xHoldBits(Room);
    SDL_Bit_String R{N, 0, A.Bits};
    yRelease(A, B);
    return R;
  }
  // Doubling keeps repeated appends from copying everything each time: a result of 3 elements gets
  // room for 16, one of 20 gets room for 40. The product is formed in 64 bits and clamped.
  const int32_t Capacity = yClampLength(std::max<int64_t>(int64_t{N} * 2, 16));
  SDL_Bit_String R{N, 0, xAllocBitsRoom(N, std::max(Capacity, N))};
  if (NA > 0) std::memcpy(R.Bits, A.Bits, static_cast<size_t>(NA));
  if (N > NA) std::memcpy(R.Bits + NA, B.Bits, static_cast<size_t>(N - NA));
  yRelease(A, B);
  return R;
}

SDL_Bit_String xConcat_SDL_Bit_String(SDL_Bit_String A, SDL_Bit_String B) {
  // Same rule as in yConcatBits, tested without a call for the one-element case. A.Length <
  // kMaxLength keeps A.Length + 1 within int32.
  if (B.Length == 1 && B.Bits != nullptr && A.Bits != nullptr && A.Length > 0 &&
      A.Length < kMaxLength) {
    // One element appended (s := s // MkString(o)), the common case.
    xBitsRoom *Room = xBitsRoomOf(A.Bits);
    // Room is needed for just one more element, and A must end where the used part ends, so that
    // no other holder's element is overwritten.
    if (Room != nullptr && Room->Used == A.Length && Room->Capacity > A.Length) {
      A.Bits[A.Length] = B.Bits[0];
      Room->Used = A.Length + 1;
      // The result holds the storage; a temporary A gives its hold to it.
      if (A.IsAssigned) xHoldBits(Room);
      // B is left alone when it is a variable, reads a shared single element, or has A's array,
      // which the result now uses.
      if (!B.IsAssigned && !xIsSingleElement(B.Bits) && B.Bits != A.Bits) yRelease(B);
      return SDL_Bit_String{A.Length + 1, 0, A.Bits};
    }
  }
  // Everything else goes the general way: empty operands, longer B, no room, or an A that is not
  // used to its end.
  return yConcatBits(A, B);
}

SDL_Bit_String xSubString_SDL_Bit_String(SDL_Bit_String S, SDL_Integer Start, SDL_Integer Length) {
  const int32_t N = yCount(S);
  // Start counts from 0, so there is no -1 in the last check: with 8 elements, Start 6 and Length
  // 2 reach 8 and pass, while Length 3 reaches 9 and fails.
  const char *Reason = yFirstFailure({
      {N == 0, "Bit_String length is zero."},
      {Start < 0, "Start is less than zero."},
      {Length <= 0, "SubLength is less than or equal to zero."},
      {int64_t{Start} + Length > N, "Start + Substring length is greater than string length."},
  });
  // An empty temporary is the result whenever a check fails.
  SDL_Bit_String R = yNewBits(0);
  if (Reason != nullptr) {
    xSDLOpError("SubString in sort Bit_String", Reason);
  } else {
    R = yNewBits(Length);
    std::memcpy(R.Bits, S.Bits + Start, static_cast<size_t>(Length));
  }
  yRelease(S);
  return R;
}

// The text conversions: Put stores character I of Text (or reports it) in a
// temporary of Num/Den elements per character, rounded up; all characters
// are read before a temporary Text is released.
template <class Put>
SDL_Bit_String yFromText(SDL_Charstring Text, int64_t Num, int64_t Den, Put Store) {
  const char *C = yCharacters(Text);
  // Bounds the characters so that N * Num fits an int32 length. With Num 4, at most 2147483647 / 4
  // = 536870911 digits are converted and the rest are ignored.
  const int64_t N = std::min(static_cast<int64_t>(yLength(Text)), kMaxLength / Num);
  // Adding Den - 1 rounds up: 9 binary characters at 1/8 give (9 + 7) / 8 = 2 octets, and 3 hex
  // digits at 1/2 give (3 + 1) / 2 = 2.
  SDL_Bit_String R = yNewBits(static_cast<int32_t>((N * Num + Den - 1) / Den));
  for (int32_t I = 0; I < N; ++I) Store(R.Bits, I, C[I]);
  yRelease(Text);
  return R;
}

SDL_Bit_String xBitStr_SDL_Bit_String(SDL_Charstring Text) {
  return yFromText(Text, 1, 1, [](unsigned char *Bits, int32_t I, char C) {
    if (C == '0' || C == '1') {
      Bits[I] = static_cast<unsigned char>(C - '0');
    } else {
      xSDLOpError("BitStr in sort Bit_String", "Illegal character in Charstring (not 0 or 1).");
      // An illegal character is reported and stored as 1; the conversion goes on with the next
      // one.
      Bits[I] = 1;
    }
  });
}

SDL_Bit_String xHexStr_SDL_Bit_String(SDL_Charstring Text) {
  return yFromText(Text, 4, 1, [](unsigned char *Bits, int32_t I, char C) {
    const int V = yHexValue(C);
    if (V < 0) {
      xSDLOpError("HexStr in sort Bit_String", kIllegalHexDigit); // the four bits stay 0
      return;
    }
    for (int K = 0; K < 4; ++K) Bits[4 * I + K] = static_cast<unsigned char>((V >> (3 - K)) & 1);
  });
}

SDL_Octet_String xBitStr_SDL_Octet_String(SDL_Charstring Text) {
  // Character 0 goes to the highest bit of octet 0, so a text that is no multiple of 8 is padded
  // with zeros on the right: "101" gives 0xA0. An illegal character leaves its bit 0.
  return yFromText(Text, 1, 8, [](unsigned char *Octets, int32_t I, char C) {
    if (C == '1')
      Octets[I / 8] |= static_cast<unsigned char>(0x80 >> (I % 8));
    else if (C != '0')
      xSDLOpError("BitStr in sort Octet_String", "An Octet_String should consist of 0 and 1.");
  });
}

SDL_Octet_String xHexStr_SDL_Octet_String(SDL_Charstring Text) {
  // Even positions are the high nibble, so an odd number of digits leaves the last low nibble 0:
  // "ABC" gives 0xAB 0xC0.
  return yFromText(Text, 1, 2, [](unsigned char *Octets, int32_t I, char C) {
    const int V = yHexValue(C);
    if (V < 0)
      xSDLOpError("HexStr in sort Octet_String", kIllegalHexDigit); // that nibble stays 0
    else
      Octets[I / 2] |= static_cast<unsigned char>(I % 2 == 0 ? V << 4 : V);
  });
}

SDL_Bit_String xBit_String_SDL_Octet_String(SDL_Octet_String S) {
  // Clamping the bit count and dividing back gives a number of whole octets whose bits still fit
  // an int32 length; octets beyond 268435455 are dropped.
  const int32_t Octets = yClampLength(int64_t{yCount(S)} * 8) / 8;
  SDL_Bit_String R = yNewBits(Octets * 8);
  // Each octet is spread with its highest bit first, so 0x05 becomes 0 0 0 0 0 1 0 1.
  for (int32_t I = 0; I < Octets; ++I)
    for (int K = 0; K < 8; ++K)
      R.Bits[8 * I + K] = static_cast<unsigned char>((S.Bits[I] >> (7 - K)) & 1);
  yRelease(S);
  return R;
}

SDL_Octet_String xOctet_String_SDL_Octet_String(SDL_Bit_String S) {
  const int32_t N = yCount(S);
  // Rounded up to whole octets and padded with zeros on the right: nine set bits give 0xFF 0x80.
  SDL_Octet_String R = yNewBits(static_cast<int32_t>((int64_t{N} + 7) / 8));
  for (int32_t I = 0; I < N; ++I)
    if (S.Bits[I] != 0) R.Bits[I / 8] |= static_cast<unsigned char>(0x80 >> (I % 8));
  yRelease(S);
  return R;
}

// ---------------------------------------------------------------------------
// Octet.

SDL_Octet xDiv_SDL_Octet(SDL_Octet A, SDL_Octet B) {
  // Division by zero would be undefined in C++, so it is reported and answered with 0; the
  // remainder operators below do the same.
  if (B == 0) {
    xSDLOpError("Division in sort Octet", "Octet division with 0");
    return 0;
  }
  return static_cast<SDL_Octet>(A / B);
}

SDL_Octet xMod_SDL_Octet(SDL_Octet A, SDL_Octet B) {
  if (B == 0) {
    xSDLOpError("Mod operator in sort Octet", "Right operand is 0");
    return 0;
  }
  return static_cast<SDL_Octet>(A % B);
}

SDL_Octet xRem_SDL_Octet(SDL_Octet A, SDL_Octet B) {
  if (B == 0) {
    xSDLOpError("Rem operator in sort Octet", "Right operand is 0");
    return 0;
  }
  // Octets are unsigned, so there is no sign to tell the two remainder operators apart and both
  // use %.
  return static_cast<SDL_Octet>(A % B);
}

SDL_Bit xExtr_SDL_Octet(SDL_Octet O, SDL_Integer Index) {
  if (Index < 0 || Index > 7) {
    xSDLOpError("Extract! in sort Octet", kIndexOutOfBounds);
    return 0;
  }
  // Index 0 is the lowest bit: for 0x06, indexes 1 and 2 give 1. This runs opposite to the text
  // conversions, where the first character is the highest bit.
  return static_cast<SDL_Bit>((O >> Index) & 1);
}

SDL_Octet *yAddr_SDL_Octet(SDL_Octet *O, SDL_Integer Index) {
  if (Index < 0 || Index > 7) xSDLOpError("Modify! in sort Octet", kIndexOutOfBounds);
  // A single bit has no address, so the result points to the whole octet whatever the index; Index
  // is only checked, and a bad one only reported.
  return O;
}

SDL_Octet xBitStr_SDL_Octet(SDL_Charstring Text) {
  const size_t N = yLength(Text);
  const char *C = yCharacters(Text);
  SDL_Octet R = 0;
  if (N > 8) {
    xSDLOpError("BitStr in sort Octet",
                "An Octet should consist of not more than 8 characters 0 or 1.");
  } else {
    for (size_t I = 0; I < N; ++I) {
      if (C[I] == '1') {
        // The first character is the highest bit even in a short text: "1" gives 0x80 and "101"
        // gives 0xA0. An empty text gives 0 without a report.
        R = static_cast<SDL_Octet>(R | (0x80 >> I));
      } else if (C[I] != '0') {
        xSDLOpError("BitStr in sort Octet", "An Octet should consist only of characters 0 or 1.");
        // One illegal character discards the bits collected so far and ends the loop, so it is
        // reported once.
        R = 0;
        break;
      }
    }
  }
  yRelease(Text);
  return R;
}

SDL_Octet xHexStr_SDL_Octet(SDL_Charstring Text) {
  const char *C = yCharacters(Text);
  SDL_Octet R = 0;
  if (yLength(Text) != 2) {
    xSDLOpError("HexStr in sort Octet", "An Octet should consist of 2 HEX values.");
  } else {
    // The digits are read only after the length is known to be 2; "2f" gives 2 << 4 | 15 = 0x2F.
    // If either digit is illegal the result stays 0.
    const int High = yHexValue(C[0]), Low = yHexValue(C[1]);
    if (High < 0 || Low < 0)
      xSDLOpError("HexStr in sort Octet", kIllegalHexDigit);
    else
      R = static_cast<SDL_Octet>(High << 4 | Low);
  }
  yRelease(Text);
  return R;
}

// ---------------------------------------------------------------------------
// Object_Identifier.

xOIdNodeStruct *yAvail_SDL_Object_Identifier = nullptr;

namespace {

// Appends copies of Count values starting at First.
void yCopyNodes(SDL_Object_Identifier *Target, const xOIdNodeStruct *First, int32_t Count) {
  // Count has to bound the walk, because First may lie in Target's own chain. Appending 1 2 to
  // itself adds nodes at the tail being walked towards; stopping after two copies gives 1 2 1 2
  // instead of running on without end.
  for (const xOIdNodeStruct *P = First; P != nullptr && Count > 0; P = P->Suc, --Count) {
    xOIdNodeStruct *N = yGetAvail_SDL_Object_Identifier();
    N->Data = P->Data;
    if (Target->First == nullptr)
      Target->First = N;
    else
      Target->Last->Suc = N;
    Target->Last = N;
    Target->Length = yClampLength(int64_t{Target->Length} + 1);
  }
}

// The node of a 1-based index that lies in 1 .. Length.
xOIdNodeStruct *yNodeAt(const SDL_Object_Identifier &S, SDL_Integer Index) {
  // S must not be empty, as P is followed without a null test; callers check yIsEmpty or
  // yElementIndex first. Testing Suc stops at the last node should the chain be shorter than
  // Length.
  xOIdNodeStruct *P = S.First;
  for (SDL_Integer I = 1; I < Index && P->Suc != nullptr; ++I) P = P->Suc;
  return P;
}

SDL_Natural yScratchNatural;

// Reports a bad element index in the words of Extract! or Modify and gives
// the index to use, or 0 for an empty string.
SDL_Integer yElementIndex(const SDL_Object_Identifier &S, SDL_Integer Index, const char *OpText) {
  // Emptiness is tested first because the other answers name element 1, which must exist. Callers
  // can thus take 0 as the sign that there is no node at all.
  if (yIsEmpty(S)) {
    xSDLOpError(OpText, "String is empty. Returns default value");
    return 0;
  }
  if (Index > S.Length) {
    xSDLOpError(OpText, "Index > string length. Index set to 1");
    return 1;
  }
  if (Index <= 0) {
    xSDLOpError(OpText, "Index <= 0. Index set to 1");
    return 1;
  }
  return Index;
}

} // namespace

// Sets up an empty value held by a variable. Earlier contents are overwritten, not freed.
SDL_Object_Identifier *yDef_SDL_Object_Identifier(SDL_Object_Identifier *Target) {
  *Target = SDL_Object_Identifier{nullptr, nullptr, 0, 1};
  return Target;
}

SDL_Object_Identifier yEmptystring_SDL_Object_Identifier() {
  return SDL_Object_Identifier{nullptr, nullptr, 0, 0};
}

xOIdNodeStruct *yGetAvail_SDL_Object_Identifier() {
  // Freed nodes are reused before new memory is requested; the free list is linked through Suc.
  xOIdNodeStruct *N = yAvail_SDL_Object_Identifier;
  if (N != nullptr)
    yAvail_SDL_Object_Identifier = N->Suc;
  else
    N = static_cast<xOIdNodeStruct *>(xAlloc(sizeof(xOIdNodeStruct)));
  // A reused node still carries its link into the free list and its old value. Both are cleared,
  // so the node can serve directly as the tail of a chain.
  N->Suc = nullptr;
  N->Data = 0;
  return N;
}

void yFree_SDL_Object_Identifier(void *Value) {
  auto *S = static_cast<SDL_Object_Identifier *>(Value);
  if (S->First == nullptr) return;
  // The tail is found by walking, and the whole chain is then put in front of the free list: 1 2 3
  // freed onto X gives 1 2 3 X. Freeing the same chain twice would link the list into a ring,
  // which is why shared operands are compared by First before release.
  xOIdNodeStruct *Last = S->First;
  while (Last->Suc != nullptr) Last = Last->Suc;
  Last->Suc = yAvail_SDL_Object_Identifier;
  yAvail_SDL_Object_Identifier = S->First;
  S->First = S->Last = nullptr;
  S->Length = 0;
}

SDL_Object_Identifier *yAss_SDL_Object_Identifier(SDL_Object_Identifier *Target,
                                                  SDL_Object_Identifier Source, int Mode) {
  // The target already has this chain. Going on in Mode 0 would put the source's nodes on the free
  // list before they are copied.
  if (Target->First == Source.First) return Target;
  if (Mode == 0) yFree_SDL_Object_Identifier(Target);
  // A chain held by a variable, or any chain in Mode 2, is copied; otherwise the target takes over
  // the temporary's nodes.
  if (Source.First != nullptr && (Source.IsAssigned || Mode == 2)) {
    *Target = SDL_Object_Identifier{nullptr, nullptr, 0, 1};
    yCopyNodes(Target, Source.First, Source.Length);
  } else {
    *Target = Source;
  }
  // Marks an adopted chain as held, so that yRelease no longer returns its nodes to the free list.
  Target->IsAssigned = 1;
  return Target;
}

SDL_Boolean yEq_SDL_Object_Identifier(SDL_Object_Identifier A, SDL_Object_Identifier B) {
  // Unequal lengths settle the result without a walk, and the loop stops at the first differing
  // value. The operands are released only after that.
  SDL_Boolean Equal = A.Length == B.Length;
  for (const xOIdNodeStruct *P = A.First, *Q = B.First; Equal && P != nullptr && Q != nullptr;
       P = P->Suc, Q = Q->Suc)
    Equal = P->Data == Q->Data;
  yRelease(A, B);
  return Equal;
}

SDL_Object_Identifier yMkString_SDL_Object_Identifier(SDL_Natural Element) {
  xOIdNodeStruct *N = yGetAvail_SDL_Object_Identifier();
  N->Data = Element;
  return SDL_Object_Identifier{N, N, 1, 0};
}

SDL_Integer yLength_SDL_Object_Identifier(SDL_Object_Identifier S) {
  const SDL_Integer L = S.Length;
  yRelease(S);
  return L;
}

static SDL_Natural yEndValue(SDL_Object_Identifier S, bool Last, const char *OpText) {
  // The last element is also reached by walking from First, so its cost grows with the length.
  return yElementThenRelease(S, OpText, yIsEmpty(S) ? "Length is zero" : nullptr,
                             [&] { return yNodeAt(S, Last ? S.Length : 1)->Data; });
}

SDL_Natural yFirst_SDL_Object_Identifier(SDL_Object_Identifier S) {
  return yEndValue(S, false, "First in String sort");
}
SDL_Natural yLast_SDL_Object_Identifier(SDL_Object_Identifier S) {
  return yEndValue(S, true, "Last in String sort");
}

SDL_Object_Identifier *yAppend_SDL_Object_Identifier(SDL_Object_Identifier *Target,
                                                     SDL_Object_Identifier S) {
  if (S.First == nullptr) return Target;
  // A temporary's chain is linked on; a held one, or one that already is
  // the target's own chain, is copied.
  if (!S.IsAssigned && S.First != Target->First) {
    if (Target->First == nullptr)
      Target->First = S.First;
    else
      Target->Last->Suc = S.First;
    // The new tail is found by walking S. Its nodes now belong to Target, so the caller must not
    // release S after this branch.
    xOIdNodeStruct *Last = S.First;
    while (Last->Suc != nullptr) Last = Last->Suc;
    Target->Last = Last;
    Target->Length = yClampLength(int64_t{Target->Length} + S.Length);
  } else {
    yCopyNodes(Target, S.First, S.Length);
  }
  return Target;
}

SDL_Object_Identifier yConcat_SDL_Object_Identifier(SDL_Object_Identifier A,
                                                    SDL_Object_Identifier B) {
  SDL_Object_Identifier R = yEmptystring_SDL_Object_Identifier();
  // When one operand has no nodes, a temporary other operand is itself the result; a variable
  // falls through to be copied into R.
  if (A.First == nullptr && !B.IsAssigned) return B.First == nullptr ? R : B;
  if (B.First == nullptr && !A.IsAssigned) return A;
  // No release follows: a temporary's nodes move into R, and a variable's are copied and stay with
  // it. If A and B are the same temporary, the second call finds R starting with that chain and
  // copies it.
  yAppend_SDL_Object_Identifier(&R, A);
  yAppend_SDL_Object_Identifier(&R, B);
  return R;
}

SDL_Object_Identifier ySubString_SDL_Object_Identifier(SDL_Object_Identifier S, SDL_Integer Start,
                                                       SDL_Integer Length) {
  // Positions count from 1: with 5 elements, Start 4 and Length 2 end at 5 and pass. yNodeAt is
  // reached only after these checks, so its index is in range.
  const char *Reason = yFirstFailure({
      {yIsEmpty(S), "Length is zero"},
      {Start <= 0, "Start is less than or equal to zero"},
      {Length <= 0, "SubLength is less than or equal to zero"},
      {int64_t{Start} + Length - 1 > S.Length,
       "Start+Substring-1 length is greater than string length"},
  });
  SDL_Object_Identifier R = yEmptystring_SDL_Object_Identifier();
  if (Reason != nullptr)
    xSDLOpError("SubString in string sort", Reason);
  else
    yCopyNodes(&R, yNodeAt(S, Start), Length);
  yRelease(S);
  return R;
}

SDL_Natural *yAddr_SDL_Object_Identifier(SDL_Object_Identifier *S, SDL_Integer Index) {
  // A bad index on a non-empty string leads to element 1, so an assignment through the result
  // changes that element.
  const SDL_Integer I = yElementIndex(*S, Index, "Modify of component of string sort");
  if (I == 0) {
    // Reset each time, so a value assigned through an earlier result is not seen again.
    yScratchNatural = 0;
    return &yScratchNatural;
  }
  return &yNodeAt(*S, I)->Data;
}

SDL_Natural yExtr_SDL_Object_Identifier(SDL_Object_Identifier S, SDL_Integer Index) {
  const SDL_Integer I = yElementIndex(S, Index, "Extract in string sort");
  // Read before the release, which puts a temporary's nodes back on the free list.
  const SDL_Natural V = I == 0 ? 0 : yNodeAt(S, I)->Data;
  yRelease(S);
  return V;
}
