// What a user who cannot see the window, or hardly, meets: what a screen reader reads for
// each control, and a focus mark and outlines that stand out in a light, a dark and a
// white-on-black palette.
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>
#include <algorithm>
#include <map>
#include <vector>

#include "WindowFixture.h"
#include "window/FocusStyle.h"

namespace flashwright::test {
namespace {

class AccessibilityTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QApplication::setActiveWindow(form_.get());
  }
};

// What a screen reader reads for every control: its role, its name and what it says beside.
TEST_F(AccessibilityTest, EveryControlHasARoleAndANameAScreenReaderReads) {
  const QString count = "Number of firmwares detected: 0";
  const struct {
    const char* name;
    QAccessible::Role role;
    QString spoken, description;
  } rows[] = {
      {"Form1", QAccessible::Window, "Flashwright 2", {}},
      {"Edit1", QAccessible::EditableText, "Custom bios file", {}},
      {"Edit2", QAccessible::EditableText, "Firmware (gxb max size : 491516 bytes)", {}},
      {"Edit3", QAccessible::EditableText, "Multi firmware to open", {}},
      {"Edit4", QAccessible::EditableText, "Firmware to split (.bin)", {}},
      {"Edit5", QAccessible::EditableText, "Destination bios file (.bin)", {}},
      {"Edit6", QAccessible::EditableText, "Destination firmware file (.gxb)", {}},
      {"RadioButton1", QAccessible::RadioButton, "Original v1.5.7 bios", {}},
      {"RadioButton5", QAccessible::RadioButton, "Custom bios file", {}},
      {"Button1", QAccessible::Button, "Open: Custom bios file", {}},
      {"Button2", QAccessible::Button, "Open: Gxb file to link", {}},
      {"Button5", QAccessible::Button, "Open: Firmware to split", {}},
      {"Button6", QAccessible::Button, "Explore: Destination bios file", {}},
      {"Button7", QAccessible::Button, "Explore: Destination firmware file", {}},
      {"Button8", QAccessible::Button, "Open: Multi firmware to open", count},
      {"Button9", QAccessible::Button, "Refresh", count},
      {"Button10", QAccessible::Button, "Extract firmwares", count},
      {"Button3", QAccessible::Button, "Split firmware", {}},
      {"Button4", QAccessible::Button, "Make firmware", {}},
      {"Label11", QAccessible::StaticText, count, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QObject* object = row.name == QString("Form1") ? static_cast<QObject*>(form_.get()) : Find(row.name);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(object);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), row.role);
    EXPECT_EQ(control->text(QAccessible::Name), row.spoken);
    if (!row.description.isEmpty()) {
      EXPECT_EQ(control->text(QAccessible::Description), row.description);
    }
  }
  // The caption beside each field is its label, and nothing on screen gained an access key.
  const std::pair<const char*, const char*> buddies[] = {
      {"Edit4", "Label6"}, {"Edit5", "Label7"}, {"Edit6", "Label8"}, {"Edit3", "Label9"}, {"Edit2", "Label2"}};
  for (const auto& [edit, label] : buddies) {
    SCOPED_TRACE(edit);
    const auto labels = QAccessible::queryAccessibleInterface(Edit(edit))->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->object(), Find(label));
    EXPECT_FALSE(Find<QLabel>(label)->text().contains('&'));
  }
}

// A new count is read with what it counts, by the count itself and by the buttons beside it
// that have the focus when it changes (the client over AT-SPI hears the change said).
TEST_F(AccessibilityTest, ANewCountIsReadWithWhatItCounts) {
  Edit("Edit3")->setText(Q(Write("multi.bin", MultiFirmware(2000, {{100, Block(40, 1)}, {900, Block(60, 2)}}))));
  Click("Button9", {});
  const QString said = "Number of firmwares detected: 2";
  for (const char* button : {"Button8", "Button9", "Button10"}) {
    SCOPED_TRACE(button);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Find(button))->text(QAccessible::Description), said);
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Find("Label11"))->text(QAccessible::Name), said);
}

