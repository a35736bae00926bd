#pragma once
// sub_cbuste: the pay-item record 'C' of a collaborator's payslip in the company's "cbuste", one
// per payslip under the payslip's key, holding its forty rows and its four note lines.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_cbuste {

inline constexpr Campo SCB_TIPO{"SCB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo SCB_ANNO{"SCB_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo SCB_COLLABORATORE{"SCB_COLLABORATORE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo SCB_MESE{"SCB_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo SCB_GENERE{"SCB_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo SCB_NUMERO{"SCB_NUMERO", 8, 2, TipoCampo::Intero, 0};
// Row by row: the pay-item code, the row type, quantity, percentage, unit amount, amount and
// whether the amount was fixed by hand.
inline constexpr Campo SCB_CODICE{"SCB_CODICE", 10, 2, TipoCampo::Intero, 0, "", 40, 2};
inline constexpr Campo SCB_TIPO_RIGA{"SCB_TIPO_RIGA", 90, 1, TipoCampo::Testo, 0, "", 40, 1};
inline constexpr Campo SCB_QUANTITA{"SCB_QUANTITA", 130, 7, TipoCampo::Decimale, 5, "", 40, 7};
inline constexpr Campo SCB_PERCENTUALE{
    "SCB_PERCENTUALE", 410, 7, TipoCampo::Decimale, 5, "", 40, 7};
inline constexpr Campo SCB_IMPORTO_UNITARIO{
    "SCB_IMPORTO_UNITARIO", 690, 7, TipoCampo::Decimale, 5, "", 40, 7};
inline constexpr Campo SCB_IMPORTO{"SCB_IMPORTO", 970, 7, TipoCampo::Decimale, 5, "", 40, 7};
inline constexpr Campo SCB_IMPORTO_FISSATO{
    "SCB_IMPORTO_FISSATO", 1250, 1, TipoCampo::Testo, 0, "", 40, 1};
inline constexpr Campo SCB_RIGHE_NOTE{"SCB_RIGHE_NOTE", 1469, 60, TipoCampo::Testo, 0, "", 4, 60};

inline constexpr Campo campi[] = {SCB_TIPO,
                                  SCB_ANNO,
                                  SCB_COLLABORATORE,
                                  SCB_MESE,
                                  SCB_GENERE,
                                  SCB_NUMERO,
                                  SCB_CODICE,
                                  SCB_TIPO_RIGA,
                                  SCB_QUANTITA,
                                  SCB_PERCENTUALE,
                                  SCB_IMPORTO_UNITARIO,
                                  SCB_IMPORTO,
                                  SCB_IMPORTO_FISSATO,
                                  SCB_RIGHE_NOTE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"sub_cbuste", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_cbuste
