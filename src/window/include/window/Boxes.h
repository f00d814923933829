#pragma once
// Every message box of the window: how it looks, which buttons it has, and how wide it is.
#include <QString>

class QWidget;

namespace flashwright::window {

namespace boxes {

/// A box with its caption as title, a text, the lines below it, one OK button and no icon.
void Show(QWidget* parent, const QString& caption, const QString& text, const QString& informative);
/// The error box: the stop icon, one OK button.
void ShowError(QWidget* parent, const QString& caption, const QString& text, const QString& informative);
/// The warning box: the warning icon, one OK button.
void ShowWarning(QWidget* parent, const QString& caption, const QString& text, const QString& informative);

/// A button a box offers beside its OK: its caption, and its name and description for a
/// screen reader (its description is its tooltip too).
struct Offer {
  QString objectName;
  QString text;
  QString accessibleName;
  QString description;
};
/// A box as Show's with the button `offer` beside OK, reached with Tab: OK stays the default
/// button, has the focus and answers Esc. Whether the user pressed the offered button.
[[nodiscard]] bool ShowOffering(QWidget* parent, const QString& caption, const QString& text,
                                const QString& informative, const Offer& offer);
/// A question with a warning icon and Yes and No, No the default and Escape's answer;
/// whether the user said Yes.
[[nodiscard]] bool AskYesNo(QWidget* parent, const QString& caption, const QString& text, const QString& informative);

}  // namespace boxes

}  // namespace flashwright::window
