#pragma once
// exenpdet: the entertainment workers' detail records, in the company's labour folder
// "/usr/lav/<company>/exenpdet". No kind: the key begins with year and month.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::exenpdet {

inline constexpr Campo EXE_ANNO{"EXE_ANNO", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXE_MESE{"EXE_MESE", 2, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXE_POSIZIONE{"EXE_POSIZIONE", 4, 10, TipoCampo::Testo, 0};
inline constexpr Campo EXE_LAVORATORE{"EXE_LAVORATORE", 14, 16, TipoCampo::Testo, 0};
inline constexpr Campo EXE_PROGRESSIVO{"EXE_PROGRESSIVO", 30, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXE_PROGRESSIVO_2{"EXE_PROGRESSIVO_2", 32, 2, TipoCampo::Intero, 0};

// Contribution kind: "1" by default, "0", "2", "7", "8" for employees, "3" to "5" for collaborators.
inline constexpr Campo EXE_TIPO_CONTRIBUZIONE{"EXE_TIPO_CONTRIBUZIONE", 34, 1, TipoCampo::Testo,
                                              0};
inline constexpr Campo EXE_QUALIFICA{"EXE_QUALIFICA", 35, 2, TipoCampo::Intero, 0};
// Code from the master (1719 of an employee's, 1395 of a collaborator's).
inline constexpr Campo EXE_CODICE_37{"EXE_CODICE_37", 37, 2, TipoCampo::Testo, 0};
inline constexpr Campo EXE_CODICE_AGEVOLAZIONE{"EXE_CODICE_AGEVOLAZIONE", 39, 2, TipoCampo::Testo,
                                               0};
// Pay code ("RN", "P1" to "P8", the worker's own, "TR", "QR", "GR") or absence-event code.
inline constexpr Campo EXE_CODICE{"EXE_CODICE", 43, 2, TipoCampo::Testo, 0};
inline constexpr Campo EXE_GIORNI{"EXE_GIORNI", 45, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXE_IMPONIBILE{"EXE_IMPONIBILE", 47, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EXE_TRATPENS{"EXE_TRATPENS", 54, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EXE_INIZIO{"EXE_INIZIO", 61, 4, TipoCampo::Data, 0};
inline constexpr Campo EXE_FINE{"EXE_FINE", 65, 4, TipoCampo::Data, 0};
inline constexpr Campo EXE_AGEVOLAZIONE{"EXE_AGEVOLAZIONE", 69, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EXE_CONBASE{"EXE_CONBASE", 76, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EXE_CONAGG{"EXE_CONAGG", 83, 7, TipoCampo::Decimale, 5};
inline constexpr Campo EXE_CONSOL{"EXE_CONSOL", 90, 7, TipoCampo::Decimale, 5};
// An amount that the clean-up rounds to the company's currency.
inline constexpr Campo EXE_IMPORTO_109{"EXE_IMPORTO_109", 109, 7, TipoCampo::Decimale, 5};
// Month of the payslip that produced the row.
inline constexpr Campo EXE_MESE_BUSTA{"EXE_MESE_BUSTA", 118, 2, TipoCampo::Intero, 0};
// The qualification, the rate code, the relief code and amount under the names of the desk's row
// window.
inline constexpr Campo ENR_CODQUAL{"ENR_CODQUAL", 35, 2, TipoCampo::Intero, 0, "EXE_QUALIFICA"};
inline constexpr Campo ENR_CODALI{"ENR_CODALI", 37, 2, TipoCampo::Testo, 0, "EXE_CODICE_37"};
inline constexpr Campo ENR_CODAGEV{"ENR_CODAGEV",    39, 2,
                                   TipoCampo::Testo, 0,  "EXE_CODICE_AGEVOLAZIONE"};
inline constexpr Campo ENR_IMPAGE{"ENR_IMPAGE", 69, 7, TipoCampo::Decimale, 5, "EXE_AGEVOLAZIONE"};
// The pension deductions and the three contributions under the names the row window, the
// company section, the reconciliation window and the monthly computation give them.
inline constexpr Campo ENR_TRATPENS{"ENR_TRATPENS", 54, 7, TipoCampo::Decimale, 5, "EXE_TRATPENS"};
inline constexpr Campo ENR_CONBASE{"ENR_CONBASE", 76, 7, TipoCampo::Decimale, 5, "EXE_CONBASE"};
inline constexpr Campo ENR_CONAGG{"ENR_CONAGG", 83, 7, TipoCampo::Decimale, 5, "EXE_CONAGG"};
inline constexpr Campo ENR_CONSOL{"ENR_CONSOL", 90, 7, TipoCampo::Decimale, 5, "EXE_CONSOL"};
// The row's previous pay or days of the band, one or the other, and the code of the piece the pay
// is for, keyed in at the desk under the declaration's names; places chosen here (bytes 120-140),
// the code on a zero-filled root so that rows written before read it empty.
inline constexpr Campo ENR_RETRPREC{"ENR_RETRPREC", 120, 7, TipoCampo::Decimale, 5};
inline constexpr Campo ENR_GGFASCIA{"ENR_GGFASCIA", 127, 2, TipoCampo::Intero, 0};
inline constexpr Campo EXE_RADICE_CODICE_BRANO{"EXE_RADICE_CODICE_BRANO", 129, 12,
                                               TipoCampo::Decimale, 0};
inline constexpr Campo ENR_CODBRANO{"ENR_CODBRANO",   129, 12,
                                    TipoCampo::Testo, 0,   "EXE_RADICE_CODICE_BRANO"};

inline constexpr Campo campi[] = {EXE_ANNO,
                                  EXE_MESE,
                                  EXE_POSIZIONE,
                                  EXE_LAVORATORE,
                                  EXE_PROGRESSIVO,
                                  EXE_PROGRESSIVO_2,
                                  EXE_TIPO_CONTRIBUZIONE,
                                  EXE_QUALIFICA,
                                  EXE_CODICE_37,
                                  EXE_CODICE_AGEVOLAZIONE,
                                  EXE_CODICE,
                                  EXE_GIORNI,
                                  EXE_IMPONIBILE,
                                  EXE_TRATPENS,
                                  EXE_INIZIO,
                                  EXE_FINE,
                                  EXE_AGEVOLAZIONE,
                                  EXE_CONBASE,
                                  EXE_CONAGG,
                                  EXE_CONSOL,
                                  EXE_IMPORTO_109,
                                  EXE_MESE_BUSTA,
                                  ENR_CODQUAL,
                                  ENR_CODALI,
                                  ENR_CODAGEV,
                                  ENR_IMPAGE,
                                  ENR_TRATPENS,
                                  ENR_CONBASE,
                                  ENR_CONAGG,
                                  ENR_CONSOL,
                                  ENR_RETRPREC,
                                  ENR_GGFASCIA,
                                  EXE_RADICE_CODICE_BRANO,
                                  ENR_CODBRANO};

inline constexpr ParteChiave chiave0[] = {parteIntero(0),     parteIntero(2),  parteTesto(4, 10),
                                          parteTesto(14, 16), parteIntero(30), parteIntero(32)};
// The pay-data section lists a worker-month's rows by start date, end date and progressive.
inline constexpr ParteChiave chiave1[] = {parteIntero(0),     parteIntero(2),  parteTesto(4, 10),
                                          parteTesto(14, 16), parteIntero(30), parteData(61),
                                          parteData(65),      parteIntero(32)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr Tracciato tracciato{"exenpdet", 2048, campi, chiavi, 24, "lav"};
static_assert(tracciatoValido(tracciato));

// The row as the reconciliation print handles it: the stored row followed by the worker's names.
inline constexpr Campo EXE_COGNOME{"EXE_COGNOME", 2048, 25, TipoCampo::Testo, 0};
inline constexpr Campo EXE_NOME{"EXE_NOME", 2073, 25, TipoCampo::Testo, 0};
inline constexpr Campo EXE_NOMINATIVO{"EXE_NOMINATIVO", 2098, 51, TipoCampo::Testo, 0};
inline constexpr Campo campiStampa[] = {EXE_COGNOME,
                                        EXE_NOME,
                                        EXE_NOMINATIVO};
inline constexpr Tracciato tracciatoStampa{"exenpdet_stampa", 2199, campiStampa, {}, 0, ""};
static_assert(tracciatoValido(tracciatoStampa));

}  // namespace kal::pds::exenpdet
