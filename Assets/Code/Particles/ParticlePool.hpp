#pragma once
// ParticlePool: one pool of particle-effect objects per template, made on first use ("PooledParticles - "
// and the template's name) and kept for the whole process; its objects are copies of the template that
// survive scene loads.

#include <memory>

#include "Assets/Vendor/WrenLib/Functional/UnpooledDisposable.hpp"
#include "Assets/Vendor/WrenLib/Pools/SceneObjectPool.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code {

class ParticlePool {
 public:
  using Pool = com::quillbeam::WrenLib::Pools::SceneObjectPool<engine::Handle<engine::SceneObject>>;
  using Loan = std::shared_ptr<
      com::quillbeam::WrenLib::Functional::IValueDisposable<engine::Handle<engine::SceneObject>>>;

  // A pooled copy of the template, given back by disposing the loan.
  static Loan borrow(const engine::Template& particleTemplate);
  static std::shared_ptr<Pool> poolOf(const engine::Template& particleTemplate);
  static void reset();
};

}  // namespace Assets::Code
