/*
 * Lets game code reach the platform objects through one manager for each area. A call goes through
 * Instance(), which makes and binds the manager on first use, and then through Platform() to the
 * bound object. Where the platform class overrides nothing, the base class answers, so an action
 * does nothing and a getter gives its default. Only ShowExitPanel and the account callbacks add
 * logic of their own. Instance() is empty once the manager has been destroyed, so code that runs
 * during shutdown has to test it.
 */
#pragma once

#include <functional>

#include "services/bridge/mono_singleton.h"

/// The facades that pass their operations straight on to the platform layer.
namespace mindloft::Zq {

/// The publisher's pages, and what it knows of the installation.
class CoreManager : public Extend::MonoSingleton<CoreManager, CoreBase> {
  COMPONENT(CoreManager, Component)

 public:
  void OpenActivityPage() { Platform().OpenActivityPage(); }
  void OpenActivityNotice() { Platform().OpenActivityNotice(); }
  void OpenRank() { Platform().OpenRank(); }
  void OpenUserAgreement() { Platform().OpenUserAgreement(); }
  void OpenPrivacyPolicy() { Platform().OpenPrivacyPolicy(); }
  void OpenUserAgreementByWeb() { Platform().OpenUserAgreementByWeb(); }
  void OpenUserAgreementNoCompany() { Platform().OpenUserAgreementNoCompany(); }
  void OpenFeedback() { Platform().OpenFeedback(); }
  // XyxManager::handleClick comes here with linkUrl and param for an item whose action is
  // "marketplus".
  void OpenMarketPlus(Text url, Text param) { Platform().OpenMarketPlus(url, param); }
  // Four ints stand side by side, so the compiler does not notice a swapped pair; keep the order
  // of CoreBase.
  void SumbitRankData(Text userId, int level, int score, int usedCoins, int leftCoins) {
    Platform().SumbitRankData(userId, level, score, usedCoins, leftCoins);
  }
  void SetGameName(Text gameName) { Platform().SetGameName(gameName); }
  // CoreBase returns an empty string for this and the other text getters, so empty can also mean
  // that the platform does not supply the value.
  std::string GetChannel() { return Platform().GetChannel(); }
  std::string GetPrjid() { return Platform().GetPrjid(); }
  std::string GetAppid() { return Platform().GetAppid(); }
  std::string GetLsn() { return Platform().GetLsn(); }
  std::string GetUuid() { return Platform().GetUuid(); }
  std::string GetImsi() { return Platform().GetImsi(); }
  std::string GetImei() { return Platform().GetImei(); }
  std::string GetAppkey() { return Platform().GetAppkey(); }
  // -1 when the platform does not override it.
  int GetNetState() { return Platform().GetNetState(); }
  std::string GetPackageName() { return Platform().GetPackageName(); }
  std::string GetVerName() { return Platform().GetVerName(); }
  // CoreBase answers true, so a platform without this switch reads as switched on.
  bool GetAuditSwitch() { return Platform().GetAuditSwitch(); }
  // Comes back as text, not as a bool; empty when the platform does not override it.
  std::string GetCustomSwitch(Text key) { return Platform().GetCustomSwitch(key); }
  void OpenInnerUrl(Text url) { Platform().OpenInnerUrl(url); }
  void OpenDialogWeb(Text url, Text title) { Platform().OpenDialogWeb(url, title); }
  void OpenActivityWeb(Text url, Text title) { Platform().OpenActivityWeb(url, title); }
  // fireDate stays 64 bits wide all the way, so a value above 2147483647 is not cut. Nothing is
  // checked or converted here.
  void NotifyNotification(int id, Text body, int64_t fireDate, int unitInterval, const Attributes& userinfo) {
    Platform().NotifyNotification(id, body, fireDate, unitInterval, userinfo);
  }
  void CancleNotification(int id) { Platform().CancleNotification(id); }
  void CancleNotificationAll() { Platform().CancleNotificationAll(); }
  void JumpComment() { Platform().JumpComment(); }
  // False unless the platform overrides it.
  bool Fastmark() { return Platform().Fastmark(); }
};

/// The sales channel's own dialogs and store.
class PayManager : public Extend::MonoSingleton<PayManager, PayBase> {
  COMPONENT(PayManager, Component)

