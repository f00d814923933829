// SHA-1 and SHA-256 by OpenSSL's libcrypto.
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "info/Hashes.h"

namespace flashwright {
namespace {

std::string Digest(const EVP_MD* kind, std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr) != 1)
    throw std::runtime_error("The hash could not be computed");
  return HexOf(std::span(digest).first(size));
}

}  // namespace

std::string Sha256Hex(std::span<const std::uint8_t> bytes) { return Digest(EVP_sha256(), bytes); }
std::string Sha1Hex(std::span<const std::uint8_t> bytes) { return Digest(EVP_sha1(), bytes); }

}  // namespace flashwright
