#include "payslip_engine/calendario/giorni_calendario_busta.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace inf = pds::infor;

// The day of a date in the payslip's year and month; 0 when it falls elsewhere or is not set.
int giornoNelMese(int32_t data, const char* busta) {
    if (data <= 0) return 0;
    const core::DataCivile d = core::dataDaNumero(data);
    return d.anno == pds::intero(busta, bu::BU_ANNO) && d.mese == pds::intero(busta, bu::BU_MESE)
               ? d.giorno
               : 0;
}


}  // namespace

int fnPrimoGiornoPeriodo(const char* anagrafica, const char* busta) {
    const int g = giornoNelMese(pds::data(anagrafica, di::DIP_DATA_ASSUNZIONE), busta);
    return g > 0 ? g : 1;
}

int fnPrimoGiornoAltro(const char* anagrafica, const char* busta) {
    const int g = giornoNelMese(pds::data(anagrafica, di::DIP_DECORRENZA_ORE_ULTERIORI), busta);
    return g > 0 ? g : fnPrimoGiornoPeriodo(anagrafica, busta);
}

int fnUltimoGiornoPeriodo(const char* busta) {
    const int g = giornoNelMese(pds::data(busta, bu::BU_DATA_CESSAZIONE), busta);
    return g > 0 ? g
                 : fnGiorniMese(pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO));
}

int fnGiorniAltreBustePagate(const char* busta) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 0;
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r.data(), bu::BU_GENERE, 'B');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    int giorni = 0;
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), bu::BU_MESE) != mese ||
            pds::lettera(r.data(), bu::BU_GENERE) != 'B')
            break;
        if (pds::intero(r.data(), bu::BU_NUMERO) == pds::intero(busta, bu::BU_NUMERO)) continue;
        giorni += pds::intero(r.data(), bu::BU_GIORNI_DETRAZIONE);
    }
    return giorni;
}

int fnGiorniCertificatiMese(CalcoloBustaContext* /*ctx*/, const char* busta) {
    int giorni = 0;
    {
        // The sickness statements filed under the payslip's reference.
        isam::ArchivioAperto buste("buste", 'r', 'm');
        if (!buste) {
            sbErroreAperturaArchivio("buste", buste.errore());
            return -1;
        }
        std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
        std::memcpy(r.data(), pds::posto(busta, bu::BU_CHIAVE_BUSTE_M),
                    bu::BU_CHIAVE_BUSTE_M.lunghezza);
        pds::setLettera(r.data(), bu::BU_GENERE, 'M');
        const std::vector<char> riferimento = r;
        for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
            // Letter, year, employee and month of the reference, kind 'M'.
            if (std::memcmp(r.data(), riferimento.data(), bu::BU_NUMERO.offset) != 0) break;
            giorni += pds::intero(r.data(), bu::BU_M_GIORNI_PROSPETTO) +
                      pds::intero(r.data(), bu::BU_N_GIORNI_PROSPETTO);
        }
    }
    const int errore = fnVisitaProspettiInfortunioMese(busta, [&giorni](const char* r) {
        giorni +=
            pds::intero(r, inf::IF_GIORNI_PROSPETTO) + pds::intero(r, inf::IF_GIORNI_INDENNITA);
        if (!pds::dec(r, inf::IF_ORE).zero()) ++giorni;
    });
    if (errore != 0) {
        sbErroreAperturaArchivio("infor", errore);
        return -1;
    }
    return giorni;
}

int fnVisitaProspettiInfortunioMese(const char* busta,
                                    const std::function<void(const char* prospetto)>& visita) {
    isam::ArchivioAperto infor("infor", 'r', 'm');
    if (!infor) return infor.errore();
    std::vector<char> r(static_cast<std::size_t>(infor.lunghezzaRecord()), 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    pds::setLettera(r.data(), inf::IF_TIPO, 'B');
    pds::setIntero(r.data(), inf::IF_ANNO, anno);
    pds::setIntero(r.data(), inf::IF_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), inf::IF_MESE, mese);
    pds::setLettera(r.data(), inf::IF_GENERE, 'I');
    pds::setIntero(r.data(), inf::IF_NUMERO, 0);
    for (int rc = infor.leggiDaChiave(r); rc == 0; rc = infor.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), inf::IF_TIPO) != 'B' ||
            pds::intero(r.data(), inf::IF_ANNO) != anno ||
            pds::intero(r.data(), inf::IF_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), inf::IF_MESE) != mese ||
            pds::lettera(r.data(), inf::IF_GENERE) != 'I')
            break;
        visita(r.data());
    }
    return 0;
}

int fnGiorniCalendarioBusta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char calendario[DIMENSIONE_RECORD] = {};
    const int letto = fnLeggiCalendarioAnno(ctx, calendario);
    if (letto != 0) return letto;
    int lavorativi = 0;
    int altri = 0;
    const int ultimo = fnUltimoGiornoPeriodo(busta);
    for (int g = fnPrimoGiornoPeriodo(ctx->anagraficaDipendente, busta); g <= ultimo; ++g) {
        char tipo = ' ';
        fnTipoGiornoOrario(ctx, g, &tipo, calendario);
        // Working days, and the period's other days (rest days and holidays).
        if (tipo == 'L')
            ++lavorativi;
        else if (tipo != 'N' && tipo != ' ')
            ++altri;
    }
    const int certificati = fnGiorniCertificatiMese(ctx, busta);
    if (certificati < 0) return -1;
    const int pagati = pds::intero(busta, bu::BU_GIORNI) + certificati;
    // Without working days in the period there is nothing to take the proportion on.
    const int proporzionati = lavorativi != 0 ? (pagati * altri + lavorativi - 1) / lavorativi : 0;
    const int disponibili =
        fnGiorniMese(pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO)) -
        fnGiorniAltreBustePagate(busta);
    pds::setIntero(busta, bu::BU_GIORNI_DETRAZIONE, std::min(disponibili, proporzionati + pagati));
    return 0;
}

}  // namespace kal::payslip
