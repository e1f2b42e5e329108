// The real game's launch: seeding, the profile and its file, languages, pause and restart.

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <csignal>

#include "app/app_constants.h"
#include "app/app_manager.h"
#include "app/files/file_utilities.h"
#include "app/files/record_stream.h"
#include "app/profile_manager.h"
#include "app/ui/tips_panel.h"
#include "engine/content/library.h"
#include "engine/localization/localization.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

namespace fs = std::filesystem;
using namespace AppConstants;
using namespace std::string_literals;
using testing::ElementsAre;

constexpr char ChineseText[] = "Languages/ChineseSimplified.txt";
// Compared as text, so the order of the fields and the lack of spaces matter as much as the
// values.
constexpr char NewProfile[] =
    R"({"UserId":"playtest-device","Coin":50,"Hint":0,"Skip":0,"LevelIndex":1,"OpenedLevel":1,)"
    R"("PassedLevels":[],"SkippedLevels":[],"DailyLevels":[]})";

/// While it exists, nobody can change what a folder holds, not even the superuser.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(fs::path folder) : m_folder(std::move(folder)) { Lock(true); }
  ~ReadOnlyFolder() { Lock(false); }

 private:
  // Taking away the write permission stops an ordinary user; the superuser passes it by through a
  // capability, which is therefore dropped too. Capabilities belong to a thread, so the lock and
  // its release must happen on the same one.
  void Lock(bool locked) const {
    fs::permissions(m_folder, fs::perms::owner_write,
                    locked ? fs::perm_options::remove : fs::perm_options::add);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface splits the capabilities over two structs and the kernel fills
    // both, so a single one would be overrun.
    __user_cap_data_struct rights[2]{};
    syscall(SYS_capget, &header, rights);
    // Only the effective set is reduced. The permitted set keeps the right, which is what allows
    // the destructor to take it back.
    rights[0].effective = rights[0].permitted & ~(locked ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0);
    syscall(SYS_capset, &header, rights);
  }

  fs::path m_folder;
};

class StartUp : public GameTest {
 protected:
  fs::path InData(const std::string& name) const { return host.DataFolder() / name; }
  // A missing file gives a text of its own, so that a failed comparison shows what happened.
  std::string Stored(const std::string& name) const {
    return ReadFileWhole(InData(name)).value_or("(missing)");
  }
  std::string StoredProfile() const { return RecordStream::Unwrap(Stored(LocalFileUserProfile)); }

  /// Runs the first scene alone, with a fresh log.
  void LaunchAfresh() {
    // The old game ends before the log is cleared, so that its last lines aren't taken for those
    // of the new launch.
    host.Shutdown();
    host.logLines.clear();
    Launch();
  }

  // Walks the log once, looking for one text at a time and moving on when it is found. Other lines
  // may lie between, but one line can't satisfy two texts.
  bool LoggedInOrder(const std::vector<std::string>& texts) const {
    size_t found = 0;
    for (const std::string& line : host.logLines)
      found += found < texts.size() && line.find(texts[found]) != line.npos;
    return found == texts.size();
  }

  std::vector<std::string> FilesIn(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(InData(folder))) {
      if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    // A directory is listed in no particular order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
  }
};

