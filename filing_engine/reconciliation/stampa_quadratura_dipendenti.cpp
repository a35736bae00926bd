/*
 * Prints, for the INPS positions of a company, the reconciliation lines of the workers by item
 * code, with totals by worker and by position. Control runs from the company to its sorted
 * positions; for a position the code table is set, the declared atele records are read, a work
 * archive under HOME is filled code by code, and its lines are printed in worker order. The code
 * table ties the steps together: its entries decide what is loaded and then gather the position's
 * totals. Heading and lines share one text area, so the heading must go out before the first line
 * is built.
 */
#include "filing_engine/reconciliation/stampa_quadratura_dipendenti.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/avanzamento_stampa.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/opzioni_stampa.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/home/stampa_quadratura.hpp"
#include "platform/descriptors/home/testata_quadratura.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc2.hpp"

namespace kal::filing {

namespace {

namespace sp = pds::stampa_parametri;

namespace at = pds::atele;
namespace tr = pds::tele_r;
namespace in = pds::inps;
namespace rq = pds::riga_quadratura_lavoratori;
namespace os = pds::opzioni_stampa;
namespace t3 = pds::testata_quadratura;
namespace t14 = pds::stampa_quadratura;
using core::Dec;

constexpr const char* ATELE = "/usr/lav/base/atele";
constexpr const char* INPS = "/usr/pag/base/inps";
// The heading takes this many bytes of the atele record in one copy, so the record read must be at
// least this long.
constexpr int LUNGHEZZA_ATELE = 512;
constexpr int LUNGHEZZA_MATRICOLA = 10;
constexpr int LUNGHEZZA_CODICE = 4;
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;

// The chosen codes of the options record.
constexpr int CODICI_SCELTI = 20;
// Shorter than the two company name parts together (40 + 25 characters), so a long name does not
// fit whole.
constexpr int LUNGHEZZA_NOME_TESTATA = 50;
// The worker name of a line.
constexpr int LUNGHEZZA_NOME = 51;

// Company record: the two name parts.
constexpr int LUNGHEZZA_AZ_NOME = 40;
constexpr int LUNGHEZZA_AZ_NOME_2 = 25;
// Employee master record.
constexpr int LUNGHEZZA_PARTE_NOME = 25;

constexpr int SEZIONE_RIGA = 4;
constexpr int SEZIONE_LAVORATORE = 5;
constexpr int PARTE_LAVORATORE = 4;

// Passed as the last argument of the fill call to ask for the collaborators; 0 asks for the
// employees.
constexpr int COLLABORATORI = 1;
constexpr int ESTESO = 1;
// The print finds the end of a worker by comparing neighbouring lines, so it depends on this index
// keeping the lines of a worker together.
constexpr int INDICE_LAVORATORE = 1;
// The two trailing blanks are part of the value: codes are compared over four bytes, and a plain
// "10" would not match.
constexpr const char* CONTRIBUTO_TOTALE = "10  ";
constexpr const char* TITOLO_TOTALI = "Totali complessivi";

// The same area serves the heading (T3 fields) and the lines (T14 fields). What one record leaves
// there stays until the next one overwrites it, which is why fields that may stay unset are
// blanked first.
char* area(char* stampa) {
    return pds::posto(stampa, sp::SP_AREA_TESTO);
}
const char* opzioni(const char* stampa) {
    return pds::posto(stampa, sp::SP_OPZIONI);
}
// Blanks and null bytes both count as empty, so a field that was never filled and one padded with
// blanks give the same answer.
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
// A byte comparison over the full four characters: padding counts, so a code padded with null
// bytes differs from the same code padded with blanks.
bool codiceUguale(const char* a, const char* b) {
    return std::memcmp(a, b, LUNGHEZZA_CODICE) == 0;
}
Dec decimale(const char* record, int offset) {
    return campi::decimale(record, offset);
}
// Adds a decimal of `record` to the one at the start of `campo`, in place. `campo` must already
// hold a valid decimal, so totals have to be zeroed before the first addition; the offset applies
// to `record` only.
void aggiungi(char* campo, const char* record, int offset) {
    campi::salvaDecimale(campo, 0, decimale(campo, 0) + decimale(record, offset));
}

std::string percorsoHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

// The code as a line shows it: blank for "*" codes and the pay-data pseudo-codes.
void impostaCodiceRiga(char* a, const char* codice) {
    if (codice[0] == '*' || codiceUguale(codice, "10  ") || codiceUguale(codice, "11  "))
        std::memset(pds::posto(a, t14::T14_CODICE), ' ', LUNGHEZZA_CODICE);
    else
        std::memcpy(pds::posto(a, t14::T14_CODICE), codice, LUNGHEZZA_CODICE);
}

// The description of a table entry from a work line: a "*" code keeps the line's description;
// any other code gets its short description, blank when the code is unknown.
void descrizioneVoce(VoceElencoCodici& voce, const char* riga) {
    // The code of the entry must be set before this call, because it decides which description
    // stays. The copy takes 150 characters from the line.
    std::memcpy(voce.descrizione, pds::posto(riga, rq::RQ_DESCRIZIONE),
                LUNGHEZZA_DESCRIZIONE_ELENCO);
    if (voce.codice[0] == '*') return;
    // sbDescrizioneBreveCodice leaves its output unchanged for a code it does not find. Without
    // this blanking, an unknown code would keep the description of the work line just copied.
    std::memset(voce.descrizione, ' ', LUNGHEZZA_DESCRIZIONE_ELENCO);
    sbDescrizioneBreveCodice(voce, voce.descrizione, LUNGHEZZA_DESCRIZIONE_ELENCO);
}

// Adds the work line's three amounts to the entry.
void sommaVoce(VoceElencoCodici& voce, const char* riga) {
    aggiungi(voce.dare, pds::posto(riga, rq::RQ_DARE), 0);
    aggiungi(voce.avere, pds::posto(riga, rq::RQ_AVERE), 0);
    aggiungi(voce.terzo, pds::posto(riga, rq::RQ_IMPORTO_1), 0);
}

void azzeraTabella(VoceElencoCodici* tabella) {
    for (int i = 0; i < MASSIMO_ELENCO_CODICI; ++i)
        sbAzzeraVoceElencoCodici(tabella[i]);
}

// The worker master record of a work line: "/usr/pag" for employees ("P"), "/usr/sub" for
// collaborators, of the year given. false when not read.
bool leggiAnagrafica(int azienda, const char* riga, int anno, std::vector<char>& dipendente) {
    // The company number is padded to four digits: company 27 gives "/usr/pag/0027/dip" for an
    // employee and "/usr/sub/0027/dip" for a collaborator.
    char percorso[64];
    std::snprintf(
        percorso, sizeof percorso,
        pds::posto(riga, rq::RQ_GENERE)[0] == 'P' ? "/usr/pag/%04d/dip" : "/usr/sub/%04d/dip",
        azienda);
    dipendente.assign(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
    return labor::files::fnLAVAccessoAnagraficaDipendentiExW32(percorso, dipendente.data(), anno,
                                                               pds::intero(riga, rq::RQ_LAVORATORE),
                                                               labor::files::MODO_LEGGI, 0) == 0;
}

// The atele records of the position that the print covers, from the options month to the last
// month of the options year: kind "P" and declared ("S" at 171).
std::vector<std::string> recordAtelePosizione(const char* stampa, const char* posizione,
                                              bool& aperto) {
    // An empty result has two meanings, told apart by `aperto`: false when the archive did not
    // open, true when it opened but no record passed the filters.
    std::vector<std::string> righe;
    isam::ArchivioAperto archivio(ATELE, 'r', 'm');
    aperto = static_cast<bool>(archivio);
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), ATELE);
        return righe;
    }
    const char* o = opzioni(stampa);
    const int anno = pds::intero(o, pds::parametri::PAR_ANNO),
              azienda = pds::intero(o, pds::parametri::PAR_AZIENDA);
    const int ultimoMese = pds::intero(o, pds::parametri::PAR_ULTIMO_MESE);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    // The start key is type 'A', year, first month and company with a blank position, so reading
    // begins ahead of the company's first position in that month.
    pds::recordVuoto(at::tracciato, r.data(), static_cast<int>(r.size()));
    pds::posto(r.data(), at::AT_TIPO)[0] = 'A';
    pds::setIntero(r.data(), at::AT_ANNO, anno);
    core::salvaInt16(pds::posto(r.data(), at::AT_MESE),
                     static_cast<int16_t>(pds::intero(o, pds::parametri::PAR_MESE)));
    pds::setIntero(r.data(), at::AT_DITTA, azienda);
    std::memset(pds::posto(r.data(), at::AT_POSIZIONE), ' ', LUNGHEZZA_MATRICOLA);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        // The only way out before the end of the archive. With options month 3 and last month 5,
        // reading starts in month 3 and stops at the first record of month 6, of another year or
        // of another type.
        if (pds::posto(r.data(), at::AT_TIPO)[0] != 'A' ||
            pds::intero(r.data(), at::AT_ANNO) != anno ||
            pds::intero(r.data(), at::AT_MESE) > ultimoMese)
            break;
        // The archive runs by month and then company: the other companies of a month lie
        // between the months of this one.
        if (pds::intero(r.data(), at::AT_DITTA) != azienda) continue;
        if (std::memcmp(pds::posto(r.data(), at::AT_POSIZIONE), posizione, LUNGHEZZA_MATRICOLA) !=
            0)
            continue;
        // Records of the right position that fail this test are skipped, not taken as the end:
        // later months may still qualify.
        if (pds::posto(r.data(), at::AT_CATEGORIA)[0] != 'P' ||
            pds::posto(r.data(), at::AT_EMENS)[0] != 'S')
            continue;
        // The whole record is copied, because the buffer is reused by the next read. The copies
        // stay in archive order, so the last one is the latest month.
        righe.emplace_back(r.data(), r.size());
    }
    return righe;
}

