// The input scanner and name lookup: everything the monitor reads, and every
// text the kernel reads (broker texts, test-suite replies), is cut into
// tokens here; names are matched (possibly abbreviated) against the symbol
// tree.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kernel/krnsdl.h"

// Token codes.
enum xxToken : int {
  xxId = 0,
  xxString = 1,
  xxASN1String = 2,
  xxSlash = 3,
  xxColon = 4,
  xxMinus = 5,
  xxPlus = 6,
  xxStar = 7,
  xxComma = 8,
  xxSemicolon = 9,
  xxArrowHead = 10,
  xxLPar = 11,
  xxRPar = 12,
  xxLParDot = 13,
  xxRParDot = 14,
  xxLParColon = 15,
  xxRParColon = 16,
  xxDot = 17,
  xxLBracket = 18,
  xxRBracket = 19,
  xxLCurlyBracket = 20,
  xxRCurlyBracket = 21,
  xxAt = 22,
  xxQuaStart = 23,
  xxQuaEnd = 24,
  xxLT = 25,
  xxLE = 26,
  xxGT = 27,
  xxGE = 28,
  xxEQ = 29,
  xxNE = 30,
  xxQuestionMark = 31,
  xxQuestionMarks = 32,
  xxExclMark = 33,
  xxArrow = 34,
  xxStarArrow = 35,
  xxSystem = 36,
  xxPackage = 37,
  xxBlock = 38,
  xxProcess = 39,
  xxService = 40,
  xxProcedure = 41,
  xxOperator = 42,
  xxSubstructure = 43,
  xxChannel = 44,
  xxSignalroute = 45,
  xxType = 46,
  xxNull = 47,
  xxEnv = 48,
  xxSelf = 49,
  xxParent = 50,
  xxOffspring = 51,
  xxSender = 52,
  xxEoln = 53,
  xxEoF = 54,
  xxErrorToken = 55
};

// Size of token buffers: a token is at most one line.
enum { xTokenBufferSize = 5002 };

// Class masks: bit n stands for entity class n.
constexpr uint32_t xECBit(xEntityClassType EC) { return 1u << static_cast<unsigned>(EC); }

extern int xScanTokenSkipsEoln;

int xNextInputChar();
int xScanToken(char *Buffer);
void xUngetToken(int Token, const char *Buffer);
void xSkipLine();
int xScanS(char *Buffer);
int xPromptQuestionMark(const char *Prompt, const char *Help, char *Buffer);
int xfEqualIdString(const char *Input, const char *EntityName);

// Reading from a text given by the kernel (a broker message, a test-suite
// reply) instead of the monitor line: the line and scan position are saved
// and restored by the pair; end of the text is end of input.
void xBeginTextInput(const char *Text);
void xEndTextInput();
bool xReadingKernelText();

xIdNode xGetIdNodeInECSet(const char *Prompt, uint32_t ClassMask, xIdNode Scope, int *NothingGiven,
                          int EmptyAllowed, xIdNode Limit);
xIdNode xReadIdNodeInECSet(int FirstToken, char *Text, uint32_t ClassMask, xIdNode Scope,
                           xIdNode Limit);
// Status: 0 found, 1 ambiguous, 2 not found.
void xfDecodeId(const char *Name, xIdNode Scope, uint32_t ClassMask, xIdNode *Result, int *Status,
                xIdNode Limit);
void xOneLevelDecodeId(const char *Name, xIdNode Scope, uint32_t ClassMask, xIdNode *Result,
                       int *Status, xIdNode Limit);
int xCheckLimId(xIdNode Node, uint32_t ClassMask, xIdNode Limit);
void xMonListIdNodeECSet(uint32_t ClassMask, xIdNode Scope, xIdNode Limit, int WithClassWords);

xPrsNode xReadProcess(const char *Prompt, xIdNode *IdNodeRead, xIdNode Limit);
// The instance's service named on the line; a service of its process that it
// no longer holds prints "Service is stopped" and gives none.
xSrvNode xReadService(const char *Prompt, xIdNode *IdNodeRead, xPrsNode Instance, xIdNode Limit);

char *xWriteEntity(xIdNode Node);
char *xGetQualifier(xIdNode Node, int BlockInstanceIndex);
int xNeedsQualifier(xIdNode Node);
char *xPrdInstance(xPrdNode Frame);

int xGetFileName(const char *Help, char *Buffer);
int xGetAndOpenFile(FILE **File, int ForReading, char *NameBuffer, const char *Extension);
int xReadInstanceNumber(const char *Prompt, int *Number, int *None);
int xReadEntryNumber(const char *Prompt, int *Number, int Highest);

// The decimal number at the start of Text as "%d" reads it (leading blanks,
// an optional sign, digits; what follows is ignored). 0 when there is none
// or it does not fit in 32 bits.
int xScanDecimal(const char *Text, int32_t *Value);
