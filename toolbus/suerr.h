// Error texts of the support library: system error numbers and the tool suite's error codes.
#pragma once

#include "toolbus/sprevision.h"

// The system's text for numbers from 1 to the last system error number, otherwise "unknown error".
const char *SUGetOSErrorString(int errorNumber);

#if QRV_TOOLBUS_REVISION != SP_REV_OLD
// The text of the tool suite's error code (compared as 16-bit numbers), otherwise
// "No explanation available for error code <code>" in a static buffer.
const char *SUGetErrorString(int code);
#endif
