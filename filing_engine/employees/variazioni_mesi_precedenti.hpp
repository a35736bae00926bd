#pragma once
// The earlier-month variation records of a worker from the reworking payslips (kind 'M') of the
// months since February 2020: for each such payslip whose CIG event belongs to the declaration
// month, a tele_r variation record of the earlier month with its own progressive, the worker's
// mtele record of that month and the weekly sickness step for each of its events. The daily
// events of the 'M' payslips that a base payslip ('B') of the month points to are rebuilt first.

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// Runs the months from February 2020 to the month before the declaration month for the base
// payslip `busta` (its other data `altriDati`, its pay items `voci`) of the worker of `mtele`;
// `fdMtele` is the open mtele archive. The number of weekly steps done; 0 before 2020.
int fnVariazioniMesiPrecedenti(const char* parametri, const char* azienda, const char* dipendente,
                               const char* datiSupplementari, int fdMtele, const char* mtele,
                               const char* busta, const char* altriDati, const char* voci);

// The base payslips ('B') of the employee of `busta` for (mese, anno) in "buste" that carry an
// INPS position of the run, whose items and other data can be read and that no option check
// excludes: their linked 'M' payslips are run (fnEventiBusteMCollegate, which sets `flag`).
// 1 when such a payslip was used, 0 none, -1 when "buste" cannot be opened (shown).
int fnCercaBusteBMese(RigheEventi righe, const char* parametri, const char* azienda,
                      const char* dipendente, const char* busta, int mese, int anno, int* flag);

// The daily events of the 'M' payslips linked to the base payslip `bustaB` ('S' at 119): each
// linked payslip's waiting days (code 255 or 157) and its periods (0, 1, 2) go into `righe`;
// `flag` is set to 1 when a linked payslip's events all found their days. 1 when a linked 'M'
// payslip was found; 0 otherwise, also when "buste" cannot be opened (shown).
int fnEventiBusteMCollegate(RigheEventi righe, const char* parametri, const char* azienda,
                            const char* dipendente, const char* bustaB, const char* altriDati,
                            const char* voci, int* flag);

// The variation records of (mese, anno): for each 'M' payslip of the employee of that month with
// an event of the declaration month (and `flag` set), the variation record, the mtele record and
// the weekly steps; `primaVariazione` (2,048 bytes) is the worker's variation record with index 1
// kept across the months of one run. The number of weekly steps done.
int fnRecordVariazioneDaBusteM(RigheEventi righe, const char* parametri, const char* azienda,
                               const char* dipendente, const char* datiSupplementari, int fdMtele,
                               const char* mtele, char* primaVariazione, const char* busta,
                               const char* altriDati, const char* voci, int mese, int anno,
                               int flag);

}  // namespace kal::filing
