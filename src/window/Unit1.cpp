#include "window/Unit1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "emulator/Emulator.h"
#include "language/Catalogue.h"
#include "language/Language.h"
#include "window/Accessible.h"
#include "window/Boxes.h"
#include "window/Desktop.h"
#include "window/Identity.h"
#include "window/LanguageFont.h"
#include "window/PathText.h"
#include "window/ScreenFit.h"
#include "window/StartFiles.h"
#include "window/WarningSign.h"
#include "window/WindowTexts.h"

namespace flashwright::window {

namespace {

constexpr int kClientWidth = 679, kClientHeight = 234;
constexpr int kLabelHeight = 13;

struct Place {
  QWidget* control;
  int left, top, width, height;  // width 0: a label that sizes itself to its caption
};

// How much larger than its own the window's text is drawn, for the desktop's text size.
double DesktopScale() {
  const QFont desktop = QApplication::font();
  const double points =
      desktop.pointSizeF() > 0 ? desktop.pointSizeF() : desktop.pixelSize() * 72.0 / QFontMetricsF(desktop).fontDpi();
  return DesktopTextScale(points);
}

// The small sans serif face of old dialogs: DejaVu's on Linux, Tahoma on Windows, and for the
// letters they lack the face the system gives the language spoken; `scale` times its own size.
QFont WindowFont(double scale) {
  QStringList families{"DejaVu Sans Condensed", "DejaVu Sans"};
  if (const std::string spoken = SpokenLanguage(); spoken != kSourceLanguage)
    if (const QString own = LanguageFamily(spoken); !own.isEmpty() && !families.contains(own)) families << own;
  families << "Tahoma"
           << "Sans Serif";
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(kWindowPoints * scale);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

// Disables a button for the length of its operation and enables it again however that ends.
// A button that has the focus keeps it: the window holds the focus where it is meanwhile
// rather than pass it on, so that a second key press cannot start the next command.
class DisabledWhileRunning {
 public:
  DisabledWhileRunning(QPushButton* button, int& holdingFocus)
      : button_(button), holdingFocus_(holdingFocus), focused_(button->hasFocus()) {
    ++holdingFocus_;
    button_->setEnabled(false);
  }
  ~DisabledWhileRunning() {
    button_->setEnabled(true);
    --holdingFocus_;
    if (focused_) button_->setFocus(Qt::OtherFocusReason);
  }
  DisabledWhileRunning(const DisabledWhileRunning&) = delete;
  DisabledWhileRunning& operator=(const DisabledWhileRunning&) = delete;

 private:
  QPushButton* button_;
  int& holdingFocus_;
  bool focused_;
};

}  // namespace

void TBevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int right = width() - 1;
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(right - 1, 0, right - 1, height() - 1);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(right, 0, right, height() - 1);
}

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  MakeWindowsAccessible(staticMetaObject.className());
  setObjectName("Form1");
  setWindowTitle(Text(ApplicationTitle));
  setFont(WindowFont(1));
  scroller_ = new QScrollArea(this);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);  // Tab goes from the last control back to the first
  scroller_->viewport()->setBackgroundRole(QPalette::Window);
  surface_ = new QWidget;
  scroller_->setWidget(surface_);
  fit_ = std::make_unique<ScreenFit>(*this, *surface_, [this] {
    MarkBiosButtons();
    PlaceControls();
  });
  CreateControls();
  CreateDialogs();
  ChainTabOrder();
  GroupPanels();
  NameControls();
  PlaceControls();
  // Where the desktop's text is larger, the window is the one a screen of as many more dots
  // per inch shows: its own layout scaled up with its text, or more where a caption asks it.
  fontScale_ = scale_;
  if (const double desktop = DesktopScale(); desktop > 1) {
    setFont(WindowFont(desktop));
    MarkBiosButtons();  // the signs are as high as the text
    PlaceControls();
  }
  // Ctrl+Q closes the window, as in other desktop programs.
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, this, &QWidget::close);
  // The window stands at 200,178, on its screen and off the program's other windows.
  fit_->StandAt({200, 178});
  // Whether MAME has ended is asked now and then while it runs: it tells the window nothing.
  emulatorWatch_ = new QTimer(this);
  emulatorWatch_->setInterval(200);
  connect(emulatorWatch_, &QTimer::timeout, this, &TForm1::WatchEmulator);
}

