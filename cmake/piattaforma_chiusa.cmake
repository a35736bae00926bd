# The platform sees nothing above it: a source or header under platform/ includes, between quotes,
# only headers under platform/; the tests of a platform folder (its tests/ subfolder) may also take
# the shared test helpers under testing/ and the headers of their own folder by bare name. Every
# build checks it, and an include of anything else stops the build with the file, the line and the
# included header.
#
# Included from platform/CMakeLists.txt, this file adds the check to the build: the target
# KalPlatformChiusa, which the platform library waits for. Run as a script
#   cmake -DSORGENTI=tree -DTIMBRO=stamp -P piattaforma_chiusa.cmake
# it is the check itself.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  file(GLOB_RECURSE _sorgenti_piattaforma CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.cpp
       ${CMAKE_SOURCE_DIR}/platform/*.hpp ${CMAKE_SOURCE_DIR}/platform/*.h)
  set(_timbro ${CMAKE_BINARY_DIR}/platform/piattaforma_chiusa.verificato)
  add_custom_command(
    OUTPUT ${_timbro}
    COMMAND ${CMAKE_COMMAND} -DSORGENTI=${CMAKE_SOURCE_DIR} -DTIMBRO=${_timbro}
            -P ${CMAKE_SOURCE_DIR}/cmake/piattaforma_chiusa.cmake
    DEPENDS ${_sorgenti_piattaforma} ${CMAKE_SOURCE_DIR}/cmake/piattaforma_chiusa.cmake
    COMMENT "Platform: the includes of platform/ reach nothing above it"
    VERBATIM)
  add_custom_target(KalPlatformChiusa DEPENDS ${_timbro})
  add_dependencies(KalPlatform KalPlatformChiusa)
  return()
endif()

set(_inclusione "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")

# The header a quoted include names is allowed to the file `f` (relative to the tree).
function(_ammessa f incluso esito)
  set(${esito} TRUE PARENT_SCOPE)
  if(incluso MATCHES "^platform/")
    return()
  endif()
  if(f MATCHES "/tests/")
    if(incluso MATCHES "^testing/")
      return()
    endif()
    get_filename_component(_cartella ${SORGENTI}/${f} DIRECTORY)
    if(NOT incluso MATCHES "/" AND EXISTS ${_cartella}/${incluso})
      return()
    endif()
  endif()
  set(${esito} FALSE PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _file RELATIVE ${SORGENTI} ${SORGENTI}/platform/*.cpp
     ${SORGENTI}/platform/*.hpp ${SORGENTI}/platform/*.h)
list(SORT _file)

set(_errori "")
foreach(_f IN LISTS _file)
  file(STRINGS ${SORGENTI}/${_f} _linee REGEX "${_inclusione}")
  set(_fuori FALSE)
  foreach(_l IN LISTS _linee)
    string(REGEX MATCH "${_inclusione}" _x "${_l}")
    _ammessa(${_f} "${CMAKE_MATCH_1}" _ok)
    if(NOT _ok)
      set(_fuori TRUE)
    endif()
  endforeach()
  if(NOT _fuori)
    continue()
  endif()
  # A file with a refused include is read again line by line for the line numbers. The list
  # separator and the characters a list treats as its own are masked first, so that one line of
  # the file stays one element.
  file(READ ${SORGENTI}/${_f} _testo)
  string(REPLACE "\\" "<b>" _testo "${_testo}")
  string(REPLACE "[" "<q>" _testo "${_testo}")
  string(REPLACE "]" "<Q>" _testo "${_testo}")
  string(REPLACE ";" "<p>" _testo "${_testo}")
  string(REPLACE "\n" ";" _testo "${_testo}")
  set(_numero 0)
  foreach(_l IN LISTS _testo)
    math(EXPR _numero "${_numero} + 1")
    if(NOT _l MATCHES "${_inclusione}")
      continue()
    endif()
    set(_incluso "${CMAKE_MATCH_1}")
    _ammessa(${_f} "${_incluso}" _ok)
    if(NOT _ok)
      list(APPEND _errori
           "${_f}:${_numero}: includes \"${_incluso}\", which is not under platform/: the platform may not see it")
    endif()
  endforeach()
endforeach()

if(_errori)
  list(JOIN _errori "\n" _testo)
  message(FATAL_ERROR "${_testo}")
endif()
file(WRITE ${TIMBRO} "")
