#pragma once
// Field forms shared by several code events: force modes, body types and float ranges as data spell them.

#include <span>

#include "Assets/Vendor/WrenLib/Data/FRange.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Assets::modules::code_events::Events::EventFields {

// "Force" 0, "Impulse" 1.
std::span<const engine::EnumEntry> forceModes();
// "Dynamic" 0, "Kinematic" 1, "Static" 2.
std::span<const engine::EnumEntry> bodyTypes();
// {"from": a, "to": b}.
void range(engine::FieldVisitor& v, const char* name, com::quillbeam::WrenLib::Data::FRange& r);

}  // namespace Assets::modules::code_events::Events::EventFields
