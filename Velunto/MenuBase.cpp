#include "MenuBase.h"

#include "CustomEvent.h"
#include "MsgEvent.h"
#include "PressLook.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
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
    btns.push_back(entry);
    if (!entry) continue;
    entry->On(rt::ev::Click, [self, movie = paths[i], i](rt::Event&) {
      std::string path = self->common.mainDir + movie;
      rt::Log::Write(path);
      self->Load(path);
      self->ShowLogo(i == 0 || i == 1);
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
    if (rt::Stage* s = rt::Stage::Current()) s->StopAllSounds();
    self->PlayDJ();
    self->container->SetVisible(false);
    self->ShowLogo(true);
  });
  top->On(CustomEvent::LoadMovie, [self](rt::Event& e) {
    auto* msg = dynamic_cast<MsgEvent*>(&e);
    if (!msg) return;
    std::string url = msg->param().url;
    if (rt::Stage* s = rt::Stage::Current()) s->StopAllSounds();
    self->Load(self->common.mainDir + url);
    self->ShowLogo(false);
    if (url.find("tanmi1") != std::string::npos) self->ShowLogo(true);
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

void MenuBase::Load(const std::string& path) {
  rt::Clip* host = container ? container->ChildAs<rt::Clip>("host") : nullptr;
  if (!host) {
    rt::Log::Write("no host in the menu's container");
    return;
  }
  std::weak_ptr<rt::Item> weakContainer = container->weak_from_this();
  common.LoadMovie(path + Common::movieExt(), host, [weakContainer](rt::Clip& screen) {
    auto c = std::static_pointer_cast<rt::Clip>(weakContainer.lock());
    if (!c) return;
    rt::Clip* h = c->ChildAs<rt::Clip>("host");
    if (!h) return;
    c->SetVisible(true);
    auto keep = screen.Self();
    h->RemoveChildren();
    h->AddChild(keep);
  });
}

void MenuBase::ShowLogo(bool flag) {
  if (rt::Clip* top = Top()) top->Dispatch(flag ? CustomEvent::ShowLogo : CustomEvent::HideLogo, true);
}

}  // namespace Velunto
