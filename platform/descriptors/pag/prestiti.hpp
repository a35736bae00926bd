#pragma once
// prestiti: the loans and salary assignments an employee repays through the payslip,
// "/usr/pag/<company>/prestiti" ("/usr/sub/..." for the collaborators). One master record per loan
// and year (month 0, kind blank, number 0) and one movement per loan and payslip that deducted an
// instalment. Key: year, employee, month, kind, number, loan number.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::prestiti {

inline constexpr Campo PR_ANNO{"PR_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_DIPENDENTE{"PR_DIPENDENTE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_MESE{"PR_MESE", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_GENERE{"PR_GENERE", 6, 1, TipoCampo::Testo, 0};
inline constexpr Campo PR_NUMERO_BUSTA{"PR_NUMERO_BUSTA", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_NUMERO{"PR_NUMERO", 9, 2, TipoCampo::Intero, 0};
// '1' a fixed instalment; '2', '3', '4' an instalment limited by the month's net pay.
inline constexpr Campo PR_TIPO{"PR_TIPO", 11, 1, TipoCampo::Testo, 0};
// Descriptive data of the loan, carried from the master to each movement.
inline constexpr Campo PR_DATO_12{"PR_DATO_12", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_DATO_54{"PR_DATO_54", 54, 1, TipoCampo::Testo, 0};
inline constexpr Campo PR_DATO_55{"PR_DATO_55", 55, 15, TipoCampo::Testo, 0};
// The months of deduction: first and last (each bound applies when month and year are set).
inline constexpr Campo PR_MESE_INIZIO{"PR_MESE_INIZIO", 70, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_ANNO_INIZIO{"PR_ANNO_INIZIO", 72, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_MESE_FINE{"PR_MESE_FINE", 74, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_ANNO_FINE{"PR_ANNO_FINE", 76, 2, TipoCampo::Intero, 0};
// Master: the instalment; movement: the amount deducted in the payslip.
inline constexpr Campo PR_RATA{"PR_RATA", 85, 7, TipoCampo::Decimale, 5};
// Master: what is still to be repaid at the start of the year.
inline constexpr Campo PR_RESIDUO_INIZIO_ANNO{"PR_RESIDUO_INIZIO_ANNO", 92, 7, TipoCampo::Decimale,
                                              5};
// 'S': the movement also records 20 % of the amount deducted.
inline constexpr Campo PR_CON_QUINTO{"PR_CON_QUINTO", 99, 1, TipoCampo::Testo, 0};
inline constexpr Campo PR_QUINTO{"PR_QUINTO", 107, 7, TipoCampo::Decimale, 5};
// 'N': not deducted in additional payslips of option N, T, Q; 'S': loan excluded.
inline constexpr Campo PR_AGGIUNTIVA_N{"PR_AGGIUNTIVA_N", 128, 1, TipoCampo::Testo, 0};
inline constexpr Campo PR_AGGIUNTIVA_T{"PR_AGGIUNTIVA_T", 129, 1, TipoCampo::Testo, 0};
inline constexpr Campo PR_AGGIUNTIVA_Q{"PR_AGGIUNTIVA_Q", 130, 1, TipoCampo::Testo, 0};
inline constexpr Campo PR_ESCLUSO{"PR_ESCLUSO", 131, 1, TipoCampo::Testo, 0};
// The share of the month's net the loan may take (types 2-4; 0 stands for 100), 'S' when shared
// with the loans that started no later, 'S' when a termination payslip takes the whole residue.
inline constexpr Campo PR_PERCENTUALE{"PR_PERCENTUALE", 132, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PR_PERCENTUALE_CONDIVISA{"PR_PERCENTUALE_CONDIVISA", 139, 1,
                                                TipoCampo::Testo, 0};
inline constexpr Campo PR_RESIDUO_A_FINE_RAPPORTO{"PR_RESIDUO_A_FINE_RAPPORTO", 140, 1,
                                                  TipoCampo::Testo, 0};
// Movement: the master's instalment when it was deducted.
inline constexpr Campo PR_RATA_PREVISTA{"PR_RATA_PREVISTA", 141, 7, TipoCampo::Decimale, 5};
// 'S': the instalment is cut to the share the percentage leaves.
inline constexpr Campo PR_LIMITA_A_QUOTA{"PR_LIMITA_A_QUOTA", 148, 1, TipoCampo::Testo, 0};
inline constexpr Campo PR_DATO_149{"PR_DATO_149", 149, 1, TipoCampo::Testo, 0};
// Movement (types 2-4): what the payslip had available when the instalment was worked out.
inline constexpr Campo PR_DISPONIBILE{"PR_DISPONIBILE", 150, 7, TipoCampo::Decimale, 5};
inline constexpr Campo PR_DATO_157{"PR_DATO_157", 157, 1, TipoCampo::Testo, 0};
// Master: the reference month of a movement: 1 the payslip's, 2 the next, 3 the next but in
// December. Movement: the reference year and month.
inline constexpr Campo PR_REGOLA_RIFERIMENTO{"PR_REGOLA_RIFERIMENTO", 158, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_ANNO_RIFERIMENTO{"PR_ANNO_RIFERIMENTO", 160, 2, TipoCampo::Intero, 0};
inline constexpr Campo PR_MESE_RIFERIMENTO{"PR_MESE_RIFERIMENTO", 162, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {PR_ANNO,
                                  PR_DIPENDENTE,
                                  PR_MESE,
                                  PR_GENERE,
                                  PR_NUMERO_BUSTA,
                                  PR_NUMERO,
                                  PR_TIPO,
                                  PR_DATO_12,
                                  PR_DATO_54,
                                  PR_DATO_55,
                                  PR_MESE_INIZIO,
                                  PR_ANNO_INIZIO,
                                  PR_MESE_FINE,
                                  PR_ANNO_FINE,
                                  PR_RATA,
                                  PR_RESIDUO_INIZIO_ANNO,
                                  PR_CON_QUINTO,
                                  PR_QUINTO,
                                  PR_AGGIUNTIVA_N,
                                  PR_AGGIUNTIVA_T,
                                  PR_AGGIUNTIVA_Q,
                                  PR_ESCLUSO,
                                  PR_PERCENTUALE,
                                  PR_PERCENTUALE_CONDIVISA,
                                  PR_RESIDUO_A_FINE_RAPPORTO,
                                  PR_RATA_PREVISTA,
                                  PR_LIMITA_A_QUOTA,
                                  PR_DATO_149,
                                  PR_DISPONIBILE,
                                  PR_DATO_157,
                                  PR_REGOLA_RIFERIMENTO,
                                  PR_ANNO_RIFERIMENTO,
                                  PR_MESE_RIFERIMENTO};

inline constexpr ParteChiave chiave0[] = {parteIntero(0),   parteIntero(2), parteIntero(4),
                                          parteTesto(6, 1), parteIntero(7), parteIntero(9)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"prestiti", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::prestiti
