#pragma once
// The contribution detail of one wage-cost survey element as a caller shows it in a form: a block
// of two halves of 351 bytes, the first for the element and the second (at 351) for the part of
// it computed apart. The fields below are those of one half.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::modulo_contributi_rilsalari {

inline constexpr int DIMENSIONE_META = 351;

inline constexpr Campo MC_IMPONIBILE{"MC_IMPONIBILE", 0, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_IMPONIBILE_AGGIUNTIVO{"MC_IMPONIBILE_AGGIUNTIVO", 7, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo MC_ALIQUOTA{"MC_ALIQUOTA", 14, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_ALIQUOTA_AGGIUNTIVA{"MC_ALIQUOTA_AGGIUNTIVA", 21, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo MC_CONTRIBUTI{"MC_CONTRIBUTI", 28, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_CONTRIBUTI_AGGIUNTIVI{"MC_CONTRIBUTI_AGGIUNTIVI", 35, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo MC_TOTALE_CONTRIBUTI{"MC_TOTALE_CONTRIBUTI", 42, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_ALIQUOTA_ANTE_2016{"MC_ALIQUOTA_ANTE_2016", 49, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo MC_IMPORTO_ANTE_2016{"MC_IMPORTO_ANTE_2016", 56, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_TESTO_RIDUZIONE_1{"MC_TESTO_RIDUZIONE_1", 63, 30, TipoCampo::Testo, 0};
inline constexpr Campo MC_ALIQUOTA_RIDUZIONE_1{"MC_ALIQUOTA_RIDUZIONE_1", 93, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo MC_IMPORTO_RIDUZIONE_1{"MC_IMPORTO_RIDUZIONE_1", 100, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo MC_TESTO_RIDUZIONE_2{"MC_TESTO_RIDUZIONE_2", 107, 30, TipoCampo::Testo, 0};
inline constexpr Campo MC_ALIQUOTA_RIDUZIONE_2{"MC_ALIQUOTA_RIDUZIONE_2", 137, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo MC_IMPORTO_RIDUZIONE_2{"MC_IMPORTO_RIDUZIONE_2", 144, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo MC_ALIQUOTA_FISCALIZZAZIONE{"MC_ALIQUOTA_FISCALIZZAZIONE", 151, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo MC_IMPORTO_FISCALIZZAZIONE{"MC_IMPORTO_FISCALIZZAZIONE", 158, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo MC_TESTO_SGRAVIO{"MC_TESTO_SGRAVIO", 165, 30, TipoCampo::Testo, 0};
inline constexpr Campo MC_BASE_SGRAVIO{"MC_BASE_SGRAVIO", 195, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_ALIQUOTA_SGRAVIO{"MC_ALIQUOTA_SGRAVIO", 202, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_IMPORTO_SGRAVIO{"MC_IMPORTO_SGRAVIO", 209, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_CONTRIBUTO_UNITARIO{"MC_CONTRIBUTO_UNITARIO", 216, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo MC_NUMERO_UNITA{"MC_NUMERO_UNITA", 223, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_IMPORTO_UNITARIO{"MC_IMPORTO_UNITARIO", 230, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_CONTRIBUTI_NETTI{"MC_CONTRIBUTI_NETTI", 237, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_IMPONIBILE_TOTALE{"MC_IMPONIBILE_TOTALE", 244, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_BASE_SOLIDARIETA{"MC_BASE_SOLIDARIETA", 258, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_RIMBORSO_NUOVO_CONGUAGLIO{"MC_RIMBORSO_NUOVO_CONGUAGLIO", 265, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo MC_ADDIZIONALE_NASPI{"MC_ADDIZIONALE_NASPI", 272, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_FERIE_NON_GODUTE{"MC_FERIE_NON_GODUTE", 279, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_INCENTIVI{"MC_INCENTIVI", 286, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_ALTRI_DATI{"MC_ALTRI_DATI", 293, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_CORREZIONI{"MC_CORREZIONI", 300, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_ENTI_SETTORE{"MC_ENTI_SETTORE", 307, 7, TipoCampo::Decimale, 5};
inline constexpr Campo MC_TESTO_FISCALIZZAZIONE{"MC_TESTO_FISCALIZZAZIONE", 314, 37,
                                                TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {MC_IMPONIBILE,
                                  MC_IMPONIBILE_AGGIUNTIVO,
                                  MC_ALIQUOTA,
                                  MC_ALIQUOTA_AGGIUNTIVA,
                                  MC_CONTRIBUTI,
                                  MC_CONTRIBUTI_AGGIUNTIVI,
                                  MC_TOTALE_CONTRIBUTI,
                                  MC_ALIQUOTA_ANTE_2016,
                                  MC_IMPORTO_ANTE_2016,
                                  MC_TESTO_RIDUZIONE_1,
                                  MC_ALIQUOTA_RIDUZIONE_1,
                                  MC_IMPORTO_RIDUZIONE_1,
                                  MC_TESTO_RIDUZIONE_2,
                                  MC_ALIQUOTA_RIDUZIONE_2,
                                  MC_IMPORTO_RIDUZIONE_2,
                                  MC_ALIQUOTA_FISCALIZZAZIONE,
                                  MC_IMPORTO_FISCALIZZAZIONE,
                                  MC_TESTO_SGRAVIO,
                                  MC_BASE_SGRAVIO,
                                  MC_ALIQUOTA_SGRAVIO,
                                  MC_IMPORTO_SGRAVIO,
                                  MC_CONTRIBUTO_UNITARIO,
                                  MC_NUMERO_UNITA,
                                  MC_IMPORTO_UNITARIO,
                                  MC_CONTRIBUTI_NETTI,
                                  MC_IMPONIBILE_TOTALE,
                                  MC_BASE_SOLIDARIETA,
                                  MC_RIMBORSO_NUOVO_CONGUAGLIO,
                                  MC_ADDIZIONALE_NASPI,
                                  MC_FERIE_NON_GODUTE,
                                  MC_INCENTIVI,
                                  MC_ALTRI_DATI,
                                  MC_CORREZIONI,
                                  MC_ENTI_SETTORE,
                                  MC_TESTO_FISCALIZZAZIONE};

inline constexpr Tracciato tracciato{
    "modulo_contributi_rilsalari", DIMENSIONE_META, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::modulo_contributi_rilsalari
