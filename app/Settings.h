// The program's settings, for schools and families: what a settings file and
// the command line may choose (docs/settings.md).
//
// A settings file is plain text, one `key = value` a line; `#` starts a
// comment that runs to the end of the line, blank lines are skipped. The
// files are read in order, each over the one before (the system's
// /etc/velunto.conf, then the user's), and the command line goes over them
// all. A line that names no key, or gives a value the key does not accept,
// is reported in one line naming the file, the line and what is accepted; the
// key then keeps what it had (its default unless an earlier file set it).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Drag { Hold, Tap };

struct Settings {
  bool fullscreen = true;     // fullscreen = true | false
  bool sound = true;          // sound = on | off
  bool kiosk = false;         // kiosk = true | false
  std::string start;          // start = a screen ("lession5/game1"), kept in that form; "" is the home screen
  bool cursor = true;         // cursor = shown | hidden
  Drag drag = Drag::Hold;     // drag = hold | tap
  std::string voices;         // voices = a folder of recorded sounds (absolute once read); "" for none
  std::string language = "en";  // language = en | another narration language ("cmn")
  bool introOnEntry = false;  // intro_on_entry = true | false

  bool operator==(const Settings&) const = default;
};

// The keys in the order the documentation lists them.
const std::vector<std::string>& SettingKeys();

// Sets `key` from `value` (both already trimmed). `base` is the folder a
// relative voices folder is taken from. Returns "" when it was set; else the
// reason it was not, worded to follow "FILE:LINE: " or the option's name,
// saying what is accepted. `into` is left unchanged then.
std::string ApplySetting(Settings& into, const std::string& key, const std::string& value,
                         const std::filesystem::path& base);

// Reads the text of a settings file named `file` over `into`; every line that
// cannot be taken adds one message "FILE:LINE: ..." to `problems`. A relative
// voices folder is taken from the file's own folder.
void ReadSettingsText(const std::string& text, const std::string& file, Settings& into,
                      std::vector<std::string>& problems);

// Reads the file over `into`. A file that does not exist is skipped (false,
// no message); one that exists but cannot be read adds a message.
bool ReadSettingsFile(const std::filesystem::path& file, Settings& into, std::vector<std::string>& problems);

// The files read when no --config names one: /etc/velunto.conf, then
// $XDG_CONFIG_HOME/velunto/velunto.conf, where an unset or empty (or
// relative) XDG_CONFIG_HOME means $HOME/.config; without a home only the
// system's file.
std::vector<std::filesystem::path> SettingsFiles(const char* xdgConfigHome, const char* home,
                                                 const std::filesystem::path& system = "/etc/velunto.conf");

// The settings in one line, `key=value` each, for the debug log.
std::string SettingsLine(const Settings& s);

// Where the generated sounds of a narration language other than English
// lie: APPFOLDER/Languages/LANGUAGE, holding the volume's sound paths
// (lession5/Sounds/Game1_Intro.mp3, Shared/Sounds/...).
std::filesystem::path LanguageFolder(const std::filesystem::path& appFolder, const std::string& language);

// A start screen in any of the accepted forms ("lession5/game1",
// "lesson5/game1", "5/game1", any case) as the shell's own path
// "lession5/game1"; or none, with `why` saying what is wrong: the forms
// accepted and, for a lesson that exists, its screens.
std::optional<std::string> StartScreen(const std::string& text, std::string* why = nullptr);

}  // namespace app
