#pragma once
// The solidarity-fund obligations settled over a set of months rather than payslip by payslip:
// the fund's base over the months and employment relations of the employee, and the settlement
// item 10452 of the codes settled in one month.

namespace kal::payslip {

struct CalcoloBustaContext;

// The base over the fund's months: the payslip's detail records of the months ('A', 'B' in
// busconfs) are deleted, then nothing more for a company without a fund table record, an
// employee left out of the fund, a payslip outside the fund's settlement period or one that does
// not carry the computation. Otherwise the listed months of the employee's payslips in the
// current relation and in the person's earlier relations of the year are counted: the bases and
// amounts of the months under the payslip's fund and of those under another fund code go to the
// new-adjustment data, each payslip counted with an amount gets its detail record, and the
// employee's shares are added to "Ritenute INPS". 0: the calculation goes on in every case.
int sbImponibileFondoSolidarietaRapporti(CalcoloBustaContext* ctx);

// What the walk over the months of one relation carries to each payslip it reads: the payslip
// being calculated and its fund, the running totals (7-byte decimals) of the months under the
// payslip's fund ('A') and under another fund code ('B') with the last such code met, and the
// month list in use with whether the payslips must be of the payslip's INPS position.
struct StatoFondoSolidarieta {
    CalcoloBustaContext* ctx = nullptr;
    const char* ditta = nullptr;
    int azienda = 0;
    const char* fondo = nullptr;
    char* busta = nullptr;
    char imponibileA[7] = {};
    char totaleA[7] = {};
    char dipendenteA[7] = {};
    char imponibileB[7] = {};
    char totaleB[7] = {};
    char dipendenteB[7] = {};
    int altroFondo = 0;
    const char* elenco = nullptr;
    bool controlloPosizione = false;
    int codiceFondo = 0;
    int posizione = 0;
    int dipendente = 0;
};

// The months of one relation: the company's month lists of the INPS position ('I'), else those
// of the company ('F', when the position belongs to the company's fund group), else the fund's
// own list of months; the employee's payslips and other pay records of each listed year are read
// into the state. 0.
int sbScorriBusteFondoSolidarieta(int azienda, int codiceFondo, int posizione, int dipendente,
                                  StatoFondoSolidarieta* stato);

// One pay record of the walk: left out when its month is not listed, when it is of another INPS
// position where the list asks for the position, when its qualification is not found, for a
// manager or an excluded category where the fund leaves them out; otherwise its base and fund
// amounts are added and its detail record written when an amount is not zero. 1 (go on).
int fnSommaBustaFondoSolidarieta(char* record, void* dati);

// 1 when the employee category (`categoria`, 'I' open-ended) or the contribution type of the
// new-adjustment data leaves the pay record out of the fund's base.
int fnQualificaEsclusaFondoSolidarieta(char categoria, const char* datiNuovoConguaglio);

// 1 when the company's fund is of code 10018 or 10019 and the payslip's month is both the fund's
// item period and its settlement period; else 0.
int fnIsMeseRegolarizzazioneFondo(const char* ditta, const char* busta, int azienda);

// The driver's step of the settlement item: in such a month the payslip's 'C' detail records are
// deleted and rebuilt from its months under the fund (sbRiportaDettaglioCausale10452). 0.
int sbRigheFondoSolidarieta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