// Fills the work archive with the employee and then the collaborator lines of the atele
// record's month and position (one item code or all). false when either could not be filled.
bool riempiLavoro(const std::string& percorso, const char* stampa, const char* atele,
                  const char* codice) {
    // The company comes from the options, while year, month and position come from the atele
    // record. The archive must already have been created by the caller. A null `codice` asks for
    // all codes.
    const int azienda = pds::intero(opzioni(stampa), pds::parametri::PAR_AZIENDA);
    // Both passes write to the same archive. If the second fails, the lines of the first are still
    // there, so a false result does not mean an empty archive.
    for (int collaboratori : {0, COLLABORATORI})
        if (fnSezioneUniEmens_FileQuadraturaLavScriviRecord(
                percorso.c_str(), azienda, pds::intero(atele, at::AT_ANNO),
                pds::intero(atele, at::AT_MESE), pds::posto(atele, at::AT_POSIZIONE), nullptr,
                codice, 0, collaboratori) < 0)
            return false;
    return true;
}

// The totals of a table from a fresh counter: the number of lines printed.
int stampaTotali(char* stampa, const char* atele, const VoceElencoCodici* tabella,
                 const char* titolo) {
    int righe = 0;
    sbStampaTotaliElencoCodici(stampa, atele, tabella, MASSIMO_ELENCO_CODICI, righe, titolo);
    return righe;
}

}  // namespace

