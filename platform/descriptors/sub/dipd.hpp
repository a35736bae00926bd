#pragma once
// sub_dipd: the collaborator's other data of a year, in the company's folder
// "/usr/sub/<company>/dipd" (2,048 bytes), keyed by the year at 0 and the collaborator at 2: the
// entertainment and sports fund's taxable carried there from earlier payrolls of the year, and the
// plans recovering the withholdings suspended earlier.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_dipd {

inline constexpr Campo SDD_ANNO{"SDD_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo SDD_COLLABORATORE{"SDD_COLLABORATORE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo SDD_IMPONIBILE_ENPALS{"SDD_IMPONIBILE_ENPALS", 569, 7, TipoCampo::Decimale,
                                             5};

// The plans that recover, in monthly instalments, the withholdings suspended earlier: the start
// year and month and the number of instalments of the IRPEF, regional, municipal and advance
// surtax withholdings (one plan for the four), of the INPS contributions and of the other
// withholdings; per item the suspended total, the instalment (worked out once), the part
// collected so far and the total adjusted by the percentage at +6 (IRPEF's at +28, the other
// five's from +2013).
inline constexpr Campo SDD_PERCENTUALE_RETTIFICA_SOSPESI{"SDD_PERCENTUALE_RETTIFICA_SOSPESI", 6,
                                                         7, TipoCampo::Decimale, 5};
inline constexpr Campo SDD_RETTIFICATO_IRPEF_SOSPESO{"SDD_RETTIFICATO_IRPEF_SOSPESO", 28, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SDD_SOSPESI_ANNO_INIZIO{"SDD_SOSPESI_ANNO_INIZIO", 1768, 2,
                                               TipoCampo::Intero, 0};
inline constexpr Campo SDD_SOSPESI_MESE_INIZIO{"SDD_SOSPESI_MESE_INIZIO", 1770, 2,
                                               TipoCampo::Intero, 0};
inline constexpr Campo SDD_SOSPESI_RATE{"SDD_SOSPESI_RATE", 1772, 2, TipoCampo::Intero, 0};
// IRPEF, regional, municipal and advance surtax, in this order.
inline constexpr Campo SDD_TOTALE_SOSPESO{"SDD_TOTALE_SOSPESO", 1790, 7, TipoCampo::Decimale, 5,
                                          "", 4, 7};
inline constexpr Campo SDD_RATA_SOSPESO{"SDD_RATA_SOSPESO", 1818, 7, TipoCampo::Decimale, 5, "",
                                        4, 7};
inline constexpr Campo SDD_RECUPERATO_SOSPESO{"SDD_RECUPERATO_SOSPESO", 1846, 7,
                                              TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo SDD_INPS_SOSPESO_ANNO_INIZIO{"SDD_INPS_SOSPESO_ANNO_INIZIO", 1874, 2,
                                                    TipoCampo::Intero, 0};
inline constexpr Campo SDD_INPS_SOSPESO_MESE_INIZIO{"SDD_INPS_SOSPESO_MESE_INIZIO", 1876, 2,
                                                    TipoCampo::Intero, 0};
inline constexpr Campo SDD_INPS_SOSPESO_RATE{"SDD_INPS_SOSPESO_RATE", 1878, 2, TipoCampo::Intero,
                                             0};
inline constexpr Campo SDD_INPS_TOTALE_SOSPESO{"SDD_INPS_TOTALE_SOSPESO", 1880, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo SDD_INPS_RATA_SOSPESO{"SDD_INPS_RATA_SOSPESO", 1887, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo SDD_INPS_RECUPERATO_SOSPESO{"SDD_INPS_RECUPERATO_SOSPESO", 1894, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SDD_ALTRI_SOSPESI_ANNO_INIZIO{"SDD_ALTRI_SOSPESI_ANNO_INIZIO", 1901, 2,
                                                     TipoCampo::Intero, 0};
inline constexpr Campo SDD_ALTRI_SOSPESI_MESE_INIZIO{"SDD_ALTRI_SOSPESI_MESE_INIZIO", 1903, 2,
                                                     TipoCampo::Intero, 0};
inline constexpr Campo SDD_ALTRI_SOSPESI_RATE{"SDD_ALTRI_SOSPESI_RATE", 1905, 2,
                                              TipoCampo::Intero, 0};
inline constexpr Campo SDD_ALTRI_TOTALE_SOSPESO{"SDD_ALTRI_TOTALE_SOSPESO", 1907, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo SDD_ALTRI_RATA_SOSPESO{"SDD_ALTRI_RATA_SOSPESO", 1914, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo SDD_ALTRI_RECUPERATO_SOSPESO{"SDD_ALTRI_RECUPERATO_SOSPESO", 1921, 7,
                                                    TipoCampo::Decimale, 5};
// Regional, municipal, advance surtax, INPS and other withholdings, in this order.
inline constexpr Campo SDD_RETTIFICATO_SOSPESO{"SDD_RETTIFICATO_SOSPESO", 2013, 7,
                                               TipoCampo::Decimale, 5, "", 5, 7};

inline constexpr Campo campi[] = {SDD_ANNO,
                                  SDD_COLLABORATORE,
                                  SDD_IMPONIBILE_ENPALS,
                                  SDD_PERCENTUALE_RETTIFICA_SOSPESI,
                                  SDD_RETTIFICATO_IRPEF_SOSPESO,
                                  SDD_SOSPESI_ANNO_INIZIO,
                                  SDD_SOSPESI_MESE_INIZIO,
                                  SDD_SOSPESI_RATE,
                                  SDD_TOTALE_SOSPESO,
                                  SDD_RATA_SOSPESO,
                                  SDD_RECUPERATO_SOSPESO,
                                  SDD_INPS_SOSPESO_ANNO_INIZIO,
                                  SDD_INPS_SOSPESO_MESE_INIZIO,
                                  SDD_INPS_SOSPESO_RATE,
                                  SDD_INPS_TOTALE_SOSPESO,
                                  SDD_INPS_RATA_SOSPESO,
                                  SDD_INPS_RECUPERATO_SOSPESO,
                                  SDD_ALTRI_SOSPESI_ANNO_INIZIO,
                                  SDD_ALTRI_SOSPESI_MESE_INIZIO,
                                  SDD_ALTRI_SOSPESI_RATE,
                                  SDD_ALTRI_TOTALE_SOSPESO,
                                  SDD_ALTRI_RATA_SOSPESO,
                                  SDD_ALTRI_RECUPERATO_SOSPESO,
                                  SDD_RETTIFICATO_SOSPESO};

inline constexpr Tracciato tracciato{"sub_dipd", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_dipd
