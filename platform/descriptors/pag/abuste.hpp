#pragma once
// abuste: the other data ('D') and the new-adjustment data ('E') of each payslip
// ('D' or 'E' and bytes 1 to 9 of the payslip key), 2048-byte records, in the company's payroll
// folder
// "/usr/pag/<company>/abuste". Key 0: the letter and the payslip key.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::abuste {

inline constexpr Campo AB_TIPO{"AB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo AB_ANNO{"AB_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo AB_DIPENDENTE{"AB_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo AB_MESE{"AB_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo AB_GENERE{"AB_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo AB_NUMERO{"AB_NUMERO", 8, 2, TipoCampo::Intero, 0};
// Kind D: the year's working hours.
inline constexpr Campo AB_ORE_ANNO{"AB_ORE_ANNO", 10, 7, TipoCampo::Decimale, 5};
// Other data ('D'): the bases of the twelve bodies of the payslip's sector.
// Other data ('D') only: its slots share bytes with fields of the new-adjustment data ('E'), so it
// stays out of the checked list (and of the empty record) until the two kinds have layouts of their own.
inline constexpr Campo AB_IMPONIBILI_ENTI{"AB_IMPONIBILI_ENTI", 66, 7,
                                          TipoCampo::Decimale, 5, "", 12, 7};
// New-adjustment data ('E'): number of the worker's detail entry of kind R (diptpdet), 0 for none.
inline constexpr Campo AB_NUMERO_DETTAGLIO{"AB_NUMERO_DETTAGLIO", 69, 2, TipoCampo::Intero, 0};
// New-adjustment data (E): the pay the relief is measured against.
inline constexpr Campo AB_BASE_RIDUZIONE{"AB_BASE_RIDUZIONE", 78, 7, TipoCampo::Decimale, 5};
// New-adjustment data ('E'): the part-time type ('O', 'V'; blank: the employee's). Out of the
// checked list: its byte lies in a base slot of the other data ('D'), which the empty record keeps zero.
inline constexpr Campo AB_TIPO_PART_TIME{"AB_TIPO_PART_TIME", 120, 1, TipoCampo::Testo, 0};
// New-adjustment data ('E'): two amounts (370, 272) with their contributions (185, 136).
inline constexpr Campo AB_NC_CONTRIBUTO_2{"AB_NC_CONTRIBUTO_2", 136, 7, TipoCampo::Decimale, 5};
// New-adjustment data ('E'): sector and band of the sector-identification table.
inline constexpr Campo AB_SETTORE{"AB_SETTORE", 166, 2, TipoCampo::Intero, 0};
// New-adjustment data ('E'): the two values the qualification work record takes over.
inline constexpr Campo AB_CONGUAGLIO_166{"AB_CONGUAGLIO_166", 166, 2, TipoCampo::Intero, 0, "AB_SETTORE"};
inline constexpr Campo AB_FASCIA{"AB_FASCIA", 168, 2, TipoCampo::Intero, 0};
inline constexpr Campo AB_CONGUAGLIO_168{"AB_CONGUAGLIO_168", 168, 2, TipoCampo::Intero, 0, "AB_FASCIA"};
// New-adjustment data ('E'): 'S' when the additional payslip was inserted after the base payslip.
inline constexpr Campo AB_NC_DOPO_BASE{"AB_NC_DOPO_BASE", 170, 1, TipoCampo::Testo, 0};
inline constexpr Campo AB_NC_CONTRIBUTO_1{"AB_NC_CONTRIBUTO_1", 185, 7, TipoCampo::Decimale, 5};
// Other data ('D'): the payslip's solidarity-fund code (0 = the company's own reading).
inline constexpr Campo AB_CODICE_FONDO{"AB_CODICE_FONDO", 215, 2, TipoCampo::Intero, 0};
// New-adjustment data ('E'): the worker's two-character contribution type.
inline constexpr Campo AB_TIPO_CONTRIBUZIONE{"AB_TIPO_CONTRIBUZIONE", 228, 2, TipoCampo::Testo, 0};
inline constexpr Campo AB_NC_IMPORTO_2{"AB_NC_IMPORTO_2", 272, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AB_NC_IMPORTO_1{"AB_NC_IMPORTO_1", 370, 7, TipoCampo::Decimale, 5};
// Other data ('D'): the L701 recovery amount of an entertainment or sports worker.
inline constexpr Campo AB_IMPORTO_RECUPERO_L701{"AB_IMPORTO_RECUPERO_L701", 481, 7, TipoCampo::Decimale, 5};
// Other data ('D'): the joint-company code of the payslip (0 = none).
inline constexpr Campo AB_AZIENDA_CONGIUNTA{"AB_AZIENDA_CONGIUNTA", 496, 2, TipoCampo::Intero, 0};
// Other data ('D'): the worker's category for the payslip (blank: the employee's).
inline constexpr Campo AB_CATEGORIA{"AB_CATEGORIA", 508, 2, TipoCampo::Testo, 0};
// Other data ('D'): the worker category used when the employee has none.
inline constexpr Campo AB_CATEGORIA_PREDEFINITA{"AB_CATEGORIA_PREDEFINITA", 508, 2,
                                                TipoCampo::Testo, 0, "AB_CATEGORIA"};
// Other data ('D'): the sports and entertainment bases: reduced, of code M950, of the category.
inline constexpr Campo AB_IMPONIBILE_RIDOTTO{"AB_IMPONIBILE_RIDOTTO", 1406, 7,
                                             TipoCampo::Decimale, 5};
inline constexpr Campo AB_IMPONIBILE_M950{"AB_IMPONIBILE_M950", 1413, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AB_IMPONIBILE_SPETTACOLO{"AB_IMPONIBILE_SPETTACOLO", 1420, 7,
                                                TipoCampo::Decimale, 5};
// Other data (D): further employee contributions.
inline constexpr Campo AB_CONTRIBUTI_LAVORATORE{"AB_CONTRIBUTI_LAVORATORE", 1427, 7,
                                                TipoCampo::Decimale, 5};
// New-adjustment data ('E'): the two monthly TFR shares (the exemption applied, two-part kinds).
inline constexpr Campo AB_QUOTA_TFR_1{"AB_QUOTA_TFR_1", 1490, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AB_QUOTA_TFR_2{"AB_QUOTA_TFR_2", 1497, 7, TipoCampo::Decimale, 5};
// Other data ('D'), treasury fund (kept across re-registration): a further fund amount.
inline constexpr Campo AB_FONDO_TESORERIA_ULTERIORE{"AB_FONDO_TESORERIA_ULTERIORE", 1602, 7,
                                                    TipoCampo::Decimale, 5};
// Other data ('D'): the amount paid to the treasury fund.
inline constexpr Campo AB_FONDO_TESORERIA_VERSATO{"AB_FONDO_TESORERIA_VERSATO", 1609, 7,
                                                  TipoCampo::Decimale, 5};
// New-adjustment data ('E'): the rate the relief is computed at and the worker's rate share.
inline constexpr Campo AB_NC_ALIQUOTA{"AB_NC_ALIQUOTA", 1626, 7, TipoCampo::Decimale, 5};
inline constexpr Campo AB_NC_ALIQUOTA_LAVORATORE{"AB_NC_ALIQUOTA_LAVORATORE", 1633, 7, TipoCampo::Decimale, 5};
// New-adjustment data ('E'): the rate the south relief applies to the holiday and leave items and
// to the balance of items 10527/10526. The other routines that build the same part read the rate
// at 1626; the south relief keeps its own reading, four bytes earlier, so the field overlays
// AB_NC_ALIQUOTA and stays out of campi[].
inline constexpr Campo AB_NC_ALIQUOTA_FERIE{"AB_NC_ALIQUOTA_FERIE", 1622, 7, TipoCampo::Decimale, 5,
                                            "AB_NC_ALIQUOTA"};
// New-adjustment data ('E'): the amount added to the holiday and leave part.
inline constexpr Campo AB_NC_1640{"AB_NC_1640", 1640, 7, TipoCampo::Decimale, 5};
// Other data ('D'): the treasury-fund arrears.
inline constexpr Campo AB_FONDO_TESORERIA_ARRETRATI{"AB_FONDO_TESORERIA_ARRETRATI", 1651, 7,
                                                    TipoCampo::Decimale, 5};
// Other data ('D'): the treasury-fund quotas of the months after the declaration month.
inline constexpr Campo AB_FONDO_TESORERIA_SUCCESSIVI{"AB_FONDO_TESORERIA_SUCCESSIVI", 1679, 7,
                                                     TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {AB_TIPO,
                                  AB_ANNO,
                                  AB_DIPENDENTE,
                                  AB_MESE,
                                  AB_GENERE,
                                  AB_NUMERO,
                                  AB_ORE_ANNO,
                                  AB_NUMERO_DETTAGLIO,
                                  AB_BASE_RIDUZIONE,
                                  AB_NC_CONTRIBUTO_2,
                                  AB_SETTORE,
                                  AB_CONGUAGLIO_166,
                                  AB_FASCIA,
                                  AB_CONGUAGLIO_168,
                                  AB_NC_DOPO_BASE,
                                  AB_NC_CONTRIBUTO_1,
                                  AB_CODICE_FONDO,
                                  AB_TIPO_CONTRIBUZIONE,
                                  AB_NC_IMPORTO_2,
                                  AB_NC_IMPORTO_1,
                                  AB_IMPORTO_RECUPERO_L701,
                                  AB_AZIENDA_CONGIUNTA,
                                  AB_CATEGORIA,
                                  AB_CATEGORIA_PREDEFINITA,
                                  AB_IMPONIBILE_RIDOTTO,
                                  AB_IMPONIBILE_M950,
                                  AB_IMPONIBILE_SPETTACOLO,
                                  AB_CONTRIBUTI_LAVORATORE,
                                  AB_QUOTA_TFR_1,
                                  AB_QUOTA_TFR_2,
                                  AB_FONDO_TESORERIA_ULTERIORE,
                                  AB_FONDO_TESORERIA_VERSATO,
                                  AB_NC_ALIQUOTA,
                                  AB_NC_ALIQUOTA_LAVORATORE,
                                  AB_NC_1640,
                                  AB_FONDO_TESORERIA_ARRETRATI,
                                  AB_FONDO_TESORERIA_SUCCESSIVI};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"abuste", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::abuste
