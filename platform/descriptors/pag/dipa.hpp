#pragma once
// dipa: the employees' supplementary data, one record per employee and year, in the company's
// payroll folder
// "/usr/pag/<company>/dipa". The key is that of the employee master (dip): 'A' at 1, the employee
// number at 2 and the year at 1821.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dipa {

inline constexpr Campo DA_TIPO{"DA_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_NUMERO{"DA_NUMERO", 2, 2, TipoCampo::Intero, 0};
// 'S': the worker comes under the youth-guarantee incentive.
inline constexpr Campo DA_GARANZIA{"DA_GARANZIA", 421, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_FINE_ESONERO{"DA_FINE_ESONERO", 473, 4, TipoCampo::Data, 0};
inline constexpr Campo DA_FINE_SECONDA_PARTE{"DA_FINE_SECONDA_PARTE", 477, 4, TipoCampo::Data, 0};
inline constexpr Campo DA_DATA_ASSUNZIONE{"DA_DATA_ASSUNZIONE", 485, 4, TipoCampo::Data, 0};
// 'S': the part-time schedule changed; the month and year (2-byte integers) it changed from.
inline constexpr Campo DA_VARIAZIONE_PART_TIME{"DA_VARIAZIONE_PART_TIME", 755, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_MESE_VARIAZIONE{"DA_MESE_VARIAZIONE", 756, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_ANNO_VARIAZIONE{"DA_ANNO_VARIAZIONE", 758, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_TIPO_ESONERO{"DA_TIPO_ESONERO", 1359, 2, TipoCampo::Intero, 0};
// The hiring incentive: its total amount and the number of months it is spread over.
inline constexpr Campo DA_IMPORTO_INCENTIVO{"DA_IMPORTO_INCENTIVO", 1361, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_MESI_INCENTIVO{"DA_MESI_INCENTIVO", 1368, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_CODICE_ESONERO{"DA_CODICE_ESONERO", 1370, 4, TipoCampo::Testo, 0};
inline constexpr Campo DA_ANNO{"DA_ANNO", 1821, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {
    DA_TIPO,         DA_NUMERO,         DA_FINE_ESONERO, DA_FINE_SECONDA_PARTE, DA_DATA_ASSUNZIONE,
    DA_GARANZIA,
    DA_VARIAZIONE_PART_TIME,
    DA_MESE_VARIAZIONE,
    DA_ANNO_VARIAZIONE,
    DA_IMPORTO_INCENTIVO,
    DA_MESI_INCENTIVO,
    DA_TIPO_ESONERO, DA_CODICE_ESONERO, DA_ANNO};

inline constexpr ParteChiave chiave0[] = {parteTesto(1, 1), parteIntero(2), parteIntero(1821)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipa", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dipa
