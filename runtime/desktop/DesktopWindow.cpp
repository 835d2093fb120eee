#include "DesktopWindow.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "WindowManager.h"
#include "runtime/Log.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"

namespace rt {

namespace {
constexpr const char* kTitle = "Velunto";
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
}  // namespace

namespace {

// Whether the machine has a graphics device that OpenGL could use. Without
// one, OpenGL can only be a software rasterizer, and merely finding that out
// loads its compiler library (tens of MiB) and starts its threads.
bool GraphicsDevicePlausible() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", ec);
}

}  // namespace

DesktopWindow::DrawPath DesktopWindow::ChoosePath() {
  if (const char* forced = SDL_getenv("VELUNTO_DRAW")) {
    if (std::strcmp(forced, "surface") == 0) return DrawPath::Surface;
    if (std::strcmp(forced, "texture") == 0) return DrawPath::Texture;
  }
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && *asked) return DrawPath::Texture;
  return GraphicsDevicePlausible() ? DrawPath::Auto : DrawPath::Surface;
}

DesktopWindow::DesktopWindow(Stage& stage, bool windowed, bool kiosk)
    : stage_(stage), windowedOption_(windowed && !kiosk), kiosk_(kiosk), fullScreen_(!windowedOption_) {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
    mode.w = static_cast<int>(stage.Width());
    mode.h = static_cast<int>(stage.Height());
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (kiosk_) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  int x, y, w, h;
  if (fullScreen_) {
    // Created at the desktop's size at the origin: without a window manager
    // a small window switched to full screen keeps its small X window and
    // misses clicks outside it.
    // Borderless; switched to full screen below where a window manager
    // runs.
    x = y = 0;
    w = mode.w;
    h = mode.h;
    flags |= SDL_WINDOW_BORDERLESS;
  } else {
    // The stage at its own size when it fits in most of the desktop.
    double fit = std::min({1.0, mode.w * 0.9 / stage.Width(), mode.h * 0.9 / stage.Height()});
    w = std::max(1, static_cast<int>(std::lround(stage.Width() * fit)));
    h = std::max(1, static_cast<int>(std::lround(stage.Height() * fit)));
    x = y = SDL_WINDOWPOS_CENTERED;
    flags |= SDL_WINDOW_RESIZABLE;
  }
  path_ = ChoosePath();
  if (path_ == DrawPath::Surface) {
    // No OpenGL at all: a plain window and its shared-memory image.
    UseWindowSurface();
    window_ = SDL_CreateWindow(kTitle, x, y, w, h, flags);
    if (!window_) {
      error_ = std::string("cannot open a window: ") + SDL_GetError();
      return;
    }
    EnterFullScreen();
    Layout();
    return;
  }
  // Made for OpenGL from the start: the renderer would otherwise make the
  // window again (a quarter of a second of start-up here). Without OpenGL, a
  // plain window.
  window_ = SDL_CreateWindow(kTitle, x, y, w, h, flags | SDL_WINDOW_OPENGL);
  if (!window_) window_ = SDL_CreateWindow(kTitle, x, y, w, h, flags);
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  EnterFullScreen();
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (sdlRenderer_) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
      rendererName_ = info.name ? info.name : "";
      vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    if (path_ == DrawPath::Auto && SoftwareGl()) {
      SDL_DestroyRenderer(sdlRenderer_);
      sdlRenderer_ = nullptr;
      UseWindowSurface();
    }
  } else {
    UseWindowSurface();
  }
  if (!sdlRenderer_ && !useSurface_) {
    error_ = std::string("cannot draw into the window: ") + SDL_GetError();
    return;
  }
  Layout();
}

void DesktopWindow::EnterFullScreen() {
  if (!fullScreen_) return;
  windowManager_ = WindowManagerRunning(window_);
  if (windowManager_ && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Write(std::string("desktop: cannot change full screen: ") + SDL_GetError());
}

void DesktopWindow::Show() {
  if (!window_) return;
  SDL_ShowWindow(window_);
  Layout();
}

DesktopWindow::~DesktopWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);  // frees the window surface too
}

