#include "host/stand_in/publisher_stand_in.h"

#include "engine/content/template.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace mindloft {
namespace {

constexpr float NoticeSeconds = 1.5f;
constexpr int ApiLevel = 33;

std::string Setting(std::string_view key) { return Host::Current().Setting(key); }

/// Covers the game for a moment with the notice's text of that name, then calls `done`.
Routine ShowNotice(std::string text, std::function<void()> done = {}) {
  const Ref<Node> notice = Instantiate(Template::Load("StandInNotice"));
  Scene::MakePersistent(*notice);
  notice->Find(text)->SetActive(true);
  co_await RealSeconds(NoticeSeconds);
  notice->Destroy();
  if (done) done();
}

/// Only rewarded placements are shown; any other ends at once, unfinished.
void OpenAd(Engine& engine, const std::string& placement) {
  const bool isRewarded = placement.ends_with("_zeze");
  const bool finished = isRewarded && Setting("PublisherAdOutcome") != "not-finished";
  const auto answer = [&engine, message = placement + (finished ? "#true" : "#false")] {
    engine.PostMessage("ADManager", "VideoCallBack", message);
  };
  if (isRewarded) {
    RunDetached(ShowNotice("Advertisement", answer));
  } else {
    answer();
  }
}

/// The publisher's pages and the stores that it would open, which the notice stands in for. Advertisements
/// and the channel's exit dialog are not among them.
bool OpensAPage(std::string_view method) {
  return (method.starts_with("open") && !method.ends_with("Ad") && method != "openExitGame") ||
         method == "downloadApp";
}

/// Nothing for a method that is no query.
PlatformValue Query(std::string_view method) {
  if (method == "isAdReady") return Setting("PublisherAdOutcome") != "not-ready";
  if (method == "isAdTypeExist" || method == "getAuditSwitch") return true;
  if (method == "getChannel") return Setting("PublisherChannel");
  if (method == "getPrjid") return Setting("PublisherProjectId");
  if (method == "nativeGetConfigString") return Setting("PublisherPromotion");
  if (method == "getVerName") return MINDLOFT_VERSION;
  if (method == "getNetState") return Host::Current().IsNetworkReachable() ? 1 : 0;
  if (method == "getVideoLimitOpenNum") return 0;
  // It has no interstitials, no exit dialog and no more-games button, and knows nothing else.
  if (method.starts_with("is")) return false;
  if (method.starts_with("get")) return std::string();
  return {};
}

}  // namespace

PlatformValue PublisherStandIn::Call(Engine& engine, std::string_view className, std::string_view method,
                                     const std::vector<PlatformValue>& arguments) {
  // The device has no vibrator and no other apps.
  if (!className.empty()) return method == "SDK_INT" ? PlatformValue(ApiLevel) : PlatformValue();

  if (method == "openAd") {
    OpenAd(engine, std::get<std::string>(arguments.at(0)));
  } else if (OpensAPage(method)) {
    RunDetached(ShowNotice("Page"));
  } else if (method == "login") {
    engine.PostMessage("SocialManager", "LoginCallBack", "false");
  } else if (method == "getUserInfo") {
    engine.PostMessage("SocialManager", "GetUserInfoCallBack", "#false");
  }
  return Query(method);
}

}  // namespace mindloft
