#include "platform/qrvbroker/broker.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "toolbus/postf.h"
#include "toolbus/spcomrot.h"
#include "toolbus/suerr.h"
#include "toolbus/suspawn.h"

extern char **environ;

namespace {

constexpr char Version[] = "1.0";
constexpr size_t ReadChunk = 64 * 1024;
constexpr int ReadsPerEvent = 4; // then the other clients get their turn
constexpr int MaxEvents = 64;
// A listener's queue holds at most its backlog and one more connection: a greeting accepts that
// many from each, which takes every connection that waited when it began.
constexpr int ListenBacklog = SOMAXCONN;
constexpr int AcceptsPerGreeting = ListenBacklog + 1;
// A message to a client that ended in order this long ago is answered with the notice unsaid:
// it crossed the client's end. At most so many such ends are remembered.
constexpr auto EndedLately = std::chrono::seconds(10);
constexpr size_t EndsRemembered = 65536;

// Limits. Input: every client may hold InputReserve bytes of unread input, room for a frame
// header and any of the system's usual messages. A frame larger than that is admitted to the
// shared InputPool as a whole before the rest of it is read, in the order clients asked; until
// then its sender is not read. Admitted frames can always be completed, so waiting senders only
// wait for them (or for their senders' frame timeout), and stalled large frames cannot add up:
// the input held is at most clients x InputReserve + InputPool.
constexpr size_t InputReserve = 64 * 1024;
constexpr size_t InputPool = 16u << 20;
// Before the hello (and over TCP before the secret) nothing longer than a hello with a full path
// is needed; a longer frame is refused, so no connection holds more than its reserve before it
// registered.
constexpr int32_t FrameLimitBeforeHello = 8 * 1024;
// Output: no frame is queued for a client that has more than OutputBound unsent; the sender of
// such a frame waits, unread, until the receiver is back under the bound, so a client holds at
// most the bound and one frame. A client that stays over the bound for the unread timeout is
// disconnected, and those waiting for it go on. A buffer that held more than OutputKeep is given
// back once it is empty.
constexpr size_t OutputBound = 1u << 20;
constexpr size_t OutputKeep = 256 * 1024;
static_assert(InputReserve > SPHeaderSize + FrameLimitBeforeHello);
// Lines per log interval: about clients, about failed accepts.
constexpr int ClientLogBurst = 10;
constexpr int AcceptLogBurst = 1;

constexpr size_t SecretBytes = SPSecretDigits / 2;

// Status words of the replies to 1101, 1103 and 1104 (codes of the support library's table).
constexpr int InvalidMessage = 1100;
constexpr int NoSuchTool = 1103;
constexpr int StartFailed = 1104;
// What a TCP client without the right secret is refused with: "No access to broker file".
constexpr int NoAccess = 1008;

std::string textOf(const char *data, int32_t length) {
  std::string text(data, static_cast<size_t>(length));
  text.resize(std::strlen(text.c_str()));
  return text;
}

std::string noticeText(int code, long value) {
  return std::to_string(code) + "\n0\n0\n" + std::to_string(value) + "\n";
}

bool parseNumber(const std::string &text, int *value) {
  return std::sscanf(text.c_str(), "%d", value) == 1;
}

bool isOwn(const std::string &path, mode_t type) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type && st.st_uid == geteuid();
}

// Compares in time independent of where the texts differ.
bool sameSecret(const std::string &shown, const std::string &secret) {
  if (shown.size() != secret.size()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < secret.size(); ++i)
    difference |= static_cast<unsigned char>(shown[i] ^ secret[i]);
  return difference == 0;
}

int32_t headerLength(const std::vector<char> &in) {
  int32_t kind, length, sender, receiver, stamp;
  SPGetFixedMess(reinterpret_cast<const unsigned char *>(in.data()), &kind, &length, &sender,
                 &receiver, &stamp);
  return length < 0 ? 0 : length;
}

// The environment of a started tool: ours, pointed at this broker.
std::vector<std::string> toolEnvironment(const char *directory) {
  static const char *const replaced[] = {
      "POSTPID=", "qrvpostpid=", "POSTPORT=", "POSTHOST=", "qrvtmp=", "qrvchildpid="};
  std::vector<std::string> env;
  for (char **e = environ; *e; ++e) {
    bool drop = false;
    for (const char *prefix : replaced)
      drop = drop || std::strncmp(*e, prefix, std::strlen(prefix)) == 0;
    if (!drop) env.emplace_back(*e);
  }
  std::string pid = std::to_string(getpid());
  env.push_back(std::string("qrvtmp=") + directory);
  env.push_back("qrvpostpid=" + pid);
  env.push_back("POSTPID=" + pid);
  return env;
}

// What the signal handlers note: the first ending signal delivered, and that a child ended. They
// set the note before they write a byte to the wake-up pipe (wakeUp is its writing end, opened
// and closed with the broker's other descriptors), so the loop that the byte wakes finds it;
// while one runs the others are blocked, so the first delivered is the first noted.
volatile sig_atomic_t endingSignal = 0;
volatile sig_atomic_t childEnded = 0;
int wakeUp = -1;

void noteSignal(int signalNumber) {
  int saved = errno;
  if (signalNumber == SIGCHLD)
    childEnded = 1;
  else if (endingSignal == 0)
    endingSignal = signalNumber;
  char byte = 0;
  ssize_t ignored = write(wakeUp, &byte, 1);
  (void)ignored;
  errno = saved;
}

// Whether the peer has ended its side (closed, or reset the connection).
bool peerEnded(int fd) {
  pollfd p{fd, POLLRDHUP, 0};
  return poll(&p, 1, 0) == 1 && (p.revents & (POLLRDHUP | POLLHUP)) != 0;
}

int msUntil(BrokerClock::time_point when, BrokerClock::time_point now) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - now).count();
  return left > 0 ? static_cast<int>(std::min<long long>(left + 1, INT32_MAX)) : 0;
}

} // namespace

void LogLimiter::print(BrokerClock::time_point now, const char *format, ...) {
  flush(now);
  if (!open_ || now >= start_ + interval_) {
    open_ = true;
    start_ = now;
    shown_ = 0;
  }
  if (shown_ >= burst_) {
    ++omitted_;
    return;
  }
  ++shown_;
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
}

BrokerClock::time_point LogLimiter::due() const {
  return omitted_ > 0 ? start_ + interval_ : BrokerClock::time_point::max();
}

