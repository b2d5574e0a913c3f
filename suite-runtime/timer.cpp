// Co-simulation time: the clock the test suite owns, the simulator's announced wake-up, the six
// TTCN time units, and the running tester timers behind the GCI timer callbacks. Time jumps,
// when the loops ask for it, to the earlier of the next timer expiry and the wake-up.
#include <cstdio>
#include <list>

#include "suite-runtime/adaptor.h"

namespace {

// A timer keeps its start and length, not its expiry, which is computed as start plus duration
// wherever it is needed. The unit is the one the timer was started with, so that reading it
// answers in that same unit.
struct TesterTimer {
  int32_t descriptor;
  int32_t unit;
  Time start;
  Time duration;
};

Time CURRENT_TIME{0, 0};
// Negative seconds mean that no wake-up has been announced, and TimeUpdate then leaves the clock
// alone. TimeNever in the seconds is different: the simulator has answered, but has nothing
// scheduled.
Time QRV_SCHEDULE{-1, 0};
std::list<TesterTimer> timers; // newest first

constexpr Time Never{TimeNever, 0};
constexpr int32_t Billion = 1000000000;

void unknownUnit() { ui_error("TIMER: unknown time unit\n"); }

TesterTimer *find(int32_t descriptor) {
  for (TesterTimer &t : timers)
    if (t.descriptor == descriptor) return &t;
  return nullptr;
}

int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// Scans the whole list, since it is not sorted by expiry, and gives end() when no timer runs. The
// strict comparison keeps the first of several equal expiries, the one nearer the front.
std::list<TesterTimer>::iterator earliest() {
  auto best = timers.end();
  Time bestExpiry{};
  for (auto it = timers.begin(); it != timers.end(); ++it) {
    Time expiry = TimeAdd(it->start, it->duration);
    if (best == timers.end() || TimeCompare(expiry, bestExpiry) < 0) {
      best = it;
      bestExpiry = expiry;
    }
  }
  return best;
}

} // namespace

int TimeCompare(const Time &a, const Time &b) {
  if (a.seconds != b.seconds) return a.seconds < b.seconds ? -1 : 1;
  if (a.nanoseconds != b.nanoseconds) return a.nanoseconds < b.nanoseconds ? -1 : 1;
  return 0;
}

// Adds with a ceiling: a sum of seconds that is negative or beyond 32 bits becomes Never instead
// of wrapping. Nanoseconds carry over, so {5, 600000000} plus {2, 700000000} is first 7 s and
// 1300000000 ns, then {8, 300000000}.
Time TimeAdd(const Time &a, const Time &b) {
  int64_t seconds = int64_t{a.seconds} + b.seconds;
  if (seconds > INT32_MAX || seconds < 0) return Never;
  int64_t nanoseconds = int64_t{a.nanoseconds} + b.nanoseconds;
  while (nanoseconds > Billion - 1) {
    nanoseconds -= Billion;
    if (++seconds > INT32_MAX) return Never;
  }
  return {static_cast<int32_t>(seconds), static_cast<int32_t>(nanoseconds)};
}

Time TimeSubtract(const Time &a, const Time &b) {
  int64_t seconds = int64_t{a.seconds} - b.seconds;
  int64_t nanoseconds = int64_t{a.nanoseconds} - b.nanoseconds;
  // Borrows a second: {5, 200000000} minus {3, 700000000} is first 2 s and -500000000 ns, then {1,
  // 500000000}.
  if (nanoseconds < 0) {
    nanoseconds += Billion;
    --seconds;
  }
  return {wrap(seconds), static_cast<int32_t>(nanoseconds)};
}

Time TimeConvertToTime(long value, int32_t unit) {
  switch (unit) {
    case 0:
      return {wrap(value), 0};
    case 60:
      // 35791394 minutes are 2147483640 seconds, the last whole minute that fits in 32 bits.
      // Anything longer becomes TimeNever.
      return {value <= 35791394 ? wrap(value * 60) : TimeNever, 0};
    case -3:
      return {wrap(value / 1000), wrap((value % 1000) * 1000000)};
    case -6:
      return {wrap(value / 1000000), wrap((value % 1000000) * 1000)};
    case -9:
      return {wrap(value / Billion), wrap(value % Billion)};
    case -12:
      return {0, wrap(value / 1000)};
    default:
      unknownUnit();
      return {0, 0};
  }
}

int32_t TimeConvertToUnit(const Time &time, int32_t unit) {
  // Seconds and minutes start from this half-up rounding, while the finer units cut off. 1.6 s
  // reads as 2 in seconds but 1600 in milliseconds, and 89.5 s becomes 90, which the division then
  // cuts to 1 minute.
  int64_t rounded = int64_t{time.seconds} + (int64_t{time.nanoseconds} + 500000000) / Billion;
  switch (unit) {
    case 0:
      return wrap(rounded);
    case 60:
      return wrap(rounded / 60);
    case -3:
      return wrap(int64_t{time.seconds} * 1000 + time.nanoseconds / 1000000);
    case -6:
      return wrap(int64_t{time.seconds} * 1000000 + time.nanoseconds / 1000);
    case -9:
      return wrap(int64_t{time.seconds} * Billion + time.nanoseconds);
    case -12:
      return wrap(int64_t{time.nanoseconds} * 1000);
    default:
      unknownUnit();
      return 0;
  }
}

