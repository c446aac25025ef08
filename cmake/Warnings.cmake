# Every target of ours compiles with the same warnings; third-party headers come in as SYSTEM.
add_library(tarvelle_warnings INTERFACE)
target_compile_options(tarvelle_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
