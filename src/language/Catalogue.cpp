#include "language/Catalogue.h"

#include <algorithm>
#include <list>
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
  // The rules of gettext's manual, by the formula after "plural=", spaces taken out.
  std::string formula;
  const std::size_t at = rule.find("plural=");
  for (char c : rule.substr(at == std::string_view::npos ? rule.size() : at + 7))
    if (c != ' ' && c != ';' && c != '\n') formula += c;
  while (formula.size() >= 2 && formula.front() == '(' && formula.back() == ')')
    formula = formula.substr(1, formula.size() - 2);
  if (formula == "0") return 0;
  if (formula == "n!=1") return n != 1 ? 1 : 0;
  if (formula == "n>1") return n > 1 ? 1 : 0;
  if (formula == "n%10==1&&n%100!=11?0:n%10>=2&&n%10<=4&&(n%100<10||n%100>=20)?1:2")
    return n % 10 == 1 && n % 100 != 11 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2;
  if (formula == "n==1?0:n%10>=2&&n%10<=4&&(n%100<10||n%100>=20)?1:2")
    return n == 1 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2;
  if (formula == "(n==1)?0:(n>=2&&n<=4)?1:2") return n == 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2;
  return -1;
}

}  // namespace flashwright
