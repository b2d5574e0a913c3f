// Broker transport: finding the broker, the connection and its hello, framed messages.
//
// One connection per program; all state is process-global. Functions report failure as -1 (or 0
// where they give a pid) with the reason in `sperrno` (texts: SPErrorString in spcomrot.h).
#pragma once

#include <cstdint>
#include <sys/socket.h>
#include <sys/un.h>

#include "toolbus/sprevision.h"
#include "toolbus/sumem.h"

// The header on the wire: kind, data length, sender, receiver, time stamp; five big-endian
// int32. The data bytes follow.
inline constexpr int SPHeaderSize = 20;
// Longer messages are refused on send and on read.
inline constexpr int32_t SPMaxMessageLength = 1 << 20;
// Entries of the pid table of discovery.
inline constexpr int SPMaxPids = 1000;
// Size of the buffer SPCGetTmpDir fills.
inline constexpr int SPTmpDirSize = 4096;
inline constexpr int SPHostNameSize = 257;
inline constexpr int SPVersionSize = 64;
// Size of a path in the broker directory (SPCSecretPath).
inline constexpr int SPPathSize = SPTmpDirSize + 32;
// A peek takes a message only while it stands whole in the socket, and a connection holds no more
// than a few hundred KiB at a time: a longer message is left to be read (SPPeekMessage, 1014).
inline constexpr int32_t SPMaxPeekLength = 64 * 1024;
// A broker's TCP secret: SPSecretDigits hexadecimal digits; SPSecretSize holds them and a zero.
inline constexpr int SPSecretDigits = 64;
inline constexpr int SPSecretSize = SPSecretDigits + 1;

// A message as read. `data` holds length + 1 bytes, the last one zero; null when the length is 0
// or less. The reader owns it (SMFree).
struct SPMessRec {
  int32_t kind;
  SMBuffer *data;
  int32_t length;
  int32_t sender;
  int32_t timeStamp;
};

// Connection state.
extern int16_t isASession;               // 1 while a connection is established
extern int32_t mySock;                   // broker socket, -1 when none
extern SMBuffer *hBuf;                   // header buffer, allocated while connected
extern int32_t myPid;                    // this client's broker pid
extern int32_t spPostPid;                // process id of the broker in use (0 over TCP alone)
extern char spPostHost[SPHostNameSize];  // host name of the broker in use
extern char posthostStr[SPHostNameSize]; // this machine's host name, filled by discovery
extern char spVersion[SPVersionSize];    // the broker's version word; empty when it sent none
extern int16_t spPortNO;                 // copy of the socket descriptor, for pollers
extern int16_t sperrno;                  // code of the last error

// How long the client waits for a reply that only the broker gives (the hello reply, the
// answer to the tool-type query of SPSendToTool). A hung broker then fails the call with 1005
// instead of hanging the program.
extern int spBrokerReplyTimeoutMs;

// Seams for tests. The clock gives the wall-clock seconds and microseconds since the epoch;
// null restores the system clock. The continuation hook, when set, is called after a read that
// brought part of a message, with the time-out of the wait that follows.
using SPClockFunc = void (*)(int64_t *seconds, int32_t *microseconds);
void SPSetClock(SPClockFunc clock);
using SPReadContinueHook = void (*)(int timeoutMs);
extern SPReadContinueHook spReadContinueHook;
// Called when a signal interrupts a read's wait for the first byte of a message; nonzero ends the
// read with 1005, the connection as it was. For a caller that waits without limit and must still
// answer its signals (the dune module: Ctrl-C). Null: the wait goes on.
using SPWaitInterruptHook = int (*)();
extern SPWaitInterruptHook spWaitInterruptHook;
// Called when a signal interrupts a send that waits for room (a broker that does not read);
// nonzero ends the send: with 1005 and the connection as it was when none of the message had
// gone, else with 1003 and the connection ended (shut down, so that the broker sees the end
// rather than the rest of a message that never comes). For a caller that must answer its
// signals while it sends (the dune module: Ctrl-C). Null: the send goes on until it is done.
extern SPWaitInterruptHook spSendInterruptHook;

void SPMakeFixedMess(unsigned char *destination, int32_t kind, int32_t length, int32_t sender,
                     int32_t receiver, int32_t timeStamp);
