/*
 * Writes the company records for the position kinds that a letter selects, then turns the workers
 * of the labour registry into records of the month. The step runs one writer per kind and the CED
 * check, and only if these succeed walks the registry, creating a record for each kind a worker's
 * flags declare. Creating one means applying the run's position filter, reading the position,
 * setting the key fields, looking for an existing record, and only then filling in the rest and
 * writing it. The parameter record carries company, year, month and filter through all these
 * calls. Records are raw buffers addressed through field descriptors, so each must be as long as
 * the layout used on it.
 */
#include "filing_engine/company_items/passo_posizioni.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/atele.hpp"
#include "filing_engine/archives/ced.hpp"
#include "filing_engine/archives/comune_sede_lavoro.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/declarants/apri_atele.hpp"
#include "filing_engine/declarants/dettagli_enpals.hpp"
#include "filing_engine/declarants/dettagli_enpals_record.hpp"
#include "filing_engine/declarants/lavoratori_dma.hpp"
#include "filing_engine/declarants/posizioni_dmag.hpp"
#include "filing_engine/employees/azienda_dma.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmaditte.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace lv = pds::lavdip;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;

constexpr const char* PERCORSO_LAVINPS = "/usr/lav/base/lavinps";
constexpr const char* PERCORSO_ATELE = "/usr/lav/base/atele";
constexpr const char* PERCORSO_POSENP = "/usr/lav/base/posenp";
constexpr const char* PERCORSO_POSAGR = "/usr/lav/base/posagr";
// These layout numbers tell the clearing call which form of the record to prepare for a section.
// Section 'I' takes its numbers from the descriptors instead.
constexpr int LAYOUT_MTELE_DMAG = 26;
constexpr int LAYOUT_MTELE_ENPALS = 23;
using enpals::LUNGHEZZA_POSIZIONE_ENPALS;
constexpr int LUNGHEZZA_RECORD_LAVORATORE = 2048;
constexpr int LAYOUT_MTELE = 4;
constexpr int LAYOUT_TELE_R = 5;
constexpr int CATEGORIA_DIPENDENTI = 1;
// The event archive's key by the year and month of the events (232, 230).
constexpr int CHIAVE_EVENTI_PERIODO = 1;

using Buffer = std::vector<char>;
// The buffer starts as zero bytes, so key parts that a caller does not set begin at zero.
Buffer buffer(int lunghezza = pds::MAX_LUNGHEZZA_RECORD) {
    return Buffer(static_cast<std::size_t>(lunghezza), 0);
}

// The length 2 is given explicitly because a plain literal would end at its NUL and leave only the
// space to compare with. An empty text counts as blank too.
bool vuoto(std::string_view testo) {
    return testo.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

void copia(char* destinazione, const char* sorgente, int lunghezza) {
    std::memcpy(destinazione, sorgente, static_cast<std::size_t>(lunghezza));
}

// The kinds of the registry in walk order, with the flag that declares each.
struct TipoRegistro {
    // `indiceFlag` is the place of this kind's flag within the repeated LV_DICHIARATO field, so it
    // must follow the record layout and not the order of this table.
    char tipo;
    int indiceFlag;
};
constexpr TipoRegistro tipiRegistro[] = {{'D', 0}, {'C', 1}, {'P', 2},
                                         {'I', 3}, {'E', 4}, {'M', 5}};

bool dichiarato(const char* registro, const TipoRegistro& t) {
    // The flags are independent: a worker with 'S' at places 0 and 3 is declared both as 'D' and
    // as 'I'.
    return pds::lettera(registro, lv::LV_DICHIARATO, t.indiceFlag) == 'S';
}

// A registry worker whom the step does not declare in a kind his flags ask for: the report names
// him and says why, so that no worker is left out of the declaration in silence.
void avvisoRegistro(const char* parametri, const char* registro, std::string_view testo) {
    // Surname and name are cut to 25 characters and right-aligned to the same width, so that the
    // messages line up in the report.
    const std::string messaggio = fmt::format(
        "Per il lav. {:04d} {:>25.25} {:>25.25}\n{}", pds::intero(registro, lv::LV_NUMERO),
        pds::testo(registro, lv::LV_COGNOME), pds::testo(registro, lv::LV_NOME), testo);
    fnScriviMessaggioReport(aziendaParametri(parametri), messaggio.c_str());
}

// The position of a kind that a registry worker names: none, or one the company does not have,
// leaves him out of that kind with a warning.
void avvisoPosizioneRegistro(const char* parametri, const char* registro, const char* genere,
                             int numero) {
    // Number 0 means that the registry names no position; any other number is quoted in the
    // message, together with the company, so the user can look it up.
    avvisoRegistro(
        parametri, registro,
        numero == 0
            ? fmt::format("l'archivio lavoratori lo dichiara con la posizione {} ma non ne indica "
                          "una: il lavoratore non e' denunciato per questa posizione.",
                          genere)
            : fmt::format("indica la posizione {} n. {} che l'azienda {:04d} non ha: il "
                          "lavoratore non e' denunciato per questa posizione.",
                          genere, numero, aziendaParametri(parametri)));
}

}  // namespace

