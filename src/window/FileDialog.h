#pragma once
// One file dialog of the window: built on its first use, kept from then on, and proposing
// what was last confirmed in it.
#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

/// A file dialog that remembers, from one confirmed use to the next, the full path chosen
/// and the filter selected. The Qt dialog is built on the first Run (building one lists
/// its folder, which is slow and holds memory) and keeps the object name given here.
class FileDialog : public QObject {
 public:
  enum class NameOnOpening { Remembered, Cleared };

  struct Settings {
    QString name;  ///< the object name of the Qt dialog
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QStringList filters;    ///< "Description (*.ext)", the first selected at the first use
    QString initialName;    ///< proposed until the first confirmed use
    QString defaultSuffix;  ///< completes a name typed without one
  };

  FileDialog(QWidget* window, Settings settings);

  /// Runs the dialog with `title`, proposing the remembered path (or an empty name) and
  /// the remembered filter; the confirmed full path, or nothing when cancelled.
  std::optional<QString> Run(const QString& title, NameOnOpening name);

 private:
  QFileDialog* Build();
  void SizeForColumns(QFileDialog& dialog) const;

  QWidget* window_;
  Settings settings_;
  QPointer<QFileDialog> dialog_;
  QString path_;
  QString filter_;
};
