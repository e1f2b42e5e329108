#pragma once

#include <filesystem>

#include "engine/scene/component.h"
#include "services/bridge/platform.h"

namespace mindloft {

class RawImage;
class VideoPlayer;

/// The promotion tile. It shows one of the publisher's items at a time: a picture until it is clicked, a
/// video for `loopTime` seconds. What it downloads it keeps in the data folder.
class PushItem : public Component {
  COMPONENT(PushItem, Component)
  FIELDS(mediaPlayer, iconRawImage, bindObj, pushKey, loopTime)
  HANDLERS(OnClick, Loop)

 public:
  enum class XYXFileType { Video, Image };

  /// Acts on the item shown, and moves on to the next.
  void OnClick() { ShowNext(true); }
  /// Moves on from a visible video.
  void Loop();
  /// The tile appears once its item has loaded, too.
  void SetVisible(bool visible);

  void OnEnable() override { SetVisible(true); }
  void OnDisable() override { SetVisible(false); }
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ShowNext(bool isHandleClick);
  void HandleClick();
  Routine DownLoad(std::string url);
  /// Shows the current item from its cached file, which is deleted if it is of no use.
  void ShowCached();
  void DiscardCached();
  void Reveal();

  Ref<VideoPlayer> mediaPlayer;
  Ref<RawImage> iconRawImage;
  /// Is scaled to nothing to hide the tile.
  Ref<Node> bindObj;
  /// The list that the tile draws from.
  std::string pushKey = "adlist";
  int loopTime = 15;

  Zq::XYXItem xyxItem;
  int dataIndex = -1;
  XYXFileType fileType = XYXFileType::Image;
  Vec3 showScaleV3{1};
  bool isVisible = true, isLoaded = false, isInited = false;
  /// Whole seconds that this item has been visible, and the time gathered towards the next.
  int cLoopTime = 0;
  float unscaledTime = 0;
};

}  // namespace mindloft
