#include "engine/data/Template.hpp"

#include <map>

#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/JsonFieldWriter.hpp"
#include "engine/data/ObjectTreeReader.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/Log.hpp"

namespace engine {

using nlohmann::json;

namespace {

// Position, rotation and scale of a transform, then its own type's fields (the reader's counterpart).
struct TransformOut {
  Transform& t;
  Vector3 position;
  std::vector<float> rotation;
  Vector3 scale;
  explicit TransformOut(Transform& t) : t(t), position(t.localPosition()), scale(t.localScale()) {
    Quaternion q = t.localRotation();
    rotation = {q.x, q.y, q.z, q.w};
  }
  void fields(FieldVisitor& v) {
    v.field("position", position);
    v.field("rotation", rotation);
    v.field("scale", scale);
    t.fields(v);
  }
};

class TreeWriter {
 public:
  TreeWriter(SceneObject& root, bool instanceRefs) : instanceRefs_(instanceRefs) {
    std::int64_t next = 1;
    root.forEachInTree([&](SceneObject& o) {
      ids_[&o] = next++;
      for (std::size_t i = 0; i < o.componentCount(); ++i) ids_[&o.componentAt(i)] = next++;
    });
  }

  json write(SceneObject& o) {
    json out = json::object();
    out["id"] = ids_.at(&o);
    out["name"] = o.name();
    out["active"] = o.activeSelf();
    out["layer"] = o.layer();
    out["tag"] = o.tag();
    auto namer = [this](Object& target) { return refTo(target); };
    Transform& t = o.transform();
    TransformOut tf(t);
    json transform = JsonFieldWriter::write(tf, namer);
    transform["id"] = ids_.at(&t);
    if (typeid(t) != typeid(Transform)) transform["type"] = std::string(TypeRegistry::instance().nameOf(t));
    out["transform"] = std::move(transform);
    json components = json::array();
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
      Component& c = o.componentAt(i);
      if (&c == &t || c.destroyed()) continue;
      auto name = TypeRegistry::instance().nameOf(c);
      if (name.empty()) {
        Log::error("Cannot copy a component of an unregistered type on \"" + o.path() + "\"", &o);
        continue;
      }
      json entry = JsonFieldWriter::write(c, namer);
      entry["type"] = std::string(name);
      entry["id"] = ids_.at(&c);
      if (!c.enabled()) entry["enabled"] = false;
      components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    json children = json::array();
    for (std::size_t i = 0; i < o.childCount(); ++i) {
      SceneObject& child = o.child(i);
      if (!child.destroyed()) children.push_back(write(child));
    }
    out["children"] = std::move(children);
    return out;
  }

 private:
  json refTo(Object& target) {
    if (auto it = ids_.find(&target); it != ids_.end()) return {{"ref", it->second}};
    if (instanceRefs_) return {{"instance", {target.registrySlot(), target.registryGeneration()}}};
    std::string path = Resources::instance().dataPathOf(target);
    if (!path.empty()) return {{"asset", path}};
    return nullptr;
  }

  std::map<const Object*, std::int64_t> ids_;
  bool instanceRefs_;
};

SceneObject* buildCopy(const json& root, const std::string& file, Scene& scene, Transform* parent,
                       bool instanceRefs, DataReport& report) {
  std::size_t before = report.issues().size();
  ObjectTreeReader reader(report, file, instanceRefs);
  SceneObject* made = reader.build(root, scene, parent, /*guard=*/true);
  if (made != nullptr) reader.fillFields();
  if (report.issues().size() != before) {
    reader.destroyBuilt();
    return nullptr;
  }
  reader.activate();
  return made;
}

}  // namespace

Template::Template(std::string name, std::string file, json root)
    : Object(std::move(name)), file_(std::move(file)), root_(std::move(root)) {}

SceneObject* Template::instantiate(Scene& scene, Transform* parent, DataReport& report) const {
  return buildCopy(root_, file_, scene, parent, false, report);
}

SceneObject* Template::instantiate(Transform& parent) const {
  DataReport report;
  SceneObject* made = instantiate(parent.sceneObject().scene(), &parent, report);
  report.log();
  return made;
}

SceneObject* Template::instantiate(Scene& scene) const {
  DataReport report;
  SceneObject* made = instantiate(scene, nullptr, report);
  report.log();
  return made;
}

json writeObjectTree(SceneObject& root) {
  return TreeWriter(root, false).write(root);
}

SceneObject* instantiate(SceneObject& original, Transform* parent) {
  json tree = TreeWriter(original, true).write(original);
  DataReport report;
  Scene& scene = parent != nullptr ? parent->sceneObject().scene() : original.scene();
  SceneObject* made = buildCopy(tree, "copy of " + original.path(), scene, parent, true, report);
  report.log();
  if (made != nullptr && parent == nullptr) {
    // A copy of a root-level tree keeps the original's world placement.
    made->transform().setPosition(original.transform().position());
    made->transform().setRotation(original.transform().rotation());
  }
  return made;
}

}  // namespace engine
