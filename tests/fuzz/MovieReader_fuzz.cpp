// Feeds arbitrary bytes to the movie reader. What it accepts must write out
// and read back to the same text, build into clips, play a few frames and
// draw; nothing may crash, leak, hang or make the drawing libraries complain.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include <glib.h>

#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/MovieContext.h"
#include "runtime/MovieJson.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A warning from pango or cairo about a value they were given is a fault
  // of ours: make it stop the run.
  g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rt::Log::Clear();
  auto read = rt::MovieJson::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read) {
    if (read.error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const rt::MovieData& movie = *read.movie;
  std::string text = rt::MovieJson::Write(movie);
  auto again = rt::MovieJson::Parse(text);
  if (!again || rt::MovieJson::Write(*again.movie) != text) {
    std::cerr << "written movie does not read back: " << again.error << "\n" << text;
    std::abort();
  }

  rt::Stage stage(movie.width, movie.height, movie.fps);
  // A folder that does not exist: images and sounds named by the input are
  // never read.
  auto context = std::make_shared<rt::MovieContext>(read.movie, "/nonexistent-velunto-fuzz/");
  auto top = context->Instantiate(movie.top);
  if (!top) std::abort();  // the reader checked that the top is a clip
  stage.Root().AddChild(top);
  // One renderer for all inputs: setting up its fonts costs more than a run.
  static rt::Renderer renderer(64, 36);
  auto fit = rt::Renderer::FitStage(movie.width, movie.height, 64, 36);
  renderer.Resize(64, 36, fit.scale, fit.offsetX, fit.offsetY);
  for (int frame = 0; frame < 3; ++frame) {
    stage.Tick(stage.FrameMs());
    renderer.Render(stage);
  }
  context->Unload();
  // Lines kept past the run would look like a leak of it.
  rt::Log::Clear();
  return 0;
}
