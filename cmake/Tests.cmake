enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# The harness. A program takes from this archive only what it uses.
file(GLOB engine_support CONFIGURE_DEPENDS tests/support/Harness.cpp tests/support/Finger.cpp tests/support/Scratch*.cpp)
add_library(engine_support STATIC ${engine_support})
target_include_directories(engine_support PUBLIC tests)
# The tests also reach into the libraries that the engine is built on, which a shared engine does not pass on.
target_link_libraries(engine_support PUBLIC engine GTest::gmock $<LINK_ONLY:engine_libraries>)
target_precompile_headers(engine_support PRIVATE ${COMMON_HEADERS} <filesystem> <gmock/gmock.h> <gtest/gtest.h>)

find_sources(sources tests/support)
list(REMOVE_ITEM sources ${engine_support})
add_library(game_harness STATIC ${sources})
target_link_libraries(game_harness PUBLIC engine_support content)
target_precompile_headers(game_harness REUSE_FROM engine_support)

# The scripted players, which register themselves, so every program that plays the game links all of them.
find_sources(sources tests/play)
add_library(game_support OBJECT ${sources})
target_link_libraries(game_support PUBLIC game_harness)
target_precompile_headers(game_support REUSE_FROM engine_support)

# Every other folder of tests/ is one program, <folder>_tests.
file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM folders support play)
foreach(folder IN LISTS folders)
    find_sources(sources tests/${folder})
    if(NOT sources)
        continue()
    endif()
    add_executable(${folder}_tests ${sources})
    if(folder STREQUAL engine)
        target_link_libraries(${folder}_tests PRIVATE engine_support GTest::gtest_main)
    else()
        target_link_libraries(${folder}_tests PRIVATE game_support GTest::gtest_main)
    endif()
    target_precompile_headers(${folder}_tests REUSE_FROM engine_support)
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
        set_target_properties(${folder}_tests PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/sanitized-test)
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${folder} TIMEOUT 1200)
endforeach()
add_dependencies(window_tests cellblock)

file(GLOB sources CONFIGURE_DEPENDS bench/*.cpp)
add_executable(microbench ${sources})
target_link_libraries(microbench PRIVATE game_support benchmark::benchmark_main)
target_precompile_headers(microbench REUSE_FROM engine_support)

add_executable(levelbench bench/levels/LevelBench.cpp)
target_link_libraries(levelbench PRIVATE game_support)
target_precompile_headers(levelbench REUSE_FROM engine_support)
