// The real window, driven offscreen: controls found by name, buttons clicked, dialogs
// and boxes answered as they come up, and what the user would see checked.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <set>

#include "MameFixture.h"
#include "WindowFixture.h"
#include "support/FaultDisk.h"
#include "support/TestSupport.h"
#include "window/Desktop.h"
#include "window/FileDialog.h"
#include "window/FocusStyle.h"

namespace flashwright::test {
namespace {

// The user's data folder, in the test's own folder while the test runs; each system reads its own variable.
struct UserData {
  // These initializers run before the constructor's body, so they hold the values from before the
  // test's folder goes in. Both variables are saved on each system, since the constructor
  // overwrites both.
  QByteArray posixData = qgetenv("XDG_DATA_HOME"), windowsData = qgetenv("APPDATA");
  // Make this object before the first call of UserBiosFolder(): the tests ask for the folder,
  // create it and put dumps in it only once these variables point into the test's own folder.
  // SetUp has already pointed APPDATA at the settings folder, so that is the value saved and put
  // back.
  explicit UserData(const std::string& folder) {
    for (const char* variable : {"XDG_DATA_HOME", "APPDATA"}) qputenv(variable, folder.c_str());
  }
  // A copy would put the variables back a second time when it died, perhaps while the first object
  // still needs the test's folder, so there is exactly one owner.
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;
  // The variables go back first and the slots are looked at again after that; the other way round,
  // the second look would still go by the test's folder. As a local of the test's body this runs
  // before TearDown, while the window still exists.
  ~UserData() {
    qputenv("XDG_DATA_HOME", posixData);
    qputenv("APPDATA", windowsData);
    LookAgainForBiosFiles();
  }
};

// Pins the state SetUp leaves: a window just shown, with no field filled and no button clicked.
// Other cases lean on it, such as those that click Button3 at once and count on empty fields.
TEST_F(WindowTest, StartsEmptyWithTheFirstBiosCheckedAndEverythingEnabled) {
  EXPECT_EQ(form_->objectName(), "Form1");
  EXPECT_EQ(form_->windowTitle(), "Flashwright 2");
  EXPECT_TRUE(form_->isWindow());
  // The hints are single bits and can be tested with a plain and. The window's type is a value
  // inside WindowType_Mask, and Qt::Tool shares bits with an ordinary window, so it is compared
  // whole after masking: a plain and with Qt::Tool would be non-zero for any window.
  const Qt::WindowFlags flags = form_->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_NE(flags & Qt::WindowType_Mask, Qt::Tool) << "a tool window has no task bar button";
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize()) << "not resizable";

  for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) EXPECT_EQ(Edit(name)->text(), "");
  EXPECT_TRUE(Find<QRadioButton>("RadioButton1")->isChecked());
  for (const char* name : {"RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5"})
    EXPECT_FALSE(Find<QRadioButton>(name)->isChecked()) << name;
  EXPECT_EQ(Find<QLabel>("Label11")->text(), "0");
  // Taking only the direct children of Button1's parent keeps to the form's own push buttons;
  // those of a dialog or of any nested widget are not in the list.
  for (auto* button : Find("Button1")->parentWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(WindowTest, EveryControlHasItsCaption) {
  // The texts are compared character for character, odd spacing and apostrophes included.
  // RadioButton5 is listed with an empty caption on purpose: the field Edit1 beside it stands for
  // its text. Label13 and Label14 are not in the table and are only checked for not being empty.
  const std::pair<const char*, const char*> captions[] = {
      {"Label1", "Bios to use :"},
      {"Label2", "Firmware (gxb max size : 491516 bytes)"},
      {"Label3", "Multi-Firmware Extractor"},
      {"Label4", "FW Splitter"},
      {"Label5", "FW Linker"},
      {"Label6", "Firmware to split (.bin) :"},
      {"Label7", "Destination bios file (.bin) :"},
      {"Label8", "Destination firmware file (.gxb) :"},
      {"Label9", "Multi firmware to open :"},
      {"Label10", "Number of firmwares detected :"},
      {"Label12", "Flashwright v2.0"},
      {"RadioButton1", "Original v1.5.7 bios"},
      {"RadioButton2", "Bios v1.5.7 with Tolvane bios monitor 0.4"},
      {"RadioButton3", "European fw's (first release) bios"},
      {"RadioButton4", "European fw's (gp32 blu's fw) bios"},
      {"RadioButton5", ""},
      {"Button1", "Open"},
      {"Button2", "Open"},
      {"Button3", "Split firmware"},
      {"Button4", "Make firmware"},
      {"Button5", "Open"},
      {"Button6", "Explore"},
      {"Button7", "Explore"},
      {"Button8", "Open"},
      {"Button9", "Refresh"},
      {"Button10", "Extract firmwares"},
  };
  for (const auto& [name, caption] : captions) {
    SCOPED_TRACE(name);
    QWidget* control = Find(name);
    QString text;
    // The QAbstractButton cast takes push buttons and radio buttons alike. A control that is
    // neither a label nor a button leaves the text empty, which would pass only against an empty
    // caption.
    if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
    EXPECT_EQ(text, caption);
  }
  EXPECT_FALSE(Find<QLabel>("Label13")->text().isEmpty());
  EXPECT_FALSE(Find<QLabel>("Label14")->text().isEmpty());
  for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}) {
    EXPECT_EQ(Find(name)->toolTip().contains("boots no device and runs only in an emulator"), BuiltinBiosAreStandIns())
        << name;
    EXPECT_EQ(!Find<QRadioButton>(name)->icon().isNull(), BuiltinBiosAreStandIns()) << name << ": the warning icon";
  }
  // The last button stands for the user's own file, so it carries no warning in either kind of
  // build.
  EXPECT_TRUE(Find<QRadioButton>("RadioButton5")->icon().isNull());
}

TEST_F(WindowTest, LayoutKeepsItsProportionsAndEveryCaptionIsWhole) {
  // The window is laid out in units that are multiplied by one scale, which grows with the font: a
  // font 26 pixels high needs a scale of at least 26 / 13 = 2, and the window of 679 by 234 units
  // is then at least 1358 by 468 pixels.
  const double scale = form_->layoutScale();
  EXPECT_GE(scale, QFontMetrics(form_->font()).height() / 13.0);
  // Rounds to the nearest pixel, so a position may move by up to half a pixel. The expectations
  // below must round in the same places as the window does, or they would be off by one at
  // fractional scales.
  const auto scaled = [scale](int unit) { return static_cast<int>(std::lround(unit * scale)); };
  EXPECT_EQ(form_->size(), QSize(scaled(679), scaled(234)));
  const struct {
    const char* name;
    int left, top, width, height;
  } boxes[] = {
      {"Edit4", 8, 56, 145, 21},      {"Button5", 160, 56, 49, 17},       {"Button3", 64, 200, 89, 25},
      {"Bevel1", 216, 0, 8, 249},     {"Bevel2", 440, -4, 8, 249},        {"Edit3", 232, 56, 145, 21},
      {"Button10", 288, 136, 89, 25}, {"RadioButton2", 464, 72, 209, 16}, {"RadioButton5", 464, 120, 25, 16},
      {"Edit1", 480, 120, 121, 21},   {"Button1", 608, 120, 49, 17},      {"Button4", 520, 200, 89, 25},
  };
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.name);
    // Both edges are scaled and rounded, not the width, so neighbours that share an edge in units
    // share it in pixels. For Edit4 at a scale of 1.1, the left edge 8 gives 9 and the right edge
    // 153 gives 168, a width of 159, where scaling the width 145 alone would give 160. QRect
    // counts its bottom right corner as inside, hence the two subtractions of 1.
    EXPECT_EQ(Find(box.name)->geometry(),
              QRect(QPoint(scaled(box.left), scaled(box.top)),
                    QPoint(scaled(box.left + box.width) - 1, scaled(box.top + box.height) - 1)));
  }
  EXPECT_EQ(Find("Label11")->pos(), QPoint(scaled(384), scaled(88)));

  const QFontMetrics metrics(form_->font());
  // Collects what is on the form itself: isWindow leaves out children that open as windows of
  // their own, such as dialogs, and isHidden those that were explicitly hidden.
  std::vector<QWidget*> controls;
  for (QWidget* control : Find("Label1")->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!control->isWindow() && !control->isHidden()) controls.push_back(control);
  // Guards the loops below, which would pass without checking anything if the list came out empty.
  // Whoever adds or removes a control on the form must change this number too.
  EXPECT_EQ(controls.size(), 37u);
  for (QWidget* control : controls) {
    SCOPED_TRACE(control->objectName().toStdString());
    // The room is what the style leaves for the text, not the control's full width: a radio button
    // loses its indicator and a push button its margins. A caption can thus be cut although it is
    // narrower than its control, which is what these two comparisons catch. Controls without a
    // caption are skipped.
    const auto [text, room] = CaptionOf(control);
    if (!text.isEmpty()) {
      EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << text.toStdString();
      EXPECT_LE(metrics.height(), room.height()) << text.toStdString();
    }
    // The dividers reach past the window's edge by design: the client area is 234 units high,
    // while Bevel1 runs from 0 to 249 and Bevel2 from -4 to 245.
    if (control->objectName() != "Bevel1" && control->objectName() != "Bevel2") {
      EXPECT_TRUE(form_->rect().contains(control->geometry())) << "inside the client area";
    }
  }
  // The one overlap allowed: RadioButton5 spans 464 to 489 units and Edit1 begins at 480. The pair
  // is entered in both orders because the loop below orders controls by their addresses, which
  // differ from run to run.
  const std::set<std::pair<QString, QString>> sharedRow = {{"RadioButton5", "Edit1"}, {"Edit1", "RadioButton5"}};
  for (QWidget* a : controls) {
    for (QWidget* b : controls) {
      // Comparing the pointers skips a control against itself and takes each pair once, in
      // whichever order the addresses happen to give.
      if (a >= b || sharedRow.count({a->objectName(), b->objectName()})) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
    }
  }
}

TEST_F(WindowTest, DividersAreALoweredLineAtTheRightOfTheirStrip) {
  for (const char* name : {"Bevel1", "Bevel2"}) {
    SCOPED_TRACE(name);
    QWidget* bevel = Find(name);
    // The strip is judged by its pixels as drawn. Its last two columns must be the dark and then
    // the light colour of the palette, and its first column the window's background, so nothing
    // but the line shows. The top, middle and bottom rows together show that the line runs the
    // whole height.
    const QImage image = bevel->grab().toImage();
    const int right = image.width() - 1;
    for (int y : {0, image.height() / 2, image.height() - 1}) {
      EXPECT_EQ(image.pixel(right - 1, y), bevel->palette().color(QPalette::Dark).rgb());
      EXPECT_EQ(image.pixel(right, y), bevel->palette().color(QPalette::Light).rgb());
      EXPECT_EQ(image.pixel(0, y), form_->palette().color(QPalette::Window).rgb());
    }
  }
}

