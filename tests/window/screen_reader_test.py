#!/usr/bin/python3
"""The window as a screen reader meets it: over AT-SPI, the bus every Linux screen reader reads.

    screen_reader_test.py PROGRAM

Starts PROGRAM (the window) with a multi-firmware file of two firmwares, reads its tree of
controls and checks what a reader says of each; then works it by the keyboard, with keys
sent as the X server's own, and checks where the focus is. Run on an X display beside a
window manager, in a D-Bus session of its own started on that display (ctest does both).
Exits 0 when every check holds, 1 with one line for each that does not.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    # Without a reader's library there is nothing to read the window with: skipped (77 to
    # ctest), except under CI, where it is a failure.
    print("screen_reader_test: needs python3-pyatspi", file=sys.stderr)
    sys.exit(1 if os.environ.get("CI") else 77)

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what, file=sys.stderr)
    return condition


def multi_firmware(path, blocks):
    """A multi-firmware file of 4096 bytes with a block at each (offset, length) of `blocks`:
    its 24-bit length at block offset 20, its marker "E D ? ? E D" at 30."""
    data = bytearray(4096)
    for offset, length in blocks:
        data[offset + 20:offset + 23] = length.to_bytes(3, "little")
        data[offset + 30:offset + 32] = b"ED"
        data[offset + 34:offset + 36] = b"ED"
    with open(path, "wb") as file:
        file.write(data)


def wait_for(what, condition, seconds=10):
    """Polls `condition` until it gives something true, or `seconds` pass; returns its last value."""
    end = time.monotonic() + seconds
    value = None
    while time.monotonic() < end:
        try:
            value = condition()
        except Exception:  # an object gone while it is read: read again
            value = None
        if value:
            return value
        time.sleep(0.05)
    check(False, "waited in vain for " + what)
    return value


def program_named(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is not None and application.name == name:
            return application
    return None


def every(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from every(child)


def controls(application, role):
    return [node for node in every(application) if node.getRole() == role]


def focused(application):
    for node in every(application):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def said(node):
    return "%s %r" % (node.getRoleName(), node.name) if node is not None else "nothing"


def press(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


SPACE, RETURN = 0x20, 0xFF0D
# What every screen reader listens to.
SCREEN_READER_EVENTS = ["object:state-changed:focused", "object:state-changed:active", "object:state-changed:showing"]


def heard_while(action, events, seconds=3):
    """Runs `action`, then listens for `events` for up to `seconds`; returns (type, source name) pairs."""
    heard = []

    def listener(event):
        heard.append((event.type, event.source.name if event.source is not None else None))

    pyatspi.Registry.registerEventListener(listener, *events)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    GLib.idle_add(lambda: action() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listener, *events)
    return heard


def main():
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="flashwright-reader-")
    multi = os.path.join(folder, "multi.bin")
    multi_firmware(multi, [(100, 200), (1000, 300)])
    split = os.path.join(folder, "fw.bin")
    with open(split, "wb") as file:
        file.write(bytes(524288))
    # The program sees no bios files of the user's or the system's and keeps no settings;
    # the accessibility bus, started from this environment, keeps the system's data folders.
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       XDG_CONFIG_HOME=os.path.join(folder, "config"), XDG_DATA_HOME=os.path.join(folder, "data"),
                       XDG_DATA_DIRS=os.path.join(folder, "system-data"))
    # The reader's bus is up before the program starts, as on a desktop where one runs, and
    # something listens to it as a screen reader does: Qt then holds each key until the bus
    # has passed it on, and only then handles it.
    pyatspi.Registry.getDesktop(0)
    pyatspi.Registry.registerEventListener(lambda event: None, *SCREEN_READER_EVENTS)
    window = subprocess.Popen([program, multi], cwd=folder, env=environment)
    try:
        application = wait_for("the program on the accessibility bus", lambda: program_named("Flashwright"))
        if application is None:
            return 1
        frame = wait_for("its window", lambda: controls(application, pyatspi.ROLE_FRAME))[0]
        check(frame.name == "Flashwright 2", "the window is read as %s" % said(frame))
        wait_for("the window to take the focus", lambda: focused(application))

        fields = sorted(node.name for node in controls(application, pyatspi.ROLE_TEXT))
        check(fields == sorted(["Custom bios file", "Firmware (gxb max size : 491516 bytes)", "Multi firmware to open",
                                "Firmware to split (.bin)", "Destination bios file (.bin)",
                                "Destination firmware file (.gxb)"]), "the fields are read as %s" % fields)
        bios = [node.name for node in controls(application, pyatspi.ROLE_RADIO_BUTTON)]
        check(len(bios) == 5 and all(bios) and len(set(bios)) == 5, "the bios buttons are read as %s" % bios)
        check("Custom bios file" in bios, "no bios button is read as the custom bios file: %s" % bios)
        buttons = [node.name for node in controls(application, pyatspi.ROLE_PUSH_BUTTON)]
        browse = [name for name in buttons if name.startswith(("Open", "Explore"))]
        check(len(browse) == 6 and len(set(browse)) == 6, "the browse buttons are read as %s" % browse)
        counts = [node.name for node in controls(application, pyatspi.ROLE_LABEL) if "detected:" in node.name]
        check(counts == ["Number of firmwares detected: 2"], "the count is read as %s" % counts)

        # Refresh by the keyboard, once the file holds a third firmware: the count is said and
        # the focus stays on Refresh, so that a second Space would count again.
        refresh = next(node for node in controls(application, pyatspi.ROLE_PUSH_BUTTON) if node.name == "Refresh")
        refresh.queryComponent().grabFocus()
        wait_for("Refresh to take the focus", lambda: focused(application).name == "Refresh")
        multi_firmware(multi, [(100, 200), (1000, 300), (2000, 400)])
        heard = heard_while(lambda: press(SPACE), ["object:property-change:accessible-description",
                                                   "object:property-change:accessible-name"], seconds=2)
        now = "Number of firmwares detected: 3"
        check(("object:property-change:accessible-description", "Refresh") in heard,
              "no change of what Refresh says was sent: %s" % heard)
        check(refresh.description == now, "Refresh says %r" % refresh.description)
        check(focused(application) is not None and focused(application).name == "Refresh",
              "after Refresh the focus is on %s" % said(focused(application)))

        # A path typed into the Open dialog of FW Splitter, and Enter: the field takes it and the
        # focus is back on the button that opened the dialog.
        opener = next(node for node in controls(application, pyatspi.ROLE_PUSH_BUTTON)
                      if node.name == "Open: Firmware to split")
        opener.queryComponent().grabFocus()
        wait_for("the Open button to take the focus", lambda: focused(application).name == opener.name)
        press(SPACE)
        dialog = wait_for("the Open dialog", lambda: [node for node in controls(application, pyatspi.ROLE_DIALOG)
                                                     if node.getState().contains(pyatspi.STATE_ACTIVE)])
        if dialog:
            wait_for("the name field of the dialog to take the focus",
                     lambda: focused(application).getRole() == pyatspi.ROLE_TEXT)
            for character in split:
                pyatspi.Registry.generateKeyboardEvent(0, character, pyatspi.KEY_STRING)
                time.sleep(0.01)
            time.sleep(0.5)
            press(RETURN)
            field = next(node for node in controls(application, pyatspi.ROLE_TEXT)
                         if node.name == "Firmware to split (.bin)")
            wait_for("the path in the field", lambda: field.queryText().getText(0, -1) == split)
            wait_for("the focus back on the Open button",
                     lambda: focused(application) is not None and focused(application).name == opener.name)
            check(focused(application) is not None and focused(application).name == opener.name,
                  "after the dialog the focus is on %s" % said(focused(application)))
    finally:
        window.terminate()
        window.wait(10)
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
