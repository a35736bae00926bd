#pragma once
// dipa: the employees' supplementary data, one record per employee and year, in the company's
// payroll folder
// "/usr/pag/<company>/dipa". The key is that of the employee master (dip): 'A' at 1, the employee
// number at 2 and the year at 1821.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dipa {

inline constexpr Campo DA_TIPO{"DA_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_NUMERO{"DA_NUMERO", 2, 2, TipoCampo::Intero, 0};
// Five relief keys with their end dates.
inline constexpr Campo DA_CHIAVI_SGRAVIO{"DA_CHIAVI_SGRAVIO", 442, 2,
                                         TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo DA_FINE_SGRAVIO{"DA_FINE_SGRAVIO", 452, 4, TipoCampo::Data, 0, "", 5, 4};
inline constexpr Campo DA_FINE_ESONERO{"DA_FINE_ESONERO", 473, 4, TipoCampo::Data, 0};
inline constexpr Campo DA_FINE_SECONDA_PARTE{"DA_FINE_SECONDA_PARTE", 477, 4, TipoCampo::Data, 0};
inline constexpr Campo DA_DATA_ASSUNZIONE{"DA_DATA_ASSUNZIONE", 485, 4, TipoCampo::Data, 0};
// Deductions added to items R666 (whole, or split over six amounts) and R667.
inline constexpr Campo DA_DETRAZIONE_R666{"DA_DETRAZIONE_R666", 1208, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_DETRAZIONE_R667{"DA_DETRAZIONE_R667", 1222, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_TIPO_ESONERO{"DA_TIPO_ESONERO", 1359, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_CODICE_ESONERO{"DA_CODICE_ESONERO", 1370, 4, TipoCampo::Testo, 0};
inline constexpr Campo DA_DETRAZIONI_RIPARTITE{"DA_DETRAZIONI_RIPARTITE", 1974, 7,
                                               TipoCampo::Decimale, 5, "", 6, 7};
inline constexpr Campo DA_ANNO{"DA_ANNO", 1821, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {
    DA_CHIAVI_SGRAVIO,
    DA_FINE_SGRAVIO,
    DA_TIPO,         DA_NUMERO,         DA_FINE_ESONERO, DA_FINE_SECONDA_PARTE, DA_DATA_ASSUNZIONE,
    DA_DETRAZIONE_R666,
    DA_DETRAZIONE_R667,
    DA_DETRAZIONI_RIPARTITE,
    DA_TIPO_ESONERO, DA_CODICE_ESONERO, DA_ANNO};

inline constexpr ParteChiave chiave0[] = {parteTesto(1, 1), parteIntero(2), parteIntero(1821)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipa", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dipa
