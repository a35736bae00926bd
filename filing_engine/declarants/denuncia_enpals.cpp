/*
 * Walks three levels to build the declaration: the company call reads the positions, the position
 * call reads the workers' master records, and costruisciLavoratore reads one worker's payslips for
 * that position. Employees and collaborators share that last routine, and an Area constant carries
 * their differences. The worker record is prepared in a buffer first, then the detail rows are
 * written from it, cleaned up and counted, and only a worker with rows left reaches mtele. This
 * order matters, because the rows take their key from the worker record and the record is stored
 * only once the count is known. The mtele handle and the worker buffer belong to the position call
 * and are reused from worker to worker.
 */
#include "filing_engine/declarants/denuncia_enpals.hpp"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/declarants/dettagli_enpals.hpp"
#include "filing_engine/declarants/eventi_assenza_enpals.hpp"
#include "filing_engine/declarants/righe_dettaglio_enpals.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
namespace s4 = labor::svc4;

constexpr const char* ENTE_SPETTACOLO = "0001";
constexpr const char* ERRORE_APERTURA = "Errore <%d> in apertura archivio: %s";
constexpr int LUNGHEZZA_LAVORO = 4096;  // work copies of payslips and their companions

// Blank layouts of the record-clearing service.
constexpr int LAYOUT_MTELE = 23;
constexpr int LAYOUT_EXENPDET = 24;

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace mt = pds::mtele;
namespace pe = pds::posent;
namespace un = pds::unica;

constexpr int LUNGHEZZA_MATRICOLA = 9;  // the declaration keeps the first 9 characters
constexpr int SLOT_DIPENDENTE = 10;

// Blanks and terminators both count as empty, since a cleared field may hold either. A length of 0
// gives true.
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// Tests the decoded value, so a negative amount counts as present just like a positive one.
bool importoNonNullo(const char* r, const pds::Campo& campo, int ripetizione) {
    return !pds::dec(r, campo, ripetizione).zero();
}

// The two areas differ in these points only.
struct Area {
    const char* parola;      // payroll folder word
    char lettera;            // the worker record's area at 138
    const pds::Campo& sede;  // master's location code
    int slot;                // position slots of the other data
    // Also selects the employee's qualification check, the employee's row writer and the event
    // rows, so an Area with true here is handled as an employee throughout.
    bool eventi;             // payslip flags and absence events count
    const char* etichetta;   // progress text
};

// Both labels are used as format strings with the same three arguments, a number and two texts. A
// change to the conversions in one of them has to be matched in the other and in the snprintf
// call.
constexpr Area DIPENDENTI{"pag",           'P',  di::DIP_CODICE_SEDE,
                          SLOT_DIPENDENTE, true, " | |Dip.    [%04d]  [%20.20s] [%20.20s]|"};
constexpr Area COLLABORATORI{"sub", 'S',   di::DIP_SEDE_COLLABORATORE,
                             1,     false, " | |Coll.   [%04d]  [%20.20s] [%20.20s]|"};

// The four-line warning of a worker without qualification code.
void avvisoQualifica(const char* recordAzienda, const char* anagrafica) {
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    // The first line takes 68 characters with a four-digit worker number. The precision in %25.25s
    // stops the read after 25 characters, which matters because record fields need not end with a
    // terminator.
    char riga[128];
    std::snprintf(riga, sizeof riga, "Per il lav. %04d %25.25s %25.25s",
                  pds::intero(anagrafica, di::DIP_NUMERO), pds::posto(anagrafica, di::DIP_COGNOME),
                  pds::posto(anagrafica, di::DIP_NOME));
    fnScriviRigaReport(azienda, riga, 1);
    fnScriviRigaReport(azienda,
                       "non  \xe8"
                       "  stata  elaborata  la  Mensilizzazione telematica UNIEMENS ex",
                       0);
    fnScriviRigaReport(azienda,
                       "ENPALS per la mancanza del  campo  \"Codice qualifica\"  nella  scheda", 0);
    fnScriviRigaReport(azienda, "anagrafica del lavoratore.", 0);
}

// A code of zero means that none was entered. With avvisa 0 the check stays silent, so it can
// serve as a plain test.
int verificaQualifica(const char* recordAzienda, const char* anagrafica,
                      const pds::Campo& qualifica, int avvisa) {
    if (pds::intero(anagrafica, qualifica) != 0) return 1;
    if (avvisa != 0) avvisoQualifica(recordAzienda, anagrafica);
    return 0;
}

