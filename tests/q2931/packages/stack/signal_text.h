// What the test doubles of the package's scenario systems share: the text
// of a PId, the log line of the signal an instance consumes, and the
// instances of a set.
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"

namespace stacktest {

// The text of a PId as the monitor writes it ("Coord:2").
std::string PIdText(const SDL_PId &P);
// The line for the signal the instance consumes: "<instance> <- <signal>(<
// parameters>) from <sender>"; a message record is written as its message
// type.
std::string SignalLine(xPrsNode VarP);
// The instances of an instance set, oldest first.
std::vector<xPrsNode> Instances(xPrsIdStruct &Set);

} // namespace stacktest
