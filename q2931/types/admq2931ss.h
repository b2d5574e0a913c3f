// Package AdmQ2931ss: the configuration with which the network element
// manager initialises a trunk, and the trunk number.
#pragma once

#include "kernel/layer/sortfamily.h"

extern xPackageIdStruct yPacR_AdmQ2931ss;

// ---------------------------------------------------------------------------
// Value types: enumerations and tag sorts with their literals (positions),
// syntypes, structs, choices and list sorts.

typedef SDL_Integer z_AdmQ2931ss_0_typeofreferencepoint;
enum : SDL_Integer {
  z_AdmQ2931ss_00_tbrefpoint = 0,
  z_AdmQ2931ss_01_sbrefpoint = 1,
};
typedef SDL_Integer z_AdmQ2931ss_1_supportedprotocol;
enum : SDL_Integer {
  z_AdmQ2931ss_10_q2931supported = 0,
  z_AdmQ2931ss_11_q2971supported = 1,
};
typedef SDL_Integer z_AdmQ2931ss_3_trunknumber;
struct z_AdmQ2931ss_2_inittrunkconfig {
  z_AdmQ2931ss_3_trunknumber trunkNumber;
  z_AdmQ2931ss_0_typeofreferencepoint typeOfRP;
  z_AdmQ2931ss_1_supportedprotocol supportedProtocol;
};

// ---------------------------------------------------------------------------
// Descriptors and operators, in the order of registration.

YENUM_OPS_DECL(z_AdmQ2931ss, z_AdmQ2931ss_0_typeofreferencepoint, 0E, 0F, 0G, 0H, 0I)
YENUM_OPS_DECL(z_AdmQ2931ss, z_AdmQ2931ss_1_supportedprotocol, 1E, 1F, 1G, 1H, 1I)
YSTRUCT_DECL(z_AdmQ2931ss_2_inittrunkconfig)
z_AdmQ2931ss_2_inittrunkconfig yMake_z_AdmQ2931ss_2_inittrunkconfig(
    z_AdmQ2931ss_3_trunknumber trunkNumber, z_AdmQ2931ss_0_typeofreferencepoint typeOfRP,
    z_AdmQ2931ss_1_supportedprotocol supportedProtocol);
extern xSortIdStruct ySrtR_z_AdmQ2931ss_3_trunknumber;

void yInit_admq2931ss();
