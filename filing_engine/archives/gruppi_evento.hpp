#pragma once
// The three event groups of a worker's tele_p record and the offsets of the event amounts of the
// worker's tele_r work record.

namespace kal::filing {

constexpr int NUMERO_GRUPPI_EVENTO = 3;

void sbAzzeraGruppoEvento(char* record, int n);
void sbAzzeraGruppiEvento(char* record);
// Clears the dates and integers of the three groups, keeping each code and its three amounts.
void sbAzzeraDateGruppiEvento(char* record);
int fnHaDatiGruppoEvento(const char* record, int n);
int fnHaDatiGruppiEvento(const char* record);

// For an event group index 1 to 12: the offset of its first to fifth amount and of its sixth
// field; -1 for index 0 or an index outside 1 to 12.
int fnOffsetImportoEvento1(int indice);
int fnOffsetImportoEvento2(int indice);
int fnOffsetImportoEvento3(int indice);
int fnOffsetImportoEvento4(int indice);
int fnOffsetImportoEvento5(int indice);
int fnOffsetImportoEvento6(int indice);

}  // namespace kal::filing
