#include "filing_engine/archives/storico_lavoratori.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/file.hpp"
#include "platform/descriptors/base/stodip.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/labor/storico_lavoratori.hpp"

namespace kal::filing {

namespace st = pds::stodip;

bool fnCodiceStoricoLavoratore(int azienda, std::string_view codiceFiscale, char* codice) {
    char archivio[48], dati[56];
    std::snprintf(archivio, sizeof archivio, "/usr/com/%04d/stodip", azienda);
    std::snprintf(dati, sizeof dati, "%s.dat", archivio);
    if (!base::Exists(dati)) return false;
    const std::string cf(codiceFiscale.substr(0, std::min<std::size_t>(codiceFiscale.size(), 16)));
    std::vector<char> record(static_cast<std::size_t>(st::tracciato.lunghezza));
    if (labor::fnLAVAccessoAnagraficaLavoratoriCOMExW32(archivio, record.data(), cf.c_str(), "A",
                                                       1, 0) != 0)
        return false;
    const char* storico = pds::posto(record.data(), st::STD_CODICE_STORICO);
    const auto n = static_cast<std::size_t>(st::STD_CODICE_STORICO.lunghezza);
    if (std::all_of(storico, storico + n, [](char c) { return c == ' ' || c == '\0'; }))
        return false;
    std::memcpy(codice, storico, n);
    return true;
}

}  // namespace kal::filing
