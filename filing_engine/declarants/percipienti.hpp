#pragma once
// The other payees of the monthly declaration: third parties whose payments the company recorded
// in the tax archives of the suite's other products. For one company and month the qualifying
// payments are gathered in a temporary archive of the work folder ("HOME"/terzi), the company's
// payee record ('C' at 115) is written into "/usr/lav/base/atele" and one "PC" worker record per
// payee and payment group into the company's mtele.
//
// The tax archives come in two folder sets, read only: "cin" (anacin, qterzi, qcom) when the
// payee registry of "cin" exists under the folder of the setting "PathARC", else "red7" (anag7,
// terzi, qd).

namespace kal::filing {

// The folder set of the tax archives; the values are those of fnEsisteArchivioPercipientiCin.
enum ArchiviPercipienti : int {
    ARCHIVI_RED7 = 0,
    ARCHIVI_CIN = 1,
};

// The archives of a folder set.
struct PercorsiPercipienti {
    const char* anagrafica;  // payee registry: "A" + company, the company's declarant code
    const char* pagamenti;   // payments
    const char* nominativi;  // payee names
};
PercorsiPercipienti percorsiPercipienti(int insieme);

// Length of a payment record as the temporary archive keeps it.
constexpr int LUNGHEZZA_PAGAMENTO = 1024;

// 1 when "<PathARC>/cin/anacin.dat" exists, else 0.
int fnEsisteArchivioPercipientiCin();

// Gives atele its key 1 (record type, year, company, month) when it lacks it; shows "aggiunta
// chiave FILE ATELE" when the key cannot be added. Nothing happens when atele cannot be opened
// for exclusive update.
void sbAggiungiChiaveAtele();

// Builds the temporary payment archive anew (any earlier one is deleted first) and opens it for
// update: the handle, or a negative value after "Creazione File Temporaneo terzitmp" when it
// cannot be built. A handle of the record manager may be 0, so failure is never told by 0.
int fnCreaArchivioTerzi(int insieme);

// Deletes the temporary payment archive when it is there. Its handle must be closed.
void sbCancellaArchivioTerzi();

// The red7 deletion of the company's payee records of the month (21, company at 111): only the
// records with 'C' at 115 and 'S' at 171. 0 done; 1 when atele cannot be opened or a deletion
// fails (shown). The cin deletion is fnCancellaRecordAtele (mode 2).
int fnCancellaRecordAteleRed7(const char* parametri);

// Copies the company's qualifying payments of the month into the temporary archive `fdTerzi`,
// scanning the payment archive `fdPagamenti` from the company's declarant code in the registry
// `fdAnagrafica`. The number copied; 0 when the registry holds no record for the company. A
// payment that cannot be added is shown ("Errore nella registrazione sul file temporaneo") and
// left out.
int fnCopiaPagamentiPercipienti(int insieme, int fdTerzi, int fdAnagrafica, int fdPagamenti,
                                int azienda, const char* parametri);

// Writes (or updates in place) the company's payee record of the month into atele. 0 written; 1
// when atele cannot be opened, the company's lavditte record cannot be read, the record cannot be
// cleared or the write fails (each shown).
int fnScriviAtelePercipienti(int insieme, const char* parametri);

// The latest non-blank code at 118 (`larghezza` characters: 6 in cin, 5 in red7) of the company's
// atele records of the declaration year, copied into `recordAtele` at 118; nothing changes when
// there is none or atele cannot be opened.
void fnCercaCodicePrecedenteAtele(const char* parametri, char* recordAtele, int larghezza);

// Writes the "PC" records of the company's month from the temporary archive `fdTerzi` into
// "/usr/lav/<company>/mtele": one per payee, month, code at 276 and relation type, numbered 1, 2,
// ... per payee. Nothing is written when mtele cannot be opened; a failed write ends the build
// and keeps the records written so far.
void sbCostruisciMtelePercipienti(int insieme, int fdTerzi, const char* parametri);

// The two-character relation type of a payee: "13" for kind letter A "C", else by the relation
// code (1 "01", 3 "02", 4 "03", 27 "04", 5 "05", 28 "07", 29 "09"), blank for any other code.
void fnCodiceTipoRapportoPercipiente(int codiceRapporto, char* campo, char letteraTipoA);

}  // namespace kal::filing
