/*
 * Fills areas with drops, turns drops to cinder where water meets lava, and moves the pins that
 * hold them back. A restart goes from the cell manager to the world, which refills each area and
 * then raises `onRefill`; the manager listens to that event and puts its pins back. Cinder is
 * reported the other way, from a drop up to the filler among its parents. Faucets and sliding pins
 * run as routines over many frames.
 */
#include "mechanics/worlds/liquids.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/input/drag.h"
#include "engine/physics/physics_2d.h"

namespace mindloft {

REGISTER(LiquidFiller)

void LiquidFiller::ResetParticles() {
  // The list is emptied before the refill, so it holds only new drops afterwards. Entries may be
  // null, because a drop can be destroyed elsewhere.
  for (const Ref<Node>& particle : std::exchange(liquidParticles, {})) {
    if (!particle) continue;
    // At once, or the old drops would meet the new ones in the rest of this frame's steps.
    particle->SetActive(false);
    particle->Destroy();
  }
  FillArea();
}

void LiquidFiller::FillArea() {
  if (FillType == LiquidFillType::Faucet) {
    // Raising the count also ends an older flow, whose own index no longer matches when it wakes.
    Run(FlowCoroutine(++tryCount));
    return;
  }
  // With 40 drops the side is about 6.32, so columns 0 to 6 give 7 drops a row, and six rows make
  // 42. A count of 0 never enters the loop, so nothing is divided by zero.
  const float side = std::sqrt(static_cast<float>(particleCount));
  const Vec2 size = Owner().Size();
  int created = 0;
  for (int row = 0; created < particleCount; ++row) {
    for (int column = 0; column <= side; ++column, ++created)
      AddParticle(size * (Vec2(column, row) / side - 0.5f));
  }
  Log::Info(fmt::format("{} liquid particles have been created.", created));
}

Routine LiquidFiller::FlowCoroutine(int flowIndex) {
  Random& random = Random::Shared();
  // `missing` falls inside the inner loop, and the minimum keeps the last burst from pouring more
  // than is left.
  for (int missing = particleCount; missing > 0 && tryCount == flowIndex; co_await Seconds(foucetInterval)) {
    for (int burst = std::min(random.Range(2, 4), missing); burst > 0; --burst, --missing)
      AddParticle({random.Range(-liquidVolume, liquidVolume), random.Range(-liquidVolume, liquidVolume)});
  }
}

void LiquidFiller::AddParticle(Vec2 localPosition) {
  liquidParticles.push_back(Instantiate(liquidPrefab, Owner()));
  liquidParticles.back()->SetLocalPosition(Vec3(localPosition, 0));
}

enum class CinderType { StaticColliding, StaticNotColliding, DynamicColliding };
ENUM_NAMES(CinderType, StaticColliding, StaticNotColliding, DynamicColliding)

/// A drop of water or lava, which turns to cinder when it touches the other.
class LiquidController : public Component {
  COMPONENT(LiquidController, Component)
  FIELDS(cinderState, unrest)

  Ref<Collider2D> liquidCollider;
  bool isCinder = false;
  unsigned oppositeLayer = 0;
  CinderType cinderState = CinderType::StaticColliding;
  /// The largest sideways nudge in a step, as a speed. Without it, drops would heap up like sand.
  float unrest = 0;
  Ref<Rigidbody2D> m_body;

  // A drop on neither the water nor the lava layer keeps an empty mask.
  void OnCreate() override {
    m_body = Get<Rigidbody2D>();
    liquidCollider = Get<Collider2D>();
    if (Owner().Layer() == WaterLayer) oppositeLayer = 1u << LavaLayer;
    if (Owner().Layer() == LavaLayer) oppositeLayer = 1u << WaterLayer;
  }

  void OnFixedUpdate() override {
    if (isCinder) return;
    // Only a drop that touches something is nudged, so one in free fall keeps its course.
    if (liquidCollider->IsTouchingLayers(AllLayers))
      m_body->velocity.x += Random::Shared().Range(-unrest, unrest);
    if (!liquidCollider->IsTouchingLayers(oppositeLayer)) return;
    // Latches the change, so the event is raised once for each drop, and the collider is not used
    // again after it may have been destroyed below.
    isCinder = true;
    Owner().SetLayer(CinderLayer);
    if (cinderState != CinderType::DynamicColliding) m_body->SetBodyType(BodyType::Static);
    if (cinderState == CinderType::StaticNotColliding) liquidCollider->Destroy();
    if (const Ref<LiquidFiller> filler = Owner().GetInParents<LiquidFiller>()) filler->onCinder();
  }
};
REGISTER(LiquidController)

/// A pin that is dragged upwards, and lets a rock go once it is out.
class FirstPinController : public Component {
  COMPONENT(FirstPinController, Component)
  FIELDS(rockObject, onReleased)

