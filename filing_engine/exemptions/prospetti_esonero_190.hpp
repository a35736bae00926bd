#pragma once
// The two layouts of the L.190/2014 exemption print of one company, from the work archive
// HOME/eso190st, through the report callbacks as record type 98: worker by worker with groups by
// year and codes and the twelve rows in columns, or a summary by year and codes.

namespace kal::filing {

// The print line of record type 98 is the catalogue's stampa_esonero_190.

// Month names "Gennaio" to "Dicembre" (nine letters, blank-padded) in both month rows of the
// line, every amount column and total zero.
void sbAzzeraRigaStampaEsonero190(char* riga);

// Layout 1: for each worker his header (sections 1) and, for each year and codes, a line with
// the twelve rows in columns (sections 2 and, unless the code is "ACAS", 3).
void sbStampaLavoratoriEsonero190(char* stampa, const char* recordAzienda);

// Layout 2: a line (section 2) for each year and codes with amounts b, c and f in the columns of
// the rows; one line also when the archive is empty.
void sbStampaRiepilogoEsonero190(char* stampa, const char* recordAzienda);

}  // namespace kal::filing
