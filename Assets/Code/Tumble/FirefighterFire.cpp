/*
 * Keeps a fire's remaining life and ties its flames to it. Waking records the emission rate of
 * each particle system among the children, and later damage computes new rates from those records,
 * not from the current rate, so repeated hits do not compound.
 */
#include "Assets/Code/Tumble/FirefighterFire.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Assets::Code::Tumble {

void FirefighterFire::awake() {
  particles.clear();
  for (auto* ps : sceneObject().getComponentsInChildren<engine::ParticleSystem>(true))
    particles.push_back(
        ParticleData{engine::Handle<engine::ParticleSystem>(ps), ps->emission.rateOverTime.constantMax});
  sceneObject().setTag(kFireTag);
  hp = lifeTime;
}

void FirefighterFire::start() {
  if (auto* s = sceneObject().getComponent<modules::module_sounds::ContinuousSoundPlayer>()) {
    sound = engine::Handle<modules::module_sounds::ContinuousSoundPlayer>(s);
    s->play();
  }
}

void FirefighterFire::takeDamage(float amount) {
  if (finished) return;
  hp -= amount;
  if (hp <= 0) {
    // Set before the event runs, so a listener that damages this fire again returns at once
    // instead of putting it out twice.
    finished = true;
    fireExtinguished.invoke();
    for (auto* c : sceneObject().getComponents<engine::Collider2D>())
      if (c->isTrigger()) c->setEnabled(false);
    if (auto* s = sound.get()) s->stop();
    if (auto* info = extinguishedSound.get()) info->play(1.0f, 0.0f);
  }
  const float t = lifeTime > 0 ? hp / lifeTime : 0.0f;
  for (auto& p : particles) {
    auto* ps = p.system.get();
    if (!ps) continue;
    // With a start rate of 50, a life of 2 and 1 left, low is 5 and the rate becomes 5 + 45 * 0.5
    // = 27.5.
    const float low = p.startRate * 0.1f;
    ps->emission.rateOverTime.constantMax = hp <= 0 ? 0.0f : low + (p.startRate - low) * t;
  }
}

void FirefighterFire::fields(engine::FieldVisitor& v) {
  v.field("lifeTime", lifeTime);
  v.field("fireExtinguished", fireExtinguished);
  v.field("extinguishedSound", extinguishedSound);
}

}  // namespace Assets::Code::Tumble
