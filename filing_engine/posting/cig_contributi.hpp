#pragma once
// Contribution items that follow the wage-supplement (CIG) events of a payslip and their kin: the
// contributions and guarantee-fund (GF) codes of one event, a section-9003 item posted without
// reconciliation, the CDSR items of a payslip and the test of a debit code with amount.

namespace kal::filing {

// The contributions of one CIG event of the payslip: the event's contribution (importoA -
// importoB, less the new-adjustment deductions when the company asks for them, which then go under
// their own code), the additional contribution at the company's CIG rate and the guarantee-fund
// item on the event's hours. `azienda` is the company's payroll record, `dipendente` the employee
// master record; `ore`, `importoA` and `importoB` are 7-byte decimals.
void sbPostaContributiCigEvento(const char* parametri, const char* mtele, const char* azienda,
                                const char* dipendente, const char* busta,
                                const char* nuovoConguaglio, const char* riservato, const char* ore,
                                const char* importoA, const char* importoB, const char* evento);

// Posts one item without touching the reconciliation: the two values, the code, the first four
// characters of `testo`, the reference amount, and the base, amount and additional amount where
// given (7-byte decimals or null).
void sbPostaVoceSenzaQuadratura(const char* parametri, const char* mtele, int valore2, int valore1,
                                const char* codice, const char* testo,
                                const char* importoRiferimento, const char* imponibile,
                                const char* importo, const char* importoAggiuntivo);

// The CDSR items of the payslip (items of class CDSR13 to CDSR16), under the code of the general
// table's record named by the payslip's R data, for a company with 'S' at 572.
void sbPostaCodiciCDSR(const char* parametri, const char* mtele, const char* azienda,
                       const char* busta, const char* qualifica);

// 1 when the code's record in the DM10 code tables is a debit code ('D' at 129) with amount ('X'
// at 193); 0 otherwise, also when the table cannot be read.
int fnIsCodiceDebitoConImporto(const char* codice);

}  // namespace kal::filing
