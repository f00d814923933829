// What a user who cannot see the window meets: what a screen reader reads for each control.
#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include "WindowFixture.h"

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

}  // namespace
}  // namespace flashwright::test
