/*
 * Drives the file helpers inside the scripted host's data folder, mostly by writing bytes one way
 * and reading them back another. Literal byte strings and digests pin the record framing, the
 * encryption and the text encodings, which a plain round trip would leave free to change. Failure
 * takes three shapes that callers must tell apart: an exception, std::nullopt and an empty string.
 * The last test sets the flags of the database types by hand and watches when received data is
 * taken over.
 */
#include "engine/platform/files.h"
#include "app/content_records.h"
#include "app/files/app_utilities.h"
#include "app/files/encryption_helper.h"
#include "app/files/file_utilities.h"
#include "app/files/local_database.h"
#include "app/user_profile.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

namespace fs = std::filesystem;
using namespace FileUtilities;
using namespace std::string_literals;
using Files = EngineTest;

TEST_F(Files, ARecordFileHasExactBytes) {
  EXPECT_EQ(DeserializeObjectFromFile("a.dat"), std::nullopt);
  SerializeObjectToFile("abc", "a.dat");
  // The s suffix keeps the zero bytes; as a plain literal this text would end before its first
  // byte.
  EXPECT_EQ(LoadFile("a.dat"), "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\3abc\x0B"s);
  // The length is stored seven bits to a byte, lowest first, with the top bit set while more
  // follow: 200 is 72 + 1 * 128, hence C8 01.
  for (const auto& [length, prefix] :
       {std::pair{127, "\x7F"}, {128, "\x80\1"}, {200, "\xC8\1"}, {16384, "\x80\x80\1"}}) {
    const std::string text(length, 'x');
    SerializeObjectToFile(text, "a.dat");
    EXPECT_EQ(LoadFile("a.dat")->substr(22), prefix + text + '\x0B');
    EXPECT_EQ(DeserializeObjectFromFile("a.dat"), text);
  }
  SaveFile("junk", "a.dat");
  EXPECT_THROW(DeserializeObjectFromFile("a.dat"), std::runtime_error);
  EXPECT_TRUE(host.Logged("ex == "));
}

TEST(SeedFiles, KeepTheirJsonWholeAndAFailedFetchWritesNothing) {
  const TemporaryFolder content;
  fs::copy(ScriptedHost().ContentFolder() / "settings.yaml", content.Path());
  Playtest game({.content = content.Path()});
  game.Launch("");
  // What stands before the first brace or after the last is dropped, be it a byte order mark, a
  // newline or other text.
  for (const char* shipped : {"\xEF\xBB\xBF{\"a\":1}\n", "{\"a\":1}", "x {\"a\":1};"}) {
    WriteFileWhole(GetPackagedPath("a.dat"), shipped);
    ReadAndWriteFile("a.dat");
    EXPECT_EQ(DeserializeObjectFromFile("a.dat"), "{\"a\":1}");
  }
  WriteFileWhole(GetPackagedPath("b.dat"), "no object");
  EXPECT_THROW(ReadAndWriteFile("b.dat"), std::runtime_error);
  // Both variants return the target's name even when the source is missing, so the result says
  // nothing about success; the absent file does.
  for (const auto copy : {CopyFileFromStreamingAsset, CopyFileFromStreamingAssetAndroid}) {
    EXPECT_EQ(copy(GetPackagedPath("missing.png"), "b.dat", false), "b.dat");
    EXPECT_FALSE(IsFileExist("b.dat"));
  }
  // Neither file is missing here: the source was written above and a.dat is left from the loop.
  EXPECT_THROW(CopyFile(GetPackagedPath("b.dat"), "a.dat", false), std::runtime_error);
}

