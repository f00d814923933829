// The image just made, run in MAME from the Done box: a stand-in MAME first on PATH records
// how the window started it, on the image written, while the window goes on.
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "MameFixture.h"
#include "window/Translation.h"

namespace flashwright::test {
namespace {

// What the box offers besides OK, as a user and a screen reader find it.
struct Offered {
  QString text, name, description, tip;
};

// Records the button the box offers, then answers with `answer`.
ModalScript::Answer Inspect(std::optional<Offered>& offered, const ModalScript::Answer& answer) {
  return [&offered, answer](QWidget* modal) {
    if (auto* run = modal->findChild<QPushButton*>("RunInEmulator"); run != nullptr)
      offered = Offered{run->text(), run->accessibleName(), run->accessibleDescription(), run->toolTip()};
    answer(modal);
  };
}

ModalScript::Answer Key(Qt::Key key) {
  return [key](QWidget* modal) { QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, key); };
}

TEST_F(MameTest, TheDoneBoxOffersToRunTheImageOnlyWhereMameIsFound) {
  FillLinker(Pattern(10));
  std::optional<Offered> offered;
  const auto without = Click("Button4", {Confirm(Q(Path("out.bin"))), Inspect(offered, Ok())});
  ASSERT_EQ(without.size(), 2u);
  ExpectBox(without[1], "Done", "!", QMessageBox::NoIcon);
  EXPECT_FALSE(offered) << "no MAME, no offer";

  PutMameOnPath();
  // OK, Enter and Esc close the box as they close it without the offer; none starts MAME.
  const struct {
    const char* how;
    ModalScript::Answer answer;
  } rows[] = {{"OK", Ok()}, {"Enter", Key(Qt::Key_Return)}, {"Esc", Key(Qt::Key_Escape)}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.how);
    offered.reset();
    std::filesystem::remove(FsPath(Path("out.bin")));
    const auto with = Click("Button4", {Confirm(Q(Path("out.bin"))), Inspect(offered, row.answer)});
    ASSERT_EQ(with.size(), 2u);
    EXPECT_EQ(with[1].text, "Done");
    EXPECT_EQ(with[1].title, "!");
    EXPECT_EQ(with[1].icon, QMessageBox::NoIcon);
    EXPECT_EQ(with[1].informative.toStdString(), without[1].informative.toStdString());
    EXPECT_EQ(with[1].buttons, 2);
    EXPECT_EQ(with[1].defaultButton, "OK");
    EXPECT_EQ(with[1].focused, "OK");
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->text, "Run in emulator");
    EXPECT_EQ(offered->name, "Run in emulator");
    EXPECT_EQ(offered->description, "Starts the image just made in MAME's GP32 emulator, in a window of its own.");
    EXPECT_EQ(offered->tip, offered->description);
  }
  QTest::qWait(300);
  EXPECT_TRUE(std::filesystem::is_empty(FsPath(Path("records")))) << "MAME started without being asked";
}

// A stand-in image is said to be one beside the offer, in the box and to a screen reader.
TEST_F(MameTest, TheOfferAfterAStandInImageSaysItIsOne) {
  if (!BiosIsStandIn(BiosChoice::Stock157)) GTEST_SKIP() << "the built-in images are real dumps";
  PutMameOnPath();
  Edit("Edit2")->setText(Q(Write("in.gxb", Pattern(10))));
  std::optional<Offered> offered;
  const auto shown = Click("Button4", {Yes(), Confirm(Q(Path("out.bin"))), Inspect(offered, Ok())});
  ASSERT_EQ(shown.size(), 3u);
  const QString standIn = "The image holds a stand-in bios, which boots no device and runs only in an emulator.";
  EXPECT_TRUE(shown[2].informative.endsWith("\n" + standIn)) << shown[2].informative.toStdString();
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->description,
            "Starts the image just made in MAME's GP32 emulator, in a window of its own. " + standIn);
}

