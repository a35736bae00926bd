/*
 * Decides whether a payslip's month counts as one of whole absence, either from the event period
 * on the payslip itself or from the sickness and maternity statements filed under it in the
 * "buste" archive. Dates are serial day numbers, so both routes clip a range to the month by
 * integer comparison and hand a day count to the same threshold test. The archive is opened for
 * reading and the payslip is left unchanged.
 */
#include "payslip_engine/eventi/assenza_mese_intero.hpp"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;

// The payslip's month as day numbers, first and last day.
struct MeseBusta {
    int32_t primo = 0;
    int32_t ultimo = 0;
    int giorni = 0;
};
MeseBusta meseBusta(const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    MeseBusta m;
    m.giorni = fnGiorniMese(mese, anno);
    m.primo = core::numeroGiorno(anno, mese, 1);
    m.ultimo = m.primo + m.giorni - 1;
    return m;
}

bool meseDiAssenza(int giorniAssenza) {
    return giorniAssenza >= GIORNI_MINIMI_ASSENZA_MESE;
}

}  // namespace

int fnAssenzaPeriodoMeseIntero(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const int32_t dal = pds::data(busta, bu::BU_DATA_EVENTO);
    const int32_t al = pds::data(busta, bu::BU_DATA_EVENTO_2);
    if (dal <= 0 || al <= 0) return 0;
    const MeseBusta m = meseBusta(busta);
    // An absence from 20 March to 20 April takes 12 days of March, which gives 0 there, and 20
    // days of April, which gives 1.
    const int32_t inizio = std::max(dal, m.primo);
    const int32_t fine = std::min(al, m.ultimo);
    if (fine < inizio) return 0;
    return meseDiAssenza(fine - inizio + 1) ? 1 : 0;
}

int fnProspettoMalattiaMeseIntero(CalcoloBustaContext* ctx, char* prospetto, int conMaternita) {
    const char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_MALATTIA) != 'S') return 0;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreBusta(
            99, fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()).c_str());
        return 0;
    }
    const MeseBusta m = meseBusta(busta);
    const char ultimoGenere = conMaternita != 0 ? 'N' : 'M';
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r.data(), bu::BU_GENERE, 'M');
    // Number 0 with kind 'M' makes the lowest key wanted, so the read starts ahead of the month's
    // first statement.
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    // Statements may overlap: each day of the month is counted once.
    std::bitset<31> coperti;
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char genere = pds::lettera(r.data(), bu::BU_GENERE);
        // Records come in key order, so the first one outside the employee's month or the wanted
        // kinds ends the scan; a statement of another payslip is merely skipped.
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), bu::BU_MESE) != mese || genere < 'M' || genere > ultimoGenere)
            break;
        // Only the statements that belong to this payslip: they carry its key.
        if (std::memcmp(pds::posto(r.data(), bu::BU_CHIAVE_COLLEGATA), busta,
                        static_cast<std::size_t>(bu::BU_CHIAVE_COLLEGATA.lunghezza)) != 0)
            continue;
        // Copied before the dates are checked, so a statement without dates still reaches the
        // caller, whose buffer must hold a whole archive record.
        if (prospetto != nullptr) std::memcpy(prospetto, r.data(), r.size());
        const int32_t dal = pds::data(r.data(), bu::BU_PRIMO_GIORNO_PROSPETTO);
        const int32_t al = pds::data(r.data(), bu::BU_ULTIMO_GIORNO_PROSPETTO);
        if (dal <= 0 || al <= 0) continue;
        // Clipping to the month keeps the bit index within 0 to 30. Statements for days 1 to 10
        // and 8 to 16 set 16 bits, where adding their lengths would give 19.
        for (int32_t g = std::max(dal, m.primo); g <= std::min(al, m.ultimo); ++g)
            coperti.set(static_cast<std::size_t>(g - m.primo));
    }
    return meseDiAssenza(static_cast<int>(coperti.count())) ? 1 : 0;
}

}  // namespace kal::payslip
