// The independent reading of Q.2931 octets: tshark, given the octets as a packet of a user link
// type that it decodes as Q.2931 (through text2pcap), and asked for fields by name.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace suitetest {

// The octets back from bit text, by the converter's other rule: every character other than '1'
// is a 0 bit, a short last group is filled with zero bits.
std::vector<int> OctetsOf(const std::string &bits);

// Whether tshark and text2pcap are on the machine (tests that need them skip without).
bool AnalyserFound();

// The fields as tshark reads them in the octets of one message: each field's values joined by
// commas, empty for a field it did not find.
std::map<std::string, std::string> Analyse(const std::vector<int> &octets,
                                           const std::vector<std::string> &fields);

} // namespace suitetest
