# Holds the #include lines of the sources to the layer map:
#
#   cmake -D SOURCE_DIR=<src> -D LAYER_MAP=<src>/layers.cmake
#         -D "FORBIDDEN_MODULE_DIRS=<Qt's QtWidgets folder>|<Qt's QtPrintSupport folder>"
#         -P check-layers.cmake
#
# Every .h and .cpp file below SOURCE_DIR must lie directly in a folder of a
# layer (the files at the top, the program's main, may include anything). A
# quoted include must name a file directly in a folder of the same layer or
# of a layer it uses: a header-only file of a higher layer compiles, since
# every target sees the whole source tree, so the link alone does not catch
# it. A widget-free layer may not include a header of the Qt modules whose
# folders are given, in either form (<QWidget>, <QtWidgets/QWidget>).
# Each breach is reported on a line of its own; the script fails when there
# is any.

cmake_minimum_required(VERSION 3.24)

foreach(required SOURCE_DIR LAYER_MAP)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "check-layers: ${required} is not given")
  endif()
endforeach()
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
include(${LAYER_MAP})

foreach(layer IN LISTS holdvex_layers)
  foreach(folder IN LISTS holdvex_${layer}_folders)
    set(layer_of_${folder} ${layer})
  endforeach()
endforeach()

# The headers of the forbidden modules, by the names an include may use.
set(forbidden_modules "")
string(REPLACE "|" ";" module_dirs "${FORBIDDEN_MODULE_DIRS}")
foreach(module_dir IN LISTS module_dirs)
  if(NOT IS_DIRECTORY "${module_dir}")
    message(FATAL_ERROR "check-layers: no header folder ${module_dir}")
  endif()
  get_filename_component(module ${module_dir} NAME)
  list(APPEND forbidden_modules ${module})
  file(GLOB headers LIST_DIRECTORIES false RELATIVE ${module_dir} ${module_dir}/*)
  foreach(header IN LISTS headers)
    set(module_of_header_${header} ${module})
  endforeach()
endforeach()

set(breaches "")
file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT sources)
foreach(source IN LISTS sources)
  get_filename_component(folder ${source} DIRECTORY)
  if(folder STREQUAL "")
    continue()
  endif()
  set(layer ${layer_of_${folder}})
  if(NOT layer)
    list(APPEND breaches "${source}: the folder ${folder} belongs to no layer")
    continue()
  endif()
  set(allowed ${layer} ${holdvex_${layer}_uses})
  list(FIND holdvex_widget_free_layers ${layer} widget_free)

  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "include[ \t]*([<\"])([^>\"]+)[>\"]" found "${line}")
    set(delimiter ${CMAKE_MATCH_1})
    set(included ${CMAKE_MATCH_2})
    if(delimiter STREQUAL "\"")
      get_filename_component(included_folder ${included} DIRECTORY)
      set(included_layer "")
      if(NOT included_folder STREQUAL "")
        set(included_layer ${layer_of_${included_folder}})
      endif()
      if(NOT included_layer)
        list(APPEND breaches "${source}: includes \"${included}\", which lies in no layer")
      elseif(NOT included_layer IN_LIST allowed)
        list(APPEND breaches
             "${source}: includes \"${included}\" of layer ${included_layer}, which layer ${layer} does not use")
      endif()
    elseif(widget_free GREATER_EQUAL 0)
      string(REGEX MATCH "^[^/]+" first "${included}")
      set(module "")
      if(first IN_LIST forbidden_modules)
        set(module ${first})
      elseif(first STREQUAL included AND DEFINED module_of_header_${included})
        set(module ${module_of_header_${included}})
      endif()
      if(module)
        list(APPEND breaches "${source}: includes <${included}> of ${module} in widget-free layer ${layer}")
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH breaches count)
if(count GREATER 0)
  foreach(breach IN LISTS breaches)
    message("${breach}")
  endforeach()
  message(FATAL_ERROR "${count} include(s) break the layers")
endif()
list(LENGTH sources checked)
message("Files checked: ${checked}; their includes keep to the layers.")
