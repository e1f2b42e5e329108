/*
 * Checks the promotion tile, from the document that lists its items to the picture or video on the
 * screen. The publisher's setting supplies the document, the tile downloads an item from a small
 * local server, keeps it in a cache folder and reports each showing and click to the platform. The
 * cases follow the rotation between items, a second launch served from the cache, downloads that
 * must be refused, the order of picks and documents with a piece cut out.
 */
#include <fmt/core.h>

#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "services/bridge/xyx_manager.h"
#include "services/origin_ads_rect.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace mindloft {
namespace {

using testing::ElementsAre;

constexpr char Reports[] = "<extraparam><adShow>shown</adShow><adClick>clicked</adClick></extraparam>";

// The other attributes are filled in alike for each item, so items differ by their icon alone.
std::string Item(const std::string& icon) {
  return fmt::format(R"(<item icon="{}" image="" linkUrl="shop" open="market" param=""/>)", icon);
}

// The first list is left empty on purpose: it must be present for the document to be accepted, and
// it lets a case ask for a pick where there is none.
std::string Document(const std::vector<std::string>& icons) {
  std::string items;
  for (const std::string& icon : icons) items += Item(icon);
  return fmt::format("<root><adlist/><videolist>{}</videolist>{}</root>", items, Reports);
}

/// Half a second of red, then as long of blue, under a white upper half.
std::string MakeVideo() {
  const TemporaryFolder folder;
  const std::string file = folder.Path() / "clip.mp4";
  // Needs ffmpeg on the path. The two colors are joined first and the box drawn last, so its 20
  // white rows cover the upper half of the 40 in both.
  const std::string command =
      "ffmpeg -v error -nostdin -filter_complex 'color=red:50x40:d=0.5[a];color=blue:50x40:d=0.5[b];"
      "[a][b]concat,drawbox=h=20:color=white:t=fill' -pix_fmt yuv420p " +
      file;
  EXPECT_EQ(std::system(command.c_str()), 0);
  return ReadFileWhole(file).value_or("");
}

class PromotionTest : public EngineTest {
 protected:
  /// Launches anew with the ad area alone, and asks for the tile.
  void Promote(const std::vector<std::string>& icons) {
    // The setting has to be in place before the launch, which starts the managers afresh.
    host.SetSetting("PublisherPromotion", Document(icons));
    Launch("");
    Make("use: main/ad-area");
    OriginAdsRect::Instance()->ShowPushItem();
    Frame();
  }

  // A hidden tile stays in the scene at scale zero, so finding the node is not enough.
  bool TileShows() const { return Find("PushTile")->LocalScale().x > 0; }
  bool WaitForTile() {
    return WaitUntil([&] { return TileShows(); });
  }

  /// The strong primaries, such as "rg", on the screen just above or below the tile's middle.
  std::string ColorSeen(float above) {
    const Screenshot shot = Shoot(1080);
    const Vec2 place = Locate("PushTile") + Vec2(0, above);
    // Scene positions count upwards and picture rows downwards, hence the flip against the height
    // of 1920.
    const Color color = shot.At(place.x, 1920 - place.y);
    return std::string(color.r > 0.5f, 'r') + std::string(color.g > 0.5f, 'g') +
           std::string(color.b > 0.5f, 'b');
  }