// Searches the list of the print record entry by entry, so the cost grows with the number of
// selected workers at each call. With a count of zero nobody is selected and the result is 0.
int fnIsLavoratoreSelezionato(const char* stampa, int lavoratore) {
    // The length is capped at the field's size, since a full field need not end with a null byte;
    // the string then gives the list call a terminated text.
    const std::string lista(
        pds::posto(stampa, sp::SP_LISTA_DIPENDENTI),
        strnlen(pds::posto(stampa, sp::SP_LISTA_DIPENDENTI), sp::SP_LISTA_DIPENDENTI.lunghezza));
    const int numero = pds::intero(stampa, sp::SP_NUMERO_DIPENDENTI);
    for (int i = 0; i < numero; ++i)
        if (labor::svc2::fnGestDipW32(2, i, lista.c_str()) == lavoratore) return 1;
    return 0;
}

// Clears all 100 entries whatever the print type. Type '2' then places the chosen codes; for type
// '1' the table stays empty here and fnRaccogliCodiciQuadraturaTutti fills it from the data.
void fnImpostaTabellaCodiciQuadratura(char* stampa, VoceElencoCodici* tabella) {
    azzeraTabella(tabella);
    if (pds::posto(opzioni(stampa), os::OS_TIPO_STAMPA)[0] != '2') return;
    for (int k = 0; k < CODICI_SCELTI; ++k) {
        const char* scelto = pds::posto(opzioni(stampa), os::OS_CODICI_SCELTI, k);
        // A chosen code keeps its slot number in the table. The loader stops at the first blank
        // entry, so chosen codes are expected from slot 0 on without gaps.
        if (!vuoto(scelto, LUNGHEZZA_CODICE))
            std::memcpy(tabella[k].codice, scelto, LUNGHEZZA_CODICE);
    }
}

