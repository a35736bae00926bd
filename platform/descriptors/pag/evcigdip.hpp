#pragma once
// evcigdip: the employees of the company's authorised CIG events, "/usr/pag/<company>/evcigdip";
// key year, month, INPS position code, event number, employee.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::evcigdip {

inline constexpr Campo ED_ANNO{"ED_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo ED_MESE{"ED_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo ED_POSIZIONE{"ED_POSIZIONE", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo ED_EVENTO{"ED_EVENTO", 6, 2, TipoCampo::Intero, 0};
inline constexpr Campo ED_DIPENDENTE{"ED_DIPENDENTE", 8, 2, TipoCampo::Intero, 0};

// Amounts of the worker in the event: the advanced one at 52; the direct payment at 67, and at
// 60 the one that replaces it when larger for an event with both counts.
inline constexpr Campo ED_IMPORTO_ANTICIPATO{"ED_IMPORTO_ANTICIPATO", 52, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo ED_IMPORTO_MASSIMO{"ED_IMPORTO_MASSIMO", 60, 7, TipoCampo::Decimale, 5};
// The hours integrated and the hours authorised of the employee's event, the same bytes as the two
// amounts above.
inline constexpr Campo ED_ORE_INTEGRATE{"ED_ORE_INTEGRATE", 60, 7,
                                        TipoCampo::Decimale, 5, "ED_IMPORTO_MASSIMO"};
inline constexpr Campo ED_IMPORTO_DIRETTO{"ED_IMPORTO_DIRETTO", 67, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ED_ORE_AUTORIZZATE{"ED_ORE_AUTORIZZATE", 67, 7,
                                          TipoCampo::Decimale, 5, "ED_IMPORTO_DIRETTO"};
inline constexpr Campo campi[] = {ED_ANNO,
                                  ED_MESE,
                                  ED_POSIZIONE,
                                  ED_EVENTO,
                                  ED_DIPENDENTE,
                                  ED_IMPORTO_ANTICIPATO,
                                  ED_IMPORTO_MASSIMO,
                                  ED_ORE_INTEGRATE,
                                  ED_ORE_AUTORIZZATE,
                                  ED_IMPORTO_DIRETTO};

// The amount integrated and the amount authorised of the employee's event, and the kind and number
// of the payslip of the event's month (its year and month are the key's) that paid it. Out of the
// field list, so that an empty record keeps its zeros there.
inline constexpr Campo ED_IMPORTO_INTEGRATO{"ED_IMPORTO_INTEGRATO", 74, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ED_IMPORTO_AUTORIZZATO{"ED_IMPORTO_AUTORIZZATO", 82, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo ED_GENERE_BUSTA{"ED_GENERE_BUSTA", 89, 1, TipoCampo::Testo, 0};
inline constexpr Campo ED_NUMERO_BUSTA{"ED_NUMERO_BUSTA", 90, 2, TipoCampo::Intero, 0};

// The worker's ceiling of the allowance the company reclaims on a fund event, the same bytes as
// the direct payment above. Out of the field list.
inline constexpr Campo ED_MASSIMALE_RECUPERO{"ED_MASSIMALE_RECUPERO", 67, 7, TipoCampo::Decimale, 5,
                                             "ED_IMPORTO_DIRETTO"};

inline constexpr ParteChiave chiave0[] = {parteIntero(0), parteIntero(2), parteIntero(4),
                                          parteIntero(6), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"evcigdip", 128, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::evcigdip
