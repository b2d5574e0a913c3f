/*
 * Spawns child processes, talks a framed socket protocol and reads kernel state from /proc, so
 * that a test can drive a broker from outside. Blocking reads go through waitReadable with an
 * absolute deadline, so a frame or line that arrives in pieces shares one time limit. RawClient
 * builds its messages with encodeFrame and writeAll, and reads them back with readFrame.
 * BrokerProcess wraps Process and learns pid, port and socket path from the first output line.
 * Pump and FakeBroker each run a thread that must be joined before its descriptors are closed.
 */
#include "tests/toolbus/testkit.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace testkit {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at zero because poll takes a negative timeout as "wait for ever". A deadline already
// past thus still gives poll one look without waiting.
int msLeft(Clock::time_point deadline) {
  auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Also true at a hang-up or an error on the descriptor, since poll reports those unasked; the read
// that follows tells them from data. A signal restarts the poll with only the time that is left.
bool waitReadable(int fd, Clock::time_point deadline) {
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    int r = poll(&p, 1, msLeft(deadline));
    if (r > 0) return true;
    if (r == 0) return false;
    if (errno != EINTR) return false;
  }
}

// End of stream before n bytes counts as failure, and the bytes read so far are then lost to the
// caller. The deadline covers the whole count, not each read.
bool readExactly(int fd, char *into, size_t n, Clock::time_point deadline) {
  size_t got = 0;
  while (got < n) {
    if (!waitReadable(fd, deadline)) return false;
    ssize_t r = read(fd, into + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  return true;
}

void put32(std::string &out, int32_t value) {
  uint32_t v = htonl(static_cast<uint32_t>(value));
  out.append(reinterpret_cast<const char *>(&v), 4);
}

// Copied out with memcpy because the address inside a header buffer need not be aligned for a
// 32-bit integer.
int32_t get32(const char *at) {
  uint32_t v;
  std::memcpy(&v, at, 4);
  return static_cast<int32_t>(ntohl(v));
}

} // namespace

// The header is five 32-bit integers in network byte order, 20 bytes: kind at 0, length at 4,
// sender at 8, receiver at 12, stamp at 16. readFrame takes them apart at the same offsets, so the
// two must change together.
std::string encodeFrame(int32_t kind, int32_t sender, int32_t receiver, const std::string &data,
                        int32_t stamp) {
  std::string out;
  put32(out, kind);
  put32(out, static_cast<int32_t>(data.size()));
  put32(out, sender);
  put32(out, receiver);
  put32(out, stamp);
  return out + data;
}

// Only the length field, bytes 4 to 7, is overwritten, here with 1048577. No data follows, so the
// receiver has to judge by the header alone.
std::string oversizedHeader(int32_t kind, int32_t sender, int32_t receiver) {
  std::string header = encodeFrame(kind, sender, receiver, "");
  std::string length;
  put32(length, (1 << 20) + 1);
  return header.replace(4, 4, length);
}

// Uses send, so the descriptor must be a socket. MSG_NOSIGNAL turns a closed peer into a false
// result; without it SIGPIPE would end the test program.
bool writeAll(int fd, const std::string &bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t w = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += static_cast<size_t>(w);
  }
  return true;
}

// Header and data share the deadline taken here. A length of zero or less reads no data, and the
// length is kept as received so that a test can look at it.
std::optional<Frame> readFrame(int fd, int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  char header[20];
  if (!readExactly(fd, header, sizeof header, deadline)) return std::nullopt;
  Frame f;
  f.kind = get32(header);
  f.length = get32(header + 4);
  f.sender = get32(header + 8);
  f.receiver = get32(header + 12);
  f.stamp = get32(header + 16);
  if (f.length > 0) {
    f.data.resize(static_cast<size_t>(f.length));
    if (!readExactly(fd, f.data.data(), f.data.size(), deadline)) return std::nullopt;
  }
  return f;
}

// Data still in flight is read and thrown away, so call this only when nothing more is wanted from
// the connection. A reset counts as an end too: a peer that closes with unread input can cause one
// instead of a plain end of stream.
bool sawEndOfStream(int fd, int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  char sink[4096];
  for (;;) {
    if (!waitReadable(fd, deadline)) return false;
    ssize_t r = read(fd, sink, sizeof sink);
    if (r == 0) return true;
    if (r < 0 && errno != EINTR) return errno == ECONNRESET;
  }
}

