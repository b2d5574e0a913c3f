// The encoder's messages read back by a standard protocol analyser: each
// message goes through text2pcap (link type 147, a user link type that the
// analyser is told carries Q.2931) and tshark, and the fields tshark finds
// are compared with what the message holds: message type, call reference,
// element identifiers and lengths, and the values of the fields. Where the
// model's coding differs from Q.2931 by design, the case says so and expects
// what tshark makes of the model's octets. Skipped when the tools are not
// installed.
#include <iterator>

#include "tests/q2931/packages/analyser.h"
#include "tests/q2931/packages/encoder_fixture.h"

namespace {

using analyser::FieldValues;

// The fields that the comparisons read, in the order tshark is asked for
// them.
const char *const Fields[] = {
    "q2931.disc",
    "q2931.call_ref_len",
    "q2931.call_ref_flag",
    "q2931.call_ref",
    "q2931.message_type",
    "q2931.message_action_indicator",
    "q2931.message_len",
    "q2931.information_element",
    "q2931.information_element.length",
    "q2931.ie_handling_instructions",
    "q2931.ie_action_indicator",
    "q2931.aal_type",
    "q2931.aal1.subtype",
    "q2931.aal1.cbr_rate",
    "q2931.aal1.multiplier",
    "q2931.aal1.structured_data_transfer_block_size",
    "q2931.aal1.forward_max_cpcs_sdu_size",
    "q2931.aal1.backward_max_cpcs_sdu_size",
    "q2931.aal1.sscs_type",
    "q2931.bearer_class",
    "q2931.atm_transfer_capability",
    "q2931.susceptibility_to_clipping",
    "q2931.user_plane_connection_configuration",
    "q2931.high_layer_information_type",
    "q2931.bband_low_layer_info.user_info_l2_proto",
    "q2931.bband_low_layer_info.mode",
    "q2931.bband_low_layer_info.window_size",
    "q2931.bband_low_layer_info.user_info_l3_proto",
    "q2931.bband_low_layer_info.default_packet_size",
    "q2931.bband_low_layer_info.packet_window_size",
    "q2931.cause.location",
    "q2931.cause.value",
    "q2931.call_state",
    "q2931.number.type",
    "q2931.number.plan",
    "q2931.number.presentation_indicator",
    "q2931.number.screening_indicator",
    "q2931.number.string",
    "q2931.party_subaddr.type_of_subaddress",
    "q2931.party_subaddr.odd_even_indicator",
    "q2931.party_subaddr.subaddress",
    "q2931.conn_id.vp_associated_signalling",
    "q2931.conn_id.preferred_exclusive",
    "q2931.conn_id.vpci",
    "q2931.conn_id.vci",
    "q2931.e2e_transit_delay.cumulative",
    "q2931.e2e_transit_delay.maximum_end_to_end",
    "q2931.qos_class_forward",
    "q2931.qos_class_backward",
    "q2931.restart_indicator",
    "q2931.transit_network_sel.type",
    "q2931.transit_network_sel.plan",
    "q2931.transit_network_sel.network_identification",
    "q2931.oam_traffic_descriptor.shaping_indicator",
    "q2931.oam_end_to_end_f5_flow",
    "q2931.oam_traffic_descriptor.management_indicator",
    "q2931.oam_traffic_descriptor.forward_f5_flow_indicator",
    "q2931.oam_traffic_descriptor.backward_f5_flow_indicator",
    "q2931.endpoint_reference.type",
    "q2931.endpoint_reference.flag",
    "q2931.endpoint_reference.identifier_value",
    "q2931.endpoint_state",
};

// Joins the encoder's fixture, which supplies the message builders, to the external tools. A test
// calls Analyse for the field values and may then call Details for the printed form of the same
// octets.
class AnalyserTest : public EncoderTest {
 protected:
  // The base fixture is set up before the tools are looked for. GTEST_SKIP returns from here, so
  // the directory is asserted only when the tools exist, and after a skip or a failed assertion
  // the framework does not run the test body.
  void SetUp() override {
    EncoderTest::SetUp();
    if (!Tools.Ready()) GTEST_SKIP() << "tshark or text2pcap not found";
    ASSERT_TRUE(Tools.HasDir());
  }

