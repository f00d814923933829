// The installer's own editor of the user's PATH (HKCU\Environment, value Path): adds or
// removes one folder whatever the value's length, which NSIS's registry calls, limited to
// 1,024 characters a string, cannot. The value keeps its type (REG_EXPAND_SZ or REG_SZ) and
// every byte of every other entry; running programs are told that the environment changed.
//
//   userpath add FOLDER      puts FOLDER last, unless an entry names it already
//   userpath remove FOLDER   takes out every entry that names FOLDER
//
// Exit codes: 0 done (nothing to do included); 4 done by add, which made the value, as the
// user had none (remove with --drop-empty takes it away again once it is empty); 1 refused,
// the value left as it was (too long for Windows, or not text); 2 wrong usage; 3 the
// registry could not be read or written. Only the installer reads these: its own words tell
// the user, so the one line on standard error is for whoever runs it by hand.
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const wchar_t* kKey = L"Environment";
constexpr const wchar_t* kValue = L"Path";
// Windows holds at most 32,767 characters in a variable, its terminating null included.
constexpr std::size_t kLongestValue = 32766;

enum Exit : int { Done = 0, Refused = 1, Usage = 2, RegistryFailed = 3, Created = 4 };

struct Value {
  DWORD type = REG_EXPAND_SZ;
  std::wstring text;  ///< the entries, up to the first null
  std::wstring tail;  ///< the null and whatever follows it, kept as it was
};

int Say(int code, const wchar_t* what, const std::wstring& detail = {}) {
  std::fwprintf(stderr, L"userpath: %ls%ls\n", what, detail.c_str());
  return code;
}

// One entry of PATH as Windows would look it up: variables expanded, outer quotes and
// trailing backslashes dropped.
std::wstring Resolved(std::wstring_view entry) {
  std::wstring text(entry);
  if (text.find(L'%') != std::wstring::npos) {
    const DWORD size = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    std::wstring expanded(size, L'\0');
    if (size != 0 && ExpandEnvironmentStringsW(text.c_str(), expanded.data(), size) == size) {
      expanded.resize(size - 1);
      text = expanded;
    }
  }
  if (text.size() >= 2 && text.front() == L'"' && text.back() == L'"') text = text.substr(1, text.size() - 2);
  while (text.size() > 1 && (text.back() == L'\\' || text.back() == L'/')) text.pop_back();
  return text;
}

// Whether an entry names the folder: Windows' names are compared without regard to case.
bool Names(std::wstring_view entry, const std::wstring& folder) {
  const std::wstring resolved = Resolved(entry);
  return !resolved.empty() && CompareStringOrdinal(resolved.data(), static_cast<int>(resolved.size()), folder.data(),
                                                   static_cast<int>(folder.size()), TRUE) == CSTR_EQUAL;
}

// Every entry of the text, as where it starts and how long it is.
std::vector<std::pair<std::size_t, std::size_t>> Entries(const std::wstring& text) {
  std::vector<std::pair<std::size_t, std::size_t>> entries;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(L';', start);
    entries.emplace_back(start, (end == std::wstring::npos ? text.size() : end) - start);
    if (end == std::wstring::npos) return entries;
    start = end + 1;
  }
}

// The value as it stands; nullopt when there is none. Refused when it is not text.
std::optional<Value> Read(HKEY key, int& failure) {
  std::vector<BYTE> data(4096);
  DWORD type = 0;
  for (;;) {
    DWORD size = static_cast<DWORD>(data.size());
    const LSTATUS status = RegQueryValueExW(key, kValue, nullptr, &type, data.data(), &size);
    if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
    if (status == ERROR_MORE_DATA) {
      data.resize(size + 2);
      continue;
    }
    if (status != ERROR_SUCCESS) {
      failure = Say(RegistryFailed, L"cannot read HKCU\\Environment\\Path: error ", std::to_wstring(status));
      return std::nullopt;
    }
    if ((type != REG_SZ && type != REG_EXPAND_SZ) || size % 2 != 0) {
      failure = Say(Refused, L"HKCU\\Environment\\Path is not text; left as it is");
      return std::nullopt;
    }
    std::wstring all(reinterpret_cast<const wchar_t*>(data.data()), size / 2);
    const std::size_t end = all.find(L'\0');
    Value value{type, all.substr(0, end), end == std::wstring::npos ? std::wstring() : all.substr(end)};
    return value;
  }
}

