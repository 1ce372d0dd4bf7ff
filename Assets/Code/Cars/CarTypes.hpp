#pragma once
// Registers the car components and data assets by name, for car templates in data files.

namespace Assets::Code::Cars {
void registerCarTypes();
}