TEST_F(WindowTest, TabVisitsTheControlsInOrderWithOnlyTheCheckedRadioButton) {
  // Qt gives the keyboard focus only to a widget of the active window, so without this call
  // focusWidget() could be null and the tour would have nothing to send its keys to.
  QApplication::setActiveWindow(form_.get());
  const auto tour = [&] {
    // Notes which control has the focus, then sends it a Tab, so the list starts with the starting
    // control itself. Seventeen controls take the focus; the eighteenth step shows that Tab comes
    // round to the first one again.
    Find("RadioButton1")->setFocus();
    std::vector<QString> visited;
    for (int i = 0; i < 18; ++i) {
      visited.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QApplication::sendEvent(QApplication::focusWidget(), &tab);
    }
    return visited;
  };
  // RadioButton2 to RadioButton5 are absent because the buttons form one group and Tab stops only
  // at the checked one. Edit3 comes late, between Button8 and Button9, so the order is not that of
  // the fields' numbers.
  const std::vector<QString> expected = {"RadioButton1", "Edit1",   "Button1", "Edit2",   "Button2",  "Edit4",
                                         "Edit5",        "Edit6",   "Button3", "Button4", "Button5",  "Button6",
                                         "Button7",      "Button8", "Edit3",   "Button9", "Button10", "RadioButton1"};
  EXPECT_EQ(tour(), expected);
}

TEST_F(WindowTest, BrowsingFillsItsFieldAndCancellingLeavesIt) {
  // OpenDialog3 appears twice, for Button5 and Button8, which share the dialog while filling
  // different fields under different titles. The order of these two rows matters to the filter
  // check below.
  const struct {
    const char* button;
    const char* dialog;
    const char* field;
    const char* filter;
    const char* title;
  } rows[] = {
      {"Button1", "OpenDialog1", "Edit1", "Bios file (*.bin)", "Custom bios file"},
      {"Button2", "OpenDialog2", "Edit2", "Gxb file (*.gxb)", "Gxb file to link"},
      {"Button5", "OpenDialog3", "Edit4", "Firmware file (*.bin)", "Firmware to split"},
      {"Button6", "SaveDialog2", "Edit5", "Bios file (*.bin)", "Destination bios file"},
      {"Button7", "SaveDialog3", "Edit6", "GXB file (*.gxb)", "Destination firmware file"},
      {"Button8", "OpenDialog3", "Edit3", "Firmware file (*.bin)", "Multi firmware to open"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    // A text of its own, so that a cancelled dialog that emptied the field or wrote a path to it
    // would show.
    Edit(row.field)->setText("typed by hand");
    auto shown = Click(row.button, {Cancel()});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, row.dialog);
    EXPECT_EQ(shown[0].title, row.title);
    if (std::string(row.button) != "Button8") {  // OpenDialog3 was used by Button5 just before
      EXPECT_EQ(shown[0].filter, row.filter) << "the first filter at the first use";
    }
    EXPECT_EQ(Edit(row.field)->text(), "typed by hand");

    // The folder of this path is not created anywhere in the test, so a dialog that insisted on an
    // existing file or folder would not hand the path back.
    const QString chosen = Q(Path("no folder") + "/chosen file.bin");
    Click(row.button, {Confirm(chosen)});
    EXPECT_EQ(Edit(row.field)->text(), QDir::toNativeSeparators(chosen))
        << "neither the file nor its folder needs to exist; the path as the system writes it";
  }
}

TEST_F(WindowTest, DialogsRememberTheirLastConfirmedPathAndFilter) {
  // SaveDialog2 and SaveDialog3 start from their own names, then offer the last path.
  auto first = Click("Button6", {Confirm(Q(Path("mine.bin")))});
  EXPECT_EQ(first.at(0).text, "bios.bin");
  EXPECT_EQ(Click("Button7", {Cancel()}).at(0).text, "fw.gxb");
  // With the field emptied, the name the dialog offers next can only come from the dialog's own
  // memory.
  Edit("Edit5")->clear();
  auto again = Click("Button6", {Cancel()});
  EXPECT_EQ(again.at(0).text, "mine.bin");
  EXPECT_EQ(again.at(0).folder, Q(dir_.string()));
  // A path typed by hand in an Explore button's field is not handed to its dialog.
  Edit("Edit5")->setText(Q(Path("edited by hand.bin")));
  EXPECT_EQ(Click("Button6", {Cancel()}).at(0).text, "mine.bin");

  // OpenDialog3 is one dialog for two buttons.
  Click("Button5", {[&](QWidget* modal) {
          auto* dialog = qobject_cast<QFileDialog*>(modal);
          ModalScript::ChooseFileType(dialog, "All files (*.*)");
          Confirm(Q(Path("image.bin")))(modal);
        }});
  // Button8 is only opened and cancelled here, so the name and the filter it shows were left by
  // Button5's use just before. The type has to be chosen before the path is confirmed, since
  // confirming closes the dialog.
  auto shared = Click("Button8", {Cancel()});
  EXPECT_EQ(shared.at(0).name, "OpenDialog3");
  EXPECT_EQ(shared.at(0).text, "image.bin");
  EXPECT_EQ(shared.at(0).filter, "All files (*.*)");
}

// "All files (*.*)" lists every file, one without a dot in its name too, as it does on Windows.
TEST_F(WindowTest, AllFilesListsFilesWithoutADotToo) {
  Write("noext", Pattern(10));
  QStringList patterns;
  QString shown;
  // An answer may be any function that takes the modal window. This one looks at the dialog's
  // insides while it is open, which the record Click returns does not hold, and then cancels it.
  Click("Button5", {[&](QWidget* modal) {
          ModalScript::ChooseFileType(modal, "All files (*.*)");
          // The file model's name filters decide which files are listed, while the combo box only
          // shows the label. Where either child is not found, its variable stays empty and the
          // expectations below fail, with no null pointer used.
          if (auto* model = modal->findChild<QFileSystemModel*>()) patterns = model->nameFilters();
          if (auto* types = modal->findChild<QComboBox*>("fileTypeCombo")) shown = types->currentText();
          ModalScript::Cancel()(modal);
        }});
  EXPECT_EQ(shown, "All files (*.*)");
  EXPECT_EQ(patterns, QStringList{"*"}) << "a pattern that takes names without a dot";
}

TEST_F(WindowTest, EveryDialogProposesTheWholePathAndTheFilterLastConfirmed) {
  const struct {
    const char* button;
    const char* filter;  // the first one; the other is "All files (*.*)"
    bool proposesName;   // SaveDialog1 opens with an empty name, SaveDialog4 with the block's own
  } dialogs[] = {
      {"Button1", "Bios file (*.bin)", true},         {"Button2", "Gxb file (*.gxb)", true},
      {"Button5", "Firmware file (*.bin)", true},     {"Button6", "Bios file (*.bin)", true},
      {"Button7", "GXB file (*.gxb)", true},          {"Button4", "Gp32 firmware (*.bin)", false},
      {"Button10", "Gp32 executable (*.gxb)", false},
  };
  // Button4 and Button10 open their dialogs only when they have an input to work on: a gxb named
  // in Edit2, and a file with at least one block to offer in Edit3.
  Edit("Edit2")->setText(Q(Write("in.gxb", Pattern(10))));
  Edit("Edit3")->setText(Q(Write("multi.bin", MultiFirmware(1000, {{100, Block(40, 1)}}))));
  for (const auto& row : dialogs) {
    // A foreign suffix, no suffix at all, and the two suffixes the filters name, each confirmed
    // under both filters. The name must come back exactly as confirmed, so a suffix added or
    // swapped to suit the filter would fail here.
    for (const char* name : {"pick.dat", "pick", "x.bin", "x.gxb"}) {
      for (const QString& filter : {QString(row.filter), QString("All files (*.*)")}) {
        SCOPED_TRACE(std::string(row.button) + " " + name + " " + filter.toStdString());
        const QString path = Q(Path(name));
        const auto choose = [&](QWidget* modal) {
          ModalScript::ChooseFileType(modal, filter);
          Confirm(path)(modal);
        };
        const bool link = std::string(row.button) == "Button4";
        const bool extract = std::string(row.button) == "Button10";
        // Needed in each round: Button1's rows fill Edit1 and so check the last radio button, and
        // Button4's rows come later in the table. Both the field and the button must be back at a
        // built-in bios, or Button4 would show a warning in place of its dialog.
        Edit("Edit1")->clear();  // a built-in bios is taken only with the custom bios field empty
        Find<QRadioButton>("RadioButton1")->click();
        Click(row.button, link      ? Linking(BiosChoice::Stock157, {choose, Ok()})
                          : extract ? Answers{choose, Ok()}
                                    : Answers{choose});
        // The second use is cancelled, so it only shows what the first left behind. A cancelled
        // link ends without a box, whereas an extraction still closes with its summary, hence the
        // additional Ok.
        const auto again = Click(row.button, link      ? Linking(BiosChoice::Stock157, {Cancel()})
                                             : extract ? Answers{Cancel(), Ok()}
                                                       : Answers{Cancel()});
        ASSERT_FALSE(again.empty());
        const Shown& dialog = again[link && BiosIsStandIn(BiosChoice::Stock157) ? 1 : 0];
        EXPECT_EQ(dialog.filter, filter);
        EXPECT_EQ(dialog.folder, Q(dir_.string()));
        if (row.proposesName) {
          EXPECT_EQ(dialog.text, name);
        }
      }
    }
  }
}

TEST_F(WindowTest, SplitShowsItsOutcomesAndFailures) {
  // With all three fields empty, the box names the first one, the image to split, and no other.
  auto empty = Click("Button3", {Ok()});
  ASSERT_EQ(empty.size(), 1u);
  ExpectBox(empty[0], "An error occured.", "", QMessageBox::NoIcon);
  EXPECT_EQ(empty[0].informative, "The field \u201CFirmware to split (.bin)\u201D is empty.");

  // All three fields are filled now, so the refusal that follows is about the missing image and
  // not about an empty field. The two destinations stay in place for the rest of the case.
  Edit("Edit4")->setText(Q(Path("missing.bin")));
  Edit("Edit5")->setText(Q(Path("bios.bin")));
  Edit("Edit6")->setText(Q(Path("fw.gxb")));
  auto missing = Click("Button3", {Ok()});
  ASSERT_EQ(missing.size(), 1u) << "the error box and nothing else";
  ExpectBox(missing[0], "Fichier introuvable.", "Flashwright 2", QMessageBox::Critical);
  EXPECT_EQ(missing[0].informative, "Could not open " + Q(Path("missing.bin")) + ": the file does not exist (code 2).");

  // The window works as before.
  Edit("Edit4")->setText(Q(Write("image.bin", Image(Pattern(32768), Pattern(99)))));
  // The same window that has just shown an error must do the whole job now. The summary names the
  // bios file first and the firmware second, with thousands separators and without folders.
  const auto done = Click("Button3", {Ok()});
  ExpectBox(done.at(0), "Done", "!", QMessageBox::NoIcon);
  EXPECT_EQ(done[0].informative, "bios.bin: 32,768 bytes\nfw.gxb: 99 bytes");
  EXPECT_EQ(Read("fw.gxb"), Pattern(99));
  Write("short.bin", Pattern(100));
  Edit("Edit4")->setText(Q(Path("short.bin")));
  const auto bad = Click("Button3", {Ok()});
  ExpectBox(bad.at(0), "Bad sized firmware", "Warning", QMessageBox::NoIcon);
  EXPECT_EQ(bad[0].informative, "short.bin holds 100 bytes; a firmware image holds exactly 524,288 bytes.");
  // The image is now also a destination, and it is of the wrong size as well. Only the box's title
  // is checked, so either reason will do; what counts is that the 100 bytes are still there
  // afterwards.
  Edit("Edit6")->setText(Q(Path("short.bin")));
  EXPECT_EQ(Click("Button3", {Ok()}).at(0).title, "Warning") << "a destination that is the image";
  EXPECT_EQ(Read("short.bin"), Pattern(100));
}

