#pragma once
// detrfam: the family-deduction data from 2015, in the company's payroll folder, one record 'A'
// per family member of an employee and year (note the key's order: year before employee).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::detrfam {

inline constexpr Campo DF_TIPO{"DF_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DF_ANNO{"DF_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo DF_DIPENDENTE{"DF_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo DF_PROGRESSIVO{"DF_PROGRESSIVO", 5, 2, TipoCampo::Intero, 0};
// 'C' spouse, 'F' child, 'P' child in the spouse's place, 'A' other family member.
inline constexpr Campo DF_PARENTELA{"DF_PARENTELA", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo DF_CODICE_FISCALE{"DF_CODICE_FISCALE", 8, 16, TipoCampo::Testo, 0};
inline constexpr Campo DF_DATA_NASCITA{"DF_DATA_NASCITA", 89, 4, TipoCampo::Data, 0};
// 'N' not a dependant, 'C' a dependant only in the tax adjustment.
inline constexpr Campo DF_STATO{"DF_STATO", 136, 1, TipoCampo::Testo, 0};
inline constexpr Campo DF_PERCENTUALE{"DF_PERCENTUALE", 137, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DF_DATA_FINE{"DF_DATA_FINE", 144, 4, TipoCampo::Data, 0};
inline constexpr Campo DF_FLAG_148{"DF_FLAG_148", 148, 1, TipoCampo::Testo, 0};
// A code per month, January first: 'S' a dependant; for a child in the spouse's place 'C' the
// months in which he takes the spouse's place.
inline constexpr Campo DF_MESI{"DF_MESI", 150, 1, TipoCampo::Testo, 0, "", 12, 1};
inline constexpr Campo DF_FLAG_253{"DF_FLAG_253", 253, 1, TipoCampo::Testo, 0};

// The member's surname and first name, sex ('M' male), the flag of a member dependent for the
// family allowance ('S') and the years of age at which the member stops counting for it (99: no
// limit). Out of the field list: the empty record keeps its zeros.
inline constexpr Campo DF_COGNOME{"DF_COGNOME", 24, 40, TipoCampo::Testo, 0};
inline constexpr Campo DF_NOME{"DF_NOME", 64, 25, TipoCampo::Testo, 0};
inline constexpr Campo DF_SESSO{"DF_SESSO", 93, 1, TipoCampo::Testo, 0};
inline constexpr Campo DF_A_CARICO_ASSEGNI{"DF_A_CARICO_ASSEGNI", 149, 1, TipoCampo::Testo, 0};
inline constexpr Campo DF_ANNI_LIMITE_ASSEGNI{"DF_ANNI_LIMITE_ASSEGNI", 162, 2, TipoCampo::Intero,
                                              0};

// Days of leave already used for the member as a child, two 7-byte totals each: the compulsory
// paternity leave, the parental leave of the three age classes and the month at 80 %; the date
// the child entered the family (set for an adopted or fostered child) and 'S' at 556 for a child
// whose month at 80 % is counted. Out of the field list: the empty record keeps its zeros.
inline constexpr Campo DF_GIORNI_PATERNITA{"DF_GIORNI_PATERNITA", 254, 7, TipoCampo::Decimale, 5,
                                           "", 2, 7};
inline constexpr Campo DF_GIORNI_CONGEDO{"DF_GIORNI_CONGEDO", 268, 7, TipoCampo::Decimale, 5, "", 2,
                                         7};
inline constexpr Campo DF_GIORNI_80{"DF_GIORNI_80", 282, 7, TipoCampo::Decimale, 5, "", 2, 7};
// 'S': the member counts as missing for the search by tax code that decides whether the month at
// 80 % is computed for him. Out of the field list: the empty record keeps its zero.
inline constexpr Campo DF_FAMILIARE_ESCLUSO{"DF_FAMILIARE_ESCLUSO", 296, 1, TipoCampo::Testo, 0};
inline constexpr Campo DF_DATA_INGRESSO{"DF_DATA_INGRESSO", 297, 4, TipoCampo::Data, 0};
inline constexpr Campo DF_FIGLIO_80{"DF_FIGLIO_80", 556, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    DF_TIPO,           DF_ANNO,         DF_DIPENDENTE, DF_PROGRESSIVO, DF_PARENTELA,
    DF_CODICE_FISCALE, DF_DATA_NASCITA, DF_STATO,      DF_PERCENTUALE, DF_DATA_FINE,
    DF_FLAG_148,       DF_MESI,         DF_FLAG_253};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"detrfam", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::detrfam
