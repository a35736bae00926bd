/*
 * Runs fnCostruisciSettimane over rows 1 to GIORNI_FINESTRA of an event table, in a mode picked by
 * the entry point. One entry point derives the mode from a pair of letters and hands back the
 * builder's own result. The other uses a fixed mode and then scans the table to say whether it
 * held event days.
 */
#include "filing_engine/cig/adattatori_tabelle_cig.hpp"

#include "filing_engine/calendar/costruisci_settimane.hpp"

namespace kal::filing {

namespace {

int settimane(RigaEvento* tabella, const char* parametri, int fdMtele, const char* recordLavoratore,
              const char* azienda, const char* dipendente, const char* supplementari,
              const char* busta, const char* altriDati, const char* causali,
              const char* nuovoConguaglio, int modo) {
    // The builder wants the payslip before the employee and the company after the supplementary
    // data, unlike this helper. All are plain character pointers, so a swap would still compile.
    return fnCostruisciSettimane(tabella, parametri, fdMtele, recordLavoratore, busta, dipendente,
                                 supplementari, azienda, 1, GIORNI_FINESTRA, altriDati, causali,
                                 nuovoConguaglio, modo);
}

// A day of the table that the walk of the event days folds into a week.
bool giornoConEvento(const RigaEvento& r) {
    // Either type field is enough, but a day not in force is left out even when it carries types.
    return r.stato != GIORNO_NON_IN_FORZA && (r.tipiBassi != 0 || r.tipiAlti != 0);
}

}  // namespace

int sbSettimaneCig(RigaEvento* tabella, const char* parametri, const char* azienda,
                   const char* dipendente, const char* supplementari, const char* busta,
                   const char* altriDati, const char* causali, const char* nuovoConguaglio,
                   int fdMtele, const char* recordLavoratore, char famiglia, char tipo) {
    int modo = 0;
    // A pair outside those listed, such as 'U' with 'X', returns -1 before the builder is called.
    if (famiglia == 'U' && (tipo == 'C' || tipo == 'P'))
        modo = SETTIMANE_SALTA_NON_IN_FORZA | SETTIMANE_UNIEMENS_CIG;
    else if (famiglia == 'A' && tipo == 'C')
        modo = SETTIMANE_SALTA_NON_IN_FORZA;
    else if (famiglia == 'A' && tipo == 'P')
        modo = SETTIMANE_DA_INIZIO_MESE;
    else
        return -1;
    return settimane(tabella, parametri, fdMtele, recordLavoratore, azienda, dipendente,
                     supplementari, busta, altriDati, causali, nuovoConguaglio, modo);
}

int fnSettimaneCigMese(RigaEvento* tabella, const char* parametri, int fdMtele,
                       const char* recordLavoratore, const char* azienda, const char* dipendente,
                       const char* supplementari, const char* busta, const char* altriDati,
                       const char* causali, const char* nuovoConguaglio) {
    // Whatever non-zero result the builder gives becomes -1 here, because 1 already means that
    // event days were found.
    if (settimane(tabella, parametri, fdMtele, recordLavoratore, azienda, dipendente, supplementari,
                  busta, altriDati, causali, nuovoConguaglio,
                  SETTIMANE_SALTA_NON_IN_FORZA | SETTIMANE_SOLO_EVENTI) != 0)
        return -1;
    // Rows count from 1, so the table needs at least GIORNI_FINESTRA + 1 elements.
    for (int k = 1; k <= GIORNI_FINESTRA; ++k)
        if (giornoConEvento(tabella[k])) return 1;
    return 0;
}

}  // namespace kal::filing
