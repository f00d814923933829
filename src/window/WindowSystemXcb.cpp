// X11: the empty title is written into the window's name properties directly, the program's
// windows are found by their class, and a display that is missing or cannot be reached is
// reported in one line.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "window/PathText.h"
#include "window/Translation.h"
#include "window/WindowSystem.h"
#include "window/WindowTexts.h"

namespace flashwright::window {

namespace {

// Qt's own connection to the X server; none on another platform.
xcb_connection_t* Connection() {
  if (QGuiApplication::platformName() != "xcb") return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return found;
}

// A property of a window as the server holds it: its bytes, empty when it has none.
QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, std::uint32_t longs) {
  const auto cookie = xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, longs);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  QByteArray value;
  if (reply != nullptr) {
    value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
  }
  return value;
}

// The top-level windows: as the window manager lists them, or as the root holds them where
// no manager runs.
std::vector<xcb_window_t> TopLevelWindows(xcb_connection_t* connection, xcb_window_t root) {
  std::vector<xcb_window_t> windows;
  const QByteArray listed = Property(connection, root, Atom(connection, "_NET_CLIENT_LIST"), 1024);
  if (!listed.isEmpty()) {
    windows.resize(static_cast<std::size_t>(listed.size()) / sizeof(xcb_window_t));
    std::memcpy(windows.data(), listed.constData(), windows.size() * sizeof(xcb_window_t));
    return windows;
  }
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
  if (tree != nullptr) {
    const xcb_window_t* children = xcb_query_tree_children(tree);
    windows.assign(children, children + xcb_query_tree_children_length(tree));
    std::free(tree);
  }
  return windows;
}

}  // namespace

void KeepEmptyTitleEmpty(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!window.windowTitle().isEmpty() || connection == nullptr || window.windowHandle() == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.windowHandle()->winId());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, "_NET_WM_NAME"),
                      Atom(connection, "UTF8_STRING"), 8, 0, "");
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
  xcb_flush(connection);
}

QList<QPoint> ProgramWindowCorners() {
  xcb_connection_t* connection = Connection();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (connection == nullptr || screen == nullptr) return {};
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  // WM_CLASS holds the instance's name and the class, each ended by a zero byte.
  const QByteArray wanted = QGuiApplication::applicationName().toUtf8();
  QList<QPoint> corners;
  for (const xcb_window_t window : TopLevelWindows(connection, root)) {
    const QList<QByteArray> names = Property(connection, window, XCB_ATOM_WM_CLASS, 64).split('\0');
    if (names.size() < 2 || names[1] != wanted) continue;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool shown = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!shown) continue;
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
    if (origin == nullptr) continue;
    QPoint corner(origin->dst_x, origin->dst_y);
    std::free(origin);
    // The frame stands round the window by its extents: left, right, top, bottom.
    const QByteArray frame = Property(connection, window, extents, 4);
    if (frame.size() >= 16) {
      std::uint32_t sides[4] = {};
      std::memcpy(sides, frame.constData(), sizeof sides);
      corner -= QPoint(static_cast<int>(sides[0]), static_cast<int>(sides[2]));
    }
    corners << (QPointF(corner) / screen->devicePixelRatio()).toPoint();
  }
  return corners;
}

namespace {

// The place a window of the program was made at, on the window itself until it shows: its
// frame's corner in Qt's coordinates, two 32-bit numbers.
constexpr char kPlaceProperty[] = "_FLASHWRIGHT_PLACE";

// The places of the windows of the program that are made but not shown yet: the root's children
// that carry one and are not mapped (a shown one is among ProgramWindowCorners).
QList<QPoint> PlacesHeld(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t placed) {
  QList<QPoint> places;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
  if (tree == nullptr) return places;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  const int count = xcb_query_tree_children_length(tree);
  // Every question goes out before the first answer is waited for: one wait for a desktop's
  // hundreds of windows, not one each.
  std::vector<xcb_get_property_cookie_t> properties;
  std::vector<xcb_get_window_attributes_cookie_t> attributes;
  for (int i = 0; i < count; ++i) {
    properties.push_back(xcb_get_property(connection, 0, children[i], placed, XCB_ATOM_CARDINAL, 0, 2));
    attributes.push_back(xcb_get_window_attributes(connection, children[i]));
  }
  for (int i = 0; i < count; ++i) {
    xcb_get_property_reply_t* place =
        xcb_get_property_reply(connection, properties[static_cast<std::size_t>(i)], nullptr);
    xcb_get_window_attributes_reply_t* state =
        xcb_get_window_attributes_reply(connection, attributes[static_cast<std::size_t>(i)], nullptr);
    // A shown window is among ProgramWindowCorners.
    if (place != nullptr && state != nullptr && state->map_state == XCB_MAP_STATE_UNMAPPED &&
        xcb_get_property_value_length(place) >= 8) {
      std::int32_t corner[2] = {};
      std::memcpy(corner, xcb_get_property_value(place), sizeof corner);
      places << QPoint(corner[0], corner[1]);
    }
    std::free(place);
    std::free(state);
  }
  std::free(tree);
  return places;
}

}  // namespace

void PlaceAmongProgramWindows(QWidget& window, const std::function<QPoint(const QList<QPoint>&)>& place) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t placed = Atom(connection, kPlaceProperty);
  // Windows started together would each look before any shows and all stand on one spot: the
  // server serves this program alone from the look until the window is made at its place.
  xcb_grab_server(connection);
  const QList<QPoint> taken = ProgramWindowCorners() + PlacesHeld(connection, root, placed);
  if (!taken.isEmpty()) window.move(place(taken));
  const QPoint at = window.pos();
  const std::int32_t corner[2] = {at.x(), at.y()};
  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, placed, XCB_ATOM_CARDINAL, 32, 2, corner);
  xcb_ungrab_server(connection);
  xcb_flush(connection);
}

QString MissingDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb")) return {};  // another platform was asked for
  if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return {};
  if (qEnvironmentVariableIsEmpty("DISPLAY"))
    return TranslatedBeforeStart("WindowSystem", QT_TRANSLATE_NOOP("WindowSystem", "DISPLAY is not set"));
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
    (void)Print(stderr, texts::NoDisplay(cause));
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
