// Reads the notation: splits each file into blocks, and each block into the
// records of the suite. A malformed block is reported and skipped; the reader
// goes on with the next one.
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "suite-runtime/tree/loader.h"

namespace suitedata::detail {

namespace {

// Blank lines and lines whose first visible character is '#' don't get here, so text has at least
// one character and callers may look at its front. row is true when that character is '|'; such a
// line goes to splitRow() and not to words().
struct Line {
  Where where;
  std::string text; // without the indentation
  bool row = false;
};

// An unindented line opens a block and the indented lines up to the next unindented one belong to
// it. How deep a line is indented makes no difference, so blocks do not nest.
struct Block {
  Where where;
  std::string keyword;
  std::string args; // the rest of the opening line, trimmed
  std::vector<Line> lines;
};

// Taking '\r' as a blank makes files with CRLF line ends read like those with LF. Text of nothing
// but blanks gives an empty string: B runs up to E, and the second loop then has nothing to do.
std::string trim(std::string_view S) {
  size_t B = 0, E = S.size();
  while (B < E && (S[B] == ' ' || S[B] == '\t' || S[B] == '\r')) ++B;
  while (E > B && (S[E - 1] == ' ' || S[E - 1] == '\t' || S[E - 1] == '\r')) --E;
  return std::string(S.substr(B, E - B));
}

// Does the splitting only: keywords are not checked here, so read() can also use it to look for
// "shared" blocks before anything is parsed.
std::vector<Block> blocks(const SourceFile &F, Diagnostics &Out) {
  std::vector<Block> V;
  int No = 0;
  size_t Pos = 0;
  // The test is <= so that a last line without '\n' is still seen. For "a\nb" (size 3) Pos goes 0,
  // 2, 4: the second round finds no '\n', takes End = 3 and leaves the loop with Pos = 4. After a
  // final '\n' there is one more round on an empty line, which is skipped.
  while (Pos <= F.text.size()) {
    size_t End = F.text.find('\n', Pos);
    if (End == std::string_view::npos) End = F.text.size();
    std::string_view L = F.text.substr(Pos, End - Pos);
    Pos = End + 1;
    // Counted before blank and comment lines are skipped, so that messages give the line of the
    // file. Numbers therefore start at 1, and order() relies on 0 meaning "no line".
    ++No;
    Where W{std::string(F.name), No};
    std::string T = trim(L);
    if (T.empty() || T[0] == '#') continue;
    // The untrimmed L decides this, since T has lost its indentation. L[0] exists because T, a
    // part of L, is not empty.
    if (L[0] != ' ' && L[0] != '\t') {
      Block B;
      B.where = W;
      size_t Sp = T.find_first_of(" \t");
      B.keyword = T.substr(0, Sp);
      B.args = Sp == std::string::npos ? "" : trim(std::string_view(T).substr(Sp));
      V.push_back(std::move(B));
      continue;
    }
    if (V.empty()) {
      Out.push_back({W, "indented line outside any block"});
      continue;
    }
    V.back().lines.push_back({W, T, T[0] == '|'});
  }
  return V;
}

// Blank-separated words; a "string" is one word and keeps its quotes.
std::vector<std::string> words(std::string_view S) {
  std::vector<std::string> V;
  size_t I = 0;
  while (I < S.size()) {
    if (S[I] == ' ' || S[I] == '\t') {
      ++I;
      continue;
    }
    // A quote starts a string only at the beginning of a word; inside a bare word it is an
    // ordinary character. What follows a closing quote without a blank becomes a word of its own:
    // "a"b gives two words.
    size_t B = I;
    if (S[I] == '"') {
      ++I;
      while (I < S.size() && S[I] != '"') {
        // Steps over the character after a backslash as well, so that \" does not end the string.
        if (S[I] == '\\') ++I;
        ++I;
      }
      ++I;
    } else {
      while (I < S.size() && S[I] != ' ' && S[I] != '\t') ++I;
    }
    V.emplace_back(S.substr(B, std::min(I, S.size()) - B));
  }
  return V;
}

// A backslash stands for the character after it and nothing more: "a\"b" gives a"b, and \n gives a
// plain n. The bound I + 2 keeps the closing quote from being taken as an escaped character. Out
// is left alone when W is not in quotes.
bool unquote(const std::string &W, std::string &Out) {
  if (W.size() < 2 || W.front() != '"' || W.back() != '"') return false;
  Out.clear();
  for (size_t I = 1; I + 1 < W.size(); ++I) {
    if (W[I] == '\\' && I + 2 < W.size()) ++I;
    Out += W[I];
  }
  return true;
}

// The whole text must be a decimal number: "12x" leaves E at the 'x' and is refused. The empty
// text needs its own test, because strtol would stop at once on the terminator and it would pass
// as 0. The copy gives strtol the terminating zero that a string_view need not have.
bool toInt(std::string_view S, long &V) {
  if (S.empty()) return false;
  std::string T(S);
  char *E = nullptr;
  V = std::strtol(T.c_str(), &E, 10);
  return *E == '\0';
}

// "NAME" or "NAME(A, B)": the name and the parameter names.
bool nameAndParams(const std::string &S, const Where &W, std::string &Name,
                   std::vector<std::string> &Params, Diagnostics &Out) {
  // Without a '(' P is npos and the whole text is the name. S has to come in trimmed, as the
  // callers do, since the test for ')' below looks at its very last character.
  size_t P = S.find('(');
  Name = trim(std::string_view(S).substr(0, P));
  Params.clear();
  if (!isName(Name)) {
    Out.push_back({W, "\"" + Name + "\" is not a name"});
    return false;
  }
  if (P == std::string::npos) return true;
  if (S.back() != ')') {
    Out.push_back({W, "missing ')' after the parameters of " + Name});
    return false;
  }
  // For "F(A, B)" P is 1 and the size 7, so four characters from index 2 are taken: "A, B".
  std::string In = S.substr(P + 1, S.size() - P - 2);
  size_t B = 0;
  // Runs at least once, and once more after a trailing comma, so "F()" and "F(A,)" both put an
  // empty parameter name to isName() and do not pass over it silently.
  while (B <= In.size()) {
    size_t C = In.find(',', B);
    if (C == std::string::npos) C = In.size();
    std::string N = trim(std::string_view(In).substr(B, C - B));
    if (!isName(N)) {
      Out.push_back({W, "bad parameter \"" + N + "\" of " + Name});
      return false;
    }
    Params.push_back(N);
    B = C + 1;
  }
  return true;
}

// Data files of other suites that a "shared" block names, each read into a
// suite of its own; "read" says that the file was among those loaded.
struct Library {
  Suite suite;
  // read() makes an entry as soon as a "shared" block names a file, and sets this only when the
  // file turns up among the sources. shared() tells a missing file by it.
  bool read = false;
};
using Libraries = std::map<std::string, Library, std::less<>>;

// Turns blocks into records of one suite. file() is called for each source and finish() once after
// the last, because types can be merged only when all of this suite's own are known. Errors are
// appended to Out and reading goes on. Libs is null while a library file is itself being read,
// which keeps sharing one level deep.
class Reader {
 public:
  Reader(Suite &S, ReadResult &R, Diagnostics &Out, const Libraries *Libs)
      : S(S), R(R), Out(Out), Libs(Libs) {}

  void file(const SourceFile &F) {
    for (Block &B : blocks(F, Out)) block(B);
  }

