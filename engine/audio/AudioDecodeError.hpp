#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A sound file that could not be read or decoded; the message names the file and the reason.
class AudioDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
