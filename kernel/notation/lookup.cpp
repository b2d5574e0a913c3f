// Name lookup in the symbol tree: matching of possibly abbreviated names,
// the search for an entity of given classes (with qualifiers, ambiguity and
// "?" listings), the reading of process instances and services, and the
// writing of entity names with the qualifiers that make them unique.
#include <cstring>
#include <string>
#include <unordered_map>

#include "kernel/krnio.h"
#include "kernel/krnpid.h"
#include "kernel/krnsdl.h"
#include "kernel/notation/scanner.h"
#include "kernel/notation/valnot.h"

namespace {

// Walks up inheritance chains never further than this (a guard against a
// descriptor that names itself as its own super type).
constexpr int xMaxChain = 64;

// The range test comes first because shifting a 32-bit mask by 32 or more, or by a negative count,
// is undefined. A class outside 0 to 31 counts as not asked for.
bool xInMask(uint32_t Mask, int EC) { return EC >= 0 && EC < 32 && ((Mask >> EC) & 1u) != 0; }

bool xIsConnection(xIdNode N) {
  return N->EC == xChannelEC || N->EC == xSignalrouteEC || N->EC == xGateEC;
}

// The class test must precede the cast, since only channel, signal route and gate records are read
// here as xChannelIdStruct. Other nodes give null, which callers compare with a node without a
// further check.
xIdNode xReverseOf(xIdNode N) {
  return xIsConnection(N) ? xNode(xDesc<xChannelIdStruct>(N)->Reverse) : nullptr;
}

// The next child to visit after C: the reverse-direction record that
// follows a channel, signal route or gate is skipped.
xIdNode xNextChild(xIdNode C) {
  xIdNode S = C->Suc;
  // The reverse record is skipped only when it is the direct successor. Without this step one
  // two-way channel would be met twice, and its name could come out as ambiguous.
  if (S != nullptr && xReverseOf(C) == S) S = S->Suc;
  return S;
}

// Only process and service types lend their declarations to a lookup.
xIdNode xSuperType(xIdNode N) {
  switch (N->EC) {
    case xProcessEC:
    case xProcessTypeEC:
    case xServiceEC:
    case xServiceTypeEC:
      return xSuperOf(N);
    default:
      return nullptr;
  }
}

// A class outside 0 to 29 gives an empty text instead of an index into xEntityString, so callers
// can append or print the result unchecked.
const char *xClassWord(int EC) { return EC >= 0 && EC < 30 ? xEntityString[EC] : ""; }

constexpr uint32_t xStatesOrTimers = xECBit(xStateEC) | xECBit(xTimerEC);

// The scope a search or listing starts in: the process (service) type when
// states or timers are asked for in a process (service) made from a type.
xIdNode xSearchScope(xIdNode Scope, uint32_t Mask) {
  // Only these two masks move the scope. A search for variables, for instance, stays in the
  // process itself even when the process has a type.
  if ((Mask & xStatesOrTimers) != 0 && (Scope->EC == xProcessEC || Scope->EC == xServiceEC)) {
    xIdNode Type = xSuperType(Scope);
    if (Type != nullptr) return Type;
  }
  return Scope;
}

bool xCandidate(xIdNode C, uint32_t Mask, xIdNode Limit) {
  // Every search and listing filters through here, so what "?" shows is also what a typed name can
  // match. Nodes without a name are dropped before anything compares names.
  if (C->Name == nullptr || !xInMask(Mask, C->EC)) return false;
  // A state numbered -1 is kept out of searches and listings alike.
  if (C->EC == xStateEC && xDesc<xStateIdStruct>(C)->StateNumber == -1) return false;
  return xCheckLimId(C, Mask, Limit) != 0;
}

bool xCarries(xIdNode Connection, xIdNode Signal) {
  return xInSignalList(xDesc<xSignalIdStruct>(Signal),
                       xDesc<xChannelIdStruct>(Connection)->SignalSet);
}

bool xIsSignalClass(int EC) {
  return EC == xSignalEC || EC == xTimerEC || EC == xStartupSignalEC || EC == xRPCSignalEC;
}

// The tree search below the one-level search: a match in one child and
// another in a later child make the result ambiguous.
void xDecodeTree(const char *Name, xIdNode Scope, uint32_t Mask, xIdNode *Result, int *Status,
                 xIdNode Limit) {
  // The scope's own children win over deeper ones: a match here, even an ambiguous one, ends the
  // search. Only status 2 (nothing found) leads into the subtrees, so a name can be reused further
  // down without becoming ambiguous at the upper level.
  xOneLevelDecodeId(Name, Scope, Mask, Result, Status, Limit);
  if (*Status != 2) return;
  xIdNode Found = nullptr;
  for (xIdNode C = Scope->First; C != nullptr; C = xNextChild(C)) {
    xIdNode R = nullptr;
    int S = 2;
    xDecodeTree(Name, C, Mask, &R, &S, Limit);
    // Status 1 from one child is final, and so is a second, different node from a later child.
    // Depth does not rank matches across siblings: a hit just below one child and a hit far below
    // another are equally ambiguous.
    if (S == 1 || (S == 0 && Found != nullptr && Found != R)) {
      *Result = R;
      *Status = 1;
      return;
    }
    if (S == 0) Found = R;
  }
  *Result = Found;
  *Status = Found != nullptr ? 0 : 2;
}

bool xHasSameNamedEntity(xIdNode Node, xIdNode Tree) {
  // The walk uses Suc directly and so visits reverse records too. That is why the test below must
  // leave out Node's own reverse, which would otherwise force a qualifier on a two-way channel
  // with a unique name.
  for (xIdNode C = Tree->First; C != nullptr; C = C->Suc) {
    if (C != Node && C->EC == Node->EC && C->Name != nullptr && strcmp(C->Name, Node->Name) == 0 &&
        C != xReverseOf(Node))
      return true;
    if (xHasSameNamedEntity(Node, C)) return true;
  }
  return false;
}

bool xQualifierClass(int EC) {
  // These are the scopes that a written qualifier may name. The system is missing on purpose of
  // the rule in xGetQualifier, which adds it only as the direct parent.
  switch (EC) {
    case xPackageEC:
    case xProcedureEC:
    case xOperatorEC:
    case xProcessEC:
    case xProcessTypeEC:
    case xSortEC:
    case xSyntypeEC:
    case xSystemTypeEC:
    case xBlockEC:
    case xBlockTypeEC:
    case xServiceEC:
    case xServiceTypeEC:
      return true;
    default:
      return false;
  }
}

bool xNeverQualified(int EC) {
  return EC == xStateEC || EC == xTimerEC || EC == xFormalParameterEC || EC == xVariableEC;
}

void xListTree(uint32_t Mask, xIdNode Scope, xIdNode Limit, int WithClassWords) {
  for (xIdNode C = Scope->First; C != nullptr; C = xNextChild(C)) {
    if (!xCandidate(C, Mask, Limit)) continue;
    if (WithClassWords) {
      xPrintString(xClassWord(C->EC));
      xPrintString(" ");
    }
    // xWriteEntity builds its text in the shared entity name buffer, so it has to be printed
    // before the next name is written.
    xPrintString(xWriteEntity(C));
    xPrintString(" ");
  }
  // A listing of states under a Limit stops at this one level. Other listings print this level
  // first and then go down into each child.
  if (Limit != nullptr && xInMask(Mask, xStateEC)) return;
  bool OnlyVariables = Mask == (xECBit(xVariableEC) | xECBit(xFormalParameterEC));
  for (xIdNode C = Scope->First; C != nullptr; C = xNextChild(C)) {
    // When only variables and formal parameters are asked for, the insides of sorts and syntypes
    // are left out of the listing.
    if (OnlyVariables && (C->EC == xSortEC || C->EC == xSyntypeEC)) continue;
    xListTree(Mask, C, Limit, WithClassWords);
  }
}

} // namespace

