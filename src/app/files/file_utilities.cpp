/*
 * Maps names to paths in the data folder and moves whole files in and out of it. Saves resolve
 * their path in TargetPath and end in WriteFileWhole, while loads go through LoadFile, which
 * confines the read to the folder given by HomeOf. Record streams, password encryption, text
 * decoding and pictures are layers over those two paths. Seeding and copying read their source by
 * its full path with ReadBytes, which throws where LoadFile would give none.
 */
#include "app/files/file_utilities.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "app/app_constants.h"
#include "app/content_records.h"
#include "app/files/encryption_helper.h"
#include "app/files/record_stream.h"
#include "app/util/string_extensions.h"
#include "engine/content/template.h"
#include "engine/core/random.h"
#include "engine/host.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"

namespace mindloft::FileUtilities {
namespace {

namespace fs = std::filesystem;

/// Part of the stored form of password files, and no secret.
constexpr std::string_view Salt = "Mindloft.Files";

// Whole parts are compared, so "a..b" passes, while "a/../b" is refused even though it would end
// up inside. A zero character is refused because system calls would end the path there.
bool LeavesFolder(const std::string& name) {
  return name.find('\0') != name.npos || std::ranges::count(StringExtensions::Split(name, '/'), "..") > 0;
}

std::string FullPath(const std::string& filePath, bool isAbsolutePath) {
  return isAbsolutePath ? filePath : GetWritablePath(filePath);
}

/// The folder that a file's links may not lead out of.
fs::path HomeOf(bool isAbsolutePath) { return isAbsolutePath ? "/" : Host::Current().DataFolder(); }

/// The full path of a file to be written, whose folder must not lead out of the data folder.
std::string TargetPath(const std::string& filePath, bool isAbsolutePath) {
  // FullPath has already refused a bad name by throwing. The check below is for links, which the
  // name alone cannot show; it looks at the parent because the file itself may not exist yet.
  const std::string path = FullPath(filePath, isAbsolutePath);
  if (!isAbsolutePath && !IsWithin(fs::path(path).parent_path(), HomeOf(false)))
    throw std::invalid_argument("The folder leads out of the data folder: " + filePath);
  return path;
}

std::string ReadBytes(const fs::path& file) {
  std::optional<std::string> bytes = ReadFileWhole(file);
  if (!bytes) throw std::runtime_error("Could not read " + file.string());
  return std::move(*bytes);
}

// A byte-order mark picks the decoder and is dropped: FF FE 41 00 gives "A". Without a mark the
// bytes are taken as UTF-8 and returned unchanged.
std::string DecodeText(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE"))
    return StringExtensions::FromUtf16Bytes(bytes.substr(2), std::endian::little);
  if (bytes.starts_with("\xFE\xFF"))
    return StringExtensions::FromUtf16Bytes(bytes.substr(2), std::endian::big);
  return std::string(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

/// Runs `work`, and only logs its failure.
void Attempt(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::Info(error.what());
  }
}

// A random name keeps its stem and extension: "pic.png" becomes "pic", four random numbers of at
// least eight hexadecimal digits each, then ".png".
std::string DestinationName(std::string name, bool random) {
  if (!random) return name;
  const std::string extension = fs::path(name).extension();
  // Without this check the loop below would never end, since an empty text is found at every
  // position.
  if (extension.empty()) throw std::invalid_argument("A random name needs an extension: " + name);
  // Each occurrence goes, so "a.png.png" is cut to "a" before the digits are added.
  for (size_t at = 0; (at = name.find(extension, at)) != name.npos;) name.erase(at, extension.size());
  for (int word = 0; word < 4; ++word) name += fmt::format("{:08x}", Random::Shared().Next());
  return name + extension;
}

std::string ToBase64(std::string_view bytes) {
  // Every 3 bytes, or part of 3, become 4 characters, and one more place is for the zero that
  // EVP_EncodeBlock writes at the end. For 4 bytes that is 9 places, cut to 8 by the resize.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
  return text;
}

/// Empty for a text that is not Base64.
std::string FromBase64(std::string_view text) {
  // The padding is counted from the end of the text below, so trailing white space has to go
  // first.
  text = StringExtensions::Trim(text);
  std::string bytes(text.size(), '\0');
  const int padded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(text.data()), text.size());
  // EVP_DecodeBlock counts padding as decoded bytes: "QQ==" gives 3, less one for each "=", which
  // leaves 1. It gives -1 for malformed text, which becomes a length of 0.
  bytes.resize(std::max(0, padded - text.ends_with('=') - text.ends_with("==")));
  return bytes;
}

/// `url` is the name as the caller gave it, for the log.
std::shared_ptr<Texture> DecodePicture(const std::string& name, const std::string& url) {
  if (name.empty()) return nullptr;
  std::optional<std::string> bytes;
  // LoadFile throws for a damaged file. Catching that here makes it end like a missing one, in a
  // null texture and the log line below.
  Attempt([&] { bytes = LoadFile(name); });
  std::shared_ptr<Texture> texture = bytes ? Texture::Decode(*bytes) : nullptr;
  if (!texture) Log::Info("Image URL: " + url);
  return texture;
}

// The list is complete before the first copy is made, so files written during the copying cannot
// disturb the walk through the folder.
std::vector<fs::path> FilesToCopy(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() != ".meta") files.push_back(entry);
  }
  return files;
}

