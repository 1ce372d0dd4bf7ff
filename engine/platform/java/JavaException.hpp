#pragma once
// A Java exception that reached native code: its text is the Java exception's, the class name, a colon
// and the message ("java.lang.ClassNotFoundException: a.B").

#include <stdexcept>
#include <string>

namespace engine::java {

class JavaException : public std::runtime_error {
 public:
  JavaException(std::string javaClass, std::string message)
      : std::runtime_error(javaClass + ": " + message),
        javaClass_(std::move(javaClass)),
        message_(std::move(message)) {}

  const std::string& javaClass() const noexcept { return javaClass_; }
  const std::string& javaMessage() const noexcept { return message_; }

 private:
  std::string javaClass_;
  std::string message_;
};

}  // namespace engine::java
