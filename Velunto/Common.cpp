/*
 * Holds the program's shared state and runs its sounds, feedback movies, loading and clip changes.
 * Spoken sounds stop the shared channel before they start, so a new one replaces the old. Movies
 * go through LoadInto, which hangs a holder in the container and, when asked, remembers it in
 * tmpLoader for a later UnloadMovie. Navigation is only an event raised on a clip, left to its
 * listeners to act on. Paths build on mainDir and contentDir, which Reset empties, so they have to
 * be set after it.
 */
#include "Common.h"

#include <random>
#include <stdexcept>

#include "CustomEvent.h"
#include "MsgEvent.h"
#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/MovieJson.h"
#include "runtime/Sound.h"
#include "runtime/Stage.h"

namespace Velunto {

Common* Common::instance_ = nullptr;

const std::string& Common::movieExt() {
  static const std::string ext = rt::kMovieExt;
  return ext;
}

Common& Common::getInstance() {
  static std::unique_ptr<Common> owned;
  // The constructor sets instance_ itself, so an instance constructed elsewhere beforehand is
  // returned here and no second one is made.
  if (!instance_) owned = std::make_unique<Common>();
  return *instance_;
}

Common::Common() {
  if (instance_) throw std::logic_error("can only be instantiated once");
  instance_ = this;
  Reset();
}

void Common::Reset() {
  mainDir.clear();
  contentDir.clear();
  channel.reset();
  tmpLoader.reset();
  settings = Settings{};
  // The stored function owns the engine through the shared_ptr, so copies of the function draw
  // from one sequence.
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  random = [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
  InitCheerOrFail();
}

void Common::InitCheerOrFail() {
  duiNames.clear();
  cuoNames.clear();
  // The loop counts from 0 but the file names from 1: a duiCount of 4 gives dui1 to dui4.
  for (int i = 0; i < duiCount; ++i) duiNames.push_back(std::string(duiDir) + "dui" + std::to_string(i + 1) + movieExt());
  for (int i = 0; i < cuoCount; ++i) cuoNames.push_back(std::string(cuoDir) + "cuo" + std::to_string(i + 1) + movieExt());
}

// ---- sounds

std::shared_ptr<rt::Channel> Common::Sound::Play() const {
  rt::Stage* stage = rt::Stage::Current();
  if (!stage || !stage->Sound()) return nullptr;
  return stage->Sound()->Play(path);
}

Common::Sound Common::InitSound(const std::string& path) { return Sound{path}; }

void Common::StopChannel() {
  if (channel) channel->Stop();
}

void Common::PlaySd(bool flag, const std::string& folder, const std::string& name, const std::string& kind) {
  // Stopping comes before the checks, so a call with flag false silences the running sound and
  // starts nothing.
  StopChannel();
  if (!flag || folder.empty() || name.empty() || kind.empty()) return;
  // For example, "Volume7/lession12/", "Sounds/", "Game2" and "Intro" give
  // Volume7/lession12/Sounds/Game2_Intro.mp3.
  std::string path = mainDir + folder + name + "_" + kind + ".mp3";
  rt::Log::Write(path);
  channel = InitSound(path).Play();
}

void Common::PlayTitle(bool flag, const std::string& name) { PlaySd(flag, sdSharedDir, name, "Title"); }

void Common::PlayIntro(bool flag, const std::string& name) { PlaySd(flag, sdIntroDir, name, "Intro"); }

void Common::PlayGameSd(bool flag, const std::string& name, int n) {
  PlaySd(flag, sdIntroDir, name, "Sd" + std::to_string(n));
}

void Common::PlayDJ() { PlaySd(true, sdSharedDir, "Sd", "DJ"); }

// Plays a sound from the shared folder and, when it completes, the lesson's own Caidan_Mubiao. The
// flag holds back only that second sound; the first plays either way.
void Common::PlayMuBiao(bool flag, const std::string&) {
  StopChannel();
  std::string path = mainDir + sdSharedDir + "Sd_Mubiao.mp3";
  rt::Log::Write(path);
  channel = InitSound(path).Play();
  if (!channel) return;
  // A stopped channel never completes, so any other request cancels the second stage.
  channel->OnComplete([this, flag] { PlaySd(flag, sdIntroDir, "Caidan", "Mubiao"); });
}

// ---- feedback

void Common::ShowCheer(bool verdict, rt::Clip* container, rt::Item* button) {
  loadCheerOrFail(verdict, container, button);
}

void Common::ShowTryAgain(rt::Clip* container) { loadCheerOrFail(false, container, nullptr, false); }

// Switches the button off, loads a randomly chosen movie into the container and watches its top
// clip; at the last frame the movie is taken away and the button comes back on. With hasButton
// false the button is left alone and the load does not become tmpLoader.
void Common::loadCheerOrFail(bool verdict, rt::Clip* container, rt::Item* button, bool hasButton) {
  if (hasButton) SetMcEnable(button, false);
  const std::vector<std::string>& names = verdict ? duiNames : cuoNames;
  // With four names, a draw of 0.8 gives 3.2 and so index 3. The clamp below matters when random
  // is replaced by a source that can return 1.
  size_t index = static_cast<size_t>(random() * static_cast<double>(names.size()));
  if (index >= names.size()) index = names.size() - 1;
  std::string path = names[index];
  // With contentDir "Volume7/", a path under ../Shared/Movies/ becomes Volume7/Shared/Movies/;
  // left in, the "../" would lead out of the volume folder.
  if (!contentDir.empty()) {
    size_t at = path.find("../");
    if (at != std::string::npos) path.erase(at, 3);
  }
  // The screen may be closed while the movie still plays, so button and container are held weakly
  // and looked up again at the end.
  std::weak_ptr<rt::Item> weakButton = button ? button->weak_from_this() : std::weak_ptr<rt::Item>();
  std::weak_ptr<rt::Item> weakContainer = container ? container->weak_from_this() : std::weak_ptr<rt::Item>();
  // The holder is known only when LoadInto returns, after the completion has been handed over; the
  // shared slot lets the frame watch read it later.
  auto holderSlot = std::make_shared<std::weak_ptr<rt::Holder>>();
  // The try-again answer to a failed touch is not a screen's feedback: the
  // holder that Return unloads stays the screen's.
  *holderSlot = LoadInto(contentDir + path, container, [this, weakButton, weakContainer, holderSlot, hasButton](rt::Clip& top) {
    auto watch = std::make_shared<rt::ListenerId>(0);
    std::weak_ptr<rt::Item> weakTop = top.weak_from_this();
    *watch = top.OnFrame([this, weakButton, weakContainer, holderSlot, weakTop, watch, hasButton] {
      auto topClip = std::static_pointer_cast<rt::Clip>(weakTop.lock());
      if (!topClip || topClip->CurrentFrame() != topClip->TotalFrames()) return;
      // The watch goes first, so a movie resting on its last frame is not cleaned up twice.
      // topClip keeps the clip alive while its holder is unloaded.
      topClip->Off(*watch);
      auto holder = holderSlot->lock();
      if (auto c = std::static_pointer_cast<rt::Clip>(weakContainer.lock()); c && holder) c->RemoveChild(holder.get());
      if (holder) holder->Unload();
      if (!hasButton) return;
      auto b = weakButton.lock();
      SetMcEnable(b.get(), true);
    });
  }, hasButton);
}

// ---- loading

std::shared_ptr<rt::Holder> Common::LoadMovie(const std::string& path, rt::Clip* container,
                                              std::function<void(rt::Clip&)> completion) {
  return LoadInto(path, container, std::move(completion), true);
}

std::shared_ptr<rt::Holder> Common::LoadInto(const std::string& path, rt::Clip* container,
                                             std::function<void(rt::Clip&)> completion, bool remember) {
  rt::Log::Write(path);
  auto holder = rt::Holder::Create();
  // A shared pointer inside the holder's own callback could keep the holder alive through itself.
  std::weak_ptr<rt::Holder> weak = holder;
  holder->Load(path, [this, weak, remember, completion = std::move(completion)](rt::Clip& top) {
    // A load without a completion is not remembered, so tmpLoader stays on the earlier holder.
    if (!completion) return;
    if (remember) tmpLoader = weak.lock();
    completion(top);
  });
  if (container) container->AddChild(holder);
  return holder;
}

void Common::UnloadMovie(const std::shared_ptr<rt::Holder>& holder) {
  // With no holder given, the last remembered load is unloaded. The spoken sound stops even when
  // there is nothing to unload.
  std::shared_ptr<rt::Holder> h = holder ? holder : tmpLoader;
  StopChannel();
  if (h) h->Unload();
}

// ---- navigation

void Common::Back(rt::Item* clip) {
  if (clip) clip->Dispatch(CustomEvent::ReturnToIndexEvent, true);
}

void Common::LoadGameOrTanmi(const std::string& path, rt::Item* clip) {
  if (!clip) return;
  MsgEvent e(CustomEvent::LoadMovie, MsgEvent::Param{path}, true);
  clip->Dispatch(e);
}

// ---- clip helpers

void Common::SetMcEnable(rt::Item* clip, bool flag) {
  if (!clip) {
    rt::Log::Write("mc in setmcenable is null");
    return;
  }
  clip->SetMouseEnabled(flag);
  if (auto* c = dynamic_cast<rt::Clip*>(clip)) c->SetMouseChildren(flag);
}

void Common::SetArrayEnable(const std::vector<rt::Item*>& list, bool flag) {
  for (rt::Item* c : list) SetMcEnable(c, flag);
}

void Common::SetTop(rt::Item* clip) {
  if (clip && clip->Parent()) clip->Parent()->BringToTop(clip);
}

void Common::ClearMcChildren(rt::Clip* clip) {
  if (clip && clip->NumChildren() > 0) clip->RemoveChildren();
}

std::shared_ptr<rt::Item> Common::GetItemClass(rt::Item* source) { return source->NewInstance(); }

rt::Item* Common::CopyItemOri(rt::Item* source, const std::string& name, rt::Clip* parent) {
  if (!source || !parent) return nullptr;
  auto copy = GetItemClass(source);
  parent->AddChild(copy);
  copy->SetName(name);
  // X and Y are copied as they are, with no conversion between the source's parent and the new
  // one.
  copy->SetXY(source->X(), source->Y());
  return copy.get();
}

rt::Item* Common::CopyItem(rt::Item* source, const std::string& name, rt::Clip* parent) {
  rt::Item* copy = CopyItemOri(source, name, parent);
  if (!copy) return nullptr;
  // Moves the copy one place down from where it was added, for example from index 5 to 4; at index
  // 0 there is no lower place.
  int at = parent->ChildIndex(copy);
  if (at > 0) parent->SetChildIndex(copy, at - 1);
  return copy;
}

void Common::SetMcsFrame(const std::vector<rt::Item*>& list, int frame) {
  for (rt::Item* it : list)
    if (auto* c = dynamic_cast<rt::Clip*>(it)) c->GotoAndStop(frame);
}

void Common::ResetBtnPos(const std::vector<rt::Item*>& list) {
  for (rt::Item* it : list) GoHome(it);
}

void Common::creatFilter(rt::Item* clip) {
  if (!clip) return;
  rt::GlowFilter glow;
  glow.color = 0xFF0000;
  glow.alpha = 1;
  glow.blurX = 20;
  glow.blurY = 20;
  glow.strength = 2;
  glow.quality = 1;
  glow.inner = false;
  glow.knockout = false;
  clip->SetFilters({glow});
}

void Common::removFilter(rt::Item* clip) {
  if (clip) clip->SetFilters({});
}

void Common::SetColor(rt::Item* clip, uint32_t color) {
  if (!clip) return;
  // Starts from the clip's present transform, so whatever SetColor leaves untouched is kept.
  rt::ColorTransform ct = clip->GetColorTransform();
  ct.SetColor(color);
  clip->SetColorTransform(ct);
}

}  // namespace Velunto
