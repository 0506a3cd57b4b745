# One static library per platform folder; libRixPlatform.so takes them whole.
# Sources are globbed so each folder grows without touching shared files.
# Only the repository's root is on the include path: every include names the
# folder, and so the layer, it reaches into.
#   rix_folder_library(<name> <dir> [RECURSE] [EXCLUDE <subdir>...] [LINKS <lib>...])
function(rix_folder_library name dir)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "RECURSE" "" "EXCLUDE;LINKS")
  if(ARG_RECURSE)
    file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  else()
    file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  endif()
  foreach(_sub ${ARG_EXCLUDE})
    list(FILTER _src EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${_sub}/")
  endforeach()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  # The platform calls its own functions on every line drawn and every text
  # made: within the library those calls need not be interposable.
  target_compile_options(${name} PRIVATE -fno-semantic-interposition)
endfunction()

# A test executable of one or more test folders: every .cpp in them.
#   rix_test_folder(<name> DIRS <dir>... LINKS <lib>...)
function(rix_test_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "DIRS;LINKS")
  set(_src "")
  foreach(_dir ${ARG_DIRS})
    file(GLOB _dir_src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${_dir}/*.cpp)
    list(APPEND _src ${_dir_src})
  endforeach()
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main)
  # Test code is compiled for a quick build, not for speed: the code under
  # test is the optimised library. GoogleTest's header is then most of what
  # a test file costs, so it is compiled once per test program.
  target_compile_options(${name} PRIVATE -O0)
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <string> <vector>)
  target_compile_definitions(${name} PRIVATE
    RIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RIX_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${name})
endfunction()
