/*
 * Checks whether a company's average workforce over the six months before a payslip fits the size
 * limits of the sector assigned to its employees, and reports those for whom it doesn't.
 * fnVerificaRequisitoOccupazionaleSettore drives it: it builds a temporary list in the home
 * directory, walks the year's employees, prints the list if anything was written and deletes it.
 * Each employee's payslips are matched to a sector element with a minimum and a maximum; averages
 * above go into the list as kind A, those below as kind B. The list is the link between checking
 * and printing, so it must exist before the first check and be removed after the last print.
 */
#include "filing_engine/reliefs/requisito_occupazionale_settore.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/lav_sett_id_tmp.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace at = pds::atele;
namespace bu = pds::buste;
namespace lf = labor::files;
using core::Dec;

// Serves both as the file name under the home directory and as the name passed to the deletion, so
// the two must stay the same.
constexpr const char* NOME_LISTA = "lav_sett_id_tmp";
namespace ls = pds::lav_sett_id_tmp;
namespace is = pds::idsett;
namespace tq = pds::tabqu;
namespace dp = pds::dip;
constexpr int LUNGHEZZA_LISTA = ls::tracciato.lunghezza;
// The employee master's key on kind, year, tax code and number.
constexpr int CHIAVE_PERSONA = 1;
constexpr int LD = 7;

int codiceAzienda(const char* recordAzienda) {
    return pds::intero(recordAzienda, pds::ditte::DT_DITTA);
}

std::string percorsoLista() {
    return env::KalGetEnv32("HOME") + "/" + NOME_LISTA;
}

// A text field of the list up to its first zero byte.
std::string_view campo(const char* r, const pds::Campo& c) {
    const std::string_view t = pds::testo(r, c);
    return t.substr(0, t.find('\0'));
}

// Any fraction moves up to the next whole employee: 14.2 becomes 15, while exactly 15 stays 15.
Dec arrotondataSuperiore(const Dec& media) {
    return media.arrotondato(0, core::ModoArrotondamento::Eccesso);
}

// Reads the record of `tipo`, sector, sub-code and 0 of idsett; false when it is missing.
bool leggiSettore(isam::ArchivioAperto& tabella, char tipo, int settore, int sottocodice,
                  std::vector<char>& r) {
    // Sized from the open table, since the read fills the whole record, and blanked so that
    // nothing from an earlier read remains in the key.
    r.assign(static_cast<std::size_t>(tabella.lunghezzaRecord()), ' ');
    *pds::posto(r.data(), is::IS_TIPO) = tipo;
    pds::setIntero(r.data(), is::IS_SETTORE, settore);
    pds::setIntero(r.data(), is::IS_FASCIA, sottocodice);
    pds::setIntero(r.data(), is::IS_ELEMENTO, 0);
    return tabella.leggiEsatto(std::span<char>(r)) == 0;
}

void copiaRecord(char* destinazione, const std::vector<char>& r) {
    // Copies no more than the shorter of the two lengths, so neither buffer is overrun if the
    // table's record size differs from the one used here. Bytes beyond a shorter record keep what
    // the destination held.
    std::memcpy(
        destinazione, r.data(),
        std::min<std::size_t>(r.size(), static_cast<std::size_t>(LUNGHEZZA_RECORD_SETTORE)));
}

}  // namespace

// Removes a list left from an earlier run first, so that the build starts from nothing. The
// printing relies on the key defined here to deliver the rows of one kind together.
int sbCreaListaSettore() {
    sbCancellaArchivioTemp(NOME_LISTA);
    const isam::DescrizioneChiave chiave = pds::descrizioniChiavi(ls::tracciato).front();
    return isam::ais_build(percorsoLista().c_str(), LUNGHEZZA_LISTA, 0, &chiave, 1, 'C');
}

// Returns -1 if the table can't be opened or the sector itself is missing. A missing sub-code is
// not a failure: its record comes back blank and the result is still 0. Either output may be null
// when the caller doesn't need it.
int fnLeggiTabellaSettore(int settore, int sottocodice, char* recordSettore,
                          char* recordSottocodice) {
    isam::ArchivioAperto tabella("/usr/pag/base/idsett", 'r', 'm');
    if (!tabella) return -1;
    std::vector<char> r;
    if (!leggiSettore(tabella, 'A', settore, 0, r)) return -1;
    if (recordSettore != nullptr) copiaRecord(recordSettore, r);
    if (recordSottocodice != nullptr) {
        if (leggiSettore(tabella, 'B', settore, sottocodice, r))
            copiaRecord(recordSottocodice, r);
        else
            std::memset(recordSottocodice, ' ', LUNGHEZZA_RECORD_SETTORE);
    }
    return 0;
}

