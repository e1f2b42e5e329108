#pragma once

// A liquid is a crowd of small round bodies, which a `LiquidLayer` draws as one. Pins hold it back.

#include "mechanics/worlds/three_dim_world.h"

namespace mindloft {

inline constexpr int WaterLayer = 11, LavaLayer = 12, CinderLayer = 13;

enum class LiquidFillType { AllAtOnce, Faucet };
ENUM_NAMES(LiquidFillType, AllAtOnce, Faucet)

/// Fills its node's rectangle with drops, or pours them from its origin.
class LiquidFiller : public Component {
  COMPONENT(LiquidFiller, Component)
  FIELDS(liquidPrefab, particleCount, FillType, onCinder)
  HANDLERS(ResetParticles)

 public:
  /// Half the side of the square in which a faucet's drops appear, and the seconds between its bursts.
  static constexpr float liquidVolume = 0.2f, foucetInterval = 0.3f;

  Template liquidPrefab;
  /// A fill at once completes its last row, so it can make a few more.
  int particleCount = 40;
  LiquidFillType FillType = LiquidFillType::AllAtOnce;
  /// Wherever they have gone since; some may have been destroyed.
  std::vector<Ref<Node>> liquidParticles;
  /// Raised by each drop below this node that turns to cinder.
  Event<> onCinder;

  /// Destroys the drops and fills again.
  void ResetParticles();
  void FillArea();

  void OnStart() override { ResetParticles(); }

 private:
  Routine FlowCoroutine(int flowIndex);
  void AddParticle(Vec2 localPosition);

  /// Counts the faucet's fills; only the latest one flows.
  int tryCount = 0;
};

/// The base of a world with liquids, whose panel spans 20 x 20 units.
class LiquidWorldController : public ThreeDimWorldControllerBase {
  COMPONENT(LiquidWorldController, ThreeDimWorldControllerBase)
  FIELDS(fillAreas, onRefill)

 public:
  /// Each has a `LiquidFiller`.
  std::vector<Ref<Node>> fillAreas;
  Event<> onRefill;

  LiquidWorldController() { ViewportLimits = {10, 10}; }

  /// Begins a new attempt: refills every area.
  virtual void Reset();
  int ParticleCountOf(int area) const;
};

/// Hosts a liquid world whose pins are the panel's reflection objects. They go back in at every refill.
class PinWorldCellManager : public ThreeDimWorldBaseCellManager {
  COMPONENT(PinWorldCellManager, ThreeDimWorldBaseCellManager)
  FIELDS(stayingObjects)
  HANDLERS(Reset)

 public:
  /// Reflection objects that are not pins, and stay where they are.
  std::vector<Ref<Node>> stayingObjects;

  /// For a restart button.
  void Reset();
  /// Puts the pins back, in the panel and in the world, even out of a finger's grip.
  virtual void ResetEverything();

  void OnCreate() override;

 private:
  std::vector<Vec2> keyHolderStartPositions;
};

}  // namespace mindloft