void LogLimiter::sayOmitted(BrokerClock::time_point now) {
  if (now < start_ + interval_) return;
  std::fprintf(stderr, "qrvbroker: %ld more such line%s not shown (in %lld ms)\n", omitted_,
               omitted_ == 1 ? "" : "s",
               static_cast<long long>(
                   std::chrono::duration_cast<std::chrono::milliseconds>(interval_).count()));
  omitted_ = 0;
  open_ = false;
}

Broker::Broker(BrokerOptions options)
    : options_(std::move(options)),
      clientLog_(ClientLogBurst, options_.timeouts.logInterval),
      acceptLog_(AcceptLogBurst, options_.timeouts.logInterval) {}

Broker::~Broker() { tearDown(); }

bool Broker::setUp() {
  std::signal(SIGPIPE, SIG_IGN);
  // The ending signals and SIGCHLD are taken by a handler, which notes them in the order they
  // are delivered (a signalfd would hand out those that wait lowest number first).
  int wake[2];
  if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) == 0) {
    wake_ = wake[0];
    wakeUp = wake[1];
  }
  struct sigaction action {};
  action.sa_handler = noteSignal;
  action.sa_flags = SA_RESTART;
  sigset_t handled;
  sigemptyset(&handled);
  for (int s : {SIGTERM, SIGINT, SIGHUP, SIGCHLD}) sigaddset(&handled, s);
  action.sa_mask = handled;
  for (int s : {SIGTERM, SIGINT, SIGHUP, SIGCHLD}) sigaction(s, &action, nullptr);
  sigprocmask(SIG_UNBLOCK, &handled, nullptr);
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  arrivals_ = epoll_create1(EPOLL_CLOEXEC);
  if (wake_ < 0 || epoll_ < 0 || arrivals_ < 0) {
    std::perror("qrvbroker: pipe/epoll");
    return false;
  }

  char directory[SPTmpDirSize];
  if (!SPCGetTmpDir(directory)) {
    std::fprintf(stderr, "qrvbroker: no broker directory\n");
    return false;
  }
  socketPath_ = std::string(directory) + "/.qrv" + std::to_string(getpid());
  sockaddr_un address{};
  if (socketPath_.size() >= sizeof address.sun_path) {
    std::fprintf(stderr, "qrvbroker: socket path too long: %s\n", socketPath_.c_str());
    socketPath_.clear();
    return false;
  }
  struct stat st {};
  if (lstat(socketPath_.c_str(), &st) == 0) {
    // Left by an earlier process with our pid; anything else is not ours to remove.
    if (!isOwn(socketPath_, S_IFSOCK) || unlink(socketPath_.c_str()) != 0) {
      std::fprintf(stderr, "qrvbroker: %s exists and is not a socket of ours\n",
                   socketPath_.c_str());
      socketPath_.clear();
      return false;
    }
  }
  // Clients that look for a broker take the live one with the largest pid, so one of the two
  // brokers is passed over.
  if (int other = SPFindPost(); other != 0 && other != getpid())
    std::fprintf(stderr, "qrvbroker: another live broker (pid %d) is there in %s\n", other,
                 directory);

  unixListen_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath_.c_str(), socketPath_.size() + 1);
  mode_t oldMask = umask(0077); // only our own user may connect
  bool bound = unixListen_ >= 0 &&
               bind(unixListen_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
  umask(oldMask);
  if (!bound || listen(unixListen_, ListenBacklog) != 0) {
    std::fprintf(stderr, "qrvbroker: cannot listen on %s: %s\n", socketPath_.c_str(),
                 std::strerror(errno));
    if (!bound) socketPath_.clear();
    return false;
  }
  if (options_.port >= 0 && (!listenTcp() || !writeSecret())) return false;

  // The main set holds the wake-up pipe, the set of arrivals and the registered clients.
  for (auto [set, fd] : {std::pair{epoll_, wake_}, std::pair{epoll_, arrivals_},
                         std::pair{arrivals_, unixListen_}, std::pair{arrivals_, tcpListen_}}) {
    if (fd < 0) continue;
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    epoll_ctl(set, EPOLL_CTL_ADD, fd, &event);
  }
  std::printf("ready %d %d %s\n", static_cast<int>(getpid()), tcpPort_, socketPath_.c_str());
  std::fflush(stdout);
  return true;
}

bool Broker::listenTcp() {
  tcpListen_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  int on = 1;
  if (tcpListen_ >= 0) setsockopt(tcpListen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  in.sin_port = htons(static_cast<uint16_t>(options_.port));
  socklen_t length = sizeof in;
  if (tcpListen_ < 0 || bind(tcpListen_, reinterpret_cast<sockaddr *>(&in), sizeof in) != 0 ||
      listen(tcpListen_, ListenBacklog) != 0 ||
      getsockname(tcpListen_, reinterpret_cast<sockaddr *>(&in), &length) != 0) {
    std::fprintf(stderr, "qrvbroker: cannot listen on port %d: %s\n", options_.port,
                 std::strerror(errno));
    return false;
  }
  tcpPort_ = ntohs(in.sin_port);
  return true;
}

// Every local user can reach the TCP port; a client gets in only by showing a fresh random
// secret, kept in a file that only our own user can read. The port is ours now, so a file of
// ours left under its name is a dead broker's and is replaced.
bool Broker::writeSecret() {
  char path[SPPathSize];
  if (!SPCSecretPath(tcpPort_, path)) {
    std::fprintf(stderr, "qrvbroker: no place for the TCP secret\n");
    return false;
  }
  unsigned char raw[SecretBytes];
  size_t got = 0;
  while (got < sizeof raw) {
    ssize_t n = getrandom(raw + got, sizeof raw - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::fprintf(stderr, "qrvbroker: no random numbers for the TCP secret: %s\n",
                   std::strerror(errno));
      return false;
    }
    got += static_cast<size_t>(n);
  }
  static const char digits[] = "0123456789abcdef";
  secret_.clear();
  for (unsigned char byte : raw) {
    secret_ += digits[byte >> 4];
    secret_ += digits[byte & 15];
  }
  explicit_bzero(raw, sizeof raw);

  int fd = -1;
  for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
    fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && !(errno == EEXIST && attempt == 0 && isOwn(path, S_IFREG) && unlink(path) == 0))
      break;
  }
  std::string line = secret_ + "\n";
  bool written = fd >= 0 && fchmod(fd, 0600) == 0 &&
                 write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  int error = errno;
  explicit_bzero(line.data(), line.size());
  if (fd >= 0) {
    secretPath_ = path;
    close(fd);
  }
  if (!written) {
    std::fprintf(stderr, "qrvbroker: cannot write the TCP secret %s: %s\n", path,
                 std::strerror(error));
    return false;
  }
  return true;
}

