#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/ui/graphic.h"

namespace mindloft {

/// Throws pictures or confetti from all over its node's rectangle, on a canvas or in the world. Lengths are
/// in the node's local units, and the defaults suit a canvas. A pair is a range to draw from.
class ParticleSystem : public Graphic {
  COMPONENT(ParticleSystem, Graphic)
  FIELDS(pictures, colors, burst, rate, duration, lifetime, speed, direction, spread, gravity, drag, spin,
         particleSize, fade, playOnEnable, destroyWhenDone)
  HANDLERS(Play, Stop, Clear)

 public:
  /// Without any, the particles are scraps of paper.
  std::vector<Sprite> pictures;
  /// Without any, pictures keep their colours and paper is gaily mixed.
  std::vector<Color> colors;
  /// How many `Play` throws at once, and how many follow each second.
  int burst = 24;
  float rate = 0;
  /// Seconds for which they follow; 0 for ever.
  float duration = 0;
  Vec2 lifetime{0.7f, 1.1f}, speed{350, 900};
  /// Degrees counter-clockwise from the right, and the width of the fan about that.
  float direction = 90, spread = 360;
  /// Downwards, per second squared.
  float gravity = 900;
  /// How quickly the air slows them, per second.
  float drag = 2.5f;
  /// The fastest turn, in degrees per second.
  float spin = 300;
  Vec2 particleSize{22, 36};
  /// The last part of a life, over which a particle fades away.
  float fade = 0.35f;
  bool playOnEnable = false;
  /// Destroys its node once the last particle is gone.
  bool destroyWhenDone = false;

  void Play();
  /// Throws no more; those in the air fly on.
  void Stop() { m_emitting = false; }
  /// Stops, and removes them all.
  void Clear();
  bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { Clear(); }
  void BuildMesh(MeshBuffer& mesh) override;

 private:
  struct Particle {
    Vec2 origin, velocity;
    float age, lifetime, size, angle, spin;
    Color color;
    int picture;
  };
  void Emit();

  std::vector<Particle> m_particles;
  Random m_random{Id().slot};
  bool m_emitting = false;
  float m_emittingFor = 0, m_owed = 0;
};

/// A short burst at a node, in front of its siblings: of that picture, or else of confetti.
Ref<ParticleSystem> Burst(Node& at, Sprite picture = {}, int count = 0, std::vector<Color> colors = {});

}  // namespace mindloft
