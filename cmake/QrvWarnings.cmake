# The compiler warnings of every build: -Wall -Wextra, and none allowed in our code. This is the
# one place that says how and why; ./run.sh, ./test.sh and the README point here.
#
# A warning must fail ./test.sh, the CI's run, yet must not stop ./run.sh: a compiler newer than
# ours, with warnings of its own, must still build and run the simulator. So:
# - QRV_WERROR makes each warning an error. ./test.sh's sanitizer, thread-sanitizer and fuzz
#   builds set it.
# - build/, which ./run.sh and ./test.sh share, leaves it off. There the compiler's output for
#   each object is kept beside the object (cmake/record-warnings, the compiler launcher, before
#   any launcher of the cache), and ./test.sh fails after building when an object of build/ has
#   a warning (cmake/check-warnings), whichever of the two compiled it.
# - The two configure build/ alike, so that neither compiles again what the other has compiled.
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
