/*
 * Plays a JSON list of steps into the simulated input devices and the game's hooks, one update per
 * frame. Loading checks the steps in full and stops at the first bad one, so the code that runs
 * them reads their members without checking again. An update first runs the follow-ups left by
 * earlier frames, then the steps that have come due, then looks at the clicks still waiting for
 * their object. Steps and clicks share one queue of follow-ups, which is how a key or button goes
 * up in a later frame than it went down. What fails while running is noted as a problem, and the
 * script carries on.
 */
#include "app/ScriptedInput.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/InputControlType.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/SimulatedInput.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RaycastResult.hpp"
#include "engine/ui/RectTransform.hpp"

namespace app {

namespace {

// Counted from the frame the click step runs, not from when its object appears: a click step run
// at frame 30 gives up at frame 630.
constexpr int kClickPatienceFrames = 600;  // 10 s at 60 frames a second
// A click waits for a press at its button's middle to reach the button (one popping in from nothing has no
// inside; at least kPressableSize pixels across) and for that middle to keep still over kStillFramesToClick
// frames: moved no more than kStillPixels, or kStillShare of the button's size when that is more (a parent
// popping in carries it along; one growing or pulsing about its middle stays put; a slow drift of a large
// one still leaves the press and the release on it).
constexpr float kStillPixels = 0.5f;
constexpr float kStillShare = 0.02f;
// The first sighting has no earlier centre to compare with, so two still frames take three
// sightings.
constexpr int kStillFramesToClick = 2;
constexpr float kPressableSize = 2.0f;
// A button that keeps moving (it bobs or pulses) is pressed where it is after this long.
constexpr int kMovingPatienceFrames = 60;

// The members that make a step do something; "action", "on", "at", "value" and "when" only qualify
// them and are not listed. A new action needs its name here, or parseStep counts no action and
// refuses the step, and a branch in run, which passes over a name it does not know.
const char* const kActions[] = {"press",   "hold",    "release",       "control", "click",
                                "clickAt", "clock",   "ads",           "report",  "quit",
                                "touch",   "gamepad", "accelerometer", "console", "reportCar"};

// Indexes count from 0 and messages from 1, so index 0 reads "step 1".
std::string where(const std::string& source, int index) {
  return source + ": step " + std::to_string(index + 1);
}

// Depth first, the object before its children and the children in order. An inactive object ends
// the search of its whole branch, since nothing below it can be active in the hierarchy.
engine::SceneObject* findActive(engine::SceneObject& o, const std::string& name) {
  if (!o.activeInHierarchy()) return nullptr;
  if (o.name() == name) return &o;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    if (auto* hit = findActive(o.child(i), name)) return hit;
  }
  return nullptr;
}

// Declared ahead because the path search below calls it before its definition.
engine::SceneObject* findActiveByName(engine::Engine& engine, const std::string& name);

// "A/B/C": the first active C inside the first active B inside the first active A.
engine::SceneObject* findActive(engine::Engine& engine, const std::string& path) {
  // For "Won/Next", `from` is 3 and the first lookup is "Won"; the loop then takes "Next", finds
  // no further slash and ends. For a plain name `from` is npos, so substr gives the whole name and
  // the loop does not run.
  std::size_t from = path.find('/');
  engine::SceneObject* o = findActiveByName(engine, path.substr(0, from));
  while (o != nullptr && from != std::string::npos) {
    const std::size_t next = path.find('/', from + 1);
    const std::string part =
        path.substr(from + 1, next == std::string::npos ? std::string::npos : next - from - 1);
    engine::SceneObject* inner = nullptr;
    // The search starts at the children, so that "A/A" means a second A inside the first. It goes
    // to any depth, so a path may leave out the levels between. There is no going back: when the
    // first active A holds no B, the result is nullptr even if another A has one.
    for (std::size_t i = 0; i < o->childCount() && inner == nullptr; ++i)
      inner = findActive(o->child(i), part);
    o = inner;
    from = next;
  }
  return o;
}

// The loaded scenes are searched in their order and the kept objects last, so an object in a
// loaded scene wins over a kept one of the same name.
engine::SceneObject* findActiveByName(engine::Engine& engine, const std::string& name) {
  auto& scenes = engine.scenes();
  for (std::size_t s = 0; s < scenes.sceneCount(); ++s) {
    auto& scene = scenes.sceneAt(s);
    for (std::size_t r = 0; r < scene.rootCount(); ++r) {
      if (auto* hit = findActive(scene.root(r), name)) return hit;
    }
  }
  // The objects kept over scene loads (the menus among them).
  auto& kept = scenes.survivorsScene();
  for (std::size_t r = 0; r < kept.rootCount(); ++r) {
    if (auto* hit = findActive(kept.root(r), name)) return hit;
  }
  return nullptr;
}

}  // namespace