// Finds the workforce figure of one month. It returns 1 when a non-zero figure was found;
// otherwise `numero` keeps its value. `posizione` is read as a fixed-length field, so it needs no
// terminator but must have the full length.
int fnLeggiForzaAziendaleMese(const char* recordAzienda, isam::ArchivioAperto& atele, int* numero,
                              int anno, int mese, const char* posizione) {
    if (recordAzienda == nullptr || numero == nullptr || posizione == nullptr) return 0;
    const int azienda = codiceAzienda(recordAzienda);
    std::vector<char> r(static_cast<std::size_t>(atele.lunghezzaRecord()), ' ');
    // The file's own record length is used for the buffer; a record too short to contain the
    // workforce field is treated as no data.
    if (r.size() < static_cast<std::size_t>(at::ATDAFORAZI.fine())) return 0;
    pds::setTesto(r.data(), at::AT_TIPO, "A");
    pds::setIntero(r.data(), at::AT_ANNO, anno);
    pds::setIntero(r.data(), at::AT_MESE, mese);
    pds::setIntero(r.data(), at::AT_DITTA, azienda);
    std::memcpy(pds::posto(r.data(), at::AT_POSIZIONE), posizione, LUNGHEZZA_POSIZIONE);
    // A blank position stands for every position of the company. It also makes the starting key
    // blank in that field.
    const bool tutte = std::string_view(posizione, LUNGHEZZA_POSIZIONE).find_first_not_of(' ') ==
                       std::string_view::npos;
    const std::span<char> record(r);
    int trovato = 0;
    for (int rc = atele.leggiDaChiave(record);
         rc == 0 && pds::inizia(r.data(), at::AT_TIPO, "A") &&
         pds::intero(r.data(), at::AT_ANNO) == anno && pds::intero(r.data(), at::AT_MESE) == mese &&
         pds::intero(r.data(), at::AT_DITTA) == azienda;
         rc = atele.leggiSuccessivo(record)) {
        if (!tutte && std::memcmp(pds::posto(r.data(), at::AT_POSIZIONE), posizione,
                                  LUNGHEZZA_POSIZIONE) != 0)
            continue;
        // Zero figures are passed over and a later non-zero one replaces an earlier one; they are
        // not added up. Records with 12, 0 and 15 give 15.
        const int forza = pds::intero(r.data(), at::ATDAFORAZI);
        if (forza == 0) continue;
        *numero = forza;
        trovato = 1;
    }
    return trovato;
}

// Saves the average into `media` as a 7-byte decimal and returns 1. On 0 nothing has been written,
// so the caller must set `media` beforehand if it reads it anyway.
int fnMediaForzaAziendaleSemestre(const char* recordAzienda, const char* busta, char* media) {
    if (recordAzienda == nullptr || busta == nullptr || media == nullptr) return 0;
    char posizione[LUNGHEZZA_POSIZIONE];
    // Stays blank when the payslip's INPS position can't be read, and the monthly lookup then
    // accepts all positions of the company.
    std::memset(posizione, ' ', sizeof posizione);
    std::vector<char> recordPosizione(lf::LUNGHEZZA_RECORD_BUSTA, ' ');
    if (fnLeggiPosizioneINPS_Busta(codiceAzienda(recordAzienda), busta, recordPosizione.data()) ==
        1)
        std::memcpy(posizione, pds::posto(recordPosizione.data(), pds::inps::IN_CODICE),
                    LUNGHEZZA_POSIZIONE);
    isam::ArchivioAperto atele("/usr/lav/base/atele", 'r', 'm');
    if (!atele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", atele.errore(),
                             "/usr/lav/base/atele");
        return 0;
    }
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE);
    int totale = 0, mesi = 0;
    // Steps back before reading, so the payslip's own month is not included: for March 2018 it
    // reads February and January 2018, then December to September 2017.
    for (int i = 0; i < 6; ++i) {
        if (--mese < 1) {
            mese = 12;
            --anno;
        }
        int numero = 0;
        if (fnLeggiForzaAziendaleMese(recordAzienda, atele, &numero, anno, mese, posizione) == 1) {
            totale += numero;
            ++mesi;
        }
    }
    // The divisor is the number of months with a figure, not six. Figures of 14, 15, 16, 14 and 15
    // with one month missing give 74 / 5 = 14.8. With no figure at all there is nothing to divide
    // by.
    if (mesi == 0) return 0;
    Dec::dividi(Dec::daIntero(totale), Dec::daIntero(mesi)).salva(media, LD);
    return 1;
}

