#!/usr/bin/python3
"""Runs Debian's Orca as /usr/bin/orca does, with three differences for a test:

    run_orca.py ORCA-ARGUMENTS...

Orca refuses to start while another Orca of the same user runs anywhere on the machine (its
launcher looks with pgrep), and takes the process name "orca"; tests on a shared machine run
side by side, each in a D-Bus session of its own, so neither is done here. And its debug log
is written line by line, so that a test reads each line as soon as Orca has written it.
"""
import builtins
import importlib.machinery
import sys
import types

# The launcher is a script without a .py name, so it is loaded by its path into a module of
# its own rather than imported.
loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher = types.ModuleType(loader.name)
launcher.__file__ = loader.path
launcher.__loader__ = loader
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: False
# The launcher opens its debug file with open(); line buffering is all that changes.
launcher.open = lambda path, mode="r", *rest, **options: builtins.open(path, mode, 1, *rest, **options)
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(launcher.main())
