/*
 * Prints the monthly INPS reconciliation of one company, position by position, from the atele
 * archive. For each accepted position it fills a header, then on request the totals by code or by
 * cause, then the worker lines with totals per code. Lines are first gathered in a work archive
 * under HOME, read into memory, and deleted after printing. Everything printed goes through the
 * one stampa buffer: fields are written into its text area, the record type is set, and only then
 * is the callback for a section or page part called.
 */
#include "filing_engine/reconciliation/stampa_quadratura_azienda.hpp"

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
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "filing_engine/reconciliation/quadratura_causali.hpp"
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
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace sp = pds::stampa_parametri;

namespace at = pds::atele;
namespace os = pds::opzioni_stampa;
namespace t3 = pds::testata_quadratura;
namespace t14 = pds::stampa_quadratura;
namespace rq = pds::riga_quadratura_lavoratori;
using core::Dec;

// The archive and field sizes are byte counts of fixed fields without terminator, so the code
// compares and copies them with memcmp and memcpy, not with string functions.
constexpr const char* ATELE = "/usr/lav/base/atele";
constexpr int LUNGHEZZA_ATELE = 512;
constexpr int LUNGHEZZA_POSIZIONE = 10;
constexpr int LUNGHEZZA_CODICE = 4;

// The chosen codes of the options record.
constexpr int CODICI_SCELTI = 20;
// The worker name of a line.
constexpr int LUNGHEZZA_NOME = 51;

// Employee master record: the length of surname and of name.
constexpr int LUNGHEZZA_PARTE_NOME = 25;

// Section numbers go with SLOT_SEZIONE and part numbers with SLOT_PARTE_PAGINA. The values 3 and 4
// occur in both groups, so the slot decides what the number means and the two must not be mixed.
constexpr int SEZIONE_TESTATA = 1;
constexpr int SEZIONE_CODICE = 3;
constexpr int SEZIONE_DETTAGLIO = 4;
constexpr int SEZIONE_INIZIO_DETTAGLIO = 5;
constexpr int PARTE_POSIZIONE = 2;
constexpr int PARTE_CHIUSURA_CODICI = 3;
constexpr int PARTE_LAVORATORE = 4;

constexpr int COLLABORATORI = 1;
constexpr int TIPO_PER_CODICE = 1;
constexpr int TIPO_PER_CAUSALE = 2;
// Passed when the work archive is created for the worker detail; the totals and the list of codes
// pass 0 instead.
constexpr int ESTESO = 1;

constexpr const char* MESI[] = {"Gennaio  ", "Febbraio ", "Marzo    ", "Aprile   ",
                                "Maggio   ", "Giugno   ", "Luglio   ", "Agosto   ",
                                "Settembre", "Ottobre  ", "Novembre ", "Dicembre "};
constexpr int LUNGHEZZA_MESE = 15;

// The header layout (t3) and the line layout (t14) lie over this same area. A field keeps what was
// last written there, so whatever a line does not need has to be blanked or zeroed before the line
// is printed.
char* area(char* stampa) {
    return pds::posto(stampa, sp::SP_AREA_TESTO);
}
const char* opzioni(const char* stampa) {
    return pds::posto(stampa, sp::SP_OPZIONI);
}

// Spaces and zero bytes both count as empty, so a field is recognised as blank whether it was
// padded or only zero-filled.
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// The code as a line shows it: blank for "*" codes and the pay-data pseudo-codes.
void impostaCodiceRiga(char* a, const char* codice) {
    // All four characters are compared, trailing blanks included: "10  " is blanked on the line,
    // while a code such as "10AB" is shown as it is.
    if (codice[0] == '*' || std::memcmp(codice, "10  ", LUNGHEZZA_CODICE) == 0 ||
        std::memcmp(codice, "11  ", LUNGHEZZA_CODICE) == 0)
        std::memset(pds::posto(a, t14::T14_CODICE), ' ', LUNGHEZZA_CODICE);
    else
        std::memcpy(pds::posto(a, t14::T14_CODICE), codice, LUNGHEZZA_CODICE);
}

std::string percorsoHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

