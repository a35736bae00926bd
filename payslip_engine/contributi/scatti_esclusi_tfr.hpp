#pragma once
// The seniority increments ("Scatti") an employee excludes from the TFR base ("Escludi da TFR"):
// the share of each earlier payslip's increments, proportioned to the time the payslip paid, and
// its total over the months of 2018 before the payslip in work, taken back by the year-end TFR.
//
// Routines of mensilita_tfr/scatti_esclusi_tfr that apply the rules of the contributions, so they
// sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// The TFR base the earlier payslips of 2018 took on the seniority increments into `importo`
// (7-byte decimal): left alone without the master's increments or the exclusion of the
// supplementary master. A positive total is told once per calculation; the answer is that of the
// message, else 1 for a positive total and 0 for none.
int fnStornoTFRScattiAnzianita(CalcoloBustaContext* ctx, char* importo);
// The increments of payslip `busta` (stored items `causali`) to reverse, into `storno` (cleared
// first), for the competence month given. `interoPreso` and `partTimePreso` are the caller's
// once-per-month switches of the whole increment and of the part-time share. Every step goes to
// sections 97 and 96 of the log.
void sbStornoScattiBusta(const char* busta, const char* causali, const char* anagrafica,
                         const char* ditta, int presenze, int annoCompetenza, int meseCompetenza,
                         char* storno, CalcoloBustaContext* ctx, int* interoPreso,
                         int* partTimePreso);

}  // namespace kal::payslip
