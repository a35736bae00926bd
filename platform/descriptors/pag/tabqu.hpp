#pragma once
// tabqu: the qualification table of the payroll area, "/usr/pag/base/tabqu": the record kind at
// 0 ('2') and the qualification code (2-byte integer) at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabqu {

inline constexpr Campo TQ_TIPO{"TQ_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TQ_CODICE{"TQ_CODICE", 1, 2, TipoCampo::Intero, 0};
// Qualification work record (the record as the payslip mapping fills it): the contribution kind
// ('A' none, 'C' the fund steps apply) and the fund kind ('3', '4', '5') share the bytes at 70.
inline constexpr Campo TQ_TIPO_CONTRIBUZIONE{"TQ_TIPO_CONTRIBUZIONE", 70, 1, TipoCampo::Testo, 0,
                                             "TQ_70"};
inline constexpr Campo TQ_TIPO_FONDO{"TQ_TIPO_FONDO", 71, 1, TipoCampo::Testo, 0, "TQ_70"};
// The two TFR reference amounts.
inline constexpr Campo TQ_RIFERIMENTO_PRIMO{"TQ_RIFERIMENTO_PRIMO", 72, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TQ_RIFERIMENTO_SECONDO{"TQ_RIFERIMENTO_SECONDO", 93, 7, TipoCampo::Decimale,
                                              5};
// Qualification work record: the four contribution codes and their rates.
inline constexpr Campo TQ_CODICI{"TQ_CODICI", 315, 4, TipoCampo::Testo, 0, "", 4, 4};
// Qualification work record: the payslip's date the qualification version is read for.
inline constexpr Campo TQ_DATA_PERIODO{"TQ_DATA_PERIODO", 343, 4, TipoCampo::Data, 0};
inline constexpr Campo TQ_ALIQUOTE_CODICI{"TQ_ALIQUOTE_CODICI", 363, 7,
                                          TipoCampo::Decimale, 5, "", 4, 7};
// 'P' when the further code of that slot takes a rate of the payslip.
inline constexpr Campo TQ_FLAG_ULTERIORI{"TQ_FLAG_ULTERIORI", 532, 1,
                                         TipoCampo::Testo, 0, "", 4, 1};
// The four further codes and their rates.
inline constexpr Campo TQ_ALIQUOTE_ULTERIORI{"TQ_ALIQUOTE_ULTERIORI", 1190, 7,
                                             TipoCampo::Decimale, 5, "", 4, 7};
// Worker-type code the payslip mapping puts into the qualification work record.
inline constexpr Campo TQ_TIPO_LAVORATORE{"TQ_TIPO_LAVORATORE", 1310, 1, TipoCampo::Testo, 0};
// The new-adjustment values 168 and 166 the mapping copies into the work record.
inline constexpr Campo TQ_CONGUAGLIO_168{"TQ_CONGUAGLIO_168", 1315, 2, TipoCampo::Intero, 0};
inline constexpr Campo TQ_CODICI_ULTERIORI{"TQ_CODICI_ULTERIORI", 1475, 4,
                                           TipoCampo::Testo, 0, "", 4, 4};
inline constexpr Campo TQ_CONGUAGLIO_166{"TQ_CONGUAGLIO_166", 1943, 2, TipoCampo::Intero, 0};
// "O2" or "I2" for the qualifications whose leave hours follow the contract's daily hours.
inline constexpr Campo TQ_70{"TQ_70", 70, 2, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TQ_TIPO,
                                  TQ_CODICE,
                                  TQ_TIPO_CONTRIBUZIONE,
                                  TQ_TIPO_FONDO,
                                  TQ_RIFERIMENTO_PRIMO,
                                  TQ_RIFERIMENTO_SECONDO,
                                  TQ_CODICI,
                                  TQ_DATA_PERIODO,
                                  TQ_ALIQUOTE_CODICI,
                                  TQ_FLAG_ULTERIORI,
                                  TQ_ALIQUOTE_ULTERIORI,
                                  TQ_TIPO_LAVORATORE,
                                  TQ_CONGUAGLIO_168,
                                  TQ_CODICI_ULTERIORI,
                                  TQ_CONGUAGLIO_166,
                                  TQ_70};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabqu", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabqu
