/*
 * Moves images between PNG files and ARGB32 pixel memory through cairo. In both directions a cairo
 * surface is laid directly over the pixel memory, so that memory must outlive the surface and stay
 * where it is until the surface is destroyed.
 */
#include "Png.h"

#include <cairo.h>

#include <cstring>

namespace rt {

std::shared_ptr<const Image> LoadPng(const std::string& path) {
  // Cairo reports a failed load through the status of the surface it returns, not through null.
  cairo_surface_t* src = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(src) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(src);
    return nullptr;
  }
  int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
  auto img = std::make_shared<Image>();
  img->width = w;
  img->height = h;
  img->pixels.assign(static_cast<size_t>(w) * h, 0);
  // Paint onto an ARGB32 surface over our own buffer: every PNG colour type
  // comes out the same way.
  cairo_surface_t* dst = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(img->pixels.data()),
                                                             CAIRO_FORMAT_ARGB32, w, h, w * 4);
  cairo_t* cr = cairo_create(dst);
  cairo_set_source_surface(cr, src, 0, 0);
  // SOURCE copies colour and alpha as they are instead of blending them over the buffer.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(dst);
  bool ok = cairo_surface_status(dst) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(dst);
  cairo_surface_destroy(src);
  return ok ? img : nullptr;
}

bool SavePng(const std::string& path, const uint32_t* pixels, int width, int height, int stride) {
  if (!pixels || width <= 0 || height <= 0) return false;
  // The cast only satisfies cairo's signature: writing the PNG reads the pixels.
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels)), CAIRO_FORMAT_ARGB32, width, height, stride);
  bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace rt
