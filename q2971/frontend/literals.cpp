// The word tables of the front-end lines and their converters.
#include "q2971/frontend/literals.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// clang-format off
const char *const TrunkNumberTexts[] = {"trunkA", "trunkB", "trunkC", "trunkD", "noTrunk"};
// A text's position in its row is the value it stands for, in both directions: "sb_ref_point" is 1
// here. Inserting or reordering entries therefore changes the value of every text that moves.
const char *const RPTTexts[] = {"tb_ref_point", "sb_ref_point", "tb_ref_point_no_ptmp",
                                "sb_ref_point_no_ptmp"};
const char *const PartyTexts[] = {"party0", "party1", "party2", "party3", "party4"};
// Every literal of CAUSE_Value has its text, no73 too: a cause the model
// produces itself reaches the front end as its name.
const char *const CauseTexts[] = {
    "no1",  "no3",  "no13", "no18", "no19", "no22", "no28", "no30",  "no31",  "no35",  "no36",
    "no37", "no41", "no45", "no47", "no49", "no57", "no58", "no63",  "no65",  "no73",  "no81",
    "no89", "no93", "no96", "no97", "no98", "no99", "no100", "no101", "no102", "no111"};
// "NoES" is position 8 and has to be sent explicitly: an unknown word falls to the table's default
// 0, which is "P0".
const char *const ESTexts[] = {"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "NoES"};
// The number in a name is not always its value. "UN0" to "UN12" sit at 0 to 12, but "UN25" is 13
// and "REST0" to "REST2" are 14 to 16.
const char *const CSTexts[] = {"UN0",  "UN1",  "UN2",  "UN3",   "UN4",   "UN5",
                               "UN6",  "UN7",  "UN8",  "UN9",   "UN10",  "UN11",
                               "UN12", "UN25", "REST0", "REST1", "REST2"};
const char *const LTPTexts[] = {
    "LTP_Default",
    "Mandatory_IE_Content_Error_TP",
    "IE_Instruction_Field_Significant_TP",
    "IE_Action_Indicator_TP",
    "Protocol_Discriminator_Error_TP",
    "Message_Too_Short_TP",
    "Invalid_Call_Reference_Format_TP",
    "Call_Reference_Flag_1_TP",
    "Call_Reference_Flag_0_TP",
    "Is_Dummy_Call_Reference_TP",
    "Unrecognized_IE_Present_TP",
    "Impl_Return_Status_On_Optional_Error_TP",
    "Optional_IE_Content_Error_TP",
    "Endpoint_Reference_Missing_TP",
    "Endpoint_Reference_Content_Error_TP",
    "Mandatory_IE_Missing_TP",
    "Optional_Status_Enq_Non_Active_Parties_TP",
    "MSG_Instruction_Field_Significant_TP",
    "Cause_97_Instead_Of_101_TP",
    "MSG_Action_Indicator_TP",
    "Start_Timer_T301_In_Protocol_TP",
    "VPCIVCI_Assignment_Failure_TP",
    "Ressources_Unavailable_TP",
    "Bearer_Service_Not_Implemented_TP",
    "Service_Or_Option_Not_Available_Unspecified_TP",
    "Bearer_Capability_Not_Presently_Available_TP",
    "VP_Associated_Signalling_Field_Not_Supported_TP",
    "No_VPCIVCI_Available_TP",
    "Indicated_VPCIVCI_Not_Available_TP",
    "Quality_Of_Service_Unavailable_TP",
    "User_Cell_Rate_Unavailable_TP",
    "Unassigned_Number_TP",
    "No_Route_To_Destination_TP",
    "Number_Changed_TP",
    "Invalid_Number_Format_TP",
    "Bearer_Capability_Not_Authorized_TP",
    "Backward_Cell_Rate_Not_Zero_TP"};
const char *const LocationSideTexts[] = {
    "User_Protocol",     "User_Protocol_Incoming",    "User_Protocol_Outgoing",
    "User_Application",  "Network_Protocol",          "Network_Protocol_Incoming",
    "Network_Protocol_Outgoing", "Network_Application", "noLocation"};
const char *const IEAITexts[] = {"discard_msg_and_report", "discard_msg",
                                 "discard_ie_proceed_and_report", "discard_ie_and_proceed",
                                 "ie_clear_call"};
const char *const MSGAITexts[] = {"msg_discard_and_report", "msg_discard", "msg_clear_call"};
const char *const SignalTypeIdTexts[] = {
    "setupid",  "procid",     "alertid",  "conid",     "conackid", "relid",    "relcid",
    "statusid", "statusenqid", "restid",  "restackid", "addid",    "palertid", "addackid",
    "addrejid", "dropid",     "dropackid", "unknownid", "notfid"};
const char *const BooleanTexts[] = {"false", "true"};
// clang-format on

template <size_t N>
constexpr xWordTable Table(const char *Name, const char *Sort, const char *const (&Texts)[N],
                           int32_t Default, bool WholeValue = false) {
  // The count is deduced from the array, so it follows when a row grows. Default is a plain
  // position that nothing checks or adjusts, so it must be revisited when entries move.
  return xWordTable{Name, Sort, Texts, static_cast<int32_t>(N), Default, WholeValue};
}

// This text stands in none of the tables, so reading it back finds no row and yields the table's
// default.
const char ErrorDummy[] = "error_dummy";

} // namespace