TEST_F(StartUp, FirstLaunchSeedsAndSecondDoesNot) {
  Launch();
  EXPECT_TRUE(LoggedInOrder({"<MINDLOFT>AppManager (AppManager): Application manager initialized",
                             "Local files are copied!", "Local Zezidi files are copied!",
                             "Local Croos Promo files are copied!", "Thai.txt",
                             "Local Lang files are copied!", "Initializing notification",
                             "Loading Language: Chinese", "Creating local profile...", "Entering Game"}));
  // Stops the test here if there was no call, since the next line takes the first one.
  ASSERT_FALSE(host.CallsOf("TJCustomEvent").empty());
  EXPECT_EQ(host.CallsOf("TJCustomEvent")[0].arguments.at(0), PlatformValue("app_loading_show"s));
  EXPECT_EQ(StoredProfile(), NewProfile);
  EXPECT_THAT(FilesIn("Languages"),
              testing::UnorderedElementsAre("ChineseSimplified.txt",
                                            testing::MatchesRegex("ChineseSimplified[0-9a-f]{32}\\.txt")));
  EXPECT_THAT(FilesIn("WeeklyReview"), testing::SizeIs(4));
  EXPECT_TRUE(fs::is_directory(InData("WeeklyReview/Reviews")));
  AppManager& app = AppManager::Instance();
  EXPECT_EQ(app.DBVersion().Pool, 1);
  EXPECT_TRUE(FileUtilities::GetCacheSprite("CrossPromo/" + app.CrossPromo().CPMini.at(4).Name + ".png"));
  EXPECT_EQ(FileUtilities::ReadRecord<LanguageList>(LocalFileLanguages)->Languages, app.Languages());
  // Stored as soon as the copies are on disk, which the launch does not wait for, so that a game ended before
  // its preferences are next written does not copy again.
  const auto marked = [&] {
    // Reads the file on disk and not the preferences in memory, since a mark that isn't written
    // yet would be lost with the process.
    return std::ranges::all_of(
        std::initializer_list{PlayerPrefKeyMakeInitialSetUp, PlayerPrefKeyLocalRiddleCopy,
                              PlayerPrefKeyLocalCrossPromoCopy, PlayerPrefKeyLocalLangCopy},
        [&](const char* done) {
          return Stored("preferences.json").find(fmt::format("\"{}\": 1", done)) != std::string::npos;
        });
  };
  // Limited by real time and not by a number of frames, because the copying doesn't advance with
  // the frames. The limit turns a copy that never ends into a failed expectation.
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
       !marked() && std::chrono::steady_clock::now() < until;) {
    Frames(1);
  }
  EXPECT_TRUE(marked()) << Stored("preferences.json");
  Frames(2);
  EXPECT_EQ(Scene::Name(), MainScene);

  // A launch that copies nothing must still make the folders it needs.
  fs::remove(InData(FolderMedia));
  // The same profile as another program spaces it, which a launch that changes nothing leaves unwritten.
  host.Shutdown();
  const std::string spaced = RecordStream::Wrap(
      R"({"UserId": "playtest-device", "Coin": 50, "Hint": 0, "Skip": 0, "LevelIndex": 1, "OpenedLevel": 1,)"
      R"( "PassedLevels": [], "SkippedLevels": [], "DailyLevels": []})");
  // Written after the shutdown, so that the ending game can't write over it.
  WriteFileWhole(InData(LocalFileUserProfile), spaced);
  LaunchAfresh();
  EXPECT_FALSE(host.Logged("are copied!"));
  EXPECT_FALSE(host.Logged("Renewing"));
  EXPECT_FALSE(host.Logged("Creating local profile"));
  EXPECT_TRUE(fs::is_directory(InData(FolderMedia)));
  EXPECT_EQ(Profile().Coin, 50);
  EXPECT_EQ(Stored(LocalFileUserProfile), spaced);
}

TEST_F(StartUp, OnlyTheDataFilesAreTriedAgainAfterAFailure) {
  // A folder standing where a file belongs makes writing that file fail, even for the superuser.
  fs::create_directories(InData(LocalFileQuestionPool));
  fs::create_directories(InData(LocalFileCrossPromo));
  Launch();
  EXPECT_FALSE(host.Logged("Local files are copied!"));
  EXPECT_TRUE(LoggedInOrder(
      {"Local Croos Promo files are copied!", "Not Loading Language: Chinese", "Entering Game"}));

  fs::remove(InData(LocalFileQuestionPool));
  LaunchAfresh();
  // The colon in front tells this line from "Not Loading Language", which the first launch logged.
  EXPECT_TRUE(LoggedInOrder({"Local files are copied!", ": Loading Language: Chinese"}));
  // The folder in the way of the cross promotion file is still there, yet that copy isn't tried
  // again: its step was marked as done despite the failure.
  EXPECT_FALSE(host.Logged("Croos Promo"));
}

TEST_F(StartUp, AStaleChineseTextIsRenewedAndDamagedRecordsGiveDefaults) {
  Launch();
  const std::string shipped = Stored(ChineseText);
  WriteFileWhole(InData(ChineseText), "InfoCardOwlName,旧\n");
  // Pool is a valid number and Total isn't. The defaults expected below, with Pool at 0 and not 7,
  // show that a record is taken whole or not at all.
  WriteFileWhole(InData(LocalFileVersion), RecordStream::Wrap(R"({"Pool":7,"Total":"many"})"));
  WriteFileWhole(InData(LocalFileCrossPromo), "junk");
  LaunchAfresh();
  EXPECT_EQ(Stored(ChineseText), shipped);
  EXPECT_EQ(ToJson(AppManager::Instance().DBVersion()), R"({"Lang":0,"Pool":0,"Total":300})");
  EXPECT_TRUE(AppManager::Instance().CrossPromo().CPMini.empty());
}

