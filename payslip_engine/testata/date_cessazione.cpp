#include "payslip_engine/testata/date_cessazione.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/azzera_campi_fiscali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace inf = pds::infor;

}  // namespace

int fnEsistonoBusteDopoLicenziamento(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return 0;
    }
    const core::DataCivile t = core::dataDaNumero(pds::data(busta, bu::BU_DATA_CESSAZIONE));
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), bu::BU_TIPO, 'B');
    pds::setIntero(record.data(), bu::BU_ANNO, t.anno);
    pds::setIntero(record.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(record.data(), bu::BU_MESE, t.mese + 1);
    // From the additional payslips of the month after the termination, which the key puts
    // before the base ones of that month.
    pds::setLettera(record.data(), bu::BU_GENERE, 'A');
    pds::setIntero(record.data(), bu::BU_NUMERO, 0);
    for (int rc = buste.leggiDaChiave(record); rc == 0; rc = buste.leggiSuccessivo(record)) {
        const char* r = record.data();
        if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r, bu::BU_ANNO) > annoBusta) break;
        // The employee's payslips of a year follow one another in the key.
        if (pds::intero(r, bu::BU_DIPENDENTE) != dipendente) break;
        if (pds::intero(r, bu::BU_ANNO) == annoBusta && pds::intero(r, bu::BU_MESE) >= meseBusta)
            break;
        const char genere = pds::lettera(r, bu::BU_GENERE);
        if (genere == 'B' || genere == 'A') return 1;
    }
    return 0;
}

int fnProspettoMalattiaInfortunioMese(CalcoloBustaContext* ctx, char* record, int tipo) {
    const char* busta = ctx->recordBusta;
    const bool infortunio = tipo == 1 || tipo == 3;
    const char* nome = infortunio ? "infor" : "buste";
    isam::ArchivioAperto archivio(nome, 'r', 'm');
    if (!archivio) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                      archivio.errore(), nome);
        sbErroreBusta(99, testo);
        return 0;
    }
    const char genere = infortunio ? 'I' : 'M';
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    std::vector<char> letto(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    pds::setLettera(letto.data(), bu::BU_TIPO, 'B');
    for (const pds::Campo* c : {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE})
        pds::copia(letto.data(), busta, *c);
    pds::setLettera(letto.data(), bu::BU_GENERE, genere);
    pds::setIntero(letto.data(), bu::BU_NUMERO, 0);
    int prospetti = 0;
    int confermati = 0;
    for (int rc = archivio.leggiDaChiave(letto); rc == 0; rc = archivio.leggiSuccessivo(letto)) {
        const char* r = letto.data();
        if (pds::lettera(r, bu::BU_TIPO) != 'B' ||
            pds::intero(r, bu::BU_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
            pds::intero(r, bu::BU_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE) ||
            pds::intero(r, bu::BU_MESE) != pds::intero(busta, bu::BU_MESE) ||
            pds::lettera(r, bu::BU_GENERE) != genere)
            break;
        if (record != nullptr) std::memcpy(record, r, letto.size());
        ++prospetti;
        const int32_t dal =
            infortunio ? pds::data(r, inf::IF_INIZIO) : pds::data(r, bu::BU_PRIMO_GIORNO_PROSPETTO);
        const int32_t al =
            infortunio ? pds::data(r, inf::IF_FINE) : pds::data(r, bu::BU_ULTIMO_GIORNO_PROSPETTO);
        const char confermato = infortunio ? pds::lettera(r, inf::IF_PROSPETTO_CONFERMATO)
                                           : pds::lettera(r, bu::BU_PROSPETTO_CONFERMATO);
        if (confermato == 'S') ++confermati;
        if (tipo >= 2 && cessazione >= dal && cessazione < al) return 1;
    }
    if (tipo >= 2) return 0;
    const char segno = pds::lettera(busta, infortunio ? bu::BU_INFORTUNIO : bu::BU_MALATTIA);
    if (segno != 'S') return 0;
    return prospetti > 0 && confermati == 0 ? 0 : 2;
}

}  // namespace kal::payslip
