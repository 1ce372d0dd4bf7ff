// ScreenEventBackClicked: go back, skipping screens that carry any of the tags. `default_` skips none.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Core/ScreenTag.hpp"
#include "Assets/Code/Screens/Events/ScreenEventSimpleButtonClicked.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableSortedSet.hpp"

namespace Assets::Code::Screens::Events {

// The inherited text shows just the class name, so two back events with different tags print the
// same.
class ScreenEventBackClicked final : public ScreenEventSimpleButtonClicked {
 public:
  using Tags = com::quillbeam::WrenLib::Collection::ImmutableSortedSet<ScreenTag>;

  explicit ScreenEventBackClicked(Tags skipIfContainsAnyOfTheseTags)
      : skipIfContainsAnyOfTheseTags(std::move(skipIfContainsAnyOfTheseTags)) {}

  // The instance is built on first use with an empty tag set, and a reference to the shared
  // pointer is returned, so callers share one event object.
  static const std::shared_ptr<const ScreenEventBackClicked>& default_() {
    static const auto one = std::make_shared<const ScreenEventBackClicked>(Tags());
    return one;
  }

  const Tags skipIfContainsAnyOfTheseTags;
};

}  // namespace Assets::Code::Screens::Events
