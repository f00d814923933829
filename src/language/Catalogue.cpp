#include "language/Catalogue.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <utility>

namespace flashwright {

namespace detail {
// The compiled catalogues (.mo files) the build embeds: one per language of po/.
struct EmbeddedCatalogue {
  const char* language;
  const unsigned char* bytes;
  std::size_t size;
};
extern const EmbeddedCatalogue kEmbeddedCatalogues[];
extern const std::size_t kEmbeddedCatalogueCount;
}  // namespace detail

namespace {

// A .mo file read in place: its header, then two tables of (length, offset) pairs, the
// original texts sorted and their translations in the same order.
class MoFile {
 public:
  MoFile() = default;
  explicit MoFile(std::span<const unsigned char> bytes) : bytes_(bytes) {
    if (Word(0) != 0x950412de || bytes_.size() < 28) return;
    count_ = Word(8);
    originals_ = Word(12);
    translations_ = Word(16);
    if (originals_ + 8ULL * count_ > bytes_.size() || translations_ + 8ULL * count_ > bytes_.size()) count_ = 0;
    // The header is the translation of the empty text, one "Name: value" a line.
    const std::string_view header = Find({});
    if (const std::size_t begin = header.find("Plural-Forms:"); begin != std::string_view::npos)
      rule_ = header.substr(begin, header.find('\n', begin) - begin);
  }
  /// The translation of `original` ("context\x04text" for a text in a context; "singular\0plural"
  /// matched by its singular), empty where the catalogue has none.
  [[nodiscard]] std::string_view Find(std::string_view original) const {
    std::uint32_t low = 0, high = count_;
    while (low < high) {
      const std::uint32_t middle = low + (high - low) / 2;
      const std::string_view key = Text(originals_, middle);
      const std::string_view first = key.substr(0, key.find('\0'));
      const int order = first.compare(original);
      if (order == 0) return Text(translations_, middle);
      if (order < 0)
        low = middle + 1;
      else
        high = middle;
    }
    return {};
  }
  [[nodiscard]] std::string_view rule() const { return rule_; }

 private:
  [[nodiscard]] std::uint32_t Word(std::size_t at) const {
    if (at + 4 > bytes_.size()) return 0;
    return static_cast<std::uint32_t>(bytes_[at]) | static_cast<std::uint32_t>(bytes_[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes_[at + 2]) << 16 | static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
  }
  [[nodiscard]] std::string_view Text(std::uint32_t table, std::uint32_t index) const {
    const std::uint32_t length = Word(table + 8ULL * index), offset = Word(table + 8ULL * index + 4);
    if (static_cast<std::uint64_t>(offset) + length > bytes_.size()) return {};
    return {reinterpret_cast<const char*>(bytes_.data()) + offset, length};
  }

  std::span<const unsigned char> bytes_;
  std::uint32_t count_ = 0, originals_ = 0, translations_ = 0;
  std::string_view rule_;
};

struct Spoken {
  std::string language = "en";
  MoFile catalogue;
};

Spoken& Current() {
  static Spoken spoken;
  return spoken;
}

// Every catalogue given at run time, kept until the program ends: a text or a caption taken
// from one (Tr()'s pointer, BiosCaption()'s view) stays readable after the language changes.
// The same bytes given again are read from the copy kept, so switching back and forth grows
// nothing.
const std::vector<unsigned char>& Kept(std::vector<unsigned char> bytes) {
  static std::list<std::vector<unsigned char>> kept;
  const auto same = std::find(kept.begin(), kept.end(), bytes);
  if (same != kept.end()) return *same;
  return kept.emplace_back(std::move(bytes));
}

// A translation is a run of null-ended forms inside the catalogue, which lives as long as the
// program: the form asked for, or nothing.
const char* Form(std::string_view translation, int form) {
  std::size_t start = 0;
  for (int i = 0; i < form; ++i) {
    start = translation.find('\0', start);
    if (start == std::string_view::npos) return nullptr;
    ++start;
  }
  if (start >= translation.size()) return nullptr;
  return translation.data() + start;
}

// A plural rule's expression as GNU gettext reads it: C's ?:, ||, &&, ==, !=, <, >, <=, >=,
// +, -, *, /, % and ! over n and decimal numbers, in C's order, with parentheses, in unsigned
// 64-bit arithmetic. A rule is the catalogue's own, so any a language needs is read, not
// only the few written out here; what is not one expression, divides by zero where it is
// evaluated or nests deeper than any rule does has no value.
class PluralExpression {
 public:
  static constexpr int kDeepest = 100;

