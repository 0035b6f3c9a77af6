/*
 * Runs programs to their end and drives a terminal pane through the tmux command line. Each pane
 * operation goes through Tmux::tmux, which starts a short-lived tmux client by way of run and
 * keeps only its standard output, so a failed tmux command shows as missing text and not as an
 * error. Waiting is done by polling: the pane is captured every 50 ms until the text shows or the
 * time is up. start has to come before the calls that name the session main, and the destructor
 * ends the server only after a start.
 */
#include "tmux.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace zembra::e2e {

namespace {

using namespace std::chrono_literals;

// Reads both pipes to their end together, so that neither child output can block.
void read_both(int out_fd, int err_fd, std::string& out, std::string& err) {
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  int open = 2;
  while (open > 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // A closed writer may report a hang-up without POLLIN, so any event leads to a read, which
      // then returns 0 at the end.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        (i == 0 ? out : err).append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        // poll ignores a negative descriptor, so the finished pipe is not watched again; run still
        // closes the real one.
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

}  // namespace

Ran run(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  // The entries given take the place of the inherited ones of the same name.
  std::vector<std::string> environment = env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // The name keeps its equals sign, so a given PATH=x replaces PATH=/bin but leaves PATHS=y
    // alone.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& given : env) replaced = replaced || given.starts_with(name);
    if (!replaced) environment.push_back(entry);
  }
  // These arrays point into the strings of argv and environment, which must stay unchanged until
  // the spawn has returned.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  Ran ran;
  if (rc == 0) {
    // The parent has closed its own write ends by now; otherwise the pipes would never reach their
    // end. Reading comes before waitpid, since a child blocked on a full pipe could not exit.
    read_both(out[0], err[0], ran.out, ran.err);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  } else {
    ran.err = "cannot start " + argv[0];
  }
  ::close(out[0]);
  ::close(err[0]);
  return ran;
}

Tmux::Tmux(const std::string& name, const std::filesystem::path& work)
    : socket_("zembra-e2e-" + name + "-" + std::to_string(::getpid())),
      config_(work / "tmux.conf") {
  std::ofstream config(config_);
  // The pane keeps its last screen and exit status; no status line takes a row.
  config << "set -g remain-on-exit on\n"
            "set -g status off\n"
            "set -g default-terminal screen\n"
            "set -g escape-time 0\n";
}

Tmux::~Tmux() {
  if (started_) tmux({"kill-server"});
}

std::string Tmux::tmux(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"tmux", "-L", socket_, "-f", config_.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  return run(argv).out;
}

void Tmux::start(const std::vector<std::string>& command, const std::vector<std::string>& env) {
  std::vector<std::string> args = {"new-session", "-d", "-x", "80", "-y", "24", "-s", "main"};
  for (const std::string& e : env) {
    args.push_back("-e");
    args.push_back(e);
  }
  args.insert(args.end(), command.begin(), command.end());
  tmux(args);
  started_ = true;
}

void Tmux::keys(const std::vector<std::string>& names) {
  std::vector<std::string> args = {"send-keys", "-t", "main"};
  args.insert(args.end(), names.begin(), names.end());
  tmux(args);
}

void Tmux::type(const std::string& text) {
  // With -l the text goes as characters; without it a text such as Enter would be taken for a key
  // name.
  tmux({"send-keys", "-t", "main", "-l", text});
}

std::vector<std::string> Tmux::screen() {
  const std::string text = tmux({"capture-pane", "-p", "-t", "main"});
  std::vector<std::string> rows;
  std::size_t start = 0;
  // Rows are padded or cut to 80 bytes and to 24 rows whatever the size of the pane, so in a pane
  // of 100x30 the columns after 80 and the rows after 24 are not seen.
  while (start < text.size() && rows.size() < 24) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    line.resize(80, ' ');
    rows.push_back(line);
    start = end + 1;
  }
  rows.resize(24, std::string(80, ' '));
  return rows;
}

std::string Tmux::dump() {
  std::string all;
  for (const std::string& r : screen()) all += r + "\n";
  return all;
}

bool Tmux::wait_for(const std::string& text, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  do {
    if (shows(text)) return true;
    std::this_thread::sleep_for(50ms);
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

bool Tmux::wait_for_at(int r, int c, const std::string& text, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  do {
    if (this->text(r, c, static_cast<int>(text.size())) == text) return true;
    std::this_thread::sleep_for(50ms);
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

// The leading 0 turns an empty answer into 0, where stol would throw; an answer of 1234 is read
// from 01234 as 1234.
pid_t Tmux::pane_pid() {
  return static_cast<pid_t>(
      std::stol("0" + tmux({"display-message", "-p", "-t", "main", "#{pane_pid}"})));
}

void Tmux::resize(int columns, int lines) {
  tmux({"resize-window", "-t", "main", "-x", std::to_string(columns), "-y", std::to_string(lines)});
}

}  // namespace zembra::e2e
