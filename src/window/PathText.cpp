#include "window/PathText.h"

#include <QDir>
#include <QLineEdit>

#include "window/Desktop.h"

namespace flashwright::window {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// With the system's own separators, so that a path the core names back (in a summary, in an
// error) reads as the system writes paths: with backslashes on Windows.
std::string CorePath(const QString& path) { return QDir::toNativeSeparators(path).toUtf8().toStdString(); }

std::string PathOf(const QLineEdit* field) { return CorePath(TypedPath(field->text())); }

}  // namespace flashwright::window
