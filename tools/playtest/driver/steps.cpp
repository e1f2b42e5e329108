// The steps of a script, each made of raw touches, sensor readings, keys and frames.

#include <fmt/core.h>

#include <charconv>
#include <deque>
#include <iomanip>
#include <sstream>

#include "playtest/driver/place.h"
#include "playtest/driver/playtest.h"

namespace mindloft {
namespace {

// The pace of an unhurried player, in seconds and screen pixels.
constexpr float TapSeconds = 0.05f;
/// A finger rests this long after it lands and before it lifts, and the hand between two gestures.
constexpr float RestSeconds = 0.1f;
// A drag of 600 pixels takes 0.5 s; below 180 pixels the shortest time applies.
constexpr float DragSpeed = 1200, ShortestMoveSeconds = 0.15f;
constexpr float SwipeLength = 360, SwipeSeconds = 0.15f;
constexpr float TwoFingerSeconds = 0.6f, TwistSpeed = 150, CircleSeconds = 1.2f;
constexpr float PatienceSeconds = 30;
/// Gestures leave the lower finger numbers to `press`.
constexpr int FirstGestureFinger = 10;

/// A finger's position as its stroke goes from 0 to 1.
using Path = std::function<Vec2(float progress)>;
using Strokes = std::map<int, Path>;

// Angles run counterclockwise from the right, since y grows upwards here: 90 degrees points to the
// top of the screen.
Vec2 Polar(float radius, float degrees) {
  return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

// The target is looked up again at each progress, so the stroke still ends on a place that moves
// meanwhile.
Path Line(Vec2 from, Place to) {
  return [=](float progress) mutable { return Lerp(from, to.Position(), progress); };
}

std::optional<float> ToNumber(std::string_view word) {
  // from_chars rejects a leading plus sign, which an angle or amount may carry.
  if (word.starts_with('+')) word.remove_prefix(1);
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word must be a finite number: "+2.5" gives 2.5, while "3px" and "inf" give nothing
  // and can still be read as names.
  return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number)
                                                                            : std::nullopt;
}

/// One line of a script: it reads its words as it goes, and acts.
class Step {
 public:
  Step(Playtest& game, const std::string& line) : m_game(game) {
    std::istringstream words(line);
    // std::quoted keeps a name or text with spaces as one word when it stands in double quotes.
    for (std::string word; words >> std::quoted(word);) m_words.push_back(word);
  }

  void Make() {
    (this->*Choose<void (Step::*)()>(
                Word("a step"),
                {{"tap", &Step::Tap},         {"hold", &Step::Hold},         {"drag", &Step::Drag},
                 {"swipe", &Step::Swipe},     {"circle", &Step::Circle},     {"pinch", &Step::Pinch},
                 {"twist", &Step::Twist},     {"press", &Step::Press},       {"move", &Step::Move},
                 {"release", &Step::Release}, {"tilt", &Step::Tilt},         {"shake", &Step::Shake},
                 {"type", &Step::Type},       {"key", &Step::PressKey},      {"back", &Step::Back},
                 {"pause", &Step::Pause},     {"relaunch", &Step::Relaunch}, {"wait", &Step::Wait},
                 {"clock", &Step::Clock},     {"setting", &Step::Setting},   {"shot", &Step::Shot},
                 {"repeat", &Step::Repeat}}))();
    // Checked after the step has acted, so a surplus word is reported when its touches are already
    // made. Every step must therefore use up its words.
    if (!m_words.empty()) throw StepError(fmt::format("'{}' is one word too many", m_words.front()));
  }

 private:
  // Reading

  std::string Word(std::string_view what) {
    if (m_words.empty()) throw StepError(fmt::format("{} is missing", what));
    std::string word = std::move(m_words.front());
    m_words.pop_front();
    return word;
  }

  std::string LastWord(std::string_view what) {
    // Brings the last word to the front and keeps the others in order: "a b 2" becomes "2 a b",
    // from which Word() takes the 2.
    if (!m_words.empty()) std::ranges::rotate(m_words, m_words.end() - 1);
    return Word(what);
  }

  // Joins the remaining words with single spaces, so wider gaps survive only inside quotes. With
  // no words left it gives an empty string.
  std::string Rest() {
    std::string text;
    while (!m_words.empty()) text += (text.empty() ? "" : " ") + Word("");
    return text;
  }

  bool AtNumber() const { return !m_words.empty() && ToNumber(m_words.front()); }

  static float Number(const std::string& word) {
    const std::optional<float> number = ToNumber(word);
    if (!number) throw StepError(fmt::format("'{}' is not a number", word));
    return *number;
  }

  static float Amount(const std::string& word) {
    if (Number(word) < 0) throw StepError(fmt::format("'{}' is negative", word));
    return Number(word);
  }