// 'C' and 'P' lead to the same company record, so 'T' lists five kinds for six registry letters.
// An unknown letter gives an empty list: no company record is written for it.
std::vector<TipoAtele> fnTipiAteleDaLettera(char lettera) {
    switch (lettera) {
        case 'D':
            return {TipoAtele::PosizioniInps};
        case 'C':
        case 'P':
            return {TipoAtele::Collaboratori};
        case 'I':
            return {TipoAtele::ExInpdap};
        case 'E':
            return {TipoAtele::ExEnpals};
        case 'M':
            return {TipoAtele::ExDmag};
        case 'T':
            return {TipoAtele::PosizioniInps, TipoAtele::Collaboratori, TipoAtele::ExInpdap,
                    TipoAtele::ExEnpals, TipoAtele::ExDmag};
        default:
            return {};
    }
}

namespace {
// Whether the company keeps a public-sector company record (dmaditte), read silently.
bool haDittaDma(int azienda) {
    Buffer dmaditte = buffer();
    return fnLeggiAziendaDma(azienda, dmaditte.data(), pds::MAX_LUNGHEZZA_RECORD, 0) == 0;
}

// Whether the labour area keeps the entertainment positions' archive.
bool esistonoPosizioniEnpals() {
    // Opening the archive is the test itself, so one that fails to open for whatever reason counts
    // as not kept, and no message is shown here.
    isam::ArchivioAperto posizioni(PERCORSO_POSENP, 'r', 'm');
    return static_cast<bool>(posizioni);
}

// Whether the labour area keeps the agricultural positions' archive.
bool esistonoPosizioniAgricole() {
    isam::ArchivioAperto posizioni(PERCORSO_POSAGR, 'r', 'm');
    return static_cast<bool>(posizioni);
}

// The agricultural company records of the labour area's positions, added where the section has
// not written them; the treasury-fund flag comes from the payroll company record when there is
// one.
int ateleDmagPosizioniLavoro(const char* parametri) {
    Buffer ditta = buffer();
    const bool conDitta =
        fnLeggiAziendaArea(aziendaParametri(parametri), ditta.data(), "pag", "ditte", 0) == 0;
    // Without a payroll company record the writer gets a null pointer rather than an empty buffer,
    // which tells it that there is no treasury-fund flag to take.
    return fnScriviRecordAteleDmag(parametri, conDitta ? ditta.data() : nullptr, PERCORSO_POSAGR, 2,
                                   0);
}

// The month's CIG events of the position's employees (those whose master names the position)
// lose their declared mark before the employees are declared, so that a month computed again
// declares its events again. The event archive keys an event by its employee, not by his
// position. 0 done, else the failure of the first reset that fails.
int segnaEventiCigPosizione(const char* parametri, const char* posizione) {
    // The employees with events in the month, then those of them the position holds.
    std::set<int> conEventi;
    {
        isam::ArchivioAperto evcig("evcig", 'r', 'm');
        // A company without CIG events has no event archive; one that cannot be read leaves
        // the events' marks as they are, and says so.
        if (!evcig && evcig.errore() != isam::ENOENT_ARCHIVIO)
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", evcig.errore(), "evcig");
        if (!evcig || evcig.selezionaChiave(CHIAVE_EVENTI_PERIODO) != 0) return 0;
        const int anno = annoParametri(parametri), mese = meseParametri(parametri);
        Buffer r = buffer(evcig.lunghezzaRecord());
        // The walk starts at the first event of the month; the rest of the key stays at zero from
        // the buffer.
        pds::setIntero(r.data(), pds::evcig::EC_ANNO_2, anno);
        pds::setIntero(r.data(), pds::evcig::EC_MESE_2, mese);
        // The key sorts by year and month, so the first event of another month ends the walk.
        for (int rc = evcig.leggiDaChiave(r);
             rc == 0 && pds::intero(r.data(), pds::evcig::EC_ANNO_2) == anno &&
             pds::intero(r.data(), pds::evcig::EC_MESE_2) == mese;
             rc = evcig.leggiSuccessivo(r))
            conEventi.insert(pds::intero(r.data(), pds::evcig::EC_CHIAVE_DIPENDENTE));
    }
    // With no events in the month there is nothing to reset, and the walk through the whole
    // employee archive below is avoided.
    if (conEventi.empty()) return 0;
    std::set<int> dipendenti;
    {
        isam::ArchivioAperto dip("dip", 'r', 'm');
        if (!dip) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), "dip");
            // The failure is shown but not returned: the marks stay as they are and the position
            // is still declared.
            return 0;
        }
        // Employees refer to their position by its number, not by its registration code.
        const int numero = pds::intero(posizione, pds::inps::IN_NUMERO);
        Buffer r = buffer(dip.lunghezzaRecord());
        // Reads the archive from its first record without choosing a year. The set takes care of
        // repeats: employee 15 with matching records in 2023 and 2024 is reset once.
        for (int rc = dip.leggiPrimo(r); rc == 0; rc = dip.leggiSuccessivo(r)) {
            const int dipendente = pds::intero(r.data(), pds::dip::DIP_NUMERO);
            if (pds::lettera(r, pds::dip::DIP_TIPO) == 'A' &&
                pds::intero(r.data(), pds::dip::DIP_POSIZIONE_INPS) == numero &&
                conEventi.count(dipendente) != 0)
                dipendenti.insert(dipendente);
        }
    }
    // The reset calls take a payslip record; here it serves only to carry the employee number, the
    // one field that is filled in.
    Buffer chiave = buffer(pds::buste::tracciato.lunghezza);
    for (const int dipendente : dipendenti) {
        pds::setIntero(chiave.data(), pds::buste::BU_DIPENDENTE, dipendente);
        // Both resets must succeed before the next employee is taken. A failure returns at once,
        // so the employees after him keep their marks.
        if (int r = fnSegnaEventiCigNonDichiarati(parametri, chiave.data()); r != 0) return r;
        if (int r = fnSegnaEventiCigNonDichiaratiNovDic(parametri, chiave.data()); r != 0) return r;
    }
    return 0;
}

}  // namespace