// Writes the employee and then the collaborator lines of the atele record's position into the
// work archive. false when an archive did not open.
bool scriviRighePosizione(const std::string& percorso, const char* stampa, const char* atele,
                          const char* codice) {
    // The company comes from the print options, the month and year from the atele record, so the
    // caller must pass a record of the same company.
    const int azienda = pds::intero(opzioni(stampa), pds::parametri::PAR_AZIENDA);
    const int anno = pds::intero(atele, at::AT_ANNO), mese = pds::intero(atele, at::AT_MESE);
    const char* posizione = pds::posto(atele, at::AT_POSIZIONE);
    // Both passes add to the same archive, which the caller has already created. When the second
    // fails, the employee lines of the first are already in it, so on false the callers do not
    // read the archive. A null code asks for no single code; the detail passes one code at a time.
    for (int collaboratori : {0, COLLABORATORI})
        if (fnSezioneUniEmens_FileQuadraturaLavScriviRecord(percorso.c_str(), azienda, anno, mese,
                                                            posizione, nullptr, codice, 0,
                                                            collaboratori) < 0)
            return false;
    return true;
}

// Copies all lines to memory so that no archive is held open while the callbacks print or when the
// caller deletes the file. An archive that does not open gives an empty list, which the caller
// cannot tell from one without lines.
std::vector<std::string> righeArchivio(const std::string& percorso) {
    std::vector<std::string> righe;
    isam::ArchivioAperto lavoro(percorso, 'r', 'm');
    if (!lavoro) return righe;
    std::string riga(static_cast<std::size_t>(lavoro.lunghezzaRecord()), '\0');
    // Any result other than 0, end of archive or error, ends the list. The buffer is reused by
    // each read, hence the copy into the vector.
    for (int rc = lavoro.leggiPrimo(riga); rc == 0; rc = lavoro.leggiSuccessivo(riga))
        righe.push_back(riga);
    return righe;
}

// The worker of a detail line: his name at 168 and, when found, his progress text and page
// part 4.
void impostaLavoratoreRiga(char* stampa, const char* atele, const std::string& riga) {
    char* a = area(stampa);
    // Blanked before the worker is looked up, so that a line without worker number, or with one
    // not found in the master archive, does not show the name of the line before.
    std::memset(pds::posto(a, t14::T14_NOME), ' ', LUNGHEZZA_NOME);
    const int lavoratore = pds::intero(riga.data(), rq::RQ_LAVORATORE);
    if (lavoratore < 1) return;
    const int azienda = pds::intero(opzioni(stampa), pds::parametri::PAR_AZIENDA);
    // An 'S' in the line selects the collaborators' master archive, anything else the employees'.
    // For company 12 the paths are "/usr/sub/0012/dip" and "/usr/pag/0012/dip".
    const bool collaboratore = pds::posto(riga.data(), rq::RQ_GENERE)[0] == 'S';
    char percorso[64];
    std::snprintf(percorso, sizeof percorso,
                  collaboratore ? "/usr/sub/%04d/dip" : "/usr/pag/%04d/dip", azienda);
    std::vector<char> dipendente(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(
            percorso, dipendente.data(), pds::intero(atele, at::AT_ANNO), lavoratore,
            labor::files::MODO_LEGGI, 0) == 0) {
        // Surname and name take 25 characters each, 50 in all, which leaves one to spare in the 51
        // of the line's name field.
        base::FieldCat(pds::posto(dipendente.data(), pds::dip::DIP_COGNOME), LUNGHEZZA_PARTE_NOME,
                       pds::posto(dipendente.data(), pds::dip::DIP_NOME), LUNGHEZZA_PARTE_NOME,
                       pds::posto(a, t14::T14_NOME), LUNGHEZZA_NOME);
        char testo[160];
        // The precisions (4.4 and 25.25) are needed because the fields have no terminator; they
        // also keep the text within the 160 bytes.
        std::snprintf(testo, sizeof testo,
                      collaboratore ? " |Codice     [%-4.4s] Collab.  . [%-25.25s]|          "
                                      "                   [%-25.25s]|"
                                    : " |Codice     [%-4.4s] Dipendente [%-25.25s]|          "
                                      "                   [%-25.25s]|",
                      pds::posto(riga.data(), rq::RQ_CODICE),
                      pds::posto(dipendente.data(), pds::dip::DIP_COGNOME),
                      pds::posto(dipendente.data(), pds::dip::DIP_NOME));
        sbMostraProgresso(static_cast<uint32_t>(pds::intero(stampa, sp::SP_FINESTRA)), testo);
    }
    // Called for every line with a worker number of 1 or more, also when the master record was not
    // read; the name is then blank.
    fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_LAVORATORE);
}

}  // namespace