TForm1::~TForm1() = default;

bool TForm1::focusNextPrevChild(bool next) {
  // A button disabled for its operation keeps the focus rather than pass it on.
  if (holdingFocus_ > 0) return true;
  return QWidget::focusNextPrevChild(next);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The focus is drawn from the start, not only once Tab has been pressed; showing a
  // window clears this just before it is shown.
  setAttribute(Qt::WA_KeyboardFocusChange);
  // Where the system draws the frame itself (Windows), its size is known once the window is
  // made, now, and no window manager moves the window to tell it.
  fit_->FitFrame();
}

void TForm1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A window manager frames the window once it is shown, and moves it doing so.
  if (isVisible()) fit_->FitFrame();
}

void TForm1::CreateControls() {
  const auto label = [this](const char* name, const QString& text) {
    auto* control = new QLabel(text, surface_);
    control->setObjectName(name);
    return control;
  };
  const auto edit = [this](const char* name) {
    auto* control = new QLineEdit(surface_);
    control->setObjectName(name);
    control->installEventFilter(this);  // file drops
    TellFocusFirst(control);
    return control;
  };
  const auto button = [this](const char* name, const QString& text, void (TForm1::*handler)()) {
    auto* control = new QPushButton(text, surface_);
    control->setObjectName(name);
    control->setAutoDefault(false);
    control->installEventFilter(this);  // Return and Enter
    connect(control, &QPushButton::clicked, this, handler);
    return control;
  };
  const auto radio = [this](const char* name, const QString& text) {
    auto* control = new QRadioButton(text, surface_);
    control->setObjectName(name);
    return control;
  };

  Label1 = label("Label1", tr("Bios to use :"));
  // The built-in bios are named as the core names them everywhere, in one catalogue.
  RadioButton1 = radio("RadioButton1", Text(BiosCaption(BiosChoice::Stock157)));
  RadioButton2 = radio("RadioButton2", Text(BiosCaption(BiosChoice::Monitor04)));
  RadioButton3 = radio("RadioButton3", Text(BiosCaption(BiosChoice::EuropeanFirst)));
  RadioButton4 = radio("RadioButton4", Text(BiosCaption(BiosChoice::EuropeanBlu)));
  RadioButton5 = radio("RadioButton5", "");
  Edit1 = edit("Edit1");
  Button1 = button("Button1", tr("Open"), &TForm1::Button1Click);
  //: The English caption keeps the tool's ungrouped number; a translation writes it as its
  //: language groups digits ("491 516" in French).
  Label2 = label("Label2", tr("Firmware (gxb max size : 491516 bytes)"));
  Edit2 = edit("Edit2");
  Button2 = button("Button2", tr("Open"), &TForm1::Button2Click);
  Label4 = label("Label4", tr("FW Splitter"));
  Label5 = label("Label5", tr("FW Linker"));
  Edit4 = edit("Edit4");
  Label6 = label("Label6", tr("Firmware to split (.bin) :"));
  Label7 = label("Label7", tr("Destination bios file (.bin) :"));
  Edit5 = edit("Edit5");
  Label8 = label("Label8", tr("Destination firmware file (.gxb) :"));
  Edit6 = edit("Edit6");
  Button3 = button("Button3", tr("Split firmware"), &TForm1::Button3Click);
  Button4 = button("Button4", tr("Make firmware"), &TForm1::Button4Click);
  Button5 = button("Button5", tr("Open"), &TForm1::Button5Click);
  Button6 = button("Button6", tr("Explore"), &TForm1::Button6Click);
  Button7 = button("Button7", tr("Explore"), &TForm1::Button7Click);
  Bevel1 = new TBevel(surface_);
  Bevel1->setObjectName("Bevel1");
  Bevel2 = new TBevel(surface_);
  Bevel2->setObjectName("Bevel2");
  Label3 = label("Label3", tr("Multi-Firmware Extractor"));
  Button8 = button("Button8", tr("Open"), &TForm1::Button8Click);
  Edit3 = edit("Edit3");
  Label9 = label("Label9", tr("Multi firmware to open :"));
  Label10 = label("Label10", tr("Number of firmwares detected :"));
  Label11 = label("Label11", "0");
  Button9 = button("Button9", tr("Refresh"), &TForm1::Button9Click);
  Button10 = button("Button10", tr("Extract firmwares"), &TForm1::Button10Click);
  Label12 = label("Label12", "Flashwright v2.0");
  Label13 = label("Label13", tr("by Flashwright"));
  Label14 = label("Label14", tr("Visit the author's web site for news"));

  RadioButton1->setChecked(true);
  MarkBiosButtons();
}