// ---------------------------------------------------------------------------
// Name matching.

int xfEqualIdString(const char *Input, const char *EntityName) {
  if (Input == nullptr || EntityName == nullptr) return 0;
  auto Lower = [](char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C; };
  bool Shortened = false;
  size_t J = 0;
  // Compares ignoring the case of A to Z and gives 2 for the full name, 1 for an abbreviation and
  // 0 for no match. Input ends at a blank or at its end. An empty Input is an abbreviation of
  // every name that is not empty.
  for (size_t I = 0; Input[I] != '\0' && Input[I] != ' '; ++I) {
    char C = Input[I];
    if (C == '-' || C == '_') {
      // A separator in Input closes a word, and the rest of that word in the entity name is
      // skipped. With "s-r" against "send_request", J goes from 1 to 5, just past the "_",
      // Shortened is set, and "r" then matches. "-" and "_" stand for each other.
      size_t K = J;
      while (EntityName[K] != '\0' && EntityName[K] != ' ' && EntityName[K] != '-' &&
             EntityName[K] != '_')
        ++K;
      // Input has one more word than the entity name, so it cannot be an abbreviation of it.
      if (EntityName[K] != '-' && EntityName[K] != '_') return 0;
      if (K > J) Shortened = true;
      J = K + 1;
      continue;
    }
    if (EntityName[J] == '\0' || Lower(C) != Lower(EntityName[J])) return 0;
    ++J;
  }
  // The entity name is used up too, but "s_request" for "send_request" also ends here, and
  // Shortened makes it an abbreviation. Leftover characters in the last word, as with "send_req",
  // give 1 below.
  if (EntityName[J] == '\0' || EntityName[J] == ' ') return Shortened ? 1 : 2;
  return 1;
}

