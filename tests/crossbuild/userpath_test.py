#!/usr/bin/env python3
"""The installer's PATH editor under Wine, on the user's PATH as the registry holds it.

For each case a PATH is put in HKCU\\Environment as bytes (reg import), the folder is added
and removed again with userpath.exe, and the value is read back as bytes (reg export): the
folder goes in once, at the end, at any length; the value keeps its type and every other
byte; removing it gives the value back as it was; a value that cannot take the folder is
left alone; and programs with a window hear that the environment changed.

Usage: userpath_test.py USERPATH.EXE INSTALLER_PROBE.EXE (WINEPREFIX set, DISPLAY for the word).
"""
import os
import subprocess
import sys
import tempfile
import time

USERPATH, PROBE = (os.path.realpath(argument) for argument in sys.argv[1:3])
FOLDER = "C:\\users\\someone\\AppData\\Local\\Programs\\Flashwright\\bin"
EXPAND, TEXT, NUMBER = "hex(2)", "hex(1)", "dword"
WORK = tempfile.mkdtemp()
failures = []


def wine(*arguments):
    return subprocess.run(["wine", *arguments], capture_output=True).returncode


def windows_path(path):
    return subprocess.run(["winepath", "-w", path], capture_output=True, text=True).stdout.strip()


def put(value):
    """Sets Path to VALUE, (kind, data bytes), or takes it away for None."""
    if value is None:
        line = '"Path"=-'
    elif value[0] == NUMBER:
        line = '"Path"=dword:%08x' % value[1]
    else:
        line = '"Path"=%s:%s' % (value[0], ",".join("%02x" % b for b in value[1]))
    reg = os.path.join(WORK, "put.reg")
    text = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Environment]\r\n%s\r\n" % line
    with open(reg, "wb") as file:
        file.write(b"\xff\xfe" + text.encode("utf-16-le"))
    if wine("reg", "import", windows_path(reg)) != 0:
        raise SystemExit("reg import failed for " + line[:80])


def get():
    """Path as (kind, data bytes), or None when there is none."""
    reg = os.path.join(WORK, "get.reg")
    if wine("reg", "export", "HKCU\\Environment", windows_path(reg), "/y") != 0:
        raise SystemExit("reg export failed")
    text = open(reg, "rb").read().decode("utf-16").replace("\\\r\n  ", "")
    for line in text.split("\r\n"):
        if not line.lower().startswith('"path"='):
            continue
        data = line[len('"path"='):]
        if data.startswith("dword:"):
            return (NUMBER, int(data[6:], 16))
        if data.startswith('"'):
            return (TEXT, data[1:-1].replace('\\"', '"').replace("\\\\", "\\").encode("utf-16-le") + b"\0\0")
        kind, _, values = data.partition(":")
        return (kind, bytes(int(b, 16) for b in values.split(",") if b))
    return None


def text(kind, string):
    return (kind, string.encode("utf-16-le") + b"\0\0")


def entries(length, kind):
    """A PATH of LENGTH characters, its entries alike in form to a real one's."""
    forms = ("C:\\Tools\\tool-%04d", "%%USERPROFILE%%\\bin\\tool-%04d", "%%LOCALAPPDATA%%\\Programs\\app-%04d\\bin",
             "D:\\Program Files\\Suite %04d\\bin")
    path = ";".join(forms[i % len(forms)] % i for i in range(length // 10 + 1))[:length]
    return text(kind, path[:-1] + "x" if path.endswith(";") else path)


def say(name, got, wanted):
    if got != wanted:
        show = lambda value: value if value is None or value[0] == NUMBER else (value[0], len(value[1]) // 2,
                                                                                 value[1][:60], value[1][-60:])
        failures.append("%s: %s, wanted %s" % (name, show(got), show(wanted)))


def case(name, before, added, removed=None, add_code=0, remove_code=0, remove_options=()):
    """Puts BEFORE, adds the folder (ADDED after it), removes it again (REMOVED, or BEFORE)."""
    put(before)
    code = wine(USERPATH, "add", FOLDER)
    if code != add_code:
        failures.append("%s: add exited %d, not %d" % (name, code, add_code))
    say(name + ", added", get(), added)
    code = wine(USERPATH, "remove", FOLDER, *remove_options)
    if code != remove_code:
        failures.append("%s: remove exited %d, not %d" % (name, code, remove_code))
    say(name + ", removed", get(), before if removed is None else removed)


def heard(action, *arguments):
    """Whether a program with a window hears of the change that ACTION makes."""
    ready = os.path.join(WORK, "ready")
    if os.path.exists(ready):
        os.remove(ready)
    listener = subprocess.Popen(["wine", PROBE, "listen", windows_path(ready), "60"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    # A loaded machine may take its time to start a program under Wine: the change is made
    # once the listener's window is there, never before.
    for _ in range(1200):
        if os.path.exists(ready) or listener.poll() is not None:
            break
        time.sleep(0.05)
    if not os.path.exists(ready):
        listener.kill()
        raise SystemExit("userpath_test: the listener made no window within a minute")
    wine(USERPATH, action, FOLDER, *arguments)
    return listener.wait() == 0


saved = get()
try:
    case("no PATH", None, text(EXPAND, FOLDER), add_code=4, remove_options=("--drop-empty",))
    case("an empty PATH", text(EXPAND, ""), text(EXPAND, FOLDER))
    for length, kind in ((1023, TEXT), (1024, EXPAND), (4000, EXPAND), (32000, TEXT)):
        before = entries(length, kind)
        case("%d characters" % length, before, text(kind, before[1][:-2].decode("utf-16-le") + ";" + FOLDER))
    case("a trailing ';'", text(EXPAND, "C:\\Tools;%USERPROFILE%\\bin;"),
         text(EXPAND, "C:\\Tools;%USERPROFILE%\\bin;" + FOLDER + ";"))
    case("empty entries", text(TEXT, "C:\\Tools;;C:\\More"), text(TEXT, "C:\\Tools;;C:\\More;" + FOLDER))
    # The folder named another way is there already: nothing is added, and removing takes it.
    for form in (FOLDER.upper(), FOLDER + "\\", '"' + FOLDER + '"'):
        case("named as " + form, text(EXPAND, "C:\\Tools;" + form), text(EXPAND, "C:\\Tools;" + form),
             text(EXPAND, "C:\\Tools"))
    case("named twice", text(EXPAND, FOLDER + ";C:\\Tools;" + FOLDER + ";C:\\More"),
         text(EXPAND, FOLDER + ";C:\\Tools;" + FOLDER + ";C:\\More"), text(EXPAND, "C:\\Tools;C:\\More"))
    # Windows holds 32,767 characters a variable, its null included: a PATH that would be
    # longer, or one that is no text, is left as it is.
    full = entries(32766 - len(FOLDER), EXPAND)
    case("too long by one", full, full, add_code=1)
    case("not text", (NUMBER, 7), (NUMBER, 7), add_code=1, remove_code=1)

    put(text(EXPAND, "C:\\Tools"))
    if not heard("add"):
        failures.append("no window heard that adding changed the environment")
    if not heard("remove"):
        failures.append("no window heard that removing changed the environment")
finally:
    put(saved)

for failure in failures:
    print("userpath_test: " + failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("userpath_test: every PATH kept whole, at every length")
