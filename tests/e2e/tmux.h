#pragma once
// The real zembra in a tmux pane of 80x24: start it, type keys, read the pane. tmux is
// started with an argument list, never through a shell, each test on its own server
// (its own socket), so that tests cannot see each other's panes.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace zembra::e2e {

// A program run to its end: exit status (128 + signal when killed) and its output.
struct Ran {
  int status = -1;
  std::string out;
  std::string err;
};
// Runs argv with the standard input from /dev/null; env entries NAME=VALUE are added.
Ran run(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});

class Tmux {
 public:
  // work: a folder for the server's configuration.
  Tmux(const std::string& name, const std::filesystem::path& work);
  ~Tmux();
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  // Start the command (an argument list) in a detached 80x24 session; env: NAME=VALUE.
  void start(const std::vector<std::string>& command, const std::vector<std::string>& env = {});

  // tmux key names ("Enter", "BSpace", "Escape", "C-a", "x").
  void keys(const std::vector<std::string>& names);
  void key(const std::string& name) { keys({name}); }
  // Text typed as it is.
  void type(const std::string& text);

  // The pane: 24 rows of 80 characters (rows count from 1).
  std::vector<std::string> screen();
  std::string row(int r) { return screen()[static_cast<std::size_t>(r - 1)]; }
  std::string text(int r, int c, int length) {
    return row(r).substr(static_cast<std::size_t>(c - 1), length);
  }
  std::string dump();  // the pane as text, for failure messages

  // Wait until the text shows anywhere on the pane, or at row r, column c.
  bool wait_for(const std::string& text,
                std::chrono::milliseconds timeout = std::chrono::seconds(15));
  bool wait_for_at(int r, int c, const std::string& text,
                   std::chrono::milliseconds timeout = std::chrono::seconds(15));
  bool shows(const std::string& text) { return dump().find(text) != std::string::npos; }

  pid_t pane_pid();

  void resize(int columns, int lines);
  // Runs a tmux command on this server and gives its output.
  std::string tmux(const std::vector<std::string>& args);

 private:
  std::string socket_;
  std::filesystem::path config_;
  bool started_ = false;
};

}  // namespace zembra::e2e
