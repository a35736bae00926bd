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

// The development of the item: its hours, the reference pay in use and brought to full time, the
// ceiling and divisor applied, the hourly ceiling, pay and supplement, the gross and net
// supplement, the event's own ceiling, the integration rate, the fund flag of the event's entry,
// the pay re-proportioned to the month and to the additional pays, and the reference pay and
// divisor as computed (kept beside the values fixed by hand).
inline constexpr Campo CS_ORE{"CS_ORE", 26, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CS_RETRIBUZIONE{"CS_RETRIBUZIONE", 37, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CS_RETRIBUZIONE_TEMPO_PIENO{"CS_RETRIBUZIONE_TEMPO_PIENO", 44, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo CS_MASSIMALE{"CS_MASSIMALE", 51, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CS_DIVISORE{"CS_DIVISORE", 58, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CS_MASSIMALE_ORARIO{"CS_MASSIMALE_ORARIO", 65, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CS_PAGA_ORARIA{"CS_PAGA_ORARIA", 72, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CS_INTEGRAZIONE_ORARIA{"CS_INTEGRAZIONE_ORARIA", 79, 7, TipoCampo::Decimale,
                                              5};
inline constexpr Campo CS_INTEGRAZIONE_LORDA{"CS_INTEGRAZIONE_LORDA", 86, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CS_INTEGRAZIONE_NETTA{"CS_INTEGRAZIONE_NETTA", 93, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CS_MASSIMALE_EVENTO{"CS_MASSIMALE_EVENTO", 100, 7, TipoCampo::Decimale, 5};
inline constexpr Campo CS_PERCENTUALE_INTEGRAZIONE{"CS_PERCENTUALE_INTEGRAZIONE", 107, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo CS_FLAG_FONDO{"CS_FLAG_FONDO", 114, 1, TipoCampo::Testo, 0};
inline constexpr Campo CS_RETRIBUZIONE_RIPROPORZIONATA{"CS_RETRIBUZIONE_RIPROPORZIONATA", 119, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo CS_RETRIBUZIONE_CALCOLATA{"CS_RETRIBUZIONE_CALCOLATA", 127, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo CS_DIVISORE_CALCOLATO{"CS_DIVISORE_CALCOLATO", 134, 7, TipoCampo::Decimale,
                                             5};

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
                                  CS_MANUALE,
                                  // the development of the item
                                  CS_ORE,
                                  CS_RETRIBUZIONE,
                                  CS_RETRIBUZIONE_TEMPO_PIENO,
                                  CS_MASSIMALE,
                                  CS_DIVISORE,
                                  CS_MASSIMALE_ORARIO,
                                  CS_PAGA_ORARIA,
                                  CS_INTEGRAZIONE_ORARIA,
                                  CS_INTEGRAZIONE_LORDA,
                                  CS_INTEGRAZIONE_NETTA,
                                  CS_MASSIMALE_EVENTO,
                                  CS_PERCENTUALE_INTEGRAZIONE,
                                  CS_FLAG_FONDO,
                                  CS_RETRIBUZIONE_RIPROPORZIONATA,
                                  CS_RETRIBUZIONE_CALCOLATA,
                                  CS_DIVISORE_CALCOLATO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8),
                                          parteIntero(10)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"cigsol", 2048, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));
}  // namespace kal::pds::cigsol
