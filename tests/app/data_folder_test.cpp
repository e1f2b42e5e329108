// Whatever has become of the files in the data folder, the game starts and keeps the progress that can be
// read.

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "app/app_constants.h"
#include "app/files/record_stream.h"
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "playtest/commands/commands.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// Every value of another type: numbers become text, texts numbers, lists objects and truths texts.
Json Mistyped(const Json& value) {
  // Objects keep their keys, so that a reader finds each member but with the wrong type.
  // {"coin":321,"names":["a"],"on":true} becomes {"coin":"321","names":{},"on":"yes"}.
  switch (value.type()) {
    case Json::value_t::object: {
      Json members = Json::object();
      for (const auto& [key, member] : value.items()) members[key] = Mistyped(member);
      return members;
    }
    case Json::value_t::array:
      return Json::object();
    case Json::value_t::string:
      return 7;
    case Json::value_t::boolean:
      return "yes";
    case Json::value_t::null:
      return Json::array();
    default:
      // Numbers end up here, and their dump is their text.
      return value.dump();
  }
}

/// The bytes with every value of another type, kept in the file's own wrapping; none for a file of no types.
std::optional<std::string> WithWrongTypes(const std::string& bytes) {
  // With false, a failed parse gives a discarded value instead of throwing, so the wrapped form
  // can be tried next.
  if (const Json plain = Json::parse(bytes, nullptr, false); !plain.is_discarded())
    return Mistyped(plain).dump();
  try {
    const Json record = Json::parse(RecordStream::Unwrap(bytes), nullptr, false);
    // Wrapped again, so that the damage gets past the unwrapping and reaches the code that reads
    // the values.
    if (!record.is_discarded()) return RecordStream::Wrap(Mistyped(record).dump());
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// The size is the seed, so a failing case meets the same bytes in the next run. An empty file gets
// 16 bytes, or it would not be damaged at all.
std::string Noise(size_t size) {
  Random random(size);
  std::string noise(std::max<size_t>(size, 16), '\0');
  for (char& byte : noise) byte = static_cast<char>(random.Range(0, 256));
  return noise;
}

struct Progress {
  int levelIndex = 0, openedLevel = 0, coin = 0;
  std::vector<Level> passed;
  bool operator==(const Progress&) const = default;
};

/// Puts something that is not the file in its place.
using Obstacle = std::function<void(const fs::path& file)>;

// GoogleTest finds this by its name and uses it when a comparison of two Progress values fails.
void PrintTo(const Progress& progress, std::ostream* out) {
  *out << "level " << progress.levelIndex << ", opened " << progress.openedLevel << ", coins "
       << progress.coin << ", passed " << progress.passed.size();
}

class DataFolderTest : public GameTest {
 protected:
  // Returns copies, which stay valid after the game has shut down.
  Progress Read() const {
    const UserProfile& user = Profile();
    return {user.LevelIndex, user.OpenedLevel, user.Coin, user.PassedLevels};
  }

  /// The files of the folder, below it.
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(host.DataFolder())) {
      if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), host.DataFolder()));
    }
    // Directory iteration has no fixed order; sorting gives each run the same sequence of cases.
    std::ranges::sort(files);
    return files;
  }

  void Restore(const fs::path& from) const {
    // Emptied first, so that nothing an earlier case added, such as a ".damaged" file, reaches the
    // next one.
    fs::remove_all(host.DataFolder());
    fs::copy(from, host.DataFolder(), fs::copy_options::recursive);
  }
};