// Finds the codes in use by filling a temporary archive with all codes of the month and reading it
// back. Codes already in the table are kept, so calling it once per month builds the union over
// the period. Gives -1 when the archive cannot be created or filled, else 0.
int fnRaccogliCodiciQuadraturaTutti(char* stampa, const char* atele, VoceElencoCodici* tabella) {
    const std::string percorso = percorsoHome("quad_tutti");
    if (fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0) < 0) return -1;
    int esito = -1;
    if (riempiLavoro(percorso, stampa, atele, nullptr)) {
        esito = 0;
        isam::ArchivioAperto lavoro(percorso, 'r', 'm');
        // An archive that did not open may have no usable length; the floor of 0 keeps a negative
        // value from turning into a huge size in the cast.
        std::vector<char> riga(static_cast<std::size_t>(std::max(lavoro.lunghezzaRecord(), 0)));
        // When the archive is not open the start value -1 skips the loop, and the table stays as
        // it was.
        for (int rc = lavoro ? lavoro.leggiPrimo(riga) : -1; rc == 0;
             rc = lavoro.leggiSuccessivo(riga)) {
            const char* codice = pds::posto(riga.data(), rq::RQ_CODICE);
            // Looks for the code or for the first blank entry, whichever comes first, so the table
            // stays unique and without gaps. With "10  " and "11  " in entries 0 and 1, a line of
            // "11  " stops at entry 1, and a new code goes to entry 2. Once 100 codes are in,
            // further ones are not added.
            for (int i = 0; i < MASSIMO_ELENCO_CODICI; ++i) {
                VoceElencoCodici& voce = tabella[i];
                if (codiceUguale(voce.codice, codice)) break;
                if (vuoto(voce.codice, LUNGHEZZA_CODICE)) {
                    std::memcpy(voce.codice, codice, LUNGHEZZA_CODICE);
                    break;
                }
            }
        }
    }
    // The reading archive was local to the block above and is closed by now, so the file is no
    // longer in use here when it is deleted.
    sbCancellaFileArchivio(percorso.c_str());
    return esito;
}

// Adds up the "RC" records of tele_r for the worker of a work line, in the month and position of
// the atele record. The worker's number is first turned into the code that keys tele_r, through
// the master record. Gives 1 when at least one record was found; with 0 both outputs are
// untouched.
int fnSommaRCLavoratore(int azienda, const char* atele, const char* riga, char* somma,
                        char* secondo) {
    // A line without a worker number has no master record to look up.
    if (pds::intero(riga, rq::RQ_LAVORATORE) < 1) return 0;
    std::vector<char> dipendente;
    if (!leggiAnagrafica(azienda, riga, pds::intero(riga, rq::RQ_ANNO), dipendente)) return 0;
    const std::string percorso = percorsoArchivioLav(azienda, "tele_r");
    isam::ArchivioAperto teleR(percorso, 'r', 'm');
    if (!teleR) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", teleR.errore(), percorso);
        return 0;
    }
    const int anno = pds::intero(atele, at::AT_ANNO), mese = pds::intero(atele, at::AT_MESE);
    const char* posizione = pds::posto(atele, at::AT_POSIZIONE);
    const char* codiceFiscale = pds::posto(dipendente.data(), pds::dip::DIP_CODICE_LAVORATORE);
    std::vector<char> r(static_cast<std::size_t>(teleR.lunghezzaRecord()), '\0');
    pds::recordVuoto(tr::tracciato, r.data(), static_cast<int>(r.size()));
    std::memcpy(pds::posto(r.data(), tr::TR_TIPO), "RC", 2);
    pds::setIntero(r.data(), tr::TR_MESE, mese);
    pds::setIntero(r.data(), tr::TR_ANNO, anno);
    std::memcpy(pds::posto(r.data(), tr::TR_POSIZIONE), posizione, LUNGHEZZA_MATRICOLA);
    std::memcpy(pds::posto(r.data(), tr::TR_LAVORATORE), codiceFiscale, LUNGHEZZA_CODICE_FISCALE);
    // Zero progressives put the start key ahead of the worker's first record, so that none of them
    // is missed.
    for (const pds::Campo& c : {tr::TR_PROGRESSIVO, tr::TR_PROGRESSIVO_2, tr::TR_PROGRESSIVO_3})
        pds::setIntero(r.data(), c, 0);
    int trovati = 0;
    for (int rc = teleR.leggiDaChiave(r); rc == 0; rc = teleR.leggiSuccessivo(r)) {
        // The whole key except the progressives must still match; the first difference ends the
        // worker's run of records.
        if (std::memcmp(pds::posto(r.data(), tr::TR_TIPO), "RC", 2) != 0 ||
            pds::intero(r.data(), tr::TR_ANNO) != anno ||
            pds::intero(r.data(), tr::TR_MESE) != mese ||
            std::memcmp(pds::posto(r.data(), tr::TR_POSIZIONE), posizione, LUNGHEZZA_MATRICOLA) !=
                0 ||
            std::memcmp(pds::posto(r.data(), tr::TR_LAVORATORE), codiceFiscale,
                        LUNGHEZZA_CODICE_FISCALE) != 0)
            break;
        // `somma` accumulates on top of what the caller passes, while `secondo` is overwritten by
        // each record. Two records with taxable amounts 1000.00 and 500.00 and three-field sums
        // 3.00 and 4.00 raise `somma` by 1500.00 and leave 4.00 in `secondo`.
        aggiungi(somma, pds::posto(r.data(), tr::TR_IMPONIBILE), 0);
        campi::salvaDecimale(secondo, 0,
                             pds::dec(r.data(), tr::TR_ALIQUOTA) +
                                 pds::dec(r.data(), tr::TR_ALIQUOTA_ENTE_SPETTACOLO) +
                                 pds::dec(r.data(), tr::TR_IMPORTO_ULTERIORE_BUSTA));
        ++trovati;
    }
    return trovati > 0 ? 1 : 0;
}