  // After every file: where the suite takes its types from another suite's
  // file, its types become that file's with this suite's differences.
  void finish() { mergeSharedTypes(); }

 private:
  // Returns nothing, so that a handler can report and leave in one statement: "return err(...)" in
  // a void method, "return err(...), false" in one that gives a bool.
  void err(const Where &W, const std::string &M) { Out.push_back({W, M}); }

  // The handlers add to S or R in the order of the files. An unknown keyword costs one message;
  // the indented lines go with their block and are not reported one by one.
  void block(Block &B) {
    const std::string &K = B.keyword;
    if (K == "type")
      type(B);
    else if (K == "local")
      local(B);
    else if (K == "operation")
      operation(B);
    else if (K == "parameter")
      parameter(B);
    else if (K == "selection")
      selection(B);
    else if (K == "constant")
      constant(B);
    else if (K == "variable")
      variable(B);
    else if (K == "pcotype")
      simpleName(B, S.decls.pcoTypes);
    else if (K == "pco")
      pco(B);
    else if (K == "cp")
      cp(B);
    else if (K == "timer")
      timer(B);
    else if (K == "component")
      component(B);
    else if (K == "config")
      config(B);
    else if (K == "steps")
      order(B, S.decls.stepOrder, S.decls.stepOrderAt);
    else if (K == "defaults")
      order(B, S.decls.defaultOrder, S.decls.defaultOrderAt);
    else if (K == "localtrees")
      order(B, S.decls.localTreeOrder, S.decls.localTreeOrderAt);
    else if (K == "suite")
      suite(B);
    else if (K == "group")
      group(B);
    else if (K == "constraint")
      constraint(B);
    else if (K == "shared")
      shared(B);
    else if (K == "tree")
      tree(B);
    else if (K == "template")
      templ(B);
    else if (K == "members")
      members(B);
    else
      err(B.where, "unknown block \"" + K + "\"");
  }

  // The one name a block's opening line gives; false (reported) otherwise.
  bool oneName(const Block &B, std::string &Name) {
    std::vector<std::string> W = words(B.args);
    if (W.size() != 1 || !isName(W[0])) {
      err(B.where, "expected \"" + B.keyword + " NAME\"");
      return false;
    }
    Name = W[0];
    return true;
  }

  // Reports the first indented line only. The callers give up the whole block on false, so a
  // declaration with stray lines under it is not recorded.
  bool noLines(const Block &B) {
    if (B.lines.empty()) return true;
    err(B.lines.front().where, "\"" + B.keyword + "\" takes no indented lines");
    return false;
  }

  // --- types ---------------------------------------------------------------

  // Reads a base type or type reference from W[I...]; I moves past it.
  bool spec(const std::vector<std::string> &W, size_t &I, TypeSpec &T, const Where &Wh) {
    // The lookup checks the bound itself, so the tests below may ask for I + 1 at the end of the
    // words.
    auto at = [&](size_t K, const char *S) { return K < W.size() && W[K] == S; };
    T = TypeSpec();
    if (at(I, "BIT") && at(I + 1, "STRING")) {
      T.kind = TypeSpec::Kind::Base;
      T.base = Base::BitString;
      I += 2;
    } else if (at(I, "OCTET") && at(I + 1, "STRING")) {
      T.kind = TypeSpec::Kind::Base;
      T.base = Base::OctetString;
      I += 2;
    } else if (at(I, "IA5String")) {
      T.kind = TypeSpec::Kind::Base;
      T.base = Base::IA5String;
      ++I;
    } else if (at(I, "local") && I + 1 < W.size()) {
      T.kind = TypeSpec::Kind::Local;
      T.name = W[I + 1];
      I += 2;
      // A reference to a local type carries no restriction, so this leaves before restriction() is
      // tried. A SIZE after it stays in W and is refused by the caller; the same goes for a named
      // type below.
      return true;
    } else if (I < W.size() && isName(W[I])) {
      // Has to come after the tests for the built-in types, or IA5String could be taken for the
      // name of a type of the suite.
      T.kind = TypeSpec::Kind::Named;
      T.name = W[I++];
      return true;
    } else {
      err(Wh, "expected a type");
      return false;
    }
    return restriction(W, I, T.restriction, Wh);
  }

  bool restriction(const std::vector<std::string> &W, size_t &I, Restriction &Rs, const Where &Wh) {
    if (I + 1 < W.size() && W[I] == "SIZE") {
      const std::string &V = W[I + 1];
      // The size is a single word. "1..8" gives D = 1, so min is read from "1" and max from what
      // follows the dots, "8"; a plain "4" sets min and max both to 4. Written with blanks, "1 ..
      // 8" is three words and the dots are refused later.
      size_t D = V.find("..");
      if (D == std::string::npos) {
        Rs.kind = Restriction::Kind::Size;
        if (!toInt(V, Rs.min)) return err(Wh, "bad SIZE \"" + V + "\""), false;
        Rs.max = Rs.min;
      } else {
        Rs.kind = Restriction::Kind::Range;
        if (!toInt(V.substr(0, D), Rs.min) || !toInt(V.substr(D + 2), Rs.max) || Rs.min > Rs.max)
          return err(Wh, "bad SIZE range \"" + V + "\""), false;
      }
      I += 2;
    } else if (I + 1 < W.size() && W[I] == "VALUE") {
      const std::string &V = W[I + 1];
      // In '0101'B (7 characters) the first character from index 1 on that is neither 0 nor 1 must
      // be the closing quote, at 7 - 2 = 5; anything else between the quotes is found earlier. The
      // least size of 3 keeps the text 'B from using one quote as both the opening and the closing
      // one. ''B passes as an empty value.
      if (V.size() < 3 || V.front() != '\'' || V.substr(V.size() - 2) != "'B" ||
          V.find_first_not_of("01", 1) != V.size() - 2)
        return err(Wh, "bad VALUE \"" + V + "\" (a BIT STRING literal)"), false;
      Rs.kind = Restriction::Kind::Value;
      // Drops the opening quote and the two closing characters: 7 - 3 leaves the four digits 0101.
      Rs.value = V.substr(1, V.size() - 3);
      I += 2;
    }
    return true;
  }

  // Reads the type from W[I] on and then the marks after it, in whatever order they come. Field is
  // false for the alternatives of a CHOICE, which may have "anon" but no OPTIONAL, "tagged" or
  // "name". The position, and the name of an alternative, are set by fields().
  bool component(const std::vector<std::string> &W, size_t I, Component &C, bool Field,
                 const Where &Wh) {
    if (!spec(W, I, C.spec, Wh)) return false;
    while (I < W.size()) {
      const std::string &K = W[I++];
      if (K == "OPTIONAL" && Field)
        C.optional = true;
      else if (K == "tagged" && Field)
        C.tagged = true;
      else if (K == "anon") {
        // A number here would be refused below anyway; the separate test gives a message that says
        // why. The cast is needed because isdigit() is undefined for negative char values.
        if (I < W.size() && std::isdigit(static_cast<unsigned char>(W[I][0])))
          return err(Wh, AnonNumbered), false;
        C.anon = AnonMarked;
      } else if (K == "name" && Field && I < W.size() && isName(W[I]))
        C.name = W[I++];
      else
        return err(Wh, "unexpected \"" + K + "\""), false;
    }
    C.where = Wh;
    return true;
  }

