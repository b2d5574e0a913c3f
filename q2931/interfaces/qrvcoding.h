// Package QRVCoding: the two operators that would convert between a GFP
// remote-operation component and the octets of a FACILITY element. They do
// no coding: APDUEncode gives the empty octet string and PartialAPDUDecode
// the default partial APDU (an incomplete invoke without invoke id).
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/interfaces/gfpapdu.h"
#include "q2931/types/appq2931ss.h"
#include "kernel/layer/sortfamily.h"

extern xPackageIdStruct yPacR_QRVCoding;

// The sort that carries the operators: an enumeration without literals.
typedef SDL_Integer z_QRVCoding_0_apducoding;
extern xSortIdStruct ySrtR_z_QRVCoding_0_apducoding;
z_QRVCoding_0_apducoding *yDef_z_QRVCoding_0_apducoding(z_QRVCoding_0_apducoding *Target);

// Operator frames: the operand, the address of the caller's result and,
// for PartialAPDUDecode, the local part.
struct yVDef_z_QRVCoding_05_partialapdudecode {
  xPrdStruct Head;
  z_AppQ2931ss_2T_gfpdata oct;
  z_GFPAPDU_0K_partialapdu *Result;
  z_GFPAPDU_0K_partialapdu part;
};
struct yVDef_z_QRVCoding_06_apduencode {
  xPrdStruct Head;
  z_GFPAPDU_0A_apdu apdu;
  z_AppQ2931ss_2T_gfpdata *Result;
};

extern xPrdIdStruct yPrdR_z_QRVCoding_05_partialapdudecode;
extern xPrdIdStruct yPrdR_z_QRVCoding_06_apduencode;
YPRD_FUNCTION(z_QRVCoding_05_partialapdudecode);
YPRD_FUNCTION(z_QRVCoding_06_apduencode);
const char *yRef_z_QRVCoding_05_partialapdudecode(int Symbol, int *Kind);
const char *yRef_z_QRVCoding_06_apduencode(int Symbol, int *Kind);

void yInit_qrvcoding();