int fnCalcolaPosizioniAzienda(const char* parametri, const char* recordUnica,
                              char* recordAziendaLav, char lettera, uint32_t finestraProgresso) {
    sbMostraProgresso(finestraProgresso, "Calcolo ...| |");
    // The first failure of the company records counts: a later kind that succeeds does not hide
    // it.
    int esito = 0;
    // A failing kind does not stop the others: for 'T', results 0, 5, 0, 7, 0 run all five writers
    // and return 5.
    for (TipoAtele tipo : fnTipiAteleDaLettera(lettera)) {
        // Stays 0 when the conditions below choose no writer, so a kind the company does not have
        // counts as done.
        int r = 0;
        if (tipo == TipoAtele::PosizioniInps)
            r = fnScriviAteleDaPosizioniINPS(parametri, recordAziendaLav, PERCORSO_LAVINPS, 1);
        else if (tipo == TipoAtele::Collaboratori)
            r = fnApriAtele(parametri, recordAziendaLav);
        // The public-sector record only for a company that has one in dmaditte, the
        // entertainment records from the labour area's positions; a company without either runs
        // as before; so does one without the labour area's agricultural positions.
        else if (tipo == TipoAtele::ExInpdap && haDittaDma(aziendaParametri(parametri)))
            r = fnScriviRecordAteleDma(parametri, recordUnica, nullptr, 2);
        else if (tipo == TipoAtele::ExEnpals && esistonoPosizioniEnpals())
            r = fnAggiornaAteleEnpals(parametri, recordAziendaLav, PERCORSO_POSENP, 0);
        else if (tipo == TipoAtele::ExDmag && esistonoPosizioniAgricole())
            r = ateleDmagPosizioniLavoro(parametri);
        if (r != 0 && esito == 0) esito = r;
    }
    // Stops before the registry is walked, so no registry worker is declared by this step when a
    // company record has failed.
    if (esito != 0) return esito;
    if (int r = fnVerificaPersonalizzazioneCed(parametri, 1); r != 0) return r;
    // The null worker code asks for the whole registry instead of a single worker. The same letter
    // limits the kinds declared there.
    fnCalcolaLavoratoriRegistroLav(parametri, recordAziendaLav, lettera, nullptr,
                                   finestraProgresso);
    return 0;
}