// The amounts are set to decimal zero rather than to blanks because the detail print adds to them
// and the totals test them for zero. The blank code matters too: the loops over the list take it
// as the end.
void sbAzzeraVoceElencoCodici(VoceElencoCodici& voce) {
    std::memset(voce.codice, ' ', sizeof voce.codice);
    std::memset(voce.descrizione, ' ', sizeof voce.descrizione);
    for (char* importo : {voce.dare, voce.avere, voce.terzo})
        campi::salvaDecimale(importo, 0, Dec{});
}

// Writes the description only when it has found one. For codes starting with "*", codes not in the
// DM10 table and records that cannot be read it leaves the text as it is, so the caller puts a
// fallback there first. The target may be the entry's own description, since only the code is read
// from the entry.
void sbDescrizioneBreveCodice(const VoceElencoCodici& voce, char* descrizione, int lunghezza) {
    const char* codice = voce.codice;
    if (codice[0] == '*') return;
    std::string testo;
    if (std::memcmp(codice, "10  ", LUNGHEZZA_CODICE) == 0) {
        testo = "Contrib.Totale";
    } else if (std::memcmp(codice, "11  ", LUNGHEZZA_CODICE) == 0) {
        testo = "Var.Dati Retr.";
    } else {
        // The lookup gets a terminated copy of the four characters.
        const std::string c(codice, LUNGHEZZA_CODICE);
        if (fnEsisteCodiceDM10(c.c_str(), 0) != 1) return;
        VoceDM10 v;
        std::memcpy(v.Codice, codice, LUNGHEZZA_CODICE);
        std::vector<char> record(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
        if (fnLeggiTabellaCodiceDM10(&v, record.data()) != 1) return;
        testo.assign(pds::posto(record.data(), pds::codm10::CDM_CHIAVE2),
                     pds::codm10::CDM_CHIAVE2.lunghezza);
    }
    // The field is filled with blanks and then cut to its length; no terminator is written. A
    // length of 10 turns "Contrib.Totale" into "Contrib.To".
    std::memset(descrizione, ' ', static_cast<std::size_t>(lunghezza));
    std::memcpy(descrizione, testo.data(), std::min<std::size_t>(testo.size(), lunghezza));
}

// Prints one line for each code with a debit or a credit and stops at the first blank code.
// `righe` belongs to the caller and is only increased: the label is printed while it is 0, so a
// further call with the same counter goes on without a second label. With debits 100, 0 and 30 and
// no credits, two lines are printed, the label goes with the first, and `righe` ends at 2.
void sbStampaTotaliElencoCodici(char* stampa, const char* /*atele*/, const VoceElencoCodici* elenco,
                                int numero, int& righe, const char* etichetta) {
    char* a = area(stampa);
    const std::string testoEtichetta = etichetta != nullptr ? etichetta : "Totali";
    for (int i = 0; i < numero; ++i) {
        const VoceElencoCodici& voce = elenco[i];
        if (vuoto(voce.codice, LUNGHEZZA_CODICE)) break;
        // The third amount is not looked at here: an entry that has only that one is skipped.
        if (campi::decimale(voce.dare, 0).zero() && campi::decimale(voce.avere, 0).zero()) continue;
        // Cleared for each line, since the label or a worker's name would otherwise stay in the
        // area and be repeated.
        std::memset(pds::posto(a, t14::T14_NOME), ' ', LUNGHEZZA_NOME);
        if (righe == 0) {
            std::memcpy(pds::posto(a, t14::T14_NOME), testoEtichetta.data(),
                        std::min<std::size_t>(testoEtichetta.size(), LUNGHEZZA_NOME));
            fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_LAVORATORE);
        }
        impostaCodiceRiga(a, voce.codice);
        std::memcpy(pds::posto(a, t14::T14_DESCRIZIONE), voce.descrizione,
                    LUNGHEZZA_DESCRIZIONE_ELENCO);
        std::memcpy(pds::posto(a, t14::T14_DARE), voce.dare, 7);
        std::memcpy(pds::posto(a, t14::T14_AVERE), voce.avere, 7);
        std::memcpy(pds::posto(a, t14::T14_IMPORTO_1), voce.terzo, 7);
        // The detail lines share this area, so year, month and second amount are zeroed to keep
        // earlier values out of the totals.
        pds::setIntero(a, t14::T14_ANNO, 0);
        pds::setIntero(a, t14::T14_MESE, 0);
        pds::setDec(a, t14::T14_IMPORTO_2, Dec{});
        fnImpostaRecordStampa(stampa, TIPO_RECORD_RIGA_QUADRATURA);
        fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_DETTAGLIO);
        ++righe;
    }
}

