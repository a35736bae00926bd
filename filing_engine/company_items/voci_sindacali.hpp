#pragma once
// The union data of the company declaration and the contributions to bilateral bodies and
// solidarity funds of a pay-item row.
//
// Union data: for every pair (employers' association code, union code) the number of workers of
// a month, gathered from the company's payslips into the work archive "sind_tmp" of the "HOME"
// folder and written as "SN" records (union representation) into the company's tele_da under
// the period and position of the company declaration. Workers without union contributions form
// the group of the union "F99999", which counts nobody.
//
// Records are the caller's images: the run's parameter record, the company's payroll record
// ("ditte", 2,048 bytes) and the company-declaration record (an mtele "DC" record of the month,
// position at 6, blank worker code).

namespace kal::filing {

// The union code that the declaration carries (6 characters into `codice`) for the 4-character
// union code of the payroll's union table, from "/usr/lav/base/codsind" (key 'A' and the code,
// the declared code at 165). 1 found; 0 not found and -1 when the table cannot be opened, both
// leaving `codice` untouched.
int fnCodiceSindacatoUniemens(const char* sindacato, char* codice);

// Fills "sind_tmp" from the company's base and additional payslips of `mese`/`anno` that belong
// to the position of `denuncia`: one detail per worker and pair of codes, one group per pair with
// its count of workers and the "S" of its workers' flag. Nothing when "sind_tmp" is missing; an
// unreadable payslip archive is shown and ends the step.
void sbRaccogliSindacatiMese(const char* parametri, const char* denuncia, const char* azienda,
                             int anno, int mese);

// Writes the groups of "sind_tmp" as "SN" records of the period and position of `denuncia`, with
// the next progressives of the period: the first group of every association code, and its
// further groups unless their union is "F99999". Nothing when "sind_tmp" is missing; a tele_da
// that cannot be opened is shown and nothing is written.
void sbScriviSindacatiTeleDA(const char* azienda, const char* denuncia);

// The union step of the company declaration for a company that declares union data ("S" at 1174
// of its record): in 2015, in the month named at 1160, each month of 2015 flagged at 1162-1173
// is caught up; from April 2015 on the run's period itself. Each month gets a new "sind_tmp",
// collected, written and deleted.
void sbVociSindacaliDenuncia(const char* parametri, const char* azienda, const char* denuncia);

// The bilateral-body codes of fund `fondo` in force in `mese`/`anno`, from
// "/usr/pag/base/tabebs" (its second key, from 'S' and the fund): of the records valid from a
// month up to the period the last in key order gives the employer-side code (4 characters into
// `codiceDatore`) and the employee-side code (into `codiceLavoratore`). 1 found, 0 none (the codes
// are then untouched), also when the table cannot be read.
int fnLeggiTabEbs(int fondo, int anno, int mese, char* codiceDatore, char* codiceLavoratore);

// The net rates (7-byte decimal percentages) of a fund row: the employer's share of the total
// rate and the employee's rate, each less the deduction percentage of the row.
void sbCalcolaAliquoteNetteFondo(const char* fondo, char* aliquotaDatore, char* aliquotaLavoratore);

// The fund contributions of pay-item row `riga` of the payslip's pay-item record `vociBusta`:
// base = quantity x unit value of the row; the employer's contribution under the fund row's code
// (17), less the part charged to the pay item's own amount (the amount `indiceImporto` of
// `importi` at 1344, for a row with indicator "1" at 101 and a second code at 97), which goes
// under the second code; with `latoLavoratore` "S" the employee's contribution and charged part
// under the bilateral-body codes of the fund for the period of the date at 67 of `datiDipendente`.
// Every item carries the payslip's qualification record `qualifica` and its amount as second
// amount.
void sbPostaContributiFondo(const char* parametri, const char* mtele, const char* qualifica,
                            char latoLavoratore, const char* busta, const char* vociBusta, int riga,
                            const char* importi, int indiceImporto, const char* fondo,
                            const char* datiDipendente);

}  // namespace kal::filing
