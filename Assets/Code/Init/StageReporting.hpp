#pragma once

// StageReporting: how every stage of start-up tells the loader that it begins (`start`) and ends
// (`finish`); the loader turns the calls into the loading bar, the status line and the timing lines.

#include <functional>

#include "Assets/Code/Init/InitStageName.hpp"

namespace Assets::Code::Init {

template <class Stage>
struct StageReportingT final {
  std::function<void(Stage)> start;
  std::function<void(Stage)> finish;
};

using StageReporting = StageReportingT<InitStageName>;

}  // namespace Assets::Code::Init
