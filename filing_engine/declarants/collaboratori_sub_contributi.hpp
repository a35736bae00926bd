#pragma once
// The contribution items of a collaborator of the collaborators' payroll, posted through the
// posting engine while his worker record of the month is built, and the amounts of his pay-data
// record "RC". Up to 2014 the items come from the contract's contribution minimums alone; from
// 2015 the entertainment and sports workers' items come from the payslip's contribution bands,
// the relief table, the minimums (rates and daily ceiling) and the paid days.

#include "platform/core/decimale.hpp"

namespace kal::isam {
class ArchivioAperto;
}

namespace kal::filing {

// The three contribution bands of a payslip.
struct ImportiFasceCollaboratore {
    core::Dec fascia[3];
};

// What the items of one payslip from 2015 read.
struct ContestoContributiCollaboratore {
    const char* parametri;
    const char* collaboratore;  // master record
    const char* busta;
    const char* datiAggiuntivi;  // the payslip's other data
    const char* voci;            // the payslip's pay items
    const char* minimali;        // contribution-minimum record, or null
    int giorni;                  // paid days of the month
    bool calendarioBusta;        // the day records came from the payslip's own calendar
    char* indicatori;            // the run's section flags
};

// Up to 2014: the items of the contract's contribution minimums (its code at 290).
void sbPostaContributiMinimaliAnte2015(const char* parametri, const char* recordMtele,
                                       const char* busta, const char* contratto);

// From 2015, in order: bands, adjustment or "M950", "L701", excess items and the 2022 items,
// relief items, the pay-data amounts of `recordTeleR`, the reconciliation of code "10  ", the
// suspended contributions and the paid days.
void sbPostaContributiCollaboratore(const ContestoContributiCollaboratore& c, char* recordMtele,
                                    char* recordTeleR);

// The bands of a payslip: each band's two amounts less the relief of the collaborator's relief
// code, then less the deduction that the bands before it do not absorb; never below zero.
void sbCalcolaImportiFasce(ImportiFasceCollaboratore* importi, const char* collaboratore,
                           const char* busta, const char* datiAggiuntivi, core::Dec deduzione);

// "R808" and "R809": the pay above the daily ceiling of the paid days, at the rates of "P300"
// and "P400" of the minimums.
void sbPostaEccedenzaMassimale(const char* parametri, const char* recordMtele, const char* busta,
                               const char* minimali, int giorni);

// Compares, for payment month `mese`, the "R808" and "R809" amounts declared for the collaborator
// (`collaboratore`, his master record) in his declaration records of that month (`mtele` open,
// `recordMtele` his record; records of kind 'I' left out), as reconciled in the collaborators'
// reconciliation archive, with the month's recomputed totals (7-byte decimals): a declared amount
// above its total replaces the total with the difference, which is added to its recovery.
void sbConfrontaEccedenzeDichiarate(isam::ArchivioAperto& mtele, const char* recordMtele,
                                    int mese, const char* parametri, const char* collaboratore,
                                    char* totaleP, char* recuperoP, char* totaleQ,
                                    char* recuperoQ);

// "E775" and "E776" of October to December 2022: the contributions declared in excess on the pay
// above the daily ceiling of the payslips paid in July to September 2022, recomputed and
// recovered once, in the company's recovery month (`dittaSub`, the company record of the
// collaborators' payroll; 0 there: any month).
void sbPostaRecuperoE775E776(const char* parametri, const char* dittaSub, const char* busta,
                             const char* collaboratore, const char* recordMtele,
                             const char* recordTeleR, const char* minimali);

// "M219" and "M220" of July 2022 on the collaborator's base payslips of January to April 2022:
// "M219" at its rate of the minimums record on the pay (selector "1") or the amount at 517
// (selector "2"); "M220" at 0.94 % on the pay within the daily ceiling, when the record's rates
// of "M219" and "P300" are 1.060 and 2.220.
void sbPostaVociM219M220(int codiceAzienda, const char* parametri, const char* recordMtele,
                         const char* busta, const char* minimali);

// 1 when the master of `codice` for the year has 'S' at the flag `campo` and the flag's end date
// is not before (anno, mese).
int fnIsIndicatoreAnagraficaValido(int anno, int mese, int codice, const char* percorsoAnagrafica);

// The standard posting of `codice` with a base and an amount for the collaborator's record.
int sbPostaVoceImponibileImporto(const char* parametri, const char* recordMtele, const char* busta,
                                 const char* codice, core::Dec imponibile, core::Dec importo);

}  // namespace kal::filing