void Broker::tearDown() {
  if (!secretPath_.empty() && isOwn(secretPath_, S_IFREG)) unlink(secretPath_.c_str());
  secretPath_.clear();
  explicit_bzero(secret_.data(), secret_.size());
  secret_.clear();
  for (auto &[fd, client] : byFd_) close(fd);
  byFd_.clear();
  byPid_.clear();
  registered_.clear();
  dirty_.clear();
  paused_.clear();
  timers_.clear();
  for (int *fd : {&unixListen_, &tcpListen_, &arrivals_, &epoll_, &wake_, &wakeUp}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
  if (!socketPath_.empty() && isOwn(socketPath_, S_IFSOCK)) unlink(socketPath_.c_str());
  socketPath_.clear();
}

int Broker::run() {
  if (!setUp()) {
    tearDown();
    return 1;
  }
  epoll_event events[MaxEvents];
  while (!stop_) {
    int n = epoll_wait(epoll_, events, MaxEvents, waitTimeoutMs());
    if (n < 0 && errno != EINTR) {
      std::perror("qrvbroker: epoll_wait");
      break;
    }
    for (int i = 0; i < n; ++i) {
      int fd = events[i].data.fd;
      if (fd == wake_)
        takeSignals();
      else if (fd == arrivals_)
        greetArrivals();
      else if (auto it = byFd_.find(fd); it != byFd_.end())
        serve(*it->second, events[i].events);
    }
    resumeReady();
    auto now = Clock::now();
    if (now >= acceptAgain_) resumeAccepting();
    expireTimers(now);
    expireStarts(now);
    clientLog_.flush(now);
    acceptLog_.flush(now);
    finishRound();
  }
  tearDown();
  return 0;
}

// What epoll reported for a client: its output is written, its end or input read.
void Broker::serve(Client &client, uint32_t ready) {
  if (ready & EPOLLOUT) flush(client);
  if (ready & (EPOLLHUP | EPOLLERR)) {
    if (client.closing) {
      client.dead = true;
      markDirty(client);
    } else if (client.paused || client.waitsFor) {
      // Not read while it waits for room or for a receiver; it is read to its end when its turn
      // comes.
      client.hungUp = true;
      watch(client);
    }
  }
  if (ready & (EPOLLIN | EPOLLHUP | EPOLLERR)) readFrom(client);
}

// The greeting's rule. What a frame of a registered client does can depend on which clients are
// registered: a broadcast reaches them, 1103 and 1104 tell of them, and a message for a pid that
// no client has may be for an arrival of the oldest revision (which names its own pid) whose
// hello waits. Such a frame is handled once every hello that came before it has been taken: the
// arrivals are greeted first, unless nothing has been read since the last greeting began.
//
// That skip is sound because a greeting takes every hello that the kernel held when it began
// (greetArrivals). With nothing read since then, the frame at hand was read, and so sent, before
// that greeting began: a hello that came before it was held by the kernel then, and taken.
// Frames read while a greeting runs (those behind an arrival's hello) count as read after it
// began, so they get a greeting of their own.
void Broker::greetBefore(int32_t kind, int32_t receiver) {
  bool dependsOnArrivals = false;
  if (receiver != 0) {
    dependsOnArrivals = !clientByPid(receiver);
  } else {
    switch (kind) {
      case SPKindHello:
      case SPKindOldHello:
      case SPKindAnnounce:
      case SPKindGoodbye:
      case SPKindStartTool:
      case SPKindSecret:
        break;
      default: // 1103, 1104 and broadcasts
        dependsOnArrivals = true;
    }
  }
  if (dependsOnArrivals && reads_ != greetingBegan_) greetArrivals();
}

// Takes every arrival that the kernel holds: accepts the connections that wait and reads the
// connections without hello that have input, until none of them is ready, each connection once.
// Those that say hello are registered (their frames after it wait in ready_), so that a
// broadcast delivered afterwards reaches every client whose hello came before it. One call
// (epoll_wait on the set of arrivals) when nothing waits, and nothing is read that has no input.
//
// Every hello that the kernel held when the greeting began is taken: each listener's queue is
// accepted whole (the budget is as large as the queue), every connection without hello that has
// input is read, and one read takes all that the kernel holds of a hello (the longest fits in a
// read). A connection is read once in a greeting, which is what lets a greeting end: one that
// stays ready after its read (its end waits to be closed at the end of the round, or more input
// came) would be read again and again. What came after its read was sent after the greeting
// began, and the next greeting takes it.
void Broker::greetArrivals() {
  if (greeting_) return;
  greetingBegan_ = reads_;
  epoll_event events[MaxEvents];
  int n = epoll_wait(arrivals_, events, MaxEvents, 0);
  if (n > 0) takeArrivals(events, n);
}

void Broker::takeArrivals(epoll_event *events, int n) {
  greeting_ = true;
  ++greetings_;
  int budget[2] = {AcceptsPerGreeting, AcceptsPerGreeting};
  size_t served = 0;     // connections read in this greeting
  size_t passedOver = 0; // ready arrivals shown since a list last brought a new one
  for (;;) {
    bool accepted = false, read = false;
    for (int i = 0; i < n; ++i) {
      int fd = events[i].data.fd;
      if (fd == unixListen_ || fd == tcpListen_) {
        accepted = acceptFrom(fd, fd == unixListen_, budget[fd == unixListen_ ? 0 : 1]) || accepted;
      } else if (auto it = byFd_.find(fd); it != byFd_.end() && it->second->greeted != greetings_) {
        it->second->greeted = greetings_;
        serve(*it->second, events[i].events);
        read = true;
        ++served;
      }
    }
    // Connections just accepted are read once epoll has them. A full list may leave out other
    // ready ones: epoll shows them in turn, each list starting with those the last one left out,
    // so the next list is asked for while lists bring new ones, and past lists of connections
    // read already until they have shown as many as have been read (and the listeners).
    passedOver = accepted || read ? 0 : passedOver + static_cast<size_t>(n);
    if (!accepted && !(n == MaxEvents && (read || passedOver < served + 2))) break;
    n = epoll_wait(arrivals_, events, MaxEvents, 0);
  }
  greeting_ = false;
}

// What the handlers noted: every signal writes a byte to the pipe after its note, so the notes
// are read after the bytes.
void Broker::takeSignals() {
  char sink[256];
  while (read(wake_, sink, sizeof sink) > 0) {
  }
  if (childEnded) {
    childEnded = 0;
    reapChildren();
  }
  if (endingSignal != 0 && !stop_) {
    sayEnd(endingSignal);
    stop_ = true;
  }
}

// The broker's end closes every connection: it is said once, with the clients it leaves.
void Broker::sayEnd(int signalNumber) {
  std::string clients;
  for (const Client *client : registered_)
    clients += (clients.empty() ? "" : ", ") + std::to_string(client->pid);
  const char *name = signalNumber == SIGTERM  ? "SIGTERM"
                     : signalNumber == SIGINT ? "SIGINT"
                     : signalNumber == SIGHUP ? "SIGHUP"
                                              : "a signal";
  if (clients.empty())
    std::fprintf(stderr, "qrvbroker: %s received; ending\n", name);
  else
    std::fprintf(stderr, "qrvbroker: %s received; ending, which disconnects client%s %s\n", name,
                 registered_.size() > 1 ? "s" : "", clients.c_str());
}

// Accepts connections until none waits or the budget is spent; true when it accepted one.
bool Broker::acceptFrom(int listenFd, bool unixDomain, int &budget) {
  bool accepted = false;
  while (budget > 0 && accepting_) {
    // The address comes with the connection: one reset meanwhile has none to ask for later.
    sockaddr_in from{};
    socklen_t length = sizeof from;
    int fd = accept4(listenFd, unixDomain ? nullptr : reinterpret_cast<sockaddr *>(&from),
                     unixDomain ? nullptr : &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) stopAccepting(errno);
      return accepted;
    }
    --budget;
    accepted = true;
    auto made = std::make_unique<Client>();
    Client &client = *made;
    client.fd = fd;
    client.needsSecret = !unixDomain;
    if (unixDomain) {
      ucred credentials{};
      socklen_t size = sizeof credentials;
      if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0)
        client.processId = credentials.pid;
    } else {
      char address[INET_ADDRSTRLEN] = "?";
      inet_ntop(AF_INET, &from.sin_addr, address, sizeof address);
      client.peer = std::string(address) + ":" + std::to_string(ntohs(from.sin_port));
    }
    byFd_[fd] = std::move(made);
    client.frameDeadline = Clock::now() + std::chrono::milliseconds(options_.timeouts.frame);
    rearm(client);
    watch(client);
  }
  return accepted;
}