// A position passes when it belongs to the entertainment body, has a number and agrees with the
// position filter, if one is set. The blank test comes before the filter, so an unnumbered
// position is refused even when no filter is set.
bool posizioneSpettacolo(const char* parametri, const char* posizione, int area) {
    const int confronto = area == 1 ? fnConfrontaEnte(ENTE_SPETTACOLO, posizione)
                                    : fnConfrontaEnte(ENTE_SPETTACOLO, posizione);
    if (confronto != 0) return false;
    if (vuoto(pds::posto(posizione, pe::PE_POSIZIONE), pe::PE_POSIZIONE.lunghezza)) return false;
    if (!filtroPosizioneImpostato(parametri)) return true;
    const std::string_view filtro = filtroPosizione(parametri);
    // The size test comes first because a filter shorter than the position field matches nothing
    // here, while a longer one is cut to the field's length before the comparison.
    return filtro.size() >= pe::PE_POSIZIONE.lunghezza &&
           pds::inizia(posizione, pe::PE_POSIZIONE, filtro.substr(0, pe::PE_POSIZIONE.lunghezza));
}

// One worker of one position, employee or collaborator as `a` says.
void costruisciLavoratore(const Area& a, int mtele, char* recordLavoratore, const char* parametri,
                          const char* recordAzienda, const char* anagrafica, const char* posizione,
                          uint32_t finestraProgresso) {
    // The steps below depend on their order: fill the worker record, look for a stored one, write
    // the payslip rows, write the event rows, clean up and count, then store the record. Each
    // early return before the last step leaves mtele without a new or changed record for this
    // worker.
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    std::vector<char> modello(LUNGHEZZA_LAVORATORE_ENPALS, '\0');
    // The blank detail row is prepared once and handed to each row writer, for payslips as well as
    // for events.
    s4::fnLAVAzzeraBufferConLimiteW32(modello.data(), LUNGHEZZA_LAVORATORE_ENPALS, LAYOUT_EXENPDET);
    char indicatori[NUMERO_INDICATORI_SEZIONE];
    std::memset(indicatori, ' ', sizeof indicatori);

    // Every worker starts with progressive 1. If the buffer cannot be cleared the worker is
    // skipped, before anything has been written.
    if (fnImpostaMteleEnpals(parametri, recordLavoratore, anagrafica, posizione, 1) != 0) return;
    std::memcpy(pds::posto(recordLavoratore, mt::MTE_PROGRESSIVO_POSIZIONE),
                pds::posto(posizione, pe::PE_CODICE), mt::MTE_PROGRESSIVO_POSIZIONE.lunghezza);
    // The location comes from the worker's own master when it is filled there, otherwise from the
    // company's unified record. If that record is missing too, the field keeps what the clearing
    // left in it.
    if (vuoto(pds::posto(anagrafica, a.sede), a.sede.lunghezza))
        sbCodiceSedeDaAnagraficaUnica(azienda, pds::posto(recordLavoratore, mt::MTE_SEDE));
    else
        std::memcpy(pds::posto(recordLavoratore, mt::MTE_SEDE), pds::posto(anagrafica, a.sede),
                    mt::MTE_SEDE.lunghezza);
    *pds::posto(recordLavoratore, mt::MTE_AREA) = a.lettera;
    *pds::posto(recordLavoratore, mt::MTE_INVIATO) = 'N';
    // Only the first four section flags are switched on; the others stay blank. They are kept
    // apart from the worker record until the end, because the search below may replace that record
    // as a whole.
    std::memset(indicatori, 'S', 4);
    // A second master record of the same person continues the record of the first.
    fnCercaMteleEnpals(mtele, recordLavoratore, posizione);

    // One table serves all the payslips of this worker and then the event step, so it is cleared
    // here once and not inside the payslip loop.
    std::vector<char> tabella(NUMERO_VOCI_SPETTACOLO * LUNGHEZZA_VOCE_SPETTACOLO, '\0');
    sbAzzeraTabellaImportiSpettacolo(tabella.data(), NUMERO_VOCI_SPETTACOLO);

    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/%s/%04d/buste", a.parola, azienda);
    bool conRighe = false;
    {
        // The archive object lives only in this block, so the payslips are finished with before
        // the event rows and the cleanup begin. If it does not open, this worker is left out and
        // the caller goes on to the next.
        isam::ArchivioAperto buste(percorso, 'r', 'm');
        if (!buste) {
            mostraErroreArchivio(ERRORE_APERTURA, buste.errore(), percorso);
            return;
        }
        const int anno = annoParametri(parametri);
        const int mese = meseParametri(parametri);
        const int codice = pds::intero(anagrafica, di::DIP_NUMERO);
        std::vector<char> busta(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        std::vector<char> lavoro(LUNGHEZZA_LAVORO, '\0');
        std::vector<char> altriDati(LUNGHEZZA_LAVORO, '\0');
        std::vector<char> voci(LUNGHEZZA_LAVORO, '\0');
        char* b = busta.data();
        // The key fields of the two payrolls' payslips lie at the same places.
        pds::setTesto(b, bu::BU_TIPO, "B");
        // The start key holds the period and the worker with an empty kind and number 0, so the
        // read begins at the worker's first payslip of the month. The loop ends when a record
        // leaves that range.
        pds::setIntero(b, bu::BU_ANNO, anno);
        pds::setIntero(b, bu::BU_DIPENDENTE, codice);
        pds::setIntero(b, bu::BU_MESE, mese);
        pds::setTesto(b, bu::BU_GENERE, "");
        pds::setIntero(b, bu::BU_NUMERO, 0);
        // Payslips refer to a position by its code, not by its number. This is the value searched
        // for in the slots below.
        const int progressivo = pds::intero(posizione, pe::PE_CODICE);
        bool qualificaMancante = false;
        for (int rc = buste.leggiDaChiave(busta);
             rc == 0 && !qualificaMancante && pds::inizia(b, bu::BU_TIPO, "B") &&
             pds::intero(b, bu::BU_ANNO) <= anno && pds::intero(b, bu::BU_DIPENDENTE) == codice &&
             pds::intero(b, bu::BU_MESE) == mese;
             rc = buste.leggiSuccessivo(busta)) {
            // Payslips of kinds other than A and B are passed over, but the reading goes on,
            // because a later one of the month may qualify.
            if (!pds::inizia(b, bu::BU_GENERE, "A") && !pds::inizia(b, bu::BU_GENERE, "B"))
                continue;
            // The services work on a copy. The buffer behind b must stay as it was read, since the
            // loop condition tests it and the next read continues from it. A payslip whose
            // companion data or items cannot be read is skipped.
            std::memcpy(lavoro.data(), b, busta.size());
            if (lf::fnLAVAccessoAltriDatiBustaW32(lavoro.data(), altriDati.data(), lf::MODO_LEGGI,
                                                  1) != 0 ||
                lf::fnLAVLeggiRecordCausaleW32(lavoro.data(), voci.data(), lf::MODO_LEGGI, 1) != 0)
                continue;
            // True until this payslip has its first row, and reset for the next payslip. The
            // employee's writer receives it as 1 or 0, so it can tell the first row of a payslip
            // from the following ones.
            bool primo = true;
            for (int i = 0; i < a.slot; ++i) {
                // A payslip can be split over several positions. With position code 3 and slots 1,
                // 3, 0 and so on, only i = 1 is handled here; slot 0 is taken when the position
                // with code 1 is processed.
                if (pds::intero(altriDati.data(), ab::AB_PROGRESSIVI_POSIZIONE, i) != progressivo)
                    continue;
                // The check waits until a payslip really belongs to this position, so a worker
                // with no payslip here causes no warning. It depends on the master alone and not
                // on the slot, so a missing code shows at the first match, before any row has been
                // written.
                const int qualifica =
                    a.eventi ? fnVerificaCodiceQualificaDipendente(recordAzienda, anagrafica, 1)
                             : fnVerificaCodiceQualificaCollaboratore(recordAzienda, anagrafica, 1);
                if (qualifica == 0) {
                    qualificaMancante = true;
                    break;
                }
                const bool importi =
                    importoNonNullo(altriDati.data(), ab::AB_CONTRIBUTI_ENTI_1, i) ||
                    importoNonNullo(altriDati.data(), ab::AB_CONTRIBUTI_ENTI_2, i);
                const bool eventi = a.eventi && (pds::inizia(b, bu::BU_MALATTIA, "S") ||
                                                 pds::inizia(b, bu::BU_INFORTUNIO, "S"));
                // Without contributions an employee's slot still gets a row when the payslip is
                // flagged for sickness or injury. For a collaborator the flags are ignored and
                // zero contributions mean no row.
                if (!importi && !eventi) continue;
                if (a.eventi)
                    sbScriviDettaglioEnpalsDipendente(parametri, recordAzienda, anagrafica,
                                                      lavoro.data(), altriDati.data(), voci.data(),
                                                      i, recordLavoratore, modello.data(),
                                                      primo ? 1 : 0, tabella.data());
                else
                    sbScriviDettaglioEnpalsCollaboratore(
                        parametri, recordAzienda, anagrafica, lavoro.data(), altriDati.data(),
                        voci.data(), i, recordLavoratore, modello.data());
                primo = false;
                // Records that a row writer was called, not how many rows it stored. The real
                // number is taken from the archive by the cleanup below.
                conRighe = true;
            }
        }
        // A worker without qualification code is left out of this position altogether.
        if (qualificaMancante) return;
    }
    // With no row written there is nothing to declare: no progress line, no cleanup and no mtele
    // record.
    if (!conRighe) return;

    char testo[96];
    std::snprintf(testo, sizeof testo, a.etichetta, pds::intero(anagrafica, di::DIP_NUMERO),
                  pds::posto(anagrafica, di::DIP_COGNOME), pds::posto(anagrafica, di::DIP_NOME));
    sbMostraProgresso(finestraProgresso, testo);

    // Runs after the payslip loop because it receives the table that was passed to the employee's
    // row writer, and before the cleanup so that its rows are cleaned and counted as well.
    if (a.eventi)
        sbScriviDettagliEventi(parametri, recordAzienda, anagrafica, recordLavoratore,
                               modello.data(), tabella.data());

    // The cleanup only adds to the counter, so it has to start at zero. If the detail archive does
    // not open the counter stays at 0 and the worker record is not written.
    int32_t rimaste = 0;
    ExEnpals_sbAggiornaCancellaDettagliModello(azienda, parametri, recordLavoratore,
                                               ENPALS_PULIZIA_LAVORATORE, &rimaste);
    if (rimaste == 0) return;

    // Comes after the search and the row writing, so the flags of this run also reach a record
    // that was loaded from the archive.
    sbRiportaIndicatoriSezioni(indicatori, recordLavoratore, nullptr);
    // A failed write is shown and leaves the worker without record; his rows stay. The master's
    // declaration data (area 1 employees, 2 collaborators) are updated after a successful write
    // by the payroll service, which this build does not reach yet.
    fnScriviRecord(mtele, recordLavoratore, "mtele");
}

}  // namespace

