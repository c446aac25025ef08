# Every third-party library comes from a Debian package (scripts/deps lists them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)  # SHA-256 of downloaded songs
pkg_check_modules(KISSFFT REQUIRED IMPORTED_TARGET kissfft-float)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(DBUS REQUIRED IMPORTED_TARGET dbus-1)

# What each tier links beyond the tiers below it.
set(TARVELLE_ENGINE_DEPS Threads::Threads PkgConfig::SQLITE3 nlohmann_json::nlohmann_json)
set(TARVELLE_PLATFORM_DEPS PkgConfig::SDL2 PkgConfig::SDL2_TTF PkgConfig::SNDFILE PkgConfig::CURL PkgConfig::CRYPTO
    PkgConfig::HARFBUZZ PkgConfig::FONTCONFIG PkgConfig::PNG PkgConfig::FREETYPE PkgConfig::DBUS)
set(TARVELLE_MODEL_DEPS PkgConfig::KISSFFT)
set(TARVELLE_APP_DEPS CLI11::CLI11)

if(TARVELLE_TESTS)
  find_package(GTest REQUIRED)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)  # loopback servers of the download tests
endif()
if(TARVELLE_BENCH)
  find_package(benchmark REQUIRED)
endif()
