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
/// A compiled catalogue (a .mo file) that holds its header alone: `header` as msgfmt writes it,
/// one "Name: value" a line.
Bytes CatalogueWithHeader(const std::string& header);
/// A firmware image as the linker lays it out.
Bytes Image(const Bytes& bios, const Bytes& gxb);
/// `bytes` followed by `zeros` zero bytes.
Bytes WithZeros(Bytes bytes, std::size_t zeros);
/// The bytes of a bios built into the program.
Bytes BuiltIn(BiosChoice choice);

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

/// What differs between the systems the tests run on, one file each (HostPosix.cpp,
/// HostWindows.cpp): whether this is Windows, and the code the system gives for a file made
/// where one already is.
[[nodiscard]] bool OnWindows();
[[nodiscard]] std::int32_t AlreadyThereCode();
/// Whether the process numbered `id` runs (one that has ended, reaped or not, does not).
[[nodiscard]] bool ProcessRuns(long long id);
/// Whether an operation showed the box `expected` shows (its kind, its text and its caption),
/// or, like it, none; the facts behind a box are checked apart where a test cares.
[[nodiscard]] bool ShowsBox(const OperationOutcome& shown, const OperationOutcome& expected);
/// The box of an operation that did its job, with nothing to add.
inline const OutcomeBox kDone = Outcome(OutcomeKind::Done);

/// The code of the IoFailure that `action` raises; 0 if it raises none.
int FailureCode(const std::function<void()>& action);

/// The languages the build found catalogues for, besides English, as the build lists them
/// (languages.txt): what the programs must offer.
[[nodiscard]] std::vector<std::string> BuiltLanguages();

/// The tests read English whatever the desktop speaks, as git's run under LANG=C: this process
/// and every program it starts from now on get the C locale in UTF-8 and no LANGUAGE list
/// (glibc reads LANGUAGE under C.UTF-8, only plain C ignores it). A test about a language
/// sets its own after this. The ctest entries are given the same (tests/CMakeLists.txt).
void SpeakTheTestsLanguage();

}  // namespace flashwright::test

namespace flashwright {
/// An outcome as a failed check prints it: its kind's name and its text.
void PrintTo(const OutcomeBox& box, std::ostream* out);
}  // namespace flashwright
