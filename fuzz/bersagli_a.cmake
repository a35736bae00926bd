# The fuzz targets of the settings, options, company-list and archive readers.

# Opening an archive whose sidecar, records' file or records are damaged.
kal_bersaglio_fuzz(archivio_indice SORGENTI ${CMAKE_CURRENT_SOURCE_DIR}/archivio_indice.cpp
                   LIBRERIE KalPlatform)
kal_bersaglio_fuzz(archivio_dati SORGENTI ${CMAKE_CURRENT_SOURCE_DIR}/archivio_dati.cpp
                   LIBRERIE KalPlatform)
kal_bersaglio_fuzz(archivio_record SORGENTI ${CMAKE_CURRENT_SOURCE_DIR}/archivio_record.cpp
                   LIBRERIE KalPlatform SQLite::SQLite3)

# Settings files: the suite's own (etc/kal.ini), the per-user store and the desk's profile files.
kal_bersaglio_fuzz(impostazioni_suite SORGENTI ${CMAKE_CURRENT_SOURCE_DIR}/impostazioni_suite.cpp
                   LIBRERIE KalPlatform)
kal_bersaglio_fuzz(impostazioni_utente SORGENTI ${CMAKE_CURRENT_SOURCE_DIR}/impostazioni_utente.cpp
                   LIBRERIE KalPlatform)
kal_bersaglio_fuzz(file_ini_desk SORGENTI ${CMAKE_CURRENT_SOURCE_DIR}/file_ini_desk.cpp
                   LIBRERIE KalFilingDeskOggetti)

# Company lists: the unattended run's check and the jobs' readers.
kal_bersaglio_fuzz(lista_ditte SORGENTI ${CMAKE_CURRENT_SOURCE_DIR}/lista_ditte.cpp
                   LIBRERIE KalDeskHost KalFilingDeskOggetti)

# Options: the unattended run's options file and fields, the wizard's saved option sets.
kal_bersaglio_fuzz(opzioni_opk SORGENTI ${CMAKE_CURRENT_SOURCE_DIR}/opzioni_opk.cpp
                   LIBRERIE KalDeskHost KalFilingDeskOggetti)
kal_bersaglio_fuzz(opzioni_wizard SORGENTI ${CMAKE_CURRENT_SOURCE_DIR}/opzioni_wizard.cpp
                   LIBRERIE KalFilingDeskOggetti)
