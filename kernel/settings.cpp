// The kernel's settings and presets, and the clock that they choose.
#include "kernel/settings.h"

#include <climits>
#include <ctime>

#include "kernel/krnpred.h"
#include "kernel/krntime.h"

namespace {

constexpr const char kKernel211[] = "Kernel for QRV C Code Generated programs, version 2.11";
constexpr const char kKernel202[] = "Kernel for QRV C Code Generated programs, version 2.02";

constexpr xKernelSettings kQ2931 = {.Clock = xClockKind::Simulated,
                                    .StartUp = xStartUpOrder::KernelBuildsEnvironment,
                                    .PredefinedSorts = xPredefinedAll,
                                    .SingleQuoteCharstrings = false,
                                    .PlainReals = false,
                                    .SilentReaders = false,
                                    .EnvCommands = false,
                                    .TestToolCommand = true,
                                    .KernelVersion = kKernel211,
                                    .ServeCallsWhileWaiting = false,
                                    .DefaultReplyFromStopped = false};

constexpr xKernelSettings kQ2971 = {.Clock = xClockKind::WallClock,
                                    .StartUp = xStartUpOrder::SystemBuildsEnvironment,
                                    .PredefinedSorts = xPredefinedQ2971,
                                    .SingleQuoteCharstrings = true,
                                    .PlainReals = true,
                                    .SilentReaders = true,
                                    .EnvCommands = true,
                                    .TestToolCommand = false,
                                    .KernelVersion = kKernel202,
                                    .ServeCallsWhileWaiting = true,
                                    .DefaultReplyFromStopped = true};

// The clock's state: the seam, the start-up reading, the pauses.
SDL_Time (*ClockSource)() = nullptr;
void (*ClockWaiter)(SDL_Time) = nullptr;
SDL_Time ClockStart = {0, 0};
SDL_Duration PauseOffset = {0, 0};
bool Paused = false;
SDL_Time StopTime = {0, 0};
SDL_Time PauseReading = {0, 0};

// The operating system's clock to the nanosecond, or the test seam's: the
// one reading that Now and the waits for it are made from, so that a wait
// for a second of Now ends when Now shows it.
SDL_Time yReadClock() {
  if (ClockSource != nullptr) return ClockSource();
  timespec Real;
  clock_gettime(CLOCK_REALTIME, &Real);
  return SDL_Time{static_cast<int32_t>(Real.tv_sec), static_cast<int32_t>(Real.tv_nsec)};
}

// The reading of the clock at which Now reaches Until: Now moves by whole
// seconds, so a time with a fraction is reached on the next second.
SDL_Time yClockReadingAt(SDL_Time Until) {
  SDL_Time At = Until;
  if (At.ns > 0 && At.s < INT32_MAX) At = SDL_Time{At.s + 1, 0};
  if (xKernelConfig.Clock != xClockKind::RunningSeconds) return At;
  return xPlus_SDL_Duration(At, xPlus_SDL_Duration(ClockStart, PauseOffset));
}

} // namespace

constinit xKernelSettings xKernelConfig = kQ2931;

xKernelSettings xSettingsQ2931() { return kQ2931; }
xKernelSettings xSettingsEnvsim() { return kQ2971; }

xKernelSettings xSettingsRtsim() {
  xKernelSettings S = kQ2971;
  S.Clock = xClockKind::RunningSeconds;
  S.EnvCommands = false;
  return S;
}

void xUseSettings(const xKernelSettings &Settings) { xKernelConfig = Settings; }

SDL_Time SDL_Clock() { return SDL_Time{yReadClock().s, 0}; }

void xStartClock() {
  ClockStart = SDL_Clock();
  PauseOffset = SDL_Duration{0, 0};
  Paused = false;
}

SDL_Time SDL_Now() {
  switch (xKernelConfig.Clock) {
    case xClockKind::Simulated:
      return xSysD.Now;
    case xClockKind::WallClock:
      return SDL_Clock();
    case xClockKind::RunningSeconds:
      break;
  }
  if (Paused) return StopTime;
  return xMinus_SDL_Duration(SDL_Clock(), xPlus_SDL_Duration(ClockStart, PauseOffset));
}

void xClockPause() {
  if (xKernelConfig.Clock != xClockKind::RunningSeconds || Paused) return;
  StopTime = SDL_Now();
  PauseReading = SDL_Clock();
  Paused = true;
}

void xClockResume() {
  if (!Paused) return;
  Paused = false;
  PauseOffset = xPlus_SDL_Duration(PauseOffset, xMinus_SDL_Duration(SDL_Clock(), PauseReading));
}

void xSetClockSource(SDL_Time (*Clock)()) { ClockSource = Clock; }
void xSetClockWaiter(void (*Waited)(SDL_Time)) { ClockWaiter = Waited; }

int xClockWaitMilliseconds(SDL_Time Until) {
  if (xKernelConfig.Clock == xClockKind::Simulated || !xLT_SDL_Time(Until, xSysD.MaxTime))
    return -1;
  if (ClockSource != nullptr && ClockWaiter != nullptr) return 0;
  // Now shows the second of Until from the moment the clock reaches it: the
  // wait lasts until then, rounded up to the millisecond, with one to spare.
  SDL_Time At = yClockReadingAt(Until), Reading = yReadClock();
  int64_t Ns = (int64_t{At.s} - Reading.s) * 1000000000 + (int64_t{At.ns} - Reading.ns);
  if (Ns <= 0) return 0;
  int64_t Ms = (Ns + 999999) / 1000000 + 1;
  return Ms >= INT_MAX ? INT_MAX : static_cast<int>(Ms);
}

void xClockWaitRanOut(SDL_Time Until) {
  if (ClockSource != nullptr && ClockWaiter != nullptr && xLT_SDL_Time(Until, xSysD.MaxTime))
    ClockWaiter(yClockReadingAt(Until));
}
