# Two stand-ins for the cycle solver library, for what the real one cannot
# produce (results outside 0 to 13, missing exports): complete, and without the
# two result exports. Built into the application folder beside the real one.
foreach(variant full partial)
  set(fake glacimo_fake_cycle_solver_${variant})
  add_library(${fake} SHARED ${CMAKE_CURRENT_LIST_DIR}/FakeCycleSolver.c)
  target_include_directories(${fake} PRIVATE ${PROJECT_SOURCE_DIR}/solver/include)
  set_target_properties(${fake} PROPERTIES C_VISIBILITY_PRESET hidden)
  target_compile_options(${fake} PRIVATE -Wall -Wextra -Wpedantic)
  target_link_libraries(${fake} PRIVATE glacimo_sanitize)
endforeach()
target_compile_definitions(glacimo_fake_cycle_solver_partial PRIVATE FAKE_SOLVER_WITHOUT_RESULTS)
