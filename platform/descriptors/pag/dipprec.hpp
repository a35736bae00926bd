#pragma once
// dipprec: the earlier employments of an employee, "/usr/pag/<company>/dipprec", records 'N' by
// year, employee and progressive. One flagged 'S' at 32 is a direct transfer from the company at
// 707, where the worker had the employee number at 709.
// Key 0: 'N', year, employee, progressive.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dipprec {

inline constexpr Campo DPR_TIPO{"DPR_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DPR_ANNO{"DPR_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo DPR_DIPENDENTE{"DPR_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo DPR_PROGRESSIVO{"DPR_PROGRESSIVO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo DPR_PASSAGGIO_DIRETTO{"DPR_PASSAGGIO_DIRETTO", 32, 1, TipoCampo::Testo, 0};
// The earlier relationship's kind ("4": an agricultural relationship the declaration rebuilds) and
// its hiring date.
inline constexpr Campo DPR_TIPO_RAPPORTO{"DPR_TIPO_RAPPORTO", 684, 1, TipoCampo::Testo, 0};
inline constexpr Campo DPR_DATA_ASSUNZIONE{"DPR_DATA_ASSUNZIONE", 685, 4, TipoCampo::Data, 0};
inline constexpr Campo DPR_ALTRA_AZIENDA{"DPR_ALTRA_AZIENDA", 707, 2, TipoCampo::Intero, 0};
inline constexpr Campo DPR_ALTRO_DIPENDENTE{"DPR_ALTRO_DIPENDENTE", 709, 2, TipoCampo::Intero, 0};
// The month of the direct transfer.
inline constexpr Campo DPR_MESE_PASSAGGIO{"DPR_MESE_PASSAGGIO", 711, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {DPR_TIPO,
                                  DPR_ANNO,
                                  DPR_DIPENDENTE,
                                  DPR_PROGRESSIVO,
                                  DPR_PASSAGGIO_DIRETTO,
                                  DPR_TIPO_RAPPORTO,
                                  DPR_DATA_ASSUNZIONE,
                                  DPR_ALTRA_AZIENDA,
                                  DPR_ALTRO_DIPENDENTE,
                                  DPR_MESE_PASSAGGIO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipprec", 1024, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dipprec