void SPGetFixedMess(const unsigned char *source, int32_t *kind, int32_t *length, int32_t *sender,
                    int32_t *receiver, int32_t *timeStamp);

// The time of day, UTC, as HHMMSSmmm.
int32_t SPCGetSysTime();
// 1 with the broker directory in `buffer` (SPTmpDirSize bytes): $qrvtmp, else /tmp, else ./
// when that cannot be both read and written; 0 when there is none.
int SPCGetTmpDir(char *buffer);
// 1 with the path of the file that holds the TCP secret of the broker listening on `port`,
// <broker directory>/.qrvsecret<port>, in `buffer` (SPPathSize bytes); 0 when there is no broker
// directory or the path does not fit.
int SPCSecretPath(int port, char *buffer);
// 1 with that broker's secret in `secret` (SPSecretSize bytes); 0 when the file is missing, is
// not a regular file of our own user that no one else may read, or holds no secret.
int SPCReadSecret(int port, char *secret);
// 1 with a new UNIX-domain stream socket and the address of <broker directory>/.qrv<pid>;
// 0 with 1003 when no socket can be made, 0 with 1007 when there is no broker directory (the
// socket then stays open for the caller to close).
int SPCMakeUnixSocket(int pid, int *sock, sockaddr_un *address, int *addressLength);
// The largest entry of a table of SPMaxPids pids (the first of equal ones), which is set to 0;
// 0 when all entries are 0.
int MaxPid(int *table);
// The process id of the newest running broker on this machine whose socket file is ours, or 0.
int SPFindPost();
// 0 when the broker socket is readable within `milliseconds` (-1: without limit), else -1.
int WaitForMessage(int milliseconds);

// Connects, says hello and gives this client's broker pid, or -1. The first argument is ignored.
int SPInitConnection(int ignored, int toolType, const char *programPath);
int SPExitConnection();
int16_t SPSendMessage(int32_t kind, const char *buffer, int32_t length, int32_t receiver);
int16_t SPBroadcastMessage(int32_t kind, const char *buffer, int32_t length);
int16_t LocalSend(int32_t kind, const char *buffer, int32_t length, int32_t timeStamp,
                  int32_t receiver);
// Reads the next message; `milliseconds` as for WaitForMessage. The socket is read at once, and
// waited on only when it holds nothing: a wait without limit blocks in the read itself.
int16_t SPReadMessage(SPMessRec *record, int milliseconds);
// The next message as SPReadMessage gives it, without taking it from the socket: the next read or
// peek gets it again, and a poller still sees the socket readable. Its data bytes are copied
// through hBuf, which grows to hold the whole message. A message of more than SPMaxPeekLength
// data bytes is not peeked (-1 with 1014, the record holding its kind, sender and time stamp);
// a time-out, also in the middle of a message, leaves the connection as it is (1005).
int16_t SPPeekMessage(SPMessRec *record, int milliseconds);
// The kind of the next message, looked at with time-out 0 without taking it; -1 with the code
// when there is none (1005) or the connection failed.
int32_t SPMessIsOfType();
// Reads the next message with time-out 0 and discards it.
int16_t SPSkipMessage();
// The four values of an error notice (kind 1004): 0, or -1 with 1100.
int SPDecodeErrorMessage(const SPMessRec *record, long *first, short *second, short *third,
                         long *fourth);

#if QRV_TOOLBUS_REVISION != SP_REV_OLD
void FreeLocalMessBuffer();
// Forgets the connection without telling the broker.
int SPClientExitConnection();
// Starts a broker of our own, $qrvhome/bin/qrvbroker (1010 when "qrvhome" is not set), sets
// "qrvpostpid" to its process id and connects to it as SPInitConnection does: this client's
// broker pid, or -1. Connecting is tried every 100 ms for the seconds of "STARTTIMEOUT" (60 when
// unset or below 1), again only after 1006 or 1004; when the time is up, 1006. A broker that
// ends first gives 1004 at once. On failure the broker started is ended and "qrvpostpid" is as
// it was. Connected already: 1002, and nothing is started.
int SPStartPostAndInit(int ignored, int toolType, const char *programPath);
#endif