TEST_F(StartUp, TheDeviceLanguageCountsOnlyOnTheFirstRunAndOnlyWhenListed) {
  // French isn't listed, so the first run settles on English, and the switch of the device to
  // Chinese afterwards changes nothing. Chinese chosen on the first run likewise survives a switch
  // to English.
  for (const auto& [first, later, motto] :
       {std::tuple{"Chinese", "English", "换个角度想一想！"}, {"French", "Chinese", "Think again!"}}) {
    // The game must be down before its folder goes, or it could still write into it.
    host.Shutdown();
    fs::remove_all(host.DataFolder());
    for (const char* language : {first, later}) {
      host.language = language;
      LaunchAfresh();
      EXPECT_EQ(Get<Label>("Motto")->Text(), motto) << language;
    }
  }
}

TEST_F(StartUp, AProfileWrittenByAnotherProgramLoads) {
  // Holds what a foreign writer may produce: spaces, another order, an unknown field, a null list,
  // an escaped character and missing fields. The smallest int is there because it has no positive
  // counterpart.
  const std::string json =
      R"({ "DailyLevels": [9], "Coin": -2147483648, "Pet": {"a": [1.5]}, "SkippedLevels": null,)"
      R"( "PassedLevels": [{"LQ": 7, "LN": 3}], "UserId": "\u732b", "LevelIndex": 4 })";
  // The framing below is built by hand for a two-byte length. From 128 to 255 the first byte
  // equals the size itself and the second is 1, so a text outside that range would need other
  // bytes.
  ASSERT_EQ(json.size() / 128, 1u);
  WriteFileWhole(InData(LocalFileUserProfile), "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s +
                                                   static_cast<char>(json.size()) + '\1' + json + '\x0B');
  Launch();
  // OpenedLevel was missing and follows from the rest: level 3 is passed and the index is 4, so 4
  // is open. The negative coins become 0.
  EXPECT_EQ(StoredProfile(), R"({"UserId":"猫","Coin":0,"Hint":0,"Skip":0,"LevelIndex":4,"OpenedLevel":4,)"
                             R"("PassedLevels":[{"LN":3,"LQ":7}],"SkippedLevels":[],"DailyLevels":[9]})");
}

TEST_F(StartUp, AbsurdValuesOfAProfileAreBroughtIntoRangeAndTheRoadGoesOn) {
  // Started without a scene, just to learn which question the road begins with.
  Launch("");
  const int first = LevelScript::Road().at(0);
  const std::string played = fmt::format(R"({{"LN":1,"LQ":{}}},{{"LN":2,"LQ":7}})", first);
  // Each case holds the stored text, then the expected OpenedLevel and LevelIndex. With 300
  // levels, OpenedLevel may go one further to 301, while the index stays on a level that exists.
  // In the last case levels 1 and 2 are passed, so both become 3, and the entries for 0, 301 and
  // -4 are dropped.
  const std::tuple<std::string, int, int> cases[] = {
      {R"({"OpenedLevel":2147483647,"LevelIndex":2147483647})", 301, 300},
      {R"({"UserId":null,"Coin":null,"Hint":null,"Skip":null,"LevelIndex":null,"OpenedLevel":null,)"
       R"("PassedLevels":null,"SkippedLevels":null,"DailyLevels":null})",
       1, 1},
      {R"({"OpenedLevel":-7,"LevelIndex":-7,"Coin":-5,"Hint":-1,"Skip":-2147483648,"PassedLevels":[)" +
           played +
           R"(,{"LN":0,"LQ":5},{"LN":301,"LQ":5},{"LN":-4,"LQ":5}],"SkippedLevels":[{"LN":2147483647,"LQ":5}]})",
       3, 3},
  };
  for (const auto& [json, opened, index] : cases) {
    SCOPED_TRACE(json);
    // Sets up an ordinary profile first; the next line replaces its file with the absurd one.
    PrepareProfile(2);
    WriteFileWhole(InData(LocalFileUserProfile), RecordStream::Wrap(json));
    Start();
    const UserProfile& user = Profile();
    EXPECT_EQ(user.OpenedLevel, opened);
    EXPECT_EQ(user.LevelIndex, index);
    EXPECT_GE(std::min({user.Coin, user.Hint, user.Skip}), 0);
    for (const std::vector<Level>* levels : {&user.PassedLevels, &user.SkippedLevels}) {
      for (const Level& level : *levels)
        EXPECT_THAT(level.LN, testing::AllOf(testing::Ge(1), testing::Le(300)));
    }
    // Solving the first question again proves that the repaired profile can be played and saved,
    // not merely loaded.
    OpenQuestion(first);
    ASSERT_TRUE(PlaySolution());
    WaitFor(GameState::LevelUp);
    const UserProfile saved = FromJson<UserProfile>(StoredProfile()).value();
    EXPECT_EQ(saved.PassedLevels.front(), (Level{1, first}));
    // Passing level 1 opens level 2, but must not take back what was open already.
    EXPECT_EQ(saved.OpenedLevel, std::max(opened, 2));
  }
}

