/*
 * Turns the promotion XML into item lists, deals out their indexes and carries out clicks.
 * LoadRemoteData builds one pool for each list. GetEnablePushIndex moves an index from waiting to
 * shown, and PushToEnablePushData has to move it back, or the pool runs empty.
 */
#include "services/bridge/xyx_manager.h"

#include <numeric>
#include <pugixml.hpp>

#include "engine/core/random.h"
#include "services/bridge/managers.h"

namespace mindloft::Zq {

std::optional<PushLists> XyxBase::DealPushData(Text text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
    return std::nullopt;
  const pugi::xml_node root = document.child("root");
  const pugi::xml_node adShow = root.child("extraparam").child("adShow");
  const pugi::xml_node adClick = root.child("extraparam").child("adClick");
  // Only "adlist" is required. A missing "videolist" still gets its key, with an empty list.
  if (!root.child("adlist") || !adShow || !adClick) return std::nullopt;

  static constexpr std::pair<const char*, std::string XYXItem::*> required[] = {
      {"icon", &XYXItem::icon},
      {"image", &XYXItem::image},
      {"linkUrl", &XYXItem::linkUrl},
      {"open", &XYXItem::open},
      {"param", &XYXItem::param}};
  PushLists lists;
  for (const char* key : {"adlist", "videolist"}) {
    std::vector<XYXItem>& items = lists[key];
    for (const pugi::xml_node element : root.child(key)) {
      // Text between the elements has no attributes and would otherwise cause the whole document
      // to be rejected.
      if (element.type() != pugi::node_element) continue;
      XYXItem item{.adShowUrl = adShow.text().get(), .adClickUrl = adClick.text().get()};
      for (const auto& [name, field] : required) {
        // One missing attribute discards all the lists; an attribute that is present but empty is
        // accepted.
        if (!element.attribute(name)) return std::nullopt;
        item.*field = element.attribute(name).value();
      }
      items.push_back(std::move(item));
    }
  }
  return lists;
}

REGISTER(XyxManager)

void XyxManager::LoadRemoteData() {
  // Cleared before loading, so after a failed load GetEnablePushIndex finds no pool and returns
  // -1.
  pushDistributeDt.clear();
  pushList = Platform().LoadRemoteData();
  if (!pushList) return;
  for (const auto& [key, items] : *pushList) {
    std::vector<int> indexes(items.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    pushDistributeDt[key] = {
        .enablePushList = indexes, .enCount = static_cast<int>(items.size()), .xyxItems = items};
  }
}

// Asks about the loaded list, not the pool: it stays true while all the items are being shown.
bool XyxManager::IsHavePushItemByKey(Text key) const {
  return pushList && pushList->contains(key) && !pushList->at(key).empty();
}

int XyxManager::GetEnablePushIndex(Text key) {
  if (!pushDistributeDt.contains(key)) return -1;
  PushDistribute& pool = pushDistributeDt.at(key);
  std::vector<int>& waiting = pool.enablePushList;
  if (waiting.empty()) return -1;

  // With three items enCount goes 3, 2, 1, 0 and the first three picks take the front. The fourth
  // makes it -1, where it stays, and picks are random from then on. Returned indexes join the
  // back, which keeps the first pass in document order.
  if (pool.enCount >= 0) --pool.enCount;
  const int position = pool.enCount < 0 ? Random::Shared().Range(0, static_cast<int>(waiting.size()) - 1) : 0;
  const int index = waiting[position];
  Log::Info(fmt::format("GetEnablePushIndex index: {}", index));
  waiting.erase(waiting.begin() + position);
  pool.unEnablePushList.push_back(index);
  return index;
}

void XyxManager::PushToEnablePushData(int index, Text key) {
  // Throws for a key without a pool. The index must come from GetEnablePushIndex for the same key;
  // a -1 would be stored and dealt out later.
  PushDistribute& pool = pushDistributeDt.at(key);
  pool.enablePushList.push_back(index);
  std::erase(pool.unEnablePushList, index);
}

void XyxManager::Exposure(Text reportUrl, Text icon) {
  Log::Info("Exposure linkUrl : " + reportUrl + " adShowUrl: " + icon);
  Platform().Exposure(reportUrl, icon);
}

void XyxManager::handleClick(const XYXItem& item) {
  // The click is reported before the action is chosen, so an item with an unknown action is still
  // reported.
  Exposure(item.adClickUrl, item.icon);
  if (item.open == "url") {
    CoreManager::Instance()->OpenInnerUrl(item.linkUrl);
  } else if (item.open == "miniProgram") {
    OpenMiniProgram(item.linkUrl, item.param);
  } else if (item.open == "market") {
    PayManager::Instance()->OpenMarket(item.linkUrl);
  } else if (item.open == "download") {
    DownloadApp(item.linkUrl);
  } else if (item.open == "marketplus") {
    CoreManager::Instance()->OpenMarketPlus(item.linkUrl, item.param);
  }
}

}  // namespace mindloft::Zq
