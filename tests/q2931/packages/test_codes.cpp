// The code-point table and the field tables of the message coding: values,
// declaration positions, the two sets, and the literal <-> code tables
// against the literals of the sorts they code.
#include <cctype>
#include <set>

#include "q2931/packages/q2931codes.h"
#include "tests/q2931/packages/pkg_fixture.h"

namespace {

using enum xQ2931CodePoint;

// Reads the two-character position of a code point as a base-36 number, so that positions can be
// compared and counted as integers. "1L" gives 1 * 36 + 21 = 57 and "8N" gives 8 * 36 + 23 = 311.
// Index must hold two characters from Digits; a lower-case letter is not found there and yields a
// meaningless number.
int Base36(const char *Index) {
  const std::string Digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return static_cast<int>(Digits.find(Index[0]) * 36 + Digits.find(Index[1]));
}

TEST_F(PackageTest, CodePointsHoldTheirBitLiteralsInBothSets) {
  for (int K = 0; K < xQ2931CodePointCount; ++K) {
    const xQ2931CodePointEntry &E = xQ2931CodePoints[K];
    SCOPED_TRACE(E.Name);
    // Nine characters are the leading L and one for each of the eight bits.
    ASSERT_EQ(std::strlen(E.Bits), 9u);
    EXPECT_EQ(E.Bits[0], 'L');
    // Both sets keep their octets in table order, so the same K picks a code point in the table
    // and in either set.
    EXPECT_EQ(yCodes_z_Q2931ssTypes_0042N.Octet[K], E.Value);
    EXPECT_EQ(yCodes_z_Q2931ssTypes_0059.Octet[K], E.Value);
  }
  EXPECT_EQ(xQ2931Code(yCodes_z_Q2931ssTypes_0042N, csetupmsgid), 0x05);
  EXPECT_EQ(xQ2931Code(yCodes_z_Q2931ssTypes_0059, csetupmsgid), 0x05);
}

TEST_F(PackageTest, CodePointsOccupyPositions1LTo8NBut4Y77And7Y) {
  std::set<int> Positions;
  // Inserting into a set collapses repeated positions, so its size counts distinct ones; the
  // strict comparison at the end of the test is what rules out a repeat.
  for (const xQ2931CodePointEntry &E : xQ2931CodePoints) Positions.insert(Base36(E.Index));
  EXPECT_EQ(Positions.size(), 252u);
  EXPECT_EQ(*Positions.begin(), Base36("1L"));
  EXPECT_EQ(*Positions.rbegin(), Base36("8N"));
  // From 57 to 311 there are 255 positions; leaving out 4Y (178), 77 (259) and 7Y (286) gives the
  // 252 counted above.
  for (const char *Gap : {"4Y", "77", "7Y"}) EXPECT_EQ(Positions.count(Base36(Gap)), 0u) << Gap;
  // Declaration order is ascending position order.
  for (int K = 1; K < xQ2931CodePointCount; ++K)
    EXPECT_LT(Base36(xQ2931CodePoints[K - 1].Index), Base36(xQ2931CodePoints[K].Index));
}

TEST_F(PackageTest, CodePointsWhoseValuesTheCodingDependsOn) {
  struct Case {
    xQ2931CodePoint Cp;
    const char *Name;
    int Value;
  };
  const Case Cases[] = {
      {cq2931protocoldiscriminator, "cq2931protocoldiscriminator", 0x09},
      {cmessageactionindicator, "cmessageactionindicator", 0x82},
      {cienotsignificant, "cienotsignificant", 0x86},
      {ciesignificantdiscardproceed, "ciesignificantdiscardproceed", 0x91},
      {ccbrn64k, "ccbrn64k", 0x80},
      {ccbrn8k, "ccbrn8k", 0x81},
      {cisoiectr9577, "cisoiectr9577", 0x10},
      {cuserspecifieduil3pid, "cuserspecifieduil3pid", 0x10},
      {cprivatenumberingplan, "cprivatenumberingplan", 0x21},
      {coddnumberofaddresssignals, "coddnumberofaddresssignals", 0x08},
      {cevennumberofaddresssignals, "cevennumberofaddresssignals", 0x00},
      {cissusceptibletoclipping, "cissusceptibletoclipping", 0x00},
      {cnotsusceptibletoclipping, "cnotsusceptibletoclipping", 0x20},
      {cbroadbandbearercapabiltiyieid, "cbroadbandbearercapabiltiyieid", 0x5E},
      {cisdnnumberingplane164, "cisdnnumberingplane164", 0x01},
      {ccallreferenceflagfalse, "ccallreferenceflagfalse", 0x00},
      {cremoteoperationsprotocol, "cremoteoperationsprotocol", 0x11},
  };
  for (const Case &C : Cases) {
    // The enumerator's value serves as the row number. Comparing the name ties the two together: a
    // row added to the table without its enumerator would show up here as a wrong name.
    EXPECT_STREQ(xQ2931CodePoints[static_cast<int>(C.Cp)].Name, C.Name);
    EXPECT_EQ(xQ2931Code(yCodes_z_Q2931ssTypes_0042N, C.Cp), C.Value) << C.Name;
  }
  // Masks with bits H down to L set.
  for (int K = 0; K < xQ2931CodePointCount; ++K) {
    const std::string Name = xQ2931CodePoints[K].Name;
    if (Name.size() != 4 || Name.rfind("cm", 0) != 0 || !std::isdigit(Name[2])) continue;
    const int High = Name[2] - '0', Low = Name[3] - '0';
    // Bits are counted from 1. High 7 and Low 5 give 0x7F with the low four bits (0x0F) taken out,
    // which is 0x70; High equal to Low leaves a single bit.
    const int Mask = ((1 << High) - 1) & ~((1 << (Low - 1)) - 1);
    EXPECT_EQ(xQ2931CodePoints[K].Value, Mask) << Name;
  }
}

// The code point of a literal is named c and the literal in lower case;
// the F5 flow codes put fwd or bwd between the two. The AAL type tag, the
// Boolean odd/even indicator and unknownMsgId are named otherwise.
TEST_F(PackageTest, FieldTablesNameEachLiteralsCodePoint) {
  for (int F = 0; F < xQ2931FieldCount; ++F) {
    const xQ2931FieldTable &T = xQ2931Fields[F];
    SCOPED_TRACE(T.Name);
    const auto Field = static_cast<xQ2931Field>(F);
    // Handled before Sort->Family is looked at, since the two entries of this field belong to the
    // Boolean values and not to a literal list.
    if (Field == xQ2931Field::OddEvenIndicator) {
      EXPECT_EQ(T.Count, 2); // false (even), true (odd)
      continue;
    }
    ASSERT_NE(T.Sort->Family, nullptr);
    // Codes has one entry per literal, indexed by the literal's number. The counts must agree
    // because the loop below reads Codes and Literals side by side.
    EXPECT_EQ(T.Count, T.Sort->Family->LiteralCount);
    if (Field == xQ2931Field::AALType) continue;
    // The forward and backward fields code the same literals to different octets, so the direction
    // has to be part of the name: percent1 is looked for as cfwdpercent1 or cbwdpercent1.
    const std::string Between = Field == xQ2931Field::FwdOAMF5FlowIndicator   ? "fwd"
                                : Field == xQ2931Field::BwdOAMF5FlowIndicator ? "bwd"
                                                                              : "";
    for (int L = 0; L < T.Count; ++L) {
      std::string Expected = "c" + Between + T.Sort->Family->Literals[L].Id.Name;
      for (char &Ch : Expected)
        Ch = static_cast<char>(std::tolower(static_cast<unsigned char>(Ch)));
      // none marks a literal without a code and is sorted out before Codes[L] is used as a row
      // number. Just the four names listed may lack a code; a further literal mapped to none fails
      // here.
      if (T.Codes[L] == none) {
        EXPECT_TRUE(Expected == "cunknownmsgid" || Expected == "cmsgainotsignificant" ||
                    Expected == "cieaireserved" || Expected == "cieainotsignificant")
            << Expected;
        continue;
      }
      EXPECT_EQ(xQ2931CodePoints[static_cast<int>(T.Codes[L])].Name, Expected);
    }
  }
}

TEST_F(PackageTest, FieldTablesTranslateBothWays) {
  // One set is enough for the translation tests, as the first test requires both sets to hold the
  // same octets.
  const xQ2931CodeSet &S = yCodes_z_Q2931ssTypes_0042N;
  struct Case {
    xQ2931Field Field;
    SDL_Integer Literal;
    int Code;
  };
  const Case Cases[] = {
      {xQ2931Field::MessageType, z_AppQ2931ss_0002_setupmsgid, 0x05},
      {xQ2931Field::MessageType, z_AppQ2931ss_000D_addpartymsgid, 0x80},
      {xQ2931Field::MessageType, z_AppQ2931ss_0009_facilitymsgid, 0x62},
      {xQ2931Field::CallState, z_AppQ2931ss_0YC_overlapreceiving, 0x19},
      {xQ2931Field::CallState, z_AppQ2931ss_0YE_restartstate, 0x3E},
      {xQ2931Field::CBRRate, z_AppQ2931ss_03B_cbrn8k, 0x81},
      {xQ2931Field::SusceptibilityToClipping, z_AppQ2931ss_0G1_notsusceptibletoclipping, 0x20},
      {xQ2931Field::EndpointState, z_AppQ2931ss_1G5_activepartystate, 0x0A},
      {xQ2931Field::OddEvenIndicator, SDL_True, 0x08},
      {xQ2931Field::OddEvenIndicator, SDL_False, 0x00},
      {xQ2931Field::BwdOAMF5FlowIndicator, z_AppQ2931ss_1L2_percent1, 0x04},
      {xQ2931Field::FwdOAMF5FlowIndicator, z_AppQ2931ss_1L2_percent1, 0x40},
      {xQ2931Field::IEActionIndicator, z_IntQ2931ss_23_ieaidiscardmsgandignore, 0x05},
      {xQ2931Field::AALType, z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues, 0x10},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(xQ2931FieldOf(C.Field).Name);
    EXPECT_EQ(xQ2931CodeOfLiteral(S, C.Field, C.Literal), C.Code);
    // The way back must give the same literal, which also shows that the code is looked up within
    // its own field: 0x80 is a message type here but would mean something else elsewhere.
    EXPECT_EQ(xQ2931LiteralOfCode(S, C.Field, static_cast<SDL_Octet>(C.Code)), C.Literal);
  }
  // Literals without a code, positions outside the sort, codes of no literal.
  EXPECT_EQ(xQ2931CodeOfLiteral(S, xQ2931Field::MessageType, z_AppQ2931ss_000J_unknownmsgid), -1);
  // The result is an int so that -1 stays apart from the octets 0 to 255; 0x00 is a real code,
  // used above for the false odd/even indicator.
  EXPECT_EQ(
      xQ2931CodeOfLiteral(S, xQ2931Field::MsgActionIndicator, z_IntQ2931ss_04_msgainotsignificant),
      -1);
  // A literal number that is too high and a negative one must both be refused instead of being
  // used to index Codes.
  EXPECT_EQ(xQ2931CodeOfLiteral(S, xQ2931Field::CallState, 15), -1);
  EXPECT_EQ(xQ2931CodeOfLiteral(S, xQ2931Field::CallState, -1), -1);
  EXPECT_EQ(xQ2931LiteralOfCode(S, xQ2931Field::MessageType, 0x00), -1);
  // 0x05 is the code of SETUP in the message type field, yet no call state has it.
  EXPECT_EQ(xQ2931LiteralOfCode(S, xQ2931Field::CallState, 0x05), -1);
  // Several literals of a field never share a code, so every table is a
  // bijection on the literals that have one.
  for (int F = 0; F < xQ2931FieldCount; ++F) {
    const xQ2931FieldTable &T = xQ2931Fields[F];
    for (SDL_Integer L = 0; L < T.Count; ++L) {
      const int Code = xQ2931CodeOfLiteral(S, static_cast<xQ2931Field>(F), L);
      if (Code < 0) continue;
      // If two literals shared a code, the lookup by code could return just one of them, and the
      // other would not get its own L back.
      EXPECT_EQ(xQ2931LiteralOfCode(S, static_cast<xQ2931Field>(F), static_cast<SDL_Octet>(Code)),
                L)
          << T.Name << " " << L;
    }
  }
}

TEST_F(PackageTest, HdlcFamilyOfTheLayer2Protocols) {
  int Count = 0;
  for (bool B : xQ2931UIL2IsHDLC) Count += B ? 1 : 0;
  // The total catches a changed flag on a protocol that the four samples below do not name.
  EXPECT_EQ(Count, 8);
  EXPECT_FALSE(xQ2931UIL2IsHDLC[z_AppQ2931ss_0L4_itutt71]);
  EXPECT_TRUE(xQ2931UIL2IsHDLC[z_AppQ2931ss_0L7_hdlcabm]);
  EXPECT_TRUE(xQ2931UIL2IsHDLC[z_AppQ2931ss_0LB_isoiec7776]);
  EXPECT_FALSE(xQ2931UIL2IsHDLC[z_AppQ2931ss_0L8_lanlogicallinkcontrol]);
}

} // namespace