// Out of file descriptors (or memory) the listening sockets stay readable: trying again at once
// would spin. They are left alone for the back-off time, or until a client leaves.
void Broker::stopAccepting(int error) {
  auto now = Clock::now();
  acceptLog_.print(now, "qrvbroker: cannot accept a client: %s; trying again in %d ms\n",
                   std::strerror(error), options_.timeouts.acceptBackoff);
  acceptAgain_ = now + std::chrono::milliseconds(options_.timeouts.acceptBackoff);
  if (!accepting_) return;
  accepting_ = false;
  for (int fd : {unixListen_, tcpListen_})
    if (fd >= 0) epoll_ctl(arrivals_, EPOLL_CTL_DEL, fd, nullptr);
}

void Broker::resumeAccepting() {
  acceptAgain_ = Never;
  if (accepting_) return;
  accepting_ = true;
  for (int fd : {unixListen_, tcpListen_}) {
    if (fd < 0) continue;
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    epoll_ctl(arrivals_, EPOLL_CTL_ADD, fd, &event);
  }
}

void Broker::readFrom(Client &client) {
  if (client.closing || client.dead || client.paused || client.waitsFor) return;
  char chunk[ReadChunk];
  bool ended = false, completed = false;
  // A client that now waits for a receiver is read no further, so its frames stay in order.
  for (int i = 0; i < ReadsPerEvent && !client.closing && !client.dead && !client.waitsFor; ++i) {
    admit(client);
    size_t limit = InputReserve + client.poolShare;
    if (client.in.size() >= limit) {
      pause(client);
      break;
    }
    size_t want = std::min(limit - client.in.size(), sizeof chunk);
    ssize_t n = read(client.fd, chunk, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n == 0 || (n < 0 && errno == ECONNRESET)) {
      // The end of the connection, after the frames that came whole before it. An end between
      // frames is orderly, whatever the socket says (a reset: the client ended with messages
      // unread): a client that leaves without its goodbye (as a test suite does after its last
      // output), or a look whether a broker is there. An end inside a frame loses what has come
      // of it.
      completed = processFrames(client, client.pid == 0) || completed;
      if (client.closing || client.dead || client.waitsFor) break; // its end is read again
      if (client.in.empty())
        leftInOrder(client);
      else
        sayCut(client);
      ended = true;
      break;
    }
    if (n < 0) {
      clientLog_.print(Clock::now(), "qrvbroker: %s cannot be read: %s; %s\n",
                       nameOf(client).c_str(), std::strerror(errno), droppedWord(client));
      ended = true;
      break;
    }
    ++reads_;
    appendInput(client, chunk, static_cast<size_t>(n));
    // A connection without hello is handled up to its hello (while its greeting takes the other
    // arrivals): what it sends after it comes next (resumeReady), like the frames of a
    // registered client that waited.
    bool untilHello = client.pid == 0;
    completed = processFrames(client, untilHello) || completed;
    if (untilHello && client.pid != 0) {
      ready_.push_back(&client);
      break;
    }
    if (static_cast<size_t>(n) < want) break;
  }
  if (ended) disconnect(client);
  settleInput(client, completed);
}

// The end of a connection in the middle of a frame: what came of it is lost.
void Broker::sayCut(const Client &client) {
  size_t got = client.in.size();
  std::string what;
  if (got < SPHeaderSize) {
    what = "(" + std::to_string(got) + " of the " + std::to_string(SPHeaderSize) +
           " bytes of its header)";
  } else {
    int32_t kind, length, sender, receiver, stamp;
    SPGetFixedMess(reinterpret_cast<const unsigned char *>(client.in.data()), &kind, &length,
                   &sender, &receiver, &stamp);
    what = "of kind " + std::to_string(kind) + " (" + std::to_string(got) + " of " +
           std::to_string(SPHeaderSize + static_cast<size_t>(std::max(length, 0))) + " bytes)";
  }
  clientLog_.print(Clock::now(), "qrvbroker: %s ended in the middle of a message %s; it is lost\n",
                   nameOf(client).c_str(), what.c_str());
}

