#pragma once
// A further base payslip of a month whose earlier base payslip made the year-end adjustment: the
// earlier payslip gives its adjustment up and is computed again as a plain payslip of the month,
// so that the adjustment is made once, by the later payslip.

namespace kal::collab {

struct CalcoloBustaSubContext;

// The check at the entry of a further base payslip of the month: an earlier adjustment payslip
// already carried onto the numeric sheet refuses it (1, told); one still recalculable gives its
// adjustment up (told) and is rewritten with its companions. 0 the payslip may be entered (also
// when "buste" cannot be opened, told), 1 not. The context and the caller's records come back as
// they were, the earlier tax withheld (`totaleA`) kept as `totaleB` for a further payslip.
int fnControllaConguaglioPrecedenteSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The earlier payslip `busta` with its records 'E' and 'D' gives its adjustment up: its stored
// records copied into the variation archive, its adjustment marks and amounts cleared with their
// log sections, the payslip computed again, its log carried over. The three records are changed
// in place (the caller writes them). 0 done, 1 the numeric sheet cannot be read or the
// computation stopped (the reason is in the context).
int fnAnnullaConguaglioBustaSub(CalcoloBustaSubContext* ctx, char* busta, char* datiConguaglio,
                                char* altriDati);
// The deletion or the abandon of the month's adjustment payslip: the nearest earlier base payslip
// of the month becomes the adjustment payslip again, with the deleted one's host mark (+107) and
// No Tax choice (+171), is computed again and rewritten with its pay items, its adjustment data
// and its log (the user told unless `flagHost3` is 'S'). The context and the caller's records
// come back as they were. 0 done or no earlier payslip, 1 a step failed (the
// reason is in the context).
int fnSpostaConguaglioBustaPrecedenteSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The payslip in the context computed again as the month's adjustment payslip from its stored
// companions and rows, with the host mark `marcaHost`. 0 done, 1 stopped (the reason is in the
// context).
int fnRicalcolaBustaConguaglioSub(CalcoloBustaSubContext* ctx, char marcaHost, char* altriDati);
// The payslip's stored log sections of the adjustment deleted.
void sbCancellaLogConguaglioBustaSub(CalcoloBustaSubContext* ctx, const char* busta);

}  // namespace kal::collab
