#pragma once
// Problems found while reading data files, each naming the file, the object and the field.

#include <string>
#include <vector>

namespace engine {

struct DataIssue {
  std::string file;        // as given to the loader, e.g. "Scenes/Main.json"
  std::string objectPath;  // "/Root/Child", "/Root/Child:Rigidbody2D" for a component, "" for the file itself
  std::string field;       // "mass", "spring.k", "points[2]"; "" when the issue is not about one field
  std::string message;

  // "<file>: <objectPath>: field '<field>': <message>", leaving out the empty parts.
  std::string text() const;
};

class DataReport {
 public:
  void add(DataIssue issue) { issues_.push_back(std::move(issue)); }
  bool ok() const { return issues_.empty(); }
  const std::vector<DataIssue>& issues() const { return issues_; }
  // One issue per line.
  std::string text() const;
  // Logs every issue at error level.
  void log() const;
  // True when some issue is about the field with this path.
  bool mentions(const std::string& field) const;

 private:
  std::vector<DataIssue> issues_;
};

}  // namespace engine
