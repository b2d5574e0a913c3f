// What the tests of the suite programs share: the reference parameter file of the suite under
// test (PIXIT_FILE), golden transcripts in the test's directory of them (GOLDEN_DIR), and the
// trace file cut down to the tree engine's records; the PDUs a scripted peer answers with.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/suite-runtime/harness.h"

namespace suitetest {

std::string ReadFile(const std::string &path);

// The suite's reference parameter file, and the same with one parameter's line replaced.
std::string ReferencePixit();
std::string PixitWith(const std::string &name, const std::string &line);

// Compares a text with its golden file; QRV_UPDATE_GOLDEN=1 writes the file instead, for a
// deliberate change that is then read through against what the suite must show.
void ExpectGolden(const std::string &name, const std::string &text);
// Whether QRV_UPDATE_GOLDEN asks for the golden files to be written: only the value 1 does.
bool GoldenUpdateRequested();

// The trace file without the value layer's matching records, which tell how each match went
// field by field.
std::string TreeRecords(const std::string &trace);

// The start-up output and the replies to list, glist, pcos, cps and timers; nullopt when the
// suite did not start or the listings did not come.
std::optional<std::string> StartAndListings(Session &s);

// The suite started with its reference parameter file: its start-up output and listings are
// the golden "startup_and_listings.txt", it quits cleanly, and standard error stays empty.
void ExpectStartAndListingsAsGolden();

// The runtime's built-in values of a suite's parameters, each as the parameter file writes its
// value, in the order of the suite's declarations.
using BuiltInParameters = std::vector<std::pair<std::string, std::string>>;
// The reference parameter file names exactly these parameters, in this order, and every value
// of it that differs from its built-in one has the line above it say why: "# NAME: why".
void ExpectAReasonBesideEveryValueThatDiffers(const BuiltInParameters &builtIn);

// The test cases the suite lists whose names start with the prefix.
std::vector<std::string> ListedCases(Session &s, const std::string &prefix);

// A peer that answers nothing.
std::vector<std::string> Silent(const std::string &pco, const std::string &bits);

// Every case run in turn against a silent peer; each must end with a verdict of its own and
// without an error block (both checked here). The tally of the verdicts, and the cases that gave
// NONE, in order.
struct SilentRuns {
  std::map<std::string, int> tally;
  std::vector<std::string> none;
};
SilentRuns RunEachAgainstSilence(Session &s, const std::vector<std::string> &cases);

// The PDUs as bit text. A reply is a message on the call reference of the PDU the suite sent,
// with the other flag (the peer's side of the reference), and its information elements in hex.
struct Pdu {
  static std::string flag(const std::string &sent) { return sent.substr(16, 1); }
  static std::string callReference(const std::string &sent) { return sent.substr(17, 23); }
  static std::string messageType(const std::string &sent) { return sent.substr(40, 8); }
  static std::string reply(const std::string &sent, const std::string &typeHex,
                           const std::string &iesHex) {
    return Dss2Pdu(flag(sent) == "0" ? "1" : "0", callReference(sent), typeHex, BitText(iesHex));
  }
};

} // namespace suitetest
