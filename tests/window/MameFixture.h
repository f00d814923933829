#pragma once
// MAME in the window's tests: the one the machine has installed stays out of their sight, and a
// stand-in (tests/support/StandInMame.cpp) that a test puts first on PATH records each start.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "WindowFixture.h"

namespace flashwright::test {

/// For the whole test program: the MAME the machine has installed is not found, on PATH or
/// where the system's package puts it, so that every box is a machine's without MAME unless a
/// test puts the stand-in in place.
class NoInstalledMame {
 public:
  NoInstalledMame();
  ~NoInstalledMame();
  NoInstalledMame(const NoInstalledMame&) = delete;
  NoInstalledMame& operator=(const NoInstalledMame&) = delete;

 private:
  struct Hiding;
  std::unique_ptr<Hiding> hiding_;
};

/// One start of the stand-in, as it recorded it.
struct MameStart {
  long long id = 0;
  std::string folder;                  ///< its working folder: the run's private folder
  std::vector<std::string> arguments;  ///< those after the program's own name
  /// The argument after `option`; empty where there is none.
  [[nodiscard]] std::string After(const std::string& option) const;
  /// The image it was given as the gp32's flash, from the folder its -rompath names.
  [[nodiscard]] std::optional<Bytes> Flash() const;
};

/// The window's tests with the stand-in MAME at hand.
class MameTest : public WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// Puts the stand-in first on PATH as "mame", told `environment` (a name and a value each).
  void PutMameOnPath(const std::vector<std::pair<std::string, std::string>>& environment = {});
  /// The folder the stand-in stands in.
  [[nodiscard]] std::string MameFolder() const { return Path("bin"); }
  /// The next start of the stand-in, waited for while the window runs.
  [[nodiscard]] MameStart NextStart();
  /// Fills the linker's fields for an image of the gxb `gxb` and a bios file of the user's,
  /// which asks no question before the image is made.
  void FillLinker(const Bytes& gxb);
  /// Whether `condition` holds within ten seconds, the window running meanwhile.
  static bool Within(const std::function<bool()>& condition);
  /// Sets a variable for this test alone.
  void Tell(const char* name, const QByteArray& value);

 private:
  std::vector<std::pair<std::string, std::optional<QByteArray>>> told_;  ///< each variable set, as it was
  std::set<long long> seen_;
};

/// Answers a box with its button "Run in emulator".
ModalScript::Answer RunInEmulator();

}  // namespace flashwright::test