TempDir::TempDir() {
  // A writable array, since mkdtemp replaces the X's in place. If it fails, path_ stays empty and
  // the destructor leaves everything alone.
  char pattern[] = "/tmp/qrvtest.XXXXXX";
  if (char *made = mkdtemp(pattern)) path_ = made;
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  // entries() has collected all names before the first unlink, so the directory does not change
  // while it is being read. rmdir succeeds only on an empty directory, so a subdirectory made by a
  // test would stay behind.
  for (const std::string &name : entries()) unlink((path_ + "/" + name).c_str());
  rmdir(path_.c_str());
}

std::vector<std::string> TempDir::entries() const {
  std::vector<std::string> names;
  if (DIR *dir = opendir(path_.c_str())) {
    while (dirent *e = readdir(dir))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
        names.emplace_back(e->d_name);
    closedir(dir);
  }
  return names;
}

bool TempDir::exists(const std::string &name) const {
  return access((path_ + "/" + name).c_str(), F_OK) == 0;
}

ScopedEnv::ScopedEnv(const char *name, const char *value) : name_(name) {
  // Copied before the change below, because setenv may invalidate the pointer from getenv. An
  // unset variable leaves old_ without a value, which the destructor tells apart from one that was
  // set but empty.
  if (const char *old = std::getenv(name)) old_ = old;
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    setenv(name_.c_str(), old_->c_str(), 1);
  else
    unsetenv(name_.c_str());
}

// Nothing is restored afterwards. BrokerProcess is not affected, as it hands qrvtmp to its child
// alone.
void clearBrokerEnvironment() {
  for (const char *name :
       {"POSTPID", "qrvpostpid", "POSTPORT", "POSTHOST", "POSTDEBUG", "qrvchildpid", "qrvtmp"})
    unsetenv(name);
}

