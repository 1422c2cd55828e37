// Usage: bench [--bare] COMMAND...
// Measures the game that COMMAND starts, or with --bare just the memory of a bare window.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <thread>

#include "tests/window/player.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int Starts = 5;
// At 50 answers a run, these make 1000 / 50 = 20 runs.
constexpr int Prompts = 1000;
constexpr int EasyAnswers = 50;
constexpr auto IdleTime = 10s;

double MillisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy. The list must not be empty and percent must stay below 100: of 5 values the
// median is index 2, and of 980 the 99th percentile is index 970.
double Percentile(std::vector<double> values, std::size_t percent) {
  std::sort(values.begin(), values.end());
  return values[values.size() * percent / 100];
}

std::filesystem::path ProcFolder(const Process& process) {
  return "/proc/" + std::to_string(process.Id());
}

// VmHWM is the peak resident memory in kB. std::stod skips the blanks after the label and stops
// before the unit.
double PeakMegabytes(const Process& process) {
  const std::string status = ReadFile(ProcFolder(process) / "status");
  const std::string label = "VmHWM:";
  return std::stod(status.substr(status.find(label) + label.size())) / 1024;
}

// The first number in schedstat is the time the thread has spent on a processor, in nanoseconds,
// and std::stod reads no further. Threads that have ended are no longer listed, so their time is
// missing.
double ProcessorMillis(const Process& process) {
  double nanoseconds = 0;
  for (const auto& thread : std::filesystem::directory_iterator(ProcFolder(process) / "task")) {
    nanoseconds += std::stod(ReadFile(thread.path() / "schedstat"));
  }
  return nanoseconds / 1e6;
}

void MeasureStart(Desktop& desktop, const Strings& command) {
  std::vector<double> toWindow;
  std::vector<double> scrollIn;
  for (int i = 0; i < Starts; ++i) {
    auto start = Clock::now();
    Player game(desktop, command);
    toWindow.push_back(MillisSince(start));
    // The clock starts again here, so the scroll-in does not include the time to the window.
    start = Clock::now();
    // The version is drawn with the menu and not during the scroll, so ink in its area marks the
    // end of the scroll.
    Await("the menu", [&] {
      return desktop.Look(game.Window(), VersionArea).HasInk({0, 0, 100, 25});
    });
    scrollIn.push_back(MillisSince(start));
    desktop.Close(game.Window());
    game.Program().ExitCode();
  }
  std::printf("start to window        median %.0f ms\n", Percentile(toWindow, 50));
  std::printf("scroll-in              median %.2f s\n", Percentile(scrollIn, 50) / 1000);
}

void MeasureIdling(Player& game) {
  const double before = ProcessorMillis(game.Program());
  const auto start = Clock::now();
  std::this_thread::sleep_for(IdleTime);
  // Processor time over elapsed time: 1 ms of work in 10 s is printed as 0.010%.
  const double share = (ProcessorMillis(game.Program()) - before) / MillisSince(start);
  std::printf("waiting for a key      %.3f%% of a core\n", 100 * share);
}

double TimeAnswer(Desktop& desktop, Player& game) {
  const Picture count = game.Screen().Crop(CountArea);
  // The answer is worked out before the clock starts, so reading the prompt does not count as the
  // game's delay.
  const Key key = game.Answer();
  const auto start = Clock::now();
  desktop.Hold(key);
  // The change of the count marks the next prompt. Looking again after 50 µs keeps the polling
  // small beside the time measured.
  Await(
      "the next prompt", [&] { return desktop.Look(game.Window(), CountArea) != count; }, 50us);
  const double millis = MillisSince(start);
  desktop.Release(key);
  game.Settle();
  return millis;
}

void MeasurePlay(Desktop& desktop, const Strings& command) {
  Player game(desktop, command);
  std::vector<double> latencies;
  double peakAfterOneRun = 0;
  for (int run = 0; run < Prompts / EasyAnswers; ++run) {
    game.SkipToMenu();
    game.StartRun(Key::Return);
    if (run == 0) MeasureIdling(game);
    // Starts at 1 because FinishRun gives the last answer, so 20 runs yield 20 * 49 = 980
    // latencies.
    for (int i = 1; i < EasyAnswers; ++i) latencies.push_back(TimeAnswer(desktop, game));
    game.FinishRun();
    // Taken once after the first run, to show beside the final peak whether memory grows with
    // play.
    if (run == 0) peakAfterOneRun = PeakMegabytes(game.Program());
    game.Tap({Key::Return});
  }
  std::printf("key to next prompt     median %.2f ms, 99th percentile %.2f ms\n",
              Percentile(latencies, 50), Percentile(latencies, 99));
  std::printf("peak memory            %.1f MB after %d prompts, %.1f MB after %d\n",
              peakAfterOneRun, EasyAnswers, PeakMegabytes(game.Program()), Prompts);
  desktop.Close(game.Window());
  game.Program().ExitCode();
}

void MeasureBareWindow(Desktop& desktop, const Strings& command) {
  Player bare(desktop, command);
  // The memory counts only once the picture is on show.
  bare.AwaitScreen("its picture", [](const Picture& picture) { return picture.IsInk(0, 0); });
  std::printf("a bare window's peak   %.1f MB\n", PeakMegabytes(bare.Program()));
}

}  // namespace

// The handler belongs to main as a whole, so a failed wait or a missing command ends with its
// message on stderr and exit code 1.
int main(int argc, char** argv) try {
  const Strings command(argv + 1, argv + argc);
  if (command.empty()) throw std::runtime_error("Usage: bench [--bare] COMMAND...");
  Desktop desktop;
  if (command[0] == "--bare") {
    MeasureBareWindow(desktop, {command.begin() + 1, command.end()});
  } else {
    MeasureStart(desktop, command);
    MeasurePlay(desktop, command);
  }
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
