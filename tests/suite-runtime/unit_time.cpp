// Co-simulation time: arithmetic, the six units, the tester timers and how time advances.
#include "tests/suite-runtime/unit_fixture.h"

namespace suitetest {
namespace {

class TimeTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    TimeReset();
    SIM_STATUS = 0;
  }
  void TearDown() override {
    TimeReset();
    SIM_STATUS = 0;
    RuntimeTest::TearDown();
  }
  // Moves the clock to whole seconds as an answered announcement would.
  static void clockAt(int32_t seconds) {
    TimeSetQRVWakeup(seconds, 0);
    TimeUpdate();
    TimeSetQRVWakeup(-1, 0);
  }
  static std::string now() {
    int32_t s = 0, n = 0;
    TimeGetNow(&s, &n);
    return TimeText({s, n});
  }
};

TEST_F(TimeTest, ConversionsTable) {
  struct ToTime {
    long value;
    int32_t unit;
    Time expected;
  };
  const ToTime toTime[] = {
      {2500, -3, {2, 500000000}},
      {7, 0, {7, 0}},
      {35791394, 60, {2147483640, 0}},
      {35791395, 60, {TimeNever, 0}},
      {1500000, -6, {1, 500000000}},
      {1999999999, -9, {1, 999999999}},
      {5000, -12, {0, 5}},
  };
  for (const ToTime &c : toTime) {
    Time t = TimeConvertToTime(c.value, c.unit);
    EXPECT_EQ(t.seconds, c.expected.seconds) << c.value << " " << c.unit;
    EXPECT_EQ(t.nanoseconds, c.expected.nanoseconds) << c.value << " " << c.unit;
  }
  struct ToUnit {
    Time time;
    int32_t unit;
    int32_t expected;
  };
  const ToUnit toUnit[] = {
      {{89, 600000000}, 0, 90}, {{89, 400000000}, 0, 89}, {{119, 600000000}, 60, 2},
      {{1, 0}, -3, 1000},       {{2, 5000}, -6, 2000005}, {{0, 7}, -12, 7000},
  };
  for (const ToUnit &c : toUnit) EXPECT_EQ(TimeConvertToUnit(c.time, c.unit), c.expected);
  {
    Capture out(1);
    Time t = TimeConvertToTime(5, 7);
    EXPECT_EQ(t.seconds, 0);
    EXPECT_EQ(out.text(), "<ERROR>\nTIMER: unknown time unit\n\n</ERROR>\n");
  }
  EXPECT_EQ(TimeAdd({TimeNever - 1, 0}, {2, 0}).seconds, TimeNever);
  EXPECT_EQ(TimeAdd({1, 600000000}, {0, 600000000}).nanoseconds, 200000000);
  Time d = TimeSubtract({3, 100}, {1, 200});
  EXPECT_EQ(d.seconds, 1);
  EXPECT_EQ(d.nanoseconds, 999999900);
  EXPECT_EQ(TimeText({12, 500000000}), "12.5000");
  EXPECT_EQ(TimeText({12, 0}), "12.0000");
}

TEST_F(TimeTest, ATimerStartedAtTenExpiresAtTwelveAndAHalf) {
  int32_t fast = TsDescriptor("T_FAST");
  clockAt(10);
  EXPECT_EQ(now(), "10.0000");
  TimerCreate(fast, 2500, -3);
  clockAt(11);
  EXPECT_EQ(TimerRead(fast), 1000);
  TimeSetQRVWakeup(TimeNever, 0);
  {
    Capture out(1);
    EXPECT_EQ(TimeUpdate(), 1);
    ui_log_close();
    EXPECT_EQ(out.text(), "<LOG>\n[Timeout]      Timed out Timer:              T_FAST\n</LOG>\n");
  }
  EXPECT_EQ(now(), "12.5000");
  EXPECT_TRUE(SIM_STATUS & SimTimerExpired);
  EXPECT_EQ(IcGetTimer(fast)->Status, 2);
  EXPECT_EQ(TimerRead(fast), -1); // an expired timer has left the list
  // Nothing runs and the simulator has nothing to do: time cannot advance.
  EXPECT_EQ(TimeUpdate(), 0);
  IcGetTimer(fast)->Status = 0;
}