// ---------------------------------------------------------------------------
// Tree search.

int xCheckLimId(xIdNode Node, uint32_t ClassMask, xIdNode Limit) {
  if (Limit == nullptr || Node == nullptr) return 1;
  // The environment's connections are a list that ends with null. The list comes from the
  // environment process when there is one, else from the environment's own record.
  xIdNode *Env = xSysD.EnvProcess != nullptr ? xSysD.EnvProcess->ToId : yEnvR_env.ToId;
  bool ConnectionsAsked = (ClassMask & (xECBit(xChannelEC) | xECBit(xSignalrouteEC))) != 0;
  // The connection rule applies when channels or signal routes are in the mask. It accepts a
  // connection only if the environment is attached to it, in either direction, and the direction
  // found in the list carries the signal in Limit.
  if (ConnectionsAsked && xIsConnection(Node)) {
    if (Env == nullptr || !xIsSignalClass(Limit->EC)) return 0;
    // The carrying test uses *E and not Node, since Node may be the other direction of the same
    // channel, with a signal set of its own.
    for (xIdNode *E = Env; *E != nullptr; ++E)
      if (*E == Node || *E == xReverseOf(Node)) return xCarries(*E, Limit) ? 1 : 0;
    return 0;
  }
  // With the environment itself as Limit, a signal passes when at least one of the environment's
  // connections carries it.
  if (Limit == &yEnvR_env.Id && Node->EC == xSignalEC) {
    if (Env == nullptr) return 0;
    for (xIdNode *E = Env; *E != nullptr; ++E)
      if (xIsConnection(*E) && xCarries(*E, Node)) return 1;
    return 0;
  }
  // With a signal as Limit, a process passes only when the signal is in its SignalSet. Pairs of
  // node and Limit that no rule covers are accepted.
  if (Node->EC == xProcessEC && xIsSignalClass(Limit->EC))
    return xInSignalList(xDesc<xSignalIdStruct>(Limit), xDesc<xPrsIdStruct>(Node)->SignalSet) ? 1
                                                                                              : 0;
  return 1;
}

// Searches the direct children of Scope. Status is 0 for one match, 1 for an ambiguous name and 2
// for none; on 1, Result still holds the first match, so callers must test Status before using it.
void xOneLevelDecodeId(const char *Name, xIdNode Scope, uint32_t ClassMask, xIdNode *Result,
                       int *Status, xIdNode Limit) {
  *Result = nullptr;
  *Status = 2;
  if (Scope == nullptr) return;
  for (xIdNode C = Scope->First; C != nullptr; C = xNextChild(C)) {
    if (!xCandidate(C, ClassMask, Limit)) continue;
    int Match = xfEqualIdString(Name, C->Name);
    // A full match ends the search at once and clears an ambiguity met before it. With children
    // "send_all", "send_any" and "send", the name "send" first becomes ambiguous and then resolves
    // to the third.
    if (Match == 2) {
      *Result = C;
      *Status = 0;
      return;
    }
    if (Match == 1) {
      if (*Result == nullptr) {
        *Result = C;
        *Status = 0;
      } else {
        *Status = 1;
      }
    }
  }
}

