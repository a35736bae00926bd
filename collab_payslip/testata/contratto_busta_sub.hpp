#pragma once
// The collaboration contract of a payslip: the contract the user chooses for it, its data loaded
// into the payslip (INPS position, dates, codes, rates, paid or processed state) and the fee of
// the payslip's period planned by the contract.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The contract chosen for the payslip (its year at 154, the collaborator, its number at 46): when
// it exists and is not closed the payslip takes its number and description and is loaded from
// it. 0 done (also when there is no such contract), 1 when "contratt" does not open.
int fnContrattoSelezionatoSub(CalcoloBustaSubContext* ctx, char* busta, const char* anagrafica);
// Loads the payslip of a contract (106 'S') from its contract: 1 loaded, 0 not a contract's
// payslip or the contract cannot be read (told).
int fnCaricaContrattoBustaSub(CalcoloBustaSubContext* ctx, char* busta);
// The fee of the payslip's period from the contract's fees of the months it marks: 0 when the
// period's fee is zero, 1 otherwise (also when the period lies outside the contract's year or the
// contract cannot be read).
int fnCompensoDaContrattoSub(CalcoloBustaSubContext* ctx, char* busta);
// The question whether INAIL contributions are computed on this payslip although the contract
// switches them off (`quale` 1 tests the payslip's 185, 0 its 1920): the payslip's 219 becomes
// 'S' for yes, 'N' otherwise. Answers the message's answer, -1 when nothing was asked.
int fnDomandaInailContrattoSub(const char* anagrafica, char* busta, const char* nominativo,
                               const char* contratto, int quale);
// The same question on the payslip's own contract, read from "contratt": the question's answer,
// -1 when nothing was asked (also when the payslip has no such contract), -2 when "contratt"
// cannot be opened (told).
int fnDomandaInailContrattoBustaSub(const char* anagrafica, char* busta, int quale);
// Opens again the payslip's contract that the adjustment at the end of the collaboration closed
// (its closed mark to 'N'). 0 done, also when the contract is not there or is in use elsewhere
// (told: the user clears the mark by hand); -1 when "contratt" cannot be opened or rewritten.
int fnRiapriContrattoSub(CalcoloBustaSubContext* ctx, const char* busta);

}  // namespace kal::collab
