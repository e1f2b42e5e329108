/*
 * Emits short-lived particles and draws them as quads in one mesh. `Play` throws the burst and
 * starts the steady flow, `OnUpdate` ages, removes and adds particles, and `BuildMesh` works out
 * each one's place from its age and starting values. `Burst` sets up such a system on a node of
 * its own that destroys itself when done.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>

#include "engine/animation/flourish.h"

namespace mindloft {
namespace {

constexpr Color PaperColors[] = {Color::Hex(0x19B6A4), Color::Hex(0xFFC53D), Color::Hex(0xFF6B6B),
                                 Color::Hex(0x7C6CF2), Color::Hex(0x5AB8FF)};
/// Seconds in which a new particle grows to its size.
constexpr float GrowTime = 0.08f;

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

REGISTER(ParticleSystem)

void ParticleSystem::Play() {
  // Adds to the particles still in the air; it does not clear them.
  for (int i = 0; i < burst; ++i) Emit();
  m_emitting = rate > 0;
  m_emittingFor = m_owed = 0;
}

void ParticleSystem::Clear() {
  Stop();
  m_particles.clear();
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnUpdate() {
  if (!IsPlaying()) return;
  // Ageing comes before emitting, so particles thrown in this update start at age 0.
  for (Particle& particle : m_particles) particle.age += Time::Delta();
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (m_emitting) {
    // The fraction is carried over: a rate of 10 over 0.25 seconds owes 2.5, which throws two and
    // keeps 0.5.
    for (m_owed += rate * Time::Delta(); m_owed >= 1; --m_owed) Emit();
    m_emittingFor += Time::Delta();
    if (duration > 0 && m_emittingFor >= duration) Stop();
  }
  // The early return above means that a system that has not played yet does not destroy its node.
  if (destroyWhenDone && !IsPlaying()) Owner().Destroy();
}

void ParticleSystem::Emit() {
  const auto within = [this](Vec2 range) { return m_random.Range(range.x, range.y); };
  const auto indexOf = [this](const auto& items) {
    return m_random.Range(0, static_cast<int>(std::size(items)));
  };
  const Rect area = Owner().LocalRect();
  const Vec2 heading = Heading(direction + within({-spread / 2, spread / 2}));
  const Color own = pictures.empty() ? PaperColors[indexOf(PaperColors)] : Color{};
  m_particles.push_back({.origin = {within({area.min.x, area.max.x}), within({area.min.y, area.max.y})},
                         .velocity = heading * within(speed),
                         .age = 0,
                         .lifetime = within(lifetime),
                         .size = within(particleSize),
                         .angle = pictures.empty() ? within({0, 360}) : 0,
                         .spin = within({-spin, spin}),
                         .color = colors.empty() ? own : colors[indexOf(colors)],
                         .picture = indexOf(pictures)});
}

void ParticleSystem::BuildMesh(MeshBuffer& mesh) {
  // The floor keeps the divisions below defined when `drag` is 0.
  const float friction = std::max(drag, 0.01f);
  // The speed at which drag balances gravity: by default 900 / 2.5 = 360 units per second
  // downwards.
  const Vec2 finalVelocity(0, -gravity / friction);
  for (const Particle& particle : m_particles) {
    const float age = particle.age;
    // The exact path under linear drag, so it does not depend on the frame rate. At age 0 `expm1`
    // gives 0 and the particle is at its origin; for tiny exponents it stays accurate where
    // `exp(x) - 1` would lose digits.
    const Vec2 center = particle.origin + finalVelocity * age -
                        (particle.velocity - finalVelocity) * std::expm1(-friction * age) / friction;
    Vec2 half(particle.size / 2 * std::min(age / GrowTime, 1.f));
    // The index was drawn at emission, so it is checked against the list as it is now; past its
    // end, the particle is drawn as paper.
    if (particle.picture < std::ssize(pictures)) {
      const Sprite& picture = pictures[particle.picture];
      // The longer side becomes 1: a 200 by 100 picture gives (1, 0.5), so `size` is the length of
      // the longer side.
      const Vec2 shape = picture.Size() / std::max(picture.Size().x, picture.Size().y);
      mesh.UseSprite(picture, shape * particleSize.y);
      half *= shape;
    } else {
      // The height swings through zero to negative and back, which looks like a scrap tumbling.
      half.y *= 0.6f * std::cos(particle.angle + age * 9);
    }
    Color tint = particle.color * color;
    // With `fade` 0.35, a particle at 82.5% of its life has 0.175 / 0.35 = half its opacity.
    if (fade > 0) tint.a *= std::min((1 - age / particle.lifetime) / fade, 1.f);

    const Vec2 right = Heading(particle.angle + particle.spin * age);
    const auto corner = [&](Vec2 uv) {
      const Vec2 reach = (uv * 2.f - 1.f) * half;
      return UiVertex{Vec3(center + right * reach.x + Vec2(-right.y, right.x) * reach.y, 0), tint, uv};
    };
    mesh.AddQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
  }
}

Ref<ParticleSystem> Burst(Node& at, Sprite picture, int count, std::vector<Color> colors) {
  // Beside the node, so that it outlasts the node's hiding; a root has to carry it itself.
  const Ref<Node> node = Node::Create("Burst", at.Parent() ? at.Parent() : at);
  node->SetLayer(at.Layer());
  node->SetPosition(at.ToWorld(Vec3(at.LocalRect().Center(), 0)));
  node->SetLocalScale(PixelLength(at));

  const Ref<ParticleSystem> particles = node->Add<ParticleSystem>();
  if (const Ref<Graphic> graphic = at.Get<Graphic>()) particles->sortingOrder = graphic->sortingOrder + 1;
  if (picture) {
    particles->pictures = {std::move(picture)};
    particles->burst = 9;
    particles->particleSize = {48, 84};
    particles->speed = {350, 750};
    particles->gravity = 250;
    particles->spin = 90;
  }
  // After the picture's settings, so that a given count wins over their 9.
  if (count > 0) particles->burst = count;
  particles->colors = std::move(colors);
  particles->destroyWhenDone = true;
  // Last, because `Play` emits the burst at once from the fields as they stand.
  particles->Play();
  return particles;
}

}  // namespace mindloft