  // Alts, Extras and Category may be null, and the line kinds that belong to them are then
  // refused. local() passes null for all three, so a local type takes nothing but "field" lines. A
  // bad line is reported and left out, and the rest is still read.
  void fields(const Block &B, std::vector<Component> &Fields, std::vector<Component> *Alts,
              std::vector<Component> *Extras, TypeCategory *Category) {
    for (const Line &L : B.lines) {
      std::vector<std::string> W = words(L.text);
      if (L.row || W.empty()) {
        err(L.where, "unexpected line in a type");
        continue;
      }
      Component C;
      if (W[0] == "field" && W.size() >= 3) {
        long P;
        // The written number must be the next free position: after two fields only 3 is accepted.
        // As a refused field is not added, the ones after it are reported too; if field 2 fails,
        // field 3 is told that 2 was expected.
        if (!toInt(W[1], P) || P != static_cast<long>(Fields.size()) + 1) {
          err(L.where,
              "field " + W[1] + " out of order: expected " + std::to_string(Fields.size() + 1));
          continue;
        }
        C.pos = static_cast<int>(P);
        if (component(W, 2, C, true, L.where)) Fields.push_back(C);
      } else if (W[0] == "alt" && Alts && W.size() >= 3 && isName(W[1])) {
        C.name = W[1];
        // Alternatives have no number in the notation; their place in the list, counted from 1, is
        // their position.
        C.pos = static_cast<int>(Alts->size()) + 1;
        if (component(W, 2, C, false, L.where)) Alts->push_back(C);
      } else if (W[0] == "anon" && Extras && W.size() >= 2) {
        if (std::isdigit(static_cast<unsigned char>(W[1][0]))) {
          err(L.where, AnonNumbered);
          continue;
        }
        C.anon = AnonMarked;
        size_t I = 1;
        if (spec(W, I, C.spec, L.where)) {
          if (I != W.size())
            err(L.where, "unexpected \"" + W[I] + "\"");
          else {
            C.where = L.where;
            Extras->push_back(C);
          }
        }
      } else if (W[0] == "category" && Category && W.size() == 2) {
        static const std::pair<const char *, TypeCategory> Cats[] = {
            {"asn1", TypeCategory::Asn1},
            {"ttcn-asp", TypeCategory::TtcnAsp},
            {"ttcn-pdu", TypeCategory::TtcnPdu},
            {"asn1-pdu", TypeCategory::Asn1Pdu},
            {"ttcn-cm", TypeCategory::TtcnCm}};
        bool Found = false;
        for (auto &[N, V] : Cats)
          if (W[1] == N) {
            *Category = V;
            Found = true;
          }
        if (!Found) err(L.where, "unknown category \"" + W[1] + "\"");
      } else {
        err(L.where, "unknown type line \"" + W[0] + "\"");
      }
    }
  }

  void type(Block &B) {
    std::vector<std::string> W = words(B.args);
    TypeDesc T;
    T.where = B.where;
    if (W.empty() || !isName(W[0])) return err(B.where, "type without a name");
    T.name = W[0];
    static const std::pair<const char *, Base> Structured[] = {
        {"SEQUENCE", Base::Sequence}, {"SET", Base::Set}, {"CHOICE", Base::Choice}};
    size_t I = 1;
    bool Found = false;
    for (auto &[N, V] : Structured)
      if (W.size() > 1 && W[1] == N) {
        T.base = V;
        I = 2;
        Found = true;
      }
    if (!Found) {
      TypeSpec Sp;
      if (!spec(W, I, Sp, B.where)) return;
      // spec() would also accept the name of another type or a "local" reference; a type of the
      // suite may not be declared as just another name for one of those.
      if (Sp.kind != TypeSpec::Kind::Base)
        return err(B.where, "type " + T.name + ": expected a base type");
      T.base = Sp.base;
      T.restriction = Sp.restriction;
    }
    if (I != W.size()) return err(B.where, "type " + T.name + ": unexpected \"" + W[I] + "\"");
    // "after NAME" places a type of this suite's own among the shared ones.
    std::optional<Placed> After;
    // Takes the "after" lines out before fields() sees them, since that would report them as
    // unknown. Malformed and repeated ones are removed as well, so that they are reported once.
    std::erase_if(B.lines, [&](const Line &L) {
      std::vector<std::string> A = words(L.text);
      if (L.row || A.empty() || A[0] != "after") return false;
      if (A.size() != 2 || !isName(A[1]))
        err(L.where, "expected \"after TYPE\"");
      else if (After)
        err(L.where, "type " + T.name + " says after which type it stands twice");
      else
        After = Placed{S.types.size(), A[1], L.where};
      return true;
    });
    fields(B, T.fields, &T.alts, &T.extras, &T.category);
    // This and the next test only report. The type is stored all the same, so that references to
    // it do not fail for a second reason.
    if (!T.fields.empty() && T.base != Base::Sequence && T.base != Base::Set)
      err(B.where, "type " + T.name + " has fields but is no SEQUENCE or SET");
    if (!T.alts.empty() && T.base != Base::Choice)
      err(B.where, "type " + T.name + " has alternatives but is no CHOICE");
    S.types.push_back(std::move(T));
    // The index in After was taken as S.types.size() before the type was added, which is where it
    // now stands. A type rejected further up never leaves an entry that points at another type.
    if (After) Afters.push_back(*After);
  }

  void local(Block &B) {
    std::vector<std::string> W = words(B.args);
    if (W.size() != 3 || W[1] != "in" || !isName(W[0]) || !isName(W[2]))
      return err(B.where, "expected \"local NAME in OWNER\"");
    LocalType L;
    L.name = W[0];
    L.owner = W[2];
    L.where = B.where;
    fields(B, L.fields, nullptr, nullptr, nullptr);
    S.localTypes.push_back(std::move(L));
  }

  // --- declarations ----------------------------------------------------------

  void operation(Block &B) {
    std::vector<std::string> W = words(B.args);
    if (!noLines(B)) return;
    Operation O;
    O.where = B.where;
    bool Ok = !W.empty() && isName(W[0]);
    // Each of the two options may come once: when listed is already off or a kind is already set,
    // the repeated word matches neither test and clears Ok, which ends the loop.
    for (size_t I = 1; Ok && I < W.size(); ++I) {
      long Code;
      if (W[I] == "unlisted" && O.listed)
        O.listed = false;
      else if (W[I] == "kind" && I + 1 < W.size() && toInt(W[I + 1], Code) && Code > 0 &&
               !O.kindCode)
        O.kindCode = static_cast<int>(Code), ++I;
      else
        Ok = false;
    }
    if (!Ok) return err(B.where, "expected \"operation NAME [unlisted] [kind CODE]\"");
    O.name = W[0];
    S.decls.operations.push_back(O);
  }

  void parameter(Block &B) {
    std::vector<std::string> W = words(B.args);
    Parameter P;
    if (!noLines(B)) return;
    // words() keeps the quoted reference as one word even with blanks in it, so three words are
    // the full declaration.
    if (W.size() != 3 || !isName(W[0]) || !isName(W[1]) || !unquote(W[2], P.reference))
      return err(B.where, "expected \"parameter NAME TYPE \\\"reference\\\"\"");
    P.name = W[0];
    P.type = W[1];
    P.where = B.where;
    S.decls.parameters.push_back(P);
  }