TEST_F(DataFolderTest, AnyFileDamagedOrReplacedLetsTheGameStartWithItsProgress) {
  // The coins and the level won make the saved progress differ from a new profile's, so that
  // losing it would show.
  StartOnMap(6, [](UserProfile& profile) { profile.Coin = 321; });
  OpenQuestion(LevelScript::Road().at(5));
  ASSERT_TRUE(PlaySolution());
  WaitFor(GameState::LevelUp);
  const Progress saved = Read();
  host.Shutdown();
  // Lies beside the data folder, not in it, so that neither Files nor Restore touches it.
  const fs::path pristine = host.DataFolder().string() + ".pristine";
  fs::copy(host.DataFolder(), pristine, fs::copy_options::recursive);

  const fs::path outside = host.DataFolder().parent_path() / "outside";
  const std::vector<fs::path> files = Files();
  // With no files the loops below would pass without testing anything.
  ASSERT_GE(files.size(), 8u);
  for (const fs::path& file : files) {
    const std::string whole = *ReadFileWhole(host.DataFolder() / file);
    std::string flipped = whole;
    // Flips one bit in every eighth byte and leaves the length as it was.
    for (size_t at = 0; at < flipped.size(); at += 8) flipped[at] ^= 0x10;
    const std::pair<const char*, std::optional<std::string>> damages[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"emptied", ""},
        {"noisy", Noise(whole.size())},
        {"with bits flipped", flipped},
        {"mistyped", WithWrongTypes(whole)},
    };
    for (const auto& [damage, bytes] : damages) {
      // WithWrongTypes gives nothing for a file that holds no JSON.
      if (!bytes) continue;
      SCOPED_TRACE(file.string() + " " + damage);
      Restore(pristine);
      WriteFileWhole(host.DataFolder() / file, *bytes);
      EXPECT_NO_THROW(Start());
      EXPECT_EQ(Scene::Name(), AppConstants::MainScene);
      EXPECT_THAT(host.faults, testing::IsEmpty());
      // The progress is in this file, so it cannot be expected back here; its damaged bytes must
      // be kept instead.
      if (file == AppConstants::LocalFileUserProfile) {
        // What cannot be read is set aside whole, never written over.
        EXPECT_EQ(ReadFileWhole(host.DataFolder() / (file.string() + ".damaged")), *bytes);
      } else {
        // Damage to any other file must not cost progress.
        EXPECT_EQ(Read(), saved);
      }
      host.Shutdown();
      // Otherwise the faults of one case would be counted against the next.
      host.faults.clear();
    }

    // Things that a plain open and read would not get through: a pipe without a writer blocks,
    // /dev/zero never ends, and a link to itself cannot be resolved.
    const std::pair<const char*, Obstacle> obstacles[] = {
        {"a folder", [](const fs::path& place) { WriteFileWhole(place / "inside", "bytes"); }},
        {"a pipe", [](const fs::path& place) { mkfifo(place.c_str(), 0600); }},
        {"a link to an endless file", [](const fs::path& place) { fs::create_symlink("/dev/zero", place); }},
        {"a link in a loop", [](const fs::path& place) { fs::create_symlink(place.filename(), place); }},
        {"a link out of the folder",
         [&](const fs::path& place) {
           // The target holds the file's own good bytes, which must still be there after the run.
           WriteFileWhole(outside, whole);
           fs::create_symlink(outside, place);
         }},
        {"too large",
         [](const fs::path& place) {
           WriteFileWhole(place, "");
           // Growing an empty file passes the limit by one byte without writing all that data.
           fs::resize_file(place, MaxFileBytes + 1);
         }},
    };
    for (const auto& [obstacle, make] : obstacles) {
      SCOPED_TRACE(file.string() + " replaced by " + obstacle);
      Restore(pristine);
      const fs::path place = host.DataFolder() / file;
      fs::remove(place);
      make(place);
      // symlink_status does not follow links, so a link counts as a link, whatever it points to.
      // The kind is noted before the start, to be compared with what was set aside.
      const fs::file_type kind = fs::symlink_status(place).type();
      EXPECT_NO_THROW(Start());
      EXPECT_EQ(Scene::Name(), AppConstants::MainScene);
      EXPECT_THAT(host.faults, testing::IsEmpty());
      if (file == AppConstants::LocalFileUserProfile) {
        EXPECT_EQ(fs::symlink_status(place.string() + ".damaged").type(), kind);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(place))) << "a new profile is saved in its place";
      } else {
        EXPECT_EQ(Read(), saved);
      }
      if (fs::exists(outside)) {
        EXPECT_EQ(ReadFileWhole(outside), whole);
      }
      host.Shutdown();
      host.faults.clear();
      // Removed, so that the check above only applies to the case that made it.
      fs::remove(outside);
    }
  }
  fs::remove_all(pristine);
}