// Each panel, and the bios choice in its panel, is a named grouping to assistive technology,
// while every control stays the window's own, drawn as before, the radio buttons one group.
TEST_F(AccessibilityTest, EachPanelAndTheBiosChoiceAreNamedGroupingsOfTheWindowsOwnControls) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
  ASSERT_NE(window, nullptr);
  std::vector<QAccessibleInterface*> groupings;
  for (int i = 0; i < window->childCount(); ++i)
    if (window->child(i) != nullptr && window->child(i)->role() == QAccessible::Grouping)
      groupings.push_back(window->child(i));
  ASSERT_EQ(groupings.size(), 3u);
  const struct {
    QAccessibleInterface* grouping;
    const char* name;
    std::vector<const char*> members;  // "" for the bios choice inside the linker's
  } panels[] = {
      {groupings[0],
       "FW Splitter",
       {"Label4", "Label6", "Edit4", "Button5", "Label7", "Edit5", "Button6", "Label8", "Edit6", "Button7", "Button3"}},
      {groupings[1],
       "Multi-Firmware Extractor",
       {"Label3", "Label9", "Edit3", "Button8", "Label10", "Label11", "Button9", "Button10", "Label12", "Label13",
        "Label14"}},
      {groupings[2], "FW Linker", {"Label5", "Label1", "", "Label2", "Edit2", "Button2", "Button4"}},
      {groupings[2]->child(2),
       "Bios to use",
       {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "Edit1", "Button1"}},
  };
  QWidget* const surface = Find("Edit1")->parentWidget();
  for (const auto& panel : panels) {
    SCOPED_TRACE(panel.name);
    ASSERT_NE(panel.grouping, nullptr);
    EXPECT_EQ(panel.grouping->role(), QAccessible::Grouping);
    EXPECT_EQ(panel.grouping->text(QAccessible::Name), panel.name);
    ASSERT_EQ(panel.grouping->childCount(), static_cast<int>(panel.members.size()));
    for (int i = 0; i < panel.grouping->childCount(); ++i) {
      QAccessibleInterface* member = panel.grouping->child(i);
      ASSERT_NE(member, nullptr);
      EXPECT_EQ(member->parent(), panel.grouping);
      EXPECT_EQ(panel.grouping->indexOfChild(member), i);
      if (*panel.members[static_cast<std::size_t>(i)] == '\0') continue;
      SCOPED_TRACE(panel.members[static_cast<std::size_t>(i)]);
      QWidget* control = Find(panel.members[static_cast<std::size_t>(i)]);
      EXPECT_EQ(member, QAccessible::queryAccessibleInterface(control));
      EXPECT_EQ(control->parentWidget(), surface) << "every control stays a child of the window's own";
    }
  }
  EXPECT_EQ(groupings[2]->child(2)->parent(), groupings[2]);
  // The caption of the bios choice labels it, and is read as its label rather than as a text of its own.
  const auto labelled = QAccessible::queryAccessibleInterface(Find("Label1"))->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.first().first, groupings[2]->child(2));
  // The five radio buttons are still one group: checking the last unchecks the first.
  Find<QRadioButton>("RadioButton5")->click();
  EXPECT_FALSE(Find<QRadioButton>("RadioButton1")->isChecked());
}

// A field's text is one run of attributes from its start to its end: Qt 6.4 tells a run of no
// characters, and a screen reader that reads a path by its runs left its last character out.
TEST_F(AccessibilityTest, AFieldsTextIsReadWhole) {
  Edit("Edit4")->setText("/home/user/fw.bin");
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(Edit("Edit4"))->textInterface();
  ASSERT_NE(text, nullptr);
  for (const int offset : {0, 8, 16}) {
    SCOPED_TRACE(offset);
    int start = -1, end = -1;
    text->attributes(offset, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 17);
  }
  EXPECT_EQ(text->text(0, text->characterCount()), "/home/user/fw.bin");
}

// Three palettes a desktop gives: Fusion's light one, a dark one, and white on black.
QPalette DarkPalette() {
  QPalette palette(QColor(0x35, 0x35, 0x35));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
    palette.setColor(role, Qt::white);
  palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  return palette;
}
QPalette WhiteOnBlack() {
  QPalette palette(Qt::black);
  for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, Qt::black);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, Qt::white);
  palette.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
  palette.setColor(QPalette::HighlightedText, Qt::black);
  return palette;
}

