// Where the program finds its content when --content does not say.
//
// The application folder holds Index.vmv and Volume7/. In a build tree it is
// the program's own folder (build/velunto beside build/Volume7/); in an
// installed tree it is PREFIX/share/velunto beside PREFIX/bin/velunto. The
// lookup is relative to the executable, so an installed tree can be moved
// (a package unpacked anywhere still finds its content).
#pragma once

#include <filesystem>

// The folder of the running executable (argv0 is used only when the system
// cannot tell).
std::filesystem::path ProgramFolder(const char* argv0);

// The application folder of a program in programFolder: the program's own
// folder when the home movie is there, else ../share/velunto when that
// folder exists, else the program's own folder (so that a missing content is
// reported where a build would write it).
std::filesystem::path DefaultAppFolder(const std::filesystem::path& programFolder);
