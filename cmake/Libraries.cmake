# The libraries we build on; packages.txt names their Debian packages.

find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(toml REQUIRED IMPORTED_TARGET tomlplusplus)
pkg_check_modules(drawing REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pangocairo libjpeg libpng)
pkg_check_modules(sound REQUIRED IMPORTED_TARGET fluidsynth lame libebur128 sndfile)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
# Only for the tests, which make certificates of their own.
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