// Adds one employee to the list and returns 0 on success, otherwise the archive's error code or -1
// when the opening failed without one. `soglia` is the limit that was missed: the maximum for kind
// A, the minimum for kind B.
int fnScriviListaSettore(char tipo, const char* qualifica, int soglia, const char* dipendente,
                         const char* media) {
    std::vector<char> r(LUNGHEZZA_LISTA, ' ');
    *pds::posto(r.data(), ls::LS_TIPO) = tipo;
    const int settore = pds::intero(qualifica, tq::TQ_SETTORE);
    const int sottocodice = pds::intero(qualifica, tq::TQ_FASCIA);
    pds::setIntero(r.data(), ls::LS_SETTORE, settore);
    pds::setIntero(r.data(), ls::LS_SOTTOCODICE, sottocodice);
    pds::setIntero(r.data(), ls::LS_DIPENDENTE, pds::intero(dipendente, dp::DIP_NUMERO));
    std::vector<char> recordSettore(LUNGHEZZA_RECORD_SETTORE, ' ');
    std::vector<char> recordSottocodice(LUNGHEZZA_RECORD_SETTORE, ' ');
    // If the sector can't be read, the descriptions stay blank and the row is written all the
    // same, with its numeric codes.
    if (fnLeggiTabellaSettore(settore, sottocodice, recordSettore.data(),
                              recordSottocodice.data()) == 0) {
        std::memcpy(pds::posto(r.data(), ls::LS_DESCRIZIONE_SETTORE),
                    pds::posto(recordSettore.data(), is::IS_DESCRIZIONE),
                    ls::LS_DESCRIZIONE_SETTORE.lunghezza);
        std::memcpy(pds::posto(r.data(), ls::LS_DESCRIZIONE_SOTTOCODICE),
                    pds::posto(recordSottocodice.data(), is::IS_DESCRIZIONE),
                    ls::LS_DESCRIZIONE_SOTTOCODICE.lunghezza);
    }
    pds::setIntero(r.data(), ls::LS_SOGLIA, soglia);
    // Stored before rounding, because the report shows both the exact average and the rounded one.
    std::memcpy(pds::posto(r.data(), ls::LS_MEDIA), media, ls::LS_MEDIA.lunghezza);
    std::memcpy(pds::posto(r.data(), ls::LS_COGNOME), pds::posto(dipendente, dp::DIP_COGNOME),
                ls::LS_COGNOME.lunghezza);
    std::memcpy(pds::posto(r.data(), ls::LS_NOME), pds::posto(dipendente, dp::DIP_NOME),
                ls::LS_NOME.lunghezza);
    isam::ArchivioAperto lista(percorsoLista(), 'u', 'm');
    if (!lista) return lista.errore() != 0 ? lista.errore() : -1;
    return lista.aggiungi(std::span<const char>(r));
}

