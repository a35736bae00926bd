#pragma once
// What the employee's earlier employments of the year were taxed on and withheld, as the tax of
// the year takes them in: the employer settles the tax of the whole year, so the taxable amount
// and the IRPEF withheld by the other employers join his own.

namespace kal::payslip {

// The totals of the earlier employments (7-byte decimals). A record of a direct transfer or kept
// for the certification only is left out. An employment of kind '4' (its figures already on this
// company's numeric sheet of the year) keeps its amounts apart, in the same-sheet totals, unless
// the payslip's other data `altriDati` exclude the substitute tax ('X' at their byte 436): then
// its taxable amount counts with the others. The IRPEF withheld of every employment counts in
// `imposta`.
struct ImponibiliRapportiPrecedenti {
    char* imponibile;              // cleared first
    char* imposta;                 // cleared first
    char* imponibileStessaScheda;  // the caller's to clear
    char* impostaStessaScheda;     // the caller's to clear
};

// Reads the earlier employments of the worker of the numeric sheet `numerica` (its letter, year
// and number) in the payroll folder of company `ditta`. Result: the number of records visited,
// or the reading's failure code (negative).
int fnLeggiImponibiliDipPrec(const char* numerica, int ditta, const char* altriDati,
                             const ImponibiliRapportiPrecedenti& totali);

// The per-record step of the reading: adds one earlier employment to the totals (`dati` is the
// ImponibiliRapportiPrecedenti with the other data). Always 3, go on.
int fnSommaImponibiliDipPrec(char* record, void* dati);

}  // namespace kal::payslip
