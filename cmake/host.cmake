# The device layer: the only target that sees SDL, OpenGL and OpenAL.
pkg_check_modules(DEVICE REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image glesv2 openal)
mixora_layer(host src/host PUBLIC platform PRIVATE PkgConfig::DEVICE)
set_target_properties(host PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)

# The C library has ignored this for years, and it would keep the tests from their precompiled header.
get_target_property(device_options PkgConfig::DEVICE INTERFACE_COMPILE_OPTIONS)
list(REMOVE_ITEM device_options -D_REENTRANT -pthread)
set_target_properties(PkgConfig::DEVICE PROPERTIES INTERFACE_COMPILE_OPTIONS "${device_options}")

set(font_folders /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts)
set(font_subfolders truetype/quicksand truetype/droid quicksand droid TTF)
find_file(MIXORA_MAIN_FONT Quicksand-Bold.ttf PATHS ${font_folders} PATH_SUFFIXES ${font_subfolders} REQUIRED)
find_file(MIXORA_FALLBACK_FONT NAMES DroidSansFallbackFull.ttf DroidSansFallback.ttf
          PATHS ${font_folders} PATH_SUFFIXES ${font_subfolders} REQUIRED)
set_source_files_properties(src/host/interface/typeface.cpp PROPERTIES COMPILE_DEFINITIONS
    "MIXORA_MAIN_FONT=\"${MIXORA_MAIN_FONT}\";MIXORA_FALLBACK_FONT=\"${MIXORA_FALLBACK_FONT}\"")
