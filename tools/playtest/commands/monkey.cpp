// Random input, after which the game must still be whole.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "play/game_manager.h"
#include "playtest/commands/commands.h"
#include "playtest/driver/place.h"

namespace mindloft::Commands {
namespace {

constexpr int FingerCount = 3;
/// The level at which the player stands while the map is being shaken up, if the road is that long.
constexpr int MapLevel = 12;

class Prankster {
 public:
  Prankster(Trial& game, uint64_t seed) : m_game(game), m_random(seed) {}

  /// Makes one frame's mischief, and runs the frame.
  void Frame() {
    for (int finger = 1; finger <= FingerCount; ++finger) UseFinger(finger);
    Engine& engine = m_game.host.Running();
    if (Happens(0.3f)) m_game.host.Device().TurnTo(static_cast<DeviceOrientation>(m_random.Range(1, 7)));
    if (Happens(0.2f)) m_game.host.Device().Shake(m_random.Range(0, 2) ? ShakeAxis::Y : ShakeAxis::X);
    if (Happens(0.1f)) engine.Send(Key::Back);
    if (m_game.host.keyboardShown && Happens(4)) engine.Send(Keystroke());
    Happens(0.1f) ? m_game.Pause(m_random.Range(0.f, 600.f)) : m_game.Frame();
  }

 private:
  bool Happens(float timesPerSecond) { return m_random.Range(0.f, 1.f) * m_game.fps < timesPerSecond; }

  void UseFinger(int finger) {
    const auto down = m_game.Fingers().find(finger);
    if (down == m_game.Fingers().end()) {
      if (!Happens(6.f / (finger * finger))) return;
      const Vec2 start = Aim();
      m_goals[finger] = m_random.Range(0, 2) ? start : Aim();
      m_game.Touch(finger, start);
    } else if (Happens(m_goals[finger] == down->second ? 8 : 1)) {
      m_game.Lift(finger);
    } else {
      const Vec2 way = m_goals[finger] - down->second;
      const float stride = 2500.f / m_game.fps;
      m_game.Touch(finger,
                   glm::length(way) < stride ? m_goals[finger] : down->second + Normalized(way) * stride);
    }
  }

  /// Mostly something that reacts, and else anywhere.
  Vec2 Aim() {
    const Ref<Node> level = GameManager::Instance().GetPrepareLevelGO();
    Node& scope = level && level->IsActive() && m_random.Range(0, 5) > 0 ? *level : Scene::Top();
    const std::vector<Ref<PointerHandler>> handlers = scope.GetAllInChildren<PointerHandler>();
    if (!handlers.empty() && m_random.Range(0, 4) > 0) {
      std::optional<Place> place =
          Place::Of(handlers[m_random.Range(0, static_cast<int>(handlers.size()))]->Owner());
      if (place && IsOnScreen(place->Position())) return place->Position();
    }
    const Vec2 screen = m_game.host.ScreenSize();
    return {m_random.Range(0.f, screen.x), m_random.Range(0.f, screen.y)};
  }

  InputEvent Keystroke() {
    const InputEvent strokes[] = {
        Key::Enter,        Key::Backspace,        TextEvent{"7"},
        TextEvent{"-0.5"}, TextEvent{" "},        TextEvent{"猫"},
        TextEvent{"<b>"},  TextEvent{"ni", true}, TextEvent{"99999999999999999999"}};
    return strokes[m_random.Range(0, static_cast<int>(std::size(strokes)))];
  }

  Trial& m_game;
  Random m_random;
  std::map<int, Vec2> m_goals;
};

/// Opens a question from whatever screen the mischief has led to.
void Reopen(Trial& game, int question) {
  // An advertisement or a closing panel can hide the next one for a moment.
  constexpr int MaxSeconds = 20, CalmSeconds = 3;
  game.LetGo();
  for (int second = 0, calm = 0; second < MaxSeconds && calm < CalmSeconds; ++second) {
    game.Wait(1);
    // The share preview has no button, and goes by itself.
    calm = game.DismissPanel() || game.Find("ShareCanvas") ? 0 : calm + 1;
  }
  if (game.host.WantsToQuit()) game.Start();
  game.OpenQuestion(question);
}

bool Torment(const Options& options, int question, float seconds) {
  Trial game(options);
  const bool onMap = question == MapQuestion;
  int finalQuestion = question;
  bool solved = game.Attempt("mischief", [&] {
    if (onMap) {
      game.Launch("");
      const std::vector<int> road = LevelScript::Road();
      if (road.empty()) throw StepError("the road is empty");
      finalQuestion = road.front();
      game.StartOnMap(std::min<int>(MapLevel, road.size()));
    } else {
      game.OpenQuestion(question);
    }
    Prankster prankster(game, options.seed * 1000 + question);
    for (int frame = game.FramesIn(seconds); frame > 0; --frame) {
      prankster.Frame();
      if (game.host.WantsToQuit()) game.Start();
      // A success runs on under the mischief; any other way out of the level leads back into it.
      if (!onMap && game.State() != GameState::Playing && game.State() != GameState::Success)
        Reopen(game, question);
    }
    game.Snap(question, "monkey");
  });
  solved = solved && game.Attempt("solution", [&] {
    Reopen(game, finalQuestion);
    game.Win();
  });
  if (!solved && game.host.IsRunning()) game.Snap(question, "stuck");
  return game.Report({{"question", question}, {"solved", solved}});
}

}  // namespace

bool Monkey(const Options& options, float seconds) {
  return ForEach(ChosenQuestions(options, true), options.jobs,
                 [&](int question) { return Torment(options, question, seconds); });
}

}  // namespace mindloft::Commands
