// Values of package Q2971Interface: the defaults, equality and make of the
// struct sorts, and values of each family written in the value notation and
// read back.
#include "tests/q2971/q2971_fixture.h"

namespace {

using ValueTest = Q2971Test;

TEST_F(ValueTest, DefaultGenericMessageLooksLikeASetupWithReferenceZero) {
  z_Q2971Interface_3N_genmsg G;
  // The struct is filled with 0x55 bytes first, so a field that yDef leaves alone keeps a nonzero
  // pattern and cannot pass as a chance zero.
  std::memset(&G, 0x55, sizeof G);
  yDef_z_Q2971Interface_3N_genmsg(&G);
  EXPECT_EQ(G.sigid, z_Q2971Interface_4E0_setupid);
  // Round brackets give eight words of value 0; Words{8, 0} would be the two words 8 and 0.
  EXPECT_EQ(Words(WordsOf(&G, &ySrtR_z_Q2971Interface_3N_genmsg)), Words(8, 0));
  EXPECT_EQ(Write(&G, &ySrtR_z_Q2971Interface_3N_genmsg),
            "(. setupid, 0, 0, UN0, P0, party0, no1, no1 .)");
  z_Q2971Interface_4H_location L;
  std::memset(&L, 0x55, sizeof L);
  yDef_z_Q2971Interface_4H_location(&L);
  EXPECT_EQ(Write(&L, &ySrtR_z_Q2971Interface_4H_location),
            "(. 0, 0, User_Protocol, setupid, trunkA .)");
  z_Q2971Interface_4C_tpdbentry E;
  std::memset(&E, 0x55, sizeof E);
  yDef_z_Q2971Interface_4C_tpdbentry(&E);
  // The location is nested in the entry, so its own default shows up here as an inner (. .) of
  // five fields.
  EXPECT_EQ(Write(&E, &ySrtR_z_Q2971Interface_4C_tpdbentry),
            "(. LTP_Default, (. 0, 0, User_Protocol, setupid, trunkA .), false, "
            "discard_msg_and_report, msg_discard_and_report .)");
}

TEST_F(ValueTest, EqualityComparesEveryField) {
  z_Q2971Interface_3N_genmsg A, B;
  yDef_z_Q2971Interface_3N_genmsg(&A);
  yDef_z_Q2971Interface_3N_genmsg(&B);
  EXPECT_TRUE(yEq_z_Q2971Interface_3N_genmsg(A, B));
  // One changed field is enough: everything else in B still holds the default that compared equal
  // above.
  B.cause2 = z_Q2971Interface_48V_no111;
  EXPECT_FALSE(yEq_z_Q2971Interface_3N_genmsg(A, B));

  const z_Q2971Interface_4H_location L1 =
      yMake_z_Q2971Interface_4H_location(5, -1, z_Q2971Interface_4D5_network_protocol_incoming,
                                         z_Q2971Interface_4E5_relid, z_Q2971Interface_4I1_trunkb);
  z_Q2971Interface_4H_location L2 = L1;
  // L2 differs from L1 in the trunk alone, trunkC for trunkB, and serves below as the nested
  // difference.
  L2.trunknr = z_Q2971Interface_4I2_trunkc;
  const auto E1 = yMake_z_Q2971Interface_4C_tpdbentry(
      z_Q2971Interface_4B3_ie_action_indicator_tp, L1, SDL_True, z_Q2971Interface_4F4_ie_clear_call,
      z_Q2971Interface_4G1_msg_discard);
  auto E2 = E1;
  EXPECT_TRUE(yEq_z_Q2971Interface_4C_tpdbentry(E1, E2));
  // The difference now lies one level down, so the equality of the entry has to look into loc as
  // well.
  E2.loc = L2;
  EXPECT_FALSE(yEq_z_Q2971Interface_4C_tpdbentry(E1, E2));
  // -1 is a value like another: no wildcard in the equality.
  z_Q2971Interface_4H_location L3 = L1;
  L3.cr = -1;
  EXPECT_FALSE(yEq_z_Q2971Interface_4H_location(L1, L3));
}

TEST_F(ValueTest, MakeTakesTheFieldsInOrder) {
  const auto S = yMake_z_Q2971Interface_3U_statusmsg(
      9, 4, z_Q2971Interface_488_no31, z_Q2971Interface_49F_rest1, z_Q2971Interface_4A8_noes);
  // The words show the order of the arguments: 9 and 4 stay as given, no31 is 8, REST1 is 15 and
  // NoES is 8.
  EXPECT_EQ(WordsOf(&S, &ySrtR_z_Q2971Interface_3U_statusmsg), (Words{9, 4, 8, 15, 8}));
  EXPECT_EQ(
      Write(const_cast<z_Q2971Interface_3U_statusmsg *>(&S), &ySrtR_z_Q2971Interface_3U_statusmsg),
      "(. 9, 4, no31, REST1, NoES .)");
}

// A value of each family written, then read back to the same words.
TEST_F(ValueTest, NotationRoundTrips) {
  struct Case {
    xSortIdStruct &Sort;
    Words Value;
    const char *Text;
  };
  // Value holds a literal by its number and a nested struct flattened in place. The entry in the
  // last row is nine words: 3, then 5, -1, 5, 5, 1 for the location, then 1, 4, 1.
  const Case Cases[] = {
      {ySrtR_z_Q2971Interface_4E_signaltypeid, {17}, "unknownid"},
      {ySrtR_z_Q2971Interface_48_cause_value, {31}, "no111"},
      {ySrtR_z_Q2971Interface_4B_localtestpurpose, {36}, "Backward_Cell_Rate_Not_Zero_TP"},
      {ySrtR_z_Q2971Interface_49_cs_ie, {13}, "UN25"},
      {ySrtR_z_Q2971Interface_4K_referencepointtype, {3}, "sb_ref_point_no_ptmp"},
      {ySrtR_z_Q2971Interface_4L_cr_ie, {-7}, "-7"},
      {ySrtR_z_Q2971Interface_4M_er_ie, {2147483647}, "2147483647"},
      {ySrtR_z_Q2971Interface_4N_cdpn_ie, {3}, "party3"},
      {ySrtR_z_Q2971Interface_4O_cause_ie, {20}, "no73"},
      {ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg, {12}, "(. 12 .)"},
      {ySrtR_z_Q2971Interface_3T_setupmsg, {12, 0, 3}, "(. 12, 0, party3 .)"},
      {ySrtR_z_Q2971Interface_3P_releasemsg, {5, -1, 8}, "(. 5, -1, no31 .)"},
      {ySrtR_z_Q2971Interface_3N_genmsg,
       {17, 1, 2, 16, 8, 4, 31, 20},
       "(. unknownid, 1, 2, REST2, NoES, party4, no111, no73 .)"},
      {ySrtR_z_Q2971Interface_4C_tpdbentry,
       {3, 5, -1, 5, 5, 1, 1, 4, 1},
       "(. IE_Action_Indicator_TP, (. 5, -1, Network_Protocol_Incoming, relid, trunkB .), true, "
       "ie_clear_call, msg_discard .)"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Sort.Id.Name);
    // This check is fatal because Write and ReadFrom below work on the memory of the vector by the
    // size of the sort: a row with too few words would be overrun.
    ASSERT_EQ(C.Value.size() * sizeof(SDL_Integer), C.Sort.SortSize);
    Words V = C.Value;
    EXPECT_EQ(Write(V.data(), &C.Sort), C.Text);
    // No row contains -99, so a word that reading leaves untouched fails the comparison below.
    Words Back(C.Value.size(), -99);
    {
      // Reading must also be silent: what it prints is collected here and has to be empty.
      Output Out;
      EXPECT_EQ(ReadFrom(C.Text, *Back.data(), C.Sort), 1);
      EXPECT_EQ(Out.Take(), "");
    }
    EXPECT_EQ(Back, C.Value);
  }
}

} // namespace