// Loads one month into the work archive, one fill per code of the table up to the first blank
// entry. Only "10  " needs a second pass, which completes its lines with amounts from tele_r.
// Months accumulate in the same archive, so this is called once per atele record.
int fnCaricaQuadraturaDipPeriodo(char* stampa, const char* atele, const char* percorso,
                                 const VoceElencoCodici* tabella) {
    const int azienda = pds::intero(opzioni(stampa), pds::parametri::PAR_AZIENDA);
    const int anno = pds::intero(atele, at::AT_ANNO), mese = pds::intero(atele, at::AT_MESE);
    for (int i = 0; i < MASSIMO_ELENCO_CODICI && !vuoto(tabella[i].codice, LUNGHEZZA_CODICE); ++i) {
        const std::string codice(tabella[i].codice, LUNGHEZZA_CODICE);
        if (!riempiLavoro(percorso, stampa, atele, codice.c_str())) return -1;
        if (codice != CONTRIBUTO_TOTALE) continue;
        // Opened after the fill, for update, and closed at the end of this turn of the loop,
        // before the next code is filled.
        isam::ArchivioAperto lavoro(percorso, 'u', 'a');
        if (!lavoro) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", lavoro.errore(), percorso);
            return -1;
        }
        std::vector<char> riga(static_cast<std::size_t>(lavoro.lunghezzaRecord()));
        for (int rc = lavoro.leggiPrimo(riga); rc == 0; rc = lavoro.leggiSuccessivo(riga)) {
            // The archive also holds the months loaded earlier. Without the year and month test,
            // loading April would add April's tele_r amounts to the March lines as well.
            if (pds::intero(riga.data(), rq::RQ_ANNO) != anno ||
                pds::intero(riga.data(), rq::RQ_MESE) != mese ||
                !codiceUguale(pds::posto(riga.data(), rq::RQ_CODICE), CONTRIBUTO_TOTALE))
                continue;
            char somma[7], secondo[7];
            // The sums must start from zero for each line, because fnSommaRCLavoratore adds to
            // what it finds.
            campi::salvaDecimale(somma, 0, Dec{});
            campi::salvaDecimale(secondo, 0, Dec{});
            if (fnSommaRCLavoratore(azienda, atele, riga.data(), somma, secondo) != 1) continue;
            // The first amount is added to what the fill put in the line, while the second
            // replaces it.
            aggiungi(pds::posto(riga.data(), rq::RQ_IMPORTO_1), somma, 0);
            std::memcpy(pds::posto(riga.data(), rq::RQ_IMPORTO_2), secondo, sizeof secondo);
            if (lavoro.riscrivi(riga) != 0) {
                mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", lavoro.errore(),
                                     percorso);
                return -1;
            }
        }
    }
    return 0;
}

