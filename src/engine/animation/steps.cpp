// The step language of templates: one reader for each verb.

#include "engine/animation/steps.h"

#include <algorithm>

#include "engine/animation/flourish.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/transition_set.h"
#include "engine/audio/audio_clip.h"
#include "engine/localization/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace mindloft {
namespace {

/// Appends a bound step to a chain.
using Action = std::function<void(Animation)>;

/// One written step, for one of the things that its verb names.
struct Step {
  // These are references, good only while the step is being bound. An action runs later, so
  // readers have to copy what it needs.
  const Data& data;
  const Data& subject;
  Binder& binder;

  bool Has(std::string_view key) const { return !data[key].IsNull(); }
  template <class T>
  T Get(std::string_view key, T fallback) const {
    // `Read` overwrites `fallback`, so a key that is missing or null leaves the usual value.
    if (Has(key)) Read(data[key], fallback, binder);
    return fallback;
  }
  template <class T>
  T Need(std::string_view key) const {
    if (!Has(key)) data.Fail("this step needs '" + std::string(key) + "'");
    return ReadAs<T>(data[key], binder);
  }
  /// Whether it has `by` in place of `to`.
  bool IsRelative() const {
    // The two are equal when both are written or neither is, so one test catches both mistakes.
    if (Has("to") == Has("by")) data.Fail("this step needs either 'to' or 'by'");
    return Has("by");
  }
  template <class T = Node>
  Ref<T> Subject() const {
    // Read from `subject`, not `data`, because one written step can name several subjects and is
    // bound once for each.
    return ReadAs<Ref<T>>(subject, binder);
  }
  float Seconds(float usual) const { return Get("in", usual); }
  Ease Curve(Ease usual = Ease::Smooth) const { return Get("ease", usual); }
};

/// A step that changes its node at once.
Action AtOnce(Ref<Node> node, std::function<void(Node&)> change) {
  // Three moments are nested here: binding makes the outer function, building a chain runs it, and
  // reaching the step runs the inner one. The node may be gone by then, hence the check.
  return [=](Animation chain) {
    chain.Call([=] {
      if (node) change(*node);
    });
  };
}

/// A step that is one of the chain's plain tweens.
template <class Target, class Value>
Action Towards(const Step& step, Animation (Animation::*tween)(Ref<Target>, Value, float, Ease)) {
  // Target, value and timing are all read during binding, so a mistake in the template shows up
  // then and not when the step is played.
  return [tween, target = step.Subject<Target>(), to = step.Need<Value>("to"), seconds = step.Seconds(0.4f),
          ease = step.Curve()](Animation chain) { (chain.*tween)(target, to, seconds, ease); };
}

Action Move(const Step& step) {
  const Ref<Node> node = step.Subject();
  // An arc changes the defaults to 0.6 seconds and linear progress, as `Arch` already gives the
  // path its rise and fall.
  const float arc = step.Get("arc", 0.f), seconds = step.Seconds(arc == 0 ? 0.5f : 0.6f);
  const Ease ease = step.Curve(arc == 0 ? Ease::Smooth : Ease::Linear);
  const Vec2 offset = step.Get("offset", Vec2(0));

  if (step.IsRelative()) {
    // The starting position is taken inside the tween's callback, not at binding, so the move
    // builds on where earlier steps have left the node. `Arch` is 0 at both ends, so the arc does
    // not change the end point: halfway, an arc of 40 adds 40 to half of `by`.
    return [=, by = step.Need<Vec3>("by") + Vec3(offset, 0)](Animation chain) {
      chain.Tween(node, Animation::Position, seconds, ease, [=](Node& n) {
        return [=, &n, from = n.LocalPosition()](float t) {
          n.SetLocalPosition(from + by * t + Vec3(0, arc * Arch(t), 0));
        };
      });
    };
  }
  // The form of `to` picks the kind of move: a name means onto that node, three numbers a point,
  // two numbers an anchored position, and the word "home" the node's own place. A node called
  // "home" therefore cannot be a target here.
  const Data to = step.data["to"];
  if (to.IsScalar() && to.Text() != "home") {
    return [=, target = step.Need<Ref<Node>>("to")](Animation chain) {
      chain.MoveOnto(node, target, seconds, ease, offset, arc);
    };
  }
  if (to.IsList() && to.Items().size() == 3) {
    return [=, point = step.Need<Vec3>("to")](Animation chain) { chain.Move(node, point, seconds, ease); };
  }
  // "home" is the anchored position at the time of binding, so it stays the same however far later
  // steps carry the node.
  const Vec2 place = (to.IsScalar() ? node->AnchoredPosition() : step.Need<Vec2>("to")) + offset;
  return [=](Animation chain) { chain.Jump(node, place, arc, 1, seconds, ease); };
}

Action Scale(const Step& step) {
  // `by` is a factor, not a sum: a scale of 2 with `by` 1.5 ends at 3.
  const bool relative = step.IsRelative();
  return [relative, node = step.Subject(), scale = step.Get(relative ? "by" : "to", Vec3(1)),
          seconds = step.Seconds(0.4f), ease = step.Curve()](Animation chain) {
    chain.Tween(node, Animation::Scaling, seconds, ease, [=](Node& n) {
      const Vec3 from = n.LocalScale(), to = relative ? from * scale : scale;
      return [=, &n](float t) { n.SetLocalScale(Lerp(from, to, t)); };
    });
  };
}

/// Mirrors the node at once, and lets the picture turn over to that.
Action Flip(const Step& step) {
  return [node = step.Subject(), seconds = step.Seconds(0.2f), ease = step.Curve()](Animation chain) {
    // The node's scale flips at once while the flourish starts at -1, so the two cancel out and
    // the picture looks unchanged at first. It then narrows through 0 and opens mirrored. The
    // returned function owns the flourish, which ends with it.
    chain.Tween(node, Animation::None, seconds, ease, [](Node& n) {
      n.SetLocalScale(n.LocalScale() * Vec3(-1, 1, 1));
      return [flourish = AddFlourish(n)](float t) { flourish->scale.x = Lerp(-1.f, 1.f, t); };
    });
  };
}

Action Rotate(const Step& step) {
  const Ref<Node> node = step.Subject();
  const float seconds = step.Seconds(0.4f);
  const Ease ease = step.Curve();
  const bool relative = step.IsRelative();
  const Data angle = step.data[relative ? "by" : "to"];
  // A single number turns about the z axis; a list gives all three angles.
  const Vec3 degrees = angle.IsList() ? ReadAs<Vec3>(angle, step.binder) : Vec3(0, 0, angle.Number());
  const RotateMode mode = relative ? RotateMode::LocalAxisAdd : RotateMode::Fast;
  return [=](Animation chain) { chain.Rotate(node, degrees, seconds, ease, mode); };
}

// A template parameter, not an argument, so that each variant is a plain function that fits the
// pointer in `Verb`.
template <bool Active>
Action SetActive(const Step& step) {
  return [node = step.Subject()](Animation chain) { chain.SetActive(node, Active); };
}

Action Appear(const Step& step) {
  return [node = step.Subject(), seconds = step.Seconds(0.35f)](Animation chain) {
    chain.Appear(node, seconds);
  };
}

Action Vanish(const Step& step) {
  return [node = step.Subject(), seconds = step.Seconds(0.25f)](Animation chain) {
    chain.Vanish(node, seconds);
  };
}

Action ChangePicture(const Step& step) {
  // The subject is read twice: as an `Image` for the sprite, and as a node for the pulse. A time
  // of 0 leaves out the pulse.
  const Ref<Image> image = step.Subject<Image>();
  return [image, node = step.Subject(), sprite = step.Need<Sprite>("to"),
          seconds = step.Seconds(0.2f)](Animation chain) {
    chain.Call([=] {
      if (image) image->SetSprite(sprite);
    });
    if (seconds > 0) chain.Perform(node, Motion::Pulse, seconds, 0.5f);
  };
}

/// What sets the first label on or below the subject to the text under `key`.
std::function<void(Node&)> TextChange(const Step& step, std::string_view key) {
  // The label is looked up during binding, so it has to be there already when the template is
  // read.
  const Ref<Label> label = step.Subject()->GetInChildren<Label>(Search::All);
  if (!label) step.subject.Fail("there is no label on or below '" + step.subject.Text() + "'");
  // A map is read as a phrase to translate, and anything else as plain text.
  const bool translated = step.data[key].IsMap();
  const Phrase phrase = translated ? step.Need<Phrase>(key) : Phrase();
  return [=, plain = translated ? "" : step.Need<std::string>(key)](Node&) {
    if (!label) return;
    // A phrase adds a `LocalizedText` if there is none. Plain text adds none, but disables one
    // that is there, and does so before the label gets its text.
    if (translated) label->Owner().GetOrAdd<LocalizedText>()->SetPhrase(phrase);
    if (const Ref<LocalizedText> localized = label->Get<LocalizedText>()) localized->SetEnabled(translated);
    label->SetText(translated ? phrase.Text() : plain);
  };
}

Action ChangeText(const Step& step) { return AtOnce(step.Subject(), TextChange(step, "to")); }

/// One tween from the bubble's coming to its going, so that a newer line takes over from an older.
Action Say(const Step& step) {
  constexpr float popSeconds = 0.25f;
  // At least 0.5 seconds, so that growing and shrinking, 0.25 each, both fit.
  const float seconds = std::max(step.Seconds(2), 2 * popSeconds);
  const auto setText = step.Has("text") ? TextChange(step, "text") : nullptr;
  return [=, bubble = step.Subject()](Animation chain) {
    chain.Tween(bubble, Animation::Visibility, seconds, Ease::Linear, [=](Node& n) {
      if (setText) setText(n);
      n.SetSiblingIndex(std::numeric_limits<int>::max());
      n.SetActive(true);
      return [=, &n, flourish = AddFlourish(n)](float t) {
        // Measures the time from the nearer end, so the same curve serves coming and going. With 2
        // seconds, `t` 0.0625 is 0.125 seconds in, half of the pop; beyond the pop, `Eased` holds
        // the scale at 1.
        flourish->scale = Vec2(Eased(Ease::OutBack, std::min(t, 1 - t) * seconds / popSeconds));
        if (t >= 1) n.SetActive(false);
      };
    });
  };
}

Action Front(const Step& step) {
  return AtOnce(step.Subject(), [](Node& node) { node.SetSiblingIndex(std::numeric_limits<int>::max()); });
}

Action Attach(const Step& step) {
  const Ref<Node> parent = step.Need<Ref<Node>>("to");
  // Checked against the tree as it is during binding; steps that reparent nodes later are not
  // foreseen here.
  if (parent->IsInside(*step.Subject())) step.data.Fail("a node cannot be attached to itself or its child");
  return AtOnce(step.Subject(), [parent](Node& node) {
    if (parent) node.SetParent(parent);
  });
}

template <Motion Kind>
Action Perform(const Step& step) {
  return [node = step.Subject(), seconds = step.Seconds(0), strength = step.Get("amount", 1.f),
          times = step.Get("times", 1)](Animation chain) {
    chain.Perform(node, Kind, seconds, strength, times);
  };
}

Action BurstAt(const Step& step) {
  // Confetti, written or by default, passes an empty sprite, which makes `Burst` keep the paper
  // scraps.
  const bool confetti = !step.Has("of") || step.data["of"].Text() == "confetti";
  const Sprite picture = confetti ? Sprite() : step.Need<Sprite>("of");
  const std::vector<Color> colors = step.Get("color", std::vector<Color>());
  // A count of 0 leaves the number to `Burst`: 9 for a picture, 24 for confetti.
  return AtOnce(step.Subject(),
                [=, count = step.Get("count", 0)](Node& node) { Burst(node, picture, count, colors); });
}

Action Sound(const Step& step) {
  // The step plays nothing itself: it raises the event when the chain reaches it, and the
  // listeners do the rest.
  return [clip = ReadAs<AudioClip>(step.subject, step.binder), volume = step.Get("volume", 1.f)](
             Animation chain) { chain.Call([=] { SoundStepReached()(clip, volume); }); };
}

Action PlaySet(const Step& step) {
  const Ref<TransitionSet> set = step.Subject<TransitionSet>();
  // A negative `entry`, the default, plays the whole set. `AtOnce` only checks the owner, so the
  // set is checked again when the step is reached.
  return AtOnce(set->Owner(), [set, entry = step.Get("entry", -1)](Node&) {
    if (set) entry < 0 ? set->Play() : set->PlayEntry(entry);
  });
}

Action Call(const Step& step) {
  // The call is resolved during binding and later made without arguments.
  return [call = step.binder.BindCall(step.subject)](Animation chain) { chain.Call([=] { call(nullptr); }); };
}

Action WaitFor(const Step& step) {
  return [seconds = step.subject.Number()](Animation chain) { chain.Then(seconds); };
}

struct Verb {
  std::string_view name;
  Action (*bind)(const Step&);
  /// What it takes besides `delay` and `stagger`.
  std::vector<std::string_view> keys;
};

const std::vector<Verb>& Verbs() {
  // Key lists shared by several verbs below.
  static const std::vector<std::string_view> tween{"to", "in", "ease"}, motion{"in", "amount", "times"};
  // The order matters to `VerbOf`, which takes the first verb that a step contains. "say" has to
  // stay before "text", because a `say` step can have a `text` key and would otherwise be read as
  // a change of text.
  static const std::vector<Verb> verbs{
      {"move", Move, {"to", "by", "offset", "arc", "in", "ease"}},
      {"scale", Scale, {"to", "by", "in", "ease"}},
      {"rotate", Rotate, {"to", "by", "in", "ease"}},
      {"resize", [](const Step& step) { return Towards(step, &Animation::Resize); }, tween},
      {"fade", [](const Step& step) { return Towards(step, &Animation::Fade); }, tween},
      {"tint", [](const Step& step) { return Towards(step, &Animation::Colorize); }, tween},
      {"fill", [](const Step& step) { return Towards(step, &Animation::Fill); }, tween},
      {"show", SetActive<true>, {}},
      {"hide", SetActive<false>, {}},
      {"appear", Appear, {"in"}},
      {"vanish", Vanish, {"in"}},
      {"picture", ChangePicture, {"to", "in"}},
      {"say", Say, {"text", "in"}},
      {"text", ChangeText, {"to"}},
      {"flip", Flip, {"in", "ease"}},
      {"front", Front, {}},
      {"attach", Attach, {"to"}},
      {"shake", Perform<Motion::Shake>, motion},
      {"wobble", Perform<Motion::Wobble>, motion},
      {"hop", Perform<Motion::Hop>, motion},
      {"pulse", Perform<Motion::Pulse>, motion},
      {"nod", Perform<Motion::Nod>, motion},
      {"squash", Perform<Motion::Squash>, motion},
      {"spin", Perform<Motion::Spin>, motion},
      {"shrug", Perform<Motion::Shrug>, motion},
      {"burst", BurstAt, {"of", "count", "color"}},
      {"sound", Sound, {"volume"}},
      {"play", PlaySet, {"entry"}},
      {"call", Call, {}},
      {"wait", WaitFor, {}},
  };
  return verbs;
}

bool IsThen(const Data& data) { return data.IsScalar() && data.Text() == "then"; }

const Verb& VerbOf(const Data& data) {
  // The search follows the table's order, not the order in which the keys are written.
  const auto verb =
      std::ranges::find_if(Verbs(), [&](const Verb& candidate) { return data.Has(candidate.name); });
  if (verb == Verbs().end()) {
    std::vector<std::string_view> names{"then"};
    for (const Verb& known : Verbs()) names.push_back(known.name);
    if (data.IsScalar()) data.FailUnknown("step", data.Text(), names);
    data.FailUnknown("step", data.Entries().empty() ? "" : data.Entries().front().key, names);
  }
  std::vector<std::string_view> keys = verb->keys;
  // `wait` is the one verb without `delay` and `stagger`.
  if (verb->bind != WaitFor) keys.insert(keys.end(), {"delay", "stagger"});
  // This also catches two verbs in one step: with `move` and `hop` together, `move` is found and
  // `hop` is reported as an unknown key.
  for (const auto& [key, value] : data.Entries()) {
    if (key != verb->name && std::ranges::find(keys, key) == keys.end()) data.FailUnknown("key", key, keys);
  }
  return *verb;
}

}  // namespace

