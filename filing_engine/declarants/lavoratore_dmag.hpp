#pragma once
// The agricultural (former DMAG) worker of one INPS position: the month's payslips turned into
// the worker's "MC" records of mtele and into the pay elements of exdmag; the re-run for the
// worker's earlier relationships, the relationship ended in the year before, the final pass over
// a position's element rows, and the small payslip tests the builder rests on.

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::filing {

// Builds the worker's month for the position record `posizione` (posagr) from his payslips in
// "/usr/pag/<company>/buste" (payroll company record `azienda`). `lavoratore` is the 2,048-byte
// worker record buffer, `mtele` the open mtele archive, `bustaTrovata` set to 1 when a payslip
// of the position was met, `progressivo` the worker's progressive counter (in and out).
void sbCostruisciLavoratoreDmag(int mtele, char* lavoratore, char* parametri, char* azienda,
                                const char* dipendente, const char* supplementare,
                                const char* posizione, int* bustaTrovata, uint32_t finestra,
                                int* progressivo);

// The builder run again for every earlier relationship of employee `numero` of kind "4" in
// "/usr/pag/<company>/dipprec", on a copy of the employee master with that relationship's hiring
// date.
void sbRapportiPrecedentiDipendente(int numero, char* lavoratore, char* parametri, char* azienda,
                                    const char* dipendente, const char* supplementare,
                                    const char* posizione, int mtele, uint32_t finestra,
                                    int* progressivo);

// The employee's payslip of kind "L" (of the previous year or the run's year) that ends his
// relationship in the year before the run's, copied into `busta` (2,450 bytes with its
// agricultural data). 1 found, 0 none, -1 when the payslips cannot be opened (shown).
int fnEsisteCessazioneAnnoPrecedente(const char* parametri, const char* dipendente,
                                     const char* azienda, const char* posizione, char* busta);

// The final pass over the element rows of the position's "MC" records of the period, worker by
// worker (employees of the year of the payroll company `azienda`, in force).
void sbRipassoElementiDipendente(const char* parametri, const char* azienda,
                                 const char* posizione, int mtele);

// The treasury-fund elements of the worker record `lavoratore`, for a company of the fund (217
// "S") and an employee in it (546 "S"): "U" with the substitute tax of the year's or the
// previous year's settled accrual whose month is `mese`, and in January (or February, when no
// earlier record of the worker of the month has one) "E" with the previous year's revaluation.
// Each starts from `modello` for the labour type; `aggiunto` is set once an element is written.
void sbElementiFondoTesoreria(const char* lavoratore, const char* modello, char manodopera,
                              int* aggiunto, int mese, char partTime, core::Dec ulteriore,
                              core::Dec ulterioriGiorni, const char* parametri, const char* busta,
                              const char* dipendente, const char* supplementare,
                              const char* azienda);

// 1 when the current payroll folder's "buste" holds a payslip of kind "B" of the employee in
// month `mese` of `anno` or later in that year with days (37); from April 2019 also one for which
// the first classifier finds an amount.
int fnEsisteBustaConGiorni(int anno, int mese, int dipendente, const char* parametri,
                           const char* anagrafica);

// The signed total of the payslip's "FRBECO" items into the 7-byte `totale`: 1 when positive.
int fnTotaleVoceFrbeco(const char* causali, char* totale);

}  // namespace kal::filing