engine::SceneObject* ScriptedInput::findActiveObject(engine::Engine& engine, const std::string& name) {
  return findActive(engine, name);
}

// Corners 0 and 2 lie across from each other, so their midpoint is the middle even of a rotated
// rect. The corners are used as screen pixels as they stand, with no camera projection.
std::optional<std::pair<float, float>> ScriptedInput::screenCentreOf(engine::SceneObject& object) {
  auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform());
  if (rect == nullptr) return std::nullopt;
  const auto corners = rect->worldCorners();
  return std::make_pair((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
}

namespace {

// The object's rectangle on the screen (left, bottom, right, top), or nothing when it is not a UI object.
std::optional<std::array<float, 4>> screenBoxOf(engine::SceneObject& object) {
  auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform());
  if (rect == nullptr) return std::nullopt;
  // Starting from infinities lets the first corner set all four sides. Taking the smallest and
  // largest over the corners gives an upright box around a rotated or mirrored rect too, whatever
  // order the corners come in.
  std::array<float, 4> box{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const auto& c : rect->worldCorners()) {
    box[0] = std::min(box[0], c.x);
    box[1] = std::min(box[1], c.y);
    box[2] = std::max(box[2], c.x);
    box[3] = std::max(box[3], c.y);
  }
  return box;
}

// Whether a press at the object's middle would reach it: the first UI graphic there is the object or one
// inside it, or one around it while the object has a size (a label in its button). Whether it has a size,
// when there is no UI.
bool pressable(engine::SceneObject& object) {
  const auto box = screenBoxOf(object);
  if (!box) return false;
  // Both sides must reach the minimum: a box of 40 by 1 pixels does not count as sized.
  const bool sized = (*box)[2] - (*box)[0] >= kPressableSize && (*box)[3] - (*box)[1] >= kPressableSize;
  const auto* events = engine::EventSystem::current();
  if (events == nullptr) return sized;
  const auto centre = ScriptedInput::screenCentreOf(object);
  std::vector<engine::RaycastResult> hits;
  events->raycastAll({centre->first, centre->second}, hits);
  // Only the first valid hit decides, as it is the one a press would land on; what lies beneath it
  // is not looked at.
  for (const auto& h : hits) {
    if (!h.isValid()) continue;
    const auto& hit = h.object()->transform();
    // The size matters only for the second case. A button still scaled to nothing lets the ray
    // through to the panel around it, and without the check that panel would count as reaching the
    // button.
    return hit.isChildOf(object.transform()) || (sized && object.transform().isChildOf(hit));
  }
  return false;
}

}  // namespace

std::variant<ScriptedInput, std::string> ScriptedInput::load(const std::filesystem::path& file) {
  const std::string name = "the input script \"" + file.string() + "\"";
  // With an error code a missing path does not throw; it falls through to the open below and is
  // reported there.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return name + " is a folder";
  std::ifstream in(file, std::ios::binary);
  if (!in) return name + " cannot be read";
  nlohmann::json root;
  try {
    in >> root;
  } catch (const std::exception& e) {
    return name + " is not JSON: " + e.what();
  }
  if (in.bad()) return name + " cannot be read";
  return parse(root, file.string());
}

std::variant<ScriptedInput, std::string> ScriptedInput::parse(const nlohmann::json& root,
                                                              const std::string& source) {
  // An empty list of steps is accepted and gives a script that is finished at once. Other members
  // of the root are ignored.
  if (!root.is_object() || !root.contains("steps") || !root["steps"].is_array()) {
    return source + ": expected {\"steps\": [...]}";
  }
  ScriptedInput script;
  int index = 0;
  // Every member is checked below before it is read; a slip there is still this step's error, not a crash.
  try {
    for (const auto& s : root["steps"]) {
      auto problem = parseStep(s, index, source, script);
      if (problem) return *problem;
      ++index;
    }
  } catch (const std::exception& e) {
    // `index` moves on only after a step is accepted, so here it still names the step that threw.
    return where(source, index) + ": " + e.what();
  }
  return script;
}

