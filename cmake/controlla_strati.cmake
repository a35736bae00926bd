# Checks the quoted includes of one folder of a layered library (see strati.cmake): run as
# cmake -DRADICE=lib -DCARTELLA=folder -DAMMESSE=folders -DTUTTE=folders -DSORGENTI=tree
#       -DTIMBRO=stamp -P controlla_strati.cmake
# A header at the library's root is an error; so is one of a folder outside AMMESSE (itself and the
# folders below it).
file(GLOB _file RELATIVE ${SORGENTI} ${SORGENTI}/${RADICE}/${CARTELLA}/*.cpp
     ${SORGENTI}/${RADICE}/${CARTELLA}/*.hpp)
list(SORT _file)

set(_errori "")
foreach(_f IN LISTS _file)
  file(STRINGS ${SORGENTI}/${_f} _linee REGEX "^[ \t]*#[ \t]*include[ \t]*\"${RADICE}/")
  foreach(_l IN LISTS _linee)
    if(NOT _l MATCHES "\"(${RADICE}/([A-Za-z0-9_]+)/[^\"]+)\"")
      # A header at the library's root belongs to no layer: it would let any folder reach every
      # other one through it.
      if(_l MATCHES "\"(${RADICE}/[^/\"]+)\"")
        list(APPEND _errori "${_f}: includes ${CMAKE_MATCH_1}, which lies in no folder of ${RADICE}/")
      endif()
      continue()
    endif()
    set(_incluso ${CMAKE_MATCH_1})
    set(_altra ${CMAKE_MATCH_2})
    list(FIND TUTTE ${_altra} _tra_le_cartelle)
    if(_tra_le_cartelle LESS 0)
      continue()
    endif()
    list(FIND AMMESSE ${_altra} _ammessa)
    if(_ammessa GREATER_EQUAL 0)
      continue()
    endif()
    list(APPEND _errori
         "${_f}: includes ${_incluso}, but ${CARTELLA}/ lies below ${_altra}/ and may not see it")
  endforeach()
endforeach()

if(_errori)
  list(JOIN _errori "\n" _testo)
  message(FATAL_ERROR "${_testo}")
endif()
file(WRITE ${TIMBRO} "")
