# The web build (emscripten). No package is fetched: the header-only libraries come from their Debian
# packages (nlohmann-json, CLI11, kissfft's kissfft.hh), reached through a folder in the build tree that
# links to those headers alone (adding /usr/include itself would hand the browser build the host's C
# library). Whatever needs SDL2, SDL2_ttf, HarfBuzz, fontconfig, FreeType, libsndfile, libcurl, OpenSSL,
# libpng, D-Bus or SQLite is left out; platform/web gives the same interfaces over the browser.
find_package(Threads REQUIRED)

set(TARVELLE_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${TARVELLE_WEB_HEADERS})
foreach(link IN ITEMS nlohmann CLI kissfft)
  if(NOT EXISTS /usr/include/${link})
    message(FATAL_ERROR "/usr/include/${link} is missing: run scripts/deps")
  endif()
  file(CREATE_LINK /usr/include/${link} ${TARVELLE_WEB_HEADERS}/${link} SYMBOLIC)
endforeach()

add_library(tarvelle_web_headers INTERFACE)
target_include_directories(tarvelle_web_headers SYSTEM INTERFACE ${TARVELLE_WEB_HEADERS}
                           ${PROJECT_SOURCE_DIR}/web/compat)
# libc++ 13 lacks a few C++20 pieces the code uses; the compatibility header supplies them. Coroutines
# hand over to one another by tail calls, which WebAssembly has as a feature of its own.
target_compile_options(tarvelle_web_headers INTERFACE -pthread -msimd128 -msse2 -mtail-call
                       "SHELL:-include ${PROJECT_SOURCE_DIR}/web/compat/Cxx20Compat.h")
target_compile_definitions(tarvelle_web_headers INTERFACE TARVELLE_WEB=1)

set(TARVELLE_ENGINE_DEPS Threads::Threads tarvelle_web_headers)
set(TARVELLE_PLATFORM_DEPS)
set(TARVELLE_MODEL_DEPS)
set(TARVELLE_APP_DEPS)
