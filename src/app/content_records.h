#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/files/json_record.h"

namespace mindloft {

/// The version of the content, and the length of the road.
struct Version {
  int Lang = 0, Pool = 0, Total = 0;
  JSON_MEMBERS(Lang, Pool, Total)
};

struct Language {
  /// As the localization store knows it, and as its speakers write it.
  std::string Name, Original;
  /// The digest of the language's text as shipped, in lower case.
  std::string Md5Hash;
  /// Where its text is, within the data folder.
  std::string StoragePath;
  JSON_MEMBERS(Name, Original, Md5Hash, StoragePath)
  RECORD(Language)
  FIELDS(Name, Original)

  bool operator==(const Language&) const = default;
};

struct LanguageList {
  std::vector<Language> Languages;
  JSON_MEMBERS(Languages)
};

/// A downloaded file's stored copy.
struct DownloadedAssetItem {
  /// Where it was downloaded from.
  std::string url;
  /// As `FileUtilities::SaveFile` gave it.
  std::string localPath;
  /// The version that was asked for when the copy was stored.
  int version = 0;
  /// When it was stored, in UTC.
  DateTime dateCreated;
  JSON_MEMBERS(url, localPath, version, dateCreated)
};

/// The stored copies of downloaded files, by the address that each came from.
struct DownloadedAssetDatabase {
  std::map<std::string, DownloadedAssetItem> assets;
  JSON_MEMBERS(assets)
};

/// A promoted app. `Name` names its picture in the promotion folder; `Link` may be empty.
struct MiniCrossPromo {
  std::string Name, Link;
  JSON_MEMBERS(Name, Link)
};
using WPCrossPromo = MiniCrossPromo;

/// A promotion's text in the language `Name`.
struct PromoLanguage {
  std::string Name, Text;
  JSON_MEMBERS(Name, Text)
};

struct BigCrossPromo {
  std::string Name, Link;
  std::vector<PromoLanguage> Language;
  JSON_MEMBERS(Name, Link, Language)
};

/// The promotions of the maker's other apps: small ones, large ones and the win panel's.
struct CrossPromo {
  std::vector<MiniCrossPromo> CPMini;
  std::vector<BigCrossPromo> CPBig;
  std::vector<WPCrossPromo> WP;
  JSON_MEMBERS(CPMini, CPBig, WP)
};

/// The picture names of each kind of promotion.
struct CrossPromoImageNames {
  std::vector<std::string> CPBigNames, CPMiniNames, WPNames;
  JSON_MEMBERS(CPBigNames, CPMiniNames, WPNames)
};

/// The notifications to schedule when the game goes to the background.
struct CustomLocalNotifications {
  struct Item {
    std::string Message;
    /// Seconds from scheduling.
    int Time = 0;
    bool Repeat = false;
    /// An attribution token to report once the time has passed, or empty.
    std::string Token;
  };
  std::vector<Item> LocalNotifications;
};

}  // namespace mindloft
