# Libraries the project links, found through pkg-config or their CMake packages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp gmpxx)
pkg_check_modules(MPFR REQUIRED IMPORTED_TARGET mpfr)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(RAPIDJSON REQUIRED IMPORTED_TARGET RapidJSON)
find_package(GTest REQUIRED)
if(ORVENA_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# The DejaVu faces: the desktop embeds them, the figures measure their texts with their widths.
set(DEJAVU_DIR /usr/share/fonts/truetype/dejavu)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
