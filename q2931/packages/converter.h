// The SAAL converter Converter_BT of block type SAAL_BT: it stands between
// the tester's points of control and observation L0, L1, L2 and the
// coordination of each trunk, relays the AAL primitives both ways and turns
// the octets of a message into its bit text and back.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/types/admq2931ss.h"
#include "q2931/interfaces/intq2931ss.h"
#include "q2931/interfaces/q2931ss.h"
#include "q2931/interfaces/saal.h"
#include "q2931/interfaces/admsaalinterface.h"
#include "q2931/interfaces/q2931ssinterface.h"
#include "q2931/interfaces/saalinterface.h"
#include "q2931/interfaces/valuesignals.h"

// Its two dictionaries: the coordination of each PCO and the PCO of each
// coordination (general arrays with NULL and the empty name as defaults).
YGARRAY_TYPES(z_Q2931ssTypes_00CB2_pcotopiddict, z_SAAL_1_pconame, SDL_PId)
YGARRAY_DECL(z_Q2931ssTypes_00CB2_pcotopiddict, z_SAAL_1_pconame, SDL_PId)
YGARRAY_TYPES(z_Q2931ssTypes_00CB3_pidtopcodict, SDL_PId, z_SAAL_1_pconame)
YGARRAY_DECL(z_Q2931ssTypes_00CB3_pidtopcodict, SDL_PId, z_SAAL_1_pconame)

struct yVDef_z_Q2931ssTypes_00CB_converter_bt {
  xPrsStruct Head;
  z_Q2931ssTypes_00CB2_pcotopiddict pcoDict;
  z_Q2931ssTypes_00CB3_pidtopcodict q2931ssDict;
  SDL_PId q2931sspid;
  z_AdmQ2931ss_2_inittrunkconfig config;
  SDL_PId nempid;
  z_Q2931ss_0_aaldata data;
  z_SAAL_1_pconame pco;
  z_SAAL_0_pcocont pcocont;
  // Not variables of the diagram: the value a decision was taken on, and
  // where the two conversions leave their results until the transition
  // assigns them.
  z_SAAL_1_pconame Question;
  z_AdmQ2931ss_3_trunknumber Trunk;
  z_SAAL_2_pducontents Converted;
  z_Q2931ss_0_aaldata ConvertedData;
};

// AALDataToPDUContent(data, in/out pdu).
struct yVDef_z_Q2931ssTypes_00CB0_aaldatatopducontent {
  xPrdStruct Head;
  z_Q2931ss_0_aaldata data;
  z_SAAL_2_pducontents *pdu;
  z_IntQ2931ss_C_aalbitdata bitdata;
  SDL_Integer index;
  // The storage reserved for pdu while it grows (see the body).
  SDL_Charstring Reserved;
  SDL_Integer ReservedSize;
  SDL_Integer Written;
};
// PDUContentToAALData(pdu) -> AALData.
struct yVDef_z_Q2931ssTypes_00CB1_pducontenttoaaldata {
  xPrdStruct Head;
  z_SAAL_2_pducontents pdu;
  z_Q2931ss_0_aaldata *Result; // ProcedureResult!
  z_IntQ2931ss_C_aalbitdata bitdata;
  SDL_Integer index;
  SDL_Boolean bitdataset;
  // The storage reserved for bitdata while it grows.
  unsigned char *Reserved;
  SDL_Integer ReservedSize;
};

// The signals of its gates in gate order: L0g (and L1g, L2g), Q2931ss_GT,
// NEM.
YUNIT(Prs, z_Q2931ssTypes_00CB_converter_bt, ySigR_z_SAALInterface_1_aal_est_in,
      ySigR_z_SAALInterface_4_aal_rel_in, ySigR_z_SAALInterface_6_dss2_pdu, yValueIndications,
      ySigR_z_Q2931ssInterface_01_aal_establish_req, ySigR_z_Q2931ssInterface_04_aal_release_req,
      ySigR_z_Q2931ssInterface_07_aal_data_req, ySigR_z_Q2931ssInterface_08_aal_unidata_req,
      yValueRequests, ySigR_z_AdmSAALInterface_0_init_saal_req,
      ySigR_z_AdmSAALInterface_2_init_q2931ss_notify)
extern xStateIdStruct yStaR_z_Q2931ssTypes_00CB_converter_bt_Idle,
    yStaR_z_Q2931ssTypes_00CB_converter_bt_AwaitSAALNotify;
YPROCESS_TYPE_DECL(z_Q2931ssTypes_00CB_converter_bt, yVDef_z_Q2931ssTypes_00CB_converter_bt,
                   yPAD_z_Q2931ssTypes_00CB_converter_bt,
                   YSTATES(yStaR_z_Q2931ssTypes_00CB_converter_bt_Idle,
                           yStaR_z_Q2931ssTypes_00CB_converter_bt_AwaitSAALNotify))
// Its start-up signal, which an instance set of the type is created with.
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00CB_converter_bt;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_00CB0_aaldatatopducontent;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_00CB1_pducontenttoaaldata;

enum {
  z_Q2931ssTypes_00CB_converter_bt_Idle = 1,
  z_Q2931ssTypes_00CB_converter_bt_AwaitSAALNotify = 2
};

// Frames of the two conversions for a call: of the octets Data into *Pdu,
// and of the bit text Pdu into *Result.
xPrdNode yFrame_z_Q2931ssTypes_00CB0_aaldatatopducontent(const z_Q2931ss_0_aaldata &Data,
                                                         z_SAAL_2_pducontents *Pdu);
xPrdNode yFrame_z_Q2931ssTypes_00CB1_pducontenttoaaldata(z_SAAL_2_pducontents Pdu,
                                                         z_Q2931ss_0_aaldata *Result);

// The process type with its start-up signal and its subtree, in the
// package's order of insertion.
extern const xNodeList yTree_z_Q2931ssTypes_00CB_converter_bt;
