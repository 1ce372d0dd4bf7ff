#pragma once
// A small CPU particle system: a main module (duration, looping, start values, gravity), emission over time,
// over distance travelled and in bursts, a cone or circle shape, colour and size over each particle's
// lifetime, velocity inherited from the moving emitter, and direct access to the live particles.
// ParticleSystemRenderer (added with it when missing) draws the particles as squares facing the camera.
//
// The simulation steps in the system's update on scaled game time. Randomness comes from the system's own
// seeded generator, so a run is repeatable.
//
// Trigger module: after each step every live particle is tested against the module's 2D colliders (a
// particle is inside when its world position is in any of them). Each of the four kinds (inside, outside,
// enter, exit) is ignored, kills the particle, or is reported: the components of the object that implement
// IParticleTriggerListener are then called once for that step, read the reported particles with
// getTriggerParticles and may write them back, changed, with setTriggerParticles.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Gradient.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// A value that is a constant, a random pick between two constants, or a curve (linear between keys of
// (time, value), times a multiplier) evaluated over 0..1.
struct MinMaxCurve {
  enum class Mode { Constant = 0, Curve = 1, TwoConstants = 3 };
  Mode mode = Mode::Constant;
  float constantMin = 0.0f;
  float constantMax = 0.0f;  // also the value of a constant
  float curveMultiplier = 1.0f;
  std::vector<Vector2> curve;  // keys (time, value) by increasing time

  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMax(constant) {}  // NOLINT: a number reads as a constant curve
  float constant() const { return constantMax; }
  // `t` picks the point of the curve; `random` (0..1) picks between two constants.
  float evaluate(float t, float random = 1.0f) const;
  void fields(FieldVisitor& v);
};

struct Particle {
  Vector3 position;
  Vector3 velocity;
  Color32 startColor{255, 255, 255, 255};
  float startSize = 1.0f;
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;
  float rotation = 0.0f;  // degrees about z
  // Kept by the trigger module: whether the particle was inside a trigger collider after the last step.
  bool insideTrigger = false;
};

class Collider2D;
class ParticleSystem;

enum class ParticleSystemTriggerEventType { Inside = 0, Outside = 1, Enter = 2, Exit = 3 };
enum class ParticleSystemOverlapAction { Ignore = 0, Kill = 1, Callback = 2 };