// A const at namespace scope is local to its source file by default; the extern declarations in
// the included header are what make these tables visible to other files.
const xWordTable xTrunkNumberWords = Table("trunk", "TrunkNumber", TrunkNumberTexts, 0);
const xWordTable xRPTWords = Table("RPT", "ReferencePointType", RPTTexts, 0);
const xWordTable xPartyWords = Table("CDPN_IE", "CDPN_IE", PartyTexts, 0);
const xWordTable xCauseWords = Table("Cause_IE", "CAUSE_IE", CauseTexts, 0);
const xWordTable xESWords = Table("ES_IE", "ES_IE", ESTexts, 0);
const xWordTable xCSWords = Table("CS_IE", "CS_IE", CSTexts, 0);
const xWordTable xLTPWords = Table("LocalTestPurpose", "LocalTestPurpose", LTPTexts, 0);
// Default 8 is "noLocation", the last entry of its row.
const xWordTable xLocationSideWords = Table("Loation", "LocationSide", LocationSideTexts, 8);
// Default 1 selects "discard_msg", not the first entry of the row.
const xWordTable xIEAIWords = Table("IEAI_IE", "ieai_ie", IEAITexts, 1);
const xWordTable xMSGAIWords = Table("MSGAI_IE", "msgai_ie", MSGAITexts, 1);
// Default 7 selects "statusid".
const xWordTable xSignalTypeIdWords = Table("SignalTypeId", "SignalTypeId", SignalTypeIdTexts, 7);
// The whole integer counts here: 256 is out of range, whereas masking to 8 bits would turn it into
// 0 and print "false".
const xWordTable xBooleanWords = Table("Boolean", "Boolean", BooleanTexts, 0, true);

const char *xWordOf(const xWordTable &T, int32_t Value) {
  // Bits above the low eight are dropped, so 0x0102 is looked up as 2. A value of -1 becomes 255,
  // which is beyond the end of every masked table.
  const int32_t Position = T.WholeValue ? Value : (Value & 0xFF);
  // The test against 0 matters only for whole values, since a masked one cannot be negative.
  if (Position >= 0 && Position < T.Count) return T.Texts[Position];
  fprintf(stderr, "Invalid %s.\n", T.Name);
  return ErrorDummy;
}

// Searches the row from the start and stores the position of the first match. *Value is written on
// both outcomes, which callers rely on.
bool xFindValue(const xWordTable &T, const char *Word, int32_t *Value) {
  for (int32_t I = 0; I < T.Count; ++I)
    if (strcmp(T.Texts[I], Word) == 0) {
      *Value = I;
      return true;
    }
  *Value = T.Default;
  return false;
}

void xTellNoValue(const xWordTable &T, const char *Word) {
  fprintf(stderr, "Invalid %s: %s\n", T.Name, Word);
}

int32_t xValueOf(const xWordTable &T, const char *Word) {
  // Can stay uninitialised because xFindValue stores either the match or the default before it is
  // returned.
  int32_t Value;
  if (!xFindValue(T, Word, &Value)) xTellNoValue(T, Word);
  return Value;
}

