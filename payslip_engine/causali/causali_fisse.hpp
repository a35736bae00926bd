#pragma once
// The employee's fixed pay items on a payslip being prepared: whether a fixed item of the
// employee's list is valid in the payslip's month, whether it goes on this payslip (the legal
// rules on welfare items, APAST items, advances of an additional pay already paid, accrual
// advances paid on the twin payslip), and the row it fills; and the tests on item kinds that
// other steps ask.

namespace kal::payslip {

struct CalcoloBustaContext;

// What the fixed-item loader hands to the selection: the row type being loaded ('T' or 'C'), the
// index of the next row to fill and the context; the selection counts the items it could not
// look at because every row was taken.
struct BloccoCausaliFisse {
    char tipoRiga;
    int indice;
    CalcoloBustaContext* ctx;
    int scartate = 0;
};

// What the walk over the earlier payslips of the month looks for: the advance's personalisation
// (six characters) and whether the additional pay it anticipates was found.
struct RicercaMensilitaPagata {
    const char* anticipo;
    int trovata;
};

// 1 when the fixed item (a "dipcau" record) is valid for the month and year, else 0.
int fnCausaleFissaValida(int mese, int anno, const char* record);
// Takes the fixed item into the row at the block's index when every rule admits it and advances
// the index; always 3 (go on with the next item). The row is never written past the last one: an
// item met with every row taken is counted in the block instead.
int fnSelezionaCausaleFissa(char* record, void* blocco);
// Payslip visitor: 2 (stop) with the flag set when the payslip carries the additional pay that
// the advance anticipates, else 1.
int fnCercaMensilitaPagata(char* busta, void* ricerca);
// From 2014, repeats the notice on the APAST items when a row still carries one.
void sbAvvisoCausaliApast(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
