#pragma once
// riga_r668: the print line (record type 97) of the R668 arrears print: the company heading, the
// worker's plan, one line per catch-up month and the worker's total line. It lives in the text
// area of a print job, with no archive of its own.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::riga_r668 {

// Company heading: the job's print code, the company and its name.
inline constexpr Campo RR_CODICE_STAMPA{"RR_CODICE_STAMPA", 0, 4, TipoCampo::Testo, 0};
inline constexpr Campo RR_AZIENDA{"RR_AZIENDA", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo RR_NOME_AZIENDA{"RR_NOME_AZIENDA", 6, 66, TipoCampo::Testo, 0};
// Worker: payroll employee code, surname and name joined.
inline constexpr Campo RR_DIPENDENTE{"RR_DIPENDENTE", 76, 2, TipoCampo::Intero, 0};
inline constexpr Campo RR_NOMINATIVO{"RR_NOMINATIVO", 78, 51, TipoCampo::Testo, 0};
// The INPS-position filter of the print, when one is set.
inline constexpr Campo RR_FILTRO{"RR_FILTRO", 129, 10, TipoCampo::Testo, 0};
// The plan's maximum, the month's six amounts and its taxable pay, the plan's percentage.
inline constexpr Campo RR_MASSIMO{"RR_MASSIMO", 199, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RR_IMPORTI{"RR_IMPORTI", 206, 7, TipoCampo::Decimale, 5, "", 6, 7};
// The total line holds the worker's total in the sixth amount; another name of those bytes, out of
// the field list.
inline constexpr Campo RR_TOTALE{"RR_TOTALE", 241, 7, TipoCampo::Decimale, 5, "RR_IMPORTI"};
inline constexpr Campo RR_IMPONIBILE{"RR_IMPONIBILE", 248, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RR_PERCENTUALE{"RR_PERCENTUALE", 255, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RR_CODICE_FISCALE{"RR_CODICE_FISCALE", 262, 16, TipoCampo::Testo, 0};
// The year of a month line.
inline constexpr Campo RR_ANNO{"RR_ANNO", 278, 2, TipoCampo::Intero, 0};
// "Matricola INPS" when a filter is set, else blank.
inline constexpr Campo RR_ETICHETTA_FILTRO{"RR_ETICHETTA_FILTRO", 296, 20, TipoCampo::Testo, 0};
// The month's name (nine characters and a terminating zero), or "TOTALE" on the total line.
inline constexpr Campo RR_MESE{"RR_MESE", 316, 10, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {RR_CODICE_STAMPA,  RR_AZIENDA,     RR_NOME_AZIENDA,
                                  RR_DIPENDENTE,     RR_NOMINATIVO,  RR_FILTRO,
                                  RR_MASSIMO,        RR_IMPORTI,     RR_IMPONIBILE,
                                  RR_PERCENTUALE,    RR_CODICE_FISCALE, RR_ANNO,
                                  RR_ETICHETTA_FILTRO, RR_MESE};

inline constexpr Tracciato tracciato{"riga_r668", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::riga_r668
