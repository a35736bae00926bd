/*
 * Sets a week's coverage to '0' when a suspension leaves it without a working day in the payslip's
 * month. It loads the employee's day classes into a local copy, overwrites the suspended days
 * there, and then looks for a working class among the week's days. Without a complete suspension
 * or readable classes the coverage is returned as received.
 */
#include "filing_engine/calendar/copertura_sospensione.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {

namespace {

bool giornoLavorabile(char classe) {
    return classe == 'L' || classe == 'X' || classe == 'Y' || classe == 'Z';
}

}  // namespace

char fnCoperturaSospensione(const char* azienda, const char* parametri, const char* dipendente,
                            const char* busta, int settimana, char copertura) {
    const char lettera = *pds::posto(busta, pds::buste::BU_LETTERA_EVENTO);
    const int32_t inizio = pds::data(busta, pds::buste::BU_DATA_EVENTO);
    const int32_t fine = pds::data(busta, pds::buste::BU_DATA_EVENTO_2);
    if (lettera == ' ' || lettera == '\0' || inizio <= 0 || fine <= 0) return copertura;
    std::vector<char> classi(LUNGHEZZA_CLASSI_GIORNO, ' ');
    if (fnLeggiCalendarioDipendente(dipendente, azienda, parametri, busta, classi.data(),
                                    nullptr) != 0)
        return copertura;

    // The marking has to follow the calendar read, which fills the same buffer. It hides a
    // suspended day only as long as the mark is not one of the classes `giornoLavorabile` accepts.
    for (int32_t g = inizio; g <= fine; ++g) {
        // A suspension may reach beyond the window of day classes; days outside it have no entry
        // to mark.
        const int indice = fnIndiceGiornoFinestra(parametri, g);
        if (indice >= 1 && indice <= GIORNI_FINESTRA_CLASSI)
            classi[static_cast<std::size_t>(indice)] = GIORNO_NON_IN_FORZA;
    }

    const int anno = pds::intero(busta, pds::buste::BU_ANNO),
              mese = pds::intero(busta, pds::buste::BU_MESE);
    char date[8];
    sbDateSettimana(settimana, anno, date, date + 4);
    const int32_t primo = std::max(core::caricaInt32(date), core::numeroGiorno(anno, mese, 1));
    const int32_t ultimo =
        std::min(core::caricaInt32(date + 4),
                 core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese)));
    for (int32_t g = primo; g <= ultimo; ++g) {
        const int indice = fnIndiceGiornoFinestra(parametri, g);
        if (indice >= 1 && indice <= GIORNI_FINESTRA_CLASSI &&
            giornoLavorabile(classi[static_cast<std::size_t>(indice)]))
            return copertura;
    }
    // With a suspension from 10 to 20 June, the week from 14 to 20 June ends here, while a working
    // 8 June keeps the coverage of the week before. A week with no day inside the month also gives
    // '0'.
    return '0';
}

}  // namespace kal::filing
