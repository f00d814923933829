#pragma once
// The real window, shown for each test, and the helpers that drive it as a user would: its
// controls found by name, its buttons clicked, the dialogs and boxes it opens answered.
#include <QAbstractButton>
#include <QDir>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ModalScript.h"
#include "support/TestSupport.h"
#include "window/Unit1.h"

namespace flashwright::test {

using namespace flashwright::window;

using Answers = std::vector<ModalScript::Answer>;
const auto Confirm = ModalScript::Confirm;
const auto Cancel = ModalScript::Cancel;
const auto Ok = ModalScript::Ok;
const auto Yes = ModalScript::Yes;
const auto No = ModalScript::No;

// The answers to "Make firmware" with a built-in bios: the stand-in question comes first
// where the bios is a stand-in.
inline Answers Linking(BiosChoice choice, Answers rest) {
  if (BiosIsStandIn(choice)) rest.insert(rest.begin(), Yes());
  return rest;
}

class WindowTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Each test keeps the dialogs' settings in a folder of its own, beside its files: tests
    // run side by side, or one after another in one process. Each system reads its own variable.
    config_ = dir_.parent_path() / (dir_.filename().string() + "-config");
    for (const char* variable : {"XDG_CONFIG_HOME", "APPDATA"}) qputenv(variable, Utf8(config_).c_str());
    form_ = std::make_unique<TForm1>();
    form_->show();
  }
  void TearDown() override {
    form_.reset();
    std::filesystem::remove_all(config_);
    TempDirTest::TearDown();
  }

  template <typename T = QWidget>
  T* Find(const char* name) const {
    T* control = form_->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
  QString Q(const std::string& path) const { return QString::fromStdString(path); }
  /// A path in the test's folder as the window shows it: with the system's own separators.
  QString NativePath(const std::string& name) const { return QDir::toNativeSeparators(Q(Path(name))); }

  /// Clicks a button while the script answers what comes up; returns what came up. As many
  /// windows as there are answers (and `expectedUnanswered` more) must come up, which this
  /// checks before a test reads any of them: where fewer came, the failure is said here and the
  /// list holds an empty window for each answer not used, so that reading them fails the case
  /// and crashes none of the others.
  std::vector<Shown> Click(const char* button, Answers answers, int expectedUnanswered = 0) {
    const std::size_t expected = answers.size() + static_cast<std::size_t>(expectedUnanswered);
    ModalScript script(std::move(answers));
    Find<QPushButton>(button)->click();
    EXPECT_EQ(script.unexpected(), expectedUnanswered) << "modal windows nobody expected after " << button;
    std::vector<Shown> shown = script.shown();
    EXPECT_EQ(shown.size(), expected) << "modal windows that came up after " << button;
    if (shown.size() < expected) shown.resize(expected);
    return shown;
  }

  std::unique_ptr<TForm1> form_;
  std::filesystem::path config_;
};

/// A control's caption and the room its style leaves the caption: a label's whole rectangle, a
/// radio button's contents beside its indicator, a push button's contents less the margins its
/// style keeps round a caption inside the frame; no caption for other controls.
struct Caption {
  QString text;
  QRect room;
};
inline Caption CaptionOf(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return {label->text(), control->rect()};
  auto* button = qobject_cast<QAbstractButton*>(control);
  if (button == nullptr) return {{}, control->rect()};
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
  const QRect contents = button->style()->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
  if (radio) return {button->text(), contents};
  const int margins =
      button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(1000, 1000), button).width() - 1000;
  return {button->text(), QRect(margins / 2, contents.top(), button->width() - margins, contents.height())};
}

/// The faces that draw a text in a font, one for each run of glyphs, in order, and whether a
/// letter has no glyph in any of them (an empty box where it should be).
struct Faces {
  QStringList families;
  bool missing = false;
};
inline Faces FacesOf(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  Faces faces;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    faces.families << run.rawFont().familyName();
    faces.missing = faces.missing || run.glyphIndexes().contains(0);
  }
  return faces;
}

inline void ExpectBox(const Shown& shown, const QString& text, const QString& title, QMessageBox::Icon icon) {
  EXPECT_EQ(shown.name, "");
  EXPECT_EQ(shown.text, text);
  EXPECT_EQ(shown.title, title);
  EXPECT_EQ(shown.icon, icon);
  EXPECT_EQ(shown.buttons, 1);
}

}  // namespace flashwright::test
