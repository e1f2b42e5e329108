#pragma once

#include <future>
#include <vector>

#include "app/content_records.h"

namespace mindloft {

class Component;

/// What the game copies from its package into the data folder. Failures are printed in the name of `reporter`
/// and stop nothing.
namespace Seeding {

/// Where the Chinese text is, among the seed files and in the data folder.
inline constexpr char ChineseText[] = "Languages/ChineseSimplified.txt";

/// The languages whose texts are shipped, given the bytes of the Chinese one.
std::vector<Language> ShippedLanguages(std::string_view chineseText);

/// The batches that a launch has copied, while their files are on their way to the disk.
class Copies {
 public:
  Copies() = default;
  Copies(std::vector<const char*> flags, std::future<bool> synced);

  /// True once the files are on disk or could not be put there: then, and only once, each batch is marked
  /// done and the mark saved, or left to be copied again at the next launch. With `wait` it waits for that.
  bool Settle(const Component& reporter, bool wait = false);

 private:
  /// The preferences that mark the batches done.
  std::vector<const char*> m_flags;
  std::future<bool> m_synced;
};

/// Makes the folders, and runs each batch of copies that this installation has not had yet. The disk is
/// waited for on another thread, which the launch need not wait for.
Copies Run(const Component& reporter);
/// Copies again each stored text that is not the shipped one, as happens when the game has been updated.
void RenewLanguages(const Component& reporter, const std::vector<Language>& languages);

}  // namespace Seeding
}  // namespace mindloft
