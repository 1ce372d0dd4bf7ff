#pragma once
// One graphic under a screen point, as a raycast found it.
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class SceneObject;

struct RaycastResult {
  Handle<SceneObject> sceneObject;
  Handle<Graphic> graphic;
  Handle<Canvas> canvas;  // the canvas that draws it
  Handle<Camera> camera;  // the canvas's event camera; empty for overlay canvases
  bool overlay = true;
  float distance = 0;    // along the camera's ray, world units (0 for overlays)
  int depth = 0;         // drawing order within the canvas; higher is in front
  int sortingLayer = 0;  // the canvas's sorting layer value and order
  int sortingOrder = 0;
  Vector2 screenPosition;
  Vector3 worldPosition;
  int index = 0;  // position in the sorted list

  bool isValid() const;
  SceneObject* object() const;
  Camera* eventCamera() const;
};

}  // namespace engine
