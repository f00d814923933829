// Qt's file dialog offers no call to set its file name field without selecting a file,
// to clear a selection that would win over a typed name, or to size its columns; those
// steps reach into its children by their object names ("fileNameEdit", "treeView"). They
// are kept here, as the message box's own reach is kept in Boxes.cpp, so that a Qt release
// that renames them breaks one file.
//
// Each file type is shown by its caption ("All files (*.*)") and matched by a pattern of its
// own: Qt shows the part of a filter before its last parenthesis when told to hide the
// details, and matches the patterns inside it. "*.*" would hide a file without a dot, which
// a Windows dialog shows under the same caption, so "All files" matches "*".
#include "window/FileDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <utility>

#include "window/Desktop.h"
#include "window/Focus.h"

namespace flashwright::window {

namespace {

// The words Qt 6 writes in the dialog's Type column for a drive and a folder. Debian's Qt
// catalogues still have them under Qt 5's context only, so a French dialog would say
// "Folder": the window's own catalogue carries them under the context Qt 6 asks.
struct QtWords {
  const char* source;
  const char* comment;
};
constexpr QtWords kFolderTypes[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "File Folder", "Match Windows Explorer"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
};

// "Bios file (*.bin)" -> "Bios file (*.bin) (*.bin)"; "All files (*.*)" -> "All files (*.*) (*)".
QString QtFilter(const QString& caption) {
  const qsizetype open = caption.lastIndexOf('('), close = caption.lastIndexOf(')');
  QString patterns = open >= 0 && close > open ? caption.mid(open + 1, close - open - 1) : QStringLiteral("*");
  if (patterns == QLatin1String("*.*")) patterns = QStringLiteral("*");
  return caption + QStringLiteral(" (") + patterns + QStringLiteral(")");
}

// Enter in the name field while its completion list shows closes the dialog from inside the
// list's own key handling, before the list is hidden. The window manager's activation of the
// main window may then come while the list is still up, and Qt drops an activation in popup
// mode and does not take it up again when the popup closes: the main window keeps the system's
// focus but not Qt's, and no control has the focus. The list is closed first, however the
// dialog closes.
class ListClosedFirst : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  void done(int result) override {
    auto* name = findChild<QLineEdit*>("fileNameEdit");
    if (name != nullptr && name->completer() != nullptr && name->completer()->popup() != nullptr)
      name->completer()->popup()->hide();
    QFileDialog::done(result);
  }
};

// "Look in:" -> "Look in", "Files of &type:" -> "Files of type": a label's text as a name.
QString QFileDialogLabelName(QString text) {
  text.remove(QLatin1Char('&'));
  while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char(' ')) || text.endsWith(QChar(0x00A0)))
    text.chop(1);
  return text;
}

}  // namespace

FileDialog::FileDialog(QWidget* window, Settings settings)
    : QObject(window), window_(window), settings_(std::move(settings)), path_(settings_.initialName) {}

QFileDialog* FileDialog::Build() {
  auto* dialog = new ListClosedFirst(window_);
  dialog->setObjectName(settings_.name);
  dialog->setAcceptMode(settings_.mode);
  dialog->setFileMode(QFileDialog::AnyFile);  // neither the file nor its folder needs to exist
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  QStringList filters;
  for (const QString& caption : settings_.filters) filters << QtFilter(caption);
  dialog->setNameFilters(filters);
  dialog->setDefaultSuffix(settings_.defaultSuffix);
  dialog->setViewMode(QFileDialog::Detail);
  dialog->setSidebarUrls(Places());
  // A screen reader names a field by the label tied to it and reads a label tied to none as the
  // dialog's own text ("… dialog Files of type:"); Qt ties only the file name's. Its lists of
  // folders and of file types are named by their labels, not by the value they show.
  for (const auto& [label, field] : {std::pair{"lookInLabel", "lookInCombo"}, {"fileTypeLabel", "fileTypeCombo"}}) {
    auto* caption = dialog->findChild<QLabel*>(label);
    auto* control = dialog->findChild<QWidget*>(field);
    if (caption == nullptr || control == nullptr) continue;
    caption->setBuddy(control);
    control->setAccessibleName(QFileDialogLabelName(caption->text()));
  }
  SizeForColumns(*dialog);
  return dialog;
}