  void selection(Block &B) {
    std::vector<std::string> W = words(B.args);
    if (!noLines(B)) return;
    if (W.size() < 2 || !isName(W[0]))
      return err(B.where, "expected \"selection NAME PARAMETER\" or \"selection NAME EXPRESSION\"");
    Selection Se;
    Se.name = W[0];
    Se.where = B.where;
    size_t Before = Out.size();
    // The arguments are trimmed, so the name stands at their start and its length is the offset of
    // the expression. The expression is taken from the text and not put together from W, which
    // keeps its own spacing.
    Se.value = parseExpr(trim(std::string_view(B.args).substr(W[0].size())), B.where, Out);
    // parseExpr() returns an expression even when it fails, so a grown message count is the sign
    // of an error. The same comparison is used wherever this reader parses an expression.
    if (Out.size() != Before) return;
    // A selection that is just a name is also recorded as a parameter: "selection S P" sets
    // parameter to P, while "selection S NOT P" has only the value.
    if (Se.value.kind == Expr::Kind::Name) Se.parameter = Se.value.text;
    S.decls.selections.push_back(std::move(Se));
  }

  // Used where a value must be known without evaluating anything. A literal with an IF_PRESENT
  // mark is refused too. E is overwritten even when the result is false.
  bool literal(const std::string &Text, const Where &W, Expr &E) {
    size_t Before = Out.size();
    E = parseExpr(Text, W, Out);
    if (Out.size() != Before) return false;
    if (!E.isLiteral() || E.ifPresent) {
      err(W, "\"" + Text + "\" is not a literal");
      return false;
    }
    return true;
  }

  void constant(Block &B) {
    std::vector<std::string> W = words(B.args);
    if (!noLines(B)) return;
    if (W.size() != 3 || !isName(W[0]) || !isName(W[1]))
      return err(B.where, "expected \"constant NAME TYPE VALUE\"");
    Constant C{W[0], W[1], {}, B.where};
    if (literal(W[2], B.where, C.value)) S.decls.constants.push_back(std::move(C));
  }

  void variable(Block &B) {
    std::vector<std::string> W = words(B.args);
    if (!noLines(B)) return;
    Variable V;
    // "fresh" is taken off first, so that the words left can be counted. In "variable V T 1 fresh"
    // it would otherwise stand in the place of START.
    if (W.size() >= 3 && W.back() == "fresh") {
      V.fresh = true;
      W.pop_back();
    }
    if (W.size() < 3 || W.size() > 4 || !isName(W[0]) || !isName(W[1]))
      return err(B.where, "expected \"variable NAME TYPE FIRST [START] [fresh]\"");
    V.name = W[0];
    V.type = W[1];
    V.where = B.where;
    if (!literal(W[2], B.where, V.first)) return;
    if (W.size() == 4) {
      if (!literal(W[3], B.where, V.start)) return;
    } else {
      // Without a START the variable starts with its FIRST value.
      V.start = V.first;
    }
    S.decls.variables.push_back(std::move(V));
  }

  // noLines() is asked first and stops the evaluation, so a block that is wrong in both ways gives
  // one message.
  void simpleName(Block &B, std::vector<std::string> &To) {
    std::string N;
    if (noLines(B) && oneName(B, N)) To.push_back(N);
  }

  void pco(Block &B) {
    std::vector<std::string> W = words(B.args);
    long Role;
    if (!noLines(B)) return;
    if (W.size() != 3 || !isName(W[0]) || !isName(W[1]) || !toInt(W[2], Role))
      return err(B.where, "expected \"pco NAME PCOTYPE ROLE\"");
    S.decls.pcos.push_back({W[0], W[1], static_cast<int>(Role), B.where});
  }

  void cp(Block &B) {
    std::string N;
    if (noLines(B) && oneName(B, N)) S.decls.cps.push_back({N, "", 0, B.where});
  }

  void timer(Block &B) {
    std::vector<std::string> W = words(B.args);
    if (!noLines(B)) return;
    if (W.size() != 3 || !isName(W[0]) || (W[1] != "-" && !isName(W[1])) ||
        (W[2] != "s" && W[2] != "ms"))
      return err(B.where, "expected \"timer NAME DEFAULT|- s|ms\"");
    Timer T;
    T.name = W[0];
    // A "-" says that the timer has no default; it is stored as an empty duration.
    T.duration = W[1] == "-" ? "" : W[1];
    T.unit = W[2] == "s" ? Timer::Unit::Seconds : Timer::Unit::Milliseconds;
    T.where = B.where;
    S.decls.timers.push_back(T);
  }

  void component(Block &B) {
    std::vector<std::string> W = words(B.args);
    if (!noLines(B)) return;
    if (W.size() != 2 || !isName(W[0]) || (W[1] != "mtc" && W[1] != "ptc"))
      return err(B.where, "expected \"component NAME mtc|ptc\"");
    S.decls.components.push_back({W[0], W[1] == "mtc", B.where});
  }

  void config(Block &B) {
    Config C{"", {}, B.where};
    if (!oneName(B, C.name)) return;
    for (const Line &L : B.lines) {
      std::vector<std::string> V = words(L.text);
      if (L.row || V.size() < 2 || V[0] != "component" || !isName(V[1])) {
        err(L.where, "expected \"component NAME [pcos ...] [cps ...]\"");
        continue;
      }
      ConfigEntry E{V[1], {}, {}, L.where};
      // Points at the list that names are going to. In "component A pcos P1 P2 cps C1" P1 and P2
      // go to pcos, and C1 to cps. A name before either word has no list and is reported, but the
      // entry is still kept.
      std::vector<std::string> *To = nullptr;
      for (size_t I = 2; I < V.size(); ++I) {
        if (V[I] == "pcos")
          To = &E.pcos;
        else if (V[I] == "cps")
          To = &E.cps;
        else if (To && isName(V[I]))
          To->push_back(V[I]);
        else
          err(L.where, "unexpected \"" + V[I] + "\"");
      }
      C.entries.push_back(E);
    }
    S.decls.configs.push_back(C);
  }

  // The names may stand on the opening line, on indented lines or both, and keep the order in
  // which they are written.
  void order(Block &B, std::vector<std::string> &To, Where &At) {
    // At.line is 0 until a list has been read, as line numbers start at 1. A second list is
    // reported, and its names are still appended to the first.
    if (At.line) err(B.where, "a second \"" + B.keyword + "\" list");
    At = B.where;
    for (const std::string &N : words(B.args)) To.push_back(N);
    for (const Line &L : B.lines)
      for (const std::string &N : words(L.text)) {
        if (!isName(N))
          err(L.where, "\"" + N + "\" is not a name");
        else
          To.push_back(N);
      }
  }

  void suite(Block &B) {
    // The name doubles as the mark that a suite block was read. If the first block has a bad
    // opening line the name stays empty, and a later block is accepted.
    if (!S.decls.suiteName.empty()) return err(B.where, "a second suite block");
    if (!oneName(B, S.decls.suiteName)) return;
    for (const Line &L : B.lines) {
      std::vector<std::string> V = words(L.text);
      if (V.size() != 2 || V[0] != "member" || !isName(V[1]))
        err(L.where, "expected \"member GROUP\"");
      else
        S.decls.topGroups.push_back(V[1]);
    }
  }

