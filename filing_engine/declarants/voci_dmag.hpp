#pragma once
// Tests and sums over a payslip's pay items for the agricultural (former DMAG) elements: items
// recognised by their personalisation in "/usr/pag/base/causa", notice and additional-pay items,
// INFAMT/INAOMT and CONOR items, and the dated rules of the 2021-2023 hiring incentives. Nothing
// here writes. Totals are 7-byte decimals the sums add to; a null total is not touched.

#include <cstdint>

namespace kal::filing {

// Sums of the amounts of the payslip's items of one personalisation: 1 when an item matched.
int fnTotaleVociDeinta(const char* busta, char* totale);
int fnTotaleVociIndenn(const char* busta, char* totale);
int fnTotaleVociInden2(const char* busta, char* totale);
// "GARGIO" items; `codice` (2 characters, may be null) gets "A7" (sub-code "DD16"), "A8"
// ("DDSB") or "A3", the last matching item deciding.
int sbTotaleGaranziaGiornaliera(const char* busta, char* totale, char* codice);
// "CORRIN" items by sub-code "ASPI" and "LICE".
int sbTotaliCausaliAspiLice(const char* busta, char* totaleAspi, char* totaleLice);

// Adds the amounts of the items 10465, 10466 and 10467 of the pay-item record to the three totals.
void sbTotaliVoci10465(const char* causali, char* totale1, char* totale2, char* totale3);

// A test of a personalisation (six characters): non-zero when it holds.
using TestPersonalizzazione = int (*)(const char* personalizzazione);
// The first non-zero answer of `test` over the personalisations of the record's items; 0 when
// none or no test.
int fnCercaPersonalizzazioneBusta(const char* causali, TestPersonalizzazione test);
int fnIsPersonalizzazioneCigFondo(const char* personalizzazione);
int fnIsPersonalizzazioneCgdfi(const char* personalizzazione);

// 1 when the payslip produces no agricultural element.
int fnBustaSenzaVociDmag(const char* busta);

// 0 none, 1 additional pay or notice of a base payslip, 2 notice of a base payslip of sub-kind
// 'N', 3 notice of a termination payslip.
int fnClasseVocePreavvisoMensilita(char genere, char sottogenere, const char* personalizzazione);
// Adds the amounts of the payslip's notice and additional-pay items.
void sbTotalePreavvisoMensilita(const char* busta, char* totale);
// 1 when the employee has a termination payslip in month `mese` of the run's year, whose notice
// and additional-pay amounts are then added to `totale`.
int fnTotalePreavvisoBustaCessazione(char* parametri, const char* dipendente, const char* posizione,
                                     const char* azienda, int mese, char* totale);
// 1 when the month carries a termination with notice or additional-pay items; `totale` is set to
// the payslip's notice and additional-pay amounts.
int fnIsCessazioneConPreavviso(char* parametri, const char* dipendente, const char* posizione,
                               const char* azienda, int mese, int flag1, int flag2, char* totale,
                               const char* busta);

// INFAMT and INAOMT items: the bits 1, 2 and 4 of the totals that received amounts.
int fnVociInfamtInaomt(const char* parametri, const char* azienda, const char* busta,
                       const char* dipendente, char* importo1, char* giorni1, char* importo2,
                       char* giorni2);
// 2 when the payslip is linked to a kind 'N' payslip marked '2', else 1.
int fnTipoBustaCollegata(const char* azienda, const char* busta);

// "CONOR" items of the sub-code `codice` (4 characters): 1 when one exists. `date` (may be null)
// receives the first start date at 7 and the latest end date at 11 for the leave codes.
int fnVociConorCodice(const char* busta, const char* causali, const char* codice,
                      char* totaleImporto, char* totaleGiorni, char* date);

// The first parental-leave "CONOR" item (codes 10542 to 10546) of a payslip whose new-adjustment
// and S data can be read: its amount added to `totale` (7-byte decimal), its start and end dates
// into `dal` and `al`, its quantity into `quantita` (7-byte decimal) and into `codice` (two
// characters) "A2" when the child's birth date that the busres30 code gives precedes the item's
// start, else "A1". 1 when such an item exists, else 0.
int fnVoceConorCongedo(const char* azienda, const char* busta, const char* causali, char* totale,
                       int32_t* dal, int32_t* al, char* quantita, char* codice);

// The hours of the employee's attendance on day `giorno` (day number, the current company's
// "pres") that an event of a "CONOR" item of the sub-code `codice` carries: 1 when a slot matched,
// its hours added to `totaleOre`. Only with `flag` 0 and `maschera` 512, 1024 or 131072.
int fnOreConorPresenze(int dipendente, int giorno, int flag, int maschera, const char* codice,
                       char* totaleOre);

// The attendance days of the payslip's period (the month before when the company record has "S"
// at 424 and 569) that an agricultural event marks: for an OTI worker (`manodopera` '2') an event
// of a CIG item of code 52, for an OTD worker an event of an "OTDGOR" item on a day with hours.
// The 7-byte outputs are set afresh: the pay (the hours by the hourly rate or the days by the daily
// rate, by the employee's pay kind), the days, their hours and the events' hours. Nothing is
// found when the attendance sheets cannot be opened.
void sbGiorniPresenzeOtdgorCig(const char* busta, const char* azienda, const char* dipendente,
                               char* paga, char* giorni, char* ore, char* oreEventi,
                               char manodopera);

// 1 when the employee's F data (dipf) hold a period that starts in a year after 2021 (249) and
// ends (253) not before month `mese` of `anno`; else 0, also when they cannot be read.
int fnIsPeriodoDatiSupplementariF(const char* dipendente, int anno, int mese);

// The authorised CIG events of the employee in the payslip's month ("/usr/pag/<company>/evcigdip"
// and the events of "evcig"): their dates clamped to the payslip's period go to `dal` and `al`
// (stored day numbers, those of the last event read), and `giorni` gets the days of those periods
// the attendance sheets mark as not worked ("N" at 87; for an event kept by the day, also with
// its hours of the day). 1 when an event was read, else 0.
int fnGiorniEventiCigDipendente(const char* azienda, const char* busta, int32_t* dal, int32_t* al,
                                int* giorni);

// Dated exemption tests on the payslip's hiring date (1540) and the run period.
int fnIsEsonero29_30(const char* parametri, const char* busta, int tipoEsonero);
int fnIsEsonero31_32(const char* parametri, const char* busta, int tipoEsonero);
int fnIsEsonero38_39(const char* parametri, const char* busta, int tipoEsonero);
int fnIsEsonero40_41(const char* parametri, const char* busta, int tipoEsonero);
int fnIsEsonero42_43(const char* parametri, const char* busta, int tipoEsonero);

// 1 when the supplementary record's guarantee flag (421) is 'S'.
int fnIsGaranziaSupplementare(const char* busta, const char* supplementari);

// The 2022/2023 incentive due over its window, capped at the supplementary amount (1361),
// into `totale`.
void sbRateoIncentivo2022_2023(const char* parametri, const char* dipendente,
                               const char* supplementari, const char* busta, char* totale,
                               int tipoEsonero);

}  // namespace kal::filing
