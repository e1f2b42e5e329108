#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the publisher's platform layer offers, one base class for each area. A platform overrides what it
/// has.
namespace mindloft::Zq {

using Text = const std::string&;
using Attributes = std::map<std::string, std::string>;

class PlatformBase {
 public:
  virtual ~PlatformBase() = default;
  virtual void init() {}
};

/// Makes the platform class of that name, such as "Zq.ADAndroid". Throws for an unknown name.
std::unique_ptr<PlatformBase> CreatePlatform(std::string_view className);

/// Advertisements. Rectangles are in screen pixels from the top left corner.
class ADBase : public PlatformBase {
 public:
  virtual void OpenAd(Text /*adName*/) {}
  virtual void OpenAd(Text /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
  virtual void OpenYsAd(Text /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
  virtual void CloseAd(Text /*adName*/) {}
  virtual bool IsAdReady(Text /*adName*/) { return true; }
  virtual bool IsAdBeOpenInLevel(Text /*adName*/, int /*level*/) { return true; }
  virtual std::string GetAdPositionParam(Text /*adName*/, Text /*param*/) { return {}; }
  virtual bool IsAdTypeExist(Text /*adName*/) { return true; }
  virtual int GetVideoLimitOpenNum() { return 0; }
};

/// The publisher's pages, and what it knows of the installation.
class CoreBase : public PlatformBase {
 public:
  virtual void OpenActivityPage() {}
  virtual void OpenActivityNotice() {}
  virtual void OpenRank() {}
  virtual void OpenUserAgreement() {}
  virtual void OpenPrivacyPolicy() {}
  virtual void OpenUserAgreementByWeb() {}
  virtual void OpenUserAgreementNoCompany() {}
  virtual void OpenFeedback() {}
  virtual void OpenMarketPlus(Text /*url*/, Text /*param*/) {}
  virtual void SumbitRankData(Text /*userId*/, int /*level*/, int /*score*/, int /*usedCoins*/,
                              int /*leftCoins*/) {}
  virtual void SetGameName(Text /*gameName*/) {}
  virtual std::string GetChannel() { return {}; }
  virtual std::string GetPrjid() { return {}; }
  virtual std::string GetAppid() { return {}; }
  virtual std::string GetLsn() { return {}; }
  virtual std::string GetUuid() { return {}; }
  virtual std::string GetImsi() { return {}; }
  virtual std::string GetImei() { return {}; }
  virtual std::string GetAppkey() { return {}; }
  virtual int GetNetState() { return -1; }
  virtual std::string GetPackageName() { return {}; }
  virtual std::string GetVerName() { return {}; }
  virtual bool GetAuditSwitch() { return true; }
  virtual std::string GetCustomSwitch(Text /*key*/) { return {}; }
  virtual void OpenInnerUrl(Text /*url*/) {}
  virtual void OpenDialogWeb(Text /*url*/, Text /*title*/) {}
  virtual void OpenActivityWeb(Text /*url*/, Text /*title*/) {}
  virtual void NotifyNotification(int /*id*/, Text /*body*/, int64_t /*fireDate*/, int /*unitInterval*/,
                                  const Attributes& /*userinfo*/) {}
  virtual void CancleNotification(int /*id*/) {}
  virtual void CancleNotificationAll() {}
  virtual void JumpComment() {}
  virtual bool Fastmark() { return false; }
};

/// The sales channel's own dialogs and store.
class PayBase : public PlatformBase {
 public:
  virtual bool IsSupportExit() { return true; }
  virtual void OpenExitGame() {}
  virtual bool IsMoreGameBtn() { return false; }
  virtual void OpenMoreGame() {}
  virtual void OpenMarket(Text /*packageName*/) {}
  virtual void OpenAppraise() {}
};

/// Statistics.
class TjBase : public PlatformBase {
 public:
  virtual void TJCustomEvent(Text /*eventId*/) {}
  virtual void TJCustomEvent(Text /*eventId*/, Text /*label*/) {}
  virtual void TJCustomEvent(Text /*eventId*/, const Attributes& /*attributes*/) {}
  virtual void TJEventValue(Text /*eventId*/, const Attributes& /*attributes*/, int /*duration*/) {}
  virtual void StartLevel(Text /*level*/) {}
  virtual void FinishLevel(Text /*level*/, Text /*score*/) {}
  virtual void FailLevel(Text /*level*/, Text /*score*/) {}
  virtual void onPageStart(Text /*sid*/) {}
  virtual void onPageEnd(Text /*sid*/) {}
};

/// One promoted item.
struct XYXItem {
  /// The address of what the tile shows: a video when it ends with "mp4", else a picture.
  std::string icon;
  std::string image;
  /// A click does the action `open` with these two.
  std::string linkUrl, param;
  std::string open;
  /// Where impressions and clicks are reported.
  std::string adShowUrl, adClickUrl;
};

/// The promoted items by list key.
using PushLists = std::map<std::string, std::vector<XYXItem>>;

/// Cross-promotion.
class XyxBase : public PlatformBase {
 public:
  virtual void OpenMiniProgram(Text /*userName*/, Text /*path*/) {}
  virtual void DownloadApp(Text /*url*/) {}
  virtual std::string NativeGetConfigString() { return {}; }
  virtual void Exposure(Text /*reportUrl*/, Text /*icon*/) {}
  virtual std::optional<PushLists> LoadRemoteData() { return std::nullopt; }

  /// Parses the promotion document; a malformed or incomplete one gives no data.
  static std::optional<PushLists> DealPushData(Text text);
};

class ToolBase : public PlatformBase {
 public:
  virtual void ShockPhone() {}
  virtual void ApplicationExit() {}
  virtual void SetKeyEnable() {}
  virtual void ShowToast(Text /*str*/) {}
};

class SocialBase : public PlatformBase {
 public:
  virtual void Login(int /*type*/) {}
  virtual void GetUserInfo(int /*type*/) {}
  virtual void Share(const Attributes& /*attributes*/) {}
};

}  // namespace mindloft::Zq
