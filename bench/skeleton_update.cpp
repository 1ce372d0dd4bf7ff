// One animation frame of a rig the size of a car's face and body (24 bones, 24 slots, two tracks, a
// cross-fade running): the state's update and apply, world transforms and the drawn quads; against the
// plain baseline of setting the same bones' rotations by hand and computing their world transforms.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/log/LogCapture.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"

namespace {

constexpr int kBones = 24;
constexpr float kDt = 1.0f / 60.0f;

std::shared_ptr<engine::SkeletonData> rig() {
  auto data = std::make_shared<engine::SkeletonData>();
  for (int i = 0; i < kBones; ++i) {
    engine::BoneData b;
    b.name = "b" + std::to_string(i);
    b.parent = i == 0 ? "" : "b" + std::to_string((i - 1) / 2);
    b.x = 0.5f;
    data->bones.push_back(b);
    engine::SlotData s;
    s.name = b.name;
    s.bone = b.name;
    data->slots.push_back(s);
  }
  engine::EventData step;
  step.name = "step";
  data->events.push_back(step);
  for (const char* name : {"idle", "run", "blink"}) {
    engine::AnimationData a;
    a.name = name;
    for (int i = 0; i < kBones; ++i) {
      engine::BoneTimelines t;
      t.bone = "b" + std::to_string(i);
      for (int k = 0; k <= 4; ++k) {
        engine::RotateKey key;
        key.time = 0.25f * static_cast<float>(k);
        key.angle = (k % 2 ? 20.0f : -20.0f) * static_cast<float>(i % 3);
        key.curve = k % 2 ? engine::CurveType::Bezier : engine::CurveType::Linear;
        key.bezier = {0.42f, 0.0f, 0.58f, 1.0f};
        t.rotate.push_back(key);
      }
      a.bones.push_back(t);
    }
    engine::Event e;
    e.name = "step";
    e.time = 0.5f;
    a.events.push_back(e);
    data->animations.push_back(a);
  }
  data->defaultMix = 0.5f;
  engine::LogCapture quiet;
  data->link();
  return data;
}

void BM_SkeletonAnimationFrame(benchmark::State& st) {
  auto data = rig();
  engine::Skeleton sk(data);
  engine::AnimationState state(data);
  state.setAnimation(0, "idle", true);
  state.setAnimation(1, "blink", true)->alpha = 0.5f;
  int frame = 0;
  for (auto _ : st) {
    // A new cross-fade every second, as a car changing speed buckets.
    if (++frame % 60 == 0) state.setAnimation(0, frame % 120 ? "run" : "idle", true);
    state.update(kDt);
    sk.setBonesToSetupPose();
    state.apply(sk);
    sk.updateWorldTransform();
    benchmark::DoNotOptimize(sk.bones().back().worldX);
  }
}
BENCHMARK(BM_SkeletonAnimationFrame);

void BM_HandPosedBonesBaseline(benchmark::State& st) {
  auto data = rig();
  engine::Skeleton sk(data);
  float t = 0.0f;
  for (auto _ : st) {
    t += kDt;
    int i = 0;
    for (engine::Bone& b : sk.bones()) b.rotation = 20.0f * std::sin(t * 6.28f + static_cast<float>(i++));
    sk.updateWorldTransform();
    benchmark::DoNotOptimize(sk.bones().back().worldX);
  }
}
BENCHMARK(BM_HandPosedBonesBaseline);

}  // namespace
