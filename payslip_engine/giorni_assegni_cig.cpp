/*
 * Keeps the family-allowance days of a payslip's wage-supplement items in step with the payslip's
 * own days. The days live on the cigsol records: one function resets them for an item, one adds up
 * those of the other items, and one hands them back to the payslip. The functions share no memory,
 * only the archive and the payslip record. Each walk over the archive has its own handle, closed
 * when the walk ends.
 */
#include "payslip_engine/giorni_assegni_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/archivi_lavoro.hpp"
#include "payslip_engine/cigsol_busta.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "payslip_engine/ore_mensili_part_time.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cs = pds::cigsol;
namespace dt = pds::ditte;

constexpr int GIORNI_MASSIMI = 26;

// Compares the first five characters, so a longer text that begins with one of the codes matches
// too. A shorter or empty text is simply no match, since a cut from position 0 cannot go out of
// range.
bool figurativa(const char* cigsol) {
    const std::string_view p = pds::testo(cigsol, cs::CS_PERSONALIZZAZIONE).substr(0, 5);
    return p == "CIGFI" || p == "CGSFI" || p == "CGDFI";
}

}  // namespace

int sbCalcolaGiorniAssegniCig(CalcoloBustaContext*, const char* ditta, const char*, const char*,
                              char* cigsol) {
    // 1. and 6.
    pds::setIntero(cigsol, cs::CS_GIORNI_EVENTO, 0);
    // Either of the two company flags is enough.
    const bool presenze =
        pds::lettera(ditta, dt::DT_424) == 'S' || pds::lettera(ditta, dt::DT_1024) == 'S';
    if (!presenze || !figurativa(cigsol)) return 0;
    // 2-11. The weeks of the event on the attendance sheet.
    sbErroreBusta(99,
                  "Conteggio dei giorni di assegni familiari della causale C.I.G. interrotto: la "
                  "funzione sbCalcolaGiorniAssegniCig sul foglio presenze non e' ancora "
                  "disponibile.");
    return ORE_PART_TIME_NON_DISPONIBILE;
}

int fnNuovaCig_GiorniAssegniCigFigAltriEventi(const char* percorso, const char* busta,
                                              int esclusa) {
    // The reader receives the address of the handle, and the same variable must serve the whole
    // walk. It is closed afterwards only if it has become a valid number, which covers an archive
    // that could not be opened.
    int handle = -1;
    int giorni = 0;
    std::vector<char> record(LUNGHEZZA_RECORD_CIGSOL, '\0');
    while (fnLeggiRecordCigsolSuccessivo(percorso, &handle, busta, record.data()) == 1)
        if (pds::intero(record.data(), cs::CS_CAUSALE) != esclusa)
            giorni += pds::intero(record.data(), cs::CS_GIORNI_EVENTO);
    if (handle >= 0) isam::isamcl(handle);
    return giorni;
}

// Works in two walks: the first looks for an item with no days, the second gathers the others.
// Items of 0, 5 and 3 days give back 8, so a payslip at 10 goes to 18 and one at 20 stops at 26.
// If all the items have days, nothing changes.
void sbRipristinaGiorniAssegniCig(char* busta) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnNuovaCig_SetPathArc(0, percorso) <= 0) return;
    bool senzaGiorni = false;
    {
        int handle = -1;
        std::vector<char> record(LUNGHEZZA_RECORD_CIGSOL, '\0');
        while (fnLeggiRecordCigsolSuccessivo(percorso, &handle, busta, record.data()) == 1)
            if (pds::intero(record.data(), cs::CS_GIORNI_EVENTO) == 0) senzaGiorni = true;
        if (handle >= 0) isam::isamcl(handle);
    }
    if (!senzaGiorni) return;
    // Collect the records first, then rewrite them through the update handle.
    std::vector<std::vector<char>> conGiorni;
    int totale = 0;
    {
        int handle = -1;
        std::vector<char> record(LUNGHEZZA_RECORD_CIGSOL, '\0');
        while (fnLeggiRecordCigsolSuccessivo(percorso, &handle, busta, record.data()) == 1) {
            const int g = pds::intero(record.data(), cs::CS_GIORNI_EVENTO);
            if (g == 0) continue;
            totale += g;
            pds::setIntero(record.data(), cs::CS_GIORNI_EVENTO, 0);
            // The vector is copied here, already with its days at 0, because the next read reuses
            // the same buffer.
            conGiorni.push_back(record);
        }
        if (handle >= 0) isam::isamcl(handle);
    }
    if (conGiorni.empty()) return;
    // Opened before the payslip is touched: on failure the function leaves with both the records
    // and the payslip's days as they were.
    const int fd = isam::isamoo(percorso, 'u', 'm');
    if (fd < 0) {
        char testo[LUNGHEZZA_PERCORSO + 64];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                      isam::get_iserrno(), percorso);
        sbErroreBusta(99, testo);
        return;
    }
    for (const std::vector<char>& r : conGiorni)
        fnScriviORiscriviRecord(fd, r.data(), percorso);
    isam::isamcl(fd);
    pds::setIntero(
        busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI,
        std::min(GIORNI_MASSIMI, pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI) + totale));
}

}  // namespace kal::payslip
