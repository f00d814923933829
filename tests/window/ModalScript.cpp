#include "ModalScript.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "KeyboardFocus.h"

namespace flashwright::test {

namespace {
// How long the window manager may take to give a modal window the keyboard, on a loaded machine.
constexpr qint64 kKeyboardWait = 5000;
}  // namespace

ModalScript::ModalScript(std::vector<Answer> answers) : answers_(std::move(answers)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  timer_.start(5);
}

ModalScript::~ModalScript() { timer_.stop(); }

void ModalScript::Tick() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  // A user answers a window once the keys typed go to it. One answered sooner may close while
  // the window manager still gives the keyboard to the window behind it, which then gets it
  // without Qt hearing of it: the focus would be lost only because the test was quicker than
  // anyone. Where the window system gives no window the keyboard, it is answered all the same.
  if (modal != waitedFor_) {
    waitedFor_ = modal;
    waited_.start();
  }
  if (!HasTheKeyboard(*modal) && waited_.elapsed() < kKeyboardWait) return;
  waitedFor_ = nullptr;
  Shown shown;
  shown.title = modal->windowTitle();
  if (auto* top = modal->parentWidget() ? modal->parentWidget()->window() : nullptr)
    if (auto* extract = top->findChild<QPushButton*>("Button10")) shown.extractEnabled = extract->isEnabled();
  if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
    shown.name = dialog->objectName();
    if (auto* field = dialog->findChild<QLineEdit*>("fileNameEdit")) shown.text = field->text();
    shown.folder = QDir::toNativeSeparators(dialog->directory().absolutePath());
    // The file type as the user sees it in its list.
    if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo")) shown.filter = types->currentText();
  } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    shown.text = box->text();
    // As it reads: the marks that let a path break at its separators have no width.
    shown.informative = box->informativeText().remove(QChar(0x200B)).remove(QChar(0x2060));
    shown.icon = box->icon();
    shown.buttons = static_cast<int>(box->buttons().size());
    if (box->defaultButton() != nullptr) shown.defaultButton = box->defaultButton()->text();
    if (auto* focused = qobject_cast<QAbstractButton*>(box->focusWidget()); focused != nullptr)
      shown.focused = focused->text();
  }
  shown_.push_back(shown);
  if (next_ < answers_.size()) {
    answers_[next_++](modal);
  } else {
    ++unexpected_;
    Cancel()(modal);
  }
}

ModalScript::Answer ModalScript::Confirm(const QString& path) {
  return [path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) return Cancel()(modal);
    // Typed into the name field, as a user would; the dialog cannot browse to a missing folder.
    if (auto* field = dialog->findChild<QLineEdit*>("fileNameEdit"))
      field->setText(path);
    else
      dialog->selectFile(path);
    // QFileDialog declares accept() protected while QDialog has it public; the call is virtual, so
    // it still reaches the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept() checks the name like a click on Save
  };
}

ModalScript::Answer ModalScript::Cancel() {
  return [](QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  };
}

ModalScript::Answer ModalScript::Press(int button) {
  return [button](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    // A missing button gives null, and the fallback to Cancel() below keeps a wrong script from
    // leaving the box open.
    QAbstractButton* pressed = box != nullptr ? box->button(static_cast<QMessageBox::StandardButton>(button)) : nullptr;
    if (pressed != nullptr)
      pressed->click();
    else
      Cancel()(modal);
  };
}

void ModalScript::ChooseFileType(QWidget* dialog, const QString& caption) {
  auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
  const int index = types != nullptr ? types->findText(caption) : -1;
  // A failed assertion returns from here, so a missing list is not dereferenced below.
  ASSERT_GE(index, 0) << "no file type " << caption.toStdString();
  types->setCurrentIndex(index);
  // Setting the index from code does not emit activated(), the signal Qt keeps for a user's
  // choice, so it is emitted by hand for the dialog to apply the filter.
  Q_EMIT types->activated(index);  // as a click in the list does
}

ModalScript::Answer ModalScript::Ok() { return Press(QMessageBox::Ok); }
ModalScript::Answer ModalScript::Yes() { return Press(QMessageBox::Yes); }
ModalScript::Answer ModalScript::No() { return Press(QMessageBox::No); }

}  // namespace flashwright::test
