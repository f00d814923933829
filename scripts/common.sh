# What the scripts share: the package lists (packages.sh), and configuring, building and
# testing through the CMake presets (CMakePresets.json), which a developer can call alike:
#   cmake --preset sanitize && cmake --build --preset sanitize && ctest --preset sanitize
# Sourced by the other scripts from the project's folder.
source scripts/packages.sh
jobs=$(nproc)

# export_source_date: SOURCE_DATE_EPOCH, the time that every file made carries instead of the
# build's, is the last commit's unless it is given, so that the same sources give the same bytes.
export_source_date() {
  SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2> /dev/null || date +%s)}
  export SOURCE_DATE_EPOCH
}

# The build folder of a preset: build/ for "default", build-PRESET/ for the others.
preset_folder() { if [ "$1" = default ]; then echo build; else echo "build-$1"; fi; }

# The generator a configure preset of CMakePresets.json names.
preset_generator() {
  awk -F'"' -v preset="$1" '$2 == "name" { found = $4 == preset } found && $2 == "generator" { print $4; exit }' \
    CMakePresets.json
}

# configure PRESET [CMAKE-ARGUMENTS...]. A folder an earlier build made with another
# generator is configured afresh rather than refused.
configure() {
  local preset=$1 folder generator
  shift
  folder=$(preset_folder "$preset")
  generator=$(preset_generator "$preset")
  if [ -f "$folder/CMakeCache.txt" ] && ! grep -qxF "CMAKE_GENERATOR:INTERNAL=$generator" "$folder/CMakeCache.txt"; then
    rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
  fi
  cmake --preset "$preset" --log-level=WARNING "$@" > /dev/null
}

# build PRESET [TARGET...]: every target, or those named, on every core.
build() {
  local preset=$1
  shift
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake --build "$(preset_folder "$preset")" -j"$jobs" "${targets[@]}"
}

# run_tests PRESET [CTEST-ARGUMENTS...]: the preset's tests, on every core. With
# FLASHWRIGHT_TEST_LOCALE (fr_FR.UTF-8), on a desktop of that locale, the build's own locale
# made in the build folder where the system has none, so that glibc's programs (the compiler
# the floors test runs, Wine) speak it too; every test sets the language it reads, so they
# pass in any. Only the tests: ccache counts the locale in, and would build everything anew.
run_tests() {
  local preset=$1 locale=${FLASHWRIGHT_TEST_LOCALE:-} folder
  shift
  if [ -z "$locale" ]; then
    ctest --preset "$preset" -j"$jobs" "$@"
    return
  fi
  folder=$PWD/$(preset_folder "$preset")/locale
  if [[ $locale == *.* ]] && [ ! -d "$folder/$locale" ]; then
    mkdir -p "$folder"
    localedef -i "${locale%%.*}" -f "${locale#*.}" "$folder/$locale" || [ -d "$folder/$locale" ]
  fi
  echo "The tests on a desktop in $locale${LANGUAGE:+, LANGUAGE=$LANGUAGE}"
  env -u LC_ALL -u LC_MESSAGES LANG="$locale" LOCPATH="$folder" ctest --preset "$preset" -j"$jobs" "$@"
}

source scripts/virtual_display.sh

# write_checksums: dist/SHA256SUMS, made afresh, for every file dist/ holds, in the form
# `sha256sum -c` reads; each step that adds files to dist/ calls it last.
write_checksums() {
  (cd dist && find . -maxdepth 1 -type f ! -name 'SHA256SUMS*' -printf '%f\n' | LC_ALL=C sort |
     xargs -r sha256sum > SHA256SUMS.new && mv SHA256SUMS.new SHA256SUMS)
}
