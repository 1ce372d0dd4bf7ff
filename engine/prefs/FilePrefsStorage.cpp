#include "engine/prefs/FilePrefsStorage.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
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

bool fsyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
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
  std::error_code ec;
  if (!fs::exists(file_, ec)) return {};
  std::ifstream in(file_, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (!in && !in.eof()) {
    Log::error("Cannot read preferences file \"" + file_.string() + "\"; starting with empty preferences");
    // Not moved aside: it may be fine, only unreadable now; but it must not be overwritten either.
    protectFile_ = true;
    return {};
  }
  std::string problem;
  std::string badEntries;
  PrefsMap entries;
  try {
    entries = decode(buffer.str(), badEntries);
    if (!badEntries.empty()) problem = "entries that cannot be read:" + badEntries;
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (problem.empty()) return entries;

  // Keep the unreadable file for whoever looks into it; never overwrite it.
  fs::path aside;
  for (int n = 1;; ++n) {
    aside = file_;
    aside += ".corrupt-" + std::to_string(n);
    if (!fs::exists(aside, ec)) break;
  }
  fs::rename(file_, aside, ec);
  if (ec) {
    protectFile_ = true;
    Log::error("Preferences file \"" + file_.string() + "\" is corrupt (" + problem +
               ") and could not be moved to \"" + aside.string() + "\" (" + ec.message() +
               "); it is left as it is and will not be saved over");
  } else {
    Log::error("Preferences file \"" + file_.string() + "\" is corrupt (" + problem + "); moved it to \"" +
               aside.string() + "\"" + (entries.empty() ? "; starting with empty preferences" : ""));
  }
  return entries;
}

bool FilePrefsStorage::save(const PrefsMap& entries) {
  if (protectFile_) {
    Log::error("Not saving preferences over the unreadable file \"" + file_.string() + "\"");
    return false;
  }
  std::string text = encode(entries);
  fs::path dir = file_.parent_path();
  std::error_code ec;
  if (!dir.empty()) fs::create_directories(dir, ec);
  fs::path temp = file_;
  temp += ".tmp";
  auto fail = [&](const std::string& what) {
    Log::error("Saving preferences to \"" + file_.string() + "\" failed: " + what);
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  };
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create \"" + temp.string() + "\": " + errnoText());
  if (!writeAll(fd, text)) {
    std::string why = errnoText();
    ::close(fd);
    return fail("cannot write \"" + temp.string() + "\": " + why);
  }
  if (::fsync(fd) != 0) {
    std::string why = errnoText();
    ::close(fd);
    return fail("cannot sync \"" + temp.string() + "\": " + why);
  }
  if (::close(fd) != 0) return fail("cannot close \"" + temp.string() + "\": " + errnoText());
  if (::rename(temp.c_str(), file_.c_str()) != 0)
    return fail("cannot rename the temporary file: " + errnoText());
  // The rename is durable only once the folder's entry is on disk.
  if (!fsyncDirectory(dir)) {
    Log::warning("Saved preferences to \"" + file_.string() +
                 "\" but could not sync its folder: " + errnoText());
  }
  return true;
}

}  // namespace engine