// Who a line is about: a registered client by its pid on the broker, a connection without hello
// by the process or the TCP address it came from.
std::string Broker::nameOf(const Client &client) const {
  if (client.pid != 0) return "client " + std::to_string(client.pid);
  if (!client.peer.empty()) return "the TCP connection from " + client.peer;
  if (client.processId != 0) return "the connection of process " + std::to_string(client.processId);
  return "a connection without hello";
}

// What the end of a connection for a fault is called: a registered client is disconnected, a
// connection without hello closed.
const char *Broker::droppedWord(const Client &client) {
  return client.pid != 0 ? "disconnected" : "closed";
}

// The frame at the start of the input, when it is larger than the reserve, gets its room in the
// pool as a whole, once those that asked before it got theirs.
void Broker::admit(Client &client) {
  if (client.poolShare != 0 || client.in.size() < SPHeaderSize) return;
  int32_t length = headerLength(client.in);
  if (length > (client.pid == 0 ? FrameLimitBeforeHello : SPMaxMessageLength))
    return; // refused when read
  size_t total = SPHeaderSize + static_cast<size_t>(length);
  if (total <= InputReserve || !paused_.empty() || poolHeld_ + (total - InputReserve) > InputPool)
    return;
  client.poolShare = total - InputReserve;
  poolHeld_ += client.poolShare;
}

void Broker::pause(Client &client) {
  client.paused = true;
  paused_.push_back(&client);
  client.frameDeadline = Never; // it is not the client's fault that it is not read
  rearm(client);
  watch(client);
}

void Broker::resumePaused() {
  while (!paused_.empty()) {
    Client &client = *paused_.front();
    size_t excess = SPHeaderSize + static_cast<size_t>(headerLength(client.in)) - InputReserve;
    if (poolHeld_ + excess > InputPool) return;
    paused_.pop_front();
    client.poolShare = excess;
    poolHeld_ += excess;
    client.paused = false;
    client.hungUp = false;
    client.frameDeadline = Clock::now() + std::chrono::milliseconds(options_.timeouts.frame);
    rearm(client);
    watch(client);
  }
}

void Broker::releaseInput(Client &client) {
  std::vector<char>().swap(client.in);
  if (client.paused) {
    paused_.erase(std::remove(paused_.begin(), paused_.end(), &client), paused_.end());
    client.paused = false;
  }
  if (client.poolShare != 0) {
    poolHeld_ -= client.poolShare;
    client.poolShare = 0;
    resumePaused();
  }
}

void Broker::appendInput(Client &client, const char *bytes, size_t n) {
  std::vector<char> &in = client.in;
  size_t need = in.size() + n;
  if (need > in.capacity()) {
    // Never more than the frame in progress may fill: the reserve, or the admitted frame.
    size_t limit = InputReserve + client.poolShare;
    in.reserve(std::max(need, std::min(2 * in.capacity(), limit)));
  }
  in.insert(in.end(), bytes, bytes + n);
}

// Handles the complete frames at the start of the input (with untilHello, those up to the one
// that registers the client); true when there was one.
bool Broker::processFrames(Client &client, bool untilHello) {
  bool completed = false;
  size_t at = 0;
  while (!client.closing && !client.dead && client.in.size() - at >= SPHeaderSize &&
         !(untilHello && client.pid != 0)) {
    const auto *header = reinterpret_cast<const unsigned char *>(client.in.data() + at);
    int32_t kind, length, sender, receiver, stamp;
    SPGetFixedMess(header, &kind, &length, &sender, &receiver, &stamp);
    if (length < 0) length = 0;
    if (length > (client.pid == 0 ? FrameLimitBeforeHello : SPMaxMessageLength)) {
      notice(client, 1017, length, droppedWord(client));
      unregister(client);
      closeAfterOutput(client);
      break;
    }
    if (client.in.size() - at < SPHeaderSize + static_cast<size_t>(length)) break;
    if (Client *full = fullReceiver(client, kind, receiver)) {
      waitFor(client, *full);
      break;
    }
    handle(client, kind, sender, receiver, stamp, client.in.data() + at + SPHeaderSize, length);
    at += SPHeaderSize + static_cast<size_t>(length);
    completed = true;
    if (client.poolShare != 0) {
      poolHeld_ -= client.poolShare;
      client.poolShare = 0;
      resumePaused();
    }
  }
  if (at > 0)
    client.in.erase(client.in.begin(), client.in.begin() + static_cast<std::ptrdiff_t>(at));
  return completed;
}

// The client over the output bound that a frame would be queued for, or null. Replies and
// notices go to the sender itself.
Broker::Client *Broker::fullReceiver(Client &client, int32_t kind, int32_t receiver) {
  auto full = [](const Client &c) { return !c.dead && c.out.size() - c.outStart > OutputBound; };
  if (full(client)) return &client;
  if (client.pid == 0 || client.needsSecret) return nullptr;
  if (receiver != 0) {
    Client *to = clientByPid(receiver);
    return to && full(*to) ? to : nullptr;
  }
  switch (kind) {
    case SPKindHello:
    case SPKindOldHello:
    case SPKindAnnounce:
    case SPKindGoodbye:
    case SPKindStartTool:
    case SPKindIsAlive:
    case SPKindToolPids:
    case SPKindSecret:
      return nullptr;
    default:
      for (Client *other : registered_)
        if (other != &client && full(*other)) return other;
      return nullptr;
  }
}

void Broker::waitFor(Client &client, Client &receiver) {
  client.waitsFor = &receiver;
  receiver.waiters.push_back(&client);
  if (&receiver != &client) {
    client.frameDeadline = Never; // it is not the client's fault that it is not read
    rearm(client);
  }
  watch(client);
}

void Broker::releaseWaiters(Client &receiver) {
  for (Client *waiter : receiver.waiters) {
    waiter->waitsFor = nullptr;
    ready_.push_back(waiter);
  }
  receiver.waiters.clear();
}

// The clients whose receivers took their messages: their frames that waited go on now, and they
// are read again.
void Broker::resumeReady() {
  std::vector<Client *> ready;
  ready.swap(ready_);
  for (Client *client : ready) {
    if (client->dead || client->closing || client->waitsFor) continue;
    client->hungUp = false;
    bool completed = processFrames(*client);
    settleInput(*client, completed);
    watch(*client);
  }
}

