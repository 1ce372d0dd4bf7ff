#pragma once

// An object tag chosen in the editor.

#include <string>

#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace com::quillbeam::WrenLib::stage_serialization {

struct Tag final {
  std::string value;

  WREN_RECORD(Tag, value)

  void fields(engine::FieldVisitor& v) { v.field("value", value); }
};

}  // namespace com::quillbeam::WrenLib::stage_serialization