// Returns 1 when at least one row was added for the employee, and 0 for everything else, including
// a payslip archive that won't open or has records shorter than expected.
int fnVerificaSettoreDipendente(const char* parametri, const char* recordAzienda,
                                const char* dipendente) {
    if (parametri == nullptr || recordAzienda == nullptr || dipendente == nullptr) return 0;
    const int azienda = codiceAzienda(recordAzienda);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        const std::string testo = fmt::format("Azienda: {} - Errore <{}> in apertura archivio: {}",
                                              azienda, buste.errore(), percorso);
        base::errdisp(99, testo.c_str());
        return 0;
    }
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    if (b.size() < static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_BUSTA)) return 0;
    // Starts at kind A, number 0 of the employee's month. The loop conditions end the walk at the
    // first record of another type, year, month or employee.
    pds::setTesto(b.data(), bu::BU_TIPO, "B");
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    pds::setTesto(b.data(), bu::BU_GENERE, "A");
    pds::setIntero(b.data(), bu::BU_NUMERO, 0);
    const std::span<char> record(b);
    int scritti = 0;
    for (int rc = buste.leggiDaChiave(record);
         rc == 0 && pds::inizia(b.data(), bu::BU_TIPO, "B") &&
         pds::intero(b.data(), bu::BU_ANNO) == anno && pds::intero(b.data(), bu::BU_MESE) == mese &&
         pds::intero(b.data(), bu::BU_DIPENDENTE) == numero;
         rc = buste.leggiSuccessivo(record)) {
        const char genere = *pds::posto(b.data(), bu::BU_GENERE);
        if (genere != 'A' && genere != 'B') continue;
        std::vector<char> nuovo(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
        if (lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nuovo.data(), lf::MODO_LEGGI, 0) != 0)
            continue;
        // The sector comes from the payslip's adjustment data; without both a sector and a
        // sub-code there is no requirement to compare with.
        const int settore = pds::intero(nuovo.data(), pds::abuste::AB_SETTORE);
        const int sottocodice = pds::intero(nuovo.data(), pds::abuste::AB_FASCIA);
        if (settore == 0 || sottocodice == 0) continue;
        std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
        if (fnPreparaDatiQualifica(b.data(), nuovo.data(), qualifica.data()) != 1) continue;
        // The list names the sector of the payslip's renewal data, whatever the stored
        // qualification carries there.
        pds::setIntero(qualifica.data(), tq::TQ_SETTORE, settore);
        pds::setIntero(qualifica.data(), tq::TQ_FASCIA, sottocodice);
        std::vector<char> elemento(lf::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
        // Looks up the sector element for the payslip's date, since the limits may change over
        // time. A negative result means there is none to use and the payslip is skipped.
        if (lf::fnLAVTrovaDecorrenzaW32(settore, sottocodice, pds::posto(b.data(), bu::BU_DATA),
                                        elemento.data()) < 0)
            continue;
        const int minimo = pds::intero(elemento.data(), is::IS_REQUISITO_MINIMO);
        const int massimo = pds::intero(elemento.data(), is::IS_REQUISITO_MASSIMO);
        // A maximum of 0 or less means the element sets no limit to test, and the company must
        // have the check switched on.
        if (massimo <= 0 || !pds::inizia(recordAzienda, pds::ditte::DT_REQUISITO_SETTORE, "S"))
            continue;
        char media[LD];
        Dec{}.salva(media, LD);
        if (fnMediaForzaAziendaleSemestre(recordAzienda, b.data(), media) != 1 ||
            Dec::carica(media, LD).zero())
            continue;
        // The comparison uses the rounded figure. With limits 16 and 50, an average of 15.2
        // becomes 16 and fits, 14.8 becomes 15 and is below, and 50.2 becomes 51 and is above. The
        // limits themselves are allowed values.
        const Dec arrotondata = arrotondataSuperiore(Dec::carica(media, LD));
        if (arrotondata < Dec::daIntero(minimo)) {
            if (fnScriviListaSettore('B', qualifica.data(), minimo, dipendente, media) == 0)
                scritti = 1;
        } else if (arrotondata > Dec::daIntero(massimo)) {
            if (fnScriviListaSettore('A', qualifica.data(), massimo, dipendente, media) == 0)
                scritti = 1;
        } else {
            // An average within the limits ends the walk of this employee's payslips; rows already
            // written for earlier ones still count in the result.
            break;
        }
    }
    return scritti;
}