// Writes a company record for each position of the company that passes the filter. `flag` 0 marks
// the payroll's positions, whose CIG events are reset first; the step above passes 1 and skips
// that. The result is 0 on every path: archives that do not open are shown to the user, and a
// failed reset or write ends the walk.
int fnScriviAteleDaPosizioniINPS(const char* parametri, char* recordAzienda,
                                 const char* percorsoPosizioni, int flag) {
    isam::ArchivioAperto posizioni(percorsoPosizioni, 'r', 'm');
    if (!posizioni) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", posizioni.errore(),
                             percorsoPosizioni);
        return 0;
    }
    isam::ArchivioAperto atele(PERCORSO_ATELE, 'u', 'm');
    if (!atele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", atele.errore(),
                             PERCORSO_ATELE);
        return 0;
    }
    const int azienda = aziendaParametri(parametri);
    const bool conFiltro = filtroPosizioneImpostato(parametri);
    const std::string_view filtro = filtroPosizione(parametri);
    Buffer r = buffer(posizioni.lunghezzaRecord());
    pds::setLettera(r, pds::inps::IN_TIPO, 'A');
    pds::setIntero(r.data(), pds::inps::IN_DITTA, azienda);
    // Number 0 places the start before the company's first position, and the walk ends at the
    // first record of another company or kind.
    pds::setIntero(r.data(), pds::inps::IN_NUMERO, 0);
    for (int rc = posizioni.leggiDaChiave(r);
         rc == 0 && pds::lettera(r, pds::inps::IN_TIPO) == 'A' &&
         pds::intero(r.data(), pds::inps::IN_DITTA) == azienda;
         rc = posizioni.leggiSuccessivo(r)) {
        const std::string_view codice = pds::testo(r.data(), pds::inps::IN_CODICE);
        // A position without a code cannot be declared and is passed over. With a filter set, only
        // the position whose whole code equals it remains.
        if (vuoto(codice) || (conFiltro && codice != filtro)) continue;
        // The payroll's positions, before the employees are declared.
        if (flag == 0 && segnaEventiCigPosizione(parametri, r.data()) != 0) break;
        if (fnScriviRecordAtele(parametri, CATEGORIA_DIPENDENTI, atele.handle(), recordAzienda,
                                r.data()) != 0)
            break;
    }
    return 0;
}

namespace {

// The company's position `numero` of a position archive, keyed by its kind 'A', company and
// number: 1 read into `record`, 0 not there, -1 the archive cannot be opened (said).
int leggiPosizione(const char* percorso, const pds::Campo& tipo, const pds::Campo& ditta,
                   const pds::Campo& codice, int azienda, int numero, char* record) {
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return -1;
    }
    Buffer r = buffer(a.lunghezzaRecord());
    pds::setLettera(r, tipo, 'A');
    pds::setIntero(r.data(), ditta, azienda);
    pds::setIntero(r.data(), codice, numero);
    // Any failure of the exact read is answered as "not there", not just a missing key.
    if (a.leggiEsatto(r) != 0) return 0;
    // Copies the full record length of the archive, so `record` must be at least that long; the
    // callers here pass buffers of the maximum record length. It is left untouched when the answer
    // is not 1.
    std::copy(r.begin(), r.end(), record);
    return 1;
}

}  // namespace

int fnLeggiPosizioneLavinps(int azienda, int numero, char* record) {
    return leggiPosizione(PERCORSO_LAVINPS, pds::inps::IN_TIPO, pds::inps::IN_DITTA, pds::inps::IN_NUMERO, azienda, numero, record);
}

// Answers 1 only when a filter is set, the worker's position can be read and its code differs. An
// unreadable position answers 0, so the worker is not dropped silently: the caller goes on to its
// own reading, which gives the warning.
int fnPosizioneINPSEsclusaDaFiltro(const char* parametri, const char* recordRegistro) {
    if (!filtroPosizioneImpostato(parametri)) return 0;
    Buffer posizione = buffer();
    const int numero = pds::intero(recordRegistro, lv::LV_POSIZIONE_INPS);
    if (fnLeggiPosizioneLavinps(aziendaParametri(parametri), numero, posizione.data()) != 1)
        return 0;
    return pds::testo(posizione.data(), pds::inps::IN_CODICE) != filtroPosizione(parametri) ? 1 : 0;
}

int fnLeggiPosizioneAgricola(int azienda, int numero, char* record) {
    return leggiPosizione(PERCORSO_POSAGR, pds::posagr::PA_TIPO, pds::posagr::PA_DITTA, pds::posagr::PA_POSIZIONE, azienda, numero, record);
}

// Follows the same rule as the INPS check: a missing filter or an unreadable position does not
// exclude. The filter is compared with the INPS position code inside the agricultural record, not
// with the agricultural number.
int fnPosizioneAgricolaEsclusaDaFiltro(const char* parametri, const char* recordRegistro) {
    if (!filtroPosizioneImpostato(parametri)) return 0;
    Buffer posizione = buffer();
    const int numero = pds::intero(recordRegistro, lv::LV_POSIZIONE_AGRICOLA);
    if (fnLeggiPosizioneAgricola(aziendaParametri(parametri), numero, posizione.data()) != 1)
        return 0;
    return pds::testo(posizione.data(), pds::posagr::PA_POSIZIONE_INPS) !=
                   filtroPosizione(parametri)
               ? 1
               : 0;
}

int fnLeggiPosizioneEnpals(int azienda, int numero, char* record) {
    return leggiPosizione(PERCORSO_POSENP, pds::posent::PE_TIPO, pds::posent::PE_DITTA, pds::posent::PE_CODICE, azienda, numero, record);
}

