/*
 * Turns the text of settings files into the fields of a Settings object and renders those fields
 * back as text for messages and logs. File text is cut into lines and then into key and value, and
 * each pair goes through ApplySetting, which checks the value before it stores it. Refusals come
 * back as strings, empty meaning success, and are gathered in a problems list with file and line
 * number, so one bad line doesn't stop the rest. Files are read into the same object one after
 * another, so a later value replaces an earlier one.
 */
#include "Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/Languages/Languages.h"
#include "Codes/Catalogue/ScreenKinds.h"

namespace fs = std::filesystem;

namespace app {

namespace {

std::string Lower(std::string s) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trim(const std::string& s) {
  const char* space = " \t\r\n\f\v";
  size_t from = s.find_first_not_of(space);
  // An all-blank string has to leave here: substr with npos as its start would throw.
  if (from == std::string::npos) return "";
  return s.substr(from, s.find_last_not_of(space) - from + 1);
}

// One of two words, either case: true for `yes`, false for `no`.
std::optional<bool> Choice(const std::string& value, const char* yes, const char* no) {
  std::string v = Lower(value);
  if (v == yes) return true;
  if (v == no) return false;
  return std::nullopt;
}

std::string KeyList() {
  std::string out;
  for (const std::string& k : SettingKeys()) out += (out.empty() ? "" : ", ") + k;
  return out;
}

// What a key holds now, as a settings file would write it.
std::string ValueText(const Settings& s, const std::string& key) {
  if (key == "fullscreen") return s.fullscreen ? "true" : "false";
  if (key == "sound") return s.sound ? "on" : "off";
  if (key == "kiosk") return s.kiosk ? "true" : "false";
  // An empty start or voices gets a readable word for the "stays" messages; SettingsLine turns
  // both back to empty.
  if (key == "start") return s.start.empty() ? "the home screen" : s.start;
  if (key == "cursor") return s.cursor ? "shown" : "hidden";
  if (key == "drag") return s.drag == Drag::Tap ? "tap" : "hold";
  if (key == "voices") return s.voices.empty() ? "none" : s.voices;
  if (key == "language") return s.language;
  if (key == "intro_on_entry") return s.introOnEntry ? "true" : "false";
  return "";
}

const char* kStartForms = "lession5/game1, lesson5/game1 or 5/game1";

// The movies a lesson can be started at, the menu first.
std::string ScreensOf(const catalogue::LessonSpec& lesson) {
  std::string out = "caidan";
  for (const catalogue::ScreenSpec& s : lesson.screens) out += ", " + s.movie;
  return out;
}

}  // namespace

// The order here is the order in messages and in SettingsLine. A new key also needs a branch in
// ValueText and one in ApplySetting; a key missing from this list is refused by ReadSettingsText
// before ApplySetting sees it.
const std::vector<std::string>& SettingKeys() {
  static const std::vector<std::string> keys = {"fullscreen", "sound",  "kiosk",    "start",         "cursor",
                                                "drag",       "voices", "language", "intro_on_entry"};
  return keys;
}

std::string SettingsLine(const Settings& s) {
  std::string out;
  for (const std::string& key : SettingKeys()) {
    std::string value = ValueText(s, key);
    if (key == "start" && s.start.empty()) value = "";
    if (key == "voices" && s.voices.empty()) value = "";
    out += (out.empty() ? "" : " ") + key + "=" + value;
  }
  return out;
}

fs::path LanguageFolder(const fs::path& appFolder, const std::string& language) {
  return appFolder / "Languages" / language;
}

// Brings the accepted spellings to one form: "Lesson5/Game1" is lowered, matched as 5 and game1,
// and returned as LessonFolder(5) + "/game1". On failure the result is empty and the reason goes
// to `why`, which may be null.
std::optional<std::string> StartScreen(const std::string& text, std::string* why) {
  auto fail = [why](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // At most three digits are matched, so the std::stoi below can't overflow.
  static const std::regex form(R"((?:lession|lesson)?([0-9]{1,3})/([a-z0-9]+))");
  std::smatch m;
  // The match results point into this string, so it must be a named variable that outlives `m`.
  const std::string lower = Lower(text);
  const std::string range = "lessons 1 to " + std::to_string(catalogue::kLessons);
  if (!std::regex_match(lower, m, form))
    return fail("not a screen (accepted: " + std::string(kStartForms) + "; " + range + ")");
  const int number = std::stoi(m[1]);
  const catalogue::LessonSpec* lesson = catalogue::FindLesson(number);
  if (!lesson) return fail("there is no lesson " + std::to_string(number) + " (" + range + ")");
  const std::string movie = m[2];
  // The menu movie isn't looked up among the lesson's screens; it is accepted for any lesson that
  // exists.
  if (movie != "caidan" && !lesson->Screen(movie))
    return fail("lesson " + std::to_string(number) + " has no screen " + movie + " (accepted: " + kStartForms +
                "; the screens of lesson " + std::to_string(number) + ": " + ScreensOf(*lesson) + ")");
  return catalogue::LessonFolder(number) + "/" + movie;
}

// Returns "" once the value is stored, else the reason, with the field left as it was. `base` is
// used only for a relative voices folder.
std::string ApplySetting(Settings& into, const std::string& key, const std::string& value, const fs::path& base) {
  auto pick = [&value](bool& field, const char* yes, const char* no) -> std::string {
    std::optional<bool> v = Choice(value, yes, no);
    if (!v) return std::string("accepted: ") + yes + " or " + no;
    field = *v;
    return "";
  };
  if (key == "fullscreen") return pick(into.fullscreen, "true", "false");
  if (key == "sound") return pick(into.sound, "on", "off");
  if (key == "kiosk") return pick(into.kiosk, "true", "false");
  if (key == "cursor") return pick(into.cursor, "shown", "hidden");
  if (key == "intro_on_entry") return pick(into.introOnEntry, "true", "false");
  if (key == "drag") {
    // pick works on a bool, so the enum goes through one. A refused word leaves `hold` untouched,
    // and the line after writes the old value back.
    bool hold = into.drag == Drag::Hold;
    std::string why = pick(hold, "hold", "tap");
    into.drag = hold ? Drag::Hold : Drag::Tap;
    return why;
  }
  if (key == "start") {
    std::string why;
    std::optional<std::string> screen = StartScreen(value, &why);
    if (!screen) return why;
    into.start = *screen;
    return "";
  }
  if (key == "voices") {
    if (value.empty()) {
      into.voices.clear();
      return "";
    }
    fs::path folder(value);
    // Only "~" alone or "~/" is expanded; "~ann" stays an ordinary relative name. The min keeps
    // substr in range: "~" has size 1 and gives "", while "~/v" gives "v".
    if (value == "~" || value.rfind("~/", 0) == 0) {
      const char* home = std::getenv("HOME");
      if (!home || !*home) return "no home folder to take ~ from";
      folder = fs::path(home) / value.substr(std::min<size_t>(2, value.size()));
    }
    // A relative folder counts from the settings file's own folder. It is stored as an absolute
    // path because RunVelunto later changes the working folder.
    if (folder.is_relative()) folder = base / folder;
    std::error_code ec;
    folder = fs::absolute(folder, ec).lexically_normal();
    if (!fs::is_directory(folder, ec)) return "no folder " + folder.string();
    into.voices = folder.string();
    return "";
  }
  if (key == "language") {
    // English, the volume's own, or a language the catalogue has texts for.
    std::string v = Lower(value);
    std::string accepted = "en";
    for (const catalogue::NarrationLanguage& l : catalogue::NarrationLanguages()) accepted += " or " + l.code;
    if (v != "en" && !catalogue::FindNarrationLanguage(v)) return "accepted: " + accepted;
    into.language = v;
    return "";
  }
  return "unknown key (keys: " + KeyList() + ")";
}

void ReadSettingsText(const std::string& text, const std::string& file, Settings& into,
                      std::vector<std::string>& problems) {
  std::istringstream in(text);
  std::string line;
  const fs::path base = fs::path(file).parent_path();
  // The count goes up in the loop header, so blank, comment and refused lines are counted too and
  // the reported numbers match the file.
  for (int number = 1; std::getline(in, line); ++number) {
    // A comment starts at a # that begins the line or follows a space, so
    // that a folder may have a # inside its name.
    for (size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1))
      if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))) {
        // In "voices = a#b # mine" the first # follows a letter and stays; the second follows a
        // space, so the value becomes a#b.
        line.erase(at);
        break;
      }
    line = Trim(line);
    if (line.empty()) continue;
    const std::string where = file + ":" + std::to_string(number) + ": ";
    // The split is at the first =, so a value may contain more of them.
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      problems.push_back(where + "'" + line + "' is not key = value (keys: " + KeyList() + ")");
      continue;
    }
    const std::string key = Lower(Trim(line.substr(0, eq)));
    // Unlike the key, the value keeps its case, since folder names can depend on it; ApplySetting
    // lowers it where case doesn't matter.
    const std::string value = Trim(line.substr(eq + 1));
    if (std::find(SettingKeys().begin(), SettingKeys().end(), key) == SettingKeys().end()) {
      problems.push_back(where + "unknown key '" + key + "' (keys: " + KeyList() + ")");
      continue;
    }
    if (std::string why = ApplySetting(into, key, value, base); !why.empty())
      problems.push_back(where + key + " = " + value + ": " + why + "; " + key + " stays " + ValueText(into, key));
  }
}

