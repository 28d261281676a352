# Builds the game for another system with zig's C++ compiler:
#   cmake -S . -B build/macos --toolchain tools/zig/toolchain.cmake \
#         -DCMAKE_CXX_COMPILER_TARGET=aarch64-macos -DBUILD_TESTING=OFF
# The target is zig's triple: aarch64-macos, x86_64-macos, x86_64-linux-musl,
# aarch64-linux-musl. scripts/deps installs the compiler (npm ci here).
if(CMAKE_CXX_COMPILER_TARGET MATCHES "macos")
  set(CMAKE_SYSTEM_NAME Darwin)
else()
  set(CMAKE_SYSTEM_NAME Linux)
endif()
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${CMAKE_CXX_COMPILER_TARGET}")
set(CMAKE_CXX_COMPILER ${CMAKE_CURRENT_LIST_DIR}/c++)
set(CMAKE_AR ${CMAKE_CURRENT_LIST_DIR}/ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${CMAKE_CURRENT_LIST_DIR}/ranlib CACHE FILEPATH "")
