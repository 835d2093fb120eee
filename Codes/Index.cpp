/*
 * Runs the home screen: it sets up the paths and buttons once, turns a button's index and the
 * current page into a lesson number, and loads that lesson's menu movie into lesContainer. A
 * loaded menu is started only if it has the clips needed to host screens and to lead back home;
 * otherwise it is refused and the try-again notice appears. Events arriving at this clip later
 * unload the menu or switch the logo. The path set-up has to come before any lesson is loaded,
 * since file names are built on lesDir.
 */
#include "Index.h"

#include "Velunto/CustomEvent.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "Velunto/MenuBase.h"
#include "Velunto/Names.h"
#include "Velunto/PressLook.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace Codes {

using Velunto::Common;
using Velunto::CustomEvent;

namespace {
void SetText(rt::Item* field, const std::string& text) {
  if (auto* t = dynamic_cast<rt::TextField*>(field)) t->SetText(text);
}
}  // namespace

Index::Index() : common(Common::getInstance()) {
  On(rt::ev::AddedToStage, [this](rt::Event&) { init(); });
}

void Index::init() {
  // A second pass would attach every click handler again, and one click would then act twice.
  if (started_) return;
  started_ = true;
  OffAll(rt::ev::AddedToStage);
  if (rt::Stage* s = rt::Stage::Current()) s->SetFullScreen(true);
  ConfigPath();
  ConfigMenu();
  InitUI();
  InitEvent();
  PlayAnime();
  SetLogo(false);
  if (!Child("lesContainer")) rt::Log::Write("the home movie has no lesContainer: no lesson can be opened");
}

void Index::ConfigPath() {
  // This is a prefix and not a folder: with volume 7 it is "Volume7/lession", and adding "5/"
  // gives the folder of lesson 5.
  lesDir = "Volume" + std::to_string(crtVolume) + "/lession";
  std::string dir = lesDir;
  // Cuts the 7 letters of "lession" and leaves "Volume7/". The word must match the one in lesDir
  // above: if it were not found, erase would throw.
  dir.erase(dir.find("lession"), 7);
  common.contentDir = dir;
}

void Index::ConfigMenu() {
  // The frame number is the volume number, so volume 7 stops on frame 7.
  if (auto* menu = ChildAs<rt::Clip>("mcMenu")) menu->GotoAndStop(crtVolume);
}

void Index::InitUI() {
  halfCount = totalLes / 2;
  btnLes.clear();
  for (int i = 0; i < halfCount; ++i) {
    rt::Item* b = Child("btn" + std::to_string(i));
    // Null buttons are stored too, so that an index in the list equals the number in the item's
    // name.
    btnLes.push_back(b);
    if (!b) continue;
    b->On(rt::ev::Click, [this](rt::Event& e) {
      // Buttons count from 0 and lessons from 1. With 14 buttons a page, btn3 opens lesson 3 + 0 +
      // 1 = 4 on page 0 and 3 + 14 + 1 = 18 on page 1; the last, btn13 on page 1, gives 28.
      int n = Velunto::IndexAfter(e.CurrentTarget()->Name(), "btn") + halfCount * crtPage + 1;
      if (n > totalLes) return;
      LoadMenu(n);
    });
    Velunto::PressLook::Add(b);
  }
  btnPages.clear();
  for (int i = 0; i < 2; ++i) {
    rt::Item* b = Child("btnPage" + std::to_string(i));
    btnPages.push_back(b);
    if (!b) continue;
    // Pages are numbered from 1 for the reader: in volume 7 the buttons read "7-1" and "7-2".
    if (auto* c = dynamic_cast<rt::Clip*>(b))
      SetText(c->Child("txt"), std::to_string(crtVolume) + "-" + std::to_string(i + 1));
    b->On(rt::ev::Click, [this](rt::Event& e) { ShowPage(Velunto::IndexAfter(e.CurrentTarget()->Name(), "btnPage")); });
    Velunto::PressLook::Add(b);
  }
  mcs.clear();
  for (int i = 0; i < halfCount; ++i) {
    rt::Item* m = Child("mc" + std::to_string(i));
    mcs.push_back(m);
    if (m) m->SetVisible(true);
  }
  if (rt::Item* exit = Child("btnExit")) {
    exit->On(rt::ev::Click, [this](rt::Event&) {
      // In kiosk use the class stays inside the lessons: the teacher quits
      // by the desktop's key chord instead.
      if (common.settings.kiosk) {
        rt::Log::Write("exit: refused in kiosk use");
        return;
      }
      if (rt::Stage* s = rt::Stage::Current()) {
        s->StopAllSounds();
        s->Quit();
      }
    });
    Velunto::PressLook::Add(exit);
  }
  if (auto* intro = ChildAs<rt::Clip>("mcIntro")) {
    if (rt::Item* btn = intro->Child("btn")) {
      btn->On(rt::ev::Click, [intro](rt::Event&) { intro->SetVisible(false); });
      Velunto::PressLook::Add(btn);
    }
    SetText(intro->Lookup("mcCloud/mc/txt"), std::to_string(crtVolume));
  }
}

