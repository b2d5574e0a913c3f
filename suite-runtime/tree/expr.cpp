// Lexer and recursive-descent parser of the notation's expressions. The
// nesting depth is bounded, so no input can exhaust the stack.
#include "suite-runtime/tree/expr.h"

#include <cctype>

namespace suitedata {

// Turns the text of an expression into an Expr tree and prints such a tree back as text. The three
// parse functions each set up a Parser, whose next splits the text into tokens on demand while
// item, expr and assignment build nodes from them, one token ahead. Precedence follows from the
// call order: orExpr calls andExpr, then compare, unary and primary. The first error sets a flag
// and adds one Diagnostic, and the parse functions then return an empty result, so callers must
// look at the diagnostics to tell a failure from empty input.
std::string Diagnostic::text() const {
  if (where.file.empty()) return message;
  return where.file + ":" + std::to_string(where.line) + ": " + message;
}

// Takes a letter or underscore followed by letters, digits or underscores, and refuses empty text.
// The casts matter because the character tests are undefined for negative char values.
bool isName(std::string_view Text) {
  if (Text.empty() || !(std::isalpha(static_cast<unsigned char>(Text[0])) || Text[0] == '_'))
    return false;
  for (char C : Text)
    if (!(std::isalnum(static_cast<unsigned char>(C)) || C == '_')) return false;
  return true;
}

namespace {

constexpr int MaxDepth = 64;

// For an Error token, text holds the message that primary passes to fail, not source text. col
// counts from 0 and marks where the token starts.
struct Token {
  enum class T { End, Name, Bits, Octets, Chars, Integer, Punct, Error } t = T::End;
  std::string text;
  size_t col = 0;
};

// Tok is the current token, not yet consumed, and Pos stands just behind it. Src and W refer to
// the caller's data, which must outlive the parser.
class Parser {
 public:
  Parser(std::string_view Text, const Where &W, Diagnostics &Out) : Src(Text), W(W), Out(Out) {
    next();
  }

  bool failed() const { return Failed; }
  bool atEnd() const { return Tok.t == Token::T::End; }

  Expr item(int Depth) {
    // label: value
    if (Tok.t == Token::T::Name && peekChar() == ':' && peekChar(1) != '=') {
      Expr E = make(Expr::Kind::Labelled);
      E.text = Tok.text;
      next();
      expect(":");
      E.items.push_back(item(Depth + 1));
      return E;
    }
    return expr(Depth);
  }

  Expr expr(int Depth) { return orExpr(Depth); }

  Expr assignment(int Depth) {
    if (Tok.t != Token::T::Name) {
      fail("expected a variable name");
      return make(Expr::Kind::Name);
    }
    Expr E = make(Expr::Kind::Assign);
    E.text = Tok.text;
    next();
    expect(":=");
    E.items.push_back(expr(Depth + 1));
    return E;
  }

  bool isPunct(const char *P) const { return Tok.t == Token::T::Punct && Tok.text == P; }

  bool accept(const char *P) {
    if (!isPunct(P)) return false;
    next();
    return true;
  }

  void expect(const char *P) {
    if (!accept(P)) fail(std::string("expected '") + P + "'");
  }

  // Only the first error is reported, since later ones would mostly follow from it. The column is
  // that of the current token counted from 1: "a b" gives "unexpected text at column 3". Call this
  // before moving on, or the position shifts.
  void fail(const std::string &Msg) {
    if (Failed) return;
    Failed = true;
    std::string Where =
        Tok.t == Token::T::End ? "at the end" : "at column " + std::to_string(Tok.col + 1);
    Out.push_back({W, Msg + " " + Where + " of \"" + std::string(Src) + "\""});
  }

 private:
  Expr make(Expr::Kind K) const {
    Expr E;
    E.kind = K;
    E.where = W;
    return E;
  }

  bool keyword(const char *K) const { return Tok.t == Token::T::Name && Tok.text == K; }

  // Left-associative chains of the keyword operators.
  Expr chain(int Depth, const char *Word, Expr::Kind K, Expr (Parser::*Operand)(int)) {
    Expr L = (this->*Operand)(Depth);
    while (keyword(Word)) {
      next();
      Expr E = make(K);
      E.items.push_back(std::move(L));
      E.items.push_back((this->*Operand)(Depth));
      L = std::move(E);
    }
    return L;
  }

  Expr orExpr(int Depth) { return chain(Depth, "OR", Expr::Kind::Or, &Parser::andExpr); }
  Expr andExpr(int Depth) { return chain(Depth, "AND", Expr::Kind::And, &Parser::compare); }

