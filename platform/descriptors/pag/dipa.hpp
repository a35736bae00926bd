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
// 'S': the exemption takes no solidarity-fund rate off the payslips of kinds C, I and L.
inline constexpr Campo DA_SENZA_FONDO{"DA_SENZA_FONDO", 439, 1, TipoCampo::Testo, 0};
// Five relief keys with their end dates.
inline constexpr Campo DA_CHIAVI_SGRAVIO{"DA_CHIAVI_SGRAVIO", 442, 2,
                                         TipoCampo::Intero, 0, "", 5, 2};
inline constexpr Campo DA_FINE_SGRAVIO{"DA_FINE_SGRAVIO", 452, 4, TipoCampo::Data, 0, "", 5, 4};
inline constexpr Campo DA_FINE_ESONERO{"DA_FINE_ESONERO", 473, 4, TipoCampo::Data, 0};
inline constexpr Campo DA_FINE_SECONDA_PARTE{"DA_FINE_SECONDA_PARTE", 477, 4, TipoCampo::Data, 0};
// End of the third part of the exemption.
inline constexpr Campo DA_FINE_TERZA_PARTE{"DA_FINE_TERZA_PARTE", 481, 4, TipoCampo::Data, 0};
inline constexpr Campo DA_DATA_ASSUNZIONE{"DA_DATA_ASSUNZIONE", 485, 4, TipoCampo::Data, 0};
// 'S': the part-time schedule changed; the month and year (2-byte integers) it changed from.
inline constexpr Campo DA_VARIAZIONE_PART_TIME{"DA_VARIAZIONE_PART_TIME", 755, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_MESE_VARIAZIONE{"DA_MESE_VARIAZIONE", 756, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_ANNO_VARIAZIONE{"DA_ANNO_VARIAZIONE", 758, 2, TipoCampo::Intero, 0};
// Text of the bonus, carried to the declaration.
inline constexpr Campo DA_TESTO_BONUS{"DA_TESTO_BONUS", 778, 15, TipoCampo::Testo, 0};
// Deductions added to items R666 (whole, or split over six amounts) and R667.
inline constexpr Campo DA_DETRAZIONE_R666{"DA_DETRAZIONE_R666", 1208, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_DETRAZIONE_R667{"DA_DETRAZIONE_R667", 1222, 7, TipoCampo::Decimale, 5};
// The percentage of the contribution reduction (with DA_RIDUZIONE_CONTRIBUTI).
inline constexpr Campo DA_PERCENTUALE_RIDUZIONE{"DA_PERCENTUALE_RIDUZIONE", 1312, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo DA_TIPO_ESONERO{"DA_TIPO_ESONERO", 1359, 2, TipoCampo::Intero, 0};
// Annual amount of the exemption, also the cap of the arrears.
inline constexpr Campo DA_IMPORTO_ANNUO{"DA_IMPORTO_ANNUO", 1361, 7, TipoCampo::Decimale, 5};
// The hiring incentive: its total amount and the number of months it is spread over.
inline constexpr Campo DA_IMPORTO_INCENTIVO{"DA_IMPORTO_INCENTIVO", 1361, 7, TipoCampo::Decimale, 5, "DA_IMPORTO_ANNUO"};
inline constexpr Campo DA_MESI_INCENTIVO{"DA_MESI_INCENTIVO", 1368, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_CODICE_ESONERO{"DA_CODICE_ESONERO", 1370, 4, TipoCampo::Testo, 0};
// 'S': the kind-3 exemption also applies in October and December 2017.
inline constexpr Campo DA_ESONERO_TIPO_3{"DA_ESONERO_TIPO_3", 1376, 1, TipoCampo::Testo, 0};
// 'S': kind 3 exemptions also claim April to June 2017.
inline constexpr Campo DA_RECUPERO_2017{"DA_RECUPERO_2017", 1376, 1, TipoCampo::Testo, 0, "DA_ESONERO_TIPO_3"};
// 'S': the exemption applies its reduced percentage.
inline constexpr Campo DA_PERCENTUALE_RIDOTTA{"DA_PERCENTUALE_RIDOTTA", 1377, 1, TipoCampo::Testo,
                                              0};
// 'S': the hiring exemption of types 1 to 31 applies with option 1, resp. option 2.
inline constexpr Campo DA_OPZIONE_ESONERO_1{"DA_OPZIONE_ESONERO_1", 1378, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_OPZIONE_ESONERO_2{"DA_OPZIONE_ESONERO_2", 1379, 1, TipoCampo::Testo, 0};
// Annual amount of the second exemption.
inline constexpr Campo DA_SECONDO_IMPORTO_ANNUO{"DA_SECONDO_IMPORTO_ANNUO", 1461, 7,
                                                TipoCampo::Decimale, 5};
// The relief type of the L.602 relief (1 and 2 from September 2015, 3 and 4 from January 2017).
inline constexpr Campo DA_TIPO_SGRAVIO{"DA_TIPO_SGRAVIO", 1483, 2, TipoCampo::Intero, 0};
// Exemption code of the items of exemption kind 33.
inline constexpr Campo DA_SECONDO_CODICE_ESONERO{"DA_SECONDO_CODICE_ESONERO", 1526, 4,
                                                 TipoCampo::Testo, 0};
// 'S': the employer contributions are reduced by the percentage at 1312.
inline constexpr Campo DA_RIDUZIONE_CONTRIBUTI{"DA_RIDUZIONE_CONTRIBUTI", 1622, 1, TipoCampo::Testo,
                                               0};
// The R668 recovery plan: 'S' when active; its months from and to (month, year); the most that
// may be recovered; a fixed percentage of the taxable amount (0: worked out from the
// contributions); the months of the catch-up recovery, from and to.
inline constexpr Campo DA_PIANO_R668{"DA_PIANO_R668", 1732, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_R668_DA_MESE{"DA_R668_DA_MESE", 1733, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_DA_ANNO{"DA_R668_DA_ANNO", 1735, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_A_MESE{"DA_R668_A_MESE", 1737, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_A_ANNO{"DA_R668_A_ANNO", 1739, 2, TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_MASSIMO{"DA_R668_MASSIMO", 1741, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_R668_PERCENTUALE{"DA_R668_PERCENTUALE", 1748, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_R668_ARRETRATO_DA_MESE{"DA_R668_ARRETRATO_DA_MESE", 1755, 2,
                                                 TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_ARRETRATO_DA_ANNO{"DA_R668_ARRETRATO_DA_ANNO", 1757, 2,
                                                 TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_ARRETRATO_A_MESE{"DA_R668_ARRETRATO_A_MESE", 1759, 2,
                                                TipoCampo::Intero, 0};
inline constexpr Campo DA_R668_ARRETRATO_A_ANNO{"DA_R668_ARRETRATO_A_ANNO", 1761, 2,
                                                TipoCampo::Intero, 0};
// Monthly caps of exemption kinds 18 and 36.
inline constexpr Campo DA_LIMITE_MENSILE{"DA_LIMITE_MENSILE", 1806, 7, TipoCampo::Decimale, 5, "",
                                         2, 7};
// 'S': the conditioned exemption kinds 7, 9, 13 and 15 apply in May and June 2020.
inline constexpr Campo DA_CONDIZIONATO_2020{"DA_CONDIZIONATO_2020", 1820, 1, TipoCampo::Testo, 0};
inline constexpr Campo DA_ANNO{"DA_ANNO", 1821, 2, TipoCampo::Intero, 0};
// Exemption totals accrued at a previous employer: quotas, available, applied, recovered.
inline constexpr Campo DA_PRESI_IN_CARICO{"DA_PRESI_IN_CARICO", 1893, 7, TipoCampo::Decimale, 5, "",
                                          4, 7};
// Text of the employee's "FRBI" benefit items.
// The benefit text and the shared deductions are given over the same bytes: both stay out of the
// checked list (and of the empty record) until the record's use of them is settled.
inline constexpr Campo DA_TESTO_FRBI{"DA_TESTO_FRBI", 1964, 50, TipoCampo::Testo, 0};
// The benefit text and the shared deductions are given over the same bytes: both stay out of the
// checked list (and of the empty record) until the record's use of them is settled.
inline constexpr Campo DA_DETRAZIONI_RIPARTITE{"DA_DETRAZIONI_RIPARTITE", 1974, 7,
                                               TipoCampo::Decimale, 5, "", 6, 7};

inline constexpr Campo campi[] = {DA_TIPO,
                                  DA_NUMERO,
                                  DA_GARANZIA,
                                  DA_SENZA_FONDO,
                                  DA_CHIAVI_SGRAVIO,
                                  DA_FINE_SGRAVIO,
                                  DA_FINE_ESONERO,
                                  DA_FINE_SECONDA_PARTE,
                                  DA_FINE_TERZA_PARTE,
                                  DA_DATA_ASSUNZIONE,
                                  DA_VARIAZIONE_PART_TIME,
                                  DA_MESE_VARIAZIONE,
                                  DA_ANNO_VARIAZIONE,
                                  DA_TESTO_BONUS,
                                  DA_DETRAZIONE_R666,
                                  DA_DETRAZIONE_R667,
                                  DA_PERCENTUALE_RIDUZIONE,
                                  DA_TIPO_ESONERO,
                                  DA_IMPORTO_ANNUO,
                                  DA_IMPORTO_INCENTIVO,
                                  DA_MESI_INCENTIVO,
                                  DA_CODICE_ESONERO,
                                  DA_ESONERO_TIPO_3,
                                  DA_RECUPERO_2017,
                                  DA_PERCENTUALE_RIDOTTA,
                                  DA_OPZIONE_ESONERO_1,
                                  DA_OPZIONE_ESONERO_2,
                                  DA_SECONDO_IMPORTO_ANNUO,
                                  DA_TIPO_SGRAVIO,
                                  DA_SECONDO_CODICE_ESONERO,
                                  DA_RIDUZIONE_CONTRIBUTI,
                                  DA_PIANO_R668,
                                  DA_R668_DA_MESE,
                                  DA_R668_DA_ANNO,
                                  DA_R668_A_MESE,
                                  DA_R668_A_ANNO,
                                  DA_R668_MASSIMO,
                                  DA_R668_PERCENTUALE,
                                  DA_R668_ARRETRATO_DA_MESE,
                                  DA_R668_ARRETRATO_DA_ANNO,
                                  DA_R668_ARRETRATO_A_MESE,
                                  DA_R668_ARRETRATO_A_ANNO,
                                  DA_LIMITE_MENSILE,
                                  DA_CONDIZIONATO_2020,
                                  DA_ANNO,
                                  DA_PRESI_IN_CARICO};

inline constexpr ParteChiave chiave0[] = {parteTesto(1, 1), parteIntero(2), parteIntero(1821)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"dipa", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::dipa