int fnPosizioneEnpalsEsclusaDaFiltro(const char* parametri, const char* recordRegistro) {
    if (!filtroPosizioneImpostato(parametri)) return 0;
    Buffer posizione = buffer();
    const int numero = pds::intero(recordRegistro, lv::LV_POSIZIONE_ENPALS);
    if (fnLeggiPosizioneEnpals(aziendaParametri(parametri), numero, posizione.data()) != 1)
        return 0;
    const std::string_view codice = pds::testo(posizione.data(), pds::posent::PE_POSIZIONE);
    // Only the leading characters that make up an ENPALS position are compared, since the filter
    // field is shared with longer codes. Taking the substring of a shorter text is harmless, as it
    // simply yields what is there.
    return codice.substr(0, LUNGHEZZA_POSIZIONE_ENPALS) !=
                   filtroPosizione(parametri).substr(0, LUNGHEZZA_POSIZIONE_ENPALS)
               ? 1
               : 0;
}

void sbCompilaDatiDmaDaRegistro(char* recordLavoratore, int /*azienda*/, const char* dmaditte,
                                int ente, int sede) {
    namespace dt = pds::dmaditte;
    // Entity and seat are integers, zero when the worker is assigned to none.
    pds::setIntero(recordLavoratore, mt::DM1_CODENTE, ente);
    pds::setIntero(recordLavoratore, mt::DM1_CODSEDE, sede);
    // Without a company record only the two numbers are set, and the administration's tax code and
    // name are left as they were.
    if (dmaditte == nullptr) return;
    // Without an entity or a seat of his own, the administration itself is both.
    for (const pds::Campo* codice : {&mt::DM1_FRPARIVAA, &mt::DM1_FRPARIVAS})
        copia(pds::posto(recordLavoratore, *codice), pds::posto(dmaditte, dt::DT_CODICE_FISCALE),
              dt::DT_CODICE_FISCALE.lunghezza);
    for (const pds::Campo* nome : {&mt::DM1_FRRAGA, &mt::DM1_FRRAGS})
        copia(pds::posto(recordLavoratore, *nome), pds::posto(dmaditte, dt::DT_NOME),
              dt::DT_NOME.lunghezza);
}

// Fills in the fields that depend on the kind, after the caller has set the key. For 'M',
// `recordPosizione` must already hold the agricultural position, because its code is copied from
// there; for 'D' it serves to find the municipality.
void sbCompilaDenunciaDaRegistroLav(const char* parametri, const char* /*recordAziendaLav*/,
                                    const char* recordRegistro, const char* recordPosizione,
                                    char* recordLavoratore, char tipo) {
    copia(pds::posto(recordLavoratore, mt::MT_COGNOME), pds::posto(recordRegistro, lv::LV_COGNOME),
          25);
    copia(pds::posto(recordLavoratore, mt::MT_NOME), pds::posto(recordRegistro, lv::LV_NOME),
          mt::MT_NOME.lunghezza);
    switch (tipo) {
        case 'C':
        case 'P':
            // Collaborators of both letters take these three codes straight from the registry,
            // with fixed lengths of 2, 2 and 3 characters and no check for blanks.
            copia(pds::posto(recordLavoratore, mt::MT_TIPO_RAPPORTO),
                  pds::posto(recordRegistro, lv::LV_1823), 2);
            copia(pds::posto(recordLavoratore, mt::MT_ATTIVITA),
                  pds::posto(recordRegistro, lv::LV_1825), 2);
            copia(pds::posto(recordLavoratore, mt::MT_CONTRATTO_COLLABORATORE),
                  pds::posto(recordRegistro, lv::LV_1827), 3);
            break;
        case 'D': {
            // The municipality: the registry's code when it has one, else the municipality his
            // position or the company's registry names (a registry that cannot be read leaves it
            // blank: its reader has said why).
            if (!vuoto(pds::testo(recordRegistro, lv::LV_COMUNE)))
                copia(pds::posto(recordLavoratore, mt::MT_COMUNE),
                      pds::posto(recordRegistro, lv::LV_COMUNE), 4);
            else
                fnCodiceComuneSedeLavoro(aziendaParametri(parametri), recordPosizione,
                                         pds::posto(recordLavoratore, mt::MT_COMUNE));
            const int32_t inizio = pds::data(recordRegistro, lv::LV_DATA_INIZIO);
            // A zero start date means none is recorded, so no hiring is reported.
            if (inizio > 0) {
                const core::DataCivile d = core::dataDaNumero(inizio);
                // The hiring is reported only in the month it falls in: a start on 10 March 2024
                // gives day 10 and code "1 " in the March declaration, and neither in April.
                if (d.anno == annoParametri(parametri) && d.mese == meseParametri(parametri)) {
                    pds::setIntero(recordLavoratore, mt::MT_GIORNO_ASSUNZIONE, d.giorno);
                    copia(pds::posto(recordLavoratore, mt::MT_CODICE_ASSUNZIONE), "1 ", 2);
                }
            }
            break;
        }
        case 'E':
            // For this kind the position is tied to the record by its registry number; the
            // position code itself has already gone into the key.
            pds::setIntero(recordLavoratore, mt::MTE_PROGRESSIVO_POSIZIONE,
                           pds::intero(recordRegistro, lv::LV_POSIZIONE_ENPALS));
            break;
        case 'I': {
            Buffer dmaditte = buffer();
            const int azienda = aziendaParametri(parametri);
            const bool conDitta =
                fnLeggiAziendaDma(azienda, dmaditte.data(), pds::MAX_LUNGHEZZA_RECORD, 0) == 0;
            // The registry worker is passed with entity 0 and seat 0, so the administration itself
            // is entered as both. If the company record cannot be read, a null pointer leaves
            // those fields out.
            sbCompilaDatiDmaDaRegistro(recordLavoratore, azienda,
                                       conDitta ? dmaditte.data() : nullptr, 0, 0);
            break;
        }
        case 'M':
            // This field receives the registry's agricultural position number, not the number of
            // the employee.
            pds::setIntero(recordLavoratore, mt::DMAGD_CODICE_DIPENDENTE,
                           pds::intero(recordRegistro, lv::LV_POSIZIONE_AGRICOLA));
            copia(pds::posto(recordLavoratore, mt::DMAGD_CIDA),
                  pds::posto(recordPosizione, pds::posagr::PA_POSIZIONE_INPS),
                  mt::DMAGD_CIDA.lunghezza);
            pds::setLettera(recordLavoratore, mt::DMAGD_TIPDIC, 'P');
            pds::setLettera(recordLavoratore, mt::DMAGD_INVIATO_MC, 'N');
            break;
        default:
            break;
    }
}