// Prints the lines worker by worker and keeps two sets of totals: `lavoratore`, cleared at each
// change of worker, and `tabella`, which runs over the whole position. When no line is printed
// there are no totals and no page advance.
void fnStampaRigheQuadraturaDip(char* stampa, const char* atele, const char* percorso,
                                VoceElencoCodici* tabella) {
    std::vector<VoceElencoCodici> lavoratore(MASSIMO_ELENCO_CODICI);
    azzeraTabella(lavoratore.data());
    const int azienda = pds::intero(opzioni(stampa), pds::parametri::PAR_AZIENDA);
    const bool unaDitta = pds::intero(stampa, sp::SP_NUMERO_DITTE) == 1;
    char* a = area(stampa);
    // `precedente` at -1 means that no line has been seen yet, so the first worker does not
    // trigger totals for a worker before it.
    int stampate = 0, righeLavoratore = 0, precedente = -1;
    {
        // The lines by worker: the index of employee, year, month and code.
        isam::ArchivioAperto lavoro(percorso, 'r', 'm');
        if (lavoro) lavoro.selezionaChiave(INDICE_LAVORATORE);
        std::vector<char> riga(static_cast<std::size_t>(std::max(lavoro.lunghezzaRecord(), 0)));
        for (int rc = lavoro ? lavoro.leggiPrimo(riga) : -1; rc == 0;
             rc = lavoro.leggiSuccessivo(riga)) {
            const char* r = riga.data();
            const int codiceLavoratore = pds::intero(r, rq::RQ_LAVORATORE);
            // The selection of workers applies only when the print covers a single company. Lines
            // skipped here enter neither the totals nor the change-of-worker test.
            if (unaDitta && fnIsLavoratoreSelezionato(stampa, codiceLavoratore) != 1) continue;
            // Opening the worker section waits for the first line that passes the selection, so a
            // position without such lines sends nothing from here.
            if (stampate == 0) {
                fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
                fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_LAVORATORE);
            }
            // Change of worker: with lines of workers 5, 5 and 8, the totals of 5 are printed when
            // the line of 8 arrives, before any field of 8 is set. The page is advanced and the
            // section reopened only if totals were really printed, since entries at zero give no
            // line.
            if (precedente != -1 && codiceLavoratore != precedente) {
                if (righeLavoratore > 0 &&
                    stampaTotali(stampa, atele, lavoratore.data(), nullptr) > 0) {
                    fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_LAVORATORE);
                    fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
                    fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
                    fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_LAVORATORE);
                }
                azzeraTabella(lavoratore.data());
                righeLavoratore = 0;
            }
            precedente = codiceLavoratore;

            // The area still holds the previous line's name; blanking it keeps that name off a
            // line with no worker number or whose master record cannot be read.
            std::memset(pds::posto(a, t14::T14_NOME), ' ', LUNGHEZZA_NOME);
            std::vector<char> dipendente;
            if (codiceLavoratore >= 1) {
                if (leggiAnagrafica(azienda, r, pds::intero(atele, at::AT_ANNO), dipendente)) {
                    base::FieldCat(
                        pds::posto(dipendente.data(), pds::dip::DIP_COGNOME), LUNGHEZZA_PARTE_NOME,
                        pds::posto(dipendente.data(), pds::dip::DIP_NOME), LUNGHEZZA_PARTE_NOME,
                        pds::posto(a, t14::T14_NOME), LUNGHEZZA_NOME);
                    char testo[160];
                    // The precisions (4 and 25) bound the reads as well as the widths: the record
                    // fields are fixed-length and need not end with a null byte.
                    std::snprintf(testo, sizeof testo,
                                  pds::posto(r, rq::RQ_GENERE)[0] == 'P'
                                      ? " |Codice     [%-4.4s] Dipendente [%-25.25s]|          "
                                        "                   [%-25.25s]|"
                                      : " |Codice     [%-4.4s] Collab.  . [%-25.25s]|          "
                                        "                   [%-25.25s]|",
                                  pds::posto(r, rq::RQ_CODICE),
                                  pds::posto(dipendente.data(), pds::dip::DIP_COGNOME),
                                  pds::posto(dipendente.data(), pds::dip::DIP_NOME));
                    sbMostraProgresso(static_cast<uint32_t>(pds::intero(stampa, sp::SP_FINESTRA)),
                                      testo);
                }
                fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_LAVORATORE);
            }

            // The worker's entry of the code, and the position's when the table has the code.
            for (int i = 0; i < MASSIMO_ELENCO_CODICI; ++i) {
                VoceElencoCodici& voce = lavoratore[static_cast<std::size_t>(i)];
                // Stops at the worker's entry for the code or at the first blank one, which is
                // then taken over. Unlike the position's table, this one grows with the codes met.
                if (!vuoto(voce.codice, LUNGHEZZA_CODICE) &&
                    !codiceUguale(voce.codice, pds::posto(r, rq::RQ_CODICE)))
                    continue;
                std::memcpy(voce.codice, pds::posto(r, rq::RQ_CODICE), LUNGHEZZA_CODICE);
                descrizioneVoce(voce, r);
                sommaVoce(voce, r);
                break;
            }
            for (int i = 0; i < MASSIMO_ELENCO_CODICI; ++i) {
                VoceElencoCodici& voce = tabella[i];
                // No entry is created here: a code missing from the position's table counts in the
                // worker's totals only.
                if (!codiceUguale(voce.codice, pds::posto(r, rq::RQ_CODICE))) continue;
                descrizioneVoce(voce, r);
                sommaVoce(voce, r);
                break;
            }

            impostaCodiceRiga(a, pds::posto(r, rq::RQ_CODICE));
            std::memcpy(pds::posto(a, t14::T14_DESCRIZIONE), pds::posto(r, rq::RQ_DESCRIZIONE),
                        rq::RQ_DESCRIZIONE.lunghezza);
            // Decimals (7 bytes) and year and month (2 bytes) are copied in their stored form,
            // without conversion, so the fields of the two layouts must keep the same type and
            // size.
            std::memcpy(pds::posto(a, t14::T14_DARE), pds::posto(r, rq::RQ_DARE), 7);
            std::memcpy(pds::posto(a, t14::T14_AVERE), pds::posto(r, rq::RQ_AVERE), 7);
            std::memcpy(pds::posto(a, t14::T14_ANNO), pds::posto(r, rq::RQ_ANNO), 2);
            std::memcpy(pds::posto(a, t14::T14_MESE), pds::posto(r, rq::RQ_MESE), 2);
            std::memcpy(pds::posto(a, t14::T14_IMPORTO_1), pds::posto(r, rq::RQ_IMPORTO_1), 7);
            std::memcpy(pds::posto(a, t14::T14_IMPORTO_2), pds::posto(r, rq::RQ_IMPORTO_2), 7);
            // The line is complete in the text area at this point; the record type is set first
            // and the section callback follows.
            fnImpostaRecordStampa(stampa, TIPO_RECORD_RIGA_QUADRATURA);
            fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_RIGA);
            ++stampate;
            ++righeLavoratore;
        }
    }
    // The last worker has no following change to trigger the totals, so they are printed here.
    if (righeLavoratore > 0) stampaTotali(stampa, atele, lavoratore.data(), nullptr);
    if (stampate == 0) return;
    if (stampaTotali(stampa, atele, tabella, TITOLO_TOTALI) > 0)
        fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_LAVORATORE);
    fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
}

