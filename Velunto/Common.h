#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Channel;
class Clip;
class Holder;
class Item;
}  // namespace rt

namespace Velunto {

// The shared services of the running program: content paths, spoken sounds
// over one shared channel, the cheer/fail feedback, loading and unloading of
// movies, clip helpers and the navigation requests. There is one instance,
// created on first use.
class Common {
 public:
  // ---- constants
  static constexpr const char* duiDir = "../Shared/Movies/";
  static constexpr const char* cuoDir = "../Shared/Movies/";
  static constexpr const char* sdSharedDir = "../Shared/Sounds/";
  static constexpr const char* sdIntroDir = "Sounds/";
  static constexpr int duiCount = 4;
  static constexpr int cuoCount = 2;

  // Screen labels.
  static constexpr const char* lbBaobao = "Baobao";
  static constexpr const char* lbCaidan = "Caidan";
  static constexpr const char* lbGame = "Game";
  static constexpr const char* lbGame1 = "Game1";
  static constexpr const char* lbGame2 = "Game2";
  static constexpr const char* lbGame3 = "Game3";
  static constexpr const char* lbGame4 = "Game4";
  static constexpr const char* lbGame5 = "Game5";
  static constexpr const char* lbGame6 = "Game6";
  static constexpr const char* lbGame7 = "Game7";
  static constexpr const char* lbGame8 = "Game8";
  static constexpr const char* lbGame9 = "Game9";
  static constexpr const char* lbGame10 = "Game10";
  static constexpr const char* lbQingjing = "Qingjing";
  static constexpr const char* lbTanMi1 = "TanMi1";
  static constexpr const char* lbTanMi2 = "TanMi2";
  static constexpr const char* lbTanMi = "TanMi";
  static constexpr const char* lbRenzhi2 = "renzhi2";

  // The file extension of movie files.
  static const std::string& movieExt();

  // ---- state
  std::string mainDir;     // the current lesson folder, e.g. "Volume7/lession12/"
  std::string contentDir;  // the volume folder, "Volume7/"
  std::vector<std::string> duiNames;
  std::vector<std::string> cuoNames;
  std::shared_ptr<rt::Channel> channel;    // the shared sound channel
  std::shared_ptr<rt::Holder> tmpLoader;   // holder of the last completed load with a completion action

  static Common& getInstance();
  // Constructing a second instance throws std::logic_error "can only be instantiated once".
  Common();
  Common(const Common&) = delete;
  Common& operator=(const Common&) = delete;

  // How the program was asked to run (docs/settings.md); the program sets
  // them after Reset, which puts them back to these defaults.
  struct Settings {
    bool kiosk = false;         // the home screen's exit button does nothing
    bool introOnEntry = false;  // a lesson screen speaks its introduction once its title has ended
  };
  Settings settings;

  // Back to the state at creation (paths empty, no channel, no loader,
  // default settings). The application calls it once at start; tests call it
  // between cases.
  void Reset();
  // The random source of the feedback choice: uniform in [0, 1).
  std::function<double()> random;

  // ---- sounds
  void PlayTitle(bool flag, const std::string& name = "");
  void PlayIntro(bool flag, const std::string& name = "");
  void PlayGameSd(bool flag, const std::string& name = "", int n = 0);
  void PlayDJ();
  void PlayMuBiao(bool flag, const std::string& name = "");
  // A sound of a file; it is read when played.
  struct Sound {
    std::string path;
    std::shared_ptr<rt::Channel> Play() const;
  };
  Sound InitSound(const std::string& path);

  // ---- feedback, loading
  void ShowCheer(bool verdict, rt::Clip* container, rt::Item* button);
  // The gentle try-again movie over the container, with no button to switch
  // off: the answer to a touch that could not be carried out (a lesson or a
  // screen that cannot be opened).
  void ShowTryAgain(rt::Clip* container);
  std::shared_ptr<rt::Holder> LoadMovie(const std::string& path, rt::Clip* container,
                                        std::function<void(rt::Clip&)> completion = {});
  void UnloadMovie(const std::shared_ptr<rt::Holder>& holder = nullptr);

  // ---- navigation requests
  void Back(rt::Item* clip);
  void LoadGameOrTanmi(const std::string& path, rt::Item* clip);

  // ---- clip helpers
  void SetMcEnable(rt::Item* clip, bool flag);
  void SetArrayEnable(const std::vector<rt::Item*>& list, bool flag);
  void SetTop(rt::Item* clip);
  void ClearMcChildren(rt::Clip* clip);
  rt::Item* CopyItem(rt::Item* source, const std::string& name, rt::Clip* parent);
  rt::Item* CopyItemOri(rt::Item* source, const std::string& name, rt::Clip* parent);
  void SetMcsFrame(const std::vector<rt::Item*>& list, int frame);
  void ResetBtnPos(const std::vector<rt::Item*>& list);
  // The distinct values in order of first occurrence; values of different
  // types never equal each other.
  template <class T>
  static std::vector<T> filterArray(const std::vector<T>& array) {
    std::vector<T> out;
    for (const T& v : array) {
      bool seen = false;
      for (const T& o : out)
        if (o == v) { seen = true; break; }
      if (!seen) out.push_back(v);
    }
    return out;
  }
  void creatFilter(rt::Item* clip);
  void removFilter(rt::Item* clip);
  void SetColor(rt::Item* clip, uint32_t color);

 private:
  void InitCheerOrFail();
  void loadCheerOrFail(bool verdict, rt::Clip* container, rt::Item* button, bool hasButton = true);
  // LoadMovie; `remember` says whether the completed load becomes tmpLoader.
  std::shared_ptr<rt::Holder> LoadInto(const std::string& path, rt::Clip* container,
                                       std::function<void(rt::Clip&)> completion, bool remember);
  void PlaySd(bool flag, const std::string& folder, const std::string& name, const std::string& kind);
  void StopChannel();
  std::shared_ptr<rt::Item> GetItemClass(rt::Item* source);

  static Common* instance_;
};

}  // namespace Velunto
