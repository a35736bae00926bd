#pragma once
// lavdip: the labour area's own worker registry of a company ("/usr/lav/<company>/lavdip"), with
// the layout of the payroll people archive: workers whose payroll the suite does not compute, to
// be declared in the kinds their flags name. Key 0 as the people archive; key 1 the worker order
// (letter, year, worker code, employee) by which the registry is walked. Registry workers have
// year 0.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::lavdip {

inline constexpr Campo LV_TIPO{"LV_TIPO", 1, 1, TipoCampo::Testo, 0};
inline constexpr Campo LV_NUMERO{"LV_NUMERO", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo LV_COGNOME{"LV_COGNOME", 6, 25, TipoCampo::Testo, 0};
inline constexpr Campo LV_NOME{"LV_NOME", 31, 25, TipoCampo::Testo, 0};
inline constexpr Campo LV_DATA_INIZIO{"LV_DATA_INIZIO", 56, 4, TipoCampo::Data, 0};
inline constexpr Campo LV_CODICE_LAVORATORE{"LV_CODICE_LAVORATORE", 60, 16, TipoCampo::Testo, 0};
inline constexpr Campo LV_POSIZIONE_AGRICOLA{"LV_POSIZIONE_AGRICOLA", 203, 2, TipoCampo::Intero, 0};
// Municipality code.
inline constexpr Campo LV_COMUNE{"LV_COMUNE", 603, 4, TipoCampo::Testo, 0};
inline constexpr Campo LV_POSIZIONE_INPS{"LV_POSIZIONE_INPS", 1399, 2, TipoCampo::Intero, 0};
inline constexpr Campo LV_POSIZIONE_ENPALS{"LV_POSIZIONE_ENPALS", 1401, 2, TipoCampo::Intero, 0};
inline constexpr Campo LV_ANNO{"LV_ANNO", 1821, 2, TipoCampo::Intero, 0};
// Relationship type, activity and contract of collaborators and payees.
inline constexpr Campo LV_1823{"LV_1823", 1823, 2, TipoCampo::Testo, 0};
inline constexpr Campo LV_1825{"LV_1825", 1825, 2, TipoCampo::Testo, 0};
inline constexpr Campo LV_1827{"LV_1827", 1827, 3, TipoCampo::Testo, 0};
// 'S' for each kind the worker is declared in: employees, collaborators, payees, ex-INPDAP,
// ex-ENPALS, ex-DMAG.
inline constexpr Campo LV_DICHIARATO{"LV_DICHIARATO", 1830, 1, TipoCampo::Testo, 0, "", 6, 1};

inline constexpr Campo campi[] = {LV_TIPO,
                                  LV_NUMERO,
                                  LV_COGNOME,
                                  LV_NOME,
                                  LV_DATA_INIZIO,
                                  LV_CODICE_LAVORATORE,
                                  LV_POSIZIONE_AGRICOLA,
                                  LV_COMUNE,
                                  LV_POSIZIONE_INPS,
                                  LV_POSIZIONE_ENPALS,
                                  LV_ANNO,
                                  LV_1823,
                                  LV_1825,
                                  LV_1827,
                                  LV_DICHIARATO};

inline constexpr int CHIAVE_LAVORATORE = 1;

inline constexpr ParteChiave chiave0[] = {parteTesto(1, 1), parteIntero(2), parteIntero(1821)};
inline constexpr ParteChiave chiave1[] = {parteTesto(1, 1), parteIntero(1821), parteTesto(60, 16),
                                          parteIntero(2)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}};

inline constexpr Tracciato tracciato{"lavdip", 2048, campi, chiavi, 0, "lav"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::lavdip