// Prints the position's totals by code, one section 3 for each line of the work archive, with no
// choice of codes. Page part 3 closes the block only when there was at least one line.
void sbStampaTotaliCodiciAzienda(char* stampa, const char* atele) {
    // The worker detail and the print by cause use this same path. Each creates the archive for
    // itself, so they have to run one after the other and never from within each other.
    const std::string percorso = percorsoHome("unieme_sta");
    if (fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0) < 0) return;
    if (!scriviRighePosizione(percorso, stampa, atele, nullptr)) return;
    const std::vector<std::string> righe = righeArchivio(percorso);
    char* a = area(stampa);
    for (const std::string& riga : righe) {
        impostaCodiceRiga(a, pds::posto(riga.data(), rq::RQ_CODICE));
        std::memcpy(pds::posto(a, t14::T14_DESCRIZIONE),
                    pds::posto(riga.data(), rq::RQ_DESCRIZIONE), rq::RQ_DESCRIZIONE.lunghezza);
        std::memcpy(pds::posto(a, t14::T14_DARE), pds::posto(riga.data(), rq::RQ_DARE), 7);
        std::memcpy(pds::posto(a, t14::T14_AVERE), pds::posto(riga.data(), rq::RQ_AVERE), 7);
        fnImpostaRecordStampa(stampa, TIPO_RECORD_RIGA_QUADRATURA);
        fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_CODICE);
    }
    if (!righe.empty()) fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_CHIUSURA_CODICI);
    sbCancellaFileArchivio(percorso.c_str());
}

// Appends the position's codes to the list from `numero` onwards, one for each archive line,
// without looking for duplicates. Only the code is copied, so the entries must have been reset
// beforehand. Codes beyond MASSIMO_ELENCO_CODICI are dropped without a message.
void sbElencoCodiciQuadratura(char* stampa, const char* atele, VoceElencoCodici* elenco,
                              int& numero) {
    // A name of its own keeps this list apart from the "unieme_sta" archive of the other prints.
    const std::string percorso = percorsoHome("quad_tutti");
    if (fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0) < 0) return;
    if (scriviRighePosizione(percorso, stampa, atele, nullptr))
        for (const std::string& riga : righeArchivio(percorso)) {
            if (numero >= MASSIMO_ELENCO_CODICI) break;
            std::memcpy(elenco[numero++].codice, pds::posto(riga.data(), rq::RQ_CODICE),
                        LUNGHEZZA_CODICE);
        }
    sbCancellaFileArchivio(percorso.c_str());
}

