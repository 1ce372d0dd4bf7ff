#pragma once

// GemRewardBinding: a collectible gem of a runner level. Each gem is remembered per world, level and gem
// number: once collected it stays hidden in later runs of that level and never pays again.
//
// Stored: "gem-collected|{world id}|{level key}|{gem id}" (bool, false). The level key of a bonus level
// is its stored key; of a numbered level, its 0-based index as decimal text.
//
// The level run initialises every enabled gem (now and as gems become enabled) through `activeGems`;
// `collect` is the gem's public action for the level's editor events.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Vendor/WrenLib/Data/ActiveInstanceTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/EditorEvent.hpp"

namespace Assets::Code::Tumble {

class GemRewardBinding final : public engine::Component {
 public:
  using LevelIdEither = com::quillbeam::WrenLib::Functional::Either<Models::ExtraLevelId, Models::LevelId>;

  // The gem's number inside its level.
  std::uint32_t id = 0;

  // Reads the gem's stored flag and shows the gem only when it was not collected yet; `onCollected` runs
  // on its collection.
  void init(const LevelIdEither& levelId, const std::string& worldId, Act<> onCollected);
  // Once per gem and level, ever; nothing before `init`.
  void collect();
  bool initialised() const { return collectedData_.has_value(); }

  static std::string levelKey(const LevelIdEither& levelId);
  static std::string gemsCollectedInLevelKey(const std::string& worldId, const std::string& levelKey,
                                             std::uint32_t gemId);
  // One flag per key for the whole process, made on the first request.
  static Models::PrefValPtr<bool> gemWasCollectedInLevel(const std::string& worldId,
                                                         const std::string& levelKey, std::uint32_t gemId);

  // The enabled gems.
  static com::quillbeam::WrenLib::Data::ActiveInstanceTracker<GemRewardBinding*>& activeGems();
  // The level run's part: every gem enabled now or later, while `tracker` lives, is initialised.
  static void initEnabledGems(com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker,
                              const LevelIdEither& levelId, const std::string& worldId, Act<> onCollected);
  // Tests: forgets the cached flags.
  static void resetForTests();

  static void editorMethods(engine::EditorMethodTable<GemRewardBinding>& m) {
    m.method("collect", &GemRewardBinding::collect);
  }

  void onEnable() override;
  void onDisable() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  struct CollectedData {
    Models::PrefValPtr<bool> pref;
    Act<> onCollected;
  };
  std::optional<CollectedData> collectedData_;
};

}  // namespace Assets::Code::Tumble
