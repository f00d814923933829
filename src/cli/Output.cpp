#include "cli/Output.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "firmware/Disk.h"
#include "firmware/WholeFile.h"
#include "info/Inspect.h"
#include "language/Catalogue.h"
#include "unitbios/Layout.h"

namespace flashwright::cli {

namespace {

// The character that begins at `at` of UTF-8 `text`, and how many bytes it takes; a byte that
// begins no character stands for itself.
char32_t CharacterAt(std::string_view text, std::size_t at, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  if (at + length > text.size()) length = 1;
  if (length == 1) return first;
  char32_t c = first & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      length = 1;
      return first;
    }
    c = c << 6 | (byte(at + i) & 0x3F);
  }
  return c;
}

// Characters a terminal draws two columns wide: those of Chinese, Japanese and Korean, and the
// full-width forms (Unicode's East Asian Wide and Fullwidth).
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Chinese and Japanese, which put no space between words: a line may break between two of
// their characters. Korean puts spaces between its words, and breaks there.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60);
}

// Marks a line never begins with: what closes or ends a phrase, in Latin scripts and in
// Chinese and Japanese (their full stop and comma, closing brackets, small kana, the long vowel).
bool EndsAPhrase(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U":;?!.,)]}»›\u203A\u2019\u201D\u3001\u3002\u300D\u300F\u3011\u3009\u300B\u3015\uFF09\uFF3D\uFF5D"
      U"\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF01\u30FC\u30FB\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085"
      U"\u3087\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7";
  return kMarks.find(c) != std::u32string_view::npos;
}

// Marks a line never ends with: what opens a phrase.
bool OpensAPhrase(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"([{«‹\u2018\u201C\u201E\u00BF\u00A1\u300C\u300E\u3010\u3008\u300A\u3014\uFF08\uFF3B\uFF5B";
  return kMarks.find(c) != std::u32string_view::npos;
}

// A piece of text a line may end after, and whether a space stood before it.
struct Piece {
  std::string_view text;
  bool spaced;
};

// `text` cut where a line may break: at its spaces, and after a character of a script without
// spaces (a Latin word or a number keeps the Japanese that follows it, "fw.binを", "768バイト");
// never before a mark that ends a phrase or after one that opens it.
std::vector<Piece> Pieces(std::string_view text) {
  std::vector<Piece> pieces;
  std::size_t start = std::string_view::npos;
  bool spaced = false;
  char32_t previous = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    const char32_t c = CharacterAt(text, at, length);
    if (c == U' ') {
      if (start != std::string_view::npos) pieces.push_back({text.substr(start, at - start), spaced});
      start = std::string_view::npos;
      spaced = !pieces.empty() || spaced;
      at += length;
      continue;
    }
    if (start == std::string_view::npos) {
      // After a space, a mark that ends a phrase stays with the word before it, and a word
      // with the mark that opened it.
      if (!pieces.empty() && spaced && (EndsAPhrase(c) || OpensAPhrase(previous))) {
        start = static_cast<std::size_t>(pieces.back().text.data() - text.data());
        spaced = pieces.back().spaced;
        pieces.pop_back();
      } else {
        start = at;
      }
    } else if (BreaksAnywhere(previous) && !EndsAPhrase(c) && !OpensAPhrase(previous)) {
      pieces.push_back({text.substr(start, at - start), spaced});
      start = at;
      spaced = false;
    }
    previous = c;
    at += length;
  }
  if (start != std::string_view::npos) pieces.push_back({text.substr(start), spaced});
  if (!pieces.empty()) pieces.front().spaced = false;
  return pieces;
}

}  // namespace

std::size_t Width(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t at = 0, length = 1; at < text.size(); at += length)
    width += IsWide(CharacterAt(text, at, length)) ? 2u : 1u;
  return width;
}

