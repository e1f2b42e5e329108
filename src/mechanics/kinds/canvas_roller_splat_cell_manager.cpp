/*
 * Runs a roller puzzle as a state machine. Taps and swipes start the roller's moves, while
 * OnUpdate polls the RollerController each frame and changes state once a move has ended. The
 * current segment's properties are worked out from its image before the roller needs them, and
 * serve both to judge the swipe and to drive the roller. After the last segment the level's
 * transitions play and success is reported once.
 */
#include <numeric>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "mechanics/detectors/swipe_listener.h"
#include "mechanics/kinds/roller_controller.h"
#include "mechanics/moves.h"

namespace mindloft {

// A right choice goes from CorrectSelection to WaitingSwipeInput, then alternates between swipes,
// Rolling and TakingPosition until Success and Finalized. A wrong one goes through WrongSelection
// and Failure back to None, where a roller can be chosen again.
enum class CanvasRollGameState {
  None,
  WrongSelection,
  CorrectSelection,
  TakingPosition,
  WaitingSwipeInput,
  Rolling,
  Failure,
  Success,
  Finalized
};

/// The player picks the right roller and swipes it along a road, one straight segment at a time. Each
/// segment is a filled image, and is rolled towards the side that it fills from.
class CanvasRollerSplatCellManager : public BaseCellManager {
  COMPONENT(CanvasRollerSplatCellManager, BaseCellManager)
  FIELDS(segmentImages, hiddenImage, rollerList, correctRollerId, takePositionAfterRoll, rollDuration,
         takePositionDuration)
  HANDLERS(SelectRoller, OnFingerSwipe)

  using State = CanvasRollGameState;
  static constexpr float SelectionSeconds = 0.5f;

  std::vector<Ref<Image>> segmentImages;
  /// A segment as long as this is high takes `rollDuration` seconds.
  Ref<Image> hiddenImage;
  std::vector<Ref<Node>> rollerList;
  int correctRollerId = 0;
  /// When false, the roller waits for the next swipe before it turns the corner.
  bool takePositionAfterRoll = true;
  float rollDuration = 1, takePositionDuration = 0.5f;

  /// Which roller stands in each place.
  std::vector<int> randomizedRollerIds;
  Ref<Node> selectedRoller;
  Ref<RollerController> selectedRollPainterController;
  float hiddenImageHeight = 0;
  int currentSegmentIndex = 0;
  SegmentProperties currentSegmentProperties;
  State currentCanvasRollGameState = State::None;
  std::vector<Ref<TransitionSet>> methodTransitions;
  PatientSwipes patience;

  void OnStart() override {
    Super::OnStart();
    // Must be set before any segment is measured, because ExtractRoadProperties divides by it.
    hiddenImageHeight = hiddenImage->Owner().Size().y;
    currentSegmentProperties = ExtractRoadProperties(0, hiddenImageHeight);
    methodTransitions = AllTransitionsOf(Owner());
    // Comes before the automatic choice below, since SelectRoller looks the place up in
    // randomizedRollerIds. With a single roller there is nothing to pick, so it is taken at once.
    RandomizeRollers();
    if (rollerList.size() == 1) SelectRoller(0);
    patience.Begin();
  }

  SegmentProperties ExtractRoadProperties(int segmentIndex, float parentImageHeight) const {
    const Ref<Image> image = segmentImages.at(segmentIndex);
    const Vec2 size = image->Owner().Size(), center = image->Owner().LocalPosition();
    SegmentProperties segment{segmentIndex, image, size.y, size.x};
    // Lays the segment out around the image's centre: `way` is the whole path, half of it on
    // either side. With the centre at (100, 50) and a width of 200, heading 'E' starts at (0, 50)
    // and ends at (200, 50). If the hidden image is 400 high, the scale is 200 / 400 = 0.5.
    const auto heading = [&](char direction, float angle, Vec2 way) {
      segment.direction = direction;
      segment.angle = angle;
      segment.startPoint = center - way / 2.f;
      segment.endPoint = center + way / 2.f;
      segment.scale = glm::length(way) / parentImageHeight;
    };
    if (image->fill == FillMethod::Horizontal) {
      image->fillReversed ? heading('E', 90, {size.x, 0}) : heading('W', 270, {-size.x, 0});
    } else if (image->fill == FillMethod::Vertical) {
      image->fillReversed ? heading('N', 180, {0, size.y}) : heading('S', 0, {0, -size.y});
    }
    return segment;
  }