void TimeGetNow(int32_t *seconds, int32_t *nanoseconds) {
  *seconds = CURRENT_TIME.seconds;
  *nanoseconds = CURRENT_TIME.nanoseconds;
}

void TimeSetQRVWakeup(int32_t seconds, int32_t nanoseconds) {
  QRV_SCHEDULE = {seconds, nanoseconds};
}

void TimeGetQRVWakeup(int32_t *seconds, int32_t *nanoseconds) {
  *seconds = QRV_SCHEDULE.seconds;
  *nanoseconds = QRV_SCHEDULE.nanoseconds;
}

int TimeQRVForever() { return QRV_SCHEDULE.seconds == TimeNever; }

std::string TimeText(const Time &time) {
  char text[48];
  // Four decimals, zero-padded: {3, 50000000} gives 500 after the division and prints as 3.0500.
  std::snprintf(text, sizeof text, "%ld.%.4ld", static_cast<long>(time.seconds),
                static_cast<long>(time.nanoseconds / 100000));
  return text;
}

void TimeReset() {
  CURRENT_TIME = {0, 0};
  QRV_SCHEDULE = {-1, 0};
  timers.clear();
}

bool TimeTimerExpiresNext() {
  if (QRV_SCHEDULE.seconds < 0) return false;
  auto next = earliest();
  if (next == timers.end()) return false;
  Time expiry = TimeAdd(next->start, next->duration);
  // On a tie the timer goes before the wake-up. TimeUpdate decides the same way, and the two must
  // stay in step.
  return TimeCompare(expiry, Never) < 0 && TimeCompare(QRV_SCHEDULE, expiry) >= 0;
}

// Makes one jump and returns 1, or returns 0 if there is nothing to jump to. At most one timer
// expires in a call, so timers with equal expiries need a call each.
int TimeUpdate() {
  if (QRV_SCHEDULE.seconds < 0) return 0;
  auto next = earliest();
  // A timer whose expiry lies beyond the clock's range never expires.
  if (next != timers.end() && TimeCompare(TimeAdd(next->start, next->duration), Never) < 0) {
    Time expiry = TimeAdd(next->start, next->duration);
    if (TimeCompare(QRV_SCHEDULE, expiry) < 0) {
      CURRENT_TIME = QRV_SCHEDULE;
    } else {
      CURRENT_TIME = expiry;
      // The descriptor is copied because erase invalidates the iterator. The clock is set and the
      // timer gone before GciTimeout is called.
      int32_t descriptor = next->descriptor;
      timers.erase(next);
      GciTimeout(descriptor);
      SIM_STATUS |= SimTimerExpired;
    }
    return 1;
  }
  if (TimeQRVForever()) return 0;
  CURRENT_TIME = QRV_SCHEDULE;
  return 1;
}

void TimerCreate(int32_t descriptor, long value, int32_t unit) {
  Time duration = TimeConvertToTime(value, unit);
  // Starting a running timer again restarts it in place from the current time, which keeps
  // descriptors unique in the list.
  if (TesterTimer *t = find(descriptor)) {
    *t = {descriptor, unit, CURRENT_TIME, duration};
    return;
  }
  timers.push_front({descriptor, unit, CURRENT_TIME, duration});
}

void TimerDelete(int32_t descriptor) {
  timers.remove_if([&](const TesterTimer &t) { return t.descriptor == descriptor; });
}

void TimerDeleteAll() { timers.clear(); }

long TimerRead(int32_t descriptor) {
  TesterTimer *t = find(descriptor);
  // The time since the start, in the timer's own unit, or -1 if it is not running.
  return t ? TimeConvertToUnit(TimeSubtract(CURRENT_TIME, t->start), t->unit) : -1;
}

long TimerTimeout(int32_t descriptor) {
  TesterTimer *t = find(descriptor);
  return t ? TimeConvertToUnit(t->duration, t->unit) : -1;
}

// Leaves *time untouched when no timer runs. The result may be Never, for a timer that TimeUpdate
// will not expire.
bool TimerNextTimeout(Time *time) {
  auto next = earliest();
  if (next == timers.end()) return false;
  *time = TimeAdd(next->start, next->duration);
  return true;
}

int32_t TimerNextDescriptor() {
  auto next = earliest();
  return next == timers.end() ? -1 : next->descriptor;
}

// ---------------------------------------------------------------------------------------------
// GCI timer callbacks.

int GciStartTimer(int32_t descriptor, long duration, int32_t unit) {
  TimerCreate(descriptor, duration, unit);
  ui_timerstatus_cmd();
  return GciOk;
}

int GciCancelTimer(int32_t descriptor) {
  // Descriptor -1 cancels all timers.
  if (descriptor == -1)
    TimerDeleteAll();
  else
    TimerDelete(descriptor);
  ui_timerstatus_cmd();
  return GciOk;
}

long GciReadTimer(int32_t descriptor) {
  long elapsed = TimerRead(descriptor);
  ui_timerstatus_cmd();
  return elapsed;
}