namespace {

// The widest of what the Type column shows here, in the language spoken: the words for a
// drive and a folder, and the types of the files the dialogs list.
int TypeColumnWidth(const QFontMetrics& metrics) {
  int width = 0;
  for (const QtWords& words : kFolderTypes)
    width = std::max(width, metrics.horizontalAdvance(QCoreApplication::translate(
                                "QAbstractFileIconProvider", words.source, *words.comment ? words.comment : nullptr)));
  const QMimeDatabase types;
  for (const char* name : {"a.bin", "a.gxb", "a.png", "a"})
    width = std::max(width,
                     metrics.horizontalAdvance(types.mimeTypeForFile(name, QMimeDatabase::MatchExtension).comment()));
  return width;
}

}  // namespace

// Wide enough that a long name, a size, a type and a date each show whole, and every place of
// the side bar, in whatever size the desktop's text is.
void FileDialog::SizeForColumns(QFileDialog& dialog) const {
  auto* view = dialog.findChild<QTreeView*>("treeView");
  if (view == nullptr) return;
  const QFontMetrics metrics(view->font());
  const auto widest = [&metrics](std::initializer_list<QString> samples) {
    int width = 0;
    for (const QString& sample : samples) width = std::max(width, metrics.horizontalAdvance(sample));
    return width;
  };
  const QLocale locale;
  const QDateTime late(QDate(2026, 12, 28), QTime(23, 58, 58));
  // An item's text is drawn inside a margin on either side; the name also has its icon.
  const int padding = 2 * metrics.height();
  const int columns[] = {
      widest({QString(36, QLatin1Char('n'))}) + padding + view->iconSize().width(),
      widest({locale.formattedDataSize(1023), locale.formattedDataSize(1023 * 1024 + 1000),
              locale.formattedDataSize(qint64{1023} * 1024 * 1024 + qint64{1000} * 1024)}) +
          padding,
      TypeColumnWidth(metrics) + padding,
      widest({locale.toString(late, QLocale::ShortFormat)}) + padding,
  };
  int total = 0;
  for (int column = 0; column < 4; ++column) {
    view->header()->resizeSection(column, columns[column]);
    total += columns[column];
  }
  // The side bar as wide as its longest place, and the list as wide as its columns, its frame
  // and a vertical scroll bar; the splitter between them gives each its share.
  const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  const int list = total + 2 * view->frameWidth() + scrollBar;
  int side = 0;
  auto* sidebar = dialog.findChild<QListView*>("sidebar");
  if (sidebar != nullptr && sidebar->model() != nullptr) {
    for (int row = 0; row < sidebar->model()->rowCount(); ++row)
      side = std::max(side, sidebar->sizeHintForIndex(sidebar->model()->index(row, 0)).width());
    side += 2 * sidebar->frameWidth() + scrollBar;
  }
  auto* splitter = dialog.findChild<QSplitter*>("splitter");
  int extra = 2 * metrics.height();
  if (splitter != nullptr && sidebar != nullptr) {
    splitter->setSizes({side, list});
    extra += splitter->handleWidth() + side;
  } else {
    extra += dialog.sizeHint().width() - view->sizeHint().width();
  }
  int width = std::max(dialog.sizeHint().width(), list + extra);
  int height = dialog.sizeHint().height();
  // The whole dialog, its title bar, file type and buttons included, lies on the screen: the
  // room left once the frame the window manager puts round the window is taken off.
  if (const QScreen* screen = window_->screen()) {
    const QRect frame = window_->frameGeometry(), client = window_->geometry();
    const QSize room =
        screen->availableGeometry().size() - QSize(frame.width() - client.width(), frame.height() - client.height());
    width = std::min(width, room.width());
    height = std::min(height, room.height());
  }
  dialog.resize(width, height);
}

namespace {

QSettings Store() { return QSettings(FileDialog::SettingsPath(), QSettings::IniFormat); }

}  // namespace

