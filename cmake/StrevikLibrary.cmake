# strevik_library(<folder> [QT <components>...] [DEPS <libs>...] [EXCLUDE <regex>])
# One static library per source folder; sources are picked up by glob so
# that a new file needs no edit of a shared list.
function(strevik_library folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "QT;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  set(target strevik_${folder})
  if(NOT sources)
    # A layer that has no code yet still links, so its dependants can name it.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_QT)
    find_package(Qt6 REQUIRED COMPONENTS ${ARG_QT})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    foreach(component ${ARG_QT})
      target_link_libraries(${target} PUBLIC Qt6::${component})
    endforeach()
  endif()
  if(ARG_DEPS)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# A test executable with one QApplication for all its tests (tests/gui_main.cpp).
function(strevik_qt_test_executable target sources deps)
  find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
  add_executable(${target} ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/gui_main.cpp)
  set_target_properties(${target} PROPERTIES AUTOMOC ON
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${deps} Qt6::Test Qt6::Widgets GTest::gtest)
  target_compile_definitions(${target} PRIVATE
    STREVIK_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    STREVIK_BIN_DIR="${STREVIK_BIN_DIR}")
endfunction()

# strevik_tests(<folder> [LABEL <label>] [DEPS <libs>...])
# Every tests/<folder>/*_test.cpp goes into one executable without a
# QApplication (label unit, or LABEL), every *_guitest.cpp into one that runs
# on the offscreen platform (label gui), every *_xcbtest.cpp into one that
# runs in a real X server under xvfb-run (label xcb).
function(strevik_tests folder)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  file(GLOB unit_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
  file(GLOB gui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_guitest.cpp)
  file(GLOB xcb_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_xcbtest.cpp)
  file(GLOB helper_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/support/*.cpp)
  if(unit_sources)
    set(target ${folder}_unit_tests)
    add_executable(${target} ${unit_sources} ${helper_sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE
      STREVIK_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
      STREVIK_BIN_DIR="${STREVIK_BIN_DIR}")
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  if(gui_sources)
    set(target ${folder}_gui_tests)
    strevik_qt_test_executable(${target} "${gui_sources};${helper_sources}" "${ARG_DEPS}")
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS gui ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  if(xcb_sources)
    set(target ${folder}_xcb_tests)
    strevik_qt_test_executable(${target} "${xcb_sources};${helper_sources}" "${ARG_DEPS}")
    # One CTest entry: the whole executable runs inside one X server.
    add_test(NAME ${target}
      COMMAND xvfb-run -a -s "-screen 0 1600x1000x24" $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES LABELS xcb ENVIRONMENT "QT_QPA_PLATFORM=xcb")
  endif()
endfunction()
