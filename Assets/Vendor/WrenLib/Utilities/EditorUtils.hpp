#pragma once

// Editor facts and actions, constant in a player build: there is no editor to record into.

#include <string_view>

namespace com::quillbeam::WrenLib::Utilities::EditorUtils {

/// Records an undoable change of `o` in the editor; nothing to do in a player build.
template <class O>
void recordEditorChanges(const O& o, std::string_view name) {
  (void)o;
  (void)name;
}

/// Whether the editor runs without a user interface; false in a player build.
constexpr bool inBatchMode = false;

}  // namespace com::quillbeam::WrenLib::Utilities::EditorUtils
