# The layers of the engine and of the library, lowest first within each group. A file may include files of
# its own layer and of the layers before it in its group, never of a later one; cmake/CheckLayers.cmake
# fails the build on an include that reaches up. A path belongs to the layer with its longest matching
# prefix, so a subfolder (or a single file) can sit above the rest of its folder.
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
)
