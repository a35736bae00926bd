#include "filing_engine/archives/indicatori_sezioni.hpp"

#include <initializer_list>

namespace kal::filing {

namespace {

bool qualcunoPresente(const char* indicatori, std::initializer_list<int> numeri) {
    for (int n : numeri)
        if (indicatori[n] == 'S') return true;
    return false;
}

// A target that already holds 'S' keeps it.
void copiaIndicatore(char* destinazione, char valore) {
    if (*destinazione != 'S') *destinazione = valore;
}

}  // namespace

void sbImpostaIndicatoreSezioniAggiuntive(char* indicatori) {
    if (qualcunoPresente(indicatori, {63, 64, 65, 66, 67, 68, 69, 70, 71, 77, 95, 97}))
        indicatori[80] = 'S';
}

void sbAggiornaIndicatoreRiepilogo(char* indicatori) {
    sbImpostaIndicatoreSezioniAggiuntive(indicatori);
}

void sbImpostaIndicatoriSezioni(char* indicatori, char* primoRecord, char* secondoRecord,
                                int opzioni) {
    if (qualcunoPresente(indicatori, {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57,
                                      58, 59, 72, 73, 75, 76, 78, 88, 89, 92, 93, 94, 96}))
        indicatori[79] = 'S';
    sbImpostaIndicatoreSezioniAggiuntive(indicatori);
    if (opzioni & 1) indicatori[90] = 'S';
    for (int i = 0; i < NUMERO_INDICATORI_SEZIONE; ++i) {
        if (i < 40) {
            if (primoRecord == nullptr) continue;
            copiaIndicatore(primoRecord + 86 + i, indicatori[i]);
            copiaIndicatore(primoRecord + 217 + i, indicatori[i]);
        } else {
            if (secondoRecord == nullptr) continue;
            copiaIndicatore(secondoRecord + 961 + i, indicatori[i]);
            copiaIndicatore(secondoRecord + 1111 + i, indicatori[i]);
        }
    }
}

void sbImpostaIndicatoriNonPresenti(char* recordLavoratore) {
    for (int offset : {208, 209, 507, 508, 515, 516})
        recordLavoratore[offset] = 'N';
    recordLavoratore[206] = ' ';
}

void sbAzzeraIndicatoriDatiAggiuntivi(char* record) {
    for (int offset : {834, 1399, 1468, 1827})
        record[offset] = 'N';
}

void sbImpostaIndicatoriNonPresentiDatiAggiuntivi(char* record) {
    for (int offset : {186, 497, 1128, 1129, 1130, 1131, 1132, 1300})
        record[offset] = 'N';
    record[515] = ' ';
}

}  // namespace kal::filing
