// Package QRVCoding: its sort, the two operator bodies on the shared layer,
// their descriptors and the initialiser.
#include "q2931/system/qrvcoding.h"

#include <cstddef>
#include <iterator>

#include "kernel/krnstr.h"

xPackageIdStruct yPacR_QRVCoding = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "QRVCoding"}};
#define YPACKAGE yPacR_QRVCoding

xSortFamily yFam_z_QRVCoding_0_apducoding = {.File = __FILE__, .Line = __LINE__};
xSortIdStruct ySrtR_z_QRVCoding_0_apducoding = {
    .Id = {.EC = xSortEC, .Parent = &YPACKAGE.Id, .Name = "APDUCoding"},
    .SortSize = sizeof(z_QRVCoding_0_apducoding),
    .SortType = xEnum,
    .Family = &yFam_z_QRVCoding_0_apducoding};

z_QRVCoding_0_apducoding *yDef_z_QRVCoding_0_apducoding(z_QRVCoding_0_apducoding *Target) {
  *Target = 0;
  return Target;
}

// ---------------------------------------------------------------------------
// Operator bodies. Each has a start symbol and a return symbol (1); the
// monitor may stop before the return and resumes there with the same
// result. A restart address outside the body's symbols returns at once.
// Both symbols refer to the line of the body's symbol table.

// The end of an operator body: unlike the shared layer's YPRD_END, an
// unknown restart address is no fault here but returns at once.
#define YOPERATOR_END                                                                              \
  default:                                                                                         \
    return 0;                                                                                      \
    }                                                                                              \
  yl_suspend:                                                                                      \
    return 1;

static const xSymbolRefEntry yRefDecode[] = {{0, __LINE__}, {23, __LINE__}};
YPRD_FUNCTION(z_QRVCoding_05_partialapdudecode) {
  YPRD_BEGIN(yVDef_z_QRVCoding_05_partialapdudecode)
  // The octets are not read: every decoding is the default partial APDU.
  yDef_z_GFPAPDU_0K_partialapdu(&yPrdVarP->part);
  XSYMBOL(1)
  yAss_z_GFPAPDU_0K_partialapdu(yPrdVarP->Result, yPrdVarP->part, 0);
  XRETURN;
  YOPERATOR_END
}

static const xSymbolRefEntry yRefEncode[] = {{0, __LINE__}, {23, __LINE__}};
YPRD_FUNCTION(z_QRVCoding_06_apduencode) {
  YPRD_BEGIN(yVDef_z_QRVCoding_06_apduencode)
  // The component is not read: every encoding is the empty octet string.
  XSYMBOL(1)
  xAss_SDL_Bit_String(yPrdVarP->Result, z_AppQ2931ss_2W_emptygfpdata, 0);
  XRETURN;
  YOPERATOR_END
}

const char *yRef_z_QRVCoding_05_partialapdudecode(int Symbol, int *Kind) {
  return xTextSymbolRef(__FILE__, yRefDecode, static_cast<int>(std::size(yRefDecode)), Symbol,
                        Kind);
}
const char *yRef_z_QRVCoding_06_apduencode(int Symbol, int *Kind) {
  return xTextSymbolRef(__FILE__, yRefEncode, static_cast<int>(std::size(yRefEncode)), Symbol,
                        Kind);
}

// ---------------------------------------------------------------------------
// Descriptors.

static xPrdNode yAvail_z_QRVCoding_05_partialapdudecode = nullptr;
static xPrdNode yAvail_z_QRVCoding_06_apduencode = nullptr;
static int32_t yCov_z_QRVCoding_05_partialapdudecode[2];
static int32_t yCov_z_QRVCoding_06_apduencode[2];

xPrdIdStruct yPrdR_z_QRVCoding_05_partialapdudecode = {
    .Id = {.EC = xOperatorEC, .Parent = &YPACKAGE.Id, .Name = "PartialAPDUDecode"},
    .Assoc_Function = z_QRVCoding_05_partialapdudecode,
    .VarSize = sizeof(yVDef_z_QRVCoding_05_partialapdudecode),
    .AvailPrdList = &yAvail_z_QRVCoding_05_partialapdudecode,
    .yRef = yRef_z_QRVCoding_05_partialapdudecode,
    .MaxSymbolNumber = 1,
    .CoverageArray = yCov_z_QRVCoding_05_partialapdudecode};
xPrdIdStruct yPrdR_z_QRVCoding_06_apduencode = {
    .Id = {.EC = xOperatorEC, .Parent = &YPACKAGE.Id, .Name = "APDUEncode"},
    .Assoc_Function = z_QRVCoding_06_apduencode,
    .VarSize = sizeof(yVDef_z_QRVCoding_06_apduencode),
    .AvailPrdList = &yAvail_z_QRVCoding_06_apduencode,
    .yRef = yRef_z_QRVCoding_06_apduencode,
    .MaxSymbolNumber = 1,
    .CoverageArray = yCov_z_QRVCoding_06_apduencode};

#define YOPERAND(Prd, Frame, Class, Text, Sort, Field, Address)                                    \
  xVarIdStruct {                                                                                   \
    .Id = {.EC = Class, .Parent = &Prd.Id, .Name = Text}, .TypeNode = &(Sort),                     \
    .Offset = offsetof(Frame, Field), .IsAddress = Address                                         \
  }
static xVarIdStruct yVarR_z_QRVCoding_05[] = {
    YOPERAND(yPrdR_z_QRVCoding_05_partialapdudecode, yVDef_z_QRVCoding_05_partialapdudecode,
             xFormalParameterEC, "oct", ySrtR_z_AppQ2931ss_2T_gfpdata, oct, 0),
    YOPERAND(yPrdR_z_QRVCoding_05_partialapdudecode, yVDef_z_QRVCoding_05_partialapdudecode,
             xFormalParameterEC, "OperatorResult!", ySrtR_z_GFPAPDU_0K_partialapdu, Result, 1),
    YOPERAND(yPrdR_z_QRVCoding_05_partialapdudecode, yVDef_z_QRVCoding_05_partialapdudecode,
             xVariableEC, "part", ySrtR_z_GFPAPDU_0K_partialapdu, part, 0),
};
static xVarIdStruct yVarR_z_QRVCoding_06[] = {
    YOPERAND(yPrdR_z_QRVCoding_06_apduencode, yVDef_z_QRVCoding_06_apduencode, xFormalParameterEC,
             "apdu", ySrtR_z_GFPAPDU_0A_apdu, apdu, 0),
    YOPERAND(yPrdR_z_QRVCoding_06_apduencode, yVDef_z_QRVCoding_06_apduencode, xFormalParameterEC,
             "OperatorResult!", ySrtR_z_AppQ2931ss_2T_gfpdata, Result, 1),
};

void yInit_qrvcoding() {
  static int32_t Done = 0;
  if (Done)
    return;
  Done = 1;
  xInsertIdNode(&yPacR_QRVCoding.Id);
  yInit_appq2931ss();
  yInit_gfpapdu();
  xInsertIdNode(&ySrtR_z_QRVCoding_0_apducoding.Id);
  xInsertIdNode(&yPrdR_z_QRVCoding_05_partialapdudecode.Id);
  for (xVarIdStruct &V : yVarR_z_QRVCoding_05)
    xInsertIdNode(&V.Id);
  xInsertIdNode(&yPrdR_z_QRVCoding_06_apduencode.Id);
  for (xVarIdStruct &V : yVarR_z_QRVCoding_06)
    xInsertIdNode(&V.Id);
}