namespace {

// What a search found, kept by its question while the symbol tree stays as
// it is: command streams name the same signals and channels over and over
// (an Output-Via per message), and each search walks the whole tree below
// its scope. The environment's connections are part of the question, as
// the search for a channel by the signal it carries reads them.
struct xDecodeKey {
  // The name is kept as an owned string, because callers pass scan buffers that are soon
  // overwritten.
  std::string Name;
  xIdNode Scope;
  uint32_t Mask;
  xIdNode Limit;
  // Only the address of the connection list is compared, not its entries.
  xIdNode *Env;
  bool operator==(const xDecodeKey &) const = default;
};
struct xDecodeKeyHash {
  // Mixes the same five fields that operator== compares. A field added to the key has to go into
  // the hash only for spread, as equality alone decides a hit.
  size_t operator()(const xDecodeKey &K) const {
    size_t H = std::hash<std::string>()(K.Name);
    for (uintptr_t V : {reinterpret_cast<uintptr_t>(K.Scope), static_cast<uintptr_t>(K.Mask),
                        reinterpret_cast<uintptr_t>(K.Limit), reinterpret_cast<uintptr_t>(K.Env)})
      H = H * 1000003u ^ std::hash<uintptr_t>()(V);
    return H;
  }
};
struct xDecodeAnswer {
  xIdNode Result;
  int Status;
};
// Bounded: a stream of ever new names empties it now and then.
constexpr size_t xDecodeMemoLimit = 4096;

void xfDecodeIdWalk(const char *Name, xIdNode Scope, uint32_t ClassMask, xIdNode *Result,
                    int *Status, xIdNode Limit);

} // namespace

// Answers a search from the memo or runs xfDecodeIdWalk and keeps what it found. A null Scope or
// Name gives status 2 and never reaches the key, whose string could not be built from null.
void xfDecodeId(const char *Name, xIdNode Scope, uint32_t ClassMask, xIdNode *Result, int *Status,
                xIdNode Limit) {
  *Result = nullptr;
  *Status = 2;
  if (Scope == nullptr || Name == nullptr) return;
  // The map is allocated once and never destroyed, so it stays usable while static objects are
  // torn down at program exit.
  static auto &Memo = *new std::unordered_map<xDecodeKey, xDecodeAnswer, xDecodeKeyHash>;
  static uint32_t MemoGeneration = 0;
  // The kept answers hold node pointers and depend on names and signal sets, so a change to the
  // symbol tree has to change xSymbolTreeGeneration. Otherwise old results would be given out.
  if (MemoGeneration != xSymbolTreeGeneration || Memo.size() >= xDecodeMemoLimit) {
    Memo.clear();
    MemoGeneration = xSymbolTreeGeneration;
  }
  xIdNode *Env = xSysD.EnvProcess != nullptr ? xSysD.EnvProcess->ToId : yEnvR_env.ToId;
  xDecodeKey Key{Name, Scope, ClassMask, Limit, Env};
  auto It = Memo.find(Key);
  if (It == Memo.end()) {
    xfDecodeIdWalk(Name, Scope, ClassMask, Result, Status, Limit);
    // Failures are kept as well: an unknown or ambiguous name costs one tree walk, and the next
    // time it gets the same status from the memo.
    Memo.emplace(std::move(Key), xDecodeAnswer{*Result, *Status});
    return;
  }
  *Result = It->second.Result;
  *Status = It->second.Status;
}

namespace {

void xfDecodeIdWalk(const char *Name, xIdNode Scope, uint32_t ClassMask, xIdNode *Result,
                    int *Status, xIdNode Limit) {
  Scope = xSearchScope(Scope, ClassMask);
  xDecodeTree(Name, Scope, ClassMask, Result, Status, Limit);
  // Only a search that includes timers goes on into the super types, nearest first, and it stops
  // at the first type that gives a match or an ambiguity.
  if (*Status != 2 || !xInMask(ClassMask, xTimerEC)) return;
  xIdNode Type = Scope;
  for (int I = 0; I < xMaxChain && *Status == 2; ++I) {
    Type = xSuperType(Type);
    if (Type == nullptr) return;
    xDecodeTree(Name, Type, ClassMask, Result, Status, Limit);
  }
}

} // namespace

