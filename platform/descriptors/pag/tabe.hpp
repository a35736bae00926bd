#pragma once
// tabe: the general table of the payroll area, "/usr/pag/base/tabe": the record kind at 0 (the
// kind of each record group: 'N' the codes excluded by qualification) and the record number
// (2-byte integer) at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabe {

inline constexpr Campo TE_TIPO{"TE_TIPO", 0, 1, TipoCampo::Testo, 0};
// The record kind of the payroll's general options (the month hours' cap at 173, the holidays
// without scheduled hours at 172, the yearly contribution at 269...), record number 1.
inline constexpr char TIPO_OPZIONI_GENERALI = '1';
inline constexpr Campo TE_NUMERO{"TE_NUMERO", 1, 2, TipoCampo::Intero, 0};
// Sixty DM10 codes and, for each, 'X' when the code is excluded.
inline constexpr Campo TE_CODICE_ESCLUSO{"TE_CODICE_ESCLUSO", 3, 4, TipoCampo::Testo, 0, "", 60, 4};
// The solidarity-contract records (kind 'S'), over the codes' bytes: the DM10 codes of the TFR
// recoveries (the quotas before, resp. after the contract's authorisation) and the table's name.
inline constexpr Campo TE_CODICE_TFR_ANTE{"TE_CODICE_TFR_ANTE", 36, 4, TipoCampo::Testo, 0,
                                          "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_CODICE_TFR_POST{"TE_CODICE_TFR_POST", 113, 4, TipoCampo::Testo, 0,
                                          "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_DESCRIZIONE_SOLIDARIETA{"TE_DESCRIZIONE_SOLIDARIETA", 56, 40,
                                                  TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
// Record 1: 'S' counts the holidays on days without scheduled hours.
inline constexpr Campo TE_FESTIVI_SENZA_ORE{"TE_FESTIVI_SENZA_ORE", 172, 1, TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
// Record 1: 'S' caps the hours of the month of the pay records at the employee's hours.
inline constexpr Campo TE_TETTO_ORE_MESE{"TE_TETTO_ORE_MESE", 173, 1, TipoCampo::Testo, 0,
                                         "TE_CODICE_ESCLUSO"};
// The solidarity-contract records (size code 83): the fund's rate, the percentage of its reduction,
// the code of the benefit's credit and the reduced rate.
inline constexpr Campo TE_ALIQUOTA_SOLIDARIETA{"TE_ALIQUOTA_SOLIDARIETA", 3, 7,
                                               TipoCampo::Decimale, 5, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_PERCENTUALE_RIDUZIONE{"TE_PERCENTUALE_RIDUZIONE", 10, 7,
                                                TipoCampo::Decimale, 5, "TE_CODICE_ESCLUSO"};
// Records of the CDSR codes (size code 83): the code posted when the one at 97 is blank.
inline constexpr Campo TE_CODICE_CDSR_ALTERNATIVO{"TE_CODICE_CDSR_ALTERNATIVO", 17, 4,
                                                  TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
// Record 1 of the CIG codes: the rate of the contribution recovery on a directly paid ordinary CIG
// supplement, and the same in the building trade.
inline constexpr Campo TE_ALIQUOTA_ORDINARIA{"TE_ALIQUOTA_ORDINARIA", 80, 7,
                                             TipoCampo::Decimale, 5, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_ALIQUOTA_ORDINARIA_EDILIZIA{"TE_ALIQUOTA_ORDINARIA_EDILIZIA", 87, 7,
                                                      TipoCampo::Decimale, 5, "TE_CODICE_ESCLUSO"};
// The CDSR code of the pay items of the classes CDSR13 to CDSR16.
inline constexpr Campo TE_CODICE_CDSR{"TE_CODICE_CDSR", 97, 4,
                                      TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_CODICE_SOLIDARIETA{"TE_CODICE_SOLIDARIETA", 102, 4,
                                             TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_ALIQUOTA_RIDOTTA{"TE_ALIQUOTA_RIDOTTA", 106, 7,
                                           TipoCampo::Decimale, 5, "TE_CODICE_ESCLUSO"};
// Record 1 of the CIG codes: the code of the extraordinary wage-guarantee amount of the other
// data. Not in campi[].
inline constexpr Campo TE_CODICE_CIG_STRAORDINARIA{"TE_CODICE_CIG_STRAORDINARIA", 108, 4,
                                                   TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
// Record 1 of the CIG codes: the codes that set the new adjustment's amounts against an advanced
// supplement, ordinary (not authorised, authorised) and extraordinary (the same).
inline constexpr Campo TE_COMPENSAZIONE_CIGOR{"TE_COMPENSAZIONE_CIGOR", 112, 4,
                                              TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_COMPENSAZIONE_CIGOR_AUTORIZZATA{"TE_COMPENSAZIONE_CIGOR_AUTORIZZATA", 116, 4,
                                                          TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_COMPENSAZIONE_CIGST{"TE_COMPENSAZIONE_CIGST", 120, 4,
                                              TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_COMPENSAZIONE_CIGST_AUTORIZZATA{"TE_COMPENSAZIONE_CIGST_AUTORIZZATA", 124, 4,
                                                          TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
// Record 1 of the CIG codes (size code 54), over the bytes of the exclusion records: the codes of
// the deductions of the new adjustment, not authorised and authorised.
inline constexpr Campo TE_CODICE_DEDUZIONI{"TE_CODICE_DEDUZIONI", 128, 4,
                                           TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_CODICE_DEDUZIONI_AUTORIZZATE{"TE_CODICE_DEDUZIONI_AUTORIZZATE", 132, 4,
                                                       TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
// The codes of the contribution recovery on an advanced supplement: ordinary (in the building
// trade) and extraordinary.
inline constexpr Campo TE_RECUPERO_ANTICIPATA_ORDINARIA{"TE_RECUPERO_ANTICIPATA_ORDINARIA", 151, 4,
                                                        TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_RECUPERO_ANTICIPATA_ORDINARIA_EDILIZIA{"TE_RECUPERO_ANTICIPATA_ORDINARIA_EDILIZIA", 155, 4,
                                                                 TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_RECUPERO_ANTICIPATA_STRAORDINARIA{"TE_RECUPERO_ANTICIPATA_STRAORDINARIA", 159, 4,
                                                            TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
// Contribution code of an authorised CIG event, by the event's index.
inline constexpr Campo TE_CODICE_EVENTO_AUTORIZZATO{"TE_CODICE_EVENTO_AUTORIZZATO", 182, 4,
                                                    TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO", 4, 4};
// Additional contribution of an authorised event of the old system.
inline constexpr Campo TE_CODICE_ADDIZIONALE{"TE_CODICE_ADDIZIONALE", 198, 4,
                                             TipoCampo::Testo, 0, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_FLAG_ESCLUSO{"TE_FLAG_ESCLUSO", 243, 1, TipoCampo::Testo, 0, "", 60, 1};
// The codes of the contribution recovery on a directly paid CIG supplement: ordinary (in the
// building trade), extraordinary; the four derogation codes by the event's sub-kind, the
// derogation's additional contribution. Events not authorised take the first three and the
// derogation codes as the codes of their additional contribution.
inline constexpr Campo TE_RECUPERO_ORDINARIA{"TE_RECUPERO_ORDINARIA", 258, 4,
                                             TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
inline constexpr Campo TE_RECUPERO_ORDINARIA_EDILIZIA{"TE_RECUPERO_ORDINARIA_EDILIZIA", 262, 4,
                                                      TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
inline constexpr Campo TE_RECUPERO_STRAORDINARIA{"TE_RECUPERO_STRAORDINARIA", 266, 4,
                                                 TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
// General table (record 1): the month the yearly contribution is posted in (over the exclusion
// flags of the exclusion records).
inline constexpr Campo TE_MESE_ANNUALE{"TE_MESE_ANNUALE", 269, 2, TipoCampo::Intero, 0, "TE_FLAG_ESCLUSO"};
inline constexpr Campo TE_DEROGA_SOTTOTIPO{"TE_DEROGA_SOTTOTIPO", 270, 4,
                                           TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO", 4, 4};
// Record 1 (size code 49): annual amounts of the exemption kinds 1 and 2, over the bytes of the
// other records' flags.
inline constexpr Campo TE_IMPORTO_ESONERO_TIPO_1{"TE_IMPORTO_ESONERO_TIPO_1", 278, 7,
                                                 TipoCampo::Decimale, 5, "TE_FLAG_ESCLUSO"};
inline constexpr Campo TE_DEROGA{"TE_DEROGA", 286, 4, TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
// Contribution code of a CIG event not authorised.
inline constexpr Campo TE_CODICE_EVENTO{"TE_CODICE_EVENTO", 298, 4,
                                        TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
// The code of a directly paid derogation supplement without authorisation.
inline constexpr Campo TE_DEROGA_SENZA_AUTORIZZAZIONE{"TE_DEROGA_SENZA_AUTORIZZAZIONE", 302, 4,
                                                      TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
// Record 1 of the CIG codes: the two thresholds of weeks used and the additional-contribution rates
// of the three bands.
inline constexpr Campo TE_SETTIMANE_1{"TE_SETTIMANE_1", 308, 2, TipoCampo::Intero, 0};
inline constexpr Campo TE_SETTIMANE_2{"TE_SETTIMANE_2", 310, 2, TipoCampo::Intero, 0};
inline constexpr Campo TE_ALIQUOTA_FASCIA{"TE_ALIQUOTA_FASCIA", 314, 7,
                                          TipoCampo::Decimale, 5, "", 3, 7};
// The credit codes of an ordinary CIG event of the system from March 2017: authorised, not
// authorised.
inline constexpr Campo TE_ORDINARIA_2017_AUTORIZZATA{"TE_ORDINARIA_2017_AUTORIZZATA", 335, 4,
                                                     TipoCampo::Testo, 0};
inline constexpr Campo TE_ORDINARIA_2017{"TE_ORDINARIA_2017", 339, 4, TipoCampo::Testo, 0};
// Additional-contribution codes of authorised events: ordinary, extraordinary, ordinary with the
// information item.
inline constexpr Campo TE_ORDINARIA_AUTORIZZATA{"TE_ORDINARIA_AUTORIZZATA", 343, 4,
                                                TipoCampo::Testo, 0};
// The credit codes of an extraordinary CIG or solidarity event of the system from March 2017:
// authorised, not authorised, and authorised with the event's flag 798.
inline constexpr Campo TE_STRAORDINARIA_2017_AUTORIZZATA{"TE_STRAORDINARIA_2017_AUTORIZZATA", 347, 4,
                                                         TipoCampo::Testo, 0};
inline constexpr Campo TE_STRAORDINARIA_2017{"TE_STRAORDINARIA_2017", 351, 4, TipoCampo::Testo, 0};
inline constexpr Campo TE_STRAORDINARIA_AUTORIZZATA{"TE_STRAORDINARIA_AUTORIZZATA", 355, 4,
                                                    TipoCampo::Testo, 0};
inline constexpr Campo TE_ORDINARIA{"TE_ORDINARIA", 359, 4, TipoCampo::Testo, 0};
// Contribution code of a CIG event of the system from March 2017, by the event's index.
inline constexpr Campo TE_CODICE_EVENTO_2017{"TE_CODICE_EVENTO_2017", 367, 4,
                                             TipoCampo::Testo, 0, "", 4, 4};
// Additional-contribution codes: authorised derogation, extraordinary with flag 798 (with the
// information item, then authorised), extraordinary with flag 799.
inline constexpr Campo TE_DEROGA_AUTORIZZATA{"TE_DEROGA_AUTORIZZATA", 383, 4, TipoCampo::Testo, 0};
inline constexpr Campo TE_STRAORDINARIA_798{"TE_STRAORDINARIA_798", 387, 4, TipoCampo::Testo, 0};
// Record 1 of the CIG codes: the codes of a directly paid extraordinary supplement with the
// event's flag 798, resp. 799, over the general options' flag at 394.
inline constexpr Campo TE_ALTERNATIVA_391{"TE_ALTERNATIVA_391", 391, 4, TipoCampo::Testo, 0,
                                          "TE_TASSAZIONE_ITMTDT"};
// Record 1: 'S' when the items of class ITMTDT are taxed.
inline constexpr Campo TE_TASSAZIONE_ITMTDT{"TE_TASSAZIONE_ITMTDT", 394, 1, TipoCampo::Testo, 0};
inline constexpr Campo TE_STRAORDINARIA_2017_798{"TE_STRAORDINARIA_2017_798", 395, 4, TipoCampo::Testo, 0};
inline constexpr Campo TE_STRAORDINARIA_AUTORIZZATA_798{"TE_STRAORDINARIA_AUTORIZZATA_798", 399, 4,
                                                        TipoCampo::Testo, 0};
// General table (record 1): the yearly contribution's code. Out of the checked list: it overlays
// two of the compensation codes.
inline constexpr Campo TE_CODICE_ANNUALE{"TE_CODICE_ANNUALE", 401, 4, TipoCampo::Testo, 0,
                                           "TE_STRAORDINARIA_AUTORIZZATA_798"};
inline constexpr Campo TE_ALTERNATIVA_403{"TE_ALTERNATIVA_403", 403, 4, TipoCampo::Testo, 0};
inline constexpr Campo TE_STRAORDINARIA_799{"TE_STRAORDINARIA_799", 407, 4, TipoCampo::Testo, 0};
// Contribution code of a CIG event from March 2017 for the companies of unica code 822000, and
// their authorised derogation's additional contribution.
inline constexpr Campo TE_CODICE_EVENTO_822000{"TE_CODICE_EVENTO_822000", 411, 4,
                                               TipoCampo::Testo, 0};
inline constexpr Campo TE_DEROGA_AUTORIZZATA_822000{"TE_DEROGA_AUTORIZZATA_822000", 415, 4,
                                                    TipoCampo::Testo, 0};
// Record 1: the mobility codes of the arrears and of the month, over the bytes of the other
// records' flags.
inline constexpr Campo TE_CODICE_MOBILITA_ARRETRATI{"TE_CODICE_MOBILITA_ARRETRATI", 290, 4, TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
inline constexpr Campo TE_CODICE_MOBILITA{"TE_CODICE_MOBILITA", 294, 4, TipoCampo::Testo, 0, "TE_FLAG_ESCLUSO"};
inline constexpr Campo TE_IMPORTO_ESONERO_TIPO_2{"TE_IMPORTO_ESONERO_TIPO_2", 435, 7,
                                                 TipoCampo::Decimale, 5};

// General table (record 1): the default base and the rate of the yearly contribution.
inline constexpr Campo TE_IMPONIBILE_ANNUALE{"TE_IMPONIBILE_ANNUALE", 449, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TE_ALIQUOTA_ANNUALE{"TE_ALIQUOTA_ANNUALE", 484, 7, TipoCampo::Decimale, 5};
// The yearly amount that caps the week difference of an "MC1" event.
inline constexpr Campo TE_IMPORTO_MC1{"TE_IMPORTO_MC1", 845, 7, TipoCampo::Decimale, 5};

// Record kind '6': the general rate of the period (59) and the rate of apprentices and building
// workers (94). They lie over the bytes the other kinds give other fields: out of the checked list.
inline constexpr Campo TE_ALIQUOTA_GENERALE{"TE_ALIQUOTA_GENERALE", 59, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TE_ALIQUOTA_GENERALE_A{"TE_ALIQUOTA_GENERALE_A", 94, 7, TipoCampo::Decimale,
                                              5};

// Record kind '1': values of the period (94, 108, 136, 938) and a character at 218; record kind
// '6': two further values (66, 73) and a character at 171. Out of the checked list, like the
// other kinds' fields over the same bytes.
inline constexpr Campo TE_DIVISORE_DECONTRIBUZIONE{"TE_DIVISORE_DECONTRIBUZIONE", 94, 7,
                                                   TipoCampo::Decimale, 5};
// Record 1: the yearly ceiling of the sportsmen's pay exempt from income tax; over the exclusion
// flags of the codes' records, so it stays out of the checked list and of the empty record.
inline constexpr Campo TE_1_MASSIMALE_ESENZIONE_SPORTIVI{
    "TE_1_MASSIMALE_ESENZIONE_SPORTIVI", 262, 7, TipoCampo::Decimale, 5, "TE_FLAG_ESCLUSO"};
inline constexpr Campo TE_1_VALORE_108{"TE_1_VALORE_108", 108, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TE_1_VALORE_136{"TE_1_VALORE_136", 136, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TE_LIMITE_ESENZIONE_ADDIZIONALI{"TE_LIMITE_ESENZIONE_ADDIZIONALI", 938, 7,
                                                       TipoCampo::Decimale, 5};
// Record 1: the yearly deductible limit of the employee's assistance-fund contributions.
inline constexpr Campo TE_1_LIMITE_CONTRIBUTI_ASSISTENZA{"TE_1_LIMITE_CONTRIBUTI_ASSISTENZA", 868,
                                                         7, TipoCampo::Decimale, 5};
inline constexpr Campo TE_1_CARATTERE_218{"TE_1_CARATTERE_218", 218, 1, TipoCampo::Testo, 0};
// Record 1: the income above which the solidarity contribution of the year is due, and its
// percentage (other record kinds hold an event code there).
inline constexpr Campo TE_1_SOGLIA_CONTRIBUTO_SOLIDARIETA{
    "TE_1_SOGLIA_CONTRIBUTO_SOLIDARIETA", 178, 7, TipoCampo::Decimale, 5,
    "TE_CODICE_EVENTO_AUTORIZZATO"};
inline constexpr Campo TE_1_ALIQUOTA_CONTRIBUTO_SOLIDARIETA{
    "TE_1_ALIQUOTA_CONTRIBUTO_SOLIDARIETA", 185, 7, TipoCampo::Decimale, 5,
    "TE_CODICE_EVENTO_AUTORIZZATO"};
// Record kind '1': the monthly interest rate of the tax-assistance instalments and the monthly
// rate of the late interest on what an insufficient net pay left unpaid (percentages).
inline constexpr Campo TE_1_INTERESSE_RATE_730{"TE_1_INTERESSE_RATE_730", 101, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo TE_1_INTERESSE_MORA_730{"TE_1_INTERESSE_MORA_730", 994, 7,
                                               TipoCampo::Decimale, 5};
// Record 1: the most working days of paid leave a victim of gender violence is entitled to (0: no
// ceiling checked). It lies over the wage-supplement codes of the other kinds: out of the checked
// list.
inline constexpr Campo TE_1_GIORNI_CONGEDO_VIOLENZA{"TE_1_GIORNI_CONGEDO_VIOLENZA", 339, 2,
                                                    TipoCampo::Intero, 0};
inline constexpr Campo TE_6_VALORE_66{"TE_6_VALORE_66", 66, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TE_6_VALORE_73{"TE_6_VALORE_73", 73, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TE_6_CARATTERE_171{"TE_6_CARATTERE_171", 171, 1, TipoCampo::Testo, 0};
// Record kind '1': the weekly hours that give a week's six family-allowance days to an employee
// paid a fixed part-time amount (24 when not set); it lies over the DM10 codes' bytes. Out of
// the checked list.
inline constexpr Campo TE_1_ORE_SETTIMANALI_ASSEGNI{"TE_1_ORE_SETTIMANALI_ASSEGNI", 211, 7,
                                                    TipoCampo::Decimale, 5, "TE_CODICE_ESCLUSO"};

// General table kind '1': the rate of the additional IVS contribution the employee owes on the
// pay above the first pension band (1 %). Out of campi[].
inline constexpr Campo TE_1_ALIQUOTA_CONTRIBUTO_AGGIUNTIVO{"TE_1_ALIQUOTA_CONTRIBUTO_AGGIUNTIVO",
                                                           143, 7, TipoCampo::Decimale, 5};

// Record '1': the pension-fund rate and the managers' pension-fund rate that the decontribution
// of bonus items and the supplementary relief apply.
inline constexpr Campo TE_ALIQUOTA_FONDO_PENSIONE{"TE_ALIQUOTA_FONDO_PENSIONE", 24, 7,
                                                  TipoCampo::Decimale, 5, "TE_CODICE_ESCLUSO"};
inline constexpr Campo TE_ALIQUOTA_FONDO_PENSIONE_DIRIGENTI{
    "TE_ALIQUOTA_FONDO_PENSIONE_DIRIGENTI", 227, 7, TipoCampo::Decimale, 5, "TE_CODICE_ESCLUSO"};

// Wage-supplement development. Record kind '6': the contribution rate taken off the supplement
// (5.84 per cent). The solidarity-contract records (size code 83): the fund's integration rate of
// the items treated as wage supplement. Out of the checked list, like the other kinds' fields over
// the same bytes.
inline constexpr Campo TE_6_ALIQUOTA_INTEGRAZIONE{"TE_6_ALIQUOTA_INTEGRAZIONE", 101, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo TE_ALIQUOTA_SOLIDARIETA_CIG{"TE_ALIQUOTA_SOLIDARIETA_CIG", 132, 7,
                                                   TipoCampo::Decimale, 5};

// The solidarity-contract records (size code 83): the reduction taken off the integration rate,
// the three switches ("S" holidays and leave integrated, "S" additional pays integrated, "1" the
// additional-pay amounts join the lost pay in the total) and the kind ("2" the additional pays'
// integration is paid through the CDSR items). Out of the checked list.
inline constexpr Campo TE_RIDUZIONE_SOLIDARIETA{"TE_RIDUZIONE_SOLIDARIETA", 139, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo TE_FERIE_INTEGRATE_SOLIDARIETA{"TE_FERIE_INTEGRATE_SOLIDARIETA", 146, 1,
                                                      TipoCampo::Testo, 0};
inline constexpr Campo TE_MENSILITA_INTEGRATE_SOLIDARIETA{"TE_MENSILITA_INTEGRATE_SOLIDARIETA", 147,
                                                          1, TipoCampo::Testo, 0};
inline constexpr Campo TE_MODO_TOTALE_SOLIDARIETA{"TE_MODO_TOTALE_SOLIDARIETA", 148, 1,
                                                  TipoCampo::Testo, 0};
inline constexpr Campo TE_TIPO_SOLIDARIETA{"TE_TIPO_SOLIDARIETA", 149, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TE_TIPO,
                                  TE_NUMERO,
                                  TE_CODICE_ESCLUSO,
                                  TE_CODICE_TFR_ANTE,
                                  TE_CODICE_TFR_POST,
                                  TE_DESCRIZIONE_SOLIDARIETA,
                                  TE_FLAG_ESCLUSO,
                                  TE_FESTIVI_SENZA_ORE,
                                  TE_MESE_ANNUALE,
                                  TE_IMPONIBILE_ANNUALE,
                                  TE_ALIQUOTA_ANNUALE,
                                  TE_IMPORTO_MC1,
                                  TE_ALIQUOTA_SOLIDARIETA,
                                  TE_PERCENTUALE_RIDUZIONE,
                                  TE_CODICE_CDSR_ALTERNATIVO,
                                  TE_ALIQUOTA_ORDINARIA,
                                  TE_ALIQUOTA_ORDINARIA_EDILIZIA,
                                  TE_CODICE_CDSR,
                                  TE_CODICE_SOLIDARIETA,
                                  TE_ALIQUOTA_RIDOTTA,
                                  TE_COMPENSAZIONE_CIGOR,
                                  TE_COMPENSAZIONE_CIGOR_AUTORIZZATA,
                                  TE_COMPENSAZIONE_CIGST,
                                  TE_COMPENSAZIONE_CIGST_AUTORIZZATA,
                                  TE_CODICE_DEDUZIONI,
                                  TE_CODICE_DEDUZIONI_AUTORIZZATE,
                                  TE_RECUPERO_ANTICIPATA_ORDINARIA,
                                  TE_RECUPERO_ANTICIPATA_ORDINARIA_EDILIZIA,
                                  TE_RECUPERO_ANTICIPATA_STRAORDINARIA,
                                  TE_CODICE_EVENTO_AUTORIZZATO,
                                  TE_CODICE_ADDIZIONALE,
                                  TE_RECUPERO_ORDINARIA,
                                  TE_RECUPERO_ORDINARIA_EDILIZIA,
                                  TE_RECUPERO_STRAORDINARIA,
                                  TE_DEROGA_SOTTOTIPO,
                                  TE_DEROGA,
                                  TE_CODICE_EVENTO,
                                  TE_DEROGA_SENZA_AUTORIZZAZIONE,
                                  TE_SETTIMANE_1,
                                  TE_SETTIMANE_2,
                                  TE_ALIQUOTA_FASCIA,
                                  TE_ORDINARIA_2017_AUTORIZZATA,
                                  TE_ORDINARIA_2017,
                                  TE_ORDINARIA_AUTORIZZATA,
                                  TE_STRAORDINARIA_2017_AUTORIZZATA,
                                  TE_STRAORDINARIA_2017,
                                  TE_STRAORDINARIA_AUTORIZZATA,
                                  TE_ORDINARIA,
                                  TE_CODICE_EVENTO_2017,
                                  TE_DEROGA_AUTORIZZATA,
                                  TE_STRAORDINARIA_798,
                                  TE_ALTERNATIVA_391,
                                  TE_TASSAZIONE_ITMTDT,
                                  TE_STRAORDINARIA_2017_798,
                                  TE_STRAORDINARIA_AUTORIZZATA_798,
                                  TE_ALTERNATIVA_403,
                                  TE_STRAORDINARIA_799,
                                  TE_CODICE_EVENTO_822000,
                                  TE_DEROGA_AUTORIZZATA_822000,
                                  TE_CODICE_MOBILITA_ARRETRATI,
                                  TE_CODICE_MOBILITA,
                                  TE_IMPORTO_ESONERO_TIPO_1,
                                  TE_IMPORTO_ESONERO_TIPO_2};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabe", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

// The general deadlines of the table record of key 1: seven dates with their descriptions (25
// characters, 40 bytes apart). Outside the field list.
inline constexpr Campo TE_SCADENZA{"TE_SCADENZA", 813, 4, TipoCampo::Data, 0, {}, 7, 4};
inline constexpr Campo TE_DESCRIZIONE_SCADENZA{"TE_DESCRIZIONE_SCADENZA", 533, 25, TipoCampo::Testo,
                                               0, {}, 7, 40};


// 'S': the minimum work deduction goes by the deduction days. Inside the alternative at 391;
// outside the field list.
inline constexpr Campo TE_MINIMO_DETRAZIONE_GIORNI{"TE_MINIMO_DETRAZIONE_GIORNI", 393, 1,
                                                   TipoCampo::Testo, 0, "TE_ALTERNATIVA_391"};

// 'S' when an overpaid tax-wedge credit may be recovered in instalments (record 1).
inline constexpr Campo TE_RECUPERO_CREDITO_RATE{"TE_RECUPERO_CREDITO_RATE", 1020, 1, TipoCampo::Testo,
                                               0};
// 'S' when the year-end adjustment takes back the D.L. 3/2020 further deduction paid during the
// year and not due on the year's income (record 1).
inline constexpr Campo TE_DETRAZIONE_RESIDUA{"TE_DETRAZIONE_RESIDUA", 1021, 1, TipoCampo::Testo, 0};

}  // namespace kal::pds::tabe
