#include "window/PathText.h"

#include <QDir>
#include <QLineEdit>
#include <cerrno>

#include "window/Desktop.h"

namespace flashwright::window {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string CoreText(const QString& text) { return text.toUtf8().toStdString(); }

int Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  errno = 0;
  const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream) ==
                           static_cast<std::size_t>(bytes.size()) &&
                       std::fflush(stream) == 0;
  return written ? 0 : (errno != 0 ? errno : EIO);
}

// With the system's own separators, so that a path the core names back (in a summary, in an
// error) reads as the system writes paths: with backslashes on Windows.
std::string CorePath(const QString& path) { return QDir::toNativeSeparators(path).toUtf8().toStdString(); }

std::string PathOf(const QLineEdit* field) { return CorePath(TypedPath(field->text())); }

}  // namespace flashwright::window