// Prepares and prints one position: code table, work archive, heading, lines. The work archive is
// created anew for each position and deleted on both ways out. Gives 1 when the atele archive
// opened, even if no line was printed.
int fnStampaQuadraturaDipPosizione(char* stampa, const char* recordAzienda,
                                   const char* recordPosizione) {
    std::vector<VoceElencoCodici> tabella(MASSIMO_ELENCO_CODICI);
    fnImpostaTabellaCodiciQuadratura(stampa, tabella.data());
    const int azienda = pds::intero(opzioni(stampa), pds::parametri::PAR_AZIENDA);
    const std::string percorso = percorsoHome("unieme_sta");
    fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), ESTESO);
    fnImpostaRecordStampa(stampa, TIPO_RECORD_TESTATA_QUADRATURA, true);
    char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
    sbNomeAziendaStampa(recordAzienda, nome);
    sbAvanzamentoStampa(stampa, nome, nullptr, azienda);

    bool aperto = false;
    const std::vector<std::string> periodi =
        recordAtelePosizione(stampa, pds::posto(recordPosizione, in::IN_CODICE), aperto);
    if (!aperto) {
        // Nothing is printed: the work archive would only leave the month's payroll data behind.
        sbCancellaFileArchivio(percorso.c_str());
        return 0;
    }
    // The codes of all months must be known before the first load, because the load goes by the
    // table. A code that appears only in May is then asked for in March and April too.
    if (pds::posto(opzioni(stampa), os::OS_TIPO_STAMPA)[0] == '1')
        for (const std::string& atele : periodi)
            fnRaccogliCodiciQuadraturaTutti(stampa, atele.data(), tabella.data());
    char* a = area(stampa);
    for (const std::string& atele : periodi) {
        fnCaricaQuadraturaDipPeriodo(stampa, atele.data(), percorso.c_str(), tabella.data());
        // Each month overwrites the one before, so the heading ends up with the last: for March to
        // May it shows the May record.
        std::memcpy(pds::posto(a, t3::T3_ATELE), atele.data(), LUNGHEZZA_ATELE);
    }
    std::memcpy(pds::posto(a, t3::T3_CODICE_STAMPA), pds::posto(stampa, sp::SP_CODICE_LAVORO), 4);
    base::FieldCat(pds::posto(recordAzienda, pds::ditte::DT_RAGIONE_SOCIALE), LUNGHEZZA_AZ_NOME,
                   pds::posto(recordAzienda, pds::ditte::DT_RAGIONE_SOCIALE_2), LUNGHEZZA_AZ_NOME_2,
                   pds::posto(a, t3::T3_NOME_AZIENDA), LUNGHEZZA_NOME_TESTATA);
    // The heading fields must be set before this point, and the lines come only afterwards,
    // because they reuse the same area.
    fnImpostaRecordStampa(stampa, TIPO_RECORD_TESTATA_QUADRATURA);
    // The lines are printed under the last atele record read (the heading's), or under the
    // heading's text area when the position has none.
    const std::string ultimo = periodi.empty() ? std::string(a, LUNGHEZZA_ATELE) : periodi.back();
    fnStampaRigheQuadraturaDip(stampa, ultimo.data(), percorso.c_str(), tabella.data());
    sbCancellaFileArchivio(percorso.c_str());
    return 1;
}