void sbMensilizzazioneEnpalsAzienda(const char* parametri, const char* recordAzienda, int area,
                                    uint32_t finestraProgresso) {
    // One positions archive serves all the companies of a payroll, so the company is part of the
    // start key and of the loop condition below.
    const std::string percorso =
        std::string("/usr/") + (area == 1 ? "pag" : "sub") + "/base/posent";
    isam::ArchivioAperto posizioni(percorso, 'r', 'm');
    if (!posizioni) {
        mostraErroreArchivio(ERRORE_APERTURA, posizioni.errore(), percorso);
        return;
    }
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    std::vector<char> record(static_cast<std::size_t>(posizioni.lunghezzaRecord()), '\0');
    char* p = record.data();
    pds::setTesto(p, pe::PE_TIPO, "A");
    pds::setIntero(p, pe::PE_DITTA, azienda);
    // Code 0 places the read before the company's first position. The loop stops at the first
    // record of another type or company.
    pds::setIntero(p, pe::PE_CODICE, 0);
    for (int rc = posizioni.leggiDaChiave(record);
         rc == 0 && pds::inizia(p, pe::PE_TIPO, "A") && pds::intero(p, pe::PE_DITTA) == azienda;
         rc = posizioni.leggiSuccessivo(record)) {
        if (!posizioneSpettacolo(parametri, p, area)) continue;
        // A result other than 0 ends the company and not just this position; positions already
        // processed keep their rows and records.
        if (fnMensilizzazioneEnpalsPosizione(parametri, recordAzienda, p, area,
                                             finestraProgresso) != 0)
            return;
    }
}

