#pragma once
// The employee's previous employments of the year ("dipprec" of the company's payroll folder):
// a reader that hands each record of one worker and year to a visitor, in key order.

namespace kal::labor::svc5 {

// Visitor of the previous employments: called with each record (the archive's record length)
// and the caller's data; 1 goes on, any other answer stops the walk.
using VisitatoreDipPrec = int (*)(const char* record, void* dati);

// What the reader is asked for: the worker's kind ('N'), year and employee number, as the
// numeric card identifies him, and the visitor with its data.
struct ArchDipPrec {
    char tipo;
    int anno;
    int dipendente;
    VisitatoreDipPrec visitatore;
    void* dati;
};

// Clears the request (kind blank, no worker, no visitor).
void sbInizializzaStruttura_ArchDipPrecW32(ArchDipPrec* richiesta);

// Walks the worker's records of "dipprec" in the payroll folder `cartella` ("/usr/pag/0001").
// The number of records handed to the visitor; 0 when the folder has no such archive or the
// worker none; -1 for a missing request or folder, or an archive whose records are shorter than
// the layout.
int fnLetturaArchivioDipPREC_W32(const char* cartella, ArchDipPrec* richiesta);

}  // namespace kal::labor::svc5
