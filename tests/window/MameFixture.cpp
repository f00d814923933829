#include "MameFixture.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <set>

#include "emulator/Programs.h"
#include "support/DiskProxy.h"

namespace flashwright::test {

namespace {

char PathSeparator() { return OnWindows() ? ';' : ':'; }

// PATH without `folder`.
void TakeOffPath(const std::string& folder) {
  QStringList kept;
  for (const QString& entry : qEnvironmentVariable("PATH").split(QLatin1Char(PathSeparator())))
    if (entry.toStdString() != folder) kept << entry;
  qputenv("PATH", kept.join(QLatin1Char(PathSeparator())).toUtf8());
}

}  // namespace

struct NoInstalledMame::Hiding {
  // The disk as it is, less the programs named here.
  class Disk final : public DiskProxy {
   public:
    int Stat(const std::string& path, FileStatus& status, bool followLinks) override {
      // Only this exact spelling is hidden; another path to the same file still shows.
      if (hidden.count(path) != 0) return -codes::FileNotFound;
      return DiskProxy::Stat(path, status, followLinks);
    }
    std::set<std::string> hidden;
  };
  Disk disk;
  // Built from `disk`, so declared after it: members are built in order and destroyed in reverse.
  ScopedDisk scoped{disk};
};

NoInstalledMame::NoInstalledMame() : hiding_(std::make_unique<Hiding>()) {
  // Whatever the lookup finds is hidden from it; where it looks past the disk (Windows asks the
  // system itself), the folder leaves PATH.
  for (int round = 0; round < 16; ++round) {
    const std::optional<std::string> found = emulator::FindMame();
    if (!found) return;
    // A path found a second time was not hidden by the disk, so its folder leaves PATH. With two
    // copies that the disk does hide, rounds 0 and 1 hide one each and round 2 returns.
    if (!hiding_->disk.hidden.insert(*found).second) TakeOffPath(FolderOf(*found));
  }
  ADD_FAILURE() << "the installed MAME cannot be hidden from the window's tests";
}

NoInstalledMame::~NoInstalledMame() = default;

std::string MameStart::After(const std::string& option) const {
  const auto at = std::find(arguments.begin(), arguments.end(), option);
  return at == arguments.end() || at + 1 == arguments.end() ? std::string() : *(at + 1);
}

// Reads the disk at each call, so call it while the run's folder still stands.
std::optional<Bytes> MameStart::Flash() const { return ReadFileAt(JoinPath(After("-rompath"), "gp32/gp32157e.bin")); }

void MameTest::SetUp() {
  WindowTest::SetUp();
  // MAME's words are English here; a test of its language sets its own.
  if (!OnWindows()) Tell("LC_ALL", "C");
}

void MameTest::TearDown() {
  // The window ends what it started before the stand-in and its records go.
  form_.reset();
  // The last set first: a variable set twice gets its first value back.
  std::for_each(told_.rbegin(), told_.rend(), [](const auto& told) {
    // No saved value means the variable was unset, which is not the same as set but empty.
    if (told.second)
      qputenv(told.first.c_str(), *told.second);
    else
      qunsetenv(told.first.c_str());
  });
  WindowTest::TearDown();
}

void MameTest::Tell(const char* name, const QByteArray& value) {
  told_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
  qputenv(name, value);
}

void MameTest::PutMameOnPath(const std::vector<std::pair<std::string, std::string>>& environment) {
  std::filesystem::create_directories(FsPath(MameFolder()));
  std::filesystem::create_directories(FsPath(Path("records")));
  const std::string mame = JoinPath(MameFolder(), OnWindows() ? "mame.exe" : "mame");
  std::filesystem::copy_file(FsPath(FLASHWRIGHT_STANDIN_MAME), FsPath(mame),
                             std::filesystem::copy_options::overwrite_existing);
  Tell("PATH", QByteArray::fromStdString(MameFolder() + PathSeparator()) + qgetenv("PATH"));
  Tell("FLASHWRIGHT_STANDIN_RECORDS", QByteArray::fromStdString(Path("records")));
  for (const auto& [name, value] : environment) Tell(name.c_str(), QByteArray::fromStdString(value));
}

bool MameTest::Within(const std::function<bool()>& condition) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (waited.elapsed() > 10'000) return false;
    // Runs the event loop, so the window's timers and signals go on between tries.
    QTest::qWait(10);
  }
  return true;
}

MameStart MameTest::NextStart() {
  MameStart start;
  const auto recorded = [&] {
    // The directory's order is unspecified: with two new records waiting, either may come first.
    for (const auto& entry : std::filesystem::directory_iterator(FsPath(Path("records")))) {
      if (entry.path().extension() != ".txt") continue;
      const Bytes bytes = ReadFileAt(Utf8(entry.path())).value_or(Bytes{});
      const std::string text(bytes.begin(), bytes.end());
      std::vector<std::string> lines;
      for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        // Without a last newline, `end` is npos and substr stops at the text's end:
        // "12\n/tmp/a\ngp32" gives three lines, read below as id 12, folder /tmp/a and one
        // argument.
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
      }
      // A record of fewer than two lines is left for a later try, its id not yet marked as seen.
      // An id already seen is passed over, so each start is returned once.
      if (lines.size() < 2 || !seen_.insert(std::stoll(lines[0])).second) continue;
      start = {std::stoll(lines[0]), lines[1], {lines.begin() + 2, lines.end()}};
      return true;
    }
    return false;
  };
  EXPECT_TRUE(Within(recorded)) << "MAME did not start";
  // After a timeout this is still the default start, with id 0, and the test goes on.
  return start;
}

void MameTest::FillLinker(const Bytes& gxb) {
  Edit("Edit1")->setText(Q(Write("custom.bin", Pattern(32'768, 5))));
  Find<QRadioButton>("RadioButton5")->setChecked(true);
  Edit("Edit2")->setText(Q(Write("in.gxb", gxb)));
}

ModalScript::Answer RunInEmulator() {
  return [](QWidget* modal) {
    // A window without the button is cancelled, so that its modal loop ends and the test does not
    // hang.
    if (auto* button = modal->findChild<QPushButton*>("RunInEmulator"); button != nullptr) return button->click();
    ModalScript::Cancel()(modal);
  };
}

}  // namespace flashwright::test
