#pragma once

#include <string>
#include <vector>

#include "CheckRule.h"
#include "MechanicSpec.h"
#include "Picture.h"

namespace catalogue {

// A named item of a screen movie and what it pictures.
struct ItemSpec {
  ItemSpec() = default;
  // The picture read from the words.
  ItemSpec(std::string name, std::string shows);
  ItemSpec(std::string name, std::string shows, Picture picture);

  std::string name;
  std::string shows;
  Picture picture;  // what `shows` says, as data
};

// A numbered screen sound: file label + "_Sd" + number + ".mp3".
struct SoundSpec {
  int number = 1;
  std::string text;
};

struct Narration {
  std::string intro;  // label + "_Intro.mp3"
  std::vector<SoundSpec> sounds;
};

// One part of the figure that a free board shows on its mat: the piece that
// covers it, where the piece's middle lies then (from the mat's middle, in
// piece sides: the height of a piece's card, so that the figure keeps its
// proportions whatever size the pieces are drawn), and how far the piece is
// turned, clockwise in degrees.
struct FigurePart {
  int piece = 0;
  double x = 0, y = 0;
  double turn = 0;
};

struct ScreenSpec {
  std::string movie;  // qingjing, tanmi1, tanmi2, game1 .. game8, baobao
  std::string cls;    // registered class, "lession5/game1"; another lesson's when shared
  std::string form;   // descriptive name of the screen's form
  std::string label;  // crtLes: "Qingjing", "TanMi1", "Game3", ...
  bool title = false; // whether it plays its spoken title on entry
  std::string prev;   // Prev target label, empty when none
  std::string next;   // Next target label, empty when none
  std::vector<std::string> buttons;  // standard buttons wired, in wiring order
  std::vector<std::string> inert;    // standard buttons in the movie left unwired
  std::vector<MechanicSpec> mechanics;
  CheckRule check;
  std::vector<ItemSpec> items;  // the movie's named items the screen uses
  std::string shows;            // what the screen pictures
  std::string asks;             // the task, as the child hears it
  std::vector<FigurePart> figure;  // what a free board's pieces make, pale on its mat; empty for none
  Narration narration;
};

}  // namespace catalogue
