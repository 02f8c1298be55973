# The folders of src/ stand in layers, and a file includes only from its own
# folder and from the layers under it:
#   core                                 the document library, no windows
#   app/documents                        the documents of the windows, no widgets
#   app/shell                            what every window builds on
#   app/workspace                        what the tabs share: the sprite view
#   app/sprites sounds animations palettes commands definition
#                                        one folder per tab, none using another
#   app/mainwindow                       the main window, assembling the tabs
#   cli                                  the command line, on the core alone
# Run: cmake -DSOURCE_DIR=<repo>/src -P SourceLayers.cmake
set(rank_core 0)
set(rank_documents 1)
set(rank_shell 2)
set(rank_workspace 3)
foreach(tab sprites sounds animations palettes commands definition)
  set(rank_${tab} 4)
endforeach()
set(rank_mainwindow 5)

# The layer of a file or include path relative to src/: core, cli, or the app folder.
function(layer_of path out)
  if(path MATCHES "^core/")
    set(${out} core PARENT_SCOPE)
  elseif(path MATCHES "^cli/")
    set(${out} cli PARENT_SCOPE)
  elseif(path MATCHES "^app/([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(source ${sources})
  layer_of(${source} from)
  if(from STREQUAL "")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" included "${line}")
    layer_of(${included} to)
    if(to STREQUAL "")
      list(APPEND faults "${source}: \"${included}\" names no layer (core/... or app/...)")
      continue()
    endif()
    if(to STREQUAL from)
      continue()
    endif()
    if(from STREQUAL "cli")
      set(allowed ${to} STREQUAL core)
    elseif(NOT DEFINED rank_${from} OR NOT DEFINED rank_${to})
      set(allowed FALSE)
    else()
      set(allowed ${rank_${to}} LESS ${rank_${from}})
    endif()
    if(NOT (${allowed}))
      list(APPEND faults "${source} includes ${included}: ${from} may not use ${to}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes against the layers of src/:\n${text}")
endif()
list(LENGTH sources n)
message(STATUS "The includes of ${n} files follow the layers.")
