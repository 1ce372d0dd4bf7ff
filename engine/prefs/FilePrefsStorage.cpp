#include "engine/prefs/FilePrefsStorage.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/json/JsonText.hpp"
#include "engine/log/Log.hpp"
#include "engine/text/Base64.hpp"
#include "engine/text/Utf8.hpp"

namespace engine {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kFormat = 1;

// The bytes of a "<name>Base64" member.
std::string base64Decode(std::string_view text) {
  auto bytes = Base64::decode(text);
  if (!bytes) throw std::runtime_error("bad base64");
  return std::string(bytes->begin(), bytes->end());
}

// A text as a JSON member: as it stands when it is UTF-8, else under `<name>Base64`.
void putText(json& out, const std::string& name, const std::string& text) {
  if (Utf8::isValid(text)) {
    out[name] = text;
  } else {
    out[name + "Base64"] = Base64::encode(std::string_view(text));
  }
}

std::string getText(const json& e, const std::string& name) {
  if (auto b = e.find(name + "Base64"); b != e.end()) {
    if (!b->is_string()) throw std::runtime_error("\"" + name + "Base64\" is not a string");
    return base64Decode(b->get_ref<const std::string&>());
  }
  auto v = e.find(name);
  if (v == e.end() || !v->is_string()) throw std::runtime_error("\"" + name + "\" is not a string");
  return v->get<std::string>();
}

json encodeEntry(const std::string& key, const PrefValue& v) {
  json e = json::object();
  putText(e, "key", key);
  if (const auto* s = std::get_if<std::string>(&v)) {
    e["type"] = "string";
    putText(e, "value", *s);
  } else if (const auto* i = std::get_if<std::int32_t>(&v)) {
    e["type"] = "int";
    e["value"] = *i;
  } else {
    float f = std::get<float>(v);
    e["type"] = "float";
    if (std::isnan(f)) {
      e["value"] = "NaN";
    } else if (std::isinf(f)) {
      e["value"] = f > 0 ? "Infinity" : "-Infinity";
    } else {
      e["value"] = f;
    }
  }
  return e;
}

PrefValue decodeValue(const json& e) {
  auto type = e.find("type");
  if (type == e.end() || !type->is_string()) throw std::runtime_error("no \"type\"");
  const std::string& t = type->get_ref<const std::string&>();
  if (t == "string") return getText(e, "value");
  auto v = e.find("value");
  if (v == e.end()) throw std::runtime_error("no \"value\"");
  if (t == "int") {
    if (!v->is_number_integer()) throw std::runtime_error("\"value\" is not an integer");
    bool fits = v->is_number_unsigned()
                    ? v->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int32_t>::max())
                    : v->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                          v->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) throw std::runtime_error("\"value\" is out of the 32-bit range");
    return static_cast<std::int32_t>(v->get<std::int64_t>());
  }
  if (t == "float") {
    if (v->is_number()) {
      const double d = v->get<double>();
      if (std::fabs(d) > std::numeric_limits<float>::max())
        throw std::runtime_error("\"value\" is out of the float range");
      return static_cast<float>(d);
    }
    if (v->is_string()) {
      const auto& s = v->get_ref<const std::string&>();
      if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
      if (s == "Infinity") return std::numeric_limits<float>::infinity();
      if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    throw std::runtime_error("\"value\" is not a number (found " + v->dump() + ")");
  }
  throw std::runtime_error("unknown type \"" + t + "\"");
}

std::string errnoText() {
  return std::error_code(errno, std::generic_category()).message();
}

// Writes all of `text` to `fd`, retrying short writes.
bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= std::size_t(n);
  }
  return true;
}

