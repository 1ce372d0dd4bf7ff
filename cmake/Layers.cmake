# The layers of the engine, of the library and of the game, lowest first within each group. A file may include files of
# its own layer and of the layers before it in its group, never of a later one; cmake/CheckLayers.cmake
# fails the build on an include that reaches up. A path belongs to the layer with its longest matching
# prefix, so a subfolder (or a single file) can sit above the rest of its folder; a prefix
# "<folder>/**/*<name end>" takes every file under the folder whose name ends so, before any prefix.
#
# Each entry is "<group>|<layer>|<prefix>,<prefix>...", prefixes relative to the source root.
set(WREN_LAYERS
  "engine|log|engine/log"
  # Text helpers that every layer may use (UTF-8, Base64).
  "engine|text|engine/text"
  "engine|json|engine/json"
  "engine|prefs|engine/prefs"
  "engine|core|engine/core"
  "engine|data|engine/data"
  "engine|devices|engine/physics,engine/render,engine/input,engine/audio,engine/platform,engine/animation"
  "engine|ui|engine/ui"
  # Kits built on the devices: ground along paths, skeletal rigs.
  "engine|kits|engine/terrain,engine/skeleton"

  # Values and functional types, then the collections over them.
  "wrenlib|functional|Assets/Vendor/WrenLib/Functional,Assets/Vendor/WrenLib/System,Assets/Vendor/WrenLib/Assertions"
  "wrenlib|collection|Assets/Vendor/WrenLib/Collection"
  # Plain data types, their serialization and the extension helpers (which pick with Rng and read Range, and
# ask the attribute queries whether a field is stored).
  "wrenlib|data|Assets/Vendor/WrenLib/Data,Assets/Vendor/WrenLib/Extensions,Assets/Vendor/WrenLib/Utilities/ReflectionUtils.hpp"
  # The logger, streams and futures lean on each other: the logger publishes entries on a stream and hops
  # to the main thread; streams and futures log their failures.
  "wrenlib|runtime|Assets/Vendor/WrenLib/Logger,Assets/Vendor/WrenLib/Reactive,Assets/Vendor/WrenLib/Concurrent"
  # What builds on streams and the logger: stored preferences, configuration, editor references, pools.
  "wrenlib|services|Assets/Vendor/WrenLib/Data/PrefVal,Assets/Vendor/WrenLib/Data/ActiveInstanceTracker.hpp,Assets/Vendor/WrenLib/Configuration,Assets/Vendor/WrenLib/stage_serialization,Assets/Vendor/WrenLib/ResourceReference,Assets/Vendor/WrenLib/Pools,Assets/Vendor/WrenLib/Utilities,Assets/Vendor/WrenLib/InputUtils,Assets/Vendor/WrenLib/Import"
  "wrenlib|components|Assets/Vendor/WrenLib/Components,Assets/Vendor/WrenLib/Binding"
  "wrenlib|tween|Assets/Vendor/WrenLib/Tween"
  "wrenlib|android|Assets/Vendor/WrenLib/Android,Assets/Vendor/WrenLib/Platform"

  # The game: Plugins' framework and modules, then the publisher bridge, then the game's own layers
  # (Assets/Code/README.md says what each folder holds). Menus sit above the run and read its outcome;
  # start-up wires everything.
  "game|framework|Assets/Plugins/Vendor,Assets/Plugins/modules"
  "game|bridge|Assets/Plugins/KelmarFeatures,Assets/Plugins/kit_gps_bridge"
  # Stored models, configuration and edition flags, the economy and experience modules, the screen types,
  # base classes and events that data-level code may name, dialogs, small UI components.
  "game|data|Assets/Code/Models,Assets/Code/LevelRun,Assets/Code/Configuration,Assets/Code/Currency,Assets/Code/Experience,Assets/Code/Screens/Core,Assets/Code/Screens/Events,Assets/Code/Screens/Dialog,Assets/Code/Screens/Factories,Assets/Code/UI,Assets/Code/Terra2DT"
  # What drives and fights: the weapons a car carries and skeletal rigs; the cars (the runner's hero car
  # among them); the runner edition's actors (attacks, auto-fire, enemies, projectiles, rewards) and the
  # weapon upgrade data that names them.
  "game|weapons|Assets/Code/Weapons,Assets/Code/Rig"
  "game|cars|Assets/Code/Cars"
  "game|runner|Assets/Code/Tumble"
  # A level: the ground and its props (terrain, hills, water, ropes, particles, scattered and decorative
  # props); the level's settings, blocks and world themes; what runs in it (scene events, level scripts and
  # effects, car events, the props' mini scripts); the registration of all their types by name.
  "game|ground|Assets/Code/Terrain,Assets/Code/Hills,Assets/Code/Water,Assets/Code/Ropes,Assets/Code/Particles,Assets/Code/Scatter,Assets/Code/Decorations"
  "game|level|Assets/Code/Level,Assets/Code/Worlds,Assets/Code/LevelRun/LevelToPlay.hpp"
  "game|scripts|Assets/Code/LevelEvents,Assets/Code/LevelScripts,Assets/Code/LevelEffects,Assets/Code/code_events_vox,Assets/MiniScripts"
  "game|leveltypes|Assets/Code/Level/Registration"
  # The running level: the play screen and its run, then the HUD over it.
  "game|run|Assets/Code/Screens/PlayScreen"
  "game|hud|Assets/Code/Screens/PlayUI"
  # Every other screen, with its elements and daily rewards; the edition asset, which names the screens'
  # and the cars' data; the screens' seams (their interfaces, which the screens implement) and the main
  # scene's binding of the screens, both still in Init/ beside the wiring.
  "game|menus|Assets/Code/Screens,Assets/Code/Daily,Assets/Code/GameType,Assets/Code/Init/ScreensPartSeams.hpp,Assets/Code/Init/ScreensBinding.hpp,Assets/Code/Init/ScreensBinding.cpp"
  # Start-up: the main scene's references, the init parts that wire screens, models and services, and each
  # screen's builder, which is wiring kept beside its screen (registered in Init/ScreenBuilders.cpp).
  "game|startup|Assets/Code/Init,Assets/Code/Main,Assets/Code/**/*Builder.cpp"
)

# Upward includes that are known and owed, each "<file>|<include>": the check lets them pass (and leaves
# them out of the folder cycle check), and fails once one matches no include any more, so the list only
# shrinks.
set(WREN_LAYER_DEBTS
)