// Adds the step only after every check has passed, so a refused one leaves `script` as it was.
// Steps stay in the order of the file; they are not sorted by frame or time.
std::optional<std::string> ScriptedInput::parseStep(const nlohmann::json& s, int index,
                                                    const std::string& source, ScriptedInput& script) {
  {
    Step step;
    step.index = index;
    if (!s.is_object()) return where(source, index) + ": not an object";
    if (s.contains("frame")) {
      // Read as long long, so that a number such as 3000000000 is refused by the range check
      // before the value is narrowed to int. When a step has both "frame" and "time", "frame" is
      // used and "time" is not looked at.
      if (!s["frame"].is_number_integer() || s["frame"].get<long long>() < 0 ||
          s["frame"].get<long long>() > 100000000) {
        return where(source, index) + ": \"frame\" must be a whole number from 0";
      }
      step.frame = s["frame"].get<int>();
    } else if (s.contains("time")) {
      if (!s["time"].is_number() || !std::isfinite(s["time"].get<double>()) || s["time"].get<double>() < 0) {
        return where(source, index) + ": \"time\" must be a number of seconds from 0";
      }
      step.time = s["time"].get<double>();
    } else {
      return where(source, index) + ": needs \"frame\" or \"time\"";
    }
    if (s.contains("when")) {
      if (!s["when"].is_string()) return where(source, index) + ": \"when\" needs an object name";
      step.when = s["when"].get<std::string>();
    }
    int actions = 0;
    // A step with both "press" and "hold" counts 2 and one with only "frame" counts 0; both are
    // refused. With exactly one action, the order of the branches in run does not matter.
    for (const char* a : kActions) actions += s.contains(a) ? 1 : 0;
    if (actions != 1)
      return where(source, index) +
             ": needs exactly one action (press, hold, release, control, click, clickAt, clock, ads, report, "
             "quit, touch, gamepad, accelerometer, console, reportCar)";
    // The names are resolved here once as a check, which lets run dereference the result of
    // keyCodeFromName directly.
    for (const char* k : {"press", "hold", "release"}) {
      if (s.contains(k) && (!s[k].is_string() || !engine::keyCodeFromName(s[k].get<std::string>()))) {
        return where(source, index) + ": \"" + k + "\" needs a key name such as \"RightArrow\"";
      }
    }
    // Must come before the blocks below: they read "action" as a string with value(), which throws
    // when the member has another type.
    if (s.contains("action") && (!(s.contains("control") || s.contains("touch") || s.contains("gamepad")) ||
                                 !s["action"].is_string())) {
      return where(source, index) + ": \"action\" goes with \"control\", \"touch\" or \"gamepad\"";
    }
    if (s.contains("touch")) {
      // Unlike "control" and "gamepad", a touch has no default action: a missing one becomes empty
      // text and is refused.
      const std::string action = s.value("action", "");
      if (!s["touch"].is_number_integer() || s["touch"].get<long long>() < 1 ||
          s["touch"].get<long long>() > 19 || (action != "down" && action != "up")) {
        return where(source, index) + ": \"touch\" needs a finger from 1 to 19 and an action of down or up";
      }
      if (action == "down" && !((s.contains("on") && s["on"].is_string()) ||
                                (s.contains("at") && s["at"].is_array() && s["at"].size() == 2 &&
                                 s["at"][0].is_number() && s["at"][1].is_number()))) {
        return where(source, index) + ": a finger goes down \"on\" an object or \"at\" [x, y]";
      }
    }
    if (s.contains("gamepad")) {
      // A missing action means "press", the same default run uses, so the two must be changed
      // together.
      const std::string action = s.value("action", "press");
      if (!s["gamepad"].is_string() || !engine::inputControlFromName(s["gamepad"].get<std::string>()) ||
          (action != "press" && action != "hold" && action != "release") ||
          (s.contains("value") &&
           !(s["value"].is_number() && s["value"].get<double>() >= 0 && s["value"].get<double>() <= 1))) {
        return where(source, index) +
               ": \"gamepad\" needs a control such as \"Action1\", an action of press, hold or release and "
               "a value from 0 to 1";
      }
    }
    if (s.contains("accelerometer") &&
        !(s["accelerometer"].is_array() && s["accelerometer"].size() == 3 &&
          s["accelerometer"][0].is_number() && s["accelerometer"][1].is_number() &&
          s["accelerometer"][2].is_number())) {
      return where(source, index) + ": \"accelerometer\" needs [x, y, z] in g";
    }
    if (s.contains("console") && !s["console"].is_string())
      return where(source, index) + ": \"console\" needs \"open\" or \"Group/Command\"";
    if (s.contains("control")) {
      const std::string action = s.value("action", "press");
      if (!s["control"].is_string() || (action != "press" && action != "hold" && action != "release")) {
        return where(source, index) + ": \"control\" needs a name and an action of press, hold or release";
      }
    }
    if (s.contains("click") && !s["click"].is_string())
      return where(source, index) + ": \"click\" needs an object name";
    if (s.contains("clickAt") && !(s["clickAt"].is_array() && s["clickAt"].size() == 2 &&
                                   s["clickAt"][0].is_number() && s["clickAt"][1].is_number())) {
      return where(source, index) + ": \"clickAt\" needs [x, y]";
    }
    if (s.contains("clock") && !s["clock"].is_string())
      return where(source, index) + ": \"clock\" needs an ISO time";
    // Only the type is checked here. Whether the answer is a known one is for the hook to say when
    // the step runs, and a refusal then becomes a problem rather than a load error; clock times,
    // console commands and HUD controls work the same way.
    if (s.contains("ads") && !s["ads"].is_string()) {
      return where(source, index) + ": \"ads\" needs an answer: watched, skipped, unavailable or failing";
    }
    if (s.contains("report") && !s["report"].is_string())
      return where(source, index) + ": \"report\" needs an object name";
    // The whole JSON object is kept, since run reads the action and its details from it later.
    step.body = s;
    script.steps_.push_back(std::move(step));
  }
  return std::nullopt;
}

