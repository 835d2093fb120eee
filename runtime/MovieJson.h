#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "MovieData.h"

namespace rt {

// File name extension of movie files.
inline constexpr const char* kMovieExt = ".vmv";

// Reads and writes movie files: JSON documents whose form is described in
// docs/movie-format.md. Reading is strict: a wrong type, a value out of
// range, an unknown field, a reference to a missing kind or a clip that
// contains itself is an error, reported with where it is
// ("kinds.main.children[2].keys[0].frame: must be an integer").
class MovieJson {
 public:
  struct Result {
    std::shared_ptr<MovieData> movie;  // null on failure
    std::string error;                 // what is wrong and where, on failure
    explicit operator bool() const { return movie != nullptr; }
  };

  static Result Parse(std::string_view text);
  // Reads a file and parses it. The error names the problem, not the file.
  static Result Read(const std::string& path);

  // The checks that Parse makes on what it read, for movies built in code:
  // empty when the movie is sound.
  static std::string Validate(const MovieData& movie);

  // Stable text for a movie: keys sorted, values equal to their defaults
  // left out, numbers in their shortest exact form, two-space indent, a final
  // newline. The same movie always gives the same text, and Parse gives the
  // movie back.
  static std::string Write(const MovieData& movie);

  // Writes a movie file, leaving a file that already holds exactly this text
  // untouched. A movie that fails Validate is not written.
  enum class Saved { Written, Unchanged, Failed };
  static Saved Save(const MovieData& movie, const std::string& path, std::string* error = nullptr);
};

}  // namespace rt
