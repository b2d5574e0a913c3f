// NOTIFY: to the calling side from a party's leg; from the calling side to
// the leg of its own endpoint, or, with Endpoint_Reference_Missing on, to
// the leg of every party.
#include <gtest/gtest.h>

#include <vector>

#include "tests/q2971/netap/nap_fixture.h"

using namespace naptest;

namespace {

yActiveCall Party(int In, SDL_Integer Er, bool Ptmp) {
  return yMake_z_Q2971Types_000051B_activecall(PeerPId(In), PeerPId(CC1), 5, Er, TrunkA, TrunkB,
                                               Ptmp ? SDL_True : SDL_False);
}

void Notify(int From, SDL_Integer Er, SDL_Integer Side) {
  FromPeer<yPDef_z_Q2971Interface_2O_notify_ind>(From, ySigR_z_Q2971Interface_2O_notify_ind,
                                                 [&](auto &S) {
                                                   S.Param1.call_reference = 5;
                                                   S.Param1.endpoint_reference = Er;
                                                   yDef_z_Q2971Interface_4H_location(&S.Param2);
                                                   S.Param2.cr = 5;
                                                   S.Param2.er = Er;
                                                   S.Param2.locside = Side;
                                                   S.Param2.sigid = z_Q2971Interface_4EI_notfid;
                                                 });
}

TEST_F(NetAPTest, ANotifyGoesToTheOtherSide) {
  struct Case {
    const char *What;
    bool TPOn;
    int From;
    SDL_Integer Er, Side;
    Log Got;
  };
  const Case Cases[] = {
      {"from a party's leg", false, CC2, 1, In, {"CC1: notify_req((. 5, 1 .))"}},
      {"from the calling side", false, CC1, 2, Out, {"CC3: notify_req((. 5, 2 .))"}},
      {"from the calling side for no party", false, CC1, 9, Out, {}},
      // The leg without point-to-multipoint gets it without endpoint.
      {"to every party",
       true,
       CC1,
       1,
       Out,
       {"CC2: notify_req((. 5, 1 .))", "CC3: notify_req((. 5, 2 .))",
        "CC4: notify_req((. 5, -1 .))"}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Restore();
    SetACS({Party(CC2, 1, true), Party(CC3, 2, true), Party(CC4, 3, false)});
    if (C.TPOn) {
      Entry E{};
      yDef_z_Q2971Interface_4C_tpdbentry(&E);
      E.ltp = 13; // Endpoint_Reference_Missing_TP
      E.loc.cr = 5;
      E.loc.er = -1;
      E.loc.locside = z_Q2971Interface_4D8_nolocation;
      E.loc.sigid = z_Q2971Interface_4EI_notfid;
      E.bool_ = SDL_True;
      AddTP(E);
    }
    Take();
    Notify(C.From, C.Er, C.Side);
    EXPECT_EQ(Take(), C.Got);
  }
  // The incoming side's NOTIFY of a call that the table does not hold.
  Restore();
  Notify(CC2, 1, In);
  EXPECT_EQ(Take(), Log{});
}

} // namespace