// After a read: what is left is one partial frame, which must be complete within the frame
// timeout of the last complete one. Until the hello the time runs from the connection.
void Broker::settleInput(Client &client, bool completed) {
  if (client.closing || client.dead) {
    releaseInput(client);
    return;
  }
  if (client.in.empty() && client.in.capacity() > InputReserve) std::vector<char>().swap(client.in);
  if (client.pid == 0 || client.paused || (client.waitsFor && client.waitsFor != &client)) return;
  auto deadline = client.frameDeadline;
  if (client.in.empty())
    deadline = Never;
  else if (completed || deadline == Never)
    deadline = Clock::now() + std::chrono::milliseconds(options_.timeouts.frame);
  if (deadline != client.frameDeadline) {
    client.frameDeadline = deadline;
    rearm(client);
  }
}

void Broker::handle(Client &client, int32_t kind, int32_t sender, int32_t receiver, int32_t stamp,
                    const char *data, int32_t length) {
  if (client.needsSecret) {
    checkSecret(client, kind, data, length);
    return;
  }
  if (kind == SPKindSecret && receiver == 0) {
    // Nothing to show on a connection that needs no secret; a secret is never passed on.
    reply(client, SPKindSecret + 100, "0");
    return;
  }
  if (client.pid == 0) {
    if (kind == SPKindHello || kind == SPKindOldHello)
      hello(client, textOf(data, length), kind == SPKindOldHello, sender);
    else
      notice(client, 1010, kind);
    return;
  }
  greetBefore(kind, receiver);
  if (receiver != 0) {
    Client *to = clientByPid(receiver);
    if (to)
      queueFrame(*to, kind, client.pid, receiver, stamp, data, length);
    else if (endedLately(receiver))
      reply(client, SPKindErrorNotice, noticeText(1009, receiver)); // it crossed the end
    else
      notice(client, 1009, receiver);
    return;
  }
  switch (kind) {
    case SPKindHello:
    case SPKindOldHello:
      notice(client, 1002, kind);
      return;
    case SPKindAnnounce:
      return;
    case SPKindGoodbye:
      leftInOrder(client);
      unregister(client);
      closeAfterOutput(client);
      return;
    case SPKindStartTool:
      startTool(client, textOf(data, length));
      return;
    case SPKindIsAlive:
      answerAlive(client, textOf(data, length));
      return;
    case SPKindToolPids:
      answerToolPids(client, textOf(data, length));
      return;
    default:
      for (Client *other : registered_)
        if (other != &client) queueFrame(*other, kind, client.pid, 0, stamp, data, length);
  }
}

// The first frame of a TCP connection must show the secret; anything else ends the connection.
void Broker::checkSecret(Client &client, int32_t kind, const char *data, int32_t length) {
  bool shown = kind == SPKindSecret;
  if (shown && sameSecret(textOf(data, length), secret_)) {
    client.needsSecret = false;
    reply(client, SPKindSecret + 100, "0");
    return;
  }
  clientLog_.print(Clock::now(), "qrvbroker: %s is refused: %s; closed\n", nameOf(client).c_str(),
                   shown ? "wrong secret" : "no secret shown");
  if (shown)
    reply(client, SPKindSecret + 100, "1 " + std::to_string(NoAccess));
  else if (kind == SPKindHello)
    reply(client, SPKindHello + 100, "1 " + std::to_string(NoAccess) + " " + Version);
  else
    reply(client, SPKindErrorNotice, noticeText(NoAccess, kind));
  closeAfterOutput(client);
}

void Broker::hello(Client &client, const std::string &text, bool oldRevision, int32_t claimedPid) {
  int toolType = 0;
  if (!parseNumber(text, &toolType)) {
    clientLog_.print(Clock::now(),
                     "qrvbroker: %s is refused: its hello names no tool type; closed\n",
                     nameOf(client).c_str());
    if (oldRevision)
      reply(client, SPKindErrorNotice, noticeText(InvalidMessage, SPKindOldHello));
    else
      reply(client, SPKindHello + 100, "1 " + std::to_string(InvalidMessage) + " " + Version);
    closeAfterOutput(client);
    return;
  }
  if (oldRevision) {
    // The oldest revision keeps its own pid and awaits no reply.
    if (claimedPid <= 0 || clientByPid(claimedPid)) {
      clientLog_.print(Clock::now(),
                       "qrvbroker: %s is refused: its hello claims pid %d, %s; closed\n",
                       nameOf(client).c_str(), claimedPid,
                       claimedPid <= 0 ? "which is no pid" : "which another client has");
      reply(client, SPKindErrorNotice, noticeText(1009, claimedPid));
      closeAfterOutput(client);
      return;
    }
    registerClient(client, claimedPid, toolType);
    return;
  }
  while (clientByPid(nextPid_)) ++nextPid_;
  registerClient(client, nextPid_++, toolType);
  reply(client, SPKindHello + 100, "0 " + std::to_string(client.pid) + " " + Version);
}

void Broker::registerClient(Client &client, int32_t pid, int32_t toolType) {
  // From the set of arrivals to the main set.
  if (client.watched != 0) {
    epoll_ctl(arrivals_, EPOLL_CTL_DEL, client.fd, nullptr);
    client.watched = 0;
  }
  client.pid = pid;
  client.toolType = toolType;
  watch(client);
  endedAt_.erase(pid);
  byPid_[pid] = &client;
  registered_.push_back(&client);
  // A tool started for 1101 is known by its process id once it says hello.
  auto started = std::find_if(starts_.begin(), starts_.end(), [&](const PendingStart &s) {
    return client.processId != 0 && s.child == client.processId;
  });
  if (started != starts_.end()) {
    replyToPid(started->requester, SPKindStartTool + 100, "0 " + std::to_string(pid));
    starts_.erase(started);
  }
}

void Broker::unregister(Client &client) {
  if (client.pid == 0) return;
  auto it = byPid_.find(client.pid);
  if (it == byPid_.end() || it->second != &client) return;
  byPid_.erase(it);
  registered_.erase(std::remove(registered_.begin(), registered_.end(), &client),
                    registered_.end());
}

