#pragma once
// buscausa: the state of each pay-item row of a payslip ('A' and the payslip key, then the row),
// a work archive of the payroll area: the temporary copy in the TEMP folder and the company's
// copy "/usr/pag/<company>/buscausa". Key 0: the payslip key and the row number.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::buscausa {

inline constexpr Campo BC_TIPO{"BC_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo BC_ANNO{"BC_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo BC_DIPENDENTE{"BC_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo BC_MESE{"BC_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo BC_GENERE{"BC_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo BC_NUMERO{"BC_NUMERO", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo BC_RIGA{"BC_RIGA", 10, 2, TipoCampo::Intero, 0};
// The 16 characters the row keeps.
inline constexpr Campo BC_CODICE{"BC_CODICE", 12, 16, TipoCampo::Testo, 0};
// 'N' new, 'S' confirmed.
inline constexpr Campo BC_STATO{"BC_STATO", 28, 1, TipoCampo::Testo, 0};

// The date that identifies the item's event when it has no code.
inline constexpr Campo BC_DATA{"BC_DATA", 29, 4, TipoCampo::Data, 0};
// Parental-leave rows: the four slots of the declaration the row's period is split into at the
// child's birthdays (slots 1 and 2 for the ordinary, 6-12-year and 80 % leave, 3 and 4 for the
// 8-12-year leave): the credit code, the week's event code and the days of each slot.
inline constexpr Campo BC_CODICE_CONGEDO{"BC_CODICE_CONGEDO", 33, 4, TipoCampo::Testo, 0, "", 4, 4};
inline constexpr Campo BC_EVENTO_CONGEDO{"BC_EVENTO_CONGEDO", 49, 3, TipoCampo::Testo, 0, "", 4, 3};
inline constexpr Campo BC_GIORNI_CONGEDO{"BC_GIORNI_CONGEDO", 61, 7, TipoCampo::Decimale, 5, "", 4,
                                         7};
// A welfare benefit's detail as the host's window keeps it beside the 16 characters: three
// whole numbers.
inline constexpr Campo BC_DATI_WELFARE{"BC_DATI_WELFARE", 89, 2, TipoCampo::Intero, 0, "", 3, 2};
// The 16 characters a search of the payslip's records on a further key clears in its search key.
// They run over the row's characters, its state and its date, so they stay out of the field list.
inline constexpr Campo BC_CHIAVE_24{"BC_CHIAVE_24", 24, 16, TipoCampo::Testo, 0, "BC_CODICE"};

inline constexpr Campo campi[] = {BC_TIPO,
                                  BC_ANNO,
                                  BC_DIPENDENTE,
                                  BC_MESE,
                                  BC_GENERE,
                                  BC_DATA,
                                  BC_NUMERO,
                                  BC_RIGA,
                                  BC_CODICE,
                                  BC_STATO,
                                  BC_CODICE_CONGEDO,
                                  BC_EVENTO_CONGEDO,
                                  BC_GIORNI_CONGEDO,
                                  BC_DATI_WELFARE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8),
                                          parteIntero(10)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"buscausa", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::buscausa
