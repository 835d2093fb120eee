#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/MovieContext.h"
#include "runtime/MovieJson.h"
#include "runtime/TextField.h"

// A movie that the build generated, read back from the application folder
// and instantiated as the program would, with its top clip.
struct GeneratedMovie {
  std::shared_ptr<rt::MovieData> data;
  std::shared_ptr<rt::MovieContext> context;
  std::shared_ptr<rt::Clip> top;

  // `path` relative to the application folder, without the extension.
  explicit GeneratedMovie(const std::string& path) {
    std::string file = std::string(VELUNTO_APP_DIR) + "/" + path + rt::kMovieExt;
    rt::MovieJson::Result r = rt::MovieJson::Read(file);
    if (!r) {
      ADD_FAILURE() << file << ": " << r.error;
      return;
    }
    data = r.movie;
    context = std::make_shared<rt::MovieContext>(data, file.substr(0, file.rfind('/') + 1));
    top = std::dynamic_pointer_cast<rt::Clip>(context->Instantiate(data->top));
    if (!top) ADD_FAILURE() << file << ": no top clip";
  }

  const rt::KindData& TopKind() const { return data->kinds.at(data->top); }

  template <class T>
  T* At(const std::string& path) const {
    return top ? dynamic_cast<T*>(top->Lookup(path)) : nullptr;
  }

  // The texts of the visible text fields under a clip, in drawing order.
  static void Texts(const rt::Item& item, std::vector<std::string>& out) {
    if (!item.Visible()) return;
    if (auto* t = dynamic_cast<const rt::TextField*>(&item)) out.push_back(t->Text());
    if (auto* c = dynamic_cast<const rt::Clip*>(&item))
      for (const auto& child : c->Children()) Texts(*child, out);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    if (top) Texts(*top, out);
    return out;
  }
};
