/*
 * Weekday names, week counts and working-day counts computed on 4-byte stored dates, which are
 * loaded as consecutive day numbers so that periods can be walked by adding one. Nothing is kept
 * between calls; results go to the return value or the caller's buffers. The working-day count
 * takes its holidays from marks supplied by the caller.
 */
#include "filing_engine/calendar/calendario.hpp"

#include <algorithm>
#include <cstring>

#include "filing_engine/archives/periodo.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_NOME_GIORNO = 10;
constexpr const char* nomiGiorni[] = {"          ", "Lunedi'   ", "Martedi'  ", "Mercoledi'",
                                      "Giovedi'  ", "Venerdi'  ", "Sabato    ", "Domenica  "};
constexpr int DOMENICA = 7;
constexpr int MASSIMO_GIORNI_LAVORATIVI = 26;

}  // namespace

int fnNomeGiornoSettimana(int anno, int mese, int giorno, char* data, char* nome, int lunghezza) {
    sbComponiData(giorno, mese, anno, data);
    const int giornoSettimana = base::GetNomeGiorno(data);
    // A weekday outside 1 to 7 picks the blank name, while the return value passes on the number
    // as it came.
    const int indice = giornoSettimana >= 1 && giornoSettimana <= 7 ? giornoSettimana : 0;
    // Never more than the ten characters of a name.
    const int quanti = std::clamp(lunghezza, 0, LUNGHEZZA_NOME_GIORNO);
    std::memcpy(nome, nomiGiorni[indice], static_cast<std::size_t>(quanti));
    return giornoSettimana;
}

int fnNumeroSettimaneDaDomenica(char* dataInizio, const char* dataFine) {
    int32_t inizio = core::caricaInt32(dataInizio);
    // Sunday is 7, so the remainder is the distance back: 0 from a Sunday, 3 from a Wednesday.
    inizio -= core::giornoSettimana(inizio) % DOMENICA;
    core::salvaInt32(dataInizio, inizio);
    const int giorni = core::caricaInt32(dataFine) - inizio + 1;
    if (giorni <= 0) return 0;
    // A part week adds one: 15 days give 2 + 1 = 3 weeks.
    return giorni / 7 + (giorni % 7 != 0 ? 1 : 0);
}

int fnNumeroDomenichePeriodo(const char* dal, const char* al) {
    int domeniche = 0;
    for (int32_t g = core::caricaInt32(dal), fine = core::caricaInt32(al); g > 0 && g <= fine; ++g)
        if (core::giornoSettimana(g) == DOMENICA) ++domeniche;
    return domeniche;
}

int fnGiorniLavorativiDaCalendario(const char* giorniCalendario, const char* dal, const char* al) {
    const int32_t da = core::caricaInt32(dal), a = core::caricaInt32(al);
    const core::DataCivile inizio = core::dataDaNumero(da), fine = core::dataDaNumero(a);
    if (da <= 0 || a <= 0) return 0;
    // The marks are those of the month of the period's end.
    auto festivo = [&](int32_t g) {
        const core::DataCivile d = core::dataDaNumero(g);
        return giorniCalendario != nullptr && d.anno == fine.anno && d.mese == fine.mese &&
               giorniCalendario[d.giorno - 1] == 'F';
    };
    int giorni = 0;
    // The whole-month count starts from 26 and drops one per mark, even when the marked day is a
    // Sunday; the other branch passes over Sundays first.
    if (inizio.giorno == 1 && fine.giorno == fnGiorniMese(fine.mese, fine.anno)) {
        giorni = MASSIMO_GIORNI_LAVORATIVI;
        for (int32_t g = a - fine.giorno + 1; g <= a; ++g)
            if (festivo(g)) --giorni;
    } else {
        for (int32_t g = da; g <= a; ++g)
            if (core::giornoSettimana(g) != DOMENICA && !festivo(g)) ++giorni;
    }
    // A part of one month cannot exceed 26 non-Sundays, so the cap matters for periods that cross
    // months.
    return std::min(giorni, MASSIMO_GIORNI_LAVORATIVI);
}

int fnIndiceTerna(int n) {
    return n > 0 ? 3 * n - 2 : 0;
}

}  // namespace kal::filing
