#pragma once

#include "engine/scene/component.h"

namespace mindloft {

class Window;

/// Offers coins for a video, and hands over the welcome gift once per installation.
class BrainAddCoinPanel : public Component {
  COMPONENT(BrainAddCoinPanel, Component)
  FIELDS(brainAddCoinWindow, btn_BrainClose, info1, info2)
  HANDLERS(DisPlay, CloseBrainCoin, AddBrainAds)

 public:
  static constexpr int VideoOffer = 50, WelcomeGift = 150;
  /// An integer preference: 1 once the welcome gift has been given.
  static constexpr char WelcomeGiftKey[] = "firstInGame";

  /// The panel created last. Throws when the scene has none.
  static BrainAddCoinPanel& Instance();

  /// `coin` is one of the two amounts above.
  void DisPlay(int coin);
  /// Keeps a drawing level from reacting behind the panel.
  void CheckDrawLineController();
  void ShowBrainCloseBtn();
  /// Gives the welcome gift if it is the offer and still owed.
  bool CheckIsFirstAddCoin();
  void CloseBrainCoin();
  /// The main button.
  void AddBrainAds();

  void OnCreate() override;

 private:
  Ref<Window> brainAddCoinWindow;
  Ref<Node> btn_BrainClose;
  /// What the video offer shows, and what the welcome gift shows.
  Ref<Node> info1, info2;

  bool isShow = false;
  int AddBrainCoin = VideoOffer;
  /// The level's finger-drawing pen, while the panel holds it still.
  Ref<Component> drawLineController;
  RoutineHandle m_closeButtonDelay, m_drawingDelay;
};

}  // namespace mindloft
