#pragma once
// A payslip computed and handed back to its host without being registered (a new payslip, or a
// stored one computed again for the host to look at) writes nothing into the company's archives
// before the host saves it. What its calculation would leave there is held by the engine until
// then: the payslip's movements in the holiday and leave ledger (the calculation works on them,
// and they are put back as they stood when it ends), the record of its pay items for the payroll
// services' store and its calculation log. The save of that same payslip writes them. Another
// operation on the held payslip before its save (a pay item entered, a recalculation, the exit
// from its window) finds the archives as the calculation left them: the held writes are made
// when its context is loaded. The same payslip computed again replaces what was held of it.
//
// The engine holds 64 such payslips at most. Past that, the oldest is dropped: what was held of
// it is discarded and nothing of it is written, so that the archives stay as they stood before
// its calculation, as if it had not been computed. Its key (company and payslip key) is
// remembered: its save is refused with a message asking to compute it again, and another
// operation on it finds the archives as they stood (nothing of the dropped calculation, neither
// in part nor whole). Computed again to its end (by any kind), it is no longer dropped.
// 65,536 dropped keys are remembered at most (20 bytes each); past that the oldest is forgotten.
// A save of that payslip then finds it neither held nor dropped and registers it without what
// its dropped calculation would have written (ledger movements, store record, log): that takes a
// host keeping one payslip unsaved while 65,536 others are dropped after it.

namespace kal::payslip {

struct CalcoloBustaContext;

// The calculation of the payslip in `ctx` starts without registering it: the ledger movements of
// the payslip's key are taken as they stand.
void sbApriBustaNonSalvata(const CalcoloBustaContext* ctx);
// True while such a calculation runs: the pay-item store record is then held, not written.
bool fnBustaNonSalvataInCalcolo();
// Holds the pay-item store record (2,048 bytes) of the payslip being calculated.
void sbTrattieniCommitBustaNonSalvata(const char* record);
// Ends the calculation. `calcolata` true when the payslip was computed to its end: its ledger
// movements, its pay-item store record and its log (taken out of the log's work area) are held
// for the save; otherwise nothing is held. In both cases the ledger gets back the movements of
// the payslip's key as they stood when the calculation started.
void sbChiudiBustaNonSalvata(const CalcoloBustaContext* ctx, bool calcolata);
// A new payslip is about to be computed without a save (company `azienda`, key of `busta`): what
// was held of that same payslip is discarded. A dropped payslip stays dropped until the new
// calculation ends computed.
void sbSostituisciBustaNonSalvata(int azienda, const char* busta);

// True when the payslip in `ctx` (same company and key) was computed without a save and dropped
// before it: its save must be refused.
bool fnBustaNonSalvataScartata(const CalcoloBustaContext* ctx);
// The payslip in `ctx` computed again to its end by a kind that writes as it goes (registered by
// its calculation, or processed again from the archive for a save): a dropped calculation of it
// no longer bars the save that follows.
void sbBustaRicalcolataNonPiuScartata(const CalcoloBustaContext* ctx);

// At the load of an operation's context: when the operation works on the held payslip and is not
// its save, the held writes are made now and the payslip is no longer held.
void sbAllineaBustaNonSalvata(CalcoloBustaContext* ctx);
// The end of the change of the archives in which the held writes were made: `scritto` false when
// the change was dropped whole, and the payslip is then held again for its save (else, and when
// no held payslip was written, nothing).
void sbChiudiAllineamentoBustaNonSalvata(bool scritto);
// The save of a payslip, from the load of its context to its end: the held payslip stays held
// for it.
class SalvataggioBustaNonSalvata {
  public:
    SalvataggioBustaNonSalvata();
    ~SalvataggioBustaNonSalvata();
    SalvataggioBustaNonSalvata(const SalvataggioBustaNonSalvata&) = delete;
    SalvataggioBustaNonSalvata& operator=(const SalvataggioBustaNonSalvata&) = delete;
};

// The save of a new payslip, around its registration: true when the payslip in `ctx` is the one
// held (same company and key), and then its held ledger movements are put in place of the key's
// movements, so that the registration finds them as the calculation left them.
bool fnPreparaSalvataggioBustaNonSalvata(const CalcoloBustaContext* ctx);
// After the registration of the held payslip: registered, its pay-item store record and its log
// are written and nothing is held any more; refused, the ledger gets back the movements it had
// before the save and the payslip stays held for another save.
void sbConcludiSalvataggioBustaNonSalvata(CalcoloBustaContext* ctx, bool registrata);

}  // namespace kal::payslip
