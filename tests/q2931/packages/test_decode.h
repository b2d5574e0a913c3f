// Helpers of the decoder tests: a fixture with a message record and an error
// record, messages built from element octets, the element decoders run on
// their contents, and the texts of decoded values in ASN.1 notation (which
// shows only the optional fields that are present).
#pragma once

#include <string>
#include <vector>

#include "monitor/trace.h"
#include "q2931/packages/q2931decode.h"
#include "q2931/packages/q2931decodeoctets.h"
#include "tests/q2931/packages/pkg_fixture.h"

// The text of a value of Sort in ASN.1 notation.
inline std::string Asn1(void *Value, xSortIdNode Sort) {
  xSysD.Asn1Notation = 1;
  std::string T = xWriteSort(Value, Sort);
  xSysD.Asn1Notation = 0;
  return T;
}

// A message: the nine header octets of a SETUP with call reference 5 (flag
// bit 0), then the given octets.
inline std::vector<int> SetupMessage(const std::vector<int> &Elements) {
  std::vector<int> M = {0x09, 0x03, 0x00, 0x00, 0x05, 0x05, 0x80, 0x00, 0x00};
  M.insert(M.end(), Elements.begin(), Elements.end());
  return M;
}
// One element: identifier, octet 2, the length of the contents, the contents.
inline std::vector<int> Element(int Identifier, const std::vector<int> &Contents,
                                int Octet2 = 0x80) {
  std::vector<int> E = {Identifier, Octet2, static_cast<int>(Contents.size() >> 8),
                        static_cast<int>(Contents.size() & 0xFF)};
  E.insert(E.end(), Contents.begin(), Contents.end());
  return E;
}
inline std::vector<int> Join(std::initializer_list<std::vector<int>> Parts) {
  std::vector<int> R;
  for (const std::vector<int> &P : Parts) R.insert(R.end(), P.begin(), P.end());
  return R;
}

class DecodeTest : public PackageTest {
 protected:
  void SetUp() override {
    PackageTest::SetUp();
    // The decoder's records and reports are looked at here, not its trace.
    SavedTraceLevel = xMonD.DefaultTraceLevel;
    xMonD.DefaultTraceLevel = 0;
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
    yDef_z_IntQ2931ss_6_msgerror(&Msge);
    yDef_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
  }
  void TearDown() override {
    yFree_z_IntQ2931ss_6_msgerror(&Msge);
    yFree_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
    xMonD.DefaultTraceLevel = SavedTraceLevel;
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
    PackageTest::TearDown();
  }
  int32_t SavedTraceLevel = 0;
  // Decodes with the procedure into Msge and Msg, and with the plain
  // decoding too, which must give the same records.
  void Decode(const std::vector<int> &Octets) {
    std::vector<unsigned char> Bytes(Octets.begin(), Octets.end());
    xdDecodeMessage(Bytes.data(), Bytes.size(), &Msge, &Msg);
    z_IntQ2931ss_6_msgerror PlainMsge{};
    z_AppQ2931ss_1V_q2931ssmessage PlainMsg{};
    xQ2931DecodeMessage(xOctetView(Bytes.data(), static_cast<int32_t>(Bytes.size())), PlainMsge,
                        PlainMsg);
    EXPECT_EQ(Asn1(&PlainMsge, &ySrtR_z_IntQ2931ss_6_msgerror), Errors());
    EXPECT_EQ(Asn1(&PlainMsg, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
              Asn1(&Msg, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage));
    yFree_z_IntQ2931ss_6_msgerror(&PlainMsge);
    yFree_z_AppQ2931ss_1V_q2931ssmessage(&PlainMsg);
  }
  std::string Errors() { return Asn1(&Msge, &ySrtR_z_IntQ2931ss_6_msgerror); }
  std::string Elements() { return Asn1(&Msg.ies, &ySrtR_z_AppQ2931ss_1U_informationelements); }

  z_IntQ2931ss_6_msgerror Msge{};
  z_AppQ2931ss_1V_q2931ssmessage Msg{};
};

// The element decoder of dispatch row Row on Contents (the announced length
// their count, unless given): its verdict and the working record's text,
// from the procedure (Plain false) or the plain decoding.
struct ElementResult {
  bool Verdict;
  std::string Text;
};
inline ElementResult DecodeContents(int Row, const std::vector<int> &Contents, int Announced = -1,
                                    bool Plain = false) {
  const xdDispatchRow &R = xdDispatch[Row];
  SDL_Octet_String Data = Octets(Contents, true);
  std::vector<unsigned char> Par(R.Sort != nullptr ? R.Sort->SortSize : 1, 0);
  if (R.Sort != nullptr) xDefValue(R.Sort, Par.data());
  const SDL_Integer Length = Announced < 0 ? static_cast<SDL_Integer>(Contents.size()) : Announced;
  const bool V = Plain ? xQ2931ElementDecoders[Row](xOctetView(Data), 0, Length, Par.data())
                       : xdDecodeElement(Row, Data, 0, Length, Par.data()) != SDL_False;
  std::string T = R.Sort != nullptr ? Asn1(Par.data(), R.Sort) : std::string();
  if (R.Sort != nullptr) xFreeValue(R.Sort, Par.data());
  xFree_SDL_Bit_String(reinterpret_cast<void **>(&Data));
  return {V, T};
}

// The dispatch row of an element by its name in the dispatch table.
inline int RowNamed(const std::string &Name) {
  for (int R = 0; R < xdDispatchRowCount; ++R)
    if (Name == xdDispatch[R].Name) return R;
  ADD_FAILURE() << "no dispatch row " << Name;
  return 0;
}
