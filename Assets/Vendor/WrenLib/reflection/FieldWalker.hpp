#pragma once
// FieldWalker: a visitor of a type's editor fields (its one `fields` list) that does nothing by default;
// subclasses override the kinds they look for. The run-time reach into fields by name is built on it.

#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector4.hpp"

namespace com::quillbeam::WrenLib::reflection {

class FieldWalker : public engine::FieldVisitor {
 public:
  bool reading() const override { return false; }

 protected:
  void visit(const char*, bool&) override {}
  void visit(const char*, std::int32_t&) override {}
  void visit(const char*, std::uint32_t&) override {}
  void visit(const char*, std::int64_t&) override {}
  void visit(const char*, float&) override {}
  void visit(const char*, double&) override {}
  void visit(const char*, std::string&) override {}
  void visit(const char*, engine::Vector2&) override {}
  void visit(const char*, engine::Vector3&) override {}
  void visit(const char*, engine::Vector4&) override {}
  void visit(const char*, engine::Quaternion&) override {}
  void visit(const char*, engine::Color&) override {}
  void visit(const char*, engine::Color32&) override {}
  void visit(const char*, engine::Rect&) override {}
  void visitEnum(const char*, std::int64_t&, std::span<const engine::EnumEntry>) override {}
  void visitRef(const char*, engine::ObjectRefField&) override {}
  void visitList(const char*, engine::ListField&) override {}
  void visitStruct(const char*, engine::StructField&) override {}
};

}  // namespace com::quillbeam::WrenLib::reflection