// Prints one kind of the list, with a heading each time the sector or sub-code changes and one
// line for each employee below it. If the list can't be opened it prints nothing.
void sbStampaListaSettore(const char* recordAzienda, char tipo) {
    const int azienda = codiceAzienda(recordAzienda);
    isam::ArchivioAperto lista(percorsoLista(), 'r', 'm');
    if (!lista) return;
    std::vector<char> r(LUNGHEZZA_LISTA, '\0');
    *pds::posto(r.data(), ls::LS_TIPO) = tipo;
    const std::span<char> record(r);
    // No stored code is -1, so the first row always brings out a heading.
    int settorePrecedente = -1, sottocodicePrecedente = -1;
    for (int rc = lista.leggiDaChiave(record);
         rc == 0 && *pds::posto(r.data(), ls::LS_TIPO) == tipo;
         rc = lista.leggiSuccessivo(record)) {
        const int settore = pds::intero(r.data(), ls::LS_SETTORE);
        const int sottocodice = pds::intero(r.data(), ls::LS_SOTTOCODICE);
        if (settore != settorePrecedente || sottocodice != sottocodicePrecedente) {
            settorePrecedente = settore;
            sottocodicePrecedente = sottocodice;
            // Average and limit in the heading are those of the first row in the group; later rows
            // of the same sector and sub-code do not change them.
            const Dec media = pds::dec(r.data(), ls::LS_MEDIA);
            const int soglia = pds::intero(r.data(), ls::LS_SOGLIA);
            const std::string righe[] = {
                fmt::format("La forza aziendale media del semestre precedente pari a {}",
                            arrotondataSuperiore(media).testo(0)),
                fmt::format("({} arrotondato all'unita' superiore)", media.testo(3)),
                fmt::format("dipendenti,  e' {} del requisito occupazionale previsto per il",
                            tipo == 'A' ? "maggiore" : "minore  "),
                fmt::format("settore {:04d} - {:>50.50}", settore,
                            campo(r.data(), ls::LS_DESCRIZIONE_SETTORE)),
                fmt::format("        {:04d} - {:>50.50}", sottocodice,
                            campo(r.data(), ls::LS_DESCRIZIONE_SOTTOCODICE)),
                fmt::format("corrispondente a {} dipendent{}.", soglia, soglia == 1 ? 'e' : 'i'),
                "Per  i  dipendenti di seguito elencati, occorre utilizzare una nuova",
                "qualifica legata alla tabella identificativo settore prevista per la",
                "suddetta media occupazionale:"};
            bool primaRiga = true;
            for (const std::string& riga : righe) {
                // The first heading line carries 1 and all the others 0, so the report function
                // can tell where a new block begins.
                fnScriviRigaReport(azienda, riga.c_str(), primaRiga ? 1 : 0);
                primaRiga = false;
            }
        }
        const std::string riga =
            fmt::format("Dip. {:04d} {:>25.25} {:>25.25}", pds::intero(r.data(), ls::LS_DIPENDENTE),
                        campo(r.data(), ls::LS_COGNOME), campo(r.data(), ls::LS_NOME));
        fnScriviRigaReport(azienda, riga.c_str(), 0);
    }
}

// Returns 0 in every case; the outcome is in the report, not in the result. The inner block ends
// the use of the employee archive before printing starts.
int fnVerificaRequisitoOccupazionaleSettore(const char* parametri, const char* recordAzienda) {
    if (parametri == nullptr || recordAzienda == nullptr) return 0;
    sbCreaListaSettore();
    bool segnalati = false;
    {
        char percorso[64];
        std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dip", codiceAzienda(recordAzienda));
        isam::ArchivioAperto dipendenti(percorso, 'r', 'm');
        // The key starts with kind and year, which lets the loop read the year's employees as one
        // run and stop at the first record outside it. If the archive or the key isn't available,
        // no employee is checked and nothing is printed.
        if (dipendenti && dipendenti.selezionaChiave(CHIAVE_PERSONA) == 0) {
            const int anno = annoParametri(parametri);
            std::vector<char> d(static_cast<std::size_t>(dipendenti.lunghezzaRecord()), '\0');
            if (d.size() >= static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_DIPENDENTE)) {
                pds::setTesto(d.data(), dp::DIP_TIPO, "A");
                pds::setIntero(d.data(), dp::DIP_ANNO, anno);
                const std::span<char> record(d);
                for (int rc = dipendenti.leggiDaChiave(record);
                     rc == 0 && pds::inizia(d.data(), dp::DIP_TIPO, "A") &&
                     pds::intero(d.data(), dp::DIP_ANNO) == anno;
                     rc = dipendenti.leggiSuccessivo(record))
                    if (fnVerificaSettoreDipendente(parametri, recordAzienda, d.data()) == 1)
                        segnalati = true;
            }
        }
    }
    if (segnalati) {
        sbStampaListaSettore(recordAzienda, 'A');
        sbStampaListaSettore(recordAzienda, 'B');
    }
    // Done even when nothing was reported, because the list was built before the check began.
    sbCancellaArchivioTemp(NOME_LISTA);
    return 0;
}

}  // namespace kal::filing
