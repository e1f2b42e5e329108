#pragma once

#include <optional>
#include <string>
#include <string_view>

/// AES-256 in CBC mode over a text's UTF-16 form, with key and vector derived from a password. The salt needs
/// four characters at least. A failure is logged as a warning and never thrown.
namespace mindloft::EncryptionHelper {

/// The raw bytes; none after a failure.
std::optional<std::string> Encrypt(std::string_view dataToEncrypt, std::string_view password,
                                   std::string_view salt);
/// The text; empty after a failure.
std::string Decrypt(std::string_view dataToDecrypt, std::string_view password, std::string_view salt);

}  // namespace mindloft::EncryptionHelper
