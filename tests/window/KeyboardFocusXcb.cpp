// X: the server's input focus, which the window manager moves, besides Qt's word.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

#include "KeyboardFocus.h"

namespace flashwright::test {

bool HasTheKeyboard(const QWidget& window) {
  if (!window.isActiveWindow()) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  // No X connection means no server to ask, so Qt's word stands alone.
  if (connection == nullptr) return true;
  // Waits for the server's answer. With no place given for an error, a failed request is a null
  // reply, which counts as unfocused; the reply is the caller's to free.
  xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  const bool focused = reply != nullptr && reply->focus == static_cast<xcb_window_t>(window.winId());
  std::free(reply);
  return focused;
}

}  // namespace flashwright::test
