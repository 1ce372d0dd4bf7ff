/*
 * Keeps a log level in the player prefs and hands it to a logger on request. The first call to
 * `level()` makes the stored value and hooks a console page onto it; later calls return the same
 * handle. `readLogLevel` goes through `level()` as well, so applying the level also brings the
 * page into being.
 */
#include "Assets/Plugins/Vendor/WrenGame/ReadLogLevel.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogLevelRW.hpp"

namespace com::quillbeam::WrenGame {

namespace W = ::com::quillbeam::WrenLib;
using W::Components::DebugConsole::DConsole;
using LevelOpt = W::Functional::Option<ReadLogLevel::Level>;

namespace {
std::shared_ptr<W::Data::PrefVal<LevelOpt>>& stored() {
  static std::shared_ptr<W::Data::PrefVal<LevelOpt>> p;
  return p;
}
}  // namespace

const std::shared_ptr<W::Data::PrefVal<LevelOpt>>& ReadLogLevel::level() {
  auto& p = stored();
  if (p) return p;
  p = W::Data::PrefVal<>::player()->custom<LevelOpt>(kKey, LevelOpt(), W::Logger::Level_::optRw(),
                                                     W::Data::OnDeserializeFailure::ReturnDefault);
  // The callback holds its own copy of the shared pointer, so its commands keep a live value even
  // after `resetForTests` empties the static one.
  DConsole::instance().addOnShow([pref = p](DConsole& c) {
    auto r = c.registrarFor("ReadLogLevel");
    r.register_("current", [pref] { return pref->value(); });
    r.register_("clear", [pref] {
      pref->setValue(LevelOpt());
      return pref->value();
    });
    for (Level l : {Level::VERBOSE, Level::DEBUG, Level::INFO, Level::WARN, Level::ERROR}) {
      r.register_(fmt::format("set {0}", W::Logger::toString(l)), [pref, l] {
        pref->setValue(LevelOpt(l));
        return pref->value();
      });
    }
  });
  return p;
}

// A value read from storage may match no enumerator; it then passes every case and yields false. A
// new level must be added here and to the "set" commands above.
bool ReadLogLevel::isKnown(Level l) {
  switch (l) {
    case Level::VERBOSE:
    case Level::DEBUG:
    case Level::INFO:
    case Level::WARN:
    case Level::ERROR:
      return true;
  }
  return false;
}

void ReadLogLevel::readLogLevel(W::Logger::ILog& log) {
  // A stored byte that is no level (corrupt data) leaves the logger as it is.
  auto v = level()->value();
  if (v.isSome() && isKnown(v.get())) log.setLevel(v.get());
}

void ReadLogLevel::resetForTests() {
  stored().reset();
}

}  // namespace com::quillbeam::WrenGame