  PluralExpression(std::string_view text, std::uint64_t n) : text_(text), n_(n) {}
  [[nodiscard]] std::optional<std::uint64_t> Value() {
    const std::uint64_t value = Choice(true);
    Blank();
    if (failed_ || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void Blank() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }
  // Takes `token` where it stands next, but not the start of a longer one ("<" of "<=").
  bool Take(std::string_view token) {
    Blank();
    if (text_.substr(at_, token.size()) != token) return false;
    const char after = at_ + token.size() < text_.size() ? text_[at_ + token.size()] : '\0';
    if ((token == "<" || token == ">" || token == "!") && after == '=') return false;
    at_ += token.size();
    return true;
  }
  std::uint64_t Fail() {
    failed_ = true;
    return 0;
  }
  // Each level takes the next one's operands; `live` is false where C evaluates nothing (the
  // branch not taken, the right of a decided || or &&), so that a division there fails nothing.
  std::uint64_t Choice(bool live) {
    if (++depth_ > kDeepest) return Fail();
    const std::uint64_t condition = Either(live);
    std::uint64_t value = condition;
    if (Take("?")) {
      const std::uint64_t yes = Choice(live && condition != 0);
      if (!Take(":")) return Fail();
      const std::uint64_t no = Choice(live && condition == 0);
      value = condition != 0 ? yes : no;
    }
    --depth_;
    return value;
  }
  std::uint64_t Either(bool live) {
    std::uint64_t value = Both(live);
    while (Take("||")) value = (Both(live && value == 0) != 0 || value != 0) ? 1 : 0;
    return value;
  }
  std::uint64_t Both(bool live) {
    std::uint64_t value = Equal(live);
    while (Take("&&")) value = (Equal(live && value != 0) != 0 && value != 0) ? 1 : 0;
    return value;
  }
  std::uint64_t Equal(bool live) {
    std::uint64_t value = Compared(live);
    for (;;) {
      if (Take("=="))
        value = value == Compared(live) ? 1 : 0;
      else if (Take("!="))
        value = value != Compared(live) ? 1 : 0;
      else
        return value;
    }
  }
  std::uint64_t Compared(bool live) {
    std::uint64_t value = Sum(live);
    for (;;) {
      if (Take("<="))
        value = value <= Sum(live) ? 1 : 0;
      else if (Take(">="))
        value = value >= Sum(live) ? 1 : 0;
      else if (Take("<"))
        value = value < Sum(live) ? 1 : 0;
      else if (Take(">"))
        value = value > Sum(live) ? 1 : 0;
      else
        return value;
    }
  }
  std::uint64_t Sum(bool live) {
    std::uint64_t value = Product(live);
    for (;;) {
      if (Take("+"))
        value += Product(live);
      else if (Take("-"))
        value -= Product(live);
      else
        return value;
    }
  }
  std::uint64_t Product(bool live) {
    std::uint64_t value = Unary(live);
    for (;;) {
      const bool times = Take("*"), divide = !times && Take("/"), rest = !times && !divide && Take("%");
      if (!times && !divide && !rest) return value;
      const std::uint64_t right = Unary(live);
      if (times)
        value *= right;
      else if (right == 0)
        value = live ? Fail() : 0;
      else
        value = divide ? value / right : value % right;
    }
  }
  std::uint64_t Unary(bool live) {
    if (++depth_ > kDeepest) return Fail();
    std::uint64_t value = 0;
    if (Take("!")) {
      value = Unary(live) == 0 ? 1 : 0;
    } else if (Take("(")) {
      value = Choice(live);
      if (!Take(")")) value = Fail();
    } else {
      value = Atom();
    }
    --depth_;
    return value;
  }
  std::uint64_t Atom() {
    if (Take("n")) return n_;
    Blank();
    if (at_ >= text_.size() || text_[at_] < '0' || text_[at_] > '9') return Fail();
    std::uint64_t value = 0;
    for (; at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; ++at_) {
      if (value > (UINT64_MAX - 9) / 10) return Fail();
      value = value * 10 + static_cast<std::uint64_t>(text_[at_] - '0');
    }
    return value;
  }

  std::string_view text_;
  std::uint64_t n_;
  std::size_t at_ = 0;
  int depth_ = 0;
  bool failed_ = false;
};

}  // namespace

std::vector<std::string> CoreLanguages() {
  std::vector<std::string> languages{"en"};
  for (std::size_t i = 0; i < detail::kEmbeddedCatalogueCount; ++i)
    languages.emplace_back(detail::kEmbeddedCatalogues[i].language);
  return languages;
}

void SpeakCoreLanguage(const std::string& language) {
  Spoken& spoken = Current();
  spoken = Spoken{};
  for (std::size_t i = 0; i < detail::kEmbeddedCatalogueCount; ++i) {
    const detail::EmbeddedCatalogue& embedded = detail::kEmbeddedCatalogues[i];
    if (language != embedded.language) continue;
    spoken.language = language;
    spoken.catalogue = MoFile({embedded.bytes, embedded.size});
  }
}

void SpeakCoreCatalogue(const std::string& language, std::vector<unsigned char> bytes) {
  Spoken& spoken = Current();
  spoken.language = language;
  spoken.catalogue = MoFile(Kept(std::move(bytes)));
}

std::string SpokenLanguage() { return Current().language; }

std::string CatalogueLanguage(std::span<const unsigned char> bytes) {
  const std::string_view header = MoFile(bytes).Find({});
  constexpr std::string_view kField = "Language:";
  std::size_t begin = header.find(kField);
  // A field starts a line: "X-Language:" is another field.
  while (begin != std::string_view::npos && begin != 0 && header[begin - 1] != '\n')
    begin = header.find(kField, begin + 1);
  if (begin == std::string_view::npos) return {};
  std::string_view value = header.substr(begin + kField.size());
  value = value.substr(0, value.find('\n'));
  const std::size_t first = value.find_first_not_of(" \t\r"), last = value.find_last_not_of(" \t\r");
  return first == std::string_view::npos ? std::string() : std::string(value.substr(first, last - first + 1));
}

const char* Tr(const char* text) {
  const std::string_view translation = Current().catalogue.Find(text);
  return translation.empty() ? text : translation.data();
}

const char* TrIn(const char* context, const char* text) {
  const std::string key = std::string(context) + '\x04' + text;
  const std::string_view translation = Current().catalogue.Find(key);
  return translation.empty() ? text : translation.data();
}

const char* TrPlural(std::uint64_t count, const char* singular, const char* plural) {
  const Spoken& spoken = Current();
  const std::string_view translation = spoken.catalogue.Find(singular);
  const int form = translation.empty() ? -1 : PluralForm(spoken.catalogue.rule(), count);
  if (const char* text = form < 0 ? nullptr : Form(translation, form); text != nullptr) return text;
  return count == 1 ? singular : plural;
}

std::string Format(std::string_view pattern, std::initializer_list<Place> places) {
  std::string text;
  text.reserve(pattern.size() + 32);
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t open = pattern.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) {
      text.append(pattern.substr(at));
      break;
    }
    text.append(pattern.substr(at, open - at));
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    const auto place = std::find_if(places.begin(), places.end(), [name](const Place& p) { return p.first == name; });
    if (place != places.end())
      text.append(place->second);
    else
      text.append(pattern.substr(open, close - open + 1));
    at = close + 1;
  }
  return text;
}

int PluralForm(std::string_view rule, std::uint64_t n) {
  const auto number = [rule](std::string_view name) -> std::optional<std::string_view> {
    const std::size_t at = rule.find(name);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t start = at + name.size(), end = rule.find(';', start);
    return rule.substr(start, end == std::string_view::npos ? rule.size() - start : end - start);
  };
  const std::optional<std::string_view> count = number("nplurals="), formula = number("plural=");
  if (!count || !formula) return -1;
  const std::optional<std::uint64_t> forms = PluralExpression(*count, 0).Value();
  const std::optional<std::uint64_t> form = PluralExpression(*formula, n).Value();
  if (!forms || !form || *form >= *forms || *form > 1000) return -1;
  return static_cast<int>(*form);
}

}  // namespace flashwright
