#pragma once
// sub_abuste: the other data of a collaborators' payslip ('D' and the payslip's key,
// "/usr/sub/<company>/abuste", 2,048 bytes) that the entertainment declaration of the
// collaborators' payroll reads: the total pay, the reduction of the deduction, the amount shared
// over the bands and the three contribution bands, each with its base and two amounts.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_abuste {

inline constexpr int NUMERO_FASCE = 3;

inline constexpr Campo SA_TIPO{"SA_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo SA_TOTALE{"SA_TOTALE", 66, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_206{"SA_206", 206, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_DEDUZIONE{"SA_DEDUZIONE", 481, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_DA_RIPARTIRE{"SA_DA_RIPARTIRE", 914, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_BASE_FASCIA{"SA_BASE_FASCIA", 1329, 7, TipoCampo::Decimale, 5, "",
                                      NUMERO_FASCE,     7};
inline constexpr Campo SA_PRIMO_IMPORTO_FASCIA{
    "SA_PRIMO_IMPORTO_FASCIA", 1350, 7, TipoCampo::Decimale, 5, "", NUMERO_FASCE, 7};
inline constexpr Campo SA_SECONDO_IMPORTO_FASCIA{
    "SA_SECONDO_IMPORTO_FASCIA", 1371, 7, TipoCampo::Decimale, 5, "", NUMERO_FASCE, 7};

// "Ritenute Altri Enti N.1": withholdings for other bodies.
inline constexpr Campo SA_RITENUTE_ALTRI_ENTI{"SA_RITENUTE_ALTRI_ENTI", 136, 7, TipoCampo::Decimale,
                                              5};
