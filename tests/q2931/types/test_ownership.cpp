// Who owns what: the assignment modes 0, 1 and 2 on a whole message and on
// choices, temporaries taken over and held values copied, releases that
// leave nothing behind (checked by LeakSanitizer) and that may be repeated.
#include <cstring>

#include "tests/q2931/q2931_fixture.h"

namespace {

using Message = z_AppQ2931ss_1V_q2931ssmessage;

z_AppQ2931ss_1B_causes TempCauses(std::initializer_list<int> Values) {
  z_AppQ2931ss_1B_causes S = yEmptystring_z_AppQ2931ss_1B_causes();
  for (int V : Values) {
    z_AppQ2931ss_1A_cause C = yMake_z_AppQ2931ss_1A_cause(0, V);
    C.diagnostics = Octets({V}, false);
    C.diagnosticsPresent = SDL_True;
    S = yConcat_z_AppQ2931ss_1B_causes(S, yMkString_z_AppQ2931ss_1B_causes(C));
  }
  return S;
}

// A message whose causes are a temporary list: the message as a whole is a
// temporary in the sense of the assignment (its list is marked temporary).
Message TempMessage(std::initializer_list<int> Causes) {
  Message M = yMake_z_AppQ2931ss_1V_q2931ssmessage(
      z_AppQ2931ss_0006_releasemsgid, yMake_z_AppQ2931ss_01_callreference(SDL_False, 3),
      yMake_z_AppQ2931ss_1U_informationelements());
  M.ies.causes = TempCauses(Causes);
  M.ies.causesPresent = SDL_True;
  return M;
}

Message HeldMessage(std::initializer_list<int> Causes) {
  Message M{};
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&M, TempMessage(Causes), 0);
  return M;
}

std::vector<int> CauseValues(const Message &M) {
  std::vector<int> R;
  for (auto *N = M.ies.causes.First; N != nullptr; N = N->Suc) R.push_back(N->Data.causeValue);
  return R;
}

bool OnCauseFreeList(const void *Node) {
  for (auto *N = yAvail_z_AppQ2931ss_1B_causes; N != nullptr; N = N->Suc)
    if (N == Node) return true;
  return false;
}

using OwnershipTest = SortTest;

TEST_F(OwnershipTest, MessageAssignmentModes) {
  struct Case {
    int Mode;
    bool HeldSource;
    bool TakesOver;
  } Cases[] = {
      {0, false, true}, {0, true, false},  {1, false, true},
      {1, true, false}, {2, false, false}, {2, true, false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(std::to_string(C.Mode) + (C.HeldSource ? " held" : " temporary"));
    Message Source = C.HeldSource ? HeldMessage({16, 31}) : TempMessage({16, 31});
    Message Target{};
    yDef_z_AppQ2931ss_1V_q2931ssmessage(&Target);
    // In mode 0 the target's old list is released first.
    auto *Old = static_cast<void *>(nullptr);
    if (C.Mode == 0) {
      yAss_z_AppQ2931ss_1B_causes(&Target.ies.causes, TempCauses({1}), 0);
      Old = Target.ies.causes.First;
    }
    yAss_z_AppQ2931ss_1V_q2931ssmessage(&Target, Source, C.Mode);
    // (A copy may take the released node again, so look where nothing is
    // allocated after the release; LeakSanitizer covers the others.)
    if (Old != nullptr && C.TakesOver) {
      EXPECT_TRUE(OnCauseFreeList(Old));
    }
    EXPECT_EQ(Target.msgType, z_AppQ2931ss_0006_releasemsgid);
    EXPECT_EQ(CauseValues(Target), (std::vector<int>{16, 31}));
    EXPECT_EQ(Target.ies.causes.IsAssigned, 1);
    EXPECT_EQ(Target.ies.causes.First == Source.ies.causes.First, C.TakesOver);
    if (!C.TakesOver) {
      EXPECT_NE(Target.ies.causes.First->Data.diagnostics.Bits,
                Source.ies.causes.First->Data.diagnostics.Bits);
      yFree_z_AppQ2931ss_1V_q2931ssmessage(&Source); // still the caller's
    }
    EXPECT_EQ(OctetsOf(Target.ies.causes.Last->Data.diagnostics), (std::vector<int>{31}));
    yFree_z_AppQ2931ss_1V_q2931ssmessage(&Target);
  }
}

TEST_F(OwnershipTest, MakeCopiesHeldInformationElements) {
  Message Held = HeldMessage({5});
  Message Made = yMake_z_AppQ2931ss_1V_q2931ssmessage(z_AppQ2931ss_0002_setupmsgid,
                                                      Held.callReference, Held.ies);
  EXPECT_NE(Made.ies.causes.First, Held.ies.causes.First);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&Made);
  EXPECT_EQ(CauseValues(Held), (std::vector<int>{5}));
  EXPECT_EQ(OctetsOf(Held.ies.causes.First->Data.diagnostics), (std::vector<int>{5}));
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&Held);
}

