set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Records are filled with designated initialisers that leave the other fields at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

option(MORVATH_SANITIZE "Build with ASan and UBSan" OFF)
if(MORVATH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  # Relocating the sanitizers' tables would take most of a short test's time.
  add_link_options(-fsanitize=address,undefined -no-pie)
endif()

option(MORVATH_TSAN "Build with ThreadSanitizer" OFF)
if(MORVATH_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# The release has the hardening of Debian's own builds.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_definitions(_FORTIFY_SOURCE=2)
  # One flag for every object, so that the precompiled headers serve both libraries and programs.
  add_compile_options(-fstack-protector-strong -fPIE)
  add_link_options(-pie -Wl,-z,relro,-z,now)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With relative paths, every checkout on a machine shares one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                  CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_PCH_EXTSUM=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Fuzz targets need clang's libFuzzer; the code they reach gets its coverage counters.
option(MORVATH_FUZZ "Build the fuzz targets with libFuzzer" OFF)
if(MORVATH_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Source-based coverage, to see which functions the fuzz corpora reach.
option(MORVATH_COVERAGE "Build with clang's source-based coverage" OFF)
if(MORVATH_COVERAGE)
  add_compile_options(-fprofile-instr-generate -fcoverage-mapping)
  add_link_options(-fprofile-instr-generate)
endif()
