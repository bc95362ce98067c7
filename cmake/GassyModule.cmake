# One static library per source folder. Sources are globbed so that adding a
# file needs no CMake edit; dependencies are declared once in src/CMakeLists.txt.
set(GS_MODULES "" CACHE INTERNAL "")

function(gs_module name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/src/${ARG_DIR}/*.cpp")
  add_library(gs_${name} STATIC ${sources} "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  target_include_directories(gs_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  # The browser build's content sits at a fixed place in its file system.
  if(EMSCRIPTEN)
    target_compile_definitions(gs_${name} PUBLIC GS_CONTENT_DIR="${GS_CONTENT_DIR}")
  endif()
  target_link_libraries(gs_${name} PUBLIC ${ARG_DEPS})
  set(GS_MODULES ${GS_MODULES} ${name} CACHE INTERNAL "")
endfunction()

# One test executable per module that has tests under tests/<dir>.
function(gs_module_tests name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(gs_${name}_tests ${sources} "${CMAKE_SOURCE_DIR}/tests/TestEnvironment.cpp")
  target_link_libraries(gs_${name}_tests PRIVATE gs_${name} gs_testsupport ${ARG_DEPS}
                        GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(gs_${name}_tests PRIVATE
                             GS_CONTENT_DIR="${GS_CONTENT_DIR}"
                             GS_TEST_FONT_DIR="${CMAKE_BINARY_DIR}/fonts"
                             GS_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/fixtures"
                             GS_TEST_OUTPUT="${CMAKE_BINARY_DIR}/test-output")
  gtest_discover_tests(gs_${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "unit-${name}")
  # All of the executable's tests in one process, in the listed order and shuffled with three
  # seeds: a test that passes only in a process of its own fails here.
  add_test(NAME gs_${name}_tests.AllInOneProcess COMMAND gs_${name}_tests)
  set(in_one_process gs_${name}_tests.AllInOneProcess)
  foreach(seed 11 12 13)
    add_test(NAME gs_${name}_tests.AllInOneProcessShuffled${seed}
             COMMAND gs_${name}_tests --gtest_shuffle --gtest_random_seed=${seed})
    list(APPEND in_one_process gs_${name}_tests.AllInOneProcessShuffled${seed})
  endforeach()
  set_tests_properties(${in_one_process} PROPERTIES LABELS "unit-${name}")
endfunction()
