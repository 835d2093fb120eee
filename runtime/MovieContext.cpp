#include "MovieContext.h"

#include <algorithm>

#include "Bitmap.h"
#include "ClassRegistry.h"
#include "Clip.h"
#include "Log.h"
#include "Png.h"
#include "Shape.h"
#include "Sound.h"
#include "Stage.h"
#include "TextField.h"

namespace rt {

namespace {

std::string AsFolder(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

MovieContext::MovieContext(std::shared_ptr<const MovieData> data, std::string dir)
    : data_(std::move(data)), dir_(AsFolder(std::move(dir))) {}

std::shared_ptr<Item> MovieContext::Instantiate(const std::string& kind) {
  auto it = data_->kinds.find(kind);
  if (it == data_->kinds.end()) return nullptr;
  const KindData& k = it->second;
  std::shared_ptr<Item> item;
  switch (k.type) {
    case Item::Type::Clip: {
      std::shared_ptr<Clip> clip;
      if (!k.className.empty()) {
        ClassRegistry* registry = ClassRegistry::Current();
        if (registry) clip = registry->Create(k.className);
        if (!clip) Log::Write("class " + k.className + " of kind " + k.name + " is not registered; made a plain clip");
      }
      if (!clip) clip = Make<Clip>();
      // The kind first: building frame 1 instantiates the children through it.
      clip->SetKind(shared_from_this(), k.name);
      // Building a clip builds the clips of its first frame inside this call.
      // The reader keeps movie files within the nesting limit; a movie made
      // in code that goes deeper gets its deepest clips empty.
      if (building_ >= MovieLimits::kMaxNesting) {
        Log::Write("kind " + k.name + " is nested more than " + std::to_string(MovieLimits::kMaxNesting) +
                   " clips deep; left empty");
        return clip;
      }
      ++building_;
      clip->SetTimeline(&k);
      --building_;
      return clip;
    }
    case Item::Type::Shape: {
      auto shape = Make<Shape>();
      shape->Gfx() = k.graphics;
      shape->Gfx().SetOwner(shape.get());
      item = shape;
      break;
    }
    case Item::Type::Text: {
      auto text = Make<TextField>();
      text->SetBox(k.width, k.height);
      text->SetStyle(k.style);
      text->SetMultiline(k.multiline);
      text->SetText(k.text);
      item = text;
      break;
    }
    case Item::Type::Bitmap: {
      auto bitmap = Make<Bitmap>();
      auto [at, fresh] = images_.try_emplace(k.image);
      if (fresh) {
        at->second = LoadPng(dir_ + k.image);
        if (!at->second) Log::Write("cannot read image " + dir_ + k.image + " of kind " + k.name);
      }
      if (at->second) bitmap->SetImage(at->second);
      item = bitmap;
      break;
    }
  }
  item->SetKind(shared_from_this(), k.name);
  return item;
}

void MovieContext::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  // Stopping may run code that plays further sounds; take the list first.
  auto channels = std::move(channels_);
  channels_.clear();
  for (auto& ch : channels) ch->Stop();
}

void MovieContext::PlaySound(const std::string& relPath) {
  if (unloaded_) return;
  Stage* stage = Stage::Current();
  SoundSystem* sound = stage ? stage->Sound() : nullptr;
  if (!sound) return;
  std::erase_if(channels_, [](const std::shared_ptr<Channel>& ch) { return !ch->Playing(); });
  if (auto ch = sound->Play(dir_ + relPath)) channels_.push_back(ch);
}

}  // namespace rt
