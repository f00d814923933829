// The window in French, as a French desktop shows it: its own captions, titles and boxes from
// its catalogue, Qt's dialogs in Qt's words, and every caption whole in the fixed layout.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "WindowFixture.h"
#include "language/Catalogue.h"
#include "window/LanguageFont.h"
#include "window/Translation.h"

namespace flashwright::test {
namespace {

class FrenchWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    SpeakLanguage("fr");
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    SpeakLanguage("en");
  }
};

TEST(Translation, TheDesktopsLanguageIsSpokenWhereThereIsACatalogue) {
  std::vector<std::string> found{"en"};
  for (const std::string& language : BuiltLanguages()) found.push_back(language);
  EXPECT_EQ(WindowLanguages(), found);
  // qaa: a code ISO 639 keeps for local use, which no catalogue will ever have.
  const struct {
    const char* lang;
    const char* language;
    const char* spoken;
  } rows[] = {
      {"fr_FR.UTF-8", "", "fr"},    {"fr_CA.UTF-8", "", "fr"}, {"qaa_QM.UTF-8", "", "en"},
      {"qaa_QM.UTF-8", "fr", "fr"}, {"C", "fr", "en"},         {"en_GB.UTF-8", "", "en"},
  };
  const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"), qgetenv("LANGUAGE")};
  qunsetenv("LC_ALL");
  qunsetenv("LC_MESSAGES");
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.lang) + " " + row.language);
    qputenv("LANG", row.lang);
    qputenv("LANGUAGE", row.language);
    // Windows gives its display languages; the variables are Linux's.
    if (!OnWindows()) {
      EXPECT_EQ(ChosenLanguage(), row.spoken);
    }
  }
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  for (int i = 0; i < 4; ++i) saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
}

TEST_F(FrenchWindowTest, EveryCaptionIsFrench) {
  const struct {
    const char* name;
    const char* caption;
  } rows[] = {
      {"Label1", "Bios à utiliser\u00a0:"},
      {"RadioButton1", "Bios v1.5.7 d'origine"},
      {"RadioButton2", "Bios v1.5.7 avec le moniteur de bios Tolvane 0.4"},
      {"Label2", "Firmware (taille max. du gxb\u00a0: 491\u202f516\u00a0octets)"},
      {"Label4", "Séparateur de FW"},
      {"Label6", "Firmware à séparer (.bin)\u00a0:"},
      {"Button3", "Séparer le firmware"},
      {"Button4", "Créer le firmware"},
      {"Button5", "Ouvrir"},
      {"Button6", "Parcourir"},
      {"Label3", "Extracteur multi-firmware"},
      {"Label10", "Nombre de firmwares détectés\u00a0:"},
      {"Button9", "Actualiser"},
      {"Button10", "Extraire les firmwares"},
      {"Label13", "par Flashwright"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QWidget* control = Find(row.name);
    const auto* label = qobject_cast<const QLabel*>(control);
    EXPECT_EQ(label != nullptr ? label->text() : qobject_cast<const QAbstractButton*>(control)->text(),
              QString::fromUtf8(row.caption));
  }
  EXPECT_EQ(Find("Button6")->accessibleName(), QString::fromUtf8("Parcourir\u00a0: Fichier bios de destination"))
      << "one sentence of the catalogue, which French writes with its space before the colon";
  EXPECT_EQ(Find("Edit4")->accessibleName(), "Firmware à séparer (.bin)");
}

TEST_F(FrenchWindowTest, DialogsAndBoxesSpeakFrenchQtsWordsIncluded) {
  QStringList buttons;
  const auto open = Click("Button5", {[&buttons](QWidget* modal) {
                            for (QPushButton* button : modal->findChildren<QPushButton*>()) buttons << button->text();
                            ModalScript::Cancel()(modal);
                          }});
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].title, "Firmware à séparer");
  EXPECT_EQ(open[0].filter, "Fichier firmware (*.bin)");
  EXPECT_TRUE(buttons.contains("Annuler")) << buttons.join(", ").toStdString();
  EXPECT_TRUE(buttons.contains("&Ouvrir")) << buttons.join(", ").toStdString();

  const auto empty = Click("Button3", {Ok()});
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].informative, QString::fromUtf8("Le champ «\u202fFirmware à séparer (.bin)\u202f» est vide."))
      << empty[0].informative.toStdString();

  if (BiosIsStandIn(BiosChoice::Monitor04)) {
    Edit("Edit2")->setText(Q(Write("in.gxb", Pattern(10))));
    Find<QRadioButton>("RadioButton2")->click();
    const auto question = Click("Button4", {No()});
    ASSERT_EQ(question.size(), 1u);
    EXPECT_EQ(question[0].title, "Bios de substitution");
    EXPECT_EQ(question[0].defaultButton, "&Non") << "Qt's own word";
  }
}

