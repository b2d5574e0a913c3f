// The message sorts in the textual value notation: the texts the monitor
// writes for them in SDL and ASN.1 notation, every sort of the message
// record written and read back to an equal value, and the string and bag
// readers' own rules.
#include "tests/q2931/q2931_fixture.h"

namespace {

using NotationTest = SortTest;

// Value is untyped, so it must point to a value of exactly the sort that Sort describes. The
// notation is a global switch, set just for this one call and put back to 0 whatever it was
// before. A caller that needs ASN.1 notation after Write has returned must therefore set the
// switch again.
std::string Write(void *Value, xSortIdNode Sort, bool Asn1 = false) {
  xSysD.Asn1Notation = Asn1 ? 1 : 0;
  std::string T = xWriteSort(Value, Sort);
  xSysD.Asn1Notation = 0;
  return T;
}

// Held values of the element sorts, for building lists and messages.
z_AppQ2931ss_0W_broadbandlowlayerinformation Blli(bool WithLayer3) {
  // The result depends on WithLayer3 in ownership as well as in content. With true it carries an
  // octet string, so the caller has storage to release, as FullMessage does with Second. With
  // false no octets are put in, and the value can be passed on as a temporary.
  z_AppQ2931ss_0W_broadbandlowlayerinformation B =
      yMake_z_AppQ2931ss_0W_broadbandlowlayerinformation();
  // A component with a Present flag takes two steps, the value and then the flag. Layer 3 gets
  // neither when WithLayer3 is false and is then written as a blank place.
  B.userInformationLayer2Protocol =
      ystandardizeduil2pMake_z_AppQ2931ss_0P_userinformationlayer2protocol(
          yMake_z_AppQ2931ss_0N_standardizeduil2p(z_AppQ2931ss_0L1_itutq921));
  B.userInformationLayer2ProtocolPresent = SDL_True;
  if (WithLayer3) {
    z_AppQ2931ss_0T_standardizeduil3p L3 =
        yMake_z_AppQ2931ss_0T_standardizeduil3p(z_AppQ2931ss_0Q1_isoiec8208);
    L3.uIL3PMode = z_AppQ2931ss_0R1_extendedpacksequencenumbering;
    L3.uIL3PModePresent = SDL_True;
    L3.additionalLayer3ProtocolInformation = Octets({0xCC, 0x81}, false);
    L3.additionalLayer3ProtocolInformationPresent = SDL_True;
    B.userInformationLayer3Protocol =
        ystandardizeduil3pMake_z_AppQ2931ss_0V_userinformationlayer3protocol(L3);
    B.userInformationLayer3ProtocolPresent = SDL_True;
  }
  return B;
}

// A message with most elements present, every part held by it.
z_AppQ2931ss_1V_q2931ssmessage FullMessage() {
  // The message is returned by value together with the storage its strings and lists point to, so
  // the caller must release it once with the yFree of the message sort. Components not set below
  // keep what yDef gave them.
  z_AppQ2931ss_1V_q2931ssmessage M{};
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
  M.msgType = z_AppQ2931ss_0002_setupmsgid;
  M.callReference = yMake_z_AppQ2931ss_01_callreference(SDL_True, 8388607);
  z_AppQ2931ss_1U_informationelements &I = M.ies;
  z_AppQ2931ss_06_aaltype1parametervalues A1 = yMake_z_AppQ2931ss_06_aaltype1parametervalues(
      z_AppQ2931ss_021_aal1subtype1, z_AppQ2931ss_03A_cbrn64k);
  // The yMake call takes two components here. The multiplier is not among them and is added
  // afterwards with its flag.
  A1.multiplier = 4;
  A1.multiplierPresent = SDL_True;
  I.aTMAdaptionLayerParameters =
      yaaltype1parametervaluesMake_z_AppQ2931ss_0B_atmadaptionlayerparameters(A1);
  I.aTMAdaptionLayerParametersPresent = SDL_True;
  I.aTMTrafficDescriptor = yMake_z_AppQ2931ss_0C_atmtrafficdescriptor(100, 200);
  // The Make call gave the two values 100 and 200. This further rate is optional and counts as
  // present only through its own flag, which is separate from the flag of the whole element two
  // lines down.
  I.aTMTrafficDescriptor.fwdPeakCellRateCLP0 = 50;
  I.aTMTrafficDescriptor.fwdPeakCellRateCLP0Present = SDL_True;
  I.aTMTrafficDescriptorPresent = SDL_True;
  I.broadbandBearerCapability = yMake_z_AppQ2931ss_0I_broadbandbearercapability(
      z_AppQ2931ss_0D2_bcobx, z_AppQ2931ss_0G1_notsusceptibletoclipping,
      z_AppQ2931ss_0H1_pointtomultipoint);
  I.broadbandBearerCapability.trafficType = z_AppQ2931ss_0E1_constantbitrate;
  I.broadbandBearerCapability.trafficTypePresent = SDL_True;
  I.broadbandBearerCapabilityPresent = SDL_True;
  I.broadbandHighLayerInformation.highLayerInformationType =
      z_AppQ2931ss_0J2_vendorspecificapplicationidentifier;
  // The octets go in through the assign function, which leaves the old value and the ownership of
  // the new one to the run-time system. A plain assignment would just overwrite whatever pointer
  // the component had.
  xAss_SDL_Bit_String(&I.broadbandHighLayerInformation.highLayerInformation,
                      Octets({1, 2, 3}, false), 0);
  I.broadbandHighLayerInformation.highLayerInformationPresent = SDL_True;
  I.broadbandHighLayerInformationPresent = SDL_True;
  // The made element holds its octets marked held, so MkString copies them
  // and the element is released afterwards.
  z_AppQ2931ss_0W_broadbandlowlayerinformation Second = Blli(true);
  // The list gets two elements, first one without layer 3 and then one with it, so a single list
  // covers the element in both its short and its long form.
  yAss_z_AppQ2931ss_0X_broadbandlowlayerinformations(
      &I.broadbandLowLayerInformations,
      yConcat_z_AppQ2931ss_0X_broadbandlowlayerinformations(
          yMkString_z_AppQ2931ss_0X_broadbandlowlayerinformations(Blli(false)),
          yMkString_z_AppQ2931ss_0X_broadbandlowlayerinformations(Second)),
      0);
  yFree_z_AppQ2931ss_0W_broadbandlowlayerinformation(&Second);
  I.broadbandLowLayerInformationsPresent = SDL_True;
  // Just the flag is set. The component keeps its value from yDef and is written and read back as
  // a present element with default content.
  I.broadbandSendingCompletePresent = SDL_True;
  I.callState = z_AppQ2931ss_0Y9_activestate;
  I.callStatePresent = SDL_True;
  I.calledPartyNumber.typeOfNumber = z_AppQ2931ss_0Z1_internationalnumber;
  I.calledPartyNumber.numberingPlanIdentification = z_AppQ2931ss_101_isdnnumberingplane164;
  yAss_z_AppQ2931ss_11_partynumbercontents(
      &I.calledPartyNumber.contents,
      ynumberdigitsMake_z_AppQ2931ss_11_partynumbercontents(Text("0123", 'T')), 0);
  I.calledPartyNumberPresent = SDL_True;
  I.calledPartySubaddress.oddEvenIndicator = SDL_True;
  xAss_SDL_Bit_String(&I.calledPartySubaddress.subAddressInformation, Octets({0x50, 0x01}, false),
                      0);
  I.calledPartySubaddressPresent = SDL_True;
  I.callingPartyNumber.presentationScreening = yMake_z_AppQ2931ss_17_presentationscreening(
      z_AppQ2931ss_151_presentationrestricted, z_AppQ2931ss_163_networkprovided);
  I.callingPartyNumber.presentationScreeningPresent = SDL_True;
  // The default contents hold nothing: the made value goes in as it is.
  I.callingPartyNumber.contents =
      ynsapaddressoctetsMake_z_AppQ2931ss_11_partynumbercontents(Octets({0x47, 0x00, 0x05}, false));
  I.callingPartyNumberPresent = SDL_True;
  // Only the type is chosen here; the rest of the subaddress stays as yDef left it, unlike the
  // called party's, which is given octets.
  I.callingPartySubaddress.typeOfSubAddress = z_AppQ2931ss_132_userspecifiedsubaddressing;
  I.callingPartySubaddressPresent = SDL_True;
  z_AppQ2931ss_1A_cause C1 = yMake_z_AppQ2931ss_1A_cause(0, 16);
  // C1 has no diagnostics and C2 has them, so the list of causes holds the optional component both
  // absent and present.
  z_AppQ2931ss_1A_cause C2 = yMake_z_AppQ2931ss_1A_cause(1, 31);
  C2.diagnostics = Octets({0x81}, false);
  C2.diagnosticsPresent = SDL_True;
  yAss_z_AppQ2931ss_1B_causes(&I.causes,
                              yConcat_z_AppQ2931ss_1B_causes(yMkString_z_AppQ2931ss_1B_causes(C1),
                                                             yMkString_z_AppQ2931ss_1B_causes(C2)),
                              0);
  I.causesPresent = SDL_True;
  I.connectionIdentifier = yMake_z_AppQ2931ss_1E_connectionidentifier(
      z_AppQ2931ss_1C1_explicitvpciindication, z_AppQ2931ss_1D0_exclusivevci, 0, 100);
  I.connectionIdentifierPresent = SDL_True;
  I.endpointReference = yMake_z_AppQ2931ss_1F_endpointreference(SDL_True, 7);
  I.endpointReferencePresent = SDL_True;
  I.endpointState = z_AppQ2931ss_1G2_partyalertingdelivered;
  I.endpointStatePresent = SDL_True;
  I.endToEndTransitDelay = yMake_z_AppQ2931ss_1H_endtoendtransitdelay(5);
  I.endToEndTransitDelay.maximumEndToEndTransitDelay = 9;
  I.endToEndTransitDelay.maximumEndToEndTransitDelayPresent = SDL_True;
  I.endToEndTransitDelayPresent = SDL_True;
  xAss_SDL_Bit_String(&I.notificationIndicator, Octets({0x00, 0x01}, false), 0);
  I.notificationIndicatorPresent = SDL_True;
  I.oAMTrafficDescriptor = yMake_z_AppQ2931ss_1M_oamtrafficdescriptor(
      z_AppQ2931ss_1I1_aggregateshaping, z_AppQ2931ss_1J0_oamf5flowoptional,
      z_AppQ2931ss_1K1_useroriginatedfaultmgmtindications, z_AppQ2931ss_1L2_percent1,
      z_AppQ2931ss_1L0_percent0);
  I.oAMTrafficDescriptorPresent = SDL_True;
  // As with the sending complete element, the flag alone makes this element present, with its
  // default value.
  I.qualityOfServiceParameterPresent = SDL_True;
  I.restartIndicator = z_AppQ2931ss_1N2_allvc;
  I.restartIndicatorPresent = SDL_True;
  yAss_z_AppQ2931ss_1R_transitnetworkselections(
      &I.transitNetworkSelections,
      yMkString_z_AppQ2931ss_1R_transitnetworkselections(
          yMake_z_AppQ2931ss_1Q_transitnetworkselection(
              z_AppQ2931ss_1O1_nationalnetworkidentification, z_AppQ2931ss_1P1_carriernetworkcode,
              Text("333", 'T'))),
      0);
  I.transitNetworkSelectionsPresent = SDL_True;
  // Two octet strings of different length that begin with the same octet: an element cut short or
  // run together with its neighbour would not compare equal after reading back.
  yAss_z_AppQ2931ss_1S_facilities(
      &I.facilities,
      yConcat_z_AppQ2931ss_1S_facilities(
          yMkString_z_AppQ2931ss_1S_facilities(Octets({0x91}, false)),
          yMkString_z_AppQ2931ss_1S_facilities(Octets({0x91, 0xA1}, false))),
      0);
  I.facilitiesPresent = SDL_True;
  yAss_z_AppQ2931ss_1T_plainparameters(
      &I.plainParameters, yMkString_z_AppQ2931ss_1T_plainparameters(Octets({0xE0, 1, 2}, false)),
      0);
  I.plainParametersPresent = SDL_True;
  return M;
}

// The expected texts are exact, down to the blanks, because an absent component shows up as
// nothing but spacing. Most values are written twice, the second time with the Asn1 argument true.
TEST_F(NotationTest, ExamplesInBothNotations) {
  z_AppQ2931ss_0I_broadbandbearercapability BBC{};
  yDef_z_AppQ2931ss_0I_broadbandbearercapability(&BBC);
  // SDL notation goes by position, so an absent component keeps its comma: the second and third of
  // the five places are empty here. ASN.1 notation names its components and leaves absent ones out
  // altogether, so three names remain.
  EXPECT_EQ(Write(&BBC, &ySrtR_z_AppQ2931ss_0I_broadbandbearercapability),
            "(. bCOBA, , , isSusceptibleToClipping, pointToPoint .)");
  EXPECT_EQ(Write(&BBC, &ySrtR_z_AppQ2931ss_0I_broadbandbearercapability, true),
            "{ bearerClass bCOBA, susceptibilityToClipping isSusceptibleToClipping, "
            "userPlaneConnectionConfiguration pointToPoint }");

  z_AppQ2931ss_1A_cause C = yMake_z_AppQ2931ss_1A_cause(0, 16);
  // The absent diagnostics are the last place: the blank after the comma and the blank before the
  // closing bracket meet, which gives the two spaces after "16,".
  EXPECT_EQ(Write(&C, &ySrtR_z_AppQ2931ss_1A_cause), "(. 0, 16,  .)");
  EXPECT_EQ(Write(&C, &ySrtR_z_AppQ2931ss_1A_cause, true), "{ location 0, causeValue 16 }");

  z_AppQ2931ss_0W_broadbandlowlayerinformation B = Blli(false);
  // A choice is written as the name of the chosen alternative, a colon and its value. The inner
  // record has two absent components after iTUTQ921; the blank place after it in the outer record
  // is the absent layer 3.
  EXPECT_EQ(Write(&B, &ySrtR_z_AppQ2931ss_0W_broadbandlowlayerinformation),
            "(. StandardizedUIL2P : (. iTUTQ921, ,  .),  .)");

  z_AppQ2931ss_11_partynumbercontents Digits{};
  yAss_z_AppQ2931ss_11_partynumbercontents(
      &Digits, ynumberdigitsMake_z_AppQ2931ss_11_partynumbercontents(Text("12", 'T')), 0);
  EXPECT_EQ(Write(&Digits, &ySrtR_z_AppQ2931ss_11_partynumbercontents), "numberDigits : '12'");
  // The quotes follow the notation too: the digits 12 stand in single quotes in SDL and in double
  // quotes in ASN.1.
  EXPECT_EQ(Write(&Digits, &ySrtR_z_AppQ2931ss_11_partynumbercontents, true),
            "numberDigits : \"12\"");
  yFree_z_AppQ2931ss_11_partynumbercontents(&Digits);

  // Strings: the elements between "(. " and " .)", or "{ " and " }".
  z_AppQ2931ss_1B_causes Two{};
  yAss_z_AppQ2931ss_1B_causes(
      &Two,
      yConcat_z_AppQ2931ss_1B_causes(
          yMkString_z_AppQ2931ss_1B_causes(C),
          yMkString_z_AppQ2931ss_1B_causes(yMake_z_AppQ2931ss_1A_cause(1, 31))),
      0);
  EXPECT_EQ(Write(&Two, &ySrtR_z_AppQ2931ss_1B_causes), "(. (. 0, 16,  .), (. 1, 31,  .) .)");
  EXPECT_EQ(Write(&Two, &ySrtR_z_AppQ2931ss_1B_causes, true),
            "{ { location 0, causeValue 16 }, { location 1, causeValue 31 } }");
  z_AppQ2931ss_1B_causes Empty;
  yDef_z_AppQ2931ss_1B_causes(&Empty);
  // With no elements the opening and closing texts stand side by side, and their blanks make two
  // spaces.
  EXPECT_EQ(Write(&Empty, &ySrtR_z_AppQ2931ss_1B_causes), "(.  .)");
  EXPECT_EQ(Write(&Empty, &ySrtR_z_AppQ2931ss_1B_causes, true), "{  }");
  yFree_z_AppQ2931ss_1B_causes(&Two);

  // A bag with one item twice: a count in SDL notation, the item twice in
  // ASN.1 notation.
  z_IntQ2931ss_7_crset Bag;
  yDef_z_IntQ2931ss_7_crset(&Bag);
  z_AppQ2931ss_01_callreference R = yMake_z_AppQ2931ss_01_callreference(SDL_True, 5);
  yAss_z_IntQ2931ss_7_crset(&Bag, yIncl_z_IntQ2931ss_7_crset(R, yMakebag_z_IntQ2931ss_7_crset(R)),
                            0);
  EXPECT_EQ(Write(&Bag, &ySrtR_z_IntQ2931ss_7_crset), "{ (. true, 5 .):2 }");
  EXPECT_EQ(Write(&Bag, &ySrtR_z_IntQ2931ss_7_crset, true),
            "{ { cRFlag TRUE, cRValue 5 }, { cRFlag TRUE, cRValue 5 } }");
  z_IntQ2931ss_7_crset Read{};
  ASSERT_EQ(ReadFrom("{ (. true, 5 .):2 }", Read, ySrtR_z_IntQ2931ss_7_crset), 1);
  EXPECT_TRUE(yEq_z_IntQ2931ss_7_crset(Read, Bag));
  // Length counts every occurrence and not the different items: one item with :2 gives 2.
  EXPECT_EQ(Read.Length, 2);
  yFree_z_IntQ2931ss_7_crset(&Read);
  // The item spelled out twice must give the same bag as the item with a count, since the ASN.1
  // text above repeats items instead of counting them. The earlier value is released first because
  // the same variable is read into again.
  ASSERT_EQ(ReadFrom("{ (. true, 5 .), (. true, 5 .) }", Read, ySrtR_z_IntQ2931ss_7_crset), 1);
  EXPECT_TRUE(yEq_z_IntQ2931ss_7_crset(Read, Bag));
  yFree_z_IntQ2931ss_7_crset(&Read);
  yFree_z_IntQ2931ss_7_crset(&Bag);

  // The synonyms.
  EXPECT_EQ(Write(&z_AppQ2931ss_2V_defcause, &ySrtR_z_AppQ2931ss_1A_cause), "(. 0, 0,  .)");
  // A value without octets is still written as a hexadecimal literal, with nothing between the
  // quotes.
  EXPECT_EQ(Write(&z_AppQ2931ss_2W_emptygfpdata, &ySrtR_z_AppQ2931ss_2T_gfpdata), "''H");
  EXPECT_EQ(Write(&z_AppQ2931ss_2X_globalcallreferenceinc, &ySrtR_z_AppQ2931ss_01_callreference),
            "(. true, 0 .)");
}

// Each cause is written as "(. 1, 16,  .)", 13 characters, and 399 separators of two characters
// join them. With the brackets of the list the full text would be 400 * 13 + 399 * 2 + 6 = 6004
// characters, well past the limit.
TEST_F(NotationTest, LongListsAreCutAt4999Characters) {
  z_AppQ2931ss_1B_causes Many;
  yDef_z_AppQ2931ss_1B_causes(&Many);
  z_AppQ2931ss_1B_causes T = yEmptystring_z_AppQ2931ss_1B_causes();
  for (int I = 0; I < 400; ++I)
    T = yConcat_z_AppQ2931ss_1B_causes(
        T, yMkString_z_AppQ2931ss_1B_causes(yMake_z_AppQ2931ss_1A_cause(1, 16)));
  yAss_z_AppQ2931ss_1B_causes(&Many, T, 0);
  std::string Text = Write(&Many, &ySrtR_z_AppQ2931ss_1B_causes);
  EXPECT_EQ(Text.size(), 4999u);
  // The dots are part of the 4999 characters: 4996 of the list's own text come first.
  EXPECT_EQ(Text.substr(4996), "...");
  // Inside the list an element's closing bracket is followed by a comma, so ".) .)" could arise
  // only where the last element meets the end of the list.
  EXPECT_EQ(Text.find(".) .)"), std::string::npos); // no closing bracket of the list
  yFree_z_AppQ2931ss_1B_causes(&Many);
}

// Every sort of the message record, and the record itself, written and
// read back in both notations gives an equal value.
TEST_F(NotationTest, EverySortOfTheMessageRecordReadsBack) {
  z_AppQ2931ss_1V_q2931ssmessage M = FullMessage();
  z_AppQ2931ss_1U_informationelements &I = M.ies;
  // Value points into M and has lost its type, so nothing but the table itself ensures that each
  // value stands beside its own sort. A wrong pair would make the writer read memory with the
  // wrong layout. The last two rows are the records that contain the others.
  struct Case {
    void *Value;
    xSortIdStruct &Sort;
  } Cases[] = {
      {&M.msgType, ySrtR_z_AppQ2931ss_00_messagetype},
      {&M.callReference, ySrtR_z_AppQ2931ss_01_callreference},
      {&I.aTMAdaptionLayerParameters, ySrtR_z_AppQ2931ss_0B_atmadaptionlayerparameters},
      {&I.aTMTrafficDescriptor, ySrtR_z_AppQ2931ss_0C_atmtrafficdescriptor},
      {&I.broadbandBearerCapability, ySrtR_z_AppQ2931ss_0I_broadbandbearercapability},
      {&I.broadbandHighLayerInformation, ySrtR_z_AppQ2931ss_0K_broadbandhighlayerinformation},
      {&I.broadbandLowLayerInformations, ySrtR_z_AppQ2931ss_0X_broadbandlowlayerinformations},
      {&I.broadbandSendingComplete, ySrtR_z_AppQ2931ss_2H_broadbandsendingcomplete},
      {&I.callState, ySrtR_z_AppQ2931ss_0Y_callstate},
      {&I.calledPartyNumber, ySrtR_z_AppQ2931ss_12_calledpartynumber},
      {&I.calledPartySubaddress, ySrtR_z_AppQ2931ss_14_calledpartysubaddress},
      {&I.callingPartyNumber, ySrtR_z_AppQ2931ss_18_callingpartynumber},
      {&I.callingPartySubaddress, ySrtR_z_AppQ2931ss_19_callingpartysubaddress},
      {&I.causes, ySrtR_z_AppQ2931ss_1B_causes},
      {&I.connectionIdentifier, ySrtR_z_AppQ2931ss_1E_connectionidentifier},
      {&I.endpointReference, ySrtR_z_AppQ2931ss_1F_endpointreference},
      {&I.endpointState, ySrtR_z_AppQ2931ss_1G_endpointstate},
      {&I.endToEndTransitDelay, ySrtR_z_AppQ2931ss_1H_endtoendtransitdelay},
      {&I.notificationIndicator, ySrtR_z_AppQ2931ss_2Q_notificationindicator},
      {&I.oAMTrafficDescriptor, ySrtR_z_AppQ2931ss_1M_oamtrafficdescriptor},
      {&I.qualityOfServiceParameter, ySrtR_z_AppQ2931ss_2R_qualityofserviceparameter},
      {&I.restartIndicator, ySrtR_z_AppQ2931ss_1N_restartindicator},
      {&I.transitNetworkSelections, ySrtR_z_AppQ2931ss_1R_transitnetworkselections},
      {&I.facilities, ySrtR_z_AppQ2931ss_1S_facilities},
      {&I.plainParameters, ySrtR_z_AppQ2931ss_1T_plainparameters},
      {&I, ySrtR_z_AppQ2931ss_1U_informationelements},
      {&M, ySrtR_z_AppQ2931ss_1V_q2931ssmessage},
  };
  for (const Case &C : Cases) {
    for (bool Asn1 : {false, true}) {
      SCOPED_TRACE(std::string(C.Sort.Id.Name) + (Asn1 ? " ASN.1" : " SDL"));
      std::string Text = Write(C.Value, &C.Sort, Asn1);
      // The type is known only through the descriptor, so the buffer gets its size from there. It
      // starts as zeros, so the reader finds no stray pointers in it.
      std::vector<unsigned char> Back(C.Sort.SortSize, 0);
      // Write has put the switch back to 0, and the reader has to work in the notation the text
      // was written in.
      xSysD.Asn1Notation = Asn1 ? 1 : 0;
      int R;
      {
        // The block limits the captured output and the replaced input to the read itself. Besides
        // its result, the reader must print nothing.
        Output Out;
        TextInput In(Text);
        R = xReadSort(Back.data(), &C.Sort);
        EXPECT_EQ(Out.Take(), "");
      }
      EXPECT_EQ(R, 1) << Text;
      // The comparison goes through the descriptor because the bytes may differ for equal values:
      // strings and lists read back lie in storage of their own.
      EXPECT_TRUE(xEqValue(&C.Sort, C.Value, Back.data())) << Text << "\nread back as\n"
                                                           << Write(Back.data(), &C.Sort, Asn1);
      // The vector releases only its own bytes. What the value in them points to has to be
      // released through the sort, on each pass.
      xFreeValue(&C.Sort, Back.data());
    }
  }
  // This must come after the loop, as the table points into M.
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
}

TEST_F(NotationTest, StringReaderRules) {
  // The table mixes texts of both notations while the test never sets the notation switch. Values
  // lists the causeValue of each element in order, so a place left empty between commas shows up
  // as 0.
  struct Case {
    const char *Input;
    std::vector<int> Values; // cause values read
    int Result;
  } Cases[] = {
      {"(. .)", {}, 1},
      {"{ }", {}, 1},
      {"(. (. 0, 16,  .), (. 1, 31,  .) .)", {16, 31}, 1},
      {"{ { location 0, causeValue 16 } }", {16}, 1},
      {"(. , (. 0, 16,  .) .)", {16}, 1},                   // a comma after the opening is skipped
      {"(. (. 0, 1,  .), , (. 0, 3,  .) .)", {1, 0, 3}, 1}, // two commas: a zero element between
      {"(. (. 0, 1,  .), .)", {1}, 1},                      // a comma before the closing
      {"{ (. 0, 1,  .) .)", {1}, 1},                        // the brackets need not match
  };
  for (const Case &C : Cases) {
    z_AppQ2931ss_1B_causes S{};
    // A new capture for each row keeps one row's output from being counted against the next.
    Output Out;
    EXPECT_EQ(ReadFrom(C.Input, S, ySrtR_z_AppQ2931ss_1B_causes), C.Result) << C.Input;
    std::string Printed = Out.Take();
    EXPECT_EQ(Printed, "") << C.Input;
    std::vector<int> Values;
    // The elements are counted by walking the chain, so that the Length checked below is compared
    // with what is really linked in.
    for (auto *N = S.First; N != nullptr; N = N->Suc) Values.push_back(N->Data.causeValue);
    EXPECT_EQ(Values, C.Values) << C.Input;
    EXPECT_EQ(S.Length, static_cast<SDL_Integer>(C.Values.size()));
    // The string read is marked as held by its variable, and this goes for the empty ones too.
    EXPECT_EQ(S.IsAssigned, 1);
    yFree_z_AppQ2931ss_1B_causes(&S);
  }
  z_AppQ2931ss_1B_causes S{};
  Output Out;
  // The text is refused at its opening bracket, before any element is read. The message is
  // compared whole, with its line end.
  EXPECT_EQ(ReadFrom("[ 1 ]", S, ySrtR_z_AppQ2931ss_1B_causes), 0);
  EXPECT_EQ(Out.Take(), "String value should start with (. or {\n");
}

TEST_F(NotationTest, BagReaderRules) {
  // Length is the sum of the counts, and an item without a count adds one: 3 + 1 = 4 in the first
  // row. Unlike the string reader, which takes either opening bracket, the bag reader insists on
  // the brace. The message about the number of items has no line end, while the one about the
  // opening has.
  struct Case {
    const char *Input;
    int Result;
    int Length;
    const char *Printed;
  } Cases[] = {
      {"{ (. true, 1 .):3, (. false, 1 .) }", 1, 4, ""},
      {"{ }", 1, 0, ""},
      {"{ (. true, 1 .):0 }", 0, 0, "Illegal syntax for number of items"},
      {"{ (. true, 1 .):x }", 0, 0, "Illegal syntax for number of items"},
      {"(. (. true, 1 .) .)", 0, 0, "Bag value should start with {\n"},
  };
  for (const Case &C : Cases) {
    z_IntQ2931ss_7_crset B{};
    Output Out;
    EXPECT_EQ(ReadFrom(C.Input, B, ySrtR_z_IntQ2931ss_7_crset), C.Result) << C.Input;
    EXPECT_EQ(Out.Take(), C.Printed) << C.Input;
    // A refused count leaves the bag at length 0, although the item in front of it was well
    // formed.
    EXPECT_EQ(B.Length, C.Length) << C.Input;
    // The bag is released after failed reads as well as after good ones.
    yFree_z_IntQ2931ss_7_crset(&B);
  }
}

} // namespace