bool DesktopWindow::SoftwareGl() const {
  if (rendererName_.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString || !SDL_GL_GetCurrentContext()) return false;
  const unsigned char* name = getString(kGlRenderer);
  if (!name) return false;
  std::string s(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (s.find(soft) != std::string::npos) {
      Log::Write("desktop: OpenGL is the software rasterizer " + s + "; drawing into the window surface instead");
      return true;
    }
  return false;
}

void DesktopWindow::UseWindowSurface() {
  // A plain shared-memory image of the window, not one emulated with OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  useSurface_ = true;
  rendererName_ = "window surface";
  vsync_ = false;
}

std::string DesktopWindow::Describe() const {
  int ww = 0, wh = 0;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  return std::to_string(ww) + "x" + std::to_string(wh) + " window, stage at " + std::to_string(view_.PixelWidth()) +
         "x" + std::to_string(view_.PixelHeight()) + " pixels, " + rendererName_ +
         (useSurface_ ? "" : " renderer") + (vsync_ ? " with vsync" : "");
}

void DesktopWindow::Layout() {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (useSurface_) {
    surface_ = SDL_GetWindowSurface(window_);  // a new one after every size change
    if (!surface_) {
      error_ = std::string("cannot draw into the window: ") + SDL_GetError();
      return;
    }
    pw = surface_->w;
    ph = surface_->h;
  } else if (SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0) {
    pw = ww;
    ph = wh;
  }
  stageW_ = stage_.Width();
  stageH_ = stage_.Height();
  view_ = Viewport(stageW_, stageH_, ww, wh, pw, ph);
  const int w = view_.PixelWidth(), h = view_.PixelHeight();
  if (!useSurface_ && (!texture_ || w != textureW_ || h != textureH_)) {
    if (texture_) SDL_DestroyTexture(texture_);
    // Cairo's ARGB32 is a native-endian 0xAARRGGBB word: SDL's ARGB8888.
    texture_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture_) {
      error_ = std::string("cannot make the frame texture: ") + SDL_GetError();
      return;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  textureW_ = w;
  textureH_ = h;
  if (renderer_)
    renderer_->Resize(w, h, view_.Scale(), 0, 0);
  else
    renderer_ = std::make_unique<Renderer>(w, h, view_.Scale(), 0, 0);
  renderer_->Invalidate();
  present_ = true;
}

void DesktopWindow::SetFullScreen(bool on) {
  if (!window_ || windowedOption_ || kiosk_ || on == fullScreen_) return;
  if (on) {
    // Without a window manager nobody resizes the window for the full-screen
    // state: cover the display first.
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0) {
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
    }
  }
  if (windowManager_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Write(std::string("desktop: cannot change full screen: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowBordered(window_, on ? SDL_FALSE : SDL_TRUE);
  fullScreen_ = on;
  if (!on) {
    SDL_SetWindowResizable(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, static_cast<int>(stage_.Width()), static_cast<int>(stage_.Height()));
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  Layout();
}

void DesktopWindow::HandleEvent(const SDL_Event& e) {
  if (!Ok()) return;
  if (e.type == SDL_WINDOWEVENT && e.window.windowID == Id()) {
    switch (e.window.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
        Layout();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
        present_ = true;
        break;
      default:
        break;
    }
  } else if (!useSurface_ && (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)) {
    // The texture's contents are gone: upload the whole frame again.
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    Layout();
  }
}

bool DesktopWindow::Draw() {
  if (!Ok()) return false;
  if (stage_.Width() != stageW_ || stage_.Height() != stageH_) Layout();
  if (!Ok()) return false;
  std::vector<SDL_Rect> changed;
  for (const Rect& r : renderer_->Render(stage_)) {
    int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, textureW_);
    int y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, textureH_);
    int x1 = std::clamp(static_cast<int>(std::ceil(r.Right())), 0, textureW_);
    int y1 = std::clamp(static_cast<int>(std::ceil(r.Bottom())), 0, textureH_);
    if (x1 > x0 && y1 > y0) changed.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  if (changed.empty() && !present_) return false;
  for (const SDL_Rect& r : changed) uploaded_ += static_cast<uint64_t>(r.w) * r.h;
  bool shown = useSurface_ ? DrawToSurface(changed) : DrawToTexture(changed);
  present_ = false;
  if (shown) ++presented_;
  return shown;
}

bool DesktopWindow::DrawToTexture(const std::vector<SDL_Rect>& changed) {
  const auto* base = reinterpret_cast<const uint8_t*>(renderer_->Pixels());
  const int stride = renderer_->Stride();
  for (const SDL_Rect& r : changed)
    SDL_UpdateTexture(texture_, &r, base + static_cast<size_t>(r.y) * stride + static_cast<size_t>(r.x) * 4, stride);
  // The back buffer is undefined after a present: draw all of it each time.
  SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
  SDL_RenderClear(sdlRenderer_);
  SDL_Rect dst{view_.Left(), view_.Top(), view_.PixelWidth(), view_.PixelHeight()};
  SDL_RenderCopy(sdlRenderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(sdlRenderer_);
  return true;
}

bool DesktopWindow::DrawToSurface(const std::vector<SDL_Rect>& changed) {
  bool whole = present_;
  std::vector<SDL_Rect> rects = changed;
  if (whole) {
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));  // the bars
    rects = {{0, 0, textureW_, textureH_}};
  }
  // The frame's pixels are 0xAARRGGBB words, and the stage is opaque: where
  // the window's surface has the same layout (with or without alpha) rows
  // are copied as they are; elsewhere SDL converts.
  const Uint32 format = surface_->format->format;
  const bool sameLayout = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
  SDL_Surface* frame = nullptr;
  if (!sameLayout) {
    frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(renderer_->Pixels()), textureW_, textureH_, 32,
                                               renderer_->Stride(), SDL_PIXELFORMAT_ARGB8888);
    if (!frame) return false;
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  }
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  std::vector<SDL_Rect> sent;
  const auto* from = reinterpret_cast<const uint8_t*>(renderer_->Pixels());
  for (SDL_Rect r : rects) {
    SDL_Rect dst{view_.Left() + r.x, view_.Top() + r.y, r.w, r.h};
    // Kept inside the surface (it is at least as large as the frame).
    dst.w = std::min(dst.w, surface_->w - dst.x);
    dst.h = std::min(dst.h, surface_->h - dst.y);
    if (dst.w <= 0 || dst.h <= 0 || dst.x < 0 || dst.y < 0) continue;
    if (sameLayout) {
      auto* to = static_cast<uint8_t*>(surface_->pixels);
      for (int y = 0; y < dst.h; ++y)
        std::memcpy(to + static_cast<size_t>(dst.y + y) * surface_->pitch + static_cast<size_t>(dst.x) * 4,
                    from + static_cast<size_t>(r.y + y) * renderer_->Stride() + static_cast<size_t>(r.x) * 4,
                    static_cast<size_t>(dst.w) * 4);
    } else {
      SDL_Rect src{r.x, r.y, dst.w, dst.h};
      SDL_Rect at{dst.x, dst.y, 0, 0};
      SDL_BlitSurface(frame, &src, surface_, &at);
    }
    sent.push_back(dst);
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  if (frame) SDL_FreeSurface(frame);
  int ok = whole ? SDL_UpdateWindowSurface(window_)
                 : SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
  return ok == 0;
}

bool DesktopWindow::SaveFrame(const std::string& path) const { return renderer_ && renderer_->SavePng(path); }

}  // namespace rt
