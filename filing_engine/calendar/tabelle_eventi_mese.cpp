#include "filing_engine/calendar/tabelle_eventi_mese.hpp"

#include <vector>

#include "filing_engine/calendar/eventi_antecedenti_assunzione.hpp"
#include "filing_engine/calendar/eventi_giornalieri.hpp"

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
    // The three tables start as the same calendar of the relationship: it is worked out once
    // and each table is made that calendar over cleared rows, unless working it out met an
    // error, which each table then meets and shows again. The tables mostly stand as the
    // previous payslip left them: only the rows that differ are written.
    RigaEvento* prima = fnTabellaEventiMese(0);
    LimitiCalendarioMese limiti;
    const bool copiabile = fnLimitiCalendarioMese(&limiti, parametri, dipendente, busta) == 0;
    sbRigheCalendarioMese(prima, limiti);
    if (copiabile)
        for (int i = 1; i < NUMERO_TABELLE_EVENTI; ++i)
            sbRigheCalendarioMese(fnTabellaEventiMese(i), limiti);
    // The first table loses the event days before the hiring.
    sbSbiancaGiorniEventiAntecedenti(prima, parametri, azienda, dipendente, busta);
    if (!copiabile) {
        for (int i = 1; i < NUMERO_TABELLE_EVENTI; ++i) {
            LimitiCalendarioMese propri;
            fnLimitiCalendarioMese(&propri, parametri, dipendente, busta);
            sbRigheCalendarioMese(fnTabellaEventiMese(i), propri);
        }
    }
    if (conEventiBusta)
        sbEventiGiornalieriBusta(fnTabellaEventiMese(0), azienda, parametri, dipendente, busta,
                                 altriDati, causali, flagClassi, classi);
}

}  // namespace kal::filing
