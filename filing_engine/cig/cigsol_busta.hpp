#pragma once
// The CIG and solidarity data of a payslip's pay item ("/usr/pag/<company>/cigsol").

namespace kal::filing {

constexpr int LUNGHEZZA_RECORD_CIGSOL = 2048;

// 1 when the company's cigsol holds the record of pay item `causale` of the payslip `busta` (key
// 'A', the payslip's year, employee, month, kind and number, the item code), copied into
// `record` (LUNGHEZZA_RECORD_CIGSOL bytes) when it is not null; 0 when missing, and 0 with "Errore
// <%d> in apertura archivio: %s" when the archive cannot be opened.
int fnLeggiCigSol(int azienda, int causale, const char* busta, char* record);

}  // namespace kal::filing
