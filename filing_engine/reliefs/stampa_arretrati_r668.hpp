#pragma once
// The R668 arrears print: for each company the workers who had the R668 reduction from November
// 2017 to January 2018, with the arrears of each catch-up month computed again from their
// payslips. The worker ("A") and month ("B") records are gathered into the work archive
// HOME/arr668st and then printed through the report callbacks as record type 97.

namespace kal::filing {

constexpr int TIPO_RECORD_ARRETRATI_R668 = 97;
constexpr int LUNGHEZZA_RIGA_ARRETRATI_R668 = 2048;

// The work archive (pds::arr668st) and the print line (pds::riga_r668) are in the catalogue.

// Deletes and makes HOME/arr668st again. The open handle (the caller closes it), or the record
// manager's negative result (shown).
int fnCreaArchivioArretratiR668();

// The company step: clears the report's record, sends the company's header line and, when the
// gathering gives anything but 0, prints the work archive and closes the company with page part 1
// and an advance. 1 workers found, 0 none, -1 the declarations did not open.
int fnStampaArretratiR668Azienda(char* stampa, const char* recordAzienda);

// Fills the work archive with the company's workers that have an archived R668 posting in a
// declaration record of November 2017 to January 2018 (of the INPS position of the options'
// filter, when set). Writes each record's year and month into the options. 1 workers found,
// 0 none, -1 the company's mtele did not open (shown).
int fnCaricaArretratiR668(char* stampa, const char* recordAzienda);

// Writes the worker's "A" record (with his recovery plan) and a "B" record for each declaration
// record of the plan's catch-up months whose tele_r record, payslip and adjustment data are
// read. `busta` is the payslip used for a month without a base payslip of its own. The number of
// records written: 0 when the work archive does not open or the worker's master or supplementary
// master is not read.
int fnScriviArretratiR668Lavoratore(char* stampa, const char* recordAzienda, const char* mtele,
                                    const char* busta);

// Prints the work archive: each worker's header sections, his month lines and, after at least one
// month, the total line. The number of lines sent.
int fnStampaArchivioArretratiR668(char* stampa, const char* recordAzienda);

}  // namespace kal::filing
