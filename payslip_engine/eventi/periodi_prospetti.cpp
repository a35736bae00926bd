#include "payslip_engine/eventi/periodi_prospetti.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace inf = pds::infor;

// The fields of a statement archive that tell whether a statement belongs to the payslip, and its
// first and last day.
struct Campi {
    const pds::Campo& tipo;
    const pds::Campo& anno;
    const pds::Campo& dipendente;
    const pds::Campo& mese;
    const pds::Campo& genere;
    const pds::Campo& numero;
    const pds::Campo& legame;
    const pds::Campo& legame2;
    const pds::Campo& chiaveBusta;
    const pds::Campo& inizio;
    const pds::Campo& fine;
};
const Campi MALATTIA{bu::BU_TIPO,        bu::BU_ANNO,         bu::BU_DIPENDENTE,
                     bu::BU_MESE,        bu::BU_GENERE,       bu::BU_NUMERO,
                     bu::BU_LEGAME_M,    bu::BU_LEGAME_M_2,   bu::BU_CHIAVE_COLLEGATA,
                     bu::BU_PRIMO_GIORNO_PROSPETTO, bu::BU_ULTIMO_GIORNO_PROSPETTO};
const Campi INFORTUNIO{inf::IF_TIPO,
                       inf::IF_ANNO,
                       inf::IF_DIPENDENTE,
                       inf::IF_MESE,
                       inf::IF_GENERE,
                       inf::IF_NUMERO,
                       inf::IF_CENTRO_COSTO,
                       inf::IF_SOTTOCENTRO_COSTO,
                       inf::IF_BUSTA_COLLEGATA,
                       inf::IF_INIZIO,
                       inf::IF_FINE};

// Visits the statements of the kinds from `primo` to `ultimo` that belong to the payslip: its
// year, employee and month, its two linking numbers and its key. An archive that cannot be
// opened gives none.
template <typename Visita>
void prospetti(const char* archivio, const char* busta, char primo, char ultimo, const Campi& c,
               Visita visita) {
    isam::ArchivioAperto a(archivio, 'r', 'm');
    if (!a) return;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    pds::setLettera(r.data(), c.tipo, 'B');
    pds::setIntero(r.data(), c.anno, anno);
    pds::setIntero(r.data(), c.dipendente, dipendente);
    pds::setIntero(r.data(), c.mese, mese);
    pds::setLettera(r.data(), c.genere, primo);
    pds::setIntero(r.data(), c.numero, 0);
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        const char genere = pds::lettera(r.data(), c.genere);
        if (pds::lettera(r.data(), c.tipo) != 'B' || pds::intero(r.data(), c.anno) != anno ||
            pds::intero(r.data(), c.dipendente) != dipendente ||
            pds::intero(r.data(), c.mese) != mese || genere < primo || genere > ultimo)
            break;
        if (pds::intero(r.data(), c.legame) != pds::intero(busta, bu::BU_CENTRO_COSTO) ||
            pds::intero(r.data(), c.legame2) != pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO) ||
            std::memcmp(pds::posto(r.data(), c.chiaveBusta), busta, c.chiaveBusta.lunghezza) != 0)
            continue;
        visita(r.data());
    }
}

}  // namespace

void sbPeriodiProspettiInfortunio(CalcoloBustaContext* ctx,
                                  PeriodoProspetto periodi[MASSIMO_PERIODI_CINQUE], int* festivi) {
    const char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_INFORTUNIO) != 'S') return;
    *festivi = 0;
    int usati = 0;
    prospetti("infor", busta, 'I', 'I', INFORTUNIO, [&](const char* r) {
        const int32_t inizio = pds::data(r, inf::IF_INIZIO);
        if (usati < MASSIMO_PERIODI_CINQUE && inizio > 0) {
            periodi[usati].inizio = inizio + 1;
            periodi[usati].fine = pds::data(r, inf::IF_FINE);
            ++usati;
        }
        *festivi += pds::intero(r, inf::IF_FESTIVI_ASSENZA);
    });
}

void sbPeriodiProspettiMalattia(CalcoloBustaContext* ctx,
                                PeriodoProspetto periodi[MASSIMO_PERIODI_CINQUE]) {
    const char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_MALATTIA) != 'S') return;
    int usati = 0;
    prospetti("buste", busta, 'M', 'N', MALATTIA, [&](const char* r) {
        const int32_t inizio = pds::data(r, bu::BU_PRIMO_GIORNO_PROSPETTO);
        if (usati < MASSIMO_PERIODI_CINQUE && inizio > 0) {
            periodi[usati].inizio = inizio;
            periodi[usati].fine = pds::data(r, bu::BU_ULTIMO_GIORNO_PROSPETTO);
            ++usati;
        }
    });
}

}  // namespace kal::payslip