// A client that ended in order: a message that crosses its end is no fault.
void Broker::leftInOrder(const Client &client) {
  if (client.pid == 0) return;
  auto now = Clock::now();
  while (!endedOrder_.empty() &&
         (endedOrder_.size() >= EndsRemembered || endedOrder_.front().first + EndedLately <= now)) {
    auto oldest = endedAt_.find(endedOrder_.front().second);
    if (oldest != endedAt_.end() && oldest->second == endedOrder_.front().first)
      endedAt_.erase(oldest);
    endedOrder_.pop_front();
  }
  endedOrder_.emplace_back(now, client.pid);
  endedAt_[client.pid] = now;
}

bool Broker::endedLately(int32_t pid) {
  auto it = endedAt_.find(pid);
  return it != endedAt_.end() && it->second + EndedLately > Clock::now();
}

void Broker::disconnect(Client &client) {
  unregister(client);
  client.dead = true;
  markDirty(client);
}

void Broker::startTool(Client &client, const std::string &text) {
  int toolType = 0;
  if (!parseNumber(text, &toolType)) {
    reply(client, SPKindStartTool + 100, std::to_string(InvalidMessage) + " 0");
    return;
  }
  auto tool = options_.tools.find(toolType);
  if (tool == options_.tools.end()) {
    reply(client, SPKindStartTool + 100, std::to_string(NoSuchTool) + " 0");
    return;
  }
  char directory[SPTmpDirSize];
  if (!SPCGetTmpDir(directory)) directory[0] = '\0';
  std::vector<std::string> env = toolEnvironment(directory);
  std::vector<char *> envp;
  for (std::string &e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = tool->second;
  std::string post = "-post";
  std::string requester = std::to_string(client.pid);
  char *argv[] = {program.data(), post.data(), requester.data(), nullptr};

  // The child gets a clean signal state (our mask blocks what signalfd takes) and no input.
  pid_t child = 0;
  int error = SUSpawn(program.c_str(), argv, envp.data(), SUSpawnOutput::Shared, &child);
  if (error != 0) {
    clientLog_.print(Clock::now(), "qrvbroker: cannot start %s for client %d: %s\n",
                     program.c_str(), client.pid, std::strerror(error));
    reply(client, SPKindStartTool + 100, std::to_string(StartFailed) + " 0");
    return;
  }
  starts_.push_back({child, client.pid,
                     Clock::now() + std::chrono::milliseconds(options_.timeouts.start), program});
}

void Broker::answerAlive(Client &client, const std::string &text) {
  int pid = 0;
  if (!parseNumber(text, &pid)) {
    reply(client, SPKindIsAlive + 100, std::to_string(InvalidMessage) + " 0");
    return;
  }
  reply(client, SPKindIsAlive + 100, std::string("0 ") + (clientByPid(pid) ? "1" : "0"));
}

void Broker::answerToolPids(Client &client, const std::string &text) {
  int toolType = 0;
  if (!parseNumber(text, &toolType)) {
    reply(client, SPKindToolPids + 100, std::to_string(InvalidMessage) + " 0");
    return;
  }
  std::string pids;
  int count = 0;
  for (Client *c : registered_) {
    if (c->toolType != toolType) continue;
    pids += " " + std::to_string(c->pid);
    ++count;
  }
  reply(client, SPKindToolPids + 100, "0 " + std::to_string(count) + pids);
}

void Broker::queueFrame(Client &to, int32_t kind, int32_t sender, int32_t receiver, int32_t stamp,
                        const char *data, int32_t length) {
  if (to.dead || to.gone) return;
  size_t frame = SPHeaderSize + static_cast<size_t>(length);
  size_t pending = to.out.size() - to.outStart;
  std::vector<char> &out = to.out;
  if (out.size() + frame > out.capacity()) {
    if (to.outStart > 0) {
      out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(to.outStart));
      to.outStart = 0;
    }
    if (out.size() + frame > out.capacity())
      out.reserve(std::max(out.size() + frame, 2 * out.capacity()));
  }
  unsigned char header[SPHeaderSize];
  SPMakeFixedMess(header, kind, length, sender, receiver, stamp);
  out.insert(out.end(), header, header + SPHeaderSize);
  out.insert(out.end(), data, data + length);
  if (pending + frame > OutputBound && to.outputDeadline == Never) {
    to.outputDeadline = Clock::now() + std::chrono::milliseconds(options_.timeouts.unread);
    rearm(to);
  }
  markDirty(to);
}

void Broker::markDirty(Client &client) {
  if (client.dirty) return;
  client.dirty = true;
  dirty_.push_back(&client);
}

// The output still goes out, within the frame timeout; nothing more is read.
void Broker::closeAfterOutput(Client &client) {
  client.closing = true;
  client.frameDeadline = Clock::now() + std::chrono::milliseconds(options_.timeouts.frame);
  rearm(client);
  markDirty(client);
}

void Broker::reply(Client &to, int32_t kind, const std::string &text) {
  queueFrame(to, kind, 0, to.pid, SPCGetSysTime(), text.c_str(),
             static_cast<int32_t>(text.size() + 1));
}

void Broker::replyToPid(int32_t pid, int32_t kind, const std::string &text) {
  if (Client *to = clientByPid(pid)) reply(*to, kind, text);
}

void Broker::notice(Client &to, int code, long value, const char *then) {
  clientLog_.print(Clock::now(), "qrvbroker: %s: %s (%ld)%s%s\n", nameOf(to).c_str(),
                   SUGetErrorString(code), value, then ? "; " : "", then ? then : "");
  reply(to, SPKindErrorNotice, noticeText(code, value));
}

void Broker::flush(Client &client) {
  while (!client.dead && client.outStart < client.out.size()) {
    ssize_t n = send(client.fd, client.out.data() + client.outStart,
                     client.out.size() - client.outStart, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      client.outStart += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;
    } else if (n < 0 && (errno == EPIPE || errno == ECONNRESET) && peerEnded(client.fd)) {
      // The client has ended, and its end (its goodbye, maybe) waits to be read: what it left
      // is read as any input is, and its end judged so; nothing more goes to it.
      client.gone = true;
      client.out.clear();
      client.outStart = 0;
    } else {
      clientLog_.print(Clock::now(), "qrvbroker: messages to %s cannot be sent: %s; %s\n",
                       nameOf(client).c_str(), std::strerror(errno), droppedWord(client));
      disconnect(client);
    }
  }
  if (client.outStart == client.out.size()) {
    if (client.out.capacity() > OutputKeep)
      std::vector<char>().swap(client.out);
    else
      client.out.clear();
    client.outStart = 0;
    if (client.closing) markDirty(client);
  }
  if (client.out.size() - client.outStart <= OutputBound) {
    if (client.outputDeadline != Never) {
      client.outputDeadline = Never;
      rearm(client);
    }
    releaseWaiters(client);
  }
  watch(client);
}