// Spreads a click over three frames: at frame 5 the mouse moves, at 6 the button goes down, at 7
// it comes up, so each change has a frame of its own. `y` counts from the bottom. The follow-ups
// hold `input` by reference, so it must outlive them.
void ScriptedInput::clickAt(engine::SimulatedInput& input, int frame, float x, float y) {
  input.moveMouse({x, y});
  pending_.push_back({frame + 1, [&input] { input.mouseButtonDown(0); }});
  pending_.push_back({frame + 2, [&input] { input.mouseButtonUp(0); }});
}

void ScriptedInput::run(const Step& step, engine::Engine& engine, engine::SimulatedInput& input, int frame,
                        int screenHeight, const Hooks& hooks) {
  const auto& s = step.body;
  const std::string at = "step " + std::to_string(step.index + 1);
  if (s.contains("press")) {
    const auto key = *engine::keyCodeFromName(s["press"].get<std::string>());
    input.keyDown(key);
    // The key goes up at the start of the next frame's update, so the game has one whole frame in
    // which it is down.
    pending_.push_back({frame + 1, [&input, key] { input.keyUp(key); }});
  } else if (s.contains("hold")) {
    // No follow-up is queued: the key stays down until a "release" step, and finished() does not
    // wait for one.
    input.keyDown(*engine::keyCodeFromName(s["hold"].get<std::string>()));
  } else if (s.contains("release")) {
    input.keyUp(*engine::keyCodeFromName(s["release"].get<std::string>()));
  } else if (s.contains("control")) {
    const std::string name = s["control"].get<std::string>();
    const std::string action = s.value("action", "press");
    // The hook is copied because `hooks` is only borrowed for this call while the release runs a
    // frame later. The copy of `this` means the script object must stay where it is until that
    // follow-up has run.
    auto send = [this, control = hooks.control, name, at](bool down) {
      if (!control || !control(name, down)) problems_.push_back(at + ": no HUD control \"" + name + "\"");
    };
    if (action == "release") {
      send(false);
    } else {
      send(true);
      if (action == "press") pending_.push_back({frame + 1, [send] { send(false); }});
    }
  } else if (s.contains("click")) {
    // Only queued here. The same update goes through the waiting clicks after the steps, so the
    // object gets its first look in this very frame.
    clicks_.push_back({step.index, s["click"].get<std::string>(), frame + kClickPatienceFrames, {}, 0, 0});
  } else if (s.contains("clickAt")) {
    const float x = s["clickAt"][0].get<float>();
    const float y = s["clickAt"][1].get<float>();
    // Scripts count y from the top and the input from the bottom: on a screen 720 pixels high, y
    // 100 becomes 620.
    clickAt(input, frame, x, static_cast<float>(screenHeight) - y);
  } else if (s.contains("clock")) {
    // A hook that was not provided counts the same as one that refuses, here and in the other
    // steps that use hooks.
    if (!hooks.setClock || !hooks.setClock(s["clock"].get<std::string>())) {
      problems_.push_back(at + ": the clock cannot be set to \"" + s["clock"].get<std::string>() + "\"");
    }
  } else if (s.contains("ads")) {
    const std::string answer = s["ads"].get<std::string>();
    if (!hooks.scriptAds || !hooks.scriptAds(answer)) {
      problems_.push_back(at + ": the ad service cannot answer \"" + answer + "\"");
    }
  } else if (s.contains("report")) {
    const std::string name = s["report"].get<std::string>();
    if (!hooks.report || !hooks.report(name)) problems_.push_back(at + ": no active text \"" + name + "\"");
  } else if (s.contains("quit")) {
    engine.requestQuit();
  } else if (s.contains("touch")) {
    const int finger = s["touch"].get<int>();
    if (s["action"] == "up") {
      // A finger is lifted at the point stored when it went down, so an "up" step needs no
      // position. Without a stored point there is nothing to end, and the step is noted as a
      // problem.
      const auto was = fingers_.find(finger);
      if (was == fingers_.end()) {
        problems_.push_back(at + ": finger " + std::to_string(finger) + " is not down");
        return;
      }
      input.touchEnd(finger, {was->second.first, was->second.second});
      fingers_.erase(was);
      return;
    }
    std::optional<std::pair<float, float>> point;
    if (s.contains("at")) {
      point =
          std::make_pair(s["at"][0].get<float>(), static_cast<float>(screenHeight) - s["at"][1].get<float>());
    } else if (auto* o = findActive(engine, s["on"].get<std::string>())) {
      // The object is looked up once, in this frame; unlike a click, a touch does not wait for it.
      // A step that must wait can name the object in "when". The centre already counts from the
      // bottom and is not flipped.
      point = screenCentreOf(*o);
    }
    // Reached only by way of "on", as "at" has always set a point; that is why the message can
    // read "on". The object is either not active or not a UI object.
    if (!point) {
      problems_.push_back(at + ": no active UI object \"" + s["on"].get<std::string>() + "\"");
      return;
    }
    // A finger put down again while still down is lifted first at its old point, so the device
    // does not get two touches begun for one finger.
    if (const auto was = fingers_.find(finger); was != fingers_.end())
      input.touchEnd(finger, {was->second.first, was->second.second});
    input.touchBegin(finger, {point->first, point->second});
    fingers_[finger] = *point;
  } else if (s.contains("gamepad")) {
    // The pad is attached by the first gamepad step, whatever its action, and its id is kept so
    // that later steps drive the same pad.
    if (!gamepad_) gamepad_ = input.attachGamepad();
    const auto control = *engine::inputControlFromName(s["gamepad"].get<std::string>());
    const std::string action = s.value("action", "press");
    const float value = s.value("value", 1.0f);
    const int pad = *gamepad_;
    if (action == "release") {
      input.releaseControl(pad, control);
    } else {
      input.setControl(pad, control, value);
      if (action == "press")
        pending_.push_back({frame + 1, [&input, pad, control] { input.releaseControl(pad, control); }});
    }
  } else if (s.contains("accelerometer")) {
    const auto& a = s["accelerometer"];
    input.setAcceleration({a[0].get<float>(), a[1].get<float>(), a[2].get<float>()});
  } else if (s.contains("console")) {
    const std::string what = s["console"].get<std::string>();
    if (!hooks.console || !hooks.console(what))
      problems_.push_back(at + ": no console command \"" + what + "\"");
  } else if (s.contains("reportCar")) {
    if (!hooks.car || !hooks.car()) problems_.push_back(at + ": no car to report");
  }
}

