// Windows: an empty title kept empty, Qt's own display checks; the program's windows are
// found by their title among the top-level windows Qt makes.
#include <windows.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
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

QString MissingDisplay() { return {}; }

NoDisplayGuard::NoDisplayGuard() = default;
NoDisplayGuard::~NoDisplayGuard() = default;

}  // namespace flashwright::window
