// The core's plurals against another reader of gettext's rules: Python's gettext, which reads a
// catalogue's Plural-Forms as GNUTranslations does and turns it into Python with c2py. Here
// because Python is on the POSIX systems the tests run on, not under Wine.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "language/Catalogue.h"
#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

struct Rule {
  std::string language, forms;
};

// The rows of po/plural-forms.tsv: code, name, Plural-Forms, one tab apart.
std::vector<Rule> TableRules() {
  std::vector<Rule> rules;
  std::ifstream table(FLASHWRIGHT_PLURAL_TABLE);
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t name = line.find('\t'), forms = line.find('\t', name + 1);
    if (forms != std::string::npos) rules.push_back({line.substr(0, name), line.substr(forms + 1)});
  }
  return rules;
}

// Each form Python's gettext gives `counts` under each rule, a line per rule; "-" for a rule it refuses.
std::vector<std::string> PythonForms(const std::vector<Rule>& rules, const std::vector<unsigned long long>& counts,
                                     const std::string& folder) {
  std::ostringstream program;
  program << "import gettext\ncounts = [";
  for (const unsigned long long count : counts) program << count << ",";
  program << "]\nfor forms in [";
  for (const Rule& rule : rules) program << "'" << rule.forms << "',";
  program << "]:\n"
             "    try:\n"
             "        plural = gettext.c2py(forms.split(';')[1].split('plural=')[1])\n"
             "        print(' '.join(str(plural(n)) for n in counts))\n"
             "    except ValueError:\n"
             "        print('-')\n";
  const std::string script = JoinPath(folder, "plurals.py");
  const std::string text = program.str();
  WriteFileAt(script, Bytes(text.begin(), text.end()));
  std::vector<std::string> lines;
  FILE* python = ::popen((std::string(FLASHWRIGHT_PYTHON3) + " " + script).c_str(), "r");
  if (python == nullptr) return lines;
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, python)) > 0;) output.append(buffer, n);
  EXPECT_EQ(::pclose(python), 0) << FLASHWRIGHT_PYTHON3 << " could not read the rules";
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

class PluralPosixTest : public TempDirTest {};

// Every language of the table, and a few rules beyond it, on the counts where rules change
// (to 1,200, around each power of ten, and at the edges of 32 and 64 bits).
TEST_F(PluralPosixTest, EveryRuleGivesTheFormsPythonsGettextGives) {
  std::vector<Rule> rules = TableRules();
  ASSERT_GE(rules.size(), 40u) << "po/plural-forms.tsv was not read";
  for (const char* other : {"nplurals=3; plural=n ? n % 3 : 2;", "nplurals=2; plural=!(n % 10 == 1) && n > 1;",
                            "nplurals=5; plural=n % 7 * 2 / 3 % 5;"})
    rules.push_back({"beyond the table", other});
  std::vector<unsigned long long> counts;
  for (unsigned long long n = 0; n <= 1200; ++n) counts.push_back(n);
  for (unsigned long long ten = 10000, power = 4; power <= 19; ten *= 10, ++power)
    for (unsigned long long n = ten - 30; n <= ten + 130; ++n) counts.push_back(n);
  for (const unsigned long long n : {4294967295ULL, 4294967296ULL, 4294967297ULL, 4294967301ULL, 9223372036854775808ULL,
                                     18446744073709551614ULL, 18446744073709551615ULL})
    counts.push_back(n);
  const std::vector<std::string> expected = PythonForms(rules, counts, folder_);
  ASSERT_EQ(expected.size(), rules.size());
  for (std::size_t i = 0; i < rules.size(); ++i) {
    SCOPED_TRACE(rules[i].language + ": " + rules[i].forms);
    ASSERT_NE(expected[i], "-") << "Python's gettext refuses the rule";
    std::istringstream forms(expected[i]);
    for (const unsigned long long count : counts) {
      int form = -2;
      forms >> form;
      ASSERT_EQ(PluralForm(rules[i].forms, count), form) << "for " << count;
    }
  }
}

}  // namespace
}  // namespace flashwright::test
