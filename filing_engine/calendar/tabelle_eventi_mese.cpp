#include "filing_engine/calendar/tabelle_eventi_mese.hpp"

#include <algorithm>
#include <cstring>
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
    // The calendar sets only the days' states of the cleared rows: each copy is the first
    // table as it stands, written in one sweep.
    RigaEvento* prima = fnTabellaEventiMese(0);
    sbAzzeraRigheEventi(prima, RIGHE_FINESTRA);
    const bool copiabile = sbPreparaCalendarioMese(prima, parametri, dipendente, busta) == 0;
    if (copiabile) {
        for (int i = 1; i < NUMERO_TABELLE_EVENTI; ++i)
            std::memcpy(static_cast<void*>(fnTabellaEventiMese(i)), prima,
                        static_cast<std::size_t>(RIGHE_FINESTRA) * sizeof(RigaEvento));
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
