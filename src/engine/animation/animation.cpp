/*
 * Turns chained calls into steps on a Timeline. A step method packs its goal into a begin
 * function; when the step's time comes, that function reads the node's present value and returns
 * an update, which then receives the progress. Most node steps pass through Tween, which guards
 * both functions against a node that has gone. The handle holds the timeline weakly, so a building
 * call on an ended or empty chain does nothing and still returns a handle to chain on.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <numbers>

#include "engine/animation/flourish.h"
#include "engine/animation/timeline.h"
#include "engine/ui/image.h"

namespace mindloft {
namespace {

using Update = Animation::Update;

constexpr float Pi = std::numbers::pi_v<float>;

Ref<Node> NodeOf(const Component* component) { return component ? &component->Owner() : nullptr; }

// The start is read when the update is made, not when the chain is built. Holding the node by
// plain reference is possible because Tween checks that it lives before each update.
Update Moving(Node& node, Vec3 to) {
  return [&node, from = node.LocalPosition(), to](float t) { node.SetLocalPosition(Lerp(from, to, t)); };
}

Update MovingAlong(Node& node, int axis, float to) {
  return [&node, axis, from = node.AnchoredPosition()[axis], to](float t) {
    // The position is read afresh and only one axis replaced, so MoveX and MoveY can run side by
    // side on one node.
    Vec2 position = node.AnchoredPosition();
    position[axis] = Lerp(from, to, t);
    node.SetAnchoredPosition(position);
  };
}

// The two additive modes multiply quaternions: the turn stands on the left for the world's axes
// and on the right for the node's own. The other modes interpolate Euler angles, which allows
// turns of more than 360 degrees.
Update Turning(Node& node, Vec3 degrees, RotateMode mode, bool relative) {
  if (mode == RotateMode::WorldAxisAdd) {
    return [&node, from = node.Rotation(), degrees](float t) {
      node.SetRotation(FromEuler(degrees * t) * from);
    };
  }
  if (mode == RotateMode::LocalAxisAdd) {
    return [&node, from = node.LocalRotation(), degrees](float t) {
      node.SetLocalRotation(from * FromEuler(degrees * t));
    };
  }
  const Vec3 from = ToEuler(node.LocalRotation());
  Vec3 turn = relative ? degrees : degrees - from;
  if (mode == RotateMode::Fast && !relative) {
    // From 350 to 10 the plain difference is -340, which becomes 20. FastBeyond360 keeps the -340.
    for (int axis = 0; axis < 3; ++axis) turn[axis] = DeltaAngle(0, turn[axis]);
  }
  return [&node, from, turn](float t) { node.SetLocalRotation(FromEuler(from + turn * t)); };
}

float UsualSeconds(Motion motion) {
  switch (motion) {
    case Motion::Wobble:
    case Motion::Nod:
    case Motion::Spin:
      return 0.6f;
    case Motion::Shrug:
      return 0.7f;
    default:
      return 0.4f;
  }
}

/// Offsets are in pixels.
Flourish Pose(Motion motion, float t, float strength) {
  // Rises from 0 to full strength halfway through and returns to 0, so the pose ends at rest.
  const float swell = std::sin(t * Pi) * strength;
  // Swings to and fro with a shrinking reach that is 0 at the end. With 3.5 swings and strength 1,
  // the first peak at t = 1/14 is about 0.93, so a shake reaches about 20 pixels.
  const auto fading = [&](float swings) { return std::sin(t * swings * 2 * Pi) * (1 - t) * strength; };
  switch (motion) {
    case Motion::Shake:
      return {.offset = {22 * fading(3.5f), 0}};
    case Motion::Wobble:
      return {.angle = 15 * fading(2.5f)};
    case Motion::Hop:
      return {.offset = {0, 70 * Arch(t) * strength}, .scale = {1 - 0.05f * swell, 1 + 0.07f * swell}};
    case Motion::Pulse:
      return {.scale = Vec2(1 + 0.2f * swell)};
    case Motion::Nod: {
      // The absolute value makes both halves of the sine dip downwards, which gives two nods.
      const float dip = std::abs(std::sin(t * 2 * Pi)) * strength;
      return {.offset = {0, -16 * dip}, .scale = {1, 1 - 0.05f * dip}};
    }
    case Motion::Squash:
      return {.scale = {1 + 0.3f * fading(1.5f), 1 - 0.3f * fading(1.5f)}};
    case Motion::Spin:
      // Only whole turns end at the starting angle, so strength is rounded: 1.6 gives two turns,
      // and 0.4 gives none.
      return {.angle = -360 * std::round(strength) * Eased(Ease::InOutCubic, t)};
    case Motion::Shrug:
      return {.offset = {0, 16 * swell}, .angle = 9 * std::sin(t * 2 * Pi) * strength};
  }
  return {};
}

// Takes the handle by value so that it lives in the coroutine across frames. An empty handle
// counts as not playing and finishes at once, and a killed chain releases the waiter too.
Routine Finished(Animation animation) {
  while (animation.IsPlaying()) co_await NextFrame();
}

}  // namespace

Animation Animate(Ref<Object> owner) {
  Animation animation;
  animation.m_timeline = Timeline::Run(owner);
  return animation;
}

void KillTweens(Ref<Node> node, unsigned properties) {
  if (node) Timeline::DropTweens(*node, properties);
}

void KillTweens(Ref<Node> node) {
  // All bits are set, which also covers the bits above Visibility that Perform uses for its
  // motions.
  KillTweens(node, ~0u);
  if (node) Timeline::KillOwnedBy(*node);
}

Animation Animation::Move(Ref<Node> node, Destination to, float seconds, Ease ease) {
  return Tween(node, Position, seconds, ease,
               [to](Node& n) { return Moving(n, to.From(n.LocalPosition())); });
}

Animation Animation::MoveWorld(Ref<Node> node, Destination to, float seconds, Ease ease) {
  return Tween(node, Position, seconds, ease, [to](Node& n) {
    return [&n, from = n.Position(), to](float t) { n.SetPosition(Lerp(from, to.From(from), t)); };
  });
}

Animation Animation::MoveBy(Ref<Node> node, Destination offset, float seconds, Ease ease) {
  // The goal is fixed once, as the step begins. An offset in the plane has a z of 0 and so leaves
  // z unchanged.
  return Tween(node, Position, seconds, ease,
               [offset](Node& n) { return Moving(n, n.LocalPosition() + offset.point); });
}

Animation Animation::MoveOnto(Ref<Node> node, Ref<Node> target, float seconds, Ease ease, Vec2 offset,
                              float arc) {
  return Tween(node, Position, seconds, ease, [=](Node& n) {
    const Vec2 from = n.LocalPosition();
    // The goal and the follow flag persist between updates, hence the mutable lambda. Without a
    // target the goal stays at the start, and only the arc moves the node.
    return [=, &n, to = from, follows = true](float t) mutable {
      if (target && follows) {
        to = Vec2(n.Parent() ? n.Parent()->ToLocal(target->Position()) : target->Position()) + offset;
        // Once the target sits below the moving node, its position depends on that node and
        // chasing it would feed back. The goal worked out just before is then kept to the end.
        follows = !target->IsInside(n);
      }
      n.SetLocalPosition(Lerp(from, to, t) + Vec2(0, arc * Arch(t)));
    };
  });
}

Animation Animation::MoveAnchored(Ref<Node> node, Vec2 to, float seconds, Ease ease) {
  // With no jumps and no height, the jump is a straight line.
  return Jump(node, to, 0, 0, seconds, ease);
}

Animation Animation::MoveX(Ref<Node> node, float to, float seconds, Ease ease) {
  return Tween(node, X, seconds, ease, [to](Node& n) { return MovingAlong(n, 0, to); });
}

Animation Animation::MoveY(Ref<Node> node, float to, float seconds, Ease ease) {
  return Tween(node, Y, seconds, ease, [to](Node& n) { return MovingAlong(n, 1, to); });
}

Animation Animation::Jump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds, Ease ease) {
  return Tween(node, Position, seconds, ease, [=](Node& n) {
    return [=, &n, from = n.AnchoredPosition()](float t) {
      // The fractional part restarts the arc for each jump: with 3 jumps, half the progress gives
      // 1.5, the middle of the second arc.
      const float jumped = t * static_cast<float>(jumps);
      n.SetAnchoredPosition(Lerp(from, to, t) + Vec2(0, height * Arch(jumped - std::floor(jumped))));
    };
  });
}

Animation Animation::Scale(Ref<Node> node, float to, float seconds, Ease ease) {
  // A Vec3 goal has a z, so the scale changes on all three axes, while a goal in the plane keeps
  // the present z scale.
  return Scale(node, Vec3(to), seconds, ease);
}

Animation Animation::Scale(Ref<Node> node, Destination to, float seconds, Ease ease) {
  return Tween(node, Scaling, seconds, ease, [to](Node& n) {
    return [&n, from = n.LocalScale(), to](float t) { n.SetLocalScale(Lerp(from, to.From(from), t)); };
  });
}

Animation Animation::Rotate(Ref<Node> node, float degrees, float seconds, Ease ease) {
  return Tween(node, Rotation, seconds, ease, [degrees](Node& n) {
    // The shortest turn is worked out here and passed as relative, so Turning adds it as it is:
    // from 350 to 10 it adds 20.
    return Turning(n, {0, 0, DeltaAngle(n.Angle(), degrees)}, RotateMode::Fast, true);
  });
}

Animation Animation::Rotate(Ref<Node> node, Vec3 degrees, float seconds, Ease ease, RotateMode mode,
                            bool relative) {
  return Tween(node, Rotation, seconds, ease, [=](Node& n) { return Turning(n, degrees, mode, relative); });
}

Animation Animation::Resize(Ref<Node> node, Vec2 to, float seconds, Ease ease) {
  return Tween(node, Size, seconds, ease, [to](Node& n) {
    return [&n, from = n.SizeDelta(), to](float t) { n.SetSizeDelta(Lerp(from, to, t)); };
  });
}

Animation Animation::Fade(Ref<Node> node, float to, float seconds, Ease ease) {
  return Tween(node, Opacity, seconds, ease, [to](Node& n) {
    // Easings that overshoot can carry the value outside 0 to 1, so it is clamped.
    return [&n, from = n.Opacity(), to](float t) { n.SetOpacity(std::clamp(Lerp(from, to, t), 0.f, 1.f)); };
  });
}

Animation Animation::FadeAlpha(Ref<Graphic> graphic, float to, float seconds, Ease ease) {
  return Tween(NodeOf(graphic.Get()), Tint, seconds, ease, [=](Node&) {
    // The graphic can go while its node lives on, so it is checked apart from the node, here and
    // at each update.
    return [=, from = graphic ? graphic->color.a : to](float t) {
      if (graphic) graphic->SetAlpha(Lerp(from, to, t));
    };
  });
}

Animation Animation::Colorize(Ref<Graphic> graphic, Color to, float seconds, Ease ease) {
  // Shares Tint with FadeAlpha, since both write the graphic's colour and the later tween has to
  // take over.
  return Tween(NodeOf(graphic.Get()), Tint, seconds, ease, [=](Node&) {
    return [=, from = graphic ? graphic->color : to](float t) {
      // The last update sets the exact goal, free of rounding in the interpolation.
      if (graphic) graphic->SetColor(t == 1 ? to : Lerp(from, to, t));
    };
  });
}

Animation Animation::Fill(Ref<Image> image, float to, float seconds, Ease ease) {
  return Tween(NodeOf(image.Get()), FillAmount, seconds, ease, [=](Node&) {
    return [=, from = image ? image->fillAmount : to](float t) {
      if (image) image->SetFillAmount(Lerp(from, to, t));
    };
  });
}

Animation Animation::Value(float from, float to, float seconds, std::function<void(float)> set, Ease ease) {
  // Unlike the node steps, this one has its start fixed when the chain is built. It has no node
  // and claims no property, so no other tween takes over from it.
  const Update update = [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
  if (const auto timeline = m_timeline.lock())
    timeline->Add({{}, None, seconds, ease, [=] { return update; }});
  return *this;
}

Animation Animation::SetActive(Ref<Node> node, bool active) {
  // The step lasts no time: the work is done as it begins, and the null update leaves nothing to
  // apply later. It claims Visibility, as Appear and Vanish do, so that they replace one another.
  return Tween(node, Visibility, 0, Ease::Linear, [active](Node& n) {
    n.SetActive(active);
    return nullptr;
  });
}

Animation Animation::Appear(Ref<Node> node, float seconds) {
  return Tween(node, Visibility, seconds, Ease::OutBack, [](Node& n) {
    // The node is activated only when the step's time comes, and the flourish then grows from 0 to
    // full size.
    n.SetActive(true);
    return [flourish = AddFlourish(n)](float t) { flourish->scale = Vec2(t); };
  });
}

Animation Animation::Vanish(Ref<Node> node, float seconds) {
  return Tween(node, Visibility, seconds, Ease::InBack, [](Node& n) {
    return [&n, flourish = AddFlourish(n)](float t) {
      // The easing first dips below 0, so the node swells a little before it shrinks. At the end
      // the flourish returns to 1 as the node is deactivated, or it would still have no size when
      // next activated.
      flourish->scale = Vec2(t < 1 ? 1 - t : 1);
      if (t >= 1) n.SetActive(false);
    };
  });
}

Animation Animation::Perform(Ref<Node> node, Motion motion, float seconds, float strength, int times) {
  // Each motion is a property of its own, so that it replaces only its like.
  const unsigned property = Visibility << (1 + static_cast<int>(motion));
  const float repeats = static_cast<float>(times);
  // The time is for all repeats together: three wobbles at their usual 0.6 seconds take 1.8.
  // Progress stays linear because Pose shapes the movement itself.
  return Tween(node, property, repeats * (seconds > 0 ? seconds : UsualSeconds(motion)), Ease::Linear,
               [=](Node& n) {
                 // The remainder splits progress into passes: with 3 repeats, 0.5 becomes 1.5 and
                 // so the middle of the second. The final 1 wraps round to 0, where the poses are
                 // at rest.
                 return [=, flourish = AddFlourish(n), pixel = PixelLength(n)](float t) {
                   *flourish = Pose(motion, std::fmod(t * repeats, 1.f), strength);
                   flourish->offset *= pixel;
                 };
               });
}

Animation Animation::Tween(Ref<Node> node, unsigned properties, float seconds, Ease ease,
                           std::function<Update(Node&)> begin) {
  // The node is checked when the step begins and again before each update, since it can be
  // destroyed in between. A null update still leaves the step its time in the chain.
  const auto whileNodeLives = [node, begin = std::move(begin)]() -> Update {
    Update update = node ? begin(*node) : nullptr;
    if (!update) return nullptr;
    return [node, update = std::move(update)](float t) {
      if (node) update(t);
    };
  };
  if (const auto timeline = m_timeline.lock())
    timeline->Add({node, properties, seconds, ease, whileNodeLives});
  return *this;
}

Animation Animation::Call(std::function<void()> call) {
  const auto begin = [call = std::move(call)]() -> Update {
    // The call is made as the step begins, and there is nothing to update afterwards.
    Guarded(call);
    return nullptr;
  };
  if (const auto timeline = m_timeline.lock()) timeline->Add({.begin = begin});
  return *this;
}

Animation Animation::Then(float seconds) {
  // Joining has to come before the pause. After steps of 0.7 and 0.4 seconds side by side,
  // Then(0.5) starts the next at 1.2, whereas Delay(0.5) alone starts it at 0.5.
  if (const auto timeline = m_timeline.lock()) timeline->Join();
  return Delay(seconds);
}

Animation Animation::Delay(float seconds) {
  if (const auto timeline = m_timeline.lock()) timeline->Pause(seconds);
  return *this;
}

Animation Animation::Loop(int passes, LoopType type) {
  if (const auto timeline = m_timeline.lock()) {
    // The settings live in the timeline, so they hold for every copy of the handle and for the
    // steps added later.
    timeline->passes = passes;
    timeline->loopType = type;
  }
  return *this;
}

Animation Animation::RealTime(bool real) {
  if (const auto timeline = m_timeline.lock()) timeline->realTime = real;
  return *this;
}

Animation Animation::OnComplete(std::function<void()> call) {
  // There is one slot, so a second call replaces the first.
  if (const auto timeline = m_timeline.lock()) timeline->onComplete = std::move(call);
  return *this;
}

Animation Animation::Start() {
  // The first steps can run callbacks that reassign or destroy the handle this was called on, so a
  // copy is returned. The locked pointer keeps the timeline alive meanwhile.
  const Animation self = *this;
  if (const auto timeline = m_timeline.lock()) timeline->Advance();
  return self;
}

bool Animation::IsPlaying() const {
  const auto timeline = m_timeline.lock();
  return timeline && timeline->IsPlaying();
}

void Animation::Kill() const {
  if (const auto timeline = m_timeline.lock()) timeline->Kill();
}

Routine Animation::operator co_await() const { return Finished(*this); }

}  // namespace mindloft