// A colour scheme as qt6ct keeps it: the palette's 21 colours in the order of QPalette::ColorRole.
QPalette Qt6ctScheme(const char* colours) {
  QPalette palette;
  const QStringList list = QString(colours).split(", ");
  for (int role = 0; role < list.size() && role < QPalette::NColorRoles; ++role)
    palette.setColor(static_cast<QPalette::ColorRole>(role), QColor(list.at(role)));
  return palette;
}
// The schemes qt6ct (Debian's 0.7) offers, as its users have them.
const std::pair<const char*, const char*> kQt6ctSchemes[] = {
    {"qt6ct airy",
     "#ff000000, #ffdcdcdc, #ffdcdcdc, #ff5e5c5b, #ff646464, #ffe1e1e1, #ff000000, #ff0a0a0a, #ff0a0a0a, "
     "#ffc8c8c8, #ffffffff, #ffe7e4e0, #ff0986d3, #ff0a0a0a, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
     "#ff646464, #ff050505, #80000000"},
    {"qt6ct darker",
     "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, "
     "#ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, "
     "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff"},
    {"qt6ct dusk",
     "#ff000000, #ff7f7f7f, #ffffffff, #ffcbc7c4, #ff7f7f7f, #ffb8b5b2, #ff000000, #ffffffff, #ff000000, "
     "#ff7f7f7f, #ff7f7f7f, #ff707070, #ff308cc6, #ffffffff, #ff0000ff, #ffff00ff, #ff7f7f7f, #ff000000, "
     "#ff7f7f7f, #ff000000, #80000000"},
    {"qt6ct ia_ora",
     "#ff000000, #ffeff3f7, #ffffffff, #ffe9e7e3, #ffc7cbce, #ffa0a0a4, #ff000000, #ffffffff, "
     "#ff000000, #ffeff3f7, #ffeff3f7, #ffb8bbbe, #ff4965ae, #ffffffff, #ff0000ff, #ffff00ff, "
     "#ffeff3f7, #ff000000, #ffffffdc, #ff000000, #80000000"},
    {"qt6ct sand",
     "#ff000000, #ffffffdc, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff000000, #ff000000, #ff000000, "
     "#ffffffdc, #ffffffdc, #ffe7e4e0, #ff5f5b5d, #fff9f9f9, #ff0986d3, #ffa70b06, #ffffffdc, #ff000000, "
     "#ff3f3f36, #ff000000, #80000000"},
    {"qt6ct simple",
     "#ff000000, #ffefebe7, #ffffffff, #ffcbc7c4, #ff9f9d9a, #ffb8b5b2, #ff000000, #ffffffff, "
     "#ff000000, #ffffffff, #ffefebe7, #ffb1aeab, #ff308cc6, #ffffffff, #ff0000ff, #ffff0000, "
     "#fff7f5f3, #ff000000, #ffffffdc, #ff000000, #80000000"},
    {"qt6ct waves",
     "#ffb0b0b0, #ff010b2c, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffb0b0b0, #ffb0b0b0, "
     "#ffb0b0b0, #ff010b2c, #ff010b2c, #ffb0b0b0, #ff302f2e, #ffb0b0b0, #ff0986d3, #ffa70b06, "
     "#ff5c5b5a, #ffffffff, #ff0a0a0a, #ffffffff, #80b0b0b0"},
};
// KDE's Breeze Dark, as its kdeglobals gives it to Qt: window, view, button and selection.
QPalette BreezeDark() {
  QPalette palette(QColor(49, 54, 59), QColor(42, 46, 50));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, QColor(252, 252, 252));
  palette.setColor(QPalette::Base, QColor(27, 30, 32));
  palette.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
  palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
  palette.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
  return palette;
}

