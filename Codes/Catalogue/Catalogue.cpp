/*
 * Holds the lesson list and turns it into JSON. The first call of Lessons() runs the 28 lesson
 * functions, and later calls return the same vector, which FindLesson indexes and CatalogueJson
 * walks. The ToJson overloads nest from lesson to screen to mechanics, check rule, items and
 * narration, so a new field in a spec reaches the export when it is added in the matching function
 * here.
 */
#include "Catalogue.h"

#include "LessonList.h"
#include "ScreenKinds.h"

namespace catalogue {

// The switch has no default, so a compiler that warns about unhandled enumerators points at a
// newly added kind. The last return covers a value outside the enumerators.
const char* KindName(CheckRule::Kind kind) {
  switch (kind) {
    case CheckRule::Kind::Unwired: return "unwired";
    case CheckRule::Kind::Nothing: return "nothing";
    case CheckRule::Kind::Single: return "single";
    case CheckRule::Kind::AnyOf: return "anyOf";
    case CheckRule::Kind::AllOf: return "allOf";
    case CheckRule::Kind::Own: return "own";
  }
  return "unwired";
}

// rfind with position 0 can match just at the start of the name, so "game1" counts and "mygame"
// does not.
int LessonSpec::GameCount() const {
  int n = 0;
  for (const ScreenSpec& s : screens)
    if (s.movie.rfind("game", 0) == 0) ++n;
  return n;
}

std::string LessonSpec::MenuIntro() const {
  return "Lesson " + std::to_string(lesson) + ". " + title + ". Pick a picture to start.";
}

// The first screen with this movie wins. The pointer refers into this lesson's own screens vector,
// so changing that vector or destroying the lesson invalidates it.
const ScreenSpec* LessonSpec::Screen(const std::string& movie) const {
  for (const ScreenSpec& s : screens)
    if (s.movie == movie) return &s;
  return nullptr;
}

const std::vector<LessonSpec>& Lessons() {
  static const std::vector<LessonSpec> lessons = {
      Lesson01(), Lesson02(), Lesson03(), Lesson04(), Lesson05(), Lesson06(), Lesson07(),
      Lesson08(), Lesson09(), Lesson10(), Lesson11(), Lesson12(), Lesson13(), Lesson14(),
      Lesson15(), Lesson16(), Lesson17(), Lesson18(), Lesson19(), Lesson20(), Lesson21(),
      Lesson22(), Lesson23(), Lesson24(), Lesson25(), Lesson26(), Lesson27(), Lesson28(),
  };
  return lessons;
}

// The position in the list stands for the lesson number: 1 gives index 0 and 28 gives index 27,
// while 0 and 29 give null. Reordering the list in Lessons() would therefore return the wrong
// lesson.
const LessonSpec* FindLesson(int lesson) {
  const auto& all = Lessons();
  if (lesson < 1 || lesson > static_cast<int>(all.size())) return nullptr;
  return &all[static_cast<size_t>(lesson - 1)];
}

namespace {

// An empty prev or next label becomes JSON null rather than an empty string.
Value Label(const std::string& s) { return s.empty() ? Value(nullptr) : Value(s); }

// The "calls" key is left out when there are none, and "rule" and "params" appear for Own alone,
// so a reader of the export must treat these keys as optional.
Value CheckJson(const CheckRule& c) {
  Value j = Value::object();
  j["kind"] = KindName(c.kind);
  if (!c.calls.empty()) {
    j["calls"] = Value::array();
    for (const CheckCall& call : c.calls)
      j["calls"].push_back({{"mechanic", call.mechanic}, {"op", call.op}, {"answer", call.answer}});
  }
  if (c.kind == CheckRule::Kind::Own) {
    j["rule"] = c.rule;
    j["params"] = c.params;
  }
  return j;
}

}  // namespace

// Sound file names are derived from the screen's label, not stored: sound 3 of a screen labelled
// "X" is listed as "X_Sd3.mp3" and its introduction as "X_Intro.mp3".
Value ToJson(const ScreenSpec& s) {
  Value j = Value::object();
  j["movie"] = s.movie;
  j["class"] = s.cls;
  j["form"] = s.form;
  j["label"] = s.label;
  j["title"] = s.title;
  j["prev"] = Label(s.prev);
  j["next"] = Label(s.next);
  j["buttons"] = s.buttons;
  j["inert"] = s.inert;
  j["mechanics"] = Value::array();
  for (const MechanicSpec& m : s.mechanics)
    j["mechanics"].push_back({{"class", m.cls}, {"field", m.field}, {"init", m.init}, {"args", ArgsJson(m)}});
  j["check"] = CheckJson(s.check);
  j["items"] = Value::array();
  for (const ItemSpec& i : s.items) j["items"].push_back({{"name", i.name}, {"shows", Describe(i.picture)}});
  j["shows"] = s.shows;
  j["asks"] = s.asks;
  Value n = Value::object();
  n["intro"] = {{"file", s.label + "_Intro.mp3"}, {"text", s.narration.intro}};
  n["sounds"] = Value::array();
  for (const SoundSpec& sd : s.narration.sounds)
    n["sounds"].push_back({{"number", sd.number},
                           {"file", s.label + "_Sd" + std::to_string(sd.number) + ".mp3"},
                           {"text", sd.text}});
  j["narration"] = n;
  return j;
}

Value ToJson(const LessonSpec& l) {
  Value j = Value::object();
  j["lesson"] = l.lesson;
  j["folder"] = LessonFolder(l.lesson);
  j["title"] = l.title;
  j["topic"] = l.topic;
  j["objectives"] = l.objectives;
  j["screens"] = Value::array();
  for (const ScreenSpec& s : l.screens) j["screens"].push_back(ToJson(s));
  return j;
}

std::string CatalogueJson(int indent) {
  Value all = Value::array();
  for (const LessonSpec& l : Lessons()) all.push_back(ToJson(l));
  return all.dump(indent);
}

}  // namespace catalogue
