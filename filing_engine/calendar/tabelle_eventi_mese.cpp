#include "filing_engine/calendar/tabelle_eventi_mese.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/calendar/eventi_giornalieri.hpp"
#include "filing_engine/cig/eventi_antecedenti_assunzione.hpp"

namespace kal::filing {

namespace {

// The tables are rewritten for every payslip, and from one payslip to the next most of their
// rows stay as they were (the days far from the declaration month, mostly blank). A block of rows
// that already holds the bytes wanted is read and left alone; only the blocks that differ are
// written, so the rows the last payslip did not touch cost a read instead of a write.
constexpr int RIGHE_BLOCCO = 16;

void rendiUguale(RigaEvento* destinazione, const RigaEvento* sorgente, int righe) {
    for (int k = 0; k < righe; k += RIGHE_BLOCCO) {
        const std::size_t byte =
            static_cast<std::size_t>(std::min(RIGHE_BLOCCO, righe - k)) * sizeof(RigaEvento);
        if (std::memcmp(destinazione + k, sorgente + k, byte) != 0)
            std::memcpy(static_cast<void*>(destinazione + k), sorgente + k, byte);
    }
}

// Clears the rows of a table as sbAzzeraRigheEventi does, writing only the blocks not yet clear.
void azzeraDiverse(RigaEvento* righe, int numero) {
    static const std::vector<RigaEvento> vuote = [] {
        std::vector<RigaEvento> v(RIGHE_BLOCCO);
        sbAzzeraRigheEventi(v.data(), RIGHE_BLOCCO);
        return v;
    }();
    for (int k = 0; k < numero; k += RIGHE_BLOCCO)
        rendiUguale(righe + k, vuote.data(), std::min(RIGHE_BLOCCO, numero - k));
}

}  // namespace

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
    // table as it stands, byte for byte.
    RigaEvento* prima = fnTabellaEventiMese(0);
    azzeraDiverse(prima, RIGHE_FINESTRA);
    const bool copiabile = sbPreparaCalendarioMese(prima, parametri, dipendente, busta) == 0;
    if (copiabile) {
        for (int i = 1; i < NUMERO_TABELLE_EVENTI; ++i)
            rendiUguale(fnTabellaEventiMese(i), prima, RIGHE_FINESTRA);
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
