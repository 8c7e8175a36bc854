# The device layer: the only target that sees SDL, OpenGL and OpenAL.
pkg_check_modules(DEVICE REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image glesv2 openal)
mixora_layer(host src/host PUBLIC platform PRIVATE PkgConfig::DEVICE)
set_target_properties(host PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)

# The C library has ignored this for years, and it would keep the tests from their precompiled header.
get_target_property(device_options PkgConfig::DEVICE INTERFACE_COMPILE_OPTIONS)
list(REMOVE_ITEM device_options -D_REENTRANT -pthread)
set_target_properties(PkgConfig::DEVICE PROPERTIES INTERFACE_COMPILE_OPTIONS "${device_options}")
