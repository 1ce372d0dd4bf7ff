#pragma once
// A code event that writes its label into a journal, so a test can read which events ran and in what order.

#include <string>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace miniscripts_test {

namespace Ev = Assets::modules::code_events::Events;

class Note final : public Ev::CodeEvent {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label;
  void onEvent() override { journal->push_back(label); }
};

// A note on an object of its own, named after its label.
inline engine::Handle<Ev::CodeEvent> makeNote(engine::Engine& eng, std::vector<std::string>& journal,
                                              const std::string& label) {
  auto& n = eng.createObject(label).addComponent<Note>();
  n.journal = &journal;
  n.label = label;
  return engine::Handle<Ev::CodeEvent>(&n);
}

}  // namespace miniscripts_test
