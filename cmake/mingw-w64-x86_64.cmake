# Cross-builds for 64-bit Windows on Debian with mingw-w64 (g++-mingw-w64-x86-64, its POSIX
# threads flavour, which std::thread and the C++ runtime need). Programs are run by Wine.
# Which programs link the C++ runtime in and which load it as a DLL, beside Qt's, is each
# program's own choice (src/cli, src/window, tests). Qt for Windows is built with this file
# too (scripts/qt-windows.sh), which hashes its lines into the name of the cached Qt.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The one difference between the two builds: the program finds the header-only libraries
# (CLI11, nlohmann-json) where Debian keeps them, while Qt's build gives ONLY, so that it takes
# no package of the host's for one of Windows.
if(NOT DEFINED CMAKE_FIND_ROOT_PATH_MODE_PACKAGE)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
endif()
# zlib is linked in, as everything else is.
set(ZLIB_USE_STATIC_LIBS ON)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR wine)
endif()
