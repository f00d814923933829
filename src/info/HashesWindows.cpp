// SHA-1 and SHA-256 by Windows' own cryptography (CNG, bcrypt.dll): nothing to ship.
#include <windows.h>

#include <bcrypt.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "info/Hashes.h"

namespace flashwright {
namespace {

std::string Digest(LPCWSTR algorithm, std::span<const std::uint8_t> bytes) {
  BCRYPT_ALG_HANDLE provider = nullptr;
  BCRYPT_HASH_HANDLE hash = nullptr;
  DWORD length = 0, got = 0;
  std::vector<UCHAR> digest;
  bool done = BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&provider, algorithm, nullptr, 0)) &&
              BCRYPT_SUCCESS(BCryptGetProperty(provider, BCRYPT_HASH_LENGTH, reinterpret_cast<PUCHAR>(&length),
                                               sizeof length, &got, 0)) &&
              BCRYPT_SUCCESS(BCryptCreateHash(provider, &hash, nullptr, 0, nullptr, 0, 0));
  // CNG takes at most 4 GiB a call; the files here are far smaller, but take it in slices.
  for (std::size_t at = 0; done && at < bytes.size();) {
    const auto slice = static_cast<ULONG>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
    done = BCRYPT_SUCCESS(BCryptHashData(hash, const_cast<PUCHAR>(bytes.data() + at), slice, 0));
    at += slice;
  }
  if (done) {
    digest.resize(length);
    done = BCRYPT_SUCCESS(BCryptFinishHash(hash, digest.data(), length, 0));
  }
  if (hash != nullptr) BCryptDestroyHash(hash);
  if (provider != nullptr) BCryptCloseAlgorithmProvider(provider, 0);
  if (!done) throw std::runtime_error("The hash could not be computed");
  return HexOf(std::span<const std::uint8_t>(digest.data(), digest.size()));
}

}  // namespace

std::string Sha256Hex(std::span<const std::uint8_t> bytes) { return Digest(BCRYPT_SHA256_ALGORITHM, bytes); }
std::string Sha1Hex(std::span<const std::uint8_t> bytes) { return Digest(BCRYPT_SHA1_ALGORITHM, bytes); }

}  // namespace flashwright
