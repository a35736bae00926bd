#pragma once
// The two layouts of the L.190/2014 exemption print of one company, from the work archive
// HOME/eso190st, through the report callbacks as record type 98: worker by worker with groups by
// year and codes and the twelve rows in columns, or a summary by year and codes.

namespace kal::filing {

// The print line of record type 98; columns c = 0-11 lie at the column's start + 10c (month
// names) or + 7c (amounts).
namespace riga_esonero_190 {
constexpr int CODICE_STAMPA = 0;
constexpr int AZIENDA = 4;
constexpr int NOME_AZIENDA = 6;
constexpr int DIPENDENTE = 76;
constexpr int NOMINATIVO = 78;
constexpr int LUNGHEZZA_NOMINATIVO = 51;
constexpr int FILTRO = 129;
constexpr int MESI = 199;
constexpr int COLONNA_A = 319;
constexpr int COLONNA_B = 403;
constexpr int COLONNA_C = 487;
constexpr int COLONNA_D = 571;
constexpr int COLONNA_E = 655;
constexpr int TOTALE_A = 739;
constexpr int TOTALE_B = 746;
constexpr int TOTALE_C = 753;
constexpr int TOTALE_D = 760;
constexpr int TOTALE_E = 767;
constexpr int CODICE_FISCALE = 774;
constexpr int ANNO = 790;
constexpr int COLONNA_F = 808;
constexpr int TOTALE_F = 892;
constexpr int ETICHETTA_FILTRO = 899;
constexpr int MESI_2 = 919;
constexpr int COLONNA_G = 1039;
constexpr int COLONNA_H = 1123;
constexpr int COLONNA_I = 1291;
constexpr int COLONNA_J = 1375;
constexpr int TESTI = 1543;  // five texts of 20
constexpr int DATE = 1643;   // five dates of 4
constexpr int CODICE = 1663;
constexpr int SEPARATORE = 1667;
constexpr int CODICE_LAVORATORE = 1668;
constexpr int SECONDO_CODICE = 1673;
}  // namespace riga_esonero_190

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
