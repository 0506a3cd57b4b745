# One static library per platform folder; libRixPlatform.so takes them whole.
# Sources are globbed so each folder grows without touching shared files.
function(rix_folder_library name dir)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_SOURCE_DIR}/host ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  # The platform calls its own functions on every line drawn and every text
  # made: within the library those calls need not be interposable.
  target_compile_options(${name} PRIVATE -fno-semantic-interposition)
endfunction()

# A test executable per test folder: every *_test.cpp in it.
function(rix_test_folder name dir)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  # Test code is compiled for a quick build, not for speed: the code under
  # test is the optimised library. GoogleTest's header is then most of what
  # a test file costs, so it is compiled once per test program.
  target_compile_options(${name} PRIVATE -O0)
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <string> <vector>)
  target_compile_definitions(${name} PRIVATE
    RIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RIX_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