  // T is named by the caller, as it can't be deduced from the braced list. A failed match lists
  // all the choices in the error.
  template <class T>
  static T Choose(const std::string& word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string expected;
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
      expected += fmt::format(" {}", name);
    }
    throw StepError(fmt::format("'{}' is none of:{}", word, expected));
  }

  /// The SECONDS of a closing "in SECONDS".
  std::optional<float> Duration() {
    // Steps call this before they read places, or "in" and the number would be taken for places.
    if (m_words.size() < 2 || m_words[m_words.size() - 2] != "in") return std::nullopt;
    const float seconds = Amount(LastWord("the time"));
    // The number is gone by now, so the last word is "in".
    m_words.pop_back();
    return seconds;
  }

  Place NextPlace() { return Place::Parse(Word("a place")); }

  /// An optional finger number.
  int NextFinger() { return m_words.size() > 1 && AtNumber() ? static_cast<int>(Number(Word(""))) : 1; }

  // Moving fingers

  void Land(int finger, Vec2 position) {
    if (m_game.Fingers().contains(finger)) throw StepError(fmt::format("finger {} is already down", finger));
    if (!IsOnScreen(position)) {
      // The message gives y as measured from the top edge, whereas positions count from the
      // bottom.
      throw StepError(fmt::format("{:.0f},{:.0f} is off the screen", position.x,
                                  m_game.host.ScreenSize().y - position.y));
    }
    m_game.Touch(finger, position);
  }

  /// Moves fingers together; as on glass, none leaves the screen.
  void Follow(const Strokes& strokes, float seconds) {
    const int frames = m_game.FramesIn(seconds);
    // Starts at 1 because the fingers already rest at progress 0; the last frame gets exactly 1,
    // the end of the stroke.
    for (int frame = 1; frame <= frames; ++frame) {
      for (const auto& [finger, path] : strokes) {
        const Vec2 position = path(static_cast<float>(frame) / frames);
        m_game.Touch(finger, glm::clamp(position, Vec2(0), m_game.host.ScreenSize()));
      }
      // Runs once all fingers have moved, so the game sees their new positions in the same frame.
      m_game.Frame();
    }
  }

  /// Keeps fingers at the ends of their strokes, which may be moving.
  void Dwell(Strokes strokes) {
    // Copies the old path into its replacement, which ignores progress and asks for the end each
    // time. A place that still moves is thus followed.
    for (auto& [finger, path] : strokes) path = [whole = path](float) { return whole(1); };
    Follow(strokes, RestSeconds);
  }

  static float MoveSeconds(const Path& path) {
    return std::max(ShortestMoveSeconds, glm::distance(path(0), path(1)) / DragSpeed);
  }

  void LiftGestureFingers() {
    // Fingers are ordered by number, so taking them from the top stops at the first one below 10
    // and leaves those of `press` down.
    while (!m_game.Fingers().empty() && m_game.Fingers().rbegin()->first >= FirstGestureFinger) {
      m_game.Lift(m_game.Fingers().rbegin()->first);
    }
    m_game.Wait(RestSeconds);
  }

  /// Lands a finger on each path, follows the paths and lifts the fingers, resting at both ends unless
  /// `flick`.
  void Gesture(const std::vector<Path>& paths, float seconds, bool flick = false) {
    Strokes strokes;
    for (const Path& path : paths) {
      // The strokes gathered so far give the number: the first path gets finger 10, the second 11.
      const int finger = FirstGestureFinger + static_cast<int>(strokes.size());
      Land(finger, path(0));
      strokes[finger] = path;
    }
    m_game.Wait(flick ? 0 : RestSeconds);
    Follow(strokes, seconds);
    // A flick skips this rest, so the finger lifts straight after its last movement and doesn't
    // come to a stop first.
    if (!flick) Dwell(strokes);
    LiftGestureFingers();
  }

  void TouchAllFor(float seconds) {
    int finger = FirstGestureFinger;
    // The loop runs before it tests, so a step without a place fails in NextPlace(). All fingers
    // land before the wait, which makes several places one touch with several fingers.
    do {
      Land(finger++, NextPlace().Position());
    } while (!m_words.empty());
    m_game.Wait(seconds);
    LiftGestureFingers();
  }

  /// Two fingers on opposite sides of a place, which grow apart by `factor` and turn by `degrees`.
  void TwoFingers(Place place, float factor, float degrees, float seconds) {
    const Vec2 middle = place.Position();
    // The distances to the nearest side edge and to the nearer of top and bottom.
    const Vec2 margins = glm::min(middle, m_game.host.ScreenSize() - middle);
    const float wanted = place.Radius() > 0 ? std::min(place.Radius() * 0.7f, 200.f) : 120;
    // Shrinks the start so that the widest spread stays on the screen. A place of radius 100 wants
    // 70, but with a factor of 3 and 150 pixels of margin it gets 50, which grows to 150. For
    // factors below 1 the start is the widest point.
    const float radius = std::min(wanted, std::min(margins.x, margins.y) / std::max(factor, 1.f));
    const auto side = [=](float start) {
      return [=](float progress) {
        return middle + Polar(radius * Lerp(1.f, factor, progress), start + degrees * progress);
      };
    };
    Gesture({side(180), side(0)}, seconds);
  }

