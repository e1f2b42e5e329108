#pragma once

// Moving parts of a scene. None of them reports to the level.

#include <queue>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace mindloft {

class MeshRenderer;

/// A mesh plane that a finger presses in, leaving rings, under a pipe that keeps dripping.
class DeformablePlane : public Component {
  COMPONENT(DeformablePlane, Component)
  FIELDS(defaultThickness, ringPrefab, waterSphere, waterPipe, particleBulkCount, particleLifeTime,
         generateTime, onPressed)

 public:
  /// The radius of a press, in local units.
  float defaultThickness = 1;
  Template ringPrefab, waterSphere;
  Ref<Node> waterPipe;
  /// Drops come and go in batches of this many, every `generateTime` seconds.
  int particleBulkCount = 5;
  float particleLifeTime = 10, generateTime = 1;
  /// Raised by a press that leaves a ring.
  Event<> onPressed;

  /// Pushes the flat vertices around a local point back by one unit. A radius of 0 is the default one.
  void DeformPlane(Vec3 localPositionToDeform, float radius);

  void OnStart() override;
  void OnUpdate() override;

 private:
  float generateParticleTimer = 0, lifeTimer = 0;
  Ref<MeshRenderer> meshFilter;
  std::vector<Vec3> verts;
  /// Oldest first.
  std::queue<Ref<Node>> waterParticles;
};

/// Keeps sending hearts up from its node, left and right in turn.
class HeartSpawnController : public Component {
  COMPONENT(HeartSpawnController, Component)
  FIELDS(HeartGo, targetHeight, duration, spawnInterval)

 public:
  /// One heart, with an image.
  Template HeartGo;
  /// How far a heart rises as it fades, and in how many seconds.
  float targetHeight = 100, duration = 1;
  float spawnInterval = 0.2f;

  static Routine FlyAndFadeAwayCoroutine(Ref<Node> heartInstance, float targetHeight, float duration,
                                         bool isOnRight);

  void OnUpdate() override;

 private:
  float spawnTimer = 0.2f;
  bool lastSpawnOnRight = false;
};

}  // namespace mindloft
