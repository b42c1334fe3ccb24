# kalvion_add_test(name SOURCES file... LIBS target... [WINDOWS])
# One test program, its tests registered with CTest one by one. WINDOWS: a window
# test, run on the offscreen platform beside the program's files; without it the
# tests must run without any display.
find_package(GTest REQUIRED)
include(GoogleTest)

function(kalvion_add_test name)
  cmake_parse_arguments(ARG "WINDOWS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES KALVION_TEST ON)
  target_link_libraries(${name} PRIVATE kalvion_options ${ARG_LIBS})
  if(ARG_WINDOWS)
    add_dependencies(${name} kalvion_data)
    set(prostredi "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    set(prostredi "DISPLAY=;WAYLAND_DISPLAY=;QT_QPA_PLATFORM=")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${prostredi}")
endfunction()
