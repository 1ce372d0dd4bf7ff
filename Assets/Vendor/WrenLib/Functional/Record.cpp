#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace com::quillbeam::WrenLib::Functional::record_detail {

std::vector<std::string_view> splitFieldNames(std::string_view list) {
  std::vector<std::string_view> names;
  auto trim = [](std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
    return s;
  };
  while (true) {
    const auto comma = list.find(',');
    names.push_back(trim(list.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return names;
}

}  // namespace com::quillbeam::WrenLib::Functional::record_detail