int fnMensilizzazioneEnpalsPosizione(const char* parametri, const char* recordAzienda,
                                     const char* posizione, int area, uint32_t finestraProgresso) {
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/%s/%04d/dip", area == 1 ? "pag" : "sub",
                  azienda);
    isam::ArchivioAperto anagrafiche(percorso, 'r', 'm');
    if (!anagrafiche) {
        mostraErroreArchivio(ERRORE_APERTURA, anagrafiche.errore(), percorso);
        return 1;
    }
    char percorsoMtele[64];
    std::snprintf(percorsoMtele, sizeof percorsoMtele, "/usr/lav/%04d/mtele", azienda);
    // Opened for update once per position and passed on as a handle, so the workers are searched
    // for and written through the same opening.
    isam::ArchivioAperto mtele(percorsoMtele, 'u', 'm');
    if (!mtele) {
        mostraErroreArchivio(ERRORE_APERTURA, mtele.errore(), percorsoMtele);
        return 1;
    }
    // The masters in order of year and tax code: one person's records follow one another.
    if (anagrafiche.selezionaChiave(pds::dip::CHIAVE_LAVORATORE) != 0) return 1;
    const int anno = annoParametri(parametri);
    std::vector<char> record(static_cast<std::size_t>(anagrafiche.lunghezzaRecord()), '\0');
    char* d = record.data();
    // The blank tax code sorts ahead of the filled ones, so the read begins at the first worker of
    // the year. This holds only with the key selected above, which therefore has to be set before
    // the first read.
    pds::setTesto(d, di::DIP_TIPO, "A");
    pds::setIntero(d, di::DIP_ANNO, anno);
    pds::setTesto(d, di::DIP_CODICE_LAVORATORE, "");
    // Reused for all the workers of the position; fnImpostaMteleEnpals clears it at the start of
    // each, so nothing carries over from the one before.
    std::vector<char> lavoratore(LUNGHEZZA_LAVORATORE_ENPALS, '\0');
    for (int rc = anagrafiche.leggiDaChiave(record);
         rc == 0 && pds::inizia(d, di::DIP_TIPO, "A") && pds::intero(d, di::DIP_ANNO) == anno;
         rc = anagrafiche.leggiSuccessivo(record)) {
        // Every flagged master record counts here, whatever its worker category.
        if (fnIsCollaboratoreSpettacolo(d) != 1) continue;
        if (area == 1)
            sbMensilizzazioneEnpalsDipendente(mtele.handle(), lavoratore.data(), parametri,
                                              recordAzienda, d, posizione, finestraProgresso);
        else
            sbMensilizzazioneEnpalsCollaboratore(mtele.handle(), lavoratore.data(), parametri,
                                                 recordAzienda, d, posizione, finestraProgresso);
    }
    return 0;
}