// Release frees every element's storage whatever its Present flag says,
// and a released message may be released again.
TEST_F(OwnershipTest, ReleaseIgnoresPresentFlagsAndMayBeRepeated) {
  Message M = HeldMessage({1});
  yAss_z_AppQ2931ss_1S_facilities(&M.ies.facilities,
                                  yMkString_z_AppQ2931ss_1S_facilities(Octets({0x91}, false)), 0);
  M.ies.facilitiesPresent = SDL_False;
  M.ies.causesPresent = SDL_False;
  auto *Facility = M.ies.facilities.First;
  auto *Cause = M.ies.causes.First;
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
  EXPECT_EQ(yAvail_z_AppQ2931ss_1S_facilities, Facility);
  EXPECT_TRUE(OnCauseFreeList(Cause));
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
  EXPECT_EQ(yAvail_z_AppQ2931ss_1S_facilities, Facility);
  EXPECT_EQ(Facility->Suc == Facility, false);
  // An ordinary assignment after the release releases nothing twice.
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&M, TempMessage({2}), 0);
  EXPECT_EQ(CauseValues(M), (std::vector<int>{2}));
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);

  z_IntQ2931ss_6_msgerror E{};
  yDef_z_IntQ2931ss_6_msgerror(&E);
  E.causesEDs = yMkString_z_IntQ2931ss_5_ieerrorstructs(yMake_z_IntQ2931ss_4_ieerrorstruct(
      z_IntQ2931ss_22_ieaidiscardproceedandreport, z_IntQ2931ss_31_iecontenterror));
  E.causesEDsPresent = SDL_True;
  yFree_z_IntQ2931ss_6_msgerror(&E);
  yFree_z_IntQ2931ss_6_msgerror(&E);
  EXPECT_EQ(E.causesEDs.First, nullptr);
}

// The default value made over a value that owns storage releases it
// (LeakSanitizer) and leaves the same bytes as a default made on a fresh
// record: the character string of a struct and each alternative of a choice.
TEST_F(OwnershipTest, DefaultReleasesWhatTheOldValueOwns) {
  using Number = z_AppQ2931ss_12_calledpartynumber;
  Number Fresh{};
  yDef_z_AppQ2931ss_12_calledpartynumber(&Fresh);
  for (bool Digits : {true, false}) {
    SCOPED_TRACE(Digits ? "digits" : "NSAP octets");
    Number N{};
    yDef_z_AppQ2931ss_12_calledpartynumber(&N);
    N.typeOfNumber = z_AppQ2931ss_0Z1_internationalnumber;
    if (Digits) {
      N.contents.Present = z_AppQ2931ss_210_numberdigits;
      N.contents.U.numberDigits = Text("4930", 'V');
    } else {
      N.contents.Present = z_AppQ2931ss_211_nsapaddressoctets;
      N.contents.U.nSAPAddressOctets = Octets({1, 2, 3}, true);
    }
    yDef_z_AppQ2931ss_12_calledpartynumber(&N);
    EXPECT_EQ(std::memcmp(&N, &Fresh, sizeof N), 0);
  }
  using Transit = z_AppQ2931ss_1Q_transitnetworkselection;
  Transit T{};
  T.networkIdentification = Text("DTAG", 'V');
  yDef_z_AppQ2931ss_1Q_transitnetworkselection(&T);
  EXPECT_EQ(T.networkIdentification, nullptr);
}

