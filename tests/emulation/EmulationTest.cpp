// Images that Flashwright makes, run in an emulator no one here wrote: MAME's gp32 machine.
// A test program of ours draws four quarters and leaves a marker that only a payload
// loaded whole holds; it is linked with each built-in stand-in and with the boot loader as
// a bios file, booted headless through the program's own emulator code with a script of
// the test's, and checked at a moment of the machine's own time. The window's "Run in
// emulator" starts it too, and its screen is seen.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>

#include "ModalScript.h"
#include "cli/CliRunner.h"
#include "emulator/Emulator.h"
#include "emulator/Programs.h"
#include "unitbios/unitbios.h"
#include "window/Unit1.h"

namespace flashwright::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kMarker = 0x600DF00D;

// What the machine showed: the marker and the pixels at the middle of each quarter.
struct Seen {
  bool ran = false;
  std::uint32_t marker = 0;
  std::uint32_t pixels[4] = {};  ///< red, green, blue and white quarters, as 0xAARRGGBB
};

// The quarter colours, by which channels are strong.
bool Looks(std::uint32_t pixel, bool red, bool green, bool blue) {
  const auto strong = [](std::uint32_t channel) { return channel >= 0xC0; };
  const auto weak = [](std::uint32_t channel) { return channel <= 0x40; };
  const std::uint32_t r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
  return (red ? strong(r) : weak(r)) && (green ? strong(g) : weak(g)) && (blue ? strong(b) : weak(b));
}

class EmulationTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    mame_ = emulator::FindMame();
    for (const char* tool : {"arm-none-eabi-as", "arm-none-eabi-ld", "arm-none-eabi-objcopy"})
      if (!emulator::FindProgram(tool)) missing_ += std::string(missing_.empty() ? "" : ", ") + tool;
    if (!mame_) missing_ += std::string(missing_.empty() ? "" : ", ") + "mame";
    if (missing_.empty()) return;
    const std::string message = "needs " + missing_ + ": install the Debian packages mame and binutils-arm-none-eabi";
    if (std::getenv("CI") != nullptr && *std::getenv("CI") != '\0') {
      FAIL() << message;
    }
    GTEST_SKIP() << message;
  }

  /// Assembles a source of the repository and returns its bytes, linked at `address`.
  Bytes Assemble(const std::string& source, const std::string& address) {
    const std::string object = Path("out.o"), elf = Path("out.elf"), binary = Path("out.bin");
    const std::string commands = "arm-none-eabi-as -mcpu=arm920t -o '" + object + "' '" + source + "' && " +
                                 "arm-none-eabi-ld -Ttext=" + address + " -o '" + elf + "' '" + object + "' && " +
                                 "arm-none-eabi-objcopy -O binary '" + elf + "' '" + binary + "'";
    EXPECT_EQ(std::system(commands.c_str()), 0) << commands;
    return ReadFileAt(binary).value_or(Bytes{});
  }

  /// Boots an image as the gp32's flash, headless, through the program's own emulator
  /// code, and looks at it after one second of the machine's time.
  Seen Boot(const std::string& image) {
    const emulator::EmulatorFolder folder(ReadFileAt(image).value_or(Bytes{}));
    const emulator::EmulatorRun run = folder.RunScript(*mame_, emulator::OnceAtMachineTime(1.0, R"(
  local screen = manager.machine.screens[":screen"]
  local marker = manager.machine.devices[":maincpu"].spaces["program"]:read_u32(0x0C0F0000)
  print(string.format("SEEN %08x %08x %08x %08x %08x", marker, screen:pixel(60, 80), screen:pixel(180, 80),
                      screen:pixel(60, 240), screen:pixel(180, 240)))
)"),
                                                       20);
    Seen seen;
    std::stringstream lines(run.log);
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind("SEEN ", 0) != 0) continue;
      std::istringstream values(line.substr(5));
      values >> std::hex >> seen.marker >> seen.pixels[0] >> seen.pixels[1] >> seen.pixels[2] >> seen.pixels[3];
      seen.ran = !values.fail();
    }
    EXPECT_TRUE(seen.ran) << "MAME said:\n" << run.log;
    return seen;
  }

  static Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }
  using CliTest::Cli;

  void ExpectPicture(const Seen& seen) {
    EXPECT_EQ(seen.marker, kMarker) << "the payload was loaded whole and ran";
    EXPECT_TRUE(Looks(seen.pixels[0], true, false, false)) << std::hex << seen.pixels[0];
    EXPECT_TRUE(Looks(seen.pixels[1], false, true, false)) << std::hex << seen.pixels[1];
    EXPECT_TRUE(Looks(seen.pixels[2], false, false, true)) << std::hex << seen.pixels[2];
    EXPECT_TRUE(Looks(seen.pixels[3], true, true, true)) << std::hex << seen.pixels[3];
  }

  /// Whether the PNG at `path` shows the test program's four quarters. MAME turns the panel on
  /// its side: the LCD's (x, y) is the picture's (y, 239 - x).
  void ExpectPng(const std::string& path) {
    const QImage png(QString::fromStdString(path), "PNG");
    ASSERT_EQ(png.size(), QSize(320, 240));
    const auto at = [&](int x, int y) { return static_cast<std::uint32_t>(png.pixel(y, 239 - x)); };
    EXPECT_TRUE(Looks(at(60, 80), true, false, false)) << std::hex << at(60, 80);
    EXPECT_TRUE(Looks(at(180, 80), false, true, false)) << std::hex << at(180, 80);
    EXPECT_TRUE(Looks(at(60, 240), false, false, true)) << std::hex << at(60, 240);
    EXPECT_TRUE(Looks(at(180, 240), true, true, true)) << std::hex << at(180, 240);
  }

  Bytes Picture() { return Assemble(FLASHWRIGHT_SOURCE_DIR "/tests/emulation/picture.S", "0x0C000000"); }
  Bytes Loader() { return Assemble(FLASHWRIGHT_SOURCE_DIR "/src/unitbios/loader/standin_loader.S", "0"); }

  std::optional<std::string> mame_;
  std::string missing_;
};

