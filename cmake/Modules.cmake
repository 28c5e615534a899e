# ThreadSanitizer build (make test-tsan): every target built with -fsanitize=thread. It cannot be
# combined with RUSKEL_SANITIZE (AddressSanitizer).
option(RUSKEL_TSAN "Build with ThreadSanitizer" OFF)
if(RUSKEL_TSAN)
  if(RUSKEL_SANITIZE)
    message(FATAL_ERROR "RUSKEL_TSAN and RUSKEL_SANITIZE cannot be combined: use separate build folders")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# The sanitizer builds keep their full debug information (the reports name file, line and inlined
# frames), compressed: uncompressed, the AddressSanitizer build folder took 11 GB.
if(RUSKEL_SANITIZE OR RUSKEL_TSAN)
  add_compile_options(-gz)
  add_link_options(-gz)
endif()

# ruskel_module(<name> DIR <dir> [DEPS <targets...>])
# A static library made of every .cpp under <dir> (recursively). Headers live beside the sources;
# includes are written from the repository root ("engine/tasks/task.h").
set(RUSKEL_WARNINGS -Wall -Wextra -Wpedantic)
if(RUSKEL_WERROR)
  list(APPEND RUSKEL_WARNINGS -Werror)
endif()
# The sanitizers' instrumentation defeats GCC's flow analysis: -Wmaybe-uninitialized then reports false
# positives inside the standard library (std::regex, std::function), so that one warning is off there.
if(RUSKEL_SANITIZE)
  list(APPEND RUSKEL_WARNINGS -Wno-maybe-uninitialized)
endif()
# GCC 12's -Wrestrict reports impossible overlaps inside std::string when "literal" + std::string is
# inlined at -O3 (a known false positive of that compiler), so that one warning is off with GCC 12.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND RUSKEL_WARNINGS -Wno-restrict)
endif()

function(ruskel_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${RUSKEL_WARNINGS})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# The headers every test program precompiles.
set(RUSKEL_TEST_PCH <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>
    <functional> <memory> <optional> <string> <string_view> <vector>)

# What every test program, and the one precompiled header they share, is compiled with. The compiler
# uses a precompiled header only where the macros it depends on are the same, so SDL's preprocessor
# options (_REENTRANT, _DEFAULT_SOURCE, ...: they change the C library's headers) are given to every
# test program, whether it uses SDL or not. Test programs spend most of their compile time parsing
# GoogleTest, GoogleMock and the JSON library and optimising their own test bodies: the test code is
# built at -O1 (the libraries under test keep the build type's optimisation).
function(ruskel_test_compile_flags name)
  target_compile_options(${name} PRIVATE ${RUSKEL_WARNINGS}
    $<TARGET_PROPERTY:PkgConfig::SDL2,INTERFACE_COMPILE_OPTIONS>)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
    target_compile_options(${name} PRIVATE -O1)
  endif()
endfunction()

# The precompiled header of the test programs, built once and reused by each of them (one copy per
# program took about 150 MB each, some 4 GB per build folder).
function(ruskel_test_pch)
  if(TARGET test_pch)
    return()
  endif()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/test_pch/test_pch.cpp CONTENT "")
  add_library(test_pch OBJECT ${CMAKE_BINARY_DIR}/test_pch/test_pch.cpp)
  ruskel_test_compile_flags(test_pch)
  target_link_libraries(test_pch PRIVATE test_support GTest::gtest GTest::gmock)
  target_precompile_headers(test_pch PRIVATE ${RUSKEL_TEST_PCH})
endfunction()

# ruskel_tests(<name> DIR <dir> DEPS <targets...> [LABELS <labels>])
# One GoogleTest program made of every .cpp under tests/<dir>; each test becomes a ctest case.
function(ruskel_tests name)
  cmake_parse_arguments(T "" "DIR" "DEPS;LABELS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  ruskel_test_pch()
  add_executable(${name} ${srcs})
  # Export symbols so logged stack traces name functions.
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  ruskel_test_compile_flags(${name})
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_support GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM test_pch)
  set(props TIMEOUT 300)
  if(T_LABELS)
    list(APPEND props LABELS ${T_LABELS})
  endif()
  # NO_PRETTY_VALUES: a case without a name generator is named by its index, not by its raw bytes.
  gtest_discover_tests(${name} NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props}
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;RUSKEL_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()

# ruskel_bench(<name> SOURCES <files> DEPS <targets>)
function(ruskel_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_compile_options(${name} PRIVATE ${RUSKEL_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark)
endfunction()