 public:
  // PayBase answers true, so a platform without an exit dialog must return false for ShowExitPanel
  // to reach the game's own panel.
  bool IsSupportExit() { return Platform().IsSupportExit(); }
  void OpenExitGame() { Platform().OpenExitGame(); }
  // False from PayBase, so a platform has to opt in.
  bool IsMoreGameBtn() { return Platform().IsMoreGameBtn(); }
  void OpenMoreGame() { Platform().OpenMoreGame(); }
  void OpenMarket(Text packageName) { Platform().OpenMarket(packageName); }
  void OpenAppraise() { Platform().OpenAppraise(); }

  /// Opens the channel's exit dialog, or the game's own where the channel has none.
  void ShowExitPanel();
};

/// Statistics events; nothing comes back.
class TjManager : public Extend::MonoSingleton<TjManager, TjBase> {
  COMPONENT(TjManager, Component)

 public:
  void TJCustomEvent(Text eventId) { Platform().TJCustomEvent(eventId); }
  void TJCustomEvent(Text eventId, Text label) { Platform().TJCustomEvent(eventId, label); }
  // The map holds each name once and passes the attributes in name order, not in the order they
  // were written.
  void TJCustomEvent(Text eventId, const Attributes& attributes) {
    Platform().TJCustomEvent(eventId, attributes);
  }
  void TJEventValue(Text eventId, const Attributes& attributes, int duration) {
    Platform().TJEventValue(eventId, attributes, duration);
  }
  // Levels and scores travel as text, so the caller converts numbers first: level 12 becomes "12".
  void StartLevel(Text level) { Platform().StartLevel(level); }
  void FinishLevel(Text level, Text score) { Platform().FinishLevel(level, score); }
  void FailLevel(Text level, Text score) { Platform().FailLevel(level, score); }
  void onPageStart(Text sid) { Platform().onPageStart(sid); }
  void onPageEnd(Text sid) { Platform().onPageEnd(sid); }
};

/// Small services of the device.
class ToolManager : public Extend::MonoSingleton<ToolManager, ToolBase> {
  COMPONENT(ToolManager, Component)

 public:
  void ShockPhone() { Platform().ShockPhone(); }
  void ApplicationExit() { Platform().ApplicationExit(); }
  void SetKeyEnable() { Platform().SetKeyEnable(); }
  void ShowToast(Text str) { Platform().ShowToast(str); }
};

/// The channel's accounts. A callback runs once, on the platform's answer.
class SocialManager : public Extend::MonoSingleton<SocialManager, SocialBase> {
  COMPONENT(SocialManager, Component)
  HANDLERS(LoginCallBack, GetUserInfoCallBack)

 public:
  // The outcome comes only through the callback, which stays stored until LoginCallBack runs.
  void Login(int type, std::function<void(bool success)> callback);
  // The info passed to the callback refers to a string that lives only during that call; copy it
  // to keep it.
  void GetUserInfo(int type, std::function<void(bool success, Text info)> callback);
  // Unlike the two requests above, this reports no outcome.
  void Share(const Attributes& attributes) { Platform().Share(attributes); }

  /// The platform's answer: "true" or "false".
  void LoginCallBack(Text result);
  /// The platform's answer: the information, '#', then "true" or "false".
  void GetUserInfoCallBack(Text result);

 private:
  // One slot, empty while no login is waiting for its answer.
  std::function<void(bool)> loginCallFun;
  // Separate from the login's slot, so that both requests can wait at the same time.
  std::function<void(bool, Text)> getUserInfoCallFun;
};

}  // namespace mindloft::Zq
