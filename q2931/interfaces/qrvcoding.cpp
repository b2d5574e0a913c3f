// Package QRVCoding: its sort, the two operator bodies on the shared layer,
// their descriptors and the initialiser.
#include "q2931/interfaces/qrvcoding.h"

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
// result.

YPRD_FUNCTION(z_QRVCoding_05_partialapdudecode) {
  YPRD_BEGIN(yVDef_z_QRVCoding_05_partialapdudecode)
  // The octets are not read: every decoding is the default partial APDU.
  yDef_z_GFPAPDU_0K_partialapdu(&yPrdVarP->part);
  XSYMBOL(1, RETURN)
  yAss_z_GFPAPDU_0K_partialapdu(yPrdVarP->Result, yPrdVarP->part, 0);
  XRETURN;
  YPRD_END
}

YPRD_FUNCTION(z_QRVCoding_06_apduencode) {
  YPRD_BEGIN(yVDef_z_QRVCoding_06_apduencode)
  // The component is not read: every encoding is the empty octet string.
  XSYMBOL(1, RETURN)
  xAss_SDL_Bit_String(yPrdVarP->Result, z_AppQ2931ss_2W_emptygfpdata, 0);
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// Descriptors.

YPROCEDURE(z_QRVCoding_05_partialapdudecode, "PartialAPDUDecode", YPACKAGE,
           yVDef_z_QRVCoding_05_partialapdudecode, z_QRVCoding_05_partialapdudecode,
           {.IsOperator = true})
YPROCEDURE(z_QRVCoding_06_apduencode, "APDUEncode", YPACKAGE, yVDef_z_QRVCoding_06_apduencode,
           z_QRVCoding_06_apduencode, {.IsOperator = true})

#define yDECODE yPrdR_z_QRVCoding_05_partialapdudecode
#define yDECODE_F yVDef_z_QRVCoding_05_partialapdudecode
#define yENCODE yPrdR_z_QRVCoding_06_apduencode
#define yENCODE_F yVDef_z_QRVCoding_06_apduencode
static std::array yVarR_z_QRVCoding_05 = {
    YPARAMETER(yDECODE, "oct", yDECODE_F, oct, ySrtR_z_AppQ2931ss_2T_gfpdata),
    YINOUT(yDECODE, "OperatorResult!", yDECODE_F, Result, ySrtR_z_GFPAPDU_0K_partialapdu),
    YVARIABLE(yDECODE, "part", yDECODE_F, part, ySrtR_z_GFPAPDU_0K_partialapdu)};
static std::array yVarR_z_QRVCoding_06 = {
    YPARAMETER(yENCODE, "apdu", yENCODE_F, apdu, ySrtR_z_GFPAPDU_0A_apdu),
    YINOUT(yENCODE, "OperatorResult!", yENCODE_F, Result, ySrtR_z_AppQ2931ss_2T_gfpdata)};

void yInit_qrvcoding() {
  static int32_t Done = 0;
  if (Done) return;
  Done = 1;
  xRegister(yPacR_QRVCoding);
  yInit_appq2931ss();
  yInit_gfpapdu();
  xRegister(ySrtR_z_QRVCoding_0_apducoding, yDECODE, yVarR_z_QRVCoding_05, yENCODE,
            yVarR_z_QRVCoding_06);
}
