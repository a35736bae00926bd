#pragma once
// Our own routines that keep a company's customers and suppliers in step between their accounts
// (archive "Ape") and their master data (archive "CFAna"), answering the accounting services the
// archive classes call by name.
//
// What they do:
// - the initialisation reads the company's setting in its record of the accounting products'
//   companies ("DISINCRCLIFOR" of the company record) through the environment's own question
//   (`cUniEnv01::SyncNewCliForAbilitata`): 1 when the company keeps the two archives in step, 0
//   when it does not, has no record there or the archive is not installed; a negative answer
//   when that archive cannot be read. The archives are opened only after the answer 1 (on
//   the caller's request);
// - one subject: the record just written (the account, from the account object; the master
//   data, from the master-data object) is the source; the subject of the same code and type in
//   the other archive receives the fields both records hold: names, VAT number and fiscal code,
//   address, town, postcode, province, ISO country, contacts, foreign country, grouping, head
//   account, federated state, the customer and supplier flags both carry, the self-billing
//   customer. The account's own fields (its group, account and code in the chart, the phone
//   prefix, foreign tax identifiers, counter-entries, invoicing link) and the master data's own
//   (birth, residence, variations, withholding codes and every other field) are never touched.
//   A text longer than the receiving field leaves that field as it was, never a cut value. With
//   the update forced the receiving record takes every shared field; without it a subject already
//   there is left as it is. A subject the other archive lacks is created there. While the
//   company does not use the synchronisation nothing is written and the answer is 0;
// - a deleted account: once the account is gone from the accounts, its subject of the master
//   data is removed too (its dated variations stay, as the history the deadlines read); while
//   the account is still there nothing is removed and the answer is negative;
// - the closing closes what is open; a handle of the accounts handed over by the caller is used
//   in place of the routines' own until the closing.
//
// One state for the process: the company initialised, its setting and the archives open. Every
// negative answer leaves in the message buffer a text a consultant can act on.

#include "archive_objects/base/servizi_contabili.hpp"

namespace kal::archivi {

// Fills the synchronisation's entry points of `servizi`, leaving the other members as they are.
void installaSincronizzazioneCliFor(ServiziContabili& servizi);

}  // namespace kal::archivi
