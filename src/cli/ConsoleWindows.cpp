// Consoles on Windows: WriteConsoleW, so that "Accès au fichier refusé" reads right in cmd.exe
// and PowerShell whatever the console's code page, and no code page is left changed.
#include <windows.h>

#include <iostream>

#include "cli/Console.h"
#include "firmware/WindowsText.h"

namespace flashwright::cli {
namespace {

// How many of the bytes end on a whole UTF-8 character: a lead byte among the last four
// whose sequence is not complete yet is kept back with what follows it.
std::size_t WholeCharacters(const std::string& text) {
  std::size_t start = text.size();
  std::size_t following = 0;
  while (start > 0 && following < 3 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) {
    --start;
    ++following;
  }
  if (start == 0) return text.size();
  const auto lead = static_cast<unsigned char>(text[start - 1]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return following + 1 < length ? start - 1 : text.size();
}

}  // namespace

ConsoleText::int_type ConsoleText::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  pending_.push_back(traits_type::to_char_type(c));
  if (c == '\n' && sync() != 0) return traits_type::eof();
  return c;
}

std::streamsize ConsoleText::xsputn(const char* text, std::streamsize count) {
  pending_.append(text, static_cast<std::size_t>(count));
  if (pending_.find('\n') != std::string::npos && sync() != 0) return 0;
  return count;
}

int ConsoleText::sync() {
  const std::size_t whole = WholeCharacters(pending_);
  if (whole == 0) return 0;
  const bool shown = show_(Wide(pending_.substr(0, whole)));
  pending_.erase(0, whole);
  return shown ? 0 : -1;
}

namespace {

std::unique_ptr<ConsoleText> ForConsole(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode)) return nullptr;
  return std::make_unique<ConsoleText>([handle](const std::wstring& text) {
    for (std::size_t done = 0; done < text.size();) {
      DWORD written = 0;
      if (!WriteConsoleW(handle, text.data() + done, static_cast<DWORD>(text.size() - done), &written, nullptr) ||
          written == 0)
        return false;
      done += written;
    }
    return true;
  });
}

}  // namespace

ConsoleStreams::ConsoleStreams() : output_(ForConsole(STD_OUTPUT_HANDLE)), error_(ForConsole(STD_ERROR_HANDLE)) {
  if (output_) ownOutput_ = std::cout.rdbuf(output_.get());
  if (error_) ownError_ = std::cerr.rdbuf(error_.get());
}

// The streams outlive this object; they get their own buffers back before its go.
ConsoleStreams::~ConsoleStreams() {
  std::cout.flush();
  std::cerr.flush();
  if (output_) std::cout.rdbuf(ownOutput_);
  if (error_) std::cerr.rdbuf(ownError_);
}

}  // namespace flashwright::cli
