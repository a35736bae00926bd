#pragma once
// The holiday and leave ledger "feper" as the payslip reads it: the switch that puts it in force,
// the bounds of a ledger year, the totals of movements, the residues of a kind and the opening
// residue by accrual year as a payslip sees it, and the conversion of quantities between hours
// and days.
//
// Kinds: 'F' holidays, 'P' leave, 'A' other absences. Movement codes: '1' opening residue of a
// ledger year, '5' accrued, '6' reduction, '8' taken (charge sub-code 'C' current year, 'P'
// earlier residue). Quantities are 7-byte decimal fields. The ledger is the company's archive,
// opened by its bare name in the current company folder; the readers walk it by the payslip's key
// (kind, employee, year, month, number, code, ...), which they add to an archive written before
// it existed.

#include <optional>
#include <span>

#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The ledger opened for reading on the payslip's key; false with the failure told ("Errore <n> in
// apertura archivio: feper"; a record shorter than the ledger's layout or a key that cannot be
// added are told too).
bool fnApriLibroFeper(std::optional<isam::ArchivioAperto>& libro);

// The ledger opened for update on the payslip's key, created from the templates for a company
// that lacks it; false with the failure told.
bool fnApriLibroFeperAggiornamento(const char* ditta, std::optional<isam::ArchivioAperto>& libro);

// 1 when the ledger is in force for the year: after 2010, or when the environment variable
// NEW_FERIE_PERMESSI_ALTRI begins with '#'.
int fnNuovaGestioneFeriePermessi(int anno);

// The unit of a kind for the employee: 'H' or 'G' (holidays by master byte 672, other absences by
// master byte 1769, leave always hours).
char fnUnitaTipoFeper(const char* dipendente, char tipo);

// Converts a quantity between hours and days: `unita` 'G' means the quantity is in days and
// becomes hours, any other letter hours into days. A part-timer with own monthly hours uses the
// contract's daily hours and the part-time percentage (nothing converted, result 0, when the
// contract is missing); the others the master's daily hours (with the further hours), at most 8.
void fnConvertiOreGiorniFeriePermessi(const char* dipendente, const char* busta,
                                      const char* quantita, char* risultato, char unita);

// The quantity of a ledger row in the unit of its kind (offset 15 when the row's unit is the
// kind's, else the converted quantity at 32; leave always offset 15).
void fnQuantitaMovimentoFeper(const char* record, const char* dipendente, char* risultato);
// The residue of slot `slot` of an opening-residue row in the unit of the kind.
void fnResiduoSlotFeper(const char* record, const char* dipendente, char* risultato, int slot);

// 1 when an opening-residue row of the kind, employee, year and month exists with origin 'A',
// 'M', 'Q' or 'Z' (tried in that order), copied into `copia` (256 bytes) when given; else 0.
int fnEsisteRigaResiduoFeper(isam::ArchivioAperto& libro, char tipo, int anno, int dipendente,
                             int mese, char* copia);
// Moves the start year and month to those of the last opening-residue row from the start up to
// the end bounds (and, within `anno`, not after `mese`).
void fnUltimaRigaResiduoFeper(isam::ArchivioAperto& libro, char tipo, int dipendente, int anno,
                              int mese, int* annoInizio, int* meseInizio, int annoFine,
                              int meseFine);
// The bounds of the ledger year of the kind that holds year `anno` and month `mese` (0: decided
// by the opening row of the start month), from the company's start month of the kind, moved on
// to the last opening residue found.
void fnPeriodoAnnoFeper(isam::ArchivioAperto& libro, const char* ditta, int* meseInizio,
                        int* meseFine, int* annoInizio, int* annoFine, char tipo, int anno,
                        int mese, int dipendente);

// The year of contribution obligation of the kind for the year and month: -1 unless the company
// pays contributions on untaken quantities of the kind, or (without `qualsiasiMese`) when the
// month is not the contract's deadline month.
int fnAnnoObbligoContributivo(const char* ditta, const char* dipendente, int anno, int mese,
                              int qualsiasiMese, char tipo);

// Total, in the unit of the kind, of one payslip's movements of one code and sub-code; codes '@'
// and '$' total the opening-residue slots of obligation year `anno` and `anno` - 1. 0 done, 1 when
// the ledger cannot be read (told; result 0).
int fnTotaleMovimentiFeper(char* record, char tipo, int anno, int mese, int dipendente, int numero,
                           char codice, char sottocodice, char* risultato,
                           const char* dipendenteRecord);
