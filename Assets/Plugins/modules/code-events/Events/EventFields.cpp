/*
 * Supplies name tables for two physics enums and passes a float range through a field visitor as a
 * nested from/to pair.
 */
#include "Assets/Plugins/modules/code-events/Events/EventFields.hpp"

#include <array>

namespace Assets::modules::code_events::Events::EventFields {

namespace {
constexpr std::array<engine::EnumEntry, 3> kBodyTypes{{{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}}};
constexpr std::array<engine::EnumEntry, 2> kForceModes{{{"Force", 0}, {"Impulse", 1}}};

struct RangeFields {
  float from = 0, to = 0;
  void fields(engine::FieldVisitor& v) {
    v.field("from", from);
    v.field("to", to);
  }
};
}  // namespace

std::span<const engine::EnumEntry> forceModes() {
  return kForceModes;
}
std::span<const engine::EnumEntry> bodyTypes() {
  return kBodyTypes;
}

// The visitor works on the copy f, and r is rebuilt from it only when v is reading, so writing
// data leaves the range untouched.
void range(engine::FieldVisitor& v, const char* name, com::quillbeam::WrenLib::Data::FRange& r) {
  RangeFields f{r.from(), r.to()};
  v.field(name, f);
  if (v.reading()) r = com::quillbeam::WrenLib::Data::FRange(f.from, f.to);
}

}  // namespace Assets::modules::code_events::Events::EventFields