  static constexpr float ReleaseHeight = 395, RestHeight = 400;

  Ref<Node> rockObject;
  bool isMovementAllowed = false;
  Event<> onReleased;

  // The rock is kinematic while the pin is in, so gravity does not move it before the release.
  void OnCreate() override {
    rockObject->Get<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    isMovementAllowed = true;
  }

  void OnUpdate() override {
    Node& pin = Owner();
    // The pin needs only to reach 395, and then snaps to 400.
    if (!isMovementAllowed || pin.LocalPosition().y < ReleaseHeight) return;
    isMovementAllowed = false;
    // Otherwise the finger could drag the pin away from its rest height.
    Get<Drag>()->SetEnabled(false);
    pin.SetLocalPosition(Vec3(pin.LocalPosition().x, RestHeight, 0));
    rockObject->SetParent(pin.Parent());
    rockObject->Get<Rigidbody2D>()->SetBodyType(BodyType::Dynamic);
    onReleased();
  }
};
REGISTER(FirstPinController)

/// A pin that slides by itself.
class SecondPinController : public Component {
  COMPONENT(SecondPinController, Component)
  HANDLERS(StartMove)

  void StartMove(Vec2 targetDistance, float duration) { Run(MoveCoroutine(targetDistance, duration)); }

  // Each position is computed from the start rather than added to the last one, and the ratio is
  // capped at 1, so the pin ends exactly at the target. With a duration of 1 and frames of 0.4,
  // the ratios are 0.4, 0.8 and 1. A duration of 0 arrives in the first step.
  Routine MoveCoroutine(Vec2 targetDistance, float duration) {
    const Vec2 start = Owner().LocalPosition();
    for (float ratio = 0; ratio < 1; co_await NextFrame()) {
      ratio = duration > 0 ? std::min(ratio + Time::Delta() / duration, 1.f) : 1;
      Owner().SetLocalPosition(Vec3(start + targetDistance * ratio, 0));
    }
  }
};
REGISTER(SecondPinController)

REGISTER(LiquidWorldController)

void LiquidWorldController::Reset() {
  for (const Ref<Node>& area : fillAreas) area->Get<LiquidFiller>()->ResetParticles();
  onRefill();
}

int LiquidWorldController::ParticleCountOf(int area) const {
  return fillAreas.at(area)->Get<LiquidFiller>()->particleCount;
}

REGISTER(PinWorldCellManager)

void PinWorldCellManager::OnCreate() {
  Super::OnCreate();
  // Entry i belongs to reflection object i, staying objects included, so the order of
  // `ReflectionObjects` must not change afterwards.
  for (const Ref<Node>& pin : mirrorController->ReflectionObjects)
    keyHolderStartPositions.emplace_back(pin->LocalPosition());
  worldInstance->Get<LiquidWorldController>()->onRefill.Add(this, &Self::ResetEverything);
}

// Moves no pin itself: the world's `onRefill` leads to `ResetEverything`.
void PinWorldCellManager::Reset() { worldInstance->Get<LiquidWorldController>()->Reset(); }

void PinWorldCellManager::ResetEverything() {
  for (size_t i = 0; i < keyHolderStartPositions.size(); ++i) {
    const Ref<Node> pin = mirrorController->ReflectionObjects[i];
    if (std::ranges::count(stayingObjects, pin)) continue;
    // Ends the grip before the move, so that a finger still holding the pin does not carry it off
    // again.
    if (const Ref<Drag> drag = pin->Get<Drag>()) drag->LetGo();
    pin->SetLocalPosition(Vec3(keyHolderStartPositions[i], 0));
  }
  // Once, after all pins have moved, to carry their places from the panel over to the world.
  mirrorController->ReflectAllPositions();
}

}  // namespace mindloft