// Components beside a particle system that want its trigger reports.
class IParticleTriggerListener {
 public:
  virtual ~IParticleTriggerListener() = default;
  virtual void onParticleTrigger(ParticleSystem& system) = 0;
};

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemShapeType { Circle = 0, Cone = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemInheritVelocityMode { Initial = 0, Current = 1 };

// A number of particles emitted at once at `time` seconds into each cycle, repeated `cycleCount` times
// `repeatInterval` seconds apart; each repeat happens with `probability`.
struct ParticleBurst {
  float time = 0.0f;
  MinMaxCurve count{30.0f};
  int cycleCount = 1;
  float repeatInterval = 0.01f;
  float probability = 1.0f;
  void fields(FieldVisitor& v);
};

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5.0f;  // seconds of one cycle
    bool loop = true;
    MinMaxCurve startDelay{0.0f};
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{5.0f};     // units per second
    MinMaxCurve startSize{1.0f};      // world units
    MinMaxCurve startRotation{0.0f};  // radians about z, counter-clockwise
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0.0f;  // times (0, -9.81)
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool playOnAwake = true;  // starts playing when enabled
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;
    void fields(FieldVisitor& v);
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10.0f};     // particles per second
    MinMaxCurve rateOverDistance{0.0f};  // particles per unit moved
    std::vector<ParticleBurst> bursts;
    void fields(FieldVisitor& v);
  };
  // Multiplies each particle's start colour by the gradient at its age (0 born .. 1 dying).
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;
    void fields(FieldVisitor& v);
  };
  // Multiplies each particle's start size by the curve at its age (0 born .. 1 dying).
  struct SizeOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve size{1.0f};
    void fields(FieldVisitor& v);
  };
  // Gives particles the emitter's velocity (from its movement between steps) times `curve` (evaluated at
  // the particle's age): once when born (Initial), or every step while they live (Current). For the World
  // simulation space only; Local particles move with their emitter anyway.
  struct InheritVelocityModule {
    bool enabled = false;
    ParticleSystemInheritVelocityMode mode = ParticleSystemInheritVelocityMode::Initial;
    MinMaxCurve curve{0.0f};
    void fields(FieldVisitor& v);
  };
  struct ShapeModule {
    bool enabled = true;
    // Cone: emits along the object's local +y spread by `angle` degrees each side, from a segment of
    // `radius` across. Circle: outwards in every direction of the XY plane from a disc of `radius`.
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25.0f;
    float radius = 1.0f;
    void fields(FieldVisitor& v);
  };

  struct TriggerModule {
    bool enabled = false;
    std::vector<Handle<Collider2D>> colliders;
    ParticleSystemOverlapAction inside = ParticleSystemOverlapAction::Ignore;
    ParticleSystemOverlapAction outside = ParticleSystemOverlapAction::Ignore;
    ParticleSystemOverlapAction enter = ParticleSystemOverlapAction::Ignore;
    ParticleSystemOverlapAction exit = ParticleSystemOverlapAction::Ignore;
    ParticleSystemOverlapAction action(ParticleSystemTriggerEventType type) const;
    void fields(FieldVisitor& v);
  };

  MainModule main;
  EmissionModule emission;
  TriggerModule trigger;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  InheritVelocityModule inheritVelocity;
  std::uint32_t randomSeed = 1;

  void play(bool withChildren = true);
  void stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void pause(bool withChildren = true);
  void clear(bool withChildren = true);
  // Fast-forwards by `t` seconds (from time 0 and empty when `restart`), leaving the system paused.
  void simulate(float t, bool withChildren = true, bool restart = true);
  // Emits `count` particles now, playing or not.
  void emit(int count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  bool isEmitting() const { return playing_ && !stopping_ && emission.enabled; }
  // Seconds into the current cycle.
  float time() const { return time_; }
  void setTime(float t) { time_ = t; }

  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Copies the live particles into `out` (resized to fit); returns their number.
  int getParticles(std::vector<Particle>& out) const;
  // Replaces the live particles with the first `size` of `ps` (all when negative); a particle whose
  // remaining lifetime is 0 or less dies.
  void setParticles(const std::vector<Particle>& ps, int size = -1);

  // During a trigger report: copies the particles reported for `type` into `out`; returns their number
  // (0 outside a report, or for a kind that is not reported).
  int getTriggerParticles(ParticleSystemTriggerEventType type, std::vector<Particle>& out) const;
  // During a trigger report: writes back the first `ps.size()` particles reported for `type`, in the order
  // getTriggerParticles gave them (extra entries are ignored); a remaining lifetime of 0 or less kills one.
  void setTriggerParticles(ParticleSystemTriggerEventType type, const std::vector<Particle>& ps);

  // Steps the simulation by `dt` seconds (the update hook does it with the frame's delta).
  void advance(float dt);

  // A live particle's colour and size now, with the over-lifetime modules applied.
  Color currentColor(const Particle& p) const;
  float currentSize(const Particle& p) const;
  // The emitter's world velocity over the last step (units per second).
  Vector3 emitterVelocity() const { return emitterVelocity_; }

  void awake() override;
  void onEnable() override;
  void update() override;
  void fields(FieldVisitor& v) override;

 private:
  template <class F>
  void forTree(bool withChildren, F&& f);
  void spawn(int count);
  void fireBursts(float from, float to);
  float random01();
  void step(float dt);
  void runTrigger();
  Vector3 worldPosition(const Particle& p) const;

  std::vector<Particle> particles_;
  std::mt19937 rng_{1};
  bool seeded_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool stopping_ = false;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float emitCarry_ = 0.0f;
  bool hasLastPosition_ = false;
  Vector3 lastPosition_;
  bool burstsFromStart_ = true;  // a burst at 0 fires in the first step of a cycle
  bool hasMotionPosition_ = false;
  Vector3 motionPosition_;
  Vector3 emitterVelocity_;
  // Indices into particles_ of each reported kind, during a trigger report.
  std::array<std::vector<std::size_t>, 4> triggerIndices_;
  bool reporting_ = false;
};

// Draws the particles of the ParticleSystem on the same object.
class ParticleSystemRenderer : public Renderer {
 public:
  void render(RenderContext& ctx) override;
};

}  // namespace engine
