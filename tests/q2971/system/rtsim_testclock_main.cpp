// xchrig_rtsim on the test seam's clock, for the tests of the model's
// timers against running time: the clock reads 1000 at start, and a wait
// that would block until a reading moves the clock there at once, so a
// pending timer falls due without the test waiting for it.
#include "kernel/krnsdl.h"
#include "kernel/settings.h"

namespace {

int32_t TestClock = 1000;

SDL_Time ReadTestClock() { return SDL_Time{TestClock, 0}; }

void TestClockWaited(SDL_Time Reading) { TestClock = Reading.s; }

} // namespace

int main(int argc, char **argv) {
  xUseSettings(xSettingsRtsim());
  xSetClockSource(ReadTestClock);
  xSetClockWaiter(TestClockWaited);
  xMainInit(argc, argv);
  xMainLoop();
}
