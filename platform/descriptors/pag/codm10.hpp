#pragma once
// codm10: the DM10 contribution-code table of the payroll area, "/usr/pag/base/codm10" (the
// labour area's "/usr/lav/base/codm10" and "/usr/lav/base/codtele" hold the same record): the
// 4-character code with a blank second key part, the code's kind, the quantities and amounts it
// carries and its section number.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::codm10 {

inline constexpr Campo CDM_CODICE{"CDM_CODICE", 0, 4, TipoCampo::Testo, 0};
// The code's description, in two parts.
inline constexpr Campo CDM_DESCRIZIONE{"CDM_DESCRIZIONE", 4, 55, TipoCampo::Testo, 0};
inline constexpr Campo CDM_DESCRIZIONE_2{"CDM_DESCRIZIONE_2", 59, 55, TipoCampo::Testo, 0};
inline constexpr Campo CDM_CHIAVE2{"CDM_CHIAVE2", 114, 15, TipoCampo::Testo, 0};
// 'D' debit code.
inline constexpr Campo CDM_TIPO{"CDM_TIPO", 129, 1, TipoCampo::Testo, 0};
// Flag kept with the item in the reconciliation.
inline constexpr Campo CDM_FLAG_QUADRATURA{"CDM_FLAG_QUADRATURA", 190, 1, TipoCampo::Testo, 0};
// The same byte as the code's class: 'X' when the code is also declared under the position's Covid
// code.
inline constexpr Campo CDM_CLASSE{"CDM_CLASSE", 190, 1, TipoCampo::Testo, 0, "CDM_FLAG_QUADRATURA"};
// 'X': the item carries the number of workers.
inline constexpr Campo CDM_FLAG_LAVORATORI{"CDM_FLAG_LAVORATORI", 131, 1, TipoCampo::Testo, 0};
// Unit of the quantity: 'G' days, 'H' hours, 'S' weeks.
inline constexpr Campo CDM_UNITA{"CDM_UNITA", 132, 1, TipoCampo::Testo, 0};
// 'X': the item carries the contribution base; 'X': it carries the amounts.
inline constexpr Campo CDM_FLAG_IMPONIBILE{"CDM_FLAG_IMPONIBILE", 133, 1, TipoCampo::Testo, 0};
inline constexpr Campo CDM_FLAG_IMPORTO{"CDM_FLAG_IMPORTO", 134, 1, TipoCampo::Testo, 0};
inline constexpr Campo CDM_SEZIONE{"CDM_SEZIONE", 191, 2, TipoCampo::Intero, 0};
// 'X' with 'D' at 129: a debit code with an amount.
inline constexpr Campo CDM_FLAG_DEBITO{"CDM_FLAG_DEBITO", 193, 1, TipoCampo::Testo, 0};
// 'X' when the south relief nets the code's amounts off what it relieves.
inline constexpr Campo CDM_SGRAVIO_NETTO{"CDM_SGRAVIO_NETTO", 204, 1, TipoCampo::Testo, 0};
// One exclusion byte per exemption code, 'X' when the code is deducted from it: 205 L903, 206
// L551, 207 L904, 208 L548, 209 L553, 211 L906, 212 L556, 213 L233 to L236, 214 L572, 215 L238
// and L239.
inline constexpr Campo CDM_ESCLUSIONE{"CDM_ESCLUSIONE", 205, 1, TipoCampo::Testo, 0, "", 11, 1};
// The exclusion byte of the incentive cumulation: 'X' lets the worker's incentive and the exemption
// go together.
inline constexpr Campo CDM_CUMULO_INCENTIVO{"CDM_CUMULO_INCENTIVO", 210, 1, TipoCampo::Testo, 0,
                                            "CDM_ESCLUSIONE"};

// The reliefs' columns by name, as the other-incentives detail reads them: 'X' when the code comes
// before the relief (South decontribution over the netting byte, then the exemption bytes).
inline constexpr Campo CDMDECSUD{"CDMDECSUD", 204, 1, TipoCampo::Testo, 0, "CDM_SGRAVIO_NETTO"};
inline constexpr Campo CDMESODL104{"CDMESODL104", 205, 1, TipoCampo::Testo, 0, "CDM_ESCLUSIONE"};
inline constexpr Campo CDMESODL34{"CDMESODL34", 206, 1, TipoCampo::Testo, 0, "CDM_ESCLUSIONE"};
inline constexpr Campo CDMESODL137{"CDMESODL137", 207, 1, TipoCampo::Testo, 0, "CDM_ESCLUSIONE"};
inline constexpr Campo CDMESODL137_16{"CDMESODL137_16", 208, 1, TipoCampo::Testo, 0,
                                      "CDM_ESCLUSIONE"};
inline constexpr Campo CDMESODL73_43{"CDMESODL73_43", 209, 1, TipoCampo::Testo, 0,
                                     "CDM_ESCLUSIONE"};
inline constexpr Campo CDMESOL178_1{"CDMESOL178_1", 211, 1, TipoCampo::Testo, 0, "CDM_ESCLUSIONE"};
inline constexpr Campo CDMESODL73_70{"CDMESODL73_70", 212, 1, TipoCampo::Testo, 0,
                                     "CDM_ESCLUSIONE"};
inline constexpr Campo CDMESODL104_88{"CDMESODL104_88", 213, 1, TipoCampo::Testo, 0,
                                      "CDM_ESCLUSIONE"};
inline constexpr Campo CDMESOTOUR{"CDMESOTOUR", 214, 1, TipoCampo::Testo, 0, "CDM_ESCLUSIONE"};
inline constexpr Campo CDMESOL162_5{"CDMESOL162_5", 215, 1, TipoCampo::Testo, 0, "CDM_ESCLUSIONE"};

inline constexpr Campo campi[] = {CDM_CODICE,
                                  CDM_DESCRIZIONE,
                                  CDM_DESCRIZIONE_2,
                                  CDM_CHIAVE2,
                                  CDM_TIPO,
                                  CDM_FLAG_LAVORATORI,
                                  CDM_UNITA,
                                  CDM_FLAG_IMPONIBILE,
                                  CDM_FLAG_IMPORTO,
                                  CDM_FLAG_QUADRATURA,
                                  CDM_CLASSE,
                                  CDM_SEZIONE,
                                  CDM_FLAG_DEBITO,
                                  CDM_SGRAVIO_NETTO,
                                  CDM_ESCLUSIONE,
                                  CDM_CUMULO_INCENTIVO,
                                  CDMDECSUD,
                                  CDMESODL104,
                                  CDMESODL34,
                                  CDMESODL137,
                                  CDMESODL137_16,
                                  CDMESODL73_43,
                                  CDMESOL178_1,
                                  CDMESODL73_70,
                                  CDMESODL104_88,
                                  CDMESOTOUR,
                                  CDMESOL162_5};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4), parteTesto(114, 15)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"codm10", 512, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::codm10
