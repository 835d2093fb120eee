#pragma once

#include <string>
#include <vector>

namespace rt {

class Stage;

// Puts folders of replacement sounds over the content: from now on a sound
// the stage plays whose path, lexically normalised, lies under `contentRoot`
// ("Volume7") is looked for first in each of `folders` in order, by its path
// below the root ("Volume7/lession5/../Shared/Sounds/Sd_DJ.mp3" is looked for
// as FOLDER/Shared/Sounds/Sd_DJ.mp3), and played from the first folder that
// holds it as a regular, readable, non-empty MP3 file; otherwise the
// generated file plays as before. A path that leaves `contentRoot` is never
// redirected.
//
// The folders are looked at every time a sound starts, so a file dropped into
// one while the program runs is heard the next time that sound plays. A folder
// that does not exist when this is called is left out (one log line), and
// costs nothing afterwards. Every redirected sound writes one log line
// ("sound: PATH from FILE").
//
// It wraps the stage's current sound system, which must be set first and
// must outlive the stage's use of it; calling it again for the same stage
// replaces the folders (the overlays do not stack). With no sound system set
// it writes one log line and does nothing.
void OverlaySounds(Stage& stage, const std::string& contentRoot, std::vector<std::string> folders);

}  // namespace rt
