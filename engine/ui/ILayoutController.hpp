#pragma once
// Components that place and size rect transforms during the layout pass: groups arrange their children,
// self controllers (the content size fitter) size their own rect. Self controllers of an object run before
// its groups; parents before children; the horizontal axis before the vertical one.
namespace engine {

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void setLayoutHorizontal() = 0;
  virtual void setLayoutVertical() = 0;
};

// Arranges the rects of its children.
class ILayoutGroup : public ILayoutController {};

// Sizes its own rect.
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups leave out when ignoreLayout() is true.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
