#pragma once
// The IVS reduction of a payslip read back from its calculation log: the payslip keeps only the
// reduced amount, while base, rate and month of reference stand in the log lines of the item's
// step (10465 -> 373, 10466 -> 374, 10467 -> 375, 10468 -> 370, 10469 -> 371, 10470 -> 372).
// A line showing the rate (" = 0,80% di <base>", " = 2,00% di ...", ...) gives the base; for the
// catch-up items a following line naming "(Anno <year> Mese <month name>)" assigns the values of
// the last rate line to that month.

namespace kal::filing {

// Reading state of one search, shared by the reader, its visitor and the line parser.
struct ContestoLogRiduzioneIVS {
    int sezione = -1;            // log step of the item
    bool trovato = false;        // a value was added to the outputs
    int mese = 0, anno = 0;      // month of reference asked (0, 0: the month's own reduction)
    char* imponibile = nullptr;  // 7-byte decimal outputs, each may be null
    char* importo = nullptr;
    char* aliquota = nullptr;
    char ultimoImponibile[7] = {};  // last base and amount read, kept from line to line
    char ultimoImporto[7] = {};
    const char* busta = nullptr;  // the payslip (its S data give the rate from July 2023)
};

// The log step of a reduction item; -1 for any other item.
int fnSezioneLogRiduzioneIVS(int voce);

// Log visitor: parses the lines of the context's step from 2022 on; always 1 (go on).
int fnVisitaRigaLogRiduzioneIVS(const char* rigaLog, void* contesto);

// Parses one log line with the first rate pattern of its period. 2 when the line gave the base of
// a current-month item, else 1.
int fnAnalizzaRigaLogRiduzioneIVS(const char* rigaLog, const char* modello, void* contesto);

// Adds to the outputs (7-byte decimals, each may be null; the caller clears them) what the log of
// the payslip shows for the item: base and rate of the month's own reduction (`mese` and `anno`
// 0), or base, amount and rate of the catch-up of month `mese` of `anno`. 1 when the log gave a
// value, else 0 (also for an item without a log step or a payslip without a log).
int fnLeggiRiduzioneIVSDaLogBusta(int azienda, const char* busta, int voce, char* imponibile,
                                  char* importo, char* aliquota, int mese, int anno);

}  // namespace kal::filing
