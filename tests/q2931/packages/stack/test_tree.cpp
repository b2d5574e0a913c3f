// The block types SAAL_BT, NEM_BT and VALSAAL_BT in the package's symbol
// tree: their process types with what each declares, in the order of the
// tree, and the symbol tables of the converter and its procedures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/layer/symbols.h"
#include "kernel/notation/scanner.h"
#include "kernel/notation/valnot.h"
#include "tests/q2931/packages/stack/stack_system.h"

namespace {

using Names = std::vector<std::string>;
using stacktest::ValueText;

Names ChildNames(xIdNode N) {
  Names R;
  for (xIdNode K = N->First; K != nullptr; K = K->Suc) R.push_back(K->Name);
  return R;
}
xIdNode Child(xIdNode N, const std::string &Name) {
  for (xIdNode K = N->First; K != nullptr; K = K->Suc)
    if (Name == K->Name) return K;
  return nullptr;
}

} // namespace

TEST(PackageTree, TheConverterTheManagerAndTheRelays) {
  xIdNode Converter = &yPrsR_z_Q2931ssTypes_00CB_converter_bt.Id;
  // A process type's start-up signal "-" follows it in its block type.
  ASSERT_EQ(ChildNames(Converter->Parent), (Names{"Converter_BT", "-"}));
  EXPECT_STREQ(Converter->Parent->Name, "SAAL_BT");
  EXPECT_EQ(ChildNames(Converter),
            (Names{"AALDataToPDUContent", "PDUContentToAALData", "pcoToPIdDict", "PIdToPCODict",
                   "Idle", "AwaitSAALNotify", "pcoDict", "q2931ssDict", "q2931sspid", "config",
                   "nempid", "data", "pco", "pcocont"}));
  EXPECT_EQ(ChildNames(Child(Converter, "AALDataToPDUContent")),
            (Names{"data", "pdu", "bitdata", "index"}));
  EXPECT_EQ(ChildNames(Child(Converter, "PDUContentToAALData")),
            (Names{"pdu", "ProcedureResult!", "bitdata", "index", "bitdataset"}));

  xIdNode NEM = &yPrsR_z_Q2931ssTypes_00D9_nem_pt.Id;
  EXPECT_STREQ(NEM->Parent->Name, "NEM_BT");
  EXPECT_EQ(ChildNames(NEM->Parent), (Names{"NEM_PT", "-"}));
  EXPECT_EQ(ChildNames(NEM), (Names{"buildStack", "Established", "firstCPN", "atrunk"}));
  EXPECT_EQ(ChildNames(Child(NEM, "buildStack")),
            (Names{"trunknr", "expectSAALAnswer", "expectQ2931ssAnswer", "expectAppAnswer",
                   "config", "saalpid", "q2931sspid", "apppid"}));

  xIdNode VALSAAL = yPrsR_z_Q2931ssTypes_00BO_valconvcoord_pt.Id.Parent;
  EXPECT_STREQ(VALSAAL->Name, "VALSAAL_BT");
  EXPECT_EQ(ChildNames(VALSAAL), (Names{"valconv_notify", "valconv_init_req", "VALConvCoord_PT",
                                        "-", "VALConv_PT", "-"}));
  EXPECT_EQ(ChildNames(Child(VALSAAL, "VALConvCoord_PT")),
            (Names{"AwaitVALConv1", "AwaitVALConv2", "AwaitVALConv3", "Idle", "q2931sspid",
                   "config", "nempid", "tr", "valconv1", "valconv2", "valconv3"}));
  EXPECT_EQ(ChildNames(Child(VALSAAL, "VALConv_PT")),
            (Names{"Unconnected", "Idle", "msg", "coord"}));

  // Types only: the package makes no instances of them.
  for (xPrsIdNode T :
       {&yPrsR_z_Q2931ssTypes_00CB_converter_bt, &yPrsR_z_Q2931ssTypes_00D9_nem_pt,
        &yPrsR_z_Q2931ssTypes_00BO_valconvcoord_pt, &yPrsR_z_Q2931ssTypes_00BP_valconv_pt}) {
    EXPECT_EQ(T->Id.EC, xProcessTypeEC) << T->Id.Name;
    EXPECT_EQ(*T->ActivePrsList, nullptr) << T->Id.Name;
  }
}

// The converter's graph has the symbols 0 to 48; a number outside has no
// text and kind 29.
TEST(PackageTree, TheConvertersSymbols) {
  const xUnitSymbols *T = xSymbolsOf(&yPrsR_z_Q2931ssTypes_00CB_converter_bt.Id);
  ASSERT_NE(T, nullptr);
  EXPECT_EQ(T->Count, 49);
  int Kind = 0;
  EXPECT_STREQ(xSymbolText(T, 49, &Kind), "");
  EXPECT_EQ(Kind, 29);
  EXPECT_STREQ(xSymbolText(T, -1, &Kind), "");
  EXPECT_EQ(Kind, 29);
  EXPECT_NE(
      std::string(xSymbolText(T, 48, &Kind)).find("#QRVREF(TEXT,q2931/packages/converter.cpp,"),
      std::string::npos);
}

// The converter's dictionaries read their text form back; a text whose
// first pair is not "others" is refused.
TEST(PackageTree, TheDictionariesReadTheirTextForm) {
  z_Q2931ssTypes_00CB3_pidtopcodict D{};
  yDef_z_Q2931ssTypes_00CB3_pidtopcodict(&D);
  const std::string Form = "(: (others:'L9'), (null:'L1') :)";
  xBeginTextInput(Form.c_str());
  EXPECT_NE(xReadSort(&D, &ySrtR_z_Q2931ssTypes_00CB3_pidtopcodict), 0);
  xEndTextInput();
  EXPECT_EQ(ValueText(&D, &ySrtR_z_Q2931ssTypes_00CB3_pidtopcodict), Form);
  yFree_z_Q2931ssTypes_00CB3_pidtopcodict(&D);

  z_Q2931ssTypes_00CB2_pcotopiddict P{};
  yDef_z_Q2931ssTypes_00CB2_pcotopiddict(&P);
  testing::internal::CaptureStdout();
  xBeginTextInput("(: ('L1':null) :)");
  EXPECT_EQ(xReadSort(&P, &ySrtR_z_Q2931ssTypes_00CB2_pcotopiddict), 0);
  xEndTextInput();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("others expected\n"), std::string::npos);
  yFree_z_Q2931ssTypes_00CB2_pcotopiddict(&P);
}
