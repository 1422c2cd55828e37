// The platform's start and end, its log and its random numbers.

#include "platform/platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/host.h"

namespace {

constexpr const char* LogName = "Log.txt";

std::string Caption;
int IconResource = 0;
std::mt19937 Random;

// A new file takes the log's name, so a link left under that name is never followed. Deleting the
// link first would not do: Wine deletes its target. The game needs no log, so failures are let
// pass.
void WriteLog(const std::string& line) {
  const std::string draft = LogName + ('.' + std::to_string(host::Now().count()));
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (file < 0) return;
  [[maybe_unused]] const auto written =
      write(file, line.data(), static_cast<unsigned>(line.size()));
  close(file);
  if (!host::RenameOver(draft.c_str(), LogName)) unlink(draft.c_str());
}

int FailToStart(const std::string& cause, const char* remedy) {
  const std::string line = "Zapfiro cannot start: " + cause + ". " + remedy + "\n";
  std::fputs(line.c_str(), stderr);
  WriteLog(line);
  EndPlatform();
  return -1;
}

}  // namespace

int SetWindowTitle(const char* text) {
  Caption = text;
  return 0;
}

int SetWindowIcon(int resourceId) {
  IconResource = resourceId;
  return 0;
}

int ChangeWindowMode(int mode) { return mode == Windowed ? 0 : -1; }

int InitPlatform() {
  if (!host::TakeOneCopyLock()) {
    return FailToStart("another copy is already running", "Close that one first.");
  }
  if (!platform::StartDrawing()) {
    return FailToStart("no installed font has all of Japanese, ASCII, arrows and circled digits",
                       host::FontRemedy);
  }
  if (!host::OpenWindow(Caption, IconResource)) {
    return FailToStart("there is no display to open a window on", host::DisplayRemedy);
  }
  platform::StartEvents();
  Random.seed(static_cast<std::mt19937::result_type>(host::Now().count()));
  WriteLog("Zapfiro started.\n");
  return 0;
}

int EndPlatform() {
  platform::StopEvents();
  platform::StopDrawing();
  host::CloseAll();
  return 0;
}

int GetRandom(int max) { return std::uniform_int_distribution(0, max)(Random); }