QString FileDialog::StartFolder() {
  QString working = QDir::currentPath();
  const QFileInfo folder(working);
  const bool programs =
      folder.canonicalFilePath() == QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
  if (!programs && folder.isWritable()) return working;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QList<QUrl> FileDialog::Places() {
  QList<QUrl> places{QUrl(QStringLiteral("file:"))};  // Qt's "Computer", which lists the drives
  QStringList folders;
  for (const auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation,
                              QStandardPaths::DownloadLocation, QStandardPaths::HomeLocation}) {
    const QString folder = QStandardPaths::writableLocation(location);
    // A desktop without the XDG user folders names home for each; it is listed once.
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && !folders.contains(folder)) folders << folder;
  }
  folders << Drives();
  for (const QString& folder : folders) places << QUrl::fromLocalFile(folder);
  return places;
}

QString FileDialog::SettingsPath() { return QDir(SettingsFolder()).filePath("dialogs.ini"); }

// What an earlier run kept: read on the first use, never at start.
void FileDialog::Recall() {
  if (recalled_) return;
  recalled_ = true;
  QSettings settings = Store();
  settings.beginGroup(settings_.name);
  const QString folder = settings.value("folder").toString();
  const QString filter = settings.value("filter").toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) folder_ = folder;
  if (settings_.filters.contains(filter)) filter_ = filter;
}

void FileDialog::Keep() const {
  QSettings settings = Store();
  settings.beginGroup(settings_.name);
  settings.setValue("folder", QFileInfo(path_).absolutePath());
  settings.setValue("filter", filter_);
}

std::optional<QString> FileDialog::Run(const QString& title, NameOnOpening name, const QString& proposal,
                                       const QString& near, const QString& told) {
  Recall();
  if (dialog_ == nullptr) dialog_ = Build();
  QFileDialog* dialog = dialog_;
  dialog->setWindowTitle(title);
  // A screen reader reads a dialog's description after its title, there being no label tied to no field.
  dialog->setAccessibleDescription(told);
  // The filter goes first: selecting one in a save dialog rewrites the suffix of the name
  // in the field ("pick.dat" would become "pick.bin"), and the remembered name must stay whole.
  dialog->selectNameFilter(QtFilter(filter_.isEmpty() ? settings_.filters.value(0) : filter_));
  auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
  // Until a path is confirmed in this run, the folder of an earlier run is where the dialog opens.
  const bool unconfirmed = path_ == settings_.initialName;
  const bool earlierRun = unconfirmed && !folder_.isEmpty();
  if (name != NameOnOpening::Proposed && unconfirmed && folder_.isEmpty()) {
    const QFileInfo input(near);
    dialog->setDirectory(input.isAbsolute() && input.dir().exists() ? input.absolutePath() : StartFolder());
  }
  if (name == NameOnOpening::Proposed) {
    dialog->setDirectory(QFileInfo(proposal).absolutePath());
    if (nameField != nullptr) nameField->setText(QFileInfo(proposal).fileName());
  } else if (name == NameOnOpening::Cleared) {
    if (!path_.isEmpty())
      dialog->setDirectory(QFileInfo(path_).absolutePath());
    else if (earlierRun)
      dialog->setDirectory(folder_);
    if (nameField != nullptr) nameField->clear();
  } else if (earlierRun) {
    dialog->setDirectory(folder_);
    if (nameField != nullptr) nameField->setText(path_);
  } else if (!path_.isEmpty()) {
    const QFileInfo remembered(path_);
    // The dialog cannot show a folder that does not exist; the whole path goes in the name field then.
    if (remembered.isAbsolute() && !remembered.dir().exists() && nameField != nullptr) {
      nameField->setText(path_);
    } else {
      dialog->selectFile(path_);
    }
  }
  // Setting the name selects what it names (an empty name, the folder itself); a selection
  // left over would win over the name the user types next.
  for (auto* view : dialog->findChildren<QAbstractItemView*>())
    if (view->selectionModel() != nullptr) view->selectionModel()->clearSelection();
  const FocusReturn focus;
  const int answer = dialog->exec();
  if (answer != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  path_ = dialog->selectedFiles().first();
  filter_ = dialog->selectedNameFilter();  // the caption shown, the details being hidden
  Keep();
  return path_;
}

}  // namespace flashwright::window
