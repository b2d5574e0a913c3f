// The interface data in use: GFP messages assigned with their octet
// strings, the error record's release of exactly its five lists, and
// signal records carrying owned parameters.
#include "tests/q2931/q2931_fixture.h"

namespace {

using InterfaceDataTest = SortTest;

// Held gets its octets through an assignment, so copying Held duplicates them; Temp has them
// stored directly as a temporary, and they change hands.
TEST_F(InterfaceDataTest, GfpInvokeMessagesCopyOrTakeTheirOctets) {
  z_GFPAPDU_0L_gfpinvokemessage Held{};
  yDef_z_GFPAPDU_0L_gfpinvokemessage(&Held);
  xAss_SDL_Bit_String(&Held.invoke.argument.request_body, Octets({1, 2, 3}, false), 0);
  Held.invoke.invokeID = 4;
  z_GFPAPDU_0L_gfpinvokemessage Copy{};
  yDef_z_GFPAPDU_0L_gfpinvokemessage(&Copy);
  yAss_z_GFPAPDU_0L_gfpinvokemessage(&Copy, Held, 0);
  EXPECT_NE(Copy.invoke.argument.request_body.Bits, Held.invoke.argument.request_body.Bits);
  EXPECT_TRUE(yEq_z_GFPAPDU_0L_gfpinvokemessage(Copy, Held));
  // Held is released before Copy is read, so a buffer shared by the two would show up in the next
  // check.
  yFree_z_GFPAPDU_0L_gfpinvokemessage(&Held);
  EXPECT_EQ(OctetsOf(Copy.invoke.argument.request_body), (std::vector<int>{1, 2, 3}));

  // A temporary's octets are taken over.
  z_GFPAPDU_0L_gfpinvokemessage Temp{};
  yDef_z_GFPAPDU_0L_gfpinvokemessage(&Temp);
  Temp.invoke.argument.request_header = Octets({9}, false);
  // Kept to compare identity after the assignment. Temp is not released at the end, because Copy
  // then holds this buffer and a second release would reach the same octets.
  unsigned char *Bits = Temp.invoke.argument.request_header.Bits;
  yAss_z_GFPAPDU_0L_gfpinvokemessage(&Copy, Temp, 0);
  EXPECT_EQ(Copy.invoke.argument.request_header.Bits, Bits);
  // Absent party numbers are not compared.
  z_GFPAPDU_0L_gfpinvokemessage Other{};
  yDef_z_GFPAPDU_0L_gfpinvokemessage(&Other);
  yAss_z_GFPAPDU_0L_gfpinvokemessage(&Other, Copy, 0);
  Other.calledPartyNumber.typeOfNumber = z_AppQ2931ss_0Z2_nationalnumber;
  EXPECT_TRUE(yEq_z_GFPAPDU_0L_gfpinvokemessage(Copy, Other));
  // Both flags change together and still agree, so only the differing typeOfNumber can make the
  // comparison fail.
  Other.calledPartyNumberPresent = Copy.calledPartyNumberPresent = SDL_True;
  EXPECT_FALSE(yEq_z_GFPAPDU_0L_gfpinvokemessage(Copy, Other));
  yFree_z_GFPAPDU_0L_gfpinvokemessage(&Copy);
  yFree_z_GFPAPDU_0L_gfpinvokemessage(&Other);

  // The APDU's release frees the octets of its invoke and clears the value.
  z_GFPAPDU_0A_apdu A{};
  yDef_z_GFPAPDU_0A_apdu(&A);
  // The tag is not written: the default set by yDef already selects the invoke alternative, which
  // is how the release finds these octets.
  xAss_SDL_Bit_String(&A.U.invokeAPDU.argument.request_header, Octets({5}, false), 0);
  yFree_z_GFPAPDU_0A_apdu(&A);
  EXPECT_EQ(A.U.invokeAPDU.argument.request_header.Bits, nullptr);
  EXPECT_EQ(A.Present, 0);
}

TEST_F(InterfaceDataTest, MsgErrorReleasesItsFiveLists) {
  z_IntQ2931ss_6_msgerror E{};
  yDef_z_IntQ2931ss_6_msgerror(&E);
  z_IntQ2931ss_5_ieerrorstructs *Lists[] = {&E.broadbandLowLayerInformationsEDs, &E.causesEDs,
                                            &E.transitNetworkSelectionsEDs, &E.facilitiesEDs,
                                            &E.plainParametersEDs};
  std::vector<const void *> Nodes;
  for (z_IntQ2931ss_5_ieerrorstructs *L : Lists) {
    // Two one-element strings are joined for each list, so the five lists give the ten nodes
    // counted below.
    yAss_z_IntQ2931ss_5_ieerrorstructs(
        L,
        yConcat_z_IntQ2931ss_5_ieerrorstructs(
            yMkString_z_IntQ2931ss_5_ieerrorstructs(yMake_z_IntQ2931ss_4_ieerrorstruct(
                z_IntQ2931ss_21_ieaidiscardandproceed, z_IntQ2931ss_31_iecontenterror)),
            yMkString_z_IntQ2931ss_5_ieerrorstructs(yMake_z_IntQ2931ss_4_ieerrorstruct(0, 0))),
        0);
    for (auto *N = L->First; N != nullptr; N = N->Suc) Nodes.push_back(N);
  }
  EXPECT_EQ(Nodes.size(), 10u);
  // callStateED is a plain record outside the lists. It is set to show that this release leaves it
  // alone, unlike the APDU's, which clears the value.
  E.callStateED = yMake_z_IntQ2931ss_4_ieerrorstruct(z_IntQ2931ss_24_ieaidiscardmsgandreport, 1);
  yFree_z_IntQ2931ss_6_msgerror(&E);
  for (const void *Node : Nodes) {
    bool Free = false;
    // Released nodes go onto the sort's avail chain for reuse, so each is looked for there by its
    // address.
    for (auto *N = yAvail_z_IntQ2931ss_5_ieerrorstructs; N != nullptr; N = N->Suc)
      Free |= N == Node;
    EXPECT_TRUE(Free);
  }
  EXPECT_EQ(E.callStateED.ieAI, z_IntQ2931ss_24_ieaidiscardmsgandreport); // words stay
}

// A signal record of a package: its parameter assigned into it, read back
// through the parameter descriptor, and released with the signal.
TEST_F(InterfaceDataTest, SignalRecordsCarryOwnedParameters) {
  auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_1D_alerting_ind>(
      &ySigR_z_AppQ2931ssInterface_1D_alerting_ind, xSysD.NullPId, xSysD.NullPId);
  S->Param1 = yMake_z_AppQ2931ss_1W_location(z_AppQ2931ss_1X3_networkprotocolincoming, 2);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2);
  z_AppQ2931ss_1V_q2931ssmessage M{};
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
  M.msgType = z_AppQ2931ss_0000_alertingmsgid;
  yAss_z_AppQ2931ss_1B_causes(
      &M.ies.causes, yMkString_z_AppQ2931ss_1B_causes(yMake_z_AppQ2931ss_1A_cause(0, 16)), 0);
  // The assignment above reaches only the list, so the flag has to be set separately.
  M.ies.causesPresent = SDL_True;
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, M, 0);
  // M is released before the signal is read. Param2 must therefore hold its own list, or the cause
  // value 16 would be read from a released node.
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
  xIdNode P2 = ySigR_z_AppQ2931ssInterface_1D_alerting_ind.Id.First->Suc;
  // The offset counts from the start of the whole signal record, head included, not from the first
  // parameter.
  auto *Message = reinterpret_cast<z_AppQ2931ss_1V_q2931ssmessage *>(
      reinterpret_cast<char *>(S) + xDesc<xVarIdStruct>(P2)->Offset);
  EXPECT_EQ(Message, &S->Param2);
  EXPECT_EQ(Message->ies.causes.First->Data.causeValue, 16);
  EXPECT_EQ(xWriteSort(&S->Param1, &ySrtR_z_AppQ2931ss_1W_location),
            std::string("(. networkProtocolIncoming, 2 .)"));
  // The parameter's storage is released through its sort while the record is still held; after
  // xReleaseSignal the record belongs to the avail list.
  xFreeValue(xDesc<xVarIdStruct>(P2)->TypeNode, Message);
  xSignalNode Record = &S->Head;
  xReleaseSignal(&Record);
  EXPECT_EQ(Record, nullptr);
  // The record just released is the first on its signal's avail list. Only its address is used
  // here, not its contents.
  EXPECT_EQ(*ySigR_z_AppQ2931ssInterface_1D_alerting_ind.AvailSignalList, &S->Head);
}

} // namespace
