/*
 * Builds nodes, compares them and writes them as text in a plain and a debug form. Both forms walk
 * the tree recursively, and scalars in both end in scalarText, except that the debug form quotes
 * texts itself. The debug form also passes an indent level down, so that nested listings line up.
 */
#include "Assets/Vendor/WrenLib/Configuration/ConfigNode.hpp"

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Configuration {

ConfigNode::ConfigNode(ConfigMap map) : _value(std::make_shared<const ConfigMap>(std::move(map))) {}
ConfigNode::ConfigNode(ConfigList list) : _value(std::make_shared<const ConfigList>(std::move(list))) {}
// The pointer must not be null: equality and both text forms dereference it without a check.
ConfigNode::ConfigNode(ConfigMapPtr map) : _value(std::move(map)) {}
ConfigNode::ConfigNode(ConfigListPtr list) : _value(std::move(list)) {}
ConfigNode::ConfigNode(std::string text) : _value(std::move(text)) {}
ConfigNode::ConfigNode(const char* text) : _value(std::string(text)) {}

const char* ConfigNode::typeName() const {
  switch (kind()) {
    case Kind::None:
      return "null";
    case Kind::Map:
      return "map";
    case Kind::List:
      return "list";
    case Kind::Text:
      return "string";
    case Kind::Int32:
      return "int32";
    case Kind::UInt32:
      return "uint32";
    case Kind::Int64:
      return "int64";
    case Kind::UInt64:
      return "uint64";
    case Kind::UInt16:
      return "uint16";
    case Kind::Float:
      return "float32";
    case Kind::Double:
      return "float64";
    case Kind::Bool:
      return "bool";
    case Kind::DateTime:
      return "DateTime";
  }
  return "null";
}

bool operator==(const ConfigNode& a, const ConfigNode& b) {
  if (a.kind() != b.kind()) return false;
  // Maps and lists compare by content; the variant's own == would compare the shared pointers,
  // making equal trees that were built separately unequal.
  if (const auto* m = a.as<ConfigMapPtr>()) return **m == **b.as<ConfigMapPtr>();
  if (const auto* l = a.as<ConfigListPtr>()) return **l == **b.as<ConfigListPtr>();
  return a._value == b._value;
}

namespace {

std::string scalarText(const ConfigNode& node) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<T, ConfigMapPtr> || std::is_same_v<T, ConfigListPtr>) {
          // Callers handle maps and lists before coming here, but std::visit needs a result for
          // each alternative.
          return {};
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, system::DateTime>) {
          return v.toIsoString();
        } else {
          return Functional::text(v);
        }
      },
      node.value());
}

void appendDebug(const ConfigNode& node, std::string& sb, int indent);

void appendListing(const char* name, std::string& sb, int indent, std::size_t count,
                   const auto& appendEntry) {
  sb += name;
  sb += '[';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) sb += ',';
    sb += '\n';
    sb.append(static_cast<std::size_t>(indent) * 2, ' ');
    appendEntry(i);
  }
  // An empty listing gets this line break too, so an empty list reads "List[\n]".
  sb += '\n';
  // The closing bracket sits one level out: at indent 2, entries have four spaces before them and
  // the bracket two.
  if (indent > 1) sb.append(static_cast<std::size_t>(indent - 1) * 2, ' ');
  sb += ']';
}

void appendMapDebug(const ConfigMap& map, std::string& sb, int indent) {
  // A map has no access by index, so pointers to its entries are gathered first; they stay valid
  // because the map isn't changed meanwhile.
  std::vector<const ConfigMap::value_type*> entries;
  for (const auto& e : map) entries.push_back(&e);
  appendListing("Dictionary", sb, indent, entries.size(), [&](std::size_t i) {
    sb += '[';
    sb += entries[i]->first;
    sb += ", ";
    appendDebug(entries[i]->second, sb, indent + 1);
    sb += ']';
  });
}

void appendDebug(const ConfigNode& node, std::string& sb, int indent) {
  if (const auto* m = node.as<ConfigMapPtr>()) {
    appendMapDebug(**m, sb, indent);
  } else if (const auto* l = node.as<ConfigListPtr>()) {
    const ConfigList& list = **l;
    appendListing("List", sb, indent, list.size(),
                  [&](std::size_t i) { appendDebug(list[i], sb, indent + 1); });
  } else if (const auto* t = node.as<std::string>()) {
    sb += '\'';
    sb += *t;
    sb += '\'';
  } else {
    sb += scalarText(node);
  }
}

}  // namespace

// A map with 1 under a and no value under b gives "[[a, 1], [b, null]]". Texts are not quoted, so
// a text "null" reads the same as no value.
std::string toString(const ConfigMap& map) {
  std::string out = "[";
  bool first = true;
  for (const auto& [k, v] : map) {
    if (!first) out += ", ";
    first = false;
    out += "[" + k + ", " + toString(v) + "]";
  }
  return out + "]";
}

std::string toString(const ConfigNode& node) {
  if (const auto* m = node.as<ConfigMapPtr>()) return toString(**m);
  if (const auto* l = node.as<ConfigListPtr>()) {
    std::string out = "[";
    for (std::size_t i = 0; i < (*l)->size(); ++i) out += (i > 0 ? ", " : "") + toString((**l)[i]);
    return out + "]";
  }
  return scalarText(node);
}

std::ostream& operator<<(std::ostream& o, const ConfigNode& node) {
  return o << toString(node);
}

std::string asDebugString(const ConfigNode& node) {
  std::string sb;
  // Level 1 puts the outermost entries two spaces in and their closing bracket at the line's
  // start.
  appendDebug(node, sb, 1);
  return sb;
}

std::string asDebugString(const ConfigMap& map) {
  std::string sb;
  appendMapDebug(map, sb, 1);
  return sb;
}

}  // namespace com::quillbeam::WrenLib::Configuration
