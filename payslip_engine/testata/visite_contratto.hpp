#pragma once
// The visitors the contract-table readers call for each record of a collective agreement: which
// pay items of the contract (and of the company's additions to it) enter the payslip's rows and
// with which amounts, the totals of the contract's items, and the period records dated in a month
// (the month's period and the expiries of the minimum pay). Each visitor answers 3 to go on with
// the next record or 2 to stop the walk.

namespace kal::payslip {

struct CalcoloBustaContext;

// What the caller of a pay-item walk prepares: the row letter to build ('T' or 'C'), the index
// of the next row to fill (advanced after each row), the context, the apprentice filter (switch
// and interval record) and, for the totals, the 7-byte total that collects the amounts. A grid
// with no free row takes nothing more: the walk stops and `grigliaPiena` tells the caller.
struct StatoVisitaContratto {
    char tipoRiga = 'C';
    int indice = 0;
    CalcoloBustaContext* ctx = nullptr;
    int filtro = 0;
    const char* recordFiltro = nullptr;
    char* totale = nullptr;
    int grigliaPiena = 0;
};

inline constexpr int MASSIMO_SCADENZE = 20;

// One line of the list of minimum-pay expiries, with the two flags the list's reader shows it by.
struct MessaggioScadenza {
    char testo[64];
    int primoFlag;
    int secondoFlag;
};

// What the period walks look for: the year and month (of the month's period), the period group of
// the first record seen
// (-1 before it), the found flag and the list of expiries.
struct StatoVisitaPeriodo {
    int anno = 0;
    int mese = 0;
    int gruppo = -1;
    int trovato = 0;
    int numeroScadenze = 0;
    MessaggioScadenza scadenze[MASSIMO_SCADENZE] = {};
};

int fnVisitaCausaleContratto(char* record, void* stato);
int fnVisitaCausaleContrattoApprendista(char* record, void* stato);
int fnVisitaCausaleAzienda(char* record, void* stato);
int fnVisitaCausaleAziendaApprendista(char* record, void* stato);
int fnVisitaTotaleCausaleContratto(char* record, void* stato);
int fnVisitaTotaleCausaleContrattoApprendista(char* record, void* stato);

int fnVisitaPeriodoContrattoMese(char* record, void* stato);
// Lists the expiry of each minimum-pay period of the first group seen (of the state's year and
// month when the state has one), up to `MASSIMO_SCADENZE` lines counting those already listed.
int fnVisitaScadenzaMinimiRetributivi(char* record, void* stato);

}  // namespace kal::payslip