void Index::ShowPage(int page) {
  if (page < 0 || page > 1) return;
  crtPage = page;
  // For volume 7, page 0 gives frame 0 + 7 = 7, the one ConfigMenu chose, and page 1 gives 1 * 7 *
  // 10 + 7 = 77.
  if (auto* menu = ChildAs<rt::Clip>("mcMenu")) menu->GotoAndStop(page * crtVolume * 10 + crtVolume);
  // Both pages use the folder of lesson 1, and it is set before PlayDJ is called.
  common.mainDir = lesDir + "1/";
  common.PlayDJ();
  for (int i = 0; i < static_cast<int>(mcs.size()); ++i)
    if (mcs[i] && i < halfCount) mcs[i]->SetVisible(true);
}

void Index::InitEvent() {
  On(CustomEvent::ReturnToHome, [this](rt::Event&) {
    UnloadMenu();
    SetLogo(false);
  });
  On(CustomEvent::ShowLogo, [this](rt::Event&) { SetLogo(true); });
  On(CustomEvent::HideLogo, [this](rt::Event&) { SetLogo(false); });
}

// Only makes the intro visible; the click handler that InitUI puts on the intro's button hides it
// again.
void Index::PlayAnime() {
  if (rt::Item* intro = Child("mcIntro")) intro->SetVisible(true);
}

void Index::LoadMenu(int lesson) {
  auto* container = ChildAs<rt::Clip>("lesContainer");
  const std::string file = lesDir + std::to_string(lesson) + "/caidan" + Common::movieExt();
  if (!container) {
    // A menu loaded nowhere would never be seen, nor its Back button reached.
    rt::Log::Write("the home movie has no lesContainer; " + file + " is not loaded");
    common.ShowTryAgain(this);
    return;
  }
  std::weak_ptr<rt::Item> self = weak_from_this();
  // The callback needs the holder that LoadMovie has yet to return, so it reaches it through this
  // shared slot, filled after the call. The pointer inside is weak, so the callback does not own
  // the holder.
  auto slot = std::make_shared<std::weak_ptr<rt::Holder>>();
  auto holder = common.LoadMovie(file, container, [self, slot, file](rt::Clip& top) {
    // The home screen may be gone by the time the movie has loaded; then there is nothing to
    // attach the menu to.
    auto home = std::static_pointer_cast<Index>(self.lock());
    if (!home) return;
    auto* area = top.ChildAs<rt::Clip>("container");
    // The checks run from the outside in, and the first missing clip gives the reason for the log.
    // The host is looked up only once the container is known to exist.
    std::string why = !area                          ? "it has no container"
                      : !area->ChildAs<rt::Clip>("host") ? "its container has no host"
                      : !top.Child("btnBack")         ? "it has no btnBack to go back home"
                                                      : "";
    if (!why.empty()) {
      // Shown, it would hold the child with no screens or no way home.
      rt::Log::Write("menu " + file + " refused: " + why);
      if (auto h = slot->lock()) {
        h->Unload();
        if (auto* c = home->ChildAs<rt::Clip>("lesContainer")) c->RemoveChild(h.get());
      }
      home->common.ShowTryAgain(home.get());
      return;
    }
    auto menu = Velunto::MenuBase::Create(catalogue::MenuMovies());
    menu->InitGame(area);
    // The logo appears only once a menu has been accepted, so a refused one leaves it as it was.
    home->SetLogo(true);
  });
  *slot = holder;
  common.mainDir = lesDir + std::to_string(lesson) + "/";
  // A holder that has already failed is taken out of the container again, and ldMenu keeps its
  // earlier value.
  if (holder->GetState() == rt::Holder::State::Failed) {
    // The runtime has logged the file and its fault; the home screen stays.
    rt::Log::Write("menu " + file + " cannot be shown; the child stays on the home screen");
    container->RemoveChild(holder.get());
    common.ShowTryAgain(this);
    return;
  }
  // Kept so that UnloadMenu can unload this movie when the child returns home.
  ldMenu = holder;
}

void Index::UnloadMenu() {
  // The movie is unloaded through its holder first; the container is then cleared of whatever
  // children remain, so the next menu starts in an empty one.
  common.UnloadMovie(ldMenu);
  common.ClearMcChildren(ChildAs<rt::Clip>("lesContainer"));
  common.PlayDJ();
}

void Index::SetLogo(bool flag) {
  // A home movie without an mcLogo simply shows no logo; the calls then have no effect.
  if (rt::Item* logo = Child("mcLogo")) logo->SetVisible(flag);
}

}  // namespace Codes
