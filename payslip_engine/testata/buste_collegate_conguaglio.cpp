#include "payslip_engine/testata/buste_collegate_conguaglio.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;

// The adjustment kind of an additional payslip that does not take part in the month's
// adjustment.
constexpr int CONGUAGLIO_ESCLUSO = 5;

// Reads the payslip of the current one's year, employee and month with kind and number into
// `r`: true when found.
bool leggiBusta(isam::ArchivioAperto& buste, const char* busta, char genere, int numero,
                std::vector<char>& r) {
    std::fill(r.begin(), r.end(), '\0');
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    for (const pds::Campo* c : {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE})
        pds::copia(r.data(), busta, *c);
    pds::setLettera(r.data(), bu::BU_GENERE, genere);
    pds::setIntero(r.data(), bu::BU_NUMERO, numero);
    return buste.leggiEsatto(
               std::span<char>(r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()))) == 0;
}

}  // namespace

int fnLeggiBusteCollegateConguaglio(CalcoloBustaContext* ctx) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return 0;
    }
    ctx->conguaglioCollegato.aggiuntivaTredicesima = ' ';
    const char* busta = ctx->recordBusta;
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(buste.lunghezzaRecord()), DIMENSIONE_RECORD),
        '\0');
    if (!leggiBusta(buste, busta, 'A', 0, r) && !leggiBusta(buste, busta, 'A', 1, r)) return 0;
    if (pds::intero(r.data(), bu::BU_TIPO_CONGUAGLIO) == CONGUAGLIO_ESCLUSO) return 0;

    char* importoMese = ctx->importiRiportati[0];
    char* importoPrecedente = ctx->importiRiportati[1];
    if (pds::lettera(r.data(), bu::BU_SOTTOGENERE) == 'T')
        ctx->conguaglioCollegato.aggiuntivaTredicesima = 'T';
    if (pds::lettera(r.data(), bu::BU_CONGUAGLIO_FISCALE) == 'C') {
        ctx->terzoSegnoConguaglio = 'S';
        std::memcpy(importoMese, pds::posto(r.data(), bu::BU_CONGUAGLIO_PORTATO),
                    bu::BU_CONGUAGLIO_PORTATO.lunghezza);
    }
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (numero > 0 && leggiBusta(buste, busta, 'B', numero - 1, r)) {
        std::memcpy(importoPrecedente, pds::posto(r.data(), bu::BU_CONGUAGLIO_PORTATO),
                    bu::BU_CONGUAGLIO_PORTATO.lunghezza);
        if (ctx->modoHost != 0)
            std::memcpy(importoMese, importoPrecedente, bu::BU_CONGUAGLIO_PORTATO.lunghezza);
    }
    return ctx->terzoSegnoConguaglio == 'S' ? 1 : 0;
}

}  // namespace kal::payslip
