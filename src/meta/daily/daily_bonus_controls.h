#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace mindloft {

class Button;
class ParticleSystem;

/// The panel of the seven-day login bonus.
class DailyBonusControls : public Component {
  COMPONENT(DailyBonusControls, Component)
  FIELDS(dailyBonuses, vfx, claimButton, onClaimed)
  HANDLERS(OnButtonClaim, OnButtonExit)

 public:
  void OnButtonClaim();
  /// The bonus stays due.
  void OnButtonExit() { Close(0); }

  void OnCreate() override { m_reveal = Run(InitializeBonus()); }

 private:
  /// Pops the tiles in one after another.
  Routine InitializeBonus();
  /// Shows the next tile as its day stands.
  void RevealTile(float seconds, Ease ease);
  void SaveDailyBonus() const;
  void Close(float delay);

  /// The tiles, from day 1. Below each, the node tagged "Target" shows once its day is reached and carries
  /// its button, and the one tagged "Player" once its day is claimed.
  std::vector<Ref<Node>> dailyBonuses;
  std::vector<Ref<ParticleSystem>> vfx;
  Ref<Button> claimButton;
  Event<> onClaimed;

  /// The index of today's tile.
  int rewardDay = 0;
  RoutineHandle m_reveal;
  /// How many tiles, from day 1, have begun to show.
  int m_revealed = 0;
  bool m_closing = false;
};

}  // namespace mindloft
