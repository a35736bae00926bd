#pragma once
// busanfp: the family-allowance arrears of earlier periods that a payslip settles (the payslip
// key, then the earlier period's year and month), a work archive of the payroll area (TEMP folder
// and "/usr/pag/<company>/busanfp"). Key 0: the payslip key and the earlier period; key 1: the
// employee and the earlier period, then the payslip.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::busanfp {

inline constexpr Campo BA_TIPO{"BA_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo BA_ANNO{"BA_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo BA_DIPENDENTE{"BA_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo BA_MESE{"BA_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo BA_GENERE{"BA_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo BA_NUMERO{"BA_NUMERO", 8, 2, TipoCampo::Intero, 0};
// The earlier period whose family allowance the record settles.
inline constexpr Campo BA_ANNO_PERIODO{"BA_ANNO_PERIODO", 10, 2, TipoCampo::Intero, 0};
inline constexpr Campo BA_MESE_PERIODO{"BA_MESE_PERIODO", 12, 2, TipoCampo::Intero, 0};
// Amounts that decide between clearing and deleting the record.
inline constexpr Campo BA_IMPORTO_23{"BA_IMPORTO_23", 23, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BA_IMPORTO_30{"BA_IMPORTO_30", 30, 7, TipoCampo::Decimale, 5};
// The arrears amount the declaration files and the other applicant's part of it.
inline constexpr Campo BA_IMPORTO_37{"BA_IMPORTO_37", 37, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BA_IMPORTO_51{"BA_IMPORTO_51", 51, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BA_IMPORTO_58{"BA_IMPORTO_58", 58, 7, TipoCampo::Decimale, 5};
// Flags, 'N' when built; byte 73 is the letter that selective deletions compare.
inline constexpr Campo BA_IMPORTO_65{"BA_IMPORTO_65", 65, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BA_FLAG_72{"BA_FLAG_72", 72, 1, TipoCampo::Testo, 0};
inline constexpr Campo BA_LETTERA{"BA_LETTERA", 73, 1, TipoCampo::Testo, 0};
inline constexpr Campo BA_FLAG_74{"BA_FLAG_74", 74, 1, TipoCampo::Testo, 0};
// The eight arrears amounts.
inline constexpr Campo BA_ARRETRATO{"BA_ARRETRATO", 75, 7, TipoCampo::Decimale, 5, "", 8, 7};

// Two of them as the declaration reads them: the amount recovered (subtracted when the letter at 73
// is 'S') and the second amount of the DL 79 items.
inline constexpr Campo BA_IMPORTO_RECUPERATO{"BA_IMPORTO_RECUPERATO", 96, 7, TipoCampo::Decimale, 5,
                                             "BA_ARRETRATO"};
inline constexpr Campo BA_SECONDO_IMPORTO{"BA_SECONDO_IMPORTO", 124, 7, TipoCampo::Decimale, 5,
                                          "BA_ARRETRATO"};

inline constexpr Campo campi[] = {BA_TIPO,
                                  BA_ANNO,
                                  BA_DIPENDENTE,
                                  BA_MESE,
                                  BA_GENERE,
                                  BA_NUMERO,
                                  BA_ANNO_PERIODO,
                                  BA_MESE_PERIODO,
                                  BA_IMPORTO_23,
                                  BA_IMPORTO_30,
                                  BA_IMPORTO_51,
                                  BA_IMPORTO_58,
                                  BA_IMPORTO_37,
                                  BA_IMPORTO_65,
                                  BA_IMPORTO_RECUPERATO,
                                  BA_SECONDO_IMPORTO,
                                  BA_FLAG_72,
                                  BA_LETTERA,
                                  BA_FLAG_74,
                                  BA_ARRETRATO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8),
                                          parteIntero(10),  parteIntero(12)};
inline constexpr ParteChiave chiave1[] = {parteIntero(3), parteIntero(10), parteIntero(12),
                                          parteIntero(1), parteIntero(5),  parteTesto(7, 1),
                                          parteIntero(8), parteTesto(0, 1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}};

inline constexpr Tracciato tracciato{"busanfp", 1024, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

// The family-allowance days of the record's period (out of the field list).
inline constexpr Campo BA_GIORNI{"BA_GIORNI", 14, 2, TipoCampo::Intero, 0};
// What the period's payslips paid, as the months recomputed on request gather it: the allowance
// and the ANFCON items (absolute amount). Out of the field list, as the days.
inline constexpr Campo BA_ASSEGNO_PAGATO{"BA_ASSEGNO_PAGATO", 16, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BA_ANFCON_PAGATO{"BA_ANFCON_PAGATO", 44, 7, TipoCampo::Decimale, 5};
// The allowance increase of July 2021 - February 2022 inside the eight arrears amounts: what
// items 10445 and 10446 paid (absolute amount for the second), the two pairs INPS communicated
// (monthly, daily); the differences are BA_IMPORTO_RECUPERATO (96) and BA_SECONDO_IMPORTO (124).
inline constexpr Campo BA_INCREMENTO_PAGATO{"BA_INCREMENTO_PAGATO", 75, 7,
                                            TipoCampo::Decimale,    5,  "BA_ARRETRATO"};
inline constexpr Campo BA_INCREMENTO_MENSILE{"BA_INCREMENTO_MENSILE", 82, 7,
                                             TipoCampo::Decimale,     5,  "BA_ARRETRATO"};
inline constexpr Campo BA_INCREMENTO_GIORNALIERO{"BA_INCREMENTO_GIORNALIERO", 89, 7,
                                                 TipoCampo::Decimale,         5,  "BA_ARRETRATO"};
inline constexpr Campo BA_SECONDO_INCREMENTO_PAGATO{
    "BA_SECONDO_INCREMENTO_PAGATO", 103, 7, TipoCampo::Decimale, 5, "BA_ARRETRATO"};
inline constexpr Campo BA_SECONDO_INCREMENTO_MENSILE{
    "BA_SECONDO_INCREMENTO_MENSILE", 110, 7, TipoCampo::Decimale, 5, "BA_ARRETRATO"};
inline constexpr Campo BA_SECONDO_INCREMENTO_GIORNALIERO{
    "BA_SECONDO_INCREMENTO_GIORNALIERO", 117, 7, TipoCampo::Decimale, 5, "BA_ARRETRATO"};

}  // namespace kal::pds::busanfp
