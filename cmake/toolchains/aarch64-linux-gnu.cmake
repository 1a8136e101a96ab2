# Cross build for 64-bit ARM Linux with Debian's cross compiler and the :arm64 libraries
# installed through multiarch (scripts/cross-arm64.sh installs both). The programs it builds run
# here under user-mode emulation: tests, gtest discovery and the asset tool go through the
# emulator, so no binfmt registration is needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The cross toolchain's own root, and the system root where multiarch puts the :arm64 packages
# (/usr/lib/aarch64-linux-gnu); without the second, SDL2's package files are not found.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for aarch64")

# Plain: with -L /usr/aarch64-linux-gnu the cross loader meets the multiarch libc, and every
# new thread then spins forever in pthread_create.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
