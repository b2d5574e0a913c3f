#include "platform/qrvbroker/broker.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/epoll.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "toolbus/postf.h"
#include "toolbus/spcomrot.h"
#include "toolbus/suerr.h"

extern char** environ;

namespace {

constexpr char Version[] = "1.0";
constexpr size_t ReadChunk = 64 * 1024;
constexpr int ReadsPerEvent = 4;            // then the other clients get their turn
constexpr size_t OutputLimit = 64u << 20;   // a client that lets more pile up is not reading
constexpr auto StartTimeout = std::chrono::seconds(10);

// Status words of the replies to 1101, 1103 and 1104 (codes of the support library's table).
constexpr int InvalidMessage = 1100;
constexpr int NoSuchTool = 1103;
constexpr int StartFailed = 1104;

std::string textOf(const char* data, int32_t length) {
  std::string text(data, static_cast<size_t>(length));
  text.resize(std::strlen(text.c_str()));
  return text;
}

bool parseNumber(const std::string& text, int* value) { return std::sscanf(text.c_str(), "%d", value) == 1; }

bool isOwnSocket(const std::string& path) {
  struct stat st{};
  return lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == geteuid();
}

// The environment of a started tool: ours, pointed at this broker.
std::vector<std::string> toolEnvironment(const char* directory) {
  static const char* const replaced[] = {"POSTPID=", "qrvpostpid=", "POSTPORT=", "POSTHOST=", "qrvtmp=", "qrvchildpid="};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    bool drop = false;
    for (const char* prefix : replaced) drop = drop || std::strncmp(*e, prefix, std::strlen(prefix)) == 0;
    if (!drop) env.emplace_back(*e);
  }
  std::string pid = std::to_string(getpid());
  env.push_back(std::string("qrvtmp=") + directory);
  env.push_back("qrvpostpid=" + pid);
  env.push_back("POSTPID=" + pid);
  return env;
}

}  // namespace

Broker::Broker(BrokerOptions options) : options_(std::move(options)) {}

Broker::~Broker() { tearDown(); }

