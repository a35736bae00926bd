#pragma once
// cigsol: the CIG and solidarity data of a payslip's pay item, one record per payslip and item,
// "/usr/pag/<company>/cigsol"; key 'A', the payslip key (year, employee, month, kind, number) and
// the pay-item code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::cigsol {

inline constexpr Campo CS_TIPO{"CS_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo CS_ANNO{"CS_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo CS_DIPENDENTE{"CS_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo CS_MESE{"CS_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo CS_GENERE{"CS_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo CS_NUMERO{"CS_NUMERO", 8, 2, TipoCampo::Intero, 0};
inline constexpr Campo CS_CAUSALE{"CS_CAUSALE", 10, 2, TipoCampo::Intero, 0};
// The period of the pay item's event, its days and the days worked in it.
inline constexpr Campo CS_DAL{"CS_DAL", 18, 4, TipoCampo::Data, 0};
inline constexpr Campo CS_AL{"CS_AL", 22, 4, TipoCampo::Data, 0};
inline constexpr Campo CS_GIORNI_PERIODO{"CS_GIORNI_PERIODO", 33, 2, TipoCampo::Intero, 0};
inline constexpr Campo CS_GIORNI_LAVORATI{"CS_GIORNI_LAVORATI", 35, 2, TipoCampo::Intero, 0};
// The month whose base payslip gives the lost pay; 'S' at 126: thirteen monthly pays.
inline constexpr Campo CS_ANNO_RIFERIMENTO{"CS_ANNO_RIFERIMENTO", 115, 2, TipoCampo::Intero, 0};
inline constexpr Campo CS_MESE_RIFERIMENTO{"CS_MESE_RIFERIMENTO", 117, 2, TipoCampo::Intero, 0};
inline constexpr Campo CS_TREDICI_MENSILITA{"CS_TREDICI_MENSILITA", 126, 1, TipoCampo::Testo, 0};
// Days of the event in the payslip.
inline constexpr Campo CS_GIORNI_EVENTO{"CS_GIORNI_EVENTO", 142, 2, TipoCampo::Intero, 0};

// The item's personalisation code ("CIGOR ", "SOLID1", ...) and 'X' when its reference pay and
// divisor were fixed by hand (such records survive the payslip's re-entry).
inline constexpr Campo CS_PERSONALIZZAZIONE{"CS_PERSONALIZZAZIONE", 12, 6, TipoCampo::Testo, 0};
inline constexpr Campo CS_MANUALE{"CS_MANUALE", 141, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {CS_TIPO,
                                  CS_ANNO,
                                  CS_DIPENDENTE,
                                  CS_MESE,
                                  CS_DAL,
                                  CS_AL,
                                  CS_GIORNI_PERIODO,
                                  CS_GIORNI_LAVORATI,
                                  CS_ANNO_RIFERIMENTO,
                                  CS_MESE_RIFERIMENTO,
                                  CS_TREDICI_MENSILITA,
                                  CS_GENERE,
                                  CS_NUMERO,
                                  CS_CAUSALE,
                                  CS_GIORNI_EVENTO,
                                  CS_PERSONALIZZAZIONE,
                                  CS_MANUALE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8),
                                          parteIntero(10)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"cigsol", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));
}  // namespace kal::pds::cigsol