  std::vector<std::string> Exposures() const {
    std::vector<std::string> lines;
    for (const auto& call : host.CallsOf("exposure")) {
      const std::filesystem::path icon = std::get<std::string>(call.arguments[1]);
      // Leaves a line such as "shown b.png", whatever folder or address the icon came from.
      lines.push_back(std::get<std::string>(call.arguments[0]) + " " + icon.filename().string());
    }
    return lines;
  }
};

TEST_F(PromotionTest, TheTileDownloadsShowsRotatesAndCachesAVideoAndAPicture) {
  std::vector<std::string> icons;
  {
    // The server lives in this inner block, so it is gone by the second launch below.
    const LoopbackServer server(
        {{"/a.mp4", MakeVideo()}, {"/b.png", Texture(8, 8, {0, 1, 0, 1}).EncodePng()}});
    icons = {server.Url("/a.mp4"), server.Url("/b.png")};
    Promote(icons);
    ASSERT_TRUE(WaitForTile());
    EXPECT_EQ(ColorSeen(40), "rgb");
    for (const char* color : {"r", "b", "r"}) {
      // Samples fall in the middle of each half second, at about 0.25, 0.75 and 1.25, which gives
      // red, blue and, once the clip has started over, red again.
      Wait(0.25f);
      EXPECT_EQ(ColorSeen(-40), color);
      Wait(0.25f);
    }

    // Hidden seconds do not count towards the rotation.
    OriginAdsRect::Instance()->EnablePushItem(false);
    Wait(20);
    OriginAdsRect::Instance()->ShowPushItem();
    // Thirty seconds have passed since the tile was hidden, but it was visible for ten of them, so
    // the second item is not due yet.
    Wait(10);
    EXPECT_THAT(Exposures(), ElementsAre("shown a.mp4"));
    ASSERT_TRUE(WaitUntil([&] { return Exposures().size() == 2; }));
    Wait(20);
    EXPECT_EQ(ColorSeen(-40), "g");

    // The stand-in publisher shows a notice in place of the store.
    Play("tap PushTile");
    EXPECT_TRUE(Find("StandInNotice/Page"));
    ASSERT_TRUE(WaitForTile());
    // The click is reported for the picture that was on show, and the tile then moves on to the
    // video again.
    EXPECT_THAT(Exposures(), ElementsAre("shown a.mp4", "shown b.png", "clicked b.png", "shown a.mp4"));
    EXPECT_EQ(host.CallsOf("openMarket").size(), 1u);
  }

  Promote(icons);
  ASSERT_TRUE(WaitForTile());
  Play("tap PushTile \n wait 2");
  EXPECT_EQ(ColorSeen(-40), "g");
  // Each address was requested once, during the first launch, so both items now came from the
  // cache.
  EXPECT_EQ(host.requestedUrls, icons);
}

TEST_F(PromotionTest, ABadDownloadIsNeitherShownNorKept) {
  const std::string picture = Texture(8, 8).EncodePng();
  // The last entry is a valid picture followed by 5 MiB of spaces, so its size is what must get it
  // refused.
  const LoopbackServer server({{"/empty.mp4", ""},
                               {"/junk.mp4", "junk"},
                               {"/junk.png", "junk"},
                               {"/huge.png", picture + std::string(5 << 20, ' ')}});
  // This picture is valid too, but its file address must not be accepted as a download.
  WriteFileWhole(host.DataFolder() / "local.png", picture);
  for (const std::string& icon :
       {server.Url("/empty.mp4"), server.Url("/junk.mp4"), server.Url("/junk.png"), server.Url("/huge.png"),
        server.Url("/missing.png"), "file://" + (host.DataFolder() / "local.png").string()}) {
    SCOPED_TRACE(icon);
    // Otherwise a line logged for the previous icon would end the wait below at once.
    host.logLines.clear();
    Promote({icon});
    ASSERT_TRUE(WaitUntil([&] { return host.Logged("download error") || host.Logged("OnClick22"); }));
    Frames(2);
    EXPECT_FALSE(TileShows());
    EXPECT_TRUE(std::filesystem::is_empty(host.DataFolder() / "ImageCache"));
    EXPECT_TRUE(std::filesystem::is_empty(host.DataFolder() / "VideoCache"));
  }
}

TEST_F(PromotionTest, PicksRunInOrderOnceAndThenNeverRepeatTheLast) {
  host.SetSetting("PublisherPromotion", Document({"a", "b", "c"}));
  Zq::XyxManager& pool = *Zq::XyxManager::Instance();
  std::vector<int> picks;
  for (int i = 0; i < 40; ++i) {
    picks.push_back(pool.GetEnablePushIndex("videolist"));
    // The pool learns of a showing through this call, and its next pick depends on it.
    pool.PushToEnablePushData(picks.back(), "videolist");
  }
  EXPECT_THAT(std::span(picks).first(3), ElementsAre(0, 1, 2));
  // No two neighbors are equal, so the same item does not come twice in a row.
  EXPECT_EQ(std::ranges::adjacent_find(picks), picks.end());
  EXPECT_EQ(pool.GetEnablePushIndex("adlist"), -1);
}

TEST(PromotionDocument, AnIncompleteOrMalformedOneGivesNoData) {
  const std::string whole = Document({"a"});
  // The whole document must be accepted first, so that each refusal below is due to the missing
  // piece.
  ASSERT_TRUE(Zq::XyxBase::DealPushData(whole));
  for (const std::string_view part : std::initializer_list<std::string_view>{
           whole, "</root>", "<adlist/>", Reports, "<adClick>clicked</adClick>", "image=\"\""}) {
    // Each round cuts one piece from a fresh copy; the first cuts everything and leaves an empty
    // text. A piece that did not occur would make erase throw, so the list cannot drift from the
    // document unnoticed.
    EXPECT_FALSE(Zq::XyxBase::DealPushData(std::string(whole).erase(whole.find(part), part.size()))) << part;
  }
}

}  // namespace
}  // namespace mindloft
