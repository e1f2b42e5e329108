#pragma once

#include <string>
#include <string_view>

/// The key-value store that outlasts a run. A key holds one value of one kind; reading it as another kind
/// gives the fallback. Changes reach the disk within a second, and when the game ends.
namespace mindloft::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes any changes now. A failure is logged, and the write is tried again later.
void Save();

}  // namespace mindloft::Preferences