bool Steps::AreWritten(const Data& data) {
  const auto isStep = [](const Data& item) { return item.IsMap() || IsThen(item); };
  // One map or "then" is enough to make a list count as steps. An empty list does not, nor does
  // "then" outside a list.
  return data.IsList() ? std::ranges::any_of(data.Items(), isStep) : data.IsMap();
}

Animation Steps::AddTo(Animation chain) const {
  // Each step gets its own copy of `chain`, so this relies on copies of an `Animation` referring
  // to the same chain.
  for (const Action& step : m_steps) step(chain);
  return chain;
}

void Read(const Data& data, Steps& steps, Binder& binder) {
  // Reading again replaces the old steps instead of adding to them.
  steps.m_steps.clear();
  for (const Data& written : data.OneOrMany()) {
    if (written.IsNull()) continue;
    // A nested list is read as steps of its own and spliced in at this place, so it runs as if
    // written out here.
    if (written.IsList()) {
      const Steps spliced = ReadAs<Steps>(written, binder);
      steps.m_steps.insert(steps.m_steps.end(), spliced.m_steps.begin(), spliced.m_steps.end());
      continue;
    }
    if (IsThen(written)) {
      steps.m_steps.push_back([](Animation chain) { chain.Then(); });
      continue;
    }
    const Verb& verb = VerbOf(written);
    // Starts afresh for each written step and then grows by `stagger` from subject to subject: a
    // delay of 0.5 and a stagger of 0.1 over three subjects give 0.5, 0.6 and 0.7.
    float delay = written.Has("delay") ? written["delay"].Number() : 0;
    for (const Data& subject : written[verb.name].OneOrMany()) {
      const Step step{written, subject, binder};
      // `delay` is captured by value, so the increase below affects only later subjects.
      steps.m_steps.push_back([delay, action = verb.bind(step)](Animation chain) {
        action(chain.Delay(delay));
        // Takes the delay back, so that it shifts this step alone and not those appended after it.
        chain.Delay(-delay);
      });
      delay += step.Get("stagger", 0.f);
    }
  }
}

EventBase::Call BindSteps(const Data& steps, Binder& binder) {
  // The steps are bound once, here, and each call of the listener plays them on a new chain. The
  // event's arguments are ignored.
  return [bound = ReadAs<Steps>(steps, binder), owner = Ref<Node>(binder.Self())](const void* const*) {
    bound.Play(owner);
  };
}

Event<AudioClip, float>& SoundStepReached() {
  // A type of its own, so that `PerRun` does not hand out the same object to another event with
  // these arguments.
  struct Reached : Event<AudioClip, float> {};
  return PerRun<Reached>();
}

}  // namespace mindloft
