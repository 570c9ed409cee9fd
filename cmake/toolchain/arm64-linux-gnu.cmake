# Cross build for arm64 Debian: Debian's cross compiler (crossbuild-essential-arm64), the
# arm64 sysroot of scripts/arm64-sysroot, Qt's host tools from this machine, and qemu
# user-mode emulation to run what the build makes (the meal pictures tool, the tests).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

if(DEFINED ENV{DIVA_ARM64_SYSROOT})
  set(DIVA_ARM64_SYSROOT $ENV{DIVA_ARM64_SYSROOT})
else()
  set(DIVA_ARM64_SYSROOT /opt/plumleaf-diva/arm64-sysroot)
endif()
if(NOT EXISTS ${DIVA_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu)
  message(FATAL_ERROR "No arm64 sysroot in ${DIVA_ARM64_SYSROOT}: run scripts/deps.")
endif()

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_SYSROOT ${DIVA_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# moc, rcc and the other Qt tools run on the build machine.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

set(ENV{PKG_CONFIG_DIR} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${DIVA_ARM64_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    "${DIVA_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${DIVA_ARM64_SYSROOT}/usr/share/pkgconfig")

# arm64 programs run under qemu, with the sysroot's loader, libraries and Qt plugins.
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-aarch64-static -L ${DIVA_ARM64_SYSROOT}
    -E QT_PLUGIN_PATH=${DIVA_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/qt6/plugins)