void xMonListIdNodeECSet(uint32_t ClassMask, xIdNode Scope, xIdNode Limit, int WithClassWords) {
  if (Scope == nullptr) return;
  Scope = xSearchScope(Scope, ClassMask);
  xListTree(ClassMask, Scope, Limit, WithClassWords);
  // Inherited declarations are added for variables, formal parameters and timers. The loop below
  // starts only from a process or service type, so a listing that stayed in a process ends after
  // its own tree.
  if ((ClassMask & (xECBit(xVariableEC) | xECBit(xFormalParameterEC) | xECBit(xTimerEC))) == 0)
    return;
  xIdNode Type = Scope;
  for (int I = 0; I < xMaxChain; ++I) {
    if (Type->EC != xProcessTypeEC && Type->EC != xServiceTypeEC) return;
    Type = xSuperType(Type);
    if (Type == nullptr) return;
    xListTree(ClassMask, Type, Limit, WithClassWords);
  }
}

// ---------------------------------------------------------------------------
// Reading names.

namespace {

// The entity class that a qualifier item's keyword names (with "type"
// after it when Type is set), or -1.
int xItemClass(int Token, bool Type) {
  switch (Token) {
    case xxSystem:
      return Type ? xSystemTypeEC : xSystemEC;
    case xxPackage:
      return xPackageEC;
    case xxBlock:
      return Type ? xBlockTypeEC : xBlockEC;
    case xxProcess:
      return Type ? xProcessTypeEC : xProcessEC;
    case xxService:
      return Type ? xServiceTypeEC : xServiceEC;
    case xxProcedure:
      return xProcedureEC;
    case xxOperator:
      return xOperatorEC;
    case xxSubstructure:
      return xSubstructureEC;
    default:
      return -1;
  }
}

bool xTypeable(int Token) {
  return Token == xxSystem || Token == xxBlock || Token == xxProcess || Token == xxService;
}

void xReportStatus(int Status, const char *Name) {
  if (Status == 1)
    xPrintf("Name was ambiguous: %s\n", Name);
  else
    xPrintf("Name was not found: %s\n", Name);
}

} // namespace

// Reads an entity name whose first token is already scanned, and gives null after printing a
// message when it fails. In "<<block B/process P>> X", B is searched from the root, P below B and
// X below P.
xIdNode xReadIdNodeInECSet(int FirstToken, char *Text, uint32_t ClassMask, xIdNode Scope,
                           xIdNode Limit) {
  bool Processes = xInMask(ClassMask, xProcessEC);
  int Token = FirstToken;
  // "Null" is the null process where processes are asked for. Elsewhere it is an ordinary name, so
  // an entity that is called Null can still be read.
  if (Token == xxNull) {
    if (Processes) return &xNullIdRec.Id;
    Token = xxId;
  }

  // An optional qualifier: "<<", items separated by "/", ">>".
  xIdNode PathEnd = nullptr;
  bool Opened = Token == xxQuaStart;
  if (Opened) Token = xScanToken(Text);
  // An item keyword starts a qualifier with or without "<<" before it. The class word, with "type"
  // when given, limits each search to that one class.
  while (xItemClass(Token, false) >= 0) {
    int Item = Token;
    bool Type = false;
    Token = xScanToken(Text);
    if (Token == xxType && xTypeable(Item)) {
      Type = true;
      Token = xScanToken(Text);
    }
    if (Token != xxId) {
      xPrintString("No name found\n");
      return nullptr;
    }
    xIdNode Found = nullptr;
    int Status = 2;
    xfDecodeId(Text, PathEnd != nullptr ? PathEnd : &xSymbolTableIdRec.Id,
               xECBit(static_cast<xEntityClassType>(xItemClass(Item, Type))), &Found, &Status,
               nullptr);
    // The search uses no Limit, but each item must resolve to exactly one node, because the next
    // item is looked up below it.
    if (Status != 0) {
      xReportStatus(Status, Text);
      return nullptr;
    }
    PathEnd = Found;
    Token = xScanToken(Text);
    if (Item == xxBlock && Token == xxColon) {
      // A block instance number: accepted and not used.
      xScanToken(Text);
      Token = xScanToken(Text);
    }
    if (Token != xxSlash) break;
    Token = xScanToken(Text);
  }
  if (Token == xxQuaEnd) Token = xScanToken(Text);

  // The environment is given back directly, without a search and without a test against Limit.
  if (Token == xxEnv && Processes) return &yEnvR_env.Id;
  if (Token == xxNull && !Processes) Token = xxId;
  if (Token != xxId) {
    xPrintString("No name found\n");
    return nullptr;
  }
  xIdNode Found = nullptr;
  int Status = 2;
  // A qualifier replaces the caller's Scope completely; it is not searched for inside that scope.
  xfDecodeId(Text, PathEnd != nullptr ? PathEnd : Scope, ClassMask, &Found, &Status, Limit);
  if (Status != 0) {
    xReportStatus(Status, Text);
    return nullptr;
  }
  return Found;
}

