// Windows: an empty title kept empty, Qt's own display checks; the program's windows are
// found by their title among the top-level windows Qt makes.
#include <windows.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <string>

#include "window/Identity.h"
#include "window/WindowSystem.h"

namespace flashwright::window {

void KeepEmptyTitleEmpty(QWidget& window) {
  // Qt hands Windows the application's name for an empty title; the window's own text is what
  // its title bar shows.
  if (!window.windowTitle().isEmpty() || window.windowHandle() == nullptr) return;
  SetWindowTextW(reinterpret_cast<HWND>(window.windowHandle()->winId()), L"");
}

QList<QPoint> ProgramWindowCorners() {
  struct Found {
    std::wstring title;
    QList<QPoint> corners;
  } found{std::wstring(ApplicationTitle.begin(), ApplicationTitle.end()), {}};
  EnumWindows(
      [](HWND window, LPARAM into) -> BOOL {
        auto& seen = *reinterpret_cast<Found*>(into);
        wchar_t text[64] = {}, kind[64] = {};
        RECT frame{};
        // Qt names the classes of its windows "Qt...QWindow..."; a box's or a dialog's title is another.
        if (IsWindowVisible(window) && !IsIconic(window) && GetClassNameW(window, kind, 64) > 0 &&
            std::wstring(kind).rfind(L"Qt", 0) == 0 && GetWindowTextW(window, text, 64) > 0 && seen.title == text &&
            GetWindowRect(window, &frame))
          seen.corners << QPoint(frame.left, frame.top);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
  QList<QPoint> corners;
  for (const QPoint corner : found.corners) corners << (QPointF(corner) / ratio).toPoint();
  return corners;
}

namespace {

// The place a window of the program was made at, on the window itself until it shows: its
// frame's corner in Qt's coordinates, kept as a window property.
constexpr wchar_t kPlaceProperty[] = L"Flashwright.Place";

HANDLE PlaceValue(QPoint corner) {
  // Never 0, which GetPropW gives for a window without one.
  return reinterpret_cast<HANDLE>((std::uint64_t{1} << 32) | (std::uint64_t(std::uint16_t(corner.x())) << 16) |
                                  std::uint16_t(corner.y()));
}

QPoint CornerOf(HANDLE value) {
  const auto bits = reinterpret_cast<std::uint64_t>(value);
  return {static_cast<std::int16_t>(bits >> 16), static_cast<std::int16_t>(bits & 0xFFFF)};
}

// The places of the windows of the program that are made but not shown yet.
QList<QPoint> PlacesHeld() {
  QList<QPoint> places;
  EnumWindows(
      [](HWND window, LPARAM into) -> BOOL {
        if (const HANDLE value = GetPropW(window, kPlaceProperty); value != nullptr && !IsWindowVisible(window))
          reinterpret_cast<QList<QPoint>*>(into)->append(CornerOf(value));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&places));
  return places;
}

}  // namespace

void PlaceAmongProgramWindows(QWidget& window, const std::function<QPoint(const QList<QPoint>&)>& place) {
  // Windows started together would each look before any shows and all stand on one spot: one
  // process at a time looks and makes its window at its place.
  const HANDLE turn = CreateMutexW(nullptr, FALSE, L"Local\\Flashwright-place");
  const bool held = turn != nullptr && WaitForSingleObject(turn, 2000) != WAIT_TIMEOUT;
  const QList<QPoint> taken = ProgramWindowCorners() + PlacesHeld();
  if (!taken.isEmpty()) window.move(place(taken));
  SetPropW(reinterpret_cast<HWND>(window.winId()), kPlaceProperty, PlaceValue(window.pos()));
  if (held) ReleaseMutex(turn);
  if (turn != nullptr) CloseHandle(turn);
}

QString MissingDisplay() { return {}; }

NoDisplayGuard::NoDisplayGuard() = default;
NoDisplayGuard::~NoDisplayGuard() = default;

}  // namespace flashwright::window
