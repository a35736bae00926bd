#pragma once
// Home workers are paid by the pieces they deliver. Their deliveries ('A' records) and the lines
// of each delivery ('B' records) stand in the company's home-work archive "domi": the lines not
// yet paid become LADOM pay-item rows of the payslip, from which the home-work surcharge (MAGLD)
// and the home-work severance share (TFRLD) are computed. Saving a payslip marks its lines paid
// by it; deleting it frees them again. Here too: the absence days of a base payslip, counted from
// its pay-item rows.

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr const char* ARCHIVIO_DOMI = "domi";

// The modes of the home-work archive update.
inline constexpr int DOMI_CARICA = 0;          // the unpaid lines into rows
inline constexpr int DOMI_SEGNA_PAGATE = 1;    // the lines of the payslip's rows marked paid
inline constexpr int DOMI_LIBERA_MESE = 2;     // every line paid by the payslip's month freed
inline constexpr int DOMI_LIBERA_RIGA = 3;     // the lines of one row freed
inline constexpr int CONSEGNE_CUMULATE = -99;  // the delivery number of a row of several

// The home-work base (payslip 1677): the four pay elements, the amounts of the header rows, of
// the LADOM rows and of the rows whose byte 213 is 'D'; on a base payslip the surcharge and
// severance rows follow.
void sbCalcolaLavoroDomicilio(CalcoloBustaContext* ctx, char* altriDati);
// The MAGLD and TFRLD rows: 1 when they cannot be inserted (a full grid, a definition missing or
// not admitted on the payslip, an archive that cannot be opened, the payslip's contract missing
// or, for a daily or hourly share, without the days or hours of its month (told)), else 0.
int fnInserisciCausaliLavoroDomicilio(CalcoloBustaContext* ctx, char* altriDati);
// Adds to `totale` (7-byte decimal) the amount (`importi` 1) or the unit amount (0) of every
// LADOM row.
void sbSommaRigheLadom(const CalcoloBustaContext* ctx, char* totale, int importi);
// Reads or marks the home-work archive for the payslip by mode (above); in mode 0 the rows are
// filled from `primaRigaLibera` on, in mode 3 `primaRigaLibera` is the row whose lines are freed.
// Always 0: failures are shown.
int fnAggiornaArchivioDomi(CalcoloBustaContext* ctx, int primaRigaLibera, int modo);
// One delivery: its lines marked or freed, or (mode 0) priced into the row at `*riga`, which
// moves on when a row was filled. 1 done, 0 on an early end.
int fnElaboraLavoriDomicilio(CalcoloBustaContext* ctx, const char* consegna, int* riga, int modo);
// With the master's gathering option, adds the delivery (its priced total in `importo`, the
// quantity accumulated in row `riga`) to the earlier row of the same item and month, which then
// stands for several deliveries, and clears row `riga`. 1 when a row took it.
int fnCumulaRigaLadom(CalcoloBustaContext* ctx, const char* consegna, const char* importo,
                      int riga);
// The absence days of a base payslip (payslip 174) from its pay-item rows.
void sbValorizzaOreGiorniAssenze(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
