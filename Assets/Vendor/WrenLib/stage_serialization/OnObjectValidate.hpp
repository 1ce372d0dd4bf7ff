#pragma once

// An editor-set object that checks its own data beyond what its fields' types say (levels that must start
// at 1, lists that must not be empty). The data checks ask it and report each error with the object.

#include <string>
#include <vector>

namespace com::quillbeam::WrenLib::stage_serialization {

class OnObjectValidate {
 public:
  virtual ~OnObjectValidate() = default;
  // The errors of the object as it stands; none when it is valid.
  virtual std::vector<std::string> onObjectValidate() const = 0;
};

}  // namespace com::quillbeam::WrenLib::stage_serialization