// False means nothing was applied: silently when the file doesn't exist, with an entry in
// `problems` when it exists but can't be read. Bad lines inside a readable file still give true.
bool ReadSettingsFile(const fs::path& file, Settings& into, std::vector<std::string>& problems) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return false;
  std::ifstream in;
  // Opening a directory can succeed on some systems, so one is left unopened and the is_open test
  // below reports it.
  if (!fs::is_directory(file, ec)) in.open(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file passes: copying no characters sets the fail bit on `text`, not on `in`.
  if (!in.is_open() || in.bad()) {
    problems.push_back(file.string() + ": cannot be read; its settings are not used");
    return false;
  }
  ReadSettingsText(text.str(), file.string(), into, problems);
  return true;
}

// The system file comes first, so reading in this order lets the user's file override it.
// Existence isn't checked here; ReadSettingsFile passes over a missing file. With neither variable
// usable, only the system file is listed.
std::vector<fs::path> SettingsFiles(const char* xdgConfigHome, const char* home, const fs::path& system) {
  std::vector<fs::path> files{system};
  // A relative XDG_CONFIG_HOME is to be ignored, as an unset one.
  if (xdgConfigHome && *xdgConfigHome && fs::path(xdgConfigHome).is_absolute())
    files.push_back(fs::path(xdgConfigHome) / "velunto" / "velunto.conf");
  else if (home && *home)
    files.push_back(fs::path(home) / ".config" / "velunto" / "velunto.conf");
  return files;
}

}  // namespace app