int Write(HKEY key, const Value& value) {
  const std::wstring all = value.text + value.tail;
  const LSTATUS status = RegSetValueExW(key, kValue, 0, value.type, reinterpret_cast<const BYTE*>(all.data()),
                                        static_cast<DWORD>(all.size() * sizeof(wchar_t)));
  if (status != ERROR_SUCCESS)
    return Say(RegistryFailed, L"cannot write HKCU\\Environment\\Path: error ", std::to_wstring(status));
  return Done;
}

// Explorer, and every program that starts others, takes the new PATH for what it starts next.
void SayEnvironmentChanged() {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"), SMTO_ABORTIFHUNG,
                      5000, &result);
}

int Add(HKEY key, const std::wstring& folder) {
  int failure = Done;
  std::optional<Value> value = Read(key, failure);
  if (failure != Done) return failure;
  if (!value) {
    const int written = Write(key, Value{REG_EXPAND_SZ, folder, std::wstring(1, L'\0')});
    if (written != Done) return written;
    SayEnvironmentChanged();
    return Created;
  }
  for (const auto& [start, length] : Entries(value->text))
    if (Names(std::wstring_view(value->text).substr(start, length), Resolved(folder))) return Done;
  // A value that ends with a separator keeps ending with one.
  if (value->text.empty())
    value->text = folder;
  else if (value->text.back() == L';')
    value->text += folder + L";";
  else
    value->text += L";" + folder;
  if (value->text.size() > kLongestValue)
    return Say(Refused, L"PATH would be longer than Windows allows; left as it is");
  const int written = Write(key, *value);
  if (written == Done) SayEnvironmentChanged();
  return written;
}

int Remove(HKEY key, const std::wstring& folder, bool dropEmpty) {
  int failure = Done;
  std::optional<Value> value = Read(key, failure);
  if (!value) return failure;
  // Each entry that names the folder goes with one separator beside it: the one after it,
  // or, for the last entry, the one before; so that adding and removing give the value back.
  const std::wstring original = value->text;
  const auto entries = Entries(original);
  std::wstring kept;
  bool removed = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto [start, length] = entries[i];
    if (Names(std::wstring_view(original).substr(start, length), Resolved(folder))) {
      removed = true;
      if (i + 1 == entries.size() && !kept.empty()) kept.pop_back();
      continue;
    }
    kept += original.substr(start, length);
    if (i + 1 < entries.size()) kept += L';';
  }
  if (!removed) return Done;
  if (kept.empty() && dropEmpty) {
    const LSTATUS status = RegDeleteValueW(key, kValue);
    if (status != ERROR_SUCCESS)
      return Say(RegistryFailed, L"cannot delete HKCU\\Environment\\Path: error ", std::to_wstring(status));
    SayEnvironmentChanged();
    return Done;
  }
  value->text = kept;
  const int written = Write(key, *value);
  if (written == Done) SayEnvironmentChanged();
  return written;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring_view action = argc >= 3 ? argv[1] : L"";
  const bool dropEmpty = argc == 4 && std::wstring_view(argv[3]) == L"--drop-empty";
  if ((action != L"add" || argc != 3) && (action != L"remove" || (argc != 3 && !dropEmpty)))
    return Say(Usage, L"usage: userpath add FOLDER | userpath remove FOLDER [--drop-empty]");
  const std::wstring folder = argv[2];
  if (folder.empty() || folder.find(L';') != std::wstring::npos)
    return Say(Usage, L"the folder must be named, without a ';'");
  HKEY key = nullptr;
  const LSTATUS status =
      RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr);
  if (status != ERROR_SUCCESS)
    return Say(RegistryFailed, L"cannot open HKCU\\Environment: error ", std::to_wstring(status));
  const int code = action == L"add" ? Add(key, folder) : Remove(key, folder, dropEmpty);
  RegCloseKey(key);
  return code;
}
