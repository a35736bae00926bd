#pragma once
// The previous-month set of a worker: the "DP" mtele record, the "RP" pay-data record, the "PP"
// tele_p record, the tele_s records of second letter 'P' and the daily calendar ("AP") of a
// month before the declaration month that the current declaration also carries. The set is
// taken over from an earlier declaration that already holds one for the same month, or built
// from the reference month's own "DC"/"RC" records (or, without them, from the current record).

namespace kal::filing {

// Number of the worker's section flags in a private flag area (flag k at index k).
constexpr int NUMERO_INDICATORI_PRIVATI = 190;

// Builds the previous-month set of the worker of `mtele` (his current "DC" record) for
// `mese`/`anno`. `parametri` are the run parameters; `azienda`, `dipendente`, `busta`,
// `altriDati`, `voci` the company record, employee master record, payslip, payslip
// supplementary data and pay items; `fdMtele` the open mtele archive; `recordRP` the "RP" record
// being built (key and tele_r progressive at 34 already set): it is filled in place and left to
// the caller to write. Mode 0 first tries to re-use an earlier declaration's set. When the "RP"
// record has a tele_r progressive above 1 and `indicatoriPrivati` (190 flags) is given, the
// section flags read go there instead of into the worker's flags.
// 1 when the set was written; 0 when a step failed (the message has been shown).
int fnCostruisciRecordMtele(const char* parametri, const char* azienda, const char* dipendente,
                            const char* busta, const char* altriDati, const char* voci, int fdMtele,
                            const char* mtele, char* recordRP, int mese, int anno, int modo,
                            char* indicatoriPrivati = nullptr);

// The body of `recordRP` from the reference month's "RC" record (progressive 1 of the worker's
// "DC" record of `mese`/`anno`, any position), adjusted for the month, with its section flags
// merged and its daily calendar copied; without a "DC" record of the month only the worker type
// at 80 is set. Always 0.
int fnCopiaTeleRMeseRiferimento(const char* parametri, const char* azienda, const char* dipendente,
                                const char* busta, const char* voci, const char* mtele,
                                char* recordRP, int mese, int anno, char* indicatoriPrivati);

// The master-data block of `recordRP` (from the worker's "DC" record of the month when there is
// one, else from `mtele`), the hire and termination corrections and the contractual leave hours,
// then the "DP" mtele record written through `fdMtele`. 0 done; 1 when the blank record cannot be
// built or the write fails (shown).
int fnScriviMteleMesePrecedente(const char* parametri, const char* azienda, const char* dipendente,
                                const char* busta, const char* altriDati, const char* voci,
                                int fdMtele, const char* mtele, char* recordRP, int mese, int anno);

// The hire and termination corrections of the master-data block of `recordRP` for the
// reference month: a hire or termination date of the payslip inside that month sets the day
// (and the hire type's first character '1', resp. the payslip's termination type).
void sbDateAssunzioneCessazioneMesePrecedente(char* recordRP, const char* dipendente,
                                              const char* busta, int mese, int anno);

// The worker type at 80 of `recordRP` for a reference month without a "DC" record: the
// payslip's category (else the employee's), "G " or "D " for the workers the section flags and
// the employee record mark so.
void sbImpostaTipoLavoratore(const char* parametri, const char* mtele, char* recordRP,
                             const char* busta, const char* dipendente, const char* voci);

}  // namespace kal::filing
