// The value layer: making, reading, retyping, copying, assigning and removing values; the memory
// they live in, frames and contexts; the text of values in trace records.
#include <cstring>
#include <sys/stat.h>

#include "tests/suite-runtime/unit_fixture.h"

namespace suitetest {
namespace {

using ValueTest = RuntimeTest;

TEST_F(ValueTest, StructuredValuesAndLists) {
  // Fields are numbered from 1, and each starts as null until it is set.
  VcValue *seq = VcMkSEQUENCE(3);
  EXPECT_EQ(VcSeqSize(seq), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(VcGetField(i, seq), nullptr);

  VcValue *a = VcMkINTEGER(1);
  VcValue *b = VcMkINTEGER(2);
  VcValue *c = VcMkINTEGER(3);
  VcValue *front = VcMkLIST();
  // VcAddElem inserts at the head, so adding c, b, a gives a, b, c; VcAddElemZ below appends, so
  // the same calls give c, b, a. The checks compare addresses: the lists hold the values
  // themselves, not copies.
  VcAddElem(c, front);
  VcAddElem(b, front);
  VcAddElem(a, front);
  VcValue *back = VcMkLIST();
  VcAddElemZ(c, back);
  VcAddElemZ(b, back);
  VcAddElemZ(a, back);
  EXPECT_EQ(VcGetElem(0, front), a);
  EXPECT_EQ(VcGetElem(2, front), c);
  EXPECT_EQ(VcGetElem(0, back), c);
  EXPECT_EQ(VcGetElem(2, back), a);
  // GciGetElem counts from 0, GciGetField from 1.
  EXPECT_EQ(GciGetElem(front, 0), GciGetField(front, 1));

  VcList *list = VcListCreate(0);
  // The seventeenth entry no longer fits in 16 places, so 32 must be allocated while the length
  // stays 17. Null entries count like others.
  for (int i = 0; i < 17; ++i) VcListAddLast(list, nullptr);
  EXPECT_EQ(VcListAllocated(list), 32u);
  EXPECT_EQ(VcListLength(list), 17u);
}

TEST_F(ValueTest, RetypingKeepsSpecificTypes) {
  VcValue *v = VcMkBIT_STRING("01");
  // An undefined type must not wipe out the type the value already has.
  VcSetType(VcUndefined, v);
  EXPECT_EQ(VcGetType(v), VcBIT_STRING);
  VcValue *untyped = VcMkINTEGER(1);
  // The type is cleared by hand, as a value fresh from VcMkINTEGER already has one; only then can
  // the retyping below be seen to fill a gap.
  untyped->type = nullptr;
  VcSetType(SuiteType("Flag"), untyped);
  EXPECT_EQ(VcGetType(untyped), SuiteType("Flag"));
  // A PDU type retypes only a matching symbol.
  VcValue *plain = VcMkBIT_STRING("1");
  EXPECT_EQ(VcGetType(VcMkPDU(plain)), VcBIT_STRING);
  EXPECT_EQ(VcGetType(VcMkPDU(VcMkOmit(VcBIT_STRING))), VcPDU);
  // An OPTIONAL component type leaves the value's own type.
  VcType *optional = VcSetTypeAttribute(VcOptionalType, VcMkType(-1));
  VcValue *ci = VcSetType(SuiteType("ConnectionIdentifier"), VcMkSEQUENCE(0));
  EXPECT_EQ(VcGetType(VcSetType(optional, ci)), SuiteType("ConnectionIdentifier"));
}

TEST_F(ValueTest, AccessorsWarnAndGiveNeutralResults) {
  struct Case {
    // Both accessors fit this one signature, so a single table can drive them.
    long (*read)(VcValue *);
    VcValue *value;
    long result;
    const char *warning;
  };
  // A wrong kind gives 0 and a warning, but related kinds convert silently: INTEGER 5 reads as
  // BOOLEAN 1, and ENUMERATED 7 as the integer 7.
  const Case cases[] = {
      {VcGetINTEGER, VcMkNULL(), 0,
       "WARNING: trying to get integer value from non-integer in function \"VcGetINTEGER\"\n"},
      {VcGetINTEGER, nullptr, 0, "WARNING: <NULL> value in function \"VcGetINTEGER\"\n"},
      {VcGetBOOLEAN, VcMkBIT_STRING("1"), 0,
       "WARNING: trying to get BOOLEAN value from non-BOOLEAN in function \"VcGetBOOLEAN\"\n"},
      {VcGetBOOLEAN, VcMkINTEGER(5), 1, ""},
      {VcGetINTEGER, VcMkENUMERATED(7), 7, ""},
  };
  for (const Case &c : cases) {
    // A new capture for each row keeps one row's warning out of the next comparison.
    Capture err(2);
    EXPECT_EQ(c.read(c.value), c.result);
    EXPECT_EQ(err.text(), c.warning);
  }
  Capture err(2);
  EXPECT_STREQ(VcGetCSTRING(nullptr), "");
  EXPECT_EQ(VcGetCHOICE(VcMkINTEGER(1)), nullptr);
  EXPECT_EQ(err.text(),
            "WARNING: <NULL> value in function \"VcGetCSTRING\"\n"
            "WARNING: trying to get CHOICE-value from non-CHOICE in function \"VcGetCHOICE\"\n");
  // Warnings are off while the switch is below zero.
  Capture quiet(2);
  // The switch is global, so OFF and ON have to be paired; left off, it would silence the warnings
  // that other tests compare.
  VcWarningOFF();
  VcGetINTEGER(nullptr);
  VcWarningON();
  EXPECT_EQ(quiet.text(), "");
}

// While a test case runs, a warning that repeats is written once, when the test case ends,
// with the number of times it came; outside a test case each is written at once.
TEST_F(ValueTest, RepeatedWarningsAreWrittenOnceWithTheirCount) {
  Capture held(2);
  VcHoldWarnings();
  // These 1000 calls and the one after the CHOICE warning make 1001. A different warning in
  // between does not split the count, and the release writes them in order of first appearance,
  // with no count for one that came once.
  for (int i = 0; i < 1000; ++i) VcGetINTEGER(nullptr);
  VcGetCHOICE(VcMkINTEGER(1));
  VcGetINTEGER(nullptr);
  EXPECT_EQ(held.text(), "");
  // The release itself writes the warnings, so this capture must be open before it.
  Capture released(2);
  VcReleaseWarnings();
  EXPECT_EQ(released.text(),
            "WARNING: <NULL> value in function \"VcGetINTEGER\" (1001 times)\n"
            "WARNING: trying to get CHOICE-value from non-CHOICE in function \"VcGetCHOICE\"\n");
  Capture after(2);
  VcGetINTEGER(nullptr);
  VcGetINTEGER(nullptr);
  EXPECT_EQ(after.text(),
            "WARNING: <NULL> value in function \"VcGetINTEGER\"\n"
            "WARNING: <NULL> value in function \"VcGetINTEGER\"\n");
}

TEST_F(ValueTest, RegistryAndLengths) {
  // A tag without a type gives a null pointer, but its name is the printable text "NULL".
  EXPECT_EQ(VcTag2Type(5), nullptr);
  EXPECT_STREQ(VcTag2Str(5), "NULL");
  EXPECT_EQ(VcStr2Type("OCTET_STRING"), VcOCTET_STRING);
  EXPECT_EQ(VcStr2Type("ANY"), nullptr);
  EXPECT_STREQ(NFVcTypeToStr(SuiteType("Cr_value")), "Cr_value");
  EXPECT_STREQ(NFVcTypeToStr(VcMkType(-1)), "UNKNOWN TYPE");
  EXPECT_STREQ(VcEnumGet("1", SuiteType("Flag")), "Undefined enumeration");

  // Builds an unnamed type below the base with one restriction. A size restriction takes a single
  // number, so hi is ignored for VcResSize.
  auto ranged = [](unsigned kind, long lo, long hi, VcType *base) {
    VcType *t = VcSetParent(base, VcMkType(-1));
    VcRestriction *r = VcMkRes(kind);
    VcResAddElem(VcMkINTEGER(lo), r);
    if (kind != VcResSize) VcResAddElem(VcMkINTEGER(hi), r);
    VcAddRes(r, t);
    return t;
  };
  // The length for a value range changes between the upper bounds 254 and 255. For a size
  // restriction it is the size itself, and a type without restrictions gives -1.
  EXPECT_EQ(VcGetLength(ranged(VcResValueRange, 0, 255, VcINTEGER)), 2);
  EXPECT_EQ(VcGetLength(ranged(VcResValueRange, 0, 254, VcINTEGER)), 1);
  EXPECT_EQ(VcGetLength(ranged(VcResSize, 24, 0, VcBIT_STRING)), 24);
  EXPECT_EQ(VcGetLength(VcINTEGER), -1);

  VcType *e = VcMkType(-1);
  VcSetParent(VcENUMERATED, e);
  // The map is a run of number$name$ pairs, the last one closed by a $ too; "2" therefore finds
  // "green".
  VcEnumMap("1$red$2$green$", e);
  EXPECT_STREQ(VcEnumGet("2", e), "green");
  EXPECT_STREQ(VcEnumGet("blue", e), "Undefined enumeration");
}

TEST_F(ValueTest, CopyAssignRemove) {
  // In permanent mode no frame releases anything, so each value made here needs its own VcRmValue,
  // directly or through the structure that holds it.
  VcSetPermAlloc();
  // A permanent structure, copied, assigned into and removed: nothing may stay behind.
  VcValue *s = VcMkSEQUENCE(0);
  // The sequence is made with no fields and grows as they are set. The null third field counts
  // too, so its size ends at 4.
  VcSetField(VcMkBIT_STRING("0101"), 1, s);
  VcSetField(VcMkCHOICE(VcMkINTEGER(3), "Gcalt"), 2, s);
  VcSetField(nullptr, 3, s);
  VcSetField(VcMkREAL(1, 10, 2), 4, s);
  VcValue *copy;
  {
    Capture err(2);
    copy = VcCopy(s);
    EXPECT_EQ(err.text(),
              "WARNING: untyped value in function \"VcCopy\"\n"); // the absent third field
  }
  ASSERT_NE(copy, nullptr);
  // The copy is deep: its fields are new values with equal content, so it and the original can be
  // removed independently.
  EXPECT_NE(VcGetField(1, copy), VcGetField(1, s));
  EXPECT_STREQ(VcGetCSTRING(VcGetField(1, copy)), "0101");
  EXPECT_EQ(VcGetINTEGER(VcGetCHOICE(VcGetField(2, copy))), 3);
  EXPECT_STREQ(VcGetCHOICEName(VcGetField(2, copy)), "Gcalt");

  VcValue *target = VcMkSEQUENCE(1);
  VcSetField(VcMkINTEGER(9), 1, target);
  VcValue *kept = target;
  {
    Capture err(2);
    // The one-field target grows to the four fields of the source. The source keeps its own
    // content and is still removed separately at the end.
    VcAssign(target, s, VcStaticMemory, "GcX");
  }
  EXPECT_EQ(kept, target); // in place: holders of the left value see the new content
  EXPECT_EQ(VcSeqSize(target), 4);
  VcValue *text = VcMkCSTRING("abc");
  VcValue *bits = VcMkBIT_STRING("11");
  // Values of different types can be assigned when both store a string. The text stays "11" after
  // bits is removed below, so the content was copied, not shared.
  VcAssign(text, bits, VcStaticMemory, "GcT");
  EXPECT_STREQ(text->value.string, "11");
  VcValue *five = VcMkINTEGER(5);
  {
    // Content of another kind of storage is refused, not reinterpreted.
    Capture err(2);
    VcAssign(text, five, VcStaticMemory, "GcT");
    EXPECT_EQ(err.text(), "WARNING: unknown type in function \"VcAssign\"\n");
  }
  VcRmValue(five);
  VcRmValue(bits);
  EXPECT_STREQ(text->value.string, "11");
  VcRmValue(text);
  VcRmValue(target);
  VcRmValue(copy);
  VcRmValue(s);
  VcSetTempAlloc();
}

TEST_F(ValueTest, AssignmentRecordsAndRefusals) {
  // Starts an empty trace, so that the comparison at the end sees only the records of this test.
  TraceRestart();
  VcValue *cref = VcSetType(SuiteType("Cr_value"), VcMkBIT_STRING("00000000000000000000100"));
  VcAssign(cref, cref, VcTemporaryMemory, "GcSELF");
  // A single bit breaks the length restriction of Cr_value, so the assignment is refused and the
  // old content has to remain.
  VcAssign(cref, VcSetType(SuiteType("Cr_value"), VcMkBIT_STRING("1")), VcTemporaryMemory,
           "GcCREF");
  EXPECT_STREQ(cref->value.string, "00000000000000000000100");
  VcValue *untyped = VcMkINTEGER(1);
  untyped->type = nullptr;
  VcValue *other = VcMkINTEGER(2);
  other->type = nullptr;
  VcAssign(untyped, other, VcTemporaryMemory, "GcU");
  VcAssign(cref, VcSetType(SuiteType("Cr_value"), VcMkBIT_STRING("00000000000000000000001")),
           VcTemporaryMemory, "GcCREF");
  // The self-assignment leaves no record. The refused bit string leaves two, the failed match and
  // the refusal; the pair without types leaves one, and the last assignment is recorded with its
  // new value.
  EXPECT_EQ(TraceText(),
            "NoMatch:1: Matching '1'B against the restrictions on type \"Cr_value\"\n"
            "Unknown:112: Assignment ignored.  Restriction violation\n"
            "Unknown:112: Assignment ignored. No R-Value.\n"
            "Unknown:112: GcCREF := '00000000000000000000001'B \n");
}

TEST_F(ValueTest, TemporaryMemoryAndFrames) {
  ASSERT_NE(context, nullptr);
  VcMemoryHeap *heap = context->heap;
  VcMkFrame();
  // Taken after the frame is opened, so closing that frame must bring the heap back to exactly
  // this position.
  char *mark = heap->next;
  // A request for one byte still takes a whole VcAllocUnit.
  VcMalloc(1, "");
  EXPECT_EQ(heap->next - mark, static_cast<long>(VcAllocUnit));
  VcValue *outer = VcMkINTEGER(1);
  EXPECT_TRUE(VcIsTemporary(outer));
  VcMkFrame();
  VcValue *inner = VcMkINTEGER(2);
  EXPECT_TRUE(VcIsTemporary(inner));
  // Closing the inner frame ends only what was made since it was opened; outer belongs to the
  // enclosing frame and stays temporary. The pointer inner is only tested after this, not
  // followed.
  VcFreeFrame();
  EXPECT_FALSE(VcIsTemporary(inner));
  EXPECT_TRUE(VcIsTemporary(outer));
  EXPECT_EQ(VcGetAlloc(), VcTemporaryMemory); // closing a frame keeps the mode
  VcFree(outer, 0, "");                       // a temporary block is left to its frame
  EXPECT_TRUE(VcIsTemporary(outer));
  VcFreeFrame();
  EXPECT_EQ(heap->next, mark);

  // A whole fresh heap: the last request that fits is served from it, one more falls back.
  VcContext *saved = context;
  VcContext *fresh = VcContextCreate(99, "FRESH");
  VcSetTempAlloc();
  // This request takes all the heap can give, one unit less than its size, so even the smallest
  // further request has to go elsewhere.
  void *fits = VcMalloc(VcHeapSize - VcAllocUnit, "");
  EXPECT_TRUE(VcIsLegalTemporary(fits));
  void *fallback = nullptr;
  {
    Capture err(2);
    fallback = VcMalloc(VcAllocUnit, "");
    EXPECT_EQ(err.text(),
              "WARNING: out of temporary memory, using static memory in function \"VcMalloc\"\n");
  }
  EXPECT_FALSE(VcIsLegalTemporary(fallback));
  // No frame is open in this context yet, so nothing else would release the fallback block.
  VcFree(fallback, 0, "");

  // Inside a frame the overflow is still a temporary of that frame: released with it (the
  // sanitizer build's leak check sees one that is not), or earlier by VcFree.
  VcMkFrame();
  {
    Capture err(2);
    void *kept = VcMalloc(VcAllocUnit, "");
    void *early = VcMalloc(VcAllocUnit, "");
    EXPECT_TRUE(VcIsLegalTemporary(kept));
    EXPECT_TRUE(VcIsLegalTemporary(early));
    VcFree(early, 0, "");
    EXPECT_FALSE(VcIsLegalTemporary(early));
    EXPECT_TRUE(VcIsLegalTemporary(kept));
  }
  VcFreeFrame();
  // Leaves temporary mode before the context goes away with its heap. Until the switch below, no
  // context is current.
  VcSetPermAlloc();
  VcContextDelete();
  EXPECT_EQ(context, nullptr);
  (void)fresh;
  VcContextSwitch(saved);
}

TEST_F(ValueTest, ComponentContextsCopyTheVariables) {
  // As at a test-case start: the main component's context captures the variables.
  VcContextCreateMTC(VcContextGetComponent());
  // The address of the variable's cell, which stays the same; a context switch changes the value
  // it points to, so it is read again after each switch.
  VcValue **cref = TsCell("CREF");
  VcContext *mtc = context;
  VcValue *mtcValue = *cref;
  VcContext *ptc = VcContextCreatePTC(77, "PTC9");
  // Creating the component's context does not make it current; the cell shows its copy only after
  // this switch.
  VcContextSwitch(ptc);
  VcSetTempAlloc();
  ASSERT_NE(*cref, mtcValue);
  EXPECT_STREQ((*cref)->value.string, mtcValue->value.string);
  // The assignment changes the component's copy in place. Back in the main context both the
  // pointer and its text must be as before.
  VcAssign(*cref, VcSetType(SuiteType("Cr_value"), VcMkBIT_STRING("11111111111111111111111")),
           VcStaticMemory, "GcCREF");
  VcContextSwitch(mtc);
  EXPECT_EQ(*cref, mtcValue);
  EXPECT_STRNE(mtcValue->value.string, "11111111111111111111111");
  VcContextSwitch(ptc);
  // Deleting the component's context must release its own copies and leave the main component's
  // value usable.
  VcContextDelete();
  VcContextSwitch(mtc);
  EXPECT_EQ(*cref, mtcValue);

  unsigned before = context->variables->used;
  VcContextCreateMTC(VcContextGetComponent());
  // A second capture adds another set of two entries behind the first instead of replacing it.
  EXPECT_EQ(context->variables->used, before + 2);
  // Switching to the context already current installs its variables again, which shows which of
  // the two sets is used.
  VcContextSwitch(context);
  EXPECT_EQ(*cref, mtcValue); // the values installed are the first set
}

TEST_F(ValueTest, TraceRecordTexts) {
  struct Case {
    VcValue *value;
    const char *text;
  };
  VcValue *seq = VcMkSEQUENCE(2);
  VcSetField(VcMkBOOLEAN(1), 1, seq);
  VcSetField(VcMkINTEGER(3), 2, seq);
  VcValue *optional = VcSetValueAttribute(VcIfPresent, VcMkOCTET_STRING("8A"));
  // Trace text differs from the simulator's value text: an octet string ends in O here but in H
  // there, and TRUE is in capitals. The blank after each value matters; only NULL has none.
  const Case cases[] = {
      {seq, "{ TRUE , 3 } "},           {VcMkBIT_STRING("01"), "'01'B "},
      {optional, "'8A'O IF_PRESENT "},  {VcMkCSTRING("ab"), "\"ab\" "},
      {VcMkHEXSTRING("F"), "'F'H "},    {VcMkNULL(), "NULL"},
      {VcMkAnyOrNone(VcINTEGER), "* "}, {nullptr, "<NULL> "},
  };
  for (const Case &c : cases) {
    // Each row gets its own log, because added values would otherwise run on in one text.
    VcLogType *log = VcLogCreate();
    VcLogAddValue(log, c.value);
    EXPECT_STREQ(VcLogBegin(log), c.text);
    VcLogDelete(log);
  }
}

TEST_F(ValueTest, TraceFileRecords) {
  TraceRestart();
  // The match writes its record itself; nothing here logs it explicitly.
  VcMatch(VcMkINTEGER(5), VcMkINTEGER(5));
  NFIcLog(GciLogAssign, "x");
  VcMkFrame();
  VcFreeFrame(); // closes the file; the next record appends
  NFIcLog(GciLogAttach, "[1] TREE\t\tTab: TC");
  EXPECT_EQ(TraceText(),
            "[Match]\tSucceded\t:0: Matching 5 against 5 \n"
            "Unknown:112: x\n"
            "[StartTC]\tStart Test Case:\t:117: [1] TREE\t\tTab: TC\n");
  // A step hook that refuses the line writes no record.
  TraceRestart();
  // With the cancel bit set, the step hook has to return 0 and leave the trace empty. The bit is
  // global, so it is cleared again below.
  UI_STATUS |= UiCancel;
  {
    Capture out(1);
    EXPECT_EQ(NFAdStep("1", "TC", "1$ $ 0$ X$ $ $  $ "), 0);
  }
  UI_STATUS &= ~UiCancel;
  EXPECT_EQ(TraceText(), "");
}

TEST(TraceFile, NeverFollowsALinkNorTakesAFileThatIsNotARegularOne) {
  testkit::TempDir dir;
  std::string target = dir.path() + "/victim";
  std::ofstream(target) << "keep\n";
  std::string link = dir.path() + "/L3.log";
  // The trace name is now a link to an existing file. Opening it in the usual way would write into
  // that file, whose content is checked below.
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  // The trace file name outlives this test, so it is saved here and put back at the end.
  std::string previous = NFGetLogFileName();
  NFSetLogFileName(link.c_str());
  {
    Capture err(2);
    NFIcLog(2, "must not reach the victim");
    NFIcLogEnd();
    EXPECT_NE(err.text().find("Cannot write the trace file"), std::string::npos);
  }
  std::ifstream in(target);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "keep\n");

  std::string fifo = dir.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opening a pipe for writing normally waits until a reader comes, so the refusal also has to
  // come without blocking.
  for (const std::string &other : {dir.path(), fifo}) { // a directory; a pipe nobody reads
    NFSetLogFileName(other.c_str());
    Capture err(2);
    NFIcLog(2, "nowhere");
    EXPECT_NE(err.text().find("Cannot write the trace file"), std::string::npos);
  }
  // A new file is made readable to its owner alone.
  std::string fresh = dir.path() + "/new.log";
  NFSetLogFileName(fresh.c_str());
  NFIcLog(2, "here");
  NFIcLogEnd();
  struct stat st {};
  ASSERT_EQ(stat(fresh.c_str(), &st), 0);
  // The mask drops the file type bits, leaving the permissions: read and write for the owner,
  // nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  unlink(fifo.c_str());
  // Removes the link itself, not the file it points to, which has its own unlink below.
  unlink(link.c_str());
  unlink(fresh.c_str());
  unlink(target.c_str());
  NFSetLogFileName(previous.c_str());
}

} // namespace
} // namespace suitetest
