#pragma once
// Registers the code events and triggers by name for data, with the methods editor events may call.
namespace Assets::modules::code_events {
void registerCodeEventsTypes();
}
