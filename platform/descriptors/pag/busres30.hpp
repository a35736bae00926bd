#pragma once
// busres30: the codes to be returned for the parental-leave restitution of a payslip ('A' and the
// payslip key, then a progressive), a work archive of the payroll area (TEMP folder and
// "/usr/pag/<company>/busres30"). Key 0: the payslip key and the progressive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::busres30 {

inline constexpr Campo BR_TIPO{"BR_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo BR_ANNO{"BR_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo BR_DIPENDENTE{"BR_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo BR_MESE{"BR_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo BR_GENERE{"BR_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo BR_NUMERO{"BR_NUMERO", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo BR_PROGRESSIVO{"BR_PROGRESSIVO", 10, 2, TipoCampo::Intero, 0};
// Year and month of the source payslip.
inline constexpr Campo BR_ANNO_SORGENTE{"BR_ANNO_SORGENTE", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo BR_MESE_SORGENTE{"BR_MESE_SORGENTE", 14, 2, TipoCampo::Intero, 0};
// The source payslip's dates at 31 and 35.
inline constexpr Campo BR_DATA_1{"BR_DATA_1", 16, 4, TipoCampo::Data, 0};
inline constexpr Campo BR_DATA_2{"BR_DATA_2", 20, 4, TipoCampo::Data, 0};
// The code to be returned.
inline constexpr Campo BR_CODICE{"BR_CODICE", 24, 16, TipoCampo::Testo, 0};
// The two amounts to be returned, under codes M047 and L328.
inline constexpr Campo BR_IMPORTO_M047{"BR_IMPORTO_M047", 54, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BR_IMPORTO_L328{"BR_IMPORTO_L328", 61, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BR_CHIAVE_SORGENTE{"BR_CHIAVE_SORGENTE", 68, 10, TipoCampo::Testo, 0};
// 'N' new, 'S' confirmed.
inline constexpr Campo BR_STATO{"BR_STATO", 78, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {BR_TIPO,
                                  BR_ANNO,
                                  BR_DIPENDENTE,
                                  BR_MESE,
                                  BR_GENERE,
                                  BR_NUMERO,
                                  BR_PROGRESSIVO,
                                  BR_ANNO_SORGENTE,
                                  BR_MESE_SORGENTE,
                                  BR_DATA_1,
                                  BR_IMPORTO_M047,
                                  BR_IMPORTO_L328,
                                  BR_DATA_2,
                                  BR_CODICE,
                                  BR_CHIAVE_SORGENTE,
                                  BR_STATO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8),
                                          parteIntero(10)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"busres30", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

// The leave days to be returned by the restitution: the quantity of its items and the days by
// which the accrual share of the additional pays of one day is multiplied. Out of campi[], so an
// empty record keeps its zeros.
inline constexpr Campo BR_GIORNI{"BR_GIORNI", 47, 7, TipoCampo::Decimale, 5};
// The daily amount of the leave of the October 2023 difference (days x daily amount at 30 % and
// at 80 % are BR_IMPORTO_M047 and BR_IMPORTO_L328). Out of campi[], as the days.
inline constexpr Campo BR_IMPORTO_GIORNALIERO{"BR_IMPORTO_GIORNALIERO", 40, 7, TipoCampo::Decimale,
                                              5};

}  // namespace kal::pds::busres30