Process::Process(const std::string &program, const std::vector<std::string> &args,
                 const std::vector<std::string> &extraEnv, bool captureStderr, bool pipeInput) {
  int pipeFds[2], errFds[2] = {-1, -1}, inFds[2] = {-1, -1};
  // Close-on-exec keeps these ends out of other children. A write end inherited by another child
  // would hold the pipe open, and the reader would not see the end of output when this child
  // exits.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
  if ((captureStderr && pipe2(errFds, O_CLOEXEC) != 0) ||
      (pipeInput && pipe2(inFds, O_CLOEXEC) != 0)) {
    // The -1 defaults mark pipes that were not made. The input pipe needs no closing here, since
    // it is the last one tried.
    for (int fd : {pipeFds[0], pipeFds[1], errFds[0], errFds[1]})
      if (fd >= 0) close(fd);
    return;
  }
  std::vector<std::string> argStore{program};
  argStore.insert(argStore.end(), args.begin(), args.end());
  // These pointers lead into the strings of argStore, which must not grow from here on: a
  // reallocation would move the strings. The same holds for envp and envStore.
  std::vector<char *> argv;
  for (std::string &a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Ours, with the extra settings in place of ours of the same name.
  std::vector<std::string> envStore;
  for (char **e = environ; *e; ++e) {
    std::string entry = *e;
    // The name keeps its equals sign, so that only a whole name matches. With "qrvtmp=/b" in
    // extraEnv, our "qrvtmp=/a" gives "qrvtmp=" and is dropped, while a variable called "qrvtmp2"
    // stays.
    std::string name = entry.substr(0, entry.find('=') + 1);
    if (std::none_of(extraEnv.begin(), extraEnv.end(),
                     [&](const std::string &x) { return x.rfind(name, 0) == 0; }))
      envStore.push_back(entry);
  }
  envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char *> envp;
  for (std::string &e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicate on descriptor 1 does not inherit close-on-exec, so it survives the exec while
  // the original pipe ends vanish from the child.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  if (captureStderr) posix_spawn_file_actions_adddup2(&actions, errFds[1], 2);
  if (pipeInput)
    posix_spawn_file_actions_adddup2(&actions, inFds[0], 0);
  else
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // Our copy of the write end has to go, or readLine would not see the end of output after the
  // child exits. If the spawn failed, the pipe then has no writer and readLine returns at once.
  close(pipeFds[1]);
  out_ = pipeFds[0];
  if (pipeInput) {
    close(inFds[0]);
    in_ = inFds[1];
  }
  if (captureStderr) {
    close(errFds[1]);
    err_ = errFds[0];
  }
}

Process::~Process() {
  // A child already waited for is left alone, since the kernel may have given its pid to another
  // process. SIGKILL cannot be caught, so the waitpid after it ends.
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) close(out_);
  if (err_ >= 0) close(err_);
  if (in_ >= 0) close(in_);
}

// A short write counts as failure, though the part that was written has reached the pipe. Without
// pipeInput, or after closeInput, the result is false.
bool Process::writeInput(const std::string &text) {
  return in_ >= 0 && write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

void Process::closeInput() {
  if (in_ >= 0) close(in_);
  // Keeps the destructor from closing the same number again, which by then may belong to another
  // file.
  in_ = -1;
}

std::optional<std::string> Process::readLine(int timeoutMs) {
  return lineFrom(out_, buffered_, timeoutMs);
}

std::optional<std::string> Process::readErrorLine(int timeoutMs) {
  return lineFrom(err_, errBuffered_, timeoutMs);
}

// One read may bring several lines, so the rest waits in the buffer for the next call: after
// "a\nb" the first call returns "a" and "b" stays until its newline comes. Buffered lines are
// handed out before the descriptor is looked at, so they can still be read after the child has
// ended.
std::optional<std::string> Process::lineFrom(int fd, std::string &buffered, int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    auto newline = buffered.find('\n');
    if (newline != std::string::npos) {
      std::string line = buffered.substr(0, newline);
      buffered.erase(0, newline + 1);
      return line;
    }
    if (fd < 0 || !waitReadable(fd, deadline)) return std::nullopt;
    char chunk[4096];
    ssize_t r = read(fd, chunk, sizeof chunk);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return std::nullopt;
    buffered.append(chunk, static_cast<size_t>(r));
  }
}

void Process::signal(int signo) {
  if (pid_ > 0 && !reaped_) kill(pid_, signo);
}

int Process::waitExit(int timeoutMs) {
  if (pid_ <= 0 || reaped_) return -1;
  // Set beforehand because waitForExit reaps the child on its time-out path as well. From here on
  // signal does nothing and a second waitExit returns -1.
  reaped_ = true;
  return waitForExit(pid_, timeoutMs);
}

bool readableWithin(int fd, int timeoutMs) {
  return waitReadable(fd, Clock::now() + std::chrono::milliseconds(timeoutMs));
}

int waitForExit(pid_t pid, int timeoutMs) {
  int status = 0;
  // A pidfd becomes readable when the process ends, which lets poll wait for an exit with a
  // deadline; waitpid has no timeout of its own.
  int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd >= 0) {
    bool ended = waitReadable(pidfd, Clock::now() + std::chrono::milliseconds(timeoutMs));
    close(pidfd);
    if (!ended) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return -1;
    }
  }
  waitpid(pid, &status, 0);
  // Death by a signal is reported as a shell does it: SIGTERM, 15, gives 143, so it differs from
  // an ordinary exit with status 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Blocks until the broker prints its ready line or the deadline passes. From "ready 812 4000
// /tmp/a/s" come pid 812, port 4000 and the path; the pid is set only if all three parse, which is
// what ready() tests.
BrokerProcess::BrokerProcess(const std::string &directory, const std::vector<std::string> &args,
                             bool captureStderr)
    : process_(QRVBROKER_PATH, args, {"qrvtmp=" + directory}, captureStderr) {
  auto line = process_.readLine();
  if (!line || line->rfind("ready ", 0) != 0) return;
  char path[4096] = "";
  int pid = 0;
  if (std::sscanf(line->c_str(), "ready %d %d %4095s", &pid, &port_, path) == 3) {
    pid_ = pid;
    socketPath_ = path;
  }
}

// The deadline is shared by all lines looked at, so a stream of other lines cannot extend it.
// Skipped lines are consumed and do not turn up in restOfErrors.
std::optional<std::string> BrokerProcess::errorLineWith(const std::string &text, int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    auto line = process_.readErrorLine(msLeft(deadline));
    if (!line || line->find(text) != std::string::npos) return line;
  }
}

int BrokerProcess::stop() {
  process_.signal(SIGTERM);
  return process_.waitExit();
}

// Ends at the first missing line. While the broker still runs, that would be a wait of a full
// deadline, hence the call belongs after stop().
std::vector<std::string> BrokerProcess::restOfErrors() {
  std::vector<std::string> lines;
  while (auto line = process_.readErrorLine()) lines.push_back(*line);
  return lines;
}

RawClient::~RawClient() {
  if (fd_ >= 0) close(fd_);
}

