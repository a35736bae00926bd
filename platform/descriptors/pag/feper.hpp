#pragma once
// feper: the leave ledger, in the company's payroll folder "/usr/pag/<company>/feper", 256-byte
// records: residue records (type '1') with five accrual-year slots and movement records (type
// '8') of holidays ('F'), leave ('P') and other absences ('A').
//
// The ledger is read in the order of family, employee, record type, year, month, payslip number,
// sub-code and letter (duplicates allowed), so that the residue records and the movements of one
// employee and family each follow one another by period; that order is key 0 here.
//
// The payslip engine walks a ledger year of one kind and employee with every movement code in
// period order: kind, employee, year, month, payslip number, movement code, charge sub-code,
// origin and pay-item code. That order is key 1, added after key 0 so that the declaration's key
// keeps its number; it allows duplicates so that it can be added to any archive written before
// it existed.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::feper {

inline constexpr Campo FP_FAMIGLIA{"FP_FAMIGLIA", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo FP_ANNO{"FP_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo FP_MESE{"FP_MESE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo FP_DIPENDENTE{"FP_DIPENDENTE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo FP_NUMERO{"FP_NUMERO", 7, 2, TipoCampo::Intero, 0};
// '1' residue record, '8' movement.
inline constexpr Campo FP_TIPO_RECORD{"FP_TIPO_RECORD", 9, 1, TipoCampo::Testo, 0};
// 'C' marks a movement that the ledger does not deduct.
inline constexpr Campo FP_SOTTOCODICE{"FP_SOTTOCODICE", 10, 1, TipoCampo::Testo, 0};
// A residue record's sub-code: 'A', 'M', 'Q' or 'Z'.
inline constexpr Campo FP_LETTERA{"FP_LETTERA", 11, 1, TipoCampo::Testo, 0};
inline constexpr Campo FP_12{"FP_12", 12, 2, TipoCampo::Intero, 0};
// The payslip engine's names of the movement fields: the movement code ('1' opening residue, '5'
// accrued, '6' reduction, '8' taken), the charge sub-code of a taken movement ('C' current year,
// 'P' earlier residue), the origin ('A' written by the payslip engine), the pay-item code that
// produced the movement and the sign of the quantity ('+' or '-').
inline constexpr Campo FP_CODICE_MOVIMENTO{"FP_CODICE_MOVIMENTO", 9, 1, TipoCampo::Testo, 0,
                                           "FP_TIPO_RECORD"};
inline constexpr Campo FP_ORIGINE{"FP_ORIGINE", 11, 1, TipoCampo::Testo, 0, "FP_LETTERA"};
inline constexpr Campo FP_CAUSALE{"FP_CAUSALE", 12, 2, TipoCampo::Intero, 0, "FP_12"};
inline constexpr Campo FP_SEGNO{"FP_SEGNO", 14, 1, TipoCampo::Testo, 0};
// Movements: the quantity, its unit ('H' hours, otherwise days) and the quantity in the other
// unit.
inline constexpr Campo FP_QUANTITA{"FP_QUANTITA", 15, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FP_UNITA{"FP_UNITA", 22, 1, TipoCampo::Testo, 0};
inline constexpr Campo FP_QUANTITA_ALTRA_UNITA{"FP_QUANTITA_ALTRA_UNITA", 32, 7,
                                               TipoCampo::Decimale, 5};
// Residue records: five slots. The residue of slot 4 (68) is also read on its own.
inline constexpr Campo FP_RESIDUO{"FP_RESIDUO", 40, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo FP_RESIDUO_4{"FP_RESIDUO_4", 68, 7, TipoCampo::Decimale, 5, "FP_RESIDUO"};
inline constexpr Campo FP_ANNO_MATURAZIONE{
    "FP_ANNO_MATURAZIONE", 75, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo FP_ANNO_AGGIORNAMENTO{
    "FP_ANNO_AGGIORNAMENTO", 85, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo FP_MESE_AGGIORNAMENTO{
    "FP_MESE_AGGIORNAMENTO", 95, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo FP_NUMERO_AGGIORNAMENTO{
    "FP_NUMERO_AGGIORNAMENTO", 105, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo FP_RESIDUO_2{"FP_RESIDUO_2", 115, 7, TipoCampo::Decimale, 5, "", 5, 7};
// The second residue of slot 4, compared with the residue at 68.
inline constexpr Campo FP_RESIDUO_2_4{"FP_RESIDUO_2_4",    143, 7,
                                      TipoCampo::Decimale, 5,   "FP_RESIDUO_2"};
inline constexpr Campo FP_IMPORTO_3{"FP_IMPORTO_3", 150, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo FP_UNITA_SLOT{"FP_UNITA_SLOT", 185, 1, TipoCampo::Testo, 0, "", 5, 1};

// The Italian name of the movement's month, blank-padded, and the flag the payslip engine writes
// 'N' on its rows.
inline constexpr Campo FP_NOME_MESE{"FP_NOME_MESE", 23, 9, TipoCampo::Testo, 0};
inline constexpr Campo FP_FLAG{"FP_FLAG", 39, 1, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {FP_FAMIGLIA,
                                  FP_ANNO,
                                  FP_MESE,
                                  FP_DIPENDENTE,
                                  FP_NUMERO,
                                  FP_TIPO_RECORD,
                                  FP_SOTTOCODICE,
                                  FP_LETTERA,
                                  FP_12,
                                  FP_CODICE_MOVIMENTO,
                                  FP_ORIGINE,
                                  FP_CAUSALE,
                                  FP_SEGNO,
                                  FP_QUANTITA,
                                  FP_UNITA,
                                  FP_QUANTITA_ALTRA_UNITA,
                                  FP_RESIDUO,
                                  FP_RESIDUO_4,
                                  FP_ANNO_MATURAZIONE,
                                  FP_ANNO_AGGIORNAMENTO,
                                  FP_MESE_AGGIORNAMENTO,
                                  FP_NUMERO_AGGIORNAMENTO,
                                  FP_RESIDUO_2,
                                  FP_RESIDUO_2_4,
                                  FP_IMPORTO_3,
                                  FP_UNITA_SLOT,
                                  FP_NOME_MESE,
                                  FP_FLAG};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1),  parteIntero(5),   parteTesto(9, 1),
                                          parteIntero(1),    parteIntero(3),   parteIntero(7),
                                          parteTesto(10, 1), parteTesto(11, 1)};
inline constexpr ParteChiave chiave1[] = {parteTesto(0, 1), parteIntero(5),   parteIntero(1),
                                          parteIntero(3),   parteIntero(7),   parteTesto(9, 1),
                                          parteTesto(10, 1), parteTesto(11, 1), parteIntero(12)};
inline constexpr Chiave chiavi[] = {{true, chiave0}, {true, chiave1}};
// The payslip engine's key: a ledger year of one kind and employee in period order.
inline constexpr int CHIAVE_LIBRO_PERIODO = 1;

inline constexpr Tracciato tracciato{"feper", 256, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::feper
