/*
 * Brings the paid-day and part-time counters of an earlier-period record up to date with one
 * payslip, for workers who are not in sports or entertainment. Both values come from a single
 * part-time computation, and the payslip's part-time mark decides whether they are added to the
 * record or replace what it holds. Since full-time values accumulate, each such payslip should be
 * passed once per recomputation.
 */
#include "filing_engine/calendar/contatori_periodo.hpp"

#include <cstdint>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/giorni_part_time.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace tr = pds::tele_r;
namespace lf = labor::files;
using campi::intero;

constexpr int LUNGHEZZA_VALORE = 7;

void aggiorna(char* record, const pds::Campo& contatore, int valore, bool sostituisci) {
    // With 10 in the counter and a value of 12, replacing leaves 12 and adding leaves 22.
    const int nuovo = sostituisci ? valore : pds::intero(record, contatore) + valore;
    pds::setIntero(record, contatore, nuovo);
}

}  // namespace

int fnContatoriPeriodoRicalcolabili(const char* mtele) {
    return fnIsTipoLavoratoreSportSpettacolo(mtele) == 1 ? 0 : 1;
}

void sbContatoriRecordPeriodo(const char* mtele, const char* dipendente, char* record,
                              const char* parametri, const char* azienda, const char* busta,
                              const char* contatoreGiorni) {
    // Both early returns come before the first change to the record, so it is left either
    // untouched or with both counters updated.
    if (fnContatoriPeriodoRicalcolabili(mtele) != 1) return;
    std::vector<char> supplementari(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementari.data(), pds::intero(dipendente, dp::DIP_ANNO),
            pds::intero(dipendente, dp::DIP_NUMERO), lf::MODO_LEGGI, 0) != 0)
        return;
    const bool partTime = pds::lettera(busta, bu::BU_PART_TIME) == 'P';
    // The record is searched for week event codes only when all three part-time conditions hold;
    // otherwise the flag is 0.
    const int flag = partTime && pds::lettera(dipendente, dp::DIP_TIPO_PART_TIME) == 'I' &&
                             pds::lettera(dipendente, dp::DIP_CLASSE_ORARIO) == '3'
                         ? fnHaCodiciEventoSettimana(record)
                         : 0;
    char giorni[LUNGHEZZA_VALORE] = {};
    char figura[LUNGHEZZA_VALORE] = {};
    fnGiorniPercentualePartTime(parametri, azienda, mtele, busta, dipendente, supplementari.data(),
                                giorni, figura, flag, 0, contatoreGiorni);
    aggiorna(record, tr::TR_GIORNI_RETRIBUITI, intero(giorni, 0), partTime);
    aggiorna(record, tr::TR_FIGURA_PART_TIME, intero(figura, 0), partTime);
}

}  // namespace kal::filing
