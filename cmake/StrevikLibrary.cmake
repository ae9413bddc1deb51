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

# The offscreen platform of the gui tests, with one screen of 1600 x 1000.
set(STREVIK_OFFSCREEN "offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/data/offscreen-screen.json")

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
    # A desktop-sized screen, as the xcb tests have.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS gui ENVIRONMENT "QT_QPA_PLATFORM=${STREVIK_OFFSCREEN}")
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

# strevik_check_layer(<target> FORBID <libraries>...)
# Stops the configuration when the target links one of the libraries,
# directly or through any library it links: a layer keeps to the Qt modules
# its place allows.
function(strevik_check_layer target)
  cmake_parse_arguments(ARG "" "" "FORBID" ${ARGN})
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    # A library imported in another folder is no target here; its name is
    # what counts.
    list(APPEND seen ${current})
    if(NOT TARGET ${current})
      continue()
    endif()
    set(links "")
    get_target_property(imported ${current} IMPORTED)
    if(NOT imported)
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link ${links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" link "${link}")
      if(NOT link MATCHES "^\\$<")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  foreach(forbidden ${ARG_FORBID})
    if(forbidden IN_LIST seen)
      message(FATAL_ERROR "${target} links ${forbidden}, which its layer must not use")
    endif()
  endforeach()
endfunction()
