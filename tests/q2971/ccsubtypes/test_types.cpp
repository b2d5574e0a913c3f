// The two subtypes as the block type declares them: their signal sets, the
// super type and the table of virtual procedures.
#include <string>
#include <vector>

#include "tests/q2971/ccsubtypes/sub_fixture.h"

namespace {

using TypeTest = SubTest;

std::vector<std::string> SignalNames(const xPrsIdStruct &T) {
  std::vector<std::string> N;
  for (xSignalIdNode *S = T.SignalSet; *S != nullptr; ++S) N.push_back((*S)->Id.Name);
  return N;
}

// The incoming call control has CallControl_PT's 44 signals with its three
// timers before T308; the outgoing one has CallControl_PT's. Both redefine
// gen2Loc, destroySelf and resetTimers, in that order, each the procedure
// of the super type of the same name.
TEST_F(TypeTest, SignalSetsAndVirtualProcedures) {
  std::vector<std::string> Common = SignalNames(yPrsR_z_Q2971Types_00022K_callcontrol_pt);
  ASSERT_EQ(Common.size(), 44u);
  std::vector<std::string> Incoming = Common;
  const auto T308 = Incoming.begin() + (Common.size() - 5);
  ASSERT_EQ(*T308, "T308");
  Incoming.insert(T308, {"T303", "T310", "T301"});
  EXPECT_EQ(SignalNames(yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt), Incoming);
  EXPECT_EQ(SignalNames(yPrsR_z_Q2971Types_00022F_outgoingcallcontrol_pt), Common);
  for (xPrsIdStruct *T : {&yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt,
                          &yPrsR_z_Q2971Types_00022F_outgoingcallcontrol_pt}) {
    SCOPED_TRACE(T->Id.Name);
    EXPECT_EQ(T->Super, &yPrsR_z_Q2971Types_00022K_callcontrol_pt);
    std::vector<std::string> Names, Supers;
    for (xPrdIdNode *V = T->VirtPrdList; *V != nullptr; ++V) {
      Names.push_back((*V)->Id.Name);
      Supers.push_back((*V)->Super != nullptr ? (*V)->Super->Id.Name : "");
      EXPECT_EQ((*V)->Id.Parent, &T->Id);
    }
    const std::vector<std::string> Want = {"gen2Loc", "destroySelf", "resetTimers"};
    EXPECT_EQ(Names, Want);
    EXPECT_EQ(Supers, Want);
  }
}

} // namespace
