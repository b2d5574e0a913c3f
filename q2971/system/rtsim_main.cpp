// Entry of the real-time Q.2971 simulator: the model's time is the running
// seconds since start-up, the environment's signals go through the broker,
// and the arguments are the broker start-up's.
#include "kernel/krnsdl.h"
#include "kernel/settings.h"

int main(int argc, char **argv) {
  xUseSettings(xSettingsRtsim());
  xMainInit(argc, argv);
  xMainLoop();
}
