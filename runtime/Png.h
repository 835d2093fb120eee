#pragma once

#include <memory>
#include <string>

#include "Bitmap.h"

namespace rt {

// Reads a PNG file into premultiplied ARGB32 pixels; null when the file is
// missing or is not a PNG image.
std::shared_ptr<const Image> LoadPng(const std::string& path);

// Writes premultiplied ARGB32 pixels (`stride` bytes a row) as a PNG file.
// Returns false when the file cannot be written.
bool SavePng(const std::string& path, const uint32_t* pixels, int width, int height, int stride);

}  // namespace rt
