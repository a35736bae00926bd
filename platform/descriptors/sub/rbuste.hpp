#pragma once
// sub_rbuste: the R data of a collaborators' payslip ('R' and the payslip's key,
// "/usr/sub/<company>/rbuste", 2,048 bytes): twenty absence periods (the list ends at the first
// period without a start) and the payslip's own day calendar, a worked-day flag ('S') and an event
// mark (blank for none) for each day of the month.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_rbuste {

inline constexpr int NUMERO_ASSENZE = 20;
inline constexpr int GIORNI_CALENDARIO = 31;

inline constexpr Campo SR_TIPO{"SR_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo SR_INIZIO_ASSENZA{"SR_INIZIO_ASSENZA", 51, 4, TipoCampo::Data, 0, "",
                                         NUMERO_ASSENZE,      4};
inline constexpr Campo SR_FINE_ASSENZA{"SR_FINE_ASSENZA", 131, 4, TipoCampo::Data, 0, "",
                                       NUMERO_ASSENZE,    4};
// Day d of the month is element d - 1.
inline constexpr Campo SR_GIORNO_LAVORATO{"SR_GIORNO_LAVORATO", 951, 1, TipoCampo::Testo, 0, "",
                                          GIORNI_CALENDARIO,    1};
inline constexpr Campo SR_EVENTO_GIORNO{"SR_EVENTO_GIORNO", 982, 1, TipoCampo::Testo, 0, "",
                                        GIORNI_CALENDARIO,  1};

// The wage-cost survey of the payslip: up to three cost items (kind 1 pay, 2 contributions, 3
// other costs) with their amounts, their total and the INAIL cost.
inline constexpr Campo SR_CODICE_COSTO{"SR_CODICE_COSTO", 10, 2, TipoCampo::Intero, 0, "", 3, 2};
inline constexpr Campo SR_IMPORTO_COSTO{
    "SR_IMPORTO_COSTO", 16, 7, TipoCampo::Decimale, 5, "", 3, 7};
inline constexpr Campo SR_TOTALE_COSTI{"SR_TOTALE_COSTI", 37, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SR_COSTO_INAIL{"SR_COSTO_INAIL", 44, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {
    SR_CODICE_COSTO,   SR_IMPORTO_COSTO, SR_TOTALE_COSTI,    SR_COSTO_INAIL,  SR_TIPO,
    SR_INIZIO_ASSENZA, SR_FINE_ASSENZA,  SR_GIORNO_LAVORATO, SR_EVENTO_GIORNO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"sub_rbuste", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_rbuste
