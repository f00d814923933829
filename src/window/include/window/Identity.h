#pragma once
// Who the program says it is to the desktop: its name, version, application id and icon.
#include <string_view>

namespace flashwright::window {

/// The application title: the window caption and the caption of the error box.
inline constexpr std::string_view ApplicationTitle = "Flashwright 2";

/// Names the application: "Flashwright" (the class of its windows, which the desktop
/// entry's StartupWMClass matches), its version, and the application id by which the
/// desktop finds its entry and icon. Call once the application object exists.
void NameApplication();

/// The program's version: "2.0.0.3".
[[nodiscard]] const char* ProgramVersion();

}  // namespace flashwright::window
