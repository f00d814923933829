# Installs the Debian packages that building and testing need, when any is missing.
# Sourced by the other scripts.
FLASHWRIGHT_PACKAGES=(cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev
                      libcli11-dev nlohmann-json3-dev libssl-dev zlib1g-dev
                      desktop-file-utils appstream xvfb xauth
                      qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core fonts-dejavu-extra)
# What only the tests need: the GP32 emulator the images are booted in, the ARM assembler
# for the test program and the stand-ins' boot loader, and a window manager (with xprop to
# see it ready) that frames the window as a desktop does.
FLASHWRIGHT_TEST_PACKAGES=(mame binutils-arm-none-eabi openbox x11-utils)
# What the Windows build needs: the cross compiler, zlib built for Windows, GoogleTest's
# sources, Wine to run the tests, and zip.
FLASHWRIGHT_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64 libz-mingw-w64-dev googletest wine wine64 zip unzip)

install_missing_packages() {
  local missing=()
  for package in "${FLASHWRIGHT_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
