# Fuzz targets of the readers a user's files go through, and the replay of
# their corpora as ordinary tests.
#
# With GLACIMO_FUZZ (clang only; the preset "fuzz" builds into build/fuzz with
# CC=clang CXX=clang++) every target is instrumented for libFuzzer coverage
# beside the sanitizers, and each reader gets a fuzz program <name> in the
# application folder. In every build with tests, the corpus of each target
# (<component>/fuzz/corpus/<name>/: starting inputs and the inputs fuzzing found) is fed
# through the same entry function by the test <name>_corpus_tests.

# GLACIMO_NO_UNDEFINED: the link option of the shared libraries that refuses
# a symbol left undefined. Clang's sanitizer and coverage runtimes live in the
# program alone, so under fuzzing a shared library leaves their symbols to the
# program that loads it.
set(GLACIMO_NO_UNDEFINED -Wl,--no-undefined)
if(GLACIMO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "GLACIMO_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link
    -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/fuzz/SanitizerIgnoreList.txt)
  set(GLACIMO_NO_UNDEFINED "")
endif()

# glacimo_add_fuzz_target(<name> HEADER <header> FUNCTION <entry> CORPUS <dir>
#                         LIBS ... [SOURCES ...])
# <entry>(const std::uint8_t*, std::size_t), declared in <header>, reads one
# input as the program reads a file of its kind, and makes first what the
# program has made before it reads one (an application, a window). SOURCES:
# more sources of the fuzz program and of its replay test. The replay test
# has GoogleTest's own main and makes nothing of its own, so each input is
# read exactly as the fuzz program reads it, and the test ends as the fuzz
# program ends.
function(glacimo_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "HEADER;FUNCTION;CORPUS" "LIBS;SOURCES" ${ARGN})
  set(FUZZ_HEADER ${ARG_HEADER})
  set(FUZZ_FUNCTION ${ARG_FUNCTION})
  set(FUZZ_NAME ${name})
  set(FUZZ_CORPUS ${ARG_CORPUS})
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/fuzz/${name})
  if(GLACIMO_FUZZ)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/fuzz/FuzzTarget.cpp.in ${generated}/FuzzTarget.cpp @ONLY)
    add_executable(${name} ${generated}/FuzzTarget.cpp ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    glacimo_apply_defaults(${name})
  endif()
  if(GLACIMO_BUILD_TESTS)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/fuzz/CorpusReplayTest.cpp.in ${generated}/CorpusReplayTest.cpp @ONLY)
    glacimo_add_test(${name}_corpus_tests SOURCES ${generated}/CorpusReplayTest.cpp ${ARG_SOURCES} LIBS ${ARG_LIBS})
  endif()
endfunction()
