#pragma once
// Our own routine that brings the dated variations of a customer or supplier (archive "CFAnaV")
// into line with the subject's master record, answering the accounting service the master-data
// class calls by name.
//
// What it does:
// - the master record handed over (its first 1,280 characters, the stored part) is the subject's
//   data as they stand from its variation date ("CFANADATAVAR") on: the variation of that type,
//   code and date takes them, as a new variation when none has that date, the existing one
//   rewritten when one has. A record already equal is not written again;
// - the subject's other variations are never deleted or changed, and the master data themselves
//   are not written: the master's date of the last variation stays the caller's;
// - a master record without a variation date has no dated version: nothing is written and the
//   answer is 1;
// - the archive is reached through the handle given. A handle of the master data ("CFAna", which
//   the class passes when it works on the master data) leads to the company's own variations
//   archive, opened and closed here; a handle of any other archive is refused;
// - 0 when the variation is in line; -1 when the record is no customer or supplier or the
//   archive cannot be read or written, with a text a consultant can act on in the message.

#include "archive_objects/base/servizi_contabili.hpp"

namespace kal::archivi {

// Fills the alignment's entry point of `servizi`, leaving the other members as they are.
void installaAllineamentoVariazioni(ServiziContabili& servizi);

}  // namespace kal::archivi
