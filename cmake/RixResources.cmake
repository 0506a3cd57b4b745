# A resource module: an ELF shared object named <name>.dll that carries tables
# of strings, menus and dialog templates (host/win32/ResourceData.h) and
# exports rixResourceModule(). Its sources hold data only; it links nothing.
#   rix_resource_module(<name> <source>... [OUTPUT_DIRECTORY <dir>])
# Without OUTPUT_DIRECTORY it lands beside the host in bin/.
function(rix_resource_module name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "OUTPUT_DIRECTORY" "")
  add_library(${name} MODULE ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".dll")
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_options(${name} PRIVATE ${RIX_NO_UNDEFINED})
  if(ARG_OUTPUT_DIRECTORY)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY})
  endif()
endfunction()
