#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/files/json_record.h"
#include "engine/render/sprite.h"

/// The game's files. A name is relative to the data folder unless a flag says that it is absolute, and one
/// that would lead out of the folder is refused. Bytes are held in strings. Every write replaces its file
/// whole or not at all; errors are thrown, unless a comment says otherwise.
namespace mindloft::FileUtilities {

// Plain files. An empty name does nothing and gives nothing.

std::string GetWritablePath(const std::string& relativeFilePath);
/// Makes the file's folder if need be, and gives the full path.
std::optional<std::string> SaveFile(std::string_view bytes, const std::string& filePath,
                                    bool isAbsolutePath = false);
/// None when the file is missing. Throws a `DamagedFile` for what is not a plain file of a fair size, or
/// for a link that leads out of the folder.
std::optional<std::string> LoadFile(const std::string& filePath, bool isAbsolutePath = false);
/// The text as UTF-8, whatever its byte-order mark says it is; empty when it is missing or unreadable.
std::optional<std::string> LoadFileContent(const std::string& filePath, bool isAbsolutePath = false);
/// Whether a plain file is there, by no link that leads out of the folder.
bool IsFileExist(const std::string& filePath, bool isAbsolutePath = false);
/// A failure is only logged.
void DeleteFile(const std::string& filePath, bool isAbsolutePath = false);
void Mkdir(const std::string& folder);
/// The digest in lower-case hexadecimal; empty when the file is missing.
std::string Md5(const std::string& path);

// Record files: one JSON text in a binary object stream.

void SerializeObjectToFile(std::string_view fileContent, const std::string& fileName);
/// None when the file is missing. A damaged one is logged, and throws.
std::optional<std::string> DeserializeObjectFromFile(const std::string& fileName);
/// The record in such a file; none when it is missing or holds an empty text.
template <class Record>
std::optional<Record> ReadRecord(const std::string& fileName) {
  return FromJson<Record>(DeserializeObjectFromFile(fileName).value_or(""));
}
/// Renames what stands in a file's place, so that nothing is lost when a fresh one is written, and logs
/// `why`.
void SetAsideDamaged(const std::string& fileName, std::string_view why = {});
/// The same record, but none for a damaged file, which is set aside.
template <class Record>
std::optional<Record> ReadRecordOrSetAside(const std::string& fileName) {
  try {
    return ReadRecord<Record>(fileName);
  } catch (const std::exception& error) {
    SetAsideDamaged(fileName, error.what());
    return std::nullopt;
  }
}

// Seeding: copies of packaged files.

/// The folder of the packaged content that holds the seed files.
inline constexpr char SeedFolder[] = "seed";
/// The full path of a seed file.
std::string GetPackagedPath(const std::string& fileName);
/// Stores a seed file's JSON as the record file of the same name.
void ReadAndWriteFile(const std::string& fileName);
/// Copies a seed file's text to the same name.
void ReadAndWriteFile2(const std::string& fileName);
inline void WriteTxtFile(const std::string& fileName) { ReadAndWriteFile2(fileName); }
/// Copies the text of each language in the stored language list.
void ReadAndWriteLanguageTextFiles();
/// Copies the file at the full path `from`, and gives the name used. A failed copy is only logged.
std::string CopyFileFromStreamingAsset(const std::string& from, const std::string& to,
                                       bool generateRandomName);
/// The same, but never under a random name.
std::string CopyFileFromStreamingAssetAndroid(const std::string& from, const std::string& to,
                                              bool generateRandomName);

// Pictures, from PNG or JPEG files. They are empty, after a log line, when there is no such picture.

/// The picture keeps its own size, whatever size is asked for.
Sprite GetCacheSprite(const std::string& url, int textureWidth = 4, int textureHeight = 4);
std::shared_ptr<Texture> GetTexture(const std::string& url);

// Text and JSON files, encrypted unless the password is empty.

std::optional<std::string> SaveFileWithPassword(std::string_view content, const std::string& filePath,
                                                const std::string& password, bool isAbsolutePath = false);
/// None when the file is missing or cannot be decrypted.
std::optional<std::string> LoadFileWithPassword(const std::string& filePath, const std::string& password,
                                                bool isAbsolutePath = false);
/// The same, but logs why there is none.
std::optional<std::string> LoadJsonText(const std::string& fileName, const std::string& password,
                                        bool isAbsolutePath);
void WarnOfEmptyText();

/// Writes nothing when `data` is null.
template <class Record>
void SerializeObjectToFile(const Record* data, const std::string& fileName, const std::string& password,
                           bool isAbsoluteFilePath = false) {
  if (data) SaveFileWithPassword(ToJson(*data), fileName, password, isAbsoluteFilePath);
}
template <class Record>
std::optional<Record> DeserializeObjectFromText(std::string_view text) {
  if (text.empty()) WarnOfEmptyText();
  return FromJson<Record>(text);
}
template <class Record>
std::optional<Record> DeserializeObjectFromFile(const std::string& fileName, const std::string& password,
                                                bool isAbsolutePath = false) {
  const std::optional<std::string> text = LoadJsonText(fileName, password, isAbsolutePath);
  return text ? DeserializeObjectFromText<Record>(*text) : std::nullopt;
}
/// A text file's lines, joined without their breaks; none when it is missing.
std::optional<std::string> DeserializeObjectFromJson(const std::string& fileName);

// Copies and names. Folders are copied without their ".meta" files.

/// Copies the file at the full path `from`, and gives the name used. That name must be free.
std::string CopyFile(const std::string& from, const std::string& to, bool generateRandomName);
void CopyFilesRecursively(const std::filesystem::path& source, const std::filesystem::path& target);
/// Copies one file a frame, without subfolders, then reports 100 percent.
Routine CopyFiles(std::filesystem::path source, std::filesystem::path target,
                  std::function<void(int)> progressCallback);
/// The digest of a text in upper-case hexadecimal.
std::string CreateMD5(std::string_view input);
/// Replaces by "_" what a file's name cannot hold, and removes Vietnamese accents.
std::string SanitizeFileName(std::string_view fileName);

}  // namespace mindloft::FileUtilities
