#pragma once
// The leave and absence pay items of a payslip as day events: blood donation, the minimum,
// other and handicap leaves and their allowances, study leave, union assignments and the other
// absences that the pay-item definitions mark by their personalisation. Each item becomes one
// period of the period events builder, with its day rate, its hours per day and its kinds.

#include <cstdint>
#include <string_view>
#include <vector>

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// The code qualifier (low and high word, added to `qualificatori`) of a leave item of class
// `classe` (6 characters) whose first date is `inizio` (a day number): from May 2023 "FAHAN1" and
// "FAHAN2" RA1, "FIHAN1" XB3, "HANDIC" QB5, "ASHAND" TA1, "CON151" MD1; from June 2023 the items
// beginning "FIMIN" or "ASMIN" MA3 and those beginning "FIOTT" or "ASOTT" MB4. 1 when one was set.
int fnQualificatoreCodiceVoce(std::string_view classe, int32_t inizio, uint32_t* qualificatori);

// One part of a leave item's period with the qualifier bit of its declaration code (-1: none).
struct ParteCongedo {
    int32_t dal = 0;
    int32_t al = 0;
    int bitQualificatore = -1;
};

// The parts of the period [dal, al] of pay item `codice` (row `riga` of the payslip's items) under
// the paternity and parental leave rules in force from August 2022: a paternity item is one part
// with the qualifier of "PF1"; a parental item takes the two event codes of its detail row
// (buscausa: slots 1 and 2, slots 3 and 4 for the leave up to the 8th year) and is split at the
// day the child (birth date from the detail row's tax code) turns 6 (8) years, the first part
// with the first code, the rest with the second; with one code the whole period takes it. 1 with
// the parts; 0 when the rules are not in force for the run's month or the item is no such leave;
// -1 when the item is to be skipped (no detail row, no new-adjustment or S data, no code).
int fnPartiCongedoNuoveRegole(const char* parametri, const char* busta, int riga, int codice,
                              int32_t dal, int32_t al, std::vector<ParteCongedo>& parti);

// 1 when the class is one of the leave family written from the item's own dates by a company
// without attendance timetables; else 0.
int fnIsVoceFamigliaPermessi(std::string_view classe);

// 1 when event slot `slot` (0 to 4) of the attendance record `presenza` belongs to the pay item
// of definition `causa`: the slot's event exists, its month flag (121) fits (for a company with
// 'V' at 569, 'S' marks an event of the month before the payslip's, anything else one of the
// payslip's month) and one of its six pay items has the item's personalisation. `eventi` is an
// open handle of the event definitions or NESSUN_ARCHIVIO_EVENTI.
int fnEventoPresenzaDellaVoce(const char* azienda, const char* busta, const char* presenza,
                              int slot, const char* causa, int eventi);

// Writes item `indice` of the pay-item record `causali` (definition `causa`) from the
// employee's attendance: its dates, else the payslip's attendance month (the month before it
// for a company with 'V' at 569). Each run of consecutive attendance days holding an event of the
// item becomes one period, with the item's kinds and `qualificatori` (low and high word); the
// absences of "PERNOR", "ASSING", "ASALT1", "ASALT2", "ASSCI", "SCIOED" end their run after each
// Saturday and a run of theirs with worked hours is dropped; for an entertainment or sports
// worker every day is a run of its own. 0 done; 1 when "pres" cannot be opened (shown).
int fnEventiVoceDaPresenze(RigaEvento* righe, const char* azienda, const char* parametri,
                           const char* dipendente, const char* busta, const char* causali,
                           int indice, const char* causa, const uint32_t* qualificatori,
                           int* flagClassi, char* classi);

// Writes the payslip's leave and absence items into `righe` through the period events builder.
// A company without attendance timetables (424 not 'S') writes "DOSAN" and "DOSAH" (blood
// donation, lost pay less the item's amount) and the leave family from each item's quantity and
// dates; a company keeping timetables writes those items and the strikes, union and other
// absences from the attendance sheet (fnEventiVoceDaPresenze). `causali` (2,048 bytes) receives
// the payslip's pay-item record; `flagClassi` and `classi` are the worker's day-class cache. Items
// without a definition are shown and skipped. 1 when an item could not be written from the
// attendance; else 0, also when the pay-item record is missing or the definitions cannot be opened.
int sbEventiDaVociBusta(RigheEventi righe, const char* azienda, const char* parametri,
                        const char* dipendente, const char* busta, char* causali, int* flagClassi,
                        char* classi);

}  // namespace kal::filing
