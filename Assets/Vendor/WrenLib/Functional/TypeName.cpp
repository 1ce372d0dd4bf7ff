#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace com::quillbeam::WrenLib::Functional {

namespace type_name_detail {

namespace {
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size())) {
    s.replace(pos, from.size(), to);
  }
}
}  // namespace

std::string demangle(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                             std::free);
  std::string name = status == 0 && raw ? std::string(raw.get()) : std::string(info.name());
  replaceAll(name, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
             "std::string");
  replaceAll(name, "std::__cxx11::", "std::");
  replaceAll(name, "std::__1::", "std::");
  return name;
}

std::string simpleName(std::string_view qualified) {
  std::string unnamed(qualified);
  replaceAll(unnamed, "(anonymous namespace)::", "");
  const std::string_view fullName = unnamed;
  // Drop every "qualifier::" prefix: keep only the characters after the last "::" of each identifier.
  std::string out;
  out.reserve(fullName.size());
  std::size_t identStart = 0;  // where the current identifier starts in `out`
  for (std::size_t i = 0; i < fullName.size(); ++i) {
    const char c = fullName[i];
    if (c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
      out.resize(identStart);
      ++i;
      continue;
    }
    const bool identChar =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    out.push_back(c);
    if (!identChar) identStart = out.size();
  }
  return out;
}

}  // namespace type_name_detail

std::string runtimeTypeName(const std::type_info& info) {
  return type_name_detail::simpleName(type_name_detail::demangle(info));
}

}  // namespace com::quillbeam::WrenLib::Functional
