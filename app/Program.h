#pragma once

#include <functional>

namespace rt {
class ClassRegistry;
}

// Runs the velunto program with its command line (see Program.cpp) and
// returns its exit code. `moreClasses` may bind further classes that movie
// kinds can name, before the program's own.
int RunVelunto(int argc, char** argv, const std::function<void(rt::ClassRegistry&)>& moreClasses = {});