// Pixels of `after` that stand out 3 : 1 from the same pixels of `before`, as WCAG measures a focus mark.
int StandingOut(const QImage& before, const QImage& after) {
  int count = 0;
  for (int y = 0; y < std::min(before.height(), after.height()); ++y)
    for (int x = 0; x < std::min(before.width(), after.width()); ++x)
      if (ContrastRatio(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3.0) ++count;
  return count;
}

TEST_F(AccessibilityTest, TheFocusMarkAndTheOutlinesStandOutInEveryPalette) {
  std::vector<std::pair<const char*, QPalette>> palettes = {{"light", QApplication::style()->standardPalette()},
                                                            {"dark", DarkPalette()}};
  // Windows draws its themed buttons and fields in the colours of the system's own high-contrast
  // theme, which no palette of a program's sets: a palette alone leaves them light there. The
  // desktops' dark palettes, KDE's and qt6ct's, are Linux's.
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  if ((style != nullptr ? style->baseStyle() : QApplication::style())->name() != "windowsvista") {
    palettes.emplace_back("white on black", WhiteOnBlack());
    palettes.emplace_back("Breeze Dark", BreezeDark());
    for (const auto& [name, colours] : kQt6ctSchemes) palettes.emplace_back(name, Qt6ctScheme(colours));
  }
  const char* focusable[] = {"RadioButton1", "Edit1",   "Button1", "Edit2",   "Button2", "Edit4",
                             "Edit5",        "Edit6",   "Button3", "Button4", "Button5", "Button6",
                             "Button7",      "Button8", "Edit3",   "Button9", "Button10"};
  for (const auto& [name, palette] : palettes) {
    SCOPED_TRACE(name);
    // The application's palette reaches its windows once its event loop runs; the window's at once.
    form_->setPalette(palette);
    const QColor window = form_->palette().color(QPalette::Window);
    for (const char* control : focusable) {
      SCOPED_TRACE(control);
      QWidget* widget = Find(control);
      widget->clearFocus();
      const QImage before = widget->grab().toImage();
      widget->setFocus();
      ASSERT_TRUE(widget->hasFocus());
      const QImage after = widget->grab().toImage();
      // At least as many pixels as a line round the control just inside its edge.
      EXPECT_GE(StandingOut(before, after), 2 * (widget->width() + widget->height()) - 16);
    }
    // A field's outline, and the circle of a bios button that is not checked, stand out from the window.
    for (const char* field : {"Edit1", "Edit3", "Edit4"}) {
      SCOPED_TRACE(field);
      QWidget* widget = Find(field);
      const QImage image = widget->grab().toImage();
      QImage background(image.size(), image.format());
      background.fill(window);
      EXPECT_GE(StandingOut(background, image), 2 * (widget->width() + widget->height()) - 8);
    }
    for (const char* radio : {"RadioButton2", "RadioButton5"}) {
      SCOPED_TRACE(radio);
      auto* button = Find<QRadioButton>(radio);
      QStyleOptionButton option;
      option.initFrom(button);
      const QRect circle = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
      const QImage image = button->grab(circle).toImage();
      QImage background(image.size(), image.format());
      background.fill(window);
      EXPECT_GE(StandingOut(background, image), 2 * circle.width());
    }
  }
}

// A field's tooltip, which says what its file is, reads 4.5 : 1 against its background: its
// most common colour is that background, and its text is the colour that stands out most.
TEST_F(AccessibilityTest, ATooltipsTextStandsOutFromItsBackground) {
  Edit("Edit4")->setText(Q(Write("image.bin", Pattern(100))));
  QLineEdit* field = Edit("Edit4");
  QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(field, &hover);
  QWidget* tip = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
  ASSERT_NE(tip, nullptr);
  const QImage image = tip->grab().toImage();
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  const QColor background(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                          })->first);
  double text = 1;
  for (const auto& [pixel, count] : counts) text = std::max(text, ContrastRatio(QColor(pixel), background));
  QToolTip::hideText();
  EXPECT_GE(text, 4.5) << "background " << background.name().toStdString() << ", tip palette text "
                       << QToolTip::palette().color(QPalette::ToolTipText).name().toStdString() << " on "
                       << QToolTip::palette().color(QPalette::ToolTipBase).name().toStdString();
}

}  // namespace
}  // namespace flashwright::test
