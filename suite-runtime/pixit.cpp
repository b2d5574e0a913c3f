// The test-suite parameters from "pixit.ttp": one line a parameter, "KEY TYPE VALUE-TEXT", the
// value in the simulator's notation. A line whose first non-blank character is '#' is a comment;
// blank lines are passed over. The file is read anew for every parameter asked for.
//
// A parameter that cannot be read (the file missing, no line for it, a type the suite does not
// know, a value that is not one value of its type, a word after the value, a control character
// such as a NUL in its line, which the value's reader would take for the end) gives no value and
// its error block; the first such fault is kept as one line that names the file, the line and
// the parameter, and the program stops on it before any test case (ui_ets).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "suite-runtime/adaptor.h"
#include "suite-runtime/vc.h"

namespace {

// Lines longer than this are cut; the rest of such a line is passed over.
constexpr size_t MaxLine = 32767;

std::string firstFault;
// Where each parameter read so far was found: its line and the type the line names.
struct Found {
  int line;
  std::string type;
};
std::map<std::string, Found> foundOn;

bool readLine(FILE *file, std::string &line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(file)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line.size() < MaxLine) line += static_cast<char>(c);
  }
  return any;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The next word of the line from `at`, or "" when there is none; `at` moves past it.
std::string word(const std::string &line, size_t &at) {
  while (at < line.size() && isBlank(line[at])) ++at;
  size_t start = at;
  while (at < line.size() && !isBlank(line[at])) ++at;
  return line.substr(start, at - start);
}

bool isComment(const std::string &line) {
  size_t at = 0;
  while (at < line.size() && isBlank(line[at])) ++at;
  return at < line.size() && line[at] == '#';
}

// "an INTEGER", "a BOOLEAN".
std::string withArticle(const std::string &type) {
  bool vowel = !type.empty() && std::strchr("AEIOUaeiou", type[0]);
  return (vowel ? "an " : "a ") + type;
}

// The first control character of the line other than the blanks tab and carriage return, or -1.
int controlCharacter(const std::string &line) {
  for (char c : line) {
    unsigned char u = static_cast<unsigned char>(c);
    if ((u < 0x20 && u != '\t' && u != '\r') || u == 0x7f) return u;
  }
  return -1;
}

std::string trimmed(const std::string &text) {
  size_t a = 0, b = text.size();
  while (a < b && isBlank(text[a])) ++a;
  while (b > a && isBlank(text[b - 1])) --b;
  return text.substr(a, b - a);
}

void noteFault(int line, const std::string &key, const std::string &why) {
  if (!firstFault.empty()) return;
  firstFault = std::string(SimPixitFile) + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
               key + ": " + why;
}

void variableNotFound(const std::string &key) {
  ui_error(("PIXIT: Couldn't find the variable \"" + key + "\"\n       in pixit file \"" +
            SimPixitFile + "\"")
               .c_str());
}

} // namespace

VcValue *SimReadTSParameter(const char *name) {
  const std::string key = name && std::strlen(name) >= 2 ? name + 2 : (name ? name : "");
  FILE *file = std::fopen(SimPixitFile, "r");
  if (!file) {
    noteFault(0, key, std::string("the file cannot be opened: ") + std::strerror(errno));
    ui_error((std::string("PIXIT: Couldn't find the pixit file.\n       Expected to find \"") +
              SimPixitFile + "\".")
                 .c_str());
    return nullptr;
  }
  std::string line, type, text;
  int number = 0, found = 0;
  while (readLine(file, line)) {
    ++number;
    if (isComment(line)) continue;
    size_t at = 0;
    std::string k = word(line, at);
    std::string t = word(line, at);
    if (t.empty() || k != key) continue;
    type = t;
    text = at < line.size() ? line.substr(at + 1) : "";
    found = number;
    break;
  }
  std::fclose(file);
  if (!found) {
    noteFault(0, key, "missing");
    variableNotFound(key);
    return nullptr;
  }
  foundOn[key] = {found, type};
  if (int c = controlCharacter(line); c >= 0) {
    char code[16]; // room for any int, which the compiler cannot rule out
    std::snprintf(code, sizeof code, "0x%02x", c);
    noteFault(found, key, std::string("the line holds the control character ") + code);
    variableNotFound(key);
    return nullptr;
  }
  VcValue *value = nullptr;
  std::string rest;
  const std::string shown = "\"" + trimmed(text) + "\" is not " + withArticle(type);
  switch (sdl_decode_strict(type.c_str(), text.c_str(), &value, &rest)) {
    case SdlStrict::Value:
      return value;
    case SdlStrict::UnknownType:
      noteFault(found, key, type + " is not a type of the suite");
      break;
    case SdlStrict::NoValue:
      noteFault(found, key, "no value after the type " + type);
      break;
    case SdlStrict::NotOfType:
      noteFault(found, key, shown);
      break;
    case SdlStrict::Trailing:
      noteFault(found, key, shown + ": \"" + rest + "\" follows its value");
      break;
  }
  variableNotFound(key);
  return nullptr;
}

VcValue *GciReadTSPar(const char *name, const char *) { return SimReadTSParameter(name); }

const std::string &SimParameterFault() { return firstFault; }

void SimParameterTypeFault(const char *name, const char *declaredType) {
  auto it = foundOn.find(name ? name : "");
  if (it == foundOn.end()) return;
  noteFault(it->second.line, it->first,
            it->second.type + " is not the parameter's type " + (declaredType ? declaredType : ""));
}

void SimClearParameterFault() {
  firstFault.clear();
  foundOn.clear();
}
