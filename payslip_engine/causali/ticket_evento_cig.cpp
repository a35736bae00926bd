#include "payslip_engine/causali/ticket_evento_cig.hpp"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace ec = pds::evcig;

bool vuoto(std::string_view testo) {
    return testo.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

}  // namespace

int fnEsisteEventoCigStessoTicket(int azienda, int anno, int mese, int /*dipendente*/, int escluso,
                                  const char* ticket, char* record) {
    char percorso[32];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/evcig", azienda);
    isam::ArchivioAperto evcig(percorso, 'r', 'm');
    if (!evcig) return 0;
    const std::span<char> r(record, static_cast<std::size_t>(ec::tracciato.lunghezza));
    std::memset(record, 0, r.size());
    pds::setIntero(record, ec::EC_ANNO, anno);
    pds::setIntero(record, ec::EC_MESE, mese);
    const std::string_view cercato(ticket, ec::EC_AUTORIZZAZIONE.lunghezza);
    for (int rc = evcig.leggiDaChiave(r); rc == 0; rc = evcig.leggiSuccessivo(r)) {
        if (pds::intero(record, ec::EC_ANNO) != anno || pds::intero(record, ec::EC_MESE) != mese)
            break;
        const std::string_view proprio = pds::testo(record, ec::EC_AUTORIZZAZIONE);
        if (vuoto(proprio)) continue;
        if (escluso > 0 && pds::intero(record, ec::EC_EVENTO) == escluso) continue;
        // The event's two-character type code.
        const std::string tipo(pds::testo(record, ec::EC_TIPO_CONTRIBUZIONE));
        if (fnIsTipoEventoCigEscluso(tipo.c_str()) != 0) continue;
        if (proprio == cercato) return 1;
    }
    return 0;
}

}  // namespace kal::payslip