// Prompts for a name and reads it. Null with NothingGiven 1 means that the name was left out, and
// null with 0 means end of input or a failed reading, so callers that allow an empty answer need
// both results.
xIdNode xGetIdNodeInECSet(const char *Prompt, uint32_t ClassMask, xIdNode Scope, int *NothingGiven,
                          int EmptyAllowed, xIdNode Limit) {
  char Text[xTokenBufferSize];
  int Dummy = 0;
  if (NothingGiven == nullptr) NothingGiven = &Dummy;
  *NothingGiven = 0;
  int Token = xScanToken(Text);
  if (Token == xxEoF) return nullptr;
  // The first end of line only brings up the prompt; a second one is the answer. Kernel text has
  // nobody to ask, so there it ends the reading, and while an include file is read the prompt is
  // not printed.
  if (Token == xxEoln) {
    if (xReadingKernelText()) return nullptr;
    if (xSysD.IncludeFile == nullptr && Prompt != nullptr) xPrintString(Prompt);
    Token = xScanToken(Text);
  }
  for (;;) {
    if (Token == xxEoF || (Token == xxEoln && xReadingKernelText())) return nullptr;
    // The token is pushed back so that the caller still sees the end of the line.
    if (Token == xxEoln && EmptyAllowed) {
      *NothingGiven = 1;
      xUngetToken(Token, Text);
      return nullptr;
    }
    if (Token == xxMinus) {
      if (EmptyAllowed) {
        *NothingGiven = 1;
      } else {
        xPrintString("Default name not allowed\n");
      }
      return nullptr;
    }
    // A closing bracket belongs to the value around this name. It is pushed back for the reader of
    // that value.
    if (Token == xxRCurlyBracket) {
      *NothingGiven = 1;
      xUngetToken(Token, Text);
      return nullptr;
    }
    // "?", and an empty line where a name is required, list the possible names and ask again. The
    // listing uses the same mask, scope and Limit as the search that follows.
    if (Token != xxQuestionMark && Token != xxEoln) break;
    xMonListIdNodeECSet(ClassMask, Scope, Limit, 0);
    xPrintString(": ");
    if (Token == xxQuestionMark) xSkipLine();
    Token = xScanToken(Text);
  }
  return xReadIdNodeInECSet(Token, Text, ClassMask, Scope, Limit);
}

// ---------------------------------------------------------------------------
// Process instances and services.