void TForm1::CreateDialogs() {
  const auto dialog = [this](const char* name, QFileDialog::AcceptMode mode, const QString& fileType,
                             const QString& initialName = {}, const QString& suffix = {}) {
    return new FileDialog(this, {name, mode, {fileType, tr("All files (*.*)")}, initialName, suffix});
  };
  OpenDialog1 = dialog("OpenDialog1", QFileDialog::AcceptOpen, tr("Bios file (*.bin)"));
  OpenDialog2 = dialog("OpenDialog2", QFileDialog::AcceptOpen, tr("Gxb file (*.gxb)"));
  SaveDialog1 = dialog("SaveDialog1", QFileDialog::AcceptSave, tr("Gp32 firmware (*.bin)"));
  OpenDialog3 = dialog("OpenDialog3", QFileDialog::AcceptOpen, tr("Firmware file (*.bin)"));
  SaveDialog2 = dialog("SaveDialog2", QFileDialog::AcceptSave, tr("Bios file (*.bin)"), "bios.bin");
  SaveDialog3 = dialog("SaveDialog3", QFileDialog::AcceptSave, tr("GXB file (*.gxb)"), "fw.gxb");
  SaveDialog4 = dialog("SaveDialog4", QFileDialog::AcceptSave, tr("Gp32 executable (*.gxb)"), {}, "gxb");
}

void TForm1::ChainTabOrder() {
  QWidget* const tabOrder[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, Edit1,   Button1,
                               Edit2,        Button2,      Edit4,        Edit5,        Edit6,        Button3, Button4,
                               Button5,      Button6,      Button7,      Button8,      Edit3,        Button9, Button10};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TForm1::GroupPanels() {
  // Each panel, and the bios choice within its panel, is a grouping to a screen reader, named
  // by its caption; the controls stay the window's own, and the radio buttons one group.
  if (auto* accessible = dynamic_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(this))) {
    const QAccessible::Id splitter = accessible->AddGroup(Label4->text(), Label4);
    const QAccessible::Id extractor = accessible->AddGroup(Label3->text(), Label3);
    const QAccessible::Id linker = accessible->AddGroup(Label5->text(), Label5);
    const QAccessible::Id bios = accessible->AddGroup(texts::FieldName(Label1->text()), Label1);
    accessible->SetGroup(splitter, {{Label4},
                                    {Label6},
                                    {Edit4},
                                    {Button5},
                                    {Label7},
                                    {Edit5},
                                    {Button6},
                                    {Label8},
                                    {Edit6},
                                    {Button7},
                                    {Button3}});
    accessible->SetGroup(extractor, {{Label3},
                                     {Label9},
                                     {Edit3},
                                     {Button8},
                                     {Label10},
                                     {Label11},
                                     {Button9},
                                     {Button10},
                                     {Label12},
                                     {Label13},
                                     {Label14}});
    accessible->SetGroup(linker, {{Label5}, {Label1}, {nullptr, bios}, {Label2}, {Edit2}, {Button2}, {Button4}});
    accessible->SetGroup(
        bios, {{RadioButton1}, {RadioButton2}, {RadioButton3}, {RadioButton4}, {RadioButton5}, {Edit1}, {Button1}},
        linker);
  }
}

void TForm1::NameControls() {
  // A field is named by its caption, which a screen reader reads with it; the custom bios
  // field and its radio button, whose row has no caption, by what they choose.
  for (const PathField& field : PathFields()) {
    field.edit->setAccessibleName(FieldName(field));
    if (field.label != nullptr) field.label->setBuddy(field.edit);
  }
  RadioButton5->setAccessibleName(Text(BiosCaption(BiosChoice::CustomFile)));
  // "Open" and "Explore" say which file they choose, by the title of the dialog they open,
  // and tell what they do; the extractor's, which counts too, tells the count instead.
  for (const BrowseButton& browse : BrowseButtons()) {
    browse.button->setAccessibleName(texts::BrowseName(browse.button->text(), tr(browse.title)));
    const PathField field = FieldOf(browse.field);
    if (browse.button != Button8)
      browse.button->setAccessibleDescription(texts::BrowseDescription(FieldName(field), field.destination));
  }
  SayCount({});
}