// The year of the municipal surtax withheld in the payslip (0: none).
inline constexpr Campo SA_ANNO_ADDIZIONALE{"SA_ANNO_ADDIZIONALE", 430, 2, TipoCampo::Intero, 0};
// The income of the work deduction and that deduction of the year, as the deferred adjustment
// keeps them in the other data.
inline constexpr Campo SA_REDDITO_DETRAZIONE_LAVORO{"SA_REDDITO_DETRAZIONE_LAVORO", 620, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo SA_DETRAZIONE_LAVORO_ANNO{"SA_DETRAZIONE_LAVORO_ANNO", 1102, 7,
                                                 TipoCampo::Decimale, 5};

// The other costs of the wage-cost survey: three amounts, the percentage taken off them, an
// amount a day and an amount taken off.
inline constexpr Campo SA_ALTRI_COSTI{
    "SA_ALTRI_COSTI", 1371, 7, TipoCampo::Decimale, 5, "SA_SECONDO_IMPORTO_FASCIA", 3, 7};
inline constexpr Campo SA_PERCENTUALE_COSTI{"SA_PERCENTUALE_COSTI", 255, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_COSTO_GIORNALIERO{"SA_COSTO_GIORNALIERO", 262, 7, TipoCampo::Decimale, 5};

// The regional and municipal surtaxes of the other data: due, withheld, and the balance still to
// withhold.
inline constexpr Campo SA_REGIONALE_DOVUTA{"SA_REGIONALE_DOVUTA", 1179, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_REGIONALE_TRATTENUTA{"SA_REGIONALE_TRATTENUTA", 1186, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo SA_COMUNALE_DOVUTA{"SA_COMUNALE_DOVUTA", 1200, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_COMUNALE_TRATTENUTA{"SA_COMUNALE_TRATTENUTA", 1207, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo SA_SALDO_REGIONALE{"SA_SALDO_REGIONALE", 1223, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_SALDO_COMUNALE{"SA_SALDO_COMUNALE", 1230, 7, TipoCampo::Decimale, 5};

// The INAIL tariff of the payslip, which its premium's rate is read by (the contract's).
inline constexpr Campo SA_TARIFFA_INAIL{"SA_TARIFFA_INAIL", 961, 2, TipoCampo::Intero, 0};
// The tax year whose regional table holds no rate (0 when it holds one).
inline constexpr Campo SA_ANNO_SENZA_ALIQUOTA_REGIONALE{"SA_ANNO_SENZA_ALIQUOTA_REGIONALE", 963, 2,
                                                        TipoCampo::Intero, 0};
// The year whose municipal table holds no rate.
inline constexpr Campo SA_ANNO_SENZA_ALIQUOTA_COMUNALE{"SA_ANNO_SENZA_ALIQUOTA_COMUNALE", 965, 2,
                                                       TipoCampo::Intero, 0};
// The entertainment and sports fund of the payslip: its taxable (the payslip's rounded
// contribution base), the collaborator's withholding of every component net of the relief (the
// "Ritenute Altri Enti N.1" above), the company's contributions, the collaborator's fund
// qualification, the company relief granted and the relief taken off the collaborator's
// withholding. The three bands above are the fund's components: pension IVS, additional IVS and
// solidarity, each with its base, the collaborator's share and the company's.
inline constexpr Campo SA_IMPONIBILE_ENPALS{"SA_IMPONIBILE_ENPALS", 66, 7, TipoCampo::Decimale, 5,
                                            "SA_TOTALE"};
inline constexpr Campo SA_CONTRIBUTI_AZIENDA_ENPALS{"SA_CONTRIBUTI_AZIENDA_ENPALS", 324, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo SA_QUALIFICA_ENPALS{"SA_QUALIFICA_ENPALS", 394, 2, TipoCampo::Intero, 0};
inline constexpr Campo SA_AGEVOLAZIONE_AZIENDA{"SA_AGEVOLAZIONE_AZIENDA", 481, 7,
                                               TipoCampo::Decimale, 5, "SA_DEDUZIONE"};
inline constexpr Campo SA_AGEVOLAZIONE_COLLABORATORE{
    "SA_AGEVOLAZIONE_COLLABORATORE", 914, 7, TipoCampo::Decimale, 5, "SA_DA_RIPARTIRE"};
inline constexpr int PARTE_ENPALS_IVS = 0;
inline constexpr int PARTE_ENPALS_AGGIUNTIVO = 1;
inline constexpr int PARTE_ENPALS_SOLIDARIETA = 2;
// The reduction of taxable income for an exempt incentive of the payslip.
inline constexpr Campo SA_RIDUZIONE_INCENTIVI{"SA_RIDUZIONE_INCENTIVI", 234, 7, TipoCampo::Decimale,
                                              5};

// What the refunds left of the carried further deduction for large families ("UDATT").
inline constexpr Campo SA_RESIDUO_UDATT{"SA_RESIDUO_UDATT", 1053, 7, TipoCampo::Decimale, 5};

// The adjustment at the end of a collaboration made with the previous year's in January or
// February: the current year's results kept here while the payslip carries the previous year's
// (the adjustment's taxable income and tax of the year, the deductions and credits, the tax
// withheld and due, the balance and its refunds, the surtaxes and what is left of them to
// withhold, the bonuses and the D.L. 3/2020 amounts), and its days (int16). The income of its
// work deduction and that deduction are SA_REDDITO_DETRAZIONE_LAVORO and
// SA_DETRAZIONE_LAVORO_ANNO, its surtaxes due, withheld and balances the SA_REGIONALE_ and
// SA_COMUNALE_ fields above.
inline constexpr Campo SA_DIFFERITO_IMPONIBILE_ANNO{"SA_DIFFERITO_IMPONIBILE_ANNO", 213, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_RITENUTE_BUSTE{"SA_DIFFERITO_RITENUTE_BUSTE", 220, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_IRPEF_MESE{"SA_DIFFERITO_IRPEF_MESE", 592, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_NETTO_MESE{"SA_DIFFERITO_NETTO_MESE", 599, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_REDDITO_NETTO_ONERI{"SA_DIFFERITO_REDDITO_NETTO_ONERI", 606, 7,
                                                        TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_IMPONIBILE_DOPO_ONERI{"SA_DIFFERITO_IMPONIBILE_DOPO_ONERI", 613,
                                                          7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_BASE_CREDITO_1{"SA_DIFFERITO_BASE_CREDITO_1", 627, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_CONTRIBUTO_AGGIUNTIVO{"SA_DIFFERITO_CONTRIBUTO_AGGIUNTIVO", 634,
                                                          7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_ULTERIORE_FAMIGLIE{"SA_DIFFERITO_ULTERIORE_FAMIGLIE", 641, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_IMPOSTA_NON_DOVUTA{"SA_DIFFERITO_IMPOSTA_NON_DOVUTA", 648, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_REDDITO_ADDIZIONALI{"SA_DIFFERITO_REDDITO_ADDIZIONALI", 655, 7,
                                                        TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_RIMBORSO_SUCCESSIVE{"SA_DIFFERITO_RIMBORSO_SUCCESSIVE", 662, 7,
                                                        TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_ULTERIORE_ECCEDENZA{"SA_DIFFERITO_ULTERIORE_ECCEDENZA", 669, 7,
                                                        TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_CREDITO_GIORNI{"SA_DIFFERITO_CREDITO_GIORNI", 676, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_BASE_CREDITO_2{"SA_DIFFERITO_BASE_CREDITO_2", 739, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_BASE_CREDITO_3{"SA_DIFFERITO_BASE_CREDITO_3", 746, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_CREDITO_ANNO_1{"SA_DIFFERITO_CREDITO_ANNO_1", 753, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_CREDITO_ANNO_2{"SA_DIFFERITO_CREDITO_ANNO_2", 760, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_DL3_DA_RESTITUIRE{"SA_DIFFERITO_DL3_DA_RESTITUIRE", 767, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_DL3_RESTITUITA{"SA_DIFFERITO_DL3_RESTITUITA", 774, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_BONUS_RECUPERO{"SA_DIFFERITO_BONUS_RECUPERO", 781, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_TRATTAMENTO{"SA_DIFFERITO_TRATTAMENTO", 802, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_ULTERIORE_DL3{"SA_DIFFERITO_ULTERIORE_DL3", 816, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_BONUS_CUNEO{"SA_DIFFERITO_BONUS_CUNEO", 823, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_BONUS_DA_RECUPERARE{"SA_DIFFERITO_BONUS_DA_RECUPERARE", 830, 7,
                                                        TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_BONUS_RECUPERATO{"SA_DIFFERITO_BONUS_RECUPERATO", 837, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_IMPONIBILE_FISCALE{"SA_DIFFERITO_IMPONIBILE_FISCALE", 1039, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_IMPONIBILE_ALTRE_AZIENDE{
    "SA_DIFFERITO_IMPONIBILE_ALTRE_AZIENDE", 1046, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_IMPOSTA_LORDA{"SA_DIFFERITO_IMPOSTA_LORDA", 1060, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_DETRAZIONE_CONIUGE{"SA_DIFFERITO_DETRAZIONE_CONIUGE", 1067, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_DETRAZIONE_FIGLI{"SA_DIFFERITO_DETRAZIONE_FIGLI", 1074, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_DETRAZIONE_ALTRI{"SA_DIFFERITO_DETRAZIONE_ALTRI", 1081, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_DETRAZIONE_FIGLIO_IN_LUOGO{
    "SA_DIFFERITO_DETRAZIONE_FIGLIO_IN_LUOGO", 1088, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_ONERI_DETRAIBILI{"SA_DIFFERITO_ONERI_DETRAIBILI", 1109, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_CREDITO_ONERI{"SA_DIFFERITO_CREDITO_ONERI", 1116, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_TOTALE_DETRAZIONI{"SA_DIFFERITO_TOTALE_DETRAZIONI", 1123, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_RITENUTE_ANNO{"SA_DIFFERITO_RITENUTE_ANNO", 1130, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_RITENUTE_ALTRI_RAPPORTI{"SA_DIFFERITO_RITENUTE_ALTRI_RAPPORTI",
                                                            1137, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_IMPOSTA_NETTA{"SA_DIFFERITO_IMPOSTA_NETTA", 1144, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_IRPEF_DOVUTA{"SA_DIFFERITO_IRPEF_DOVUTA", 1151, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_SALDO_CONGUAGLIO{"SA_DIFFERITO_SALDO_CONGUAGLIO", 1158, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_SALDO_NON_REGOLATO{"SA_DIFFERITO_SALDO_NON_REGOLATO", 1165, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_RIMBORSO_RIPORTATO{"SA_DIFFERITO_RIMBORSO_RIPORTATO", 1172, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_REGIONALE_RESIDUA{"SA_DIFFERITO_REGIONALE_RESIDUA", 1193, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_COMUNALE_RESIDUA{"SA_DIFFERITO_COMUNALE_RESIDUA", 1214, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_BONUS_CONGUAGLIO{"SA_DIFFERITO_BONUS_CONGUAGLIO", 1237, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_ONERI_DEDUCIBILI{"SA_DIFFERITO_ONERI_DEDUCIBILI", 1244, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_ACCONTO_COMUNALE{"SA_DIFFERITO_ACCONTO_COMUNALE", 1251, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SA_DIFFERITO_GIORNI{"SA_DIFFERITO_GIORNI", 1221, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {SA_ANNO_SENZA_ALIQUOTA_COMUNALE,
                                  SA_ANNO_SENZA_ALIQUOTA_REGIONALE,
                                  SA_TARIFFA_INAIL,
                                  SA_TIPO,
                                  SA_REGIONALE_DOVUTA,
                                  SA_REGIONALE_TRATTENUTA,
                                  SA_COMUNALE_DOVUTA,
                                  SA_COMUNALE_TRATTENUTA,
                                  SA_SALDO_REGIONALE,
                                  SA_SALDO_COMUNALE,
                                  SA_PERCENTUALE_COSTI,
                                  SA_COSTO_GIORNALIERO,
                                  SA_RITENUTE_ALTRI_ENTI,
                                  SA_ANNO_ADDIZIONALE,
                                  SA_TOTALE,
                                  SA_206,
                                  SA_DEDUZIONE,
                                  SA_DA_RIPARTIRE,
                                  SA_BASE_FASCIA,
                                  SA_PRIMO_IMPORTO_FASCIA,
                                  SA_SECONDO_IMPORTO_FASCIA,
                                  SA_IMPONIBILE_ENPALS,
                                  SA_CONTRIBUTI_AZIENDA_ENPALS,
                                  SA_QUALIFICA_ENPALS,
                                  SA_AGEVOLAZIONE_AZIENDA,
                                  SA_AGEVOLAZIONE_COLLABORATORE,
                                  SA_RIDUZIONE_INCENTIVI,
                                  SA_REDDITO_DETRAZIONE_LAVORO,
                                  SA_DETRAZIONE_LAVORO_ANNO,
                                  SA_RESIDUO_UDATT,
                                  SA_DIFFERITO_IMPONIBILE_ANNO,
                                  SA_DIFFERITO_RITENUTE_BUSTE,
                                  SA_DIFFERITO_IRPEF_MESE,
                                  SA_DIFFERITO_NETTO_MESE,
                                  SA_DIFFERITO_REDDITO_NETTO_ONERI,
                                  SA_DIFFERITO_IMPONIBILE_DOPO_ONERI,
                                  SA_DIFFERITO_BASE_CREDITO_1,
                                  SA_DIFFERITO_CONTRIBUTO_AGGIUNTIVO,
                                  SA_DIFFERITO_ULTERIORE_FAMIGLIE,
                                  SA_DIFFERITO_IMPOSTA_NON_DOVUTA,
                                  SA_DIFFERITO_REDDITO_ADDIZIONALI,
                                  SA_DIFFERITO_RIMBORSO_SUCCESSIVE,
                                  SA_DIFFERITO_ULTERIORE_ECCEDENZA,
                                  SA_DIFFERITO_CREDITO_GIORNI,
                                  SA_DIFFERITO_BASE_CREDITO_2,
                                  SA_DIFFERITO_BASE_CREDITO_3,
                                  SA_DIFFERITO_CREDITO_ANNO_1,
                                  SA_DIFFERITO_CREDITO_ANNO_2,
                                  SA_DIFFERITO_DL3_DA_RESTITUIRE,
                                  SA_DIFFERITO_DL3_RESTITUITA,
                                  SA_DIFFERITO_BONUS_RECUPERO,
                                  SA_DIFFERITO_TRATTAMENTO,
                                  SA_DIFFERITO_ULTERIORE_DL3,
                                  SA_DIFFERITO_BONUS_CUNEO,
                                  SA_DIFFERITO_BONUS_DA_RECUPERARE,
                                  SA_DIFFERITO_BONUS_RECUPERATO,
                                  SA_DIFFERITO_IMPONIBILE_FISCALE,
                                  SA_DIFFERITO_IMPONIBILE_ALTRE_AZIENDE,
                                  SA_DIFFERITO_IMPOSTA_LORDA,
                                  SA_DIFFERITO_DETRAZIONE_CONIUGE,
                                  SA_DIFFERITO_DETRAZIONE_FIGLI,
                                  SA_DIFFERITO_DETRAZIONE_ALTRI,
                                  SA_DIFFERITO_DETRAZIONE_FIGLIO_IN_LUOGO,
                                  SA_DIFFERITO_ONERI_DETRAIBILI,
                                  SA_DIFFERITO_CREDITO_ONERI,
                                  SA_DIFFERITO_TOTALE_DETRAZIONI,
                                  SA_DIFFERITO_RITENUTE_ANNO,
                                  SA_DIFFERITO_RITENUTE_ALTRI_RAPPORTI,
                                  SA_DIFFERITO_IMPOSTA_NETTA,
                                  SA_DIFFERITO_IRPEF_DOVUTA,
                                  SA_DIFFERITO_SALDO_CONGUAGLIO,
                                  SA_DIFFERITO_SALDO_NON_REGOLATO,
                                  SA_DIFFERITO_RIMBORSO_RIPORTATO,
                                  SA_DIFFERITO_REGIONALE_RESIDUA,
                                  SA_DIFFERITO_COMUNALE_RESIDUA,
                                  SA_DIFFERITO_BONUS_CONGUAGLIO,
                                  SA_DIFFERITO_ONERI_DEDUCIBILI,
                                  SA_DIFFERITO_ACCONTO_COMUNALE,
                                  SA_DIFFERITO_GIORNI};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"sub_abuste", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_abuste
