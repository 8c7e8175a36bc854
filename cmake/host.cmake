# The device layer: the only target that sees SDL, OpenGL and OpenAL.
pkg_check_modules(DEVICE REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image glesv2 openal)
mixora_layer(host src/host PUBLIC platform PRIVATE PkgConfig::DEVICE)
set_target_properties(host PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
