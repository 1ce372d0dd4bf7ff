/*
 * Keeps path text in one separator style and joins and orders paths on that form. Text enters
 * through the constructor, which normalises it, so joining and comparing can work on the stored
 * string directly.
 */
#include "Assets/Vendor/WrenLib/Data/Filesystem/PathStr.hpp"

#include <algorithm>

namespace com::quillbeam::WrenLib::Filesystem {

namespace {

constexpr char otherSeparator = PathStr::directorySeparator == '/' ? '\\' : '/';

std::string normalised(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), otherSeparator, PathStr::directorySeparator);
  return out;
}

// Just a leading '/' counts as rooted; a drive prefix such as "C:" does not.
bool isRooted(std::string_view part) {
  return !part.empty() && part.front() == '/';
}

}  // namespace

PathStr::PathStr(std::string_view path) : _path(normalised(path)) {}

std::string PathStr::stagePath() const {
  std::string out = _path;
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

PathStr operator/(const PathStr& path, std::string_view part) {
  if (part.empty()) return path;
  // Joining "/b" to "a" gives "/b", while "b" gives "a/b".
  if (path._path.empty() || isRooted(part)) return PathStr(part);
  const char last = path._path.back();
  const bool endsWithSeparator = last == PathStr::directorySeparator || last == '/';
  std::string joined = path._path;
  if (!endsWithSeparator) joined += PathStr::directorySeparator;
  joined.append(part);
  // Going through the constructor normalises the separators inside the appended part too.
  return PathStr(joined);
}

int PathStr::compareTo(const PathStr& other) const {
  const int c = _path.compare(other._path);
  // Reduces the result to -1, 0 or 1, since compare promises just a sign.
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::ostream& operator<<(std::ostream& os, const PathStr& p) {
  return os << p.path();
}

}  // namespace com::quillbeam::WrenLib::Filesystem