void TForm1::SayCount(const QString& why) {
  // The count is read with what it counts, and with why the file cannot be read where it
  // cannot, on the count and on the buttons that count, which have the focus.
  const QString said = texts::CountSaid(Label10->text(), Label11->text());
  Label11->setAccessibleName(said);
  Label11->setAccessibleDescription(why);
  const QString described = why.isEmpty() ? said : said + QLatin1Char('\n') + why;
  for (QPushButton* counting : {Button8, Button9, Button10}) counting->setAccessibleDescription(described);
}

// A stand-in slot gets a warning sign; a slot the user filled with a file says which.
// Only where each slot's file lies is looked up here, not its bytes. Whether a mark changed.
bool TForm1::MarkBiosButtons() {
  const int side = QFontMetrics(font()).height();
  QIcon sign;
  bool changed = false;
  for (const auto& [button, choice] : BiosButtons()) {
    if (choice == BiosChoice::CustomFile) continue;
    const QString tip = texts::BiosButtonTip(choice);
    const bool standIn = BiosIsStandIn(choice);
    changed = changed || tip != button->toolTip() || standIn == button->icon().isNull();
    button->setToolTip(tip);
    // The layout keeps room for the sign whether it shows or not.
    button->setIconSize(QSize(side, side));
    if (!standIn) {
      button->setIcon(QIcon());
      continue;
    }
    if (sign.isNull()) sign = WarningIcon(side, devicePixelRatioF());
    button->setIcon(sign);
  }
  return changed;
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scroller_->setGeometry(rect());
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A bios put in a slot or taken out of it while the window was in the background (by the
  // command line, say) shows on the buttons as soon as the user comes back to the window.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    LookAgainForBiosFiles();
    if (MarkBiosButtons()) PlaceControls();
  }
}

void TForm1::PlaceControls() {
  const Place places[] = {
      {Label4, 8, 16, 0, 0},
      {Label6, 8, 40, 0, 0},
      {Edit4, 8, 56, 145, 21},
      {Button5, 160, 56, 49, 17},
      {Label7, 8, 88, 0, 0},
      {Edit5, 8, 104, 145, 21},
      {Button6, 160, 104, 49, 17},
      {Label8, 8, 136, 0, 0},
      {Edit6, 8, 152, 145, 21},
      {Button7, 160, 152, 49, 17},
      {Button3, 64, 200, 89, 25},
      {Bevel1, 216, 0, 8, 249},
      {Bevel2, 440, -4, 8, 249},
      {Label3, 232, 16, 0, 0},
      {Label9, 232, 40, 0, 0},
      {Edit3, 232, 56, 145, 21},
      {Button8, 384, 56, 49, 17},
      {Label10, 232, 88, 0, 0},
      {Label11, 384, 88, 0, 0},
      {Button9, 384, 104, 49, 17},
      {Button10, 288, 136, 89, 25},
      {Label12, 232, 192, 0, 0},
      {Label13, 352, 192, 0, 0},
      {Label14, 232, 208, 0, 0},
      {Label5, 464, 16, 0, 0},
      {Label1, 464, 40, 0, 0},
      // The radio buttons stand 16 apart; at 17 high each would cover the top row of the next.
      {RadioButton1, 464, 56, 113, 16},
      {RadioButton2, 464, 72, 209, 16},
      {RadioButton3, 464, 88, 193, 16},
      {RadioButton4, 464, 104, 209, 16},
      {RadioButton5, 464, 120, 25, 16},
      {Edit1, 480, 120, 121, 21},
      {Button1, 608, 120, 49, 17},
      {Label2, 464, 152, 0, 0},
      {Edit2, 480, 168, 121, 21},
      {Button2, 608, 168, 49, 17},
      {Button4, 520, 200, 89, 25},
  };
  // Where a label must end so as not to run into what stands to its right.
  const std::map<QWidget*, int> labelLimits = {
      {Label4, 216},  {Label6, 216},          {Label7, 216},          {Label8, 216},          {Label3, 440},
      {Label9, 440},  {Label10, 384},         {Label11, 440},         {Label12, 352},         {Label13, 440},
      {Label14, 440}, {Label5, kClientWidth}, {Label1, kClientWidth}, {Label2, kClientWidth},
  };

  // One factor for the whole layout, from what each caption needs in this font.
  const auto biosButtons = BiosButtons();
  std::vector<ScaleNeed> needs;
  for (const Place& place : places) {
    if (auto* label = qobject_cast<QLabel*>(place.control)) {
      needs.push_back(LabelNeed(*label, labelLimits.at(label) - place.left));
    } else if (auto* button = qobject_cast<QAbstractButton*>(place.control)) {
      // A built-in bios button may carry the stand-in sign or not as its slot changes.
      const bool markable = std::any_of(biosButtons.begin(), biosButtons.end() - 1,
                                        [button](const auto& entry) { return entry.first == button; });
      const auto [across, down] = ButtonNeeds(*button, place.width, place.height, markable);
      needs.push_back(across);
      needs.push_back(down);
    }
  }
  scale_ =
      std::max(LayoutScale(QFontMetrics(font()).height(), needs), fontScale_ * font().pointSizeF() / kWindowPoints);

  const auto scaled = [this](int unit) { return static_cast<int>(std::lround(unit * scale_)); };
  for (const Place& place : places) {
    const int left = scaled(place.left), top = scaled(place.top);
    if (place.width == 0) {
      place.control->move(left, top);
      place.control->resize(place.control->sizeHint().width(),
                            std::max(place.control->sizeHint().height(), scaled(kLabelHeight)));
    } else {
      place.control->setGeometry(left, top, scaled(place.left + place.width) - left,
                                 scaled(place.top + place.height) - top);
    }
  }
  PlaceCountSign();
  surface_->setFixedSize(scaled(kClientWidth), scaled(kClientHeight));
  fit_->FitRoom();
}

