#pragma once
// sub_buste: the collaborators' payslips, in the company's folder "/usr/sub/<company>/buste"
// (2,048 bytes): the letter 'B', the year, the collaborator, the month, the kind and the number
// key each payslip.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_buste {

inline constexpr Campo SB_TIPO{"SB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_ANNO{"SB_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_COLLABORATORE{"SB_COLLABORATORE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_MESE{"SB_MESE", 5, 2, TipoCampo::Intero, 0};
// 'B' base payslip, 'A' additional.
inline constexpr Campo SB_GENERE{"SB_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_NUMERO{"SB_NUMERO", 8, 2, TipoCampo::Intero, 0};
// The number of the collaboration contract the payslip pays.
inline constexpr Campo SB_NUMERO_CONTRATTO{"SB_NUMERO_CONTRATTO", 46, 2, TipoCampo::Intero, 0};
// 'S': the payslip carries no adjustment of the supplementary amounts.
inline constexpr Campo SB_108{"SB_108", 108, 1, TipoCampo::Testo, 0};
// The code of the contribution table ("/usr/sub/base/contrib") of the payslip.
inline constexpr Campo SB_CODICE_CONTRIBUTO{"SB_CODICE_CONTRIBUTO", 116, 2, TipoCampo::Intero, 0};
// The days the entertainment declaration counts for a base payslip.
inline constexpr Campo SB_GIORNI{"SB_GIORNI", 152, 2, TipoCampo::Intero, 0};
// The INAIL rate per thousand of the payslip, and the twelve months' INAIL percentages and bases
// over which a fee of several months is spread.
inline constexpr Campo SB_ALIQUOTA_INAIL{"SB_ALIQUOTA_INAIL", 55, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_PERCENTUALE_INAIL_MESE{
    "SB_PERCENTUALE_INAIL_MESE", 1363, 7, TipoCampo::Decimale, 5, "", 12, 7};
inline constexpr Campo SB_IMPONIBILE_INAIL_MESE{
    "SB_IMPONIBILE_INAIL_MESE", 1590, 7, TipoCampo::Decimale, 5, "", 12, 7};
// The spreading of the INAIL taxable over the months the payslip covers: how many months, the
// sum of the months' totals of the year, each month's total of the year and that total held
// between the month's INAIL minimum and maximum (January first); the payslip's own share of each
// month, January to August together, September to December apart.
inline constexpr Campo SB_MESI_INAIL{"SB_MESI_INAIL", 37, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_TOTALE_MESI_INAIL{"SB_TOTALE_MESI_INAIL", 39, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_TOTALE_INAIL_MESE{
    "SB_TOTALE_INAIL_MESE", 908, 7, TipoCampo::Decimale, 5, "", 12, 7};
inline constexpr Campo SB_TOTALE_INAIL_MESE_LIMITATO{
    "SB_TOTALE_INAIL_MESE_LIMITATO", 1279, 7, TipoCampo::Decimale, 5, "", 12, 7};
inline constexpr Campo SB_QUOTA_INAIL_GENNAIO_AGOSTO{
    "SB_QUOTA_INAIL_GENNAIO_AGOSTO", 1188, 7, TipoCampo::Decimale, 5, "", 8, 7};
inline constexpr Campo SB_QUOTA_INAIL_SETTEMBRE{"SB_QUOTA_INAIL_SETTEMBRE", 1461, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo SB_QUOTA_INAIL_OTTOBRE{"SB_QUOTA_INAIL_OTTOBRE", 1483, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo SB_QUOTA_INAIL_NOVEMBRE{"SB_QUOTA_INAIL_NOVEMBRE", 1490, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo SB_QUOTA_INAIL_DICEMBRE{"SB_QUOTA_INAIL_DICEMBRE", 1497, 7,
                                               TipoCampo::Decimale, 5};
// The INAIL premium: its base and "Premio Infortuni INAIL" (the collaborator's share is "Ritenute
// INAIL").
inline constexpr Campo SB_BASE_PREMIO_INAIL{"SB_BASE_PREMIO_INAIL", 48, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_PREMIO_INAIL{"SB_PREMIO_INAIL", 62, 7, TipoCampo::Decimale, 5};
// 'S': the pay items' contribution taxable goes to the last month of the INAIL spreading rather
// than into the INAIL taxable.
inline constexpr Campo SB_CAUSALI_INAIL_ULTIMO_MESE{"SB_CAUSALI_INAIL_ULTIMO_MESE", 199, 1,
                                                    TipoCampo::Testo, 0};
// The end-of-mandate indemnity's figures (the seven amounts from 600): its INPS base, its INPS
// contributions and INAIL premium, its separate-taxation base, rate and tax, and its net.
inline constexpr int INDENNITA_BASE_INPS = 0;
inline constexpr int INDENNITA_CONTRIBUTI_INPS = 1;
inline constexpr int INDENNITA_PREMIO_INAIL = 2;
inline constexpr int INDENNITA_BASE_TASSAZIONE = 3;
inline constexpr int INDENNITA_ALIQUOTA = 4;
inline constexpr int INDENNITA_IMPOSTA = 5;
inline constexpr int INDENNITA_NETTO = 6;
// 'S': the payslip carries separately taxed items. The marks of the No Tax Area and No Tax Family
// deduction items: 'M' an amount capped at entry, 'C' the item removed.
inline constexpr Campo SB_TASSAZIONE_SEPARATA{"SB_TASSAZIONE_SEPARATA", 225, 1, TipoCampo::Testo,
                                              0};
// The separate taxation's data the host's window keeps: the kind of the separate taxation ('6'
// when the numeric sheet already holds separately taxed amounts of the year), the host's 2 bytes
// and the second tax of separately taxed income (beside 992).
inline constexpr Campo SB_TIPO_TASSAZIONE_SEPARATA{"SB_TIPO_TASSAZIONE_SEPARATA", 224, 1,
                                                   TipoCampo::Testo, 0};
inline constexpr Campo SB_DATI_HOST_TASSAZIONE_SEPARATA{"SB_DATI_HOST_TASSAZIONE_SEPARATA", 1761, 2,
                                                        TipoCampo::Intero, 0};
inline constexpr Campo SB_SECONDA_IMPOSTA_TASSAZIONE_SEPARATA{
    "SB_SECONDA_IMPOSTA_TASSAZIONE_SEPARATA", 1819, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_MARCA_NO_TAX_AREA{"SB_MARCA_NO_TAX_AREA", 1572, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_MARCA_NO_TAX_FAMILY{"SB_MARCA_NO_TAX_FAMILY", 187, 1, TipoCampo::Testo,
                                              0};
// The same mark for the large families' further deduction item ("UDATT"): 'N' (a blank becomes
// 'N') when the calculation sets the row paid back, 'C' or 'M' when a pay item marked it, 'X' for
// a ceased collaborator.
inline constexpr Campo SB_MARCA_ULTERIORE_DETRAZIONE{"SB_MARCA_ULTERIORE_DETRAZIONE", 1922, 1,
                                                     TipoCampo::Testo, 0};
// The months the payslip's fee pays ("Totale mesi erogazione").
inline constexpr Campo SB_MESI_EROGAZIONE{"SB_MESI_EROGAZIONE", 1459, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_GIORNI_CONTRIBUTIVI{"SB_GIORNI_CONTRIBUTIVI", 158, 2, TipoCampo::Intero,
                                              0};
// The year of the collaboration contract the payslip pays.
inline constexpr Campo SB_ANNO_CONTRATTO{"SB_ANNO_CONTRATTO", 154, 2, TipoCampo::Intero, 0};
// The collaborators' INPS position of the payslip.
inline constexpr Campo SB_NUMERO_POSIZIONE{"SB_NUMERO_POSIZIONE", 162, 2, TipoCampo::Intero, 0};
// Two amounts of each of the two contributions, the base of the first and of the second and the
// rate of each.
inline constexpr Campo SB_IMPORTO_B{"SB_IMPORTO_B", 363, 7, TipoCampo::Decimale, 5, "", 2, 7};
inline constexpr Campo SB_IMPORTO_A{"SB_IMPORTO_A", 454, 7, TipoCampo::Decimale, 5, "", 2, 7};
inline constexpr Campo SB_IMPORTO_517{"SB_IMPORTO_517", 517, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_IMPONIBILE{"SB_IMPONIBILE", 649, 7, TipoCampo::Decimale, 5};
// The payslip's pay and its second amount, the bases of the collaborators' payroll declaration.
inline constexpr Campo SB_IMPONIBILE_INPS{"SB_IMPONIBILE_INPS", 698, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_ALIQUOTA{"SB_ALIQUOTA", 726, 7, TipoCampo::Decimale, 5, "", 2, 7};
inline constexpr Campo SB_IMPONIBILE_SECONDO{"SB_IMPONIBILE_SECONDO", 803, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo SB_SECONDA_BASE_CONTRIBUTIVA{"SB_SECONDA_BASE_CONTRIBUTIVA", 859, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo SB_CODICE_ELABORAZIONE{"SB_CODICE_ELABORAZIONE", 1457, 2, TipoCampo::Intero,
                                              0};
// The payment date, which decides the month of the payslip.
inline constexpr Campo SB_DATA_PAGAMENTO{"SB_DATA_PAGAMENTO", 1526, 4, TipoCampo::Data, 0};
// The period the payslip pays and the end of the collaboration.
inline constexpr Campo SB_DATA_INIZIO{"SB_DATA_INIZIO", 1540, 4, TipoCampo::Data, 0};
inline constexpr Campo SB_DATA_FINE{"SB_DATA_FINE", 1554, 4, TipoCampo::Data, 0};
// The rate and the base of the collaborator's second record, and the base forced on the payslip.
inline constexpr Campo SB_ALIQUOTA_SECONDO_RECORD{"SB_ALIQUOTA_SECONDO_RECORD", 1740, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo SB_DATA_CESSAZIONE{"SB_DATA_CESSAZIONE", 1765, 4, TipoCampo::Data, 0};
inline constexpr Campo SB_IMPONIBILE_FORZATO{"SB_IMPONIBILE_FORZATO", 1847, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo SB_FINE_COLLABORAZIONE{"SB_FINE_COLLABORAZIONE", 1920, 1, TipoCampo::Testo,
                                              0};
inline constexpr Campo SB_IMPONIBILE_SECONDO_RECORD{"SB_IMPONIBILE_SECONDO_RECORD", 1854, 7,
                                                    TipoCampo::Decimale, 5};

// The payment date of the payslip's pay as the header keeps it.
inline constexpr Campo SB_DATA_RETRIBUZIONE{"SB_DATA_RETRIBUZIONE", 33, 4, TipoCampo::Data, 0};
// The two reference codes of the payslip (the contracts' codes at 281 and 283).
inline constexpr Campo SB_CODICE_RIFERIMENTO_1{"SB_CODICE_RIFERIMENTO_1", 112, 2, TipoCampo::Intero,
                                               0};
inline constexpr Campo SB_CODICE_RIFERIMENTO_2{"SB_CODICE_RIFERIMENTO_2", 114, 2, TipoCampo::Intero,
                                               0};
// The deduction days of the payslip.
inline constexpr Campo SB_GIORNI_DETRAZIONE{"SB_GIORNI_DETRAZIONE", 10, 2, TipoCampo::Intero, 0};
// The collaborator's INAIL withholding.
inline constexpr Campo SB_RITENUTE_INAIL{"SB_RITENUTE_INAIL", 71, 7, TipoCampo::Decimale, 5};
// 'S' while the payslip is the latest of its month and can be computed again.
inline constexpr Campo SB_RICALCOLABILE{"SB_RICALCOLABILE", 106, 1, TipoCampo::Testo, 0};
// The host's second adjustment mark.
inline constexpr Campo SB_FLAG_HOST{"SB_FLAG_HOST", 107, 1, TipoCampo::Testo, 0};
// 'C': the payslip of the year-end adjustment.
inline constexpr Campo SB_CONGUAGLIO{"SB_CONGUAGLIO", 109, 1, TipoCampo::Testo, 0};
// 'N': the collaborator bears no share of the separate-management contributions.
inline constexpr Campo SB_SENZA_QUOTA_COLLABORATORE{"SB_SENZA_QUOTA_COLLABORATORE", 118, 1,
                                                    TipoCampo::Testo, 0};
// 'S': carried onto the collaborator's numeric sheet.
inline constexpr Campo SB_AGGIORNATA{"SB_AGGIORNATA", 120, 1, TipoCampo::Testo, 0};
// 'S': the INPS separate-management contributions apply.
inline constexpr Campo SB_GESTIONE_SEPARATA{"SB_GESTIONE_SEPARATA", 121, 1, TipoCampo::Testo, 0};
// The company's separate-management contributions of the payslip.
inline constexpr Campo SB_CONTRIBUTI_AZIENDA{"SB_CONTRIBUTI_AZIENDA", 122, 7, TipoCampo::Decimale,
                                             5};
// The deduction days of the year the work deduction is proportioned to.
inline constexpr Campo SB_GIORNI_DETRAZIONE_ANNO{"SB_GIORNI_DETRAZIONE_ANNO", 150, 2,
                                                 TipoCampo::Intero, 0};
// The year of the deduction table the payslip is computed with.
inline constexpr Campo SB_ANNO_DETRAZIONI{"SB_ANNO_DETRAZIONI", 166, 2, TipoCampo::Intero, 0};
// 'P' paid (a payment date is set), 'E' processed only.
inline constexpr Campo SB_STATO_PAGAMENTO{"SB_STATO_PAGAMENTO", 184, 1, TipoCampo::Testo, 0};
// 'S': the year-end or end-of-collaboration adjustment is asked for.
inline constexpr Campo SB_CONGUAGLIO_RICHIESTO{"SB_CONGUAGLIO_RICHIESTO", 185, 1, TipoCampo::Testo,
                                               0};
// The collaborator master's deduction switch, copied at the loading of the year's tables.
inline constexpr Campo SB_DETRAZIONI_ANAGRAFICA{"SB_DETRAZIONI_ANAGRAFICA", 186, 1,
                                                TipoCampo::Testo, 0};
// 'X': the adjustment figures of the numeric sheet are reloaded when the request changes.
inline constexpr Campo SB_RICARICA_CONGUAGLIO{"SB_RICARICA_CONGUAGLIO", 200, 1, TipoCampo::Testo,
                                              0};
// 'S': a net made only of pay items (no gross).
inline constexpr Campo SB_NETTO_DA_CAUSALI{"SB_NETTO_DA_CAUSALI", 216, 1, TipoCampo::Testo, 0};
// '1' historicised, '0' a new payslip.
inline constexpr Campo SB_STORICIZZATA{"SB_STORICIZZATA", 217, 1, TipoCampo::Testo, 0};
// The collaborator's type as of the payslip (master status).
inline constexpr Campo SB_TIPO_COLLABORATORE{"SB_TIPO_COLLABORATORE", 218, 1, TipoCampo::Testo, 0};
// 'S': the INAIL premium is computed on this payslip (the host's answer on the adjustment payslip
// of a contract whose INAIL is off); 'N' when blank: set by the new payslip's header.
inline constexpr Campo SB_PRESENZA_219{"SB_PRESENZA_219", 219, 1, TipoCampo::Testo, 0};
// "Detrazione lavoro dipendente spettante": the work deduction of the year's days.
inline constexpr Campo SB_DETRAZIONE_LAVORO_SPETTANTE{"SB_DETRAZIONE_LAVORO_SPETTANTE", 321, 7,
                                                      TipoCampo::Decimale, 5};
// The No Tax Area of the years up to 2006, the payslip's yearly figures: the percentage of the
// deduction due, the deduction of the year (in the bytes of the work deduction that took its
// place from 2007), its base part and its part for the kind of income; and 'N' when the base
// part goes by the days of the year whatever the numeric sheet says ('S' not, blank the sheet's).
inline constexpr Campo SB_NO_TAX_AREA_PERCENTUALE{"SB_NO_TAX_AREA_PERCENTUALE", 314, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo SB_NO_TAX_AREA_DEDUZIONE{"SB_NO_TAX_AREA_DEDUZIONE", 321, 7,
                                                TipoCampo::Decimale, 5,
                                                "SB_DETRAZIONE_LAVORO_SPETTANTE"};
inline constexpr Campo SB_NO_TAX_AREA_QUOTA_BASE{"SB_NO_TAX_AREA_QUOTA_BASE", 433, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo SB_NO_TAX_AREA_QUOTA_REDDITO{"SB_NO_TAX_AREA_QUOTA_REDDITO", 440, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo SB_NO_TAX_AREA_BASE_PER_GIORNI{"SB_NO_TAX_AREA_BASE_PER_GIORNI", 198, 1,
                                                      TipoCampo::Testo, 0};
// The payslip's contribution base in the first and in the second band.
inline constexpr Campo SB_BASE_FASCIA{"SB_BASE_FASCIA", 349, 7, TipoCampo::Decimale, 5, "", 2, 7};
// The net pay in euro.
inline constexpr Campo SB_NETTO_EURO{"SB_NETTO_EURO", 419, 7, TipoCampo::Decimale, 5};
// The first four amounts of the compensation block, rounded with "Compenso".
inline constexpr Campo SB_IMPORTI_COMPENSO{
    "SB_IMPORTI_COMPENSO", 475, 7, TipoCampo::Decimale, 5, "", 4, 7};
// Extra company contribution added to the band-1 share.
inline constexpr Campo SB_CONTRIBUTO_AGGIUNTIVO_AZIENDA{"SB_CONTRIBUTO_AGGIUNTIVO_AZIENDA", 503, 7,
                                                        TipoCampo::Decimale, 5};
// Extra collaborator contribution added to the band-1 share.
inline constexpr Campo SB_CONTRIBUTO_AGGIUNTIVO_COLLABORATORE{
    "SB_CONTRIBUTO_AGGIUNTIVO_COLLABORATORE", 510, 7, TipoCampo::Decimale, 5};
// The room of the first band (less the sportsmen's franchise) and of the second band used by the
// payslip.
inline constexpr Campo SB_MARGINE_FASCIA{
    "SB_MARGINE_FASCIA", 524, 7, TipoCampo::Decimale, 5, "", 2, 7};
// "Detrazione coniuge" of the month.
inline constexpr Campo SB_DETRAZIONE_CONIUGE{"SB_DETRAZIONE_CONIUGE", 559, 7, TipoCampo::Decimale,
                                             5};
// "Detrazione figli" of the month.
inline constexpr Campo SB_DETRAZIONE_FIGLI{"SB_DETRAZIONE_FIGLI", 566, 7, TipoCampo::Decimale, 5};
// "Detrazione altri familiari" of the month.
inline constexpr Campo SB_DETRAZIONE_ALTRI_FAMILIARI{"SB_DETRAZIONE_ALTRI_FAMILIARI", 573, 7,
                                                     TipoCampo::Decimale, 5};
// The opposite of the net's rounding difference.
inline constexpr Campo SB_ARROTONDAMENTO_OPPOSTO{"SB_ARROTONDAMENTO_OPPOSTO", 586, 7,
                                                 TipoCampo::Decimale, 5};
// "Totale Lordo".
inline constexpr Campo SB_TOTALE_LORDO{"SB_TOTALE_LORDO", 656, 7, TipoCampo::Decimale, 5};
// The collaborator's rate of the first and of the second band, when the band has contributions.
inline constexpr Campo SB_ALIQUOTA_COLLABORATORE_FASCIA{
    "SB_ALIQUOTA_COLLABORATORE_FASCIA", 663, 7, TipoCampo::Decimale, 5, "", 2, 7};
// "Imponibile arrotondato": the contribution taxable.
inline constexpr Campo SB_IMPONIBILE_ARROTONDATO{"SB_IMPONIBILE_ARROTONDATO", 677, 7,
                                                 TipoCampo::Decimale, 5};
// "Imponibile Previdenziale Non Arrot.".
inline constexpr Campo SB_IMPONIBILE_NON_ARROTONDATO{"SB_IMPONIBILE_NON_ARROTONDATO", 684, 7,
                                                     TipoCampo::Decimale, 5};
// "Imponibile INAIL".
inline constexpr Campo SB_IMPONIBILE_INAIL{"SB_IMPONIBILE_INAIL", 691, 7, TipoCampo::Decimale, 5};
// "Ritenute Inps": the collaborator's separate-management contributions.
inline constexpr Campo SB_RITENUTE_INPS{"SB_RITENUTE_INPS", 705, 7, TipoCampo::Decimale, 5};
// The collaborator's rate shown for the payslip.
inline constexpr Campo SB_ALIQUOTA_COLLABORATORE{"SB_ALIQUOTA_COLLABORATORE", 712, 7,
                                                 TipoCampo::Decimale, 5};
// The total rate shown for the payslip.
inline constexpr Campo SB_ALIQUOTA_TOTALE{"SB_ALIQUOTA_TOTALE", 719, 7, TipoCampo::Decimale, 5};
// The share (percent) of the first band's room when another employment shares the month.
inline constexpr Campo SB_PERCENTUALE_FASCIA_1{"SB_PERCENTUALE_FASCIA_1", 761, 7,
                                               TipoCampo::Decimale, 5};
// The tax reduction used.
inline constexpr Campo SB_RIDUZIONE_USATA{"SB_RIDUZIONE_USATA", 775, 7, TipoCampo::Decimale, 5};
// The tax credit set against the net IRPEF.
inline constexpr Campo SB_CREDITO_USATO{"SB_CREDITO_USATO", 782, 7, TipoCampo::Decimale, 5};
// The share (percent) of the second band's room.
inline constexpr Campo SB_PERCENTUALE_FASCIA_2{"SB_PERCENTUALE_FASCIA_2", 810, 7,
                                               TipoCampo::Decimale, 5};
// The contribution taxable of the payslip and of the other employments of the month, twice.
inline constexpr Campo SB_IMPONIBILE_MESE{
    "SB_IMPONIBILE_MESE", 817, 7, TipoCampo::Decimale, 5, "", 2, 7};
// The contribution taxable of other employments in the payslip month.
inline constexpr Campo SB_IMPONIBILE_ALTRI_RAPPORTI{"SB_IMPONIBILE_ALTRI_RAPPORTI", 831, 7,
                                                    TipoCampo::Decimale, 5};
// "Imponibile fiscale".
inline constexpr Campo SB_IMPONIBILE_FISCALE{"SB_IMPONIBILE_FISCALE", 838, 7, TipoCampo::Decimale,
                                             5};
// The gross IRPEF.
inline constexpr Campo SB_IRPEF_LORDA{"SB_IRPEF_LORDA", 845, 7, TipoCampo::Decimale, 5};
// The net IRPEF.
inline constexpr Campo SB_IRPEF_NETTA{"SB_IRPEF_NETTA", 852, 7, TipoCampo::Decimale, 5};
// The income taxed separately.
inline constexpr Campo SB_REDDITO_TASSAZIONE_SEPARATA{"SB_REDDITO_TASSAZIONE_SEPARATA", 873, 7,
                                                      TipoCampo::Decimale, 5};
// The net pay (in lire once the net is set in both currencies).
inline constexpr Campo SB_NETTO{"SB_NETTO", 887, 7, TipoCampo::Decimale, 5};
// The rounding difference of the net (rounded net less net).
inline constexpr Campo SB_DIFFERENZA_ARROTONDAMENTO{"SB_DIFFERENZA_ARROTONDAMENTO", 894, 7,
                                                    TipoCampo::Decimale, 5};
// The amount carried from the previous payslip.
inline constexpr Campo SB_RIPORTO_PRECEDENTE{"SB_RIPORTO_PRECEDENTE", 901, 7, TipoCampo::Decimale,
                                             5};
// The tax on the income taxed separately.
inline constexpr Campo SB_IMPOSTA_TASSAZIONE_SEPARATA{"SB_IMPOSTA_TASSAZIONE_SEPARATA", 992, 7,
                                                      TipoCampo::Decimale, 5};
// An amount added to the contribution taxable.
inline constexpr Campo SB_IMPORTO_AGGIUNTO_IMPONIBILE{"SB_IMPORTO_AGGIUNTO_IMPONIBILE", 1027, 7,
                                                      TipoCampo::Decimale, 5};
// The tax reduction of the payslip.
inline constexpr Campo SB_RIDUZIONE{"SB_RIDUZIONE", 1041, 7, TipoCampo::Decimale, 5};
// The tax reduction from the deduction table.
inline constexpr Campo SB_RIDUZIONE_DA_TABELLA{"SB_RIDUZIONE_DA_TABELLA", 1048, 7,
                                               TipoCampo::Decimale, 5};
// The pay items' contribution bases.
inline constexpr Campo SB_BASE_CAUSALI{
    "SB_BASE_CAUSALI", 1055, 7, TipoCampo::Decimale, 5, "", 2, 7};
// The amount carried to the next payslip.
inline constexpr Campo SB_DA_RIPORTARE{"SB_DA_RIPORTARE", 1069, 7, TipoCampo::Decimale, 5};
// The amount taken back this month.
inline constexpr Campo SB_RECUPERATO{"SB_RECUPERATO", 1076, 7, TipoCampo::Decimale, 5};
// The total of the deductions and credits.
inline constexpr Campo SB_TOTALE_DETRAZIONI_CREDITI{"SB_TOTALE_DETRAZIONI_CREDITI", 1174, 7,
                                                    TipoCampo::Decimale, 5};
// The tax credit left over.
inline constexpr Campo SB_CREDITO_RESIDUO{"SB_CREDITO_RESIDUO", 1181, 7, TipoCampo::Decimale, 5};
// "Imponibile Prev. per Assogg.5 su Caus.".
inline constexpr Campo SB_IMPONIBILE_PREV_ASSOGG5{"SB_IMPONIBILE_PREV_ASSOGG5", 1244, 7,
                                                  TipoCampo::Decimale, 5};
// An amount added to the contribution of the band that has one.
inline constexpr Campo SB_CONTRIBUTO_AGGIUNTO_FASCIA{"SB_CONTRIBUTO_AGGIUNTO_FASCIA", 1251, 7,
                                                     TipoCampo::Decimale, 5};
// The tax of the items taxed at their own rate.
inline constexpr Campo SB_IMPOSTA_ALIQUOTA_PROPRIA{"SB_IMPOSTA_ALIQUOTA_PROPRIA", 1265, 7,
                                                   TipoCampo::Decimale, 5};
// "Detrazione figlio sostituzione coniuge" of the month.
inline constexpr Campo SB_DETRAZIONE_FIGLIO_SOSTITUZIONE{"SB_DETRAZIONE_FIGLIO_SOSTITUZIONE", 1574,
                                                         7, TipoCampo::Decimale, 5};
// 'S', 'N' or blank: the payslip's choice of the minimum deduction.
inline constexpr Campo SB_DETRAZIONE_MINIMA{"SB_DETRAZIONE_MINIMA", 1581, 1, TipoCampo::Testo, 0};
// The tax code of the withholding, copied from the master.
inline constexpr Campo SB_CODICE_TRIBUTO{"SB_CODICE_TRIBUTO", 1582, 4, TipoCampo::Testo, 0};
// The income subject to the regional and municipal surtaxes.
inline constexpr Campo SB_REDDITO_ADDIZIONALI{"SB_REDDITO_ADDIZIONALI", 1684, 7,
                                              TipoCampo::Decimale, 5};
// The collaborator's family counts the surtaxes' reliefs read: the children (at 582) and the
// other dependants (580 and 584 together).
inline constexpr Campo SB_FAMILIARI_580{"SB_FAMILIARI_580", 580, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_NUMERO_FIGLI{"SB_NUMERO_FIGLI", 582, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_FAMILIARI_584{"SB_FAMILIARI_584", 584, 2, TipoCampo::Intero, 0};
// "Detrazione lavoro dipendente" of the month.
inline constexpr Campo SB_DETRAZIONE_LAVORO{"SB_DETRAZIONE_LAVORO", 1691, 7, TipoCampo::Decimale,
                                            5};
// The income the annual bonus and the integrative treatment test.
inline constexpr Campo SB_REDDITO_DETRAZIONI_2{"SB_REDDITO_DETRAZIONI_2", 1789, 7,
                                               TipoCampo::Decimale, 5};
// The answer to the recovery of the July 2017 rate: 'S' recovered on the payslip, 'N' not,
// blank not asked yet.
inline constexpr Campo SB_RECUPERO_ALIQUOTA_2017{"SB_RECUPERO_ALIQUOTA_2017", 1796, 1,
                                                 TipoCampo::Testo, 0};
// '#': the host is not asked about the ceiling.
inline constexpr Campo SB_SENZA_DOMANDA_MASSIMALE{"SB_SENZA_DOMANDA_MASSIMALE", 1797, 1,
                                                  TipoCampo::Testo, 0};
// The income the deductions depend on.
inline constexpr Campo SB_REDDITO_DETRAZIONI{"SB_REDDITO_DETRAZIONI", 1868, 7, TipoCampo::Decimale,
                                             5};
// The month marks of the deductions, January to December: 'X' when the month counts. They lie
// apart because other fields sit between them.
inline constexpr Campo SB_DETRAZIONE_GENNAIO{"SB_DETRAZIONE_GENNAIO", 1468, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_DETRAZIONE_FEBBRAIO{"SB_DETRAZIONE_FEBBRAIO", 1480, 1, TipoCampo::Testo,
                                              0};
inline constexpr Campo SB_DETRAZIONE_MARZO{"SB_DETRAZIONE_MARZO", 1511, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_DETRAZIONE_APRILE{"SB_DETRAZIONE_APRILE", 1525, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_DETRAZIONE_MAGGIO{"SB_DETRAZIONE_MAGGIO", 1530, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_DETRAZIONE_GIUGNO{"SB_DETRAZIONE_GIUGNO", 1531, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_DETRAZIONE_LUGLIO{"SB_DETRAZIONE_LUGLIO", 1539, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_DETRAZIONE_AGOSTO{"SB_DETRAZIONE_AGOSTO", 1544, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_DETRAZIONE_SETTEMBRE{"SB_DETRAZIONE_SETTEMBRE", 1545, 1, TipoCampo::Testo,
                                               0};
inline constexpr Campo SB_DETRAZIONE_OTTOBRE{"SB_DETRAZIONE_OTTOBRE", 1553, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_DETRAZIONE_NOVEMBRE{"SB_DETRAZIONE_NOVEMBRE", 1558, 1, TipoCampo::Testo,
                                              0};
inline constexpr Campo SB_DETRAZIONE_DICEMBRE{"SB_DETRAZIONE_DICEMBRE", 1559, 1, TipoCampo::Testo,
                                              0};

// The INAIL rate (per thousand) the contract gives the payslip.
inline constexpr Campo SB_ALIQUOTA_INAIL_CONTRATTO{"SB_ALIQUOTA_INAIL_CONTRATTO", 85, 7,
                                                   TipoCampo::Decimale, 5};
// The collaborator's INAIL rate the contract gives the payslip.
inline constexpr Campo SB_ALIQUOTA_INAIL_COLLABORATORE{"SB_ALIQUOTA_INAIL_COLLABORATORE", 99, 7,
                                                       TipoCampo::Decimale, 5};
// 'S': previous employments count for INAIL.
inline constexpr Campo SB_PREVIDENZE_PRECEDENTI{"SB_PREVIDENZE_PRECEDENTI", 119, 1,
                                                TipoCampo::Testo, 0};
// A master code kept in the payslip (the master's at 1393, or at 235).
inline constexpr Campo SB_CODICE_168{"SB_CODICE_168", 168, 2, TipoCampo::Intero, 0};
// A master code kept in the payslip (the master's at 263).
inline constexpr Campo SB_CODICE_172{"SB_CODICE_172", 172, 2, TipoCampo::Intero, 0};
// A master code kept in the payslip (the master's at 260).
inline constexpr Campo SB_CODICE_1481{"SB_CODICE_1481", 1481, 2, TipoCampo::Intero, 0};

// The collaborator's rate of the half-base regime (the total one is at 1740).
inline constexpr Campo SB_ALIQUOTA_META_COLLABORATORE{"SB_ALIQUOTA_META_COLLABORATORE", 1749, 7,
                                                      TipoCampo::Decimale, 5};
// The end-of-mandate indemnity total of the payslip.
inline constexpr Campo SB_TOTALE_INDENNITA_FINE_MANDATO{"SB_TOTALE_INDENNITA_FINE_MANDATO", 593, 7,
                                                        TipoCampo::Decimale, 5};
// The INAIL position code of the payslip (the INAIL tariff carried from the contract).
inline constexpr Campo SB_CODICE_INAIL{"SB_CODICE_INAIL", 1675, 2, TipoCampo::Intero, 0};

// The regional and municipal surtax balances still to withhold.
inline constexpr Campo SB_SALDO_ADDIZIONALE_REGIONALE{"SB_SALDO_ADDIZIONALE_REGIONALE", 1798, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SB_SALDO_ADDIZIONALE_COMUNALE{"SB_SALDO_ADDIZIONALE_COMUNALE", 412, 7,
                                                     TipoCampo::Decimale, 5};

// The regional surtax withheld and due, and the municipal surtax due and withheld: the balances
// at 1798 and 412 are what is due less what was withheld.
inline constexpr Campo SB_ADDIZIONALE_REGIONALE_TRATTENUTA{"SB_ADDIZIONALE_REGIONALE_TRATTENUTA",
                                                           202, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_ADDIZIONALE_REGIONALE_DOVUTA{"SB_ADDIZIONALE_REGIONALE_DOVUTA", 209, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo SB_ADDIZIONALE_COMUNALE_DOVUTA{"SB_ADDIZIONALE_COMUNALE_DOVUTA", 398, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SB_ADDIZIONALE_COMUNALE_TRATTENUTA{"SB_ADDIZIONALE_COMUNALE_TRATTENUTA", 405,
                                                          7, TipoCampo::Decimale, 5};
// 'S' once a later payslip of the month has taken this payslip's taxable into its tax.
inline constexpr Campo SB_PRESA_IN_BUSTA_SUCCESSIVA{"SB_PRESA_IN_BUSTA_SUCCESSIVA", 164, 1,
                                                    TipoCampo::Testo, 0};
// The regional and municipal surtaxes withheld by other employers, taken from the numeric sheet
// when the adjustment is recalculated.
inline constexpr Campo SB_ADDIZIONALE_REGIONALE_ALTRI{"SB_ADDIZIONALE_REGIONALE_ALTRI", 1875, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SB_ADDIZIONALE_COMUNALE_ALTRI{"SB_ADDIZIONALE_COMUNALE_ALTRI", 1882, 7,
                                                     TipoCampo::Decimale, 5};
// The income option of the deductions ('N' none, 'F' the master's fixed amount, other projected).
inline constexpr Campo SB_OPZIONE_REDDITO{"SB_OPZIONE_REDDITO", 221, 1, TipoCampo::Testo, 0};

// '1' once the payslip was saved.
inline constexpr Campo SB_REGISTRATA{"SB_REGISTRATA", 1567, 1, TipoCampo::Testo, 0};
// 'S' when the payslip's collaborator has status '5' (ceased), else 'N', set by the save.
inline constexpr Campo SB_COLLABORATORE_CESSATO{"SB_COLLABORATORE_CESSATO", 1921, 1,
                                                TipoCampo::Testo, 0};
// The byte a stored payslip keeps across its recalculations.
inline constexpr Campo SB_CAMPO_ARCHIVIATO_222{"SB_CAMPO_ARCHIVIATO_222", 222, 1, TipoCampo::Testo,
                                               0};
// 'S' (as the 'S' at +2000): the opening hands the host the payslip's tax-assistance totals.
inline constexpr Campo SB_TOTALI_ASSISTENZA_223{"SB_TOTALI_ASSISTENZA_223", 223, 1,
                                                TipoCampo::Testo, 0};

// 'S': the save shows no reminders for the payslip.
inline constexpr Campo SB_SENZA_AVVISI{"SB_SENZA_AVVISI", 2000, 1, TipoCampo::Testo, 0};

// The fields a payslip of a contract takes from it when the contract is loaded: a mark (the
// contract's at 76), two codes (at 64 and 223), an amount (at 47), the contract's start and end
// and its three-character code at 66.
inline constexpr Campo SB_CARATTERE_12{"SB_CARATTERE_12", 12, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_CODICE_69{"SB_CODICE_69", 69, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_CODICE_110{"SB_CODICE_110", 110, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_IMPORTO_307{"SB_IMPORTO_307", 307, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_INIZIO_CONTRATTO{"SB_INIZIO_CONTRATTO", 1449, 4, TipoCampo::Data, 0};
inline constexpr Campo SB_FINE_CONTRATTO{"SB_FINE_CONTRATTO", 1453, 4, TipoCampo::Data, 0};
inline constexpr Campo SB_CARATTERI_1677{"SB_CARATTERI_1677", 1677, 3, TipoCampo::Testo, 0};
// The totals the pay items bring, cleared at the start of their valuation: the exempt income
// (at 880), the taxable income of the items without contributions (426), two amounts only
// cleared (866, 999), the contributions on the contribution quotas (92), the items exempt up to
// a limit per unit (1006) and the net, taxable and limit figures of the contribution quotas
// (1013, 1027 is SB_IMPORTO_AGGIUNTO_IMPONIBILE, 1020), "Imponibile IRPEF per Ass.6 su Causale"
// (1258), the exempt parts within the fiscal and contribution limits (335, 342), the exempt part
// of the contribution percentage (754), seven amounts after the end-of-mandate indemnity total
// (600 to 642), the withholding rate of a severance item (1504) and the year of separately taxed
// items (226).
inline constexpr Campo SB_REDDITO_ESENTE{"SB_REDDITO_ESENTE", 880, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_IMPONIBILE_SENZA_CONTRIBUTI{"SB_IMPONIBILE_SENZA_CONTRIBUTI", 426, 7,
                                                      TipoCampo::Decimale, 5};
// The separately taxed income's average taxable (half the incomes of the two years before) and
// the collaborator's contributions on it, which come back into the ordinary taxable.
inline constexpr Campo SB_REDDITO_MEDIO_TASSAZIONE_SEPARATA{"SB_REDDITO_MEDIO_TASSAZIONE_SEPARATA",
                                                            866, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_CONTRIBUTI_TASSAZIONE_SEPARATA{"SB_CONTRIBUTI_TASSAZIONE_SEPARATA", 999,
                                                         7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_CONTRIBUTI_QUOTE_CAUSALI{"SB_CONTRIBUTI_QUOTE_CAUSALI", 92, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SB_ESENTE_PER_UNITA{"SB_ESENTE_PER_UNITA", 1006, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_NETTO_QUOTE_CAUSALI{"SB_NETTO_QUOTE_CAUSALI", 1013, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo SB_LIMITE_QUOTE_CAUSALI{"SB_LIMITE_QUOTE_CAUSALI", 1020, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo SB_IMPONIBILE_ASSOGG6{"SB_IMPONIBILE_ASSOGG6", 1258, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo SB_ESENTE_LIMITE_FISCALE{"SB_ESENTE_LIMITE_FISCALE", 335, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo SB_ESENTE_LIMITE_PREVIDENZIALE{"SB_ESENTE_LIMITE_PREVIDENZIALE", 342, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SB_ESENTE_PERCENTUALE_PREVIDENZIALE{"SB_ESENTE_PERCENTUALE_PREVIDENZIALE",
                                                           754, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_IMPORTI_600{"SB_IMPORTI_600", 600, 7, TipoCampo::Decimale, 5, "", 7, 7};
inline constexpr Campo SB_ALIQUOTA_RITENUTA_CAUSALE{"SB_ALIQUOTA_RITENUTA_CAUSALE", 1504, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo SB_ANNO_TASSAZIONE_SEPARATA{"SB_ANNO_TASSAZIONE_SEPARATA", 226, 2,
                                                   TipoCampo::Intero, 0};
// The user's answer to the municipal surtax's questions ('S' yes, 'N' no, blank not asked yet),
// blanked by the operation before a calculation.
inline constexpr Campo SB_RISPOSTA_ADDIZIONALE_COMUNALE{"SB_RISPOSTA_ADDIZIONALE_COMUNALE", 2047, 1,
                                                        TipoCampo::Testo, 0};
// The regional surtax balance this payslip withholds.
inline constexpr Campo SB_SALDO_REGIONALE_TRATTENUTO{"SB_SALDO_REGIONALE_TRATTENUTO", 176, 7,
                                                     TipoCampo::Decimale, 5};
// 'S': the surtax balances are withheld in this payslip, 'N' not.
inline constexpr Campo SB_SALDI_TRATTENUTI{"SB_SALDI_TRATTENUTI", 220, 1, TipoCampo::Testo, 0};
// The adjustment balance: positive to give back, negative to withhold.
inline constexpr Campo SB_SALDO_CONGUAGLIO{"SB_SALDO_CONGUAGLIO", 1125, 7, TipoCampo::Decimale, 5};
// The refund carried to the following payslips.
inline constexpr Campo SB_RIMBORSO_RIPORTATO{"SB_RIMBORSO_RIPORTATO", 1132, 7, TipoCampo::Decimale,
                                             5};
// The tax due for the year as the payslip shows it.
inline constexpr Campo SB_IRPEF_DOVUTA{"SB_IRPEF_DOVUTA", 1473, 7, TipoCampo::Decimale, 5};
// The refund paid in the net pay.
inline constexpr Campo SB_RIMBORSO_NETTO{"SB_RIMBORSO_NETTO", 1532, 7, TipoCampo::Decimale, 5};
// The part of the balance not yet settled.
inline constexpr Campo SB_SALDO_NON_REGOLATO{"SB_SALDO_NON_REGOLATO", 1560, 7, TipoCampo::Decimale,
                                             5};
// The municipal advance withheld.
inline constexpr Campo SB_ACCONTO_COMUNALE_TRATTENUTO{"SB_ACCONTO_COMUNALE_TRATTENUTO", 1727, 7,
                                                      TipoCampo::Decimale, 5};
// The refund kept for the following payslips.
inline constexpr Campo SB_RIMBORSO_SUCCESSIVE{"SB_RIMBORSO_SUCCESSIVE", 1861, 7,
                                              TipoCampo::Decimale, 5};
// The municipal surtax balance this payslip withholds.
inline constexpr Campo SB_SALDO_COMUNALE_TRATTENUTO{"SB_SALDO_COMUNALE_TRATTENUTO", 2001, 7,
                                                    TipoCampo::Decimale, 5};
// The No Tax Area proration choice of the adjustments of 2003 to 2006 ('S', 'N').
inline constexpr Campo SB_RIPROPORZIONE_NO_TAX_AREA{"SB_RIPROPORZIONE_NO_TAX_AREA", 171, 1,
                                                    TipoCampo::Testo, 0};
// The No Tax Area window of the years up to 2006: the base part and the part for the kind of
// income of the deduction the window worked out, which its confirmation makes the payslip's. They
// lie in free bytes at the end of the stored record (the window's percentage and deduction are in
// the slot's work fields), so a payslip saved after the window keeps the last figures it showed.
inline constexpr Campo SB_NO_TAX_AREA_QUOTA_BASE_FINESTRA{"SB_NO_TAX_AREA_QUOTA_BASE_FINESTRA",
                                                          2033, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_NO_TAX_AREA_QUOTA_REDDITO_FINESTRA{
    "SB_NO_TAX_AREA_QUOTA_REDDITO_FINESTRA", 2040, 7, TipoCampo::Decimale, 5};

// The sportsmen's exempt allowance, the other income and its withholdings that the adjustment
// took off.
inline constexpr Campo SB_ESENTE_SPORTIVI{"SB_ESENTE_SPORTIVI", 1930, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_REDDITI_DIVERSI{"SB_REDDITI_DIVERSI", 1937, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_RITENUTE_REDDITI_DIVERSI{"SB_RITENUTE_REDDITI_DIVERSI", 1944, 7,
                                                   TipoCampo::Decimale, 5};

// Two adjustment results of the payslip, cleared with the adjustment.
inline constexpr Campo SB_RISULTATO_CONGUAGLIO_377{"SB_RISULTATO_CONGUAGLIO_377", 377, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_RISULTATO_CONGUAGLIO_391{"SB_RISULTATO_CONGUAGLIO_391", 391, 7, TipoCampo::Decimale, 5};
// The contribution due on the adjustment result at 377 at the year table's first rate, worked
// out when the host's field is left, and the amount it is set against (the difference goes to
// 391).
inline constexpr Campo SB_CONTRIBUTO_SU_RISULTATO_377{"SB_CONTRIBUTO_SU_RISULTATO_377", 1979, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SB_CONTRIBUTO_SU_RISULTATO_377_PRECEDENTE{
    "SB_CONTRIBUTO_SU_RISULTATO_377_PRECEDENTE", 1986, 7, TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {SB_TIPO,
                                  SB_RISPOSTA_ADDIZIONALE_COMUNALE,
                                  SB_REDDITO_ESENTE,
                                  SB_IMPONIBILE_SENZA_CONTRIBUTI,
                                  SB_REDDITO_MEDIO_TASSAZIONE_SEPARATA,
                                  SB_CONTRIBUTI_TASSAZIONE_SEPARATA,
                                  SB_CONTRIBUTI_QUOTE_CAUSALI,
                                  SB_ESENTE_PER_UNITA,
                                  SB_NETTO_QUOTE_CAUSALI,
                                  SB_LIMITE_QUOTE_CAUSALI,
                                  SB_IMPONIBILE_ASSOGG6,
                                  SB_ESENTE_LIMITE_FISCALE,
                                  SB_ESENTE_LIMITE_PREVIDENZIALE,
                                  SB_ESENTE_PERCENTUALE_PREVIDENZIALE,
                                  SB_IMPORTI_600,
                                  SB_ALIQUOTA_RITENUTA_CAUSALE,
                                  SB_ANNO_TASSAZIONE_SEPARATA,
                                  SB_CARATTERE_12,
                                  SB_CODICE_69,
                                  SB_CODICE_110,
                                  SB_IMPORTO_307,
                                  SB_INIZIO_CONTRATTO,
                                  SB_FINE_CONTRATTO,
                                  SB_CARATTERI_1677,
                                  SB_ADDIZIONALE_REGIONALE_DOVUTA,
                                  SB_ADDIZIONALE_REGIONALE_TRATTENUTA,
                                  SB_ADDIZIONALE_COMUNALE_TRATTENUTA,
                                  SB_ADDIZIONALE_COMUNALE_DOVUTA,
                                  SB_OPZIONE_REDDITO,
                                  SB_SALDO_ADDIZIONALE_REGIONALE,
                                  SB_SALDO_ADDIZIONALE_COMUNALE,
                                  SB_ALIQUOTA_META_COLLABORATORE,
                                  SB_TOTALE_INDENNITA_FINE_MANDATO,
                                  SB_CODICE_INAIL,
                                  SB_ALIQUOTA_INAIL_CONTRATTO,
                                  SB_ALIQUOTA_INAIL_COLLABORATORE,
                                  SB_PREVIDENZE_PRECEDENTI,
                                  SB_CODICE_168,
                                  SB_CODICE_172,
                                  SB_CODICE_1481,
                                  SB_RIPROPORZIONE_NO_TAX_AREA,

                                  SB_ANNO,
                                  SB_COLLABORATORE,
                                  SB_MESE,
                                  SB_GENERE,
                                  SB_NUMERO,
                                  SB_NUMERO_CONTRATTO,
                                  SB_108,
                                  SB_MESI_EROGAZIONE,
                                  SB_TASSAZIONE_SEPARATA,
                                  SB_TIPO_TASSAZIONE_SEPARATA,
                                  SB_DATI_HOST_TASSAZIONE_SEPARATA,
                                  SB_SECONDA_IMPOSTA_TASSAZIONE_SEPARATA,
                                  SB_MARCA_NO_TAX_AREA,
                                  SB_MARCA_NO_TAX_FAMILY,
                                  SB_ALIQUOTA_INAIL,
                                  SB_PERCENTUALE_INAIL_MESE,
                                  SB_IMPONIBILE_INAIL_MESE,
                                  SB_MESI_INAIL,
                                  SB_TOTALE_MESI_INAIL,
                                  SB_TOTALE_INAIL_MESE,
                                  SB_TOTALE_INAIL_MESE_LIMITATO,
                                  SB_QUOTA_INAIL_GENNAIO_AGOSTO,
                                  SB_QUOTA_INAIL_SETTEMBRE,
                                  SB_QUOTA_INAIL_OTTOBRE,
                                  SB_QUOTA_INAIL_NOVEMBRE,
                                  SB_QUOTA_INAIL_DICEMBRE,
                                  SB_BASE_PREMIO_INAIL,
                                  SB_PREMIO_INAIL,
                                  SB_CAUSALI_INAIL_ULTIMO_MESE,
                                  SB_CODICE_CONTRIBUTO,
                                  SB_GIORNI,
                                  SB_ANNO_CONTRATTO,
                                  SB_GIORNI_CONTRIBUTIVI,
                                  SB_NUMERO_POSIZIONE,
                                  SB_IMPORTO_B,
                                  SB_IMPORTO_A,
                                  SB_IMPORTO_517,
                                  SB_IMPONIBILE,
                                  SB_IMPONIBILE_INPS,
                                  SB_ALIQUOTA,
                                  SB_IMPONIBILE_SECONDO,
                                  SB_SECONDA_BASE_CONTRIBUTIVA,
                                  SB_CODICE_ELABORAZIONE,
                                  SB_DATA_PAGAMENTO,
                                  SB_DATA_INIZIO,
                                  SB_DATA_FINE,
                                  SB_ALIQUOTA_SECONDO_RECORD,
                                  SB_DATA_CESSAZIONE,
                                  SB_FINE_COLLABORAZIONE,
                                  SB_DATA_RETRIBUZIONE,
                                  SB_CODICE_RIFERIMENTO_1,
                                  SB_CODICE_RIFERIMENTO_2,
                                  SB_GIORNI_DETRAZIONE,
                                  SB_RITENUTE_INAIL,
                                  SB_RICALCOLABILE,
                                  SB_FLAG_HOST,
                                  SB_CONGUAGLIO,
                                  SB_SENZA_QUOTA_COLLABORATORE,
                                  SB_AGGIORNATA,
                                  SB_GESTIONE_SEPARATA,
                                  SB_CONTRIBUTI_AZIENDA,
                                  SB_GIORNI_DETRAZIONE_ANNO,
                                  SB_ANNO_DETRAZIONI,
                                  SB_STATO_PAGAMENTO,
                                  SB_CONGUAGLIO_RICHIESTO,
                                  SB_DETRAZIONI_ANAGRAFICA,
                                  SB_RICARICA_CONGUAGLIO,
                                  SB_NETTO_DA_CAUSALI,
                                  SB_STORICIZZATA,
                                  SB_TIPO_COLLABORATORE,
                                  SB_PRESENZA_219,
                                  SB_DETRAZIONE_LAVORO_SPETTANTE,
                                  SB_NO_TAX_AREA_PERCENTUALE,
                                  SB_NO_TAX_AREA_DEDUZIONE,
                                  SB_NO_TAX_AREA_QUOTA_BASE,
                                  SB_NO_TAX_AREA_QUOTA_REDDITO,
                                  SB_NO_TAX_AREA_BASE_PER_GIORNI,
                                  SB_BASE_FASCIA,
                                  SB_NETTO_EURO,
                                  SB_IMPORTI_COMPENSO,
                                  SB_CONTRIBUTO_AGGIUNTIVO_AZIENDA,
                                  SB_CONTRIBUTO_AGGIUNTIVO_COLLABORATORE,
                                  SB_MARGINE_FASCIA,
                                  SB_DETRAZIONE_CONIUGE,
                                  SB_DETRAZIONE_FIGLI,
                                  SB_DETRAZIONE_ALTRI_FAMILIARI,
                                  SB_ARROTONDAMENTO_OPPOSTO,
                                  SB_TOTALE_LORDO,
                                  SB_ALIQUOTA_COLLABORATORE_FASCIA,
                                  SB_IMPONIBILE_ARROTONDATO,
                                  SB_IMPONIBILE_NON_ARROTONDATO,
                                  SB_IMPONIBILE_INAIL,
                                  SB_RITENUTE_INPS,
                                  SB_ALIQUOTA_COLLABORATORE,
                                  SB_ALIQUOTA_TOTALE,
                                  SB_PERCENTUALE_FASCIA_1,
                                  SB_RIDUZIONE_USATA,
                                  SB_CREDITO_USATO,
                                  SB_PERCENTUALE_FASCIA_2,
                                  SB_IMPONIBILE_MESE,
                                  SB_IMPONIBILE_ALTRI_RAPPORTI,
                                  SB_IMPONIBILE_FISCALE,
                                  SB_IRPEF_LORDA,
                                  SB_IRPEF_NETTA,
                                  SB_REDDITO_TASSAZIONE_SEPARATA,
                                  SB_NETTO,
                                  SB_DIFFERENZA_ARROTONDAMENTO,
                                  SB_RIPORTO_PRECEDENTE,
                                  SB_IMPOSTA_TASSAZIONE_SEPARATA,
                                  SB_IMPORTO_AGGIUNTO_IMPONIBILE,
                                  SB_RIDUZIONE,
                                  SB_RIDUZIONE_DA_TABELLA,
                                  SB_BASE_CAUSALI,
                                  SB_DA_RIPORTARE,
                                  SB_RECUPERATO,
                                  SB_TOTALE_DETRAZIONI_CREDITI,
                                  SB_CREDITO_RESIDUO,
                                  SB_IMPONIBILE_PREV_ASSOGG5,
                                  SB_CONTRIBUTO_AGGIUNTO_FASCIA,
                                  SB_IMPOSTA_ALIQUOTA_PROPRIA,
                                  SB_DETRAZIONE_FIGLIO_SOSTITUZIONE,
                                  SB_DETRAZIONE_MINIMA,
                                  SB_CODICE_TRIBUTO,
                                  SB_REDDITO_ADDIZIONALI,
                                  SB_FAMILIARI_580,
                                  SB_NUMERO_FIGLI,
                                  SB_FAMILIARI_584,
                                  SB_DETRAZIONE_LAVORO,
                                  SB_REDDITO_DETRAZIONI_2,
                                  SB_RECUPERO_ALIQUOTA_2017,
                                  SB_SENZA_DOMANDA_MASSIMALE,
                                  SB_REDDITO_DETRAZIONI,
                                  SB_DETRAZIONE_GENNAIO,
                                  SB_DETRAZIONE_FEBBRAIO,
                                  SB_DETRAZIONE_MARZO,
                                  SB_DETRAZIONE_APRILE,
                                  SB_DETRAZIONE_MAGGIO,
                                  SB_DETRAZIONE_GIUGNO,
                                  SB_DETRAZIONE_LUGLIO,
                                  SB_DETRAZIONE_AGOSTO,
                                  SB_DETRAZIONE_SETTEMBRE,
                                  SB_DETRAZIONE_OTTOBRE,
                                  SB_DETRAZIONE_NOVEMBRE,
                                  SB_DETRAZIONE_DICEMBRE,
                                  SB_REGISTRATA,
                                  SB_COLLABORATORE_CESSATO,
                                  SB_MARCA_ULTERIORE_DETRAZIONE,
                                  SB_CAMPO_ARCHIVIATO_222,
                                  SB_TOTALI_ASSISTENZA_223,
                                  SB_SENZA_AVVISI,
                                  SB_SALDO_REGIONALE_TRATTENUTO,
                                  SB_SALDI_TRATTENUTI,
                                  SB_SALDO_CONGUAGLIO,
                                  SB_RIMBORSO_RIPORTATO,
                                  SB_IRPEF_DOVUTA,
                                  SB_RIMBORSO_NETTO,
                                  SB_SALDO_NON_REGOLATO,
                                  SB_ACCONTO_COMUNALE_TRATTENUTO,
                                  SB_RIMBORSO_SUCCESSIVE,
                                  SB_PRESA_IN_BUSTA_SUCCESSIVA,
                                  SB_ADDIZIONALE_REGIONALE_ALTRI,
                                  SB_ADDIZIONALE_COMUNALE_ALTRI,
                                  SB_SALDO_COMUNALE_TRATTENUTO,
                                  SB_ESENTE_SPORTIVI,
                                  SB_REDDITI_DIVERSI,
                                  SB_RITENUTE_REDDITI_DIVERSI,
                                  SB_RISULTATO_CONGUAGLIO_377,
                                  SB_RISULTATO_CONGUAGLIO_391,
                                  SB_CONTRIBUTO_SU_RISULTATO_377,
                                  SB_CONTRIBUTO_SU_RISULTATO_377_PRECEDENTE,
                                  SB_NO_TAX_AREA_QUOTA_BASE_FINESTRA,
                                  SB_NO_TAX_AREA_QUOTA_REDDITO_FINESTRA};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr const Campo* mesiDetrazione[] = {
    &SB_DETRAZIONE_GENNAIO, &SB_DETRAZIONE_FEBBRAIO, &SB_DETRAZIONE_MARZO,
    &SB_DETRAZIONE_APRILE,  &SB_DETRAZIONE_MAGGIO,   &SB_DETRAZIONE_GIUGNO,
    &SB_DETRAZIONE_LUGLIO,  &SB_DETRAZIONE_AGOSTO,   &SB_DETRAZIONE_SETTEMBRE,
    &SB_DETRAZIONE_OTTOBRE, &SB_DETRAZIONE_NOVEMBRE, &SB_DETRAZIONE_DICEMBRE};

inline constexpr Tracciato tracciato{"sub_buste", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_buste
