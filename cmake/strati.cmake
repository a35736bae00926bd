# Folders of a library stacked in layers: each folder is an object library that sees its own
# headers and those of the folders below it, and nothing above. The order is declared once, bottom
# first; every build checks the quoted includes of each folder's sources against it, and an include
# of a higher folder stops the build with the file and the two folders.
#
#   kal_strati(PREFIX KalPayslip ROOT payslip_engine CARTELLE bottom ... top)
#
# creates the object libraries <PREFIX>_<folder>, each linked to the folder below it, and sets
# <PREFIX>_OGGETTI in the caller to the objects of all of them.
function(kal_strati)
  cmake_parse_arguments(S "" "PREFIX;ROOT" "CARTELLE" ${ARGN})
  set(_sotto "")
  set(_precedente "")
  set(_oggetti "")
  foreach(_cartella IN LISTS S_CARTELLE)
    set(_dir ${CMAKE_CURRENT_SOURCE_DIR}/${_cartella})
    file(GLOB _cpp CONFIGURE_DEPENDS ${_dir}/*.cpp)
    file(GLOB _hpp CONFIGURE_DEPENDS ${_dir}/*.hpp)
    set(_lib ${S_PREFIX}_${_cartella})
    add_library(${_lib} OBJECT ${_cpp})
    target_link_libraries(${_lib} PUBLIC KalPlatform)
    if(_precedente)
      target_link_libraries(${_lib} PUBLIC ${_precedente})
    endif()
    set(_ammesse ${_sotto} ${_cartella})
    set(_timbro ${CMAKE_CURRENT_BINARY_DIR}/strati/${_cartella}.verificato)
    add_custom_command(
      OUTPUT ${_timbro}
      COMMAND ${CMAKE_COMMAND}
              -DRADICE=${S_ROOT} -DCARTELLA=${_cartella} "-DAMMESSE=${_ammesse}"
              "-DTUTTE=${S_CARTELLE}" -DSORGENTI=${CMAKE_SOURCE_DIR}
              -DTIMBRO=${_timbro}
              -P ${CMAKE_SOURCE_DIR}/cmake/controlla_strati.cmake
      DEPENDS ${_cpp} ${_hpp} ${CMAKE_SOURCE_DIR}/cmake/controlla_strati.cmake
      COMMENT "Layers of ${S_ROOT}: the includes of ${_cartella}/"
      VERBATIM)
    add_custom_target(${_lib}_strati DEPENDS ${_timbro})
    add_dependencies(${_lib} ${_lib}_strati)
    list(APPEND _oggetti $<TARGET_OBJECTS:${_lib}>)
    list(APPEND _sotto ${_cartella})
    set(_precedente ${_lib})
  endforeach()
  set(${S_PREFIX}_OGGETTI ${_oggetti} PARENT_SCOPE)
  set(${S_PREFIX}_CIMA ${_precedente} PARENT_SCOPE)
endfunction()
