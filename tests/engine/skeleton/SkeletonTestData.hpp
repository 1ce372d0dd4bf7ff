/*
 * Supplies the skeleton tests with one rig, either as JSON to alter or as loaded data. Tests of
 * bad or unusual input change the JSON and load it themselves; the others take the finished data,
 * which is built from that same JSON on each call, so no test sees another's changes. The expected
 * numbers in the tests are worked out from the positions, keys and durations written here, so a
 * change to the rig has to be carried over to them.
 */
#pragma once
// A small rig for the skeleton tests: root -> arm -> hand, one slot per bone.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/log/LogCapture.hpp"
#include "engine/skeleton/SkeletonData.hpp"

namespace engine::testing {

// Returned by value, so a caller may edit its copy freely. Tests reach into it by position
// (bones[1] is "arm", animations[0] is "wave", animations[3] is "step"), so new entries belong at
// the end of their lists.
inline nlohmann::json armRigJson() {
  return nlohmann::json::parse(R"({
    "kind": "asset", "type": "SkeletonData",
    "bones": [
      {"name": "root"},
      {"name": "arm", "parent": "root", "length": 1, "x": 1},
      {"name": "hand", "parent": "arm", "length": 0.5, "x": 1}
    ],
    "slots": [
      {"name": "body", "bone": "root", "attachment": "body"},
      {"name": "arm", "bone": "arm", "attachment": "arm", "color": [1, 0.5, 0.5, 1], "darkColor": [0.1, 0.2, 0.3]},
      {"name": "hand", "bone": "hand", "attachment": "hand"},
      {"name": "glove", "bone": "hand", "attachment": "glove"}
    ],
    "skins": [
      {"name": "default", "attachments": [
        {"slot": "body", "name": "body", "sprite": "body", "width": 1, "height": 1},
        {"slot": "arm", "name": "arm", "sprite": "arm", "x": 0.5, "width": 1, "height": 0.3},
        {"slot": "hand", "name": "hand", "sprite": "hand", "width": 0.4, "height": 0.4},
        {"slot": "hand", "name": "fist", "sprite": "body", "width": 0.3, "height": 0.3}
      ]},
      {"name": "gloved", "attachments": [
        {"slot": "hand", "name": "hand", "sprite": "arm", "width": 0.5, "height": 0.5},
        {"slot": "glove", "name": "glove", "sprite": "arm", "width": 0.5, "height": 0.5}
      ]}
    ],
    "events": [{"name": "foot", "int": 7, "string": "left"}, {"name": "blink"}],
    "animations": [
      {"name": "wave",
       "bones": [
         {"bone": "root", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": 0}]},
         {"bone": "arm", "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90, "curve": "Stepped"},
                                    {"time": 1, "angle": 0}]},
         {"bone": "hand", "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 1}]}
       ],
       "slots": [
         {"slot": "arm", "color": [{"time": 0, "color": [1, 1, 1, 1], "dark": [0, 0, 0]},
                                   {"time": 1, "color": [0, 0, 1, 0.5], "dark": [1, 1, 1]}]},
         {"slot": "hand", "attachment": [{"time": 0.5, "name": "fist"}]}
       ]},
      {"name": "a", "duration": 1, "bones": [{"bone": "arm", "rotate": [{"time": 0, "angle": 0}]},
                              {"bone": "hand", "rotate": [{"time": 0, "angle": 30}]}]},
      {"name": "b", "duration": 1, "bones": [{"bone": "arm", "rotate": [{"time": 0, "angle": 90}]}]},
      {"name": "step", "duration": 1,
       "events": [{"time": 0, "name": "foot"}, {"time": 0.5, "name": "foot", "int": 2, "string": "right"}]},
      {"name": "jump", "duration": 0.5, "events": [{"time": 0.25, "name": "blink", "float": 1.5}]},
      {"name": "air", "duration": 1}
    ],
    "mixes": [{"from": "a", "to": "b", "duration": 0.4}],
    "defaultMix": 0.1
  })");
}

// Without sheets the attachments have no pictures (logged, and silenced here); posing does not need them.
inline std::shared_ptr<SkeletonData> armRig() {
  // Has to exist before the load, since it catches only what is logged during its lifetime.
  LogCapture quiet;
  DataReport report;
  auto data = SkeletonData::fromJson(armRigJson(), report, "ArmRig");
  // An ASSERT would not compile in a function that returns a value. A failed load is therefore
  // recorded against the calling test, and the pointer is returned all the same.
  EXPECT_TRUE(report.ok()) << report.text();
  return data;
}

}  // namespace engine::testing
