#pragma once

#include <functional>
#include <string>

#include "Common.h"
#include "runtime/Clip.h"

namespace Velunto {

// The base of every lesson screen (the screen's top clip) and of the lesson
// menu controller: the screen label and the operations all screens share.
class Base : public rt::Clip {
 public:
  Base();

  std::string crtLes;  // the screen label
  Common& common;

  void PlayTitle(bool flag, const std::string& name = "");
  void PlayIntro(bool flag, const std::string& name = "");
  void PlayDJ();
  void BackToMenu();
  void ShowCheer(bool verdict);
  // Gives a standard button its click behaviour, chosen by its name.
  void AddBtnEvent(rt::Item* btn, std::function<void()> action = {}, const std::string& target = "");

  // The title a label plays: both exploration stages share one, all games share one.
  static std::string FoldTitle(const std::string& label);
};

}  // namespace Velunto
