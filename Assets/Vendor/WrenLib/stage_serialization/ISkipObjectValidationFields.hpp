#pragma once

// Marks an editor-set type whose fields may legitimately stay empty (the value of an empty option,
// the side of a choice that was not taken), so data checks do not demand them.

namespace com::quillbeam::WrenLib::stage_serialization {

class ISkipObjectValidationFields {
 public:
  virtual ~ISkipObjectValidationFields() = default;
};

}  // namespace com::quillbeam::WrenLib::stage_serialization
