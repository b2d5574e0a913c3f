// The fixture of the access point's tests: the access point back at its
// start values of the tables, nothing received, no test purpose on.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/q2971/netap/nap_system.h"

namespace naptest {

class NetAPTest : public testing::Test {
 public:
  // The tables back at their start values, nothing received, no test
  // purpose on.
  static void Restore();

 protected:
  void SetUp() override { Restore(); }
  void TearDown() override { Restore(); }
};

// alltrunks as a vector.
std::vector<SDL_Integer> Trunks();

// The literals the tests name: the trunks, their kinds, the two sides of a
// call.
constexpr SDL_Integer TrunkA = z_Q2971Interface_4I0_trunka, TrunkB = z_Q2971Interface_4I1_trunkb,
                      TrunkC = z_Q2971Interface_4I2_trunkc, NoTrunk = z_Q2971Interface_4I4_notrunk;
constexpr SDL_Integer TB = z_Q2971Interface_4K0_tb_ref_point,
                      SB = z_Q2971Interface_4K1_sb_ref_point,
                      TBNoPTMP = z_Q2971Interface_4K2_tb_ref_point_no_ptmp;
constexpr SDL_Integer Out = z_Q2971Interface_4D6_network_protocol_outgoing,
                      In = z_Q2971Interface_4D5_network_protocol_incoming;

// Where a message of call 5 comes from: endpoint Er, the side, the trunk.
inline Loc CallLoc(SDL_Integer Er, SDL_Integer Side, SDL_Integer Trunk) {
  Loc L{};
  yDef_z_Q2971Interface_4H_location(&L);
  L.cr = 5;
  L.er = Er;
  L.locside = Side;
  L.trunknr = Trunk;
  return L;
}

} // namespace naptest

// Entries of acs compared and printed in the tests, PIds by their peers'
// names.
inline bool operator==(const yActiveCall &A, const yActiveCall &B) {
  return yEq_z_Q2971Types_000051B_activecall(A, B) != 0;
}
inline void PrintTo(const yActiveCall &E, std::ostream *Out) {
  *Out << "{in " << naptest::NameOf(E.inpid) << ", out " << naptest::NameOf(E.outpid) << ", cr "
       << E.cr << ", er " << E.er << ", outtrunk " << E.outtrunk << ", intrunk " << E.intrunk
       << ", ptmp " << E.ptmpAllowed << "}";
}
