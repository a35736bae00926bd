#pragma once
// ditte_b: the second record of a company in the payroll company archive "/usr/pag/base/ditte"
// (kind 'B' and the company code, as the first record). Past the key it holds up to five
// company-level amounts, each with the INPS registration number, the DM10 code and the period of
// the declaration in which it is shared among the position's workers.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ditte_b {

inline constexpr Campo DTB_TIPO{"DTB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DTB_DITTA{"DTB_DITTA", 1, 2, TipoCampo::Intero, 0};
// The five slots: a slot is in use when all its fields are set.
inline constexpr Campo DTB_MATRICOLA{"DTB_MATRICOLA", 1332, 13, TipoCampo::Testo, 0, "", 5, 13};
inline constexpr Campo DTB_CODICE{"DTB_CODICE", 1397, 4, TipoCampo::Testo, 0, "", 5, 4};
inline constexpr Campo DTB_IMPORTO{"DTB_IMPORTO", 1417, 7, TipoCampo::Decimale, 5, "", 5, 7};
inline constexpr Campo DTB_MESE{"DTB_MESE", 1452, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo DTB_ANNO{"DTB_ANNO", 1462, 2, TipoCampo::Intero, 0, "", 5, 2};

inline constexpr Campo campi[] = {DTB_TIPO,   DTB_DITTA, DTB_MATRICOLA, DTB_CODICE,
                                  DTB_IMPORTO, DTB_MESE,  DTB_ANNO};

inline constexpr Tracciato tracciato{"ditte_b", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ditte_b
