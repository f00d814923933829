# The Debian packages every step needs, in one place, and what installs them. Sourced by
# the other scripts: each asks for the groups its step uses, so a script run alone on a
# fresh machine installs what it needs; `.ci/run` asks for every group CI uses at once, so it
# refreshes the package lists once at most.

# Building the program and its tests; Qt Linguist's tools compile the window's catalogues,
# GNU gettext's the core's (and check both against the sources) and translate the desktop
# entry and the AppStream metadata (whose rules come with appstream), po4a the manual pages,
# and Qt's own catalogues go beside the Windows window; fontconfig tells the window which face
# draws the letters of the language it speaks.
FLASHWRIGHT_PACKAGES=(cmake ninja-build ccache g++ libgtest-dev libgmock-dev libbenchmark-dev
                      libcli11-dev nlohmann-json3-dev libssl-dev zlib1g-dev gettext po4a
                      desktop-file-utils appstream xvfb xauth
                      qt6-base-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libxcb1-dev libfontconfig-dev
                      fonts-dejavu-core fonts-dejavu-extra)
# What only the tests need: the GP32 emulator the images are booted in, the ARM assembler
# for the test program and the stand-ins' boot loader, a window manager (with xprop to
# see it ready) that frames the window as a desktop does, the accessibility bus with the
# library a screen reader reads the window through, a screen reader, Orca, with the speech
# server it speaks through, the library that reads the catalogues for their tests, and a face
# for the letters of Korean and Japanese (and of the wide pseudo-language), which the window's
# own faces lack: the window's Debian package recommends it.
FLASHWRIGHT_TEST_PACKAGES=(mame binutils-arm-none-eabi openbox x11-utils
                           dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher python3-polib
                           fonts-noto-cjk)
# The Windows build: the cross compiler, zlib built for Windows, GoogleTest's sources, apt's
# source tools for Qt's source, Wine to run the tests with fonts for the window (Wine enters
# the system's faces into its prefix's font table at each start: Noto Sans CJK for Japanese and
# Korean, Nanum for Korean), a window manager beside it (and xwininfo to see it), zip, wrestool
# to read the programs' resources, and NSIS to make the installer.
FLASHWRIGHT_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64 libz-mingw-w64-dev googletest dpkg-dev wine wine64
                              fonts-wine fonts-nanum fonts-noto-cjk openbox x11-utils zip unzip icoutils nsis)
# The checks beside the tests: clang with its sanitizer and libFuzzer runtimes, clang-tidy,
# clang-format (which scripts/format.sh runs), the tools that build and judge the Debian
# packages, and glibc's locale sources, for the tests on a desktop in another language.
FLASHWRIGHT_CHECK_PACKAGES=(clang libclang-rt-14-dev clang-tidy clang-format-14 dpkg-dev file lintian locales)
# Looking at the window (scripts/screenshot.sh: xdotool clicks and types for the Done box, whose
# "Run in emulator" shows where MAME is; a face for Korean and Japanese) and drawing its icons
# (scripts/render_icons.sh).
FLASHWRIGHT_LOOK_PACKAGES=(x11-apps imagemagick openbox x11-utils xdotool mame librsvg2-bin fonts-noto-cjk)

# install_missing_packages [GROUP...]: the build's packages and those of each group named
# (test, windows, check, look) that are not installed yet, with one refresh of the
# package lists when any is missing and none when nothing is.
install_missing_packages() {
  local wanted=("${FLASHWRIGHT_PACKAGES[@]}") group
  for group in "$@"; do
    case $group in
      test) wanted+=("${FLASHWRIGHT_TEST_PACKAGES[@]}") ;;
      windows) wanted+=("${FLASHWRIGHT_WINDOWS_PACKAGES[@]}") ;;
      check) wanted+=("${FLASHWRIGHT_CHECK_PACKAGES[@]}") ;;
      look) wanted+=("${FLASHWRIGHT_LOOK_PACKAGES[@]}") ;;
      *) echo "install_missing_packages: no group '$group'" >&2; return 2 ;;
    esac
  done
  local missing=() package
  for package in "${wanted[@]}"; do
    [[ " ${missing[*]} " == *" $package "* ]] && continue
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  apt_get update
  apt_get install -y --no-install-recommends "${missing[@]}"
}

# apt_get ARGUMENTS...: apt-get (through sudo when not root), which waits, saying so, while
# another package manager (an unattended upgrade, a software centre) holds its lock: apt itself
# for the dpkg lock (DPkg::Lock::Timeout), this function for the package lists' lock, which
# apt-get update does not wait for.
FLASHWRIGHT_LOCK_WAIT=${FLASHWRIGHT_LOCK_WAIT:-600}
apt_get() {
  local sudo="" said="" waited=0 errors status
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  errors=$(mktemp)
  while :; do
    # Its errors are shown as they come and kept to be read.
    { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout="$FLASHWRIGHT_LOCK_WAIT" "$@" 2>&1 >&3 |
        tee "$errors" >&2
      status=${PIPESTATUS[0]}; } 3>&1 || true
    if [ "$status" -eq 0 ] || ! grep -q 'Could not get lock' "$errors" || [ "$waited" -ge "$FLASHWRIGHT_LOCK_WAIT" ]; then
      rm -f "$errors"
      return "$status"
    fi
    if [ -z "$said" ]; then
      echo "Another package manager holds apt's lock; waiting up to $FLASHWRIGHT_LOCK_WAIT seconds for it to finish..." >&2
      said=1
    fi
    sleep 5
    waited=$((waited + 5))
  done
}