// Works in two passes over one list: the first prints the worker lines code by code and sums them
// into the entries, the second prints those sums. Type '1' takes all codes of the position, '2'
// the chosen ones; any other type leaves the list empty and prints nothing.
void sbStampaDettaglioDipendentiCodici(char* stampa, const char* atele) {
    std::vector<VoceElencoCodici> elenco(MASSIMO_ELENCO_CODICI);
    for (VoceElencoCodici& v : elenco)
        sbAzzeraVoceElencoCodici(v);
    int numero = 0;
    const char modo = pds::posto(opzioni(stampa), os::OS_TIPO_STAMPA)[0];
    if (modo == '1') {
        sbElencoCodiciQuadratura(stampa, atele, elenco.data(), numero);
    } else if (modo == '2') {
        // All twenty places are copied, but the loop below stops at the first blank one: with "A",
        // blank, "B" only "A" is printed. The chosen codes must therefore stand without gaps.
        for (int i = 0; i < CODICI_SCELTI; ++i)
            std::memcpy(elenco[static_cast<std::size_t>(i)].codice,
                        pds::posto(opzioni(stampa), os::OS_CODICI_SCELTI, i), LUNGHEZZA_CODICE);
        numero = CODICI_SCELTI;
    }
    const std::string percorso = percorsoHome("unieme_sta");
    char* a = area(stampa);
    int stampate = 0;
    for (int i = 0; i < numero; ++i) {
        VoceElencoCodici& voce = elenco[static_cast<std::size_t>(i)];
        if (vuoto(voce.codice, LUNGHEZZA_CODICE)) break;
        // The archive is made anew for each code, so it holds the lines of that code alone. When
        // it cannot be made, only this code is left out.
        if (fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), ESTESO) < 0) continue;
        const std::string codice(voce.codice, LUNGHEZZA_CODICE);
        if (scriviRighePosizione(percorso, stampa, atele, codice.c_str())) {
            for (const std::string& riga : righeArchivio(percorso)) {
                // The opening section waits for the first line of the whole position, so a
                // position without worker lines gets no empty heading.
                if (stampate == 0)
                    fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_INIZIO_DETTAGLIO);
                impostaLavoratoreRiga(stampa, atele, riga);
                // The archive's description goes in first as the fallback; the call after it
                // replaces it when there is a shorter one. The entry keeps the text of the last
                // line, which the totals then show.
                std::memcpy(voce.descrizione, pds::posto(riga.data(), rq::RQ_DESCRIZIONE),
                            LUNGHEZZA_DESCRIZIONE_ELENCO);
                sbDescrizioneBreveCodice(voce, voce.descrizione, LUNGHEZZA_DESCRIZIONE_ELENCO);
                // The entry collects the sum over the workers of this code: debits of 100 and 50
                // leave 150 for the totals line, while the printed line below takes its amounts
                // from the archive line.
                campi::salvaDecimale(
                    voce.dare, 0,
                    campi::decimale(voce.dare, 0) + pds::dec(riga.data(), rq::RQ_DARE));
                campi::salvaDecimale(
                    voce.avere, 0,
                    campi::decimale(voce.avere, 0) + pds::dec(riga.data(), rq::RQ_AVERE));
                impostaCodiceRiga(a, voce.codice);
                std::memcpy(pds::posto(a, t14::T14_DESCRIZIONE), voce.descrizione,
                            LUNGHEZZA_DESCRIZIONE_ELENCO);
                std::memcpy(pds::posto(a, t14::T14_DARE), pds::posto(riga.data(), rq::RQ_DARE), 7);
                std::memcpy(pds::posto(a, t14::T14_AVERE), pds::posto(riga.data(), rq::RQ_AVERE),
                            7);
                fnImpostaRecordStampa(stampa, TIPO_RECORD_RIGA_QUADRATURA);
                fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_DETTAGLIO);
                ++stampate;
            }
        }
        // Reached also when writing the lines failed, so that nothing partial is left for the next
        // code.
        sbCancellaFileArchivio(percorso.c_str());
    }
    if (stampate == 0) return;
    // Starting from 0 makes the first totals line carry the default label "Totali". The count can
    // stay 0 although worker lines were printed, when the sums of each code are zero; the closing
    // page part is then left out.
    int righe = 0;
    sbStampaTotaliElencoCodici(stampa, atele, elenco.data(), numero, righe, nullptr);
    if (righe > 0) fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_LAVORATORE);
}

