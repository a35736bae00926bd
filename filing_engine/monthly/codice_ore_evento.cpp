/*
 * Expresses a number of event weeks as hours, in percent of the contract's weekly hours. The
 * single function takes contract, level, period and daily hours from the payslip, reads the weekly
 * hours from the contract table and lets the employee's calendar decide between a week of 5 and
 * one of 6 days. The result is set to 0 first and stays 0 on each early return.
 */
#include "filing_engine/monthly/codice_ore_evento.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;

constexpr int LUNGHEZZA_RECORD = 2048;
// Contract table: kind '1' records, keyed by contract code and level; the weekly contract hours.
constexpr int CODICE_TABELLA_CONTRATTI = '1';
constexpr int TC_ORE_CONTRATTO = 100;
// Employee master: the flag that declares a full-time worker's hours too.
constexpr int DIP_ORE_DICHIARATE = 530;
constexpr int GIORNI_SETTIMANA = 6;
constexpr int GIORNI_SETTIMANA_CORTA = 5;

}  // namespace

void sbCodiceOrePeriodoEvento(const char* /*parametri*/, const char* recordAzienda,
                              const char* dipendente, const char* busta, int settimane,
                              int* codiceOre) {
    *codiceOre = 0;
    if (settimane == 0) return;
    // Full-time workers keep 0 unless the master flag is 'S'; for part-timers the payslip's 'P' is
    // enough.
    if (busta[bu::BU_PART_TIME.offset] != 'P' && dipendente[DIP_ORE_DICHIARATE] != 'S') return;
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    contratto[0] = CODICE_TABELLA_CONTRATTI;
    // The key is the kind, two bytes of contract code and one of level; the rest of the buffer
    // stays blank.
    std::memcpy(contratto.data() + 1, busta + bu::BU_CONTRATTO.offset, 2);
    contratto[3] = busta[bu::BU_LIVELLO.offset];
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return;
    const core::Dec oreContratto = campi::decimale(contratto.data(), TC_ORE_CONTRATTO);
    // A contract without weekly hours has no share to give.
    if (oreContratto.zero()) return;
    const int anno = campi::intero(busta, bu::BU_ANNO.offset);
    const int mese = campi::intero(busta, bu::BU_MESE.offset);
    const bool settimanaCorta =
        fnIsGiornoFestivoCalendario(
            recordAzienda, fnCodiceOrarioDipendente(recordAzienda, dipendente, busta, anno, mese),
            anno, mese, campi::intero(busta, bu::BU_DIPENDENTE.offset)) == 1;
    const core::Dec giorni = core::Dec::daIntero(
        settimane * (settimanaCorta ? GIORNI_SETTIMANA_CORTA : GIORNI_SETTIMANA));
    // One week of 5 days at 4 hours against 40 contract hours is 20 / 40 * 100 = 50. The zero test
    // above must stay ahead of this division. A fraction is dropped at the end, not rounded.
    const core::Dec valore =
        core::Dec::dividi(giorni * campi::decimale(busta, bu::BU_ORE_GIORNALIERE.offset),
                          oreContratto) *
        core::Dec::daIntero(100);
    *codiceOre = static_cast<int>(valore.parteIntera());
}

}  // namespace kal::filing
