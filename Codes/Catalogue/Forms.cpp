#include "Forms.h"

#include <map>
#include <stdexcept>

namespace catalogue::build {

namespace {

struct OwnForm {
  std::vector<std::string> items;
  int sounds;
  bool intro;
};

std::vector<std::string> Seq(const std::string& prefix, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const std::map<std::string, OwnForm>& OwnForms() {
  static const std::map<std::string, OwnForm> forms = {
      {"two play buttons", {Join({Seq("btnT", 2), Seq("mc", 2)}), 0, true}},
      {"two play buttons with sound", {Join({Seq("btn", 2), Seq("mc", 2)}), 2, true}},
      {"one play button", {{"btn", "mc"}, 0, true}},
      {"three toggles", {Join({Seq("btn", 3), Seq("mc", 3)}), 0, true}},
      {"three self-toggles", {Join({Seq("btnT", 3), Seq("btn", 3)}), 0, true}},
      {"frame selector with sound", {Join({Seq("btn", 4), {"mc"}}), 4, true}},
      {"frame selector", {Join({Seq("btn", 5), {"mc"}}), 0, false}},
      {"two-frame selector", {Join({Seq("btnT", 2), {"mc"}}), 0, true}},
      {"steps in order", {Join({Seq("btnT", 3), {"mc"}}), 3, true}},
      {"reveal", {{"btn0", "mc"}, 0, true}},
      {"progressive reveal", {Join({Seq("btn", 5), Seq("mc", 5)}), 5, true}},
      {"two states", {{"btn0", "btn1", "words1", "words2", "btn_qiao", "btn_bei"}, 2, true}},
      {"show and play", {Join({Seq("btn", 3), {"mc0", "mc"}}), 3, true}},
      {"equation and animation", {Join({Seq("btnT", 2), {"equation", "mc"}}), 2, true}},
      {"three animations and a picture", {Join({Seq("btn", 3), Seq("mc", 4)}), 3, true}},
      {"two animations and an equation switch", {Join({Seq("btnT", 2), {"equation", "mc0", "mc1"}}), 1, true}},
      {"two linked animations", {Join({Seq("btnT", 2), {"mc0", "mc"}}), 2, true}},
      {"labelled segments", {Join({Seq("btn", 4), {"mc"}}), 0, true}},
      {"exchanging animations", {Join({Seq("btn", 3), Seq("mc", 3)}), 3, true}},
  };
  return forms;
}

std::vector<ItemSpec> Named(const std::vector<std::string>& names, const Texts& shows) {
  if (names.size() != shows.size()) throw std::logic_error("one picture per item");
  std::vector<ItemSpec> out;
  for (size_t i = 0; i < names.size(); ++i) out.push_back({names[i], shows[i]});
  return out;
}

std::vector<SoundSpec> Sounds(const Texts& texts) {
  std::vector<SoundSpec> out;
  for (size_t i = 0; i < texts.size(); ++i) out.push_back({static_cast<int>(i) + 1, texts[i]});
  return out;
}

}  // namespace

ScreenSpec PlainScene(const ScreenText& text) { return NoRestart(Screen("plain scene", {}, Unwired(), text)); }

ScreenSpec InertScene(const ScreenText& text) {
  return Inert(NoRestart(Screen("plain scene with inert buttons", {}, Unwired(), text)),
               {"btnCheck", "btnNext", "btnRestart"});
}

ScreenSpec FreeArrangementScene(const ScreenText& text, const Texts& pieces) {
  return Screen("free arrangement", {FreeNoCopy({.btnCount = 21, .rotateTri = 15})}, Unwired(), text,
                Pictures("btn", pieces), {Item("btnRotate", "rotate button")});
}

ScreenSpec TogglesScene(const ScreenText& text, const Texts& toggles, const Texts& revealed) {
  std::vector<ItemSpec> own = Pictures("btnT", toggles);
  for (const ItemSpec& i : Pictures("btn", revealed)) own.push_back(i);
  return Screen("two toggles", {}, Unwired(), text, {}, own);
}

ScreenSpec PagerScene(const ScreenText& text, const std::string& pages) {
  return NoRestart(Screen("picture pager", {}, Unwired(), text, {}, {Item("mc", pages)}));
}

ScreenSpec FourAnimationsScene(const ScreenText& text, const Texts& buttons, const std::string& sound) {
  std::vector<ItemSpec> own = Pictures("btnT", buttons);
  own.push_back(Item("mc", "animation with the frame labels lb_0 to lb_3"));
  ScreenSpec s = NoRestart(Screen("four labelled animations", {}, Unwired(), text, {}, own));
  s.narration.sounds = {{1, sound}};
  return s;
}

const std::vector<std::string>& ExploreForms() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, form] : OwnForms()) out.push_back(name);
    return out;
  }();
  return names;
}

std::vector<std::string> ExploreItems(const std::string& form) { return OwnForms().at(form).items; }
int ExploreSounds(const std::string& form) { return OwnForms().at(form).sounds; }

ScreenSpec ExploreOwn(const std::string& form, const ScreenText& text, const Texts& pictures, const Texts& sounds) {
  const OwnForm& f = OwnForms().at(form);
  if (static_cast<int>(sounds.size()) != f.sounds) throw std::logic_error("sound count of " + form);
  ScreenSpec s = Screen(form, {}, Unwired(), text, {}, Named(f.items, pictures));
  s.narration.sounds = Sounds(sounds);
  return f.intro ? s : NoIntro(s);
}

ScreenSpec ExplorePicture(const ScreenText& text, bool animated) {
  std::vector<ItemSpec> own;
  if (animated) own.push_back(Item("mc", "animated clip that plays by itself"));
  return Screen("picture only", {}, Unwired(), text, {}, own);
}

ScreenSpec BuildingScreen(const ScreenText& text, MechanicSpec tray, const Texts& pieces) {
  std::vector<ItemSpec> pics = Pictures("panelHost/btn", pieces);
  return Screen("building with copies", {std::move(tray)}, Unwired(), text, pics);
}

ScreenSpec FreeBoard(const ScreenText& text, const Texts& pieces) {
  return Screen("free board", {FreeNoCopy({.btnCount = 3, .rotateTri = 45})}, Unwired(), text, Pictures("btn", pieces),
                {Item("btnRotate", "rotate button")});
}

ScreenSpec DrawingGame(const ScreenText& text, int boardIndex) {
  return Screen("drawing", {Board({.boardIndex = boardIndex})}, Unwired(), text);
}

}  // namespace catalogue::build
