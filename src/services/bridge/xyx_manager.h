#pragma once

#include "services/bridge/mono_singleton.h"

namespace mindloft::Zq {

/// The pool of one list's items, by index.
struct PushDistribute {
  /// Waiting, and being shown.
  std::vector<int> enablePushList, unEnablePushList;
  /// How many picks of the first, ordered pass remain.
  int enCount = 0;
  std::vector<XYXItem> xyxItems;
};

/// Hands out the publisher's promoted items in a fair order, and acts on clicks.
class XyxManager : public Extend::MonoSingleton<XyxManager, XyxBase> {
  COMPONENT(XyxManager, Component)

 public:
  void init() override { LoadRemoteData(); }
  void LoadRemoteData();

  bool IsHavePushItemByKey(Text key) const;
  bool IsHaveHotPushItem() const { return IsHavePushItemByKey("videolist"); }
  bool IsHaveIconPushItem() const { return IsHavePushItemByKey("adlist"); }

  /// Takes an index out of the pool: in document order once through, then by chance, but never the one
  /// returned last while there is another. -1 when the pool is empty.
  int GetEnablePushIndex(Text key);
  void PushToEnablePushData(int index, Text key);
  const XYXItem& GetPushData(int index, Text key) const {
    return pushDistributeDt.at(key).xyxItems.at(index);
  }

  /// Reports an impression or a click.
  void Exposure(Text reportUrl, Text icon);
  void handleClick(const XYXItem& item);
  void OpenMiniProgram(Text userName, Text path) { Platform().OpenMiniProgram(userName, path); }
  void DownloadApp(Text url) { Platform().DownloadApp(url); }

 private:
  std::optional<PushLists> pushList;
  std::map<std::string, PushDistribute> pushDistributeDt;
};

}  // namespace mindloft::Zq
