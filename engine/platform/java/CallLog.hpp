#pragma once
// Every call across the simulated Java boundary, in order, so tests can check the wire form:
//   new android.app.AlertDialog$Builder(android.app.Activity)
//   android.support.v4.app.ActivityCompat.requestPermissions(android.app.Activity, ["a"], 0)
//   android.content.pm.PackageInfo.packageName                 (a field read)
//   proxy android.content.DialogInterface$OnClickListener.onClick(android.app.AlertDialog, -1)
// Safe from any thread.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::java {

struct JavaCall {
  enum class Kind { Construct, Static, StaticField, Instance, Field, Proxy };
  Kind kind = Kind::Instance;
  std::string className;          // the class, the object's class, or the proxy's interface
  std::string member;             // method or field name ("<init>" for constructors)
  std::vector<std::string> args;  // each as engine::java::describe writes it
  std::string thread;             // the executor that made the call, "" outside executors

  std::string text() const;
};

class CallLog {
 public:
  void record(JavaCall call);
  std::vector<JavaCall> calls() const;
  std::vector<std::string> texts() const;
  // Calls to `member`, or to "Class.member" when the query holds the class too.
  std::vector<JavaCall> callsTo(std::string_view member) const;
  std::size_t count(std::string_view member) const { return callsTo(member).size(); }
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<JavaCall> calls_;
};

}  // namespace engine::java