std::string Wrap(std::string_view text, const std::string& firstIndent, const std::string& indent,
                 std::size_t columns) {
  std::string out;
  std::string line = firstIndent;
  std::size_t lineStart = line.size(), width = Width(line);
  for (const Piece& piece : Pieces(text)) {
    const std::size_t gap = piece.spaced ? 1 : 0;
    if (line.size() > lineStart && width + gap + Width(piece.text) > columns) {
      out += line + "\n";
      line = indent;
      lineStart = line.size();
      width = Width(line);
    } else if (line.size() > lineStart && piece.spaced) {
      line += ' ';
      ++width;
    }
    line += piece.text;
    width += Width(piece.text);
  }
  return out + line;
}

std::string WrapLine(std::string_view line, std::size_t columns, std::size_t more) {
  if (Width(line) <= columns) return std::string(line);
  const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
  const std::string continued(indent + more, ' ');
  // An example and what it does, two columns apart: the comment goes on lines of its own, further
  // in, so that it never reads as part of the command.
  if (const std::size_t gap = line.find("  ", indent); indent > 0 && gap != std::string_view::npos) {
    const std::size_t comment = line.find_first_not_of(' ', gap);
    if (comment != std::string_view::npos)
      return Wrap(line.substr(indent, gap - indent), std::string(indent, ' '), continued, columns) + "\n" +
             Wrap(line.substr(comment), std::string(indent + 4, ' '), std::string(indent + 4, ' '), columns);
  }
  return Wrap(line.substr(indent), std::string(indent, ' '), continued, columns);
}

std::string FitColumns(std::string_view text, std::size_t columns) {
  std::string out;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (at > 0) out += '\n';
    out += WrapLine(text.substr(at, end - at), columns, 2);
    at = end + 1;
  }
  return out;
}

std::string Row(const std::string& indent, const std::string& name, std::size_t width, const std::string& value,
                std::size_t columns) {
  std::string head = indent + name;
  head.append(width > Width(name) ? width - Width(name) : 1, ' ');
  if (Width(head) + Width(value) <= columns) return head + value;
  if (Pieces(value).size() < 2) return indent + name + "\n" + indent + "  " + value;
  return Wrap(value, head, std::string(Width(head), ' '), columns);
}

std::string OneLine(std::string_view text) {
  // Lines join as the language joins sentences: with a space, but none after a character of a
  // script that puts no spaces between words ("。").
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view part = text.substr(at, end - at);
    if (at > 0 && !line.empty()) {
      std::size_t last = line.size() - 1;
      while (last > 0 && (static_cast<unsigned char>(line[last]) & 0xC0) == 0x80) --last;
      std::size_t length = 1;
      if (!BreaksAnywhere(CharacterAt(line, last, length))) line += ' ';
    }
    line += part;
    at = end + 1;
  }
  return line;
}

std::string RefusalText(const OutcomeBox& box) {
  if (box.kind == OutcomeKind::DestinationExists && !box.files.empty())
    // TRANSLATORS: {file} is a path.
    return Format(Tr("{file}: the file exists; give --force to replace it"), {{"file", box.files.front().path}});
  return ExplainOutcome(box);
}

Output::Output(std::ostream& out, std::ostream& err, std::string command, bool json, bool quiet, Columns columns)
    : out_(out), err_(err), json_(json), quiet_(quiet), columns_(columns) {
  doc_["command"] = command.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(std::move(command));
  doc_["files"] = nlohmann::ordered_json::array();
  doc_["warnings"] = nlohmann::ordered_json::array();
}

void Output::Line(std::string_view text) {
  if (json_ || quiet_) return;
  // Flushed at once: a line may come before a program this one waits for (MAME's window).
  (linesToErrors_ ? err_ : out_) << FitColumns(text, columns()) << std::endl;
}

void Output::Warn(std::string_view text) {
  // A script reads its warnings in the document as well, -q or not.
  doc_["warnings"].push_back(OneLine(text));
  // TRANSLATORS: {text} is the warning, a sentence without its capital.
  if (!quiet_) err_ << Format(Tr("flashwright-cli: warning: {text}"), {{"text", OneLine(text)}}) << '\n';
}

