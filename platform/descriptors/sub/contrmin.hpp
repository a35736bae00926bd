#pragma once
// sub_contrmin: the contribution minimums of the collaborators' payroll, "/usr/sub/base/contrmin",
// one record per code ('A' and the code key it): up to four contribution codes with their rates
// (percentages), the amount each is reckoned on ('1' the payslip's pay, '2' its second amount),
// whether a maximum applies ('N' minimum only, 'S' minimum and maximum), the monthly minimum and
// the maximum (monthly before 2015, daily from 2015).

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_contrmin {

inline constexpr int NUMERO_CODICI = 4;

inline constexpr Campo CM_TIPO{"CM_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CM_CODICE{"CM_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo CM_CODICE_CONTRIBUTO{"CM_CODICE_CONTRIBUTO", 43, 4, TipoCampo::Testo, 0, "",
                                            NUMERO_CODICI,          4};
inline constexpr Campo CM_ALIQUOTA{"CM_ALIQUOTA", 59, 7, TipoCampo::Decimale, 5, "",
                                   NUMERO_CODICI, 7};
inline constexpr Campo CM_BASE{"CM_BASE", 87, 1, TipoCampo::Testo, 0, "", NUMERO_CODICI, 1};
inline constexpr Campo CM_MASSIMALE{"CM_MASSIMALE", 91, 1, TipoCampo::Testo, 0, "",
                                    NUMERO_CODICI,  1};
inline constexpr Campo CM_MINIMO{"CM_MINIMO", 95, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CM_MASSIMO{"CM_MASSIMO", 102, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {CM_TIPO,     CM_CODICE, CM_CODICE_CONTRIBUTO,
                                  CM_ALIQUOTA, CM_BASE,   CM_MASSIMALE,
                                  CM_MINIMO,   CM_MASSIMO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"sub_contrmin", 512, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_contrmin
