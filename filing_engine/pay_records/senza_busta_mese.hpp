#pragma once
// The declaration of an employee of the company who has no payslip of the month taken by the
// payslip builder: what he still owes the month (a termination payslip with notice pay,
// severance items or TFR treasury amounts, notice pay of a base payslip, the TFR of last year's
// numeric card, items of a given period) is collected as content flags, and when there is any,
// his records of the month are built from the reference payslip, the most recent payslip of his
// current relationship: the mtele "DC" record, the tele_p record and the tele_r record with its
// section flags. Between the payslip pass and the records, the steps of particular declaration
// periods (one-off codes, reliefs and arrears claimed in a later month) post what the worker is
// owed; after the worker's master data, the company's CIG and solidarity-fund events of the
// month that his payslips carry are laid into the month's event table (and folded into his weeks
// when the records are written), and a reference payslip that ends the relationship keys or
// writes the tele_p record and brings the ASpI contribution of the termination.
//
// The payroll folder of the company must be current ("buste" opens its payslips). The section
// flags are the run-wide block of the person loop; one employee is built at a time.

namespace kal::filing {

// Content flags of the month.
enum : int {
    CONTENUTO_PREAVVISO = 0x0001,
    CONTENUTO_POSPEN = 0x0002,
    CONTENUTO_CESSAZIONE = 0x0004,
    CONTENUTO_TELE_P = 0x0008,
    CONTENUTO_EVENTI = 0x0010,
    CONTENUTO_INDISP = 0x0020,
    CONTENUTO_IMPORTI_CESSAZIONE = 0x0040,
    CONTENUTO_DISINT = 0x0080,
    CONTENUTO_RICALCOLO_2011 = 0x0100,
    CONTENUTO_SEZIONI_L2011 = 0x0200,
    CONTENUTO_QUALIFICA = 0x0400,
    CONTENUTO_PASSO_DATATO = 0x0800,
    CONTENUTO_RECUPERO_TFR = 0x1000,
};

// Results.
enum : int {
    SENZA_BUSTA_ERRORE = -1,      // the company stops (its workers loop is left)
    SENZA_BUSTA_FATTO = 0,        // built, or nothing to declare
    SENZA_BUSTA_TRALASCIATO = 1,  // the worker was left out by a step that said so
};

// `mteleHandle` is the company's mtele opened for update; `contatore` the worker counter,
// increased when the mtele record is written; `moduli` the run's module bits.
int fnElaboraDipendenteSenzaBustaMese(char* parametri, const char* recordAzienda, int mteleHandle,
                                      const char* dipendente, const char* datiSupplementari,
                                      int* contatore, int moduli);

}  // namespace kal::filing