// Holds the whole file in memory, and replaces a file of the same name in `folder`.
void CopyInto(const fs::path& folder, const fs::path& file) {
  WriteFileWhole(folder / file.filename(), ReadBytes(file));
}

}  // namespace

std::string GetWritablePath(const std::string& relativeFilePath) {
  if (LeavesFolder(relativeFilePath))
    throw std::invalid_argument("The name leads out of the data folder: " + relativeFilePath);
  return Host::Current().DataFolder().string() + '/' + relativeFilePath;
}

std::optional<std::string> SaveFile(std::string_view bytes, const std::string& filePath,
                                    bool isAbsolutePath) {
  if (filePath.empty()) return std::nullopt;
  const std::string path = TargetPath(filePath, isAbsolutePath);
  WriteFileWhole(path, bytes);
  return path;
}

std::optional<std::string> LoadFile(const std::string& filePath, bool isAbsolutePath) {
  // Tested before FullPath, which would throw for such a name; here it counts as a missing file.
  if (filePath.empty() || (!isAbsolutePath && LeavesFolder(filePath))) return std::nullopt;
  return ReadOwnFile(FullPath(filePath, isAbsolutePath), HomeOf(isAbsolutePath));
}

std::optional<std::string> LoadFileContent(const std::string& filePath, bool isAbsolutePath) {
  if (filePath.empty()) return std::nullopt;
  std::string text;
  // A missing, refused or unreadable file leaves `text` empty, so none is returned for an empty
  // name alone.
  Attempt([&] { text = DecodeText(LoadFile(filePath, isAbsolutePath).value_or("")); });
  return text;
}

bool IsFileExist(const std::string& filePath, bool isAbsolutePath) {
  if (filePath.empty() || (!isAbsolutePath && LeavesFolder(filePath))) return false;
  // With an error code, is_regular_file reports a path it cannot examine as false and does not
  // throw.
  std::error_code unreachable;
  const std::string path = FullPath(filePath, isAbsolutePath);
  return fs::is_regular_file(path, unreachable) && IsWithin(path, HomeOf(isAbsolutePath));
}

void DeleteFile(const std::string& filePath, bool isAbsolutePath) {
  // The existence check keeps folders, and files reached through a link out of the data folder,
  // from being removed.
  if (IsFileExist(filePath, isAbsolutePath)) Attempt([&] { fs::remove(FullPath(filePath, isAbsolutePath)); });
}

void Mkdir(const std::string& folder) {
  if (!folder.empty()) fs::create_directories(GetWritablePath(folder));
}

std::string Md5(const std::string& path) {
  // The digest covers the stored bytes, with any byte-order mark. A damaged file still throws.
  const std::optional<std::string> bytes = LoadFile(path);
  return bytes ? StringExtensions::Md5Hex(*bytes) : "";
}

