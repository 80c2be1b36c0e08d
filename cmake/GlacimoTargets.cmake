# Shared helpers for the project's targets: warnings, sanitizers, test and
# benchmark executables.

add_library(glacimo_warnings INTERFACE)
target_compile_options(glacimo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-unused-parameter)

add_library(glacimo_sanitize INTERFACE)
if(GLACIMO_SANITIZE)
  target_compile_options(glacimo_sanitize INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(glacimo_sanitize INTERFACE -fsanitize=address,undefined)
endif()

# glacimo_optimise_when_sanitized(<target>): a target built optimised (-O2) in
# the sanitizer build too, its checks kept. For the fluid library, which every
# window test loads and which fills its R744 inversion tables at load:
# unoptimised, every window test pays for that fill again.
function(glacimo_optimise_when_sanitized target)
  if(GLACIMO_SANITIZE)
    target_compile_options(${target} PRIVATE -O2)
  endif()
endfunction()

# glacimo_compile_together(<target>): a test or benchmark program compiled a
# few sources at a time in one translation unit. Each test source parses the
# same large headers (GoogleTest, the toolkit, the solver's records); compiled
# together they parse them once per batch, which more than halves the CPU a
# build of the tests takes.
# Sources that define helpers under names other sources of their program use
# too are compiled alone (cmake/SourcesCompiledAlone.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/SourcesCompiledAlone.cmake)
function(glacimo_compile_together target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    if(relative IN_LIST GLACIMO_SOURCES_COMPILED_ALONE)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# glacimo_apply_defaults(<target>): warnings and sanitizers for one target,
# its sources compiled a few at a time (the libraries' sources parse the same
# toolkit and solver headers as the tests' do).
function(glacimo_apply_defaults target)
  target_link_libraries(${target} PRIVATE glacimo_warnings glacimo_sanitize)
  glacimo_compile_together(${target})
endfunction()

# glacimo_c_exports_only(<target>): a shared library that exports its C
# functions and no C++ symbol.
function(glacimo_c_exports_only target)
  set(map ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CExportsOnly.map)
  target_link_options(${target} PRIVATE -Wl,--version-script=${map})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()

# glacimo_add_test(<name> [GUI [MAIN <library>]] SOURCES ... LIBS ...): one
# GoogleTest executable in the application folder, registered with CTest test
# by test and labelled with the executable's name (so a run can pick whole
# executables by label). GUI tests get the desktop's main, which makes a
# QApplication on the offscreen platform, in place of GoogleTest's; MAIN names
# another such main.
function(glacimo_add_test name)
  if(NOT GLACIMO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "MAIN" "SOURCES;LIBS" ${ARGN})
  if(ARG_MAIN)
    set(test_main ${ARG_MAIN})
  elseif(ARG_GUI)
    set(test_main glacimo_gui_test_main)
  else()
    set(test_main GTest::gtest_main)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${test_main})
  glacimo_apply_defaults(${name})
  glacimo_compile_together(${name})
  # A test program's own code is compiled -Og in every build: its sources
  # (tables of cases, many small test bodies) are large and seldom where a
  # test spends its time, and -Og compiles them in about 60 % of the time
  # -O2 takes. The code under test keeps its build's optimisation.
  target_compile_options(${name} PRIVATE -Og)
  # The listing of an instrumented test program beside many busy ones takes
  # far longer than the default five seconds: that bound is for a hang only.
  # Tests are named without their parameter's printed value, a name of one
  # word: CTest orders a parallel run by the times it recorded for each name
  # (the longest first, from cmake/TestCosts.txt in a new build folder), and
  # it cannot read back a name with blanks. No test is given a fixed cost,
  # which would override those times.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${GLACIMO_APP_DIR}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${name})
endfunction()

# glacimo_add_test_dir(<name> <dir> [GUI [MAIN <library>]] LIBS ...): every
# *.cpp of <dir> as one test executable, so that each folder of tests owns its
# own target.
function(glacimo_add_test_dir name dir)
  cmake_parse_arguments(ARG "GUI" "MAIN" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    if(ARG_MAIN)
      glacimo_add_test(${name} GUI MAIN ${ARG_MAIN} SOURCES ${srcs} LIBS ${ARG_LIBS})
    elseif(ARG_GUI)
      glacimo_add_test(${name} GUI SOURCES ${srcs} LIBS ${ARG_LIBS})
    else()
      glacimo_add_test(${name} SOURCES ${srcs} LIBS ${ARG_LIBS})
    endif()
  endif()
endfunction()

# glacimo_add_benchmark(<name> [GUI] SOURCES ... LIBS ...): a Google Benchmark
# target, built with the project and run by hand (speed is never asserted in
# tests). With GUI its main makes the program's QApplication on the offscreen
# platform (desktop/bench/support/OffscreenBenchMain.cpp).
function(glacimo_add_benchmark name)
  if(NOT GLACIMO_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  if(ARG_GUI)
    add_executable(${name} ${ARG_SOURCES} ${GLACIMO_DESKTOP_DIR}/bench/support/OffscreenBenchMain.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt5::Widgets benchmark::benchmark)
  else()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  endif()
  glacimo_apply_defaults(${name})
  glacimo_compile_together(${name})
endfunction()
