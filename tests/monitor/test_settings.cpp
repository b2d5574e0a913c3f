// The kernel's settings in one program: Now under each clock (the test
// seam's clock), the monitor's pause kept out of running seconds, time
// values relative to Now, and the value notation of the Q.2971 presets.
#include "kernel/krnpred.h"
#include "kernel/krntext.h"
#include "kernel/settings.h"
#include "monitor/monitor.h"
#include "tests/monitor/monitor_fixture.h"

namespace {

int32_t FakeSeconds = 0;
int32_t FakeNanoseconds = 0;
SDL_Time FakeClock() { return SDL_Time{FakeSeconds, FakeNanoseconds}; }

// A preset in force with the test clock at 1000 and started there; the
// Q.2931 preset, the simulated clock and the operating system's clock
// afterwards.
class WithSettings {
 public:
  explicit WithSettings(const xKernelSettings &S) : SavedNow_(xSysD.Now) {
    xUseSettings(S);
    FakeSeconds = 1000;
    FakeNanoseconds = 0;
    xSetClockSource(FakeClock);
    xStartClock();
  }
  ~WithSettings() {
    xClockResume();
    xUseSettings(xSettingsQ2931());
    xSetClockSource(nullptr);
    xSysD.Now = SavedNow_;
  }

 private:
  SDL_Time SavedNow_;
};

bool Same(SDL_Time A, SDL_Time B) { return A.s == B.s && A.ns == B.ns; }

struct ClockCase {
  const char *Name;
  xKernelSettings (*Preset)();
  SDL_Time NowAfterFive; // the clock at 1005, the simulated clock at 42
  SDL_Time StopAtSeven;  // stopped at 1007, then the clock at 1107
  SDL_Time AfterPause;   // resumed, then the clock at 1109
};

TEST(Settings, NowUnderEachClockAndTheMonitorsPause) {
  const ClockCase Cases[] = {
      {"q2931", xSettingsQ2931, {42, 0}, {42, 0}, {42, 0}},
      {"envsim", xSettingsEnvsim, {1005, 0}, {1107, 0}, {1109, 0}},
      {"rtsim", xSettingsRtsim, {5, 0}, {7, 0}, {9, 0}},
  };
  for (const ClockCase &C : Cases) {
    WithSettings S(C.Preset());
    xSysD.Now = SDL_Time{42, 0};
    FakeSeconds = 1005;
    EXPECT_TRUE(Same(SDL_Now(), C.NowAfterFive)) << C.Name;
    FakeSeconds = 1007;
    xClockPause();
    FakeSeconds = 1107;
    EXPECT_TRUE(Same(SDL_Now(), C.StopAtSeven)) << C.Name;
    xClockResume();
    FakeSeconds = 1109;
    EXPECT_TRUE(Same(SDL_Now(), C.AfterPause)) << C.Name;
  }
}

// The test clock moved on by Ms milliseconds.
void Advance(int Ms) {
  int64_t Ns = int64_t{FakeNanoseconds} + int64_t{Ms} * 1000000;
  FakeSeconds += static_cast<int32_t>(Ns / 1000000000);
  FakeNanoseconds = static_cast<int32_t>(Ns % 1000000000);
}

// The idle loop's wait for Now's next second, from anywhere in a second of
// the clock, ends as Now shows that second (a millisecond or two later at
// most), so that the pass after it has the second and waits for the one
// after: never a wait that runs out at once while Now lags behind.
TEST(Settings, TheWaitForTheNextSecondEndsAsNowTurns) {
  const struct {
    const char *Name;
    xKernelSettings (*Preset)();
  } Cases[] = {{"envsim", xSettingsEnvsim}, {"rtsim", xSettingsRtsim}};
  const int32_t Fractions[] = {0, 1, 1000000, 4999999, 300000000, 998000000, 999999999};
  for (const auto &C : Cases) {
    for (int32_t Fraction : Fractions) {
      WithSettings S(C.Preset());
      FakeSeconds = 1005;
      FakeNanoseconds = Fraction;
      const SDL_Time Now = SDL_Now();
      EXPECT_EQ(Now.ns, 0) << C.Name << " at ." << Fraction;
      const SDL_Time Next = xPlus_SDL_Duration(Now, SDL_Duration_Lit(1, 0));
      const int Ms = xClockWaitMilliseconds(Next);
      ASSERT_GE(Ms, 2) << C.Name << " at ." << Fraction;
      Advance(Ms - 2);
      EXPECT_TRUE(Same(SDL_Now(), Now)) << C.Name << " at ." << Fraction << ": " << Ms << " ms";
      Advance(2);
      EXPECT_TRUE(Same(SDL_Now(), Next)) << C.Name << " at ." << Fraction << ": " << Ms << " ms";
      const int After = xClockWaitMilliseconds(xPlus_SDL_Duration(Next, SDL_Duration_Lit(1, 0)));
      EXPECT_GE(After, 997) << C.Name << " at ." << Fraction;
      EXPECT_LE(After, 1001) << C.Name << " at ." << Fraction;
    }
  }
}

struct TimeCase {
  const char *Text;
  int Ok;
  SDL_Time Read;
};

// Reads Text as a time, with nothing printed.
void CheckTime(const TimeCase &C, const char *Preset) {
  SDL_Time T{-1, -1};
  std::string Printed;
  int Ok;
  {
    Output Out;
    TextInput In(C.Text);
    Ok = xReadSDL_Time(&T);
    Printed = Out.Take();
  }
  EXPECT_EQ(Ok, C.Ok) << Preset << ": " << C.Text;
  EXPECT_EQ(Printed, "") << Preset << ": " << C.Text;
  if (C.Ok) {
    EXPECT_TRUE(Same(T, C.Read)) << Preset << ": " << C.Text << " gave " << T.s << "," << T.ns;
  }
}

TEST(Settings, RelativeTimesCountFromTheStopTimeOrTheWallClock) {
  {
    // Running seconds: the monitor stopped at 7, and the clock goes on.
    WithSettings S(xSettingsRtsim());
    FakeSeconds = 1007;
    xClockPause();
    FakeSeconds = 1050;
    const TimeCase Cases[] = {
        {"+2.5", 1, {9, 500000000}},
        {"-3", 1, {4, 0}},
        {"12", 1, {12, 0}},
        {"x", 0, {}},
        {"2147483648", 0, {}},
        {"2147483647", 1, {INT32_MAX, 0}},
        {"1.1234567891", 1, {1, 123456789}},
    };
    for (const TimeCase &C : Cases) CheckTime(C, "rtsim");
  }
  {
    WithSettings S(xSettingsEnvsim());
    FakeSeconds = 1020;
    const TimeCase Cases[] = {{"+10", 1, {1030, 0}}, {"-10", 1, {1010, 0}}, {"10", 1, {10, 0}}};
    for (const TimeCase &C : Cases) CheckTime(C, "envsim");
  }
}

struct NotationCase {
  const char *Text;
  xSortIdNode Sort;
  int Ok;
  const char *Printed;
  const char *Written; // in ASN.1 notation, when read
};

TEST(Settings, TheValueNotationOfTheQ2971Presets) {
  WithSettings S(xSettingsEnvsim());
  const NotationCase Cases[] = {
      {"'A'LF'B'", &xSrtR_SDL_Charstring, 1, "", "'A'LF'B'"},
      {"'it''s'", &xSrtR_SDL_Charstring, 1, "", "'it''s'"},
      {"''", &xSrtR_SDL_Charstring, 1, "", "''"},
      {"\"AB\"", &xSrtR_SDL_Charstring, 0, "", nullptr},
      {"'A'XY'B'", &xSrtR_SDL_Charstring, 0, "Illegal unprintable character in charstring\n",
       nullptr},
      {"2.5", &xSrtR_SDL_Real, 1, "", "2.5000"},
      {"-0.25", &xSrtR_SDL_Real, 1, "", "-0.2500"},
      {"{mantissa 25, base 10, exponent -1}", &xSrtR_SDL_Real, 0, "", nullptr},
      {"abc", &xSrtR_SDL_Real, 0, "", nullptr},
      {"-17", &xSrtR_SDL_Integer, 1, "", "-17"},
      {"x", &xSrtR_SDL_Integer, 0, "", nullptr},
      {"'q'", &xSrtR_SDL_Character, 1, "", "'q'"},
      {"LF", &xSrtR_SDL_Character, 1, "", "LF"},
      {"\"q\"", &xSrtR_SDL_Character, 0, "Illegal character value\n", nullptr},
  };
  int32_t SavedNotation = xSysD.Asn1Notation;
  for (const NotationCase &C : Cases) {
    std::vector<unsigned char> Value(64, 0);
    int Ok;
    std::string Printed;
    {
      Output Out;
      TextInput In(C.Text);
      Ok = xReadSort(Value.data(), C.Sort);
      Printed = Out.Take();
    }
    EXPECT_EQ(Ok, C.Ok) << C.Text;
    EXPECT_EQ(Printed, C.Printed) << C.Text;
    if (C.Written != nullptr) {
      xSysD.Asn1Notation = 1;
      EXPECT_EQ(std::string(xWriteSort(Value.data(), C.Sort)), C.Written) << C.Text;
      xSysD.Asn1Notation = SavedNotation;
    }
    if (C.Sort->FreeFunc != nullptr) C.Sort->FreeFunc(Value.data());
  }
}

// The Q.2971 presets have no way into test-tool mode: "Start-VORN-Com" is
// not theirs (here, stand alone, the Q.2931 preset's answers that there is
// no broker).
TEST(Settings, NoTestToolCommandInTheQ2971Presets) {
  struct {
    const char *Name;
    xKernelSettings (*Preset)();
    const char *Printed;
  } const Cases[] = {{"q2931", xSettingsQ2931, "No connection to QRV\n"},
                     {"envsim", xSettingsEnvsim, ""},
                     {"rtsim", xSettingsRtsim, ""}};
  for (const auto &C : Cases) {
    WithSettings S(C.Preset());
    Output Out;
    EXPECT_EQ(xExecuteCommand(82, "Start-VORN-Com"), 0) << C.Name;
    EXPECT_EQ(Out.Take(), C.Printed) << C.Name;
    EXPECT_EQ(xSysD.TestToolMode, 0) << C.Name;
  }
}

} // namespace
