#pragma once
// The amounts of the accredited CIG events of a previous-period pay record (tele_r "RP", also
// "CC" and "RC"): each event code of the record takes the total of the worker's events of that
// code noted for the period in the work folder's evcigtm3, with the fall-backs of a record whose
// own period has none.

namespace kal::filing {

// Fills the nineteen event amounts (527) beside the codes (470) of `record` for the worker of
// `mtele`, over HOME/evcigtm3, for the record's own period ("CC" 95/93, "RC" its key's month and
// year, "RP" its correction period 1329/1331). A code without events of its own period whose
// amount is set is cleared, with its amount, when none of the six week groups is covered (all
// 'X' or blank). Otherwise, until one code of the record has been resolved: an "RP" record adds
// the total of its key's period to the amount; "CSR" and "CGS" take the "SLR" total of the own
// period; an "RP" record takes the total of its key's period. The record is not written.
void sbImportiEventiRecordPeriodo(const char* parametri, const char* recordAzienda,
                                  const char* dipendente, const char* mtele, char* record);

}  // namespace kal::filing
