#pragma once
// The contribution cut (item 10465) of a payslip read back from the payslip's calculation log:
// the line of the item's step that shows the rate applied ("... = 7,00% di <base> = <amount>")
// gives the base, the rate and the amount; a line that takes off the item already paid on the
// month's earlier payslips ("causale 10465 buste precedenti") closes the reading.

namespace kal::filing {

// Reading state of one payslip's log, shared by the reader and its visitor.
struct ContestoLogCuneo {
    int sezione = -1;             // log step of the item (373 for 10465)
    int codiceCausale = 0;        // the item code named by the earlier-payslips line
    int anno = 0, mese = 0;       // the payslip's period
    const char* busta = nullptr;  // the payslip (its S data give the rate from July 2023)
    char* imponibile = nullptr;   // 7-byte decimal outputs, each may be null
    char* secondo = nullptr;
    char* aliquota = nullptr;
    bool trovato = false;  // a rate line gave the base
    bool fermato = false;  // the walk stopped on the earlier-payslips line
};

// Log visitor: 1 go on, 2 stop (on the earlier-payslips line).
int fnVisitaLogCuneo(const char* rigaLog, void* contesto);

// For item 10465 walks the payslip's log lines of step 373. A rate line (" = 2,00%
// di", " = 7,00% di", " = 6,00% di", " = 3,00% di", and after June 2023 the rate of the payslip's
// S data in the same form) gives the base (the amount after the pattern), the rate (2, 7, 6, 3 or
// the S data rate) and, when " = " follows, the amount after it rounded to the currency. A line
// without a pattern naming "causale <item> buste precedenti" adds the two amounts it shows (the
// first after the marker, the one after the next " = ") to the outputs and ends the walk. 1 when
// the walk stopped on such a line or a base was found; 0 otherwise and for any other item.
int fnTaglioCuneoDaLogBusta(int azienda, const char* busta, int codiceCausale, char* imponibile,
                            char* secondo, char* aliquota);

}  // namespace kal::filing
