/*
 * Counts the working days of a period in two ways: a whole calendar month starts from a fixed
 * number of days and loses its holidays, while another period is counted day by day. Both use the
 * day string of a single month, the one in which the period ends, with the calendar code that
 * applies to the employee in that month.
 */
#include "filing_engine/calendar/giorni_lavorativi_periodo.hpp"

#include <algorithm>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/giorni_calendario_dipendente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

constexpr int GIORNI_MASSIMI = 26;
constexpr int DOMENICA = 7;
// Day string: one character per day from position 1.
constexpr int LUNGHEZZA_GIORNI = 33;

}  // namespace

int fnGiorniLavorativiPeriodo(const char* azienda, const char* dipendente, int32_t dal,
                              int32_t al) {
    if (dal <= 0 || al < dal) return 0;
    const core::DataCivile fine = core::dataDaNumero(al);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const int codice = fnLeggiCodiceCalendario(pds::intero(azienda, pds::ditte::DT_DITTA), numero,
                                               pds::intero(dipendente, pds::dip::DIP_CODICE_ORARIO),
                                               fine.anno, fine.mese);
    char giorni[LUNGHEZZA_GIORNI];
    std::fill(std::begin(giorni), std::end(giorni), ' ');
    // Calendars that cannot be opened mark no holidays; a missing calendar gives no days.
    if (fnGiorniCalendarioDipendente(giorni, codice, numero, fine.mese, fine.anno, azienda) == 0)
        return 0;
    // The day string covers just the end month, so year and month are compared before it is
    // indexed.
    const auto festivo = [&](int32_t giorno) {
        const core::DataCivile d = core::dataDaNumero(giorno);
        return d.anno == fine.anno && d.mese == fine.mese && giorni[d.giorno] == GIORNO_FESTIVO;
    };
    int conta = 0;
    const bool meseIntero = core::dataDaNumero(dal).giorno == 1 &&
                            core::dataDaNumero(dal).mese == fine.mese &&
                            core::dataDaNumero(dal).anno == fine.anno &&
                            fine.giorno == core::giorniNelMese(fine.anno, fine.mese);
    if (meseIntero) {
        // Starting from 26 makes the result independent of the month's length: two days of class
        // 'F' give 24 in February as in July.
        conta = GIORNI_MASSIMI;
        for (int32_t g = dal; g <= al; ++g)
            if (festivo(g)) --conta;
    } else {
        for (int32_t g = dal; g <= al; ++g)
            if (core::giornoSettimana(g) != DOMENICA && !festivo(g)) ++conta;
    }
    // The upper bound acts on day-by-day counts over long periods, the lower one on a whole month
    // with more than 26 days of class 'F'.
    return std::clamp(conta, 0, GIORNI_MASSIMI);
}

}  // namespace kal::filing
