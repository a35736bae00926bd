#pragma once
// sub_ditte: the company records of the collaborators' payroll, "/usr/sub/base/ditte", one per
// company: 'A' at 0 and the company code at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_ditte {

inline constexpr Campo DS_TIPO{"DS_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DS_DITTA{"DS_DITTA", 1, 2, TipoCampo::Intero, 0};
// The company's tax code, which tells an earlier employment with this same employer.
inline constexpr Campo DS_CODICE_FISCALE{"DS_CODICE_FISCALE", 3, 16, TipoCampo::Testo, 0};
// The declaration month in which the 2022 recovery of the contributions above the daily ceiling
// is made (E775, E776); 0: any month from October 2022.
inline constexpr Campo DS_MESE_RECUPERO_2022{"DS_MESE_RECUPERO_2022", 1431, 2, TipoCampo::Intero,
                                             0};

// 'S': the net pay is rounded, by the mode at 340 ('1', '2', '3' or another).
inline constexpr Campo DS_ARROTONDA_NETTO{"DS_ARROTONDA_NETTO", 339, 1, TipoCampo::Testo, 0};
inline constexpr Campo DS_MODO_ARROTONDAMENTO{"DS_MODO_ARROTONDAMENTO", 340, 1, TipoCampo::Testo,
                                              0};
// The month of the year-end adjustment: 0 December, 1 or 2 the previous year's in January or
// February.
inline constexpr Campo DS_MESE_CONGUAGLIO{"DS_MESE_CONGUAGLIO", 389, 2, TipoCampo::Intero, 0};
// A reference code of the company that the payslip's context keeps.
inline constexpr Campo DS_PARAMETRO_466{"DS_PARAMETRO_466", 466, 2, TipoCampo::Intero, 0};

// 'S': the deductions are recomputed when a payslip is handed back.
inline constexpr Campo DS_RICALCOLO_DETRAZIONI{"DS_RICALCOLO_DETRAZIONI", 576, 1, TipoCampo::Testo,
                                               0};

// The company's eight deadlines, their dates and descriptions, reminded on the payslips of
// their month.
inline constexpr Campo DS_SCADENZA_DATA{"DS_SCADENZA_DATA", 833, 4, TipoCampo::Data, 0, "", 8, 4};
inline constexpr Campo DS_SCADENZA_DESCRIZIONE{
    "DS_SCADENZA_DESCRIZIONE", 633, 25, TipoCampo::Testo, 0, "", 8, 25};
inline constexpr Campo campi[] = {DS_SCADENZA_DATA,
                                  DS_SCADENZA_DESCRIZIONE,
                                  DS_TIPO,
                                  DS_RICALCOLO_DETRAZIONI,
                                  DS_DITTA,
                                  DS_CODICE_FISCALE,
                                  DS_MESE_RECUPERO_2022,
                                  DS_ARROTONDA_NETTO,
                                  DS_MODO_ARROTONDAMENTO,
                                  DS_MESE_CONGUAGLIO,
                                  DS_PARAMETRO_466};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"sub_ditte", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_ditte
