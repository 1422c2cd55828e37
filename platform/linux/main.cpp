/*
 * Runs the game's WinMain and returns its result as the exit code.
 */
#include "platform/platform.h"

int main() { return WinMain(nullptr, nullptr, nullptr, 0); }
