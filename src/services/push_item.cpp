/*
 * Takes one item at a time from the manager's pool, fetches its picture or video into a disk cache
 * and shows it by scaling a node up from nothing. ShowNext gives the old item back, takes another
 * and goes to ShowCached, by way of DownLoad if the file is missing. A decoded picture leads to
 * Reveal directly, a video only once the player says it has started. The tile appears when it is
 * both wanted, isVisible, and ready, isLoaded.
 */
#include "services/push_item.h"

#include "app/files/file_utilities.h"
#include "app/util/utility_extensions.h"
#include "engine/platform/http.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "services/bridge/xyx_manager.h"

namespace mindloft {
namespace {

constexpr char ImageCache[] = "ImageCache", VideoCache[] = "VideoCache";
constexpr size_t MaxPictureBytes = 4 << 20, MaxVideoBytes = 24 << 20;

bool IsVideo(const std::string& url) { return url.ends_with("mp4"); }

/// Within the data folder, named by the address's FNV-1a hash.
std::string CacheFile(const std::string& url) {
  // The name has to come out the same on every launch for the cached file to be found again. The
  // letters are taken as unsigned, since negative ones would change the upper bits of the hash
  // too.
  uint32_t hash = 2166136261u;
  for (const unsigned char letter : url) hash = (hash ^ letter) * 16777619u;
  return IsVideo(url) ? fmt::format("{}/{}.mp4", VideoCache, hash)
                      : fmt::format("{}/{}.png", ImageCache, hash);
}

}  // namespace

REGISTER(PushItem)

void PushItem::OnStart() {
  Log::Info("PushItem Start~~~~~~~~~~");
  for (const char* folder : {ImageCache, VideoCache}) {
    UtilityExtensions::TryOrPrint(this, [&] { FileUtilities::Mkdir(folder); });
  }
  // The listeners are added before ShowNext, which may play a cached video right away.
  mediaPlayer->started.Add(this, [this] {
    Log::Info("OnMediaPlayerEvent Started");
    Reveal();
  });
  mediaPlayer->finished.Add(this, [] { Log::Info("OnMediaPlayerEvent FinishedPlaying"); });
  mediaPlayer->failed.Add(this, &PushItem::DiscardCached);
  // No item is held yet, so true sets off no click here.
  ShowNext(true);
}

void PushItem::OnUpdate() {
  unscaledTime += Time::UnscaledDelta();
  if (unscaledTime < 1) return;
  // What exceeds the second is dropped: three frames of 0.4 seconds count as one second, not 1.2.
  unscaledTime = 0;
  if (isVisible && ++cLoopTime >= loopTime) Loop();
}

void PushItem::OnDestroy() {
  // An item still held goes back to the pool, if the pool still exists.
  if (dataIndex < 0) return;
  if (const Ref<Zq::XyxManager> pool = Zq::XyxManager::Instance())
    pool->PushToEnablePushData(dataIndex, pushKey);
}

void PushItem::Loop() {
  // Pictures are counted too, but stay until they are clicked.
  if (isVisible && fileType == XYXFileType::Video) ShowNext(false);
}

void PushItem::SetVisible(bool visible) {
  Log::Info(fmt::format("SetVisible : {}", visible));
  isVisible = visible;
  // The full scale is read once, and that has to happen before ShowNext scales the node to
  // nothing.
  if (!std::exchange(isInited, true)) showScaleV3 = bindObj->LocalScale();
  bindObj->SetLocalScale(isVisible && isLoaded ? showScaleV3 : Vec3(0));
  if (isVisible) {
    mediaPlayer->Play();
  } else {
    mediaPlayer->Pause();
  }
}

void PushItem::HandleClick() {
  Log::Info(fmt::format("handleClick : {}", dataIndex));
  Zq::XyxManager::Instance()->handleClick(xyxItem);
}

void PushItem::ShowNext(bool isHandleClick) {
  Log::Info(fmt::format("OnClick {}", isHandleClick));
  cLoopTime = 0;
  Zq::XyxManager& pool = *Zq::XyxManager::Instance();
  if (dataIndex >= 0) {
    if (isHandleClick) HandleClick();
    // The click acts on the old item before it is given back, and it is given back before the next
    // is picked, so the pool can choose from it as well.
    pool.PushToEnablePushData(dataIndex, pushKey);
  }
  dataIndex = pool.GetEnablePushIndex(pushKey);
  if (dataIndex < 0) return bindObj->SetActive(false);

  xyxItem = pool.GetPushData(dataIndex, pushKey);
  fileType = IsVideo(xyxItem.icon) ? XYXFileType::Video : XYXFileType::Image;
  isLoaded = false;
  bindObj->SetLocalScale(0);
  mediaPlayer->SetClip({});
  mediaPlayer->SetEnabled(fileType == XYXFileType::Video);
  iconRawImage->Owner().SetActive(fileType == XYXFileType::Image);

  const std::string file = CacheFile(xyxItem.icon);
  if (FileUtilities::IsFileExist(file)) {
    Log::Info("PushItem OnClick : " + FileUtilities::GetWritablePath(file));
    ShowCached();
  } else {
    Run(DownLoad(xyxItem.icon));
  }
}

// The address is taken by value, because the routine outlives the call and xyxItem may change
// during the download.
Routine PushItem::DownLoad(std::string url) {
  HttpResponse response;
  co_await Http::Get(url, response, IsVideo(url) ? MaxVideoBytes : MaxPictureBytes);
  // The tile stays hidden after a failure. The seconds of a visible tile still count, so a video
  // that did not arrive is passed over after loopTime.
  if (!response.error.empty()) co_return Log::Info("download error  =>   " + response.error);
  Log::Info("PushItem OnClick22 : " + url);
  if (response.body.empty()) {
    co_return Log::Error(IsVideo(url) ? "SaveVideoCache:data length is 0"
                                      : "SaveImageCache:data length is 0");
  }
  FileUtilities::SaveFile(response.body, CacheFile(url));
  // The tile may have moved on meanwhile.
  if (url == xyxItem.icon && !isLoaded) ShowCached();
}

void PushItem::ShowCached() {
  const std::string file = CacheFile(xyxItem.icon);
  if (fileType == XYXFileType::Video) {
    mediaPlayer->SetClip({FileUtilities::GetWritablePath(file)});
    mediaPlayer->Play();
    return;
  }
  iconRawImage->texture = Texture::Decode(FileUtilities::LoadFile(file).value_or(""));
  if (iconRawImage->texture) {
    Reveal();
  } else {
    // Without the file, the picture is downloaded afresh when the item comes round again.
    DiscardCached();
  }
}

void PushItem::DiscardCached() { FileUtilities::DeleteFile(CacheFile(xyxItem.icon)); }

void PushItem::Reveal() {
  isLoaded = true;
  // The flag does not change; the call puts the scale back now that isLoaded is set.
  SetVisible(isVisible);
  Zq::XyxManager::Instance()->Exposure(xyxItem.adShowUrl, xyxItem.icon);
}

}  // namespace mindloft
