#pragma once
// The exported operations of the collaborators' payslip engine that open or compute a payslip,
// over the caller's host structure and payslip record.

#include <cstdint>

namespace kal::collab {

// 0 done; the failing step's answer otherwise; 1 when the set-up fails.
int32_t fnGestioneBusta(void** ambiente, char* hostRecord);
// The checks and totals of the deduction days (the two-pointer frame: the caller's rows in and
// back, the set-up reading the company and the collaborator).
// 1 refused, 0 accepted; 0 when the set-up fails.
int32_t fnControllaGGDetrazione(void** ambiente, char* hostRecord);
int32_t fnControllaGGRetribuiti(void** ambiente, char* hostRecord);
// The deduction days of the contract for the selector at +12 (1 answers them, 0 stores them).
int32_t fnTotalizzaGGDetrazioni(void** ambiente, char* hostRecord);
// The months already counted by the collaborator's other payslips of the year: always 0.
int32_t fnVerificaPrecedenteBusta(void** ambiente, char* hostRecord);
// The deductions of the month.
void sbCalcolaDetrazioniAssegni(void** ambiente, char* hostRecord);
// The save and the deletion of the payslip, each one change of the company's archives that
// reaches them whole or not at all: -1 done, 0 not done (refused, or an archive could not be
// written: then every archive is as it was).
int32_t fnSalvaBustaPaga(void** ambiente, char* hostRecord);
int32_t fnCancellaBusta(void** ambiente, char* hostRecord);
// The abandon of the payslip being entered or changed: 0 done (a changed payslip's five records
// are given back from their variation copies), 1 when a step failed (nothing is then changed).
int32_t fnGestioneEsc(void** ambiente, char* hostRecord);
// The contract chosen for the payslip, loaded into it: 0 done, 1 when the contracts cannot be
// opened; 0 when the set-up fails.
int32_t fnControllaContrattoSelezionato(void** ambiente, char* hostRecord);
// The fee of the payslip's period from its contract: 0 when it is zero (or the set-up fails),
// 1 otherwise.
int32_t fnCalcolaCompenso(void** ambiente, char* hostRecord);
// The months the payslip's fee pays, marked on it and counted: 0 (also when the set-up fails).
int32_t fnSettaiMesi(void** ambiente, char* hostRecord);
// 1 when the payslip marks at least one month paid; 0 otherwise or when the set-up fails.
int32_t fnControllaAlmenoUnMesediErogazione(void** ambiente, char* hostRecord);
// The checks of a pay item being entered (the entry exchange record in the first operation
// buffer, the item's definition in the second, the flag at +12): the item chosen, 1 accepted and
// 0 refused (1 when the set-up fails); the days or hours of a travel item, the check's answer (1
// when the set-up fails); the amount typed, always 1.
int32_t fnCTRLCodiceCausale(void** ambiente, char* hostRecord);
int32_t fnVerificaGGHH(void** ambiente, char* hostRecord);
int32_t fnVerificaImportoCausale(void** ambiente, char* hostRecord);
// The pay item entered into the row at +12 (the entry exchange record in the first operation
// buffer, the host's operation at +16: 0 a row entered afresh) stored and the open payslip
// computed again; the item's definition comes back in the second buffer. Always 1.
int32_t fnGestioneCausale(void** ambiente, char* hostRecord);
// The row at +12 removed and the open payslip computed again.
void sbEliminaCausale(void** ambiente, char* hostRecord);
// The amounts of the open payslip computed again from its rows.
void sbCalcolaImporti(void** ambiente, char* hostRecord);
// The same after an amount entered by hand: the amount carried into the payslip is kept from
// its field, and a payslip already carried is computed again too.
void sbCalcolaImportiCalcMan(void** ambiente, char* hostRecord);
// The host's deductions window: its data worked out into the first operation buffer (the host's
// argument at +12 asks the days and income afresh, the one at +16 lets the days of the payslips
// not yet on the numeric sheet count), and the buffer handed back applied to the payslip, which
// is computed again. A step that stops leaves the caller's record and rows as they were.
void sbDatiRicalcoloDetrazioni(void** ambiente, char* hostRecord);
void sbRicalcolaBustaDetrazioni(void** ambiente, char* hostRecord);
// The host's No Tax windows of a payslip up to 2006: the No Tax Area's and the No Tax Family's
// figures worked out into the first operation buffer (the host's argument at +12 asks the year's
// income afresh), and the figures they showed made the payslip's, which is computed again. A step
// that stops leaves the caller's record and rows as they were.
void sbDatiRicalcoloNoTaxArea(void** ambiente, char* hostRecord);
void sbDatiRicalcoloNoTaxFamily(void** ambiente, char* hostRecord);
void sbRicalcolaBustaNoTaxArea(void** ambiente, char* hostRecord);
void sbRicalcolaBustaNoTaxFamily(void** ambiente, char* hostRecord);
// The net tax of the open payslip again after its deductions of the month were changed.
void sbRicalcolaDopoModificaDetrazioni(void** ambiente, char* hostRecord);
// A recalculation that stops (a step not built, its reason told) leaves the caller's record and
// rows as they were.
// 0 for the main base payslip of the month (kind "B", number 0), 1 for any other.
int32_t fnIsBustaSecondariaSub(const char* busta);

}  // namespace kal::collab
