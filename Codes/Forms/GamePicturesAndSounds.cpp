/*
 * Pairs each picture with a button by its position in the screen's list of sounds, while the sound
 * played goes by the entry's own number: if entry 0 has number 3, btn0 shows mc0 and plays sound
 * 3. Start-up collects the pictures once, and both start-up and restart hide that collected set.
 */
#include "GamePicturesAndSounds.h"

#include "runtime/Log.h"

namespace Codes {

void GamePicturesAndSounds::InitGame() {
  LessonScreen::InitGame();
  std::weak_ptr<rt::Item> self = weak_from_this();
  const std::vector<catalogue::SoundSpec>& sounds = Spec().narration.sounds;
  for (size_t k = 0; k < sounds.size(); ++k) {
    const std::string index = std::to_string(k);
    // Added before the check, even when null, so that pictures[k] stays the picture of entry k;
    // HideAll skips the nulls.
    pictures.push_back(Child("mc" + index));
    rt::Item* button = Child("btn" + index);
    // If either item is missing, the pair gets no click handler.
    if (!pictures.back() || !button) {
      rt::Log::Write("pictures and sounds: no item " + std::string(button ? "mc" : "btn") + index);
      continue;
    }
    const int sound = sounds[k].number;
    button->On(rt::ev::Click, [self, k, sound](rt::Event&) {
      auto s = std::static_pointer_cast<GamePicturesAndSounds>(self.lock());
      if (!s) return;
      if (rt::Item* picture = s->Child("mc" + std::to_string(k))) picture->SetVisible(true);
      s->common.PlayGameSd(true, s->crtLes, sound);
    });
  }
  HideAll();
}

void GamePicturesAndSounds::Restart() {
  LessonScreen::Restart();
  HideAll();
  common.PlayGameSd(false);
}

void GamePicturesAndSounds::HideAll() {
  for (rt::Item* picture : pictures)
    if (picture) picture->SetVisible(false);
}

}  // namespace Codes