// Returns 0 both when the record is written and when the worker is rightly passed over: not
// started yet, filtered out, without a valid position, or already declared. Only a failed
// preparation or write returns 1, which ends the caller's walk. Kinds 'C', 'P' and 'I' need no
// position, and their buffer stays zero.
int fnCreaDenunciaDaRegistroLav(const char* parametri, const char* recordAziendaLav,
                                const char* recordRegistro, char tipo, int mteleHandle,
                                int teleRHandle) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int azienda = aziendaParametri(parametri);
    Buffer posizione = buffer();
    if (tipo == 'D') {
        // The last day of the month is the limit: for April 2024, a worker starting on 30 April is
        // declared and one starting on 1 May is not.
        const int32_t fineMese = core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno));
        const int32_t inizio = pds::data(recordRegistro, lv::LV_DATA_INIZIO);
        const int numero = pds::intero(recordRegistro, lv::LV_POSIZIONE_INPS);
        // A worker not yet started, or of a position the run leaves out, is not declared.
        if (fineMese < inizio || fnPosizioneINPSEsclusaDaFiltro(parametri, recordRegistro) != 0)
            return 0;
        // The filter has been applied by now, so a worker of another position causes no warning in
        // a filtered run. This reading also fills `posizione`, which supplies the code and the
        // municipality later.
        if (numero == 0 || fnLeggiPosizioneLavinps(azienda, numero, posizione.data()) != 1) {
            avvisoPosizioneRegistro(parametri, recordRegistro, "INPS", numero);
            return 0;
        }
    }
    if (tipo == 'E') {
        const int numero = pds::intero(recordRegistro, lv::LV_POSIZIONE_ENPALS);
        // The filter comes before the warning here too, and for this kind the start date is not
        // looked at.
        if (fnPosizioneEnpalsEsclusaDaFiltro(parametri, recordRegistro) != 0) return 0;
        if (numero == 0 || fnLeggiPosizioneEnpals(azienda, numero, posizione.data()) != 1) {
            avvisoPosizioneRegistro(parametri, recordRegistro, "ex ENPALS", numero);
            return 0;
        }
    }
    if (tipo == 'M') {
        const int numero = pds::intero(recordRegistro, lv::LV_POSIZIONE_AGRICOLA);
        if (fnPosizioneAgricolaEsclusaDaFiltro(parametri, recordRegistro) != 0) return 0;
        // Must succeed before the record is built: the position code in the key and the CIDA field
        // both come from this buffer.
        if (numero == 0 || fnLeggiPosizioneAgricola(azienda, numero, posizione.data()) != 1) {
            avvisoPosizioneRegistro(parametri, recordRegistro, "agricola", numero);
            return 0;
        }
    }
    char indicatori[NUMERO_INDICATORI_SEZIONE];
    // Blank means that a section is not present; the places that apply to the kind are set to 'S'
    // further down.
    std::fill(std::begin(indicatori), std::end(indicatori), ' ');
    Buffer lavoratore = buffer(LUNGHEZZA_RECORD_LAVORATORE);
    Buffer settimane = buffer(LUNGHEZZA_RECORD_LAVORATORE);
    const int layout = tipo == 'M'   ? LAYOUT_MTELE_DMAG
                       : tipo == 'E' ? LAYOUT_MTELE_ENPALS
                       : tipo == 'I' ? mt::tracciatoI.numeroLayout
                                     : LAYOUT_MTELE;
    // Prepares the record by its layout, which has to happen before any field is set, or the
    // preparation would undo it.
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(lavoratore.data(), LUNGHEZZA_RECORD_LAVORATORE,
                                                   layout) != 0)
        return 1;
    if ((tipo == 'D' || tipo == 'E' || tipo == 'M' || tipo == 'I') &&
        labor::svc4::fnLAVAzzeraBufferConLimiteW32(
            settimane.data(), LUNGHEZZA_RECORD_LAVORATORE,
            tipo == 'I' ? pds::tele_r::tracciatoI.numeroLayout : LAYOUT_TELE_R) != 0)
        return 1;
    char* r = lavoratore.data();
    // Two characters without a terminator, hence the explicit size. Kind 'D' gives "DC" and kind
    // 'M' gives "MC".
    const char tipoMese[] = {tipo, 'C'};  // the section letter, then C for the current month
    pds::setTesto(r, mt::MT_TIPO, std::string_view(tipoMese, sizeof tipoMese));
    pds::setIntero(r, mt::MT_MESE, mese);
    pds::setIntero(r, mt::MT_ANNO, anno);
    if (tipo == 'D') {
        // With a filter set, its field is copied as it stands; the check above has already dropped
        // workers whose position has another code.
        const char* codice = filtroPosizioneImpostato(parametri)
                                 ? pds::posto(parametri, pds::parametri::PAR_FILTRO_POSIZIONE)
                                 : pds::posto(posizione.data(), pds::inps::IN_CODICE);
        copia(pds::posto(r, mt::MT_POSIZIONE), codice, mt::MT_POSIZIONE.lunghezza);
    }
    if (tipo == 'M')
        sbCodicePosizioneAgricola(posizione.data(), pds::posto(r, mt::MT_POSIZIONE),
                                  mt::MT_POSIZIONE.lunghezza);
    if (tipo == 'E') {
        const char* codice = filtroPosizioneImpostato(parametri)
                                 ? pds::posto(parametri, pds::parametri::PAR_FILTRO_POSIZIONE)
                                 : pds::posto(posizione.data(), pds::posent::PE_POSIZIONE);
        // The ENPALS code is shorter than the key field, so the field is blanked first; otherwise
        // the bytes after the code would differ from those of a padded key and the record would
        // not be found again.
        std::fill_n(pds::posto(r, mt::MT_POSIZIONE), mt::MT_POSIZIONE.lunghezza, ' ');
        copia(pds::posto(r, mt::MT_POSIZIONE), codice, LUNGHEZZA_POSIZIONE_ENPALS);
    }
    copia(pds::posto(r, mt::MT_LAVORATORE), pds::posto(recordRegistro, lv::LV_CODICE_LAVORATORE),
          mt::MT_LAVORATORE.lunghezza);
    // Completes the key. The lookup below needs kind, month, year, position, worker and this
    // number to be set.
    pds::setIntero(r, mt::MT_PROGRESSIVO, 1);
    // A worker who already has his record of the month (from the payroll, say) keeps it.
    Buffer esistente = lavoratore;
    // Result 0 means that the record was found. The check comes before the remaining fields are
    // filled in, so a worker already declared costs no further reads.
    if (isam::isamrk(mteleHandle, esistente.data(), 0) == 0) return 0;
    sbCompilaDenunciaDaRegistroLav(parametri, recordAziendaLav, recordRegistro, posizione.data(), r,
                                   tipo);
    // A registry worker has no contribution type, so no working-time ratio of his own (-1): the
    // company's workforce equivalent counts him by his percentage, as any other employee.
    if (tipo == 'D') pds::setDec(r, mt::MT_IMPORTO_TIPI_GH, core::Dec::daIntero(-1));
    // Each kind turns on its own places: the first four for 'D', the first three for 'I', 'E' and
    // the collaborators, and for 'M' the first three plus places 4 and 5, leaving place 3 blank.
    if (tipo == 'D') {
        std::fill(indicatori, indicatori + 4, 'S');
        // The key of the weekly record is derived from the monthly one, so the monthly key must be
        // complete by now. Both records are then passed on together to receive their indicators.
        sbChiaveTeleRDaMtele(r, settimane.data(), "RC");
        sbImpostaIndicatoriSezioni(indicatori, r, settimane.data(), 1);
    } else if (tipo == 'I') {
        std::fill(indicatori, indicatori + 3, 'S');
        sbChiaveTeleRDaMtele(r, settimane.data(), "IC");
        sbImpostaIndicatoriSezioni(indicatori, r, settimane.data(), 1);
    } else if (tipo == 'E') {
        std::fill(indicatori, indicatori + 3, 'S');
        // No second record is passed for this kind, as nothing is written to "tele_r" for it.
        sbImpostaIndicatoriSezioni(indicatori, r, nullptr, 0);
    } else if (tipo == 'M') {
        std::fill(indicatori, indicatori + 3, 'S');
        indicatori[4] = indicatori[5] = 'S';
        sbImpostaIndicatoriSezioni(indicatori, r, nullptr, 0);
    } else {
        std::fill(indicatori, indicatori + 3, 'S');
        sbImpostaIndicatoriSezioni(indicatori, r, nullptr, 1);
    }
    if (fnScriviRecord(mteleHandle, r, "mtele") != 0) return 1;
    // Only 'D' and 'I' have a companion record in "tele_r"; it is written after the monthly record
    // whose key it shares.
    if ((tipo == 'D' || tipo == 'I') &&
        fnScriviRecord(teleRHandle, settimane.data(), "tele_r") != 0)
        return 1;
    return 0;
}

