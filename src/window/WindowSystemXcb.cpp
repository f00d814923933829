// X11: the empty title is written into the window's name properties directly, and a
// display that is missing or cannot be reached is reported in one line.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "WindowSystem.h"
#include "WindowTexts.h"

namespace flashwright::window {

void KeepEmptyTitleEmpty(QWidget& window) {
  if (!window.windowTitle().isEmpty() || QGuiApplication::platformName() != "xcb") return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || window.windowHandle() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  const auto atom = [connection](const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
  };
  const auto id = static_cast<xcb_window_t>(window.windowHandle()->winId());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, 0, "");
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
  xcb_flush(connection);
}

QString MissingDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb")) return {};  // another platform was asked for
  if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return {};
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return QStringLiteral("DISPLAY is not set");
  return {};
}

namespace {

QtMessageHandler previousHandler = nullptr;
QString lastPlatformWarning;

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool platform = context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa");
  // The platform's messages before a fatal failure are its cause; the first one names it.
  if (type != QtFatalMsg && platform) {
    if (lastPlatformWarning.isEmpty()) lastPlatformWarning = message;
    return;
  }
  if (type == QtFatalMsg) {
    const QString cause = lastPlatformWarning.isEmpty() ? message.section('\n', 0, 0) : lastPlatformWarning;
    std::fputs(texts::NoDisplay(cause).toLocal8Bit().constData(), stderr);
    std::_Exit(1);
  }
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

NoDisplayGuard::NoDisplayGuard() { previousHandler = qInstallMessageHandler(OnStartMessage); }

NoDisplayGuard::~NoDisplayGuard() {
  qInstallMessageHandler(previousHandler);
  // The platform started after all: what it said is shown as usual.
  if (!lastPlatformWarning.isEmpty()) qWarning("%s", qPrintable(lastPlatformWarning));
}

}  // namespace flashwright::window
