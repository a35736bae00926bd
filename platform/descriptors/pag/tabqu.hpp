#pragma once
// tabqu: the qualification table of the payroll area, "/usr/pag/base/tabqu": the record kind at
// 0 ('2') and the qualification code (2-byte integer) at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabqu {

inline constexpr Campo TQ_TIPO{"TQ_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TQ_CODICE{"TQ_CODICE", 1, 2, TipoCampo::Intero, 0};
// "O2" or "I2" for the qualifications whose leave hours follow the contract's daily hours.
inline constexpr Campo TQ_70{"TQ_70", 70, 2, TipoCampo::Testo, 0};
// The payslip's date the qualification record is read at (the caller puts it there before the
// read).
inline constexpr Campo TQ_DATA{"TQ_DATA", 343, 4, TipoCampo::Data, 0};
// Rate of the additional contribution.
inline constexpr Campo TQ_ALIQUOTA_ADDIZIONALE{"TQ_ALIQUOTA_ADDIZIONALE", 405, 7, TipoCampo::Decimale, 5};
// The two insurance-premium rates.
inline constexpr Campo TQ_PREMIO_1{"TQ_PREMIO_1", 412, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TQ_PREMIO_2{"TQ_PREMIO_2", 419, 7, TipoCampo::Decimale, 5};
// The two contribution rates of the qualification.
inline constexpr Campo TQ_ALIQUOTA_1{"TQ_ALIQUOTA_1", 426, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TQ_ALIQUOTA_2{"TQ_ALIQUOTA_2", 433, 7, TipoCampo::Decimale, 5};
// The solidarity-fund rate of the qualification.
inline constexpr Campo TQ_ALIQUOTA_FONDO{"TQ_ALIQUOTA_FONDO", 440, 7, TipoCampo::Decimale, 5};
// The worker-type code of the qualification.
inline constexpr Campo TQ_TIPO_QUALIFICA{"TQ_TIPO_QUALIFICA", 1310, 1, TipoCampo::Testo, 0};
// Band of the sector-identification table (the caller puts the new-adjustment data's band there
// before the read).
inline constexpr Campo TQ_FASCIA{"TQ_FASCIA", 1315, 2, TipoCampo::Intero, 0};
// INPS class of the qualification; classes 37 to 40 and 99 need no sector table.
inline constexpr Campo TQ_CLASSE_INPS{"TQ_CLASSE_INPS", 1775, 2, TipoCampo::Intero, 0};
// Sector of the sector-identification table, placed like the band.
inline constexpr Campo TQ_SETTORE{"TQ_SETTORE", 1943, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {TQ_TIPO, TQ_CODICE, TQ_DATA, TQ_ALIQUOTA_ADDIZIONALE, TQ_PREMIO_1, TQ_PREMIO_2, TQ_ALIQUOTA_1, TQ_ALIQUOTA_2, TQ_ALIQUOTA_FONDO, TQ_TIPO_QUALIFICA, TQ_FASCIA, TQ_CLASSE_INPS, TQ_SETTORE, TQ_70};
// Rate of the contributions a relief leaves out.
inline constexpr Campo TQ_ALIQUOTA_ESCLUSA{"TQ_ALIQUOTA_ESCLUSA", 405, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {TQ_TIPO, TQ_CODICE, TQ_70, TQ_ALIQUOTA_ESCLUSA};
// Rate of the qualification's relief.
inline constexpr Campo TQ_ALIQUOTA_AGEVOLAZIONE{"TQ_ALIQUOTA_AGEVOLAZIONE", 190, 7,
                                                TipoCampo::Decimale, 5};
// 'S': the relief of the qualification applies, one flag per contract amount.
inline constexpr Campo TQ_AGEVOLAZIONE{"TQ_AGEVOLAZIONE", 233, 1, TipoCampo::Testo, 0, "", 17, 1};

inline constexpr Campo campi[] = {TQ_TIPO, TQ_CODICE, TQ_70, TQ_ALIQUOTA_AGEVOLAZIONE,
                                  TQ_AGEVOLAZIONE};
// '2': a qualification paid by the hour.
inline constexpr Campo TQ_71{"TQ_71", 71, 1, TipoCampo::Testo, 0, "TQ_70"};

inline constexpr Campo campi[] = {TQ_TIPO, TQ_CODICE, TQ_70,
                                  TQ_71};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabqu", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::tabqu