// With `primoLavoratore` null the whole registry is walked; otherwise only the records with that
// worker code. The code must have the full length of the field, because it is copied and compared
// without looking for a terminator.
int fnCalcolaLavoratoriRegistroLav(const char* parametri, char* recordAziendaLav, char lettera,
                                   const char* primoLavoratore, uint32_t finestraProgresso) {
    const int azienda = aziendaParametri(parametri);
    isam::ArchivioAperto mtele(percorsoArchivioLav(azienda, "mtele"), 'u', 'm');
    isam::ArchivioAperto teleR(percorsoArchivioLav(azienda, "tele_r"), 'u', 'm');
    isam::ArchivioAperto registro(percorsoArchivioLav(azienda, "lavdip"), 'r', 'm');
    const std::pair<const isam::ArchivioAperto*, const char*> aperture[] = {
        {&mtele, "mtele"}, {&teleR, "tele_r"}, {&registro, "lavdip"}};
    // All three archives must be open before the first worker is handled. The first one that is
    // not gets named with its full path, and nothing is written.
    for (const auto& [archivio, nome] : aperture) {
        if (!*archivio) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio->errore(),
                                 percorsoArchivioLav(azienda, nome));
            return 1;
        }
    }
    if (registro.selezionaChiave(lv::CHIAVE_LAVORATORE) != 0) return 1;
    Buffer r = buffer(registro.lunghezzaRecord());
    pds::setLettera(r, lv::LV_TIPO, 'A');
    // Year 0, a blank code and number 0 form the lowest starting key, so the walk begins at the
    // first worker of kind 'A'.
    pds::setIntero(r.data(), lv::LV_ANNO, 0);
    std::fill_n(pds::posto(r.data(), lv::LV_CODICE_LAVORATORE), lv::LV_CODICE_LAVORATORE.lunghezza,
                ' ');
    if (primoLavoratore != nullptr)
        copia(pds::posto(r.data(), lv::LV_CODICE_LAVORATORE), primoLavoratore,
              lv::LV_CODICE_LAVORATORE.lunghezza);
    pds::setIntero(r.data(), lv::LV_NUMERO, 0);
    for (int rc = registro.leggiDaChiave(r); rc == 0 && pds::lettera(r, lv::LV_TIPO) == 'A';
         rc = registro.leggiSuccessivo(r)) {
        // The key keeps the records of one worker together, so the first different code ends a
        // walk limited to him.
        if (primoLavoratore != nullptr &&
            std::memcmp(pds::posto(r.data(), lv::LV_CODICE_LAVORATORE), primoLavoratore,
                        lv::LV_CODICE_LAVORATORE.lunghezza) != 0)
            break;
        sbMostraProgressoComposto(finestraProgresso, " | |Lav.    [{:04d}]  [{:20.20}] [{:20.20}]|",
                                  pds::intero(r.data(), lv::LV_NUMERO),
                                  pds::testo(r.data(), lv::LV_COGNOME),
                                  pds::testo(r.data(), lv::LV_NOME));
        for (const TipoRegistro& t : tipiRegistro) {
            // Both the letter and the worker's flag must agree. A worker flagged for 'D' and 'E'
            // gets two records with 'T', only the second with 'E', and none with 'M'.
            if ((lettera != 'T' && lettera != t.tipo) || !dichiarato(r.data(), t)) continue;
            // A worker who is passed over returns 0 and the walk goes on; only a failed
            // preparation or write ends it, and the records written before then stay.
            if (fnCreaDenunciaDaRegistroLav(parametri, recordAziendaLav, r.data(), t.tipo,
                                            mtele.handle(), teleR.handle()) != 0)
                return 1;
        }
    }
    return 0;
}

}  // namespace kal::filing
