#pragma once
// The main window: three panels side by side (splitter, extractor, linker). Each click
// handler gathers the fields, calls one firmware operation, and shows what it returns.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "firmware/Firmware.h"
#include "window/FileDialog.h"
#include "window/Geometry.h"
#include "window/PathText.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;

namespace flashwright::emulator {
class EmulatorWindow;
}  // namespace flashwright::emulator

namespace flashwright::window {

class ScreenFit;

/// A divider: a lowered line along the right edge of its strip.
class TBevel : public QWidget {
 public:
  explicit TBevel(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

/// The one window of the program.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  /// Ends the MAME the window started, with its folder.
  ~TForm1() override;

  /// The factor by which every position and size of the layout is scaled.
  double layoutScale() const { return scale_; }

  /// Puts each file named on the command line into the field it fits: an image into the
  /// splitter, a gxb into the linker, a bios file beside the last bios button (checking it),
  /// any other file into the extractor, whose count it refreshes; a file whose field an
  /// earlier one took is left out. A line for each file left out, saying why.
  [[nodiscard]] QStringList PlaceFiles(const std::vector<PathName>& names);

  QLabel* Label1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QRadioButton* RadioButton5;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QLabel* Label2;
  QLineEdit* Edit2;
  QPushButton* Button2;
  QLabel* Label4;
  QLabel* Label5;
  QLineEdit* Edit4;
  QLabel* Label6;
  QLabel* Label7;
  QLineEdit* Edit5;
  QLabel* Label8;
  QLineEdit* Edit6;
  QPushButton* Button3;
  QPushButton* Button4;
  FileDialog* OpenDialog1;
  FileDialog* OpenDialog2;
  FileDialog* SaveDialog1;
  FileDialog* OpenDialog3;
  FileDialog* SaveDialog2;
  FileDialog* SaveDialog3;
  QPushButton* Button5;
  QPushButton* Button6;
  QPushButton* Button7;
  TBevel* Bevel1;
  TBevel* Bevel2;
  QLabel* Label3;
  QPushButton* Button8;
  QLineEdit* Edit3;
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;
  QPushButton* Button9;
  QPushButton* Button10;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;
  FileDialog* SaveDialog4;

 public Q_SLOTS:
  void Button1Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button3Click();
  void Button2Click();
  void Button4Click();
  void Button9Click();
  void Button8Click();
  void Button10Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  /// Makes the form's controls, in its order, with their names, captions and handlers.
  void CreateControls();
  /// Makes the seven file dialogs, each built on its first use.
  void CreateDialogs();
  /// The order in which Tab goes round the controls.
  void ChainTabOrder();
  /// Makes each panel, and the bios choice within its panel, a group to a screen reader.
  void GroupPanels();
  /// Names the fields, the custom bios button, the browse buttons and the count for a screen
  /// reader, and ties each caption to its field.
  void NameControls();
  bool MarkBiosButtons();
  void PlaceControls();
  /// Counts the markers of the file named in Edit3; why it cannot be read, when it cannot.
  std::optional<flashwright::IoFailure> RefreshCount();
  /// Each bios radio button with the choice it stands for, in order.
  [[nodiscard]] std::array<std::pair<QRadioButton*, flashwright::BiosChoice>, 5> BiosButtons() const;
  /// The bios of the checked radio button.
  [[nodiscard]] flashwright::BiosChoice CheckedBios() const;
  /// A browse button, the dialog it runs, the field the dialog fills, the dialog's title and
  /// the field of the input whose folder the dialog starts in while it remembers none.
  struct BrowseButton {
    QPushButton* button;
    FileDialog* dialog;
    QLineEdit* field;
    const char* title;
    QLineEdit* near;
  };
  /// The six "Open" and "Explore" buttons.
  [[nodiscard]] std::array<BrowseButton, 6> BrowseButtons() const;
  /// Runs a browse button's dialog, proposing what it remembers; a confirmed path goes into
  /// its field. Whether a path was confirmed.
  bool Browse(const QPushButton* button);
  /// Names the count after what it counts, for a screen reader, on the count and on the
  /// buttons that count, with `why` the file cannot be read where it cannot.
  void SayCount(const QString& why);
  /// Shows an operation's box with the line that says what lies behind it (and `extra` below).
  void ShowOutcome(const flashwright::OperationOutcome& outcome, const QString& extra = {});
  /// The line below an operation's box that says what lies behind it, with `extra` below.
  [[nodiscard]] QString Informative(const flashwright::OutcomeBox& box, const QString& extra) const;
  /// Starts the image at `image` in MAME's window, once the MAME the window started before has
  /// ended with its folder; says why where it cannot.
  void RunInEmulator(const std::string& mame, const std::string& image);
  /// Looks whether the MAME the window started has ended by itself, and says so where it failed.
  void WatchEmulator();
  /// The error box of a failure's message (the core's text), with `informative` below it.
  void ShowErrorBox(const std::string& message, const QString& informative = {});
  /// Asks where to write one block, proposing the name the command line gives it in
  /// `folder`, which then becomes the folder of the answer; a screen reader says `told` with
  /// the question.
  std::optional<std::string> AskForBlock(const std::string& source, const flashwright::BlockAsk& ask, PathName& folder,
                                         const QString& told);
  /// Whether a file dialog's answer can be used; one whose name's bytes were lost is said in a
  /// box, and is no answer.
  bool Usable(const QString& answer);
  /// One path field: the caption that names it (none for the custom bios field, whose row has
  /// none), what its file is to its job, whether it names a file to write, and which kind of
  /// file named at start goes into it.
  struct PathField {
    QLineEdit* edit;
    QLabel* label;
    flashwright::FileRole role;
    bool destination;
    std::optional<flashwright::FileKind> takes;
  };
  /// The six path fields, the splitter's first: a role is named after the first field that has it.
  [[nodiscard]] std::array<PathField, 6> PathFields() const;
  /// The path field of an edit box, which is one of the six.
  [[nodiscard]] PathField FieldOf(const QLineEdit* edit) const;
  /// A field's name, as its caption says it and a screen reader reads it: "Firmware to split (.bin)".
  [[nodiscard]] static QString FieldName(const PathField& field);
  /// The name of the field of a role.
  [[nodiscard]] QString FieldOf(flashwright::FileRole role) const;
  /// What the file named in a field is, for its tooltip.
  [[nodiscard]] QString FieldTip(const QLineEdit* edit) const;
  /// Puts a file into a path field, dropped there or named at start: the custom bios field
  /// checks the custom bios; the extractor's counts its firmwares.
  void PutFile(QLineEdit* edit, const PathName& name);
  /// Puts the warning sign of the count just right of the count.
  void PlaceCountSign();
  /// Shows a failed file step in the error box, with the sentence that says it below.
  void ShowFailure(const flashwright::IoFailure& failure);
  /// Runs a handler's work; whatever error leaves it is shown in the error box.
  void Guarded(const std::function<void()>& work);

  double scale_ = 1.0;
  // The scale of the layout at the window's own text size, which a larger text scales up.
  double fontScale_ = 0;
  /// The controls stand on `surface_`, inside a scroll area that shows scroll bars only on a
  /// screen too small for them.
  QScrollArea* scroller_ = nullptr;
  QWidget* surface_ = nullptr;
  /// The window fitted to its screen, laid out smaller or its controls scrolling.
  std::unique_ptr<ScreenFit> fit_;
  /// A warning sign beside the count when the file named above it cannot be read.
  QLabel* countSign_ = nullptr;
  /// How many buttons are disabled for their operation while keeping the focus.
  int holdingFocus_ = 0;
  /// The MAME that runs the image made last, while it runs, and what watches it end.
  std::unique_ptr<flashwright::emulator::EmulatorWindow> emulator_;
  QTimer* emulatorWatch_ = nullptr;
};

}  // namespace flashwright::window
