# The fixed-width declaration file of the import, read without the import's archives.
kal_bersaglio_fuzz(file_ascii
  SORGENTI ${CMAKE_CURRENT_SOURCE_DIR}/file_ascii.cpp
           ${CMAKE_SOURCE_DIR}/filing_desk/file/lettore_file_ascii.cpp
  LIBRERIE KalPlatform)
