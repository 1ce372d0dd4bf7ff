// The HUD's component types by name, for the HUD templates in the data tree.
#include "Assets/Code/Screens/PlayUI/BackflipEffectBinding.hpp"
#include "Assets/Code/Screens/PlayUI/DualButtonModule.hpp"
#include "Assets/Code/Screens/PlayUI/HealthBinding.hpp"
#include "Assets/Code/Screens/PlayUI/PausePanelBinding.hpp"
#include "Assets/Code/Screens/PlayUI/PlayUI.hpp"
#include "Assets/Code/Screens/PlayUI/PlayUIRuntime.hpp"
#include "Assets/Code/Screens/PlayUI/RevivePopupBinding.hpp"
#include "Assets/Code/Screens/PlayUI/StandardPlayUI.hpp"
#include "Assets/Code/Screens/PlayUI/TricksBinding.hpp"
#include "Assets/Code/UI/UIDownUp.hpp"
#include "Assets/MiniScripts/LevelComponents.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundTypes.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Resources.hpp"

namespace Assets::Code::Screens {

// Has to run before a HUD template is loaded, since templates name their components by these
// strings. Each string is a key shared with the data, so renaming a class must leave its string as
// it is unless the templates change with it.
void registerPlayUITypes() {
  MiniScripts::registerLevelComponentsTypes();
  // The HUD templates' trick and pause sounds are sound assets over sound files.
  modules::module_sounds::registerSoundTypes();
  engine::registerAudioLoaders(engine::Resources::instance());
  // The go zone counts its fingers.
  engine::registerComponentType<UI::UIDownUp>("UIDownUp");
  // The seeking-projectile HUD and its module are absent from this list because their own source
  // file registers them during static initialisation.
  engine::registerComponentType<StandardPlayUI>("StandardPlayUI");
  engine::registerComponentType<ORBPlayUI>("ORBPlayUI");
  engine::registerComponentType<JumpPlayUI>("JumpPlayUI");
  engine::registerComponentType<PausePanelBinding>("PausePanelBinding");
  engine::registerComponentType<DualButtonModule>("DualButtonModule");
  engine::registerComponentType<HealthSliderBinding>("HealthSliderBinding");
  engine::registerComponentType<HealthBarBinding>("HealthBarBinding");
  engine::registerComponentType<TricksBinding>("TricksBinding");
  engine::registerComponentType<BackflipEffectBinding>("BackflipEffectBinding");
  engine::registerComponentType<RevivePopupBinding>("RevivePopupBinding");
  // Adds no component type: it registers the builders that make a HUD runtime for each kind, and
  // the Standard, ORB and Jump ones build over the components named above.
  PlayUIRuntimes::registerBuilders();
}

}  // namespace Assets::Code::Screens
