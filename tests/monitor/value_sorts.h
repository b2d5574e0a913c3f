// Small sorts of every kind, built as descriptors the way the generated
// tables build them, for the value-notation tests. They hang under a package
// node of their own, outside the system's symbol tree.
#pragma once

#include <cstddef>
#include <string>

#include "kernel/krnpred.h"
#include "kernel/krnsdl.h"
#include "kernel/notation/valnot.h"

namespace vs {

inline xPackageIdStruct Pkg{.Id = {.EC = xPackageEC, .Name = "ValueSorts"}};

inline xSortIdStruct Sort(const char *Name, size_t Size, xSortKind Kind, xSortIdNode Comp = nullptr,
                          xSortIdNode Index = nullptr, long Low = 0, long High = 0) {
  xSortIdStruct S{};
  S.Id = {.EC = xSortEC, .Parent = &Pkg.Id, .Name = Name};
  S.SortSize = Size;
  S.SortType = Kind;
  S.CompOrFatherSort = Comp;
  S.IndexSort = Index;
  S.LowValueInSubrange = Low;
  S.HighValueInSubrange = High;
  return S;
}

inline xVarIdStruct Comp(xSortIdStruct &Owner, const char *Name, xSortIdNode Type, size_t Offset,
                         xEntityClassType EC = xVariableEC) {
  xVarIdStruct V{};
  V.Id = {.EC = EC, .Parent = &Owner.Id, .Name = Name};
  V.TypeNode = Type;
  V.Offset = Offset;
  return V;
}

inline xLiteralIdStruct Lit(xSortIdStruct &Owner, const char *Name) {
  return xLiteralIdStruct{{.EC = xLiteralEC, .Parent = &Owner.Id, .Name = Name}};
}

// Color: red, green, blue (a word); Small: one, two, three (one byte).
inline xSortIdStruct Color = Sort("Color", 4, xEnum);
inline xLiteralIdStruct Red = Lit(Color, "red"), Green = Lit(Color, "green"),
                        Blue = Lit(Color, "blue");
inline xSortIdStruct Small = Sort("Small", 1, xEnum);
inline xLiteralIdStruct One = Lit(Small, "one"), Two = Lit(Small, "two"),
                        Three = Lit(Small, "three");

// XYZ: x, y and an optional z, all Integer.
struct XYZValue {
  SDL_Integer x, y, z;
  SDL_Boolean zPresent;
};
inline xSortIdStruct XYZ = Sort("XYZ", sizeof(XYZValue), xStruct);
inline xVarIdStruct XYZ_x = Comp(XYZ, "x", &xSrtR_SDL_Integer, offsetof(XYZValue, x));
inline xVarIdStruct XYZ_y = Comp(XYZ, "y", &xSrtR_SDL_Integer, offsetof(XYZValue, y));
inline xVarIdStruct XYZ_z = Comp(XYZ, "z", &xSrtR_SDL_Integer, offsetof(XYZValue, z));
inline xVarIdStruct XYZ_zP =
    Comp(XYZ, "zPresent", &xSrtR_SDL_Boolean, offsetof(XYZValue, zPresent), xSynthesizedVariableEC);

// Opt1: an optional first component a, then b.
struct Opt1Value {
  SDL_Integer a;
  SDL_Boolean aPresent;
  SDL_Charstring b;
};
inline xSortIdStruct Opt1 = Sort("Opt1", sizeof(Opt1Value), xStruct);
inline xVarIdStruct Opt1_a = Comp(Opt1, "a", &xSrtR_SDL_Integer, offsetof(Opt1Value, a));
inline xVarIdStruct Opt1_aP = Comp(Opt1, "aPresent", &xSrtR_SDL_Boolean,
                                   offsetof(Opt1Value, aPresent), xSynthesizedVariableEC);
inline xVarIdStruct Opt1_b = Comp(Opt1, "b", &xSrtR_SDL_Charstring, offsetof(Opt1Value, b));

// Alt: a choice of num (Integer) and text (Charstring); Uni: the same as a
// union.
struct AltValue {
  int32_t Present;
  union {
    SDL_Integer num;
    SDL_Charstring text;
  } U;
};
inline xSortIdStruct AltTag = Sort("AltTag", 4, xEnum);
inline xLiteralIdStruct AltTag_num = Lit(AltTag, "num"), AltTag_text = Lit(AltTag, "text");
inline xSortIdStruct Alt = Sort("Alt", sizeof(AltValue), xChoice);
inline xVarIdStruct Alt_P = Comp(Alt, "Present", &AltTag, offsetof(AltValue, Present));
inline xVarIdStruct Alt_num = Comp(Alt, "num", &xSrtR_SDL_Integer, offsetof(AltValue, U));
inline xVarIdStruct Alt_text = Comp(Alt, "text", &xSrtR_SDL_Charstring, offsetof(AltValue, U));
inline xSortIdStruct Uni = Sort("Uni", sizeof(AltValue), xUnion);
inline xVarIdStruct Uni_P = Comp(Uni, "Present", &AltTag, offsetof(AltValue, Present));
inline xVarIdStruct Uni_num = Comp(Uni, "num", &xSrtR_SDL_Integer, offsetof(AltValue, U));
inline xVarIdStruct Uni_text = Comp(Uni, "text", &xSrtR_SDL_Charstring, offsetof(AltValue, U));

// Arrays: Integer by Boolean, Color by Color, and three Integers (last
// index 2 in the descriptor).
inline xSortIdStruct ByBool =
    Sort("ByBool", 2 * sizeof(SDL_Integer), xArray, &xSrtR_SDL_Integer, &xSrtR_SDL_Boolean);
inline xSortIdStruct ByColor = Sort("ByColor", 3 * 4, xArray, &Color, &Color);
inline xSortIdStruct Three3 =
    Sort("Three3", 3 * sizeof(SDL_Integer), xCArray, &xSrtR_SDL_Integer, nullptr, 0, 2);

// Range: a syntype of Integer from 1 to 5; Letters: of Character from a to e.
inline xSortIdStruct Range =
    Sort("Range", 4, xSyntype, &xSrtR_SDL_Integer, &xSrtR_SDL_Integer, 1, 5);
inline xSortIdStruct Letters =
    Sort("Letters", 1, xSyntype, &xSrtR_SDL_Character, &xSrtR_SDL_Character, 'a', 'e');
// Arrays indexed by them.
inline xSortIdStruct ByRange = Sort("ByRange", 5 * 4, xArray, &xSrtR_SDL_Integer, &Range);
inline xSortIdStruct ByLetter = Sort("ByLetter", 5 * 4, xArray, &xSrtR_SDL_Integer, &Letters);

// Powersets of Color, of Range and of Character.
inline xSortIdStruct Colors = Sort("Colors", 4, xPowerSet, &Color);
inline xSortIdStruct Ranges = Sort("Ranges", 4, xPowerSet, &Range);
inline xSortIdStruct Chars = Sort("Chars", 16, xPowerSet, &xSrtR_SDL_Character);
inline xSortIdStruct LetterSet = Sort("LetterSet", 4, xPowerSet, &Letters);

// Inherits Integer.
inline xSortIdStruct Count = Sort("Count", 4, xInherits, &xSrtR_SDL_Integer);

// Link: a record {v, next} and a ref to it.
struct LinkValue {
  SDL_Integer v;
  LinkValue *next;
};
inline xSortIdStruct Link = Sort("Link", sizeof(LinkValue), xStruct);
inline xSortIdStruct LinkRef = Sort("LinkRef", sizeof(void *), xRef, &Link);
inline xVarIdStruct Link_v = Comp(Link, "v", &xSrtR_SDL_Integer, offsetof(LinkValue, v));
inline xVarIdStruct Link_next = Comp(Link, "next", &LinkRef, offsetof(LinkValue, next));

// A kind without a generic text: the HEX form.
inline xSortIdStruct Raw = Sort("Raw", 4, static_cast<xSortKind>(1));

// Nest: a sort whose own write function writes itself again inside
// parentheses, one level deeper each time.
inline int NestDepth = 0;
inline xSortIdStruct *NestSort = nullptr;
inline char *WriteNest(void *Value) {
  static std::string Texts[64];
  int D = NestDepth++;
  std::string Inner = xWriteSort(Value, NestSort);
  Texts[D] = "(" + Inner + ")";
  NestDepth--;
  return Texts[D].data();
}
inline xSortIdStruct Nest = [] {
  xSortIdStruct S = Sort("Nest", 4, xString);
  S.WriteFunc = WriteNest;
  return S;
}();

inline void Register() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  xIdNode Nodes[] = {
      &Pkg.Id,      &Color.Id,      &Red.Id,         &Green.Id,     &Blue.Id,     &Small.Id,
      &One.Id,      &Two.Id,        &Three.Id,       &XYZ.Id,       &XYZ_x.Id,    &XYZ_y.Id,
      &XYZ_z.Id,    &XYZ_zP.Id,     &Opt1.Id,        &Opt1_a.Id,    &Opt1_aP.Id,  &Opt1_b.Id,
      &AltTag.Id,   &AltTag_num.Id, &AltTag_text.Id, &Alt.Id,       &Alt_P.Id,    &Alt_num.Id,
      &Alt_text.Id, &Uni.Id,        &Uni_P.Id,       &Uni_num.Id,   &Uni_text.Id, &ByBool.Id,
      &ByColor.Id,  &Three3.Id,     &Range.Id,       &Letters.Id,   &ByRange.Id,  &ByLetter.Id,
      &Colors.Id,   &Ranges.Id,     &Chars.Id,       &LetterSet.Id, &Count.Id,    &Link.Id,
      &Link_v.Id,   &Link_next.Id,  &LinkRef.Id,     &Raw.Id,       &Nest.Id};
  for (xIdNode N : Nodes) xInsertIdNode(N);
  NestSort = &Nest;
}

} // namespace vs
