// Name matching and lookup in the symbol tree, entity names with their
// qualifiers, and reading process instances.
#include "kernel/krnos.h"
#include "kernel/krnpid.h"
#include "tests/demo/demo_system.h"
#include "tests/monitor/monitor_fixture.h"

// Routes of the demonstration system that its header does not name.
extern xChannelIdStruct yRouR_G_toGame;

namespace {

// Words are split at hyphens or underscores, case is ignored, and each input word must begin the
// name's word in the same position. So "next-t" fails against Next-Visible-Transition, where t
// meets Visible, while "n--t" passes because its blank middle word fits Visible.
TEST(NameMatching, AbbreviationsWordByWord) {
  struct Case {
    const char *Input;
    const char *Name;
    // 2 is a match of the whole name, 1 an abbreviation of it, 0 no match.
    int Expected;
  } Cases[] = {
      {"next-transition", "Next-Transition", 2},
      {"NEXT-TRANSITION", "Next-Transition", 2},
      {"next_transition", "Next-Transition", 2},
      {"Next", "Next-Transition", 1},
      {"next-t", "Next-Transition", 1},
      {"N-T", "Next-Transition", 1},
      {"n-", "Next-Transition", 1},
      {"NextTransition", "Next-Transition", 0},
      {"next-t", "Next-Visible-Transition", 0},
      {"n-v-t", "Next-Visible-Transition", 1},
      {"n-v-t", "Next-Transition", 0},
      {"n--t", "Next-Visible-Transition", 1},
      {"", "Anything", 1},
      {"", "", 2},
      {"game", "Game", 2},
      {"gamer", "Game", 0},
      {"ga x", "Game", 1},      // the input ends at a blank
      {"game", "Game Over", 2}, // so does the name
      {"a_b", "A-B", 2},
  };
  for (const auto &C : Cases)
    EXPECT_EQ(xfEqualIdString(C.Input, C.Name), C.Expected) << C.Input << " / " << C.Name;
}

// A scope of fixture nodes of one class.
struct Scope {
  // The nodes hold the address of Root as their parent, so a Scope must stay where it was built.
  // Root itself is not hung in the shared symbol tree, so nothing has to be taken out afterwards.
  xIdStruct Root{.EC = xPackageEC, .Name = "Scope"};
  std::vector<xIdStruct> Nodes;
  Scope(std::initializer_list<const char *> Names, xEntityClassType EC = xMonitorCommandEC) {
    Nodes.reserve(Names.size());
    for (const char *N : Names) Nodes.push_back(xIdStruct{.EC = EC, .Parent = &Root, .Name = N});
    // Inserting waits until the vector is full, because the tree links keep the addresses of its
    // elements and a reallocation would move them.
    for (auto &N : Nodes) xInsertIdNode(&N);
  }
};

// Status is what xfDecodeId reports: 0 for one match, 1 for an ambiguous name, 2 for no match.
// Name is the found node's own string and means something only with status 0.
struct Decoded {
  int Status;
  const char *Name;
};

Decoded Decode(const char *Name, xIdNode In, uint32_t Mask) {
  xIdNode R = nullptr;
  // The start value is none of the real results, so a call that leaves the status unset shows up
  // as a mismatch.
  int Status = -1;
  xfDecodeId(Name, In, Mask, &R, &Status, nullptr);
  return {Status, Status == 0 && R != nullptr ? R->Name : ""};
}

// "next" begins two commands and gives 1, but "next-t" leaves only one, since its second word must
// begin the name's second word. "go" gives 0 although Go-Forever also starts with it.
TEST(Lookup, AmbiguityAndExactMatches) {
  Scope S({"Next-Transition", "Next-Visible-Transition", "Go", "Go-Forever"});
  uint32_t M = xECBit(xMonitorCommandEC);
  struct Case {
    const char *Input;
    int Status;
    const char *Found;
  } Cases[] = {
      {"next", 1, ""},
      {"next-t", 0, "Next-Transition"},
      {"next-transition", 0, "Next-Transition"},
      {"n-v-t", 0, "Next-Visible-Transition"},
      {"go", 0, "Go"}, // an exact match wins over an abbreviation
      {"go-f", 0, "Go-Forever"},
      {"stop", 2, ""},
  };
  for (const auto &C : Cases) {
    Decoded D = Decode(C.Input, &S.Root, M);
    EXPECT_EQ(D.Status, C.Status) << C.Input;
    EXPECT_STREQ(D.Name, C.Found) << C.Input;
  }
  // Only the classes of the mask count.
  EXPECT_EQ(Decode("next-t", &S.Root, xECBit(xVariableEC)).Status, 2);
}

// A match directly in the scope ends the search before packages below it count. Between two
// packages on the same level an exact match has no such priority: "Val" matches Val in P1 and
// abbreviates Value in P2, so the result is 1.
TEST(Lookup, DirectMatchBeforeDeeperOnesAndAmbiguityBetweenSubtrees) {
  uint32_t M = xECBit(xVariableEC);
  {
    // Val directly in the scope and again in a package below it.
    xIdStruct Root{.EC = xPackageEC, .Name = "R"};
    xIdStruct Direct{.EC = xVariableEC, .Parent = &Root, .Name = "Val"};
    xIdStruct P1{.EC = xPackageEC, .Parent = &Root, .Name = "P1"};
    xIdStruct Deep{.EC = xVariableEC, .Parent = &P1, .Name = "Val"};
    xIdStruct Solo{.EC = xVariableEC, .Parent = &P1, .Name = "Solo"};
    for (xIdNode N : {&Direct, &P1, &Deep, &Solo}) xInsertIdNode(N);
    EXPECT_EQ(Decode("Val", &Root, M).Status, 0);
    xIdNode R;
    int Status;
    // Both nodes are called Val, so the name that Decode returns could not tell them apart; the
    // node itself has to be compared.
    xfDecodeId("Val", &Root, M, &R, &Status, nullptr);
    EXPECT_EQ(R, &Direct);
    // Nothing directly in Root begins with "so", so the search goes down into P1.
    xfDecodeId("so", &Root, M, &R, &Status, nullptr);
    EXPECT_EQ(Status, 0);
    EXPECT_EQ(R, &Solo);
  }
  {
    // Val exactly in one package and as an abbreviation of Value in another.
    xIdStruct Root{.EC = xPackageEC, .Name = "R"};
    xIdStruct P1{.EC = xPackageEC, .Parent = &Root, .Name = "P1"};
    xIdStruct Exact{.EC = xVariableEC, .Parent = &P1, .Name = "Val"};
    xIdStruct P2{.EC = xPackageEC, .Parent = &Root, .Name = "P2"};
    xIdStruct Longer{.EC = xVariableEC, .Parent = &P2, .Name = "Value"};
    for (xIdNode N : {&P1, &Exact, &P2, &Longer}) xInsertIdNode(N);
    EXPECT_EQ(Decode("Val", &Root, M).Status, 1);
    // The longer input is no abbreviation of Val, which leaves the node in P2 as the single match.
    EXPECT_EQ(Decode("Value", &Root, M).Status, 0);
  }
}

TEST(Lookup, DemoSystemEntities) {
  xIdNode Root = &xSymbolTableIdRec.Id;
  struct Case {
    const char *Input;
    uint32_t Mask;
    int Status;
    // A null pointer means that the node is not compared, either because the lookup fails or, as
    // for Busy, because only the status is of interest.
    xIdNode Found;
  } Cases[] = {
      {"game", xECBit(xProcessEC), 0, &yPrsR_Game.Id},
      {"W", xECBit(xProcessEC), 0, &yPrsR_Worker.Id},
      {"Ping", xECBit(xSignalEC), 0, &ySigR_Ping.Id},
      {"P", xECBit(xSignalEC), 1, nullptr},                  // Ping, Pong
      {"rg", xECBit(xSignalrouteEC), 0, &yRouR_G_toGame.Id}, // the reverse record is skipped
      {"C", xECBit(xChannelEC), 0, &yChaR_C_toB.Id},
      {"B", xECBit(xBlockEC), 0, &yBlkR_B.Id},
      {"Busy", xECBit(xStateEC), 0, nullptr},
      {"Nothing", xECBit(xProcessEC), 2, nullptr},
  };
  for (const auto &C : Cases) {
    xIdNode R = nullptr;
    int Status = -1;
    xfDecodeId(C.Input, Root, C.Mask, &R, &Status, nullptr);
    EXPECT_EQ(Status, C.Status) << C.Input;
    if (C.Found != nullptr) {
      EXPECT_EQ(R, C.Found) << C.Input;
    }
  }
}

// The last argument of xfDecodeId narrows the candidates by a related entity, and its effect
// depends on the classes in the mask: a signal limits processes, channels and routes, and the
// environment limits signals.
TEST(Lookup, LimitsBySignal) {
  xIdNode Root = &xSymbolTableIdRec.Id;
  xIdNode R = nullptr;
  int Status = -1;
  // Only processes whose input set holds the signal.
  xfDecodeId("Game", Root, xECBit(xProcessEC), &R, &Status, &ySigR_Serve.Id);
  // Game is found without a limit in DemoSystemEntities, so the 2 comes from the signal alone.
  EXPECT_EQ(Status, 2);
  xfDecodeId("L", Root, xECBit(xProcessEC), &R, &Status, &ySigR_Serve.Id);
  EXPECT_EQ(Status, 0);
  EXPECT_EQ(R, &yPrsR_Left.Id);
  // Only the environment's connections that carry the signal.
  xfDecodeId("C", Root, xECBit(xChannelEC), &R, &Status, &ySigR_Ping.Id);
  EXPECT_EQ(Status, 0);
  xfDecodeId("C", Root, xECBit(xChannelEC), &R, &Status, &ySigR_Ball.Id);
  EXPECT_EQ(Status, 2);
  xfDecodeId("RG", Root, xECBit(xSignalrouteEC), &R, &Status, &ySigR_Ping.Id);
  // The same route is found as "rg" when no limit is given.
  EXPECT_EQ(Status, 2);
  // With the environment as the limit, only signals it can send.
  xfDecodeId("Ping", Root, xECBit(xSignalEC), &R, &Status, &yEnvR_env.Id);
  EXPECT_EQ(Status, 0);
  xfDecodeId("Pong", Root, xECBit(xSignalEC), &R, &Status, &yEnvR_env.Id);
  EXPECT_EQ(Status, 2);
}

std::string ReadName(const std::string &Line, uint32_t Mask, xIdNode Scope, int EmptyAllowed,
                     int *Nothing, std::string *Printed) {
  Output Out;
  SetMonitorLine(Line.c_str());
  xIdNode N = xGetIdNodeInECSet("Name : ", Mask, Scope, Nothing, EmptyAllowed, nullptr);
  *Printed = Out.Take();
  return N == nullptr ? "<none>" : N->Name;
}

// Nothing separates "no name was given" from "the name was wrong", as both return null: "-" with a
// default allowed gives 1, while Zork gives 0 and a message. A closing brace gives 1 even where an
// empty answer is not allowed. A qualifier may be a path with an instance number, or stand without
// its brackets.
TEST(Lookup, ReadingANameFromTheLine) {
  xIdNode Root = &xSymbolTableIdRec.Id;
  uint32_t Prs = xECBit(xProcessEC);
  struct Case {
    const char *Line;
    uint32_t Mask;
    int EmptyAllowed;
    const char *Found;
    int Nothing;
    const char *Printed;
  } Cases[] = {
      {"Game\n", Prs, 0, "Game", 0, ""},
      {"<<block B>> Game\n", Prs, 0, "Game", 0, ""},
      {"<<system Demo/block B:1>> Left\n", Prs, 0, "Left", 0, ""},
      {"block b right\n", Prs, 0, "Right", 0, ""},
      {"<<block X>> Game\n", Prs, 0, "<none>", 0, "Name was not found: X\n"},
      {"null\n", Prs, 0, "null", 0, ""},
      {"env\n", Prs, 0, "env", 0, ""},
      {"sender\n", Prs, 0, "<none>", 0, "No name found\n"},
      {"-\n", Prs, 1, "<none>", 1, ""},
      {"-\n", Prs, 0, "<none>", 0, "Default name not allowed\n"},
      {"}\n", Prs, 0, "<none>", 1, ""},
      {"Zork\n", Prs, 0, "<none>", 0, "Name was not found: Zork\n"},
      {"P\n", xECBit(xSignalEC), 0, "<none>", 0, "Name was ambiguous: P\n"},
  };
  for (const auto &C : Cases) {
    // Rows expect 0 or 1, so -1 shows whether the call wrote the value at all.
    int Nothing = -1;
    std::string Printed;
    EXPECT_EQ(ReadName(C.Line, C.Mask, Root, C.EmptyAllowed, &Nothing, &Printed), C.Found)
        << C.Line;
    EXPECT_EQ(Nothing, C.Nothing) << C.Line;
    EXPECT_EQ(Printed, C.Printed) << C.Line;
  }
}

// A name that equals a keyword is scanned as the keyword; the entity is
// reached through an abbreviation.
TEST(Lookup, EntityNamedLikeAKeyword) {
  // The scope has its own root, which is passed to the lookup, so these names cannot clash with
  // entities of the demonstration system.
  Scope S({"Sender", "Other"}, xVariableEC);
  uint32_t M = xECBit(xVariableEC);
  for (const char *Line : {"sender\n", "SENDER\n"}) {
    Output Out;
    SetMonitorLine(Line);
    xIdNode N = xGetIdNodeInECSet("Name : ", M, &S.Root, nullptr, 0, nullptr);
    std::string Printed = Out.Take();
    EXPECT_EQ(N, nullptr) << Line;
    EXPECT_EQ(Printed, "No name found\n") << Line;
  }
  // One letter short of the keyword, the word is scanned as a plain name and then matches Sender
  // as an abbreviation.
  SetMonitorLine("sende\n");
  xIdNode N = xGetIdNodeInECSet("Name : ", M, &S.Root, nullptr, 0, nullptr);
  ASSERT_NE(N, nullptr);
  EXPECT_STREQ(N->Name, "Sender");
  // The keyword null is a plain name when no processes are asked for.
  Scope Z({"null"}, xVariableEC);
  SetMonitorLine("null\n");
  N = xGetIdNodeInECSet("Name : ", M, &Z.Root, nullptr, 0, nullptr);
  ASSERT_NE(N, nullptr);
  // The node for the null process also has the name null, so only the address proves that the
  // variable was found.
  EXPECT_EQ(N, &Z.Nodes[0]);
}

TEST(Lookup, EmptyLineAndQuestionMarkList) {
  Scope S({"Next-Transition", "Next-Visible-Transition", "Go"});
  uint32_t M = xECBit(xMonitorCommandEC);
  {
    // The line is used up: the prompt, then an empty line with empty allowed.
    Output Out;
    // Feeding the input comes first because it clears the current line; in the other order the
    // line set for the test would be lost.
    FeedMonitorInput("\n");
    SetMonitorLine("\n");
    int Nothing = 0;
    EXPECT_EQ(xGetIdNodeInECSet("Command : ", M, &S.Root, &Nothing, 1, nullptr), nullptr);
    EXPECT_EQ(Nothing, 1);
    EXPECT_EQ(Out.Take(), "Command : ");
  }
  {
    // "?" lists the candidates; an empty line without empty allowed lists
    // them again.
    Output Out;
    // The question mark prints the first list and the rest of its line is dropped. The blank line
    // from standard input prints the second list, and "n-v" then picks the command.
    FeedMonitorInput("\nn-v\n");
    SetMonitorLine("? ignored\n");
    int Nothing = 0;
    xIdNode N = xGetIdNodeInECSet("Command : ", M, &S.Root, &Nothing, 0, nullptr);
    // If this fails, the test returns with the capture still open, and the destructor of Out
    // passes the captured text to standard error.
    ASSERT_NE(N, nullptr);
    EXPECT_STREQ(N->Name, "Next-Visible-Transition");
    // The candidates come in the order in which they were inserted, not alphabetically, and the
    // list takes the place of the prompt text.
    EXPECT_EQ(Out.Take(),
              "Next-Transition Next-Visible-Transition Go : "
              "Next-Transition Next-Visible-Transition Go : ");
  }
  {
    // From a kernel text an end of line gives nothing, without a prompt.
    Output Out;
    TextInput In("\n");
    int Nothing = 0;
    EXPECT_EQ(xGetIdNodeInECSet("Command : ", M, &S.Root, &Nothing, 0, nullptr), nullptr);
    EXPECT_EQ(Out.Take(), "");
  }
}

// The last argument chooses whether the class word stands before each name. Each Take must come
// before the next Output is made, since googletest allows only one capture of standard output at a
// time.
TEST(Lookup, ListingWithClassWords) {
  Output Out;
  xMonListIdNodeECSet(xECBit(xProcessEC), &yBlkR_B.Id, nullptr, 1);
  EXPECT_EQ(Out.Take(), "Process Game Process Worker Process Left Process Right ");
  Output Out2;
  xMonListIdNodeECSet(xECBit(xSignalrouteEC), &yBlkR_B.Id, nullptr, 0);
  EXPECT_EQ(Out2.Take(), "RG RL RW RLR ");
  Output Out3;
  xMonListIdNodeECSet(xECBit(xStateEC), &yPrsR_Game.Id, nullptr, 0);
  EXPECT_EQ(Out3.Take(), "Idle Busy Armed ");
}

// Two processes named Twin, one in a block of two instances: both need a
// qualifier, with the block instance taken from the index.
TEST(Qualifiers, SameNameInTwoBlocks) {
  xBlockIdStruct Pair{.Id = {.EC = xBlockEC, .Parent = &ySysR_Demo.Id, .Name = "Pair"},
                      .NumberOfInst = 2};
  xBlockIdStruct Single{.Id = {.EC = xBlockEC, .Parent = &ySysR_Demo.Id, .Name = "Single"},
                        .NumberOfInst = 1};
  xPrsIdStruct TwinA{.Id = {.EC = xProcessEC, .Parent = &Pair.Id, .Name = "Twin"}};
  xPrsIdStruct TwinB{.Id = {.EC = xProcessEC, .Parent = &Single.Id, .Name = "Twin"}};
  xStateIdStruct StateA{.Id = {.EC = xStateEC, .Parent = &TwinA.Id, .Name = "Idle"}};
  // Declared after the nodes, the graft is destroyed before them and so unlinks them from the
  // shared tree while they still exist.
  TreeGraft G;
  // Parents come before their children: Pair before TwinA, and TwinA before StateA.
  for (xIdNode N : {&Pair.Id, &Single.Id, &TwinA.Id, &TwinB.Id, &StateA.Id}) G.Hang(N);

  EXPECT_EQ(xNeedsQualifier(&TwinA.Id), 1);
  EXPECT_STREQ(xWriteEntity(&TwinA.Id), "<<Block Pair:1>> Twin");
  // The index counts from 0 while the printed block instance counts from 1, so index 1 gives
  // Pair:2. A block with a single instance, like Single below, is written without a number.
  EXPECT_STREQ(xGetQualifier(&TwinA.Id, 1), "<<Block Pair:2>>");
  EXPECT_STREQ(xWriteEntity(&TwinB.Id), "<<Block Single>> Twin");
  // States are never qualified, and a unique name needs none.
  EXPECT_STREQ(xWriteEntity(&StateA.Id), "Idle");
  EXPECT_EQ(xNeedsQualifier(&yPrsR_Game.Id), 0);
  EXPECT_STREQ(xWriteEntity(&yPrsR_Game.Id), "Game");
  // A route's own reverse record does not count as a second entity.
  EXPECT_EQ(xNeedsQualifier(&yRouR_G_toGame.Id), 0);
  // The qualifier is the path below the root; a system only as the direct parent.
  EXPECT_STREQ(xGetQualifier(&yPrsR_Game.Id, 0), "<<Block B>>");
  EXPECT_STREQ(xGetQualifier(&yBlkR_B.Id, 0), "<<System Demo>>");
  EXPECT_STREQ(xGetQualifier(&ySysR_Demo.Id, 0), "");
  // Two Twins cannot be told apart by name alone.
  std::string Printed;
  int Nothing = 0;
  EXPECT_EQ(ReadName("Twin\n", xECBit(xProcessEC), &xSymbolTableIdRec.Id, 0, &Nothing, &Printed),
            "<none>");
  EXPECT_EQ(Printed, "Name was ambiguous: Twin\n");
  // The same name that was ambiguous a moment ago is resolved once the qualifier restricts the
  // search to one block.
  EXPECT_EQ(ReadName("<<block Single>> Twin\n", xECBit(xProcessEC), &xSymbolTableIdRec.Id, 0,
                     &Nothing, &Printed),
            "Twin");
}

// The text of a PId carries the qualifier its process needs, for the block
// instance the instance belongs to.
TEST(Qualifiers, PIdTextOfAProcessThatNeedsOne) {
  xBlockIdStruct Pair{.Id = {.EC = xBlockEC, .Parent = &ySysR_Demo.Id, .Name = "Pair"},
                      .NumberOfInst = 2};
  xPrsIdStruct TwinA{.Id = {.EC = xProcessEC, .Parent = &Pair.Id, .Name = "Twin"}};
  // This second Twin is what makes the qualifier necessary; a process with a unique name is
  // written without one.
  xPrsIdStruct TwinB{.Id = {.EC = xProcessEC, .Parent = &yBlkR_B.Id, .Name = "Twin"}};
  TreeGraft G;
  for (xIdNode N : {&Pair.Id, &TwinA.Id, &TwinB.Id}) G.Hang(N);
  xLocalPIdStruct Local{};
  xPrsStruct Instance{};
  Local.PrsP = &Instance;
  Local.InstNr = 3;
  Instance.NameNode = &TwinA;
  // Unlike the index of xGetQualifier, this number already counts from 1 and is printed as it
  // stands.
  Instance.BlockInstNumber = 2;
  // The PId refers to Local, which leads through PrsP to the instance and from there to its
  // process type and block instance; the text is put together from these.
  Instance.Self = xPIdOf(xGlobalNodeNumber(), &Local);
  EXPECT_STREQ(xWri_SDL_PId(&Instance.Self), "<<Block Pair:2>> Twin:3");
  EXPECT_STREQ(xWri_SDL_PId_No_Qua(&Instance.Self), "Twin:3");
}

// The number is the count of frames of the same procedure from the given frame down through
// DynamicFather. From Top the chain is Recur, Other, Recur, which gives 2; from Bottom only one
// Recur is left.
TEST(Qualifiers, ProcedureFrameDepth) {
  xPrdIdStruct Prd{.Id = {.EC = xProcedureEC, .Parent = &yPrsR_Game.Id, .Name = "Recur"}};
  xPrdIdStruct Other{.Id = {.EC = xProcedureEC, .Parent = &yPrsR_Game.Id, .Name = "Other"}};
  xPrdStruct Bottom{}, Middle{}, Top{};
  Bottom.NameNode = &Prd;
  Middle.NameNode = &Other;
  Middle.DynamicFather = &Bottom;
  Top.NameNode = &Prd;
  Top.DynamicFather = &Middle;
  EXPECT_STREQ(xPrdInstance(&Top), "Recur:2");
  EXPECT_STREQ(xPrdInstance(&Middle), "Other:1");
  EXPECT_STREQ(xPrdInstance(&Bottom), "Recur:1");
}

// A process type of our own with a hand-made active list.
struct TwoInstances {
  // Prs points at this member and the PIds at Ids, so the object must not be copied or moved once
  // built.
  xPrsNode Active = nullptr;
  xPrsIdStruct Prs{.Id = {.EC = xProcessEC, .Parent = &yBlkR_B.Id, .Name = "Multi"},
                   .ActivePrsList = &Active};
  xLocalPIdStruct Ids[2];
  xPrsStruct Inst[2] = {};
  // As the last member it is destroyed first, which takes Prs out of the shared tree before Prs
  // itself goes.
  TreeGraft G;
  explicit TwoInstances(int Count) {
    for (int I = 0; I < 2; ++I) {
      Ids[I].PrsP = &Inst[I];
      Ids[I].InstNr = I + 1;
      Inst[I].Self = xPIdOf(1, &Ids[I]);
      Inst[I].NameNode = &Prs;
    }
    // The list starts with the highest number: with a Count of 1 only instance 2 is active, with 2
    // the order is 2, then 1, and with 0 the list stays empty.
    if (Count >= 1) Active = &Inst[1];
    if (Count >= 2) Inst[1].NextPrs = &Inst[0];
    G.Hang(&Prs.Id);
  }
};

struct ProcessCase {
  const char *Line;
  // Lines on standard input, for the rows where the process line alone does not settle the
  // instance and a number is asked for.
  const char *Next;
  int Instances;
  int Expected; // instance number, 0 none
  const char *Printed;
};

// A number may follow the name after a colon or a blank. With two active instances a bare name
// reports that and asks, a bare colon asks at once, and "?" lists the numbers first. A wrong or
// inactive number ends the reading with a message instead of asking again.
TEST(ReadProcess, InstancesAndTheirNumbers) {
  const ProcessCase Cases[] = {
      {"Multi\n", "", 1, 2, ""},
      {"Multi:2\n", "", 1, 2, ""},
      {"Multi\n", "", 0, 0, "No active instance\n"},
      {"Multi 1\n", "", 2, 1, ""},
      {"Multi\n", "2\n", 2, 2, "More than one active instance\nInstance number : "},
      {"Multi:\n", "1\n", 2, 1, "Instance number : "},
      {"Multi:?\n", "1\n", 2, 1, "2 1 : "},
      {"Multi:3\n", "", 2, 0, "Instance with specified number is not active\n"},
      {"Multi:x\n", "", 2, 0, "Illegal instance number\n"},
  };
  for (const ProcessCase &C : Cases) {
    // Made anew for each row, so that only one Multi hangs in the tree at a time; a second one
    // would make the name ambiguous.
    TwoInstances T(C.Instances);
    Output Out;
    FeedMonitorInput(C.Next);
    SetMonitorLine(C.Line);
    xIdNode Read = nullptr;
    xPrsNode P = xReadProcess("Process : ", &Read, nullptr);
    EXPECT_EQ(P == nullptr ? 0 : P->Self.LocalPId->InstNr, C.Expected) << C.Line;
    // The process type is reported even in the rows where no instance is returned.
    EXPECT_EQ(Read, &T.Prs.Id) << C.Line;
    EXPECT_EQ(Out.Take(), C.Printed) << C.Line;
  }
}

TEST(ReadService, TheInstancesServiceOfTheNamedType) {
  xPrsIdStruct Prs{.Id = {.EC = xProcessEC, .Name = "WithServices"}};
  xSrvIdStruct Front{.Id = {.EC = xServiceEC, .Parent = &Prs.Id, .Name = "Front"}};
  xSrvIdStruct Back{.Id = {.EC = xServiceEC, .Parent = &Prs.Id, .Name = "Back"}};
  xInsertIdNode(&Front.Id);
  xInsertIdNode(&Back.Id);
  xSrvStruct BackRecord{}, FrontRecord{};
  FrontRecord.NameNode = &Front;
  BackRecord.NameNode = &Back;
  // Back is second in the list, so finding it below shows that the list is searched by type and
  // not just its head returned.
  FrontRecord.NextSrv = &BackRecord;
  xPrsStruct Instance{};
  Instance.NameNode = &Prs;
  Instance.SrvList = &FrontRecord;
  xIdNode Read = nullptr;
  SetMonitorLine("b\n");
  EXPECT_EQ(xReadService("Service : ", &Read, &Instance, nullptr), &BackRecord);
  EXPECT_EQ(Read, &Back.Id);
  SetMonitorLine("-\n");
  EXPECT_EQ(xReadService("Service : ", &Read, &Instance, nullptr), nullptr);
  // Read still held Back from the call before, so null here means that the call reset it.
  EXPECT_EQ(Read, nullptr);
}

TEST(ReadProcess, NullAndEnvironment) {
  xIdNode Read = nullptr;
  SetMonitorLine("null\n");
  EXPECT_EQ(xReadProcess("Process : ", &Read, nullptr), nullptr);
  // The returned instance is null as it is after an error; the node for null tells the two apart.
  EXPECT_EQ(Read, &xNullIdRec.Id);
  SetMonitorLine("env\n");
  xPrsNode Env = xReadProcess("Process : ", &Read, nullptr);
  EXPECT_EQ(Env, xSysD.EnvPId.LocalPId->PrsP);
  SetMonitorLine("Game rest\n");
  // This counts on the shared system having exactly one active Game. The word after the name is
  // not a number and must stay unread, which the next token proves.
  EXPECT_EQ(xReadProcess("Process : ", &Read, nullptr), *yPrsR_Game.ActivePrsList);
  char Buffer[xTokenBufferSize];
  EXPECT_EQ(xScanToken(Buffer), xxId);
  EXPECT_STREQ(Buffer, "rest");
}

} // namespace