std::array<TForm1::BrowseButton, 6> TForm1::BrowseButtons() const {
  // A split's files go beside the image; a link's bios and gxb are looked for beside each other.
  return {{{Button1, OpenDialog1, Edit1, QT_TR_NOOP("Custom bios file"), Edit2},
           {Button2, OpenDialog2, Edit2, QT_TR_NOOP("Gxb file to link"), Edit1},
           {Button5, OpenDialog3, Edit4, QT_TR_NOOP("Firmware to split"), Edit3},
           {Button6, SaveDialog2, Edit5, QT_TR_NOOP("Destination bios file"), Edit4},
           {Button7, SaveDialog3, Edit6, QT_TR_NOOP("Destination firmware file"), Edit4},
           {Button8, OpenDialog3, Edit3, QT_TR_NOOP("Multi firmware to open"), Edit4}}};
}

bool TForm1::Browse(const QPushButton* button) {
  const auto buttons = BrowseButtons();
  const BrowseButton& browse = *std::find_if(buttons.begin(), buttons.end(),
                                             [button](const BrowseButton& entry) { return entry.button == button; });
  QLineEdit* const field = browse.field;
  // The dialog proposes what it remembers, never the field's text, typed by hand or not.
  const auto path =
      browse.dialog->Run(tr(browse.title), FileDialog::NameOnOpening::Remembered, {}, TypedPath(browse.near->text()));
  if (!path || !Usable(*path)) return false;
  // A path is shown as the system writes it: with backslashes on Windows.
  ShowPath(field, NameOfText(*path));
  return true;
}

bool TForm1::Usable(const QString& answer) {
  if (!LostBytes(answer)) return true;
  boxes::Show(this, texts::UnusableNameCaption(), texts::UnusableName(),
              texts::UnusableNameDetail(QDir::toNativeSeparators(answer)));
  return false;
}

std::array<TForm1::PathField, 6> TForm1::PathFields() const {
  return {{{Edit4, Label6, FileRole::Image, false, FileKind::Image},
           {Edit5, Label7, FileRole::Bios, true, std::nullopt},
           {Edit6, Label8, FileRole::Gxb, true, std::nullopt},
           {Edit3, Label9, FileRole::Source, false, FileKind::Other},
           {Edit2, Label2, FileRole::Gxb, false, FileKind::Gxb},
           {Edit1, nullptr, FileRole::CustomBios, false, FileKind::Bios}}};
}

TForm1::PathField TForm1::FieldOf(const QLineEdit* edit) const {
  const auto fields = PathFields();
  return *std::find_if(fields.begin(), fields.end(), [edit](const PathField& field) { return field.edit == edit; });
}

