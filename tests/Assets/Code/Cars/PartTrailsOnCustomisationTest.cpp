// A part's UI trails: on the customisation screen each trail's object comes on and its recorded points drift
// at the trail's own world speed, so a standing car streams as if it drove; the other menus and a level
// leave the trails as the template has them. The trails are read from data under their stored names.

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Vendor/WrenLib/Components/Meshes/TrailDrawer.hpp"
#include "CarWorld.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/JsonFieldReader.hpp"

using namespace cars_test;

namespace {

struct PartWithTrail {
  explicit PartWithTrail(CarWorld& w) {
    auto& part = w.scene->createObject("Part");
    sprites = &part.addComponent<C::CarPartSprites>();
    auto& t = part.createChild("Trail");
    trail = &t.addComponent<com::quillbeam::WrenLib::Components::TrailDrawer>();
    t.setActive(false);
    C::CarPartSprites::UITrailData d;
    d._uiTrailWorldSpeed = {-20, 0, 0};
    d._trailDrawer = engine::Handle<com::quillbeam::WrenLib::Components::TrailDrawerBase>(*trail);
    sprites->_trailDrawerDatas.push_back(d);
  }
  C::CarPartSprites* sprites = nullptr;
  com::quillbeam::WrenLib::Components::TrailDrawer* trail = nullptr;
};

TEST(PartTrails, StreamOnlyOnTheCustomisationScreen) {
  {
    CarWorld w;
    PartWithTrail p(w);
    p.sprites->initUi();
    p.sprites->init();
    w.steps(5);
    EXPECT_FALSE(p.trail->sceneObject().activeSelf()) << "menus and levels leave the trail off";
  }
  CarWorld w;
  PartWithTrail p(w);
  p.sprites->customizationUiInit();
  EXPECT_TRUE(p.trail->sceneObject().activeSelf());
  w.steps(10);
  ASSERT_GE(p.trail->nodes().size(), 2u) << "the drifting points keep the trail growing";
  float leftmost = 0;
  for (const auto& n : p.trail->nodes()) leftmost = std::min(leftmost, n.position.x);
  EXPECT_LT(leftmost, -0.5f) << "the oldest point drifted left at 20 units a second";
}

TEST(PartTrails, ReadFromData) {
  C::CarPartSprites sprites;
  const nlohmann::json data = {
      {"_trailDrawerDatas", {{{"_uiTrailWorldSpeed", {-12, 1, 0}}, {"_trailDrawer", nullptr}}}}};
  engine::DataReport report;
  engine::JsonFieldReader(data, report, "part.json", "").read(sprites);
  EXPECT_TRUE(report.ok()) << report.text();
  ASSERT_EQ(sprites._trailDrawerDatas.size(), 1u);
  EXPECT_EQ(sprites._trailDrawerDatas[0]._uiTrailWorldSpeed, (engine::Vector3{-12, 1, 0}));
  EXPECT_EQ(C::CarPartSprites::UITrailData{}._uiTrailWorldSpeed, (engine::Vector3{-30, 0, 0}))
      << "the default";
}

}  // namespace
