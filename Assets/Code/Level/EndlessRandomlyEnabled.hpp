#pragma once
// EndlessRandomlyEnabled: two editor percentages kept for the data; no code reads them.

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code {

class EndlessRandomlyEnabled : public engine::Component {
 public:
  std::int32_t endlessPercentToActivate = 100;
  std::int32_t normalPercentToActivate = 100;

  void fields(engine::FieldVisitor& v) override {
    v.field("endlessPercentToActivate", endlessPercentToActivate);
    v.field("normalPercentToActivate", normalPercentToActivate);
  }
};

}  // namespace Assets::Code
