# Helpers shared by the subsystem folders, so that each folder's CMakeLists stays a few lines.

# quorvat_library(<name> [QT] DEPS <targets...>)
# A static library from every .cpp/.h/.ui beside the calling CMakeLists (not below it).
function(quorvat_library name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  # The library order of src/CMakeLists.txt holds: every library of ours that this one uses exists
  # already. (Outside targets carry a "::" or are defined beside their user.)
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^[a-z]+(_ui)?$" AND NOT TARGET ${dep})
      message(FATAL_ERROR "${name} uses ${dep}, which src/CMakeLists.txt adds after it: "
                          "move ${dep} before ${name} in the library order, or drop the use")
    endif()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    # A subsystem whose code has not arrived yet: an empty interface target keeps the links valid.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    if(ARG_QT)
      target_link_libraries(${name} INTERFACE Qt6::Widgets)
    endif()
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
    # No precompiled <QtWidgets>: loading its 370 MB (with debug information) cost every widget
    # source more CPU time than parsing the Qt headers it includes (12 s against 7-9 s a dialog),
    # besides the header's own 33-39 s.
  else()
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
endfunction()

# quorvat_tests(DEPS <targets...>)
# One test executable per *_test.cpp beside the calling CMakeLists (plain logic tests),
# and per *_uitest.cpp (widget tests, run with a QApplication on the offscreen platform).
# Every test runs with a fresh, empty QUORVAT_HOME of its own (see tests/common).
function(quorvat_tests)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB logic_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB ui_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_uitest.cpp)
  foreach(src IN LISTS logic_tests ui_tests)
    get_filename_component(stem ${src} NAME_WE)
    set(target test_${dir}_${stem})
    add_executable(${target} ${src})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${target} PRIVATE QUORVAT_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    if(src MATCHES "_uitest\\.cpp$")
      target_link_libraries(${target} PRIVATE quorvat_qt_testmain ${ARG_DEPS})
    else()
      target_link_libraries(${target} PRIVATE quorvat_testmain ${ARG_DEPS})
      set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${QUORVAT_BIN_DIR}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    # The whole program once more, every test in one process: a test that leans on what an earlier
    # one left behind (a loaded language table, a process-wide setting) fails here though it
    # passes alone. `ctest -L whole` runs only these, `ctest -LE whole` leaves them out.
    add_test(NAME ${target}.whole COMMAND ${target})
    set_tests_properties(${target}.whole PROPERTIES WORKING_DIRECTORY ${QUORVAT_BIN_DIR}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS whole)
  endforeach()
endfunction()

# quorvat_test_program(<name> <source>): a small child program that tests start.
function(quorvat_test_program name source)
  add_executable(${name} ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# quorvat_benchmarks(DEPS <targets...>): one benchmark executable per *_bench.cpp.
function(quorvat_benchmarks)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  get_filename_component(dir ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_bench.cpp)
  foreach(src IN LISTS benches)
    get_filename_component(stem ${src} NAME_WE)
    add_executable(bench_${dir}_${stem} ${src})
    target_link_libraries(bench_${dir}_${stem} PRIVATE benchmark::benchmark ${ARG_DEPS})
    # BenchMain.h, the run every benchmark's main ends with.
    target_include_directories(bench_${dir}_${stem} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
    set_target_properties(bench_${dir}_${stem} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  endforeach()
endfunction()

# Adds every listed sub-folder that has a CMakeLists.txt, in the given order
# (lower subsystems first, so that higher ones can link them).
function(quorvat_add_present_subdirs)
  foreach(sub IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
      add_subdirectory(${sub})
    endif()
  endforeach()
endfunction()
