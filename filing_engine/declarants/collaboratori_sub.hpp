#pragma once
// The collaborators kept in the collaborators' payroll ("sub"), declared in the company's
// employees' step: one "DC" worker record per collaborator, position and month in mtele with its
// pay-data record "RC" (tele_r) and, from 2015, its pay record "PC" (tele_p), day records
// (tele_cg) and paid-day periods (tele_s); the contribution items go through the posting engine.
// Up to 2014 every collaborator of the year is declared; from 2015 only the entertainment and
// sports workers, as individual declarations of worker type "C". The company's record of each
// position ('P' at 115 of atele) is written when missing; for a company without an employees'
// payroll a totals pass then fills it.

#include <cstdint>

namespace kal::filing {

// The company record of a collaborators' payroll company and its INPS positions.
constexpr const char* PERCORSO_POSIZIONI_COLLABORATORI = "/usr/sub/base/inps";

// Computes the collaborators of the company at 111 of the parameter record for the month.
// `dittaPaghe` is passed on and not used; `opzioni` are the run's module bits. 0, or 1 when mtele
// cannot be opened (shown). A company without a collaborators' master archive declares nothing.
int fnCalcoloCollaboratoriArchivioSub(char* parametri, const char* dittaPaghe, uint32_t finestra,
                                      int opzioni);

// One master record's payslips of the month: -1 when the payslip archive cannot be opened
// (shown), 1 when a payslip was taken, 0 otherwise. `progressivo` numbers the worker's records.
int fnElaboraBusteCollaboratore(char* parametri, const char* dittaPaghe, int archivioMtele,
                                const char* collaboratore, uint32_t finestra, int* progressivo,
                                int opzioni);

// Builds and writes the worker records of one payslip; 0 done or nothing to declare, 1 when a
// step failed (what was written before stays). `minimali` may be null.
int fnCostruisciDenunciaCollaboratoreSub(char* parametri, const char* dittaPaghe, int archivioMtele,
                                         const char* collaboratore, const char* busta,
                                         const char* contratto, const char* minimali,
                                         int* progressivo, int opzioni);

// 1 when a "DC" record of the same month, year, position number (the position record's INPS code)
// and tax code is in mtele: it is copied over `recordMtele`. 0 otherwise.
int fnCercaRecordMteleCollaboratore(const char* parametri, int archivioMtele, char* recordMtele,
                                    const char* posizione);

// Writes the company's 'P' record of atele for the position of the month when it is missing. 0,
// or 1 when the company's lavditte record cannot be read or atele cannot be opened or written.
int fnScriviRecordAteleCollaboratori(const char* parametri, const char* posizione);

// Reads the atele record of `recordAtele`'s key (position already in place) and gives each of its
// four code pairs that is blank the next pair of the position record not yet taken.
void sbCompletaRecordAteleDaPosizione(int archivioAtele, char* recordAtele, const char* posizione);

// 1 when the contract is one that a declaration before 2015 reports ('S' at 289).
int fnIsContrattoDaDichiarare(const char* contratto);

// The heading of the list of collaborators whose entertainment data do not fit together.
void sbIntestazioneElencoIncompatibili(int codiceAzienda);

// The totals pass over the company's 'P' records of the month in atele (position filter at 471):
// worker and record counts and the debit and credit totals of the collaborators' "DC" records.
void sbAggiornaTotaliAteleCollaboratori(const char* parametri, const char* nonUsato);

}  // namespace kal::filing
