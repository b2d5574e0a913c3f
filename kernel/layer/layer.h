// The unit layer: what every process type, procedure, operator, service and
// sort of a system is written on.
#pragma once

#include "kernel/krnos.h"
#include "kernel/krnpred.h"
#include "kernel/krnsdl.h"
#include "kernel/krntime.h"
#include "kernel/layer/actions.h"
#include "kernel/layer/body.h"
#include "kernel/layer/declare.h"
#include "kernel/layer/sortfamily.h"
#include "kernel/layer/symbols.h"
