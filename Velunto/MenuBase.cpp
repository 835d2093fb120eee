/*
 * Moves the child between a lesson menu and its screens. An entry click or a LoadMovie event leads
 * to Load, which starts the file in the host; the screen arrives through a callback that either
 * puts it in place of the old one or refuses it. Both callers touch the logo only after Load
 * returns true. shown_ and shownLogo_ record the last accepted screen, so that a refusal can go
 * back to them. container must be set first, since Top and Load depend on it.
 */
#include "MenuBase.h"

#include "CustomEvent.h"
#include "MsgEvent.h"
#include "PressLook.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/MovieContext.h"
#include "runtime/Stage.h"

namespace Velunto {

void MenuBase::InitGame(rt::Clip* c) {
  container = c;
  crtLes = Common::lbCaidan;
  InitUI();
  InitEvents();
  PlayIntro(true);
}

void MenuBase::InitUI() {
  rt::Clip* top = Top();
  if (!top) return;
  auto self = std::static_pointer_cast<MenuBase>(shared_from_this());
  btns.clear();
  for (int i = 0; i < 4; ++i) {
    rt::Item* entry = top->Child("a" + std::to_string(i + 1));
    // Missing entries are kept as null so that btns[i] still matches paths[i].
    btns.push_back(entry);
    if (!entry) continue;
    entry->On(rt::ev::Click, [self, movie = paths[i], i](rt::Event&) {
      std::string path = self->common.mainDir + movie;
      rt::Log::Write(path);
      if (self->Load(path, i == 0 || i == 1)) self->ShowLogo(i == 0 || i == 1);
    });
    PressLook::Add(entry);
  }
  container->SetVisible(false);
}

void MenuBase::InitEvents() {
  rt::Clip* top = Top();
  if (!top) return;
  auto self = std::static_pointer_cast<MenuBase>(shared_from_this());
  top->On(CustomEvent::ReturnToIndexEvent, [self](rt::Event&) {
    self->common.UnloadMovie();
    // Sounds stop before PlayDJ, which would otherwise have anything it starts cut off.
    if (rt::Stage* s = rt::Stage::Current()) s->StopAllSounds();
    self->PlayDJ();
    self->container->SetVisible(false);
    self->ShowLogo(true);
  });
  top->On(CustomEvent::LoadMovie, [self](rt::Event& e) {
    auto* msg = dynamic_cast<MsgEvent*>(&e);
    if (!msg) return;
    std::string url = msg->param().url;
    // A screen that cannot be read leaves the one shown as it is, sounds and all.
    const bool logo = url.find("tanmi1") != std::string::npos;
    if (!self->Load(self->common.mainDir + url, logo)) return;
    if (rt::Stage* s = rt::Stage::Current()) s->StopAllSounds();
    self->ShowLogo(false);
    if (logo) self->ShowLogo(true);
  });
  if (rt::Item* back = top->Child("btnBack")) {
    back->On(rt::ev::Click, [top](rt::Event&) { top->Dispatch(CustomEvent::ReturnToHome, true); });
    PressLook::Add(back);
  }
  if (rt::Item* mubiao = top->Child("mubiao")) {
    mubiao->On(rt::ev::Click, [self](rt::Event&) { self->common.PlayMuBiao(true); });
    PressLook::Add(mubiao);
  }
}

bool MenuBase::Load(const std::string& path, bool logo) {
  rt::Clip* host = container ? container->ChildAs<rt::Clip>("host") : nullptr;
  if (!host) {
    rt::Log::Write("no host in the menu's container");
    return false;
  }
  const std::string file = path + Common::movieExt();
  auto self = std::static_pointer_cast<MenuBase>(shared_from_this());
  // The callback needs the holder that LoadMovie has yet to return, so it reads it from this
  // shared slot, filled right after the call. The slot is weak and does not keep the holder alive.
  auto slot = std::make_shared<std::weak_ptr<rt::Holder>>();
  std::weak_ptr<rt::Item> weakContainer = container->weak_from_this();
  auto holder = common.LoadMovie(file, host, [self, weakContainer, slot, file, logo](rt::Clip& screen) {
    auto c = std::static_pointer_cast<rt::Clip>(weakContainer.lock());
    rt::Clip* h = c ? c->ChildAs<rt::Clip>("host") : nullptr;
    if (!h) return;
    auto arrived = slot->lock();
    if (std::string why = Unstartable(screen, arrived.get()); !why.empty()) {
      // Shown, it would hold the child with no way back to the menu.
      rt::Log::Write("screen " + file + " refused: " + why);
      self->common.tmpLoader = self->shown_;
      if (arrived) {
        arrived->Unload();
        h->RemoveChild(arrived.get());
      }
      // The logo goes back to what the screen shown (or the menu) had.
      self->ShowLogo(c->Visible() ? self->shownLogo_ : true);
      self->common.ShowTryAgain(self->Top());
      return;
    }
    self->shown_ = arrived;
    self->shownLogo_ = logo;
    c->SetVisible(true);
    // This strong reference keeps the screen alive while the host is emptied, before it becomes a
    // direct child.
    auto keep = screen.Self();
    h->RemoveChildren();
    h->AddChild(keep);
  });
  *slot = holder;
  // A failure already known here is handled at once, and the false result keeps the callers from
  // changing sounds or logo.
  if (holder->GetState() == rt::Holder::State::Failed) {
    // The runtime has logged the file and its fault.
    rt::Log::Write("screen " + file + " cannot be shown; the child stays where they were");
    host->RemoveChild(holder.get());
    common.ShowTryAgain(Top());
    return false;
  }
  return true;
}

// Accepts a screen whose top clip is a Base and has a btnReturn. A failed cast is explained from
// the movie's own data: a class name found there is reported as not registered, and without a
// name, or without a holder to ask, the clip is said to name no class.
std::string MenuBase::Unstartable(rt::Clip& screen, rt::Holder* holder) {
  if (!dynamic_cast<Base*>(&screen)) {
    std::string cls;
    if (holder && holder->Context()) {
      const rt::MovieData& data = holder->Context()->Data();
      if (auto it = data.kinds.find(data.top); it != data.kinds.end()) cls = it->second.className;
    }
    return cls.empty() ? "its top clip names no screen class" : "its class " + cls + " is not registered";
  }
  if (!screen.Child("btnReturn")) return "it has no btnReturn to go back to the menu";
  return "";
}

void MenuBase::ShowLogo(bool flag) {
  if (rt::Clip* top = Top()) top->Dispatch(flag ? CustomEvent::ShowLogo : CustomEvent::HideLogo, true);
}

}  // namespace Velunto
