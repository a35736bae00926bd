#include "filing_engine/calendar/tabelle_eventi_mese.hpp"

#include <vector>

#include "filing_engine/calendar/eventi_giornalieri.hpp"
#include "filing_engine/cig/eventi_antecedenti_assunzione.hpp"

namespace kal::filing {

RigaEvento* fnTabellaEventiMese(int indice) {
    static std::vector<RigaEvento> tabelle[NUMERO_TABELLE_EVENTI];
    std::vector<RigaEvento>& t = tabelle[indice];
    if (t.empty()) t.resize(RIGHE_FINESTRA);
    return t.data();
}

void sbPreparaTabelleEventiMese(const char* parametri, const char* azienda, const char* dipendente,
                                const char* busta, const char* altriDati, char* causali,
                                bool conEventiBusta, int* flagClassi, char* classi) {
    // The three tables start as the same calendar of the relationship: it is built once and
    // copied, unless building it met an error, which each table then meets and shows again.
    // The calendar sets only the days' states of the cleared rows, so each copy is written as
    // cleared rows carrying the first table's states: the rows are only written, never read
    // back whole.
    RigaEvento* prima = fnTabellaEventiMese(0);
    sbAzzeraRigheEventi(prima, RIGHE_FINESTRA);
    const bool copiabile = sbPreparaCalendarioMese(prima, parametri, dipendente, busta) == 0;
    if (copiabile) {
        static const RigaEvento vuota{};
        for (int i = 1; i < NUMERO_TABELLE_EVENTI; ++i) {
            RigaEvento* t = fnTabellaEventiMese(i);
            for (int k = 0; k < RIGHE_FINESTRA; ++k) {
                t[k] = vuota;
                t[k].stato = prima[k].stato;
            }
        }
    }
    // The first table loses the event days before the hiring.
    sbSbiancaGiorniEventiAntecedenti(prima, parametri, azienda, dipendente, busta);
    if (!copiabile) {
        for (int i = 1; i < NUMERO_TABELLE_EVENTI; ++i) {
            RigaEvento* t = fnTabellaEventiMese(i);
            sbAzzeraRigheEventi(t, RIGHE_FINESTRA);
            sbPreparaCalendarioMese(t, parametri, dipendente, busta);
        }
    }
    if (conEventiBusta)
        sbEventiGiornalieriBusta(fnTabellaEventiMese(0), azienda, parametri, dipendente, busta,
                                 altriDati, causali, flagClassi, classi);
}

}  // namespace kal::filing
