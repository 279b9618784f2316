find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(GTest REQUIRED)

# Makes the target `dep::NAME` from pkg-config modules. Their compile flags beyond the include
# folders are dropped, so that every target can share one precompiled header.
function(olvex_dependency name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(dep::${name} INTERFACE IMPORTED)
  target_include_directories(dep::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(dep::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

olvex_dependency(curl libcurl)
olvex_dependency(enet libenet)
olvex_dependency(fluidsynth fluidsynth)
olvex_dependency(fmt fmt)
olvex_dependency(gles glesv2)
olvex_dependency(icu icu-uc icu-i18n)
olvex_dependency(openal openal)
olvex_dependency(openssl openssl)
olvex_dependency(sdl sdl2 SDL2_image)
olvex_dependency(secret libsecret-1)
olvex_dependency(sodium libsodium)
olvex_dependency(sqlite sqlite3)
olvex_dependency(text freetype2 harfbuzz fontconfig)
olvex_dependency(vorbis vorbisfile vorbisenc vorbis ogg)
# The tests close a real window as its desktop would.
olvex_dependency(x11 x11)

olvex_dependency(spdlog spdlog)
target_compile_definitions(dep::spdlog INTERFACE SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
olvex_dependency(toml tomlplusplus)
target_compile_definitions(dep::toml INTERFACE TOML_HEADER_ONLY=0 TOML_SHARED_LIB=1)
