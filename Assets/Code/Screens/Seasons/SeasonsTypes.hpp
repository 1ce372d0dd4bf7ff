// Registers the season and episode select screen's component types (later calls do nothing).
#pragma once

namespace Assets::Code::Screens::Seasons {

void registerSeasonTypes();

}  // namespace Assets::Code::Screens::Seasons