TEST_F(StartUp, EveryDamagedProfileIsKeptAndANewOneBegins) {
  // The first 22 bytes of a record come before the length of its text, so head is a record that
  // stops just there.
  const std::string whole = RecordStream::Wrap(R"({"Coin":900})"), head = whole.substr(0, 22);
  std::vector<std::string> damaged = {"",
                                      whole.substr(0, 9),
                                      head,
                                      whole.substr(0, whole.size() - 1),
                                      R"({"Coin":900})",
                                      head + "\xFF\xFF\xFF\xFF\x07{}\x0B",
                                      head + std::string(9, '\xFF')};
  for (const std::string& json :
       {R"({"Coin":9)"s, "[]"s, "null"s, R"({"Coin":"9"})"s, R"({"Coin":9.5})"s, R"({"Coin":true})"s,
        R"({"Coin":2147483648})"s, R"({"UserId":7})"s, "{\"UserId\":\"\xFF\"}"s, R"({"PassedLevels":{}})"s,
        R"({"PassedLevels":[3]})"s, R"({"DailyLevels":[null]})"s,
        R"({"a":)" + std::string(99999, '[') + std::string(99999, ']') + R"(,"b":1})"}) {
    damaged.push_back(RecordStream::Wrap(json));
  }
  for (const std::string& bytes : damaged) {
    // Written while the game of the round before is still running, so this also shows that its
    // shutdown doesn't save over the file.
    WriteFileWhole(InData(LocalFileUserProfile), bytes);
    LaunchAfresh();
    EXPECT_TRUE(LoggedInOrder({"set aside", "Entering Game"})) << bytes.substr(0, 60);
    EXPECT_EQ(StoredProfile(), NewProfile);
  }
  std::vector<std::string> kept;
  for (const std::string& name : FilesIn("")) {
    if (name.starts_with(LocalFileUserProfile + "."s)) kept.push_back(Stored(name));
  }
  // One file for each damaged profile, including the empty one, so the names given to them must
  // not collide within a run.
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(StartUp, AReadOnlyFolderStopsNothingAndLosesNothing) {
  WriteFileWhole(InData(LocalFileUserProfile), "damaged");
  {
    // Ends with the inner block, which makes the folder writable again for the save after it.
    const ReadOnlyFolder locked(host.DataFolder());
    Start();
    EXPECT_TRUE(host.Logged("The profile was not saved"));
    EXPECT_EQ(Scene::Name(), MainScene);
    EXPECT_EQ(Stored(LocalFileUserProfile), "damaged");
    // The player hears of it once, however often it happens again.
    TipsPanel& toast = TipsPanel::Instance();
    EXPECT_TRUE(WaitUntil([&] { return toast.IsShowing(); }, 2));
    EXPECT_EQ(toast.tips->Text(), Localization::Translate("ProgressNotKept"));
    toast.Hide();
    // An explicit save reports its failure to the caller even though the player isn't told a
    // second time.
    EXPECT_THROW(ProfileManager::Instance().SaveProfile(), std::exception);
    Wait(1);
    EXPECT_FALSE(toast.IsShowing());
  }
  // The first save that succeeds moves the damaged file aside before the new profile takes its
  // place.
  ProfileManager::Instance().SaveProfile();
  EXPECT_EQ(Stored(LocalFileUserProfile + ".damaged"s), "damaged");
}

TEST_F(StartUp, NeitherAFailedWriteNorAKillHarmsTheStoredProfile) {
  Launch();
  Profile().Coin = 999;
  // A child has only the thread that forks it, so no other may be halfway through taking a lock that the
  // child needs, such as the allocator's.
  Library::Current().StopReadingAhead();
  // Going beyond the limit on a file's size fails the write, or kills the process in the middle of it.
  for (const bool killed : {false, true}) {
    const pid_t child = fork();
    if (child == 0) {
      // Forty bytes are fewer than the profile needs, so the write breaks off partway. No core
      // file is wanted from a child that is killed on purpose.
      const rlimit noCore{0, 0}, fewBytes{40, 40};
      setrlimit(RLIMIT_CORE, &noCore);
      setrlimit(RLIMIT_FSIZE, &fewBytes);
      // Ignored, the signal turns into a failed write, which SaveProfile reports as a system
      // error; by default it ends the process on the spot.
      signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
      try {
        ProfileManager::Instance().SaveProfile();
      } catch (const std::system_error&) {
        // _exit skips the destructors and exit handlers, which would otherwise shut down the
        // parent's game and clean up its folder from within the child. The 1 further down means
        // that the save went through without an error.
        _exit(0);
      }
      _exit(1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(killed ? WIFSIGNALED(status) : status == 0) << status;
    // The old profile is still whole, so the new one can't have been written straight over it.
    EXPECT_EQ(StoredProfile(), NewProfile);
  }
  // The parent has no size limit, so the same change is now stored and survives a launch.
  ProfileManager::Instance().SetUser(Profile());
  LaunchAfresh();
  EXPECT_EQ(Profile().Coin, 999);
}

TEST_F(StartUp, PauseRunsItsStepsInOrderAndRecordsTheTimeUntilTheNextLaunch) {
  Launch();
  std::vector<int> steps;
  // Added in the reverse of the expected order, so the steps must be sorted by PauseStep and not
  // by when a listener came.
  AppManager::Pausing(PauseStep::DailyChallenge).Add(AppManager::Instance(), [&] { steps.push_back(2); });
  AppManager::Pausing(PauseStep::DailyRewards).Add(AppManager::Instance(), [&] { steps.push_back(1); });
  AppManager::Resumed().Add(AppManager::Instance(), [&] { steps.push_back(3); });
  // Taken before the pause, since the stored time must be its beginning and not its end 60 seconds
  // later.
  const std::string pausedAt = Clock::Now().ToString();
  Pause(60);
  EXPECT_THAT(steps, ElementsAre(1, 2, 3));
  EXPECT_EQ(Preferences::GetString(PlayerPrefKeyLastActiveTime), pausedAt);
  LaunchAfresh();
  // The launch empties the entry and doesn't remove it; a missing one would give "absent".
  EXPECT_EQ(Preferences::GetString(PlayerPrefKeyLastActiveTime, "absent"), "");
}

TEST_F(StartUp, ARestartKeepsTheManagersAndTheNetworkIsPolled) {
  host.networkReachable = false;
  StartOnMap(2, [](UserProfile& user) { user.Coin = 123; });
  const Ref<AppManager> app = AppManager::Instance();
  EXPECT_EQ(app->State, AppState::OFFLINE);
  host.networkReachable = true;
  // The state isn't updated at once: the network is asked at intervals, and this wait is long
  // enough for the next one.
  Wait(2.1f);
  EXPECT_EQ(app->State, AppState::ONLINE);

  // Cleared so that the language line of the first launch doesn't count against the restart, which
  // must not load the languages again.
  host.logLines.clear();
  app->RestartApplication();
  Wait(1);
  EXPECT_TRUE(LoggedInOrder({"Restarting application..", "Entering Game"}));
  EXPECT_FALSE(host.Logged("Loading Language"));
  EXPECT_EQ(&AppManager::Instance(), app.Get());
  EXPECT_EQ(State(), GameState::Map);
  EXPECT_EQ(Profile().Coin, 123);
}

}  // namespace
}  // namespace mindloft