  // The steps

  void Tap() { TouchAllFor(TapSeconds); }
  void Hold() { TouchAllFor(Amount(LastWord("the time"))); }

  void Drag() {
    const std::optional<float> seconds = Duration();
    Place start = NextPlace();
    if (m_words.empty()) throw StepError("a second place is missing");
    // Places are looked up before the finger changes anything, but for those that only appear on the way.
    std::vector<std::optional<Place>> stops;
    // Only looks at the words; the loop below takes them off one by one, in step with `stops`.
    for (const std::string& word : m_words) {
      stops.push_back(Place::TryParse(word));
      if (stops.back()) stops.back()->DetachFrom(start);
    }

    Vec2 from = start.Position();
    Land(FirstGestureFinger, from);
    m_game.Wait(RestSeconds);
    Path leg;
    for (const std::optional<Place>& stop : stops) {
      const std::string word = Word("a place");
      // A stop that could not be found at the start is looked up when its leg begins, as the drag
      // may have revealed it.
      leg = Line(from, stop ? *stop : Place::Parse(word));
      // A given time is split evenly, whatever the lengths: "in 3" with two stops gives each leg
      // 1.5 s.
      Follow({{FirstGestureFinger, leg}}, seconds ? *seconds / stops.size() : MoveSeconds(leg));
      // The next leg starts where the finger really is, which clamping may have kept short of the
      // stop.
      from = m_game.Fingers().at(FirstGestureFinger);
    }
    Dwell({{FirstGestureFinger, leg}});
    LiftGestureFingers();
  }

