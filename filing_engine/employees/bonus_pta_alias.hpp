#pragma once
// The bonus and PTA routines under the names the monthly builders call them by.

#include "filing_engine/employees/evento_pta.hpp"
#include "filing_engine/employees/totale_causali_bonus.hpp"

namespace kal::filing {

// The tele_p writer's step: the payslip's bonus items into the worker's tele_p record.
inline void sbPostaBonusBusta(char* teleP, const char* parametri, const char* azienda,
                              const char* supplementari, const char* voci) {
    sbTotaleCausaliBonus(teleP, parametri, azienda, supplementari, voci);
}

// The pay-data builder's CIG step: the "PTA" days of the CIG work block into the worker's
// daily calendar, under the key of his tele_r record.
inline void sbGiorniCigTeleCg(const GiornoLavorabile* blocco, const char* parametri,
                              const char* azienda, const char* dipendente,
                              const char* supplementari, const char* busta, const char* altriDati,
                              const char* teleR) {
    sbImpostaEventoPTA_TeleCG(blocco, parametri, azienda, dipendente, supplementari, busta,
                              altriDati, teleR);
}

}  // namespace kal::filing
