/*
 * Keeps at most one cairo surface per clip, keyed by the clip's address, with a running total of
 * their bytes. Surfaces are released through Free, whose callers then erase the entry or empty the
 * map, so the total follows what is stored. Add does not look at the budget, so MakeRoom has to
 * succeed first. The frames at which clips changed sit in a separate map that Clear leaves alone.
 * Changed works on one picture and stores its answers in it.
 */
#include "PictureCache.h"

#include <cairo.h>

#include <algorithm>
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

// The first test keeps a picture that could never fit from emptying the cache. With a budget of
// 100, 90 held and 20 asked for, pictures go until at most 80 are held. False may come after some
// were already dropped.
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

// Drop runs first because Picture has no destructor: assigning over an old entry would lose its
// surface and leave its bytes counted.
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

// Bytes() is worked out from the area, so the area must not change after Add or the total drifts.
void PictureCache::Free(Picture& p) {
  if (p.surface) cairo_surface_destroy(p.surface);
  p.surface = nullptr;
  bytes_ -= p.Bytes();
}

const std::vector<Rect>& PictureCache::Changed(Picture& p, int dx, int dy) {
  for (const Picture::Step& s : p.steps)
    if (s.dx == dx && s.dy == dy) return s.changed;
  // The step recorded first goes first, however recently it was asked for. This can invalidate a
  // reference returned by an earlier call.
  if (p.steps.size() >= kSteps) p.steps.erase(p.steps.begin());
  Picture::Step& step = p.steps.emplace_back();
  step.dx = dx;
  step.dy = dy;
  const int w = static_cast<int>(p.area.w), h = static_cast<int>(p.area.h);
  if (!p.surface || w <= 0 || h <= 0) return step.changed;
  cairo_surface_flush(p.surface);
  const unsigned char* data = cairo_image_surface_get_data(p.surface);
  const int stride = cairo_image_surface_get_stride(p.surface);
  auto row = [&](int y) { return reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride); };
  // The area both places cover, in the picture's pixels at its old place.
  const int x0 = std::min(0, dx), x1 = std::max(w, w + dx), y0 = std::min(0, dy), y1 = std::max(h, h + dy);
  // Rounded up: a picture 100 pixels wide moved by 5 spans 105, so 4 blocks, the last 9 wide.
  const int bw = (x1 - x0 + kBlock - 1) / kBlock, bh = (y1 - y0 + kBlock - 1) / kBlock;
  std::vector<char> dirty(static_cast<size_t>(bw) * bh, 0);
  std::vector<uint32_t> was(static_cast<size_t>(x1 - x0)), now(static_cast<size_t>(x1 - x0));
  for (int y = y0; y < y1; ++y) {
    // Row y as it was (the picture at 0) and as it is (the picture at dx, dy).
    std::fill(was.begin(), was.end(), 0);
    std::fill(now.begin(), now.end(), 0);
    if (y >= 0 && y < h) std::copy(row(y), row(y) + w, was.begin() + (0 - x0));
    if (y - dy >= 0 && y - dy < h) std::copy(row(y - dy), row(y - dy) + w, now.begin() + (dx - x0));
    char* marks = &dirty[static_cast<size_t>((y - y0) / kBlock) * bw];
    for (int b = 0; b < bw; ++b) {
      if (marks[b]) continue;
      const size_t from = static_cast<size_t>(b) * kBlock;
      const size_t to = std::min(was.size(), from + kBlock);
      if (!std::equal(was.begin() + from, was.begin() + to, now.begin() + from)) marks[b] = 1;
    }
  }
  // Runs of blocks along each row; a run under one of the same columns in
  // the row above lengthens it.
  std::vector<size_t> above, here;
  for (int by = 0; by < bh; ++by) {
    here.clear();
    for (int bx = 0; bx < bw;) {
      if (!dirty[static_cast<size_t>(by) * bw + bx]) {
        ++bx;
        continue;
      }
      int end = bx;
      while (end < bw && dirty[static_cast<size_t>(by) * bw + end]) ++end;
      const double left = x0 + bx * kBlock, top = y0 + by * kBlock;
      const double width = std::min<double>(x1, x0 + end * kBlock) - left;
      const double height = std::min<double>(y1, top + kBlock) - top;
      // Indices are kept because push_back may move the rectangles. Comparing doubles exactly
      // works here since the edges are whole numbers.
      auto same = std::find_if(above.begin(), above.end(), [&](size_t i) {
        const Rect& r = step.changed[i];
        return r.x == left && r.w == width && r.Bottom() == top;
      });
      if (same != above.end()) {
        step.changed[*same].h += height;
        here.push_back(*same);
      } else {
        step.changed.push_back({left, top, width, height});
        here.push_back(step.changed.size() - 1);
      }
      bx = end;
    }
    std::swap(above, here);
  }
  return step.changed;
}

// With frames = 12, a change noted at frame 10 counts through frame 21 and no longer at 22.
bool PictureCache::ChangedWithin(const Item* clip, uint64_t frame, uint64_t frames) const {
  auto it = changed_.find(clip);
  return it != changed_.end() && frame - it->second < frames;
}

void PictureCache::ForgetChanges(uint64_t frame, uint64_t frames) {
  std::erase_if(changed_, [&](const auto& kv) { return frame - kv.second >= frames; });
}

}  // namespace rt