  void RandomizeRollers() {
    std::vector<Vec2> places;
    // All places are read before any roller moves; otherwise a roller already moved would pass on
    // its new place instead of its old one.
    for (const Ref<Node>& roller : rollerList) places.push_back(roller->LocalPosition());
    randomizedRollerIds.resize(places.size());
    std::iota(randomizedRollerIds.begin(), randomizedRollerIds.end(), 0);
    Random::Shared().Shuffle(randomizedRollerIds);
    for (size_t slot = 0; slot < places.size(); ++slot) {
      // With ids {2, 0, 1}, roller 2 goes to place 0, roller 0 to place 1 and roller 1 to place 2.
      rollerList[randomizedRollerIds[slot]]->SetLocalPosition(places[slot]);
    }
  }

  /// The index is that of a place, whichever roller stands there.
  void SelectRoller(int rollerObjectIndex) {
    // One choice at a time: further taps are ignored until a wrong roller has been let go and the
    // state is None again.
    if (selectedRoller || currentCanvasRollGameState != State::None) return;
    const int id = randomizedRollerIds.at(rollerObjectIndex);
    selectedRoller = rollerList[id];
    selectedRollPainterController = selectedRoller->Get<RollerController>();
    // The id is the roller's index in rollerList, not its place, so the shuffle does not change
    // which roller is correct.
    if (id == correctRollerId) {
      currentCanvasRollGameState = State::CorrectSelection;
      selectedRollPainterController->TakePosition(currentSegmentProperties, SelectionSeconds);
    } else {
      currentCanvasRollGameState = State::WrongSelection;
      selectedRollPainterController->FakeTakePosition(currentSegmentProperties, SelectionSeconds);
    }
  }

  void OnFingerSwipe(const Finger& finger) {
    if (currentCanvasRollGameState != State::WaitingSwipeInput) return;
    const char direction = SwipeListener::GetSwipeDirection(finger.Displacement());
    // 'U' is none of the four headings; such a swipe is ignored rather than counted as a mistake.
    if (direction == 'U') return;
    if (direction != currentSegmentProperties.direction) return Failure();
    // Either the roller already stands at this segment and can roll, or it first turns into
    // position and OnUpdate starts the roll when it gets there.
    takePositionAfterRoll ? Roll() : TakePosition();
  }

  void OnUpdate() override {
    State& state = currentCanvasRollGameState;
    // The wrong roller finishes its feigned move before it is released. The failure follows on the
    // next update, and only then does the state return to None.
    if (state == State::WrongSelection && RollerIs(RollerState::InPosition)) {
      selectedRollPainterController->currentRollerState = RollerState::None;
      selectedRollPainterController = {};
      selectedRoller = {};
      state = State::Failure;
    } else if (state == State::Failure) {
      Failure();
      state = State::None;
    } else if (state == State::CorrectSelection && RollerIs(RollerState::InPosition)) {
      state = State::WaitingSwipeInput;
    } else if (state == State::TakingPosition && RollerIs(RollerState::InPosition)) {
      state = State::WaitingSwipeInput;
      if (!takePositionAfterRoll) Roll();
    } else if (state == State::Rolling && RollerIs(RollerState::RollEnding)) {
      FinishSegment();
    } else if (state == State::Success) {
      for (const Ref<TransitionSet>& set : methodTransitions) Play(set);
      ReportSuccess();
      // Leaves Success in the same update, so that the transitions and the report do not repeat
      // every frame.
      state = State::Finalized;
    }
  }

  bool RollerIs(RollerState state) const {
    return selectedRollPainterController->currentRollerState == state;
  }

  void Roll() {
    currentCanvasRollGameState = State::Rolling;
    selectedRollPainterController->Roll(currentSegmentProperties, rollDuration);
  }

  void TakePosition() {
    currentCanvasRollGameState = State::TakingPosition;
    selectedRollPainterController->TakePosition(currentSegmentProperties, takePositionDuration);
  }

  void FinishSegment() {
    if (currentSegmentIndex + 1 == std::ssize(segmentImages)) {
      currentCanvasRollGameState = State::Success;
      return;
    }
    currentSegmentProperties = ExtractRoadProperties(++currentSegmentIndex, hiddenImageHeight);
    // This state stands only when the roller waits at the corner; otherwise TakePosition replaces
    // it at once with TakingPosition, and swipes are ignored during the turn.
    currentCanvasRollGameState = State::WaitingSwipeInput;
    if (takePositionAfterRoll) TakePosition();
  }
};
REGISTER(CanvasRollerSplatCellManager)

}  // namespace mindloft
