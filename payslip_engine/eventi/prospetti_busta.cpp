#include "payslip_engine/eventi/prospetti_busta.hpp"

#include <cstring>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace inf = pds::infor;

// The fields of a statement archive: its key in the payslip's shape, the periods and the key of
// the payslip the statement belongs to.
struct Campi {
    const pds::Campo& tipo;
    const pds::Campo& anno;
    const pds::Campo& dipendente;
    const pds::Campo& mese;
    const pds::Campo& genere;
    const pds::Campo& numero;
    const pds::Campo& inizio;
    const pds::Campo& fine;
    const pds::Campo& chiaveBusta;
};

const Campi CAMPI_MALATTIA{bu::BU_TIPO,
                           bu::BU_ANNO,
                           bu::BU_DIPENDENTE,
                           bu::BU_MESE,
                           bu::BU_GENERE,
                           bu::BU_NUMERO,
                           bu::BU_INIZIO_PERIODO_PROSPETTO,
                           bu::BU_FINE_PERIODO_PROSPETTO,
                           bu::BU_CHIAVE_COLLEGATA};
const Campi CAMPI_INFORTUNIO{inf::IF_TIPO,           inf::IF_ANNO,         inf::IF_DIPENDENTE,
                             inf::IF_MESE,           inf::IF_GENERE,       inf::IF_NUMERO,
                             inf::IF_INIZIO_PERIODO, inf::IF_FINE_PERIODO, inf::IF_BUSTA_COLLEGATA};

// The statements of one archive and of the kinds from `primo` to `ultimo` that belong to the
// payslip: their periods appended to the array while it has room.

int periodiArchivio(const char* archivio, const char* busta, char primo, char ultimo,
                    const Campi& campi, PeriodoProspetto* periodi, int* usati) {
    isam::ArchivioAperto prospetti(archivio, 'r', 'm');
    if (!prospetti) return 0;
    std::vector<char> r(static_cast<std::size_t>(prospetti.lunghezzaRecord()), 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    // The walk starts at the first statement of the kind for the payslip's employee and month.
    pds::setLettera(r.data(), campi.tipo, 'B');
    pds::setIntero(r.data(), campi.anno, anno);
    pds::setIntero(r.data(), campi.dipendente, dipendente);
    pds::setIntero(r.data(), campi.mese, mese);
    pds::setLettera(r.data(), campi.genere, primo);
    pds::setIntero(r.data(), campi.numero, 0);
    int conteggio = 0;
    for (int rc = prospetti.leggiDaChiave(r); rc == 0; rc = prospetti.leggiSuccessivo(r)) {
        const char genere = pds::lettera(r.data(), campi.genere);
        if (pds::intero(r.data(), campi.anno) != anno ||
            pds::intero(r.data(), campi.dipendente) != dipendente ||
            pds::intero(r.data(), campi.mese) != mese || genere < primo || genere > ultimo)
            break;
        if (std::memcmp(pds::posto(r.data(), campi.chiaveBusta), busta,
                        campi.chiaveBusta.lunghezza) != 0)
            continue;
        bool dato = false;
        for (int k = 0; k < campi.inizio.ripetizioni; ++k) {
            const int32_t inizio = pds::data(r.data(), campi.inizio, k);
            if (inizio == 0 || *usati >= MASSIMO_PERIODI_PROSPETTI) continue;
            periodi[*usati].inizio = inizio;
            periodi[*usati].fine = pds::data(r.data(), campi.fine, k);
            ++*usati;
            dato = true;
        }
        if (dato) ++conteggio;
    }
    return conteggio;
}

}  // namespace

int fnPeriodiProspettiBusta(CalcoloBustaContext* /*ctx*/, const char* busta,
                            PeriodoProspetto periodi[MASSIMO_PERIODI_PROSPETTI]) {
    int usati = 0;
    int prospetti = 0;
    if (pds::lettera(busta, bu::BU_MALATTIA) == 'S')
        prospetti += periodiArchivio("buste", busta, 'M', 'N', CAMPI_MALATTIA, periodi, &usati);
    if (pds::lettera(busta, bu::BU_INFORTUNIO) == 'S')
        prospetti += periodiArchivio("infor", busta, 'I', 'I', CAMPI_INFORTUNIO, periodi, &usati);
    return prospetti;
}

}  // namespace kal::payslip
