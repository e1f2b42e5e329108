/*
 * Encrypts and decrypts texts through one routine, RunCipher, which derives the key, runs the
 * cipher and turns each failure it finds into a warning and an empty result. Encrypt widens its
 * text to UTF-16 bytes before that call and Decrypt turns the bytes back after it, so the two must
 * agree on the byte order.
 */
#include "app/files/encryption_helper.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

#include "app/util/string_extensions.h"
#include "engine/core/log.h"

namespace mindloft::EncryptionHelper {
namespace {

constexpr size_t MinSaltBytes = 8, BlockBytes = 16;
constexpr int Iterations = 1000;

// The low byte of each unit goes first, so "A" becomes 41 00; Decrypt reads little-endian to
// match.
std::string Utf16Bytes(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : StringExtensions::ToUtf16(text)) {
    bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  }
  return bytes;
}

const unsigned char* Raw(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::optional<std::string> RunCipher(bool encrypt, std::string_view input, std::string_view password,
                                     std::string_view salt) {
  const auto fail = [&](std::string_view why) {
    Log::Warning(fmt::format("EncryptionHelper::{} failed: {}", encrypt ? "Encrypt" : "Decrypt", why));
    return std::nullopt;
  };
  // The salt is widened too, so four ASCII characters give 8 bytes and just pass. The password
  // goes in as it stands.
  const std::string saltBytes = Utf16Bytes(salt);
  if (saltBytes.size() < MinSaltBytes) return fail("the salt is shorter than 8 bytes");

  // The stored form takes the first half of the key as the initialisation vector.
  std::array<unsigned char, 32> key;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  const bool ready =
      cipher &&
      PKCS5_PBKDF2_HMAC_SHA1(password.data(), password.size(), Raw(saltBytes), saltBytes.size(), Iterations,
                             key.size(), key.data()) &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), key.data(), encrypt);
  // Wiped before either return; the context has its own copy by now.
  OPENSSL_cleanse(key.data(), key.size());
  if (!ready) return fail("the cipher is not available");

  // Padding adds 1 to 16 bytes in encryption, so 16 bytes of input give 32 of output.
  std::string output(input.size() + BlockBytes, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int body = 0, tail = 0;
  // The final call checks the last block's padding, so no output is handed back before it
  // succeeds.
  if (!EVP_CipherUpdate(cipher.get(), out, &body, Raw(input), input.size()) ||
      !EVP_CipherFinal_ex(cipher.get(), out + body, &tail)) {
    return fail("the data is damaged, or the password is wrong");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view dataToEncrypt, std::string_view password,
                                   std::string_view salt) {
  return RunCipher(true, Utf16Bytes(dataToEncrypt), password, salt);
}

std::string Decrypt(std::string_view dataToDecrypt, std::string_view password, std::string_view salt) {
  const std::string bytes = RunCipher(false, dataToDecrypt, password, salt).value_or("");
  return StringExtensions::FromUtf16Bytes(bytes, std::endian::little);
}

}  // namespace mindloft::EncryptionHelper
