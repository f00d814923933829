#include "window/PathText.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QVariant>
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

namespace {

// Where a field keeps the name ShowPath put in it.
constexpr char kShown[] = "flashwright_shown", kPath[] = "flashwright_path";

}  // namespace

PathName NameOfBytes(std::string bytes) { return {QDir::toNativeSeparators(Text(bytes)), std::move(bytes)}; }

PathName NameOfText(const QString& text) { return {QDir::toNativeSeparators(text), CorePath(text)}; }

bool LostBytes(const QString& text) { return text.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(text); }

void ShowPath(QLineEdit* field, const PathName& name) {
  field->setText(name.shown);
  field->setProperty(kShown, name.shown);
  field->setProperty(kPath, QByteArray::fromStdString(name.path));
}

std::string PathOf(const QLineEdit* field) {
  const QVariant shown = field->property(kShown);
  if (shown.isValid() && shown.toString() == field->text()) return field->property(kPath).toByteArray().toStdString();
  return CorePath(TypedPath(field->text()));
}

}  // namespace flashwright::window
