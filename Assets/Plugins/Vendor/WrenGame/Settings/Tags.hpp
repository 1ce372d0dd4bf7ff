/*
 * Holds the object tags as string constants, so a misspelt tag becomes a compile error instead of
 * a comparison that silently fails. `all()` lists pointers to the same strings in the order they
 * are declared, for code that needs to walk the whole set.
 */
#pragma once
// The object tags of the project settings. Tags are case-sensitive: `Finish` and `finish` are two tags
// (the level's finish trigger carries `finish`). A field is named after its tag, blanks as underscores.

#include <array>
#include <string>

namespace stage_setting_handles {

// Tags are plain text, unlike the layers, which convert to an index. A few words occur in both
// sets, some with other capitals: the tag is `coin` and the layer is `Coin`. The two are separate
// settings, so an object's tag says nothing about its layer.
struct Tags {
  static inline const std::string Untagged{"Untagged"};
  static inline const std::string Respawn{"Respawn"};
  // Differs from `finish` below only in its first letter; swapping the two still compiles but
  // matches other objects.
  static inline const std::string Finish{"Finish"};
  static inline const std::string EditorOnly{"EditorOnly"};
  static inline const std::string MainCamera{"MainCamera"};
  static inline const std::string Player{"Player"};
  static inline const std::string GameController{"GameController"};
  static inline const std::string coin{"coin"};
  static inline const std::string finish{"finish"};
  static inline const std::string mud{"mud"};
  static inline const std::string Enemy{"Enemy"};
  static inline const std::string Biker{"Biker"};
  static inline const std::string menu{"menu"};
  static inline const std::string fire{"fire"};
  static inline const std::string cement{"cement"};
  static inline const std::string bomb{"bomb"};
  // The tag's text has a blank where the field has an underscore. Comparing an object's tag with
  // "zombie_g" would not match, so use the field and not its spelling.
  static inline const std::string zombie_g{"zombie g"};
  static inline const std::string zombie_p{"zombie p"};
  static inline const std::string agent{"agent"};
  static inline const std::string water{"water"};
  static inline const std::string lava{"lava"};
  static inline const std::string hp_pot{"hp pot"};
  // Only the first word is capitalised, and the text must keep that exact form to match.
  static inline const std::string Main_ground{"Main ground"};
  static inline const std::string Targetable{"Targetable"};
  static inline const std::string Rail{"Rail"};
  static inline const std::string skateboard_obstacle{"skateboard obstacle"};
  static inline const std::string Bench{"Bench"};
  static inline const std::string Wire{"Wire"};
  static inline const std::string Turn_off_floaters{"Turn off floaters"};
  static inline const std::string Arrow{"Arrow"};
  static inline const std::string car_body{"car body"};
  static inline const std::string event_start{"event start"};
  static inline const std::string event_end{"event end"};

  // Returns the one shared list by reference; it is built on the first call and lives until the
  // program ends.
  static const std::array<const std::string*, 33>& all() {
    // A new tag needs a field, an entry here and a larger size in both array types. If the size
    // grows without an entry, the last element is a null pointer, which a caller that dereferences
    // the elements would trip over.
    static const std::array<const std::string*, 33> list{&Untagged,
                                                         &Respawn,
                                                         &Finish,
                                                         &EditorOnly,
                                                         &MainCamera,
                                                         &Player,
                                                         &GameController,
                                                         &coin,
                                                         &finish,
                                                         &mud,
                                                         &Enemy,
                                                         &Biker,
                                                         &menu,
                                                         &fire,
                                                         &cement,
                                                         &bomb,
                                                         &zombie_g,
                                                         &zombie_p,
                                                         &agent,
                                                         &water,
                                                         &lava,
                                                         &hp_pot,
                                                         &Main_ground,
                                                         &Targetable,
                                                         &Rail,
                                                         &skateboard_obstacle,
                                                         &Bench,
                                                         &Wire,
                                                         &Turn_off_floaters,
                                                         &Arrow,
                                                         &car_body,
                                                         &event_start,
                                                         &event_end};
    // The elements point at the fields themselves, so reading a tag through the list copies no
    // string.
    return list;
  }
};

}  // namespace stage_setting_handles
