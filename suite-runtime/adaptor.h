// The adaptor of a test-suite program: its start-up and loops, the controller protocol on
// standard input and output, the co-simulation link to the simulator over the broker, the
// co-simulation clock with the tester's timers, the simulator value text and the parameter file.
// It serves the GCI callbacks of ic.h.
#pragma once

#include <cstdint>
#include <string>

#include "suite-runtime/ic.h"

// ---------------------------------------------------------------------------------------------
// Status words: the only channel between the controller commands, the broker link and the loops.

enum : int32_t { UiQuit = 1, UiCancel = 2, UiContinue = 4 };
enum : int32_t { SimHalted = 1, SimRunning = 2, SimTimerExpired = 4, SimDeadlock = 8 };
enum : int32_t { PmSignalArrived = 1, PmSimulatorGone = 2 };
extern int32_t UI_STATUS;
extern int32_t SIM_STATUS;
extern int32_t PM_STATUS;

// The program entry: installs the adaptor, runs the idle loop until quit; 0, or 1 when the
// program could not register with the broker or lost it (SimParameterFaultStatus for a fault of
// its parameter file).
int SimMain();
void ui_ets();
int SimInit();
void SimHandleCommands();
void SimHandleInput();
int SimQRVWaiting();
int SimVORNWaiting();
int AdStep(const char *s1, const char *s2, const char *s3);
// Writes the error block of a process signal caught since the last call and requests quit.
void SimCheckSignals();
// Standard input has ended: it is no longer waited on.
void SimStandardInputEnded();
// The connection to the broker is lost: no simulator can be reached any more, so the running test
// case ends and the program after it, with status 1.
void SimBrokerLost();

// Breakpoints: (tree name, line number) pairs, newest first.
void BPSet(const char *tree, int line);
void BPDelete(const char *tree, int line);
void BPDeleteTable(const char *tree);
void BPDeleteAll();
int BPExists(const char *tree, int line);
void BPInitGet();
int BPGet(const char **tree, int *line);

// Value text in both directions: the simulator's notation unless a program sets others.
extern std::string (*encode)(const char *pco, VcValue *value);
extern VcValue *(*decode)(const char *type, const char *text);

// ---------------------------------------------------------------------------------------------
// Controller protocol.

void ui_handle_command();
void ui_dispatch_cmd(const char *word, const char *arguments);
void ui_error(const char *text);
void ui_debug(const char *source, const char *text);
void ui_message(const char *command, const char *text);
void ui_log(const char *line);
void ui_log_close();
void ui_status(const char *component, const char *line, const char *tree, const char *text);
void ui_separator(const char *text);
void ui_time();
void ui_verdict(int verdict);
void ui_timerstatus_cmd();
void ui_quit_cmd(const char *arguments);
void ui_cancel_cmd(const char *arguments);
int ui_is_legal(const char *name);
void GciLogPrint(const char *tag, const char *text, const char *data, int row);

// ---------------------------------------------------------------------------------------------
// Co-simulation link.

extern int32_t QRV_PID;
extern int32_t VORN_PID;
int PCOInit();
int32_t PCODescriptor(const char *name);
const char *PCOName(int32_t descriptor);
int pm_init_connection();
void pm_init();
void pm_check_connection();
int pm_query_for_pid();
int pm_extract_pid(const char *text);
void pm_handle_command();
// False once the broker connection is lost: its socket is then no longer waited on.
bool pm_broker_watched();
// Asks the broker whether the paired simulator is still connected; 0 when the question went out.
// Its answer comes behind everything the broker had passed on to the suite before it: while
// pm_confirm_pending(), the messages read are those. An answer without the simulator ends the
// contact with it ("Lost contact with the QRV simulator").
int pm_confirm_simulator();
bool pm_confirm_pending();
int PMSendMessageToQRV(int32_t kind, const char *text);
int PMSendSignalReply(const char *text, const char *second);
int PMSendGetSignalReply();
int pm_wakeup();
int pm_outgoing_messages();
int pm_send_message(std::string text);
int SimSendMessage(int32_t descriptor, VcValue *value);
int SimReceiveMessage(const char *text);
std::string pm_error_string();

// ---------------------------------------------------------------------------------------------
// Co-simulation time and tester timers.

struct Time {
  int32_t seconds;
  int32_t nanoseconds;
};
inline constexpr int32_t TimeNever = 2147483647;

int TimeCompare(const Time &a, const Time &b);
Time TimeAdd(const Time &a, const Time &b);
Time TimeSubtract(const Time &a, const Time &b);
Time TimeConvertToTime(long value, int32_t unit);
int32_t TimeConvertToUnit(const Time &time, int32_t unit);
void TimeGetNow(int32_t *seconds, int32_t *nanoseconds);
void TimeSetQRVWakeup(int32_t seconds, int32_t nanoseconds);
void TimeGetQRVWakeup(int32_t *seconds, int32_t *nanoseconds);
int TimeQRVForever();
int TimeUpdate();
// True when the next TimeUpdate() would expire a tester timer (it expires no later than the
// simulator's announced wake-up).
bool TimeTimerExpiresNext();
// "%ld.%.4ld": seconds and ten-thousandths.
std::string TimeText(const Time &time);
// Back to the start of a program run: time 0, no announcement, no timer.
void TimeReset();
void TimerCreate(int32_t descriptor, long value, int32_t unit);
void TimerDelete(int32_t descriptor);
void TimerDeleteAll();
long TimerRead(int32_t descriptor);
long TimerTimeout(int32_t descriptor);
bool TimerNextTimeout(Time *time);
int32_t TimerNextDescriptor();

// ---------------------------------------------------------------------------------------------
// Simulator value text and the parameter file.

// How deeply structures may nest in a value text that is read.
inline constexpr int SdlMaxDepth = 64;
std::string sdl_encode(const char *pco, VcValue *value);
VcValue *sdl_decode(const char *type, const char *text);
// A value text read strictly, as the parameter file gives its values: exactly one value of the
// type, of the kind of the type's base (a number for an INTEGER, 'bits'B for a BIT STRING, ...)
// and within the type's restrictions, with nothing after it but blanks.
enum class SdlStrict { Value, UnknownType, NoValue, NotOfType, Trailing };
// The value goes to `value` (null unless the result is Value); for Trailing, what follows the
// value goes to `rest`.
SdlStrict sdl_decode_strict(const char *type, const char *text, VcValue **value, std::string *rest);
VcValue *SimReadTSParameter(const char *name);
// The first fault of the parameter file since the program started (or since it was cleared),
// as one line: the file, the line (for a parameter the file has) and the parameter, then why,
// as in "pixit.ttp:41: PC_T303MAX: \"forty-one\" is not an INTEGER" or "pixit.ttp: PX_Tb:
// missing"; empty while there is none.
const std::string &SimParameterFault();
// Notes a parameter read from the file whose line names another type than its declaration.
void SimParameterTypeFault(const char *name, const char *declaredType);
void SimClearParameterFault();
// The exit status of a program stopped by a fault of its parameter file.
inline constexpr int SimParameterFaultStatus = 2;
// The parameter file's name, "pixit.ttp" in the working directory.
inline constexpr const char *SimPixitFile = "pixit.ttp";
