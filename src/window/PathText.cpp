#include "PathText.h"

#include <QDir>
#include <QLineEdit>

namespace flashwright::window {

// With the system's own separators, so that a path the core names back (in a summary, in an
// error) reads as the system writes paths: with backslashes on Windows.
std::string CorePath(const QString& path) { return QDir::toNativeSeparators(path).toUtf8().toStdString(); }

QString PathText(const std::string& path) {
  return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

std::string PathOf(const QLineEdit* field) { return CorePath(field->text()); }

}  // namespace flashwright::window
