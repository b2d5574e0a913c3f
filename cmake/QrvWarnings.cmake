# The compiler warnings of every build: -Wall -Wextra, none allowed in our code.
#
# QRV_WERROR makes each warning an error: ./test.sh's sanitizer, thread-sanitizer and fuzz
# builds. The build in build/ that ./run.sh and ./test.sh share leaves it off, so that a compiler
# newer than ours, with warnings of its own, still builds and runs the simulator; there the
# compiler's output for each object is kept beside the object (cmake/record-warnings, as the
# compiler launcher, before any launcher of the cache), and ./test.sh fails when an object of
# the build has a warning (cmake/check-warnings), whichever of the two compiled it. The two
# configure build/ alike, so that neither compiles again what the other has compiled.
add_compile_options(-Wall -Wextra)
option(QRV_WERROR "Treat compiler warnings as errors" OFF)
if(QRV_WERROR)
  add_compile_options(-Werror)
else()
  foreach(_lang C CXX)
    set(CMAKE_${_lang}_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/record-warnings
                                         ${CMAKE_${_lang}_COMPILER_LAUNCHER})
  endforeach()
endif()
# GCC 12 at -O3 (the Release build) takes std::string's own concatenation of a character string
# and a temporary string ("0 " + std::to_string(n)), inlined from the standard library, for a
# memcpy of overlapping ranges of 2^63 bytes (-Wrestrict, a known false report), and with QRV_WERROR
# the build would stop there (without it, ./test.sh would fail on it). That warning is left out for
# that compiler's Release build only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<CONFIG:Release>:-Wno-restrict>)
endif()