  // Collects the members in the order written. A member line names another group, a case line
  // names a test case; the cases also go to a list of their own in S.decls, each with the name of
  // its group.
  void group(Block &B) {
    std::vector<std::string> W = words(B.args);
    Group G;
    G.where = B.where;
    if (W.empty() || !isName(W[0]) ||
        !(W.size() == 1 || (W.size() == 3 && W[1] == "guard" && isName(W[2]))))
      return err(B.where, "expected \"group NAME [guard SELECTION]\"");
    G.name = W[0];
    if (W.size() == 3) G.guard = W[2];
    bool Members = false, Cases = false;
    for (const Line &L : B.lines) {
      std::vector<std::string> V = words(L.text);
      if (V.size() == 2 && V[0] == "member" && isName(V[1])) {
        G.members.push_back(V[1]);
        Members = true;
      } else if (V.size() >= 2 && V[0] == "case" && isName(V[1])) {
        // case NAME [CONFIG] [select SELECTION]
        CaseEntry C{V[1], "", "", G.name, L.where};
        size_t I = 2;
        if (I < V.size() && V[I] != "select") C.config = V[I++];
        if (I + 1 < V.size() && V[I] == "select") C.selection = V[I + 1], I += 2;
        if (I != V.size() || (!C.config.empty() && !isName(C.config)) ||
            (!C.selection.empty() && !isName(C.selection))) {
          err(L.where, "expected \"case NAME [CONFIG] [select SELECTION]\"");
          continue;
        }
        G.members.push_back(C.name);
        S.decls.cases.push_back(C);
        Cases = true;
      } else {
        err(L.where, "expected \"member GROUP\" or \"case NAME [CONFIG] [select SELECTION]\"");
      }
    }
    if (Members && Cases) err(B.where, "group " + G.name + " holds both groups and test cases");
    // A group that mixes both kinds is reported above and counts as a leaf; one without any
    // members does not.
    G.leaf = Cases;
    S.decls.groups.push_back(G);
  }

  // --- constraints -----------------------------------------------------------

  void constraint(Block &B) {
    // The first colon ends the head. Colons in the value, such as those of labels, do no harm,
    // because the value stands on the indented lines.
    size_t Colon = B.args.find(':');
    if (Colon == std::string::npos)
      return err(B.where, "expected \"constraint NAME[(PARAMS)] : TYPE\"");
    Constraint C;
    C.where = B.where;
    if (!nameAndParams(trim(std::string_view(B.args).substr(0, Colon)), B.where, C.name, C.params,
                       Out))
      return;
    std::vector<std::string> W = words(std::string_view(B.args).substr(Colon + 1));
    if (W.empty() || !isName(W[0]) ||
        !(W.size() == 1 || (W.size() == 3 && W[1] == "trace-cref" && isName(W[2]))))
      return err(B.where, "constraint " + C.name + ": expected \": TYPE [trace-cref PARAM]\"");
    C.type = W[0];
    if (W.size() == 3) C.traceCref = W[2];
    for (const Line &L : B.lines) {
      if (L.row) return err(L.where, "a row in constraint " + C.name);
      // The lines are joined with one blank, so a line break in a value counts as a blank and
      // cannot run two words together.
      if (!C.text.empty()) C.text += ' ';
      C.text += L.text;
    }
    if (C.text.empty()) return err(B.where, "constraint " + C.name + " has no value");
    size_t Before = Out.size();
    // The parser sees the joined text, so an error anywhere in the value is reported at the
    // opening line of the block. A constraint that does not parse is not stored.
    C.value = parseExpr(C.text, B.where, Out);
    if (Out.size() == Before) S.constraints.push_back(std::move(C));
  }

  // shared FILE: the constraints named on the following lines are those of
  // FILE, a data file of another suite, taken in the order named.
  // shared types FILE: the types are those of FILE, with the differences that
  // this suite states.
  void shared(Block &B) {
    std::vector<std::string> W = words(B.args);
    // Only two words make this the form for types; a single word "types" is the name of a file.
    bool Types = W.size() == 2 && W[0] == "types";
    if (W.size() != 1 && !Types)
      return err(B.where, "expected \"shared FILE\" or \"shared types FILE\"");
    // Libs is null while a library file is read, so a file that others share from cannot take
    // anything from a third.
    if (!Libs) return err(B.where, "a shared file takes nothing from another");
    auto It = Libs->find(W.back());
    if (It == Libs->end() || !It->second.read)
      return err(B.where, "shared: no data file " + W.back() + " is loaded");
    if (Types) return sharedTypes(B, It->first, It->second.suite);
    if (B.lines.empty()) return err(B.where, "shared " + W[0] + " names no constraint");
    for (const Line &L : B.lines) {
      if (L.row) {
        err(L.where, "a row in a shared block");
        continue;
      }
      for (const std::string &N : words(L.text)) {
        const Constraint *C = It->second.suite.constraint(N);
        if (!C) {
          err(L.where, W[0] + " has no constraint " + N);
          continue;
        }
        // The copy is marked with the file it comes from; the one in the library suite is left
        // unmarked, as several blocks may name it.
        Constraint Copy = *C;
        Copy.sharedFrom = W[0];
        S.constraints.push_back(std::move(Copy));
      }
    }
  }

  // The lines of "shared types FILE": "without TYPE ..." leaves types of FILE
  // out.
  void sharedTypes(const Block &B, const std::string &File, const Suite &From) {
    // The types can come from one file only, because the merge follows the order of a single list.
    if (Shared)
      return err(B.where, "the types are taken from " + Shared->file + " already, at line " +
                              std::to_string(Shared->where.line) + " of " + Shared->where.file);
    // Nothing is merged yet: this suite's own types may still follow, in this file or a later one.
    // The pointer to From stays good because the suite lives in the map that read() keeps until
    // finish() is done.
    Shared = SharedTypes{File, B.where, &From, {}};
    for (const Line &L : B.lines) {
      std::vector<std::string> W = words(L.text);
      if (L.row || W.size() < 2 || W[0] != "without") {
        err(L.where, "expected \"without TYPE ...\" in a shared types block");
        continue;
      }
      for (size_t I = 1; I < W.size(); ++I) Shared->without.push_back({W[I], L.where});
    }
  }

