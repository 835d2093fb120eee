#pragma once

// `velunto guide DIR`: writes a teacher's guide of the volume into DIR as
// plain HTML pages with one style sheet, readable without script or network:
//
//   DIR/index.html       the volume, its lessons and topics, how to start a
//                        screen directly, how to quit, the settings
//   DIR/lessonNN.html    one page per lesson: topic and objectives, then per
//                        screen its picture, what it shows and asks, its
//                        narration, what it accepts as right and the command
//                        that opens it
//   DIR/guide.css
//   DIR/pictures/        the screens' pictures, taken by the program itself:
//                        each screen is opened headless by the same steps as
//                        --start and drawn once it has settled
//
// Everything the pages say comes from the lesson catalogue.

#include <string>
#include <vector>

#include "Codes/Catalogue/ScreenSpec.h"

// Runs `velunto guide DIR [--content APPDIR] [--lesson N]...`; argv[1] is
// "guide". --lesson limits the lesson pages (and their pictures) to the
// lessons named; the index still lists them all. Returns the exit status.
int RunGuide(int argc, char** argv);

namespace guide {

// What the screen's Check button accepts, in plain words (HTML-escaped
// text, one sentence per entry); empty for a screen that gives no verdict.
std::vector<std::string> Accepts(const catalogue::ScreenSpec& screen);

// The HTML-escaped form of `text`.
std::string Escape(const std::string& text);

}  // namespace guide
