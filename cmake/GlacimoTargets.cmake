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

# glacimo_apply_defaults(<target>): warnings and sanitizers for one target.
function(glacimo_apply_defaults target)
  target_link_libraries(${target} PRIVATE glacimo_warnings glacimo_sanitize)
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
  # A GUI test builds a whole window and lasts far longer than the others:
  # started first, the long ones do not trail at the end of a parallel run
  # (CTest starts tests of higher cost first while it has no timings yet).
  if(ARG_GUI)
    set(cost 100)
  else()
    set(cost 1)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${test_main})
  glacimo_apply_defaults(${name})
  # The listing of an instrumented test program beside many busy ones takes
  # far longer than the default five seconds: that bound is for a hang only.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${GLACIMO_APP_DIR}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${name} COST ${cost})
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
endfunction()
