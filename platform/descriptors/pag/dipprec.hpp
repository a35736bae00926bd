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

inline constexpr Campo campi[] = {DPR_TIPO,
                                  DPR_ANNO,
                                  DPR_DIPENDENTE,
                                  DPR_PROGRESSIVO,
                                  DPR_PASSAGGIO_DIRETTO,
                                  DPR_TIPO_RAPPORTO,
                                  DPR_DATA_ASSUNZIONE,
                                  DPR_ALTRA_AZIENDA,
                                  DPR_ALTRO_DIPENDENTE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipprec", 1024, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

// The earlier employer's tax code (blank allowed), the exclusion mark ('S': left out of the
// fringe-benefit totals) and the three benefit amounts of the employment. Out of the field list.
inline constexpr Campo DPR_CODICE_FISCALE_SOSTITUTO{"DPR_CODICE_FISCALE_SOSTITUTO", 7, 16, TipoCampo::Testo, 0};
inline constexpr Campo DPR_ESCLUSO_BENEFIT{"DPR_ESCLUSO_BENEFIT", 272, 1, TipoCampo::Testo, 0};
inline constexpr Campo DPR_BENEFIT_ESENTI{"DPR_BENEFIT_ESENTI", 776, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DPR_BENEFIT_AZIENDA{"DPR_BENEFIT_AZIENDA", 783, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DPR_BENEFIT_TASSATI{"DPR_BENEFIT_TASSATI", 826, 7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::dipprec
