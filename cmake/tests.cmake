find_package(GTest REQUIRED)
# Makes animations for the tests of the video decoder.
pkg_check_modules(WEBP_ENCODER REQUIRED IMPORTED_TARGET libwebpmux)
enable_testing()

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
add_program(mindloft-tests host_common playtest_driver PkgConfig::WEBP_ENCODER GTest::gmock GTest::gtest_main)
target_sources(mindloft-tests PRIVATE ${test_sources} tools/content/texts.cpp tools/content/questions.cpp
               tools/playtest/commands/trial.cpp)
target_include_directories(mindloft-tests PRIVATE tests)
target_compile_definitions(mindloft-tests PRIVATE MINDLOFT_SOURCES="${CMAKE_SOURCE_DIR}/src")
target_compile_options(mindloft-tests PRIVATE -O0)
target_precompile_headers(mindloft-tests PRIVATE ${standard_headers} <gmock/gmock.h> <gtest/gtest.h>)
add_custom_target(tests DEPENDS mindloft-tests mindloft content)

include(GoogleTest)
gtest_discover_tests(mindloft-tests DISCOVERY_MODE PRE_TEST)
