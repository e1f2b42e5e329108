// The Android platform classes: the whole table of the host activity's methods. Their names are the
// publisher's, misspellings included.

#include "services/bridge/android_bridge.h"
#include "services/bridge/platform.h"

namespace mindloft::Zq {
namespace {

// The class methods below reach the host through this. R cannot be deduced from the arguments, so
// a method that wants an answer has to name it; with the default of void the answer is dropped.
// The answer is read with std::get, which does not convert: for Call<int> the value must be held
// as an int, not as another number type.
template <class R = void, class... Args>
R Call(std::string_view funName, const Args&... args) {
  // Each argument is wrapped on its own and keeps its position, so the order at the call is the
  // order the host sees. A call without arguments passes an empty list.
  return AndroidBridge::Instance().CallFun<R>(funName, {PlatformValue(args)...});
}

// The overrides here and in the classes below are private, yet can be called through the base
// interface, because access is checked against the type the caller uses. The concrete classes are
// named only in CreatePlatform.
class ADAndroid final : public ADBase {
  // Gives back no outcome. Whether the advertisement was watched to its end arrives separately,
  // through ADManager::VideoCallBack.
  void OpenAd(Text adName) override { Call("openAd", adName); }
  // The form with a rectangle goes to openYsAd as well, not to openAd.
  void OpenAd(Text adName, int width, int height, int x, int y) override {
    Call("openYsAd", adName, width, height, x, y);
  }
  void OpenYsAd(Text adName, int width, int height, int x, int y) override {
    // The trailing 1 is all that sets this call apart from the rectangle form of OpenAd: six
    // arguments instead of five under the same host name.
    Call("openYsAd", adName, width, height, x, y, 1);
  }
  void CloseAd(Text adName) override { Call("closeAd", adName); }
  bool IsAdReady(Text adName) override { return Call<bool>("isAdReady", adName); }
  bool IsAdBeOpenInLevel(Text adName, int level) override {
    return Call<bool>("isAdBeOpenInLevel", adName, level);
  }
  std::string GetAdPositionParam(Text adName, Text param) override {
    return Call<std::string>("getAdPositionParam", adName, param);
  }
  bool IsAdTypeExist(Text adName) override { return Call<bool>("isAdTypeExist", adName); }
  int GetVideoLimitOpenNum() override { return Call<int>("getVideoLimitOpenNum"); }
};

// Forwards each call and caches nothing, so a getter asks the host again every time; a caller that
// needs a value often should keep it.
class CoreAndroid final : public CoreBase {
  void OpenActivityPage() override { Call("openActivityPage"); }
  void OpenActivityNotice() override { Call("openActivityNotice"); }
  void OpenRank() override { Call("openRank"); }
  void OpenUserAgreement() override { Call("openUserAgreement"); }
  void OpenPrivacyPolicy() override { Call("openPrivacyPolicy"); }
  void OpenUserAgreementByWeb() override { Call("openUserAgreementByWeb"); }
  void OpenUserAgreementNoCompany() override { Call("openUserAgreementNoCompany"); }
  void OpenFeedback() override { Call("openFeedback"); }
  void OpenMarketPlus(Text url, Text param) override { Call("openMarketPlus", url, param); }
  // The method name is looked up at run time, so a changed spelling in the string would still
  // compile and fail only when called.
  void SumbitRankData(Text userId, int level, int score, int usedCoins, int leftCoins) override {
    Call("sumbitRankData", userId, level, score, usedCoins, leftCoins);
  }
  void SetGameName(Text gameName) override { Call("setGameName", gameName); }
  std::string GetChannel() override { return Call<std::string>("getChannel"); }
  std::string GetPrjid() override { return Call<std::string>("getPrjid"); }
  std::string GetAppid() override { return Call<std::string>("getAppid"); }
  std::string GetLsn() override { return Call<std::string>("getLsn"); }
  std::string GetUuid() override { return Call<std::string>("getUuid"); }
  std::string GetImsi() override { return Call<std::string>("getImsi"); }
  std::string GetImei() override { return Call<std::string>("getImei"); }
  std::string GetAppkey() override { return Call<std::string>("getAppkey"); }
  int GetNetState() override { return Call<int>("getNetState"); }
  // The host's name for this one is shortened, so it cannot be derived from the C++ name as with
  // the other getters here.
  std::string GetPackageName() override { return Call<std::string>("getPkgName"); }
  std::string GetVerName() override { return Call<std::string>("getVerName"); }
  bool GetAuditSwitch() override { return Call<bool>("getAuditSwitch"); }
  std::string GetCustomSwitch(Text key) override { return Call<std::string>("getCustomSwitch", key); }
  void OpenInnerUrl(Text url) override { Call("openInnerUrl", url); }
  void OpenDialogWeb(Text url, Text title) override { Call("openDialogWeb", url, title); }
  void OpenActivityWeb(Text url, Text title) override { Call("openActivityWeb", url, title); }
  // fireDate is 64 bits wide and unitInterval is an int. Each is wrapped with its own type, so
  // changing a parameter's type here also changes what the host receives.
  void NotifyNotification(int id, Text body, int64_t fireDate, int unitInterval,
                          const Attributes& userinfo) override {
    Call("notifyNotification", id, body, fireDate, unitInterval, userinfo);
  }
  void CancleNotification(int id) override { Call("cancleNotification", id); }
};

// The two queries only report. The open calls do not consult them, so checking first is up to the
// caller.
class PayAndroid final : public PayBase {
  bool IsSupportExit() override { return Call<bool>("isSupportExit"); }
  void OpenExitGame() override { Call("openExitGame"); }
  bool IsMoreGameBtn() override { return Call<bool>("isMoreGameBtn"); }
  void OpenMoreGame() override { Call("openMoreGame"); }
  void OpenMarket(Text packageName) override { Call("openMarket", packageName); }
  void OpenAppraise() override { Call("openAppraise"); }
};

class TjAndroid final : public TjBase {
  // The three overloads share one host name, which leaves only the arguments to tell them apart:
  // an id alone, an id with a string, or an id with attributes.
  void TJCustomEvent(Text eventId) override { Call("TJCustomEvent", eventId); }
  void TJCustomEvent(Text eventId, Text label) override { Call("TJCustomEvent", eventId, label); }
  void TJCustomEvent(Text eventId, const Attributes& attributes) override {
    Call("TJCustomEvent", eventId, attributes);
  }
  void TJEventValue(Text eventId, const Attributes& attributes, int duration) override {
    Call("TJEventValue", eventId, attributes, duration);
  }
  void StartLevel(Text level) override { Call("startLevel", level); }
  // Level and score travel as text, so the caller formats numbers before the call.
  void FinishLevel(Text level, Text score) override { Call("finishLevel", level, score); }
  void FailLevel(Text level, Text score) override { Call("failLevel", level, score); }
  void onPageStart(Text sid) override { Call("onPageStart", sid); }
  void onPageEnd(Text sid) override { Call("onPageEnd", sid); }
};

class XyxAndroid final : public XyxBase {
  void OpenMiniProgram(Text userName, Text path) override { Call("openMiniProgram", userName, path); }
  void DownloadApp(Text url) override { Call("downloadApp", url); }
  std::string NativeGetConfigString() override { return Call<std::string>("nativeGetConfigString"); }
  void Exposure(Text reportUrl, Text icon) override { Call("exposure", reportUrl, icon); }
  // Does more than forward: it fetches the configuration string through the method above and hands
  // it to DealPushData, whose result, possibly nullopt, is returned unchanged.
  std::optional<PushLists> LoadRemoteData() override {
    const std::string configStr = NativeGetConfigString();
    Log::Info(" configStr : " + configStr);
    return DealPushData(configStr);
  }
};

class ToolAndroid final : public ToolBase {
  void ShockPhone() override { Call("shockPhone"); }
  void ApplicationExit() override { Call("applicationExit"); }
  void SetKeyEnable() override { Call("setKeyEnable"); }
  void ShowToast(Text str) override { Call("showToast", str); }
};

class SocialAndroid final : public SocialBase {
  // Returns nothing, so the call itself does not tell whether the login succeeded.
  void Login(int type) override { Call("login", type); }
  void GetUserInfo(int type) override { Call("getUserInfo", type); }
  void Share(const Attributes& attributes) override { Call("share", attributes); }
};

}  // namespace

// Maps a class name to a new object that the caller owns. The comparison is exact, prefix and
// letter case included: "Zq.ADAndroid" matches, "ADAndroid" does not. Classes do not register
// themselves, so a new one needs its own line here.
std::unique_ptr<PlatformBase> CreatePlatform(std::string_view className) {
  if (className == "Zq.ADAndroid") return std::make_unique<ADAndroid>();
  if (className == "Zq.CoreAndroid") return std::make_unique<CoreAndroid>();
  if (className == "Zq.PayAndroid") return std::make_unique<PayAndroid>();
  if (className == "Zq.TjAndroid") return std::make_unique<TjAndroid>();
  if (className == "Zq.XyxAndroid") return std::make_unique<XyxAndroid>();
  if (className == "Zq.ToolAndroid") return std::make_unique<ToolAndroid>();
  if (className == "Zq.SocialAndroid") return std::make_unique<SocialAndroid>();
  // An unknown name throws instead of giving a null pointer, so callers need no test of the
  // result.
  throw std::invalid_argument(fmt::format("no platform class {}", className));
}

void AndroidBridge::OnSingletonInit() {
  // CallFun uses curActivity without a null test and relies on this function having set it.
  // Without an activity the exception leaves the pointer null.
  if (!Host::Current().HasActivity()) throw std::runtime_error("AndroidManger curActivity is null !");
  curActivity = &Host::Current();
}

}  // namespace mindloft::Zq