xPrsNode xReadProcess(const char *Prompt, xIdNode *IdNodeRead, xIdNode Limit) {
  char Text[xTokenBufferSize];
  int Nothing = 0;
  xIdNode Node =
      xGetIdNodeInECSet(Prompt, xECBit(xProcessEC), &xSymbolTableIdRec.Id, &Nothing, 0, Limit);
  // Null as a process and a failed reading both return a null instance. The node stored here is
  // what lets xRead_SDL_PId tell them apart.
  if (IdNodeRead != nullptr) *IdNodeRead = Node;
  if (Node == nullptr || Node == &xNullIdRec.Id) return nullptr;
  auto *Prs = xDesc<xPrsIdStruct>(Node);
  xPrsNode First = Prs->ActivePrsList != nullptr ? *Prs->ActivePrsList : nullptr;
  if (First == nullptr) {
    xPrintString("No active instance\n");
    return nullptr;
  }
  // One token is read ahead to look for ":". Without it and with a single active instance, the
  // token belongs to the caller and is pushed back.
  int Token = xScanToken(Text);
  bool Colon = Token == xxColon;
  if (!Colon && First->NextPrs == nullptr) {
    xUngetToken(Token, Text);
    return First;
  }
  if (Colon) Token = xScanToken(Text);
  for (;;) {
    // With several instances the number is needed, but the colon is not: "P:2" and "P 2" both read
    // instance 2. An end of line in kernel text falls through to the error below instead of
    // prompting.
    if (Token == xxEoln && !xReadingKernelText()) {
      xPrintString(Colon ? "Instance number : "
                         : "More than one active instance\nInstance number : ");
    } else if (Token == xxQuestionMark) {
      for (xPrsNode P = First; P != nullptr; P = P->NextPrs)
        xPrintf("%d ", P->Self.LocalPId != nullptr ? P->Self.LocalPId->InstNr : 0);
      xPrintString(": ");
      xSkipLine();
    } else {
      break;
    }
    Token = xScanToken(Text);
  }
  int32_t Number;
  if (Token != xxId || !xScanDecimal(Text, &Number)) {
    xPrintString("Illegal instance number\n");
    return nullptr;
  }
  for (xPrsNode P = First; P != nullptr; P = P->NextPrs)
    if (P->Self.LocalPId != nullptr && P->Self.LocalPId->InstNr == Number) return P;
  xPrintString("Instance with specified number is not active\n");
  return nullptr;
}

xSrvNode xReadService(const char *Prompt, xIdNode *IdNodeRead, xPrsNode Instance, xIdNode Limit) {
  if (IdNodeRead != nullptr) *IdNodeRead = nullptr;
  if (Instance == nullptr || Instance->NameNode == nullptr) return nullptr;
  int Nothing = 0;
  // The search scope is the process that Instance runs, and an empty answer is allowed. The return
  // value is null both for that and for an unknown name.
  xIdNode Node =
      xGetIdNodeInECSet(Prompt, xECBit(xServiceEC), &Instance->NameNode->Id, &Nothing, 1, Limit);
  if (IdNodeRead != nullptr) *IdNodeRead = Node;
  if (Node == nullptr) return nullptr;
  for (xSrvNode S = Instance->SrvList; S != nullptr; S = S->NextSrv)
    if (xNode(S->NameNode) == Node) return S;
  // A service of the process that the instance no longer holds has stopped.
  xPrintString("Service is stopped\n");
  return nullptr;
}

// ---------------------------------------------------------------------------
// Writing entity names.

int xNeedsQualifier(xIdNode Node) {
  // A nameless node never needs a qualifier, and the comparison in xHasSameNamedEntity relies on
  // Node having a name.
  if (Node == nullptr || Node->Name == nullptr) return 0;
  // Traces ask for every signal and instance they print: the answer is kept
  // until the symbol tree changes.
  static std::unordered_map<xIdNode, bool> &Known = *new std::unordered_map<xIdNode, bool>;
  static uint32_t KnownGeneration = 0;
  if (KnownGeneration != xSymbolTreeGeneration) {
    Known.clear();
    KnownGeneration = xSymbolTreeGeneration;
  }
  auto It = Known.find(Node);
  if (It == Known.end())
    It = Known.emplace(Node, xHasSameNamedEntity(Node, &xSymbolTableIdRec.Id)).first;
  return It->second ? 1 : 0;
}

