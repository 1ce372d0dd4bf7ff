#pragma once

// Configuration parsers of the library's value types kept beside the reader.
//
//   Duration   an integer count of milliseconds, failing exactly where the int parser fails

#include "Assets/Vendor/WrenLib/Configuration/Config.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"

namespace com::quillbeam::WrenLib::Configuration::ValueTypeParsers {

const Config::Parser<Data::Duration>& durationConfigParser();

}  // namespace com::quillbeam::WrenLib::Configuration::ValueTypeParsers