RawClient::RawClient(RawClient &&other) noexcept : fd_(other.fd_), pid_(other.pid_) {
  // The moved-from client must not close the connection in its destructor; the new one owns it
  // now.
  other.fd_ = -1;
}

bool RawClient::connectUnix(const std::string &path) {
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // One byte less than the array, which started out as zeros, so the path stays terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
}

bool RawClient::connectTcp(int port) {
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  return fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
}

// Two messages: 1111 asks and is answered with "status pid", then 1005 repeats the same text. For
// a reply of "0 812" pid_ becomes 812 before the second send, so that one carries 812 as sender
// while the first carried 0. No reply to 1005 is awaited.
int32_t RawClient::hello(int toolType, const std::string &path) {
  if (!sendText(1111, 0, std::to_string(toolType) + " " + path)) return 0;
  auto reply = receive();
  int status = -1, pid = 0;
  if (!reply || std::sscanf(reply->data.c_str(), "%d %d", &status, &pid) != 2 || status != 0)
    return 0;
  pid_ = pid;
  return sendText(1005, 0, std::to_string(toolType) + " " + path) ? pid : 0;
}

std::optional<std::string> RawClient::showSecret(const std::string &secret) {
  if (!sendText(1110, 0, secret)) return std::nullopt;
  auto reply = receive();
  if (!reply || reply->kind != 1210) return std::nullopt;
  return reply->text();
}

// A sender of 0 stands for our own pid_; any other value lets a test put a different sender in the
// header.
bool RawClient::send(int32_t kind, int32_t receiver, const std::string &data, int32_t sender) {
  return writeAll(fd_, encodeFrame(kind, sender ? sender : pid_, receiver, data));
}

Pump::Pump(std::vector<std::pair<int, std::string>> work) : work_(std::move(work)) {
  // Both pipes must exist before the thread starts, as it polls one and writes the other. If
  // either is missing no thread runs, and the destructor sees that by joinable().
  if (pipe(stop_) != 0 || pipe(done_) != 0) return;
  thread_ = std::thread([this] {
    run();
    char done = 1;
    ssize_t ignored = write(done_[1], &done, 1);
    (void)ignored;
  });
}

Pump::~Pump() {
  if (!thread_.joinable()) return;
  char stop = 1;
  // Wakes run() even while it waits for connections that take nothing. The join comes before the
  // closing because the thread still writes to done_ on its way out.
  ssize_t ignored = write(stop_[1], &stop, 1);
  (void)ignored;
  thread_.join();
  for (int fd : {stop_[0], stop_[1], done_[0], done_[1]}) close(fd);
}

// The byte is only polled for, not read, so further calls give the same answer.
bool Pump::finished() {
  pollfd p{done_[0], POLLIN, 0};
  return poll(&p, 1, Deadline) == 1;
}

void Pump::run() {
  std::vector<size_t> done(work_.size(), 0);
  for (;;) {
    // The stop pipe sits at index 0, so connection k of this round is at fds[k + 1]. which leads
    // back to work_: with the second of three items finished it holds 0 and 2, and fds[2] belongs
    // to work_[2].
    std::vector<pollfd> fds{{stop_[0], POLLIN, 0}};
    std::vector<size_t> which;
    for (size_t i = 0; i < work_.size(); ++i) {
      if (done[i] == work_[i].second.size()) continue;
      fds.push_back({work_[i].first, POLLOUT, 0});
      which.push_back(i);
    }
    if (which.empty() || poll(fds.data(), fds.size(), -1) < 0 || fds[0].revents) return;
    for (size_t k = 0; k < which.size(); ++k) {
      if (!(fds[k + 1].revents & POLLOUT)) continue;
      auto &[fd, bytes] = work_[which[k]];
      // MSG_DONTWAIT makes send take just what fits now. A blocking send would hold up the other
      // connections, and the stop byte too.
      ssize_t n = send(fd, bytes.data() + done[which[k]], bytes.size() - done[which[k]],
                       MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n > 0) done[which[k]] += static_cast<size_t>(n);
      // A broken connection is marked as fully written, so that it leaves the poll set and
      // finished() can still come true.
      if (n < 0 && errno != EAGAIN && errno != EINTR) done[which[k]] = bytes.size();
    }
  }
}

