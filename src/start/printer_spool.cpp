// Jobs handed to the system's print spooler: `lp` started with an argument list (never a
// shell), the job on its standard input, its messages kept off the terminal.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace

std::string spool_job(const std::string& queue, std::string_view bytes) {
  // The job goes in through a file rather than a pipe: no blocking on a spooler that
  // does not read, and no SIGPIPE when it ends early.
  TempFile input;
  TempFile errors;
  if (!input.ok() || !errors.ok())
    return "lp: no temporary file: " + std::string(std::strerror(errno));
  if (!write_all(input.fd(), bytes) || ::lseek(input.fd(), 0, SEEK_SET) != 0) {
    return "lp: no temporary file: " + std::string(std::strerror(errno));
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
  if (spawn_error == ENOENT) return "lp not found";
  if (spawn_error != 0) return "lp not started: " + std::string(std::strerror(spawn_error));

  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return "lp lost: " + std::string(std::strerror(errno));
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return "lp not found";
  std::string reason = WIFEXITED(status)
                           ? "lp exit status " + std::to_string(WEXITSTATUS(status))
                           : "lp stopped by signal " + std::to_string(WTERMSIG(status));
  const std::string said = first_line(errors.fd());
  if (!said.empty()) reason += ": " + said;
  return reason;
}

}  // namespace zembra::printing