TEST_F(Files, PicturesLoadFromTheDataFolderOnly) {
  const std::string png = Texture(3, 2).EncodePng();
  const TemporaryFolder outside;
  SaveFile(png, outside.Path() / "secret.png", true);
  SaveFile(png, "CrossPromo/a.png");
  SaveFile("junk", "CrossPromo/junk.png");
  EXPECT_EQ(GetCacheSprite("/CrossPromo/a.png").Size(), Vec2(3, 2));

  const std::string absolute = outside.Path() / "secret.png",
                    climbing = fs::relative(absolute, host.DataFolder());
  // One leading slash is accepted above, so the absolute path is also tried with a second slash,
  // which would survive the removal of one.
  for (const std::string& name : {climbing, "CrossPromo/../" + climbing, absolute, '/' + absolute,
                                  "CrossPromo"s, "CrossPromo/junk.png"s}) {
    EXPECT_FALSE(GetCacheSprite(name)) << name;
    EXPECT_FALSE(AppUtilities::Instance().GetTexture(name)) << name;
    EXPECT_TRUE(host.Logged("Image URL: " + name));
  }
  EXPECT_THROW(SaveFile("x", climbing), std::invalid_argument);

  // A weak pointer doesn't keep the texture alive, so it shows who does: AppUtilities holds the
  // latest one, and loading even the same name again releases the one before.
  const std::weak_ptr<Texture> first = AppUtilities::Instance().GetTexture("CrossPromo/a.png");
  EXPECT_FALSE(first.expired());
  AppUtilities::Instance().GetTexture("CrossPromo/a.png");
  EXPECT_TRUE(first.expired());
}

TEST_F(Files, EncryptionAgreesWithOtherPrograms) {
  const std::string known = "\x8d\x55\xc3\xb9\x58\xfd\x75\x92\x5d\xf4\x9c\x81\x9d\x91\x75\x1f";
  EXPECT_EQ(EncryptionHelper::Encrypt("owl 猫🦉", "pässword", "salt"), known);
  EXPECT_EQ(EncryptionHelper::Decrypt(known, "pässword", "salt"), "owl 猫🦉");
  // Fifteen bytes can't be decrypted and give an empty text, while a salt of three characters
  // makes Encrypt return std::nullopt.
  EXPECT_EQ(EncryptionHelper::Decrypt(known.substr(1), "pässword", "salt"), "");
  EXPECT_EQ(EncryptionHelper::Encrypt("owl", "pässword", "sal"), std::nullopt);
}

TEST_F(Files, PasswordFilesAreBase64AndNeedTheirPassword) {
  for (const std::string& text : {"one"s, "two blocks"s, "three blocks of it"s}) {
    SaveFileWithPassword(text, "a.txt", "right");
    EXPECT_THAT(*LoadFile("a.txt"), testing::MatchesRegex("[A-Za-z0-9+/]+=*"));
    EXPECT_EQ(LoadFileWithPassword("a.txt", "right"), text);
  }
  const Level level{3, 7};
  SerializeObjectToFile(&level, "a.json", "right");
  EXPECT_EQ(DeserializeObjectFromFile<Level>("a.json", "right"), level);
  // With a password, a file that can't be read gives std::nullopt and a log line, unlike the
  // record without one, which throws.
  EXPECT_EQ(DeserializeObjectFromFile<Level>("a.json", "wrong"), std::nullopt);
  EXPECT_TRUE(host.Logged("Can't decrypt file a.json"));
  const DownloadedAssetDatabase assets{
      {{"https://example.org/a.png",
        {.url = "https://example.org/a.png", .localPath = "/data/a.png", .version = 3,
         .dateCreated = *DateTime::Parse("2026-03-09T14:05:00.25Z")}}}};
  SerializeObjectToFile(&assets, "assets.json", "right");
  EXPECT_EQ(ToJson(*DeserializeObjectFromFile<DownloadedAssetDatabase>("assets.json", "right")), ToJson(assets));
  for (const char* damaged : {"", "==", "not Base64!"}) {
    SaveFile(damaged, "a.json");
    EXPECT_EQ(DeserializeObjectFromFile<Level>("a.json", "right"), std::nullopt);
  }
}

