#pragma once
// One file dialog of the window: built on its first use, kept from then on, and proposing
// what was last confirmed in it.
#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace flashwright::window {

/// A file dialog that remembers, from one confirmed use to the next, the full path chosen
/// and the filter selected; the folder and the filter are kept between runs too, in the
/// user's settings. The Qt dialog is built on the first Run (building one lists its
/// folder, which is slow and holds memory) and keeps the object name given here.
class FileDialog : public QObject {
 public:
  enum class NameOnOpening {
    Remembered,  ///< the path last confirmed, or the initial name
    Cleared,     ///< an empty name in the folder last used
    Proposed,    ///< the path handed to Run
  };

  struct Settings {
    QString name;  ///< the object name of the Qt dialog
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QStringList filters;    ///< "Description (*.ext)", the first selected at the first use
    QString initialName;    ///< proposed until the first confirmed use
    QString defaultSuffix;  ///< completes a name typed without one
  };

  FileDialog(QWidget* window, Settings settings);

  /// Runs the dialog with `title`, proposing the remembered path (or an empty name) and
  /// the remembered filter; the confirmed full path, or nothing when cancelled. While the
  /// dialog remembers no folder, it opens in the folder of `near` (a file the user chose for
  /// the same job) where that folder exists, else in StartFolder(). `told` is what a screen
  /// reader says with the dialog's title as it opens, and nothing where it is empty.
  std::optional<QString> Run(const QString& title, NameOnOpening name, const QString& proposal = {},
                             const QString& near = {}, const QString& told = {});

  /// Where a dialog with nothing to go by opens: the working folder, unless it is the
  /// program's own or one the user may not write (a program started from its icon), where
  /// the user's documents folder stands in for it.
  static QString StartFolder();

  /// The places of the dialog's side bar: the computer, then the user's desktop, documents,
  /// downloads and home folders that exist, then the drives on Windows.
  static QList<QUrl> Places();

  /// Where every dialog keeps its folder and filter between runs (the user's config folder).
  static QString SettingsPath();

 private:
  QFileDialog* Build();
  void SizeForColumns(QFileDialog& dialog) const;
  void Recall();
  void Keep() const;

  QWidget* window_;
  Settings settings_;
  QPointer<QFileDialog> dialog_;
  QString path_;
  QString filter_;
  QString folder_;  ///< from an earlier run, until a path is confirmed in this one
  bool recalled_ = false;
};

}  // namespace flashwright::window
