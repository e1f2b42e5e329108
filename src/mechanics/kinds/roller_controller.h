#pragma once

#include "engine/scene/component.h"

namespace mindloft {

class AudioSource;
class Image;

/// One straight stretch of a roller's road. Its points are in the space that it shares with the rollers.
struct SegmentProperties {
  int segmentId = 0;
  Ref<Image> segmentImage;
  float height = 0, width = 0;
  /// Of travel: 'N', 'E', 'S' or 'W'; 0 for an image that cannot be rolled.
  char direction = 0;
  Vec2 startPoint{0}, endPoint{0};
  /// The roller's, in degrees; at 0 it faces down.
  float angle = 0;
  /// A factor on the duration of a roll.
  float scale = 0;
};

enum class RollerState { None, MovingToNextPosition, InPosition, Rolling, RollEnding, Finalized };

/// Moves a roller as its level asks, and tells how far it is through its state. Durations are in seconds.
class RollerController : public Component {
  COMPONENT(RollerController, Component)
  FIELDS(isRotated, audioPlayer, clipEndingTimeInSeconds)

 public:
  /// Whether it turns to face along each segment.
  bool isRotated = true;
  Ref<AudioSource> audioPlayer;
  /// Where the ending of the rolling sound begins; with 0 the sound just stops.
  float clipEndingTimeInSeconds = 0;
  RollerState currentRollerState = RollerState::None;
  float currentAngle = 0;
  float height = 0, width = 0;

  /// Goes to the segment's start, when idle or at the end of a roll.
  void TakePosition(const SegmentProperties& currentRoadProperties, float duration);
  /// Goes there, thinks better of it and comes back.
  void FakeTakePosition(const SegmentProperties& startRoadProperties, float duration);
  /// Only when in position.
  void Roll(const SegmentProperties& currentRoadProperties, float duration);
  /// Empties the segment's image behind the roller, which stops as its front reaches the end.
  virtual Routine RollCoroutine(SegmentProperties currentSegment, float duration);
  void StartPlayingAudio();
  virtual void StopPlayingAudio();

  void OnStart() override;

 private:
  Routine MoveToNextSegment(Vec2 target, float targetAngle, float duration);
  Routine TakePositionAndGoBack(Vec2 target, float targetAngle, float duration);
  Routine Travel(Vec2 target, float targetAngle, float duration, bool turns);
};

}  // namespace mindloft
