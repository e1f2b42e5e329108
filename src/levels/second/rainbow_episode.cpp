// Journey episode 5: seven liquids must start to reach the pot in order, from the seventh to the first.

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/animation/animation.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "mechanics/worlds/liquids.h"

namespace mindloft {
namespace {

constexpr int ColourCount = 7;

}  // namespace

/// Shows each colour's progress as a band of the rainbow.
class BJLevel5CellManager : public PinWorldCellManager {
  COMPONENT(BJLevel5CellManager, PinWorldCellManager)
  FIELDS(rainbowParts)

 public:
  // Index 0 is colour 1. The share passed in can exceed 1, because drops of a finished colour may
  // keep arriving while others are still short, so it is capped at a full band.
  void SetRainbow(int rainbowPartIndex, float aFillAmount) {
    rainbowParts.at(rainbowPartIndex)->SetFillAmount(std::min(aFillAmount, 1.f));
  }

  void ResetEverything() override {
    for (const Ref<Image>& band : rainbowParts) Animate(*this).Fill(band, 0, 0.5f, Ease::Linear);
    Super::ResetEverything();
  }

 private:
  std::vector<Ref<Image>> rainbowParts;

  void OnCreate() override;
};
REGISTER(BJLevel5CellManager)

class BJLevel5GameController : public LiquidWorldController {
  COMPONENT(BJLevel5GameController, LiquidWorldController)
  FIELDS(onColourStarted)

 public:
  enum class BJLevel5States { None, Success, Failure };

  // Anything but None makes CollectParticle ignore further drops. The pot reads it too, to stop
  // drops that are still gliding in.
  BJLevel5States currentState = BJLevel5States::None;

  // Must run before OnStart, which already calls through `cellManager`.
  void Initialize(BJLevel5CellManager& host) { cellManager = host; }

  /// A drop of that colour, from 1 to 7, has arrived.
  void CollectParticle(int collisionLayerIndex) {
    if (currentState != BJLevel5States::None) return;
    const int colour = collisionLayerIndex - 1;
    ++collectedWaterParticles.at(colour);
    // Only the first drop of each colour has to be in order: every higher colour must have started
    // already. For colour 5 the index is 4, so entries 5 and 6 (colours 6 and 7) must be true.
    // Colour 7 checks an empty range and can always start.
    if (std::count(firstInputGiven.begin() + colour + 1, firstInputGiven.end(), false) > 0) {
      currentState = BJLevel5States::Failure;
      OnFailure();
      return;
    }

    // Each colour has to reach its own total, and surplus drops do no harm. Otherwise the exchange
    // marks the colour as started and returns the old value, so `onColourStarted` fires on its
    // first drop only.
    if (std::ranges::equal(collectedWaterParticles, totalWaterParticles, std::greater_equal())) {
      currentState = BJLevel5States::Success;
      OnSuccess();
    } else if (!std::exchange(firstInputGiven[colour], true)) {
      onColourStarted();
    }
    cellManager->SetRainbow(
        colour, static_cast<float>(collectedWaterParticles[colour]) / totalWaterParticles[colour]);
  }

  void Reset() override {
    // A reset made during the wait after a failure replaces the pending one, which would otherwise
    // wipe the new attempt.
    m_pendingReset.Cancel();
    firstInputGiven = {};
    collectedWaterParticles = {};
    Super::Reset();
    // Comes last, so that after a failure drops stay ignored until the counts and the base class
    // have been reset.
    currentState = BJLevel5States::None;
  }

 private:
  Ref<BJLevel5CellManager> cellManager;
  // Totals are read once in OnStart and survive a Reset; only the collected counts are cleared.
  std::array<int, ColourCount> totalWaterParticles{}, collectedWaterParticles{};
  std::array<bool, ColourCount> firstInputGiven{};
  Event<> onColourStarted;
  RoutineHandle m_pendingReset;

  void OnStart() override {
    for (int colour = 0; colour < ColourCount; ++colour)
      totalWaterParticles[colour] = ParticleCountOf(colour);
    cellManager->ResetEverything();
  }

  void OnSuccess() { OnSuccessDelegate(); }

  void OnFailure() {
    OnFailureDelegate();
    m_pendingReset = Run(WaitAndReset(2));
  }

  Routine WaitAndReset(float waitTime) {
    co_await Seconds(waitTime);
    Reset();
  }
};
REGISTER(BJLevel5GameController)

void BJLevel5CellManager::OnCreate() {
  Super::OnCreate();
  worldInstance->Get<BJLevel5GameController>()->Initialize(*this);
}

/// The pot: counts each drop and draws it in.
class BJLevel5TargetController : public Component {
  COMPONENT(BJLevel5TargetController, Component)
  FIELDS(PinWorldGameController)

  static constexpr float GlideSeconds = 0.5f;

  Ref<BJLevel5GameController> PinWorldGameController;

  void OnTriggerEnter2D(Collider2D& other) override {
    Node& drop = other.Owner();
    for (int colour = 1; colour <= ColourCount; ++colour) {
      if (drop.Layer() != Scene::LayerNumber(fmt::format("WaterEffectLayer{}", colour))) continue;
      PinWorldGameController->CollectParticle(colour);
      // Out of the physics, so that it cannot bounce out and be counted again.
      other.SetEnabled(false);
      drop.Get<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
      drop.SetParent(Owner());
      RunRoutine(drop, Collect(drop));
    }
  }

  Routine Collect(Ref<Node> drop) {
    const Vec3 start = drop->LocalPosition();
    // Scales the offset from the pot down to zero: after 0.25 of the 0.5 seconds, `lerp` is 0.5
    // and the drop is halfway in. On a failure the drop stops where it is and is not destroyed
    // here.
    for (float lerp = 0; lerp < 1; lerp += Time::Delta() / GlideSeconds) {
      if (PinWorldGameController->currentState == BJLevel5GameController::BJLevel5States::Failure) co_return;
      drop->SetLocalPosition(start * (1 - lerp));
      co_await NextFrame();
    }
    drop->Destroy();
  }
};
REGISTER(BJLevel5TargetController)

}  // namespace mindloft