bool Broker::setUp() {
  std::signal(SIGPIPE, SIG_IGN);
  sigset_t handled;
  sigemptyset(&handled);
  sigaddset(&handled, SIGTERM);
  sigaddset(&handled, SIGINT);
  sigaddset(&handled, SIGCHLD);
  sigprocmask(SIG_BLOCK, &handled, nullptr);
  signals_ = signalfd(-1, &handled, SFD_NONBLOCK | SFD_CLOEXEC);
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  if (signals_ < 0 || epoll_ < 0) {
    std::perror("qrvbroker: signalfd/epoll");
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
  struct stat st{};
  if (lstat(socketPath_.c_str(), &st) == 0) {
    // Left by an earlier process with our pid; anything else is not ours to remove.
    if (!isOwnSocket(socketPath_) || unlink(socketPath_.c_str()) != 0) {
      std::fprintf(stderr, "qrvbroker: %s exists and is not a socket of ours\n", socketPath_.c_str());
      socketPath_.clear();
      return false;
    }
  }
  unixListen_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath_.c_str(), socketPath_.size() + 1);
  mode_t oldMask = umask(0077);  // only our own user may connect
  bool bound = unixListen_ >= 0 && bind(unixListen_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  umask(oldMask);
  if (!bound || listen(unixListen_, SOMAXCONN) != 0) {
    std::fprintf(stderr, "qrvbroker: cannot listen on %s: %s\n", socketPath_.c_str(), std::strerror(errno));
    if (!bound) socketPath_.clear();
    return false;
  }

  if (options_.port >= 0) {
    tcpListen_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    int on = 1;
    setsockopt(tcpListen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    in.sin_port = htons(static_cast<uint16_t>(options_.port));
    socklen_t length = sizeof in;
    if (tcpListen_ < 0 || bind(tcpListen_, reinterpret_cast<sockaddr*>(&in), sizeof in) != 0 ||
        listen(tcpListen_, SOMAXCONN) != 0 || getsockname(tcpListen_, reinterpret_cast<sockaddr*>(&in), &length) != 0) {
      std::fprintf(stderr, "qrvbroker: cannot listen on port %d: %s\n", options_.port, std::strerror(errno));
      return false;
    }
    tcpPort_ = ntohs(in.sin_port);
  }

  for (int fd : {signals_, unixListen_, tcpListen_}) {
    if (fd < 0) continue;
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
  }
  std::printf("ready %d %d %s\n", static_cast<int>(getpid()), tcpPort_, socketPath_.c_str());
  std::fflush(stdout);
  return true;
}

void Broker::tearDown() {
  for (auto& [fd, client] : byFd_) close(fd);
  byFd_.clear();
  byPid_.clear();
  registered_.clear();
  dirty_.clear();
  for (int* fd : {&unixListen_, &tcpListen_, &epoll_, &signals_}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
  if (!socketPath_.empty() && isOwnSocket(socketPath_)) unlink(socketPath_.c_str());
  socketPath_.clear();
}

int Broker::run() {
  if (!setUp()) {
    tearDown();
    return 1;
  }
  epoll_event events[64];
  while (!stop_) {
    int n = epoll_wait(epoll_, events, 64, waitTimeoutMs());
    if (n < 0 && errno != EINTR) {
      std::perror("qrvbroker: epoll_wait");
      break;
    }
    for (int i = 0; i < n; ++i) {
      int fd = events[i].data.fd;
      if (fd == signals_) {
        if (!handleSignals()) stop_ = true;
      } else if (fd == unixListen_ || fd == tcpListen_) {
        acceptFrom(fd, fd == unixListen_);
      } else if (auto it = byFd_.find(fd); it != byFd_.end()) {
        Client& client = *it->second;
        if (events[i].events & EPOLLOUT) flush(client);
        if (client.closing && (events[i].events & (EPOLLHUP | EPOLLERR))) client.dead = true;
        if (events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) readFrom(client);
      }
    }
    expireStarts();
    finishRound();
  }
  tearDown();
  return 0;
}

// False when the broker is asked to stop.
bool Broker::handleSignals() {
  signalfd_siginfo info{};
  bool keepRunning = true;
  while (read(signals_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    if (info.ssi_signo == SIGCHLD)
      reapChildren();
    else
      keepRunning = false;
  }
  return keepRunning;
}

void Broker::acceptFrom(int listenFd, bool unixDomain) {
  for (;;) {
    int fd = accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    auto client = std::make_unique<Client>();
    client->fd = fd;
    if (unixDomain) {
      ucred credentials{};
      socklen_t length = sizeof credentials;
      if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0) client->processId = credentials.pid;
    }
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
    byFd_[fd] = std::move(client);
  }
}

void Broker::readFrom(Client& client) {
  if (client.closing || client.dead) return;
  char chunk[ReadChunk];
  bool ended = false;
  for (int i = 0; i < ReadsPerEvent; ++i) {
    ssize_t n = read(client.fd, chunk, sizeof chunk);
    if (n > 0) {
      client.in.append(chunk, static_cast<size_t>(n));
      if (static_cast<size_t>(n) < sizeof chunk) break;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    ended = true;
    break;
  }
  while (!client.closing && !client.dead && client.in.size() - client.inStart >= SPHeaderSize) {
    const auto* header = reinterpret_cast<const unsigned char*>(client.in.data() + client.inStart);
    int32_t kind, length, sender, receiver, stamp;
    SPGetFixedMess(header, &kind, &length, &sender, &receiver, &stamp);
    if (length < 0) length = 0;
    if (length > SPMaxMessageLength) {
      notice(client, 1017, length);
      unregister(client);
      closeAfterOutput(client);
      break;
    }
    if (client.in.size() - client.inStart < SPHeaderSize + static_cast<size_t>(length)) break;
    handle(client, kind, sender, receiver, stamp, client.in.data() + client.inStart + SPHeaderSize, length);
    client.inStart += SPHeaderSize + static_cast<size_t>(length);
  }
  if (client.inStart == client.in.size()) {
    client.in.clear();
    client.inStart = 0;
  } else if (client.inStart > ReadChunk) {
    client.in.erase(0, client.inStart);
    client.inStart = 0;
  }
  if (ended) {
    unregister(client);
    client.dead = true;
    markDirty(client);
  }
}

void Broker::handle(Client& client, int32_t kind, int32_t sender, int32_t receiver, int32_t stamp,
                    const char* data, int32_t length) {
  if (client.pid == 0) {
    if (kind == SPKindHello || kind == SPKindOldHello)
      hello(client, textOf(data, length), kind == SPKindOldHello, sender);
    else
      notice(client, 1010, kind);
    return;
  }
  if (receiver != 0) {
    if (Client* to = clientByPid(receiver))
      queueFrame(*to, kind, client.pid, receiver, stamp, data, length);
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
      for (Client* other : registered_)
        if (other != &client) queueFrame(*other, kind, client.pid, 0, stamp, data, length);
  }
}

void Broker::hello(Client& client, const std::string& text, bool oldRevision, int32_t claimedPid) {
  int toolType = 0;
  if (!parseNumber(text, &toolType)) {
    if (oldRevision)
      notice(client, InvalidMessage, SPKindOldHello);
    else
      reply(client, SPKindHello + 100, "1 " + std::to_string(InvalidMessage) + " " + Version);
    closeAfterOutput(client);
    return;
  }
  if (oldRevision) {
    // The oldest revision keeps its own pid and awaits no reply.
    if (claimedPid <= 0 || clientByPid(claimedPid)) {
      notice(client, 1009, claimedPid);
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

void Broker::registerClient(Client& client, int32_t pid, int32_t toolType) {
  client.pid = pid;
  client.toolType = toolType;
  byPid_[pid] = &client;
  registered_.push_back(&client);
  // A tool started for 1101 is known by its process id once it says hello.
  auto started = std::find_if(starts_.begin(), starts_.end(), [&](const PendingStart& s) {
    return client.processId != 0 && s.child == client.processId;
  });
  if (started != starts_.end()) {
    replyToPid(started->requester, SPKindStartTool + 100, "0 " + std::to_string(pid));
    starts_.erase(started);
  }
}

void Broker::unregister(Client& client) {
  if (client.pid == 0) return;
  byPid_.erase(client.pid);
  registered_.erase(std::remove(registered_.begin(), registered_.end(), &client), registered_.end());
}

void Broker::startTool(Client& client, const std::string& text) {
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
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = tool->second;
  std::string post = "-post";
  std::string requester = std::to_string(client.pid);
  char* argv[] = {program.data(), post.data(), requester.data(), nullptr};

  // The child gets a clean signal state (our mask blocks what signalfd takes) and no input.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int s : {SIGPIPE, SIGTERM, SIGINT, SIGCHLD}) sigaddset(&defaults, s);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t child = 0;
  int error = posix_spawn(&child, program.c_str(), &actions, &attr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (error != 0) {
    std::fprintf(stderr, "qrvbroker: cannot start %s: %s\n", program.c_str(), std::strerror(error));
    reply(client, SPKindStartTool + 100, std::to_string(StartFailed) + " 0");
    return;
  }
  starts_.push_back({child, client.pid, std::chrono::steady_clock::now() + StartTimeout});
}

void Broker::answerAlive(Client& client, const std::string& text) {
  int pid = 0;
  if (!parseNumber(text, &pid)) {
    reply(client, SPKindIsAlive + 100, std::to_string(InvalidMessage) + " 0");
    return;
  }
  reply(client, SPKindIsAlive + 100, std::string("0 ") + (clientByPid(pid) ? "1" : "0"));
}

void Broker::answerToolPids(Client& client, const std::string& text) {
  int toolType = 0;
  if (!parseNumber(text, &toolType)) {
    reply(client, SPKindToolPids + 100, std::to_string(InvalidMessage) + " 0");
    return;
  }
  std::string pids;
  int count = 0;
  for (Client* c : registered_) {
    if (c->toolType != toolType) continue;
    pids += " " + std::to_string(c->pid);
    ++count;
  }
  reply(client, SPKindToolPids + 100, "0 " + std::to_string(count) + pids);
}

void Broker::queueFrame(Client& to, int32_t kind, int32_t sender, int32_t receiver, int32_t stamp,
                        const char* data, int32_t length) {
  if (to.dead) return;
  if (to.out.size() - to.outStart + SPHeaderSize + static_cast<size_t>(length) > OutputLimit) {
    std::fprintf(stderr, "qrvbroker: client %d does not read its messages; disconnected\n", to.pid);
    unregister(to);
    to.dead = true;
  } else {
    unsigned char header[SPHeaderSize];
    SPMakeFixedMess(header, kind, length, sender, receiver, stamp);
    to.out.append(reinterpret_cast<const char*>(header), SPHeaderSize);
    to.out.append(data, static_cast<size_t>(length));
  }
  markDirty(to);
}

void Broker::markDirty(Client& client) {
  if (client.dirty) return;
  client.dirty = true;
  dirty_.push_back(&client);
}

void Broker::closeAfterOutput(Client& client) {
  client.closing = true;
  markDirty(client);
}

void Broker::reply(Client& to, int32_t kind, const std::string& text) {
  queueFrame(to, kind, 0, to.pid, SPCGetSysTime(), text.c_str(), static_cast<int32_t>(text.size() + 1));
}

void Broker::replyToPid(int32_t pid, int32_t kind, const std::string& text) {
  if (Client* to = clientByPid(pid)) reply(*to, kind, text);
}

void Broker::notice(Client& to, int code, long value) {
  std::fprintf(stderr, "qrvbroker: client %d: %s (%ld)\n", to.pid, SUGetErrorString(code), value);
  reply(to, SPKindErrorNotice, std::to_string(code) + "\n0\n0\n" + std::to_string(value) + "\n");
}

void Broker::flush(Client& client) {
  while (!client.dead && client.outStart < client.out.size()) {
    ssize_t n = send(client.fd, client.out.data() + client.outStart, client.out.size() - client.outStart,
                     MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      client.outStart += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;
    } else {
      unregister(client);
      client.dead = true;
    }
  }
  if (client.outStart == client.out.size()) {
    client.out.clear();
    client.outStart = 0;
  } else if (client.outStart > (1u << 20) && client.outStart * 2 > client.out.size()) {
    client.out.erase(0, client.outStart);
    client.outStart = 0;
  }
  // A closing client is not read any more, so its input must not keep waking the loop.
  uint32_t wanted = (client.closing ? 0u : uint32_t{EPOLLIN}) | (client.out.empty() ? 0u : uint32_t{EPOLLOUT});
  if (!client.dead && wanted != client.watched) {
    epoll_event event{};
    event.events = wanted;
    event.data.fd = client.fd;
    epoll_ctl(epoll_, EPOLL_CTL_MOD, client.fd, &event);
    client.watched = wanted;
  }
}

// Writes what this round queued and closes the clients that are done.
void Broker::finishRound() {
  std::vector<Client*> round;
  round.swap(dirty_);
  for (Client* client : round) {
    client->dirty = false;
    flush(*client);
  }
  for (auto it = byFd_.begin(); it != byFd_.end();) {
    Client& client = *it->second;
    if (client.dead || (client.closing && client.out.empty())) {
      unregister(client);
      close(client.fd);
      it = byFd_.erase(it);
    } else {
      ++it;
    }
  }
}

void Broker::reapChildren() {
  for (;;) {
    pid_t child = waitpid(-1, nullptr, WNOHANG);
    if (child <= 0) return;
    auto started = std::find_if(starts_.begin(), starts_.end(), [&](const PendingStart& s) { return s.child == child; });
    if (started != starts_.end()) {
      replyToPid(started->requester, SPKindStartTool + 100, std::to_string(StartFailed) + " 0");
      starts_.erase(started);
    }
  }
}

void Broker::expireStarts() {
  auto now = std::chrono::steady_clock::now();
  for (auto it = starts_.begin(); it != starts_.end();) {
    if (it->deadline <= now) {
      replyToPid(it->requester, SPKindStartTool + 100, std::to_string(StartFailed) + " 0");
      it = starts_.erase(it);
    } else {
      ++it;
    }
  }
}

int Broker::waitTimeoutMs() const {
  if (starts_.empty()) return -1;
  auto first = std::min_element(starts_.begin(), starts_.end(),
                                [](const PendingStart& a, const PendingStart& b) { return a.deadline < b.deadline; });
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(first->deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) + 1 : 0;
}

Broker::Client* Broker::clientByPid(int32_t pid) {
  auto it = byPid_.find(pid);
  return it == byPid_.end() ? nullptr : it->second;
}
