#pragma once
// rescon: a payslip's holiday, leave and other-absence residues by accrual period, each with the
// month from which it becomes subject to contribution and the part used up by the leave taken
// since; a temporary archive that the host names and the payslip engine fills. 64-byte records;
// key 0: the payslip key, the absence kind and the period's sequence.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::residui_contributivi {

inline constexpr Campo RC_TIPO{"RC_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo RC_ANNO{"RC_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo RC_DIPENDENTE{"RC_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo RC_MESE{"RC_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo RC_GENERE{"RC_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo RC_NUMERO{"RC_NUMERO", 8, 2, TipoCampo::Intero, 0};
// 'F' holidays, 'P' leave, 'A' other absences.
inline constexpr Campo RC_ASSENZA{"RC_ASSENZA", 10, 1, TipoCampo::Testo, 0};
// The period's place among the ledger balance's five (1 to 5).
inline constexpr Campo RC_SEQUENZA{"RC_SEQUENZA", 11, 2, TipoCampo::Intero, 0};
// The period's residue in the worker's unit of the kind.
inline constexpr Campo RC_RESIDUO{"RC_RESIDUO", 13, 7, TipoCampo::Decimale, 5};
// The accrual period (empty for a period after the payslip's month), the ledger's second amount
// of the period and its flag.
inline constexpr Campo RC_ANNO_PERIODO{"RC_ANNO_PERIODO", 20, 2, TipoCampo::Intero, 0};
inline constexpr Campo RC_MESE_PERIODO{"RC_MESE_PERIODO", 22, 2, TipoCampo::Intero, 0};
inline constexpr Campo RC_SECONDO_IMPORTO{"RC_SECONDO_IMPORTO", 24, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RC_FLAG{"RC_FLAG", 31, 1, TipoCampo::Testo, 0};
// What is still to be used up, the month from which it is subject to contribution and the part
// the leave taken has used up.
inline constexpr Campo RC_DA_SMALTIRE{"RC_DA_SMALTIRE", 32, 7, TipoCampo::Decimale, 5};
inline constexpr Campo RC_ANNO_CONTRIBUZIONE{"RC_ANNO_CONTRIBUZIONE", 39, 2, TipoCampo::Intero, 0};
inline constexpr Campo RC_MESE_CONTRIBUZIONE{"RC_MESE_CONTRIBUZIONE", 41, 2, TipoCampo::Intero, 0};
inline constexpr Campo RC_SMALTITO{"RC_SMALTITO", 43, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {RC_TIPO,
                                  RC_ANNO,
                                  RC_DIPENDENTE,
                                  RC_MESE,
                                  RC_GENERE,
                                  RC_NUMERO,
                                  RC_ASSENZA,
                                  RC_SEQUENZA,
                                  RC_RESIDUO,
                                  RC_ANNO_PERIODO,
                                  RC_MESE_PERIODO,
                                  RC_SECONDO_IMPORTO,
                                  RC_FLAG,
                                  RC_DA_SMALTIRE,
                                  RC_ANNO_CONTRIBUZIONE,
                                  RC_MESE_CONTRIBUZIONE,
                                  RC_SMALTITO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1),  parteIntero(1),   parteIntero(3),
                                          parteIntero(5),    parteTesto(7, 1), parteIntero(8),
                                          parteTesto(10, 1), parteIntero(11)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"rescon", 64, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::residui_contributivi
