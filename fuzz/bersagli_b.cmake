# The targets of the imports, the XML readers and the date and amount parsers.
set(_b ${CMAKE_CURRENT_SOURCE_DIR})

# XML: the export maps, the loading and layout of the UniEmens files, the check of a saved file.
kal_bersaglio_fuzz(mappa_esportazione SORGENTI ${_b}/mappa_esportazione.cpp LIBRERIE KalXml)
kal_bersaglio_fuzz(documento_xml SORGENTI ${_b}/documento_xml.cpp LIBRERIE KalXml)
kal_bersaglio_fuzz(file_uniemens SORGENTI ${_b}/file_uniemens.cpp LIBRERIE KalXml)
# The desk's loader and re-indentation are built with the target alone, so that the fuzz build
# needs none of the desk's windows.
kal_bersaglio_fuzz(carica_xml
  SORGENTI ${_b}/carica_xml.cpp ${CMAKE_SOURCE_DIR}/filing_desk/core/carica_xml.cpp
           ${CMAKE_SOURCE_DIR}/filing_desk/core/indenta_xml.cpp
  LIBRERIE KalXml KalUi)

# Imports: the wizard's worker selection file.
kal_bersaglio_fuzz(selezione_lavoratori
  SORGENTI ${_b}/selezione_lavoratori.cpp
           ${CMAKE_SOURCE_DIR}/filing_desk/file/selezione_lavoratori.cpp
  LIBRERIE KalPlatform)

# The amount and date parsers of the fronts, the options records and the field routines.
kal_bersaglio_fuzz(importi SORGENTI ${_b}/importi.cpp LIBRERIE KalPlatform)
kal_bersaglio_fuzz(date SORGENTI ${_b}/date.cpp LIBRERIE KalPlatform)

# The export engine writing a whole map: the maps the loader accepts, as the engine uses them.
kal_bersaglio_fuzz(esportazione_mappa SORGENTI ${_b}/esportazione_mappa.cpp LIBRERIE KalXml)

# The section search's index file of a record kind and the editor's work file, read without the
# editor's windows.
kal_bersaglio_fuzz(indice_ricerca
  SORGENTI ${_b}/indice_ricerca.cpp ${CMAKE_SOURCE_DIR}/filing_desk/editor/righe_ricerca.cpp)

# The payslip batch run's selection file of employee codes, four bytes each.
kal_bersaglio_fuzz(selezione_dipendenti
  SORGENTI ${_b}/selezione_dipendenti.cpp
           ${CMAKE_SOURCE_DIR}/payslip_engine/interfaccia/selezione_dipendenti.cpp
  LIBRERIE KalPlatform)