TEST_F(MameTest, RunInEmulatorStartsMameOnTheImageJustWrittenAndTheWindowGoesOn) {
  PutMameOnPath();
  FillLinker(Pattern(1000, 7));
  const auto shown = Click("Button4", {Confirm(Q(Path("out.bin"))), RunInEmulator()});
  ASSERT_EQ(shown.size(), 2u);
  const MameStart start = NextStart();
  ASSERT_NE(start.id, 0);
  EXPECT_TRUE(ProcessRuns(start.id)) << "the click returned while MAME runs";
  EXPECT_EQ(FileNameOf(start.folder).rfind("flashwright-emulate-", 0), 0u) << start.folder;
  const std::vector<std::string> expected = {"gp32",
                                             "-bios",
                                             "157e",
                                             "-noreadconfig",
                                             "-rompath",
                                             JoinPath(start.folder, "roms"),
                                             "-skip_gameinfo",
                                             "-window",
                                             "-nomaximize",
                                             "-resolution",
                                             "640x480",
                                             "-cfg_directory",
                                             JoinPath(start.folder, "cfg"),
                                             "-nvram_directory",
                                             JoinPath(start.folder, "nvram"),
                                             "-snapshot_directory",
                                             JoinPath(start.folder, "snap")};
  EXPECT_EQ(start.arguments, expected);
  EXPECT_EQ(*Read("out.bin"), Image(Pattern(32'768, 5), Pattern(1000, 7)));
  EXPECT_EQ(start.Flash(), Read("out.bin")) << "MAME runs the image just written, byte for byte";

  // The window goes on while MAME runs: a split shows its box.
  Edit("Edit4")->setText(Q(Path("out.bin")));
  Edit("Edit5")->setText(Q(Path("parts.bin")));
  Edit("Edit6")->setText(Q(Path("parts.gxb")));
  const auto split = Click("Button3", {Ok()});
  ASSERT_EQ(split.size(), 1u);
  EXPECT_EQ(split[0].text, "Done");
  EXPECT_EQ(split[0].buttons, 1) << "a split makes no image to run";
  EXPECT_TRUE(ProcessRuns(start.id));
}

TEST_F(MameTest, ASecondRunEndsTheFirstAndTheWindowsEndEndsTheLast) {
  PutMameOnPath();
  FillLinker(Pattern(1000, 7));
  Click("Button4", {Confirm(Q(Path("out.bin"))), RunInEmulator()});
  const MameStart first = NextStart();
  const std::optional<Bytes> firstImage = first.Flash();
  ASSERT_TRUE(firstImage);

  // An image made again under the same path is a new image.
  FillLinker(Pattern(2000, 8));
  Click("Button4", {Confirm(Q(Path("out.bin"))), RunInEmulator()});
  const MameStart second = NextStart();
  EXPECT_FALSE(ProcessRuns(first.id)) << "the first MAME runs on";
  EXPECT_FALSE(std::filesystem::exists(FsPath(first.folder))) << "the first MAME's folder is left";
  EXPECT_TRUE(ProcessRuns(second.id));
  EXPECT_EQ(second.Flash(), Read("out.bin"));
  EXPECT_NE(second.Flash(), firstImage);

  form_.reset();
  EXPECT_FALSE(ProcessRuns(second.id)) << "MAME runs on after the window has closed";
  EXPECT_FALSE(std::filesystem::exists(FsPath(second.folder)));
}

// MAME that fails at once, or cannot start at all, is said in a warning box; one its user
// quits ends without a word. Either way its folder goes.
TEST_F(MameTest, MameThatFailsIsSaidAndOneThatIsQuitEndsQuietly) {
  PutMameOnPath({{"FLASHWRIGHT_STANDIN_FAIL", "Required files are missing, the machine cannot be run."},
                 {"FLASHWRIGHT_STANDIN_QUIT", Path("quit")}});
  FillLinker(Pattern(10));
  {
    ModalScript script({Confirm(Q(Path("out.bin"))), RunInEmulator(), Ok()});
    Find<QPushButton>("Button4")->click();
    const MameStart start = NextStart();
    ASSERT_TRUE(Within([&] { return script.shown().size() == 3; })) << "no word of the failure";
    ExpectBox(script.shown()[2], "The image could not be run in the emulator.", "Flashwright 2", QMessageBox::Warning);
    EXPECT_EQ(script.shown()[2].informative,
              "MAME ended with status 2: Required files are missing, the machine cannot be run.");
    EXPECT_FALSE(std::filesystem::exists(FsPath(start.folder)));
  }

  qunsetenv("FLASHWRIGHT_STANDIN_FAIL");
  {
    ModalScript script({Confirm(Q(Path("out.bin"))), RunInEmulator()});
    Find<QPushButton>("Button4")->click();
    const MameStart start = NextStart();
    Write("quit", {});
    EXPECT_TRUE(Within([&] { return !ProcessRuns(start.id) && !std::filesystem::exists(FsPath(start.folder)); }));
    QTest::qWait(400);
    EXPECT_EQ(script.shown().size(), 2u) << "a box after MAME ended well";
  }

  // A "mame" that is no program.
  WriteFileAt(JoinPath(MameFolder(), OnWindows() ? "mame.exe" : "mame"), Pattern(100));
  const auto shown = Click("Button4", {Confirm(Q(Path("out.bin"))), RunInEmulator(), Ok()});
  ASSERT_EQ(shown.size(), 3u);
  ExpectBox(shown[2], "The image could not be run in the emulator.", "Flashwright 2", QMessageBox::Warning);
  // "Could not open /tmp/.../bin/mame: the system says: exec format error (code 8).", as emulate says it.
  EXPECT_TRUE(shown[2].informative.startsWith("Could not open " + Q(JoinPath(MameFolder(), "mame"))))
      << shown[2].informative.toStdString();
}

// The offer and the word of a failure in the window's language, MAME's own line in the core's.
TEST_F(MameTest, TheOfferAndItsFailureSpeakTheWindowsLanguage) {
  struct French {
    French() { SpeakLanguage("fr"); }
    ~French() { SpeakLanguage("en"); }
  } french;
  PutMameOnPath({{"FLASHWRIGHT_STANDIN_FAIL", "Required files are missing, the machine cannot be run."}});
  FillLinker(Pattern(10));
  std::optional<Offered> offered;
  ModalScript script({Confirm(Q(Path("out.bin"))), Inspect(offered, RunInEmulator()), Ok()});
  Find<QPushButton>("Button4")->click();
  ASSERT_TRUE(Within([&] { return script.shown().size() == 3; }));
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->text.toStdString(), "Lancer dans l'émulateur");
  EXPECT_EQ(offered->description.toStdString(),
            "Lance l'image qui vient d'être créée dans l'émulateur GP32 de MAME, dans sa propre fenêtre.");
  EXPECT_EQ(script.shown()[2].text.toStdString(), "L'image n'a pas pu être lancée dans l'émulateur.");
  EXPECT_EQ(script.shown()[2].informative.toStdString(),
            "MAME s'est terminé avec le statut 2\u00a0: Required files are missing, the machine cannot be run.");
}

}  // namespace
}  // namespace flashwright::test