void Output::Wrote(const std::string& shown, std::int64_t bytes, const std::string& readBack,
                   std::int64_t trailingZeros) {
  nlohmann::ordered_json file = {{"path", shown}, {"size", bytes}};
  FileStatus status;
  const bool regular =
      shown != "-" && CurrentDisk().Stat(readBack, status, true) == 0 && status.type == FileType::Regular;
  // Only a script asks for hashes, so only JSON pays for reading the file back; a device
  // or a FIFO cannot give back what went into it.
  if (json_) {
    nlohmann::ordered_json hash = nullptr;
    if (regular && status.size <= FirmwareImageSize)
      hash = Sha256Hex(ReadWholeFile(readBack, static_cast<std::size_t>(FirmwareImageSize)).bytes);
    file["sha256"] = std::move(hash);
  }
  // A name such as "nul.bin" on Windows is a device: what went into it is not kept as a file.
  const bool device = shown != "-" && !regular && status.type == FileType::Device;
  const auto zeros = static_cast<std::uint64_t>(std::max<std::int64_t>(trailingZeros, 0));
  const std::initializer_list<Place> places = {
      {"file", shown}, {"size", ByteCount(bytes)}, {"count", Thousands(zeros)}};
  // One sentence for each case: what was written where, with the zero bytes a split left out
  // of a gxb and whether the name was a device's.
  const char* said =
      // TRANSLATORS: {file} is a path, {size} what went into it, "524,288 bytes"; {count} how many zero bytes a split
      // left out of the end of a gxb, as fill.
      shown == "-" ? Tr("wrote standard output ({size})")
      : zeros > 0 && device
          // TRANSLATORS: {file} is a path, {size} what went into it, "524,288 bytes"; {count} how many zero bytes a
          // split left out of the end of a gxb, as fill.
          ? TrPlural(zeros, "wrote {file} ({size}, {count} trailing zero byte left out, a device, not a file)",
                     "wrote {file} ({size}, {count} trailing zero bytes left out, a device, not a file)")
          // TRANSLATORS: {file} is a path, {size} what went into it, "524,288 bytes"; {count} how many zero bytes a
          // split left out of the end of a gxb, as fill.
          : zeros > 0 ? TrPlural(zeros, "wrote {file} ({size}, {count} trailing zero byte left out)",
                                 "wrote {file} ({size}, {count} trailing zero bytes left out)")
            // TRANSLATORS: {file} is a path, {size} what went into it, "524,288 bytes"; {count} how many zero bytes a
            // split left out of the end of a gxb, as fill.
            : device ? Tr("wrote {file} ({size}, a device, not a file)")
                     // TRANSLATORS: {file} is a path, {size} what went into it, "524,288 bytes"; {count} how many zero
                     // bytes a split left out of the end of a gxb, as fill.
                     : Tr("wrote {file} ({size})");
  Line(Format(said, places));
  doc_["files"].push_back(std::move(file));
}

int Output::Finish(std::string_view outcome, int code) {
  doc_["outcome"] = outcome;
  doc_["exit_code"] = code;
  // Names need not be UTF-8; a byte that is not becomes U+FFFD rather than breaking the document.
  if (json_) out_ << doc_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  // Flushed in text mode too, since image data may have gone to this stream.
  out_.flush();
  return code;
}

int Output::Done() { return Finish(OutcomeName(CliOutcome::Done), ExitCodeOf(CliOutcome::Done)); }

int Output::Stop(std::string_view name, int code, const std::string& text) {
  const std::string line = OneLine(text);
  err_ << "flashwright-cli: " << line << '\n';
  doc_["message"] = line;
  return Finish(name, code);
}

int Output::Refuse(CliOutcome outcome, const std::string& text) {
  return Stop(OutcomeName(outcome), ExitCodeOf(outcome), text);
}

std::string Output::Shown(const std::string& path) const {
  // Only an exact match is replaced, and the first pair registered for a copy wins.
  for (const auto& [copy, given] : shownAs_)
    if (path == copy) return given;
  return path;
}