TEST_F(OwnershipTest, ChoiceAssignment) {
  using C = z_AppQ2931ss_0B_atmadaptionlayerparameters;
  // The alternative Make takes the temporary octets over and holds them.
  C Held = yaaltypeuserdefinedparametervaluesMake_z_AppQ2931ss_0B_atmadaptionlayerparameters(
      Octets({1, 2}, false));
  EXPECT_EQ(Held.U.aALTypeUserDefinedParameterValues.IsAssigned, 1);
  // A held tag-5 value is copied: releasing the source leaves the target.
  C Copy{};
  yAss_z_AppQ2931ss_0B_atmadaptionlayerparameters(&Copy, Held, 0);
  EXPECT_NE(Copy.U.aALTypeUserDefinedParameterValues.Bits,
            Held.U.aALTypeUserDefinedParameterValues.Bits);
  yFree_z_AppQ2931ss_0B_atmadaptionlayerparameters(&Held);
  EXPECT_EQ(OctetsOf(Copy.U.aALTypeUserDefinedParameterValues), (std::vector<int>{1, 2}));
  // A temporary's octets are taken over.
  C Temp{};
  Temp.Present = z_AppQ2931ss_1Y5_aaltypeuserdefinedparametervalues;
  Temp.U.aALTypeUserDefinedParameterValues = Octets({7}, false);
  unsigned char *Bits = Temp.U.aALTypeUserDefinedParameterValues.Bits;
  yAss_z_AppQ2931ss_0B_atmadaptionlayerparameters(&Copy, Temp, 0); // releases the old octets first
  EXPECT_EQ(Copy.U.aALTypeUserDefinedParameterValues.Bits, Bits);
  // Assigned to itself, a choice keeps its value.
  yAss_z_AppQ2931ss_0B_atmadaptionlayerparameters(&Copy, Copy, 0);
  EXPECT_EQ(OctetsOf(Copy.U.aALTypeUserDefinedParameterValues), (std::vector<int>{7}));
  // Another alternative over the octets releases them (LeakSanitizer
  // would find them otherwise).
  yAss_z_AppQ2931ss_0B_atmadaptionlayerparameters(
      &Copy, yaaltype2parametervaluesMake_z_AppQ2931ss_0B_atmadaptionlayerparameters(0), 0);
  EXPECT_EQ(Copy.Present, z_AppQ2931ss_1Y2_aaltype2parametervalues);

  // Party number contents: digits over an NSAP address release the octets.
  z_AppQ2931ss_12_calledpartynumber N{};
  yDef_z_AppQ2931ss_12_calledpartynumber(&N);
  N.contents = ynsapaddressoctetsMake_z_AppQ2931ss_11_partynumbercontents(Octets({0x47, 0}, false));
  z_AppQ2931ss_12_calledpartynumber Digits{};
  yDef_z_AppQ2931ss_12_calledpartynumber(&Digits);
  yAss_z_AppQ2931ss_11_partynumbercontents(
      &Digits.contents, ynumberdigitsMake_z_AppQ2931ss_11_partynumbercontents(Text("55", 'T')), 0);
  yAss_z_AppQ2931ss_12_calledpartynumber(&N, Digits, 0);
  EXPECT_EQ(N.contents.Present, z_AppQ2931ss_210_numberdigits);
  EXPECT_EQ(CharsOf(N.contents.U.numberDigits), "55");
  EXPECT_NE(N.contents.U.numberDigits, Digits.contents.U.numberDigits);
  // The default of a number releases its contents too.
  yDef_z_AppQ2931ss_12_calledpartynumber(&Digits);
  EXPECT_EQ(Digits.contents.U.numberDigits, nullptr);
  yFree_z_AppQ2931ss_12_calledpartynumber(&N);

  // Layer 3 protocol: the new value's release of the old octets.
  z_AppQ2931ss_0V_userinformationlayer3protocol L{};
  z_AppQ2931ss_0T_standardizeduil3p S =
      yMake_z_AppQ2931ss_0T_standardizeduil3p(z_AppQ2931ss_0Q0_itutx25packetlayer);
  S.additionalLayer3ProtocolInformation = Octets({3}, false);
  S.additionalLayer3ProtocolInformationPresent = SDL_True;
  L = ystandardizeduil3pMake_z_AppQ2931ss_0V_userinformationlayer3protocol(S);
  z_AppQ2931ss_0U_userspecifieduil3p U{16, SDL_True};
  yAss_z_AppQ2931ss_0V_userinformationlayer3protocol(
      &L, yuserspecifieduil3pMake_z_AppQ2931ss_0V_userinformationlayer3protocol(U), 0);
  EXPECT_EQ(L.Present, 1);
  EXPECT_EQ(L.U.userSpecifiedUIL3P.value, 16);
}

TEST_F(OwnershipTest, CauseAssignmentModes) {
  z_AppQ2931ss_1A_cause Held = CauseWith(1, 2, {9, 9});
  for (int Mode : {0, 1, 2}) {
    z_AppQ2931ss_1A_cause T{};
    yDef_z_AppQ2931ss_1A_cause(&T);
    yAss_z_AppQ2931ss_1A_cause(&T, Held, Mode);
    EXPECT_NE(T.diagnostics.Bits, Held.diagnostics.Bits) << Mode;
    EXPECT_TRUE(yEq_z_AppQ2931ss_1A_cause(T, Held));
    yFree_z_AppQ2931ss_1A_cause(&T);
  }
  z_AppQ2931ss_1A_cause Temp = yMake_z_AppQ2931ss_1A_cause(1, 2);
  Temp.diagnostics = Octets({4}, false);
  z_AppQ2931ss_1A_cause T{};
  yAss_z_AppQ2931ss_1A_cause(&T, Temp, 0);
  EXPECT_EQ(T.diagnostics.Bits, Temp.diagnostics.Bits); // taken over
  EXPECT_EQ(T.diagnostics.IsAssigned, 1);
  yFree_z_AppQ2931ss_1A_cause(&T);
  yFree_z_AppQ2931ss_1A_cause(&Held);
}

} // namespace
