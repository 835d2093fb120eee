#pragma once

#include <functional>

namespace rt {
class ClassRegistry;
}

// Makes SIGHUP, SIGTERM and SIGINT ask the program to quit instead of ending
// it on the spot: the handler only records the signal, and the program's
// loops look at it at least once a frame and then shut down as they would on
// the exit button (exit status 0). The program installs it before main runs;
// calling it again does no harm.
void InstallQuitSignals();
// The signal that asked the program to quit, or 0.
int QuitSignal();

// Runs the velunto program with its command line (see Program.cpp) and
// returns its exit code. `moreClasses` may bind further classes that movie
// kinds can name, before the program's own.
int RunVelunto(int argc, char** argv, const std::function<void(rt::ClassRegistry&)>& moreClasses = {});
