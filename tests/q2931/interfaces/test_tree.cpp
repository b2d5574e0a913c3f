// The symbol tree that the package initialisers build: node counts and
// orders per package, the interleaving of sorts and enumeration operators,
// the signal packages, the order of the package nodes, and the synonyms.
#include <map>

#include "tests/q2931/q2931_fixture.h"

namespace {

// Nodes under a package (the package itself not counted) by entity class.
std::map<int, int> KindsUnder(xIdNode Package) {
  // The walk returns the package and its whole subtree in one vector, so grandchildren such as
  // literals and formal parameters are tallied along with the direct children.
  std::vector<xIdNode> All;
  CollectNodes(Package, All);
  std::map<int, int> R;
  // Index 0 holds the package that the walk started from, so the tally starts at 1. A kind gets a
  // map entry when its first node is met, which means an absent kind has no key. The callers rely
  // on this when they compare size() or a whole map.
  for (size_t I = 1; I < All.size(); ++I) R[All[I]->EC]++;
  return R;
}

// Follows the sibling chain of direct children and does not descend. Operators between two sorts
// are passed over, so the result shows the relative order of the sorts but not what stands between
// them.
std::vector<std::string> SortNames(xIdNode Package) {
  std::vector<std::string> R;
  for (xIdNode N = Package->First; N != nullptr; N = N->Suc)
    if (N->EC == xSortEC) R.push_back(N->Name);
  return R;
}

TEST(PackageTree, AppQ2931ssRegisters964Nodes) {
  // CountNodes includes the package node itself. The six kinds below add up to 103 + 178 + 119 +
  // 53 + 170 + 340 = 963, and the package makes 964. Adding one node therefore means changing both
  // this total and the count of its kind.
  EXPECT_EQ(CountNodes(&yPacR_AppQ2931ss.Id), 964);
  std::map<int, int> K = KindsUnder(&yPacR_AppQ2931ss.Id);
  // Looking up a kind with [] inserts a zero entry if it is missing, so these lines must name just
  // the kinds that are expected to exist. A lookup of a seventh kind would itself raise size() and
  // break the check below.
  EXPECT_EQ(K[xSortEC], 103);
  EXPECT_EQ(K[xLiteralEC], 178);
  EXPECT_EQ(K[xVariableEC], 119);
  EXPECT_EQ(K[xSynthesizedVariableEC], 53);
  EXPECT_EQ(K[xOperatorEC], 170);
  EXPECT_EQ(K[xFormalParameterEC], 340);
  // Six keys for the six kinds named above: a node of another entity class anywhere in the subtree
  // would add a seventh.
  EXPECT_EQ(K.size(), 6u);
  EXPECT_EQ(yPacR_AppQ2931ss.Id.Parent, &xSymbolTableIdRec.Id);
  EXPECT_STREQ(yPacR_AppQ2931ss.ModuleName, "AppQ2931ss");
}

TEST(PackageTree, AppQ2931ssSortsInRegistrationOrder) {
  // One entry per sort, 103 in total, which is the xSortEC count of the test above. The names are
  // spelled as registered, so those that start with a small letter, such as
  // "aTMAdaptionLayerParametersPresent", must stay that way. A new sort belongs at the place where
  // it is registered, not at the end of the list.
  const std::vector<std::string> Expected = {"MessageType",
                                             "CallReference",
                                             "AAL1Subtype",
                                             "CBRRate",
                                             "SCFRMethod",
                                             "ECMethod",
                                             "AALType1ParameterValues",
                                             "MIDRange",
                                             "SSCSType",
                                             "AALType34ParameterValues",
                                             "AALType5ParameterValues",
                                             "ATMAdaptionLayerParameters",
                                             "aTMAdaptionLayerParametersPresent",
                                             "ATMTrafficDescriptor",
                                             "BearerClass",
                                             "TrafficType",
                                             "TimingRequirements",
                                             "SusceptibilityToClipping",
                                             "UserPlaneConnectionConfiguration",
                                             "BroadbandBearerCapability",
                                             "HighLayerInformationType",
                                             "BroadbandHighLayerInformation",
                                             "UIL2ProtocolId",
                                             "UIL2PMode",
                                             "StandardizedUIL2P",
                                             "UserSpecifiedUIL2P",
                                             "UserInformationLayer2Protocol",
                                             "userInformationLayer2ProtocolPresent",
                                             "UIL3ProtocolId",
                                             "UIL3PMode",
                                             "UIL3PDefaultPacketSize",
                                             "StandardizedUIL3P",
                                             "UserSpecifiedUIL3P",
                                             "UserInformationLayer3Protocol",
                                             "userInformationLayer3ProtocolPresent",
                                             "BroadbandLowLayerInformation",
                                             "BroadbandLowLayerInformations",
                                             "CallState",
                                             "TypeOfNumber",
                                             "NumberingPlanIdentification",
                                             "PartyNumberContents",
                                             "PartyNumberContentsPresent",
                                             "CalledPartyNumber",
                                             "TypeOfSubaddress",
                                             "CalledPartySubaddress",
                                             "PresentationIndicator",
                                             "ScreeningIndicator",
                                             "PresentationScreening",
                                             "CallingPartyNumber",
                                             "CallingPartySubaddress",
                                             "Cause",
                                             "Causes",
                                             "VPAssociatedSignalling",
                                             "VCIChoice",
                                             "ConnectionIdentifier",
                                             "EndpointReference",
                                             "EndpointState",
                                             "EndToEndTransitDelay",
                                             "ShapingIndicator",
                                             "ComplianceIndicator",
                                             "UserNetworkFaultMgmtIndicator",
                                             "OAMF5FlowIndicator",
                                             "OAMTrafficDescriptor",
                                             "RestartIndicator",
                                             "TypeOfNetwork",
                                             "NetworkIdentificationPlan",
                                             "TransitNetworkSelection",
                                             "TransitNetworkSelections",
                                             "Facilities",
                                             "PlainParameters",
                                             "InformationElements",
                                             "Q2931ssMessage",
                                             "Location",
                                             "LocationSide",
                                             "Flag",
                                             "CRValue",
                                             "Multiplier",
                                             "SDTBSize",
                                             "PFCMethod",
                                             "FwdMaxCPCSSDUSize",
                                             "BwdMaxCPCSSDUSize",
                                             "MIDRangeValue",
                                             "AALTypeUserDefinedParameterValues",
                                             "AALTypeVoiceParameterValues",
                                             "AALType2ParameterValues",
                                             "PCRValue",
                                             "HighLayerInformation",
                                             "UIL2PWindowSize",
                                             "UIL3PPacketWindowSize",
                                             "BroadbandSendingComplete",
                                             "OddEvenIndicator",
                                             "CauseValue",
                                             "CauseLocation",
                                             "VPCIValues",
                                             "VCIValues",
                                             "ERValue",
                                             "CumulativeTransitDelay",
                                             "MaximumEndToEndTransitDelay",
                                             "NotificationIndicator",
                                             "QualityOfServiceParameter",
                                             "NetworkIdentification",
                                             "GFPData",
                                             "PlainParameter"};
  // Vector equality covers length and order together: two swapped registrations fail here even
  // though the counts by kind stay the same.
  EXPECT_EQ(SortNames(&yPacR_AppQ2931ss.Id), Expected);
}

// The package's children are its sorts and its operators: each
// enumeration with operators is followed directly by First, Last, Succ,
// Pred and Num, each holding par1 and "OperatorResult!".
TEST(PackageTree, EnumerationOperatorsFollowTheirSort) {
  // The packages listed here hold nothing but sorts and operators directly under the package node,
  // which the loop asserts. A signal package would stop at that assertion.
  for (xPackageIdStruct *P :
       {&yPacR_AppQ2931ss, &yPacR_AdmQ2931ss, &yPacR_GFPAPDU, &yPacR_IntQ2931ss}) {
    SCOPED_TRACE(P->Id.Name);
    for (xIdNode N = P->Id.First; N != nullptr; N = N->Suc) {
      // An operator is examined from the sort in front of it, by the inner loop. N still visits
      // the same operators afterwards, because the inner loop moves its own pointer Op, so they
      // are stepped over here.
      if (N->EC == xOperatorEC) continue;
      // This has to be fatal: xDesc on the next line reads the node as the head of an
      // xSortIdStruct, which would be wrong memory for a node of another kind.
      ASSERT_EQ(N->EC, xSortEC);
      auto *S = xDesc<xSortIdStruct>(N);
      // Sorts without operators have nothing to follow them and are left out. Family is tested
      // before Operators because the second test reads through it; an enumeration may lack either
      // one.
      if (S->SortType != xEnum || S->Family == nullptr || S->Family->Operators == nullptr) continue;
      xIdNode Op = N->Suc;
      for (const char *Name : xEnumOpName) {
        // Op becomes null when the package ends too early, for example when its last enumeration
        // is followed by four operators instead of five. The check is fatal because the next lines
        // dereference Op.
        ASSERT_NE(Op, nullptr);
        EXPECT_EQ(Op->EC, xOperatorEC);
        EXPECT_STREQ(Op->Name, Name);
        // Both names are compared in order, the argument before the result. This gives two
        // children per enumeration operator, so five operators bring ten formal parameters, as the
        // GFPAPDU row of OtherDataPackages shows with 5 and 10.
        EXPECT_EQ(ChildNames(Op), (std::vector<std::string>{"par1", "OperatorResult!"}));
        Op = Op->Suc;
      }
      // The literals are the sort's only children: its cardinality.
      EXPECT_EQ(static_cast<int32_t>(ChildNames(N).size()), S->Family->LiteralCount) << N->Name;
    }
  }
}

TEST(PackageTree, ChildrenOfStructsAndChoices) {
  // The expected list is built from 23 field names, each followed by its presence flag, which
  // gives 46 children. The order of the names is the order of the components in the struct.
  std::vector<std::string> IE;
  for (const char *F : {"aTMAdaptionLayerParameters",
                        "aTMTrafficDescriptor",
                        "broadbandBearerCapability",
                        "broadbandHighLayerInformation",
                        "broadbandLowLayerInformations",
                        "broadbandSendingComplete",
                        "callState",
                        "calledPartyNumber",
                        "calledPartySubaddress",
                        "callingPartyNumber",
                        "callingPartySubaddress",
                        "causes",
                        "connectionIdentifier",
                        "endpointReference",
                        "endpointState",
                        "endToEndTransitDelay",
                        "notificationIndicator",
                        "oAMTrafficDescriptor",
                        "qualityOfServiceParameter",
                        "restartIndicator",
                        "transitNetworkSelections",
                        "facilities",
                        "plainParameters"}) {
    // The field goes in before its flag. Reversing the two lines would swap each pair and the
    // comparison would fail at index 0.
    IE.push_back(F);
    IE.push_back(std::string(F) + "Present");
  }
  EXPECT_EQ(ChildNames(&ySrtR_z_AppQ2931ss_1U_informationelements.Id), IE);
  // Of the three components of this struct, diagnostics is the one with a presence flag, and the
  // flag comes directly after it. The other two are mandatory and add one child apiece.
  EXPECT_EQ(
      ChildNames(&ySrtR_z_AppQ2931ss_1A_cause.Id),
      (std::vector<std::string>{"location", "causeValue", "diagnostics", "diagnosticsPresent"}));
  // A choice lists its selector, "Present", first and then its alternatives. The sort checked next
  // carries the same two alternatives in the same order, so the choice and its selector sort have
  // to be changed together.
  EXPECT_EQ(ChildNames(&ySrtR_z_AppQ2931ss_11_partynumbercontents.Id),
            (std::vector<std::string>{"Present", "numberDigits", "nSAPAddressOctets"}));
  EXPECT_EQ(ChildNames(&ySrtR_z_AppQ2931ss_21_partynumbercontentspresent.Id),
            (std::vector<std::string>{"numberDigits", "nSAPAddressOctets"}));
  EXPECT_EQ(ChildNames(&ySrtR_z_AppQ2931ss_1V_q2931ssmessage.Id),
            (std::vector<std::string>{"msgType", "callReference", "ies"}));
  // The 48 children are two leading ones and then 23 pairs in the order of the information
  // elements above. Element number n, counted from 0, is at 2 + 2n: causes is number 11 and lands
  // at 24, and plainParameters, number 22, has its flag at 47.
  std::vector<std::string> MsgError = ChildNames(&ySrtR_z_IntQ2931ss_6_msgerror.Id);
  // Fatal, so that the fixed indexes below, up to 47, cannot run past the end of a shorter list.
  ASSERT_EQ(MsgError.size(), 48u);
  EXPECT_EQ(MsgError[2], "aTMAdaptionLayerParametersED");
  EXPECT_EQ(MsgError[3], "aTMAdaptionLayerParametersEDPresent");
  EXPECT_EQ(MsgError[24], "causesEDs");
  EXPECT_EQ(MsgError[47], "plainParametersEDsPresent");
}

TEST(PackageTree, OtherDataPackages) {
  struct Case {
    // A reference, because the descriptor's own address is the start of the walk; a copy would
    // have a different Id node from the registered one.
    xPackageIdStruct &Package;
    int Nodes; // without the package node
    // Holds nonzero kinds alone. KindsUnder makes no entry for an absent kind, and map equality
    // compares keys as well as counts, so adding a kind here with count 0 would make the row fail.
    std::map<int, int> Kinds;
  } Cases[] = {
      {yPacR_AdmQ2931ss,
       41,
       {{xSortEC, 4},
        {xLiteralEC, 4},
        {xOperatorEC, 10},
        {xFormalParameterEC, 20},
        {xVariableEC, 3}}},
      {yPacR_IntQ2931ss,
       189,
       {{xSortEC, 13},
        {xLiteralEC, 31},
        {xOperatorEC, 30},
        {xFormalParameterEC, 60},
        {xVariableEC, 30},
        {xSynthesizedVariableEC, 25}}},
      {yPacR_GFPAPDU,
       176,
       {{xSortEC, 43},
        {xLiteralEC, 25},
        {xVariableEC, 78},
        {xOperatorEC, 5},
        {xFormalParameterEC, 10},
        {xSynthesizedVariableEC, 15}}},
      {yPacR_QRVCoding,
       8,
       {{xSortEC, 1}, {xOperatorEC, 2}, {xFormalParameterEC, 4}, {xVariableEC, 1}}},
      {yPacR_SAAL, 5, {{xSortEC, 3}, {xVariableEC, 2}}},
      {yPacR_Q2931ss, 3, {{xSortEC, 3}}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Package.Id.Name);
    // The subtraction leaves out the package node, so Nodes equals the sum of the row's kinds. For
    // AdmQ2931ss that is 4 + 4 + 10 + 20 + 3 = 41.
    EXPECT_EQ(CountNodes(&C.Package.Id) - 1, C.Nodes);
    EXPECT_EQ(KindsUnder(&C.Package.Id), C.Kinds);
  }
  EXPECT_EQ(SortNames(&yPacR_AdmQ2931ss.Id),
            (std::vector<std::string>{"TypeOfReferencePoint", "SupportedProtocol",
                                      "InitTrunkConfig", "TrunkNumber"}));
  EXPECT_EQ(SortNames(&yPacR_SAAL.Id),
            (std::vector<std::string>{"PCOCont", "PCOName", "PDUContents"}));
  EXPECT_EQ(SortNames(&yPacR_Q2931ss.Id),
            (std::vector<std::string>{"AALData", "AALUnitdata", "AALRelease"}));
  // These three lists account for the whole package: three children, then three under the first
  // operator and two under the second, which makes the 8 nodes of the table. Of those five
  // operands, four count as formal parameters and one as a variable.
  EXPECT_EQ(ChildNames(&yPacR_QRVCoding.Id),
            (std::vector<std::string>{"APDUCoding", "PartialAPDUDecode", "APDUEncode"}));
  // Here the result is not the last child: "part" comes after it. The pattern of the enumeration
  // operators, with the result at the end, does not hold for this operator.
  EXPECT_EQ(ChildNames(&yPrdR_z_QRVCoding_05_partialapdudecode.Id),
            (std::vector<std::string>{"oct", "OperatorResult!", "part"}));
  EXPECT_EQ(ChildNames(&yPrdR_z_QRVCoding_06_apduencode.Id),
            (std::vector<std::string>{"apdu", "OperatorResult!"}));
  const std::vector<std::string> Gfp = SortNames(&yPacR_GFPAPDU.Id);
  // Guards the iterators and indexes below, the highest of which is 42, the last of the 43 sorts.
  ASSERT_EQ(Gfp.size(), 43u);
  // The half-open range 8 to 14 covers the six names at positions 8 to 13. Inserting a sort
  // earlier in the package shifts this range and the single indexes below it.
  EXPECT_EQ(std::vector<std::string>(Gfp.begin() + 8, Gfp.begin() + 14),
            (std::vector<std::string>{"OperationOp", "OperationOpPresent", "ErrorOp",
                                      "ErrorOpPresent", "APDU", "apduPresent"}));
  EXPECT_EQ(Gfp[31], "GFPRejectMessage");
  EXPECT_EQ(Gfp[32], "TimeOutValue");
  EXPECT_EQ(Gfp[42], "ReturnErrorProblem");
  for (xPackageIdStruct *P : {&yPacR_AdmQ2931ss, &yPacR_GFPAPDU, &yPacR_SAAL, &yPacR_Q2931ss})
    EXPECT_STREQ(P->ModuleName, P->Id.Name);
  // A null module name is distinct from an empty one, so this is a pointer comparison and not
  // EXPECT_STREQ against text. The signal packages below have the same null.
  EXPECT_EQ(yPacR_QRVCoding.ModuleName, nullptr);
}

TEST(PackageTree, SignalPackages) {
  struct Case {
    xPackageIdStruct &Package;
    // Parameters is the total over the package, not per signal. It can be lower than Signals, as
    // with 9 signals and 8 parameters in the first row, since some signals carry none.
    int Signals, Parameters;
    const char *First, *Last;
  } Cases[] = {
      {yPacR_AdmQ2931ssInterface, 9, 8, "init_Q2931ss_req", "no_aal_connection"},
      {yPacR_AdmAppQ2931ssInterface, 6, 6, "init_AppQ2931ss_req", "init_trunks_done"},
      {yPacR_AdmSAALInterface, 3, 4, "init_SAAL_req", "init_Q2931ss_notify"},
      {yPacR_AdmGFPInterface, 2, 3, "init_gfpiop_req", "init_gfpiop_cnf"},
      {yPacR_SAALInterface, 7, 7, "AAL_EST_RQ", "DSS2_PDU"},
      {yPacR_AppQ2931ssInterface, 70, 76, "SETUP_PARTY1", "facility_ind"},
      {yPacR_Q2931ssInterface, 49, 44, "AAL_ESTABLISH_IND", "DROP_PARTY_ACKNOWLEDGE_val_ind"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Package.Id.Name);
    std::map<int, int> K = KindsUnder(&C.Package.Id);
    EXPECT_EQ(K[xSignalEC], C.Signals);
    EXPECT_EQ(K[xSignalParameterEC], C.Parameters);
    // Two keys mean that the package holds signals and their parameters and no sorts or operators.
    // This is also what allows the loop below to read each child as a signal descriptor.
    EXPECT_EQ(K.size(), 2u);
    std::vector<std::string> Names = ChildNames(&C.Package.Id);
    // The comparison is by content, since one side is a std::string. First and last name together
    // pin both ends of the registration order without listing all the signals.
    EXPECT_EQ(Names.front(), C.First);
    EXPECT_EQ(Names.back(), C.Last);
    EXPECT_EQ(C.Package.ModuleName, nullptr);
    for (xIdNode S = C.Package.Id.First; S != nullptr; S = S->Suc) {
      auto *D = xDesc<xSignalIdStruct>(S);
      // Both checks below compare two conditions for equality, so they work in both directions: a
      // signal with parameters must be larger than the bare header and must have a free list of
      // its own.
      size_t Params = ChildNames(S).size();
      // A parameterless signal is the bare header on the shared free list.
      EXPECT_EQ(Params == 0, D->SigSize == sizeof(xSignalStruct)) << S->Name;
      EXPECT_EQ(Params == 0, D->AvailSignalList == nullptr) << S->Name;
      // End is the first byte not yet taken. It starts behind the common header and moves past
      // each parameter in turn, so the loop proves that the parameters are ordered and do not
      // overlap.
      size_t End = sizeof(xSignalStruct);
      for (xIdNode P = S->First; P != nullptr; P = P->Suc) {
        auto *V = xDesc<xVarIdStruct>(P);
        EXPECT_STREQ(P->Name, " ");
        // Greater than End is allowed because of alignment: if a one-byte parameter ends at offset
        // 65, an eight-byte one after it may start at 72. An offset below End would mean that two
        // parameters share memory.
        EXPECT_GE(V->Offset, End) << S->Name;
        End = V->Offset + V->TypeNode->SortSize;
        // The record may have padding after its last parameter, so End may stay below SigSize.
        // Going beyond it would mean writing past the allocated signal.
        EXPECT_LE(End, D->SigSize) << S->Name;
      }
    }
  }
  // A few signals with their parameter sorts.
  EXPECT_EQ(xDesc<xVarIdStruct>(ySigR_z_SAALInterface_6_dss2_pdu.Id.First)->TypeNode,
            &ySrtR_z_SAAL_0_pcocont);
  // The location comes before the message. Code that fills such an indication through a typed
  // record depends on this order, because the record places its first member directly where the
  // first parameter is.
  xIdNode Ind = ySigR_z_AppQ2931ssInterface_1D_alerting_ind.Id.First;
  EXPECT_EQ(xDesc<xVarIdStruct>(Ind)->TypeNode, &ySrtR_z_AppQ2931ss_1W_location);
  EXPECT_EQ(xDesc<xVarIdStruct>(Ind->Suc)->TypeNode, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
  EXPECT_STREQ(ySigR_z_AppQ2931ssInterface_0O_setup_req.Id.Name, "setup_req");
  // Ties the size in the descriptor to the C++ record of the signal. If a parameter were added to
  // one and not to the other, the two sizes would normally part here.
  EXPECT_EQ(ySigR_z_AppQ2931ssInterface_0O_setup_req.SigSize,
            sizeof(yPDef_z_AppQ2931ssInterface_0O_setup_req));
  EXPECT_STREQ(ySigR_z_Q2931ssInterface_0A_setup_val_req.Id.Name, "SETUP_val_req");
  // Exactly two parameters: the second exists, since its Suc is read, and nothing follows it.
  EXPECT_EQ(ySigR_z_AdmAppQ2931ssInterface_2_add_party_to_trunk.Id.First->Suc->Suc, nullptr);
}

// Each initialiser inserts its package node before those of the packages
// it is the first to initialise.
TEST(PackageTree, PackageNodesUnderTheRoot) {
  // The root also has children that are not packages, and the package "Predefined"; both are
  // filtered out, so the list holds just the packages of this program in sibling order.
  std::vector<std::string> Packages;
  for (xIdNode N = xSymbolTableIdRec.Id.First; N != nullptr; N = N->Suc)
    if (N->EC == xPackageEC && std::string(N->Name) != "Predefined") Packages.push_back(N->Name);
  // The order depends on which initialiser reaches a package first. Adding or moving a call from
  // one initialiser to another can therefore shift names here although no package was added or
  // removed.
  EXPECT_EQ(Packages,
            (std::vector<std::string>{
                "QRVCoding", "AppQ2931ss", "AdmQ2931ss", "GFPAPDU", "AdmGFPInterface",
                "AdmAppQ2931ssInterface", "IntQ2931ss", "AdmSAALInterface", "AdmQ2931ssInterface",
                "SAAL", "SAALInterface", "Q2931ssInterface", "Q2931ss", "AppQ2931ssInterface"}));
}

TEST(PackageTree, SecondCallsChangeNothing) {
  // The snapshot holds node addresses in walk order. Comparing it with a second walk reveals a
  // node that was added, dropped or moved, while the contents of the nodes are not part of the
  // comparison.
  std::vector<xIdNode> Before;
  CollectNodes(&xSymbolTableIdRec.Id, Before);
  // The synonym is a value outside the tree, so it gets its own copy. An initialiser that assigned
  // it again could change it without touching a single node.
  z_AppQ2931ss_1A_cause DefCause = z_AppQ2931ss_2V_defcause;
  // The tree is complete before this point, so these are repeated calls. Their order is of no
  // account here as long as each returns without registering again; a second insertion of a node
  // would alter the sibling chain.
  yInit_qrvcoding();
  yInit_appq2931ss();
  yInit_admq2931ss();
  yInit_gfpapdu();
  yInit_intq2931ss();
  yInit_saal();
  yInit_q2931ss();
  yInit_admq2931ssinterface();
  yInit_appq2931ssinterface();
  yInit_q2931ssinterface();
  yInit_saalinterface();
  yInit_admappq2931ssinterface();
  yInit_admsaalinterface();
  yInit_admgfpinterface();
  std::vector<xIdNode> After;
  CollectNodes(&xSymbolTableIdRec.Id, After);
  EXPECT_EQ(Before, After);
  EXPECT_EQ(std::memcmp(&DefCause, &z_AppQ2931ss_2V_defcause, sizeof DefCause), 0);
}

TEST(PackageTree, Synonyms) {
  EXPECT_EQ(z_AppQ2931ss_2V_defcause.location, 0);
  EXPECT_EQ(z_AppQ2931ss_2V_defcause.causeValue, 0);
  // The component is marked as absent, yet the string inside it is assigned, as the next line
  // checks. The two flags are independent: one belongs to the struct, the other to the string
  // value.
  EXPECT_EQ(z_AppQ2931ss_2V_defcause.diagnosticsPresent, 0);
  EXPECT_EQ(z_AppQ2931ss_2V_defcause.diagnostics.IsAssigned, 1);
  // An empty string is still a value: Length 0 with IsAssigned 1. Length alone would not tell it
  // from a string that was never given a value.
  EXPECT_EQ(z_AppQ2931ss_2W_emptygfpdata.Length, 0);
  EXPECT_EQ(z_AppQ2931ss_2W_emptygfpdata.IsAssigned, 1);
  // The two call-reference synonyms have the same value 0 and differ in the flag alone, 1 here and
  // 0 in the other, so code that compares call references must include the flag.
  EXPECT_EQ(z_AppQ2931ss_2X_globalcallreferenceinc.cRFlag, 1);
  EXPECT_EQ(z_AppQ2931ss_2X_globalcallreferenceinc.cRValue, 0);
  EXPECT_EQ(z_AppQ2931ss_2Y_globalcallreferenceout.cRFlag, 0);
  EXPECT_EQ(z_AppQ2931ss_2Y_globalcallreferenceout.cRValue, 0);
}

} // namespace
