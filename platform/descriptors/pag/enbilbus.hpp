#pragma once
// enbilbus: the bilateral-body rows of the payslips, one row per body the employee is enrolled
// in, "/usr/pag/<company>/enbilbus", 256-byte records. A row carries the payslip key (record
// letter at 0, year 1, employee 3, month 5, kind 7, number 8), the company (10) and the body
// (15); its amounts are 7-byte decimals, item j of the body at 38 + 7j (employer) and 73 + 7j
// (employee). Key 0: payslip key, company, body.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::enbilbus {

inline constexpr Campo EN_TIPO{"EN_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo EN_ANNO{"EN_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo EN_DIPENDENTE{"EN_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo EN_MESE{"EN_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo EN_GENERE{"EN_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo EN_NUMERO{"EN_NUMERO", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo EN_DITTA{"EN_DITTA", 10, 2, TipoCampo::Intero, 0};
// 'A', the payslip's sub-kind and 'N', set when the row is created.
inline constexpr Campo EN_STATO{"EN_STATO", 12, 1, TipoCampo::Testo, 0};
inline constexpr Campo EN_SOTTOGENERE{"EN_SOTTOGENERE", 13, 1, TipoCampo::Testo, 0};
inline constexpr Campo EN_INDICATORE{"EN_INDICATORE", 14, 1, TipoCampo::Testo, 0};
// The body's key in "/usr/pag/base/tabebi".
inline constexpr Campo EN_CODICE_ENTE{"EN_CODICE_ENTE", 15, 2, TipoCampo::Intero, 0};
inline constexpr Campo EN_IMPONIBILE{"EN_IMPONIBILE", 17, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EN_IMPONIBILE_SOLIDARIETA{"EN_IMPONIBILE_SOLIDARIETA", 24, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo EN_CONTRIBUTO_SOLIDARIETA{"EN_CONTRIBUTO_SOLIDARIETA", 31, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo EN_QUOTA_AZIENDA{
    "EN_QUOTA_AZIENDA", 38, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo EN_QUOTA_DIPENDENTE{
    "EN_QUOTA_DIPENDENTE", 73, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo EN_TOTALE_AZIENDA{"EN_TOTALE_AZIENDA", 108, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EN_TOTALE_DIPENDENTE{"EN_TOTALE_DIPENDENTE", 115, 7, TipoCampo::Decimale, 5};
// The February-2016 arrears, declared with the "EBNA" items.
inline constexpr Campo EN_ARRETRATI{"EN_ARRETRATI", 122, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EN_DEDOTTO_IRPEF{"EN_DEDOTTO_IRPEF", 129, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EN_CODICE_ANNUO{"EN_CODICE_ANNUO", 136, 2, TipoCampo::Testo, 0};
inline constexpr Campo EN_TOTALE_ANNUO{"EN_TOTALE_ANNUO", 138, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EN_CODICE_VOCE{"EN_CODICE_VOCE", 145, 2, TipoCampo::Intero, 0, "", 5, 2};

inline constexpr Campo campi[] = {EN_TIPO,
                                  EN_ANNO,
                                  EN_DIPENDENTE,
                                  EN_MESE,
                                  EN_GENERE,
                                  EN_NUMERO,
                                  EN_DITTA,
                                  EN_STATO,
                                  EN_SOTTOGENERE,
                                  EN_INDICATORE,
                                  EN_CODICE_ENTE,
                                  EN_IMPONIBILE,
                                  EN_IMPONIBILE_SOLIDARIETA,
                                  EN_CONTRIBUTO_SOLIDARIETA,
                                  EN_QUOTA_AZIENDA,
                                  EN_QUOTA_DIPENDENTE,
                                  EN_TOTALE_AZIENDA,
                                  EN_TOTALE_DIPENDENTE,
                                  EN_ARRETRATI,
                                  EN_DEDOTTO_IRPEF,
                                  EN_CODICE_ANNUO,
                                  EN_TOTALE_ANNUO,
                                  EN_CODICE_VOCE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8),
                                          parteIntero(10),  parteIntero(15)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"enbilbus", 256, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::enbilbus
