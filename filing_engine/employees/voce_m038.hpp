#pragma once
// The relief item of 2023 claimed on the contribution bases of 2022 ("M038"): the base is the
// worker's pay of 2022 on the payslips whose qualification gives the relief, and the item is
// posted once, in January, February or March 2023, at the rate of the qualification in force.

namespace kal::filing {

// 1 when the qualification type (`tipo`, the worker-type character) and the worker's category
// (2 characters) give the relief: type 'C' or 'D', or type '5' for the categories "PA" and "PC";
// else 0.
int fnIsQualificaSgravioCD5(char tipo, const char* categoria);

// Posts `codice` (4 characters) for the worker of `mtele` (his record of the month) with the
// employee `dipendente` of the payslip `busta` (its new adjustment data `nuovoConguaglio`,
// its qualification record `qualifica`, kept with the posting), on the bases of his payslips of
// `anno`:
//  - only for a base payslip of number 0, or an additional one of number 0 when the month has no
//    base payslip of number 0;
//  - the employee's record of `anno` must exist and show the relief in his C data; in March 2023
//    his relationship must not have ended before the month;
//  - the new adjustment data must name the qualification (166, 168) whose record in force at the
//    payslip's date gives the relief (`fnIsQualificaM038`);
//  - not when the item was already posted for January 2023 (February and March runs) or for
//    February 2023 (March run).
// The base: the payslips of `anno` (kinds A, B, C, I, L) whose qualification gives the relief
// (`fnIsQualificaSgravioCD5`) and carries no amount of its own, with their contribution base
// (698 for A and B, 437 for the others). The contribution is the base at the rate of the
// qualification record in force (190), to the cent. 1 posted, else 0.
int fnPostaM038(const char* parametri, const char* mtele, int anno, const char* dipendente,
                const char* busta, const char* nuovoConguaglio, const char* qualifica,
                const char* codice);

}  // namespace kal::filing
