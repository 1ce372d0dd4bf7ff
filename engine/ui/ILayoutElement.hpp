#pragma once
// What a component tells the layout about the size its element wants, per axis.
//
// Layout asks in two passes per axis: calculateLayoutInput* (children before parents), then reads the sizes.
// A negative value means "no opinion"; among the elements of one object the highest layoutPriority with an
// opinion wins, and among equal priorities the largest value.
namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void calculateLayoutInputHorizontal() {}
  virtual void calculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1.0f; }
  virtual float preferredWidth() const { return -1.0f; }
  virtual float flexibleWidth() const { return -1.0f; }
  virtual float minHeight() const { return -1.0f; }
  virtual float preferredHeight() const { return -1.0f; }
  virtual float flexibleHeight() const { return -1.0f; }
  virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