  // Takes at most one comparison: in "a = b = c" the second '=' is left over and the caller
  // reports it. NOT belongs to the operand, so "NOT a = b" compares NOT a with b.
  Expr compare(int Depth) {
    Expr L = unary(Depth);
    if (isPunct("=") || isPunct("<>")) {
      // The kind must be chosen before next() replaces the operator token.
      Expr E = make(isPunct("=") ? Expr::Kind::Equal : Expr::Kind::NotEqual);
      next();
      E.items.push_back(std::move(L));
      E.items.push_back(unary(Depth));
      return E;
    }
    return L;
  }

  Expr unary(int Depth) {
    // A NOT adds one to Depth and a bracket two, one in primary's argument and one in items.
    // Starting from 0, 32 nested parentheses reach 64 and pass, while the 33rd gives 66 and fails.
    if (Depth > MaxDepth) {
      fail("expression nested too deeply");
      return make(Expr::Kind::Name);
    }
    if (keyword("NOT")) {
      next();
      Expr E = make(Expr::Kind::Not);
      E.items.push_back(unary(Depth + 1));
      return E;
    }
    Expr E = primary(Depth + 1);
    // The suffix is counted rather than flagged, so str can print it as often as it was written.
    while (keyword("IF_PRESENT")) {
      next();
      ++E.ifPresent;
    }
    return E;
  }

  // Reads up to and including Close; the opening bracket is already consumed. Nothing between the
  // brackets gives an empty list, but a comma must be followed by an item, so "(a,)" fails at the
  // ')'.
  std::vector<Expr> items(const char *Close, int Depth) {
    std::vector<Expr> V;
    if (accept(Close)) return V;
    for (;;) {
      V.push_back(item(Depth + 1));
      if (Failed) return V;
      if (accept(Close)) return V;
      // This message comes first at the end of the text, and the failure in expect(",") right
      // after it is then ignored.
      if (Tok.t == Token::T::End) fail(std::string("expected '") + Close + "'");
      expect(",");
      if (Failed) return V;
    }
  }

  Expr primary(int Depth) {
    Expr E = make(Expr::Kind::Name);
    static const std::pair<Token::T, Expr::Kind> Literals[] = {
        {Token::T::Bits, Expr::Kind::Bits},
        {Token::T::Octets, Expr::Kind::Octets},
        {Token::T::Chars, Expr::Kind::Chars},
        {Token::T::Integer, Expr::Kind::Integer}};
    for (auto &[T, K] : Literals)
      if (Tok.t == T) {
        E.kind = K;
        E.text = Tok.text;
        next();
        return E;
      }
    switch (Tok.t) {
      case Token::T::Bits:
      case Token::T::Octets:
      case Token::T::Chars:
      case Token::T::Integer:
        return E;
      case Token::T::Name: {
        std::string N = Tok.text;
        next();
        if (N == "TRUE" || N == "FALSE") {
          E.kind = Expr::Kind::Boolean;
          E.text = N;
          return E;
        }
        if (N == "OMIT") {
          E.kind = Expr::Kind::Omit;
          return E;
        }
        if (N == "NOT" || N == "AND" || N == "OR" || N == "IF_PRESENT") {
          fail("unexpected '" + N + "'");
          return E;
        }
        // Tokens carry no spacing, so "f (x)" is a call just like "f(x)". Without a parenthesis or
        // a dot, the name becomes a plain Name node.
        if (accept("(")) {
          E.kind = Expr::Kind::Call;
          E.text = N;
          E.items = items(")", Depth);
          return E;
        }
        // The parts go into path and text stays empty: "a.b.c" gives three entries.
        if (isPunct(".")) {
          E.kind = Expr::Kind::Path;
          E.path.push_back(N);
          while (accept(".")) {
            if (Tok.t != Token::T::Name) {
              fail("expected a field name");
              return E;
            }
            E.path.push_back(Tok.text);
            next();
          }
          return E;
        }
        E.text = N;
        return E;
      }
      case Token::T::Punct:
        if (accept("?")) {
          E.kind = Expr::Kind::Any;
          return E;
        }
        if (accept("*")) {
          E.kind = Expr::Kind::AnyOrOmit;
          return E;
        }
        if (accept("{")) {
          E.kind = Expr::Kind::Compound;
          E.items = items("}", Depth);
          return E;
        }
        if (accept("(")) {
          std::vector<Expr> V = items(")", Depth);
          // Parentheses around one item only group, so "(a)" yields a itself. A List therefore
          // needs at least two items.
          if (V.size() == 1) return std::move(V[0]);
          if (V.empty() && !Failed) fail("empty parentheses");
          E.kind = Expr::Kind::List;
          E.items = std::move(V);
          return E;
        }
        fail("unexpected '" + Tok.text + "'");
        return E;
      case Token::T::Error:
        fail(Tok.text);
        return E;
      case Token::T::End:
        fail("expected a value");
        return E;
    }
    return E;
  }

