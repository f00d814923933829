#pragma once
// Shared test helpers: a fresh folder per test, byte builders for images and
// multi-firmware files, and file readers.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "firmware/Firmware.h"
#include "support/Plant.h"

namespace flashwright::test {

using Bytes = std::vector<std::uint8_t>;

/// `count` bytes of a repeatable pattern that holds no zero byte.
Bytes Pattern(std::size_t count, std::uint8_t seed = 1);
/// A firmware image as the linker lays it out.
Bytes Image(const Bytes& bios, const Bytes& gxb);
/// `bytes` followed by `zeros` zero bytes.
Bytes WithZeros(Bytes bytes, std::size_t zeros);

/// One embedded block of a multi-firmware file: length L at offsets 20..22 and the
/// marker at 30..35, the rest filled with the block's own pattern.
Bytes Block(std::uint32_t length, std::uint8_t seed);
/// Places blocks at the given file offsets of a zero-filled file of `size` bytes.
Bytes MultiFirmware(std::size_t size, const std::vector<std::pair<std::size_t, Bytes>>& blocks);

/// Answers a ChooseSavePath from a list; each call takes the next answer and records it.
struct ScriptedAnswers {
  std::vector<std::optional<std::string>> answers;
  int asked = 0;
  ChooseSavePath callback();
};

/// A fresh temporary folder for each test, removed afterwards.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// A path in the test's folder, as UTF-8.
  std::string Path(const std::string& name) const { return JoinPath(folder_, name); }
  std::string Write(const std::string& name, const Bytes& bytes) const;
  /// The bytes of a file; nothing when it does not exist.
  std::optional<Bytes> Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
#ifndef _WIN32
  /// Runs `body` in a forked child as an unprivileged user (root gives up its rights there,
  /// so that permission bits count) and returns its status; skips the test when that user
  /// cannot reach the test folder.
  int RunUnprivileged(const std::function<int()>& body) const;
#endif
  /// Every regular file of the folder, by name, with its bytes.
  std::vector<std::pair<std::string, Bytes>> Snapshot() const;

  std::filesystem::path dir_;
  std::string folder_;  ///< the same folder, as UTF-8
};

/// A path of UTF-8 text as the standard library's paths take it on every system, and back.
std::filesystem::path FsPath(const std::string& utf8);
std::string Utf8(const std::filesystem::path& path);

std::optional<Bytes> ReadFileAt(const std::string& path);
void WriteFileAt(const std::string& path, const Bytes& bytes);

#ifndef _WIN32
/// Runs `body` in a forked child and returns its exit status (or -1 if it did not exit).
/// `body` returns the status; the child never returns into the test framework.
int RunInChild(const std::function<int()>& body);

/// For a test that leaves no file descriptor free: makes the undefined-behaviour
/// sanitizer's first check of the core's polymorphic types (the disk, the failure) while
/// descriptors are still free, since that check probes memory through a pipe.
void CheckTypesWhileDescriptorsAreFree();
/// The exit status of a child that could not reach the test folder as an unprivileged user.
inline constexpr int kFolderUnreachable = 77;
#endif
/// The code of the IoFailure that `action` raises; 0 if it raises none.
int FailureCode(const std::function<void()>& action);

}  // namespace flashwright::test
