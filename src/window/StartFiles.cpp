#include "window/StartFiles.h"

#include <QLineEdit>
#include <algorithm>

#include "firmware/IoFailure.h"
#include "window/WindowTexts.h"

namespace flashwright::window {

namespace {

// The field a file named at start fits, by what the file is.
const StartField& FieldFitting(const PathName& name, const std::vector<StartField>& fields) {
  FileKind kind = FileKind::Other;
  try {
    kind = ExamineFile(name.path).kind;
  } catch (const IoFailure&) {
    // A file that cannot be read goes to the extractor, whose count says why.
  }
  return *std::find_if(fields.begin(), fields.end(), [kind](const StartField& field) { return field.takes == kind; });
}

}  // namespace

QStringList PlaceStartFiles(const std::vector<PathName>& names, const std::vector<StartField>& fields) {
  QStringList left;
  std::vector<const QLineEdit*> taken;
  for (const PathName& name : names) {
    const StartField& field = FieldFitting(name, fields);
    if (std::find(taken.begin(), taken.end(), field.edit) != taken.end()) {
      left << texts::LeftOut(name.shown, field.name, field.edit->text());
      continue;
    }
    taken.push_back(field.edit);
    field.put(name);
  }
  return left;
}

}  // namespace flashwright::window