// Writes the enclosing scopes of Node, without its own name, into the shared entity name buffer.
// The text lasts until the next call that writes a name, and it is empty when no ancestor
// qualifies.
char *xGetQualifier(xIdNode Node, int BlockInstanceIndex) {
  char *Buffer = xSysD.EntityNameBuffer;
  Buffer[0] = '\0';
  if (Node == nullptr) return Buffer;
  // The ancestors below the root, innermost first.
  constexpr int MaxDepth = 64;
  xIdNode Path[MaxDepth];
  int InstanceOf[MaxDepth];
  int Depth = 0;
  // The root is left out, and beyond 64 levels the outermost ancestors are dropped.
  for (xIdNode P = Node->Parent; P != nullptr && P != &xSymbolTableIdRec.Id && Depth < MaxDepth;
       P = P->Parent)
    Path[Depth++] = P;
  // Block instance numbers, split from the inside out.
  unsigned Index = BlockInstanceIndex > 0 ? static_cast<unsigned>(BlockInstanceIndex) : 0u;
  for (int I = 0; I < Depth; ++I) {
    InstanceOf[I] = 0;
    if (Path[I]->EC != xBlockEC) continue;
    int Count = xDesc<xBlockIdStruct>(Path[I])->NumberOfInst;
    if (Count > 1) {
      // The index is taken apart like a number with mixed digits, the innermost block first. With
      // index 4, an inner block of 3 instances gets 4 % 3 + 1 = 2 and leaves 1, and an outer block
      // of 2 gets 1 % 2 + 1 = 2.
      InstanceOf[I] = static_cast<int>(Index % static_cast<unsigned>(Count)) + 1;
      Index /= static_cast<unsigned>(Count);
    }
  }
  int Written = 0;
  for (int I = Depth - 1; I >= 0; --I) {
    xIdNode P = Path[I];
    // The system is written only as the direct parent. An entity in a block of the system is
    // qualified by the block alone.
    if (!xQualifierClass(P->EC) && !(P->EC == xSystemEC && I == 0)) continue;
    xSafeStrcat(Buffer, Written == 0 ? "<<" : "/");
    xSafeStrcat(Buffer, xClassWord(P->EC));
    xSafeStrcat(Buffer, " ");
    xSafeStrcat(Buffer, P->Name != nullptr ? P->Name : "");
    if (InstanceOf[I] > 0) {
      char Number[16];
      snprintf(Number, sizeof Number, ":%d", InstanceOf[I]);
      xSafeStrcat(Buffer, Number);
    }
    ++Written;
  }
  if (Written > 0) xSafeStrcat(Buffer, ">>");
  return Buffer;
}

char *xWriteEntity(xIdNode Node) {
  char *Buffer = xSysD.EntityNameBuffer;
  Buffer[0] = '\0';
  if (Node == nullptr) return Buffer;
  if (!xNeverQualified(Node->EC) && xNeedsQualifier(Node)) {
    // The qualifier lands in the same buffer that Buffer points to, and the name is appended after
    // it. Index 0 selects the first instance of every replicated block on the way.
    xGetQualifier(Node, 0);
    if (Buffer[0] != '\0') xSafeStrcat(Buffer, " ");
  }
  xSafeStrcat(Buffer, Node->Name != nullptr ? Node->Name : "");
  return Buffer;
}

// Gives the procedure's name with its recursion depth. When P calls Q and Q calls P again, the
// inner frame of P is written with ":2" and the outer one with ":1".
char *xPrdInstance(xPrdNode Frame) {
  if (Frame == nullptr || Frame->NameNode == nullptr) return xWriteEntity(nullptr);
  int Depth = 1;
  int Steps = 0;
  // The step count ends the walk even if the chain of callers should run in a circle.
  for (xPrdNode F = Frame->DynamicFather; F != nullptr && Steps < 100000;
       F = F->DynamicFather, ++Steps)
    if (F->NameNode == Frame->NameNode) ++Depth;
  char *Text = xWriteEntity(xNode(Frame->NameNode));
  char Number[16];
  snprintf(Number, sizeof Number, ":%d", Depth);
  xSafeStrcat(Text, Number);
  return Text;
}

// The qualifier that the text of a PId of P carries: that of P's process
// when its name is not unique, for the block instance P belongs to.
static const char *xPIdQualifier(xPrsNode P) {
  if (P == nullptr || P->NameNode == nullptr) return "";
  xIdNode Node = xNode(P->NameNode);
  if (!xNeedsQualifier(Node)) return "";
  // BlockInstNumber counts from 1 and xGetQualifier expects an index from 0. Numbers of 0 or less
  // are taken as the first instance.
  return xGetQualifier(Node, P->BlockInstNumber > 0 ? P->BlockInstNumber - 1 : 0);
}

// The hook is set while static objects are initialised. The comma expression gives the constant
// its value, so the assignment can stand in an initialiser.
[[maybe_unused]] static const bool xPIdQualifierInstalled =
    (xPIdQualifierHook = xPIdQualifier, true);
