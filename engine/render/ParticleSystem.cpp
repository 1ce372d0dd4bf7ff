/*
 * Simulates particles on the CPU and turns them into textured quads. Each update goes through
 * advance, which runs step (age, move, remove the dead, then emit) and afterwards runTrigger on
 * the survivors and the newborns. Newborns come from spawn, whether asked for by emit, by
 * fireBursts or by the rate code in step, so emission obeys the particle limit in one place. A
 * stopping system emits nothing more on its own but stays playing until its last particle is gone.
 * The random draws share one generator, so their order decides the result for a given seed.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Each of these tables pairs names with the numeric values of one enum in the header, so the two
// must change together; MinMaxCurve::Mode has no value 2.
const EnumEntry kCurveModes[] = {{"Constant", 0}, {"Curve", 1}, {"TwoConstants", 3}};
const EnumEntry kSpaces[] = {{"Local", 0}, {"World", 1}};
const EnumEntry kShapes[] = {{"Circle", 0}, {"Cone", 1}};
const EnumEntry kInheritModes[] = {{"Initial", 0}, {"Current", 1}};
const EnumEntry kOverlapActions[] = {{"Ignore", 0}, {"Kill", 1}, {"Callback", 2}};

// How far through its life a particle is: 0 when born, 1 when it dies.
float ageOf(const Particle& p) {
  // A start lifetime of 0 counts as fully aged, which avoids the division. With 5 seconds at birth
  // and 2 left, the age is 1 - 2/5 = 0.6.
  return p.startLifetime > 0.0f ? std::clamp(1.0f - p.remainingLifetime / p.startLifetime, 0.0f, 1.0f) : 1.0f;
}

// A soft round dot, the look of a particle without a texture of its own.
const std::shared_ptr<Texture2D>& defaultParticleTexture() {
  // Built on the first call and shared by all later ones.
  static std::shared_ptr<Texture2D> t = [] {
    const int n = 32;
    auto tex = std::make_shared<Texture2D>(n, n);
    tex->setName("particle");
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Pixel centres are mapped to -1..1 around the middle: x = 0 gives 0.5 / 32 * 2 - 1, about
        // -0.97.
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        // Doubling the falloff keeps the inner half of the radius opaque: at distance 0.75, a is
        // 0.25 and the alpha 0.5.
        tex->setPixel(x, y, Color{1, 1, 1, std::min(1.0f, a * 2.0f)});
      }
    tex->apply();
    return tex;
  }();
  return t;
}
}  // namespace

float MinMaxCurve::evaluate(float t, float random) const {
  switch (mode) {
    case Mode::Constant:
      return constantMax;
    case Mode::TwoConstants:
      // A caller that passes no random value gets the default of 1, and so constantMax.
      return constantMin + (constantMax - constantMin) * std::clamp(random, 0.0f, 1.0f);
    case Mode::Curve: {
      if (curve.empty()) return 0.0f;
      // Outside its keys the curve holds its end values instead of extrapolating.
      if (t <= curve.front().x) return curve.front().y * curveMultiplier;
      if (t >= curve.back().x) return curve.back().y * curveMultiplier;
      for (std::size_t i = 1; i < curve.size(); ++i) {
        if (t <= curve[i].x) {
          const Vector2 a = curve[i - 1], b = curve[i];
          // Between keys (0, 0) and (0.5, 2), t = 0.25 gives u = 0.5 and a value of 1, before the
          // multiplier.
          const float u = b.x > a.x ? (t - a.x) / (b.x - a.x) : 0.0f;
          return (a.y + (b.y - a.y) * u) * curveMultiplier;
        }
      }
      return curve.back().y * curveMultiplier;
    }
  }
  return constantMax;
}

void MinMaxCurve::fields(FieldVisitor& v) {
  v.field("mode", mode, kCurveModes);
  v.field("constantMin", constantMin);
  v.field("constantMax", constantMax);
  v.field("curveMultiplier", curveMultiplier);
  v.field("curve", curve);
}

void ParticleSystem::MainModule::fields(FieldVisitor& v) {
  v.field("duration", duration);
  v.field("loop", loop);
  v.field("startDelay", startDelay);
  v.field("startLifetime", startLifetime);
  v.field("startSpeed", startSpeed);
  v.field("startSize", startSize);
  v.field("startRotation", startRotation);
  v.field("startColor", startColor);
  v.field("gravityModifier", gravityModifier);
  v.field("simulationSpace", simulationSpace, kSpaces);
  v.field("playOnAwake", playOnAwake);
  v.field("maxParticles", maxParticles);
  v.field("simulationSpeed", simulationSpeed);
}

void ParticleBurst::fields(FieldVisitor& v) {
  v.field("time", time);
  v.field("count", count);
  v.field("cycleCount", cycleCount);
  v.field("repeatInterval", repeatInterval);
  v.field("probability", probability);
}

void ParticleSystem::EmissionModule::fields(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("rateOverTime", rateOverTime);
  v.field("rateOverDistance", rateOverDistance);
  v.field("bursts", bursts);
}

void ParticleSystem::ColorOverLifetimeModule::fields(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("color", color);
}

void ParticleSystem::SizeOverLifetimeModule::fields(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("size", size);
}

void ParticleSystem::InheritVelocityModule::fields(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("mode", mode, kInheritModes);
  v.field("curve", curve);
}

void ParticleSystem::ShapeModule::fields(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("shapeType", shapeType, kShapes);
  v.field("angle", angle);
  v.field("radius", radius);
}

ParticleSystemOverlapAction ParticleSystem::TriggerModule::action(ParticleSystemTriggerEventType type) const {
  switch (type) {
    case ParticleSystemTriggerEventType::Inside:
      return inside;
    case ParticleSystemTriggerEventType::Outside:
      return outside;
    case ParticleSystemTriggerEventType::Enter:
      return enter;
    case ParticleSystemTriggerEventType::Exit:
      return exit;
  }
  return ParticleSystemOverlapAction::Ignore;
}

void ParticleSystem::TriggerModule::fields(FieldVisitor& v) {
  v.field("enabled", enabled);
  v.field("colliders", colliders);
  v.field("inside", inside, kOverlapActions);
  v.field("outside", outside, kOverlapActions);
  v.field("enter", enter, kOverlapActions);
  v.field("exit", exit, kOverlapActions);
}

// Visits the settings only; the live particles, the clock and the play state are left out.
void ParticleSystem::fields(FieldVisitor& v) {
  v.field("main", main);
  v.field("emission", emission);
  v.field("shape", shape);
  v.field("colorOverLifetime", colorOverLifetime);
  v.field("sizeOverLifetime", sizeOverLifetime);
  v.field("inheritVelocity", inheritVelocity);
  v.field("trigger", trigger);
  v.field("randomSeed", randomSeed);
}

template <class F>
void ParticleSystem::forTree(bool withChildren, F&& f) {
  // Callbacks run inside this walk must not walk the children again, which is why simulate calls
  // play(false): each system below is visited here already.
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : sceneObject().getComponentsInChildren<ParticleSystem>(true)) f(*p);
}

float ParticleSystem::random01() {
  // Seeding waits for the first draw, so a randomSeed set after construction still counts. A later
  // change has no effect until simulate clears seeded_ on a restart, which also replays the
  // sequence from its beginning.
  if (!seeded_) {
    rng_.seed(randomSeed);
    seeded_ = true;
  }
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
}

void ParticleSystem::awake() {
  if (getComponent<ParticleSystemRenderer>() == nullptr) sceneObject().addComponent<ParticleSystemRenderer>();
}

void ParticleSystem::onEnable() {
  // Starts this system alone, since a child system has its own onEnable and its own playOnAwake.
  if (main.playOnAwake && !playing_) play(false);
}

void ParticleSystem::update() {
  advance(engine().time().deltaTime());
}

void ParticleSystem::play(bool withChildren) {
  forTree(withChildren, [](ParticleSystem& p) {
    // A fresh start resets the clock and draws a new delay. A system that is still stopping
    // resumes at its current time_ without a new delay, and one that is only paused skips this
    // block and carries on where it was.
    if (!p.playing_ || p.stopping_) {
      if (!p.playing_) {
        p.time_ = 0.0f;
        p.delayLeft_ = p.main.startDelay.evaluate(0.0f, p.random01());
      }
      p.playing_ = true;
      p.stopping_ = false;
      p.emitCarry_ = 0.0f;
      // Forgetting the last position keeps movement made before this start from counting as
      // distance travelled.
      p.hasLastPosition_ = false;
      p.burstsFromStart_ = true;
    }
    p.paused_ = false;
  });
}

void ParticleSystem::stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  forTree(withChildren, [behavior](ParticleSystem& p) {
    // On its own this flag only ends emission; step lets the live particles finish and then clears
    // playing_. The pause is lifted because a paused system does not advance and so could not
    // finish.
    p.stopping_ = true;
    p.paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
      p.particles_.clear();
      p.playing_ = false;
      p.stopping_ = false;
      p.time_ = 0.0f;
    }
  });
}

void ParticleSystem::pause(bool withChildren) {
  forTree(withChildren, [](ParticleSystem& p) { p.paused_ = true; });
}

void ParticleSystem::clear(bool withChildren) {
  forTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::simulate(float t, bool withChildren, bool restart) {
  forTree(withChildren, [t, restart](ParticleSystem& p) {
    if (restart) {
      p.particles_.clear();
      p.playing_ = false;
      // Makes the next draw seed the generator again, so a restart repeats the same random
      // numbers.
      p.seeded_ = false;
    }
    // After a restart playing_ is false, so this call also sets the clock back to 0 and draws the
    // delay.
    if (!p.playing_) p.play(false);
    // Small steps keep the result close to what the same time played frame by frame gives.
    float left = std::max(0.0f, t);
    while (left > 0.0f) {
      // A t of 0.05 runs as one step of 1/30 and one of about 0.017.
      const float dt = std::min(left, 1.0f / 30.0f);
      // advance returns at once while paused, and an earlier simulate leaves the system in that
      // state.
      p.paused_ = false;
      p.advance(dt);
      left -= dt;
    }
    p.paused_ = true;
  });
}

void ParticleSystem::emit(int count) {
  // Goes straight to spawn, so neither the play state nor emission.enabled matters, but
  // maxParticles still does.
  spawn(std::max(0, count));
}

int ParticleSystem::getParticles(std::vector<Particle>& out) const {
  out = particles_;
  return particleCount();
}

void ParticleSystem::setParticles(const std::vector<Particle>& ps, int size) {
  const std::size_t n = size < 0 ? ps.size() : std::min(ps.size(), static_cast<std::size_t>(size));
  particles_.clear();
  for (std::size_t i = 0; i < n; ++i)
    if (ps[i].remainingLifetime > 0.0f) particles_.push_back(ps[i]);
}

Vector3 ParticleSystem::worldPosition(const Particle& p) const {
  return main.simulationSpace == ParticleSystemSimulationSpace::World
             ? p.position
             : transform().transformPoint(p.position);
}

int ParticleSystem::getTriggerParticles(ParticleSystemTriggerEventType type,
                                        std::vector<Particle>& out) const {
  out.clear();
  if (!reporting_) return 0;
  // The indices refer to particles_, from which runTrigger erases nothing until the listeners have
  // returned.
  for (std::size_t i : triggerIndices_[static_cast<std::size_t>(type)]) out.push_back(particles_[i]);
  return static_cast<int>(out.size());
}

void ParticleSystem::setTriggerParticles(ParticleSystemTriggerEventType type,
                                         const std::vector<Particle>& ps) {
  if (!reporting_) return;
  const auto& idx = triggerIndices_[static_cast<std::size_t>(type)];
  const std::size_t n = std::min(idx.size(), ps.size());
  for (std::size_t k = 0; k < n; ++k) {
    // The module's own bookkeeping stays as the step found it.
    const bool inside = particles_[idx[k]].insideTrigger;
    particles_[idx[k]] = ps[k];
    particles_[idx[k]].insideTrigger = inside;
  }
}

void ParticleSystem::runTrigger() {
  if (!trigger.enabled || particles_.empty()) return;
  for (auto& v : triggerIndices_) v.clear();
  bool report = false, killed = false;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    const Vector3 w = worldPosition(p);
    bool inside = false;
    for (const auto& c : trigger.colliders)
      if (c && c->isActiveAndEnabled() && c->overlapPoint({w.x, w.y})) {
        inside = true;
        break;
      }
    // Stores the new state for the next step and yields the old one, from which enter and exit
    // follow. A newborn starts as outside, so one born within a collider counts as entering.
    const bool was = std::exchange(p.insideTrigger, inside);
    using T = ParticleSystemTriggerEventType;
    // The second entry is a placeholder, read only when the state changed. A particle that just
    // came in has the kinds Inside and Enter; one that stays outside has Outside alone.
    T kinds[2] = {inside ? T::Inside : T::Outside, T::Inside};
    int nKinds = 1;
    if (inside != was) kinds[nKinds++] = inside ? T::Enter : T::Exit;
    bool kill = false;
    for (int k = 0; k < nKinds; ++k)
      kill = kill || trigger.action(kinds[k]) == ParticleSystemOverlapAction::Kill;
    if (kill) {
      // A killed particle is not reported.
      p.remainingLifetime = 0.0f;
      killed = true;
      continue;
    }
    for (int k = 0; k < nKinds; ++k) {
      if (trigger.action(kinds[k]) != ParticleSystemOverlapAction::Callback) continue;
      // Indices are kept instead of copies so that changes can be written back, which is why the
      // dead are erased only after the reports.
      triggerIndices_[static_cast<std::size_t>(kinds[k])].push_back(i);
      report = true;
    }
  }
  if (report) {
    // Opens getTriggerParticles and setTriggerParticles to the listeners; at other times the first
    // returns 0 and the second does nothing.
    reporting_ = true;
    for (IParticleTriggerListener* l : sceneObject().getComponents<IParticleTriggerListener>()) {
      if (auto* c = dynamic_cast<Component*>(l)) {
        if (!c->isActiveAndEnabled()) continue;
        engine().invokeHook(*c, "onParticleTrigger", [&](Component&) { l->onParticleTrigger(*this); });
      } else {
        l->onParticleTrigger(*this);
      }
    }
    reporting_ = false;
    // The indices must go before the erase below, which shifts the particles they refer to.
    for (auto& v : triggerIndices_) v.clear();
    killed = true;  // a listener may have ended some
  }
  if (killed)
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
}

void ParticleSystem::spawn(int count) {
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  const Matrix4x4 m = transform().localToWorldMatrix();
  // Progress through the cycle, at which the start curves are read: 2 seconds into a duration of 5
  // gives 0.4.
  const float cycle = main.duration > 0 ? std::clamp(time_ / main.duration, 0.0f, 1.0f) : 0.0f;
  // Particles over the limit are dropped, not held back for a later step.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
    Vector3 pos{}, dir{0, 1, 0};
    if (shape.enabled) {
      if (shape.shapeType == ParticleSystemShapeType::Circle) {
        const float a = random01() * 360.0f * kDegToRad;
        dir = {std::cos(a), std::sin(a), 0};
        // The square root spreads the points evenly over the disc. Without it half of them would
        // land within half the radius, which is only a quarter of the area.
        pos = dir * (shape.radius * std::sqrt(random01()));
      } else {
        // The angle is measured from local +y towards -x, between -angle and +angle, so 0 gives
        // (0, 1) and 90 degrees gives (-1, 0).
        const float a = (random01() * 2 - 1) * shape.angle * kDegToRad;
        dir = {-std::sin(a), std::cos(a), 0};
        pos = {(random01() * 2 - 1) * shape.radius, 0, 0};
      }
    }
    Particle p;
    // The floor of a millisecond keeps the lifetime positive when the curve yields 0 or less.
    p.startLifetime = std::max(1e-3f, main.startLifetime.evaluate(cycle, random01()));
    p.remainingLifetime = p.startLifetime;
    p.startSize = main.startSize.evaluate(cycle, random01());
    p.startColor = Color32::fromColor(main.startColor);
    // The module holds radians and the particle degrees, so 1.5708 becomes 90.
    p.rotation = main.startRotation.evaluate(cycle) / kDegToRad;
    const float speed = main.startSpeed.evaluate(cycle, random01());
    p.position = world ? m.multiplyPoint3x4(pos) : pos;
    // In World space the direction is normalized after the matrix, so the object's scale does not
    // change the speed.
    p.velocity = world ? m.multiplyVector(dir).normalized() * speed : dir * speed;
    if (world && inheritVelocity.enabled &&
        inheritVelocity.mode == ParticleSystemInheritVelocityMode::Initial)
      p.velocity += emitterVelocity_ * inheritVelocity.curve.evaluate(0.0f, random01());
    // Storage grows to twice the size plus 16, but the request stops at maxParticles: from empty
    // with a limit of 1000 it asks for 16 places first, then 48 once 16 are full.
    if (particles_.capacity() == particles_.size())
      particles_.reserve(std::min<std::size_t>(std::max(main.maxParticles, 1), particles_.size() * 2 + 16));
    particles_.push_back(p);
  }
}

void ParticleSystem::fireBursts(float from, float to) {
  const float cycle = main.duration > 0 ? std::clamp(time_ / main.duration, 0.0f, 1.0f) : 0.0f;
  for (const ParticleBurst& b : emission.bursts) {
    for (int k = 0; k < std::max(1, b.cycleCount); ++k) {
      // With a time of 1, three cycles and an interval of 0.5, the burst falls at 1, 1.5 and 2.
      const float t = b.time + static_cast<float>(k) * b.repeatInterval;
      // The range excludes from and includes to, so two steps that meet at a burst's time fire it
      // once. A from of -1 lets a burst at time 0 through.
      if (t <= from || t > to) continue;
      if (b.probability < 1.0f && random01() >= b.probability) continue;
      // The count is rounded to the nearest whole number, with halves going up: 2.5 spawns 3.
      spawn(static_cast<int>(std::lround(std::max(0.0f, b.count.evaluate(cycle, random01())))));
    }
  }
}

Color ParticleSystem::currentColor(const Particle& p) const {
  const Color start = p.startColor.toColor();
  return colorOverLifetime.enabled ? start * colorOverLifetime.color.evaluate(ageOf(p)) : start;
}

float ParticleSystem::currentSize(const Particle& p) const {
  return sizeOverLifetime.enabled ? p.startSize * sizeOverLifetime.size.evaluate(ageOf(p)) : p.startSize;
}

void ParticleSystem::advance(float dt) {
  // A dt of 0 has to stop here, because step divides by it to get the emitter's velocity.
  if (paused_ || dt <= 0.0f) return;
  step(dt);
  runTrigger();
}

void ParticleSystem::step(float dt) {
  // The emitter's own movement over game time, for inherited velocity.
  const Vector3 at = transform().position();
  // Taken before simulationSpeed scales dt, so it is the object's real velocity: 0.5 units in 0.1
  // seconds gives 5 units per second. The first step has no earlier position and yields zero.
  emitterVelocity_ = hasMotionPosition_ ? (at - motionPosition_) / dt : Vector3{};
  motionPosition_ = at;
  hasMotionPosition_ = true;
  dt *= main.simulationSpeed;
  const bool inheritCurrent = inheritVelocity.enabled &&
                              inheritVelocity.mode == ParticleSystemInheritVelocityMode::Current &&
                              main.simulationSpace == ParticleSystemSimulationSpace::World;
  // Age and move the live particles.
  const Vector3 gravity{0, -9.81f * main.gravityModifier, 0};
  // Velocity changes before position, so gravity already acts on this step's movement. For Local
  // particles all of this happens along the object's own axes.
  for (Particle& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    if (inheritCurrent) p.position += emitterVelocity_ * (inheritVelocity.curve.evaluate(ageOf(p)) * dt);
  }
  // Removing the dead before emission frees their places under maxParticles for this step's
  // newborns.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                   particles_.end());
  // Particles emitted while the system is not playing still age and move above; only the clock and
  // automatic emission need playing_.
  if (!playing_) return;
  if (stopping_) {
    if (particles_.empty()) playing_ = stopping_ = false;
    return;
  }
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0.0f) return;
    // Only the time past the delay counts: with 0.02 seconds left and a dt of 0.05, the cycle
    // starts with 0.03.
    dt = -delayLeft_;
    delayLeft_ = 0.0f;
  }
  const float before = time_;
  time_ += dt;
  // The point this step reaches within the old cycle. With a duration of 5, a step from 4.9 to 5.2
  // reaches 5 and, when looping, leaves time_ at 0.2; bursts are then looked up after 4.9 up to 5,
  // and again from the start up to 0.2.
  float reached = time_;
  bool wrapped = false;
  if (main.duration > 0 && time_ >= main.duration) {
    reached = main.duration;
    if (main.loop) {
      time_ = std::fmod(time_, main.duration);
      wrapped = true;
    } else {
      time_ = main.duration;
      // The single cycle ends as stop() would end it, but the check of stopping_ lies above, so
      // this step still emits its share.
      stopping_ = true;
    }
  }
  // Cleared even when emission is off, so that enabling it later does not fire the bursts at time
  // 0 late.
  const bool fromStart = std::exchange(burstsFromStart_, false);
  if (!emission.enabled) {
    // Movement made while emission is off must not be charged as distance once it is enabled
    // again.
    hasLastPosition_ = false;
    return;
  }
  if (!emission.bursts.empty()) {
    fireBursts(fromStart ? -1.0f : before, reached);
    if (wrapped) fireBursts(-1.0f, time_);
  }
  const float cycle = main.duration > 0 ? std::clamp(time_ / main.duration, 0.0f, 1.0f) : 0.0f;
  float want = emission.rateOverTime.evaluate(cycle, random01()) * dt;
  const Vector3 here = transform().position();
  if (hasLastPosition_)
    want += emission.rateOverDistance.evaluate(cycle, random01()) * Vector3::distance(here, lastPosition_);
  lastPosition_ = here;
  hasLastPosition_ = true;
  // The fraction is carried to the next step: 10 per second at a dt of 0.025 wants 0.25, so about
  // every fourth step spawns one particle. Without the carry, such short steps would spawn
  // nothing.
  emitCarry_ += std::max(0.0f, want);
  const int n = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(n);
  spawn(n);
}

void ParticleSystemRenderer::render(RenderContext& ctx) {
  ParticleSystem* ps = getComponent<ParticleSystem>();
  if (ps == nullptr || ps->particleCount() == 0) return;
  // These buffers keep their capacity between draws and are refilled for each system drawn on the
  // thread.
  thread_local std::vector<Particle> parts;
  ps->getParticles(parts);
  const bool world = ps->main.simulationSpace == ParticleSystemSimulationSpace::World;
  const Matrix4x4 m = transform().localToWorldMatrix();
  thread_local std::vector<Vector3> pos;
  thread_local std::vector<Vector2> uv;
  thread_local std::vector<Color32> colors;
  thread_local std::vector<int> tris;
  pos.clear(), uv.clear(), colors.clear(), tris.clear();
  for (const Particle& p : parts) {
    // Only the centre goes through the matrix. The corners are added along world x and y, so the
    // object's rotation and scale move the squares without turning or resizing them.
    const Vector3 c = world ? p.position : m.multiplyPoint3x4(p.position);
    const float h = ps->currentSize(p) * 0.5f;
    const Color32 color = Color32::fromColor(ps->currentColor(p));
    const int base = static_cast<int>(pos.size());
    for (Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{1, -1}}) {
      pos.push_back(Vector3{c.x + corner.x * h, c.y + corner.y * h, c.z});
      uv.push_back(Vector2{(corner.x + 1) * 0.5f, (corner.y + 1) * 0.5f});
      colors.push_back(color);
    }
    // The corners run lower left, upper left, upper right, lower right, and the two triangles
    // share the edge from 1 to 3. The second particle has base 4 and so uses 4, 5, 7 and 5, 6, 7.
    for (int k : {0, 1, 3, 1, 2, 3}) tris.push_back(base + k);
  }
  const Material* mat = drawMaterial();
  // The built-in dot stands in only when the material has no main texture.
  std::shared_ptr<Texture2D> tex = mat->mainTexture() ? nullptr : defaultParticleTexture();
  ResolvedMaterial rm = ctx.resolve(mat, hasPropertyBlock() ? &propertyBlock() : nullptr, tex);
  ctx.drawTriangles(rm, pos, uv, colors, Color::white(), tris);
}

}  // namespace engine
