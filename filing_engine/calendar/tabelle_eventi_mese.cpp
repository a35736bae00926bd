#include "filing_engine/calendar/tabelle_eventi_mese.hpp"

#include "filing_engine/calendar/eventi_antecedenti_assunzione.hpp"
#include "filing_engine/calendar/eventi_giornalieri.hpp"

namespace kal::filing {

TabellaEventi& fnTabellaEventiMese(int indice) {
    static TabellaEventi tabelle[NUMERO_TABELLE_EVENTI];
    return tabelle[indice];
}

void sbPreparaTabelleEventiMese(const char* parametri, const char* azienda, const char* dipendente,
                                const char* busta, const char* altriDati, char* causali,
                                bool conEventiBusta, int* flagClassi, char* classi) {
    // The three tables start as the same calendar of the relationship: it is worked out once
    // and each table is made that calendar over cleared rows, unless working it out met an
    // error, which each table then meets and shows again. The tables mostly stand as the
    // previous payslip left them: a table that no step wrote has only the states set in which
    // the two calendars differ, another only its rows that differ from the calendar.
    TabellaEventi& prima = fnTabellaEventiMese(0);
    LimitiCalendarioMese limiti;
    const bool copiabile = fnLimitiCalendarioMese(&limiti, parametri, dipendente, busta) == 0;
    prima.rendiCalendario(limiti);
    if (copiabile)
        for (int i = 1; i < NUMERO_TABELLE_EVENTI; ++i)
            fnTabellaEventiMese(i).rendiCalendario(limiti);
    // The first table loses the event days before the hiring.
    sbSbiancaGiorniEventiAntecedenti(prima, parametri, azienda, dipendente, busta);
    if (!copiabile) {
        for (int i = 1; i < NUMERO_TABELLE_EVENTI; ++i)
            fnCalendarioTabella(fnTabellaEventiMese(i), parametri, dipendente, busta);
    }
    if (conEventiBusta)
        sbEventiGiornalieriBusta(fnTabellaEventiMese(0), azienda, parametri, dipendente, busta,
                                 altriDati, causali, flagClassi, classi);
}

}  // namespace kal::filing
