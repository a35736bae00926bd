#pragma once
// The building workers' fund share of the wage-supplement reference pay: a percentage of the pay
// elements, the rows whose items carry a fund percentage of their own and, when the fund's table
// asks for it, fifteen per cent of the fund's payments (under the new fund calculation a
// percentage of the proportioned fixed pay).
//
// Routines of fondi/quota_cassa_edile_cig that stages below the funds apply too, so they sit here,
// in the wage supplement's folder, where every stage that uses them can see them.

namespace kal::payslip {

struct CalcoloBustaContext;

// The share into `quota` (7-byte decimal) for the hours of the payslip period `orePeriodo`; its
// parts go into the work record `lavoro` (rows, payments, pay elements) and the rows it took are
// marked "E" with their share. 0 also when the payslip has no fund; the table reader's answer when
// one of the fund's two table records is missing (share 0, nothing written).
int fnQuotaCassaEdileRetribuzione(CalcoloBustaContext* ctx, const char* calendario,
                                  const char* ditta, const char* anagrafica, const char* busta,
                                  char* lavoro, char* quota, const char* orePeriodo, int senzaLog);
// The pay elements of kind 'A' or 'G' that the six-character mask takes ('1' = include): the four
// fixed elements and the header rows of the kind, proportioned to the month's working time and to
// the period, then the body rows of the kind that count for the reference pay.
void sbSommaElementiRetributivi(CalcoloBustaContext* ctx, const char* calendario, const char* ditta,
                                const char* anagrafica, const char* busta, char* totale, char tipo,
                                const char* maschera, int senzaLog);
// The fund's payments of the month from the fifteen payment entries of the fund table record
// `tabella`: percentages of the pay elements (`elementiA` the kind-'A' elements of the whole
// mask) and amounts per hour or per day of the period. `modo` 'P' counts an amount per unit twice.
void sbVersamentiCassaEdile(CalcoloBustaContext* ctx, const char* calendario, const char* ditta,
                            const char* anagrafica, const char* busta, const char* tabella,
                            const char* elementiA, char* totale, const char* orePeriodo,
                            const char* oreGiorno, char modo, int senzaLog);

}  // namespace kal::payslip