// Returns 1 as soon as one position passes the filters, even if it turns out to have no lines; 0
// for another `tipo`, for an archive that does not open (shown) and when no position fits. `tipo`
// changes only the totals block: the worker detail is by code in both cases.
int fnStampaQuadraturaAziAzienda(char* stampa, const char* recordAzienda, int tipo) {
    if (tipo != TIPO_PER_CODICE && tipo != TIPO_PER_CAUSALE) return 0;
    fnImpostaRecordStampa(stampa, TIPO_RECORD_TESTATA_QUADRATURA, true);
    char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
    sbNomeAziendaStampa(recordAzienda, nome);
    bool primo = true;

    isam::ArchivioAperto archivio(ATELE, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), ATELE);
        return 0;
    }
    const char* o = opzioni(stampa);
    const int anno = pds::intero(o, pds::parametri::PAR_ANNO),
              mese = pds::intero(o, pds::parametri::PAR_MESE);
    const int azienda = pds::intero(o, pds::parametri::PAR_AZIENDA);
    const char* filtro = pds::posto(o, pds::parametri::PAR_FILTRO_POSIZIONE);
    const bool filtrato = !vuoto(filtro, LUNGHEZZA_POSIZIONE);
    const char dettaglio = pds::posto(o, os::OS_TIPO_STAMPA)[0];
    const char totali = pds::posto(o, os::OS_TOTALI_CODICI)[0];

    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    // Builds the starting key: type 'A', year, month and company, with a blank position so that
    // the reading begins ahead of the company's numbered positions.
    pds::recordVuoto(at::tracciato, r.data(), static_cast<int>(r.size()));
    pds::posto(r.data(), at::AT_TIPO)[0] = 'A';
    pds::setIntero(r.data(), at::AT_ANNO, anno);
    pds::setIntero(r.data(), at::AT_MESE, mese);
    pds::setIntero(r.data(), at::AT_DITTA, azienda);
    std::memset(pds::posto(r.data(), at::AT_POSIZIONE), ' ', LUNGHEZZA_POSIZIONE);
    int risultato = 0;
    char* a = area(stampa);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        // Leaving the loop here relies on the key order: records of the same type, year, month and
        // company stand together, so the first different one ends the company. The tests after it
        // only skip single records within the group.
        if (pds::posto(r.data(), at::AT_TIPO)[0] != 'A' ||
            pds::intero(r.data(), at::AT_ANNO) != anno ||
            pds::intero(r.data(), at::AT_MESE) != mese ||
            pds::intero(r.data(), at::AT_DITTA) != azienda)
            break;
        const char* posizione = pds::posto(r.data(), at::AT_POSIZIONE);
        if (vuoto(posizione, LUNGHEZZA_POSIZIONE)) continue;
        // The filter has to match all ten characters; a partly filled one does not work as a
        // prefix.
        if (filtrato && std::memcmp(posizione, filtro, LUNGHEZZA_POSIZIONE) != 0) continue;
        if (pds::posto(r.data(), at::AT_CATEGORIA)[0] != 'P' ||
            pds::posto(r.data(), at::AT_EMENS)[0] != 'S')
            continue;

        sbAvanzamentoStampa(stampa, nome, nullptr, azienda);
        // A fixed 512 bytes are copied, so the record length of the archive must not be less.
        std::memcpy(pds::posto(a, t3::T3_ATELE), r.data(), LUNGHEZZA_ATELE);
        sbQuadratura_CalcolaDifferenzaDebitoCredito(
            azienda, anno, pds::posto(r.data(), at::ATDADATQUADEB),
            pds::posto(r.data(), at::ATDADATQUACRE), pds::posto(a, t3::T3_DIFFERENZA));
        const int meseRecord = pds::intero(r.data(), at::AT_MESE);
        // Month 5 takes MESI[4], "Maggio   ": nine characters, with the rest of the 15 blank from
        // the fill. A number outside 1 to 12 leaves the field blank instead of reading past the
        // table.
        std::memset(pds::posto(a, t3::T3_MESE), ' ', LUNGHEZZA_MESE);
        if (meseRecord >= 1 && meseRecord <= 12)
            std::memcpy(pds::posto(a, t3::T3_MESE), MESI[meseRecord - 1],
                        std::strlen(MESI[meseRecord - 1]));
        std::memcpy(pds::posto(a, t3::T3_CODICE_STAMPA), pds::posto(stampa, sp::SP_CODICE_LAVORO),
                    4);
        std::memcpy(pds::posto(a, t3::T3_RAGIONE_SOCIALE),
                    pds::posto(recordAzienda, pds::ditte::DT_RAGIONE_SOCIALE),
                    pds::ditte::DT_RAGIONE_SOCIALE.lunghezza);
        std::memcpy(pds::posto(a, t3::T3_RAGIONE_SOCIALE_2),
                    pds::posto(recordAzienda, pds::ditte::DT_RAGIONE_SOCIALE_2),
                    pds::ditte::DT_RAGIONE_SOCIALE_2.lunghezza);
        fnImpostaRecordStampa(stampa, TIPO_RECORD_TESTATA_QUADRATURA);

        // The first position printed always gets a heading. Later ones get their own only when
        // totals or worker lines follow; with detail '3' and no totals, three positions run as a
        // plain list under one heading.
        if (primo || totali == 'S' || dettaglio != '3') {
            fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
            fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_TESTATA);
            primo = false;
        }
        fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_POSIZIONE);
        risultato = 1;
        if (totali == 'S') {
            fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_POSIZIONE);
            if (tipo == TIPO_PER_CODICE) {
                sbStampaTotaliCodiciAzienda(stampa, r.data());
            } else {
                // The print by cause issues only its lines and the closing part, so the opening
                // section and page part are called here first.
                fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_INIZIO_DETTAGLIO);
                fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_CHIUSURA_CODICI);
                sbStampaQuadraturaAziCauPosizione(stampa, r.data());
            }
            // Detail '3' means no worker lines: after the totals the print is advanced and the
            // next position read. Without totals the position ends with its page part alone and no
            // advance.
            if (dettaglio == '3') {
                fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
                continue;
            }
        } else if (dettaglio == '3') {
            continue;
        }
        // With 'S' this second call was already made ahead of the totals; here it is made for 'N'
        // only.
        if (totali == 'N') fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_POSIZIONE);
        sbStampaDettaglioDipendentiCodici(stampa, r.data());
        fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
    }
    return risultato;
}

}  // namespace kal::filing
