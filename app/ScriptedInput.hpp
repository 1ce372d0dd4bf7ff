#pragma once
// A scripted player for the game executable (`--input FILE`): at a frame or a time, press, hold or release a
// key or a HUD control, click a named UI object or a point, set the simulated wall clock, give the
// simulated ad service its answer, or quit. A developer setting, so that a run can be replayed.
//
//   {"steps": [
//     {"frame": 30, "click": "PlayButton"},          // the first active object of that name, when there
//     {"time": 2.5, "hold": "RightArrow"},           // seconds of the run (unscaled)
//     {"frame": 400, "release": "RightArrow"},
//     {"frame": 410, "press": "Escape"},             // down, and up the next frame
//     {"frame": 420, "control": "go", "action": "hold"},
//     {"frame": 5, "clickAt": [640, 360]},           // pixels from the top left
//     {"frame": 0, "clock": "2026-12-24T09:00:00Z"},
//     {"frame": 0, "ads": "watched"},                // how ads answer from then on: watched, skipped,
//                                                    // unavailable or failing; "offers": the publisher's
//                                                    // cross-promotion and offerwall are there
//     {"frame": 880, "report": "Coins Counter/Amount"}, // the text the object shows, to the event log
//     {"frame": 900, "quit": true},
//     {"frame": 0, "when": "GoButton", "hold": "RightArrow"}, // once that object is there and active
//     {"frame": 50, "touch": 1, "on": "Go Zone", "action": "down"}, // finger 1..19 down on an object's
//     {"frame": 60, "touch": 2, "at": [900, 500], "action": "down"}, // centre or at a point; "up" lifts it
//     {"frame": 70, "touch": 1, "action": "up"},                     // where it went down
//     {"frame": 80, "gamepad": "Action1", "action": "press"},  // a control of the simulated gamepad
//     {"frame": 90, "gamepad": "LeftStickRight", "value": 0.5, "action": "hold"}, // plugged in on first use
//     {"frame": 95, "accelerometer": [0.4, -0.9, 0]},  // the simulated device's acceleration, in g
//     {"frame": 99, "console": "open"},                // the developer console: its pages to the event log
//     {"frame": 99, "console": "Unlock stuff/Unlock all worlds"}, // or one of its commands run; "close"
//     {"frame": 120, "reportCar": true}                // the run's car (its bodies) to the event log
//   ]}
//
// A scripted run plays on the simulated phone: the game's ads go through the publisher's simulated SDK, which
// has a video loaded or not, and plays it to its end or not, as the "ads" steps say (none before the first).
//
// A click waits (up to 10 s) for its object to be there and active, then for a press at its middle to reach
// it and that middle to keep still: screens slide in and buttons pop in from nothing, and a press lands
// where the button is when it can take one (on one that keeps moving, after a second of it). An object name
// may be a path, "Won/Next": the first active "Next" inside the first active "Won".

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SceneObject;
class SimulatedInput;
}  // namespace engine

namespace app {

class ScriptedInput {
 public:
  // What the game provides for the steps that reach beyond the input devices.
  struct Hooks {
    // A HUD control ("go", "back", ...) pressed or let go; false when the game has no such control.
    std::function<bool(const std::string& control, bool down)> control;
    // The simulated wall clock set to an ISO 8601 UTC time; false when the text is no such time.
    std::function<bool(const std::string& isoTime)> setClock;
    // How the simulated ad service answers from now on; false for an answer it does not know.
    std::function<bool(const std::string& answer)> scriptAds;
    // Writes the text the named active object shows to the event log; false when there is no such text.
    std::function<bool(const std::string& object)> report;
    // "open" shows the developer console and writes its pages to the event log; "Group/Command" runs that
    // command (opening the console first); "close" closes it. False when there is no such command.
    std::function<bool(const std::string& what)> console;
    // Writes the current run's car to the event log; false without a run.
    std::function<bool()> car;
  };

  // The script of a file, or why it cannot be read (the file and the step named).
  static std::variant<ScriptedInput, std::string> load(const std::filesystem::path& file);
  static std::variant<ScriptedInput, std::string> parse(const nlohmann::json& root,
                                                        const std::string& source);

  // Runs the steps due at this frame (counted from 0) or by this time, before the frame is ticked.
  void update(engine::Engine& engine, engine::SimulatedInput& input, int frame, double seconds,
              int screenHeight, const Hooks& hooks);
  // The first active object of that name (or path) in the loaded scenes, or nullptr; and its centre on the
  // screen (pixels from the bottom left) when it is a UI object.
  static engine::SceneObject* findActiveObject(engine::Engine& engine, const std::string& name);
  static std::optional<std::pair<float, float>> screenCentreOf(engine::SceneObject& object);

  // True when every step has run and no click is waiting.
  bool finished() const;
  // What could not be done (an unknown control, an object that never came), one line each.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  struct Step {
    int index = 0;
    std::optional<int> frame;
    std::optional<double> time;
    std::string when;  // an object that must be there and active first
    nlohmann::json body;
    bool done = false;
  };
  struct Pending {
    int frame;
    std::function<void()> run;
  };
  struct Click {
    int index;
    std::string name;
    int giveUpFrame;
    std::optional<std::pair<float, float>> seen;  // its centre on the screen last frame
    int stillFrames = 0;                          // frames its centre has kept still
    int readyFrames = 0;                          // frames a press at its middle would have reached it
  };

  // The step's error, or nothing when it was added to `script`.
  static std::optional<std::string> parseStep(const nlohmann::json& s, int index, const std::string& source,
                                              ScriptedInput& script);
  void run(const Step& step, engine::Engine& engine, engine::SimulatedInput& input, int frame,
           int screenHeight, const Hooks& hooks);
  void clickAt(engine::SimulatedInput& input, int frame, float x, float y);
  // Whether the click is made (or given up) this frame.
  bool clickWhenReady(Click& click, engine::Engine& engine, engine::SimulatedInput& input, int frame);

  std::vector<Step> steps_;
  std::vector<Pending> pending_;
  std::vector<Click> clicks_;
  std::vector<std::string> problems_;
  std::map<int, std::pair<float, float>> fingers_;  // where each scripted finger went down
  std::optional<int> gamepad_;                      // the simulated gamepad, once plugged in
};

}  // namespace app
