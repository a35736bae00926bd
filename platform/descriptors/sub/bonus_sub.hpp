#pragma once
// sub_bonus: the figures of the collaborator's income-tax bonuses that lie in the collaborators'
// archives where the employees' layouts hold other figures: the bonus paid by an earlier
// employment of the year, in the record 'N' of the company's "/usr/sub/<company>/dipprec" (whose
// key and flags are those of the employees' layout, pag/dipprec.hpp). A 7-byte decimal over bytes
// the shared catalogue leaves to the employees' own figure, so it stays out of the field lists.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_bonus {

inline constexpr Campo SBO_BONUS_EROGATO_RAPPORTO{"SBO_BONUS_EROGATO_RAPPORTO", 731, 7,
                                                  TipoCampo::Decimale, 5};

}  // namespace kal::pds::sub_bonus
