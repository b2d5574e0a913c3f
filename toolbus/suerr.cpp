/*
 * Turns error numbers into readable texts from two separate sources. System numbers go to the C
 * library, while the tool suite's own codes are looked up in a table here. The table and its
 * lookup are built only for the revisions other than SP_REV_OLD, so code shared by all revisions
 * can rely on the system texts alone.
 */
#include "toolbus/suerr.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

// Numbers below 1 never reach the library, which would describe 0 as success. The result is not
// the caller's to free.
const char *SUGetOSErrorString(int errorNumber) {
  // strerrordesc_np gives null beyond the system's list, where strerror would compose a text.
  const char *text = errorNumber >= 1 ? strerrordesc_np(errorNumber) : nullptr;
  return text ? text : "unknown error";
}

#if QRV_TOOLBUS_REVISION != SP_REV_OLD

namespace {

// The rows stand in no numeric order, so the table needs a search from the top, and among rows
// with equal codes their position decides.
struct SUErrRow {
  int32_t code;
  const char *text;
};

// The first two rows are not searched; the row without text ends the table. 1105 stands twice:
// the first row wins.
const SUErrRow suerrtable[] = {
    {-1, "No such error message, error code "},
    {-2, "Please report error code "},
    {1001, "Not connected to broker"},
    {1002, "Already connected to broker"},
    {1003, "No channel to broker"},
    {1004, "No broker"},
    {1005, "No broker message"},
    {1006, "Wait for broker message timed out"},
    {1100, "Invalid broker message"},
    {1007, "Cannot find a temorary directory"},
    {1101, "Cannot use asyncronouos broker function"},
    {1008, "No access to broker file"},
    {1009, "Broker has no such client pid"},
    {1102, "No such message in broker configuration"},
    {1103, "No such tool in broker configuration"},
    {1010, "Tool is in unconnected mode in broker"},
    {1011, "Max instances of tool according to broker configuration"},
    {1012, "Tool is in starting mode in broker"},
    {1013, "No more internal memory in broker"},
    {1014, "Broker buffert full"},
    {1015, "Broker file not found"},
    {1016, "System quota exceeded in broker"},
    {1104, "Internal broker error start"},
    {1105, "Internal broker error send"},
    {1105, "Internal broker error read"},
    {1017, "Too large broker message"},
    {1068, "RPC Server does not exist"},
    {2201, "Confusion in file - negative block pointer"},
    {2202, "Confusion in file - negative data size"},
    {2203, "Confusion in file - illegal block pointer"},
    {2204, "Confusion in file - index error in B-tree"},
    {2001, "Cannot move filepointer in file"},
    {2002, "Cannot write on file"},
    {2003, "Cannot read from file"},
    {2004, "Cannot open file"},
    {2005, "Cannot close file"},
    {2006, "Cannot create file"},
    {2007, "Cannot delete file"},
    {2101, "Still open sequence references"},
    {2102, "Illegal component name, too long"},
    {2103, "SDL-object is not in write mode"},
    {2104, "SDL-object is not in read mode"},
    {2105, "Already existing component"},
    {2106, "Nonexisting component"},
    {2107, "Illegal value"},
    {2108, "Wrong or illegal type"},
    {2109, "Sequence reference not bound to SDL-object"},
    {2110, "Sequence reference is not in write mode"},
    {2111, "Sequence reference is not in read mode"},
    {2112, "End of sequence reference"},
    {2113, "No successor"},
    {2114, "Component type doesn't exist"},
    {2115, "Cannot bind original object"},
    {2116, "Cannot bind work object"},
    {2117, "Illegal logical name"},
    {2118, "Illegal filename"},
    {2119, "Illegal filesuffix"},
    {2120, "Illegal area"},
    {2010, "Cannot open work directory"},
    {2011, "Cannot open original directory"},
    {2121, "No such relative filename"},
    {2122, "Filename already exists"},
    {2008, "Cannot open search list file"},
    {2009, "Cannot close search list file"},
    {2012, "Error in internal structure of search list file"},
    {2013, "Nonaccessible directory name"},
    {2123, "No SDL object"},
    {2124, "Cannot decode ascii file"},
    {2125, "Memory allocation problem"},
    {3110, "End of information found when reading "},
    {3111, "Attribute list found when reading "},
    {3112, "End of attribute list found when reading "},
    {3113, "Attribute found when reading "},
    {3114, "Node found when reading "},
    {3115, "End of node found when reading "},
    {3002, "Error when reading information "},
    {3003, "Not enough available memory when reading an attribute "},
    {3101, "Information already created "},
    {3102, "Information not created "},
    {3103, "Attribute list already created "},
    {3104, "Attribute list already ended "},
    {3105, "Attribute list not created "},
    {3106, "Attribute list not ended "},
    {3107, "Node not created "},
    {3108, "Node not ended "},
    {3109, "Node already created "},
    {3001, "Error when writing information "},
    {0, nullptr},
};

// Shared by all lookups that find no row: the next such lookup overwrites the text. The fixed part
// has 40 characters and a 16-bit number at most 6, so 64 bytes hold it with the terminating zero.
char composed[64];

} // namespace

// 1105 gives "Internal broker error send", the earlier of its two rows. A code without a row, such
// as 1200, gives "No explanation available for error code 1200". Callers that keep a result must
// copy it, since it may lie in the static buffer.
const char *SUGetErrorString(int code) {
  // Only the low 16 bits count: 66537 is 65536 + 1001 and finds the row of 1001.
  auto wanted = static_cast<int16_t>(code);
  // Starting two rows in keeps -1 and -2 from matching their own rows; they get the composed text
  // instead. The loop stops on the null text, not on the code 0, so 0 is composed too.
  for (const SUErrRow *row = suerrtable + 2; row->text; ++row)
    if (static_cast<int16_t>(row->code) == wanted) return row->text;
  std::snprintf(composed, sizeof composed, "No explanation available for error code %hd", wanted);
  return composed;
}

#endif