  // The types of FILE in its order: a type of this suite with the name of one
  // of them takes its place, one that says "after NAME" follows NAME (those
  // after the same type in the order written), and the types left out are
  // gone. A type taken unchanged brings FILE's locals of it; a type written
  // here has the locals written here.
  void mergeSharedTypes() {
    // Without a shared list there is no order to fit a type into, so the types stay as they were
    // read, and each "after" is reported.
    if (!Shared) {
      for (const Placed &A : Afters)
        err(A.where, "type " + S.types[A.index].name + ": \"after\" places a type among " +
                         "shared ones, and this suite takes no shared types");
      return;
    }
    const Suite &From = *Shared->from;
    const std::string &File = Shared->file;
    // Moving the vectors out leaves S.types and S.localTypes empty, and both are built up again
    // below. The indexes in Afters were made for S.types and now count in Own, whose order is not
    // changed.
    std::vector<TypeDesc> Own = std::move(S.types);
    std::vector<LocalType> OwnLocals = std::move(S.localTypes);
    // One slot for each type in Own, null where no "after" was given. The pointers hold because
    // Afters does not grow any more.
    std::vector<const Placed *> AfterOf(Own.size(), nullptr);
    for (const Placed &A : Afters) AfterOf[A.index] = &A;

    std::map<std::string, size_t> Replacing; // FILE's type -> this suite's, in Own
    std::set<std::string> Without;
    for (const LeftOut &X : Shared->without) {
      if (!From.type(X.name))
        err(X.where, File + " has no type " + X.name + " to leave out");
      else
        Without.insert(X.name);
    }
    // Marks the types that have been moved into S.types. It is tested before a name in Own is
    // read, since a type that was moved from may have lost its name.
    std::vector<bool> Done(Own.size(), false);
    // Sorts out this suite's types before any is placed. One whose name FILE also has replaces
    // that type and may not say "after"; one with a new name must say it, and must name a type of
    // FILE that is not left out.
    for (size_t I = 0; I < Own.size(); ++I) {
      const TypeDesc &T = Own[I];
      const auto *A = AfterOf[I];
      if (From.type(T.name)) {
        if (A)
          err(A->where, "type " + T.name + " takes the place of the one of " + File +
                            " and says after which type it stands");
        else if (Without.count(T.name))
          err(T.where, "type " + T.name + " is left out of " + File + " and written here");
        else
          Replacing.emplace(T.name, I); // a second one of the name is kept for the checks
        continue;
      }
      if (!A)
        err(T.where, "type " + T.name + ": " + File + " has no type " + T.name +
                         " to replace; a type of this suite's own says after which type it stands");
      else if (!From.type(A->name))
        err(A->where, "type " + T.name + ": " + File + " has no type " + A->name);
      else if (Without.count(A->name))
        err(A->where, "type " + T.name + " stands after " + A->name + ", which is left out");
    }

    // With A, B and C in FILE, "without C", a B written here and an X that says "after A", the
    // result is A, X, B: A is copied and X follows it, B is replaced by the one written here, and
    // C is skipped.
    for (const TypeDesc &T : From.types) {
      if (Without.count(T.name)) continue;
      auto R = Replacing.find(T.name);
      if (R != Replacing.end()) {
        S.types.push_back(std::move(Own[R->second]));
        Done[R->second] = true;
      } else {
        S.types.push_back(T);
      }
      // Going through Own from the start keeps types after the same NAME in the order written. The
      // last test leaves out a type that also exists in FILE and wrongly says "after"; it goes to
      // the end with the others that found no place.
      for (size_t I = 0; I < Own.size(); ++I)
        if (!Done[I] && AfterOf[I] && AfterOf[I]->name == T.name && !From.type(Own[I].name)) {
          S.types.push_back(std::move(Own[I]));
          Done[I] = true;
        }
    }
    // What could not be placed is reported above; it is kept, so that the
    // checks still see it.
    for (size_t I = 0; I < Own.size(); ++I)
      if (!Done[I]) S.types.push_back(std::move(Own[I]));

    // True for a type of FILE that is neither left out nor replaced. Only for such a type do
    // FILE's locals fit, as they were written for its own fields.
    auto takenUnchanged = [&](const std::string &Owner) {
      return From.type(Owner) && !Without.count(Owner) && !Replacing.count(Owner);
    };
    for (const LocalType &L : From.localTypes)
      if (takenUnchanged(L.owner)) S.localTypes.push_back(L);
    // A local of an unchanged type is reported but kept along with the rest, so that the checks
    // see all of them.
    for (LocalType &L : OwnLocals) {
      if (takenUnchanged(L.owner))
        err(L.where, "local " + L.name + " in " + L.owner + ": " + L.owner + " is taken from " +
                         File + " as it is; a type written here has the locals written here");
      S.localTypes.push_back(std::move(L));
    }
  }

  // --- trees -------------------------------------------------------------------

  // A tree's attribute lines; false for a line that is none of them.
  bool attribute(const Line &L, Tree &T, bool Local) {
    // True means that the line was recognised, even if it was wrong and has been reported. The
    // callers report a line only on false, so no line gets two messages.
    std::vector<std::string> W = words(L.text);
    if (W.empty()) return false;
    if (W[0] == "default" && W.size() >= 2) {
      if (Local || T.kind == TreeKind::Default) {
        err(L.where, "a local tree or a default has no default of its own");
        return true;
      }
      // The text is trimmed and starts with "default", so its seven letters are cut off and the
      // rest is parsed with its blanks and parentheses intact.
      std::string Text = trim(std::string_view(L.text).substr(7));
      size_t Before = Out.size();
      Expr E = parseExpr(Text, L.where, Out);
      if (Out.size() == Before) {
        if (E.kind != Expr::Kind::Name && E.kind != Expr::Kind::Call)
          err(L.where, "the default must be a tree name with its actual parameters");
        else
          T.defaultRef = E;
      }
      return true;
    }
    if (W.size() == 2 && W[0] == "logging" && W[1] == "adaptor") {
      T.adaptorLogging = true;
      return true;
    }
    if (W.size() == 1 && W[0] == "final-snapshot") {
      T.finalSnapshot = true;
      return true;
    }
    return false;
  }

  void tree(Block &B) {
    std::vector<std::string> W = words(B.args);
    static const std::pair<const char *, TreeKind> Kinds[] = {
        {"testcase", TreeKind::TestCase}, {"step", TreeKind::Step}, {"default", TreeKind::Default}};
    Tree T;
    T.where = B.where;
    bool Found = false;
    for (auto &[N, K] : Kinds)
      if (!W.empty() && W[0] == N) {
        T.kind = K;
        Found = true;
      }
    if (!Found || W.size() < 2)
      return err(B.where, "expected \"tree testcase|step|default NAME[(PARAMS)]\"");
    std::string Head = trim(std::string_view(B.args).substr(W[0].size()));
    if (!nameAndParams(Head, B.where, T.name, T.params, Out)) return;
    std::vector<Tree> Locals;
    // The tree that rows and attributes go to: the one of the block at first, then the local tree
    // opened last. There is no way back, so the lines of the main tree must come before its local
    // trees.
    Tree *Cur = &T;
    for (const Line &L : B.lines) {
      if (L.row) {
        std::vector<Cell> Cells;
        Row Rw;
        // A row that fails is reported and left out of the tree; the rows after it are still read.
        if (splitRow(L.text, L.where, Cells, Out) && makeRow(Cells, L.where, Rw, Out))
          Cur->rows.push_back(std::move(Rw));
        continue;
      }
      if (L.text.rfind("local ", 0) == 0) {
        Tree Lt;
        Lt.kind = TreeKind::Local;
        Lt.owner = T.name;
        Lt.where = L.where;
        if (!nameAndParams(trim(std::string_view(L.text).substr(6)), L.where, Lt.shortName,
                           Lt.params, Out))
          continue;
        // The owner's name in front keeps equal short names in different trees apart: local L of
        // tree T1 becomes T1_L.
        Lt.name = T.name + "_" + Lt.shortName;
        Locals.push_back(std::move(Lt));
        // Must be set again after each push_back(), which may move the whole vector and leave an
        // older pointer dangling.
        Cur = &Locals.back();
        continue;
      }
      if (!attribute(L, *Cur, Cur != &T)) err(L.where, "unknown tree line \"" + L.text + "\"");
    }
    // The local trees go into the suite ahead of their owner. Their names are noted in T.locals
    // before the move, which takes the name away.
    for (Tree &Lt : Locals) {
      T.locals.push_back(Lt.name);
      S.trees.push_back(std::move(Lt));
    }
    S.trees.push_back(std::move(T));
  }

