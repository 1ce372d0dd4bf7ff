/*
 * Keeps a list of layout roots to rebuild and runs the layout passes over them. A mark climbs to
 * its root and is stored as a handle; rebuildMarked later takes the whole list, sorts it by depth
 * and passes each living root to forceRebuildLayoutImmediate. All of it shares one static state,
 * whose rebuilding flag drops marks made by the layout itself.
 */
#include "engine/ui/LayoutRebuilder.hpp"

#include <algorithm>

#include "engine/core/ResetRegistry.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/ILayoutController.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {

struct State {
  std::vector<Handle<RectTransform>> marked;
  bool rebuilding = false;
};

State& state() {
  // The static initializer runs once, so reset is registered on the first use of the state.
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&LayoutRebuilder::reset);
  static State s;
  return s;
}

bool usable(Component& c) {
  return !c.destroyed() && c.isActiveAndEnabled();
}

template <class T>
std::vector<T*> activeOf(const SceneObject& so) {
  std::vector<T*> out;
  for (std::size_t i = 0; i < so.componentCount(); ++i) {
    Component& c = so.componentAt(i);
    if (!usable(c)) continue;
    if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
  }
  return out;
}

bool hasActiveGroup(const RectTransform* rt) {
  return rt != nullptr && rt->sceneObject().activeInHierarchy() &&
         !activeOf<ILayoutGroup>(rt->sceneObject()).empty();
}

// Children first, then the object's own elements; only through objects that have elements.
template <class F>
void calculate(RectTransform& rt, F&& f) {
  if (!rt.sceneObject().activeInHierarchy()) return;
  auto elements = activeOf<ILayoutElement>(rt.sceneObject());
  // An object without elements ends the descent, so groups below it are not reached from here and
  // need a mark of their own.
  if (elements.empty()) return;
  for (std::size_t i = 0; i < rt.childCount(); ++i)
    if (auto* c = dynamic_cast<RectTransform*>(&rt.child(i))) calculate(*c, f);
  for (ILayoutElement* e : elements) f(*e);
}

// Self controllers, then groups, then the children; only through objects that have controllers.
template <class F>
void control(RectTransform& rt, F&& f) {
  if (!rt.sceneObject().activeInHierarchy()) return;
  auto controllers = activeOf<ILayoutController>(rt.sceneObject());
  if (controllers.empty()) return;
  // Self controllers may change the rect's own size, which a group on the same object reads when
  // it places its children.
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) f(*c);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) f(*c);
  for (std::size_t i = 0; i < rt.childCount(); ++i)
    if (auto* c = dynamic_cast<RectTransform*>(&rt.child(i))) control(*c, f);
}

void rebuild(RectTransform& root) {
  calculate(root, [](ILayoutElement& e) { e.calculateLayoutInputHorizontal(); });
  control(root, [](ILayoutController& c) { c.setLayoutHorizontal(); });
  // Vertical input waits until the widths are set, because a height can depend on the width, as
  // with wrapped text.
  calculate(root, [](ILayoutElement& e) { e.calculateLayoutInputVertical(); });
  control(root, [](ILayoutController& c) { c.setLayoutVertical(); });
}

}  // namespace

void LayoutRebuilder::markLayoutForRebuild(RectTransform& rect) {
  State& s = state();
  if (s.rebuilding || rect.destroyed()) return;
  RectTransform* root = &rect;
  for (auto* p = dynamic_cast<RectTransform*>(root->parent()); hasActiveGroup(p);
       p = dynamic_cast<RectTransform*>(p->parent()))
    root = p;
  // With no group above and no controller on the rect itself there is nothing to lay out.
  if (root == &rect && activeOf<ILayoutController>(rect.sceneObject()).empty()) return;
  Handle<RectTransform> h(root);
  // Each root is kept once, so many changes in one tree cost one rebuild.
  if (std::find(s.marked.begin(), s.marked.end(), h) == s.marked.end()) s.marked.push_back(h);
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& layoutRoot) {
  State& s = state();
  // Only the outermost call clears the flag, also when a pass throws; left set, it would make
  // every later mark be ignored.
  const bool outer = !s.rebuilding;
  s.rebuilding = true;
  try {
    rebuild(layoutRoot);
  } catch (...) {
    if (outer) s.rebuilding = false;
    throw;
  }
  if (outer) s.rebuilding = false;
}

bool LayoutRebuilder::rebuildMarked() {
  State& s = state();
  if (s.marked.empty() || s.rebuilding) return false;
  // The list is emptied before any layout code runs, so the marks are used up even if a rebuild
  // throws.
  auto marked = std::move(s.marked);
  s.marked.clear();
  // Parents first, so a child root inside a rebuilt tree sees its final size.
  auto depth = [](RectTransform* r) {
    int d = 0;
    for (Transform* t = r->parent(); t; t = t->parent()) ++d;
    return d;
  };
  std::vector<RectTransform*> roots;
  for (auto& h : marked)
    if (RectTransform* r = h.get()) roots.push_back(r);
  std::stable_sort(roots.begin(), roots.end(),
                   [&](RectTransform* a, RectTransform* b) { return depth(a) < depth(b); });
  // Back to handles, because one rebuild can destroy a root that is still waiting; such a root is
  // skipped.
  std::vector<Handle<RectTransform>> order(roots.begin(), roots.end());
  for (auto& h : order)
    if (RectTransform* r = h.get()) forceRebuildLayoutImmediate(*r);
  return !order.empty();
}

bool LayoutRebuilder::rebuilding() {
  return state().rebuilding;
}

bool LayoutRebuilder::hasMarks() {
  return !state().marked.empty();
}

void LayoutRebuilder::reset() {
  state().marked.clear();
  state().rebuilding = false;
}

}  // namespace engine
