# Warnings as errors on our own code only (system headers stay quiet through -isystem).
set(CHAN_WARNINGS -Wall -Wextra -Wpedantic -Werror)
# GCC 12 with optimisation reports overlapping copies inside libstdc++'s `"text" + string`
# that cannot happen (GCC bug 105329): every optimised build printed a screen of them for
# ordinary concatenations. The warning is off for that compiler only; later GCCs keep it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND CHAN_WARNINGS -Wno-restrict)
endif()

# chan_library(<name> DEPS <targets...>): a static library of every .cpp in the calling folder,
# with the project root on its include path so headers read as "layer/Class.h".
function(chan_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} ${scope} ${ARG_DEPS})
  endif()
  if(sources)
    target_compile_options(${name} PRIVATE ${CHAN_WARNINGS})
  endif()
endfunction()

# chan_test(<name> DEPS <targets...>): one GoogleTest executable of every .cpp in the calling
# folder, registered with CTest test by test.
function(chan_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${CHAN_WARNINGS})
  target_compile_definitions(${name} PRIVATE CHAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             CHAN_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