// A name in any script reaches its file as it was typed or chosen, through every job.
TEST_F(WindowTest, NamesWithAccentsAndHangulReachTheirFiles) {
  // The trailing slash lets file names be appended directly. Accented and Hangul characters stand
  // both in the folders and in the names, so a path that lost its encoding on the way to the disk
  // would lead nowhere.
  const std::string folder = "dossier \u00E9/\uD3F4\uB354/";
  std::filesystem::create_directories(FsPath(Path(folder)));
  Edit("Edit4")->setText(Q(Write(folder + "image \u00E9.bin", Image(Pattern(32'768, 4), Pattern(99)))));
  Edit("Edit5")->setText(Q(Path(folder + "bios \uD55C.bin")));
  Edit("Edit6")->setText(Q(Path(folder + "jeu \u00E9.gxb")));
  ExpectBox(Click("Button3", {Ok()}).at(0), "Done", "!", QMessageBox::NoIcon);
  EXPECT_EQ(Read(folder + "bios \uD55C.bin"), Pattern(32'768, 4));
  EXPECT_EQ(Read(folder + "jeu \u00E9.gxb"), Pattern(99));

  // The link takes the very files the split wrote, so the image made here must equal the one split
  // above: a round trip through four names.
  Edit("Edit1")->setText(Q(Path(folder + "bios \uD55C.bin")));
  // Setting a field's text from code does not check the button beside it, as a click into the
  // field would, so the button is clicked here.
  Find<QRadioButton>("RadioButton5")->click();
  Edit("Edit2")->setText(Q(Path(folder + "jeu \u00E9.gxb")));
  ExpectBox(Click("Button4", {Confirm(Q(Path(folder + "image \uD55C.bin"))), Ok()}).at(1), "Done", "!",
            QMessageBox::NoIcon);
  EXPECT_EQ(Read(folder + "image \uD55C.bin"), Image(Pattern(32'768, 4), Pattern(99)));

  const Bytes multi = MultiFirmware(2000, {{100, Block(40, 1)}});
  Edit("Edit3")->setText(Q(Write(folder + "multi \u00E9.bin", multi)));
  const auto extracted = Click("Button10", {Confirm(Q(Path(folder + "bloc \uD55C.gxb"))), Ok()});
  ASSERT_EQ(extracted.size(), 2u);
  EXPECT_EQ(extracted[0].text, Q("multi \u00E9-1.gxb")) << "the name proposed";
  // The block was planted at offset 100 with a length of 40, so the extracted file must hold bytes
  // 100 to 139 of the source.
  EXPECT_EQ(Read(folder + "bloc \uD55C.gxb"), Bytes(multi.begin() + 100, multi.begin() + 140));
}

TEST_F(WindowTest, MakeFirmwareFollowsTheRadioButtonsAndTheCustomBiosField) {
  const auto gxb = Write("in.gxb", Pattern(10));
  Edit("Edit2")->setText(Q(gxb));
  // Each slot's button is the one its caption names.
  const auto radios = form_->findChildren<QRadioButton*>();
  // The button is found by its caption rather than by its number, so the case proves that the text
  // a user reads leads to the bios that goes into the image. Two buttons with their slots swapped
  // would fail.
  for (const BiosChoice choice : kBuiltinBiosChoices) {
    SCOPED_TRACE(BiosKey(choice));
    const QString caption = QString::fromUtf8(BiosCaption(choice).data());
    const auto radio =
        std::find_if(radios.begin(), radios.end(), [&](QRadioButton* r) { return r->text() == caption; });
    ASSERT_NE(radio, radios.end()) << "no button says " << caption.toStdString();
    // The image of the round before would otherwise still be there: the summary would add that it
    // replaced a file, and a link that wrote nothing could pass on the old bytes.
    std::filesystem::remove(Path("out.bin"));
    (*radio)->click();
    auto shown = Click("Button4", Linking(choice, {Confirm(Q(Path("out.bin"))), Ok()}));
    if (BiosIsStandIn(choice)) shown.erase(shown.begin());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].name, "SaveDialog1");
    EXPECT_EQ(shown[0].text, "") << "SaveDialog1 opens with an empty name every time";
    ExpectBox(shown[1], "Done", "!", QMessageBox::NoIcon);
    const QString key = QString::fromUtf8(BiosKey(choice).data());
    EXPECT_EQ(shown[1].informative,
              "out.bin: 524,288 bytes\nbios: " + caption + " (" + key + ", " +
                  QString::fromStdString(BiosSourceText(choice)) + ")\ngxb: in.gxb, 10 bytes" +
                  (BiosIsStandIn(choice)
                       ? "\nThe image holds a stand-in bios, which boots no device and runs only in an emulator."
                       : ""));
    const auto bios = BiosImage(choice);
    EXPECT_EQ(Read("out.bin"), Image(Bytes(bios.begin(), bios.end()), Pattern(10)));
  }

  // A custom bios chosen with its Open button checks the last radio button.
  const auto custom = Write("custom.bin", Pattern(32768, 5));
  Click("Button1", {Confirm(Q(custom))});
  EXPECT_TRUE(Find<QRadioButton>("RadioButton5")->isChecked());
  const auto customDone = Click("Button4", {Confirm(Q(Path("custom-out.bin"))), Ok()});
  ASSERT_EQ(customDone.size(), 2u) << "no question for a bios of the user's own";
  EXPECT_EQ(customDone[1].informative, "custom-out.bin: 524,288 bytes\nbios: custom.bin\ngxb: in.gxb, 10 bytes");
  EXPECT_EQ(Read("custom-out.bin"), Image(Pattern(32768, 5), Pattern(10)));

  // One byte short of 32,768, the closest a file can come and still be refused.
  Edit("Edit1")->setText(Q(Write("short.bin", Pattern(32767))));
  Write("refused.bin", {1, 2, 3});
  const auto refused = Click("Button4", {Confirm(Q(Path("refused.bin"))), Ok()});
  ExpectBox(refused.at(1), "Bad gxb or bios file", "Warning", QMessageBox::NoIcon);
  EXPECT_EQ(refused[1].informative, "short.bin holds 32,767 bytes; a bios file holds exactly 32,768 bytes.");
  EXPECT_EQ(Read("refused.bin"), (Bytes{1, 2, 3})) << "a refusal leaves the image file as it was";

  // With both inputs good again, the cancelled dialog is the only thing that can stop the job, so
  // the single window that comes up shows that cancelling adds no box.
  Edit("Edit2")->setText(Q(gxb));
  Edit("Edit1")->setText(Q(custom));
  EXPECT_EQ(Click("Button4", {Cancel()}).size(), 1u) << "a cancelled question ends it silently";
}

TEST_F(WindowTest, MakeFirmwareSaysWhatToDoWhenItCannotStart) {
  const auto gxb = Write("in.gxb", Pattern(10));
  const auto custom = Write("custom.bin", Pattern(32768));
  // Each row leaves one thing undone before a link: no gxb, a bios file named while a built-in
  // bios is checked, or the last button checked with no file. The first row leaves both fields
  // empty, and its message asks for the gxb.
  const struct {
    const char* name;
    const char* radio;
    std::string custom, gxb;
    const char* text;
    const char* informative;
  } rows[] = {
      {"no gxb", "RadioButton1", "", "", "No gxb file to link",
       "Type or choose the gxb to put in the image in the field under \u201CFirmware (gxb max size : 491516 "
       "bytes)\u201D, "
       "then click \u201CMake firmware\u201D again."},
      {"a bios file named with a built-in bios checked", "RadioButton3", custom, gxb,
       "The bios choice and the custom bios file disagree",
       "A bios file is named beside the last bios button, but a built-in bios is checked. Check the last button to use "
       "that file; to use the built-in bios, empty the field, then check that bios again."},
      {"the last bios button checked with no file", "RadioButton5", "", gxb,
       "The bios choice and the custom bios file disagree",
       "The last bios button is checked, but no bios file is named beside it. Choose one with its \u201COpen\u201D "
       "button, or check a built-in bios."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The button is clicked before the fields are set. Setting the text from code leaves the
    // buttons alone, which is how the second row can have a file named beside the last button
    // while RadioButton3 stays checked.
    Find<QRadioButton>(row.radio)->click();
    Edit("Edit1")->setText(Q(row.custom));
    Edit("Edit2")->setText(Q(row.gxb));
    // Taken before the click and compared after it, so that any file made, changed or removed by a
    // refused job would show.
    const auto before = Snapshot();
    const auto shown = Click("Button4", {Ok()});
    ASSERT_EQ(shown.size(), 1u) << "one box, no question and no dialog";
    ExpectBox(shown[0], row.text, "Warning", QMessageBox::NoIcon);
    EXPECT_EQ(shown[0].informative, row.informative);
    EXPECT_EQ(Snapshot(), before);
  }

  // Followed step by step, the advice works: clicking into the field to empty it checks the
  // last button on the way, and checking the built-in bios after that makes the image.
  Find<QRadioButton>("RadioButton3")->click();
  // The order of these steps is the point. The mouse click moves the choice to the last button, so
  // RadioButton3 has to be clicked once more after the field is empty; without that second click
  // the last button would be checked with no file named, which is refused.
  Edit("Edit1")->setText(Q(custom));
  QTest::mouseClick(Edit("Edit1"), Qt::LeftButton);
  Edit("Edit1")->clear();
  Find<QRadioButton>("RadioButton3")->click();
  const auto followed = Click("Button4", Linking(BiosChoice::EuropeanFirst, {Confirm(Q(Path("out.bin"))), Ok()}));
  ASSERT_FALSE(followed.empty());
  ExpectBox(followed.back(), "Done", "!", QMessageBox::NoIcon);
  EXPECT_EQ(Read("out.bin"), Image(BuiltIn(BiosChoice::EuropeanFirst), Pattern(10)));
}

TEST_F(WindowTest, AStandInBiosIsUsedOnlyAfterAYes) {
  if (!BiosIsStandIn(BiosChoice::Monitor04)) GTEST_SKIP() << "the built-in images are real dumps";
  Edit("Edit2")->setText(Q(Write("in.gxb", Pattern(10))));
  Find<QRadioButton>("RadioButton2")->click();
  const auto no = Click("Button4", {No()});
  ASSERT_EQ(no.size(), 1u) << "No ends it: no dialog, no box";
  EXPECT_EQ(no[0].title, "Stand-in bios");
  EXPECT_EQ(no[0].text,
            "The built-in \u201CBios v1.5.7 with Tolvane bios monitor 0.4\u201D slot holds Flashwright's "
            "stand-in, not a real bios.");
  EXPECT_EQ(no[0].informative,
            "A stand-in boots no device and runs only in an emulator. Never flash an image made "
            "with it to a device. Make the image anyway?");
  EXPECT_EQ(no[0].defaultButton, "&No");
  EXPECT_EQ(no[0].buttons, 2);
  // The one file is in.gxb, which the test wrote itself.
  EXPECT_EQ(Snapshot().size(), 1u) << "nothing written";

  // The same job again, this time answered with Yes: only now does the dialog for the image's name
  // come up. The No before was not remembered, since the question is asked again.
  const auto yes = Click("Button4", {Yes(), Confirm(Q(Path("out.bin"))), Ok()});
  ASSERT_EQ(yes.size(), 3u);
  EXPECT_EQ(yes[1].name, "SaveDialog1");
  EXPECT_TRUE(Exists("out.bin"));
}

TEST_F(WindowTest, ChoosingOrDroppingACustomBiosChecksItsButton) {
  const auto custom = Write("custom.bin", Pattern(32768));
  Find<QRadioButton>("RadioButton3")->click();
  Click("Button1", {Cancel()});
  EXPECT_TRUE(Find<QRadioButton>("RadioButton3")->isChecked()) << "a cancelled choice changes nothing";
  Click("Button1", {Confirm(Q(custom))});
  EXPECT_TRUE(Find<QRadioButton>("RadioButton5")->isChecked());

  // Moves the choice away from the last button, which the dialog has just checked; otherwise the
  // drop could not be seen to do anything.
  Find<QRadioButton>("RadioButton2")->click();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Q(custom))});
  // A drop is preceded by a drag entering the widget, so both events are sent in that order, as a
  // real drag would deliver them. The data must outlive both events, which hold only a pointer to
  // it.
  QDragEnterEvent enter(Edit("Edit1")->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit("Edit1"), &enter);
  QDropEvent drop(Edit("Edit1")->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit("Edit1"), &drop);
  EXPECT_TRUE(Find<QRadioButton>("RadioButton5")->isChecked()) << "a file dropped on the field";

  Find<QRadioButton>("RadioButton1")->click();
  // Four pixels from the right edge, far from the radio button, so that the field itself must
  // react and not only the part nearest to its button.
  QTest::mouseClick(Edit("Edit1"), Qt::LeftButton, Qt::NoModifier, QPoint(Edit("Edit1")->width() - 4, 5));
  EXPECT_TRUE(Find<QRadioButton>("RadioButton5")->isChecked()) << "a click anywhere on the field beside it";
}

TEST_F(WindowTest, OpenAndRefreshCountTheMarkers) {
  const auto multi = Write("multi.bin", MultiFirmware(1000, {{100, Block(40, 1)}, {300, Block(40, 2)}}));
  Click("Button8", {Confirm(Q(multi))});
  EXPECT_EQ(Find<QLabel>("Label11")->text(), "2");

  // The field now names a file that does not exist while the label still shows the count of the
  // old one: counting happens on a refresh, not on typing.
  Edit("Edit3")->setText(Q(Path("missing.bin")));
  EXPECT_EQ(Find<QLabel>("Label11")->text(), "2") << "typing changes no count";
  // Cancelling leaves the field's text alone, yet the count is taken again from it. The missing
  // file it names counts as 0.
  Click("Button8", {Cancel()});
  EXPECT_EQ(Find<QLabel>("Label11")->text(), "0") << "a cancelled Open still refreshes";

  Edit("Edit3")->setText(Q(multi));
  // Done twice, so that a count which added to the one before would show 4 the second time, and a
  // button left disabled by its own click would be found out.
  for (int i = 0; i < 2; ++i) {
    Click("Button9", {});
    EXPECT_EQ(Find<QLabel>("Label11")->text(), "2");
    EXPECT_TRUE(Find("Button9")->isEnabled());
  }
  Edit("Edit3")->clear();
  Click("Button9", {});
  EXPECT_EQ(Find<QLabel>("Label11")->text(), "0");
}

TEST_F(WindowTest, ExtractAsksOncePerMarkerWithAnEmptyName) {
  // Blocks of 40, 50 and 60 bytes at 100, 500 and 900. The titles give these offsets in
  // hexadecimal with eight digits: 0x64, 0x1F4 and 0x384.
  const Bytes file = MultiFirmware(2000, {{100, Block(40, 1)}, {500, Block(50, 2)}, {900, Block(60, 3)}});
  Edit("Edit3")->setText(Q(Write("multi.bin", file)));
  // Three questions and the summary. The second name is given without a suffix and must gain one,
  // and the third is cancelled, which skips that block only and does not stop the summary.
  auto shown = Click("Button10", {Confirm(Q(Path("1.gxb"))), Confirm(Q(Path("2"))), Cancel(), Ok()});
  ASSERT_EQ(shown.size(), 4u) << "the three questions, then what was done";
  const char* titles[] = {"Save firmware 1 of 3 (40 bytes at 0x00000064)",
                          "Save firmware 2 of 3 (50 bytes at 0x000001F4)",
                          "Save firmware 3 of 3 (60 bytes at 0x00000384)"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(shown[i].name, "SaveDialog4");
    EXPECT_EQ(shown[i].title, titles[i]);
    EXPECT_EQ(shown[i].text, QString("multi-%1.gxb").arg(i + 1)) << "the name the command line gives it";
    EXPECT_EQ(shown[i].folder, Q(dir_.string())) << "beside the multi-firmware file";
    // The Extract button is disabled for as long as its questions are up, so that a second
    // extraction cannot be started in the middle of the first.
    EXPECT_FALSE(shown[i].extractEnabled);
  }
  ExpectBox(shown[3], "Done", "!", QMessageBox::NoIcon);
  // Bare names, because both files went into the same folder. The cancelled block is counted as
  // skipped and gets no line of its own.
  EXPECT_EQ(shown[3].informative, "1.gxb: 40 bytes\n2.gxb: 50 bytes\n2 firmwares written, 1 skipped.");
  EXPECT_EQ(Find<QLabel>("Label11")->text(), "3");
  EXPECT_EQ(Read("1.gxb"), Bytes(file.begin() + 100, file.begin() + 140));
  EXPECT_EQ(Read("2.gxb"), Bytes(file.begin() + 500, file.begin() + 550)) << "the default suffix";
  EXPECT_TRUE(Find("Button10")->isEnabled());
}

// The window asks nothing before it replaces a file, and its summary says what it replaced.
TEST_F(WindowTest, EverySummarySaysWhichFilesItReplacedAndTheirSize) {
  // A whole image of 524,288 bytes lies where the split will put its bios of 32,768 bytes, so the
  // old size and the new one cannot be mistaken for each other in the summary.
  Write("own.bin", Image(Pattern(32'768, 3), Pattern(10)));
  Edit("Edit4")->setText(Q(Write("image.bin", Image(Pattern(32'768), Pattern(99)))));
  Edit("Edit5")->setText(Q(Path("own.bin")));
  Edit("Edit6")->setText(Q(Path("fw.gxb")));
  EXPECT_EQ(Click("Button3", {Ok()}).at(0).informative,
            "own.bin: 32,768 bytes, replacing a file of 524,288 bytes\nfw.gxb: 99 bytes");

  Write("old.bin", Pattern(3));
  // Uses the bios and the gxb that the split above has just written, so this part depends on the
  // first one having worked.
  Edit("Edit1")->setText(Q(Path("own.bin")));
  Find<QRadioButton>("RadioButton5")->click();
  Edit("Edit2")->setText(Q(Path("fw.gxb")));
  // Only the summary's first line, the one about the image, is compared; the lines on the bios and
  // the gxb follow it and are checked in other cases.
  EXPECT_EQ(Click("Button4", {Confirm(Q(Path("old.bin"))), Ok()}).at(1).informative.section('\n', 0, 0),
            "old.bin: 524,288 bytes, replacing a file of 3 bytes");

  Write("block.gxb", Pattern(5));
  Edit("Edit3")->setText(Q(Write("multi.bin", MultiFirmware(1000, {{100, Block(40, 1)}}))));
  EXPECT_EQ(Click("Button10", {Confirm(Q(Path("block.gxb"))), Ok()}).at(1).informative,
            "block.gxb: 40 bytes, replacing a file of 5 bytes\n1 firmware written, 0 skipped.");
}

// Each question after the first proposes the folder the answer before it chose, and the
// summary shows each file's folder when they went into several.
TEST_F(WindowTest, ExtractQuestionsFollowTheFolderOfTheAnswerBefore) {
  // The folder must exist beforehand: a block sent to a folder that is not there fails, and that
  // would end the extraction.
  std::filesystem::create_directory(dir_ / "out6");
  const Bytes file = MultiFirmware(2000, {{100, Block(40, 1)}, {500, Block(50, 2)}, {900, Block(60, 3)}});
  Edit("Edit3")->setText(Q(Write("multi.bin", file)));
  const auto shown = Click(
      "Button10", {Confirm(Q(Path("out6/a.gxb"))), Confirm(Q(Path("out6/b.gxb"))), Confirm(Q(Path("c.gxb"))), Ok()});
  ASSERT_EQ(shown.size(), 4u);
  const QString here = Q(dir_.string()), out6 = Q(Path("out6"));
  EXPECT_EQ(shown[0].folder, here) << "beside the multi-firmware file at first";
  EXPECT_EQ(shown[1].folder, out6) << "then where the answer before went";
  EXPECT_EQ(shown[1].text, "multi-2.gxb");
  EXPECT_EQ(shown[2].folder, out6);
  // Two files in out6 and one beside the source: with bare names a reader could not tell where
  // each went, so each line carries its full path, written with the system's separators.
  EXPECT_EQ(shown[3].informative, NativePath("out6/a.gxb") + ": 40 bytes\n" + NativePath("out6/b.gxb") +
                                      ": 50 bytes\n" + NativePath("c.gxb") +
                                      ": 60 bytes\n3 firmwares written, 0 skipped.");
  EXPECT_EQ(Read("out6/b.gxb"), Bytes(file.begin() + 500, file.begin() + 550));
}

// A summary of many files lists the first ones and counts the rest, so its OK button stays
// on a small screen: twelve are all listed, from thirteen on the last lines count the rest.
TEST_F(WindowTest, ALongSummaryListsTheFirstFilesAndCountsTheRest) {
  // The two sides of the limit and a number well past it.
  for (const int count : {12, 13, 40}) {
    SCOPED_TRACE(count);
    std::vector<std::pair<std::size_t, Bytes>> blocks;
    blocks.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
      blocks.emplace_back(100 + 100 * static_cast<std::size_t>(i), Block(40, static_cast<std::uint8_t>(i + 1)));
    // With blocks every 100 bytes from 100 on, the fortieth starts at 4,000 and ends at 4,040,
    // inside the 5,000 bytes asked for, and no block touches the next.
    Edit("Edit3")->setText(Q(Write("multi.bin", MultiFirmware(5000, blocks))));
    Answers answers;
    for (int i = 1; i <= count; ++i)
      answers.push_back(Confirm(Q(dir_.string()) + QDir::separator() + QString("%1-b%2.gxb").arg(count).arg(i)));
    answers.push_back(Ok());
    const auto shown = Click("Button10", answers);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(count + 1));
    QStringList expected;
    // The limit is twelve lines, the counting line included. Twelve files take twelve lines;
    // thirteen take 11 and \"and 2 more\"; forty take 11 and \"and 29 more\". So the counting line
    // does not stand for a single file, which could have been listed in its place.
    const int listed = count <= 12 ? count : 11;
    for (int i = 1; i <= listed; ++i) expected << QString("%1-b%2.gxb: 40 bytes").arg(count).arg(i);
    if (listed < count) expected << QString("and %1 more").arg(count - listed);
    expected << QString("%1 firmwares written, 0 skipped.").arg(count);
    EXPECT_EQ(shown.back().informative, expected.join('\n'));
    // The last file is one the longer summaries do not list, so this shows that shortening the
    // list leaves no file unwritten.
    EXPECT_TRUE(Exists(std::to_string(count) + "-b" + std::to_string(count) + ".gxb"));
  }
}

// The name proposed for a block is the one the command line gives it, by its number among all
// the markers: "multi-2.gxb" for the second, though the first is not offered.
TEST_F(WindowTest, ABlockIsProposedByItsNumberAmongAllTheMarkers) {
  Bytes file(2000, 0);
  // A block starts 30 bytes before its marker, so a start of -20 puts the marker at 10. The marker
  // is inside the file and counts, while the block is not and cannot be offered.
  PlantBlock(file, -20, 40);  // a marker at 10: its block would start before the file
  PlantBlock(file, 500, 40);
  Edit("Edit3")->setText(Q(Write("multi.bin", file)));
  const auto shown = Click("Button10", {Cancel(), Ok()});
  ASSERT_EQ(shown.size(), 2u);
  // Two numberings meet here: the file name counts all markers, so this block is 2, while the
  // title counts only the blocks offered, so it is 1 of 1.
  EXPECT_EQ(shown[0].text, "multi-2.gxb");
  EXPECT_EQ(shown[0].title, "Save firmware 1 of 1 (40 bytes at 0x000001F4)");
}

// A bios file put in a slot while the window stays active counts at Make firmware, which looks
// at the slots again, though the window was never left.
TEST_F(WindowTest, ABiosFilePutInASlotWhileTheWindowIsActiveCountsAtMakeFirmware) {
  const UserData data(Path("data"));
  // The window is activated before the bios file exists and is not left afterwards, so coming back
  // to the window cannot be what finds the file; only the click on Button4 can.
  QApplication::setActiveWindow(form_.get());
  const std::string folder = UserBiosFolder();
  std::filesystem::create_directories(FsPath(folder));
  WriteFileAt(JoinPath(folder, "stock157.bin"), Pattern(32'768, 8));
  Write("in.gxb", Pattern(10));
  Edit("Edit2")->setText(NativePath("in.gxb"));
  const auto shown = Click("Button4", {Confirm(Q(Path("out.bin"))), Ok()});
  ASSERT_EQ(shown.size(), 2u) << "no stand-in question: the slot holds the user's file now";
  EXPECT_EQ(shown[1].text, "Done");
  EXPECT_EQ(Read("out.bin"), Image(Pattern(32'768, 8), Pattern(10)));
}

// An empty gxb or a blank bios makes an image as asked, and the Done box says it will not
// start a device.
TEST_F(WindowTest, DoneWarnsOfAnEmptyGxbAndABlankBios) {
  // Of the right size but all zero: the size check passes, so this bios is used with a warning and
  // not refused.
  Edit("Edit1")->setText(Q(Write("zeros.bin", Bytes(32'768, 0x00))));
  Find<QRadioButton>("RadioButton5")->click();
  Edit("Edit2")->setText(Q(Write("empty.gxb", {})));
  const auto shown = Click("Button4", {Confirm(Q(Path("out.bin"))), Ok()});
  ExpectBox(shown.at(1), "Done", "!", QMessageBox::NoIcon);
  // Both warnings appear together, the gxb's before the bios's, after the usual three lines. The
  // image is written in full all the same, as the last check shows.
  EXPECT_EQ(shown[1].informative,
            "out.bin: 524,288 bytes\nbios: zeros.bin\ngxb: empty.gxb, 0 bytes\n"
            "The gxb is empty: the image will not start a device.\n"
            "The bios is all zero bytes: the image will not start a device.");
  EXPECT_EQ(Read("out.bin"), Image(Bytes(32'768, 0x00), {}));
}

// The Explore dialogs propose their own name at their first use and then the last path confirmed
// in them, whatever their field holds: a path typed by hand, or one another dialog put there.
TEST_F(WindowTest, ExploreProposesWhatItsDialogRemembersNotItsField) {
  std::filesystem::create_directory(dir_ / "sub");
  const struct {
    const char* button;
    const char* field;
    const char* initial;
  } explores[] = {{"Button6", "Edit5", "bios.bin"}, {"Button7", "Edit6", "fw.gxb"}};
  for (const auto& explore : explores) {
    SCOPED_TRACE(explore.button);
    // The typed path has another folder and another name than the dialog's own, so a dialog that
    // took anything from its field would give itself away.
    Edit(explore.field)->setText(Q(Path("sub/typed first.bin")));
    EXPECT_EQ(Click(explore.button, {Cancel()}).at(0).text, explore.initial) << "typed before the first use";
    EXPECT_EQ(Edit(explore.field)->text(), Q(Path("sub/typed first.bin"))) << "a cancelled dialog changes nothing";
    // The first use was cancelled, so the dialog must start from its own name once more: only a
    // confirmed path is remembered.
    EXPECT_EQ(Click(explore.button, {Cancel()}).at(0).text, explore.initial) << "a cancelled use is no memory";
    Click(explore.button, {Confirm(Q(Path("sub/chosen.bin")))});
    EXPECT_EQ(Edit(explore.field)->text(), NativePath("sub/chosen.bin"));
    // The field now disagrees with the dialog's memory in both folder and name; the dialog must go
    // by its memory for both.
    Edit(explore.field)->setText(Q(Path("typed after.bin")));
    const auto again = Click(explore.button, {Cancel()});
    EXPECT_EQ(again.at(0).text, "chosen.bin") << "edited by hand since";
    EXPECT_EQ(again.at(0).folder, Q(Path("sub")));
    Edit(explore.field)->clear();
    EXPECT_EQ(Click(explore.button, {Cancel()}).at(0).text, "chosen.bin") << "emptied since";
  }
}

// A dialog that remembers no folder opens where the input of the same job is: a split's
// destinations beside the image, a link's files beside each other. With no input chosen it
// opens in the working folder, unless that is the program's own, where a program started
// from its icon works: the user's documents then.
TEST_F(WindowTest, ADialogWithNoMemoryOpensBesideTheInputOfItsJob) {
  for (const char* folder : {"images", "link", "multi", "home/Documents"})
    std::filesystem::create_directories(dir_ / folder);
  Write("link/in.gxb", Pattern(10));
  // Put back when the test ends, however it ends.
  struct Restore {
    // Saved by the initializers as the object is made, before the lines below change anything. The
    // destructor also runs when an ASSERT leaves the test early, and it runs before TearDown, so
    // the working folder is no longer inside the folder to be removed by then.
    std::filesystem::path working = std::filesystem::current_path();
    QByteArray home = qgetenv("HOME");
    ~Restore() {
      std::filesystem::current_path(working);
      qputenv("HOME", home);
    }
  } restore;
  // Set before the documents folder is asked for, so on Linux it comes out as home/Documents in
  // the test's folder. Other systems find it their own way, which is why the expected path is
  // asked of Qt and not written out.
  qputenv("HOME", Utf8(dir_ / "home").c_str());  // where Linux finds the user's documents
  const QString documents =
      QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  ASSERT_TRUE(QFileInfo(documents).isDir());
  const std::filesystem::path programs = FsPath(QCoreApplication::applicationDirPath().toStdString());
  const QString here = QDir::toNativeSeparators(Q(dir_.string()));

  const struct {
    const char* button;
    const char* input;  // the field of the input chosen for the same job
    const char* file;   // and its file
    const char* name;   // the name the dialog proposes
  } rows[] = {
      {"Button6", "Edit4", "images/fw.bin", "bios.bin"}, {"Button7", "Edit4", "images/fw.bin", "fw.gxb"},
      {"Button1", "Edit2", "link/in.gxb", ""},           {"Button2", "Edit1", "link/mine.bin", ""},
      {"Button5", "Edit3", "multi/all.bin", ""},         {"Button8", "Edit4", "images/fw.bin", ""},
  };
  // The first use of a button's dialog in a window just opened, which remembers nothing.
  const auto first = [&](const char* button, const QString& input = {}, const char* field = nullptr) {
    // A new window for each use, since a dialog belongs to its window and is kept from its first
    // use on. Cancelling stores no folder that a later window could open in.
    form_ = std::make_unique<TForm1>();
    form_->show();
    if (field != nullptr) Edit(field)->setText(input);
    const auto shown = Click(button, {Cancel()});
    return shown.empty() ? Shown{} : shown.back();
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    // The rounds change the working folder in turn: first the test's folder, which is a fair place
    // to open in, then the program's own, which is not. The window is built after each change.
    std::filesystem::current_path(dir_);
    EXPECT_EQ(first(row.button).folder, here) << "nothing chosen: the working folder";
    const std::string folder = std::filesystem::path(row.file).parent_path().string();
    // A path typed by hand counts as a choice; one in a folder that is not there does not.
    EXPECT_EQ(first(row.button, NativePath(folder + "/missing/x.bin"), row.input).folder, here);
    // The file need not exist, only its folder: link/in.gxb is the only input in the table that
    // was written.
    const Shown beside = first(row.button, NativePath(row.file), row.input);
    EXPECT_EQ(beside.folder, NativePath(folder));
    EXPECT_EQ(beside.text, row.name);

    std::filesystem::current_path(programs);
    const Shown started = first(row.button);
    EXPECT_EQ(started.folder, documents) << "the working folder is the program's own";
    EXPECT_EQ(started.text, row.name);
    // The working folder is still the program's own here, so this shows that an input's folder
    // comes before the fallback to the documents.
    EXPECT_EQ(first(row.button, NativePath(row.file), row.input).folder, NativePath(folder));
  }

  // Making firmware asks where to write once its gxb is there: beside it.
  std::filesystem::current_path(programs);
  form_ = std::make_unique<TForm1>();
  form_->show();
  // The gxb must really be there for this one: its folder is expected from the dialog for the
  // image's name.
  Edit("Edit2")->setText(NativePath("link/in.gxb"));
  const auto link = Click("Button4", Linking(BiosChoice::Stock157, {Cancel()}));
  ASSERT_FALSE(link.empty());
  EXPECT_EQ(link.back().name, "SaveDialog1");
  EXPECT_EQ(link.back().folder, NativePath("link"));
}

// Each file named on the command line goes into the field it fits; one whose field an earlier
// file took is left out, and a line says so.
TEST_F(WindowTest, EachFileNamedAtStartGoesIntoTheFieldItFits) {
  const auto image = Write("fw.bin", Image(Pattern(32'768), Pattern(10)));
  const auto gxb = Write("game.gxb", Pattern(10));
  const auto bios = Write("mine.bin", Pattern(32'768, 2));
  const auto multi = Write("multi.dat", MultiFirmware(1000, {{100, Block(40, 1)}, {300, Block(40, 2)}}));
  const auto secondImage = Write("fw2.bin", Image(Pattern(32'768, 3), Pattern(20)));
  // The second image comes before the multi-firmware file, so the case also shows that a file left
  // out does not stop those after it. The contents matter and not just the suffix: fw.bin and
  // mine.bin share one and go into different fields.
  const QStringList left = form_->PlaceFiles({NameOfText(Q(image)), NameOfText(Q(gxb)), NameOfText(Q(bios)),
                                              NameOfText(Q(secondImage)), NameOfText(Q(multi))});
  EXPECT_EQ(left,
            QStringList{Q("flashwright: " + secondImage + " left out: the field 'Firmware to split (.bin)' holds " +
                          image + ", named before it")});
  EXPECT_EQ(Edit("Edit4")->text(), Q(image));
  EXPECT_EQ(Edit("Edit2")->text(), Q(gxb));
  EXPECT_EQ(Edit("Edit1")->text(), Q(bios));
  // A bios placed at the start also checks the last button; without that, the filled field and a
  // checked built-in bios would contradict each other and Button4 would refuse.
  EXPECT_TRUE(Find<QRadioButton>("RadioButton5")->isChecked());
  EXPECT_EQ(Edit("Edit3")->text(), Q(multi));
  EXPECT_EQ(Find<QLabel>("Label11")->text(), "2") << "counted at once";
}

TEST_F(WindowTest, ExtractQuestionsNameTheirBlockInThousandsAndHex) {
  // The second block ends at 126,976 + 40,960 = 167,936 and is offered. The third starts at
  // 172,032 and would end at 1,406,599, far past 524,288, so the titles count two blocks and not
  // three.
  const Bytes file =
      MultiFirmware(0x30000, {{0x1000, Block(100, 1)}, {0x1F000, Block(40'960, 2)}, {0x2A000, Block(1'234'567, 3)}});
  Edit("Edit3")->setText(Q(Write("multi.bin", file)));
  auto shown = Click("Button10", {Cancel(), Cancel(), Ok()});
  ASSERT_EQ(shown.size(), 3u) << "a block that runs past the first 524,288 bytes is not offered";
  EXPECT_EQ(shown[0].title, "Save firmware 1 of 2 (100 bytes at 0x00001000)");
  EXPECT_EQ(shown[1].title, "Save firmware 2 of 2 (40,960 bytes at 0x0001F000)");
}

TEST_F(WindowTest, EveryBlockNotOfferedAndEveryCancelledQuestionIsSaid) {
  // Two markers; the second one's block runs past the first 524,288 bytes.
  const Bytes file = MultiFirmware(0x30000, {{0x1000, Block(100, 1)}, {0x2A000, Block(1'234'567, 3)}});
  Edit("Edit3")->setText(Q(Write("multi.bin", file)));
  const auto written = Click("Button10", {Confirm(Q(Path("one.gxb"))), Ok()});
  ASSERT_EQ(written.size(), 2u) << "one question: the other block is not offered";
  // The label counts markers and so shows 2, although only one of the two blocks was asked about;
  // the summary's last line accounts for the difference.
  EXPECT_EQ(Find<QLabel>("Label11")->text(), "2");
  ExpectBox(written[1], "Done", "!", QMessageBox::NoIcon);
  EXPECT_EQ(written[1].informative,
            "one.gxb: 100 bytes\n1 firmware written, 0 skipped.\n1 firmware marker heads a "
            "block that does not lie wholly inside the first 524,288 bytes, so it was not "
            "offered.");

  // With no file written the box has a title of its own in place of Done. Only its first line is
  // compared, as the line about the block not offered follows it.
  const auto cancelled = Click("Button10", {Cancel(), Ok()});
  ASSERT_EQ(cancelled.size(), 2u);
  ExpectBox(cancelled[1], "Nothing written", "!", QMessageBox::NoIcon);
  EXPECT_EQ(cancelled[1].informative.section('\n', 0, 0), "0 firmwares written, 1 skipped.");
}

TEST_F(WindowTest, ExtractRefusesTheSourceAndAsksAgainForTheSameBlock) {
  const Bytes file = MultiFirmware(1000, {{100, Block(40, 1)}});
  const auto source = Write("multi.bin", file);
  Edit("Edit3")->setText(Q(source));
  // Answers in order: the source itself as destination, the refusal acknowledged, another name for
  // the same block, and the summary. A refusal that skipped the block would bring up one window
  // fewer.
  auto shown = Click("Button10", {Confirm(Q(source)), Ok(), Confirm(Q(Path("block.gxb"))), Ok()});
  ASSERT_EQ(shown.size(), 4u);
  ExpectBox(shown[1], "A destination file is also an input file", "Warning", QMessageBox::NoIcon);
  EXPECT_EQ(shown[2].name, "SaveDialog4");
  EXPECT_EQ(Read("multi.bin"), file);
  EXPECT_EQ(Read("block.gxb"), Bytes(file.begin() + 100, file.begin() + 140));
}

// Two blocks into one file would leave one: the second answer is refused, said, and asked again,
// and the summary counts the files there are.
TEST_F(WindowTest, ExtractRefusesTheFileOfAnEarlierBlockAndAsksAgain) {
  const Bytes file = MultiFirmware(2000, {{100, Block(40, 1)}, {500, Block(50, 2)}});
  Edit("Edit3")->setText(Q(Write("multi.bin", file)));
  // The second answer repeats the first one's file. Its refusal takes one Ok, then the question
  // for the second block returns and gets another name.
  const auto shown = Click("Button10", {Confirm(Q(Path("same.gxb"))), Confirm(Q(Path("same.gxb"))), Ok(),
                                        Confirm(Q(Path("other.gxb"))), Ok()});
  ASSERT_EQ(shown.size(), 5u);
  ExpectBox(shown[2], "Two firmwares cannot go into one file", "Warning", QMessageBox::NoIcon);
  EXPECT_EQ(shown[2].informative,
            "same.gxb is the file of another firmware of this extraction; choose another block "
            "file.");
  EXPECT_EQ(shown[1].title, "Save firmware 2 of 2 (50 bytes at 0x000001F4)");
  EXPECT_EQ(shown[3].title, shown[1].title) << "the same block, asked again";
  ExpectBox(shown[4], "Done", "!", QMessageBox::NoIcon);
  EXPECT_EQ(shown[4].informative, "same.gxb: 40 bytes\nother.gxb: 50 bytes\n2 firmwares written, 0 skipped.");
  EXPECT_EQ(Read("same.gxb"), Bytes(file.begin() + 100, file.begin() + 140)) << "the first block is kept";
  EXPECT_EQ(Read("other.gxb"), Bytes(file.begin() + 500, file.begin() + 550));
}

TEST_F(WindowTest, AFailingBlockShowsTheErrorAndEnablesExtractAgain) {
  const Bytes file = MultiFirmware(2000, {{100, Block(40, 1)}, {500, Block(50, 2)}, {900, Block(60, 3)}});
  Edit("Edit3")->setText(Q(Write("multi.bin", file)));
  // The folder none does not exist, so the second block fails after the first was written. The two
  // Ok answers are for the error and for the summary of how far it got; no answer is given for the
  // third block.
  auto shown = Click("Button10", {Confirm(Q(Path("1.gxb"))), Confirm(Q(Path("none/2.gxb"))), Ok(), Ok()});
  ASSERT_EQ(shown.size(), 4u) << "the third block is never asked for";
  ExpectBox(shown[2], "Nom de fichier incorrect.", "Flashwright 2", QMessageBox::Critical);
  EXPECT_EQ(shown[2].informative,
            "Could not create " + NativePath("none/2.gxb") + ": a folder on its path does not exist (code 3).");
  // The button has to be usable again by the time the error is shown, not only after the box is
  // closed.
  EXPECT_TRUE(shown[2].extractEnabled) << "enabled again before the error box";
  ExpectBox(shown[3], "Extraction stopped", "Warning", QMessageBox::NoIcon);
  EXPECT_EQ(shown[3].informative,
            "1.gxb: 40 bytes\n1 firmware written, 0 skipped; firmware 2 of 3 could not be "
            "written, and 1 after it was not tried.");
  EXPECT_TRUE(Find("Button10")->isEnabled());
  EXPECT_EQ(Read("1.gxb"), Bytes(file.begin() + 100, file.begin() + 140)) << "a finished block is kept";
  EXPECT_FALSE(Exists("none"));

  // Three questions and a summary again: the failed run left neither the button nor the list of
  // blocks in a half-finished state.
  EXPECT_EQ(Click("Button10", {Cancel(), Cancel(), Cancel(), Ok()}).size(), 4u) << "and it works again";
}

TEST_F(WindowTest, ADiskThatFillsUpDuringAnExtractionSaysWhatWasKept) {
  const Bytes file = MultiFirmware(20'000, {{100, Block(5000, 1)}, {6000, Block(5000, 2)}, {12'000, Block(60, 3)}});
  Edit("Edit3")->setText(Q(Write("w.bin", file)));
  // The fault is tied to the name w-2.gxb, so the first block is written whole and the second
  // meets ENOSPC, which the window reports as code 112.
  FaultDisk full({Step::Write, "w-2.gxb", 3000, ENOSPC});
  ScopedDisk scoped(full);
  const auto shown = Click("Button10", {Confirm(Q(Path("w-1.gxb"))), Confirm(Q(Path("w-2.gxb"))), Ok(), Ok()});
  ASSERT_EQ(shown.size(), 4u) << "two questions, the error, what was kept";
  ExpectBox(shown[2], "Erreur E/S 112.", "Flashwright 2", QMessageBox::Critical);
  EXPECT_EQ(shown[2].informative, "Could not write " + Q(Path("w-2.gxb")) + ": the disk is full (code 112).");
  ExpectBox(shown[3], "Extraction stopped", "Warning", QMessageBox::NoIcon);
  EXPECT_EQ(shown[3].informative,
            "w-1.gxb: 5,000 bytes\n1 firmware written, 0 skipped; firmware 2 of 3 could not "
            "be written, and 1 after it was not tried.");
  EXPECT_EQ(Read("w-1.gxb"), Bytes(file.begin() + 100, file.begin() + 5100));
  // Neither a partly written block nor an empty file stays behind under the name that failed.
  EXPECT_FALSE(Exists("w-2.gxb"));
}

TEST_F(WindowTest, DroppingAFileSetsTheFieldAndRefreshesTheCount) {
  const auto multi = Write("multi.bin", MultiFirmware(1000, {{100, Block(40, 1)}}));
  // Sends the pair of events a file manager's drop consists of and returns whether the field took
  // the drop, so that a field which ignores files fails even if its text happens to match.
  const auto drop = [&](const char* field, const QUrl& url) {
    QMimeData data;
    data.setUrls({url});
    QWidget* target = Edit(field);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
  };
  // Edit3 is left out here and tried at the end, because a drop on it also takes the count. The
  // path dropped on the others names no file, and the field takes it nonetheless.
  for (const char* field : {"Edit1", "Edit2", "Edit4", "Edit5", "Edit6"}) {
    SCOPED_TRACE(field);
    EXPECT_TRUE(drop(field, QUrl::fromLocalFile(Q(Path("dropped file.bin")))));
    EXPECT_EQ(Edit(field)->text(), Q(Path("dropped file.bin")));
  }
  EXPECT_EQ(Find<QLabel>("Label11")->text(), "0");
  EXPECT_TRUE(drop("Edit3", QUrl::fromLocalFile(Q(multi))));
  EXPECT_EQ(Edit("Edit3")->text(), Q(multi));
  EXPECT_EQ(Find<QLabel>("Label11")->text(), "1");
}

TEST_F(WindowTest, ReturnAndEnterClickTheFocusedButton) {
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool clicks;
  } rows[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier, true},
      {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, true},
      {"Space", Qt::Key_Space, Qt::NoModifier, true},
      {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, false},
      {"a letter", Qt::Key_A, Qt::NoModifier, false},
  };
  // With all fields empty, a click on this button brings up exactly one box and touches no file,
  // which makes the box a simple sign of whether the key clicked.
  auto* split = Find<QPushButton>("Button3");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    split->setFocus();
    // In place before the key is sent, since the box opens while sendEvent is still running and
    // has to be answered from inside that call.
    ModalScript script({Ok()});
    // Both the press and the release are sent: a Qt push button acts on Space only when the key is
    // let go, so the press alone would miss that row.
    QKeyEvent press(QEvent::KeyPress, row.key, row.modifiers, row.key == Qt::Key_Space ? " " : "");
    QApplication::sendEvent(split, &press);
    QKeyEvent release(QEvent::KeyRelease, row.key, row.modifiers, row.key == Qt::Key_Space ? " " : "");
    QApplication::sendEvent(split, &release);
    QApplication::processEvents();
    // An ASSERT, because the next line reads the first entry; it also catches a key that clicked
    // twice, once on the press and once on the release.
    ASSERT_EQ(script.shown().size(), row.clicks ? 1u : 0u);
    if (row.clicks) ExpectBox(script.shown()[0], "An error occured.", "", QMessageBox::NoIcon);
  }
}

TEST_F(WindowTest, DialogsAreBuiltOnFirstUseAndKept) {
  EXPECT_TRUE(form_->findChildren<QFileDialog*>().isEmpty()) << "no dialog is built at start";
  Click("Button6", {Cancel()});
  // The list of pointers is kept and compared after the second use, so a dialog deleted and built
  // anew would be noticed, and so would a second one beside the first.
  const auto built = form_->findChildren<QFileDialog*>();
  ASSERT_EQ(built.size(), 1);
  EXPECT_EQ(built[0]->objectName(), "SaveDialog2");
  Click("Button6", {Cancel()});
  EXPECT_EQ(form_->findChildren<QFileDialog*>(), built) << "the same dialog the next time";
}

TEST_F(WindowTest, DialogColumnsShowNameSizeTypeAndDateWhole) {
  // The long name sets the width the first column needs. With b.bin and the folder, the dialog has
  // three rows to list, the number waited for below.
  Write("a rather long file name for a firmware.bin", Pattern(40'960));
  Write("b.bin", Pattern(100));
  std::filesystem::create_directory(Path("a folder"));
  // Confirming a file here makes the next use of the dialog open in the test's folder, where the
  // three entries are.
  Click("Button1", {Confirm(Q(Path("b.bin")))});
  // Set only at the end of the function below. An ASSERT in there leaves that function and not the
  // test, so this flag is what tells that the columns were really compared.
  bool checked = false;
  Click("Button1", {[&](QWidget* modal) {
          auto* view = modal->findChild<QTreeView*>("treeView");
          ASSERT_NE(view, nullptr);
          QAbstractItemModel* model = view->model();
          // The folder is listed by a thread of its own.
          (void)QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == 3; }, 5000);
          ASSERT_EQ(model->rowCount(view->rootIndex()), 3);
          QTest::qWait(50);  // sizes, types and dates arrive after the names
          for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
              const QModelIndex index = model->index(row, column, view->rootIndex());
              SCOPED_TRACE(index.data().toString().toStdString());
              // The size hint is the width a cell needs to show its text uncut, so each column
              // must be at least as wide as its widest cell among the three rows.
              EXPECT_GE(view->columnWidth(column), view->sizeHintForIndex(index).width()) << "column " << column;
            }
          }
          // The other side of the same rule: making the columns wide must not push the dialog past
          // the screen's edges.
          EXPECT_LE(modal->width(), modal->screen()->availableGeometry().width());
          checked = true;
          Cancel()(modal);
        }});
  EXPECT_TRUE(checked);
}

TEST_F(WindowTest, RefusalsAndFailuresLeaveEveryFileAsItWas) {
  Write("fw.bin", Pattern(600'000));
  Write("bios.bin", Pattern(32'768, 4));
  Write("fw.gxb", Pattern(1000, 5));
  Edit("Edit4")->setText(Q(Path("fw.bin")));
  Edit("Edit5")->setText(Q(Path("bios.bin")));
  Edit("Edit6")->setText(Q(Path("fw.gxb")));
  // Holds the two old destinations as well as the image, so the comparison after the refusal
  // covers all three files.
  auto before = Snapshot();
  const auto refused = Click("Button3", {Ok()});
  EXPECT_EQ(refused.at(0).informative, "fw.bin holds 600,000 bytes; a firmware image holds exactly 524,288 bytes.");
  EXPECT_EQ(Snapshot(), before) << "both destinations keep their bytes";

  // A failure on the second destination leaves the first as it was.
  Write("fw.bin", Image(Pattern(32'768, 9), Pattern(100)));
  // The first destination can be written and the second cannot. If the split wrote one file and
  // then tried the other, bios.bin would already hold the new bytes by the time the failure came.
  Edit("Edit6")->setText(Q(Path("no folder/fw.gxb")));
  // Taken anew, since fw.bin has just been rewritten and the earlier snapshot would differ for
  // that reason alone.
  before = Snapshot();
  const auto failed = Click("Button3", {Ok()});
  ExpectBox(failed.at(0), "Nom de fichier incorrect.", "Flashwright 2", QMessageBox::Critical);
  EXPECT_EQ(Snapshot(), before);

  // A link with a bios of the wrong size leaves the chosen image file whole.
  Write("image.bin", Pattern(524'288, 3));
  Edit("Edit2")->setText(Q(Write("in.gxb", Pattern(10))));
  Edit("Edit1")->setText(Q(Write("custom.bin", Pattern(30'000))));
  Find<QRadioButton>("RadioButton5")->click();
  before = Snapshot();
  const auto link = Click("Button4", {Confirm(Q(Path("image.bin"))), Ok()});
  EXPECT_EQ(link.at(1).informative, "custom.bin holds 30,000 bytes; a bios file holds exactly 32,768 bytes.");
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(WindowTest, ExtractSaysWhyThereIsNothingToExtract) {
  Bytes notOffered = MultiFirmware(1000, {{100, Block(40, 1)}});
  // The block starts at 100 and its length lies at block offset 20, so bytes 120 to 122 change the
  // length alone. The marker, 30 bytes into the block at 130, is untouched and still counted,
  // which gives the case of one marker and no block.
  notOffered[120] = 0x20, notOffered[121] = 0x00, notOffered[122] = 0x08;  // runs past the first 524,288 bytes
  const struct {
    const char* name;
    std::optional<Bytes> file;
    QString path;
    QString why;
  } rows[] = {
      {"no marker", Pattern(1000), "",
       "multi.bin (1,000 bytes) holds no firmware marker (\"ED??ED\") in its first 524,288 bytes."},
      {"no block offered", notOffered, "",
       "multi.bin (1,000 bytes) holds 1 firmware marker, but no block lies wholly inside its first 524,288 bytes: a "
       "block starts 30 bytes before its marker, and its length, at block offset 20, must end it by then."},
      {"no such file", std::nullopt, Q(Path("missing.bin")),
       "Fichier introuvable.\nCould not open " + Q(Path("missing.bin")) + ": the file does not exist (code 2)."},
      {"an empty field", std::nullopt, "", "The field \u201CMulti firmware to open\u201D is empty."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A row with contents is written to multi.bin and its path used; a row without them puts its
    // path into the field as it stands, which is empty in the last row.
    Edit("Edit3")->setText(row.file ? Q(Write("multi.bin", *row.file)) : row.path);
    const auto shown = Click("Button10", {Ok()});
    ASSERT_EQ(shown.size(), 1u) << "nothing is asked";
    ExpectBox(shown[0], "No firmware to extract", "Warning", QMessageBox::NoIcon);
    EXPECT_EQ(shown[0].informative, row.why);
  }
}

TEST_F(WindowTest, ACountOfAFileThatCannotBeReadSaysWhy) {
  auto* count = Find<QLabel>("Label11");
  Edit("Edit3")->setText(Q(Path("missing.bin")));
  Click("Button9", {});
  EXPECT_EQ(count->text(), "0");
  const QString why =
      "The file cannot be read. Could not open " + Q(Path("missing.bin")) + ": the file does not exist (code 2).";
  EXPECT_EQ(count->toolTip(), why);
  // The 0 of a file that cannot be read looks like the 0 of a file without markers. The sign
  // beside the number tells the two apart, with the reason as its tooltip, and must not cover the
  // number.
  auto* sign = Find<QLabel>("CountSign");
  EXPECT_TRUE(sign->isVisible());
  EXPECT_EQ(sign->toolTip(), why);
  EXPECT_FALSE(count->geometry().intersects(sign->geometry()));

  // A count that succeeds has to clear the earlier reason from both the label and the sign, or the
  // old error would stay beside a good number.
  Edit("Edit3")->setText(Q(Write("multi.bin", MultiFirmware(1000, {{100, Block(40, 1)}}))));
  Click("Button9", {});
  EXPECT_EQ(count->text(), "1");
  EXPECT_EQ(count->toolTip(), "");
  EXPECT_FALSE(sign->isVisible());
}

TEST_F(WindowTest, HoveringAFilledFieldTellsWhatItsFileIs) {
  const auto bios = BiosImage(BiosChoice::Stock157);
  const std::string standIn = BiosIsStandIn(BiosChoice::Stock157)
                                  ? ", a stand-in that boots no device and runs only in an emulator"
                                  : ", built into the program";
  const std::string fitness = BiosIsStandIn(BiosChoice::Stock157)
                                  ? "Not fit for a device: its bios is a stand-in of Flashwright's, which boots no "
                                    "device and runs only in an emulator."
                                  : "Fit for a device: its bios is a real image built into the program.";
  // The files are written while this table is filled in, so all of them exist before the first
  // hover. The gxb of 500,000 bytes is 8,484 over the limit of 491,516; missing.dat and new.gxb
  // are only named, an input that must exist and a destination that need not.
  const struct {
    const char* field;
    std::string path;
    std::string tip;
  } rows[] = {
      {"Edit4", Write("fw.bin", Image(Bytes(bios.begin(), bios.end()), Pattern(1000))),
       "A firmware image: bios stock157 (Original v1.5.7 bios)" + standIn + "; a payload of 1,000 bytes.\n" + fitness},
      {"Edit2", Write("game.gxb", Pattern(500'000)),
       "A gxb of 500,000 bytes: it does not fit an image, which takes at most 491,516 bytes."},
      {"Edit1", Write("mine.bin", Pattern(32'768, 3)), "A bios file: none of the built-in slots."},
      {"Edit1", Write("short.bin", Pattern(30'000, 3)),
       "short.bin holds 30,000 bytes; a bios file holds exactly 32,768 bytes.\nNot a firmware image, a bios file or a "
       "gxb (30,000 bytes); no firmware marker in its first 524,288 bytes."},
      {"Edit2", Write("empty.gxb", {}),
       "A gxb of 0 bytes: it is empty, and an image made with it will not start a device."},
      {"Edit3", Write("multi.dat", MultiFirmware(3000, {{100, Block(40, 1)}, {500, Block(50, 2)}})),
       "A multi-firmware file (3,000 bytes): 2 firmware markers, 2 blocks offered for extraction."},
      {"Edit3", Path("missing.dat"), "Could not open " + Path("missing.dat") + ": the file does not exist (code 2)."},
      {"Edit6", Path("new.gxb"), "No file is there yet: it will be made."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    QLineEdit* field = Edit(row.field);
    field->setText(Q(row.path));
    // The event a widget gets when the pointer rests on it, sent directly so that the case does
    // not wait for the tooltip's delay. It carries the position both in the field and on the
    // screen.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &hover);
    EXPECT_EQ(QToolTip::text(), Q(row.tip));
    // Cleared after each row, so that the next text read cannot be the one left over from this
    // row.
    QToolTip::hideText();
  }
  (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
  // Hiding a tooltip takes effect after a short delay, so the wait above must be over before this
  // check, or the last row's tooltip would still count as visible.
  QLineEdit* empty = Edit("Edit5");
  QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), empty->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(empty, &hover);
  EXPECT_FALSE(QToolTip::isVisible()) << "an empty field says nothing";
}

TEST_F(WindowTest, DialogsRememberTheirFolderAndFilterBetweenRuns) {
  std::filesystem::create_directory(dir_ / "games");
  // Changes both things that are to be kept, the filter and the folder, from what the dialog
  // starts with.
  Click("Button6", {[&](QWidget* modal) {
          ModalScript::ChooseFileType(modal, "All files (*.*)");
          Confirm(Q(Path("games/mine.dat")))(modal);
        }});
  // Checked before the window is replaced: the settings are on the disk as soon as the dialog has
  // been confirmed, not only when the program ends.
  EXPECT_TRUE(std::filesystem::exists(FileDialog::SettingsPath().toStdString()));
  form_ = std::make_unique<TForm1>();  // the program started again
  form_->show();
  const auto again = Click("Button6", {Cancel()});
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].folder, Q(Path("games")));
  EXPECT_EQ(again[0].filter, "All files (*.*)");
  // Within one run the last file name is offered again; from one run to the next only the folder
  // and the filter are kept.
  EXPECT_EQ(again[0].text, "bios.bin") << "its own name, in the folder of the last run";
  const auto other = Click("Button7", {Cancel()});
  EXPECT_EQ(other.at(0).filter, "GXB file (*.gxb)") << "each dialog keeps its own";
  EXPECT_EQ(other.at(0).text, "fw.gxb");
}

TEST_F(WindowTest, CtrlQClosesTheWindow) {
  QApplication::setActiveWindow(form_.get());
  // The focus is in a text field, which handles many keys itself, so the case shows that the
  // shortcut reaches the window from there too.
  Find("Edit4")->setFocus();
  ASSERT_TRUE(form_->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form_->isVisible());
}

// A dump of the user's may be the only copy there is: the slot's file that Make firmware reads
// is an input, refused as the image to write with the words used for the gxb, and no file of a
// job goes where a slot's file is looked for.
TEST_F(WindowTest, NoJobWritesASlotsFile) {
  // Made first, so that the slots' folder lies in the test's own folder and no dump of the person
  // running the tests is touched.
  const UserData data(Path("data"));
  const std::string folder = UserBiosFolder();
  std::filesystem::create_directories(FsPath(folder));
  const std::string stock157 = JoinPath(folder, "stock157.bin"), monitor04 = JoinPath(folder, "monitor04.bin");
  const Bytes mine = Pattern(32'768, 6);
  WriteFileAt(stock157, mine);
  Write("in.gxb", Pattern(10));
  Edit("Edit2")->setText(NativePath("in.gxb"));

  // The slot checked from the start is stock157, so its file is the bios of this job and also the
  // chosen destination.
  const auto input = Click("Button4", {Confirm(Q(stock157)), Ok()});
  ASSERT_EQ(input.size(), 2u) << "no stand-in question: the slot holds the user's file";
  ExpectBox(input[1], "A destination file is also an input file", "Warning", QMessageBox::NoIcon);
  EXPECT_EQ(input[1].informative, "stock157.bin is a file this job reads; choose another firmware image.");
  EXPECT_EQ(ReadFileAt(stock157), mine);

  // Now the bios comes from custom.bin, so the job does not read a slot's file at all, and
  // monitor04.bin does not exist. The destination is refused for its place alone, which needs
  // other words than the refusal above.
  Find<QRadioButton>("RadioButton5")->click();
  Write("custom.bin", Pattern(32'768, 2));
  Edit("Edit1")->setText(NativePath("custom.bin"));
  const auto slot = Click("Button4", {Confirm(Q(monitor04)), Ok()});
  ASSERT_EQ(slot.size(), 2u);
  ExpectBox(slot[1], "A destination file would fill a bios slot", "Warning", QMessageBox::NoIcon);
  EXPECT_EQ(slot[1].informative,
            "monitor04.bin is where the program looks for your own bios for the slot monitor04: a file of 32,768 "
            "bytes written there would become that slot's bios, and any other would be passed over. Choose another "
            "file to write; 'flashwright-cli bios import' puts a bios in a slot.");

  Write("fw.bin", Image(Pattern(32'768, 3), Pattern(20)));
  Edit("Edit4")->setText(NativePath("fw.bin"));
  // A split would write its bios of 32,768 bytes here, exactly the size a slot accepts, and so
  // replace the user's dump. It is refused before either destination is written, as the missing
  // fw.gxb shows.
  Edit("Edit5")->setText(Q(stock157));
  Edit("Edit6")->setText(NativePath("fw.gxb"));
  const auto split = Click("Button3", {Ok()});
  ASSERT_EQ(split.size(), 1u);
  ExpectBox(split[0], "A destination file would fill a bios slot", "Warning", QMessageBox::NoIcon);
  EXPECT_EQ(ReadFileAt(stock157), mine);
  EXPECT_FALSE(ReadFileAt(monitor04));
  EXPECT_FALSE(Exists("fw.gxb"));
}

// The slots are looked for again whenever the window uses them: a bios file the user puts in
// a slot while the window is open counts as soon as the window is active again, and so does
// one taken out.
TEST_F(WindowTest, ABiosFileOfTheUsersCountsAsSoonAsItIsInPlace) {
  const UserData data(Path("data"));
  const std::string folder = UserBiosFolder();
  std::filesystem::create_directories(FsPath(folder));
  const std::string monitor04 = JoinPath(folder, "monitor04.bin"), stock157 = JoinPath(folder, "stock157.bin");
  WriteFileAt(monitor04, Pattern(32'768, 6));
  // Has the slot's name but not its size of 32,768 bytes: it is passed over, and the button says
  // so, while its icon stays as it is without any file.
  WriteFileAt(stock157, Pattern(100));
  // Takes the activation away before giving it back, because making an already active window
  // active is no change and would send no event.
  const auto comeBack = [this] {
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(form_.get());
  };
  comeBack();

  auto* monitor = Find<QRadioButton>("RadioButton2");
  auto* stock = Find<QRadioButton>("RadioButton1");
  EXPECT_TRUE(monitor->icon().isNull()) << "no warning sign";
  EXPECT_EQ(monitor->toolTip(), Q("Your bios file: " + monitor04));
  // Searched for within the tooltip, as the line about the passed-over file need not be all the
  // tooltip says.
  EXPECT_NE(stock->toolTip().indexOf(Q("Not used: " + stock157 + " (100 bytes, not 32,768)")), -1)
      << stock->toolTip().toStdString();
  EXPECT_EQ(!stock->icon().isNull(), BuiltinBiosAreStandIns());

  Write("in.gxb", Pattern(10));
  Edit("Edit2")->setText(Q(Path("in.gxb")));
  monitor->click();
  const auto shown = Click("Button4", {Confirm(Q(Path("out.bin"))), Ok()});
  ASSERT_EQ(shown.size(), 2u) << "no stand-in question";
  // The bios line gives the whole path of the user's file after the slot's key, so the summary
  // shows which file went into the image and not only which slot.
  EXPECT_EQ(shown[1].informative, Q("out.bin: 524,288 bytes\nbios: Bios v1.5.7 with Tolvane bios monitor 0.4 "
                                    "(monitor04, from " +
                                    monitor04 + ")\ngxb: in.gxb, 10 bytes"));
  EXPECT_EQ(Read("out.bin"), Image(Pattern(32'768, 6), Pattern(10)));

  // The stand-in question says which file of the user's the slot passed over, and why.
  if (BuiltinBiosAreStandIns()) {
    stock->click();
    const auto asked = Click("Button4", {No()});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].informative, Q("Not used: " + stock157 +
                                      " (100 bytes, not 32,768)\nA stand-in boots no device "
                                      "and runs only in an emulator. Never flash an image made with it to a device. "
                                      "Make the image anyway?"));
  }

  // Taken out again: the slot holds what the program carries, marked as such at once.
  std::filesystem::remove(FsPath(monitor04));
  comeBack();
  EXPECT_EQ(monitor->icon().isNull(), !BuiltinBiosAreStandIns());
  EXPECT_EQ(monitor->toolTip().contains("monitor04.bin"), false);
}

}  // namespace
}  // namespace flashwright::test

// The order of the steps matters: the platform and the language are read when the QApplication is
// made and so are set before it, while the style needs an application to be applied to. The
// application must stay alive until the last test has run, since the tests create widgets.
int main(int argc, char** argv) {
  // The build's platform by default (offscreen on Linux; Windows' own, which Wine shows on an X
  // server, where Wine does not pass QT_ variables on), also when the tests are only listed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", FLASHWRIGHT_TEST_PLATFORM);
  // English, Qt's own locale included, whatever the desktop speaks; the French cases say so.
  flashwright::test::SpeakTheTestsLanguage();
  // Takes Qt's own options out of the arguments, so that GoogleTest, which parses them afterwards,
  // sees only what is left.
  QApplication application(argc, argv);
  flashwright::window::UseStyle(flashwright::window::StyleName());
  // Qt keeps its own dialogs' state where XDG_CONFIG_HOME first pointed, and each test points
  // it at a folder of its own that the test removes: Qt's file would bring that folder back.
  const QString qtSettings = qEnvironmentVariable("XDG_CONFIG_HOME");
  // Runs before any test changes XDG_CONFIG_HOME, so Qt's own state stays at the first place for
  // the whole run. Both formats are set because each has its own path. Where the variable is empty
  // or unset, Qt's defaults are left alone.
  if (!qtSettings.isEmpty())
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, qtSettings);
  // The boxes are a machine's without MAME, unless a test puts a stand-in in place.
  const flashwright::test::NoInstalledMame noMame;
  ::testing::InitGoogleTest(&argc, argv);
  // The application and noMame are locals of main, so they last until this call has returned and
  // its result is known.
  return RUN_ALL_TESTS();
}
