/*
 * Places dates in the declaration, as a day offset from the start of the history window and as a
 * week number within the date's own year.
 */
#include "filing_engine/calendar/date_finestra.hpp"

#include "filing_engine/calendar/righe_eventi.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::filing {

namespace {
constexpr int DOMENICA = 7;
}  // namespace

int fnGiorniDaInizioPeriodo(const char* parametri, int mese, int anno) {
    const int32_t inizio = fnInizioFinestraStorico(parametri);
    const core::DataCivile primo = core::dataDaNumero(inizio);
    if (anno < primo.anno || (anno == primo.anno && mese < primo.mese)) return -1;
    return static_cast<int>(core::numeroGiorno(anno, mese, 1) - inizio);
}

int fnProgressivoSettimana(const char* data) {
    const int32_t giorno = core::caricaInt32(data);
    if (giorno <= 0) return 0;
    const int32_t capodanno = core::numeroGiorno(core::dataDaNumero(giorno).anno, 1, 1);
    // Week 1 starts on the Sunday on or before 1 January; a started week counts as one.
    const int32_t domenica = capodanno - core::giornoSettimana(capodanno) % DOMENICA;
    // With 1 January on a Wednesday the count starts on Sunday 29 December: Saturday 4 January
    // gives 7 days and (7 + 6) / 7 = week 1, Sunday 5 January gives 8 days and week 2.
    const int32_t giorni = giorno - domenica + 1;
    return static_cast<int>((giorni + 6) / 7);
}

}  // namespace kal::filing