QString TForm1::FieldName(const PathField& field) {
  return field.label != nullptr ? texts::FieldName(field.label->text()) : Text(BiosCaption(BiosChoice::CustomFile));
}

QString TForm1::FieldOf(FileRole role) const {
  for (const PathField& field : PathFields())
    if (field.role == role) return FieldName(field);
  return Text(RoleName(role));
}

QString TForm1::Informative(const OutcomeBox& box, const QString& extra) const {
  QString informative = texts::Behind(
      box, [this](FileRole role) { return FieldOf(role); }, FieldName(FieldOf(Edit2)), Button4->text(),
      Button1->text());
  if (!extra.isEmpty()) informative += (informative.isEmpty() ? "" : "\n") + extra;
  return informative;
}

void TForm1::ShowOutcome(const OperationOutcome& outcome, const QString& extra) {
  if (!outcome) return;
  boxes::Show(this, Text(outcome->caption), Text(outcome->text), Informative(*outcome, extra));
}

void TForm1::ShowErrorBox(const std::string& message, const QString& informative) {
  boxes::ShowError(this, windowTitle(), Text(ErrorBoxText(message)), informative);
}

void TForm1::ShowFailure(const IoFailure& failure) { ShowErrorBox(failure.message(), texts::FailureSummary(failure)); }

void TForm1::Guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const IoFailure& failure) {
    ShowFailure(failure);
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox(tr("Unknown error").toStdString());
  }
}

void TForm1::Button1Click() {
  Guarded([this] {
    // Choosing a bios file shows which bios the user wants.
    if (Browse(Button1)) RadioButton5->setChecked(true);
  });
}

void TForm1::Button5Click() {
  Guarded([this] { Browse(Button5); });
}

void TForm1::Button6Click() {
  Guarded([this] { Browse(Button6); });
}

void TForm1::Button7Click() {
  Guarded([this] { Browse(Button7); });
}

void TForm1::Button3Click() {
  Guarded([this] { ShowOutcome(SplitFirmware(PathOf(Edit4), PathOf(Edit5), PathOf(Edit6))); });
}

void TForm1::Button2Click() {
  Guarded([this] { Browse(Button2); });
}

// The form has four radio buttons for the built-in slots and a fifth for a bios file: a slot
// more or less needs its button, its place and its row here.
static_assert(kBuiltinBiosChoices.size() == 4, "each built-in slot needs a radio button of its own on the form");

std::array<std::pair<QRadioButton*, BiosChoice>, 5> TForm1::BiosButtons() const {
  return {{{RadioButton1, BiosChoice::Stock157},
           {RadioButton2, BiosChoice::Monitor04},
           {RadioButton3, BiosChoice::EuropeanFirst},
           {RadioButton4, BiosChoice::EuropeanBlu},
           {RadioButton5, BiosChoice::CustomFile}}};
}

BiosChoice TForm1::CheckedBios() const {
  for (const auto& [radio, choice] : BiosButtons())
    if (radio->isChecked()) return choice;
  return BiosChoice::Stock157;  // one is always checked
}

void TForm1::Button4Click() {
  Guarded([this] {
    // The slots as they are now, not as they were when the window opened.
    LookAgainForBiosFiles();
    if (MarkBiosButtons()) PlaceControls();
    const BiosChoice choice = CheckedBios();
    const bool standIn = choice != BiosChoice::CustomFile && BiosIsStandIn(choice);
    std::string image;
    // Asked once the inputs agree, before anything is chosen or written.
    const auto destination = [&]() -> std::optional<std::string> {
      if (standIn && !boxes::AskYesNo(this, texts::StandInTitle(), texts::StandInQuestion(choice),
                                      texts::StandInQuestionDetail(choice)))
        return std::nullopt;
      const auto path = SaveDialog1->Run(tr("Firmware image to write"), FileDialog::NameOnOpening::Cleared, {},
                                         TypedPath(Edit2->text()));
      if (!path || !Usable(*path)) return std::nullopt;
      image = CorePath(*path);
      return image;
    };
    const OperationOutcome outcome = LinkFirmware(choice, PathOf(Edit1), PathOf(Edit2), destination);
    const bool done = outcome && outcome->kind == OutcomeKind::Done;
    const QString extra = done && standIn ? texts::StandInDone() : QString();
    // Where MAME is found, the image just made can be seen running before it goes to a device.
    const std::optional<std::string> mame = done ? emulator::FindMame() : std::nullopt;
    if (!mame) return ShowOutcome(outcome, extra);
    const boxes::Offer run{"RunInEmulator", texts::RunInEmulator(), texts::RunInEmulator(),
                           texts::RunInEmulatorDescription(standIn)};
    if (boxes::ShowOffering(this, Text(outcome->caption), Text(outcome->text), Informative(*outcome, extra), run))
      RunInEmulator(*mame, image);
  });
}

