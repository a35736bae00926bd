#pragma once
// dipcau: the employee's fixed pay items, "/usr/pag/<company>/dipcau", 128-byte records, one per
// item of the employee's year. A record carries the employee's key (the employee record's letter
// at 0, the year at 1 and the employee number at 3), its place in the employee's list (5) and the
// pay item: code (7), row type 'T' or 'C' (9), percentage (10), unit amount (17) and quantity
// (24), then the validity month (35), year (37) and kind (39). Key 0: employee's key and place.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::dipcau {

inline constexpr Campo DC_TIPO{"DC_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_ANNO{"DC_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo DC_DIPENDENTE{"DC_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo DC_PROGRESSIVO{"DC_PROGRESSIVO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo DC_CAUSALE{"DC_CAUSALE", 7, 2, TipoCampo::Intero, 0};
inline constexpr Campo DC_TIPO_RIGA{"DC_TIPO_RIGA", 9, 1, TipoCampo::Testo, 0};
inline constexpr Campo DC_PERCENTUALE{"DC_PERCENTUALE", 10, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_IMPORTO_UNITARIO{"DC_IMPORTO_UNITARIO", 17, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_QUANTITA{"DC_QUANTITA", 24, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DC_MESE_VALIDITA{"DC_MESE_VALIDITA", 35, 2, TipoCampo::Intero, 0};
inline constexpr Campo DC_ANNO_VALIDITA{"DC_ANNO_VALIDITA", 37, 2, TipoCampo::Intero, 0};
inline constexpr Campo DC_TIPO_VALIDITA{"DC_TIPO_VALIDITA", 39, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    DC_TIPO,     DC_ANNO,          DC_DIPENDENTE,    DC_PROGRESSIVO,
    DC_CAUSALE,  DC_TIPO_RIGA,     DC_PERCENTUALE,   DC_IMPORTO_UNITARIO,
    DC_QUANTITA, DC_MESE_VALIDITA, DC_ANNO_VALIDITA, DC_TIPO_VALIDITA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1), parteIntero(3),
                                          parteIntero(5)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipcau", 128, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dipcau
