#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Codes/Catalogue/ScreenKinds.h"
#include "Velunto/Common.h"
#include "runtime/Clip.h"

namespace rt {
class Holder;
}

namespace Codes {

// The home screen of the volume: the top clip of the application's main
// movie and the root of the whole display tree.
class Index : public rt::Clip {
 public:
  Index();

  static constexpr int crtVolume = catalogue::kVolume;
  static constexpr int totalLes = catalogue::kLessons;
  int halfCount = 14;
  std::string lesDir;
  int crtPage = 0;
  std::vector<rt::Item*> btnLes;
  std::vector<rt::Item*> btnPages;
  std::vector<rt::Item*> mcs;
  std::shared_ptr<rt::Holder> ldMenu;
  Velunto::Common& common;

  // Opens a lesson as its button would (lesson number 1 to 28).
  void LoadMenu(int lesson);
  // Shows a page as its page button would (0 or 1).
  void ShowPage(int page);

 private:
  void init();
  void ConfigPath();
  void ConfigMenu();
  void InitUI();
  void InitEvent();
  void PlayAnime();
  void UnloadMenu();
  void SetLogo(bool flag);
  bool started_ = false;
};

}  // namespace Codes