void TForm1::RunInEmulator(const std::string& mame, const std::string& image) {
  // One MAME at a time: the one running ends, with its folder, before the new image starts.
  emulatorWatch_->stop();
  emulator_.reset();
  try {
    const FileBytes bytes = ReadWholeFile(image, static_cast<std::size_t>(FirmwareImageSize));
    emulator_ = std::make_unique<emulator::EmulatorWindow>(mame, bytes.bytes, UserLanguages());
  } catch (const IoFailure& failure) {
    return boxes::ShowWarning(this, windowTitle(), texts::NotRunInEmulator(), texts::FailureSummary(failure));
  }
  emulatorWatch_->start();
}

void TForm1::WatchEmulator() {
  const std::optional<int> status = emulator_ != nullptr ? emulator_->Ended() : std::optional<int>(0);
  if (!status) return;
  emulatorWatch_->stop();
  // Its folder goes as soon as it has ended; the focus stays where the user left it.
  const std::string log = emulator_ != nullptr ? emulator_->Log() : std::string();
  emulator_.reset();
  if (*status != 0)
    boxes::ShowWarning(this, windowTitle(), texts::NotRunInEmulator(), Text(emulator::EndedSentence(*status, log)));
}

std::optional<IoFailure> TForm1::RefreshCount() {
  const DisabledWhileRunning counting(Button9, holdingFocus_);
  const std::string path = PathOf(Edit3);
  const auto count = CountFirmwares(path);
  // The count of a file that cannot be read is 0, as of an empty one; the sign says why.
  std::optional<IoFailure> failure = path.empty() ? std::nullopt : ReadFailure(path);
  const QString why = failure ? texts::CountOfUnreadable(*failure) : QString();
  Label11->setText(QString::number(count));
  Label11->resize(Label11->sizeHint().width(), Label11->height());
  SayCount(why);
  // Said at once, with why, wherever the focus is: the count label never takes the focus.
  Announce(this, Label11->accessibleName(), why);
  Label11->setToolTip(why);
  if (why.isEmpty() && countSign_ == nullptr) return failure;
  // Made the first time it is needed: nothing at start.
  if (countSign_ == nullptr) countSign_ = MakeWarningSign(surface_, "CountSign");
  countSign_->setToolTip(why);
  countSign_->setVisible(!why.isEmpty());
  PlaceCountSign();
  return failure;
}

void TForm1::PlaceCountSign() {
  if (countSign_ != nullptr)
    countSign_->move(Label11->x() + Label11->width() + static_cast<int>(std::lround(4 * scale_)), Label11->y());
}

void TForm1::Button9Click() {
  Guarded([this] { RefreshCount(); });
}

void TForm1::Button8Click() {
  Guarded([this] {
    Browse(Button8);
    RefreshCount();
  });
}

void TForm1::Button10Click() {
  Guarded([this] {
    const std::optional<IoFailure> unreadable = RefreshCount();
    const std::string source = PathOf(Edit3);
    if (source.empty())
      return boxes::Show(this, texts::NothingCaption(), texts::NothingToExtract(),
                         texts::EmptyField(FieldOf(FileRole::Source)));
    if (unreadable)
      return boxes::Show(this, texts::NothingCaption(), texts::NothingToExtract(),
                         texts::UnreadableSource(*unreadable));
    ExtractReport report;
    // Each question after the first proposes the folder the answer before it chose; the first,
    // the source's, by its own bytes.
    const std::string absolute = IsAbsolutePath(source) ? source : JoinPath(CorePath(QDir::currentPath()), source);
    PathName folder{QFileInfo(TypedPath(Edit3->text())).absolutePath(), FolderOf(absolute)};
    try {
      // Enabled again before an error box is shown: the guard ends before the failure is caught.
      const DisabledWhileRunning extracting(Button10, holdingFocus_);
      // The count just made is said with the first question: a screen reader drops the
      // notification of it among the many events of a file dialog that opens at once.
      QString count = Label11->accessibleName();
      report = ExtractFirmwares(
          source, [&](const BlockAsk& ask) { return AskForBlock(source, ask, folder, std::exchange(count, {})); });
    } catch (const ExtractionFailure& failure) {
      // The failure first, then what was kept and what was never tried.
      ShowFailure(failure);
      return boxes::Show(this, texts::StoppedCaption(), texts::StoppedText(), texts::ExtractedDetail(failure.report()));
    }
    if (report.offered == 0)
      return boxes::Show(this, texts::NothingCaption(), texts::NothingToExtract(),
                         texts::NoBlockOffered(report, source));
    boxes::Show(this, texts::ExtractedCaption(),
                report.written.empty() ? texts::NothingWritten() : texts::ExtractedText(),
                texts::ExtractedDetail(report));
  });
}

