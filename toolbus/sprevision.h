// Which revision of the broker client this build is.
//
// The programs carry three revisions of the client; they differ in discovery, the hello, the
// connection attempts, the kind check and a few functions. One source serves all three: the
// build compiles it once per revision with QRV_TOOLBUS_REVISION set (toolbus/CMakeLists.txt
// makes one library target per revision). A compile-time choice rather than a run-time setting,
// because each program carries exactly one revision all its life, and the functions a revision
// lacks are then absent at link time instead of present and refusing.
#pragma once

#define SP_REV_SIMULATOR 1 // xchrig_sim, termrig_sim
#define SP_REV_SUITE 2     // Suite_Exchange, Suite_Endpt
#define SP_REV_OLD 3       // xchrig_envsim, xchrig_rtsim, dunemodule

#ifndef QRV_TOOLBUS_REVISION
#error "QRV_TOOLBUS_REVISION must be set by the library target (1, 2 or 3)"
#endif

inline constexpr int SPRevision = QRV_TOOLBUS_REVISION;
