// The dispatch table's sort CRToPId through the monitor's writer and
// reader: the text of a coordination's table and its reading back, the
// entries that hold the default, the pruning assignment, the reader's
// refusals and the bounded text.
#include <cstring>

#include <gmock/gmock.h>

#include "tests/q2971/coord/coord_fixture.h"

namespace {

using Table = z_Q2971Types_00022C17_crtopid;
xSortIdNode const TableSort = &ySrtR_z_Q2971Types_00022C17_crtopid;

class CRToPIdTest : public CoordTest {
 protected:
  static Table Empty() {
    Table T;
    yDef_z_Q2971Types_00022C17_crtopid(&T);
    return T;
  }
  static std::string Text(Table &T) { return xWriteSort(&T, TableSort); }
};

TEST_F(CRToPIdTest, TheTableOfACoordinationReadsBackEqual) {
  xPrsNode C = StartTrunk();
  coordtest::Access(C, ySigR_z_Q2971Interface_2Z_create_icc_req, 3);
  RunReady();
  xPrsNode Icc = coordtest::Doubles("IncomingCallControl").back();
  Table &D = coordtest::Record(C)->dispatchDict;
  std::string Written = Text(D);
  EXPECT_EQ(Written, "(: (others:null), (0:null), (3:" +
                         std::string(xWriteSort(&Icc->Self, &xSrtR_SDL_PId)) + ") :)");
  Table Read = Empty();
  ASSERT_EQ(ReadFrom(Written, Read, ySrtR_z_Q2971Types_00022C17_crtopid), 1);
  EXPECT_TRUE(yEq_z_Q2971Types_00022C17_crtopid(Read, D));
  yFree_z_Q2971Types_00022C17_crtopid(&Read);
}

// Storing the default makes an explicit entry that the text shows and
// equality passes over; an assignment prunes such entries.
TEST_F(CRToPIdTest, EntriesHoldingTheDefaultAreShownAndPruned) {
  Table T = Empty();
  *yAddr_z_Q2971Types_00022C17_crtopid(&T, 7) = xSysD.NullPId;
  EXPECT_EQ(Text(T), "(: (others:null), (7:null) :)");
  Table E = Empty();
  EXPECT_TRUE(yEq_z_Q2971Types_00022C17_crtopid(T, E));
  Table Pruned = Empty();
  yAss_z_Q2971Types_00022C17_crtopid(&Pruned, T, 0);
  EXPECT_EQ(Text(Pruned), "(: (others:null) :)");
  EXPECT_EQ(Pruned.Last, nullptr);
  EXPECT_TRUE(xIsNull(yExtr_z_Q2971Types_00022C17_crtopid(Pruned, 7)));
  yFree_z_Q2971Types_00022C17_crtopid(&T);
}

// The coordination's table as calls come and end: an ended call's entry
// goes, and entry 0 once it holds null, as the pruning assignment of the
// whole table after each ended call let them go; the other entries keep
// their order, and a new one is appended after them.
TEST_F(CRToPIdTest, EndedCallsLeaveTheTableAsThePruningAssignmentDid) {
  xPrsNode C = StartTrunk();
  yCoord *V = coordtest::Record(C);
  const SDL_PId P = coordtest::AccessPoint()->Self, Null = xSysD.NullPId;
  // The same steps on a table pruned by assigning it to itself, from the
  // entry 0 that the link's set-up makes.
  Table Pruned = Empty();
  *yAddr_z_Q2971Types_00022C17_crtopid(&Pruned, 0) = Null;
  ASSERT_EQ(Text(V->dispatchDict), Text(Pruned));
  const struct {
    SDL_Integer Cr;
    bool Ends;
  } Steps[] = {{3, false}, {5, false}, {7, false}, {5, true},  {9, false}, {3, true},
               {9, true},  {4, true},  {0, false}, {0, true},  {6, false}, {0, true},
               {6, true},  {0, false}, {7, true},  {8, false}, {0, true},  {8, true}};
  for (const auto &S : Steps) {
    SCOPED_TRACE(std::to_string(S.Cr) + (S.Ends ? " ends" : " begins"));
    xSetDispatch(V, S.Cr, S.Ends ? Null : P);
    *yAddr_z_Q2971Types_00022C17_crtopid(&Pruned, S.Cr) = S.Ends ? Null : P;
    if (S.Cr != 0 && S.Ends) yAss_z_Q2971Types_00022C17_crtopid(&Pruned, Pruned, 0);
    EXPECT_EQ(Text(V->dispatchDict), Text(Pruned));
    EXPECT_EQ(V->dispatchDict.Last == nullptr, Pruned.Last == nullptr);
  }
  EXPECT_EQ(Text(V->dispatchDict), "(: (others:null) :)");
  yFree_z_Q2971Types_00022C17_crtopid(&Pruned);
}

TEST_F(CRToPIdTest, ReaderRefusesWhatIsNoTable) {
  struct Case {
    const char *Text;
    const char *Message;
  };
  const Case Cases[] = {
      {"5", "Array value should start with (:\n"},
      {"(: (anything:null) :)", "others expected\n"},
      {"(: (others:null), (x:null) :)", "Illegal index value\n"},
  };
  for (const Case &K : Cases) {
    SCOPED_TRACE(K.Text);
    Table T = Empty();
    *yAddr_z_Q2971Types_00022C17_crtopid(&T, 1) = coordtest::AccessPoint()->Self;
    Output O;
    int R = ReadFrom(K.Text, T, ySrtR_z_Q2971Types_00022C17_crtopid);
    std::string Printed = O.Take();
    EXPECT_EQ(R, 0);
    EXPECT_THAT(Printed, testing::HasSubstr(K.Message));
    EXPECT_EQ(T.First, nullptr); // left at the default
  }
}

TEST_F(CRToPIdTest, TextIsBoundedAt4999Characters) {
  Table T = Empty();
  for (SDL_Integer I = 0; I < 1000; ++I)
    *yAddr_z_Q2971Types_00022C17_crtopid(&T, I) = coordtest::AccessPoint()->Self;
  std::string Written = Text(T);
  EXPECT_EQ(Written.size(), 4999u);
  EXPECT_EQ(Written.substr(4996), "...");
  yFree_z_Q2971Types_00022C17_crtopid(&T);
}

} // namespace
