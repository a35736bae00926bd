# Checks the quoted includes of one folder of a layered library (see strati.cmake): run as
# cmake -DRADICE=lib -DCARTELLA=folder -DAMMESSE=folders -DTUTTE=folders -DSORGENTI=tree
#       -DREGISTRO=ledger -DTIMBRO=stamp -P controlla_strati.cmake
# A header at the library's root is an error; so is one of a folder outside AMMESSE (itself and the
# folders below it) unless the ledger lists it, and a ledger line of this folder that no longer
# matches an include.
file(GLOB _file RELATIVE ${SORGENTI} ${SORGENTI}/${RADICE}/${CARTELLA}/*.cpp
     ${SORGENTI}/${RADICE}/${CARTELLA}/*.hpp)
list(SORT _file)

set(_registro "")
if(EXISTS ${REGISTRO})
  file(STRINGS ${REGISTRO} _righe)
  foreach(_riga IN LISTS _righe)
    if(_riga MATCHES "^${RADICE}/${CARTELLA}/[^/]+ -> ")
      list(APPEND _registro "${_riga}")
    endif()
  endforeach()
endif()

set(_errori "")
set(_usate "")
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
    set(_voce "${_f} -> ${_incluso}")
    list(FIND _registro "${_voce}" _registrata)
    if(_registrata GREATER_EQUAL 0)
      list(APPEND _usate "${_voce}")
    else()
      list(APPEND _errori
           "${_f}: includes ${_incluso}, but ${CARTELLA}/ lies below ${_altra}/ and may not see it")
    endif()
  endforeach()
endforeach()

foreach(_voce IN LISTS _registro)
  list(FIND _usate "${_voce}" _usata)
  if(_usata LESS 0)
    list(APPEND _errori "${REGISTRO}: the line \"${_voce}\" no longer matches an include: remove it")
  endif()
endforeach()

if(_errori)
  list(JOIN _errori "\n" _testo)
  message(FATAL_ERROR "${_testo}")
endif()
file(WRITE ${TIMBRO} "")