  // What tshark finds in the octets: each field's values, comma-separated.
  FieldValues Analyse(const std::vector<int> &Octets) {
    // Preset to a failure value, so that a status of 0 below can only have come from the call.
    int Status = -1;
    FieldValues V = Tools.Analyse(
        Octets, std::vector<const char *>(std::begin(Fields), std::end(Fields)), &Status);
    EXPECT_EQ(Status, 0);
    return V;
  }

  // tshark's detailed print of the octets last analysed, one trimmed line
  // each.
  std::vector<std::string> Details() {
    // Takes no octets of its own: it depends on the preceding Analyse call on the same Tools
    // object, so another Analyse in between would change what is printed.
    int Status = -1;
    std::vector<std::string> Lines = Tools.Details(&Status);
    EXPECT_EQ(Status, 0);
    return Lines;
  }

  // Shared by Analyse and Details, which is how the second finds the octets of the first. The
  // framework builds a new fixture object for each test, so nothing passes from one test to
  // another through it.
  analyser::Analyser Tools;
};

// A message and the fields tshark must find in its octets (a field not named
// here is not compared); Design names where the model's coding departs from
// Q.2931 and what the expected values then mean.
struct AnalysedMessage {
  const char *Name;
  // Writes the message type, the call reference and the elements into a message that the test has
  // just created; it must set all that the case relies on.
  std::function<void(Msg &)> Fill;
  // Values are compared as text in the form tshark prints them. A field that occurs several times
  // has its values joined by commas in message order, so "2,3" is the length of the first element
  // and then of the second.
  FieldValues Expected;
  // Null where the expected values need no explanation; otherwise it is added to the failure text
  // of every field of the case.
  const char *Design;
  // Lines of tshark's detailed print that must be there (for what it shows
  // in no field of its own).
  std::vector<std::string> Lines = {};
};

// Declared ahead because the test stands before the table that it walks.
const std::vector<AnalysedMessage> &Messages();

// Each message is built, encoded, handed to tshark and compared field by field. A wrong field does
// not stop the comparison, so one run shows all the differences of a message, while an encoding
// that does not finish ends the whole test, since its octets would mean nothing.
TEST_F(AnalyserTest, MessagesReadBack) {
  for (const AnalysedMessage &A : Messages()) {
    SCOPED_TRACE(A.Name);
    // A new message for each entry, so that no element of the one before is encoded again.
    Message M;
    A.Fill(M.M);
    const SdlCoding S = CodeSDL(M.M, false);
    ASSERT_TRUE(S.Finished);
    const FieldValues Found = Analyse(S.Octets);
    // With this environment variable set, everything tshark found is printed, which helps when
    // writing the expected values of a new entry. It does not change the comparison.
    if (std::getenv("Q2931_ANALYSER_DUMP") != nullptr)
      for (const auto &[F, V] : Found) std::printf("%s: %s = %s\n", A.Name, F.c_str(), V.c_str());
    // Walks the expected fields only, so extra fields in the output never fail a case. A field
    // that tshark did not report compares as "(none)" and gives a readable mismatch.
    for (const auto &[F, V] : A.Expected) {
      const auto At = Found.find(F);
      EXPECT_EQ(At == Found.end() ? std::string("(none)") : At->second, V)
          << F << (A.Design != nullptr ? std::string(" -- ") + A.Design : std::string());
    }
    // The detailed print is fetched only for entries that list lines.
    if (A.Lines.empty()) continue;
    const std::vector<std::string> Printed = Details();
    // The position is carried from one expected line to the next, which is what enforces their
    // order: in SETUP "Value: 300 cells/s" has to come after the forward identifier, and the
    // backward identifier after that. Other lines may stand between them. Once a line is not found
    // the position is the end, and every later line of the entry is reported too.
    auto From = Printed.begin();
    for (const std::string &L : A.Lines) {
      From = std::find(From, Printed.end(), L);
      EXPECT_NE(From, Printed.end()) << "no line \"" << L << "\" (in this order)";
    }
  }
}

// Builds the fullest message of the table, with fourteen elements. Each costs four octets of
// header besides its contents, so the expected message length is 14 * 4 + 64 = 120; changing any
// element here means changing its entry in the length list and this total as well.
std::function<void(Msg &)> Setup() {
  return [](Msg &X) {
    X.msgType = z_AppQ2931ss_0002_setupmsgid;
    X.callReference = yMake_z_AppQ2931ss_01_callreference(SDL_False, 5);
    // Chooses the AAL type 5 alternative of the union before its member is filled in below.
    // Contents: one octet for the type, three for each SDU size (identifier and two octets) and
    // two for the SSCS type, together 9.
    SetAAL(X, z_AppQ2931ss_1Y4_aaltype5parametervalues);
    auto &A = X.ies.aTMAdaptionLayerParameters.U.aALType5ParameterValues;
    A.fwdMaxCPCSSDUSize = 9188;
    A.bwdMaxCPCSSDUSize = 4000;
    // Each optional value is paired with a Present flag, which must be set along with it.
    A.fwdMaxCPCSSDUSizePresent = A.bwdMaxCPCSSDUSizePresent = SDL_True;
    A.sSCSType = z_AppQ2931ss_081_assuredsscsonsscop;
    A.sSCSTypePresent = SDL_True;
    // Different rates for the two directions, so that an exchange of forward and backward would
    // show. They are checked through the printed lines of the entry.
    SetATD(X, 300, 1);
    auto &B = SetBBC(X, z_AppQ2931ss_0D2_bcobx, z_AppQ2931ss_0G0_issusceptibletoclipping,
                     z_AppQ2931ss_0H1_pointtomultipoint);
    // These two fill octet 5a: constant bit rate is 1 and sits above the two timing bits, which
    // are 01, so the octet's low bits are 1 * 4 + 1 = 5, read back as 0x05.
    B.trafficType = z_AppQ2931ss_0E1_constantbitrate;
    B.timingRequirements = z_AppQ2931ss_0F1_endtoendtimingrequirements;
    B.trafficTypePresent = B.timingRequirementsPresent = SDL_True;
    const std::vector<int> Info = {0x01, 0x02, 0x03};
    SetBHLI(X, z_AppQ2931ss_0J1_userspecifichighlayerinformation, &Info);
    auto L = BLLI();
    // Layer 2 takes three octets (protocol, mode, window size) and layer 3 four (protocol, mode,
    // packet size, window size), which makes the length 7. Both modes appear under one tshark
    // field, hence "0x02,0x01": extended for layer 2, then normal for layer 3.
    auto &S2 = L2Std(L, z_AppQ2931ss_0L7_hdlcabm);
    S2.uIL2PMode = z_AppQ2931ss_0M1_extendedoperation;
    S2.uIL2PWindowSize = 7;
    S2.uIL2PModePresent = S2.uIL2PWindowSizePresent = SDL_True;
    auto &S3 = L3Std(L, z_AppQ2931ss_0Q0_itutx25packetlayer);
    S3.uIL3PMode = z_AppQ2931ss_0R0_normalpacksequencenumbering;
    // The packet size is coded as a power of two: 128 is 2 to the 7th, so tshark reports 7.
    S3.uIL3PDefaultPacketSize = z_AppQ2931ss_0S3_defaultpacketsize128;
    S3.uIL3PPacketWindowSize = 2;
    S3.uIL3PModePresent = S3.uIL3PDefaultPacketSizePresent = S3.uIL3PPacketWindowSizePresent =
        SDL_True;
    AddBLLI(X, L);
    SetCalled(X, z_AppQ2931ss_0Z1_internationalnumber, z_AppQ2931ss_101_isdnnumberingplane164,
              Digits("4930123"));
    SetCalledSub(X, z_AppQ2931ss_130_nsapsubaddressing, false, {0x47, 0x00, 0x05});
    // A named constant because SetCalling takes the presentation by address. With screening it
    // fills an octet of its own, so the calling number is 1 + 1 + 1 digit = 3 octets long. The
    // called number has no such octet, which is why these two fields have a single value each.
    const int Restricted = z_AppQ2931ss_151_presentationrestricted;
    SetCalling(X, z_AppQ2931ss_0Z2_nationalnumber, z_AppQ2931ss_101_isdnnumberingplane164,
               Digits("5"), &Restricted, z_AppQ2931ss_163_networkprovided);
    SetConnection(X, z_AppQ2931ss_1C1_explicitvpciindication, z_AppQ2931ss_1D0_exclusivevci, 0,
                  100);
    // The null pointer leaves out the maximum delay. Only the cumulative value is coded, an
    // identifier and two octets, hence length 3.
    SetDelay(X, 300, nullptr);
    // Only the presence of these two elements is set. The service classes are left as the new
    // message has them, and both are expected to read 0.
    X.ies.qualityOfServiceParameterPresent = SDL_True;
    X.ies.broadbandSendingCompletePresent = SDL_True;
    AddTNS(X, z_AppQ2931ss_1O1_nationalnetworkidentification, z_AppQ2931ss_1P1_carriernetworkcode,
           "123");
    SetER(X, false, 0);
  };
}

const std::vector<AnalysedMessage> &Messages() {
  // Wraps a Fill that sets only elements into one that first sets the message type and call
  // reference. The returned function captures by value because it outlives the arguments of this
  // call.
  auto Typed = [](SDL_Integer Type, bool Flag, int Value, std::function<void(Msg &)> Fill) {
    return [=](Msg &X) {
      X.msgType = Type;
      X.callReference = yMake_z_AppQ2931ss_01_callreference(Flag, Value);
      Fill(X);
    };
  };
  // Built on the first call and kept, so the reference returned stays valid while the test walks
  // it.
  static const std::vector<AnalysedMessage> M = {
      {"SETUP",
       Setup(),
       {{"q2931.disc", "0x09"},
        {"q2931.call_ref_len", "3"},
        {"q2931.call_ref_flag", "0"},
        {"q2931.call_ref", "000005"},
        {"q2931.message_type", "0x05"},
        {"q2931.message_len", "120"},
        {"q2931.information_element",
         "0x58,0x59,0x5e,0x5d,0x5f,0x70,0x71,0x6c,0x5a,0x42,0x5c,0x62,0x78,0x54"},
        {"q2931.information_element.length", "9,8,3,4,7,8,4,3,5,3,2,1,4,3"},
        // Only the endpoint reference of a SETUP asks for its instructions.
        {"q2931.ie_handling_instructions", "0,0,0,0,0,0,0,0,0,0,0,0,0,1"},
        {"q2931.ie_action_indicator", "1"},
        {"q2931.aal_type", "0x05"},
        {"q2931.aal1.forward_max_cpcs_sdu_size", "9188"},
        {"q2931.aal1.backward_max_cpcs_sdu_size", "4000"},
        {"q2931.aal1.sscs_type", "0x01"},
        {"q2931.bearer_class", "0x10"},
        // Constant bit rate with end-to-end timing: the traffic type and
        // timing bits of octet 5a, read together as the transfer capability.
        {"q2931.atm_transfer_capability", "0x05"},
        {"q2931.susceptibility_to_clipping", "0x00"},
        {"q2931.user_plane_connection_configuration", "0x01"},
        {"q2931.high_layer_information_type", "0x01"},
        {"q2931.bband_low_layer_info.user_info_l2_proto", "0x0b"},
        {"q2931.bband_low_layer_info.mode", "0x02,0x01"},
        {"q2931.bband_low_layer_info.window_size", "7"},
        {"q2931.bband_low_layer_info.user_info_l3_proto", "0x06"},
        {"q2931.bband_low_layer_info.default_packet_size", "7"},
        {"q2931.bband_low_layer_info.packet_window_size", "2"},
        {"q2931.number.type", "0x01,0x02"},
        {"q2931.number.plan", "0x01,0x01"},
        {"q2931.number.string", "4930123,5"},
        {"q2931.number.presentation_indicator", "0x01"},
        {"q2931.number.screening_indicator", "0x03"},
        {"q2931.party_subaddr.type_of_subaddress", "0x00"},
        {"q2931.party_subaddr.odd_even_indicator", "0x00"},
        {"q2931.party_subaddr.subaddress", "470005"},
        {"q2931.conn_id.vp_associated_signalling", "0x01"},
        {"q2931.conn_id.preferred_exclusive", "0x00"},
        {"q2931.conn_id.vpci", "0"},
        {"q2931.conn_id.vci", "100"},
        {"q2931.e2e_transit_delay.cumulative", "300"},
        {"q2931.qos_class_forward", "0x00"},
        {"q2931.qos_class_backward", "0x00"},
        {"q2931.transit_network_sel.type", "0x02"},
        {"q2931.transit_network_sel.plan", "0x01"},
        {"q2931.transit_network_sel.network_identification", "123"},
        {"q2931.endpoint_reference.type", "0x00"},
        {"q2931.endpoint_reference.flag", "0"},
        {"q2931.endpoint_reference.identifier_value", "0"}},
       "isSusceptibleToClipping is coded 00, which Q.2931 names not susceptible to clipping",
       {"Identifier: Forward peak cell rate (CLP = 0 + 1) (0x84)", "Value: 300 cells/s",
        "Identifier: Backward peak cell rate (CLP = 0 + 1) (0x85)", "Value: 1 cell/s"}},
      {"CONNECT",
       Typed(z_AppQ2931ss_0003_connectmsgid, true, 5,
             [](Msg &X) {
               // Contents: the AAL type, then subtype and bit rate with an identifier and a value
               // each, 1 + 2 + 2 = 5 octets. The message length is 4 * 4 + 5 + 5 + 2 + 3 = 31.
               SetAAL1(X, z_AppQ2931ss_022_aal1subtype2, z_AppQ2931ss_036_cbr2048k);
               // The two octets of VPCI 0x0102 differ, so their order is tested: 258 is right, and
               // swapped they would read 513.
               SetConnection(X, z_AppQ2931ss_1C0_vpassociated, z_AppQ2931ss_1D1_anyvci, 0x0102, 40);
               // The forward and backward flow shares differ, read back as 1 and 4, so that the
               // two directions cannot be exchanged unnoticed.
               SetOAM(X, z_AppQ2931ss_1I1_aggregateshaping, z_AppQ2931ss_1J1_oamf5flowmandatory,
                      z_AppQ2931ss_1K1_useroriginatedfaultmgmtindications,
                      z_AppQ2931ss_1L1_percent01, z_AppQ2931ss_1L2_percent1);
               SetER(X, true, 1);
             }),
       {{"q2931.message_type", "0x07"},
        {"q2931.call_ref_flag", "1"},
        {"q2931.call_ref", "000005"},
        {"q2931.message_len", "31"},
        {"q2931.information_element", "0x58,0x5a,0x5b,0x54"},
        {"q2931.information_element.length", "5,5,2,3"},
        {"q2931.ie_handling_instructions", "0,0,0,0"},
        {"q2931.aal_type", "0x01"},
        {"q2931.aal1.subtype", "0x02"},
        {"q2931.aal1.cbr_rate", "0x10"},
        {"q2931.conn_id.vp_associated_signalling", "0x00"},
        {"q2931.conn_id.preferred_exclusive", "0x01"},
        {"q2931.conn_id.vpci", "258"},
        {"q2931.conn_id.vci", "40"},
        {"q2931.oam_traffic_descriptor.shaping_indicator", "0x01"},
        {"q2931.oam_end_to_end_f5_flow", "1"},
        {"q2931.oam_traffic_descriptor.management_indicator", "0x01"},
        {"q2931.oam_traffic_descriptor.forward_f5_flow_indicator", "0x01"},
        {"q2931.oam_traffic_descriptor.backward_f5_flow_indicator", "0x04"},
        {"q2931.endpoint_reference.flag", "1"},
        {"q2931.endpoint_reference.identifier_value", "1"}},
       nullptr},
      {"RELEASE",
       Typed(z_AppQ2931ss_0006_releasemsgid, false, 0x123456,
             [](Msg &X) {
               // The call reference 0x123456 of this message uses all three octets with distinct
               // values and still leaves the top bit to the flag. This first cause is location and
               // value only, 2 octets.
               AddCause(X, 2, 16);
               // The diagnostic of cause 96, missing mandatory element, names the element: 0x54 is
               // the endpoint reference. It lengthens the second cause from 2 octets to 3.
               const std::vector<int> Missing = {0x54};
               AddCause(X, 0, 96, &Missing);
             }),
       {{"q2931.message_type", "0x4d"},
        {"q2931.call_ref_flag", "0"},
        {"q2931.call_ref", "123456"},
        {"q2931.message_len", "13"},
        {"q2931.information_element", "0x08,0x08"},
        {"q2931.information_element.length", "2,3"},
        {"q2931.cause.location", "0x02,0x00"},
        {"q2931.cause.value", "0x10,0x60"}},
       nullptr},
      {"ADD PARTY",
       Typed(z_AppQ2931ss_000D_addpartymsgid, false, 5,
             [](Msg &X) {
               // No modes or window sizes this time, so each layer is a single octet and the
               // element is 2 long, against 7 in SETUP.
               auto L = BLLI();
               L2Std(L, z_AppQ2931ss_0L1_itutq921);
               L3Std(L, z_AppQ2931ss_0Q3_isoiec8473);
               AddBLLI(X, L);
               SetCalled(X, z_AppQ2931ss_0Z0_unknowntypeofnumber,
                         z_AppQ2931ss_101_isdnnumberingplane164, Digits("123"));
               SetER(X, false, 2);
             }),
       {{"q2931.message_type", "0x80"},
        {"q2931.message_len", "21"},
        {"q2931.information_element", "0x5f,0x70,0x54"},
        {"q2931.information_element.length", "2,4,3"},
        {"q2931.ie_handling_instructions", "0,0,0"},
        {"q2931.bband_low_layer_info.user_info_l2_proto", "0x02"},
        {"q2931.bband_low_layer_info.user_info_l3_proto", "0x09"},
        {"q2931.number.type", "0x00"},
        {"q2931.number.plan", "0x01"},
        {"q2931.number.string", "123"},
        {"q2931.endpoint_reference.flag", "0"},
        {"q2931.endpoint_reference.identifier_value", "2"}},
       nullptr},
      {"STATUS",
       Typed(z_AppQ2931ss_000C_statusmsgid, true, 5,
             [](Msg &X) {
               // The active call state and the active party state below share the code 0x0a, but
               // belong to different elements, so each is checked under its own field.
               SetCallState(X, z_AppQ2931ss_0Y9_activestate);
               AddCause(X, 0, 30);
               SetER(X, true, 2);
               SetES(X, z_AppQ2931ss_1G5_activepartystate);
             }),
       {{"q2931.message_type", "0x7d"},
        {"q2931.call_ref_flag", "1"},
        {"q2931.message_len", "23"},
        {"q2931.information_element", "0x14,0x08,0x54,0x55"},
        {"q2931.information_element.length", "1,2,3,1"},
        {"q2931.call_state", "0x0a"},
        {"q2931.cause.location", "0x00"},
        {"q2931.cause.value", "0x1e"},
        {"q2931.endpoint_reference.flag", "1"},
        {"q2931.endpoint_reference.identifier_value", "2"},
        {"q2931.endpoint_state", "0x0a"}},
       nullptr},
      {"RESTART",
       Typed(z_AppQ2931ss_0005_restartmsgid, false, 0,
             [](Msg &X) { SetRestart(X, z_AppQ2931ss_1N2_allvc); }),
       {{"q2931.message_type", "0x46"},
        {"q2931.call_ref", "000000"},
        {"q2931.message_len", "5"},
        {"q2931.information_element", "0x79"},
        {"q2931.restart_indicator", "0x02"}},
       nullptr},
      {"NOTIFY",
       Typed(z_AppQ2931ss_000A_notifymsgid, false, 7,
             [](Msg &X) {
               // These contents are compared by length only, 2 octets; the message is 2 * 4 + 2 +
               // 3 = 13 long.
               SetNotification(X, {0x81, 0x02});
               SetER(X, false, 3);
             }),
       {{"q2931.message_type", "0x6e"},
        {"q2931.message_len", "13"},
        {"q2931.information_element", "0x27,0x54"},
        {"q2931.information_element.length", "2,3"},
        {"q2931.endpoint_reference.identifier_value", "3"}},
       nullptr},
      {"DROP PARTY",
       Typed(z_AppQ2931ss_000G_droppartymsgid, false, 7,
             [](Msg &X) {
               // The total of 13 is again two headers of 4 with contents of 2 and 3 octets.
               AddCause(X, 0, 16);
               SetER(X, false, 3);
             }),
       {{"q2931.message_type", "0x83"},
        {"q2931.message_len", "13"},
        {"q2931.information_element", "0x08,0x54"},
        {"q2931.cause.value", "0x10"},
        {"q2931.endpoint_reference.identifier_value", "3"}},
       nullptr},
      {"AAL 1 n x 64",
       Typed(z_AppQ2931ss_0002_setupmsgid, false, 9,
             [](Msg &X) {
               // The multiplier adds an identifier and two octets to the 5 of an AAL 1 element
               // without it, hence length 8.
               auto &A = SetAAL1(X, z_AppQ2931ss_021_aal1subtype1, z_AppQ2931ss_03A_cbrn64k);
               A.multiplier = 3;
               A.multiplierPresent = SDL_True;
             }),
       {{"q2931.information_element.length", "8"},
        {"q2931.aal1.subtype", "0x01"},
        {"q2931.aal1.cbr_rate", "0x80"},
        {"q2931.aal1.multiplier", "3"}},
       "n x 64 kbit/s is coded 0x80 (Q.2931: 0x40), which tshark knows as no rate"},
      {"AAL 1 n x 8",
       Typed(z_AppQ2931ss_0002_setupmsgid, false, 9,
             [](Msg &X) {
               auto &A = SetAAL1(X, z_AppQ2931ss_021_aal1subtype1, z_AppQ2931ss_03B_cbrn8k);
               A.multiplier = 3;
               A.multiplierPresent = SDL_True;
             }),
       {{"q2931.aal1.cbr_rate", "0x81"}, {"q2931.aal1.multiplier", "3"}},
       "n x 8 kbit/s is coded 0x81 (Q.2931: 0x41)"},
      {"not susceptible to clipping",
       Typed(z_AppQ2931ss_0002_setupmsgid, false, 9,
             [](Msg &X) {
               // The counterpart of the clipping value in SETUP: between them the two entries
               // cover both codes. No traffic type is set, so no transfer capability is expected.
               SetBBC(X, z_AppQ2931ss_0D0_bcoba, z_AppQ2931ss_0G1_notsusceptibletoclipping,
                      z_AppQ2931ss_0H0_pointtopoint);
             }),
       {{"q2931.bearer_class", "0x01"},
        {"q2931.susceptibility_to_clipping", "0x01"},
        {"q2931.user_plane_connection_configuration", "0x00"}},
       "notSusceptibleToClipping is coded 01, which Q.2931 names susceptible to clipping"},
      {"TR 9577",
       Typed(z_AppQ2931ss_0002_setupmsgid, false, 9,
             [](Msg &X) {
               // Only layer 3 is given, so the one protocol code is all that the entry compares.
               auto L = BLLI();
               L3Std(L, z_AppQ2931ss_0Q5_isoiectr9577);
               AddBLLI(X, L);
             }),
       {{"q2931.bband_low_layer_info.user_info_l3_proto", "0x10"}},
       "ISO/IEC TR 9577 is coded 0x10, the code of a user-specified layer 3 protocol (Q.2931: "
       "0x0B)"},
      {"private numbering plan",
       Typed(z_AppQ2931ss_0002_setupmsgid, false, 9,
             [](Msg &X) {
               // International is type 1 in bits 7 to 5, 0x10; joined with the plan 0x21 it gives
               // 0x31. Read back, bits 7 to 5 are 011, type 3, and the low four bits are plan 1.
               SetCalled(X, z_AppQ2931ss_0Z1_internationalnumber,
                         z_AppQ2931ss_102_privatenumberingplan, Digits("77"));
             }),
       {{"q2931.information_element.length", "3"},
        {"q2931.number.type", "0x03"},
        {"q2931.number.plan", "0x01"},
        {"q2931.number.string", "77"}},
       "the private plan is coded 0x21, whose bit 6 falls into the type of number: an "
       "international number under the private plan reads as a network-specific number under E.164 "
       "(Q.2931: plan 1001)"},
  };
  return M;
}
} // namespace
