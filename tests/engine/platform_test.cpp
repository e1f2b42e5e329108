/*
 * Checks stored preferences, whole-file writes, the clock, dates and web requests against a
 * simulated device, the host, whose time, offset and data folder the tests control. Tests that
 * plant files for the next run first shut the game down, then write to the disk, then launch
 * again. Preferences are checked both through their getters and by reading the stored file
 * directly. Draft files ending in ".new" and set-aside files ending in ".damaged" are part of the
 * behaviour under test.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace mindloft {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

class Platform : public EngineTest {
 protected:
  fs::path Store() const { return host.DataFolder() / "preferences.json"; }

  HttpResponse Fetch(const std::string& url, size_t maxBytes) {
    HttpResponse response;
    // The request writes into the local response, so it has to end before this function returns.
    const RoutineHandle request = RunDetached(Http::Get(url, response, maxBytes));
    EXPECT_TRUE(WaitUntil([&] { return !request.IsRunning(); }));
    return response;
  }
};

TEST_F(Platform, PreferencesKeepTheirKindsAcrossRuns) {
  Preferences::SetInt("int", -7);
  Preferences::SetInt("float", 3);
  // Replaces an integer with a float of the same value. The kind must change too, and must survive
  // storage although 3 has no fraction: GetInt below then gives its default of 9.
  Preferences::SetFloat("float", 3);
  Preferences::SetString("text", "a \"猫\"\n");
  // This byte is not valid UTF-8. It is not read back; the point is that the other keys are still
  // stored beside it.
  Preferences::SetString("not UTF-8", "\xFF");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Launch("");

  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("float"), 3);
  EXPECT_EQ(Preferences::GetString("text"), "a \"猫\"\n");
  EXPECT_EQ(Preferences::GetInt("float", 9), 9);
  EXPECT_EQ(Preferences::GetString("int", "none"), "none");
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(Platform, PreferencesReachTheDiskWithinASecondEvenWhileTheyKeepChangingOrFramesAreSlow) {
  int frame = 0;
  afterFrame = [&] { Preferences::SetInt("frame", ++frame); };
  // Two frames a second is slower than the game's time may run.
  for (const int rate : {60, 2}) {
    fps = rate;
    // The count goes on from one rate to the next, and the file from the first round is still
    // there. Only a value above this one proves a write within the second just waited.
    const int before = frame;
    Wait(1);
    const nlohmann::json stored = nlohmann::json::parse(ReadFileWhole(Store()).value_or("{}"));
    EXPECT_GT(stored.value("frame", 0), before) << rate << " frames a second";
  }
}

TEST_F(Platform, DamagedStoresAreSetAsideAndNoneIsLost) {
  // Too deep to be written back without running out of stack.
  std::string deep;
  for (int level = 0; level < 100000; ++level) deep += "{\"cut\":";
  deep += "1" + std::string(100000, '}');
  for (const std::string& damaged : {"{\"cut\": 1"s, "[]"s, ""s, deep}) {
    // The game must be down before its store is replaced, or its own saving could overwrite the
    // damage.
    host.Shutdown();
    WriteFileWhole(Store(), damaged);
    Launch("");
    EXPECT_FALSE(Preferences::HasKey("cut"));
    // Saving a key puts a good store in place again, so the next round's damage has to be set
    // aside under a new name.
    Preferences::SetInt("kept", 1);
    Preferences::Save();
  }
  EXPECT_EQ(ReadFileWhole(Store().string() + ".damaged"), "{\"cut\": 1");
  EXPECT_EQ(ReadFileWhole(Store().string() + ".damaged2"), "[]");
  // Compared inside EXPECT_TRUE, so that a failure does not print a string of 800,001 characters.
  EXPECT_TRUE(ReadFileWhole(Store().string() + ".damaged4") == deep);
  EXPECT_THAT(*ReadFileWhole(Store()), HasSubstr("kept"));
}

TEST_F(Platform, AWriteStaysInItsOwnFileAndWithinTheLimit) {
  const fs::path outside = host.DataFolder().parent_path() / "outside", file = host.DataFolder() / "file";
  WriteFileWhole(outside, "not ours");
  // The link has the name of the draft that a write goes through. A write that followed it would
  // change the file outside.
  fs::create_symlink(outside, file.string() + ".new");
  WriteFileWhole(file, "ours");
  EXPECT_EQ(ReadFileWhole(outside), "not ours");
  EXPECT_EQ(ReadFileWhole(file), "ours");
  // One byte over the limit is refused with an exception, and the old content stays.
  EXPECT_THROW(WriteFileWhole(file, std::string(MaxFileBytes + 1, 'x')), std::system_error);
  EXPECT_EQ(ReadFileWhole(file), "ours");
}

TEST_F(Platform, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
  Preferences::SetString("key", "old");
  Preferences::Save();
  const fs::path obstacle = Store().string() + ".new";
  // A folder in the draft's place makes the write fail. Save logs this and does not throw, and the
  // old store stays whole.
  fs::create_directory(obstacle);
  Preferences::SetString("key", "new");
  Preferences::Save();
  EXPECT_TRUE(host.Logged("cannot write"));
  EXPECT_THAT(*ReadFileWhole(Store()), HasSubstr("old"));

  fs::remove(obstacle);
  // Nothing is set or saved again after the obstacle goes, so the new value can reach the disk
  // only by a retry of the game's own within these 11 seconds.
  Wait(11);
  EXPECT_THAT(*ReadFileWhole(Store()), HasSubstr("new"));
}

TEST_F(Platform, ALaunchRemovesOnlyTheDraftsOfWritesThatWereCutShort) {
  host.Shutdown();
  const fs::path data = host.DataFolder();
  // The flag tells whether the file outlives the launch. A draft is removed only if its name ends
  // in ".new" and the finished file lies beside it, so "lonely.new" stays. Each finished file is
  // listed before its draft, because writing it uses the draft's name.
  const std::pair<const char*, bool> files[] = {
      {"profile.json", true},        {"profile.json.new", false},
      {"Journey/record.json", true}, {"Journey/record.json.new", false},
      {"lonely.new", true},          {"notes.new.txt", true},
      {"week.png.newer", true},
  };
  for (const auto& [name, kept] : files) WriteFileWhole(data / name, "bytes");
  fs::create_directory(data / "folder");
  // Folders and links stay even where their names fit the pattern of a draft with its finished
  // file.
  fs::create_directory(data / "folder.new");
  fs::create_symlink(data / "profile.json", data / "folder.json");
  fs::create_symlink(data / "profile.json", data / "folder.json.new");

  Launch("");
  for (const auto& [name, kept] : files) EXPECT_EQ(fs::exists(data / name), kept) << name;
  EXPECT_TRUE(fs::exists(data / "folder.new"));
  EXPECT_TRUE(fs::is_symlink(data / "folder.json.new"));
  EXPECT_EQ(ReadFileWhole(data / "profile.json"), "bytes");
}

TEST_F(Platform, ABatchOfWritesIsInPlaceAtOnceAndCannotFinishWhenAFolderOfItHasGone) {
  const fs::path data = host.DataFolder();
  for (const bool folderGone : {false, true}) {
    // While the batch is open, each write is already readable under its final name and leaves no
    // draft behind. Finish then reports whether the whole batch succeeded, which it cannot once a
    // folder it wrote to is removed.
    SyncedTogether batch;
    WriteFileWhole(data / "Kept/one.txt", "one");
    WriteFileWhole(data / "Gone/two.txt", "two");
    EXPECT_EQ(ReadFileWhole(data / "Kept/one.txt"), "one");
    EXPECT_EQ(ReadFileWhole(data / "Gone/two.txt"), "two");
    EXPECT_FALSE(fs::exists(data / "Gone/two.txt.new"));
    if (folderGone) fs::remove_all(data / "Gone");
    EXPECT_EQ(batch.Finish(), !folderGone);
  }
}

TEST_F(Platform, TheClockIgnoresTheDevicesTimeUntilItIsSwitchedOff) {
  const DateTime start = Clock::Now();
  // The device's time is set 48 hours ahead and one hour really passes: the clock shows 1 hour and
  // the device 49.
  host.SetDeviceTime(host.DeviceTime() + 48h);
  host.PassTime(1h);
  EXPECT_EQ(Clock::Now() - start, 1h);
  EXPECT_EQ(Clock::DeviceNow() - start, 49h);
  Relaunch();
  // The clock keeps its count across a relaunch; a minute is allowed for what the relaunch itself
  // takes.
  EXPECT_LT(Clock::Now() - start, 61min);

  host.Reboot();
  Launch("");
  // After a reboot the clock has only the device's time to go by and takes it over.
  EXPECT_EQ(Clock::Now(), Clock::DeviceNow());
}

TEST_F(Platform, DatesAreReadInTheirOwnOffset) {
  const std::string text = "2024-02-29T23:59:58.2500000-03:30";
  const DateTime time = DateTime::Parse(text).value();
  EXPECT_EQ(time.ToString(), text);
  EXPECT_EQ(time.ToUtc().ToString(), "2024-03-01T03:29:58.2500000+00:00");
  // Two seconds cross midnight at -03:30, though in UTC it is March 1 both before and after. The
  // day must therefore be counted in the date's own offset.
  EXPECT_EQ((time + 2s).CalendarDay() - time.CalendarDay(), std::chrono::days(1));
  EXPECT_EQ(DateTime::Parse("1970-01-01T00:00:01Z")->SinceEpoch(), 1s);
  host.utcOffset = 8h;
  // 03:29:58 UTC is 11:29:58 at +08:00, and Date goes back to midnight in that offset.
  EXPECT_EQ(time.ToLocal().Date().ToString(), "2024-03-01T00:00:00.0000000+08:00");

  // Refused are a leap day in a common year, hour 24, a missing offset, a month of one digit and a
  // trailing space.
  for (const char* bad : {"", "2023-02-29T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:00:00",
                          "2024-1-01T00:00:00Z", "2024-01-01T00:00:00+08:00 "}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST_F(Platform, AGetSucceedsOnlyWithAWholeGoodAnswerFromTheWeb) {
  const LoopbackServer server({{"/page", "12345"}, {"/long", "123456"}});
  // Five bytes just fit a limit of five; the six of "/long" do not.
  const HttpResponse page = Fetch(server.Url("/page"), 5);
  EXPECT_EQ(page.body, "12345");
  EXPECT_EQ(page.error, "");
  EXPECT_THAT(Fetch(server.Url("/long"), 5).error, HasSubstr("too large"));
  EXPECT_THAT(Fetch(server.Url("/none"), 999).error, HasSubstr("404"));

  // Forgets the requests made above, so the list shows whether a bad address was refused before it
  // was requested.
  host.requestedUrls.clear();
  for (const char* url : {"file:///etc/passwd", "-http://a", "http://a\r\nb"})
    EXPECT_NE(Fetch(url, 999).error, "");
  EXPECT_THAT(host.requestedUrls, testing::IsEmpty());
}

}  // namespace
}  // namespace mindloft
