#pragma once

namespace Assets::Code::Tumble {

// The runner levels' objects, the firefighters and the weapon menu pieces, by their names in the data.
void registerTumbleTypes();

}  // namespace Assets::Code::Tumble