  void templ(Block &B) {
    Template T;
    if (!oneName(B, T.id)) return;
    T.file = B.where.file;
    T.where = B.where;
    T.tree.kind = TreeKind::TestCase;
    bool Attributes = false;
    for (const Line &L : B.lines) {
      std::vector<std::string> W = words(L.text);
      long N;
      if (L.row) {
        RawRow Rr{L.where, {}};
        // Only the cells are split here. The checks of makeRow() for numbers, verdicts and
        // behaviour are not applied to the rows of a template at this point.
        if (splitRow(L.text, L.where, Rr.cells, Out)) T.rows.push_back(std::move(Rr));
      } else if (!W.empty() && W[0] == "from") {
        // Line numbers in a tree start at 1, hence N < 1 is refused. A "from" that is already set
        // makes a second such line an error.
        if (W.size() != 4 || !isName(W[1]) || W[2] != "without" || !toInt(W[3], N) || N < 1 ||
            !T.from.empty())
          err(L.where, "expected \"from TEMPLATE without LINE\"");
        else
          T.from = W[1], T.without = static_cast<int>(N);
      } else if (attribute(L, T.tree, false)) {
        Attributes = true;
      } else {
        err(L.where, "unknown template line \"" + L.text + "\"");
      }
    }
    // A derived template takes everything from its source, so one that also has rows or attributes
    // is dropped as a whole; which of the two should count would be unclear.
    if (!T.from.empty() && (Attributes || !T.rows.empty()))
      return err(B.where, "template " + T.id + " is derived from " + T.from +
                              " and has no rows or attributes of its own");
    R.templates.push_back(std::move(T));
  }

  void members(Block &B) {
    Members M;
    if (!oneName(B, M.id)) return;
    M.file = B.where.file;
    M.where = B.where;
    // Stays true until the first row that can be split, which must name the columns. Later rows
    // can be checked only against that, so a bad header gives up the whole table.
    bool Header = true;
    for (const Line &L : B.lines) {
      std::vector<Cell> Cells;
      if (!L.row) {
        err(L.where, "expected a row");
        continue;
      }
      if (!splitRow(L.text, L.where, Cells, Out)) continue;
      if (Header) {
        Header = false;
        if (Cells.size() < 2 || Cells.front().text != "Test case" ||
            Cells.back().text != "Remarks") {
          err(L.where, "the first row names the columns: | Test case | <...> | Remarks |");
          return;
        }
        // The first and the last cell are the fixed columns, so the placeholders are what lies
        // between. "| Test case | <a> | <b> | Remarks |" gives the columns a and b.
        for (size_t I = 1; I + 1 < Cells.size(); ++I) {
          const std::string &C = Cells[I].text;
          if (C.size() < 3 || C.front() != '<' || C.back() != '>' ||
              !isName(C.substr(1, C.size() - 2))) {
            err(L.where, "column \"" + C + "\" is not a placeholder <name>");
            return;
          }
          M.columns.push_back(C.substr(1, C.size() - 2));
        }
        continue;
      }
      // The 2 stands for the fixed first and last column. The cells are kept in full, so the value
      // for columns[0] is in cells[1].
      if (Cells.size() != M.columns.size() + 2) {
        err(L.where, "member row has " + std::to_string(Cells.size()) + " cells, the header " +
                         std::to_string(M.columns.size() + 2));
        continue;
      }
      M.rows.push_back({L.where, std::move(Cells)});
    }
    if (Header) err(B.where, "members " + M.id + " has no header row");
    R.members.push_back(std::move(M));
  }

  // A type's "after NAME"; index is the type's place in S.types.
  struct Placed {
    size_t index;
    std::string name;
    Where where;
  };
  struct LeftOut {
    std::string name;
    Where where;
  };
  struct SharedTypes {
    std::string file;
    Where where;
    // Borrowed from the libraries of read(), not owned.
    const Suite *from;
    std::vector<LeftOut> without;
  };

  // The mark of a component that has its own descriptor, until the checks
  // number them.
  static constexpr int AnonMarked = 0;
  static constexpr const char *AnonNumbered =
      "\"anon\" takes no number: the loader numbers the descriptors";

