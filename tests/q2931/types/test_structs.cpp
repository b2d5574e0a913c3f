// Structs and choices of the message sorts: defaults, Make, equality with
// optional components, assignment and release.
#include "tests/q2931/q2931_fixture.h"

namespace {

using StructTest = SortTest;

// Looks at the raw bytes of V, so padding, absent components and unused union space count as well
// as the named fields. One stray byte gives false; a null pointer counts as zero on the usual
// platforms, where it is stored as zero bytes.
template <class T>
bool AllZero(const T &V) {
  const auto *B = reinterpret_cast<const unsigned char *>(&V);
  for (size_t I = 0; I < sizeof V; ++I)
    if (B[I] != 0) return false;
  return true;
}

// Records are filled with something other than the default where that is possible, so that a
// default that leaves a field untouched shows up. Equality then confirms that defaults made
// separately agree with each other.
TEST_F(StructTest, DefaultsOfTheSmallSorts) {
  z_AppQ2931ss_01_callreference CR{1, 7};
  yDef_z_AppQ2931ss_01_callreference(&CR);
  EXPECT_EQ(CR.cRFlag, 0);
  EXPECT_EQ(CR.cRValue, 0);

  z_AppQ2931ss_0I_broadbandbearercapability BBC;
  // The pattern stands for an uninitialised variable. Any byte that the default does not write
  // stays 0x5A and makes AllZero fail, even in a component that is absent.
  std::memset(&BBC, 0x5A, sizeof BBC);
  yDef_z_AppQ2931ss_0I_broadbandbearercapability(&BBC);
  EXPECT_TRUE(AllZero(BBC));

  z_AppQ2931ss_0C_atmtrafficdescriptor ATD;
  std::memset(&ATD, 0x33, sizeof ATD);
  yDef_z_AppQ2931ss_0C_atmtrafficdescriptor(&ATD);
  EXPECT_TRUE(AllZero(ATD));

  // Starts zeroed, unlike the two records above. It contains an octet string, and a default may
  // release what the old value owns, so a garbage pointer must not stand there.
  z_AppQ2931ss_0K_broadbandhighlayerinformation BHLI{};
  yDef_z_AppQ2931ss_0K_broadbandhighlayerinformation(&BHLI);
  EXPECT_EQ(BHLI.highLayerInformationType, z_AppQ2931ss_0J0_isoiechighlayerinformation);
  EXPECT_EQ(BHLI.highLayerInformation.Length, 0);
  // The default's empty string is marked held, so it counts as the variable's own: an assignment
  // in mode 0 or 1 copies from a held value and takes over only a temporary.
  EXPECT_EQ(BHLI.highLayerInformation.IsAssigned, 1);
  EXPECT_EQ(BHLI.highLayerInformationPresent, 0);

  z_IntQ2931ss_6_msgerror E{};
  yDef_z_IntQ2931ss_6_msgerror(&E);
  EXPECT_EQ(E.msgAI, z_IntQ2931ss_00_msgaiclearcall);
  EXPECT_EQ(E.msgErrorDescr, z_IntQ2931ss_10_nomsgerror);
  EXPECT_EQ(E.causesEDs.IsAssigned, 1);
  EXPECT_EQ(E.plainParametersEDsPresent, 0);
  z_IntQ2931ss_6_msgerror E2{};
  yDef_z_IntQ2931ss_6_msgerror(&E2);
  EXPECT_TRUE(yEq_z_IntQ2931ss_6_msgerror(E, E2));

  z_AdmQ2931ss_2_inittrunkconfig T1{}, T2{};
  yDef_z_AdmQ2931ss_2_inittrunkconfig(&T1);
  yDef_z_AdmQ2931ss_2_inittrunkconfig(&T2);
  EXPECT_TRUE(yEq_z_AdmQ2931ss_2_inittrunkconfig(T1, T2));
  // One differing field is enough to make two otherwise equal defaults unequal.
  T2.supportedProtocol = z_AdmQ2931ss_11_q2971supported;
  EXPECT_FALSE(yEq_z_AdmQ2931ss_2_inittrunkconfig(T1, T2));
}

// Reads the Present flags through the sort's component table instead of naming each one, and then
// samples the values behind the flags.
TEST_F(StructTest, DefaultMessageHasNoElement) {
  z_AppQ2931ss_1V_q2931ssmessage M{};
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
  EXPECT_EQ(M.msgType, z_AppQ2931ss_0000_alertingmsgid);
  EXPECT_EQ(M.callReference.cRFlag, 0);
  EXPECT_EQ(M.callReference.cRValue, 0);
  const xSortFamily &F = *ySrtR_z_AppQ2931ss_1U_informationelements.Family;
  // The table lists each element's value followed by its flag, so 46 entries are 23 pairs, with
  // the flags at the odd indexes 1, 3, ..., 45. The assertion stops the test when the count
  // changes, because the loop below relies on this pairing.
  ASSERT_EQ(F.ComponentCount, 46);
  for (int32_t I = 1; I < F.ComponentCount; I += 2) {
    EXPECT_EQ(F.Components[I].Id.EC, xSynthesizedVariableEC);
    SDL_Boolean Flag;
    // Offset counts bytes from the start of the information elements, not of the message. Copying
    // the bytes out avoids reading them through a cast pointer of another type.
    std::memcpy(&Flag, reinterpret_cast<char *>(&M.ies) + F.Components[I].Offset, sizeof Flag);
    EXPECT_EQ(Flag, 0) << F.Components[I].Id.Name;
  }
  // Elements that are absent still need defined values. Releasing a message frees each element's
  // storage whatever its flag says, so an unset pointer behind a zero flag would be freed too.
  EXPECT_EQ(M.ies.notificationIndicator.Length, 0);
  EXPECT_EQ(M.ies.notificationIndicator.IsAssigned, 1);
  EXPECT_EQ(M.ies.aTMAdaptionLayerParameters.Present, z_AppQ2931ss_1Y0_aaltypevoiceparametervalues);
  EXPECT_EQ(M.ies.restartIndicator, z_AppQ2931ss_1N0_indicatedvc);
  EXPECT_EQ(M.ies.causes.IsAssigned, 1);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
}

// Make takes the mandatory components as arguments and leaves the optional ones absent. These
// checks also fix the zeros behind the absent flags, since stale values there would break
// comparisons byte by byte.
TEST_F(StructTest, MakeLeavesOptionalComponentsAbsentAndZero) {
  z_AppQ2931ss_0C_atmtrafficdescriptor A = yMake_z_AppQ2931ss_0C_atmtrafficdescriptor(10, 20);
  // Only the first six integers of the record are compared. The arguments 10 and 20 must land in
  // the fifth and sixth, with four zeros before them, so the check fixes the field order as well
  // as the values.
  const SDL_Integer Words[6] = {0, 0, 0, 0, 10, 20};
  EXPECT_EQ(std::memcmp(&A, Words, sizeof Words), 0);

  z_AppQ2931ss_0I_broadbandbearercapability B = yMake_z_AppQ2931ss_0I_broadbandbearercapability(
      z_AppQ2931ss_0D2_bcobx, z_AppQ2931ss_0G1_notsusceptibletoclipping,
      z_AppQ2931ss_0H1_pointtomultipoint);
  // The literals are compared with plain numbers on purpose: this pins the numeric value behind
  // each one, so reordering the enumeration would fail here.
  EXPECT_EQ(B.bearerClass, 2);
  EXPECT_EQ(B.susceptibilityToClipping, 1);
  EXPECT_EQ(B.userPlaneConnectionConfiguration, 1);
  EXPECT_EQ(B.trafficTypePresent, 0);
  EXPECT_EQ(B.timingRequirementsPresent, 0);

  z_AppQ2931ss_09_aaltype34parametervalues P = yMake_z_AppQ2931ss_09_aaltype34parametervalues();
  EXPECT_TRUE(AllZero(P));
  z_AppQ2931ss_1H_endtoendtransitdelay D = yMake_z_AppQ2931ss_1H_endtoendtransitdelay(3);
  EXPECT_EQ(D.cumulativeTransitDelay, 3);
  EXPECT_EQ(D.maximumEndToEndTransitDelay, 0);
  EXPECT_EQ(D.maximumEndToEndTransitDelayPresent, 0);

  // Values are stored as given. 8388607 is 2^23 - 1, and the negative value below is kept just the
  // same, so a caller that needs a range has to check it before calling Make.
  z_AppQ2931ss_01_callreference CR = yMake_z_AppQ2931ss_01_callreference(SDL_True, 8388607);
  EXPECT_EQ(CR.cRFlag, 1);
  EXPECT_EQ(CR.cRValue, 8388607);
  CR = yMake_z_AppQ2931ss_01_callreference(SDL_False, -5); // no range check
  EXPECT_EQ(CR.cRValue, -5);

  // A Make's empty octet string is a temporary; the default's is held.
  z_AppQ2931ss_0T_standardizeduil3p M =
      yMake_z_AppQ2931ss_0T_standardizeduil3p(z_AppQ2931ss_0Q0_itutx25packetlayer);
  z_AppQ2931ss_0T_standardizeduil3p Def{};
  yDef_z_AppQ2931ss_0T_standardizeduil3p(&Def);
  EXPECT_EQ(M.additionalLayer3ProtocolInformation.IsAssigned, 0);
  EXPECT_EQ(Def.additionalLayer3ProtocolInformation.IsAssigned, 1);
  // The held mark is the one difference expected between the two records. Once it is levelled,
  // every byte must agree, padding included. Setting the mark by hand is harmless here because the
  // string is empty and owns no octets.
  M.additionalLayer3ProtocolInformation.IsAssigned = 1;
  EXPECT_EQ(std::memcmp(&M, &Def, sizeof M), 0);

  z_AppQ2931ss_1A_cause C = yMake_z_AppQ2931ss_1A_cause(0, 0);
  z_AppQ2931ss_1A_cause CD{};
  yDef_z_AppQ2931ss_1A_cause(&CD);
  EXPECT_EQ(C.location, CD.location);
  EXPECT_EQ(C.causeValue, CD.causeValue);
  EXPECT_EQ(C.diagnosticsPresent, CD.diagnosticsPresent);
  // The same difference as above: assigned in mode 0 or 1, the made cause would have its
  // diagnostics taken over, the default's would be copied.
  EXPECT_EQ(C.diagnostics.IsAssigned, 0);
  EXPECT_EQ(CD.diagnostics.IsAssigned, 1);

  z_IntQ2931ss_A_checkresulttypestatus S =
      yMake_z_IntQ2931ss_A_checkresulttypestatus(z_IntQ2931ss_97_statusandok);
  EXPECT_EQ(S.res, 7);
  // A flag is 0 or 1, so the sum is zero only when both are clear.
  EXPECT_EQ(S.cv1Present + S.cv2Present, 0);
}

// Equality: an optional component compares its flags first and its values
// only when both are present.
TEST_F(StructTest, AbsentComponentsAreNotCompared) {
  {
    // With both flags clear the multipliers 3 and 9 do not matter. Setting both flags without
    // touching the values makes the same pair unequal.
    z_AppQ2931ss_06_aaltype1parametervalues A{}, B{};
    A.multiplier = 3;
    B.multiplier = 9;
    EXPECT_TRUE(yEq_z_AppQ2931ss_06_aaltype1parametervalues(A, B));
    A.multiplierPresent = B.multiplierPresent = SDL_True;
    EXPECT_FALSE(yEq_z_AppQ2931ss_06_aaltype1parametervalues(A, B));
  }
  {
    z_AppQ2931ss_0C_atmtrafficdescriptor A = yMake_z_AppQ2931ss_0C_atmtrafficdescriptor(1, 2);
    z_AppQ2931ss_0C_atmtrafficdescriptor B = A;
    A.fwdPeakCellRateCLP0 = 5;
    EXPECT_TRUE(yEq_z_AppQ2931ss_0C_atmtrafficdescriptor(A, B));
    // Now the values agree, 5 and 5, and only the flag differs. Present on one side and absent on
    // the other is unequal, so the flags decide before the values are looked at.
    B.fwdPeakCellRateCLP0 = 5;
    A.fwdPeakCellRateCLP0Present = SDL_True;
    EXPECT_FALSE(yEq_z_AppQ2931ss_0C_atmtrafficdescriptor(A, B));
  }
  {
    z_AppQ2931ss_0I_broadbandbearercapability A{}, B{};
    A.trafficType = z_AppQ2931ss_0E2_variablebitrate;
    EXPECT_TRUE(yEq_z_AppQ2931ss_0I_broadbandbearercapability(A, B));
    A.trafficTypePresent = SDL_True;
    EXPECT_FALSE(yEq_z_AppQ2931ss_0I_broadbandbearercapability(A, B));
  }
  {
    // The first component, 5, is mandatory and equal. The second, 7 against 9, counts only once
    // the flag in third place is set on both sides.
    z_AppQ2931ss_1H_endtoendtransitdelay A{5, 7, SDL_False}, B{5, 9, SDL_False};
    EXPECT_TRUE(yEq_z_AppQ2931ss_1H_endtoendtransitdelay(A, B));
    A.maximumEndToEndTransitDelayPresent = B.maximumEndToEndTransitDelayPresent = SDL_True;
    EXPECT_FALSE(yEq_z_AppQ2931ss_1H_endtoendtransitdelay(A, B));
  }
  {
    // Causes: diagnostics compared only when present.
    z_AppQ2931ss_1A_cause A = CauseWith(0, 16, {1, 2});
    z_AppQ2931ss_1A_cause B = CauseWith(0, 16, {1, 2, 3});
    EXPECT_FALSE(yEq_z_AppQ2931ss_1A_cause(A, B));
    // Clearing the flags hides the octets from equality but does not give them up. Both causes
    // still own their diagnostics, which is why they are released below.
    A.diagnosticsPresent = B.diagnosticsPresent = SDL_False;
    EXPECT_TRUE(yEq_z_AppQ2931ss_1A_cause(A, B));
    // Neither Make nor equality rejects a negative location or a cause value of 300. These two
    // causes have empty diagnostics, so there is nothing to release.
    z_AppQ2931ss_1A_cause C = yMake_z_AppQ2931ss_1A_cause(-1, 300);
    z_AppQ2931ss_1A_cause D = yMake_z_AppQ2931ss_1A_cause(-1, 300);
    EXPECT_TRUE(yEq_z_AppQ2931ss_1A_cause(C, D));
    yFree_z_AppQ2931ss_1A_cause(&A);
    yFree_z_AppQ2931ss_1A_cause(&B);
  }
  {
    // The error records of a MsgError count only where flagged.
    z_IntQ2931ss_6_msgerror A{}, B{};
    yDef_z_IntQ2931ss_6_msgerror(&A);
    yDef_z_IntQ2931ss_6_msgerror(&B);
    A.callStateED.ieAI = z_IntQ2931ss_24_ieaidiscardmsgandreport;
    EXPECT_TRUE(yEq_z_IntQ2931ss_6_msgerror(A, B));
    A.callStateEDPresent = SDL_True;
    EXPECT_FALSE(yEq_z_IntQ2931ss_6_msgerror(A, B));
  }
  {
    // Each number is followed by its flag: 16 against 1 and 31 against 2 are both marked absent,
    // which leaves only the equal result to compare.
    z_IntQ2931ss_A_checkresulttypestatus A{z_IntQ2931ss_91_clearcall, 16, 0, 31, 0};
    z_IntQ2931ss_A_checkresulttypestatus B{z_IntQ2931ss_91_clearcall, 1, 0, 2, 0};
    EXPECT_TRUE(yEq_z_IntQ2931ss_A_checkresulttypestatus(A, B));
  }
  {
    z_AppQ2931ss_18_callingpartynumber A{}, B{};
    yDef_z_AppQ2931ss_18_callingpartynumber(&A);
    yDef_z_AppQ2931ss_18_callingpartynumber(&B);
    // The optional component here is itself a record. Its flag is still clear from the default, so
    // a difference inside it is not seen.
    A.presentationScreening.presentationIndicator = z_AppQ2931ss_152_numbernotavailable;
    EXPECT_TRUE(yEq_z_AppQ2931ss_18_callingpartynumber(A, B));
  }
  {
    // Two call references with the same value and different flags.
    EXPECT_FALSE(
        yEq_z_AppQ2931ss_01_callreference(yMake_z_AppQ2931ss_01_callreference(SDL_True, 4),
                                          yMake_z_AppQ2931ss_01_callreference(SDL_False, 4)));
  }
}

// The order of comparison matters for ownership as well as speed. Equality releases temporary
// operands that it reaches, so a comparison that stops early leaves the later ones with the
// caller.
TEST_F(StructTest, InformationElementsCompareFlagsFirstAndStopAtTheFirstDifference) {
  z_AppQ2931ss_1U_informationelements A = yMake_z_AppQ2931ss_1U_informationelements();
  z_AppQ2931ss_1U_informationelements B = yMake_z_AppQ2931ss_1U_informationelements();
  A.endpointState = z_AppQ2931ss_1G5_activepartystate; // stale, absent
  EXPECT_TRUE(yEq_z_AppQ2931ss_1U_informationelements(A, B));
  A.causesPresent = SDL_True; // present and empty differs from absent
  EXPECT_FALSE(yEq_z_AppQ2931ss_1U_informationelements(A, B));
  B.causesPresent = SDL_True;
  EXPECT_TRUE(yEq_z_AppQ2931ss_1U_informationelements(A, B));
  // A difference in callState stops the comparison before the facilities,
  // whose temporary list is then not released.
  A.callStatePresent = B.callStatePresent = SDL_True;
  // A keeps the state that Make gave it, so both sides have the element present but with different
  // values.
  B.callState = z_AppQ2931ss_0Y9_activestate;
  A.facilities = yMkString_z_AppQ2931ss_1S_facilities(Octets({9}, false));
  A.facilitiesPresent = B.facilitiesPresent = SDL_True;
  z_AppQ2931ss_1S_facilities_yptr Node = A.facilities.First;
  EXPECT_FALSE(yEq_z_AppQ2931ss_1U_informationelements(A, B));
  EXPECT_EQ(A.facilities.First, Node);
  EXPECT_EQ(Node->Data.Length, 1); // still the caller's
  // The comparison never reached this list, so its node would leak without this release.
  yFree_z_AppQ2931ss_1S_facilities(&A.facilities);
}

// Equality of a choice looks at the tag first and then at the value of that alternative. Default
// and release use the tag to find out which storage the choice owns.
TEST_F(StructTest, ChoiceEqualityDefaultAndRelease) {
  using C = z_AppQ2931ss_0B_atmadaptionlayerparameters;
  C Voice1 = yaaltypevoiceparametervaluesMake_z_AppQ2931ss_0B_atmadaptionlayerparameters(0);
  C Voice2 = yaaltypevoiceparametervaluesMake_z_AppQ2931ss_0B_atmadaptionlayerparameters(0);
  C Two = yaaltype2parametervaluesMake_z_AppQ2931ss_0B_atmadaptionlayerparameters(0);
  EXPECT_TRUE(yEq_z_AppQ2931ss_0B_atmadaptionlayerparameters(Voice1, Voice2));
  // Both choices were made from the same argument, 0, so only the tag can tell them apart.
  EXPECT_FALSE(yEq_z_AppQ2931ss_0B_atmadaptionlayerparameters(Voice1, Two));

  C Type1 = yaaltype1parametervaluesMake_z_AppQ2931ss_0B_atmadaptionlayerparameters(
      yMake_z_AppQ2931ss_06_aaltype1parametervalues(z_AppQ2931ss_021_aal1subtype1,
                                                    z_AppQ2931ss_036_cbr2048k));
  EXPECT_EQ(Type1.Present, z_AppQ2931ss_1Y1_aaltype1parametervalues);
  EXPECT_EQ(Type1.U.aALType1ParameterValues.cBRRate, z_AppQ2931ss_036_cbr2048k);

  C User = yaaltypeuserdefinedparametervaluesMake_z_AppQ2931ss_0B_atmadaptionlayerparameters(
      Octets({1, 2, 3, 4}, false));
  EXPECT_EQ(User.Present, z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues);
  // The octets went in as a temporary, marked 0, and come out marked 1. The choice is now their
  // owner, and assigning it to another variable copies them.
  EXPECT_EQ(User.U.aALTypeUserDefinedParameterValues.IsAssigned, 1);
  // The release has to come before the new tag is written: after that, nothing would tell that the
  // union still holds octets.
  yDef_z_AppQ2931ss_0B_atmadaptionlayerparameters(&User); // releases the octets first
  EXPECT_EQ(User.Present, z_AppQ2931ss_1Y0_aaltypevoiceparametervalues);
  // A plain C++ assignment releases nothing. It is right here only because the default above has
  // left User without storage; over a value that owns octets it would lose them.
  User = yaaltypeuserdefinedparametervaluesMake_z_AppQ2931ss_0B_atmadaptionlayerparameters(
      Octets({5}, false));
  yFree_z_AppQ2931ss_0B_atmadaptionlayerparameters(&User);
  EXPECT_TRUE(AllZero(User));

  // A layer 2 protocol: tag 1 values are equal when neither has a value.
  using L2 = z_AppQ2931ss_0P_userinformationlayer2protocol;
  // The values 3 and 8 differ on purpose, with both flags clear.
  z_AppQ2931ss_0O_userspecifieduil2p U1{3, SDL_False}, U2{8, SDL_False};
  L2 A = yuserspecifieduil2pMake_z_AppQ2931ss_0P_userinformationlayer2protocol(U1);
  L2 B = yuserspecifieduil2pMake_z_AppQ2931ss_0P_userinformationlayer2protocol(U2);
  EXPECT_EQ(A.Present, 1);
  EXPECT_TRUE(yEq_z_AppQ2931ss_0P_userinformationlayer2protocol(A, B));

  // Party number contents, held by variables: equal digits, an empty text
  // equal to a marker-only one, digits unequal to octets.
  using PNC = z_AppQ2931ss_11_partynumbercontents;
  // The variables must start zeroed, because an assignment in mode 0 first releases what its
  // target holds.
  PNC D1{}, D2{}, N1{}, E1{}, E2{};
  yAss_z_AppQ2931ss_11_partynumbercontents(
      &D1, ynumberdigitsMake_z_AppQ2931ss_11_partynumbercontents(Text("123", 'T')), 0);
  yAss_z_AppQ2931ss_11_partynumbercontents(
      &D2, ynumberdigitsMake_z_AppQ2931ss_11_partynumbercontents(Text("123", 'T')), 0);
  // The alternative Make leaves the octets it took over marked held.
  N1 = ynsapaddressoctetsMake_z_AppQ2931ss_11_partynumbercontents(Octets({'1', '2', '3'}, false));
  // Being held also keeps the octets alive through the comparison below, since equality releases
  // only temporaries. The loop at the end then frees them.
  EXPECT_EQ(N1.U.nSAPAddressOctets.IsAssigned, 1);
  yAss_z_AppQ2931ss_11_partynumbercontents(
      &E1, ynumberdigitsMake_z_AppQ2931ss_11_partynumbercontents(nullptr), 0);
  yAss_z_AppQ2931ss_11_partynumbercontents(
      &E2, ynumberdigitsMake_z_AppQ2931ss_11_partynumbercontents(Text("", 'T')), 0);
  EXPECT_TRUE(yEq_z_AppQ2931ss_11_partynumbercontents(D1, D2));
  // Both sides spell 1, 2, 3 with the same character codes, so the result rests on the alternative
  // alone.
  EXPECT_FALSE(yEq_z_AppQ2931ss_11_partynumbercontents(D1, N1));
  EXPECT_TRUE(yEq_z_AppQ2931ss_11_partynumbercontents(E1, E2));
  for (PNC *V : {&D1, &D2, &N1, &E1, &E2}) yFree_z_AppQ2931ss_11_partynumbercontents(V);

  // GFP choices: nullID equals nullID, never invokeID.
  z_GFPAPDU_0F_invokechoice I1 = ynullidMake_z_GFPAPDU_0F_invokechoice(0);
  z_GFPAPDU_0F_invokechoice I2 = ynullidMake_z_GFPAPDU_0F_invokechoice(0);
  // The argument is 0 again, as for the two nullID values, so that only the tag differs.
  z_GFPAPDU_0F_invokechoice I3 = yinvokeidMake_z_GFPAPDU_0F_invokechoice(0);
  EXPECT_TRUE(yEq_z_GFPAPDU_0F_invokechoice(I1, I2));
  EXPECT_FALSE(yEq_z_GFPAPDU_0F_invokechoice(I1, I3));
}

// A default works downwards: a choice takes its default alternative, and the records and choices
// nested in it get their own defaults in turn.
TEST_F(StructTest, GfpDefaults) {
  z_GFPAPDU_0A_apdu A{};
  yDef_z_GFPAPDU_0A_apdu(&A);
  EXPECT_EQ(A.Present, z_GFPAPDU_0R0_invokeapdu);
  EXPECT_EQ(A.U.invokeAPDU.operationOp.Present, z_GFPAPDU_0P0_localvalue);
  // The held mark must reach strings several levels down, here from the choice through the invoke
  // record to its argument.
  EXPECT_EQ(A.U.invokeAPDU.argument.request_header.IsAssigned, 1);
  EXPECT_EQ(A.U.invokeAPDU.linkedIdPresent, 0);
  z_GFPAPDU_0K_partialapdu P{};
  yDef_z_GFPAPDU_0K_partialapdu(&P);
  EXPECT_EQ(P.Present, z_GFPAPDU_0V0_incompleteapdu);
  EXPECT_EQ(P.U.incompleteAPDU.Present, z_GFPAPDU_0U0_incompleteinvoke);
  EXPECT_EQ(P.U.incompleteAPDU.U.incompleteInvoke.invokeIDPresent, 0);
  z_GFPAPDU_0L_gfpinvokemessage M{};
  yDef_z_GFPAPDU_0L_gfpinvokemessage(&M);
  EXPECT_EQ(M.invoke.argument.time_out_value.s, 0);
  EXPECT_EQ(M.calledPartyNumberPresent + M.callingPartyNumberPresent + M.callReferencePresent, 0);
  // The number is absent, yet its nested choice is already set to the digits alternative, so
  // releasing M meets a defined tag.
  EXPECT_EQ(M.calledPartyNumber.contents.Present, z_AppQ2931ss_210_numberdigits);
  z_GFPAPDU_04_boa_registered_message R{};
  yDef_z_GFPAPDU_04_boa_registered_message(&R);
  // The default process identifier has both parts empty: node number 0 and a null local part.
  EXPECT_EQ(R.boa_handler.GlobalNodeNr, 0);
  EXPECT_EQ(R.boa_handler.LocalPId, nullptr);

  // Two return results that both lack resultSeq are equal whatever it holds.
  z_GFPAPDU_0D_returnresultapdu X = yMake_z_GFPAPDU_0D_returnresultapdu(4);
  z_GFPAPDU_0D_returnresultapdu Y = yMake_z_GFPAPDU_0D_returnresultapdu(4);
  // The value is changed in X only, while the flag stays clear in both.
  X.resultSeq.result.invocation_id = 99;
  EXPECT_TRUE(yEq_z_GFPAPDU_0D_returnresultapdu(X, Y));
  yFree_z_GFPAPDU_0A_apdu(&A);
  yFree_z_GFPAPDU_0L_gfpinvokemessage(&M);
}

// Follows two character strings through Make, assignment, equality and default, using the pointers
// to tell taking over from copying.
TEST_F(StructTest, SaalContainer) {
  z_SAAL_0_pcocont A{}, B{};
  yDef_z_SAAL_0_pcocont(&A);
  yDef_z_SAAL_0_pcocont(&B);
  EXPECT_TRUE(yEq_z_SAAL_0_pcocont(A, B));
  // Make assigns in mode 1, taking the temporaries over; the assignment
  // takes the made value over in turn, and a held value is copied.
  SDL_Charstring Bits = Text("0101", 'T');
  z_SAAL_0_pcocont D{};
  // No characters are copied on the way: Make takes over both temporaries, and the assignment
  // takes over the result. The pointer kept in Bits must therefore turn up unchanged in D.
  yAss_z_SAAL_0_pcocont(&D, yMake_z_SAAL_0_pcocont(Text("L0", 'T'), Bits), 0);
  EXPECT_EQ(D.cont, Bits);
  EXPECT_EQ(CharsOf(D.pco), "L0");
  // D is held now, so B gets its own copies. Sharing the pointers would let the default on D below
  // free the strings that B still uses.
  yAss_z_SAAL_0_pcocont(&B, D, 0);
  EXPECT_NE(B.cont, D.cont);
  EXPECT_TRUE(yEq_z_SAAL_0_pcocont(D, B));
  // Index 0 holds the marker character, so index 1 is the first real one and "L0" becomes "X0".
  // The write goes to B's own copy and leaves D as it was.
  B.pco[1] = 'X'; // a different name: unequal whatever the contents
  EXPECT_FALSE(yEq_z_SAAL_0_pcocont(D, B));
  // The default releases what the fields held.
  yDef_z_SAAL_0_pcocont(&D);
  // Null pointers show that D owns nothing any more, so only B is left to release.
  EXPECT_EQ(D.pco, nullptr);
  EXPECT_EQ(D.cont, nullptr);
  yFree_z_SAAL_0_pcocont(&B);
}

} // namespace
