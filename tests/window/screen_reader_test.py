#!/usr/bin/python3
"""The window as a screen reader meets it: over AT-SPI, the bus every Linux screen reader reads.

    screen_reader_test.py PROGRAM [--orca]

Starts PROGRAM (the window) with a multi-firmware file of two firmwares, reads its tree of
controls and checks what a reader says of each; then works it by the keyboard, with keys sent
as the X server's own: a Tab walk round the window, then each of the three jobs from start to
end, its dialogs closed by Enter, by Esc, by their buttons and by the window manager's close
(one also by a double click on a file, the only mouse in the walk), and its boxes read. It
checks where the focus is after each step, and what the files hold at the end. Something
listens to the bus all along, as a screen reader does; with --orca that is Orca itself,
speaking through speech-dispatcher to an output that makes no sound, and every step also
checks in Orca's own log that Orca said what the user must hear. Run on an X display beside a
window manager, in a D-Bus session of its own started on that display (ctest does both).
Exits 0 when every check holds, 1 with one line for each that does not.
"""
import os
import re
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


def write(path, data):
    with open(path, "wb") as file:
        file.write(data)


def wait_for(what, condition, seconds=10):
    """Polls `condition` until it gives something true, or `seconds` pass; returns its last value."""
    end = time.monotonic() + seconds
    while True:
        # Read once more at the end: on a loaded machine one reading of the tree over the bus
        # may take most of the time allowed.
        last = time.monotonic() >= end
        try:
            value = condition()
        except Exception:  # an object gone while it is read: read again
            value = None
        if value:
            return value
        if last:
            break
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
    """The node and everything below it that is still there: a closed dialog's objects go
    while they are read."""
    yield node
    try:
        # A file dialog's list of files is no control of the window's, and slow to read whole.
        if node.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE):
            return
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return
    for child in children:
        if child is not None:
            yield from every(child)


def role_of(node):
    try:
        return node.getRole()
    except Exception:
        return None


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def controls(application, role):
    return [node for node in every(application) if role_of(node) == role]


def focused(application):
    for node in every(application):
        if has_state(node, pyatspi.STATE_FOCUSED):
            return node
    return None


def focus_name(application):
    node = focused(application)
    return node.name if node is not None else None


def said(node):
    return "%s %r" % (node.getRoleName(), node.name) if node is not None else "nothing"


TAB, BACKTAB, SPACE, RETURN, ESCAPE, DOWN, F4 = 0xFF09, 0xFE20, 0x20, 0xFF0D, 0xFF1B, 0xFF54, 0xFFC1
CONTROL_MASK, ALT_MASK = 1 << 2, 1 << 3
# What every screen reader listens to.
SCREEN_READER_EVENTS = ["object:state-changed:focused", "object:state-changed:active", "object:state-changed:showing"]


