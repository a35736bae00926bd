#pragma once
// The run's list "cosoltmp" in the work folder ("HOME"): the solidarity-contract tables whose DM10
// codes of the TFR recovery are missing, with the workers concerned, filled by the TFR recoveries
// of the workers and printed into the report at the end of the company's workers.
// Its record is the catalogue's "cosoltmp".

namespace kal::filing {

// Makes the list empty (an earlier one emptied, or built anew): 0, negative when it cannot be
// built.
int sbCreaListaTabelleSolidarieta();

// Adds the table and employee of the company, or rewrites the record when it is there. 0 done
// (also when the list cannot be opened); -1 with "Errore <%d> in aggiornamento archivio: %s" when
// it cannot be written.
int fnScriviListaTabelleSolidarieta(int azienda, int tabella, int dipendente);

// Prints the company's tables and workers, in table and employee order, into the report: the
// numbered heading of the table (its name from "/usr/pag/base/tabe", kind 'S') before the first
// record and before every record of a table other than -1, then one line per worker found among
// the employees of `anno`. Nothing when the list cannot be opened.
void sbStampaListaTabelleSolidarieta(int azienda, int anno);

}  // namespace kal::filing