// What the core says below a box and in a tooltip, in French too, with numbers as French writes them.
TEST_F(FrenchWindowTest, TheCoresSentencesAreFrenchToo) {
  Edit("Edit4")->setText(Q(Write("image.bin", Image(Pattern(32768), Pattern(99)))));
  Edit("Edit5")->setText(Q(Path("bios.bin")));
  Edit("Edit6")->setText(Q(Path("fw.gxb")));
  const auto done = Click("Button3", {Ok()});
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].text, QString::fromUtf8("Terminé"));
  EXPECT_EQ(done[0].informative,
            QString::fromUtf8("bios.bin\u00a0: 32\u202f768\u00a0octets\nfw.gxb\u00a0: 99\u00a0octets"));

  const auto again = Click("Button3", {Ok()});
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(
      again[0].informative,
      QString::fromUtf8("bios.bin\u00a0: 32\u202f768\u00a0octets, à la place d'un fichier de 32\u202f768\u00a0octets\n"
                        "fw.gxb\u00a0: 99\u00a0octets, à la place d'un fichier de 99\u00a0octets"))
      << again[0].informative.toStdString();
  const auto empty = Click("Button4", {Ok()});
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].text, QString::fromUtf8("Aucun fichier gxb à assembler"));
  EXPECT_EQ(empty[0].title, "Attention");
  if (BuiltinBiosAreStandIns()) {
    EXPECT_EQ(
        Find("RadioButton1")->toolTip(),
        QString::fromUtf8("Cette version porte des bios de substitution\u202f; aucun ne démarre une console, chacun ne "
                          "tourne que dans un émulateur."));
  }
}

// The window in each language found, English, its source, first.
class EveryLanguageTest : public WindowTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    SpeakLanguage(GetParam());
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    SpeakLanguage("en");
  }
};

std::vector<std::string> LanguagesFound() {
  std::vector<std::string> languages{"en"};
  for (const std::string& language : BuiltLanguages()) languages.push_back(language);
  return languages;
}

std::string LanguageName(const ::testing::TestParamInfo<std::string>& language) { return language.param; }

INSTANTIATE_TEST_SUITE_P(Found, EveryLanguageTest, ::testing::ValuesIn(LanguagesFound()), LanguageName);

// The layout grows with its captions, in proportion, where a language needs more room: each
// caption shows whole, across and down, in the faces that really draw it (a face of Hangul,
// kana or Han lays out taller lines than the window's own), with a glyph for every letter,
// and no control runs into another.
TEST_P(EveryLanguageTest, TheLayoutHoldsEveryCaptionWholeInTheFacesThatDrawIt) {
  const double scale = form_->layoutScale();
  const auto scaled = [scale](int unit) { return static_cast<int>(std::lround(unit * scale)); };
  EXPECT_EQ(form_->size(), QSize(scaled(679), scaled(234)));
  for (const auto& [name, left, top] : {std::tuple("Button4", 520, 200), std::tuple("RadioButton2", 464, 72),
                                        std::tuple("Label10", 232, 88), std::tuple("Bevel2", 440, -4)})
    EXPECT_EQ(Find(name)->pos(), QPoint(scaled(left), scaled(top))) << name;
  std::vector<QWidget*> controls;
  int seen = 0;
  for (QWidget* control : Find("Label1")->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isWindow() || control->isHidden()) continue;
    controls.push_back(control);
    SCOPED_TRACE(control->objectName().toStdString());
    const auto [text, room] = CaptionOf(control);
    if (text.isEmpty()) continue;
    ++seen;
    const QFontMetrics metrics(control->font());
    EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << text.toStdString();
    EXPECT_LE(metrics.boundingRect(text).height(), room.height()) << text.toStdString();
    EXPECT_FALSE(FacesOf(text, control->font()).missing)
        << "no face has a glyph for a letter of " << text.toStdString();
    if (!control->objectName().startsWith("Bevel")) {
      EXPECT_TRUE(form_->rect().contains(control->geometry()));
    }
  }
  EXPECT_EQ(seen, 28);
  // The custom bios button and its field share a row, as drawn.
  const QStringList sharedRow{"RadioButton5", "Edit1"};
  for (QWidget* a : controls) {
    for (QWidget* b : controls) {
      if (a >= b || (sharedRow.contains(a->objectName()) && sharedRow.contains(b->objectName()))) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
    }
  }
}

