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
    for (int i = 0; i < NUMERO_TABELLE_EVENTI; ++i) {
        RigaEvento* t = fnTabellaEventiMese(i);
        sbAzzeraRigheEventi(t, RIGHE_FINESTRA);
        sbPreparaCalendarioMese(t, parametri, dipendente, busta);
        // The first table loses the event days before the hiring.
        if (i == 0) sbSbiancaGiorniEventiAntecedenti(t, parametri, azienda, dipendente, busta);
    }
    if (conEventiBusta)
        sbEventiGiornalieriBusta(fnTabellaEventiMese(0), azienda, parametri, dipendente, busta,
                                 altriDati, causali, flagClassi, classi);
}

}  // namespace kal::filing
