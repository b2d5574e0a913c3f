// The validation coordination Coord_PT of Q2931ssNetVal_BT in the package
// tree: a subtype of the coordination whose Established takes the 19
// requests into transitions of its own and asks its super state for every
// other signal; its other states are all the super type's.
#include "q2931/packages/coordnetval.h"
#include "tests/q2931/value_requests.h"
#include "tests/q2931/packages/pkg_fixture.h"

namespace {

int IndexOf(const xPrsIdStruct &P, const xSignalIdStruct &S) {
  for (int I = 0; I < P.SignalSetLength; ++I)
    if (P.SignalSet[I] == &S) return I;
  return -1;
}

TEST_F(PackageTest, ValidationCoordinationIsASubtypeOfTheCoordination) {
  xPrsIdStruct &V = yPrsR_z_Q2931ssTypes_00A1_coord_pt;
  xPrsIdStruct &C = yPrsR_z_Q2931ssTypes_0042N_coord_pt;
  EXPECT_EQ(V.Id.Parent, &yBloR_z_Q2931ssTypes_00A_q2931ssnetval_bt.Id);
  EXPECT_EQ(V.Super, &C);
  EXPECT_EQ(ChildNames(&yBloR_z_Q2931ssTypes_00A_q2931ssnetval_bt.Id),
            (std::vector<std::string>{"whatUsage", "Coord_PT", "-"}));
  EXPECT_EQ(ChildNames(&V.Id), (std::vector<std::string>{"Idle", "Established", "AwaitEstablish",
                                                         "Unconnected", "*"}));
  ASSERT_EQ(V.SignalSetLength, C.SignalSetLength);

  // The 19 requests enter transitions 1 to 19 at symbols 1, 5, ... 73; the
  // super type's Established takes all of them at one entry of its own.
  const xStateIdStruct &E = yStaR_z_Q2931ssTypes_00A1_coord_pt_Established;
  EXPECT_EQ(E.SuperState, &yStaR_z_Q2931ssTypes_0042N_coord_pt_Established);
  int Entry = 1;
  for (const xSignalIdStruct *R : yValidationRequests) {
    const int I = IndexOf(V, *R);
    ASSERT_GE(I, 0) << R->Id.Name;
    EXPECT_EQ(E.SignalHandlArray[I], xActionInput) << R->Id.Name;
    EXPECT_EQ(E.InputRef[I], Entry) << R->Id.Name;
    Entry += 4;
  }
  const int Data = IndexOf(V, ySigR_z_Q2931ssInterface_06_aal_data_ind);
  ASSERT_GE(Data, 0);
  EXPECT_EQ(E.SignalHandlArray[Data], xActionSuper);
  for (const xStateIdStruct *S : {&yStaR_z_Q2931ssTypes_00A1_coord_pt_Idle,
                                  &yStaR_z_Q2931ssTypes_00A1_coord_pt_AwaitEstablish,
                                  &yStaR_z_Q2931ssTypes_00A1_coord_pt_Unconnected})
    for (int I = 0; I < V.SignalSetLength; ++I)
      EXPECT_EQ(S->SignalHandlArray[I], xActionSuper) << S->Id.Name << " " << I;
}

} // namespace
