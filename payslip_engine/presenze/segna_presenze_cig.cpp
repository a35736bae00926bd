#include "payslip_engine/presenze/segna_presenze_cig.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace pr = pds::pres;

constexpr int VOCI_GIORNO = 5;

}  // namespace

void sbSegnaPresenzePeriodoCig(int dipendente, int primo, int ultimo, char* esito) {
    // A period without its days has no attendance to read (a company that keeps no attendance
    // has no sheet either).
    if (primo <= 0 || ultimo < primo) return;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) {
        const std::string testo =
            "Errore <" + std::to_string(pres.errore()) + "> in apertura archivio: pres";
        sbErroreBusta(99, testo.c_str());
        return;
    }
    std::vector<char> r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    for (int32_t giorno = primo; giorno <= ultimo; ++giorno) {
        const core::DataCivile d = core::dataDaNumero(giorno);
        std::fill(r.begin(), r.end(), '\0');
        pds::setLettera(r.data(), pr::PR_TIPO, 'A');
        pds::setIntero(r.data(), pr::PR_ANNO, d.anno);
        pds::setIntero(r.data(), pr::PR_MESE, d.mese);
        pds::setIntero(r.data(), pr::PR_GIORNO, d.giorno);
        pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendente);
        if (pres.leggiEsatto(r) != 0) continue;
        for (int k = 0; k < VOCI_GIORNO; ++k) {
            const std::string_view codice = pds::testo(r.data(), pr::PR_MARCA_EVENTO, k);
            if (codice.substr(0, 2) == "Ao") *esito = 'S';
            if (codice.substr(0, 2) == "Ar") *esito = 'T';
        }
    }
}

}  // namespace kal::payslip
