#pragma once

#include <string>
#include <vector>

namespace content {

// Who speaks the volume's sentences: festival with an HTS voice (natural,
// warm), or espeak-ng (a formant voice, always at hand) where festival or
// its voice is missing, or for a language festival has no voice for.
struct Voice {
  enum class Engine { Festival, Espeak };
  Engine engine = Engine::Espeak;
  std::string name;     // festival's voice, or espeak-ng's voice for English
  std::string program;  // the program that speaks

  static Voice Festival(std::string program = "festival");
  static Voice Espeak();
  // The voice this machine offers: festival when the program and its voice
  // are installed, else espeak-ng; `why` (if given) says why festival is not
  // used. Looks only at files; starts nothing.
  static Voice Find(const std::string& festivalProgram = "festival", std::string* why = nullptr);
  // The voice the volume is spoken with: Find() unless SetDefault was called.
  static const Voice& Default();
  static void SetDefault(Voice v);

  // How the voice shows in a sound's stamp: engine and voice name.
  std::string Describe() const;
};

// One MP3 file of the volume and how it is made: a sentence spoken by a
// voice, or a short tone made by sox; then trimmed, brought to one loudness,
// padded with the same short silence at both ends (speech only) and encoded
// by lame.
struct SoundRecipe {
  enum class Source { Speech, Click };
  Source source = Source::Speech;
  std::string path;             // relative to the output folder
  std::string text;             // Speech: what is said
  std::string language = "en";  // Speech: the text's language ("en", or a catalogue code such as "cmn")
  // Speech: speaking rate relative to the voice's own calm pace (above 1 is
  // quicker) and a shift of its pitch in cents (100 to a semitone).
  double pace = 1.0;
  int pitchCents = 0;

  // The loudness every sound is brought to: the RMS level of the trimmed
  // sound, in dB below full scale; a sound whose peaks would then come
  // closer to full scale than kHeadroomDb is made as loud as they allow.
  static constexpr double kLoudnessDb = -21.0;
  static constexpr double kHeadroomDb = 1.0;
  // Silence before and after every spoken sound, in seconds.
  static constexpr double kPaddingSeconds = 0.15;

  // The voice that speaks this recipe when `preferred` is the volume's voice:
  // espeak-ng for a language festival has no voice for.
  Voice SpokenBy(const Voice& preferred) const;
  // espeak-ng's voice for a language code ("cmn": its pinyin voice, which
  // reads Chinese characters).
  static std::string EspeakVoice(const std::string& language);

  // The steps that make the file with voice `v`, in order. Each is a command
  // line, except a festival step: {"festival", voice, rate, text, "{raw}"},
  // which a running festival session speaks. "{raw}", "{trim}", "{wav}" and
  // "{mp3}" stand for the working files, "{gain}" for the gain in dB that
  // brings the trimmed sound to kLoudnessDb (measured by the step that ends
  // in "stats"), "{stamp}" for Stamp(v).
  std::vector<std::vector<std::string>> Commands(const Voice& v) const;
  std::vector<std::vector<std::string>> Commands() const { return Commands(SpokenBy(Voice::Default())); }
  // A short digest of the steps: it changes whenever the text, the voice, its
  // settings, the loudness, the padding or the encoding change. Kept in the
  // MP3's tag.
  std::string Stamp(const Voice& v) const;
  std::string Stamp() const { return Stamp(SpokenBy(Voice::Default())); }
  // The programs that must be installed: espeak-ng (speech, also when
  // festival speaks, as it stands in when festival fails), sox and lame.
  // Festival is optional and not listed.
  std::vector<std::string> Tools() const;
};

}  // namespace content
