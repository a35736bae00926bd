#pragma once
// The six week groups (60 bytes from 110: week number, code, nineteen 3-character fields) and the
// nineteen event entries (code 470 + 3i, amount 527 + 7i, integer 660 + 2i) of a tele_r record.

namespace kal::filing {

constexpr int NUMERO_SETTIMANE_TELE_R = 6;
constexpr int NUMERO_CODICI_EVENTO = 19;

void sbAzzeraSettimana(char* record, int n);
void sbAzzeraSettimaneRecord(char* record);
void sbScambiaSettimane(char* record, int i, int j);
void sbInserisciSettimana(char* record, int n);
void sbTogliSettimana(char* record, int n);
// Moves groups n + 1 to 5 up one place into n to 4 and clears the sixth.
void sbCompattaSettimane(char* record, int n);

int fnHaCodiciEventoDa(const char* record, int da, int limite);
int fnHaCodiciEventoSettimana(const char* record);
void sbScambiaCodiceEvento(char* record, int i, int j);
void sbCompattaCodiciEvento(char* record);

}  // namespace kal::filing
