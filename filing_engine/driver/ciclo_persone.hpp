#pragma once
// The person loop of the monthly computation: for one company and one person section (1
// employees, 2 collaborators) it walks the company's people in worker order, reads each person's
// payslips of the month and builds, payslip by payslip, the worker's declaration record of the
// month in mtele ("DC" employees, "CC" collaborators). The payroll folder of the section must be
// the current company folder, so that "buste" opens the company's payslips.

#include <cstdint>

namespace kal::filing {

// Results of the payslips of one person.
enum : int {
    BUSTE_NESSUNA_PRESA = 0,  // no payslip of the month was taken
    BUSTE_PRESE = 1,          // the last payslip considered was taken
    BUSTE_SCARTATE = 2,       // the last payslip considered was set aside and recorded
    BUSTE_ARCHIVIO_ASSENTE = -1,
};

// The people of the section (all, or from and only `primoLavoratore`, 16 characters), then the
// company's warning lists into the report. 0, or 1 when the people archive or mtele cannot be
// opened (shown), when a person's payslips cannot be read, or when the storage refuses writes (a
// full disk, a read-only or forbidden folder): the walk stops there, since every later worker
// would fail the same way.
// Whether a failure of the storage (a record manager error number) stops the company's run: the
// storage refuses every write, not one record.
bool fnGuastoFermaCalcolo(int errore);

int fnCalcolaDenunceIndividuali(char* parametri, const char* recordAzienda, int sezione,
                                const char* primoLavoratore, uint32_t finestraProgresso,
                                int mascheraModuli);

// The payslips of one person of the month (for collaborators, of the year) through the open
// mtele `mteleHandle`; `sequenza` is the worker's running progressive. One of the BUSTE_ results.
int fnElaboraBusteLavoratore(char* parametri, const char* recordAzienda, int sezione,
                             int mteleHandle, const char* persona, const char* datiSupplementari,
                             uint32_t finestraProgresso, int* sequenza, int mascheraModuli);

// The worker record of one employee payslip: 0 written, 1 when a step failed (the person's
// payslips stop there).
int fnElaboraBustaLavoratore(char* parametri, const char* recordAzienda, int sezione,
                             int mteleHandle, const char* persona, const char* datiSupplementari,
                             char* busta, const char* altriDati, int* sequenza, const char* causali,
                             const char* nuovoConguaglio, const char* sbuste, int mascheraModuli);

}  // namespace kal::filing
