#include "PictureCache.h"

#include <cairo.h>

#include <iterator>

namespace rt {

PictureCache::~PictureCache() { Clear(); }

void PictureCache::Reset(size_t budget) {
  Clear();
  changed_.clear();
  budget_ = budget;
}

PictureCache::Picture* PictureCache::Find(const Item* clip) {
  if (pictures_.empty()) return nullptr;
  auto it = pictures_.find(clip);
  return it == pictures_.end() ? nullptr : &it->second;
}

bool PictureCache::MakeRoom(size_t bytes) {
  if (bytes > budget_) return false;
  while (bytes_ + bytes > budget_) {
    auto oldest = pictures_.end();
    for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
      if (it->second.exact && (oldest == pictures_.end() || it->second.used < oldest->second.used)) oldest = it;
    if (oldest == pictures_.end()) return false;
    Free(oldest->second);
    pictures_.erase(oldest);
  }
  return true;
}

PictureCache::Picture& PictureCache::Add(const Item& clip, Picture p) {
  Drop(&clip);
  bytes_ += p.Bytes();
  return pictures_.insert_or_assign(&clip, std::move(p)).first->second;
}

void PictureCache::Drop(const Item* clip) {
  auto it = pictures_.find(clip);
  if (it == pictures_.end()) return;
  Free(it->second);
  pictures_.erase(it);
}

void PictureCache::Clear() {
  for (auto& kv : pictures_) Free(kv.second);
  pictures_.clear();
  bytes_ = 0;
}

void PictureCache::Free(Picture& p) {
  if (p.surface) cairo_surface_destroy(p.surface);
  p.surface = nullptr;
  bytes_ -= p.Bytes();
}

bool PictureCache::ChangedWithin(const Item* clip, uint64_t frame, uint64_t frames) const {
  auto it = changed_.find(clip);
  return it != changed_.end() && frame - it->second < frames;
}

void PictureCache::ForgetChanges(uint64_t frame, uint64_t frames) {
  std::erase_if(changed_, [&](const auto& kv) { return frame - kv.second >= frames; });
}

}  // namespace rt
