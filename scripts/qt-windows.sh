#!/usr/bin/env bash
# Builds Qt's qtbase for 64-bit Windows with mingw-w64, from Debian's own qt6-base source
# package (the same version as the Linux Qt, whose tools it uses), once per machine: it is
# installed into a cache outside the clone, named by Qt's version and a hash of the options,
# and a later run that finds it there builds nothing. Prints the folder Qt is in, and nothing
# else, on standard output; progress goes to standard error.
#   bash scripts/qt-windows.sh            # the folder, built first if it is not cached yet
# FLASHWRIGHT_CACHE moves the cache (default: ~/.cache/flashwright).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages windows >&2

# The host's Qt runs moc, rcc and uic for the Windows build, so both must be one version.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
cache=${FLASHWRIGHT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flashwright}

# A shared Qt (DLLs, replaceable as LGPL-3 asks) with only what the window and its tests use.
# Debian's source leaves out the tablet headers; the Windows platform plugin needs OpenGL, which
# Qt then loads from Windows at run time.
# The toolchain is the program's own; what it does, not its comments, names the cached Qt.
toolchain=cmake/mingw-w64-x86_64.cmake
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY
         -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
         -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
         -DINPUT_opengl=dynamic -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF
         -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
         -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_system_zlib=OFF)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
key=$( { grep -v -e '^ *#' -e '^ *$' "$toolchain"; printf '%s\n' "${options[@]}" "$compiler"; } | sha256sum | cut -c1-12)
prefix="$cache/qt-$version-windows-x64-$key"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

start=$(date +%s)
mkdir -p "$cache"
work=$(mktemp -d "$cache/qt-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "Building Qt $version for Windows once, into $prefix (about 40 minutes on two cores)" >&2

# The source comes through apt with a source list and package lists of its own, so the
# system's configuration is left as it is; apt checks the signed index the files are named in.
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=${FLASHWRIGHT_DEBIAN_MIRROR:-http://deb.debian.org/debian}
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" \
  > "$work/apt/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/parts"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
             -o APT::Sandbox::User=root -q)
apt-get "${apt_options[@]}" update >&2
(cd "$work" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$version" >&2)
dpkg-source -x "$work"/qt6-base_*.dsc "$work/source" >&2

cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" > "$work/configure.log" 2>&1 \
  || { tail -n 60 "$work/configure.log" >&2; exit 1; }

# Ninja's own lines would be a thousand; one line per tenth of the build says how far it is.
export NINJA_STATUS="[%f/%t] "
shown=0
while IFS= read -r line; do
  printf '%s\n' "$line" >> "$work/build.log"
  if [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
    tenth=$(( BASH_REMATCH[1] * 10 / BASH_REMATCH[2] ))
    if [ "$tenth" -gt "$shown" ]; then
      shown=$tenth
      echo "Qt: $(( tenth * 10 ))% (${BASH_REMATCH[1]} of ${BASH_REMATCH[2]} steps, $(( $(date +%s) - start )) s)" >&2
    fi
  fi
done < <(cmake --build "$work/build" -j"$(nproc)" 2>&1; echo "exit $?")
[ "$(tail -n 1 "$work/build.log")" = "exit 0" ] || { tail -n 60 "$work/build.log" >&2; exit 1; }

rm -rf "$prefix"
cmake --install "$work/build" > "$work/install.log" 2>&1 || { tail -n 30 "$work/install.log" >&2; exit 1; }
# Where the window's zip says Qt's source comes from.
cp "$work"/qt6-base_*.dsc "$prefix/"
cp -r "$work/source/LICENSES" "$prefix/LICENSES"
touch "$prefix/.complete"
echo "Qt for Windows built in $(( $(date +%s) - start )) s: $prefix" >&2
echo "$prefix"
