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
/// A question with a warning icon and Yes and No, No the default and Escape's answer;
/// whether the user said Yes.
[[nodiscard]] bool AskYesNo(QWidget* parent, const QString& caption, const QString& text, const QString& informative);

}  // namespace boxes

}  // namespace flashwright::window
