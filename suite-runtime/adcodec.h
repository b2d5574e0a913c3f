// The generic adaptation layer for a codec that encodes a value for a PCO and decodes a received
// one by walking the value's type, one hook per ASN.1 kind. Every delivered hook does nothing;
// a codec plugs in by replacing entries of AdKindHooks and AdStructHooks. The suites send and
// receive through the bit-text codec instead, and AdDecode and AdResetPCO return at once while
// NEWDECODE is set.
#pragma once

#include "suite-runtime/vc.h"

// The value passed to a kind's encode hook (with its text for the string kinds and ENUMERATED,
// the literal's name) and the encoding length of its type.
using AdEncodeHook = void (*)(int pco, VcValue *value, const char *text, int length);
using AdDecodeHook = void (*)(int pco);

struct AdKindHook {
  int code;               // base-type code
  const char *encodeName; // "BOOLEAN_encode" ...
  AdEncodeHook encode;
  const char *decodeName;
  AdDecodeHook decode;
};
extern AdKindHook AdKindHooks[];
extern const int AdKindHookCount;

struct AdStructHooks {
  void (*pre_struct_encode)(int pco);
  void (*post_struct_encode)(int pco, const char *name);
  void (*pre_list_encode)(int pco);
  void (*post_list_encode)(int pco, const char *name);
  void (*pre_struct_decode)(int pco);
  void (*post_struct_decode)(int pco);
  void (*pre_list_decode)(int pco);
  void (*post_list_decode)(int pco);
  int (*AdResetPco)(int pco);
  int (*AdReceivedOnPco)(int pco);
  int (*AdOtherwise)(int pco);
  int (*AdEndOfSEQUENCE)(int pco);
  int (*AdEndOfSEQUENCEOF)(int pco);
};
extern AdStructHooks AdHooks;

extern int NEWDECODE;
extern VcValue *AdEncodeValue;
extern VcValue *AdDecodeValue;

int AdEncode(int pco, VcValue *value);
int AdDecode(int descriptor, VcValue *value);
int AdResetPCO(int descriptor, int flag);
int Encode(int pco, VcValue *value);
int AdEncodeBuiltin(int pco, VcValue *value, const char *name);
VcValue *Decode(int pco, VcValue *templateValue);
VcValue *AdDecodeBuiltin(int pco, VcValue *templateValue, const char *name);