  void Swipe() {
    const float seconds = Duration().value_or(SwipeSeconds);
    // The direction comes after the places, so it is taken from the end and leaves one finger's
    // start per remaining word.
    const Vec2 way =
        SwipeLength * Choose<Vec2>(LastWord("the direction"),
                                   {{"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}});
    std::vector<Path> paths;
    do {
      // The start is fixed here, so unlike a drag the swipe doesn't follow a place that moves.
      paths.push_back([way, from = NextPlace().Position()](float progress) { return from + way * progress; });
    } while (!m_words.empty());
    Gesture(paths, seconds, true);
  }

  void Circle() {
    const std::optional<float> seconds = Duration();
    Place place = NextPlace();
    const Vec2 middle = place.Position();
    // Measured between the place and a shifted copy of it, to get a radius in screen pixels.
    const float radius = glm::distance(middle, place.Shifted({Amount(Word("the radius")), 0}).Position());
    const float turns = AtNumber() ? Number(Word("")) : 1;
    // Starts at the top and runs counterclockwise, or clockwise for negative turns. Half a turn
    // ends at the bottom, after 0.6 s by default.
    Gesture({[=](float progress) { return middle + Polar(radius, 90 + 360 * turns * progress); }},
            seconds.value_or(CircleSeconds * std::abs(turns)));
  }

  void Pinch() {
    const float seconds = Duration().value_or(TwoFingerSeconds);
    const Place place = NextPlace();
    TwoFingers(place, Amount(Word("the factor")), 0, seconds);
  }

  void Twist() {
    const std::optional<float> seconds = Duration();
    const Place place = NextPlace();
    const float degrees = Number(Word("the angle"));
    // A factor of 1 keeps the fingers equally far apart. A turn of 300 degrees takes 2 s; up to 90
    // degrees, the shortest time of 0.6 s holds.
    TwoFingers(place, 1, degrees,
               seconds.value_or(std::max(TwoFingerSeconds, std::abs(degrees) / TwistSpeed)));
  }

  void Press() {
    do {
      // A number counts as a finger only if another word follows, and finger 1 is the default:
      // "press a 2 b" puts finger 1 on a and finger 2 on b. They stay down for later steps.
      const int finger = NextFinger();
      if (finger < 1 || finger >= FirstGestureFinger) throw StepError("fingers are numbered from 1 to 9");
      Land(finger, NextPlace().Position());
    } while (!m_words.empty());
    m_game.Wait(RestSeconds);
  }

  void Move() {
    const std::optional<float> seconds = Duration();
    Strokes strokes;
    float longest = 0;
    do {
      const int finger = NextFinger();
      if (!m_game.Fingers().contains(finger)) throw StepError(fmt::format("finger {} is not down", finger));
      const Vec2 from = m_game.Fingers().at(finger);
      Place goal = NextPlace();
      goal.DetachIfUnder(from);
      strokes[finger] = Line(from, goal);
      // The longest way sets the time for all, so the fingers arrive together: ways of 600 and 240
      // pixels both take 0.5 s.
      longest = std::max(longest, MoveSeconds(strokes[finger]));
    } while (!m_words.empty());
    Follow(strokes, seconds.value_or(longest));
    Dwell(strokes);
  }

  void Release() {
    if (m_game.Fingers().empty()) throw StepError("no finger is down");
    // Without numbers this lifts every finger, and the loop below has nothing to do.
    if (m_words.empty()) m_game.LiftAll();
    while (!m_words.empty()) m_game.Lift(static_cast<int>(Number(Word(""))));
    m_game.Wait(RestSeconds);
  }

  void Tilt() {
    using enum DeviceOrientation;
    m_game.host.Device().TurnTo(
        Choose<DeviceOrientation>(Word("the pose"), {{"upright", Portrait},
                                                     {"left", LandscapeLeft},
                                                     {"right", LandscapeRight},
                                                     {"upside-down", PortraitUpsideDown},
                                                     {"face-up", FaceUp},
                                                     {"face-down", FaceDown}}));
    m_game.Wait(VirtualDevice::TurnSeconds * 2);
  }

  void Shake() {
    m_game.host.Device().Shake(m_words.empty()
                                   ? ShakeAxis::X
                                   : Choose<ShakeAxis>(Word(""), {{"x", ShakeAxis::X}, {"y", ShakeAxis::Y}}));
    m_game.Wait(VirtualDevice::ShakeSeconds * 2);
  }

  void Send(InputEvent event) {
    m_game.host.Running().Send(std::move(event));
    m_game.Wait(RestSeconds);
  }

  // The game reports an active field through SetTextInput(), so typing fails here when no field
  // has been opened.
  void NeedKeyboard() const {
    if (!m_game.host.keyboardShown) throw StepError("no field is being typed in; tap one first");
  }

  void Type() {
    if (m_words.empty()) throw StepError("the text is missing");
    NeedKeyboard();
    Send(TextEvent{Rest()});
  }

  void PressKey() {
    const Key key = Choose<Key>(Word("the key"), {{"enter", Key::Enter}, {"backspace", Key::Backspace}});
    NeedKeyboard();
    Send(key);
  }

  void Back() { Send(Key::Back); }
  void Pause() { m_game.Pause(m_words.empty() ? 1 : Amount(Word(""))); }

  void Relaunch() { m_game.Relaunch(); }

  void Wait() {
    // A number is read as a time first, so a name that looks like a number can't be waited for.
    if (AtNumber()) return m_game.Wait(Amount(Word("")));
    const std::string path = Word("a time or a name");
    const float patience = m_words.empty() ? PatienceSeconds : Amount(Word(""));
    if (m_game.WaitUntil([&] { return m_game.CanTouch(path); }, patience)) return m_game.LetSettle(path);
    // Patience has run out; whether the place lies on the screen tells a covered one from one out
    // of view.
    const bool onScreen = IsOnScreen(m_game.Locate(path));
    throw StepError(fmt::format("'{}' stays {}", path, onScreen ? "covered" : "off the screen"));
  }

  void Clock() {
    // No frames run during this time, so the game meets the whole span as one jump in the frame
    // below.
    m_game.host.PassTime(std::chrono::duration<double>(Amount(Word("the time"))));
    m_game.Frame();
  }

  void Setting() {
    // Taken in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and Rest() could swallow the key.
    std::string key = Word("the key");
    m_game.host.SetSetting(std::move(key), Rest());
  }

  void Shot() { m_game.Shoot().Save(Word("the file")); }

  void Repeat() {
    const int count = static_cast<int>(Amount(Word("the count")));
    // Each round works on a copy of the words left after the count, so "repeat 3 tap a" makes "tap
    // a" three times and repeats can be nested. A fractional count is cut down, 2.7 to 2.
    for (int i = 0; i < count; ++i) Step(*this).Make();
    // The copies used up their own words; without this, Make() would report these as too many.
    m_words.clear();
  }

  Playtest& m_game;
  // Words are taken from the front and, for closing times and directions, from the back.
  std::deque<std::string> m_words;
};

}  // namespace

void Playtest::Play(std::string_view script) {
  std::istringstream lines{std::string(script)};
  // Skipping white space before each line drops indentation and blank lines too.
  for (std::string line; std::getline(lines >> std::ws, line);) {
    if (line.starts_with('#')) continue;
    try {
      Step(*this, line).Make();
    } catch (const StepError& error) {
      // Fingers outlast a step, so they are lifted here to keep a failed script from leaving them
      // down for the next one.
      LiftAll();
      throw StepError(fmt::format("{}: {}", line, error.what()));
    }
  }
}

}  // namespace mindloft
