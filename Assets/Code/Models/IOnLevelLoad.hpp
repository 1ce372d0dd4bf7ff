#pragma once

// A component of a world definition that runs when a level of that world starts loading and again
// once it has loaded.

namespace Assets::Code::Models {

class IOnLevelLoad {
 public:
  virtual ~IOnLevelLoad() = default;
  virtual void run() = 0;
};

}  // namespace Assets::Code::Models
