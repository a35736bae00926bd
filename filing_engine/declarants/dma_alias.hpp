#pragma once
// The public-sector builders' routines under the names their callers use.

#include "filing_engine/calendar/ore_calendario_mese.hpp"
#include "filing_engine/declarants/archivi_dma.hpp"
#include "filing_engine/employees/tredicesima_busta.hpp"
#include "filing_engine/reliefs/riduzione_ivs_log_busta.hpp"

namespace kal::filing {

// The worker record's section flags (0-39) alone.
inline void sbRiportaIndicatoriSezioniMtele(const char* indicatori, char* recordLavoratore) {
    sbRiportaIndicatoriSezioni(indicatori, recordLavoratore, nullptr);
}

// The contribution exemption of a reduction item (10465-10470) as the payslip's calculation log
// shows it: base, month's amount and rate added to the outputs; non-zero when it applies.
inline int fnEsoneroContributivoVoce(int azienda, const char* busta, int voce, char* imponibile,
                                     char* importoMese, char* aliquota, int mese, int anno) {
    return fnLeggiRiduzioneIVSDaLogBusta(azienda, busta, voce, imponibile, importoMese, aliquota,
                                         mese, anno);
}

// The thirteenth-month share accrued from October to December.
inline int fnQuotaTredicesimaOttobreDicembre(const char* dipendente, const char* busta,
                                             const char* bustaTredicesima, char* importo) {
    return fnAnticipoTredicesimaOttDic(dipendente, busta, bustaTredicesima, importo);
}

// The part-time percentage of the month from the worker's calendar and timetable; the public-sector
// record asks it for every part-time kind, so it is always computed (forced), never only for the
// vertical and mixed ones.
inline int fnPercentualePartTimeMese(const char* parametri, const char* ditta,
                                     const char* dipendente, const char* busta,
                                     const char* rapporto, char* percentuale, int forza) {
    return fnCalcolaOreCalendarioMese(parametri, ditta, dipendente, busta, rapporto, percentuale,
                                      forza);
}

}  // namespace kal::filing