// Counts one payslip's rows of one code and sub-code and adds up their quantity as written, their
// quantity in the unit of the kind and their quantity in `unita` (the row's quantity when its
// unit is `unita`, else its converted quantity); each total is optional (nullptr). The last row
// read is copied into `copia` (256 bytes) when given. The number of rows (0 when the ledger is not
// in force or cannot be read).
int fnSommaMovimentiBustaFeper(char* copia, char tipo, int anno, int mese, int dipendente,
                               int numero, char codice, char sottocodice, char* totale,
                               char* totaleTipo, const char* dipendenteRecord, char* totaleUnita,
                               char unita);
// Total over the ledger year up to the month of the rows of one code and sub-code (' ' any) and,
// with `segno`, that sign; rows of the same month of a later payslip are left out, and with
// `esclusaBusta` those of payslip `numero` itself too. With a payslip under monthly accrual the
// period starts at its hiring month when that lies later.
void fnTotaleMovimentiAnnoFeper(char* record, isam::ArchivioAperto& libro, char tipo, int anno,
                                int mese, const char* ditta, int dipendente, int numero,
                                char codice, char sottocodice, char segno, char* risultato,
                                const char* dipendenteRecord, const char* busta,
                                bool esclusaBusta = false);
// One of the totals of fnTotaliMovimentiAnnoFeper: the code, sub-code and sign counted as
// fnTotaleMovimentiAnnoFeper counts them, and the total.
struct TotaleAnnoFeper {
    char codice;
    char sottocodice;
    char segno;
    bool esclusaBusta;
    core::Dec totale{};
};
// The totals of fnTotaleMovimentiAnnoFeper for several codes of one kind, employee and payslip,
// taken over one walk of the ledger year: a payslip asks for five of them at a time.
void fnTotaliMovimentiAnnoFeper(isam::ArchivioAperto& libro, char tipo, int anno, int mese,
                                const char* ditta, int dipendente, int numero,
                                std::span<TotaleAnnoFeper> totali, const char* dipendenteRecord,
                                const char* busta);

// The kind's totals for the payslip's obligation year into `risultati` (eight 7-byte decimals):
// opening residue less earlier takings, earlier takings, accrued, taken from the current year,
// this payslip's current-year and earlier takings, reductions, and accrued less takings less
// reductions. 0 done (also when the ledger is not in force), 1 when the ledger cannot be read.
int fnContributiFeriePermessiNonGoduti(char* risultati, const char* busta, const char* dipendente,
                                       const char* ditta, char tipo);

// The opening-residue row of the ledger year as the payslip sees it, its slots sorted (most
// recent obligation year first) and charged with the earlier payslips' takings from earlier
// residue. 1 when a row was read into `risultato` (256 bytes); 0 when none, when the ledger is not
// in force, or when the ledger cannot be read (told).
int fnLeggiResiduiAnniObbligo(const char* ditta, const char* dipendente, char* risultato, char tipo,
                              const char* busta);

// A residue of the kind from the ledger year that holds the year and month, in the unit of the
// kind, into `risultato`: mode '5' current year, '1' earlier years, '#' earlier years signed, '*'
// the obligation year (`fnAnnoObbligoContributivo`, any month), any other code that code's rows
// less the takings. Rows of the month carrying `causaleEsclusa` are ignored. With `log` set the
// steps go to the calculation log under field `campoLog`, the result described `descrizione`.
// 1 when the result is not zero; 0 otherwise, and when the ledger cannot be read (told).
int fnCalcolaResiduiFeper(CalcoloBustaContext* ctx, const char* ditta, const char* dipendente,
                          char tipo, int anno, int mese, int dipendenteCodice, int modo,
                          char* risultato, int causaleEsclusa, int log, int campoLog,
                          const char* descrizione);

// Deletes the payslip's movements of kind `tipo` and movement code `codice` written by the
// payslip engine (origin 'A'), of the pay item `causale` or of any item (-1); only for a base
// payslip ('B') of a year the ledger is in force. A company without its ledger gets it from the
// templates. 0 done (a deletion that fails is told and the others go on); 1 when the ledger cannot
// be opened ("Errore <n> in apertura archivio: feper").
int fnCancellaMovimentiFeper(char* ditta, char* busta, char tipo, char codice, int causale);

// Writes one movement of the payslip's year, month, employee and number (opening residues carry
// number 0 and are built from the previous ledger year: what it accrued less what it reduced and
// took, split into residue slots by year of accrual). Only for a base payslip of a year the
// ledger is in force; nothing for a zero quantity unless the code is '1'. An opening residue, an
// accrual of the same sign or a reduction already there is left as it is; a second taking of the
// same item adds to its row. 0 done or nothing to do; 1 when the ledger cannot be opened or the
// row cannot be written (told).
int fnScriviMovimentoFeper(const char* ditta, const char* dipendente, const char* busta, char tipo,
                           char codice, char sottocodice, char segno, char unita, int causale,
                           const char* quantita);

}  // namespace kal::payslip
