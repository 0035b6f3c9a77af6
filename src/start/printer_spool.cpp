// Jobs handed to the system's print spooler: `lp` started with an argument list (never a
// shell), the job on its standard input, its messages kept off the terminal. The session
// waits for it in poll(2) on a process descriptor, so that a signal is answered at once,
// and no longer than the spooler's time limit.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "start/printer_parts.h"

extern char** environ;

namespace zembra::printing {

namespace {

// A nameless temporary file, closed when it goes out of scope.
class TempFile {
 public:
  TempFile() : file_(std::tmpfile()) {}
  ~TempFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  bool ok() const { return file_ != nullptr; }
  int fd() const { return fileno(file_); }

 private:
  std::FILE* file_;
};

class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// The first line the spooler wrote on its error output, shortened for the message line.
std::string first_line(int fd) {
  std::string text;
  if (::lseek(fd, 0, SEEK_SET) != 0) return text;
  char buffer[256];
  ssize_t n = 0;
  while (text.size() < 200 &&
         ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))) {
    if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
  }
  text = text.substr(0, text.find('\n'));
  if (text.size() > 60) text = text.substr(0, 60);
  return text;
}

// The spooler's end, waited for in poll(2) on its process descriptor: between waits (and
// after each signal) the session's own check runs, and it may throw to end the session.
// False when the time limit passed first; the spooler is then left running.
bool wait_for_spooler(pid_t child, int& status, const SpoolerSettings& wait) {
  using Steady = std::chrono::steady_clock;
  const Steady::time_point end = Steady::now() + wait.limit;
  const int fd = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
  for (;;) {
    if (::waitpid(child, &status, WNOHANG) == child) {
      if (fd >= 0) ::close(fd);
      return true;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Steady::now()).count();
    if (left <= 0) {
      if (fd >= 0) ::close(fd);
      return false;
    }
    if (wait.between_waits) {
      try {
        wait.between_waits();
      } catch (...) {
        if (fd >= 0) ::close(fd);
        throw;
      }
    }
    // Without a process descriptor (an old kernel) the wait goes in short steps.
    const int step = fd >= 0 ? static_cast<int>(std::min<long long>(left, 60000)) : 50;
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, fd >= 0 ? 1 : 0, std::min(step, static_cast<int>(left)));
  }
}

}  // namespace

Status spool_job(const std::string& queue, std::string_view bytes, const SpoolerSettings& wait,
                 std::vector<pid_t>& left_running) {
  // Spoolers left running by earlier jobs are gathered once they have ended.
  std::erase_if(left_running, [](pid_t pid) {
    int ignored = 0;
    return ::waitpid(pid, &ignored, WNOHANG) != 0;
  });
  // The job goes in through a file rather than a pipe: no blocking on a spooler that
  // does not read, and no SIGPIPE when it ends early.
  TempFile input;
  TempFile errors;
  if (!input.ok() || !errors.ok()) {
    return Status::failure("lp: no temporary file: " + std::string(std::strerror(errno)));
  }
  if (!write_all(input.fd(), bytes) || ::lseek(input.fd(), 0, SEEK_SET) != 0) {
    return Status::failure("lp: no temporary file: " + std::string(std::strerror(errno)));
  }

  SpawnActions actions;
  posix_spawn_file_actions_adddup2(actions.get(), input.fd(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(actions.get(), errors.fd(), STDERR_FILENO);

  std::string program = "lp";
  std::string queue_option = "-d";
  std::string queue_name = queue;
  std::vector<char*> arguments{program.data()};
  if (!queue.empty()) {
    arguments.push_back(queue_option.data());
    arguments.push_back(queue_name.data());
  }
  arguments.push_back(nullptr);

  pid_t child = 0;
  const int spawn_error =
      posix_spawnp(&child, program.c_str(), actions.get(), nullptr, arguments.data(), environ);
  if (spawn_error == ENOENT) return Status::failure("lp not found");
  if (spawn_error != 0) {
    return Status::failure("lp not started: " + std::string(std::strerror(spawn_error)));
  }

  int status = 0;
  bool ended = false;
  try {
    ended = wait_for_spooler(child, status, wait);
  } catch (...) {
    left_running.push_back(child);  // the session ends; the spooler goes on by itself
    throw;
  }
  if (!ended) {
    left_running.push_back(child);
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(wait.limit).count();
    return Status::failure("lp not done in " + std::to_string(seconds) + " s");
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return Status::failure("lp not found");
  std::string reason = WIFEXITED(status)
                           ? "lp exit status " + std::to_string(WEXITSTATUS(status))
                           : "lp stopped by signal " + std::to_string(WTERMSIG(status));
  const std::string said = first_line(errors.fd());
  if (!said.empty()) reason += ": " + said;
  return Status::failure(std::move(reason));
}

}  // namespace zembra::printing
