// Helpers: the text of a collection's items for record texts ("a, b, c"; brackets are the record's).
#pragma once

#include <string>

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace GenerationAttributes::Helpers {

// The text of each item, in order, joined with ", "; empty text for an empty sequence.
template <class Seq>
std::string enumerableToString(const Seq& enumerable) {
  std::string out;
  com::quillbeam::WrenLib::Functional::appendJoined(out, enumerable, ", ");
  return out;
}

}  // namespace GenerationAttributes::Helpers
