// IDisposable: a resource with one operation, Dispose, that ends it (a subscription, a timer, a scope).
// Shared by std::shared_ptr; trackers hold the pointers they are given.
#pragma once

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};