// Each C2D function binds xWordOf to one table, so C2DCause(2) gives "no13": the argument is a
// position, not the number in the name.
const char *C2DTrunkNumber(int32_t V) { return xWordOf(xTrunkNumberWords, V); }
const char *C2DRPT(int32_t V) { return xWordOf(xRPTWords, V); }
const char *C2DParty(int32_t V) { return xWordOf(xPartyWords, V); }
const char *C2DCause(int32_t V) { return xWordOf(xCauseWords, V); }
const char *C2DES(int32_t V) { return xWordOf(xESWords, V); }
const char *C2DCS(int32_t V) { return xWordOf(xCSWords, V); }
const char *C2DLTP(int32_t V) { return xWordOf(xLTPWords, V); }
const char *C2DLocationSide(int32_t V) { return xWordOf(xLocationSideWords, V); }
const char *C2DIEAI(int32_t V) { return xWordOf(xIEAIWords, V); }
const char *C2DMSGAI(int32_t V) { return xWordOf(xMSGAIWords, V); }
const char *C2DSignalTypeId(int32_t V) { return xWordOf(xSignalTypeIdWords, V); }
const char *C2DBoolean(int32_t V) { return xWordOf(xBooleanWords, V); }

// The reverse direction through the same tables: D2CCause("no13") gives 2, and an unknown word is
// reported and replaced by the default.
int32_t D2CTrunkNumber(const char *W) { return xValueOf(xTrunkNumberWords, W); }
int32_t D2CRPT(const char *W) { return xValueOf(xRPTWords, W); }
int32_t D2CParty(const char *W) { return xValueOf(xPartyWords, W); }
int32_t D2CCause(const char *W) { return xValueOf(xCauseWords, W); }
int32_t D2CES(const char *W) { return xValueOf(xESWords, W); }
int32_t D2CCS(const char *W) { return xValueOf(xCSWords, W); }
int32_t D2CLTP(const char *W) { return xValueOf(xLTPWords, W); }
int32_t D2CLocationSide(const char *W) { return xValueOf(xLocationSideWords, W); }
int32_t D2CIEAI(const char *W) { return xValueOf(xIEAIWords, W); }
int32_t D2CMSGAI(const char *W) { return xValueOf(xMSGAIWords, W); }
int32_t D2CSignalTypeId(const char *W) { return xValueOf(xSignalTypeIdWords, W); }
int32_t D2CBoolean(const char *W) { return xValueOf(xBooleanWords, W); }

// Works on a local pointer and stores it back only once digits have been found. Leading blanks are
// not skipped, so " 5" gives None.
xNumber xReadDecimal(const char **Text, int32_t *Value) {
  const char *P = *Text;
  bool Negative = false;
  // The comparison uses the sign character itself; the pointer moves past it afterwards.
  if (*P == '+' || *P == '-') Negative = *P++ == '-';
  // A lone sign also ends here, with *Text still pointing at the sign and *Value untouched. The
  // cast is needed because isdigit is undefined for negative char values.
  if (!isdigit(static_cast<unsigned char>(*P))) return xNumber::None;
  // Up to one past the largest magnitude, then only the digits are passed.
  const int64_t Limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
  // 64 bits leave room for one step past the limit: V is at most 2147483648 before a digit is
  // added, so it reaches at most 21474836489.
  int64_t V = 0;
  bool Over = false;
  for (; isdigit(static_cast<unsigned char>(*P)); ++P) {
    // Once over the limit V stops growing, so a digit string of any length cannot overflow it,
    // while the loop still moves past the remaining digits.
    if (!Over) V = V * 10 + (*P - '0');
    if (V > Limit) Over = true;
  }
  *Text = P;
  if (Negative) V = -V;
  // 2147483648 passes the loop's limit because its negative is a valid 32-bit value; without a
  // minus sign it is rejected here. *Value stays unchanged, though *Text has already moved past
  // the digits.
  if (Over || V > std::numeric_limits<int32_t>::max()) return xNumber::OutOfRange;
  *Value = static_cast<int32_t>(V);
  return xNumber::Read;
}

// Only the local copy of the pointer advances. "12abc" gives 12 and "-5" gives -5; a result of 0
// does not tell a real "0" from an unreadable word.
int32_t D2CCR(const char *W) {
  int32_t V = 0;
  return xReadDecimal(&W, &V) == xNumber::Read ? V : 0;
}
// Endpoint references follow exactly the rules of call references, so a change to D2CCR changes
// both.
int32_t D2CER(const char *W) { return D2CCR(W); }