int Output::Refuse(const OutcomeBox& box) {
  // The paths are changed in a copy before RefusalText runs, because the text it builds names a
  // file from the box.
  OutcomeBox shown = box;
  for (FileFact& file : shown.files) file.path = Shown(file.path);
  return Stop(OutcomeKindName(shown.kind), ExitRefused, RefusalText(shown));
}

int Output::Fail(const IoFailure& failure) {
  const std::string path = Shown(failure.path());
  // TRANSLATORS: {file} is a path; {message} the French message of the file error, which stays
  // French in every language ("Fichier introuvable"); {code} the system's error code; {why} why
  // the step failed, in the language spoken.
  const std::initializer_list<Place> places = {{"file", path},
                                               {"message", failure.message()},
                                               {"code", std::to_string(failure.code())},
                                               {"why", ExplainFailure(failure)}};
  err_ << "flashwright-cli: "
       << OneLine(
              // TRANSLATORS: {file} is a path; {message} the French message of the file error, which stays French in
              // every language ("Fichier introuvable"); {code} the system's error code; {why} why the step failed, in
              // the language spoken.
              Format(path.empty() ? Tr("{message} (code {code}): {why}") :
                                  // TRANSLATORS: {file} is a path; {message} the French message of the file error,
                                  // which stays French in every language ("Fichier introuvable"); {code} the system's
                                  // error code; {why} why the step failed, in the language spoken.
                         Tr("{file}: {message} (code {code}): {why}"),
                     places))
       << '\n';
  doc_["failure"] = {{"code", failure.code()},
                     {"message", failure.message()},
                     {"explanation", ExplainFailure(failure)},
                     {"path", path}};
  return Finish(OutcomeName(CliOutcome::IoFailure), ExitCodeOf(CliOutcome::IoFailure));
}

int Output::Usage(const std::string& text, const std::string& hint) {
  const std::string line = OneLine(text);
  err_ << "flashwright-cli: " << line << '\n';
  if (!hint.empty() && !json_) err_ << hint << '\n';
  doc_["message"] = line;
  return Finish(OutcomeName(CliOutcome::Usage), ExitCodeOf(CliOutcome::Usage));
}

bool StandardOutput::Send(const char* bytes, std::size_t count) {
  // After a failure nothing more is tried: what follows would only fail again, or land after a gap.
  if (failure_ != 0) return false;
  DiskInterface& disk = CurrentDisk();
  const int out = disk.StandardStream(1);
  for (std::size_t done = 0; done < count;) {
    const auto n = disk.Write(out, reinterpret_cast<const std::uint8_t*>(bytes) + done, count - done);
    if (n <= 0) {
      failure_ = n < 0 ? static_cast<std::int32_t>(-n) : ShortWriteCode;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

int StandardOutput::sync() {
  const auto pending = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return pending == 0 || Send(buffer_.data(), pending) ? 0 : -1;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  if (sync() != 0) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize StandardOutput::xsputn(const char* text, std::streamsize count) {
  const auto size = static_cast<std::size_t>(count);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::copy_n(text, size, pptr());
    pbump(static_cast<int>(count));
    return count;
  }
  // A long text goes out in one write, after what waits before it.
  if (sync() != 0 || !Send(text, size)) return 0;
  return count;
}

int StandardOutput::Finish(int code, std::ostream& err) {
  sync();
  if (failure_ == 0) return code;
  const IoFailure failure(failure_, {}, IoStep::Write);
  err << "flashwright-cli: "
      // TRANSLATORS: {message} is the French message of the file error, which stays French in every
      // language ("Disque plein"); {code} the system's error code; {why} why the write failed.
      << Format(Tr("standard output: {message} (code {code}): {why}"), {{"message", failure.message()},
                                                                        {"code", std::to_string(failure.code())},
                                                                        {"why", ExplainFailure(failure)}})
      << std::endl;
  return code > 128 ? code : ExitCodeOf(CliOutcome::IoFailure);
}

}  // namespace flashwright::cli