void ScriptedInput::update(engine::Engine& engine, engine::SimulatedInput& input, int frame, double seconds,
                           int screenHeight, const Hooks& hooks) {
  // Follow-ups first (a key let go, a button released), so that a new step at this frame comes after.
  for (std::size_t i = 0; i < pending_.size();) {
    // Compared with <= rather than ==, so a follow-up still runs when a frame number is skipped.
    if (pending_[i].frame <= frame) {
      // Moved out before the erase, which destroys the entry. The next entry then slides into
      // place `i`, so the index stays; entries due together run in the order they were queued.
      auto run = std::move(pending_[i].run);
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
      run();
    } else {
      ++i;
    }
  }
  for (auto& step : steps_) {
    if (step.done) continue;
    // The frame or time is the earliest moment, not the only one: a step that is late still runs,
    // and several due at once run in file order.
    const bool due = step.frame ? *step.frame <= frame : *step.time <= seconds;
    // A step whose "when" object is not there is tried again every frame, without a time limit,
    // and does not hold back the steps after it.
    if (!due || (!step.when.empty() && findActive(engine, step.when) == nullptr)) continue;
    // Marked before it runs, so a step that fails is noted once and not tried again.
    step.done = true;
    run(step, engine, input, frame, screenHeight, hooks);
  }
  for (std::size_t i = 0; i < clicks_.size();) {
    if (clickWhenReady(clicks_[i], engine, input, frame)) {
      clicks_.erase(clicks_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// For a button at rest and reachable, first seen at frame 10: the centre counts as still at 11 and
// 12, the mouse moves there at 12, the button goes down at 13 and up at 14. Returning true takes
// the click off the waiting list, whether it was made or given up.
bool ScriptedInput::clickWhenReady(Click& c, engine::Engine& engine, engine::SimulatedInput& input,
                                   int frame) {
  const std::string at = "step " + std::to_string(c.index + 1);
  auto* o = findActive(engine, c.name);
  if (o == nullptr) {
    // Forgets the old centre, so an object that goes away and comes back must prove itself still
    // from the start.
    c.seen.reset();
    c.stillFrames = c.readyFrames = 0;
    if (frame < c.giveUpFrame) return false;
    problems_.push_back(at + ": no active object \"" + c.name + "\" came");
    return true;
  }
  // Waiting would not help here, so the click is given up at once. Past this point the centre and
  // the box both have a value.
  if (!screenBoxOf(*o)) {
    problems_.push_back(at + ": \"" + c.name + "\" is not a UI object");
    return true;
  }
  const auto centre = screenCentreOf(*o);
  const auto box = *screenBoxOf(*o);
  // The shorter side sets the allowance: a button of 200 by 80 pixels may move 1.6 pixels a frame,
  // while one 20 pixels high would get 0.4 and so falls back to 0.5. The fixed value rules below
  // 25 pixels.
  const float slack = std::max(kStillPixels, kStillShare * std::min(box[2] - box[0], box[3] - box[1]));
  const bool still = c.seen && std::fabs(centre->first - c.seen->first) <= slack &&
                     std::fabs(centre->second - c.seen->second) <= slack;
  // Replaced every frame, so movement is measured from one frame to the next and not from where
  // the object was first seen.
  c.seen = centre;
  c.stillFrames = still ? c.stillFrames + 1 : 0;
  // Counts frames in a row: a single frame in which something covers the middle starts it again
  // from 0.
  c.readyFrames = pressable(*o) ? c.readyFrames + 1 : 0;
  if (c.readyFrames == 0) {
    if (frame < c.giveUpFrame) return false;
    problems_.push_back(at + ": \"" + c.name + "\" could never be pressed at its middle");
    return true;
  }
  // Waits only while all three hold. A button that never keeps still is pressed on its 61st
  // reachable frame in a row, and at the give-up frame a reachable one is pressed rather than
  // reported.
  if (c.stillFrames < kStillFramesToClick && c.readyFrames <= kMovingPatienceFrames && frame < c.giveUpFrame)
    return false;
  input.moveMouse({centre->first, centre->second});
  // Aimed again as the button goes down, at where the button is then (one still moving has moved on).
  pending_.push_back({frame + 1, [&input, &engine, name = c.name] {
                        // Looked up again by name, because the object may be gone a frame later.
                        // The name is a copy, since the Click itself is erased once this method
                        // returns true. If the object is gone or covered, the button still goes
                        // down at the point aimed at before.
                        auto* now = findActive(engine, name);
                        if (now != nullptr && pressable(*now)) {
                          const auto centre = screenCentreOf(*now);
                          input.moveMouse({centre->first, centre->second});
                        }
                        input.mouseButtonDown(0);
                      }});
  pending_.push_back({frame + 2, [&input] { input.mouseButtonUp(0); }});
  return true;
}

// A step still waiting for its "when" object keeps this false, and so does a key or button yet to
// be let go by a follow-up. Keys and fingers that are merely held do not count.
bool ScriptedInput::finished() const {
  for (const auto& s : steps_) {
    if (!s.done) return false;
  }
  return pending_.empty() && clicks_.empty();
}

}  // namespace app