// Collects the company's positions first and prints them afterwards, since the archive order is
// not the order of the print. Gives 0 when the archive does not open.
int fnStampaQuadraturaDipAzienda(char* stampa, const char* recordAzienda) {
    isam::ArchivioAperto inps(INPS, 'r', 'm');
    if (!inps) return 0;
    const int azienda = pds::intero(opzioni(stampa), pds::parametri::PAR_AZIENDA);
    const char* filtro = pds::posto(opzioni(stampa), pds::parametri::PAR_FILTRO_POSIZIONE);
    const bool filtrato = !vuoto(filtro, LUNGHEZZA_MATRICOLA);
    // The company's positions in the order of their registration numbers.
    std::vector<std::string> posizioni;
    std::vector<char> r(static_cast<std::size_t>(inps.lunghezzaRecord()), '\0');
    pds::recordVuoto(in::tracciato, r.data(), static_cast<int>(r.size()));
    pds::posto(r.data(), in::IN_TIPO)[0] = 'A';
    pds::setIntero(r.data(), in::IN_DITTA, azienda);
    // Number 0 in the start key places the read ahead of the company's first position.
    pds::setIntero(r.data(), in::IN_NUMERO, 0);
    for (int rc = inps.leggiDaChiave(r); rc == 0; rc = inps.leggiSuccessivo(r)) {
        if (pds::posto(r.data(), in::IN_TIPO)[0] != 'A' ||
            pds::intero(r.data(), in::IN_DITTA) != azienda)
            break;
        const char* matricola = pds::posto(r.data(), in::IN_CODICE);
        if (vuoto(matricola, LUNGHEZZA_MATRICOLA)) continue;
        // A filter of blanks lets all positions through; otherwise the registration number must
        // match in all ten characters.
        if (filtrato && std::memcmp(matricola, filtro, LUNGHEZZA_MATRICOLA) != 0) continue;
        posizioni.emplace_back(r.data(), r.size());
    }
    // The sort compares the numbers as bytes, and being stable it leaves positions with the same
    // number in archive order.
    std::stable_sort(
        posizioni.begin(), posizioni.end(), [](const std::string& x, const std::string& y) {
            return std::memcmp(pds::posto(x.data(), in::IN_CODICE),
                               pds::posto(y.data(), in::IN_CODICE), LUNGHEZZA_MATRICOLA) < 0;
        });
    // Stays 0 when no position is left after the filter.
    int risultato = 0;
    for (const std::string& posizione : posizioni)
        risultato = fnStampaQuadraturaDipPosizione(stampa, recordAzienda, posizione.data());
    return risultato;
}

}  // namespace kal::filing
