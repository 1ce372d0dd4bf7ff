/*
 * Turns parsed JSON into live scene objects in separate passes that share a few lists. build()
 * creates objects and components, notes ids in ids_ and queues each component with its JSON in
 * pending_; fillFields() then works through that queue, with this reader as the resolver that
 * looks references up in ids_ or loads assets. activate() finally switches on the guarded roots,
 * or destroyBuilt() drops everything. Problems go to the report and reading mostly carries on, so
 * one run can tell of many.
 */
#include "engine/data/ObjectTreeReader.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/Resources.hpp"

namespace engine {

using nlohmann::json;

namespace {

// Words for "expected ..., found ..." messages. The integer test must come before the general
// number test, which is true for integers as well.
std::string kindOf(const json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a boolean";
  if (j.is_number_integer()) return "an integer";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a string";
  if (j.is_array()) return "an array";
  return "an object";
}

// Position, rotation and scale of a transform, then the fields of its own type.
struct TransformFields {
  Transform& t;
  Vector3 position;
  std::vector<float> rotation;
  Vector3 scale;
  // Position and scale start from the transform's present values, so a key left out changes
  // nothing. Rotation starts empty instead, since the number of values read decides how they are
  // taken.
  explicit TransformFields(Transform& t) : t(t), position(t.localPosition()), scale(t.localScale()) {}
  void fields(FieldVisitor& v) {
    v.field("position", position);
    v.field("rotation", rotation);
    v.field("scale", scale);
    t.fields(v);
  }
};

// What an object's own keys give it besides its name, read as fields.
struct ObjectFlags {
  bool active = true;
  std::int32_t layer = 0;
  std::string tag;
  void fields(FieldVisitor& v) {
    v.field("active", active);
    v.field("layer", layer);
    v.field("tag", tag);
  }
};
struct ObjectName {
  std::string name = "Object";
  void fields(FieldVisitor& v) { v.field("name", name); }
};

// Only for messages. The AssetType is made with a null matcher because just its name() is used.
std::string typeNameOf(const Object& o) {
  if (const auto* c = dynamic_cast<const Component*>(&o)) {
    auto n = TypeRegistry::instance().nameOf(*c);
    if (!n.empty()) return std::string(n);
  }
  if (dynamic_cast<const SceneObject*>(&o) != nullptr) return "scene object";
  return AssetType{&typeid(o), nullptr}.name();
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(DataReport& report, std::string file, bool allowInstanceRefs)
    : report_(report), file_(std::move(file)), allowInstanceRefs_(allowInstanceRefs) {}

void ObjectTreeReader::issue(const std::string& path, const std::string& field, std::string message) {
  report_.add({file_, path, field, std::move(message)});
}

void ObjectTreeReader::registerId(const json& holder, Object& target, const std::string& path,
                                  const std::string& field) {
  // An id is optional, so a missing one is no issue.
  auto id = holder.find("id");
  if (id == holder.end()) return;
  if (!id->is_number_integer()) return issue(path, field + "id", "expected an integer, found " + kindOf(*id));
  // emplace does not overwrite, so after a duplicate is reported, references to that id still lead
  // to the first object that had it.
  auto [it, fresh] = ids_.emplace(id->get<std::int64_t>(), &target);
  if (!fresh)
    issue(path, field + "id", "id " + std::to_string(id->get<std::int64_t>()) + " is used twice in the file");
}

SceneObject* ObjectTreeReader::build(const json& object, Scene& scene, Transform* parent, bool guard) {
  SceneObject* parentObject = parent != nullptr ? &parent->sceneObject() : nullptr;
  SceneObject* root = buildObject(object, scene, parentObject, guard, "", "", 0);
  // Only the top object is recorded here; its descendants are made by the recursion in buildObject
  // and never enter roots_.
  if (root != nullptr) roots_.push_back(root);
  return root;
}

SceneObject* ObjectTreeReader::buildObject(const json& o, Scene& scene, SceneObject* parent, bool guard,
                                           const std::string& parentPath, const std::string& field,
                                           int depth) {
  // The object has no path of its own yet, so this is reported against the parent with the field
  // that holds it, such as "children[2]".
  if (!o.is_object()) {
    issue(parentPath, field, "expected an object, found " + kindOf(o));
    return nullptr;
  }
  // The name first: the object's path in messages is made of it.
  ObjectName name;
  JsonFieldReader::Options nameOptions;
  // Makes a bad name in the third child read as "children[2].name" at the parent's path.
  if (!field.empty()) nameOptions.fieldPrefix = field + ".";
  JsonFieldReader nameReader(o, report_, file_, parentPath, nullptr, nameOptions);
  name.fields(nameReader);  // no finish: the other keys are read below
  const std::string path = parentPath + "/" + name.name;
  SceneObject& so = parent != nullptr ? parent->createChild(name.name) : scene.createObject(name.name);
  // A malformed value reads as nothing: the object keeps its default.
  ObjectFlags flags;
  // Starting from the tag the new object already has means that a file without "tag" leaves it as
  // it was.
  flags.tag = so.tag();
  JsonFieldReader::Options flagOptions;
  // These keys are handled elsewhere in this function; the remaining ones, "active", "layer" and
  // "tag", belong to ObjectFlags.
  flagOptions.reservedKeys = {"id", "name", "transform", "components", "children"};
  JsonFieldReader(o, report_, file_, path, nullptr, flagOptions).read(flags);
  // In a live scene the new root stays inactive until its whole tree and fields are in place. Below it (or in
  // a scene being loaded) the active flag is only a flag until then.
  const bool active = flags.active;
  if (guard || !active) so.setActive(false);
  registerId(o, so, path, "");
  // A layer outside the range is reported and the object keeps the layer it was created with.
  if (flags.layer >= 0 && flags.layer <= 31) {
    so.setLayer(flags.layer);
  } else {
    issue(path, "layer", "expected a layer from 0 to 31");
  }
  so.setTag(flags.tag);
  if (auto t = o.find("transform"); t != o.end()) {
    if (!t->is_object()) {
      issue(path, "transform", "expected an object, found " + kindOf(*t));
    } else {
      Transform* transform = &so.transform();
      if (auto type = t->find("type"); type != t->end()) {
        // A "type" that is not a string takes the same route as an unknown name, and dump() shows
        // it as written in the file.
        const ComponentType* ct =
            type->is_string() ? TypeRegistry::instance().find(type->get<std::string>()) : nullptr;
        if (ct == nullptr) {
          issue(path, "transform.type", "unknown component type " + type->dump());
        } else {
          Component& made = so.addComponent(*ct);
          if (auto* tr = dynamic_cast<Transform*>(&made)) {
            // From here the id and the queued fields go to the component just added, not to the
            // transform fetched above.
            transform = tr;
          } else {
            issue(path, "transform.type", "\"" + ct->name + "\" is not a kind of transform");
            // The wrong component is taken off again, and the block below falls back to the
            // object's present transform.
            made.destroyImmediate();
          }
        }
      }
      registerId(*t, *transform, path, "transform.");
      // The queue holds a pointer into the caller's JSON, not a copy. The document must stay alive
      // and unchanged until fillFields() has run.
      pending_.push_back({transform, &*t, path + ":transform", true, true});
    }
  }
  if (auto cs = o.find("components"); cs != o.end()) {
    if (!cs->is_array()) {
      issue(path, "components", "expected an array, found " + kindOf(*cs));
    } else {
      for (std::size_t i = 0; i < cs->size(); ++i) {
        const json& c = (*cs)[i];
        const std::string f = "components[" + std::to_string(i) + "]";
        if (!c.is_object()) {
          issue(path, f, "expected an object, found " + kindOf(c));
          // A bad entry is skipped after its report, so the components after it are still made.
          continue;
        }
        auto type = c.find("type");
        if (type == c.end()) {
          issue(path, f + ".type", "missing");
          continue;
        }
        if (!type->is_string()) {
          issue(path, f + ".type", "expected a string, found " + kindOf(*type));
          continue;
        }
        const ComponentType* ct = TypeRegistry::instance().find(type->get<std::string>());
        if (ct == nullptr) {
          issue(path, f + ".type", "unknown component type \"" + type->get<std::string>() + "\"");
          continue;
        }
        // Only noted here: fillFields() disables the component after its fields have been read. A
        // malformed value counts as enabled.
        bool enabled = true;
        if (auto e = c.find("enabled"); e != c.end()) {
          if (e->is_boolean()) {
            enabled = e->get<bool>();
          } else {
            issue(path + ":" + ct->name, "enabled", "expected true or false, found " + kindOf(*e));
          }
        }
        Component& made = so.addComponent(*ct);
        registerId(c, made, path + ":" + ct->name, "");
        pending_.push_back({&made, &c, path + ":" + ct->name, false, enabled});
      }
    }
  }
  if (auto ch = o.find("children"); ch != o.end()) {
    if (!ch->is_array()) {
      // A root has depth 0, so with a limit of 200 the children of an object at depth 199 are
      // built and those of one at depth 200 are reported. An empty array at the limit is no issue.
      issue(path, "children", "expected an array, found " + kindOf(*ch));
    } else if (depth >= kMaxDepth && !ch->empty()) {
      issue(path, "children", "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
    } else {
      for (std::size_t i = 0; i < ch->size(); ++i) {
        // The result is not needed: a child that fails has reported itself, and its siblings go
        // on. Guard is false because only the root is held back.
        buildObject((*ch)[i], scene, &so, false, path, "children[" + std::to_string(i) + "]", depth + 1);
      }
    }
  }
  // Remembers the flag the file asked for, as the root is inactive now whatever it was. A root
  // with "active": false is entered with false, and activate() leaves it off.
  if (guard) guarded_.emplace_back(&so, active);
  return &so;
}

// Runs after every build() call, so that a reference can point forward to an object that comes
// later in the file. Entries are filled in order of creation: an object's transform, its
// components, then its children.
void ObjectTreeReader::fillFields() {
  JsonFieldReader::Options componentOptions;
  componentOptions.reservedKeys = {"type", "id", "enabled"};
  JsonFieldReader::Options transformOptions;
  transformOptions.reservedKeys = {"type", "id"};
  for (const Pending& p : pending_) {
    if (p.isTransform) {
      auto& t = static_cast<Transform&>(*p.component);
      TransformFields tf(t);
      JsonFieldReader reader(*p.json, report_, file_, p.path, this, transformOptions);
      // Fields of the transform's own type are written straight to it here, while position,
      // rotation and scale land in `tf` and are applied below once checked.
      reader.read(tf);
      // A pose must be finite: nothing can be drawn or simulated at infinity.
      auto finite = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
      if (finite(tf.position)) {
        t.setLocalPosition(tf.position);
      } else {
        issue(p.path, "position", "expected finite coordinates");
      }
      if (finite(tf.scale)) {
        t.setLocalScale(tf.scale);
      } else {
        issue(p.path, "scale", "expected finite values");
      }
      const auto& r = tf.rotation;
      // Passes for an empty list too, which then matches none of the size cases and leaves the
      // rotation alone.
      if (!std::all_of(r.begin(), r.end(), [](float a) { return std::isfinite(a); })) {
        issue(p.path, "rotation", "expected finite angles");
      } else if (r.size() == 1) {
        // A single angle turns about z: [90] becomes the Euler angles (0, 0, 90).
        t.setLocalEulerAngles({0, 0, r[0]});
      } else if (r.size() == 3) {
        t.setLocalEulerAngles({r[0], r[1], r[2]});
      } else if (r.size() == 4) {
        t.setLocalRotation(Quaternion(r[0], r[1], r[2], r[3]));
      } else if (!r.empty()) {
        issue(p.path, "rotation", "expected [z] or [x, y, z] in degrees, or a quaternion [x, y, z, w]");
      }
    } else {
      JsonFieldReader reader(*p.json, report_, file_, p.path, this, componentOptions);
      reader.read(*p.component);
      if (!p.enabled) p.component->setEnabled(false);
    }
  }
}

// The list is emptied afterwards, so a second call does nothing.
void ObjectTreeReader::activate() {
  for (auto& [root, wanted] : guarded_) {
    if (wanted) root->setActive(true);
  }
  guarded_.clear();
}

// The other lists point at objects under these roots, so they are emptied too and no later pass
// can touch what was destroyed.
void ObjectTreeReader::destroyBuilt() {
  for (SceneObject* root : roots_) root->destroyImmediate();
  roots_.clear();
  guarded_.clear();
  pending_.clear();
  ids_.clear();
}

// Tries the forms in the order ref, asset, instance. On false, `error` holds the message for the
// caller to report.
bool ObjectTreeReader::resolve(const json& value, ObjectRefField& field, std::string& error) {
  Object* target = nullptr;
  if (auto ref = value.find("ref"); ref != value.end()) {
    if (!ref->is_number_integer()) {
      error = "expected {\"ref\": <integer id>}";
      return false;
    }
    // ids_ gathers the ids of all build() calls on this reader, so one tree can refer to another.
    auto it = ids_.find(ref->get<std::int64_t>());
    if (it == ids_.end()) {
      error = "no object or component with id " + ref->dump() + " in the file";
      return false;
    }
    target = it->second;
  } else if (auto asset = value.find("asset"); asset != value.end()) {
    if (!asset->is_string()) {
      error = "expected {\"asset\": \"<path>\"}";
      return false;
    }
    // The first problem becomes this field's error and the rest go to the main report: of three
    // issues, one is returned in `error` and two are added.
    DataReport inner;
    AssetType type{&field.type(), [&field](const Object& o) { return field.accepts(o); }};
    target = Resources::instance().loadAsset(asset->get<std::string>(), type, inner);
    if (target == nullptr) {
      error = "asset \"" + asset->get<std::string>() +
              "\": " + (inner.ok() ? "not found" : inner.issues()[0].message);
      for (std::size_t i = 1; i < inner.issues().size(); ++i) report_.add(inner.issues()[i]);
      return false;
    }
  } else if (auto inst = value.find("instance"); allowInstanceRefs_ && inst != value.end()) {
    target =
        ObjectRegistry::instance().lookup(inst->at(0).get<std::uint32_t>(), inst->at(1).get<std::uint32_t>());
    // The live object is gone, so the field reads as null and no error is given.
    if (target == nullptr) return field.set(nullptr);
  } else {
    error = "expected null, {\"ref\": id} or {\"asset\": \"path\"}";
    return false;
  }
  if (field.set(target)) return true;
  // An object stands for its own components (and a component for its object) when the field wants those.
  if (auto* so = dynamic_cast<SceneObject*>(target)) {
    // The first component that the field accepts wins, in component order.
    for (std::size_t i = 0; i < so->componentCount(); ++i) {
      if (field.set(&so->componentAt(i))) return true;
    }
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (field.set(&c->sceneObject())) return true;
  }
  error = "refers to a " + typeNameOf(*target) + ", not a " + AssetType{&field.type(), nullptr}.name();
  return false;
}

}  // namespace engine