// The first field of that file is the number of the system call the process is blocked in. For a
// running process it is a word instead, so the parse fails and the result is false, as it is for a
// file that cannot be read.
bool sleepsInEpollWait(pid_t pid) {
  std::string call = readFile("/proc/" + std::to_string(pid) + "/syscall").value_or("");
  long number = -1;
  return std::sscanf(call.c_str(), "%ld ", &number) == 1 &&
         (number == SYS_epoll_wait || number == SYS_epoll_pwait);
}

// The condition is tested before the clock, so it is looked at at least once, and again after the
// last pause.
bool until(const std::function<bool()> &holds) {
  auto deadline = Clock::now() + std::chrono::milliseconds(Deadline);
  while (!holds()) {
    if (Clock::now() >= deadline) return false;
    // A pause between looks: a loop that only yielded would take a processor from the programs
    // whose state it waits for whenever the machine has none to spare.
    std::this_thread::sleep_for(LookInterval);
  }
  return true;
}

FakeBroker::FakeBroker(const std::string &directory, pid_t pid, std::string helloReply)
    : path_(directory + "/.qrv" + std::to_string(pid)), helloReply_(std::move(helloReply)) {
  listen_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
  // Listening starts before the constructor returns, so a client can connect at once, even if the
  // thread has not yet reached its accept.
  if (bind(listen_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
      listen(listen_, 4) != 0)
    return;
  acceptor_ = std::thread([this] {
    if (!waitReadable(listen_, Clock::now() + std::chrono::milliseconds(Deadline))) return;
    server_ = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (server_ < 0) return;
    // hello_ and server_ are written by this thread. Read them from the test only after
    // takeServerEnd, whose join makes both final.
    hello_ = readFrame(server_);
    if (hello_ && !helloReply_.empty()) writeAll(server_, helloReply_);
  });
}

FakeBroker::~FakeBroker() {
  // Waits for the thread, which gives up by itself at its deadlines if no client came or none
  // spoke.
  if (acceptor_.joinable()) acceptor_.join();
  if (server_ >= 0) close(server_);
  if (listen_ >= 0) close(listen_);
  unlink(path_.c_str());
}

// The descriptor still belongs to this object, whose destructor closes it; the caller may use it
// but must not close it.
int FakeBroker::takeServerEnd() {
  if (acceptor_.joinable()) acceptor_.join();
  return server_;
}

pid_t deadPid() {
  pid_t child = fork();
  // _exit skips the exit handlers and stream buffers copied from the test program, which would
  // otherwise run or be written twice. The waitpid below matters as well: an unreaped child would
  // keep its pid in existence.
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// Reads up to the end instead of asking for the size first, because files in /proc report a size
// of 0.
std::optional<std::string> readFile(const std::string &path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char chunk[4096];
  ssize_t r;
  while ((r = read(fd, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<size_t>(r));
  close(fd);
  return text;
}

std::string brokerSecret(const std::string &directory, int port) {
  std::string text = readFile(directory + "/.qrvsecret" + std::to_string(port)).value_or("");
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// The colon keeps a field name from matching a longer one that starts alike. "VmRSS:   5120 kB"
// gives 5120, as atol skips the blanks and stops at the unit; -1 means no such field or no such
// process.
long statusKb(pid_t pid, const std::string &field) {
  std::string status = readFile("/proc/" + std::to_string(pid) + "/status").value_or("");
  auto at = status.find(field + ":");
  return at == std::string::npos ? -1 : std::atol(status.c_str() + at + field.size() + 1);
}

long cpuTicks(pid_t pid) {
  // After the command name, which is in parentheses, come the state and ten more fields, then
  // utime and stime.
  std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat").value_or("");
  // The last parenthesis, since the command name may itself contain one.
  auto close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  for (int i = 0; i < 11 && fields >> field; ++i) {
  }
  long utime = -1, stime = -1;
  fields >> utime >> stime;
  return utime >= 0 && stime >= 0 ? utime + stime : -1;
}

// A single pause serves all pids, and the results keep their order. With 100 ticks a second, 50
// ticks more than before make 0.5 seconds.
std::vector<double> cpuSecondsInTwoSeconds(const std::vector<pid_t> &pids) {
  std::vector<long> before;
  for (pid_t pid : pids) before.push_back(cpuTicks(pid));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  std::vector<double> used;
  for (size_t i = 0; i < pids.size(); ++i) {
    long after = cpuTicks(pids[i]);
    used.push_back(before[i] < 0 || after < 0 ? -1.0
                                              : static_cast<double>(after - before[i]) /
                                                    static_cast<double>(sysconf(_SC_CLK_TCK)));
  }
  return used;
}

namespace {

// Descriptor number and link target of each open descriptor.
std::vector<std::pair<int, std::string>> descriptorLinks(pid_t pid) {
  std::vector<std::pair<int, std::string>> links;
  std::string dirName = "/proc/" + std::to_string(pid) + "/fd";
  // Reading our own pid this way also lists the descriptor that opendir itself holds open for the
  // directory.
  if (DIR *dir = opendir(dirName.c_str())) {
    while (dirent *e = readdir(dir)) {
      if (e->d_name[0] == '.') continue;
      char target[256];
      // readlink adds no terminating zero, so the string is built from the returned length. A link
      // that cannot be read gives an empty target but keeps its descriptor number.
      ssize_t n = readlink((dirName + "/" + e->d_name).c_str(), target, sizeof target - 1);
      links.emplace_back(std::atoi(e->d_name),
                         std::string(target, n > 0 ? static_cast<size_t>(n) : 0));
    }
    closedir(dir);
  }
  return links;
}

} // namespace

std::vector<int> openDescriptors(pid_t pid) {
  std::vector<int> fds;
  for (const auto &link : descriptorLinks(pid)) fds.push_back(link.first);
  return fds;
}

// A socket's link reads like "socket:[4711]", which gives 4711. The numbers can be compared with
// those of listeningTcpInodes to find which listening sockets a process holds.
std::vector<unsigned long> socketInodes(pid_t pid) {
  std::vector<unsigned long> inodes;
  for (const auto &[fd, link] : descriptorLinks(pid)) {
    unsigned long inode = 0;
    if (std::sscanf(link.c_str(), "socket:[%lu]", &inode) == 1) inodes.push_back(inode);
  }
  return inodes;
}

namespace {

// A row of /proc/net/tcp or tcp6.
struct TcpRow {
  std::string local, remote; // address:port, in hex
  unsigned state = 0;
  // The receive queue column. For a connected socket it counts bytes not yet read; for a listening
  // one it counts connections waiting to be accepted.
  unsigned long unread = 0;
  unsigned long inode = 0;
};

std::vector<TcpRow> tcpRows(const char *table) {
  std::vector<TcpRow> rows;
  std::string text = readFile(table).value_or("");
  size_t at = text.find('\n'); // past the heading
  // at rests on the newline before the next row, so a final newline with nothing after it ends the
  // loop.
  while (at != std::string::npos && at + 1 < text.size()) {
    size_t end = text.find('\n', at + 1);
    std::string line =
        text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    at = end;
    // sl local remote st tx:rx tr:when retrnsmt uid timeout inode
    char local[64], remote[64];
    unsigned state = 0, uid = 0, timeout = 0;
    unsigned long sent = 0, unread = 0, inode = 0;
    char timer[64], retransmits[32];
    // Ten conversions are stored, as the starred first one does not count. The widths are one less
    // than the buffers to leave room for the zero, and a row that does not parse in full is left
    // out.
    if (std::sscanf(line.c_str(), " %*s %63s %63s %x %lx:%lx %63s %31s %u %u %lu", local, remote,
                    &state, &sent, &unread, timer, retransmits, &uid, &timeout, &inode) == 10)
      rows.push_back({local, remote, state, unread, inode});
  }
  return rows;
}

} // namespace

std::vector<unsigned long> listeningTcpInodes() {
  std::vector<unsigned long> inodes;
  for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"})
    for (const TcpRow &row : tcpRows(table))
      if (row.state == 0x0A) inodes.push_back(row.inode); // TCP_LISTEN
  return inodes;
}

std::map<int, long> tcpUnreadBytes(int localPort) {
  char local[16];
  std::snprintf(local, sizeof local, ":%04X", localPort);
  // The port follows the last colon in hex: "0100007F:1F90" gives 8080.
  auto portOf = [](const std::string &address) {
    auto colon = address.rfind(':');
    return colon == std::string::npos
               ? -1
               : static_cast<int>(std::strtol(address.c_str() + colon + 1, nullptr, 16));
  };
  std::map<int, long> unread;
  for (const TcpRow &row : tcpRows("/proc/net/tcp"))
    if (row.state == 0x01 && portOf(row.local) == localPort) // TCP_ESTABLISHED
      unread[portOf(row.remote)] = static_cast<long>(row.unread);
  return unread;
}

} // namespace testkit
