// The small procedures of the call control: whatLoc, containsCauseValue,
// omitER and trueCS, each run in a stand-in call control, unstepped and
// with a stop before every symbol.
#include "q2931/packages/whatusage.h"
#include "tests/q2931/packages/check_fixture.h"

namespace {

using CallControlProcs = CheckTest;
using CS = z_AppQ2931ss_0Y_callstate;

TEST_F(CallControlProcs, WhatLocNamesNoSideAndTheTrunk) {
  // 3 differs from the zero that Loc starts with, so the number found afterwards must have been
  // taken from the configuration.
  Rec.config.trunkNumber = 3;
  for (bool Stepping : {false, true}) {
    z_AppQ2931ss_1W_location Loc{};
    RunFrame(yFrame_whatLoc(P, &Loc), Stepping);
    EXPECT_EQ(Loc.locside, z_AppQ2931ss_1X6_nolocation);
    EXPECT_EQ(Loc.trunkNumber, 3);
  }
}

TEST_F(CallControlProcs, ContainsCauseValue) {
  // The three entries have the values 31, 30 and 30: one match at the first entry, one that comes
  // later and twice, and for 41 none.
  Message M(z_AppQ2931ss_000C_statusmsgid);
  AddCause(M.M, 1, 31);
  AddCause(M.M, 2, 30);
  AddCause(M.M, 5, 30);
  M.M.ies.causes.IsAssigned = 1; // held, as a process variable's value is
  struct Case {
    bool Present;
    int Value;
    bool Found;
  };
  // A message without causes (an absent field that holds entries is not
  // built: copies keep such entries that no release frees).
  Message None(z_AppQ2931ss_000C_statusmsgid);
  for (const Case &C :
       {Case{true, 30, true}, Case{true, 31, true}, Case{true, 41, false}, Case{false, 30, false}})
    for (bool Stepping : {false, true}) {
      SDL_Boolean Found = SDL_False;
      const int32_t *Cov = yPrdR_z_Q2931ssTypes_0042V15_containscausevalue.CoverageArray;
      // Coverage counters run on from one run to the next, so only the rise since this point
      // belongs to the run below.
      const int32_t Walked = Cov[8];
      RunFrame(yFrame_containsCauseValue(C.Present ? M.M : None.M, C.Value, &Found), Stepping);
      EXPECT_EQ(Found != SDL_False, C.Found) << C.Value;
      // 41 is looked for in all three entries; 31 is the first.
      if (C.Present && C.Value == 41) {
        // The counter of symbol 8 rises once per entry unstepped and twice per entry when stepped,
        // so three entries give 3 and 6. A search that stopped early would give less.
        EXPECT_EQ(Cov[8] - Walked, Stepping ? 6 : 3);
      }
    }
}

TEST_F(CallControlProcs, OmitERCopiesAllButTheEndpointReference) {
  Message M(z_AppQ2931ss_000G_droppartymsgid);
  M.M.callReference = yMake_z_AppQ2931ss_01_callreference(SDL_True, 9);
  AddCause(M.M, 1, 31);
  SetNotification(M.M, {1, 2});
  SetER(M.M, true, 7);
  // Built on its own rather than from M, so that it holds no trace of the endpoint reference 7.
  Message Expected(z_AppQ2931ss_000G_droppartymsgid);
  Expected.M.callReference = M.M.callReference;
  AddCause(Expected.M, 1, 31);
  SetNotification(Expected.M, {1, 2});
  for (bool Stepping : {false, true}) {
    Message Out;
    RunFrame(yFrame_omitER(M.M, &Out.M), Stepping);
    EXPECT_EQ(TextOf(&Out.M, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
              TextOf(&Expected.M, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage));
    // The presence flag is what marks the element as absent, so it is tested apart from the text.
    EXPECT_FALSE(Out.M.ies.endpointReferencePresent);
  }
  // Without an endpoint reference: the same message.
  Message Out;
  RunFrame(yFrame_omitER(Expected.M, &Out.M), false);
  EXPECT_EQ(TextOf(&Out.M, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
            TextOf(&Expected.M, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage));
}

TEST_F(CallControlProcs, TrueCSSwapsFourPairsOnTheUserSide) {
  const std::pair<CS, CS> Pairs[] = {
      {z_AppQ2931ss_0Y1_callinitiated, z_AppQ2931ss_0Y5_callpresent},
      {z_AppQ2931ss_0Y3_outgoingcallproceeding, z_AppQ2931ss_0Y8_incomingcallproceeding},
      {z_AppQ2931ss_0Y4_calldelivered, z_AppQ2931ss_0Y6_callreceived},
      {z_AppQ2931ss_0YA_releaserequest, z_AppQ2931ss_0YB_releaseindication}};
  struct Usage {
    xBlockIdStruct *Type;
    xPrdIdNode *Virtual;
    bool User;
  };
  const Usage Usages[] = {
      {&yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt, yVirt_z_Q2931ssTypes_008_q2931ssnetsim_bt,
       false},
      {&yBloR_z_Q2931ssTypes_006_q2931ssnet_bt, yVirt_z_Q2931ssTypes_006_q2931ssnet_bt, false},
      {&yBloR_z_Q2931ssTypes_009_q2931ssusersim_bt, yVirt_z_Q2931ssTypes_009_q2931ssusersim_bt,
       true},
      {&yBloR_z_Q2931ssTypes_007_q2931ssuser_bt, yVirt_z_Q2931ssTypes_007_q2931ssuser_bt, true}};
  // Taken from the type itself, so the loop covers each call state, paired or not.
  const int States = ySrtR_z_AppQ2931ss_0Y_callstate.Family->LiteralCount;
  for (const Usage &U : Usages) {
    // trueCS is given only the state; which side it is on must come from the block its process
    // runs in.
    InBlockOf(*U.Type, U.Virtual);
    for (CS Cs = 0; Cs < States; ++Cs) {
      CS Expected = Cs;
      for (const auto &[A, B] : Pairs) {
        // Both tests look at Cs, not at Expected. For callInitiated the first sets callPresent and
        // the second does not fire; testing Expected would swap it straight back.
        if (U.User && Cs == A) Expected = B;
        if (U.User && Cs == B) Expected = A;
      }
      CS Result = -1, Twice = -1;
      // Even states run stepped and odd ones unstepped, which covers both ways without doubling
      // the runs.
      RunFrame(yFrame_trueCS(Cs, &Result), Cs % 2 == 0);
      EXPECT_EQ(Result, Expected) << U.Type->Id.Name << " " << Cs;
      // The swap is its own inverse, and unpaired states stay as they are, so a second pass must
      // give back the starting state on either side.
      RunFrame(yFrame_trueCS(Result, &Twice), false);
      EXPECT_EQ(Twice, Cs);
      // On the user side xPeerCallState must give the same swap as trueCS.
      EXPECT_EQ(xPeerCallState(Cs), U.User ? Expected : xPeerCallState(Cs));
    }
  }
}

} // namespace