def press(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def type_text(text):
    for character in text:
        pyatspi.Registry.generateKeyboardEvent(0, character, pyatspi.KEY_STRING)
        time.sleep(0.01)


def with_modifier(mask, keysym):
    """A key with a modifier held, as the X server's keyboard extension holds it."""
    pyatspi.Registry.generateKeyboardEvent(mask, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(mask, None, pyatspi.KEY_UNLOCKMODIFIERS)


def alt(letter):
    """Alt and a letter, as a dialog's button is pressed by its access key."""
    with_modifier(ALT_MASK, ord(letter))


def select_all():
    with_modifier(CONTROL_MASK, ord("a"))


def double_click(node):
    """A double click in the middle of `node`, as the accessibility bus makes one for a user's
    tool (Orca routes its own clicks through it): Qt's file list offers no action that opens an item."""
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(extents.x + extents.width // 2, extents.y + extents.height // 2, "b1d")


def file_in_list(dialog, name):
    """The entry `name` in the list of files of `dialog`."""
    def below(node):
        try:
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            return
        for child in children:
            if child is None:
                continue
            role = role_of(child)
            if role in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TREE_ITEM) and child.name == name:
                yield child
            # The side bar's places and the combo boxes' entries are no files.
            elif role not in (pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX):
                yield from below(child)
    return next(below(dialog), None)


class Orca:
    """Debian's Orca in folders of its own, as a user starts it before the program, speaking
    through speech-dispatcher to a module whose output goes nowhere; what it spoke is read back
    from its debug log, where it writes each utterance as "SPEECH OUTPUT: '...'"."""

    def __init__(self, folder):
        folder = os.path.join(folder, "reader")
        self.log = os.path.join(folder, "orca.log")
        home, config = os.path.join(folder, "home"), os.path.join(folder, "config")
        modules = os.path.join(config, "speech-dispatcher", "modules")
        runtime = os.path.join(folder, "runtime")
        for path in (home, modules, runtime):
            os.makedirs(path, mode=0o700, exist_ok=True)
        # A module that says nothing aloud, and a sound library told to play into nothing.
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as file:
            file.write('AddModule "silent" "sd_generic" "silent.conf"\nDefaultModule silent\n'
                       'AudioOutputMethod "libao"\nLogLevel 2\n')
        with open(os.path.join(modules, "silent.conf"), "w") as file:
            file.write('GenericExecuteSynth "true"\nAddVoice "en" "MALE1" "en"\n')
        with open(os.path.join(home, ".libao"), "w") as file:
            file.write("default_driver=null\n")
        # Its settings, its first start and speech-dispatcher's socket stay in the test's folder.
        self.environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config,
                                XDG_DATA_HOME=os.path.join(folder, "data"),
                                XDG_CACHE_HOME=os.path.join(folder, "cache"), XDG_RUNTIME_DIR=runtime,
                                LANGUAGE="", LC_ALL="C.UTF-8")
        self.process = None

    def start(self):
        launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_orca.py")
        self.process = subprocess.Popen([sys.executable, launcher, "--debug-file", self.log],
                                        env=self.environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        wait_for("Orca to start", lambda: self.spoken() and "Screen reader on." in self.spoken(), 30)
        check(not any("Speech Dispatcher service failed" in line for line in self.lines()),
              "Orca could not reach speech-dispatcher")

    def stop(self):
        if self.process is not None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            # speech-dispatcher, which Orca started, by the process id it left in the test's folder.
            try:
                with open(os.path.join(self.environment["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid")) as file:
                    os.kill(int(file.read().strip()), 15)
            except (OSError, ValueError):
                pass

    def lines(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as file:
                return file.read().splitlines()
        except FileNotFoundError:
            return []

    def spoken(self):
        """Each utterance Orca sent to speech, in order."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as file:
                text = file.read()
        except FileNotFoundError:
            return []
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?\[?\{[^{}]*\}\]?$", text, re.MULTILINE | re.DOTALL)

    def mark(self):
        return len(self.spoken())

    def heard(self, since, *fragments, seconds=10):
        """Waits until Orca has said each of `fragments` since `since`; what it said meanwhile."""
        end = time.monotonic() + seconds
        while True:
            heard = " | ".join(self.spoken()[since:])
            if all(fragment in heard for fragment in fragments) or time.monotonic() > end:
                return heard
            time.sleep(0.05)


class User:
    """A user of the keyboard alone, who hears what Orca says where Orca runs."""

    def __init__(self, application, orca):
        self.application = application
        self.orca = orca
        self.since = orca.mark() if orca else 0

    def act(self, action):
        """Does `action`; what Orca says from then on is heard by the next `hears`."""
        self.since = self.orca.mark() if self.orca else 0
        action()

    def hears(self, *fragments, what="", missing=None):
        """Orca said each of `fragments`, and not `missing`, since the last act."""
        if self.orca is None:
            return
        heard = self.orca.heard(self.since, *fragments)
        for fragment in fragments:
            check(fragment in heard, "Orca did not say %r %s; it said: %s" % (fragment, what, heard))
        if missing is not None:
            check(missing not in heard, "Orca said %r %s: %s" % (missing, what, heard))

    def focus_is(self, name, what):
        wait_for("the focus on %r %s" % (name, what), lambda: focus_name(self.application) == name)
        return check(focus_name(self.application) == name,
                     "%s the focus is on %s" % (what, said(focused(self.application))))

    def tab_to(self, name):
        """Tabs until `name` has the focus, as a user who knows the window does."""
        for _ in range(25):
            if focus_name(self.application) == name:
                return True
            # The last bios button and the field beside it share a name. Tab is pressed from
            # where the focus is, as a user presses it from the control just heard: between two
            # controls the focus is on neither for a moment.
            current = said(wait_for("the focus on a control before Tab", lambda: focused(self.application)))
            self.act(lambda: press(TAB))
            wait_for("the focus to move on from %s" % current, lambda: said(focused(self.application)) != current)
        return check(False, "Tab never reached %r" % name)

    def dialog(self, what):
        """The file dialog or box that came up, once its first control has the focus."""
        found = wait_for(what, lambda: [node for node in every(self.application)
                                        if role_of(node) in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
                                        and has_state(node, pyatspi.STATE_ACTIVE)])
        return found[0] if found else None

    def name_field_of_dialog(self, what):
        return wait_for("the file name field of " + what,
                        lambda: role_of(focused(self.application)) == pyatspi.ROLE_TEXT)

    def type_path_and_enter(self, path):
        """Types a path as a user does, the list of names that complete it showing, and Enter."""
        type_text(path)
        time.sleep(0.5)
        press(RETURN)


def text_of(application, name):
    field = next(node for node in controls(application, pyatspi.ROLE_TEXT) if node.name == name)
    return field.queryText().getText(0, -1)


def size_of(path):
    return os.path.getsize(path) if os.path.exists(path) else None


def browse(user, button, title, how, path=None):
    """Opens `button`'s file dialog with Space and closes it `how`: "enter" (a path typed, the
    completion list up, and Enter), "escape", "close" (the window manager's close, Alt+F4),
    "list" (Shift+Tab to the list of files, the first letter of the name `path` typed there,
    and Enter), "double click" (on the file `path` in that list), or a letter (a path typed and the
    dialog's own button by that access key). The focus must be back on the button, and Orca
    must say so.
    Paths are typed from the dialog's folder, as a user names a file there; a whole path under
    a crowded folder such as /tmp floods a reader with the dialog's "Look in" list."""
    user.tab_to(button)
    user.act(lambda: press(SPACE))
    dialog = user.dialog("the dialog %r" % title)
    if dialog is None:
        return
    user.hears(title + " dialog", "File name: text", what="when the dialog %r opened" % title)
    # Each of its labels belongs to a field, and none is read as the dialog's own text.
    user.hears(what="when the dialog %r opened" % title, missing=title + " dialog Files of type")
    user.name_field_of_dialog(title)
    # Select what the dialog proposes, so that the typed path takes its place.
    select_all()
    if how == "enter":
        user.act(lambda: user.type_path_and_enter(path))
    elif how == "escape":
        user.act(lambda: press(ESCAPE))
    elif how == "list":
        # Back from the name field to the list, and the file found there by its first letter (no
        # other name listed, a folder's neither, begins with it): one key, which no pause between
        # keys can split into two searches.
        user.act(lambda: press(BACKTAB))
        wait_for("the focus in the list of the dialog %r" % title,
                 lambda: role_of(focused(user.application)) == pyatspi.ROLE_TREE)
        user.hears("Files tree", what="as the focus went to the list of the dialog %r" % title)
        user.act(lambda: type_text(path[0]))
        user.hears(path, what="as the first letter of %r was typed in the list of the dialog %r" % (path, title))
        user.act(lambda: press(RETURN))
    elif how == "close":
        user.act(lambda: with_modifier(ALT_MASK, F4))
    elif how == "double click":
        item = wait_for("%r in the list of the dialog %r" % (path, title), lambda: file_in_list(dialog, path))
        if item is None:
            return
        user.act(lambda: double_click(item))
    else:
        type_text(path)
        user.act(lambda: alt(how))
    user.focus_is(button, "after the dialog %r closed by %s," % (title, how))
    user.hears(button, what="as the focus came back from the dialog %r" % title)


def box(user, button, *texts, close=RETURN):
    """Clicks `button` with Space; the box that comes up must be read with each of `texts`,
    and once closed, the focus must be back on the button."""
    user.tab_to(button)
    user.act(lambda: press(SPACE))
    found = user.dialog("the box after %r" % button)
    if found is not None:
        user.hears(*texts, what="of the box after %r" % button)
    user.act(lambda: press(close))
    user.focus_is(button, "after the box of %r closed," % button)
    user.hears(button, what="as the focus came back from the box")


def main():
    program = os.path.abspath(sys.argv[1])
    with_orca = "--orca" in sys.argv[2:]
    if with_orca and not (shutil.which("orca") and shutil.which("speech-dispatcher")):
        print("screen_reader_test: needs orca and speech-dispatcher", file=sys.stderr)
        return 1 if os.environ.get("CI") else 77
    folder = tempfile.mkdtemp(prefix="flashwright-reader-")
    multi = os.path.join(folder, "multi.bin")
    multi_firmware(multi, [(100, 200), (1000, 300)])
    write(os.path.join(folder, "fw.bin"), bytes(32768) + bytes(4) + bytes(range(256)) * 4 + bytes(524288 - 32772 - 1024))
    write(os.path.join(folder, "game.gxb"), bytes(range(256)) * 8)
    write(os.path.join(folder, "custom.bin"), bytes([0x5A]) * 32768)
    write(os.path.join(folder, "spare.bin"), bytes([0xA5]) * 32768)
    os.mkdir(os.path.join(folder, "out"))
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
    orca = Orca(folder) if with_orca else None
    window = None
    try:
        if orca is not None:
            orca.start()
        since = orca.mark() if orca else 0
        window = subprocess.Popen([program, multi], cwd=folder, env=environment)
        application = wait_for("the program on the accessibility bus", lambda: program_named("Flashwright"))
        if application is None:
            return 1
        user = User(application, orca)
        bios_names = ["Original v1.5.7 bios", "Bios v1.5.7 with Tolvane bios monitor 0.4",
                      "European fw's (first release) bios", "European fw's (gp32 blu's fw) bios", "Custom bios file"]
        user.since = since
        frame = wait_for("its window", lambda: controls(application, pyatspi.ROLE_FRAME))[0]
        check(frame.name == "Flashwright 2", "the window is read as %s" % said(frame))
        user.focus_is("Original v1.5.7 bios", "at start")
        user.hears("Flashwright 2 frame", "Original v1.5.7 bios", what="at start")

        # Each panel is a named grouping, and the bios choice one inside the linker's.
        panels = [child.name for child in frame if role_of(child) == pyatspi.ROLE_PANEL]
        check(panels == ["FW Splitter", "Multi-Firmware Extractor", "FW Linker"], "the panels are read as %s" % panels)
        choice = [node for node in controls(application, pyatspi.ROLE_PANEL) if node.name == "Bios to use"]
        check(len(choice) == 1 and choice[0].parent.name == "FW Linker" and
              [child.name for child in choice[0] if role_of(child) == pyatspi.ROLE_RADIO_BUTTON] == bios_names,
              "the bios choice is read as %s" % ([said(child) for child in choice[0]] if choice else "missing"))

        fields = sorted(node.name for node in controls(application, pyatspi.ROLE_TEXT))
        check(fields == sorted(["Custom bios file", "Firmware (gxb max size : 491516 bytes)", "Multi firmware to open",
                                "Firmware to split (.bin)", "Destination bios file (.bin)",
                                "Destination firmware file (.gxb)"]), "the fields are read as %s" % fields)
        bios = [node.name for node in controls(application, pyatspi.ROLE_RADIO_BUTTON)]
        check(bios == bios_names, "the bios buttons are read as %s" % bios)
        check("Custom bios file" in bios, "no bios button is read as the custom bios file: %s" % bios)
        buttons = [node.name for node in controls(application, pyatspi.ROLE_PUSH_BUTTON)]
        browse_buttons = [name for name in buttons if name.startswith(("Open", "Explore"))]
        check(len(browse_buttons) == 6 and len(set(browse_buttons)) == 6,
              "the browse buttons are read as %s" % browse_buttons)
        counts = [node.name for node in controls(application, pyatspi.ROLE_LABEL) if "detected:" in node.name]
        check(counts == ["Number of firmwares detected: 2"], "the count is read as %s" % counts)

        # Round the window by Tab: every stop in its order, each said as it takes the focus,
        # a path field at its first visit too.
        walk = ["Custom bios file", "Open: Custom bios file", "Firmware (gxb max size : 491516 bytes)",
                "Open: Gxb file to link", "Firmware to split (.bin)", "Destination bios file (.bin)",
                "Destination firmware file (.gxb)", "Split firmware", "Make firmware", "Open: Firmware to split",
                "Explore: Destination bios file", "Explore: Destination firmware file",
                "Open: Multi firmware to open", "Multi firmware to open", "Refresh", "Extract firmwares",
                "Original v1.5.7 bios"]
        # A browse button says which field's file it chooses, and the focus that goes into a
        # panel says which panel.
        described = {"Open: Firmware to split": "Chooses the file for the field “Firmware to split (.bin)”.",
                     "Explore: Destination bios file":
                         "Chooses where to write the file of the field “Destination bios file (.bin)”.",
                     "Firmware to split (.bin)": "FW Splitter panel",
                     "Open: Multi firmware to open": "Multi-Firmware Extractor panel",
                     "Original v1.5.7 bios": "FW Linker panel"}
        for name in walk:
            user.act(lambda: press(TAB))
            if not user.focus_is(name, "after Tab"):
                break
            user.hears(name, *([described[name]] if name in described else []), what="as Tab brought the focus to it")
        user.act(lambda: press(BACKTAB))
        user.focus_is("Extract firmwares", "after Shift+Tab")
        user.hears("Extract firmwares", what="after Shift+Tab")

        # FW Splitter: the image by a path typed and Enter, the bios file's dialog cancelled by
        # Esc and then answered the same way, the gxb's by its own button; then the split.
        browse(user, "Open: Firmware to split", "Firmware to split", "enter", "fw.bin")
        check(text_of(application, "Firmware to split (.bin)") == os.path.join(folder, "fw.bin"),
              "the image field holds %r" % text_of(application, "Firmware to split (.bin)"))
        browse(user, "Explore: Destination bios file", "Destination bios file", "escape")
        browse(user, "Explore: Destination bios file", "Destination bios file", "enter", "out/bios.bin")
        browse(user, "Explore: Destination firmware file", "Destination firmware file", "s", "out/fw.gxb")
        box(user, "Split firmware", "Done")
        # A bios file in a folder that is not there: the error box is told as an error.
        user.tab_to("Destination bios file (.bin)")
        select_all()
        user.act(lambda: type_text("nowhere/bios.bin"))
        box(user, "Split firmware", "Error", "nowhere")
        check(size_of(os.path.join(folder, "out", "bios.bin")) == 32768 and
              size_of(os.path.join(folder, "out", "fw.gxb")) == 1024,
              "the split wrote %s and %s bytes" % (size_of(os.path.join(folder, "out", "bios.bin")),
                                                   size_of(os.path.join(folder, "out", "fw.gxb"))))

        # Multi-Firmware Extractor: the file chosen again says its count; Refresh says a new
        # count where the focus stays, and why a file cannot be read; then the extraction,
        # one block confirmed by Enter, one skipped by Esc, one by the dialog's own button.
        browse(user, "Open: Multi firmware to open", "Multi firmware to open", "enter", "multi.bin")
        user.hears("Number of firmwares detected: 2", what="of the count after the file was chosen")
        user.tab_to("Refresh")
        multi_firmware(multi, [(100, 200), (1000, 300), (2000, 400)])
        user.act(lambda: press(SPACE))
        user.hears("Number of firmwares detected: 3", what="when Refresh counted anew")
        refresh = focused(application)
        check(refresh is not None and refresh.description == "Number of firmwares detected: 3",
              "Refresh says %r" % (refresh.description if refresh else None))
        user.focus_is("Refresh", "after Refresh")
        # A path in a field is read whole as the focus comes to it, selected.
        user.tab_to("Multi firmware to open")
        user.hears(multi + " selected", what="as the focus came to the filled field")
        select_all()
        user.act(lambda: type_text("missing.bin"))
        user.tab_to("Refresh")
        user.act(lambda: press(SPACE))
        user.hears("Number of firmwares detected: 0", "The file cannot be read.",
                   what="when Refresh counted a file that is not there")
        user.tab_to("Multi firmware to open")
        select_all()
        user.act(lambda: type_text("multi.bin"))
        user.tab_to("Extract firmwares")
        user.act(lambda: press(SPACE))
        # Each question proposes the folder of the answer before it.
        for how, name in (("enter", "out/one.gxb"), ("escape", None), ("s", "three.gxb")):
            question = user.dialog("the question for a block")
            if question is None:
                break
            if name == "out/one.gxb":
                # The count the extraction made, which changed from 0, is said with its first question.
                check(question.description == "Number of firmwares detected: 3",
                      "the first question for a block says %r" % question.description)
                user.hears("Save firmware 1 of 3", "Number of firmwares detected: 3",
                           what="when Extract firmwares counted and asked for the first block")
            user.name_field_of_dialog("the question for a block")
            select_all()
            if how == "enter":
                user.type_path_and_enter(name)
            elif how == "escape":
                press(ESCAPE)
            else:
                type_text(name)
                alt(how)
            time.sleep(0.3)
        if user.dialog("the box after the extraction") is not None:
            user.hears("Done", "one.gxb", "three.gxb", what="of the box after the extraction")
        user.act(lambda: press(RETURN))
        user.focus_is("Extract firmwares", "after the extraction")
        user.hears("Extract firmwares", what="as the focus came back after the extraction")
        check(size_of(os.path.join(folder, "out", "one.gxb")) == 200 and
              size_of(os.path.join(folder, "out", "three.gxb")) == 400,
              "the extraction wrote %s and %s bytes" % (size_of(os.path.join(folder, "out", "one.gxb")),
                                                       size_of(os.path.join(folder, "out", "three.gxb"))))

        # FW Linker: a bios file typed beside the last bios button, which typing leaves
        # unchecked, and Make firmware says so whole; the last button checked by the arrow
        # keys; the gxb by its dialog; then the image, its save dialog answered by Enter.
        user.tab_to("Custom bios file")
        user.act(lambda: type_text("custom.bin"))
        user.tab_to("Firmware (gxb max size : 491516 bytes)")
        user.act(lambda: type_text("game.gxb"))
        # The warning is said whole, so that a user who cannot see the buttons learns which to check.
        box(user, "Make firmware", "Warning", "The bios choice and the custom bios file disagree",
            "A bios file is named beside the last bios button, but a built-in bios is checked. Check the last "
            "button to use that file; to use the built-in bios, empty the field, then check that bios again.",
            close=ESCAPE)
        user.tab_to("Original v1.5.7 bios")
        for _ in range(4):
            user.act(lambda: press(DOWN))
            time.sleep(0.2)
        user.focus_is("Custom bios file", "after the arrow keys in the bios buttons")
        user.hears("Custom bios file", what="as the last bios button was checked")
        check(focused(application).getState().contains(pyatspi.STATE_CHECKED),
              "the last bios button is not checked by the arrow keys")
        # The custom bios file's own dialog: closed by the window manager's close, then a file
        # chosen from its list by the keyboard, then another by a double click; each puts its
        # whole path in the field.
        browse(user, "Open: Custom bios file", "Custom bios file", "close")
        for how, name in (("list", "spare.bin"), ("double click", "custom.bin")):
            browse(user, "Open: Custom bios file", "Custom bios file", how, name)
            check(text_of(application, "Custom bios file") == os.path.join(folder, name),
                  "after the %s the custom bios field holds %r" % (how, text_of(application, "Custom bios file")))
        browse(user, "Open: Gxb file to link", "Gxb file to link", "o", "game.gxb")
        user.tab_to("Make firmware")
        user.act(lambda: press(SPACE))
        if user.dialog("the dialog of the image to write") is not None:
            user.hears("Firmware image to write", what="when the image's save dialog opened")
            user.name_field_of_dialog("the image's save dialog")
            user.type_path_and_enter("out/linked.bin")
        if user.dialog("the box after Make firmware") is not None:
            user.hears("Done", what="of the box after Make firmware")
        user.act(lambda: press(ESCAPE))
        user.focus_is("Make firmware", "after the link")
        user.hears("Make firmware", what="as the focus came back after the link")
        check(size_of(os.path.join(folder, "out", "linked.bin")) == 524288,
              "the link wrote %s bytes" % size_of(os.path.join(folder, "out", "linked.bin")))
        with open(os.path.join(folder, "out", "linked.bin"), "rb") as image:
            check(image.read(32768) == bytes([0x5A]) * 32768, "the link did not take the custom bios file")
    finally:
        if window is not None:
            window.terminate()
            window.wait(10)
        if orca is not None:
            orca.stop()
            if os.environ.get("FLASHWRIGHT_KEEP_ORCA_LOG"):
                shutil.copy(orca.log, os.environ["FLASHWRIGHT_KEEP_ORCA_LOG"])
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
