/*
 * Runs props that move without help from a level: a mesh dented by presses while drops are made
 * and destroyed in batches, ring blocks that destroy each other on contact, and hearts that rise
 * and fade. Both mesh components copy the vertices in OnStart, change that copy and hand it back
 * through one helper, so OnStart must come before a press or a flattening.
 */
#include "mechanics/worlds/scene_props.h"

#include "engine/core/random.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"

namespace mindloft {
namespace {

constexpr float RingDepth = 0.4f, HeartSideStep = 20;

// Changes a copy of the mesh, so the one that the renderer held until now keeps its old vertices.
void SetVertices(MeshRenderer& renderer, std::vector<Vec3> vertices) {
  Mesh mesh = *renderer.mesh;
  mesh.vertices = std::move(vertices);
  renderer.SetMesh(std::move(mesh));
}

}  // namespace

REGISTER(DeformablePlane)

void DeformablePlane::OnStart() {
  meshFilter = Get<MeshRenderer>();
  verts = meshFilter->mesh->vertices;
  lifeTimer = particleLifeTime;
}

void DeformablePlane::OnUpdate() {
  generateParticleTimer -= Time::Delta();
  // The timer starts at 0, so the first batch comes as soon as any time has passed.
  if (generateParticleTimer < 0) {
    for (int i = 0; i < particleBulkCount; ++i) {
      waterParticles.push(Instantiate(waterSphere, waterPipe));
      waterParticles.back()->SetLocalPosition(
          Vec3{Random::Shared().Range(-1, 1), Random::Shared().Range(-1, 1), 0});
    }
    generateParticleTimer = generateTime;
  }

  // With the defaults the first batch goes after about 10 seconds and another follows each second,
  // which keeps about 50 drops alive.
  if (lifeTimer >= 0) {
    lifeTimer -= Time::Delta();
    return;
  }
  for (int i = 0; i < particleBulkCount && !waterParticles.empty(); ++i, waterParticles.pop())
    waterParticles.front()->Destroy();
  // This frame counts too, or removal would fall behind creation and the drops would pile up.
  lifeTimer = generateTime - Time::Delta();
}

void DeformablePlane::DeformPlane(Vec3 localPositionToDeform, float radius) {
  if (radius == 0) radius = defaultThickness;
  bool moved = false;
  for (Vec3& vertex : verts) {
    // A vertex that was pushed before is skipped, so pressing again never deepens a dent. With a
    // radius of 1, a flat vertex 0.9 away moves to z 1, and one exactly 1 away stays.
    if (vertex.z != 0 || glm::distance(vertex, localPositionToDeform) >= radius) continue;
    vertex.z += 1;
    moved = true;
  }
  // A press that finds nothing flat in reach leaves no ring and spares the mesh update.
  if (!moved) return;
  SetVertices(*meshFilter, verts);
  Instantiate(ringPrefab, Owner())->SetLocalPosition(Vec3(Vec2(localPositionToDeform), RingDepth));
  onPressed();
}

/// Flattens its mesh plane in the frame after it is asked to.
class SandPlaneGenerator : public Component {
  COMPONENT(SandPlaneGenerator, Component)
  FIELDS(generateNow)
  HANDLERS(Generate)

  bool generateNow = false;
  Ref<MeshRenderer> meshFilter;
  std::vector<Vec3> verts;

  void Generate() { generateNow = true; }

  void OnStart() override {
    meshFilter = Get<MeshRenderer>();
    verts = meshFilter->mesh->vertices;
  }

  void OnUpdate() override {
    if (!std::exchange(generateNow, false)) return;
    for (Vec3& vertex : verts) vertex.z = 0;
    SetVertices(*meshFilter, verts);
  }
};
REGISTER(SandPlaneGenerator)

/// A ring of blocks around a trigger. Rings that overlap remove each other's blocks, and so form a tunnel.
class SandRingController : public Component {
  COMPONENT(SandRingController, Component)
  FIELDS(MeshColliders, MeshRenderers)

  std::vector<Ref<Collider3D>> MeshColliders;
  std::vector<Ref<MeshRenderer>> MeshRenderers;
  RoutineHandle m_showing;

  void OnStart() override {
    for (const Ref<Collider3D>& collider : MeshColliders) collider->SetEnabled(true);
    m_showing = Run(SetRendererVisible());
  }

  void OnDisable() override { m_showing.Cancel(); }

  Routine SetRendererVisible() {
    // The wait lets overlapping rings destroy each other's blocks before the renderers are
    // switched on.
    co_await NextFrame();
    co_await NextFrame();
    for (const Ref<MeshRenderer>& renderer : MeshRenderers) {
      if (renderer) renderer->SetEnabled(true);
    }
  }

  void OnTriggerEnter3D(Collider3D& other) override {
    if (other.Owner().HasTag("RingBlock")) other.Owner().Destroy();
  }
};
REGISTER(SandRingController)

REGISTER(HeartSpawnController)

void HeartSpawnController::OnUpdate() {
  spawnTimer -= Time::Delta();
  if (spawnTimer >= 0) return;
  const Ref<Node> heart = Instantiate(HeartGo, Owner());
  // The side is passed on before it flips, so the first heart goes left, to x -20.
  RunRoutine(heart, FlyAndFadeAwayCoroutine(heart, targetHeight, duration, lastSpawnOnRight));
  spawnTimer = spawnInterval;
  lastSpawnOnRight = !lastSpawnOnRight;
}

Routine HeartSpawnController::FlyAndFadeAwayCoroutine(Ref<Node> heartInstance, float targetHeight,
                                                      float duration, bool isOnRight) {
  const float x = isOnRight ? HeartSideStep : -HeartSideStep;
  const Ref<Image> image = heartInstance->Get<Image>();
  // With a duration of 1 and frames of 0.25 seconds, a height of 100 is reached in steps of 25
  // while alpha falls to 0. A longer last frame can carry lerp past 1, hence the lower bound on
  // alpha.
  for (float lerp = 0; lerp < 1; co_await NextFrame()) {
    lerp += Time::Delta() / duration;
    heartInstance->SetLocalPosition(Vec3(x, targetHeight * lerp, 0));
    image->SetAlpha(std::max(1 - lerp, 0.f));
  }
  heartInstance->Destroy();
}

}  // namespace mindloft
