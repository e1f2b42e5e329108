#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/scene/node.h"

namespace mindloft {

class Graphic;
class Image;
class Timeline;

/// What a further pass does: the same again, the same backwards, more of the same from where the last one
/// ended, or each step anew from how things then stand.
enum class LoopType { Restart, Yoyo, Incremental, Replay };
ENUM_NAMES(LoopType, Restart, Yoyo, Incremental, Replay)

/// The shortest way to the angles, the whole way to them, or a turn by them about the world's axes or the
/// node's own.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };
ENUM_NAMES(RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd)

/// Gestures that end where they began. They show only in the picture, so they can be started at any time and
/// never disturb a drag, a collider or a tween.
enum class Motion { Shake, Wobble, Hop, Pulse, Nod, Squash, Spin, Shrug };

/// A point in the plane, which leaves z as it is, or a point in space.
struct Destination {
  Destination(float x, float y) : point(x, y, 0) {}
  Destination(float x, float y, float z) : point(x, y, z), hasZ(true) {}
  Destination(Vec2 xy) : point(xy, 0) {}
  Destination(Vec3 xyz) : point(xyz), hasZ(true) {}

  Vec3 From(Vec3 start) const { return {point.x, point.y, hasZ ? point.z : start.z}; }

  Vec3 point;
  bool hasZ = false;
};

/// A chain of tweens and calls. Steps start together until a `Then`:
///
///   Animate(*this).Move(hat, {0, 200}, 0.7f).Scale(hat, 2, 0.7f).Then(0.5f).Call([this] { NextStep(); });
///
/// Its time runs from its making, and it first acts in the next frame. A tween starts from the value that it
/// finds then, and takes over from any older tween of that property; the older chain keeps its timing and
/// its calls. A step on a missing node only takes its time. This is a handle: copies name the same chain,
/// and dropping it stops nothing. A routine can `co_await` it.
class Animation {
 public:
  static constexpr int Forever = -1;

  /// What a tween takes for itself on its node; a set of bits.
  enum Property : unsigned {
    None = 0,
    X = 1,
    Y = 2,
    Position = X | Y,
    Rotation = 4,
    Scaling = 8,
    Size = 16,
    Opacity = 32,
    Tint = 64,
    FillAmount = 128,
    Visibility = 256
  };
  /// Applies a progress, which is 0 at the start and 1 at the end.
  using Update = std::function<void(float progress)>;

  Animation() = default;

  /// To a local position.
  Animation Move(Ref<Node> node, Destination to, float seconds, Ease ease = Ease::Smooth);
  Animation MoveWorld(Ref<Node> node, Destination to, float seconds, Ease ease = Ease::Smooth);
  Animation MoveBy(Ref<Node> node, Destination offset, float seconds, Ease ease = Ease::Smooth);
  /// To where `target` is, even if that moves, plus an offset in the space of the node's parent. With an
  /// `arc` it is thrown, and rises that far above the straight line.
  Animation MoveOnto(Ref<Node> node, Ref<Node> target, float seconds, Ease ease = Ease::Smooth,
                     Vec2 offset = Vec2(0), float arc = 0);
  Animation MoveAnchored(Ref<Node> node, Vec2 to, float seconds, Ease ease = Ease::Smooth);
  /// One axis of the anchored position.
  Animation MoveX(Ref<Node> node, float to, float seconds, Ease ease = Ease::Smooth);
  Animation MoveY(Ref<Node> node, float to, float seconds, Ease ease = Ease::Smooth);
  /// To an anchored position, in `jumps` arcs of that height.
  Animation Jump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds, Ease ease = Ease::Linear);

  Animation Scale(Ref<Node> node, float to, float seconds, Ease ease = Ease::Smooth);
  Animation Scale(Ref<Node> node, Destination to, float seconds, Ease ease = Ease::Smooth);
  /// To a local angle about z, the shortest way.
  Animation Rotate(Ref<Node> node, float degrees, float seconds, Ease ease = Ease::Smooth);
  /// With local Euler angles. `relative` adds them to the present ones.
  Animation Rotate(Ref<Node> node, Vec3 degrees, float seconds, Ease ease = Ease::Smooth,
                   RotateMode mode = RotateMode::Fast, bool relative = false);
  /// To a size delta.
  Animation Resize(Ref<Node> node, Vec2 to, float seconds, Ease ease = Ease::Smooth);

  /// The opacity of a node, with all below it.
  Animation Fade(Ref<Node> node, float to, float seconds, Ease ease = Ease::Smooth);
  /// The alpha of one graphic's colour.
  Animation FadeAlpha(Ref<Graphic> graphic, float to, float seconds, Ease ease = Ease::Smooth);
  Animation Colorize(Ref<Graphic> graphic, Color to, float seconds, Ease ease = Ease::Smooth);
  Animation Fill(Ref<Image> image, float to, float seconds, Ease ease = Ease::Smooth);
  /// Passes every value on the way to `set`.
  Animation Value(float from, float to, float seconds, std::function<void(float)> set,
                  Ease ease = Ease::Smooth);

  Animation SetActive(Ref<Node> node, bool active);
  /// Activates with a pop, or shrinks away and deactivates. The node's own scale is left alone.
  Animation Appear(Ref<Node> node, float seconds = 0.35f);
  Animation Vanish(Ref<Node> node, float seconds = 0.25f);
  /// With 0 seconds it takes its usual time, each of the `times`. `strength` is a factor on its usual reach.
  Animation Perform(Ref<Node> node, Motion motion, float seconds = 0, float strength = 1, int times = 1);

  /// The general tween: when its time comes, `begin` looks at the node and returns the update.
  Animation Tween(Ref<Node> node, unsigned properties, float seconds, Ease ease,
                  std::function<Update(Node&)> begin);
  /// Calls as the steps beside it start; put a `Then` before it to call after them.
  Animation Call(std::function<void()> call);
  /// What follows starts `seconds` after all before it has ended.
  Animation Then(float seconds = 0);
  /// What follows starts `seconds` later than the steps before it, without waiting for their end; or
  /// earlier, when that is negative.
  Animation Delay(float seconds);

  // These concern the whole chain.
  Animation Loop(int passes = Forever, LoopType type = LoopType::Restart);
  /// Ignores the game's time scale.
  Animation RealTime(bool real = true);
  /// Calls after the last pass, but not after `Kill`.
  Animation OnComplete(std::function<void()> call);
  /// Takes the first steps now rather than in the next frame. It ends the building of the chain.
  Animation Start();

  bool IsPlaying() const;
  /// Stops it where it is.
  void Kill() const;
  Routine operator co_await() const;

 private:
  friend Animation Animate(Ref<Object> owner);
  std::weak_ptr<Timeline> m_timeline;
};

/// Begins a chain that ends with `owner`, a node or a component.
Animation Animate(Ref<Object> owner);
/// Drops the running and waiting tweens of those properties of a node. Their chains go on.
void KillTweens(Ref<Node> node, unsigned properties);
/// Drops all of a node's tweens, and kills the chains that the node itself owns.
void KillTweens(Ref<Node> node);

}  // namespace mindloft
