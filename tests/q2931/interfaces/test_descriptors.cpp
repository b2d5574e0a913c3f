// The sort descriptors of every data package, checked against the rules of
// the families: what owns storage names a free function, components lie
// inside the value in declaration order with each Present flag after its
// component, a choice's tag has a literal per alternative, a syntype is
// stored as its root sort, list sorts name their element and their text
// functions.
#include "tests/q2931/q2931_fixture.h"

namespace {

// Walks two levels of the symbol table, the packages and their direct children, following the Suc
// chains. A sort nested deeper in a package is not reached, and the package Predefined is passed
// over.
std::vector<xSortIdNode> AllGeneratedSorts() {
  std::vector<xSortIdNode> R;
  for (xIdNode P = xSymbolTableIdRec.Id.First; P != nullptr; P = P->Suc) {
    if (P->EC != xPackageEC || std::string(P->Name) == "Predefined") continue;
    for (xIdNode N = P->First; N != nullptr; N = N->Suc)
      if (N->EC == xSortEC) R.push_back(xDesc<xSortIdStruct>(N));
  }
  return R;
}

// The free function is the sole mark of ownership in these checks.
bool Owns(xSortIdNode S) { return S->FreeFunc != nullptr; }

// The rules are picked by SortType. An EXPECT failure lets the pass go on, but an ASSERT failure
// leaves the test, so sorts later in the list then stay unchecked.
TEST(Descriptors, EveryGeneratedSortFollowsItsFamily) {
  std::vector<xSortIdNode> All = AllGeneratedSorts();
  // The sum is 170. A sort added to or removed from a package has to be matched here.
  EXPECT_EQ(All.size(), 103u + 4u + 43u + 13u + 1u + 3u + 3u);
  for (xSortIdNode S : All) {
    SCOPED_TRACE(S->Id.Name);
    EXPECT_EQ(S->Id.EC, xSortEC);
    EXPECT_EQ(S->TestFunc, nullptr);
    switch (S->SortType) {
      // CompOrFatherSort must already be the root, while IndexSort may be a further syntype as
      // long as its chain ends at the same root. With Family null, literals and components have to
      // be looked up through the root.
      case xSyntype: {
        xSortIdNode Root = S->CompOrFatherSort;
        ASSERT_NE(Root, nullptr);
        ASSERT_NE(S->IndexSort, nullptr);
        EXPECT_NE(Root->SortType, xSyntype);
        EXPECT_EQ(xRootSort(S->IndexSort), Root);
        EXPECT_EQ(S->SortSize, Root->SortSize);
        EXPECT_EQ(Owns(S), Owns(Root));
        EXPECT_EQ(S->Family, nullptr);
        // Bounds are set only for a syntype of Boolean, 0 to 1; with another root both have to be
        // 0.
        const bool Boolean = Root == &xSrtR_SDL_Boolean;
        EXPECT_EQ(S->LowValueInSubrange, 0);
        EXPECT_EQ(S->HighValueInSubrange, Boolean ? 1 : 0);
        break;
      }
      case xEnum: {
        ASSERT_NE(S->Family, nullptr);
        EXPECT_EQ(S->SortSize, sizeof(SDL_Integer));
        EXPECT_FALSE(Owns(S));
        for (int32_t I = 0; I < S->Family->LiteralCount; ++I)
          EXPECT_EQ(S->Family->Literals[I].Id.Parent, &S->Id);
        break;
      }
      case xStruct:
      case xChoice: {
        const xSortFamily &F = *S->Family;
        ASSERT_GT(F.ComponentCount, 0);
        bool AnyOwns = false;
        // End is the first byte after the previous struct component. A gap for alignment passes
        // the check against it, an overlap or a changed order fails.
        size_t End = 0;
        for (int32_t I = 0; I < F.ComponentCount; ++I) {
          const xVarIdStruct &C = F.Components[I];
          EXPECT_EQ(C.Id.Parent, &S->Id);
          EXPECT_LE(C.Offset + xRootSort(C.TypeNode)->SortSize, S->SortSize) << C.Id.Name;
          // A synthesized component is the flag of the one just before it, as causesPresent is for
          // causes. The ASSERT guards the I - 1 access, and it also means that a choice's tag at
          // index 0 must be an ordinary variable.
          if (C.Id.EC == xSynthesizedVariableEC) {
            ASSERT_GT(I, 0);
            EXPECT_EQ(std::string(C.Id.Name), std::string(F.Components[I - 1].Id.Name) + "Present");
            EXPECT_EQ(C.TypeNode, &xSrtR_SDL_Boolean);
          } else {
            EXPECT_EQ(C.Id.EC, xVariableEC);
            AnyOwns |= Owns(C.TypeNode);
          }
          if (S->SortType == xStruct) {
            EXPECT_GE(C.Offset, End) << C.Id.Name;
            End = C.Offset + xRootSort(C.TypeNode)->SortSize;
          }
        }
        // Ownership has to agree both ways: a component's storage would leak without a free
        // function here, and a free function with no owning component fails too.
        EXPECT_EQ(Owns(S), AnyOwns);
        if (S->SortType == xChoice) {
          EXPECT_STREQ(F.Components[0].Id.Name, "Present");
          EXPECT_EQ(F.Components[0].Offset, 0u);
          xSortIdNode Tag = F.Components[0].TypeNode;
          EXPECT_EQ(Tag->SortType, xEnum);
          EXPECT_EQ(Tag->Family->Operators, nullptr);
          EXPECT_EQ(Tag->Family->LiteralCount, F.ComponentCount - 1);
          // The alternatives start at index 1 and overlay each other, so index 2 onward is
          // compared with it. With four components the tag needs three literals.
          for (int32_t I = 2; I < F.ComponentCount; ++I)
            EXPECT_EQ(F.Components[I].Offset, F.Components[1].Offset);
          // The tag sort is registered right after the choice.
          EXPECT_EQ(S->Id.Suc, &Tag->Id);
        }
        EXPECT_EQ(S->ReadFunc, nullptr);
        EXPECT_EQ(S->WriteFunc, nullptr);
        break;
      }
      case xString:
      case xBag: {
        ASSERT_NE(S->CompOrFatherSort, nullptr);
        EXPECT_NE(S->ReadFunc, nullptr);
        EXPECT_NE(S->WriteFunc, nullptr);
        EXPECT_TRUE(Owns(S));
        // The list value has the same size for any element, since the elements lie in nodes; the
        // sum below checks that an element placed at DataOffset fits its node.
        EXPECT_EQ(S->SortSize, sizeof(xListValue));
        EXPECT_EQ(
            S->Family->DataOffset + xRootSort(S->CompOrFatherSort)->SortSize <= S->Family->NodeSize,
            true);
        EXPECT_EQ(S->Id.First, nullptr);
        break;
      }
      default:
        ADD_FAILURE() << "unexpected kind " << S->SortType;
    }
  }
}

// The family test compares descriptors with one another, so a free function missing from a
// component and its struct alike would pass there. This table fixes the expected answer per sort.
TEST(Descriptors, OwnershipOfTheMessageSorts) {
  struct Case {
    xSortIdStruct &Sort;
    bool Owns;
  } Cases[] = {
      {ySrtR_z_AppQ2931ss_01_callreference, false},
      {ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters, true},
      {ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor, false},
      {ySrtR_z_AppQ2931ss_0I_broadbandbearercapability, false},
      {ySrtR_z_AppQ2931ss_0K_broadbandhighlayerinformation, true},
      {ySrtR_z_AppQ2931ss_0P_userinformationlayer2protocol, false},
      {ySrtR_z_AppQ2931ss_0T_standardizeduil3p, true},
      {ySrtR_z_AppQ2931ss_0V_userinformationlayer3protocol, true},
      {ySrtR_z_AppQ2931ss_0W_broadbandlowlayerinformation, true},
      {ySrtR_z_AppQ2931ss_11_partynumbercontents, true},
      {ySrtR_z_AppQ2931ss_17_presentationscreening, false},
      {ySrtR_z_AppQ2931ss_1A_cause, true},
      {ySrtR_z_AppQ2931ss_1E_connectionidentifier, false},
      {ySrtR_z_AppQ2931ss_1Q_transitnetworkselection, true},
      {ySrtR_z_AppQ2931ss_1U_informationelements, true},
      {ySrtR_z_AppQ2931ss_1W_location, false},
      {ySrtR_z_AppQ2931ss_2Q_notificationindicator, true},
      {ySrtR_z_AppQ2931ss_2S_networkidentification, true},
      {ySrtR_z_GFPAPDU_0E_returnerrorapdu, false},
      {ySrtR_z_GFPAPDU_0H_rejectapdu, false},
      {ySrtR_z_GFPAPDU_0K_partialapdu, true},
      {ySrtR_z_GFPAPDU_0Y_phonenumber, true},
      {ySrtR_z_GFPAPDU_12_parameter, false},
      {ySrtR_z_IntQ2931ss_6_msgerror, true},
      {ySrtR_z_IntQ2931ss_A_checkresulttypestatus, false},
      {ySrtR_z_IntQ2931ss_C_aalbitdata, true},
      {ySrtR_z_SAAL_0_pcocont, true},
      {ySrtR_z_Q2931ss_2_aalrelease, false},
  };
  for (const Case &C : Cases) EXPECT_EQ(Owns(&C.Sort), C.Owns) << C.Sort.Id.Name;
  EXPECT_EQ(ySrtR_z_AppQ2931ss_1U_informationelements.FreeFunc,
            yFree_z_AppQ2931ss_1U_informationelements);
  // A phone number is released by the called party number's function, so a change to that function
  // affects both sorts.
  EXPECT_EQ(ySrtR_z_GFPAPDU_0Y_phonenumber.FreeFunc, yFree_z_AppQ2931ss_12_calledpartynumber);
  // Root and direct parent differ here: CompOrFatherSort goes straight to Charstring, while
  // IndexSort keeps the step in between, IA5String.
  EXPECT_EQ(ySrtR_z_AppQ2931ss_2S_networkidentification.CompOrFatherSort, &xSrtR_SDL_Charstring);
  EXPECT_EQ(ySrtR_z_AppQ2931ss_2S_networkidentification.IndexSort, &xSrtR_SDL_IA5String);
  EXPECT_EQ(ySrtR_z_AppQ2931ss_1B_causes.WriteFunc, yWri_z_AppQ2931ss_1B_causes);
  EXPECT_EQ(ySrtR_z_IntQ2931ss_8_erset.CompOrFatherSort, &ySrtR_z_AppQ2931ss_1F_endpointreference);
}

} // namespace
