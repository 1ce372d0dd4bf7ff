/*
 * Turns a list of permission names into the single text of the dialog. `dialogContent` looks up
 * each name through `findExplanationFor`, drops repeated texts, joins the rest and wraps them in
 * the optional prefix and suffix. The lookup tries a direct explanation first and climbs the
 * implied-permission entries only when there is none. No state is kept between calls: the texts
 * come from the settings passed in.
 */
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAskerExplanations.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAskerSettings.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

namespace com::quillbeam::WrenGame {

using WrenLib::Functional::Option;

namespace {
std::string trimmed(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  auto first = s.find_first_not_of(ws);
  // Text made only of whitespace gives an empty string; without this check npos would reach
  // `substr` as the start, which throws.
  if (first == std::string::npos) return "";
  auto last = s.find_last_not_of(ws);
  return s.substr(first, last - first + 1);
}
}  // namespace

void AndroidPermissionAskerExplanations::fields(engine::FieldVisitor& v) {
  v.field("dialogTitle", dialogTitle);
  v.field("dialogOkButtonText", dialogOkButtonText);
  v.field("dialogContentPrefix", dialogContentPrefix);
  v.field("dialogContentSuffix", dialogContentSuffix);
  v.field("explanations", explanations);
}

Option<std::string> AndroidPermissionAskerExplanations::findExplanationFor(
    const std::vector<Explanation>& explanations, const AndroidImpliedPermissions& implied,
    const std::string& permission) {
  std::set<std::string> seen;
  std::string current = permission;
  for (;;) {
    for (const auto& e : explanations)
      if (e._permission.permissionName == current) return Option<std::string>(e._explanation);
    // A name is recorded once its direct lookup has failed. If A is implied by B, B by A, and
    // neither is explained, the loop visits A, B and A again; the second insert of A fails and the
    // search ends.
    if (!seen.insert(current).second) return {};
    auto it = std::find_if(implied.permissions.begin(), implied.permissions.end(),
                           [&](const auto& p) { return p._permission.permissionName == current; });
    if (it == implied.permissions.end()) return {};
    current = it->_isImpliedBy.permissionName;
  }
}

Option<std::string> AndroidPermissionAskerExplanations::findExplanationFor(
    const AndroidPermissionAskerSettings& settings, const std::string& permission) {
  return findExplanationFor(settings.explanations.explanations, settings.impliedPermissions, permission);
}

Option<std::string> AndroidPermissionAskerExplanations::dialogContent(
    const AndroidPermissionAskerSettings& settings, const std::vector<std::string>& notGrantedPermissions) {
  std::vector<std::string> texts;
  for (const auto& name : notGrantedPermissions) {
    auto found = findExplanationFor(settings, name);
    if (found.isNone()) {
      WrenLib::Logger::ILogExts::warn(*WrenLib::Logger::Log::d(),
                                      fmt::format("Cannot find explanation for permission '{0}'!", name));
      continue;
    }
    // Texts are compared, not permissions: two permissions that share one explanation through an
    // implied entry show it once, at the place of the first.
    if (std::find(texts.begin(), texts.end(), found.get()) == texts.end()) texts.push_back(found.get());
  }
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i) joined += "\n\n";
    joined += texts[i];
  }
  // Also covers an explanation that was found but is empty: the prefix and suffix alone never make
  // a message.
  if (joined.empty()) return {};
  const auto& e = settings.explanations;
  std::string message;
  // Prefix "Hi ", one text "T" and suffix "Bye" give "Hi\n\n\nT\n\nBye\n".
  if (!e.dialogContentPrefix.empty()) message += trimmed(e.dialogContentPrefix) + "\n\n\n";
  message += joined;
  if (!e.dialogContentSuffix.empty()) message += "\n\n" + trimmed(e.dialogContentSuffix) + "\n";
  return Option<std::string>(message);
}

}  // namespace com::quillbeam::WrenGame