void SerializeObjectToFile(std::string_view fileContent, const std::string& fileName) {
  WriteFileWhole(TargetPath(fileName, false), RecordStream::Wrap(fileContent));
}

std::optional<std::string> DeserializeObjectFromFile(const std::string& fileName) {
  try {
    const std::optional<std::string> bytes = LoadFile(fileName);
    return bytes ? std::optional(RecordStream::Unwrap(*bytes)) : std::nullopt;
  } catch (const std::exception& error) {
    Log::Warning(std::string("ex == ") + error.what());
    // Thrown on so that ReadRecordOrSetAside can catch it and move the file out of the way.
    throw;
  }
}

void SetAsideDamaged(const std::string& fileName, std::string_view why) {
  if (!why.empty()) Log::Warning(why);
  const fs::path path = GetWritablePath(fileName);
  // Through a folder that links out, the rename would move another's file.
  if (IsWithin(path.parent_path(), HomeOf(false))) SetAside(path);
}

std::string GetPackagedPath(const std::string& fileName) {
  return Content::Path(SeedFolder).string() + '/' + fileName;
}

void ReadAndWriteFile(const std::string& fileName) {
  std::string text = DecodeText(ReadBytes(GetPackagedPath(fileName)));
  // Drops whatever stands before the first brace. With no brace, find gives npos and the whole
  // text is erased, which the next line reports.
  text.erase(0, text.find('{'));
  if (text.empty()) throw std::runtime_error("No JSON object in the packaged " + fileName);
  // Takes off one character at most, such as a final line break.
  if (!text.ends_with('}')) text.pop_back();
  SerializeObjectToFile(text, fileName);
}

void ReadAndWriteFile2(const std::string& fileName) {
  // The copy is UTF-8 without a byte-order mark, whatever encoding the seed file has.
  SaveFile(DecodeText(ReadBytes(GetPackagedPath(fileName))), fileName);
}

void ReadAndWriteLanguageTextFiles() {
  // A missing or damaged list counts as an empty one, so nothing is copied. A language whose seed
  // file cannot be read throws, and those after it are not copied.
  const LanguageList list =
      ReadRecordOrSetAside<LanguageList>(AppConstants::LocalFileLanguages).value_or(LanguageList{});
  for (const Language& language : list.Languages) {
    WriteTxtFile(fmt::format("{}/{}.txt", AppConstants::FolderLanguages, language.Name));
  }
}

std::string CopyFileFromStreamingAsset(const std::string& from, const std::string& to,
                                       bool generateRandomName) {
  if (from.empty()) return from;
  const std::string name = DestinationName(to, generateRandomName);
  // The name is returned even if this fails, so it does not prove that the file is there. A random
  // name without an extension throws earlier, outside the Attempt.
  Attempt([&] { SaveFile(ReadBytes(from), name); });
  return name;
}

std::string CopyFileFromStreamingAssetAndroid(const std::string& from, const std::string& to,
                                              bool /*generateRandomName*/) {
  return CopyFileFromStreamingAsset(from, to, false);
}

Sprite GetCacheSprite(const std::string& url, int /*textureWidth*/, int /*textureHeight*/) {
  // One leading slash is dropped, so "/a.png" is looked up as "a.png"; GetTexture does not do
  // this. The log still shows the name as given.
  return Sprite(DecodePicture(url.starts_with('/') ? url.substr(1) : url, url));
}

std::shared_ptr<Texture> GetTexture(const std::string& url) { return DecodePicture(url, url); }

std::optional<std::string> SaveFileWithPassword(std::string_view content, const std::string& filePath,
                                                const std::string& password, bool isAbsolutePath) {
  // With no password the content is stored as it stands, without Base64, and LoadFileWithPassword
  // returns it in the same way.
  if (password.empty()) return SaveFile(content, filePath, isAbsolutePath);
  const std::optional<std::string> encrypted = EncryptionHelper::Encrypt(content, password, Salt);
  // Throwing here keeps a failed encryption from replacing the stored file.
  if (!encrypted) throw std::runtime_error("Could not encrypt " + filePath);
  return SaveFile(ToBase64(*encrypted), filePath, isAbsolutePath);
}

