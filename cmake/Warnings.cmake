# Every target of ours compiles with the same warnings; third-party headers come in as SYSTEM.
add_library(tarvelle_warnings INTERFACE)
target_compile_options(tarvelle_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# GCC 12 at -O3 reports a restrict overlap inside std::string for `"text" + std::move(s)` that cannot
# happen (a known false positive of that release); the warning stays on for later GCCs and others.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(tarvelle_warnings INTERFACE -Wno-restrict)
endif()
