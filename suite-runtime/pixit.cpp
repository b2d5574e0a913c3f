// The test-suite parameters from "pixit.ttp": one line a parameter, "KEY TYPE VALUE-TEXT", the
// value in the simulator's notation. The file is read anew for every parameter asked for.
#include <cstdio>
#include <cstring>
#include <string>

#include "suite-runtime/adaptor.h"

namespace {

// Lines longer than this are cut; the rest of such a line is passed over.
constexpr size_t MaxLine = 32767;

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

// The next word of the line from `at`, or "" when there is none; `at` moves past it.
std::string word(const std::string &line, size_t &at) {
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
  size_t start = at;
  while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
  return line.substr(start, at - start);
}

} // namespace

VcValue *SimReadTSParameter(const char *name) {
  const std::string key = name && std::strlen(name) >= 2 ? name + 2 : (name ? name : "");
  FILE *file = std::fopen(SimPixitFile, "r");
  if (!file) {
    ui_error((std::string("PIXIT: Couldn't find the pixit file.\n       Expected to find \"") +
              SimPixitFile + "\".")
                 .c_str());
    return nullptr;
  }
  VcValue *value = nullptr;
  std::string line;
  while (readLine(file, line)) {
    size_t at = 0;
    std::string k = word(line, at);
    std::string type = word(line, at);
    if (type.empty() || k != key) continue;
    std::string text = at < line.size() ? line.substr(at + 1) : "";
    if (!text.empty() && text.back() == '\r') text.pop_back();
    value = decode(type.c_str(), text.c_str());
    break;
  }
  std::fclose(file);
  if (!value)
    ui_error(("PIXIT: Couldn't find the variable \"" + key + "\"\n       in pixit file \"" +
              SimPixitFile + "\"")
                 .c_str());
  return value;
}

VcValue *GciReadTSPar(const char *name, const char *) { return SimReadTSParameter(name); }
