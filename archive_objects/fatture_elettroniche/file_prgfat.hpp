#pragma once
// What the two registers of the e-invoice sendings' file "PrgFat" share: the sending register
// (progressive, document and notification rows) and the recipient-address register (address
// rows) keep their rows under one key 0 (kind, year, transmitter, XML number, section, element).

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class FilePrgFat : public IUniBusArchivio {
  protected:
    using IUniBusArchivio::IUniBusArchivio;

    // The next XML number (1 or more) of the record kind, year and transmitter: one past the
    // highest XML number of the file's rows of that kind, year and transmitter; -1 on failure,
    // recorded under the member text of ".GetNextProgressivoXml()". It reserves nothing.
    int32_t prossimoNumeroXml(const std::string& tipoRecord, int32_t anno,
                              int32_t codiceTrasmittente);
};

}  // namespace kal::archivi
