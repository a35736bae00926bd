#pragma once
// Two exchanges with the calling program outside the company archives, both in the folder of the
// "HOME" setting: the temporary employee file "DIPE.TMP", one fixed-width line that tells the
// caller which employee and payslip were just handled, and the variation archive "varbu", where
// the suite keeps a copy of a payslip and of its companions before the payslip is changed, from
// which a variation is undone.

namespace kal::payslip {

struct CalcoloBustaContext;

// Rewrites DIPE.TMP whole with the context's employee and payslip: 0 written, -1 when the file
// cannot be created ("Errore in apertura file DIPE.TMP").
int fnScriviFileDipeTmp(CalcoloBustaContext* ctx);
// The payslip's absence period as the file gives it: the code "As" (period kind '2' at 218) or
// "Ml" ('4'), else two blanks, and the period's dates (1554, 1568) as 8-character texts, blanks
// when not set. The outputs take 2, 8 and 8 characters, without a terminator.
void sbCodiceSospensioneTesto(const char* busta, char* codice, char* inizio, char* fine);

// Reads the variation archive's copy of the current payslip into the context's variation buffer:
// 0 read, 1 not (shown).
int fnLeggiVariazioneBusta(CalcoloBustaContext* ctx);

// Puts the payslip and its companions back from the variation archive. Every copy the archive
// must hold (payslip, pay items, other data, new adjustment, R data) is read before anything is
// written, so that a missing copy leaves the archives as they are; the 'S' and building-fund
// copies, which older variations may lack, end the undo (answer 1) where they are missing. The
// 'D' record keeps the three treasury-fund amounts of `altriDati`. 0 when every record was put
// back, 1 otherwise (shown).
int fnAnnullaVariazioneBusta(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