TEST_F(Files, TextsNamesAndDigests) {
  // The same two letters as plain UTF-8, UTF-8 with a mark, and UTF-16 in both byte orders. The
  // literals are split because a hex escape would swallow the following a as another digit.
  for (const std::string& bytes : {"aé"s,
                                   "\xEF\xBB\xBF"
                                   "aé"s,
                                   "\xFF\xFE"
                                   "a\0\xE9\0"s,
                                   "\xFE\xFF\0a\0\xE9"s}) {
    SaveFile(bytes, "a.txt");
    EXPECT_EQ(LoadFileContent("a.txt"), "aé");
  }
  SaveFile("a?", "a.txt");
  // CreateMD5 below gives the same digest for "aé" as this file holding "a?" has, in capitals: the
  // é is replaced by a question mark before hashing.
  EXPECT_EQ(Md5("a.txt"), "771d1f0f5e79495265522d3392ffbadb");
  EXPECT_EQ(CreateMD5("aé"), "771D1F0F5E79495265522D3392FFBADB");
  DeleteFile("a.txt");
  EXPECT_EQ(Md5("a.txt"), "");
  EXPECT_EQ(LoadFileContent("a.txt"), "");
  EXPECT_EQ(LoadFileContent(""), std::nullopt);
  // Accents are stripped, the double slash becomes one underscore and the final "/.." another,
  // while the dot inside a.b stays.
  EXPECT_EQ(SanitizeFileName("đẶ//a.b/.."), "dA_a.b_");
  EXPECT_EQ(SanitizeFileName(".."), "_");
}

TEST_F(Files, FoldersAreCopiedEvenWhenEmpty) {
  for (const char* name : {"from/a.txt", "from/a.meta", "from/inner/b.txt"}) SaveFile("x", name);
  Mkdir("empty");
  CopyFilesRecursively(GetWritablePath("from"), GetWritablePath("deep"));
  std::vector<int> progress;
  for (const char* source : {"from", "empty"}) {
    RunDetached(CopyFiles(GetWritablePath(source), GetWritablePath("flat"),
                          [&](int done) { progress.push_back(done); }));
  }
  // CopyFiles runs as a routine and needs frames to finish. It reports 100 for an empty folder
  // too, so a caller waiting for that number isn't left hanging.
  Frames(3);
  EXPECT_THAT(progress, testing::ElementsAre(100, 100));
  for (const char* name : {"deep/a.txt", "deep/inner/b.txt", "flat/a.txt"})
    EXPECT_TRUE(IsFileExist(name)) << name;
  for (const char* name : {"deep/a.meta", "flat/a.meta", "flat/inner/b.txt"})
    EXPECT_FALSE(IsFileExist(name)) << name;
}

TEST_F(Files, ReceivedChangesWaitUntilTheyAreApplied) {
  DBTable<int> table;
  for (const char* key : {"renewed", "changed"}) {
    table.Add(key, 1);
    table.Entry(key)->isDirty = false;
  }
  EXPECT_THROW(table.Add("changed", 2), std::invalid_argument);
  table.deletedEntries = {"renewed", "absent"};
  // Deletions come before additions: "renewed" is removed and added afresh, which marks it dirty,
  // while "changed" is overwritten in place and stays clean. In the other order "renewed" would be
  // gone. The unknown key "absent" does no harm.
  table.newData = {{"renewed", 2}, {"changed", 3}};
  table.ApplyRemoteChanges();
  EXPECT_EQ(table.Entry("changed")->data, 1);
  table.areChangesPending = true;
  table.ApplyRemoteChanges();
  EXPECT_TRUE(table.Entry("renewed")->isDirty);
  EXPECT_FALSE(table.Entry("changed")->isDirty);
  EXPECT_EQ(table.Entry("changed")->data, 3);

  DBStruct<int> record;
  const RoutineHandle waiting = RunDetached(record.WaitForDBLoad());
  Frames(3);
  EXPECT_TRUE(waiting.IsRunning());
  record.areChangesPending = true;
  Frames(3);
  EXPECT_FALSE(waiting.IsRunning());
}

}  // namespace
}  // namespace mindloft
