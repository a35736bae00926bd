#pragma once
// The host's queries on the company's employees and payslips before it opens a new payslip: the
// next employee to offer, whether an employee is to be offered at all, whether he already has
// payslips, and the two further orders of the payslip archive that the host's lists read.

namespace kal::payslip {

struct CalcoloBustaContext;

// The next employee eligible for the new payslip `busta` of company `azienda`, walking the
// employee archive from the payslip's employee in the order of `tipoChiave` (0 code, 1 surname and
// name, 2 second code). 1 with the employee's code and the year-end adjustment letter written
// into `busta`; 1 with `busta` as it was when the archive could not be walked (told); 0 when no
// employee is left (told) or the company cannot be read.
int fnTrovaDipIdoneoBusta(char* busta, int azienda, int tipoChiave);

// Whether the host offers employee `anagrafica` for the new payslip `busta` of company `azienda`:
// with `tutti` 0 an employee no longer in service is offered only when he has no payslip of the
// year up to the payslip's month; otherwise the employee must be eligible. A payslip without year
// or month offers everyone. Makes the company's folder current.
int fnFiltraNoBustaDipendente(int azienda, const char* anagrafica, char* busta, int tutti);

// 1 when the current company's payslips hold one of kind 'A' or 'B' of `dipendente` in `anno` up to
// month `mese`; payslip `numero` of that month (0 or more) and those after it do not count. 0 also
// when "buste" cannot be opened (told).
int fnEsisteAlmenoUnaBusta(int anno, int mese, int dipendente, int numero);

// 1 when the current company's payslips hold the base payslip of `dipendente` for the year and
// month of `busta`; 0 otherwise or when "buste" cannot be opened.
int fnEsisteBustaBaseDipendenteMese(const char* busta, int dipendente);

// The payslip archive of company `azienda` ordered by month, cost centre and sub-centre, then
// employee (the first order), and by employee, cost centre and sub-centre, then month (the
// second): each order is added when the archive lacks it. 0 both present or added; -1 for each
// order that could not be added (told); 0 also when the archive cannot be opened exclusively.
int fnBusteAggiungiOrdiniCentroCosto(int azienda);

// The income-tax amounts of a payslip for the suite's income-tax items (payslip, other data, new
// tax-adjustment record, SBuste data, company, currency setting): the tax withheld into `ritenuta`
// and the taxable amount into `imponibile`, 12 characters with 2 decimals each, with the previous
// year's tax totals of a termination added. -1 worked out, 0 below the threshold or when the
// payslip's context cannot be loaded (the texts are then not written).
int fnCaricaCausaliIRPEFEsportato(const char* busta, const char* altriDati,
                                  const char* nuovoConguaglio, const char* sBuste, int azienda,
                                  int valuta, char* ritenuta, char* imponibile);

// The rate of separate taxation of payslip `busta` of company `azienda` (currency setting
// `valuta`) into `aliquota` (7-byte decimal, cleared first): the rate recorded for the employee,
// else the first band's rate of the payslip's tax table for an employee without the incomes of
// the two previous years, else the payslip's own rate (separate tax over the arrears net of their
// contributions). Stays 0 without a tax table year or when the company, the employee or the
// header cannot be loaded. Always 0.
int fnCalcolaAliquotaTassazioneSeparataEsportato(const char* busta, int azienda, int valuta,
                                                 char* aliquota);

// The rate worked out on a loaded context (`busta` and `anagrafica` its payslip and master): the
// rate recorded for the employee when the header gave one; otherwise the first band's rate of the
// tax table for an employee without the incomes of the two previous years, else the payslip's rate
// (separate tax, its negative part included, over the arrears net of their contributions; a zero
// net base gives no rate). `aliquota` is left as it is without a tax table.
void sbAliquotaTassazioneSeparata(const CalcoloBustaContext* ctx, char* aliquota, const char* busta,
                                  const char* anagrafica);

}  // namespace kal::payslip
