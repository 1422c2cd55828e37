/*
 * Runs a command in a forked child and follows it by polling. HasEnded collects the child's status
 * once and keeps it in exitCode_. Signal asks HasEnded first, because the id of a collected child
 * may be given to another process.
 */
#include "tests/window/process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace {

constexpr std::chrono::seconds Deadline(60);

[[noreturn]] void Become(Strings command, Strings environment, const char* directory) {
  // Survives the exec, so the child is killed even when its owner dies without running
  // destructors.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::signal(SIGINT, SIG_DFL);  // a shell's background jobs inherit it ignored
  // putenv keeps the pointer itself, so the strings must live until the exec; the parameter sees
  // to that.
  for (std::string& setting : environment) putenv(setting.data());
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  if (chdir(directory) == 0 && std::freopen("stdout", "w", stdout) != nullptr &&
      std::freopen("stderr", "w", stderr) != nullptr) {
    execvp(arguments[0], arguments.data());
  }
  std::perror(arguments[0]);
  std::fflush(stderr);
  _exit(127);
}

}  // namespace

void Await(const std::string& what, const std::function<bool()>& condition,
           std::chrono::microseconds interval) {
  const auto end = std::chrono::steady_clock::now() + Deadline;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end)
      throw std::runtime_error("waited in vain for " + what);
    std::this_thread::sleep_for(interval);
  }
}

Process::Process(const Strings& command, const Strings& environment) {
  std::fflush(nullptr);  // or the child would print what is pending a second time
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
  if (id_ == 0) Become(command, environment, directory_.Path().c_str());
}

Process::~Process() {
  // A polite signal first, so that Xvfb removes its socket.
  Signal(SIGTERM);
  // Allows up to 300 times 10 ms, or 3 seconds.
  for (int i = 0; i < 300 && !HasEnded(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  Signal(SIGKILL);
  if (!exitCode_) waitpid(id_, nullptr, 0);
}

bool Process::HasEnded() {
  int status = 0;
  if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
    // An exit with -1 is stored as 255, a death by SIGKILL as -9.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return exitCode_.has_value();
}

void Process::Signal(int signal) {
  if (!HasEnded()) kill(id_, signal);
}

void Process::Freeze() {
  Signal(SIGSTOP);
  siginfo_t ignored;
  // Also returns if the process has ended instead of stopping. WNOWAIT leaves the status in place
  // for HasEnded to collect.
  waitid(P_PID, id_, &ignored, WSTOPPED | WEXITED | WNOWAIT);
}

int Process::ExitCode() {
  Await("the process to end", [&] { return HasEnded(); });
  return *exitCode_;
}