void sbMensilizzazioneEnpalsDipendente(int mtele, char* recordLavoratore, const char* parametri,
                                       const char* recordAzienda, const char* dipendente,
                                       const char* posizione, uint32_t finestraProgresso) {
    costruisciLavoratore(DIPENDENTI, mtele, recordLavoratore, parametri, recordAzienda, dipendente,
                         posizione, finestraProgresso);
}

void sbMensilizzazioneEnpalsCollaboratore(int mtele, char* recordLavoratore, const char* parametri,
                                          const char* recordAzienda, const char* collaboratore,
                                          const char* posizione, uint32_t finestraProgresso) {
    costruisciLavoratore(COLLABORATORI, mtele, recordLavoratore, parametri, recordAzienda,
                         collaboratore, posizione, finestraProgresso);
}

int fnImpostaMteleEnpals(const char* parametri, char* recordLavoratore, const char* dipendente,
                         const char* posizione, int progressivo) {
    // Clearing comes first, so fields not set below hold the blank layout's values and not those
    // of the previous worker.
    if (s4::fnLAVAzzeraBufferConLimiteW32(recordLavoratore, LUNGHEZZA_LAVORATORE_ENPALS,
                                          LAYOUT_MTELE) != 0)
        return 1;
    std::memcpy(pds::posto(recordLavoratore, mt::MT_TIPO), "EC", mt::MT_TIPO.lunghezza);
    pds::setIntero(recordLavoratore, mt::MT_MESE, meseParametri(parametri));
    pds::setIntero(recordLavoratore, mt::MT_ANNO, annoParametri(parametri));
    // Only the first nine characters of the position number are taken. fnCercaMteleEnpals compares
    // the same nine, so the two lengths have to stay equal.
    std::memcpy(pds::posto(recordLavoratore, mt::MT_POSIZIONE),
                pds::posto(posizione, pe::PE_POSIZIONE), LUNGHEZZA_MATRICOLA);
    std::memcpy(pds::posto(recordLavoratore, mt::MT_LAVORATORE),
                pds::posto(dipendente, di::DIP_CODICE_LAVORATORE), mt::MT_LAVORATORE.lunghezza);
    pds::setIntero(recordLavoratore, mt::MT_PROGRESSIVO, progressivo);
    // The master's 25-character surname into the first 25 of the worker record's 30; the first
    // name cut at the worker record's 20.
    std::memcpy(pds::posto(recordLavoratore, mt::MT_COGNOME),
                pds::posto(dipendente, di::DIP_COGNOME), di::DIP_COGNOME.lunghezza);
    std::memcpy(pds::posto(recordLavoratore, mt::MT_NOME), pds::posto(dipendente, di::DIP_NOME),
                mt::MT_NOME.lunghezza);
    return 0;
}

