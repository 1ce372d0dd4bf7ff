#pragma once
// A headless renderer and the main camera of a test that takes a picture of a world: the camera looks along
// +z from `at`, `halfHeight` world units above and below its centre, over a plain background.

#include "engine/core/Color.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"

namespace test_support {

inline engine::RenderModule& addPictureCamera(engine::Engine& engine, int width, int height,
                                              engine::Vector3 at, float halfHeight,
                                              engine::Color background) {
  engine::DeviceOptions o;
  o.headless = true;
  o.width = width;
  o.height = height;
  auto& render = engine.addModule<engine::RenderModule>(o);
  auto& cam = engine.createObject("Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition(at);
  auto& c = cam.addComponent<engine::Camera>();
  c.orthographicSize = halfHeight;
  c.backgroundColor = background;
  return render;
}

}  // namespace test_support
