#include "toolbus/postf.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/epoll.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "toolbus/spcomrot.h"
#include "toolbus/sucfile.h"
#include "toolbus/sucpath.h"
#include "toolbus/suspawn.h"

int16_t isASession = 0;
int32_t mySock = -1;
SMBuffer *hBuf = nullptr;
int32_t myPid = 0;
int32_t spPostPid = 0;
char spPostHost[SPHostNameSize];
char posthostStr[SPHostNameSize];
char spVersion[SPVersionSize];
int16_t spPortNO = -1;
int16_t sperrno = 0;
int spBrokerReplyTimeoutMs = 10000;
SPReadContinueHook spReadContinueHook = nullptr;
SPWaitInterruptHook spWaitInterruptHook = nullptr;
SPWaitInterruptHook spSendInterruptHook = nullptr;

namespace {

constexpr int HeaderBufferSize = 1000;
constexpr char SocketPrefix[] = ".qrv";
constexpr size_t SocketPrefixLength = sizeof SocketPrefix - 1;
constexpr char SecretPrefix[] = ".qrvsecret";

#if QRV_TOOLBUS_REVISION == SP_REV_OLD
constexpr int ConnectAttempts = 200;
constexpr int ConnectPauseMs = 10;
#else
constexpr int ConnectAttempts = 20;
constexpr int ConnectPauseMs = 100;
#endif
constexpr int GoodbyePauseMs = 50;
// Once part of a message has arrived, the rest may take at least this long.
constexpr int ContinuationMs = 2000;

void systemClock(int64_t *seconds, int32_t *microseconds) {
  timeval now{};
  gettimeofday(&now, nullptr);
  *seconds = now.tv_sec;
  *microseconds = static_cast<int32_t>(now.tv_usec);
}

SPClockFunc currentClock = systemClock;

void pauseMs(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void putInt32(unsigned char *at, int32_t value) {
  auto v = static_cast<uint32_t>(value);
  at[0] = static_cast<unsigned char>(v >> 24);
  at[1] = static_cast<unsigned char>(v >> 16);
  at[2] = static_cast<unsigned char>(v >> 8);
  at[3] = static_cast<unsigned char>(v);
}

int32_t getInt32(const unsigned char *at) {
  uint32_t v =
      (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | uint32_t{at[3]};
  return static_cast<int32_t>(v);
}

// The leading decimal number of an environment variable; below 1, or no number, counts as 0.
int envNumber(const char *name) {
  const char *text = std::getenv(name);
  if (!text) return 0;
  char *end = nullptr;
  errno = 0;
  long value = std::strtol(text, &end, 10);
  if (end == text || errno == ERANGE || value < 1 || value > INT_MAX) return 0;
  return static_cast<int>(value);
}

void copyText(char *into, size_t size, const char *text) {
  std::snprintf(into, size, "%s", text ? text : "");
}

// ".qrv" followed by a decimal process id and nothing else.
bool parseSocketName(const char *name, int *pid) {
  if (std::strncmp(name, SocketPrefix, SocketPrefixLength) != 0) return false;
  const char *digits = name + SocketPrefixLength;
  if (!*digits) return false;
  long value = 0;
  for (const char *p = digits; *p; ++p) {
    if (*p < '0' || *p > '9') return false;
    value = value * 10 + (*p - '0');
    if (value > INT_MAX) return false;
  }
  if (value < 1) return false;
  *pid = static_cast<int>(value);
  return true;
}

std::string socketPath(const char *directory, int pid) {
  char path[SPTmpDirSize + 32];
  std::snprintf(path, sizeof path, "%s%s%s%d", directory, "/", SocketPrefix, pid);
  return path;
}

// Only our own sockets count as brokers, and only those may be removed: a file that another
// user put into the shared directory is neither connected to nor deleted.
bool isOwnSocket(const std::string &path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == geteuid();
}

void removeStaleSocket(const std::string &path) {
  if (isOwnSocket(path)) unlink(path.c_str());
}

// The broker at the other end of a UNIX-domain connection must run as our own user.
bool peerIsOwnUser(int sock) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (getsockopt(sock, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
  return credentials.uid == geteuid();
}

void releaseHeaderBuffer() {
  SMFree(hBuf);
  hBuf = nullptr;
}

// Closes what a connection left behind: its socket (still open after a lost connection, so
// that a poller's descriptor stays valid until the program connects or leaves again) and the
// header buffer.
void dropConnection() {
  if (mySock >= 0) close(mySock);
  mySock = -1;
  isASession = 0;
  releaseHeaderBuffer();
}

int failConnect(int code) {
  dropConnection();
  sperrno = static_cast<int16_t>(code);
  return -1;
}

// Reads what the socket holds, at most n bytes, and waits only when it holds nothing: the count
// of bytes read, or -1 with the code. A wait of -1 blocks in the read itself, 0 does not wait,
// any other waits as long for the socket to become readable. A signal that interrupts the wait
// for the first byte of a message is handed to spWaitInterruptHook, which can end the read
// (1005, the stream as it was); inside a message the read goes on.
ssize_t readSome(char *into, int32_t n, int milliseconds, bool firstByte) {
  const bool blocking = milliseconds < 0;
  std::chrono::steady_clock::time_point deadline{};
  bool deadlineSet = false;
  auto interrupted = [&] { return firstByte && spWaitInterruptHook && spWaitInterruptHook(); };
  for (;;) {
    ssize_t r = recv(mySock, into, static_cast<size_t>(n), blocking ? 0 : MSG_DONTWAIT);
    if (r > 0) return r;
    if (r == 0) {
      sperrno = 1003;
      return -1;
    }
    if (errno == EINTR) {
      if (!interrupted()) continue;
      sperrno = 1005;
      return -1;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      sperrno = 1003;
      return -1;
    }
    // Nothing there yet.
    if (milliseconds == 0) {
      sperrno = 1005;
      return -1;
    }
    int wait = -1;
    if (!blocking) {
      auto now = std::chrono::steady_clock::now();
      if (!deadlineSet) {
        deadline = now + std::chrono::milliseconds(milliseconds);
        deadlineSet = true;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
      if (left <= 0) {
        sperrno = 1005;
        return -1;
      }
      wait = static_cast<int>(left);
    }
    pollfd p{mySock, POLLIN, 0};
    int ready = poll(&p, 1, wait);
    if (ready < 0 && errno == EINTR) {
      if (!interrupted()) continue;
      sperrno = 1005;
      return -1;
    }
    if (ready < 0 || (ready > 0 && (p.revents & POLLNVAL))) {
      sperrno = 1003;
      return -1;
    }
    if (ready == 0) {
      sperrno = 1005;
      return -1;
    }
  }
}

// Reads exactly n bytes. A time-out before the first byte of a message leaves the connection
// as it is (1005); a time-out in the middle of a message would leave the stream out of step,
// so it counts as a lost connection.
bool receive(char *into, int32_t n, int firstWait, int laterWait, bool messageStarted) {
  int32_t got = 0;
  int wait = firstWait;
  while (got < n) {
    ssize_t r = readSome(into + got, n - got, wait, !messageStarted && got == 0);
    if (r < 0) {
      if (sperrno == 1005 && (messageStarted || got > 0)) sperrno = 1003;
      if (sperrno == 1003) isASession = 0;
      return false;
    }
    got += static_cast<int32_t>(r);
    if (got < n) {
      wait = laterWait;
      if (spReadContinueHook) spReadContinueHook(wait);
    }
  }
  return true;
}

// The milliseconds left until the deadline, at least 0; -1 (no limit) stays -1.
int msLeft(int milliseconds, std::chrono::steady_clock::time_point deadline) {
  if (milliseconds < 0) return -1;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                  deadline - std::chrono::steady_clock::now())
                  .count();
  return left > 0 ? static_cast<int>(left) : 0;
}

bool loseConnection() {
  isASession = 0;
  sperrno = 1003;
  return false;
}

// Waits until the socket holds its first byte, as a read's wait for the start of a message:
// true when it is readable, false with 1005 at the time-out or when the interrupt hook ends the
// wait, false with 1003 when the wait fails.
bool awaitFirstByte(int milliseconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    pollfd p{mySock, POLLIN, 0};
    int ready = poll(&p, 1, msLeft(milliseconds, deadline));
    if (ready > 0 && !(p.revents & POLLNVAL)) return true;
    if (ready == 0 ||
        (ready < 0 && errno == EINTR && spWaitInterruptHook && spWaitInterruptHook())) {
      sperrno = 1005;
      return false;
    }
    if (ready < 0 && errno == EINTR) continue;
    return loseConnection();
  }
}

// Looks at the first n bytes of the stream without taking them: true once the socket holds them
// all (in `into`). The first byte is waited for as by a read (firstWait); more of a message that
// has begun arrives while the peek waits, up to laterWait for each part, on an edge-triggered
// watch, since the socket stays readable all the while. A time-out gives 1005 and leaves the
// connection as it is: nothing was taken, so the stream is still in step. An end of the stream
// before the n bytes, or a failure, loses the connection (1003).
bool peekExactly(char *into, int32_t n, int firstWait, int laterWait) {
  int watch = -1;
  ssize_t seen = 0;
  bool hungUp = false;
  auto deadline = std::chrono::steady_clock::now();
  auto done = [&](bool result) {
    if (watch >= 0) close(watch);
    return result;
  };
  for (;;) {
    ssize_t r = recv(mySock, into, static_cast<size_t>(n), MSG_PEEK | MSG_DONTWAIT);
    if (r == n) return done(true);
    if (r == 0) return done(loseConnection());
    if (r < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return done(loseConnection());
      if (firstWait == 0) {
        sperrno = 1005;
        return done(false);
      }
      if (!awaitFirstByte(firstWait)) return done(false);
      continue;
    }
    if (hungUp) return done(loseConnection());
    if (r > seen) {
      seen = r;
      deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(laterWait);
      if (spReadContinueHook) spReadContinueHook(laterWait);
    }
    if (watch < 0) {
      // Watched from now on; a part that came before the watch is seen by the next look.
      watch = epoll_create1(EPOLL_CLOEXEC);
      epoll_event interest{};
      interest.events = EPOLLIN | EPOLLRDHUP | EPOLLET;
      if (watch < 0 || epoll_ctl(watch, EPOLL_CTL_ADD, mySock, &interest) != 0)
        return done(loseConnection());
      continue;
    }
    epoll_event event{};
    int ready = epoll_wait(watch, &event, 1, msLeft(laterWait, deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return done(loseConnection());
    if (ready == 0) {
      sperrno = 1005;
      return done(false);
    }
    if (event.events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) hungUp = true;
  }
}

// A message header's kind, sender and time stamp into the record; the length of its data.
int32_t takeHeader(const char *header, SPMessRec *record) {
  int32_t kind, length, sender, receiver, stamp;
  SPGetFixedMess(reinterpret_cast<const unsigned char *>(header), &kind, &length, &sender,
                 &receiver, &stamp);
  record->kind = kind;
  record->sender = sender;
  record->timeStamp = stamp;
  return length;
}

// The peek of LocalRead: the header, then the whole message through hBuf; the data copied into
// the record.
int16_t peekMessage(SPMessRec *record, int milliseconds, int continuation) {
  char header[SPHeaderSize];
  if (!peekExactly(header, SPHeaderSize, milliseconds, continuation)) return -1;
  const int32_t length = takeHeader(header, record);
  if (length <= 0) return 0;
  if (length > SPMaxMessageLength) {
    loseConnection();
    return -1;
  }
  if (length > SPMaxPeekLength) {
    sperrno = 1014;
    return -1;
  }
  const int32_t whole = length + SPHeaderSize;
  if (!hBuf || hBuf->size < whole) {
    SMBuffer *grown = hBuf ? SMReAlloc(hBuf, whole) : SMAlloc(whole);
    if (!grown) {
      hBuf = SMAlloc(SPHeaderSize);
      sperrno = 1013;
      return -1;
    }
    hBuf = grown;
  }
  if (!peekExactly(hBuf->bytes, whole, continuation, continuation)) return -1;
  SMBuffer *data = SMAlloc(length + 1);
  if (!data) {
    sperrno = 1013;
    return -1;
  }
  std::memcpy(data->bytes, hBuf->bytes + SPHeaderSize, static_cast<size_t>(length));
  record->data = data;
  record->length = length;
  return 0;
}

constexpr int PeekMode = 2;

// Reads the next message, or with mode PeekMode peeks at it.
int16_t LocalRead(SPMessRec *record, int milliseconds, int mode = 0) {
  record->data = nullptr;
  record->length = 0;
  if (isASession != 1) {
    sperrno = 1001;
    return -1;
  }
  int continuation =
      (milliseconds == -1 || milliseconds > ContinuationMs) ? milliseconds : ContinuationMs;
  if (mode == PeekMode) return peekMessage(record, milliseconds, continuation);
  // The header goes into a buffer of our own: hBuf may have been released (FreeLocalMessBuffer).
  char header[SPHeaderSize];
  if (!receive(header, SPHeaderSize, milliseconds, continuation, false)) return -1;
  const int32_t length = takeHeader(header, record);
  if (length <= 0) return 0;
  if (length > SPMaxMessageLength) {
    loseConnection();
    return -1;
  }
  SMBuffer *data = SMAlloc(length + 1);
  if (!data) {
    // The data stays unread in the stream, which is then out of step.
    isASession = 0;
    sperrno = 1013;
    return -1;
  }
  if (!receive(data->bytes, length, continuation, continuation, true)) {
    SMFree(data);
    return -1;
  }
  record->data = data;
  record->length = length;
  return 0;
}

int openTcpSocket(const char *host, int port, sockaddr_storage *address, socklen_t *addressLength) {
  if (!host || !*host) return -1;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo *found = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) return -1;
  std::memcpy(address, found->ai_addr, found->ai_addrlen);
  *addressLength = found->ai_addrlen;
  freeaddrinfo(found);
  reinterpret_cast<sockaddr_in *>(address)->sin_port = htons(static_cast<uint16_t>(port));
  int sock = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (sock < 0) return -1;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_ANY);
  local.sin_port = 0;
  if (bind(sock, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
    close(sock);
    return -1;
  }
  return sock;
}

// Connects with the revision's attempts; false when every attempt failed.
bool connectWithAttempts(int sock, const sockaddr *address, socklen_t length) {
  for (int attempt = 1; attempt <= ConnectAttempts; ++attempt) {
    if (connect(sock, address, length) == 0 || errno == EISCONN) return true;
#if QRV_TOOLBUS_REVISION == SP_REV_OLD
    if (errno != ENOENT && errno != ECONNREFUSED) return false;
    if (attempt == ConnectAttempts) return false;
#endif
    pauseMs(ConnectPauseMs);
  }
  return false;
}

// "<tool type> <absolute program path>", or the tool type alone.
std::string helloText(int toolType, const char *programPath) {
  std::string text = std::to_string(toolType);
  if (!programPath || !*programPath) return text;
  char *directory = SUExtractDirname(programPath);
  bool hasDirectory = directory && *directory;
  std::free(directory);
  if (hasDirectory) return text + " " + programPath;
  char *cwd = SUFileGetCWD(nullptr);
  if (!cwd) return text;
  text += " ";
  text += SUBuildPathname(cwd, programPath);
  std::free(cwd);
  return text;
}

#if QRV_TOOLBUS_REVISION != SP_REV_OLD
// Reads the broker's answer to the hello: 0 with myPid set, or -1 with the code.
int readHelloReply() {
  SPMessRec reply{};
  if (LocalRead(&reply, spBrokerReplyTimeoutMs) != 0) return -1;
  int status = 0, pid = 0, fields = 0;
  char version[SPVersionSize] = "";
  if (reply.data) {
#if QRV_TOOLBUS_REVISION == SP_REV_SIMULATOR
    fields = std::sscanf(reply.data->bytes, "%d %d %63s", &status, &pid, version);
#else
    fields = std::sscanf(reply.data->bytes, "%d %d", &status, &pid);
#endif
  }
  SMFree(reply.data);
  copyText(spVersion, sizeof spVersion, fields == 3 ? version : "");
  if (status != 0) {
    sperrno = static_cast<int16_t>(fields >= 2 ? pid : 1004);
    return -1;
  }
  myPid = pid;
  return 0;
}

// Over TCP every local user can reach the broker's port, so the broker lets in only clients that
// show the secret from its secret file, which only its own user can read. 0, or -1 with the code:
// 1004 when there is no secret to show, the broker's code when it refuses the secret.
int presentSecret(int port) {
  char secret[SPSecretSize];
  if (!SPCReadSecret(port, secret)) {
    sperrno = 1004;
    return -1;
  }
  int16_t sent = LocalSend(SPKindSecret, secret, SPSecretSize, SPCGetSysTime(), 0);
  explicit_bzero(secret, sizeof secret);
  if (sent != 0) return -1;
  SPMessRec reply{};
  if (LocalRead(&reply, spBrokerReplyTimeoutMs) != 0) return -1;
  int status = -1, code = 1004;
  if (reply.kind == SPKindSecret + 100 && reply.data)
    std::sscanf(reply.data->bytes, "%d %d", &status, &code);
  SMFree(reply.data);
  if (status != 0) {
    sperrno = static_cast<int16_t>(code);
    return -1;
  }
  return 0;
}
#endif

} // namespace

void SPSetClock(SPClockFunc clock) { currentClock = clock ? clock : systemClock; }

void SPMakeFixedMess(unsigned char *destination, int32_t kind, int32_t length, int32_t sender,
                     int32_t receiver, int32_t timeStamp) {
  putInt32(destination, kind);
  putInt32(destination + 4, length);
  putInt32(destination + 8, sender);
  putInt32(destination + 12, receiver);
  putInt32(destination + 16, timeStamp);
}

void SPGetFixedMess(const unsigned char *source, int32_t *kind, int32_t *length, int32_t *sender,
                    int32_t *receiver, int32_t *timeStamp) {
  *kind = getInt32(source);
  *length = getInt32(source + 4);
  *sender = getInt32(source + 8);
  *receiver = getInt32(source + 12);
  *timeStamp = getInt32(source + 16);
}

int32_t SPCGetSysTime() {
  int64_t seconds = 0;
  int32_t microseconds = 0;
  currentClock(&seconds, &microseconds);
  int64_t ofDay = ((seconds % 86400) + 86400) % 86400;
  int64_t stamp = (ofDay / 3600) * 10000000 + (ofDay / 60 % 60) * 100000 + (ofDay % 60) * 1000 +
                  microseconds / 1000;
  return static_cast<int32_t>(stamp);
}

int SPCGetTmpDir(char *buffer) {
  const char *named = std::getenv("qrvtmp");
  const char *directory = named ? named : "/tmp";
  if (std::strlen(directory) < SPTmpDirSize && access(directory, R_OK | W_OK) == 0) {
    copyText(buffer, SPTmpDirSize, directory);
    return 1;
  }
  if (access("./", R_OK | W_OK) == 0) {
    copyText(buffer, SPTmpDirSize, "./");
    return 1;
  }
  return 0;
}

int SPCSecretPath(int port, char *buffer) {
  char directory[SPTmpDirSize];
  if (!SPCGetTmpDir(directory)) return 0;
  int n = std::snprintf(buffer, SPPathSize, "%s/%s%d", directory, SecretPrefix, port);
  return n > 0 && n < SPPathSize ? 1 : 0;
}

int SPCReadSecret(int port, char *secret) {
  char path[SPPathSize];
  if (!SPCSecretPath(port, path)) return 0;
  // No links followed, and no waiting on a FIFO someone put there.
  int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st {};
  char text[SPSecretSize + 1] = {};
  ssize_t n = -1;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
      (st.st_mode & 077) == 0)
    n = read(fd, text, sizeof text);
  close(fd);
  if (n > 0 && text[n - 1] == '\n') --n;
  bool valid = n == SPSecretDigits;
  for (ssize_t i = 0; valid && i < n; ++i)
    valid = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
  if (valid) {
    std::memcpy(secret, text, SPSecretDigits);
    secret[SPSecretDigits] = '\0';
  }
  explicit_bzero(text, sizeof text);
  return valid ? 1 : 0;
}

int SPCMakeUnixSocket(int pid, int *sock, sockaddr_un *address, int *addressLength) {
  *sock = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (*sock < 0) {
    sperrno = 1003;
    return 0;
  }
  char directory[SPTmpDirSize];
  if (!SPCGetTmpDir(directory)) {
    sperrno = 1007;
    return 0;
  }
  std::string path = socketPath(directory, pid);
  if (path.size() >= sizeof address->sun_path) {
    sperrno = 1007; // no usable broker directory: its name is too long for a socket address
    return 0;
  }
  std::memset(address, 0, sizeof *address);
  address->sun_family = AF_UNIX;
  std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
  *addressLength = static_cast<int>(offsetof(sockaddr_un, sun_path) + path.size());
  return 1;
}

int MaxPid(int *table) {
  int best = 0;
  for (int i = 1; i < SPMaxPids; ++i)
    if (table[i] > table[best]) best = i;
  int pid = table[best];
  table[best] = 0;
  return pid;
}

int SPFindPost() {
  int table[SPMaxPids] = {};
  int next = 0;
  char directory[SPTmpDirSize];
  if (!SPCGetTmpDir(directory)) return 0;
  DIR *dir = opendir(directory);
  if (!dir) return 0;
  while (dirent *entry = readdir(dir)) {
    int pid = 0;
    if (!parseSocketName(entry->d_name, &pid)) continue;
    std::string path = socketPath(directory, pid);
    if (!isOwnSocket(path)) continue;
#if QRV_TOOLBUS_REVISION == SP_REV_SIMULATOR
    if (kill(pid, 0) == 0) {
      table[next] = pid;
      next = (next + 1) % SPMaxPids;
    } else if (errno == ESRCH) {
      removeStaleSocket(path);
    }
#else
    table[next] = pid;
    next = (next + 1) % SPMaxPids;
#endif
  }
  closedir(dir);
#if QRV_TOOLBUS_REVISION == SP_REV_SIMULATOR
  return MaxPid(table);
#else
  for (int pid = MaxPid(table); pid != 0; pid = MaxPid(table)) {
    if (kill(pid, 0) == 0) return pid;
    if (errno == ESRCH) removeStaleSocket(socketPath(directory, pid));
  }
  return 0;
#endif
}

int WaitForMessage(int milliseconds) {
  auto deadline = std::chrono::steady_clock::now() +
                  std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds);
  int wait = milliseconds < 0 ? -1 : milliseconds;
  for (;;) {
    pollfd p{mySock, POLLIN, 0};
    int ready = poll(&p, 1, wait);
    if (ready > 0 && !(p.revents & POLLNVAL)) return 0;
    if (ready == 0) {
      sperrno = 1005;
      return -1;
    }
    if (ready < 0 && errno == EINTR) {
      if (wait >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        wait = left.count() > 0 ? static_cast<int>(left.count()) : 0;
      }
      continue;
    }
    loseConnection();
    return -1;
  }
}

int SPInitConnection(int, int toolType, const char *programPath) {
  if (isASession == 1) {
    sperrno = 1002;
    return -1;
  }
  dropConnection();
  hBuf = SMAlloc(HeaderBufferSize);
  if (!hBuf) {
    sperrno = 1013;
    return -1;
  }

#if QRV_TOOLBUS_REVISION == SP_REV_SIMULATOR
  int postPid = std::getenv("POSTPID") ? envNumber("POSTPID") : envNumber("qrvpostpid");
#else
  int postPid = envNumber("qrvpostpid");
#endif
#if QRV_TOOLBUS_REVISION == SP_REV_OLD
  const char *host = nullptr;
  int port = 0;
#else
  const char *host = std::getenv("POSTHOST");
  int port = envNumber("POSTPORT");
#endif
  if (port == 0 && postPid == 0) {
    postPid = SPFindPost();
    if (gethostname(posthostStr, sizeof posthostStr) == 0) {
      posthostStr[sizeof posthostStr - 1] = '\0';
      host = posthostStr;
    }
  }
  if (port == 0 && postPid == 0) return failConnect(1004);

  spPostPid = postPid;
  copyText(spPostHost, sizeof spPostHost, host);
#if QRV_TOOLBUS_REVISION == SP_REV_OLD
  int childPid = envNumber("qrvchildpid");
  myPid = childPid > 0 ? childPid : getpid();
#else
  myPid = getpid();
#endif

  sockaddr_storage address{};
  socklen_t addressLength = 0;
  int sock = -1;
  if (port != 0) {
    sock = openTcpSocket(host, port, &address, &addressLength);
    if (sock < 0) return failConnect(1004);
  } else {
    int length = 0;
    if (!SPCMakeUnixSocket(postPid, &sock, reinterpret_cast<sockaddr_un *>(&address), &length)) {
      int code = sperrno;
      if (sock >= 0) close(sock);
      return failConnect(code);
    }
    addressLength = static_cast<socklen_t>(length);
  }
  mySock = sock;

#if QRV_TOOLBUS_REVISION != SP_REV_OLD
  std::signal(SIGPIPE, SIG_IGN);
#endif
  if (!connectWithAttempts(sock, reinterpret_cast<sockaddr *>(&address), addressLength))
    return failConnect(1006);
  if (port == 0 && !peerIsOwnUser(sock)) return failConnect(1004);
#if QRV_TOOLBUS_REVISION == SP_REV_OLD
  std::signal(SIGPIPE, SIG_IGN);
#endif

  isASession = 1;
#if QRV_TOOLBUS_REVISION != SP_REV_OLD
  if (port != 0 && presentSecret(port) != 0) return failConnect(sperrno);
#endif
  std::string text = helloText(toolType, programPath);
  auto textLength = static_cast<int32_t>(text.size() + 1);
#if QRV_TOOLBUS_REVISION == SP_REV_OLD
  if (SPBroadcastMessage(SPKindOldHello, text.c_str(), textLength) != 0)
    return failConnect(sperrno);
#else
  if (SPBroadcastMessage(SPKindHello, text.c_str(), textLength) != 0) return failConnect(sperrno);
  if (readHelloReply() != 0) return failConnect(sperrno);
#endif
  if (SPBroadcastMessage(SPKindAnnounce, text.c_str(), textLength) != 0)
    return failConnect(sperrno);
  spPortNO = static_cast<int16_t>(sock);
  return myPid;
}

int SPExitConnection() {
  if (isASession != 1) {
    dropConnection();
    sperrno = 1001;
    return -1;
  }
  SPBroadcastMessage(SPKindGoodbye, nullptr, 0);
  pauseMs(GoodbyePauseMs);
  dropConnection();
  return 0;
}

namespace {

// Asks spSendInterruptHook whether a signal ends the send of which `done` bytes have gone: false
// when the send goes on, true with the code and the connection as the hook's comment gives them.
bool sendInterrupted(size_t done) {
  if (!spSendInterruptHook || !spSendInterruptHook()) return false;
  if (done == 0) {
    sperrno = 1005;
    return true;
  }
  // The broker holds part of a frame: anything sent after it would be read as its rest.
  shutdown(mySock, SHUT_RDWR);
  loseConnection();
  return true;
}

} // namespace

int16_t LocalSend(int32_t kind, const char *buffer, int32_t length, int32_t timeStamp,
                  int32_t receiver) {
  if (isASession != 1) {
    sperrno = 1001;
    return -1;
  }
  if (length > SPMaxMessageLength) {
    sperrno = 1014;
    return -1;
  }
  if (length < 0 || !buffer) length = 0;
  unsigned char header[SPHeaderSize];
  SPMakeFixedMess(header, kind, length, myPid, receiver, timeStamp);
  size_t total = SPHeaderSize + static_cast<size_t>(length);
  size_t done = 0;
  while (done < total) {
    iovec parts[2];
    int count = 0;
    if (done < SPHeaderSize) {
      parts[count++] = {header + done, SPHeaderSize - done};
      if (length > 0) parts[count++] = {const_cast<char *>(buffer), static_cast<size_t>(length)};
    } else {
      parts[count++] = {const_cast<char *>(buffer) + (done - SPHeaderSize), total - done};
    }
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = static_cast<size_t>(count);
    ssize_t written = sendmsg(mySock, &message, MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) {
      if (sendInterrupted(done)) return -1;
      continue;
    }
    if (written <= 0) {
      loseConnection();
      return -1;
    }
    done += static_cast<size_t>(written);
    // A blocking send returns early only when a signal came while it waited for room.
    if (done < total && sendInterrupted(done)) return -1;
  }
  return 0;
}

int16_t SPSendMessage(int32_t kind, const char *buffer, int32_t length, int32_t receiver) {
  if (receiver <= 0) {
    sperrno = 1009;
    return -1;
  }
  return LocalSend(kind, buffer, length, SPCGetSysTime(), receiver);
}

int16_t SPBroadcastMessage(int32_t kind, const char *buffer, int32_t length) {
  return LocalSend(kind, buffer, length, SPCGetSysTime(), 0);
}

int16_t SPReadMessage(SPMessRec *record, int milliseconds) {
  return LocalRead(record, milliseconds);
}

int16_t SPPeekMessage(SPMessRec *record, int milliseconds) {
  return LocalRead(record, milliseconds, PeekMode);
}

int32_t SPMessIsOfType() {
  if (isASession != 1) {
    sperrno = 1001;
    return -1;
  }
  // The header tells the kind; the data need not have arrived, nor fit a peek.
  char header[SPHeaderSize];
  if (!peekExactly(header, SPHeaderSize, 0, ContinuationMs)) return -1;
  SPMessRec record{};
  takeHeader(header, &record);
  return record.kind;
}

int16_t SPSkipMessage() {
  SPMessRec record{};
  int16_t result = LocalRead(&record, 0);
  SMFree(record.data);
  return result;
}

int SPDecodeErrorMessage(const SPMessRec *record, long *first, short *second, short *third,
                         long *fourth) {
  if (!record || record->kind != SPKindErrorNotice || !record->data ||
      std::sscanf(record->data->bytes, "%ld\n%hd\n%hd\n%ld\n", first, second, third, fourth) <= 3) {
    sperrno = 1100;
    return -1;
  }
  return 0;
}

#if QRV_TOOLBUS_REVISION != SP_REV_OLD
void FreeLocalMessBuffer() { releaseHeaderBuffer(); }

int SPClientExitConnection() {
  if (isASession != 1) {
    sperrno = 1001;
    return -1;
  }
  // The socket stays open, as after a lost connection; the next connect or exit closes it.
  releaseHeaderBuffer();
  isASession = 0;
  return 0;
}
#endif

#if QRV_TOOLBUS_REVISION != SP_REV_OLD
namespace {

// The broker under the installation root.
constexpr char BrokerProgram[] = "/bin/qrvbroker";
constexpr int StartPauseMs = 100;
constexpr int DefaultStartTimeoutS = 60;

// Starts the broker program directly (no shell) with no arguments and our environment: every
// descriptor from 3 up closed, standard input and output /dev/null (its "ready" line is not the
// caller's output), standard error shared for its messages, and the signals as a new program has
// them (this client ignores SIGPIPE). Its process id, or 0.
pid_t spawnBroker(std::string path) {
  char *argv[] = {path.data(), nullptr};
  pid_t child = 0;
  return SUSpawn(path.c_str(), argv, environ, SUSpawnOutput::NullOutput, &child) == 0 ? child : 0;
}

// Ends a broker that we started and could not use, and removes the socket file it leaves.
void endStartedBroker(pid_t broker) {
  kill(broker, SIGKILL);
  while (waitpid(broker, nullptr, 0) < 0 && errno == EINTR) {
  }
  char directory[SPTmpDirSize];
  if (SPCGetTmpDir(directory)) removeStaleSocket(socketPath(directory, broker));
}

} // namespace

int SPStartPostAndInit(int, int toolType, const char *programPath) {
  if (isASession == 1) {
    sperrno = 1002;
    return -1;
  }
  const char *home = std::getenv("qrvhome");
  if (!home || !*home) {
    sperrno = 1010;
    return -1;
  }
  pid_t broker = spawnBroker(std::string(home) + BrokerProgram);
  if (broker == 0) {
    sperrno = 1004;
    return -1;
  }
  const char *previous = std::getenv("qrvpostpid");
  std::string restore = previous ? previous : "";
  const bool wasSet = previous != nullptr;
  setenv("qrvpostpid", std::to_string(broker).c_str(), 1);

  int seconds = envNumber("STARTTIMEOUT");
  if (seconds < 1) seconds = DefaultStartTimeoutS;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int code = 1006;
  bool ended = false;
  for (;;) {
    pauseMs(StartPauseMs);
    if (waitpid(broker, nullptr, WNOHANG) == broker) {
      // It ended without being reached: there is nothing to wait for.
      ended = true;
      code = 1004;
      break;
    }
    int pid = SPInitConnection(0, toolType, programPath);
    if (pid != -1) return pid;
    if (sperrno != 1006 && sperrno != 1004) {
      code = sperrno;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
  }
  if (!ended) endStartedBroker(broker);
  if (wasSet)
    setenv("qrvpostpid", restore.c_str(), 1);
  else
    unsetenv("qrvpostpid");
  sperrno = static_cast<int16_t>(code);
  return -1;
}
#endif
