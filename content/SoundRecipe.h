#pragma once

#include <string>
#include <vector>

namespace content {

// One MP3 file of the volume and how it is made: spoken by espeak-ng, or a
// short tone made by sox; either way encoded by lame.
struct SoundRecipe {
  enum class Source { Speech, Click };
  Source source = Source::Speech;
  std::string path;  // relative to the output folder
  std::string text;  // Speech: what is said
  // Speech: a warm, slightly slow voice for young children.
  std::string voice = "en-us+f3";
  int speed = 135;     // words per minute
  int pitch = 55;      // 0 .. 99
  int amplitude = 110;  // 0 .. 200

  // The commands that make the file, in order. "{wav}" and "{mp3}" stand for
  // the working files, "{stamp}" for Stamp().
  std::vector<std::vector<std::string>> Commands() const;
  // A short digest of the commands: it changes whenever the text, the voice
  // settings or the encoding change. Kept in the MP3's tag.
  std::string Stamp() const;
  // The programs the commands run.
  std::vector<std::string> Tools() const;
};

}  // namespace content
