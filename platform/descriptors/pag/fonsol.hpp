#pragma once
// fonsol: the solidarity funds of the payroll area, "/usr/pag/base/fonsol": the record kind 'F'
// at 0 and the fund code (2-byte integer) at 1. A fund keeps up to three validity steps of its
// two rates (the total rate and the employee's share) and the workforce rules of its type.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::fonsol {

inline constexpr Campo FS_TIPO{"FS_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo FS_CODICE{"FS_CODICE", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo FS_DESCRIZIONE{"FS_DESCRIZIONE", 3, 40, TipoCampo::Testo, 0};
// 'S': managers (qualification class "D1" or "D2") are left out.
inline constexpr Campo FS_ESCLUDI_DIRIGENTI{"FS_ESCLUDI_DIRIGENTI", 43, 1, TipoCampo::Testo, 0};
// 'S': only open-ended relationships (the employee-category test).
inline constexpr Campo FS_SOLO_INDETERMINATO{"FS_SOLO_INDETERMINATO", 44, 1, TipoCampo::Testo, 0};
inline constexpr Campo FS_ALIQUOTA{"FS_ALIQUOTA", 45, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FS_ALIQUOTA_DIP{"FS_ALIQUOTA_DIP", 52, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FS_MESE{"FS_MESE", 59, 2, TipoCampo::Intero, 0};
inline constexpr Campo FS_ANNO{"FS_ANNO", 61, 2, TipoCampo::Intero, 0};
// The item code the fund's share of a CIG family allowance is declared under (blank: none).
inline constexpr Campo FS_70{"FS_70", 70, 4, TipoCampo::Testo, 0};
// The event codes of the fund's ordinary ("AOR") and extraordinary ("ASR") allowances.
inline constexpr Campo FS_CODICE_AOR{"FS_CODICE_AOR", 63, 3, TipoCampo::Testo, 0};
inline constexpr Campo FS_CODICE_ASR{"FS_CODICE_ASR", 66, 3, TipoCampo::Testo, 0};
// 'AOA' from byte 67: the fund's kind-10 events with a contribution type 97 to 99 are declared
// all the same. The declaration flags of the events test these three bytes, one past the start
// of the ASR code, and so they are read here.
inline constexpr Campo FS_CODICE_AOA{"FS_CODICE_AOA", 67, 3, TipoCampo::Testo, 0, "FS_CODICE_ASR"};
inline constexpr Campo FS_CODICE_DM10{"FS_CODICE_DM10", 79, 4, TipoCampo::Testo, 0};
// Fund type ("11" for the FIS classes), the key of fosoltip.
inline constexpr Campo FS_TIPO_FONDO{"FS_TIPO_FONDO", 84, 2, TipoCampo::Testo, 0};
// 'S': the rates follow the workforce band of the fund type.
inline constexpr Campo FS_FORZA_AZIENDALE{"FS_FORZA_AZIENDALE", 86, 1, TipoCampo::Testo, 0};
inline constexpr Campo FS_MESE_REGOLARIZZAZIONE{"FS_MESE_REGOLARIZZAZIONE", 93, 2,
                                                TipoCampo::Intero, 0};
inline constexpr Campo FS_ANNO_REGOLARIZZAZIONE{"FS_ANNO_REGOLARIZZAZIONE", 95, 2,
                                                TipoCampo::Intero, 0};
inline constexpr Campo FS_ANNI_MESI{"FS_ANNI_MESI", 139, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo FS_MESI{"FS_MESI", 149, 12, TipoCampo::Testo, 0, "", 5, 12};
// The two thresholds of weeks in the moving two years.
inline constexpr Campo FS_SETTIMANE_1{"FS_SETTIMANE_1", 211, 2, TipoCampo::Intero, 0};
inline constexpr Campo FS_SETTIMANE_2{"FS_SETTIMANE_2", 213, 2, TipoCampo::Intero, 0};
// Additional-contribution rates of the three bands of weeks used.
inline constexpr Campo FS_ALIQUOTA_FASCIA{"FS_ALIQUOTA_FASCIA", 217, 7,
                                          TipoCampo::Decimale, 5, "", 3, 7};
// DM10 codes of the additional contribution of the fund's authorised events: kind 9 and kind 13.
inline constexpr Campo FS_CODICE_ADDIZIONALE_ORDINARIO{"FS_CODICE_ADDIZIONALE_ORDINARIO", 238, 4,
                                                       TipoCampo::Testo, 0};
inline constexpr Campo FS_CODICE_ADDIZIONALE_SOLIDARIETA{"FS_CODICE_ADDIZIONALE_SOLIDARIETA", 242, 4,
                                                         TipoCampo::Testo, 0};
// DM10 codes of the fund's directly paid allowances: kind 9 and kind 13.
inline constexpr Campo FS_CODICE_PAGAMENTO_ORDINARIO{"FS_CODICE_PAGAMENTO_ORDINARIO", 246, 4,
                                                     TipoCampo::Testo, 0};
inline constexpr Campo FS_CODICE_PAGAMENTO_SOLIDARIETA{"FS_CODICE_PAGAMENTO_SOLIDARIETA", 250, 4,
                                                       TipoCampo::Testo, 0};
inline constexpr Campo FS_MESE_VOCE{"FS_MESE_VOCE", 261, 2, TipoCampo::Intero, 0};
inline constexpr Campo FS_ANNO_VOCE{"FS_ANNO_VOCE", 263, 2, TipoCampo::Intero, 0};
inline constexpr Campo FS_ANNI_MESI_VOCE{
    "FS_ANNI_MESI_VOCE", 265, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo FS_MESI_VOCE{"FS_MESI_VOCE", 275, 12, TipoCampo::Testo, 0, "", 5, 12};
inline constexpr Campo FS_CODICE_DM10_2{"FS_CODICE_DM10_2", 335, 4, TipoCampo::Testo, 0};
// Second and third validity steps.
inline constexpr Campo FS_MESE_2{"FS_MESE_2", 339, 2, TipoCampo::Intero, 0};
inline constexpr Campo FS_MESE_3{"FS_MESE_3", 341, 2, TipoCampo::Intero, 0};
inline constexpr Campo FS_ANNO_2{"FS_ANNO_2", 343, 2, TipoCampo::Intero, 0};
inline constexpr Campo FS_ANNO_3{"FS_ANNO_3", 345, 2, TipoCampo::Intero, 0};
inline constexpr Campo FS_ALIQUOTA_2{"FS_ALIQUOTA_2", 347, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FS_ALIQUOTA_3{"FS_ALIQUOTA_3", 354, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FS_ALIQUOTA_DIP_2{"FS_ALIQUOTA_DIP_2", 361, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FS_ALIQUOTA_DIP_3{"FS_ALIQUOTA_DIP_3", 368, 7, TipoCampo::Decimale, 5};

// The months whose pay-record items the fund asks for: five years, each with twelve month flags
// (not blank: flagged), and the item's code and amount.
inline constexpr Campo FS_ANNI_FLAG{"FS_ANNI_FLAG", 610, 2, TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo FS_MESI_FLAG{"FS_MESI_FLAG", 620, 12, TipoCampo::Testo, 0, "", 5, 12};
inline constexpr Campo FS_CODICE_VOCE_FLAG{"FS_CODICE_VOCE_FLAG", 680, 4, TipoCampo::Testo, 0};
inline constexpr Campo FS_IMPORTO_VOCE_FLAG{"FS_IMPORTO_VOCE_FLAG", 688, 7, TipoCampo::Decimale,
                                            5};

// 'S': the fund's record flags months of its own, given twice: the month and year of the
// declaration it belongs to (606, 608) and those from which payslips take it (684, 686).
// The item codes under which a family-allowance amount's share of the CIG and solidarity-fund
// event days (base events of kinds 9 and 10) and of the fund's event days (kinds 13 and 14) is
// declared.
inline constexpr Campo FS_CODICE_ANF_EVENTI_CIG{"FS_CODICE_ANF_EVENTI_CIG", 381, 4, TipoCampo::Testo, 0};
inline constexpr Campo FS_CODICE_ANF_EVENTI_FONDO{"FS_CODICE_ANF_EVENTI_FONDO", 601, 4, TipoCampo::Testo, 0};
inline constexpr Campo FS_605{"FS_605", 605, 1, TipoCampo::Testo, 0};
inline constexpr Campo FS_MESE_606{"FS_MESE_606", 606, 2, TipoCampo::Intero, 0};
inline constexpr Campo FS_ANNO_608{"FS_ANNO_608", 608, 2, TipoCampo::Intero, 0};
inline constexpr Campo FS_MESE_684{"FS_MESE_684", 684, 2, TipoCampo::Intero, 0};
inline constexpr Campo FS_ANNO_686{"FS_ANNO_686", 686, 2, TipoCampo::Intero, 0};

// The same two event codes for the events under the single ceiling of 2022.
inline constexpr Campo FS_CODICE_AOR_MASSIMALE{"FS_CODICE_AOR_MASSIMALE", 375, 3,
                                               TipoCampo::Testo, 0};
inline constexpr Campo FS_CODICE_ASR_MASSIMALE{"FS_CODICE_ASR_MASSIMALE", 378, 3,
                                               TipoCampo::Testo, 0};
// The same two codes for the events under the single ceiling of 2022.
inline constexpr Campo FS_CODICE_PAGAMENTO_ORDINARIO_2022{"FS_CODICE_PAGAMENTO_ORDINARIO_2022", 385, 4,
                                                          TipoCampo::Testo, 0};
inline constexpr Campo FS_CODICE_PAGAMENTO_SOLIDARIETA_2022{"FS_CODICE_PAGAMENTO_SOLIDARIETA_2022", 389, 4,
                                                            TipoCampo::Testo, 0};
// The same two codes for the events under the single ceiling of 2022.
inline constexpr Campo FS_CODICE_ADDIZIONALE_ORDINARIO_2022{"FS_CODICE_ADDIZIONALE_ORDINARIO_2022", 393, 4,
                                                            TipoCampo::Testo, 0};
inline constexpr Campo FS_CODICE_ADDIZIONALE_SOLIDARIETA_2022{"FS_CODICE_ADDIZIONALE_SOLIDARIETA_2022", 397, 4,
                                                              TipoCampo::Testo, 0};

// The fund's own ceilings of the wage supplement: the two monthly pay thresholds, the ceilings up
// to the first, up to the second and above it, and the contribution rate on the supplement.
inline constexpr Campo FS_PRIMA_SOGLIA{"FS_PRIMA_SOGLIA", 97, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FS_SECONDA_SOGLIA{"FS_SECONDA_SOGLIA", 104, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FS_MASSIMALE_1{"FS_MASSIMALE_1", 111, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FS_MASSIMALE_2{"FS_MASSIMALE_2", 118, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FS_MASSIMALE_3{"FS_MASSIMALE_3", 125, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FS_ALIQUOTA_INTEGRAZIONE{"FS_ALIQUOTA_INTEGRAZIONE", 132, 7,
                                                TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {FS_TIPO,
                                  FS_CODICE_ANF_EVENTI_CIG,
                                  FS_CODICE_ANF_EVENTI_FONDO,
                                  FS_CODICE,
                                  FS_DESCRIZIONE,
                                  FS_ESCLUDI_DIRIGENTI,
                                  FS_SOLO_INDETERMINATO,
                                  FS_ALIQUOTA,
                                  FS_ALIQUOTA_DIP,
                                  FS_MESE,
                                  FS_ANNO,
                                  FS_70,
                                  FS_CODICE_AOR,
                                  FS_CODICE_ASR,
                                  FS_CODICE_AOA,
                                  FS_CODICE_DM10,
                                  FS_TIPO_FONDO,
                                  FS_FORZA_AZIENDALE,
                                  FS_MESE_REGOLARIZZAZIONE,
                                  FS_ANNO_REGOLARIZZAZIONE,
                                  FS_ANNI_MESI,
                                  FS_MESI,
                                  FS_SETTIMANE_1,
                                  FS_SETTIMANE_2,
                                  FS_ALIQUOTA_FASCIA,
                                  FS_CODICE_ADDIZIONALE_ORDINARIO,
                                  FS_CODICE_ADDIZIONALE_SOLIDARIETA,
                                  FS_CODICE_PAGAMENTO_ORDINARIO,
                                  FS_CODICE_PAGAMENTO_SOLIDARIETA,
                                  FS_MESE_VOCE,
                                  FS_ANNO_VOCE,
                                  FS_ANNI_MESI_VOCE,
                                  FS_MESI_VOCE,
                                  FS_CODICE_DM10_2,
                                  FS_MESE_2,
                                  FS_MESE_3,
                                  FS_ANNO_2,
                                  FS_ANNO_3,
                                  FS_ALIQUOTA_2,
                                  FS_ALIQUOTA_3,
                                  FS_ALIQUOTA_DIP_2,
                                  FS_ANNI_FLAG,
                                  FS_MESI_FLAG,
                                  FS_CODICE_VOCE_FLAG,
                                  FS_IMPORTO_VOCE_FLAG,
                                  FS_605,
                                  FS_MESE_606,
                                  FS_ANNO_608,
                                  FS_MESE_684,
                                  FS_ANNO_686,
                                  FS_CODICE_ADDIZIONALE_ORDINARIO_2022,
                                  FS_CODICE_ADDIZIONALE_SOLIDARIETA_2022,
                                  FS_CODICE_AOR_MASSIMALE,
                                  FS_CODICE_ASR_MASSIMALE,
                                  FS_CODICE_PAGAMENTO_ORDINARIO_2022,
                                  FS_CODICE_PAGAMENTO_SOLIDARIETA_2022,
                                  FS_ALIQUOTA_DIP_3,
                                  // the fund's ceilings of the wage supplement
                                  FS_PRIMA_SOGLIA,
                                  FS_SECONDA_SOGLIA,
                                  FS_MASSIMALE_1,
                                  FS_MASSIMALE_2,
                                  FS_MASSIMALE_3,
                                  FS_ALIQUOTA_INTEGRAZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"fonsol", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::fonsol