TEST_F(EmulationTest, ImagesLinkedWithEachStandInAndWithTheLoaderAsABiosFileRun) {
  Write("picture.gxb", Picture());
  Bytes loader = Loader();
  loader.resize(32'768);
  Write("loader.bin", loader);
  std::vector<std::string> biosWords;
  biosWords.reserve(kBuiltinBiosChoices.size() + 1);
  for (BiosChoice choice : kBuiltinBiosChoices) biosWords.emplace_back(BiosKey(choice));
  biosWords.emplace_back("loader.bin");
  for (const std::string& bios : biosWords) {
    SCOPED_TRACE(bios);
    const Ran link = Cli({"link", "picture.gxb", "--bios", bios, "--allow-stand-in", "-o", "fw.bin", "--force", "-q"});
    ASSERT_EQ(link.exit, 0) << link.err;
    ExpectPicture(Boot(Path("fw.bin")));
  }
}

TEST_F(EmulationTest, NothingRunsWithoutTheWholePayload) {
  const Bytes picture = Picture();
  Write("picture.gxb", picture);
  ASSERT_EQ(Cli({"link", "picture.gxb", "--bios", "stock157", "--allow-stand-in", "-o", "fw.bin", "-q"}).exit, 0);
  Bytes shortHeader = *Read("fw.bin");
  const std::size_t length = picture.size() - 4;  // one word short: the last word stays behind
  shortHeader[32'768] = static_cast<std::uint8_t>(length), shortHeader[32'769] = static_cast<std::uint8_t>(length >> 8);
  Write("short.bin", shortHeader);
  EXPECT_NE(Boot(Path("short.bin")).marker, kMarker);

  Write("zero.bin", Bytes(524'288));
  const Seen zero = Boot(Path("zero.bin"));
  EXPECT_EQ(zero.marker, 0u);
  for (std::uint32_t pixel : zero.pixels) EXPECT_EQ(pixel & 0xFFFFFF, 0u) << "nothing drawn";
  // A snapshot of a screen that stayed black is taken, and said to be black.
  const Ran black = Cli({"emulate", "zero.bin", "--snapshot", "black.png", "--seconds", "0.5"});
  EXPECT_EQ(black.exit, 0) << black.err;
  EXPECT_NE(Unwrapped(black.err).find("warning: the screen stayed black: the image drew nothing in 0.5 seconds of the "
                                      "machine's time"),
            std::string::npos)
      << black.err;
  EXPECT_EQ(Json({"emulate", "zero.bin", "--snapshot", "black2.png", "--seconds", "0.5"}, 0)["snapshot"]["black"],
            true);

  Bytes noLength = *Read("fw.bin");
  noLength[32'768] = noLength[32'769] = noLength[32'770] = 0;  // the loader stops at a length of 0
  Write("empty.bin", noLength);
  EXPECT_EQ(Boot(Path("empty.bin")).marker, 0u);
}

TEST_F(EmulationTest, ASplitImageLinkedAgainRunsAgain) {
  Write("picture.gxb", Picture());
  ASSERT_EQ(Cli({"link", "picture.gxb", "--bios", "monitor04", "--allow-stand-in", "-o", "fw.bin", "-q"}).exit, 0);
  ASSERT_EQ(Cli({"split", "fw.bin", "--bios", "parts.bios.bin", "--gxb", "parts.gxb", "-q"}).exit, 0);
  // The bios split off is the stand-in, from a file now: linked again as such.
  ASSERT_EQ(Cli({"link", "parts.gxb", "--bios", "parts.bios.bin", "--allow-stand-in", "-o", "again.bin", "-q"}).exit,
            0);
  EXPECT_EQ(Read("again.bin"), Read("fw.bin"));
  ExpectPicture(Boot(Path("again.bin")));
}

TEST_F(EmulationTest, EmulateSavesThePictureAsAPng) {
  Write("picture.gxb", Picture());
  ASSERT_EQ(Cli({"link", "picture.gxb", "--bios", "european-blu", "--allow-stand-in", "-o", "fw.bin", "-q"}).exit, 0);
  const Bytes image = *Read("fw.bin");
  const json doc = Json({"emulate", "fw.bin", "--snapshot", "screen.png", "--seconds", "1.5"}, 0);
  EXPECT_EQ(doc["snapshot"]["width"], 320);
  EXPECT_EQ(doc["snapshot"]["height"], 240);
  EXPECT_EQ(doc["snapshot"]["black"], false) << "a picture was drawn";
  EXPECT_EQ(Read("fw.bin"), image) << "the image is never changed";
  ExpectPng(Path("screen.png"));
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find("flashwright-"), std::string::npos) << "no temporary folder left";

  const Ran named = Cli({"emulate", "fw.bin", "--snapshot", "screen.txt", "--seconds", "0.5"});
  EXPECT_EQ(named.exit, 0) << named.err;
  EXPECT_NE(
      Unwrapped(named.err).find("warning: screen.txt will hold a PNG picture, though its name does not end in .png"),
      std::string::npos)
      << named.err;
  EXPECT_EQ(QImage(QString::fromStdString(Path("screen.txt")), "PNG").size(), QSize(320, 240));
  // On a French desktop the machine's time is written as French writes a decimal, and its
  // plural as French has it: one second and a half is "1,5 seconde".
  const Ran french = CliWith({"emulate", "fw.bin", "--snapshot", "ecran.png", "--seconds", "1.5"}, [] {
    ::unsetenv("LC_ALL");
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    ::setenv("LANGUAGE", "fr", 1);
  });
  EXPECT_EQ(french.exit, 0) << french.err;
  EXPECT_NE(french.out.find("l'écran après 1,5\u00a0seconde du temps de la machine, 320 x 240"), std::string::npos)
      << french.out;

  const Ran text = Cli({"emulate", "fw.bin", "--snapshot", "screen.png"});
  EXPECT_EQ(text.exit, 1) << "an existing snapshot is not replaced without --force";
  const Ran wrongSize = Cli({"emulate", "picture.gxb", "--snapshot", "other.png"});
  EXPECT_EQ(wrongSize.exit, 1);
  EXPECT_EQ(Unwrapped(wrongSize.err), "flashwright-cli: picture.gxb holds " +
                                          ByteCount(static_cast<std::int64_t>(Read("picture.gxb")->size())) +
                                          "; a firmware image holds exactly 524,288 bytes.\n");
  EXPECT_FALSE(Exists("other.png"));
}

// The window's offer, clicked: MAME starts on the image just made as the window starts it, and a
// "mame" first on PATH adds to what the window gives it only a script that saves the screen
// after 1.5 seconds of the machine's time, with no display, and keeps the picture.
TEST_F(EmulationTest, RunInEmulatorShowsThePictureTheImageDraws) {
  std::filesystem::create_directories(dir_ / "bin");
  const std::string shot = Write("shot.lua", AsBytes(emulator::OnceAtMachineTime(1.5, R"(
  manager.machine.video:snapshot()
)")));
  // MAME's status once a script has ended it is not to be trusted: the picture kept says it ran.
  const std::string wrapper =
      Write("bin/mame", AsBytes("#!/bin/sh\n'" + *mame_ + "' \"$@\" -video none -sound none -autoboot_script '" + shot +
                                "'\nstatus=$?\ncp snap/gp32/*.png '" + Path("seen.png") + "' || exit $status\n"));
  ::chmod(wrapper.c_str(), 0755);
  // For this test alone, the "mame" first on PATH.
  const std::string path = std::getenv("PATH");
  const std::shared_ptr<void> restore(nullptr, [path](void*) { ::setenv("PATH", path.c_str(), 1); });
  ::setenv("PATH", (Path("bin") + ":" + path).c_str(), 1);
  Bytes loader = Loader();
  loader.resize(32'768);

  window::TForm1 form;
  form.show();
  form.findChild<QLineEdit*>("Edit1")->setText(QString::fromStdString(Write("loader.bin", loader)));
  form.findChild<QRadioButton*>("RadioButton5")->setChecked(true);
  form.findChild<QLineEdit*>("Edit2")->setText(QString::fromStdString(Write("picture.gxb", Picture())));
  ModalScript script({ModalScript::Confirm(QString::fromStdString(Path("fw.bin"))), [](QWidget* modal) {
                        if (auto* run = modal->findChild<QPushButton*>("RunInEmulator")) run->click();
                      }});
  form.findChild<QPushButton*>("Button4")->click();
  ASSERT_EQ(script.shown().size(), 2u);
  EXPECT_EQ(script.shown()[1].text, "Done");
  // The window runs on meanwhile; MAME ends itself once the screen is saved.
  QElapsedTimer waited;
  waited.start();
  while (!Exists("seen.png") && waited.elapsed() < 60'000) QTest::qWait(50);
  ASSERT_TRUE(Exists("seen.png")) << "no picture from MAME";
  ExpectPng(Path("seen.png"));
  QTest::qWait(500);
  EXPECT_EQ(script.shown().size(), 2u) << "MAME that ended well is said to have failed";
}

}  // namespace
}  // namespace flashwright::test

int main(int argc, char** argv) {
  // The window offscreen, and PNG files read: no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The command line and MAME in English, whatever the desktop speaks; the French run says so.
  flashwright::test::SpeakTheTestsLanguage();
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