// Tells epoll what to report for the client: input unless it is closing, paused or waiting,
// output while some is queued.
void Broker::watch(Client &client) {
  if (client.dead) return;
  uint32_t wanted =
      (client.closing || client.paused || client.waitsFor ? 0u : uint32_t{EPOLLIN}) |
      (client.outStart == client.out.size() || client.hungUp ? 0u : uint32_t{EPOLLOUT});
  if (wanted == client.watched) return;
  epoll_event event{};
  event.events = wanted;
  event.data.fd = client.fd;
  int op = client.watched == 0 ? EPOLL_CTL_ADD : wanted == 0 ? EPOLL_CTL_DEL : EPOLL_CTL_MOD;
  // A connection without hello is watched in the set of arrivals, a client in the main set.
  if (epoll_ctl(client.pid == 0 ? arrivals_ : epoll_, op, client.fd, &event) != 0 &&
      op != EPOLL_CTL_DEL) {
    clientLog_.print(Clock::now(), "qrvbroker: cannot watch %s: %s; %s\n", nameOf(client).c_str(),
                     std::strerror(errno), droppedWord(client));
    disconnect(client);
    return;
  }
  client.watched = wanted;
}

void Broker::rearm(Client &client) {
  auto key = std::min(client.frameDeadline, client.outputDeadline);
  if (key == client.timerKey) return;
  if (client.timerKey != Never) timers_.erase({client.timerKey, client.fd});
  if (key != Never) timers_.insert({key, client.fd});
  client.timerKey = key;
}

void Broker::expireTimers(Clock::time_point now) {
  while (!timers_.empty() && timers_.begin()->first <= now) {
    int fd = timers_.begin()->second;
    timers_.erase(timers_.begin());
    Client &client = *byFd_.at(fd);
    client.timerKey = Never;
    if (client.dead) continue;
    const BrokerTimeouts &t = options_.timeouts;
    if (client.frameDeadline <= now) {
      std::string name = nameOf(client);
      if (client.closing)
        clientLog_.print(now, "qrvbroker: %s did not take its last messages within %d ms; closed\n",
                         name.c_str(), t.frame);
      else if (client.pid == 0)
        clientLog_.print(now, "qrvbroker: %s said no hello within %d ms; closed\n", name.c_str(),
                         t.frame);
      else
        clientLog_.print(now, "qrvbroker: %s sent no complete frame within %d ms; disconnected\n",
                         name.c_str(), t.frame);
      disconnect(client);
    } else if (client.outputDeadline <= now) {
      clientLog_.print(now, "qrvbroker: %s left %zu bytes unread for %d ms; disconnected\n",
                       nameOf(client).c_str(), client.out.size() - client.outStart, t.unread);
      disconnect(client);
    } else {
      rearm(client);
    }
  }
}

// Writes what this round queued and closes the clients that are done.
void Broker::finishRound() {
  std::vector<Client *> round;
  round.swap(dirty_);
  // Still marked dirty while they are flushed, so that flushing does not queue them again.
  for (Client *client : round) flush(*client);
  for (Client *client : round) client->dirty = false;
  bool closedAny = false;
  for (Client *client : round) {
    if (!client->dead && !(client->closing && client->outStart == client->out.size())) continue;
    forget(*client);
    close(client->fd);
    byFd_.erase(client->fd);
    closedAny = true;
  }
  if (closedAny) resumeAccepting(); // a descriptor is free again
}

// Drops every reference to a client that is about to be closed.
void Broker::forget(Client &client) {
  unregister(client);
  releaseInput(client);
  if (client.waitsFor && client.waitsFor != &client) {
    auto &waiters = client.waitsFor->waiters;
    waiters.erase(std::remove(waiters.begin(), waiters.end(), &client), waiters.end());
  }
  client.waitsFor = nullptr;
  releaseWaiters(client);
  ready_.erase(std::remove(ready_.begin(), ready_.end(), &client), ready_.end());
  if (client.timerKey != Never) timers_.erase({client.timerKey, client.fd});
  client.timerKey = Never;
  dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), &client), dirty_.end());
  client.dirty = false;
}

// A tool started for 1101 that ended before its hello: said, and its requester told.
void Broker::reapChildren() {
  for (;;) {
    int status = 0;
    pid_t child = waitpid(-1, &status, WNOHANG);
    if (child <= 0) return;
    auto started = std::find_if(starts_.begin(), starts_.end(),
                                [&](const PendingStart &s) { return s.child == child; });
    if (started != starts_.end()) {
      std::string how = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                            : "status " + std::to_string(WEXITSTATUS(status));
      clientLog_.print(Clock::now(),
                       "qrvbroker: %s, started for client %d (process %d), ended before its hello "
                       "(%s)\n",
                       started->program.c_str(), started->requester, static_cast<int>(child),
                       how.c_str());
      replyToPid(started->requester, SPKindStartTool + 100, std::to_string(StartFailed) + " 0");
      starts_.erase(started);
    }
  }
}

void Broker::expireStarts(Clock::time_point now) {
  for (auto it = starts_.begin(); it != starts_.end();) {
    if (it->deadline <= now) {
      clientLog_.print(now,
                       "qrvbroker: %s, started for client %d (process %d), said no hello within "
                       "%d ms\n",
                       it->program.c_str(), it->requester, static_cast<int>(it->child),
                       options_.timeouts.start);
      replyToPid(it->requester, SPKindStartTool + 100, std::to_string(StartFailed) + " 0");
      it = starts_.erase(it);
    } else {
      ++it;
    }
  }
}

int Broker::waitTimeoutMs() const {
  if (!ready_.empty()) return 0;
  auto next = std::min({acceptAgain_, clientLog_.due(), acceptLog_.due()});
  if (!timers_.empty()) next = std::min(next, timers_.begin()->first);
  for (const PendingStart &s : starts_) next = std::min(next, s.deadline);
  return next == Never ? -1 : msUntil(next, Clock::now());
}

Broker::Client *Broker::clientByPid(int32_t pid) {
  auto it = byPid_.find(pid);
  return it == byPid_.end() ? nullptr : it->second;
}