std::optional<std::string> LoadFileWithPassword(const std::string& filePath, const std::string& password,
                                                bool isAbsolutePath) {
  const std::optional<std::string> stored = LoadFile(filePath, isAbsolutePath);
  if (!stored || password.empty()) return stored;
  const std::string text = EncryptionHelper::Decrypt(FromBase64(*stored), password, Salt);
  // Decrypt gives an empty text for a failure, so an encrypted empty text also comes back as none.
  return text.empty() ? std::nullopt : std::optional(text);
}

std::optional<std::string> LoadJsonText(const std::string& fileName, const std::string& password,
                                        bool isAbsolutePath) {
  // Looking for the file first lets the log tell a missing file from one that will not decrypt, as
  // LoadFileWithPassword gives none for both.
  if (!IsFileExist(fileName, isAbsolutePath)) {
    Log::Info(fileName + " not exist, returning null");
    return std::nullopt;
  }
  const std::optional<std::string> text = LoadFileWithPassword(fileName, password, isAbsolutePath);
  if (!text) Log::Warning("Can't decrypt file " + fileName);
  return text;
}

void WarnOfEmptyText() { Log::Warning("Trying to de-serialize object from empty text T_T, wtf man?"); }

std::optional<std::string> DeserializeObjectFromJson(const std::string& fileName) {
  const std::optional<std::string> bytes = LoadFile(fileName);
  if (!bytes) return std::nullopt;
  // Decoding comes before the breaks are removed, because in UTF-16 a break is two bytes and
  // dropping one of them would shift all that follows.
  std::string text = DecodeText(*bytes);
  // Nothing takes the place of a break, so "a" and "b" on two lines become "ab".
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  Log::Info(GetWritablePath(fileName) + ": " + text);
  return text;
}

std::string CopyFile(const std::string& from, const std::string& to, bool generateRandomName) {
  const std::string name = DestinationName(to, generateRandomName);
  // Tested on the final name, so a random one must be free too. Unlike CopyFileFromStreamingAsset,
  // failures here reach the caller.
  if (IsFileExist(name)) throw std::runtime_error(name + " exists already");
  SaveFile(ReadBytes(from), name);
  return name;
}

void CopyFilesRecursively(const fs::path& source, const fs::path& target) {
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
    if (!entry.is_directory()) continue;
    const fs::path subfolder = target / entry.path().filename();
    // Made before its contents are copied, so an empty subfolder is copied too.
    fs::create_directories(subfolder);
    CopyFilesRecursively(entry, subfolder);
  }
  for (const fs::path& file : FilesToCopy(source)) CopyInto(target, file);
}

// Paths and callback are taken by value because the routine runs on after the call that started it
// has returned.
Routine CopyFiles(fs::path source, fs::path target, std::function<void(int)> progressCallback) {
  for (const fs::path& file : FilesToCopy(source)) {
    CopyInto(target, file);
    co_await NextFrame();
  }
  // Reached a frame after the last copy, or without any wait when there is nothing to copy. No
  // steps in between are reported.
  if (progressCallback) progressCallback(100);
}

// Its upper-case digest cannot be compared as text with the lower-case one from Md5.
std::string CreateMD5(std::string_view input) { return StringExtensions::CalculateMD5Hash(input); }

std::string SanitizeFileName(std::string_view fileName) {
  // For "a.." this is 1, so both dots count as invalid. For a name of dots alone, npos + 1 wraps
  // to 0 and every character does.
  const size_t trailingDots = fileName.find_last_not_of('.') + 1;
  std::string name;
  bool replacing = false;
  for (size_t i = 0; i < fileName.size(); ++i) {
    const bool invalid = fileName[i] == '/' || fileName[i] == '\0' || i >= trailingDots;
    // A run of invalid characters gives a single "_": "a//b" becomes "a_b", and "a.." becomes
    // "a_".
    if (!invalid || !replacing) name += invalid ? '_' : fileName[i];
    replacing = invalid;
  }
  return StringExtensions::StripVietnameseAccent(name);
}

}  // namespace mindloft::FileUtilities
