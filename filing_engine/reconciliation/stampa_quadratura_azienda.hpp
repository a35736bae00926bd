#pragma once
// The company reconciliation print by item code: for each INPS position of a company and month
// that the declaration keeps, the heading with the position's totals, the code totals of the
// position and the detail of its workers by code with the totals of the code list. Every record
// goes to the report as record type 3 (heading) or 14 (line) of the text area of the print
// record.

namespace kal::filing {

constexpr int TIPO_RECORD_TESTATA_QUADRATURA = 3;
constexpr int TIPO_RECORD_RIGA_QUADRATURA = 14;

// The code list of the print: at most 100 entries of code, description and three totals.
constexpr int MASSIMO_ELENCO_CODICI = 100;
constexpr int LUNGHEZZA_DESCRIZIONE_ELENCO = 150;
struct VoceElencoCodici {
    char codice[4];
    char descrizione[LUNGHEZZA_DESCRIZIONE_ELENCO];
    char dare[7];
    char avere[7];
    char terzo[7];
};

// The empty entry: blank code and description, zero totals.
void sbAzzeraVoceElencoCodici(VoceElencoCodici& voce);

// One company (the company at 111 of the options), kind 1 with the code totals of each position,
// kind 2 with its lines by cause: 1 when at least one position was printed, else 0 (also when
// atele does not open, shown). Another kind prints nothing and gives 0.
int fnStampaQuadraturaAziAzienda(char* stampa, const char* recordAzienda, int tipo);

// The code totals of one position: one line per code and side with the company's totals.
void sbStampaTotaliCodiciAzienda(char* stampa, const char* atele);

// Fills the code list with the codes of the month of the position, one entry per code and side,
// after the `numero` entries already there (at most 100).
void sbElencoCodiciQuadratura(char* stampa, const char* atele, VoceElencoCodici* elenco,
                              int& numero);

// The detail of the position's workers by code and, when a line was printed, the totals of the
// code list.
void sbStampaDettaglioDipendentiCodici(char* stampa, const char* atele);

// The totals of the code list, each non-zero entry as one line up to the first blank code, the
// first one after the label ("Totali" when null) and page part 4; `righe` counts the lines.
void sbStampaTotaliElencoCodici(char* stampa, const char* atele, const VoceElencoCodici* elenco,
                                int numero, int& righe, const char* etichetta);

// The short description of a code-list entry's code into `descrizione` (`lunghezza`
// characters): "Contrib.Totale" for "10  ", "Var.Dati Retr." for "11  ", the code's short
// description when the DM10 tables hold it; unchanged for "*" codes and codes not in the tables.
void sbDescrizioneBreveCodice(const VoceElencoCodici& voce, char* descrizione, int lunghezza);

}  // namespace kal::filing
