# Parsing the standard library takes a third of a file's build time, so it is done once. Our own headers stay
# out: changing one would rebuild everything.
set(standard_headers <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <set>
                     <span> <stdexcept> <string> <unordered_map> <variant> <vector> <fmt/core.h>)

# Others share the result through REUSE_FROM, if they have the target's options.
function(precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${standard_headers} ${ARGN})
  # Neither compiler writes the same precompiled header twice. ccache hashes this file in its place.
  set(extension gch)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(extension pch)
    # A header that ccache gives back is newer than its sources; clang would refuse it.
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.${extension}.sum
       CONTENT "${standard_headers} ${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION}\n")
endfunction()
