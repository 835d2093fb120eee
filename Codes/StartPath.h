#pragma once

#include <memory>
#include <string>

namespace Codes {

class Index;

// Opens a screen directly ("lession5/game1", "lession12/caidan") by going
// through the shell's own steps, as a child would click them: close the
// introduction, choose the page, the lesson, the menu entry, then Next along
// the chain. Each step waits for the movie of the step before to arrive.
// Returns false when the path names no screen of the volume.
bool StartPath(Index& home, const std::string& path);

}  // namespace Codes
