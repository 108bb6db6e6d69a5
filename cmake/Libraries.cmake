find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 harfbuzz fribidi sqlite3 bullet stb)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET libcurl libavformat libavcodec libswscale libavutil)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

# What any header may use. GLM, Boost.Describe and nlohmann-json are headers only.
add_library(public_libraries INTERFACE)
target_link_libraries(public_libraries INTERFACE fmt::fmt)
target_compile_definitions(public_libraries INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)

# What only the engine's source files may use.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::SYSTEM PkgConfig::MEDIA ${RECAST} ${DETOUR} Threads::Threads)
