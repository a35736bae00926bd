#pragma once
// Periodic sickness, maternity, injury and occupational-disease events: a statement marked
// periodic stays open from one month to the next until it is settled. At a calculation or entry
// the user is asked whether the open event of the month before still goes on ("no" settles it,
// and an opened payslip of a company that keeps attendance has its sheet recomputed by the host);
// at a deletion whether a settled one is to be opened again.

namespace kal::payslip {

struct CalcoloBustaContext;

// The question on the open periodic event of the month before: `infortunio` 0 sickness and
// maternity (archive "buste"), 1 injury and occupational disease ("infor"). The two records go
// on to the attendance refresh.
void sbChiediEventiAperti(CalcoloBustaContext* ctx, char* primoRecord, char* secondoRecord,
                          int infortunio);
// At a deletion: the question on a periodic event the month before had settled.
void sbAvvisoEventiSaldati(CalcoloBustaContext* ctx, int infortunio);
// Writes the statement back settled ('S', settled at a calculation 'C') or open again ('A',
// opened at a deletion 'V'): 1 on an archive error (shown), else 0.
int fnSaldaEventoPrecedente(CalcoloBustaContext* ctx, const char* prospetto, char* primoRecord,
                            char* secondoRecord, int infortunio);
int fnRiapriEventoPrecedente(CalcoloBustaContext* ctx, const char* prospetto, int infortunio);

}  // namespace kal::payslip