// Starts from the worker's key with progressive 1 and reads on through the records of the same
// type, year and month. It reads into a copy, so the caller's record is unchanged when nothing
// matches.
int fnCercaMteleEnpals(int mtele, char* recordLavoratore, const char* posizione) {
    std::vector<char> r(recordLavoratore, recordLavoratore + LUNGHEZZA_LAVORATORE_ENPALS);
    pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 1);
    const int mese = pds::intero(recordLavoratore, mt::MT_MESE);
    const int anno = pds::intero(recordLavoratore, mt::MT_ANNO);
    for (int rc = isam::isamrg(mtele, r.data(), 0);
         rc == 0 &&
         pds::testo(r.data(), mt::MT_TIPO) == pds::testo(recordLavoratore, mt::MT_TIPO) &&
         pds::intero(r.data(), mt::MT_ANNO) == anno && pds::intero(r.data(), mt::MT_MESE) == mese;
         rc = isam::isamrn(mtele, r.data(), 0)) {
        // The progressive is not compared: the first record with the same worker and position is
        // taken, whatever its number.
        if (pds::testo(r.data(), mt::MT_LAVORATORE) ==
                pds::testo(recordLavoratore, mt::MT_LAVORATORE) &&
            std::memcmp(pds::posto(r.data(), mt::MT_POSIZIONE),
                        pds::posto(posizione, pe::PE_POSIZIONE), LUNGHEZZA_MATRICOLA) == 0) {
            // The whole record is replaced, including the fields the caller set before the search.
            // Whatever must hold the values of this run has to be written afterwards.
            std::memcpy(recordLavoratore, r.data(), LUNGHEZZA_LAVORATORE_ENPALS);
            return 1;
        }
    }
    return 0;
}

// A failed read returns before the copy, so the destination keeps its content. Otherwise it must
// have room for the full length of the chosen field.
void sbCodiceSedeDaAnagraficaUnica(int azienda, char* destinazione) {
    std::vector<char> u(LUNGHEZZA_LAVORO, '\0');
    if (fnLeggiAnagraficaUnica(azienda, u.data()) != 0) return;
    const char* r = u.data();
    auto pieno = [r](const pds::Campo& campo) {
        return !vuoto(pds::posto(r, campo), campo.lunghezza);
    };
    // The first filled field decides. With 1114 empty and 59 filled, an empty 96 leads to 259;
    // with 1114 and 59 both empty, an empty 194 leads to 161.
    const pds::Campo& sede = pieno(un::AU_CAMPO_1114) ? un::AU_SEDE_1184
                             : pieno(un::AU_CAMPO_59)
                                 ? (pieno(un::AU_CAMPO_96) ? un::AU_SEDE_161 : un::AU_SEDE_259)
                                 : (pieno(un::AU_CAMPO_194) ? un::AU_SEDE_259 : un::AU_SEDE_161);
    std::memcpy(destinazione, pds::posto(r, sede), sede.lunghezza);
}

int fnIsCollaboratoreSpettacolo(const char* anagrafica) {
    return pds::inizia(anagrafica, di::DIP_SPETTACOLO, "S") ? 1 : 0;
}

int fnVerificaCodiceQualificaDipendente(const char* recordAzienda, const char* dipendente,
                                        int avvisa) {
    return verificaQualifica(recordAzienda, dipendente, di::DIP_CODICE_QUALIFICA, avvisa);
}

int fnVerificaCodiceQualificaCollaboratore(const char* recordAzienda, const char* collaboratore,
                                           int avvisa) {
    return verificaQualifica(recordAzienda, collaboratore, di::DIP_QUALIFICA_COLLABORATORE, avvisa);
}

}  // namespace kal::filing
