#pragma once
// The files named when the program starts: each goes into the path field that takes its kind
// of file, the first one for each field; a later one is left out, with a line that says why.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "firmware/Examine.h"
#include "window/PathText.h"

class QLineEdit;

namespace flashwright::window {

/// A path field a file named at start may go into.
struct StartField {
  flashwright::FileKind takes;               ///< the kind of file that goes into it
  const QLineEdit* edit;                     ///< the field, whose file the line for one left out names
  QString name;                              ///< the field's name, as its caption says it
  std::function<void(const PathName&)> put;  ///< puts a file into the field
};

/// Puts each file of `names` into the field of `fields` that takes its kind of file, one for
/// each kind (a file that cannot be read goes where any other file goes); a file whose field
/// one named before it took is left out. A line for each file left out, saying why.
[[nodiscard]] QStringList PlaceStartFiles(const std::vector<PathName>& names, const std::vector<StartField>& fields);

}  // namespace flashwright::window
