# Two Debian packages: flashwright-cli (no Qt, for machines without a desktop) and
# flashwright (the window). Dependencies come from dpkg-shlibdeps.
foreach(component IN ITEMS cli window)
  if(component STREQUAL "cli")
    set(package flashwright-cli)
  else()
    set(package flashwright)
  endif()
  if(component STREQUAL "window" AND NOT FLASHWRIGHT_BUILD_WINDOW)
    continue()
  endif()
  # Debian wants a copyright file and a compressed changelog in each package's doc folder
  # (a native package: its version has no Debian revision).
  set(changelog "${CMAKE_CURRENT_BINARY_DIR}/packaging/${package}/changelog.gz")
  add_custom_command(OUTPUT "${changelog}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/packaging/${package}"
    COMMAND gzip -9n -c "${PROJECT_SOURCE_DIR}/packaging/changelog" > "${changelog}"
    DEPENDS "${PROJECT_SOURCE_DIR}/packaging/changelog" VERBATIM)
  add_custom_target(changelog_${component} ALL DEPENDS "${changelog}")
  install(FILES "${changelog}" "${PROJECT_SOURCE_DIR}/packaging/copyright"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${package}" COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME flashwright)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Flashwright developers")
set(CPACK_PACKAGE_CONTACT "The Flashwright developers <team@flashwright.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(FLASHWRIGHT_BUILD_WINDOW)
  list(APPEND CPACK_COMPONENTS_ALL window)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_CLI_PACKAGE_NAME flashwright-cli)
# `flashwright-cli emulate` runs an image in MAME's gp32 machine when MAME is there.
set(CPACK_DEBIAN_CLI_PACKAGE_SUGGESTS mame)
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME flashwright)
# Qt's own words (its dialogs' buttons) in the user's language, beside the window's catalogues,
# and a face for the letters of Korean and Japanese (Hangul, kana, Han), which DejaVu lacks.
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_COMPONENT_CLI_DESCRIPTION "prepare GP32 firmware from the command line
flashwright-cli splits a GP32 firmware image into its bios and its gxb
executable, links a gxb and a bios into an image, lists and extracts the
firmwares of a multi-firmware file, and tells what a file is and whether
an image suits a device.
It prints plain text for people and JSON for scripts, and needs no display.")
set(CPACK_COMPONENT_WINDOW_DESCRIPTION "prepare GP32 firmware in a window
Flashwright splits a GP32 firmware image into its bios and its gxb
executable, links a gxb and a bios into an image, and extracts the
firmwares of a multi-firmware file, from one window with three panels.")
set(CPACK_DEBIAN_WINDOW_PACKAGE_SECTION x11)
include(CPack)
