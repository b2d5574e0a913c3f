// The parser of Behaviour cells:
//
//   PCO!TYPE [(assignments)] [timer operations]
//   PCO?TYPE [[qualifier]] [(assignments)] [timer operations]
//   PCO?OTHERWISE [(assignments)] [timer operations]
//   ?TIMEOUT TIMER [timer operations]
//   ?DONE(COMPONENT) [timer operations]
//   [qualifier]
//   (assignments) [timer operations]
//   timer operations: START T | START T(duration) | CANCEL T | CANCEL (every timer), separated by
//   blanks or commas
//   CREATE(COMPONENT:TREE)
//
// Blanks between the parts may be doubled; the texts in brackets are left to the expression
// parser, which is given them whole (brackets inside strings and nested parentheses included).
#include "suite-runtime/engine/behaviour.h"

#include <cctype>

namespace engine::detail {

namespace {

// A cursor over one cell. The methods that read a part return false on failure after leaving a
// message in error_, so callers just pass the false on. The text is a view and the error a
// reference, so both must outlive the scanner.
class Scanner {
 public:
  Scanner(std::string_view text, std::string &error) : text_(text), error_(error) {}

  bool atEnd() {
    blanks();
    return at_ >= text_.size();
  }
  // Keeps the first message, which is the one nearest the cause, and counts columns from 1. It
  // returns false so that callers can write "return fail(...)".
  bool fail(const std::string &why) {
    if (error_.empty()) error_ = why + " at column " + std::to_string(at_ + 1);
    return false;
  }
  void blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }
  // Gives a null character at the end, so callers can compare without testing for the end first.
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool lookingAt(std::string_view word) const { return text_.substr(at_, word.size()) == word; }
  // Compares a prefix, not a whole word: "STARTX" passes take("START"), and timerOps refuses it
  // later because no blank follows.
  bool take(std::string_view word) {
    if (!lookingAt(word)) return false;
    at_ += word.size();
    return true;
  }
  // A letter or underscore must come first, digits may follow. The position does not move when
  // there is no name.
  bool name(std::string &out) {
    size_t start = at_;
    if (at_ < text_.size() &&
        (std::isalpha(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_'))
      while (at_ < text_.size() &&
             (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_'))
        ++at_;
    out.assign(text_.substr(start, at_ - start));
    return !out.empty() || fail("expected a name");
  }
  // From an opening bracket to its match, the brackets included; quoted texts are skipped
  // whole, so a bracket inside one does not count.
  bool bracketed(char open, std::string &out) {
    if (peek() != open) return fail(std::string("expected '") + open + "'");
    size_t start = at_;
    // For "(a[1])" the depth goes 1, 2, 1, 0, and the text ends at the bracket that brings it back
    // to 0.
    int depth = 0;
    while (at_ < text_.size()) {
      char c = text_[at_];
      if (c == '\'' || c == '"') {
        size_t close = text_.find(c, at_ + 1);
        if (close == std::string_view::npos) return fail("unterminated string");
        at_ = close + 1;
        continue;
      }
      if (c == '(' || c == '[' || c == '{') ++depth;
      if (c == ')' || c == ']' || c == '}') --depth;
      ++at_;
      if (depth == 0) {
        out.assign(text_.substr(start, at_ - start));
        return true;
      }
    }
    return fail(std::string("no closing bracket for '") + open + "'");
  }
  // Reads operations until the end of the cell and refuses anything else, so a caller that ends
  // with it needs no check for leftover text.
  bool timerOps(std::vector<Behaviour::TimerOp> &out) {
    for (;;) {
      while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == ','))
        ++at_;
      if (at_ >= text_.size()) return true;
      Behaviour::TimerOp op;
      if (take("START")) {
        op.start = true;
      } else if (take("CANCEL")) {
        op.start = false;
      } else {
        return fail("expected START or CANCEL");
      }
      size_t after = at_;
      blanks();
      // The bare form needs the end or a comma after it. In "CANCEL START T" the word START would
      // be read as the name of the timer to cancel.
      if (!op.start && (at_ >= text_.size() || peek() == ',')) {
        // CANCEL alone cancels every running timer.
        out.push_back(std::move(op));
        continue;
      }
      if (at_ == after) return fail("expected a blank and a timer");
      if (!name(op.timer)) return false;
      // The bracket must follow the name directly. "START T(5)" stores "5", without the brackets;
      // in "START T (5)" the next round meets "(" and fails.
      if (op.start && peek() == '(') {
        std::string inner;
        if (!bracketed('(', inner)) return false;
        op.duration = inner.substr(1, inner.size() - 2);
      }
      out.push_back(std::move(op));
    }
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
  std::string &error_;
};

} // namespace

// Decides the kind from the first characters and then reads the parts in their fixed order. The
// fixed forms are tried before a PCO name, because START, CANCEL and CREATE would also pass as
// names. After a failure, out may hold the parts read so far.
bool ParseBehaviour(std::string_view text, Behaviour &out, std::string &error) {
  error.clear();
  out = Behaviour{};
  Scanner s(text, error);
  s.blanks();
  if (s.atEnd()) return s.fail("empty behaviour");
  if (s.peek() == '[') {
    out.kind = Behaviour::Kind::Qualifier;
    std::string q;
    if (!s.bracketed('[', q)) return false;
    out.qualifier = q.substr(1, q.size() - 2);
    return s.atEnd() || s.fail("unexpected text after the qualifier");
  }
  if (s.peek() == '(') {
    out.kind = Behaviour::Kind::Action;
    // Assignments keep their outer brackets, whereas a qualifier is stored without them.
    if (!s.bracketed('(', out.assignments)) return false;
    return s.timerOps(out.timers);
  }
  if (s.lookingAt("START") || s.lookingAt("CANCEL")) {
    out.kind = Behaviour::Kind::Action;
    return s.timerOps(out.timers);
  }
  // The bracket is part of the test, so a PCO named CREATE, as in "CREATE!X", still reaches the
  // PCO branch.
  if (s.take("CREATE(")) {
    out.kind = Behaviour::Kind::Create;
    s.blanks();
    if (!s.name(out.component)) return false;
    s.blanks();
    if (!s.take(":")) return s.fail("expected ':'");
    s.blanks();
    if (!s.name(out.tree)) return false;
    s.blanks();
    if (!s.take(")")) return s.fail("expected ')'");
    return s.atEnd() || s.fail("unexpected text after CREATE");
  }
  if (s.take("?TIMEOUT")) {
    out.kind = Behaviour::Kind::Timeout;
    s.blanks();
    if (!s.name(out.timer)) return false;
    return s.timerOps(out.timers);
  }
  if (s.take("?DONE(")) {
    out.kind = Behaviour::Kind::Done;
    s.blanks();
    if (!s.name(out.component)) return false;
    s.blanks();
    if (!s.take(")")) return s.fail("expected ')'");
    return s.timerOps(out.timers);
  }
  if (!s.name(out.pco)) return false;
  bool receive;
  if (s.take("!")) {
    receive = false;
  } else if (s.take("?")) {
    receive = true;
  } else {
    return s.fail("expected '!' or '?' after the PCO");
  }
  if (!s.name(out.type)) return false;
  // The word is special only after '?'; after '!' it is an ordinary type name. The type is cleared
  // because this kind has none.
  if (receive && out.type == "OTHERWISE") {
    out.kind = Behaviour::Kind::Otherwise;
    out.type.clear();
  } else {
    out.kind = receive ? Behaviour::Kind::Receive : Behaviour::Kind::Send;
  }
  s.blanks();
  // Just a receive may have a qualifier here. After a send or OTHERWISE the '[' is left for
  // timerOps, which reports that it expected START or CANCEL.
  if (out.kind == Behaviour::Kind::Receive && s.peek() == '[') {
    std::string q;
    if (!s.bracketed('[', q)) return false;
    out.qualifier = q.substr(1, q.size() - 2);
    s.blanks();
  }
  if (s.peek() == '(') {
    if (!s.bracketed('(', out.assignments)) return false;
  }
  return s.timerOps(out.timers);
}

} // namespace engine::detail
