// Child processes, and waiting for things that they do.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/files.h"

using Strings = std::vector<std::string>;

// Polls until the condition holds. Throws, naming `what`, if it still does not after a long time.
void Await(const std::string& what, const std::function<bool()>& condition,
           std::chrono::microseconds interval = std::chrono::milliseconds(1));

// Runs in an empty directory of its own, and does not outlive its owner.
class Process {
 public:
  // `environment` holds settings of the form NAME=VALUE.
  explicit Process(const Strings& command, const Strings& environment = {});
  Process(const Process&) = delete;
  ~Process();

  pid_t Id() const { return id_; }
  bool HasEnded();
  void Signal(int signal);

  // Stops the process and waits until it has stopped. SIGCONT lets it go on.
  void Freeze();

  // Waits for the end. A death by signal N gives -N.
  int ExitCode();

  // Reads a file in its directory. Its output is in "stdout" and "stderr".
  std::string Read(const char* name) const { return ReadFile(directory_.Path() / name); }

 private:
  Scratch directory_;
  pid_t id_;
  std::optional<int> exitCode_;
};
