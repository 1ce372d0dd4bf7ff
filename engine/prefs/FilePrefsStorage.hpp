#pragma once
// A JSON file that survives crashes: a save writes a temporary file beside it, syncs it, renames it over the
// old one and syncs the folder, so the file on disk is always either the old or the new contents.
//
// A file that cannot be read is never overwritten: it is reported at error level and moved aside to
// "<file>.corrupt-<n>" (the first n free); the entries that could still be read are kept.
//
// The save folder may come from elsewhere (a copied or received one), so no name in it is trusted: a symbolic
// link, a folder or a special file where the store or its temporary file belongs is never followed or written
// through, but moved aside to "<name>.moved-<n>"; the temporary file is always created new (O_EXCL), and
// every name is looked up in the one folder opened at the start of the load or save.
//
// File layout: {"format": 1, "prefs": [{"key": "<key>", "type": "string"|"int"|"float", "value": ...}, ...]}.
// A float that is not finite is stored as the text "NaN", "Infinity" or "-Infinity"; a key or string value
// that is not valid UTF-8 goes, as Base64, under "keyBase64" or "valueBase64".

#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStorage.hpp"

namespace engine {

class FilePrefsStorage final : public PrefsStorage {
 public:
  explicit FilePrefsStorage(std::filesystem::path file);
  PrefsMap load() override;
  bool save(const PrefsMap& entries) override;
  const std::filesystem::path& file() const { return file_; }

  // The JSON text of `entries`, and the entries of a JSON text (throws std::runtime_error on a broken text;
  // `badEntries` receives one line per entry that was skipped).
  static std::string encode(const PrefsMap& entries);
  static PrefsMap decode(const std::string& text, std::string& badEntries);

 private:
  std::filesystem::path file_;
  // Set when an unreadable file could not be moved aside: saving would destroy it, so saves are refused.
  bool protectFile_ = false;
};

}  // namespace engine
