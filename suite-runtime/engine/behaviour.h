// The Behaviour cell of a behaviour line taken apart: its event or statement, the qualifier,
// the assignments and the timer operations, each as text for the expression parser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

struct Behaviour {
  enum class Kind { Send, Receive, Otherwise, Timeout, Done, Qualifier, Action, Create };
  struct TimerOp {
    bool start = true;
    std::string timer;    // empty: CANCEL of every timer
    std::string duration; // START T(duration): the text in parentheses; else empty
  };

  Kind kind = Kind::Action;
  std::string pco, type;   // PCO!TYPE, PCO?TYPE, PCO?OTHERWISE
  std::string timer;       // ?TIMEOUT T
  std::string component;   // ?DONE(C), CREATE(C:TREE)
  std::string tree;        // CREATE(C:TREE)
  std::string qualifier;   // the text between the brackets
  std::string assignments; // "(...)" with its parentheses
  std::vector<TimerOp> timers;
};

// Takes the cell apart; false with the reason in `error` (naming the column) when it is
// malformed.
bool ParseBehaviour(std::string_view text, Behaviour &out, std::string &error);

} // namespace engine::detail
