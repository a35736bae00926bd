#pragma once
// Lines of the fixed-width declaration file built from their fields by name, as another payroll
// program writes them: the identifier in front, every other field left-aligned and padded with
// blanks to its width.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/descriptors/lav/file_ascii.hpp"

namespace kal::desk::testing {

using ValoriRiga = std::vector<std::pair<std::string_view, std::string_view>>;

inline std::string rigaAscii(const pds::file_ascii::TracciatoRiga& tracciato,
                             const ValoriRiga& valori) {
    std::string riga(static_cast<std::size_t>(tracciato.lunghezza), ' ');
    riga.replace(0, tracciato.identificativo.size(), tracciato.identificativo);
    for (const auto& [nome, valore] : valori) {
        const pds::file_ascii::CampoRiga* campo = pds::file_ascii::trovaCampoRiga(tracciato, nome);
        if (campo == nullptr || valore.size() > campo->lunghezza)
            throw std::invalid_argument("campo " + std::string(nome));
        riga.replace(campo->offset, valore.size(), valore);
    }
    return riga;
}

inline std::string rigaMittente(const ValoriRiga& valori) {
    return rigaAscii(pds::file_ascii::riga_mit::tracciato, valori);
}
inline std::string rigaAzienda(const ValoriRiga& valori) {
    return rigaAscii(pds::file_ascii::riga_azi::tracciato, valori);
}
inline std::string rigaLavoratore(const ValoriRiga& valori) {
    return rigaAscii(pds::file_ascii::riga_ind::tracciato, valori);
}

// A worker of March 2024 under the company's position: an employee unless `tipo` says otherwise.
inline std::string rigaLavoratoreMarzo(std::string_view codiceFiscale,
                                       std::string_view tipo = "D") {
    return rigaLavoratore({{"TR_LAV", tipo},
                           {"ANNODENUNCIA", "2024"},
                           {"MESEDENUNCIA", "03"},
                           {"MATRICOLA", "1234567890"},
                           {"CFLAVORATORE", codiceFiscale},
                           {"COGNOME", "ROSSI"},
                           {"NOME", "MARIO"},
                           {"DIP_QUALIFICA1", "1"},
                           {"IMPONIBILEINPS", "2500,00"},
                           {"GIORNIRETRIBUITI", "26"}});
}

}  // namespace kal::desk::testing
