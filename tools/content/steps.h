#pragma once

#include <filesystem>

// The steps of the content build that derive files. Each throws a `ContentError` at a mistake in `source`.
namespace mindloft {

/// The language tables, and the list of languages among the seed files.
void BuildTexts(const std::filesystem::path& source, const std::filesystem::path& packaged);
/// The pictures among the seed files.
void BuildSeedPictures(const std::filesystem::path& source, const std::filesystem::path& packaged);
/// The question list, from the road and the level files.
void BuildQuestions(const std::filesystem::path& source, const std::filesystem::path& packaged);

}  // namespace mindloft