  // Looks at the raw text behind the current token without consuming anything. Skip counts
  // characters from the first one that is not a blank.
  char peekChar(size_t Skip = 0) const {
    size_t I = Pos;
    while (I < Src.size() && Src[I] == ' ') ++I;
    I += Skip;
    return I < Src.size() ? Src[I] : '\0';
  }

  // Replaces Tok with the token starting at Pos. At the end of the text the fresh Token keeps its
  // kind End, so further calls are harmless.
  void next() {
    while (Pos < Src.size() && (Src[Pos] == ' ' || Src[Pos] == '\t')) ++Pos;
    Tok = Token();
    Tok.col = Pos;
    if (Pos >= Src.size()) return;
    char C = Src[Pos];
    if (std::isalpha(static_cast<unsigned char>(C)) || C == '_') {
      size_t S = Pos;
      while (Pos < Src.size() &&
             (std::isalnum(static_cast<unsigned char>(Src[Pos])) || Src[Pos] == '_'))
        ++Pos;
      Tok.t = Token::T::Name;
      Tok.text = std::string(Src.substr(S, Pos - S));
      return;
    }
    // A minus sign counts only if a digit follows directly; there is no minus operator, so "- 5"
    // gives an Error token.
    if (std::isdigit(static_cast<unsigned char>(C)) ||
        (C == '-' && Pos + 1 < Src.size() &&
         std::isdigit(static_cast<unsigned char>(Src[Pos + 1])))) {
      size_t S = Pos++;
      while (Pos < Src.size() && std::isdigit(static_cast<unsigned char>(Src[Pos]))) ++Pos;
      Tok.t = Token::T::Integer;
      Tok.text = std::string(Src.substr(S, Pos - S));
      return;
    }
    if (C == '\'') {
      size_t E = Src.find('\'', Pos + 1);
      // The suffix letter behind the closing quote is part of the literal, so a text that stops at
      // the quote also counts as unterminated.
      if (E == std::string_view::npos || E + 1 >= Src.size()) {
        Tok.t = Token::T::Error;
        Tok.text = "unterminated string literal";
        Pos = Src.size();
        return;
      }
      std::string Body(Src.substr(Pos + 1, E - Pos - 1));
      char Suffix = Src[E + 1];
      // Steps over the quote and the suffix before the body is checked. For '01'B at position 0,
      // the closing quote is at 3, the suffix at 4, and Pos becomes 5.
      Pos = E + 2;
      bool Ok = true;
      if (Suffix == 'B') {
        Tok.t = Token::T::Bits;
        for (char D : Body) Ok = Ok && (D == '0' || D == '1' || D == '?' || D == '*');
      } else if (Suffix == 'O' || Suffix == 'H') {
        Tok.t = Token::T::Octets;
        for (char D : Body)
          Ok = Ok && (std::isxdigit(static_cast<unsigned char>(D)) || D == '?' || D == '*');
      } else {
        Ok = false;
      }
      if (!Ok) {
        Tok.t = Token::T::Error;
        Tok.text = "bad string literal '" + Body + "'" + std::string(1, Suffix);
        return;
      }
      Tok.text = Body;
      return;
    }
    if (C == '"') {
      std::string Body;
      size_t I = Pos + 1;
      for (; I < Src.size() && Src[I] != '"'; ++I) {
        // A backslash takes the next character as it is, so \" does not end the text and \n stands
        // for the letter n, not a line break.
        if (Src[I] == '\\' && I + 1 < Src.size()) ++I;
        Body += Src[I];
      }
      if (I >= Src.size()) {
        Tok.t = Token::T::Error;
        Tok.text = "unterminated text";
        Pos = Src.size();
        return;
      }
      Pos = I + 1;
      Tok.t = Token::T::Chars;
      Tok.text = Body;
      return;
    }
    // Pairs are tried before single characters, or ":=" would split into ':' and '='. A lone '<'
    // or '>' is no token and ends in the error below.
    static const char *Two[] = {":=", "<>"};
    for (const char *P : Two)
      if (Src.substr(Pos, 2) == P) {
        Tok.t = Token::T::Punct;
        Tok.text = P;
        Pos += 2;
        return;
      }
    if (std::string_view("(){},:=?*.[]").find(C) != std::string_view::npos) {
      Tok.t = Token::T::Punct;
      Tok.text = std::string(1, C);
      ++Pos;
      return;
    }
    Tok.t = Token::T::Error;
    Tok.text = std::string("unexpected character '") + C + "'";
    ++Pos;
  }

