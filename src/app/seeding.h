#pragma once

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

/// Makes the folders, and runs each batch of copies that this installation has not had yet.
void Run(const Component& reporter);
/// Copies again each stored text that is not the shipped one, as happens when the game has been updated.
void RenewLanguages(const Component& reporter, const std::vector<Language>& languages);

}  // namespace Seeding
}  // namespace mindloft
