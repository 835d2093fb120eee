#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "Viewport.h"

namespace rt {

class Renderer;
class Stage;

// The application window: shows the stage scaled to fit (letterboxed) at the
// window's physical pixel resolution. The stage is rendered into a frame
// buffer of the stage's size in pixels, and only the rectangles that changed
// go to the screen; nothing is presented when nothing changed, so a still
// screen costs next to nothing.
//
// Two ways to the screen: with a graphics card, a streaming texture that
// receives the changed rectangles and is presented with vsync; where OpenGL
// is only a software rasterizer (virtual machines, X servers without a
// driver, Xvfb), drawing a full-screen texture on every frame would cost more
// than everything else together, so the changed rectangles are copied into
// the window's own surface and only those are sent to the X server. A
// renderer named in SDL_RENDER_DRIVER is used as asked.
//
// Where the machine has no graphics device at all (/dev/dri, NVIDIA's), the
// window surface is used from the start and OpenGL is never touched: finding
// out that it is a software rasterizer would load its compiler library and
// start its threads for nothing. VELUNTO_DRAW=surface or VELUNTO_DRAW=texture
// picks a way regardless.
class DesktopWindow {
 public:
  // Full screen on the desktop's resolution, or a resizable window. It is
  // made hidden, so that a program that quits before Show never maps it
  // (unmapping a full-screen window costs a tenth of a second without a
  // window manager).
  // In a kiosk the window is full screen (whatever `windowed` says), stays
  // so, and asks the window system to keep it on top.
  DesktopWindow(Stage& stage, bool windowed, bool kiosk = false);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  bool Ok() const { return texture_ != nullptr || surface_ != nullptr; }
  const std::string& Error() const { return error_; }
  const Viewport& View() const { return view_; }
  Uint32 Id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
  std::string Describe() const;
  // Puts the window on the screen.
  void Show();

  // Applies the program's full-screen request when it differs from the
  // window's state. A window opened with `windowed` stays a window.
  void SetFullScreen(bool on);
  // Window events: size changes, exposure, device resets.
  void HandleEvent(const SDL_Event& e);

  // Renders what changed, uploads it and presents. Returns true when a frame
  // was presented.
  bool Draw();
  // Writes the current frame (what the window shows inside the bars) as PNG.
  bool SaveFrame(const std::string& path) const;

  // Figures for the closing log line.
  uint64_t Presented() const { return presented_; }
  uint64_t UploadedPixels() const { return uploaded_; }

 private:
  enum class DrawPath {
    Auto,     // a renderer, unless OpenGL turns out to be a software rasterizer
    Texture,  // a renderer, whatever it is
    Surface,  // the window surface, without OpenGL
  };
  static DrawPath ChoosePath();
  // A full-screen window is made borderless at the display's size; where a
  // window manager runs it is also switched to full screen.
  void EnterFullScreen();
  void Layout();
  bool SoftwareGl() const;
  void UseWindowSurface();
  bool DrawToTexture(const std::vector<SDL_Rect>& changed);
  bool DrawToSurface(const std::vector<SDL_Rect>& changed);

  Stage& stage_;
  bool windowedOption_;
  bool kiosk_;
  bool fullScreen_;
  bool windowManager_ = true;
  DrawPath path_ = DrawPath::Auto;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's surface, when drawing without a renderer
  bool useSurface_ = false;
  std::unique_ptr<Renderer> renderer_;
  Viewport view_;
  double stageW_ = 0, stageH_ = 0;
  int textureW_ = 0, textureH_ = 0;
  bool present_ = true;  // the window needs the frame shown again
  std::string error_;
  std::string rendererName_;
  bool vsync_ = false;
  uint64_t presented_ = 0;
  uint64_t uploaded_ = 0;
};

}  // namespace rt