  std::string_view Src;
  const Where &W;
  Diagnostics &Out;
  size_t Pos = 0;
  Token Tok;
  bool Failed = false;
};

Expr failedExpr(const Where &W) {
  Expr E;
  E.where = W;
  return E;
}

} // namespace

// Reads one item, which may carry a label, and demands that it use up the whole text. On failure
// the result has only its position set, never a half-built tree.
Expr parseExpr(std::string_view Text, const Where &W, Diagnostics &Out) {
  Parser P(Text, W, Out);
  Expr E = P.item(0);
  if (!P.failed() && !P.atEnd()) P.fail("unexpected text");
  return P.failed() ? failedExpr(W) : E;
}

// Empty text is a valid empty list. The elements are read with expr, not item, so a label is not
// accepted at the top level, only within brackets.
std::vector<Expr> parseExprList(std::string_view Text, const Where &W, Diagnostics &Out) {
  std::vector<Expr> V;
  Parser P(Text, W, Out);
  if (P.atEnd()) return V;
  for (;;) {
    V.push_back(P.expr(0));
    if (P.failed()) return {};
    if (P.atEnd()) return V;
    P.expect(",");
    if (P.failed()) return {};
  }
}

// The parentheses around the whole list are optional, but once opened they must be closed. Unlike
// parseExprList, this needs at least one entry.
std::vector<Expr> parseAssignments(std::string_view Text, const Where &W, Diagnostics &Out) {
  std::vector<Expr> V;
  Parser P(Text, W, Out);
  bool Paren = P.accept("(");
  for (;;) {
    V.push_back(P.assignment(0));
    if (P.failed()) return {};
    if (!P.accept(",")) break;
  }
  if (Paren) P.expect(")");
  if (!P.failed() && !P.atEnd()) P.fail("unexpected text");
  return P.failed() ? std::vector<Expr>() : V;
}

// Goes by kind alone, so a bit or octet string with ? or * in it still counts as a literal.
bool Expr::isLiteral() const {
  switch (kind) {
    case Kind::Bits:
    case Kind::Octets:
    case Kind::Chars:
    case Kind::Integer:
    case Kind::Boolean:
      return true;
    default:
      return false;
  }
}

namespace {

std::string joined(const std::vector<Expr> &V, const char *Sep) {
  std::string S;
  for (size_t I = 0; I < V.size(); ++I) {
    if (I) S += Sep;
    S += V[I].str();
  }
  return S;
}

} // namespace

// Relies on the children the parser sets: one for Labelled, Not and Assign, two for And, Or and
// the comparisons. A tree built by hand must have them too, as items is indexed unchecked.
std::string Expr::str() const {
  std::string S;
  switch (kind) {
    case Kind::Bits:
      S = "'" + text + "'B";
      break;
    case Kind::Octets:
      S = "'" + text + "'O";
      break;
    case Kind::Chars: {
      S = "\"";
      for (char C : text) {
        // Puts back the backslashes that next() removed, so a quote within the text does not end
        // it when read again.
        if (C == '"' || C == '\\') S += '\\';
        S += C;
      }
      S += "\"";
      break;
    }
    case Kind::Integer:
    case Kind::Boolean:
    case Kind::Name:
      S = text;
      break;
    case Kind::Any:
      S = "?";
      break;
    case Kind::AnyOrOmit:
      S = "*";
      break;
    case Kind::Omit:
      S = "OMIT";
      break;
    case Kind::List:
      S = "(" + joined(items, ", ") + ")";
      break;
    case Kind::Compound:
      S = "{" + joined(items, ", ") + "}";
      break;
    case Kind::Labelled:
      S = text + ": " + items[0].str();
      break;
    case Kind::Call:
      S = text + "(" + joined(items, ", ") + ")";
      break;
    case Kind::Path:
      for (size_t I = 0; I < path.size(); ++I) S += (I ? "." : "") + path[I];
      break;
    case Kind::Not:
      S = "NOT " + items[0].str();
      break;
    case Kind::And:
      // Binary operators are printed with parentheses even where the source had none, which shows
      // the grouping: "a OR b AND c" becomes "(a OR (b AND c))".
      S = "(" + items[0].str() + " AND " + items[1].str() + ")";
      break;
    case Kind::Or:
      S = "(" + items[0].str() + " OR " + items[1].str() + ")";
      break;
    case Kind::Equal:
      S = "(" + items[0].str() + " = " + items[1].str() + ")";
      break;
    case Kind::NotEqual:
      S = "(" + items[0].str() + " <> " + items[1].str() + ")";
      break;
    case Kind::Assign:
      S = text + " := " + items[0].str();
      break;
  }
  // Without the parentheses the suffix would attach to the value when read again: "(a: 1)
  // IF_PRESENT" marks the labelled item, "a: 1 IF_PRESENT" only the 1.
  if (ifPresent && kind == Kind::Labelled) S = "(" + S + ")";
  for (int I = 0; I < ifPresent; ++I) S += " IF_PRESENT";
  return S;
}

} // namespace suitedata