TEST_F(TimeTest, ATimerAndTheWakeUpAtTheSameTimeTheTimerFirst) {
  int32_t slow = TsDescriptor("T_SLOW");
  clockAt(10);
  TimerCreate(slow, 30, 0);
  TimeSetQRVWakeup(40, 0);
  {
    Capture out(1);
    EXPECT_EQ(TimeUpdate(), 1);
  }
  EXPECT_EQ(now(), "40.0000");
  EXPECT_TRUE(SIM_STATUS & SimTimerExpired);
  SIM_STATUS = 0;
  EXPECT_EQ(TimeUpdate(), 1); // the wake-up, at the same time
  EXPECT_EQ(now(), "40.0000");
  EXPECT_FALSE(SIM_STATUS & SimTimerExpired);
  IcGetTimer(slow)->Status = 0;
}

TEST_F(TimeTest, TimerListRules) {
  int32_t a = TsDescriptor("TWAIT"), b = TsDescriptor("T_FAST");
  // No announcement pending: the clock stays.
  TimerCreate(a, 1, 0);
  EXPECT_EQ(TimeUpdate(), 0);
  TimerDeleteAll();
  // A restart starts from now with the new duration and unit, in place.
  clockAt(5);
  TimerCreate(b, 100, -3);
  TimerCreate(a, 3, 0);
  EXPECT_EQ(TimerTimeout(a), 3);
  EXPECT_EQ(TimerNextDescriptor(), b);
  // Equal expiries: the one nearest the head of the list (the newest) first.
  TimerCreate(a, 100, -3);
  EXPECT_EQ(TimerNextDescriptor(), a);
  TimerDeleteAll();
  EXPECT_EQ(TimerNextDescriptor(), -1);
  // A timer beyond the clock's range never expires: nothing can advance.
  TimerCreate(a, 35791395, 60);
  TimeSetQRVWakeup(TimeNever, 0);
  EXPECT_EQ(TimeUpdate(), 0);
}

TEST_F(TimeTest, TestTimersAsTheTreesSeeThem) {
  int32_t twait = TsDescriptor("TWAIT"), tmin = TsDescriptor("T_MIN");
  IcInitTimers();
  Capture out(1);
  Capture err(2);
  EXPECT_EQ(IcStartTimer(tmin, VcMkINTEGER(-1), 3, "T_MIN", ""), 0);
  EXPECT_EQ(IcStartTimer(twait, VcMkBIT_STRING("1"), 3, "TWAIT", ""), 0);
  EXPECT_EQ(IcStartTimer(tmin, VcMkINTEGER(4000), 3, "T_MIN", ""), 1);
  EXPECT_EQ(TimerTimeout(tmin), 4000);
  EXPECT_EQ(IcStartTimer(twait, VcMkINTEGER(-1), 4, "TWAIT", ""), 1);
  EXPECT_EQ(TimerTimeout(twait), 4); // the default from the parameter file, in seconds
  EXPECT_EQ(
      err.text(),
      "Tried to start timer without default duration!\nValue for timer must be an INTEGER!\n");
  GciTimeout(twait);
  EXPECT_EQ(IcTimeout(twait), 1);
  EXPECT_EQ(IcTimeout(twait), 0); // an expiry is taken once
  GciTimeout(twait);
  IcCancelTimer(-1, 5, "ALL");
  EXPECT_EQ(IcTimeout(-1), 0);
  EXPECT_EQ(TimerNextDescriptor(), -1);
  ui_log_close();
}

} // namespace
} // namespace suitetest
