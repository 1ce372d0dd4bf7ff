#include "Assets/Code/Screens/PlayUI/StandardPlayUI.hpp"

#include <stdexcept>

namespace Assets::Code::Screens {

void StandardPlayUI::standardFields(engine::FieldVisitor& v) {
  standardBaseFields(v);
  v.field("_pausePanel", _pausePanel);
  v.field("finishPlaceCounter", finishPlaceCounter);
}

PausePanelBinding& StandardPlayUI::Init::clonePausePanel(StandardPlayUI& backing) {
  if (!backing._pausePanel) throw std::invalid_argument("StandardPlayUI " + backing.sceneObject().name() + ": no _pausePanel");
  engine::SceneObject* clone = backing._pausePanel->instantiate(backing.transform());
  auto* panel = clone ? clone->getComponent<PausePanelBinding>() : nullptr;
  if (!panel)
    throw std::invalid_argument("StandardPlayUI " + backing.sceneObject().name() +
                                ": _pausePanel has no PausePanelBinding on its root");
  return *panel;
}

StandardPlayUI::Init::Init(StandardPlayUI& backing_, const StandardPlayUIParameters& p)
    : StandardPlayUIBase::Init(backing_, p.baseParameters, clonePausePanel(backing_)) {
  if (p.finishCounterInit)
    p.finishCounterInit(backing_.finishPlaceCounter ? FinishPlaceCounterOpt(backing_.finishPlaceCounter)
                                                    : FinishPlaceCounterOpt());
}

StandardPlayUI::Init::~Init() = default;

}  // namespace Assets::Code::Screens
