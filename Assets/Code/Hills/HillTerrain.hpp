#pragma once
// HillTerrain: ground without end. Two terrain pieces, each `size` wide, are kept around the main camera and
// regenerated from the height source as it moves: when the camera passes the middle of the right piece the
// left one is moved ahead of it, and when it falls back more than 5/3 of a piece behind the right end the
// right one is moved behind. The dead band between the thresholds keeps the pieces from flipping back and
// forth; at most one piece is rebuilt per physics step.
//
// After every step terrain1 covers [lastGenerated - 2 size, lastGenerated - size] and terrain2
// [lastGenerated - size, lastGenerated].

#include "Assets/Code/Hills/HillGeneratorBase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::Code {

class HillTerrain : public engine::Component {
 public:
  engine::Handle<HillGeneratorBase> generator;
  engine::Handle<engine::Terrain2D> terrain1, terrain2;
  float size = 100.0f;    // width of one piece
  float spacing = 10.0f;  // wanted distance between samples
  float lastGenerated = 0.0f;

  void swapTerrans();
  // Rewrites the piece's path from offset to offset + size and rebuilds it.
  void generate(engine::Terrain2D& terrain, float offset);
  // What a physics step does for a camera at x.
  void follow(float cameraX);

  void start() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::vector<engine::Vector2> points_;
};

}  // namespace Assets::Code
