# The fuzz targets: the compression engine, the saved-game reader, the
# picture reader and the video clip reader under clang's libFuzzer with the address and
# undefined-behaviour sanitizers. Built by the test build (ZURBO_FUZZ) beside
# everything else, so that their objects follow header changes and share the
# build's job limit; tests/fuzz/run runs them.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ZURBO_FUZZ needs clang (libFuzzer)")
endif()
set(ZURBO_FUZZ_FLAGS -O1 -gline-tables-only -fsanitize=address,undefined -fno-sanitize-recover=undefined)

# The saved-game reader needs the game's floors up to the league year (its
# computations call into the engine, news and season floors; nothing reaches
# the user interface or the exchange floor).
file(GLOB_RECURSE ZURBO_FUZZ_FLOOR_SOURCES CONFIGURE_DEPENDS
  src/platform/*.cpp src/model/*.cpp src/players/*.cpp src/engine/*.cpp src/news/*.cpp src/season/*.cpp)
add_library(zurbo_fuzz_floors STATIC ${ZURBO_FUZZ_FLOOR_SOURCES} ${ZURBO_BAKED_FONTS} ${ZURBO_NEWS_LIBRARY_SOURCE})
target_include_directories(zurbo_fuzz_floors PUBLIC src)
target_compile_options(zurbo_fuzz_floors PRIVATE ${ZURBO_FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
target_link_libraries(zurbo_fuzz_floors PUBLIC PkgConfig::SDL2 PkgConfig::LIBPNG PRIVATE PkgConfig::DBUS PkgConfig::FFMPEG)
# The generated sources are made by the game's own targets first.
add_dependencies(zurbo_fuzz_floors zurbo_game)

set(ZURBO_FUZZ_ENGINE src/platform/implode.cpp src/platform/explode.cpp src/platform/crc32.cpp)
set(ZURBO_FUZZ_TARGETS explode_fuzz round_trip_fuzz saved_game_fuzz bmp_fuzz video_fuzz)
foreach(target IN LISTS ZURBO_FUZZ_TARGETS)
  if(target MATCHES "^(explode|round_trip)_fuzz$")
    add_executable(${target} tests/fuzz/${target}.cpp ${ZURBO_FUZZ_ENGINE})
    target_include_directories(${target} PRIVATE src)
  else()
    add_executable(${target} tests/fuzz/${target}.cpp)
    target_link_libraries(${target} PRIVATE zurbo_fuzz_floors)
  endif()
  target_compile_options(${target} PRIVATE ${ZURBO_FUZZ_FLAGS} -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endforeach()
# The saved-game target's seeds are written by a program of their own.
add_executable(make_saved_game_seed tests/fuzz/make_saved_game_seed.cpp)
target_compile_options(make_saved_game_seed PRIVATE ${ZURBO_FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
target_link_options(make_saved_game_seed PRIVATE -fsanitize=fuzzer-no-link)
target_link_libraries(make_saved_game_seed PRIVATE zurbo_fuzz_floors)
# The picture target's seeds, one of each kind, come from the tests' picture builder.
add_executable(make_bmp_seeds tests/fuzz/make_bmp_seeds.cpp)
target_include_directories(make_bmp_seeds PRIVATE tests)
add_custom_target(fuzz_targets ALL DEPENDS ${ZURBO_FUZZ_TARGETS} make_saved_game_seed make_bmp_seeds)