// The store's folder, held open so that every name in it is looked up in that one folder (the *at calls),
// never through a path that could be swapped under us.
class Folder {
 public:
  explicit Folder(const fs::path& dir)
      : fd_(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

enum class Entry { Missing, Regular, Link, Other, Unknown };

// What sits at `name`, without following a symbolic link.
Entry entryAt(const Folder& folder, const std::string& name) {
  struct stat st {};
  if (::fstatat(folder.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? Entry::Missing : Entry::Unknown;
  if (S_ISREG(st.st_mode)) return Entry::Regular;
  if (S_ISLNK(st.st_mode)) return Entry::Link;
  return Entry::Other;
}

const char* describe(Entry e) {
  switch (e) {
    case Entry::Link:
      return "a symbolic link (never followed)";
    case Entry::Other:
      return "not a regular file";
    default:
      return "not readable";
  }
}

// Renames `name` to "<name><suffix><n>", the first n free; the new name, or nothing (errno set).
std::optional<std::string> moveAside(const Folder& folder, const std::string& name,
                                     const std::string& suffix) {
  for (int n = 1; n < 100000; ++n) {
    const std::string aside = name + suffix + std::to_string(n);
    if (::renameat2(folder.fd(), name.c_str(), folder.fd(), aside.c_str(), RENAME_NOREPLACE) == 0)
      return aside;
    if (errno == EEXIST) continue;
    if (errno != EINVAL) return std::nullopt;
    // A file system without RENAME_NOREPLACE: look first.
    if (entryAt(folder, aside) != Entry::Missing) continue;
    if (::renameat(folder.fd(), name.c_str(), folder.fd(), aside.c_str()) == 0) return aside;
    return std::nullopt;
  }
  errno = EEXIST;
  return std::nullopt;
}

// Reads all of `fd`; false on a read error.
bool readAll(int fd, std::string& out) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(buffer, std::size_t(n));
  }
}

}  // namespace

FilePrefsStorage::FilePrefsStorage(fs::path file) : file_(std::move(file)) {}

std::string FilePrefsStorage::encode(const PrefsMap& entries) {
  json prefs = json::array();
  for (const auto& [key, value] : entries) prefs.push_back(encodeEntry(key, value));
  json root = {{"format", kFormat}, {"prefs", std::move(prefs)}};
  return root.dump(1, '\t') + "\n";
}

PrefsMap FilePrefsStorage::decode(const std::string& text, std::string& badEntries) {
  // A number out of range spoils only its own entry: quoted, it reads as a value of the wrong kind.
  std::string error;
  auto parsed = JsonText::parse(JsonText::quoteOverflowingNumbers(text), error);
  if (!parsed) throw std::runtime_error("the text " + error);
  const json root = std::move(*parsed);
  if (!root.is_object()) throw std::runtime_error("the top level is not an object");
  auto format = root.find("format");
  if (format == root.end() || !format->is_number_integer() || format->get<std::int64_t>() != kFormat) {
    throw std::runtime_error("unknown \"format\" (expected 1)");
  }
  auto prefs = root.find("prefs");
  if (prefs == root.end() || !prefs->is_array()) throw std::runtime_error("\"prefs\" is not an array");
  PrefsMap out;
  for (std::size_t i = 0; i < prefs->size(); ++i) {
    const json& e = (*prefs)[i];
    try {
      if (!e.is_object()) throw std::runtime_error("not an object");
      std::string key = getText(e, "key");
      out.insert_or_assign(std::move(key), decodeValue(e));
    } catch (const std::exception& ex) {
      badEntries += "\n  entry " + std::to_string(i) + ": " + ex.what();
    }
  }
  return out;
}

PrefsMap FilePrefsStorage::load() {
  const Folder folder(file_.parent_path());
  if (!folder.ok()) {
    // No folder yet: nothing was saved. Any other reason shows again, and is reported, on the first save.
    return {};
  }
  const std::string name = file_.filename().string();
  const std::string where = "\"" + file_.string() + "\"";
  // Never through a symbolic link, and never blocking on a pipe put in the store's place.
  const int fd = ::openat(folder.fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  Entry kind = Entry::Regular;
  if (fd < 0) {
    if (errno == ENOENT) return {};
    kind = entryAt(folder, name);
    if (kind == Entry::Regular || kind == Entry::Unknown) {
      Log::error("Cannot read preferences file " + where + " (" + errnoText() +
                 "); starting with empty preferences");
      // Not moved aside: it may be fine, only unreadable now; but it must not be overwritten either.
      protectFile_ = true;
      return {};
    }
  } else {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) kind = Entry::Other;
  }
  if (kind != Entry::Regular) {
    if (fd >= 0) ::close(fd);
    // Something else stands where the store belongs: it is set aside, untouched, and the store starts anew.
    if (const auto aside = moveAside(folder, name, ".moved-")) {
      Log::error("Preferences file " + where + " is " + describe(kind) + "; moved it to \"" +
                 (file_.parent_path() / *aside).string() + "\"; starting with empty preferences");
    } else {
      protectFile_ = true;
      Log::error("Preferences file " + where + " is " + describe(kind) + " and could not be moved aside (" +
                 errnoText() + "); starting with empty preferences, which will not be saved");
    }
    return {};
  }
  std::string text;
  const bool read = readAll(fd, text);
  ::close(fd);
  if (!read) {
    Log::error("Cannot read preferences file " + where + "; starting with empty preferences");
    protectFile_ = true;
    return {};
  }
  std::string problem;
  std::string badEntries;
  PrefsMap entries;
  try {
    entries = decode(text, badEntries);
    if (!badEntries.empty()) problem = "entries that cannot be read:" + badEntries;
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (problem.empty()) return entries;

  // Keep the unreadable file for whoever looks into it; never overwrite it.
  if (const auto aside = moveAside(folder, name, ".corrupt-")) {
    Log::error("Preferences file " + where + " is corrupt (" + problem + "); moved it to \"" +
               (file_.parent_path() / *aside).string() + "\"" +
               (entries.empty() ? "; starting with empty preferences" : ""));
  } else {
    protectFile_ = true;
    Log::error("Preferences file " + where + " is corrupt (" + problem + ") and could not be moved aside (" +
               errnoText() + "); it is left as it is and will not be saved over");
  }
  return entries;
}

bool FilePrefsStorage::save(const PrefsMap& entries) {
  if (protectFile_) {
    Log::error("Not saving preferences over the unreadable file \"" + file_.string() + "\"");
    return false;
  }
  std::string text = encode(entries);
  const fs::path dir = file_.parent_path();
  std::error_code ec;
  if (!dir.empty()) fs::create_directories(dir, ec);
  const std::string name = file_.filename().string();
  const std::string tempName = name + ".tmp";
  const std::string temp = (dir / tempName).string();
  auto report = [&](const std::string& what) {
    Log::error("Saving preferences to \"" + file_.string() + "\" failed: " + what);
    return false;
  };
  const Folder folder(dir);
  if (!folder.ok()) return report("cannot open its folder: " + errnoText());
  // Whatever holds the temporary file's name is no file of ours to write into. A regular file is what an
  // interrupted save leaves: only its name goes (a hard link's other names keep their data). Anything else
  // (a symbolic link, a folder) is set aside untouched.
  auto clear = [&](const std::string& n, bool removeRegular) -> std::optional<std::string> {
    const Entry e = entryAt(folder, n);
    if (e == Entry::Missing || e == Entry::Unknown || (e == Entry::Regular && !removeRegular))
      return std::nullopt;
    if (e == Entry::Regular && ::unlinkat(folder.fd(), n.c_str(), 0) == 0) return std::nullopt;
    if (e == Entry::Regular) return "cannot remove \"" + (dir / n).string() + "\": " + errnoText();
    const auto aside = moveAside(folder, n, ".moved-");
    if (!aside)
      return "\"" + (dir / n).string() + "\" is " + describe(e) +
             " and cannot be moved aside: " + errnoText();
    Log::warning("\"" + (dir / n).string() + "\" was " + describe(e) + "; moved it to \"" +
                 (dir / *aside).string() + "\"");
    return std::nullopt;
  };
  if (auto why = clear(tempName, true)) return report(*why);
  // Created new: O_EXCL refuses any name that is there (a link put there since is not followed either).
  const int fd =
      ::openat(folder.fd(), tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return report("cannot create \"" + temp + "\": " + errnoText());
  auto fail = [&](const std::string& what) {
    ::unlinkat(folder.fd(), tempName.c_str(), 0);
    return report(what);
  };
  if (!writeAll(fd, text)) {
    std::string why = errnoText();
    ::close(fd);
    return fail("cannot write \"" + temp + "\": " + why);
  }
  if (::fsync(fd) != 0) {
    std::string why = errnoText();
    ::close(fd);
    return fail("cannot sync \"" + temp + "\": " + why);
  }
  if (::close(fd) != 0) return fail("cannot close \"" + temp + "\": " + errnoText());
  // A link or folder in the store's place would be replaced, or refuse the rename: set it aside first.
  if (auto why = clear(name, false)) return fail(*why);
  if (::renameat(folder.fd(), tempName.c_str(), folder.fd(), name.c_str()) != 0)
    return fail("cannot rename the temporary file: " + errnoText());
  // The rename is durable only once the folder's entry is on disk.
  if (::fsync(folder.fd()) != 0) {
    Log::warning("Saved preferences to \"" + file_.string() +
                 "\" but could not sync its folder: " + errnoText());
  }
  return true;
}

}  // namespace engine
