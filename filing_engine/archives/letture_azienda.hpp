#pragma once
// Readers of the company records of the shared tables: the company record of an area, the
// company's master record in the unified registry, and the municipalities table.

namespace kal::filing {

// Reads 'A' + company from "/usr/<area>/base/<archivio>" ("lav"/"lavditte", "pag" or "sub" with
// "ditte") into `record` (the archive's record length). 0 found, 1 otherwise; with `mostra` set
// every failure is shown.
int fnLeggiAziendaArea(int azienda, char* record, const char* area, const char* archivio,
                       int mostra);

// Reads 'A' + company from "/usr/base/unica". 0 found, 1 otherwise (shown).
int fnLeggiAnagraficaUnica(int azienda, char* record);

// Reads "/usr/base/comuni" by the caller's prepared key (primary key, or key 3). 0 found, 1
// otherwise.
int fnLeggiComune(char* record);
int fnLeggiComuneChiaveAlternativa(char* record);

}  // namespace kal::filing
