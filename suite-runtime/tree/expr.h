// Expressions of the suite notation: constraint bodies, constraint
// references, actual parameters, qualifiers and repeat conditions, parsed
// into one syntax tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace suitedata {

// A place in a data file, for messages.
struct Where {
  std::string file;
  int line = 0;
};

struct Diagnostic {
  Where where;
  std::string message;
  // "file:line: message".
  std::string text() const;
};

using Diagnostics = std::vector<Diagnostic>;

struct Expr {
  enum class Kind {
    Bits,      // '0101'B: text holds the characters between the quotes
    Octets,    // 'C936'O (or 'C936'H)
    Chars,     // "text"
    Integer,   // text holds the digits, with a leading '-' if negative
    Boolean,   // text is "TRUE" or "FALSE"
    Any,       // ?
    AnyOrOmit, // *
    Omit,      // OMIT
    List,      // (a, b, c): items are the alternatives
    Compound,  // {a, b}: items are the components in position order
    Labelled,  // text: items[0]
    Name,      // text
    Call,      // text(items...)
    Path,      // path holds the names, first to last
    Not,       // NOT items[0]
    And,       // items[0] AND items[1]
    Or,        // items[0] OR items[1]
    Equal,     // items[0] = items[1]
    NotEqual,  // items[0] <> items[1]
    Assign,    // text := items[0]
  };

  // What a name or call stands for, filled in by the loader's checks.
  enum class Ref { Unresolved, Param, Constraint, Global, Operation };

  Kind kind = Kind::Name;
  std::string text;
  std::vector<Expr> items;
  std::vector<std::string> path;
  // How many IF_PRESENT marks follow the value.
  int ifPresent = 0;
  Ref ref = Ref::Unresolved;
  Where where;

  bool isLiteral() const;
  // The expression written back in the notation (blanks normalised).
  std::string str() const;
};

// Parses one expression (with an optional label: "alt: v") from Text. Errors
// go to Out, naming Where and the column; the result is then an empty Name.
Expr parseExpr(std::string_view Text, const Where &Where, Diagnostics &Out);

// Parses "(a := e, b := f)" or a bare "a := e" list.
std::vector<Expr> parseAssignments(std::string_view Text, const Where &Where, Diagnostics &Out);

// Parses "a, b, c" (actual parameters without the parentheses); an empty or
// blank text gives no expressions.
std::vector<Expr> parseExprList(std::string_view Text, const Where &Where, Diagnostics &Out);

bool isName(std::string_view Text);

} // namespace suitedata