// The letters the window's own face lacks are drawn in one face per language, the one the
// system gives that language, whatever the desktop speaks, in the window and in its boxes and
// dialogs: Japanese Han beside kana in one Japanese face, not in the Korean one a fallback for
// the desktop's language would pick.
TEST_P(EveryLanguageTest, ALanguagesOwnLettersAreDrawnInOneFaceOfThatLanguage) {
  // Qt keeps the faces it found for a font's missing letters by its first family and size
  // alone: at a size no other window draws at, each language's are looked up afresh, as in a
  // program that speaks one language from its start.
  const std::vector<std::string> languages = LanguagesFound();
  const int size =
      100 + static_cast<int>(std::find(languages.begin(), languages.end(), GetParam()) - languages.begin());
  QStringList others;
  for (QFont font : {form_->font(), QApplication::font()}) {
    font.setPixelSize(size);
    const QString own = QFontInfo(font).family();
    for (QWidget* control : Find("Label1")->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      for (const QString& family : FacesOf(CaptionOf(control).text, font).families)
        if (family != own && !others.contains(family)) others << family;
  }
  EXPECT_LE(others.size(), 1) << others.join(", ").toStdString();
  const QString chosen = LanguageFamily(GetParam());
  if (!others.isEmpty() && !chosen.isEmpty()) {
    EXPECT_EQ(others.first(), chosen);
  }
}

// The window in a pseudo-language of tests/window/pseudo_language_test.sh, which names its
// catalogue and the marks round each of its texts: every text shown is marked, so comes from
// the catalogue, and shows whole, in faces that have each of its letters.
class PseudoLanguageTest : public WindowTest {
 protected:
  void SetUp() override {
    const QString catalogue = qEnvironmentVariable("FLASHWRIGHT_PSEUDO_CATALOGUE");
    if (catalogue.isEmpty()) GTEST_SKIP() << "run by pseudo_language_test.sh, which makes the catalogue";
    marks_ = qEnvironmentVariable("FLASHWRIGHT_PSEUDO_MARKS");
    ASSERT_EQ(marks_.size(), 2) << "the marks that open and close each text";
    ASSERT_TRUE(translator_.load(catalogue));
    QCoreApplication::installTranslator(&translator_);
    QFile core(qEnvironmentVariable("FLASHWRIGHT_PSEUDO_CORE_CATALOGUE"));
    ASSERT_TRUE(core.open(QIODevice::ReadOnly));
    const QByteArray bytes = core.readAll();
    SpeakCoreCatalogue("pseudo", std::vector<unsigned char>(bytes.begin(), bytes.end()));
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    QCoreApplication::removeTranslator(&translator_);
    SpeakCoreLanguage("en");
  }
  bool Marked(const QString& text) const { return text.startsWith(marks_[0]) && text.endsWith(marks_[1]); }
  QTranslator translator_;
  QString marks_;
};

TEST_F(PseudoLanguageTest, EveryTextComesFromTheCatalogueAndShowsWhole) {
  int seen = 0;
  for (QWidget* control : Find("Label1")->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const auto [text, room] = CaptionOf(control);
    // The count and the program's name and version are no words to translate.
    if (text.isEmpty() || control->objectName() == "Label11" || control->objectName() == "Label12") continue;
    SCOPED_TRACE(control->objectName().toStdString());
    ++seen;
    EXPECT_TRUE(Marked(text)) << text.toStdString();
    const QFontMetrics metrics(control->font());
    EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << text.toStdString();
    EXPECT_LE(metrics.boundingRect(text).height(), room.height()) << text.toStdString();
    EXPECT_FALSE(FacesOf(text, control->font()).missing)
        << "no face has a glyph for a letter of " << text.toStdString();
  }
  EXPECT_EQ(seen, 26);
  for (const char* button : {"Button1", "Button2", "Button5", "Button6", "Button7", "Button8"}) {
    SCOPED_TRACE(button);
    const auto shown = Click(button, {Cancel()});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(Marked(shown[0].title)) << shown[0].title.toStdString();
    EXPECT_TRUE(Marked(shown[0].filter)) << shown[0].filter.toStdString();
  }
  const auto empty = Click("Button3", {Ok()});
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_TRUE(Marked(empty[0].informative)) << empty[0].informative.toStdString();
}

}  // namespace
}  // namespace flashwright::test