TEST_F(DataFolderTest, AFolderThatLinksOutIsNeitherReadNorWrittenNorRearranged) {
  // A first run fills the data folder, so that there is a languages folder to move out.
  Start();
  host.Shutdown();
  const fs::path languages = host.DataFolder() / AppConstants::FolderLanguages,
                 outside = host.DataFolder().parent_path() / "elsewhere";
  fs::rename(languages, outside);
  WriteFileWhole(outside / "ChineseSimplified.txt", "InfoCardOwlName,旧\n");
  fs::create_directory_symlink(outside, languages);
  // Names and bytes, sorted, so that a file added, removed, renamed or changed makes the lists
  // differ.
  const auto contents = [&] {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(outside))
      files.emplace_back(entry.path().filename(), *ReadFileWhole(entry.path()));
    std::ranges::sort(files);
    return files;
  };
  const auto kept = contents();
  Start();
  EXPECT_EQ(Scene::Name(), AppConstants::MainScene);
  EXPECT_EQ(contents(), kept);
}

/// While it exists, no file of the process can grow: as if the disk were full.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &m_before);
    // Only the soft limit drops to zero. The hard one stays, since a process without privileges
    // could not raise it again.
    const rlimit full{0, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    // By default this signal ends the process. While it is ignored, the write fails with EFBIG
    // instead, whose text is the "File too large" that a test looks for in the log.
    m_signal = signal(SIGXFSZ, SIG_IGN);
  }
  // Being a destructor, this also runs when a failed ASSERT leaves the test early.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_before);
    signal(SIGXFSZ, m_signal);
  }

 private:
  rlimit m_before{};
  sighandler_t m_signal;
};

TEST_F(DataFolderTest, OnAFullDiskTheGameSaysWhyAndPlaysOnWithTheOldProfileWhole) {
  StartOnMap(6);
  const std::optional<std::string> stored =
      ReadFileWhole(host.DataFolder() / AppConstants::LocalFileUserProfile);
  {
    const FullDisk full;
    OpenQuestion(LevelScript::Road().at(5));
    ASSERT_TRUE(PlaySolution());
    WaitFor(GameState::LevelUp);
    // Still under the limit, so the game also has to start while it cannot save.
    Relaunch();
    ASSERT_NO_THROW(WaitFor(GameState::Map));
    EXPECT_TRUE(host.Logged("File too large"));
    // The same bytes as before: a failed save must not have cut the old file short.
    EXPECT_EQ(ReadFileWhole(host.DataFolder() / AppConstants::LocalFileUserProfile), stored);
  }
  // The win on the full disk was not kept, so the same level is played again and leads from 6 to
  // 7.
  OpenQuestion(LevelScript::Road().at(5));
  ASSERT_TRUE(PlaySolution());
  WaitFor(GameState::LevelUp);
  EXPECT_EQ(Profile().LevelIndex, 7);
}

TEST(Driver, ReportsASaveThatFailedAsAProblem) {
  Commands::Trial game({});
  {
    // The limit covers the start alone. GoogleTest captures the output in a temporary file, which
    // has to be able to grow.
    const FullDisk full;
    game.Start();
  }
  testing::internal::CaptureStdout();
  EXPECT_FALSE(game.Report({}));
  const nlohmann::json line = nlohmann::json::parse(testing::internal::GetCapturedStdout());
  EXPECT_GE(line["errors"], 1);
  EXPECT_THAT(line["problems"].dump(), testing::HasSubstr("The profile was not saved: "));
}

TEST(Driver, StaysOutOfAFolderThatTheGameHolds) {
  const TemporaryFolder home;
  // The test holds the lock in the game's place, on the folder below the home that the driver is
  // given.
  const FolderLock game(home.Path() / "mindloft");
  try {
    Playtest driver({.data = home.Path()});
    // Reached only if the constructor did not throw. The exception is caught by hand so that its
    // message can be checked.
    ADD_FAILURE() << "the driver shares the folder";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("already running"));
  }
}

}  // namespace
}  // namespace mindloft