std::optional<std::string> TForm1::AskForBlock(const std::string& source, const BlockAsk& ask, PathName& folder,
                                               const QString& told) {
  // An answer the extraction would not take is said, and the same block asked for again.
  if (ask.refused != nullptr) ShowOutcome(*ask.refused);
  // In the folder of the answer before, under the name the command line gives the block.
  const std::string name = BlockFileName(source, ask.block.number);
  const QString proposal = QDir(folder.shown).filePath(Text(name));
  const auto path = SaveDialog4->Run(Text(BlockQuestion(ask.block, ask.number, ask.offered)),
                                     FileDialog::NameOnOpening::Proposed, proposal, {}, told);
  if (!path) return std::nullopt;
  const QFileInfo answer(*path);
  // The name proposed, kept as it was, is written by its own bytes, which its text may not give
  // back (a source whose name is not UTF-8): in the folder proposed, or in the one chosen instead.
  const bool proposed = answer.fileName() == QFileInfo(proposal).fileName();
  const bool sameFolder = answer.absolutePath() == QFileInfo(proposal).absolutePath();
  if (!proposed && !Usable(*path)) return std::nullopt;
  folder = sameFolder ? PathName{answer.absolutePath(), folder.path}
                      : PathName{answer.absolutePath(), CorePath(answer.absolutePath())};
  return proposed ? JoinPath(folder.path, name) : CorePath(*path);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // Return and Enter click a focused push button as Space does.
  if (auto* button = qobject_cast<QPushButton*>(watched); button != nullptr && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat() &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      button->click();
      return true;
    }
  }
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field == nullptr) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::ToolTip) {
    // What a filled field's file is, read only now that the user asks.
    if (field->text().isEmpty()) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), FieldTip(field), field);
    return true;
  }
  // A click into the custom bios field shows that the custom bios is wanted.
  if (field == Edit1 && event->type() == QEvent::MouseButtonPress) RadioButton5->setChecked(true);
  // A drop's first URL, where it names a local file; by its bytes, which its text may not give back.
  const auto localFile = [](const QMimeData* mime) {
    const QList<QUrl> urls = mime ? mime->urls() : QList<QUrl>();
    return urls.isEmpty() ? std::nullopt : LocalFileOf(urls.first());
  };
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (!localFile(drag->mimeData())) return false;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::optional<PathName> dropped = localFile(drop->mimeData());
      if (!dropped) return false;
      drop->acceptProposedAction();
      PutFile(field, *dropped);
      return true;
    }
    default:
      return false;
  }
}

void TForm1::PutFile(QLineEdit* edit, const PathName& name) {
  ShowPath(edit, name);
  if (edit == Edit1) RadioButton5->setChecked(true);
  if (edit == Edit3) Guarded([this] { RefreshCount(); });
}

QStringList TForm1::PlaceFiles(const std::vector<PathName>& names) {
  std::vector<StartField> fields;
  for (const PathField& field : PathFields())
    if (field.takes)
      fields.push_back({*field.takes, field.edit, FieldName(field),
                        [this, edit = field.edit](const PathName& name) { PutFile(edit, name); }});
  return PlaceStartFiles(names, fields);
}

QString TForm1::FieldTip(const QLineEdit* edit) const {
  const PathField field = FieldOf(edit);
  // A bios file is told by the slots as they are now.
  LookAgainForBiosFiles();
  return texts::DescribeFile(PathOf(edit), field.role, field.destination);
}

}  // namespace flashwright::window