  Suite &S;
  ReadResult &R;
  Diagnostics &Out;
  const Libraries *Libs;
  // Set by the first "shared types" block. While it is empty, finish() leaves the order of the
  // types alone.
  std::optional<SharedTypes> Shared;
  std::vector<Placed> Afters;
};

bool parseAttachment(const std::string &Text, const Where &W, Row &R, Diagnostics &Out) {
  size_t P = Text.find('(');
  // Text starts with '+', which is skipped. In "+STEP(A, B)" P is 5, so the name is the 5 - 1 = 4
  // characters from index 1, and the arguments are the 11 - 5 - 2 = 4 characters "A, B".
  R.target =
      trim(std::string_view(Text).substr(1, P == std::string::npos ? std::string::npos : P - 1));
  if (!isName(R.target)) {
    Out.push_back({W, "bad attachment \"" + Text + "\""});
    return false;
  }
  if (P == std::string::npos) return true;
  if (Text.back() != ')') {
    Out.push_back({W, "missing ')' in attachment \"" + Text + "\""});
    return false;
  }
  size_t Before = Out.size();
  R.args = parseExprList(std::string_view(Text).substr(P + 1, Text.size() - P - 2), W, Out);
  return Out.size() == Before;
}

bool parseRepeat(const std::string &Text, const Where &W, Row &R, Diagnostics &Out) {
  // REPEAT NAME UNTIL [EXPR] [(ASSIGNMENTS)]
  std::vector<std::string> V = words(Text);
  // The first '[' and the last ']' bound the condition, so brackets inside it stay part of it.
  // "REPEAT S UNTIL [A = 1] (B := 2)" gives the target S, the condition "A = 1" and the rest "(B
  // := 2)".
  size_t Open = Text.find('['), Close = Text.rfind(']');
  // V[0] is not tested, as makeRow() comes here only for texts that start with "REPEAT ". The
  // count of four means that the '[' must be separated from UNTIL by a blank.
  if (V.size() < 4 || V[2] != "UNTIL" || !isName(V[1]) || Open == std::string::npos ||
      Close == std::string::npos || Close < Open) {
    Out.push_back({W, "expected \"REPEAT TREE UNTIL [CONDITION]\" in \"" + Text + "\""});
    return false;
  }
  R.target = V[1];
  size_t Before = Out.size();
  R.until = parseExpr(std::string_view(Text).substr(Open + 1, Close - Open - 1), W, Out);
  std::string Rest = trim(std::string_view(Text).substr(Close + 1));
  if (!Rest.empty()) R.finally = parseAssignments(Rest, W, Out);
  return Out.size() == Before;
}

bool verdictOk(const std::string &V) {
  static const char *Ok[] = {"", "(P)", "(I)", "(F)", "P", "I", "F", "R"};
  for (const char *O : Ok)
    if (V == O) return true;
  return false;
}

} // namespace

// Cells is cleared first and filled as the cells are closed, so after a false result it may hold
// the first part of the row and should not be used.
bool splitRow(std::string_view L, const Where &W, std::vector<Cell> &Cells, Diagnostics &Out) {
  Cells.clear();
  size_t I = 0;
  auto blanks = [&] {
    while (I < L.size() && (L[I] == ' ' || L[I] == '\t')) ++I;
  };
  auto str = [&](std::string &To) {
    ++I;
    while (I < L.size() && L[I] != '"') {
      if (L[I] == '\\' && I + 1 < L.size()) ++I;
      To += L[I++];
    }
    if (I >= L.size()) return false;
    ++I;
    return true;
  };
  blanks();
  if (I >= L.size() || L[I] != '|') {
    Out.push_back({W, "a row starts with '|'"});
    return false;
  }
  ++I;
  for (;;) {
    blanks();
    // The only regular end: nothing but blanks after a '|'. A row without its last '|' fails at
    // the check behind the cell.
    if (I >= L.size()) break;
    Cell C;
    if (L[I] == '"') {
      C.kind = Cell::Kind::Text;
      if (!str(C.text)) {
        Out.push_back({W, "unterminated string in row"});
        return false;
      }
      blanks();
      if (L.substr(I, 5) == "built") {
        I += 5;
        blanks();
        if (I >= L.size() || L[I] != '"' || !str(C.built)) {
          Out.push_back({W, "expected a string after \"built\""});
          return false;
        }
        // Kept apart from the text because "built" may be followed by an empty string, which is
        // not the same as having no built text.
        C.hasBuilt = true;
        blanks();
      }
    } else {
      size_t B = I;
      while (I < L.size() && L[I] != '|') {
        // Catches a string with something in front of it or a missing opening quote, which could
        // otherwise swallow a '|' meant to be inside the string.
        if (L[I] == '"') {
          Out.push_back({W, "a bare cell may not hold '\"': " + std::string(L.substr(B))});
          return false;
        }
        ++I;
      }
      C.text = trim(L.substr(B, I - B));
      // Two bars with at most blanks between them give an Empty cell, which still counts as one of
      // the row's cells. An empty string "" is of kind Text instead.
      C.kind = C.text.empty() ? Cell::Kind::Empty : Cell::Kind::Bare;
    }
    if (I >= L.size() || L[I] != '|') {
      Out.push_back({W, "expected '|' after a cell"});
      return false;
    }
    ++I;
    Cells.push_back(std::move(C));
  }
  if (Cells.empty()) {
    Out.push_back({W, "a row without cells"});
    return false;
  }
  return true;
}

// R is reset once the two numbers are known to be good and then filled step by step, so after a
// false result it may be half filled; tree() drops it in that case.
bool makeRow(const std::vector<Cell> &C, const Where &W, Row &R, Diagnostics &Out) {
  if (C.size() != 6) {
    Out.push_back(
        {W, "a row has 6 cells (Nr, Ind, Behaviour, Constraint, Verdict, Comment), this one " +
                std::to_string(C.size())});
    return false;
  }
  long Nr, Ind;
  // Lines are numbered from 1 and indentation from 0. Both must be written without quotes.
  if (C[0].kind != Cell::Kind::Bare || !toInt(C[0].text, Nr) || Nr < 1 ||
      C[1].kind != Cell::Kind::Bare || !toInt(C[1].text, Ind) || Ind < 0) {
    Out.push_back({W, "line number and indentation must be numbers"});
    return false;
  }
  R = Row();
  R.nr = static_cast<int>(Nr);
  R.ind = static_cast<int>(Ind);
  R.where = W;
  // An empty cell passes here and gives an empty text. Only bare words are refused, as they are
  // most likely strings whose quotes were forgotten.
  for (int I = 3; I < 6; ++I)
    if (C[I].kind == Cell::Kind::Bare) {
      Out.push_back({W, "constraint, verdict and comment are strings: " + C[I].text});
      return false;
    }
  if (C[4].hasBuilt || C[5].hasBuilt) {
    Out.push_back({W, "only the constraint may have a built text"});
    return false;
  }
  R.constraint = C[3].text;
  if (C[3].hasBuilt) R.built = C[3].built;
  R.verdict = C[4].text;
  R.comment = C[5].text;
  if (!verdictOk(R.verdict)) {
    Out.push_back({W, "unknown verdict \"" + R.verdict + "\""});
    return false;
  }
  R.behaviour = C[2].text;
  if (C[2].hasBuilt) {
    Out.push_back({W, "only the constraint may have a built text"});
    return false;
  }
  switch (C[2].kind) {
    case Cell::Kind::Empty:
      Out.push_back({W, "a row needs a behaviour"});
      return false;
    case Cell::Kind::Text:
      R.kind = Row::Kind::Text;
      break;
    case Cell::Kind::Bare:
      // A Bare cell has at least one character, since splitRow() makes a blank one Empty, so index
      // 0 can be read.
      if (R.behaviour[0] == '+') {
        R.kind = Row::Kind::Attach;
        if (!parseAttachment(R.behaviour, W, R, Out)) return false;
      } else if (R.behaviour.rfind("REPEAT ", 0) == 0) {
        R.kind = Row::Kind::Repeat;
        if (!parseRepeat(R.behaviour, W, R, Out)) return false;
      } else if (R.behaviour == "RETURN") {
        R.kind = Row::Kind::Return;
      } else {
        Out.push_back(
            {W, "a bare behaviour is +TREE, REPEAT or RETURN; texts are strings: " + R.behaviour});
        return false;
      }
      // Attachments, REPEAT and RETURN only direct the flow between trees. All three other cells
      // must be empty for them.
      if (!R.constraint.empty() || !R.verdict.empty() || !R.comment.empty()) {
        Out.push_back({W, "a line without a text has no constraint, verdict or comment"});
        return false;
      }
      break;
  }
  // A constraint that does not parse is reported, but the row is kept, so
  // that the numbering of the lines after it is still checked.
  const std::string &Built = R.builtConstraint();
  if (!Built.empty()) {
    size_t Before = Out.size();
    Expr E = parseExpr(Built, W, Out);
    if (Out.size() == Before) R.constraintExpr = std::move(E);
  }
  return true;
}

ReadResult read(std::span<const SourceFile> Files, Suite &S, Diagnostics &Out) {
  // A file that a "shared" block names belongs to another suite: it is read on
  // its own, and only the constraints named, or its types with this suite's
  // differences, are taken from it.
  Libraries Libs;
  // Finds out first which files are libraries, since a file can be named by one that comes later
  // in the list. The bare Libs[...] makes the entry, with read still false.
  for (const SourceFile &F : Files) {
    Diagnostics Ignored; // reported when the file is read below
    for (const Block &B : blocks(F, Ignored)) {
      std::vector<std::string> W = words(B.args);
      if (B.keyword == "shared" && (W.size() == 1 || (W.size() == 2 && W[0] == "types")))
        Libs[W.back()];
    }
  }
  for (const SourceFile &F : Files) {
    // Files that no "shared" block names are left for the second pass. Libraries are read
    // completely before it, so that shared() can copy from them at once.
    auto It = Libs.find(F.name);
    if (It == Libs.end()) continue;
    // Templates and member tables of a library are read, so that their errors are reported, but
    // not expanded for this suite.
    ReadResult Unused;
    Reader Lib(It->second.suite, Unused, Out, nullptr);
    Lib.file(F);
    // A library cannot share types itself, so this merges nothing and only reports "after" lines
    // that have no use there.
    Lib.finish();
    It->second.suite.index();
    It->second.read = true;
  }
  ReadResult R;
  Reader Rd(S, R, Out, &Libs);
  // The libraries are left out here: their records stay in their own suites, and reading them
  // again would add them to S and repeat their messages.
  for (const SourceFile &F : Files)
    if (!Libs.count(F.name)) Rd.file(F);
  // Has to wait for the last file, as any of them may declare types, and must come before Libs
  // goes out of scope, since the merge reads from the suites in it.
  Rd.finish();
  return R;
}

} // namespace suitedata::detail
