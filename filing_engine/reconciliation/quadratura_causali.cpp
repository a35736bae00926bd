/*
 * Breaks a month's reconciliation amounts down by cause and by worker characteristics. Each filled
 * slot of the tele_ril records is traced to the worker's "DC" elements in mtele, and each element
 * that counts is added to a row of a temporary work archive. A companion archive, named like the
 * work archive plus "999", remembers which worker, element, cause and side were already counted.
 * The order is create, fill one or more times, then total or print, then delete; creating and
 * deleting handle both archives together, and the markers last across fills in between.
 */
#include "filing_engine/reconciliation/quadratura_causali.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/posizioni_inps_collaboratori.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "filing_engine/posting/sezioni_dm10.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "filing_engine/reconciliation/stampa_quadratura_azienda.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/contati_causale.hpp"
#include "platform/descriptors/home/riga_causale.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/home/stampa_quadratura.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace sp = pds::stampa_parametri;

namespace rc = pds::riga_causale;
namespace ct = pds::contati_causale;
namespace t14 = pds::stampa_quadratura;
namespace cdm = pds::codm10;
namespace ril = pds::tele_ril;
namespace mt = pds::mtele;
namespace at = pds::atele;
using core::Dec;

constexpr const char* FORMATO_APERTURA = "Errore <%d> in apertura archivio: %s";
constexpr const char* FORMATO_SCRITTURA = "Errore <%d> in scrittura archivio: %s";
constexpr int LUNGHEZZA_CAUSALE = 4;
constexpr int LUNGHEZZA_MATRICOLA = 10;
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;
// Slots read on each side of a tele_ril record.
constexpr int CAUSALI = 40;
constexpr int LUNGHEZZA_TELE_R = 2048;

constexpr int SEZIONE_CAUSALE = 3;
constexpr int PARTE_CAUSALI = 3;

// Blanks and zero bytes both count as empty, in any mixture.
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
bool uguale(const char* a, const char* b, int n) {
    return std::memcmp(a, b, static_cast<std::size_t>(n)) == 0;
}
// "10" or "11" followed by a progressive byte: the pay-data families of the reconciliation.
bool famiglia(const char* causale, char seconda) {
    // The third byte is a raw number and not a digit: '1', '0', byte 2 is element 2 of the "10"
    // family. A plain "10  " has a blank there, value 32, and so is not taken for a numbered one.
    return causale[0] == '1' && causale[1] == seconda &&
           static_cast<unsigned char>(causale[2]) < 32;
}
// True for the families once their number has been blanked out; these have to be kept away from
// the DM10 table lookups.
bool pseudoCodice(const char* causale) {
    return uguale(causale, "10  ", LUNGHEZZA_CAUSALE) || uguale(causale, "11  ", LUNGHEZZA_CAUSALE);
}

// The parts are copied in the order given, which is the sort order of the archive; the list must
// not be longer than the descriptor's own array.
isam::DescrizioneChiave chiave(std::initializer_list<isam::ParteChiave> parti) {
    isam::DescrizioneChiave c{};
    c.numeroParti = static_cast<int16_t>(parti.size());
    std::copy(parti.begin(), parti.end(), c.parti);
    return c;
}

std::string percorsoContati(const char* percorso) {
    return std::string(percorso) + "999";
}

// The DM10 record of a cause into `record` (512 bytes): 1 found.
int leggiCodice(const char* causale, char* record) {
    VoceDM10 voce{};
    std::memcpy(voce.Codice, causale, LUNGHEZZA_CAUSALE);
    return fnLeggiTabellaCodiceDM10(&voce, record) != 0 ? 1 : 0;
}

// The section archive's record of the worker element for the code in `sezione`: 1 with the
// amount (its two amounts added) in `importo`.
int importoDaArchivioSezione(int azienda, int lavoratore, const char* mtele,
                             const char* recordCodice, int sezione, char* importo) {
    // The element is described to the section helpers through one VoceDM10, so code, table record,
    // company, worker, period and section must all be set before the search record and the path
    // are derived from it. `sezione` is passed apart from the table record because the caller may
    // replace the table's section.
    VoceDM10 voce{};
    sbInizializzaVoceDM10(&voce, nullptr, mtele);
    std::memcpy(voce.Codice, recordCodice, LUNGHEZZA_CAUSALE);
    std::memcpy(voce.RecordCodice, recordCodice, LUNGHEZZA_RECORD_CODICE_DM10);
    voce.Azienda = azienda;
    voce.Dipendente = lavoratore;
    voce.Anno = pds::intero(mtele, mt::MT_ANNO);
    voce.Mese = pds::intero(mtele, mt::MT_MESE);
    voce.Sezione = sezione;
    voce.Passo = 1;
    if (fnImpostaRecordSezione(&voce) == 0) return 0;
    fnPathArchivioSezione(&voce);
    if (voce.PathArchivio[0] == '\0') return 0;
    isam::ArchivioAperto archivio(voce.PathArchivio, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio(FORMATO_APERTURA, archivio.errore(), voce.PathArchivio);
        return 0;
    }
    // The limit keeps both copies within RecordArchivio: the one taken here as the starting key
    // and the one back into it when a record matches.
    const int lunghezza = archivio.lunghezzaRecord();
    if (lunghezza <= 0 || lunghezza > LUNGHEZZA_RECORD_ARCHIVIO_VOCE) return 0;
    std::vector<char> letto(voce.RecordArchivio, voce.RecordArchivio + lunghezza);
    for (int esito = archivio.leggiDaChiave(letto); esito == 0;
         esito = archivio.leggiSuccessivo(letto)) {
        // 1 is the wanted record and 3 lets the scan go on to the next; any other answer ends it,
        // and the element then has no amount in this archive.
        const int confronto = fnConfrontaRecordSezione(&voce, letto.data(), 0);
        if (confronto == 1) {
            // The amount helper is given nothing but `voce`, so the matching record has to be put
            // there first. Both amounts are cleared beforehand, so one that the helper does not
            // set adds nothing to the sum: 80.00 and no additional amount give 80.00.
            std::memcpy(voce.RecordArchivio, letto.data(), letto.size());
            campi::salvaDecimale(voce.Importo, 0, Dec{});
            campi::salvaDecimale(voce.ImportoAggiuntivo, 0, Dec{});
            sbCopiaImportoRecordSezione(&voce);
            campi::salvaDecimale(
                importo, 0,
                campi::decimale(voce.Importo, 0) + campi::decimale(voce.ImportoAggiuntivo, 0));
            return 1;
        }
        if (confronto != 3) break;
    }
    return 0;
}

}  // namespace

// Starts the companion afresh, with one key over fiscal code, element, cause and side, the same
// four fields that are filled in before a marker is looked up.
int fnCreaArchivioQuadraturaCau999(const char* percorso) {
    const std::string contati = percorsoContati(percorso);
    sbCancellaFileArchivio(contati.c_str());
    isam::DescrizioneChiave c =
        chiave({pds::parteChiave(ct::CT_CODICE_FISCALE), pds::parteChiave(ct::CT_ELEMENTO),
                pds::parteChiave(ct::CT_CAUSALE), pds::parteChiave(ct::CT_TIPO)});
    const int esito = isam::ais_build(contati.c_str(), LUNGHEZZA_RECORD_CONTATI, 0, &c, 1, 'C');
    // The error is made negative and at least 1 in size, so a failure with error number 0 still
    // returns -1 and cannot pass for a valid result.
    return esito < 0 ? -std::max(isam::get_iserrno(), 1) : esito;
}

// Prepares both archives for a new run, removing any left at the same path. The seven key parts
// decide what makes a separate row: two elements with the same cause but a different part-time
// value, for instance, end up in two rows.
int QuadraturaAziCau_fnFileTempCrea(const char* percorso) {
    sbCancellaFileArchivio(percorso);
    int esito = isam::ais_open(percorso, 'C');
    if (esito < 0) {
        isam::DescrizioneChiave c = chiave(
            {pds::parteChiave(rc::RC_TIPO), pds::parteChiave(rc::RC_CAUSALE),
             pds::parteChiave(rc::RC_TIPO_LAVORATORE), pds::parteChiave(rc::RC_PART_TIME),
             pds::parteChiave(rc::RC_TEMPO_DETERMINATO),
             pds::parteChiave(rc::RC_TIPO_CONTRIBUZIONE), pds::parteChiave(rc::RC_CATEGORIA)});
        esito = isam::ais_build(percorso, LUNGHEZZA_RIGA_CAUSALE, 0, &c, 1, 'C');
        if (esito < 0) return -std::max(isam::get_iserrno(), 1);
    }
    fnCreaArchivioQuadraturaCau999(percorso);
    return esito;
}

// The companion must go with the work archive: its markers would make a later fill skip elements
// whose rows no longer exist.
void QuadraturaAziCau_sbFileTempCancella(const char* percorso) {
    sbCancellaFileArchivio(percorso);
    sbCancellaFileArchivio(percorsoContati(percorso).c_str());
}

// Decides whether a worker's element counts for a code, and with what amount. A non-zero total of
// the worker's tele_rv items wins; otherwise the code's section decides. `importo` must already
// hold the caller's amount, because several sections answer 1 without touching it.
int fnImportoLavoratoreCodice(int azienda, int lavoratore, const char* mtele,
                              const char* recordCodice, char* importo) {
    const char* codice = pds::posto(recordCodice, cdm::CDM_CODICE);
    const int elemento = pds::intero(mtele, mt::MT_PROGRESSIVO);
    const bool turi = uguale(codice, "TURI", LUNGHEZZA_CAUSALE);
    // The code inside the table record is four characters with no terminator, so it is copied into
    // a string before it is passed on as text.
    const std::string c(codice, LUNGHEZZA_CAUSALE);
    char totale[7];
    campi::salvaDecimale(totale, 0, Dec{});
    // For "TURI" the element's own month and year are passed as well; other codes pass 0 for both.
    // A total that is found but comes to zero is not accepted, and the section is tried instead.
    if (fnTotaleVociTeleRV(azienda, pds::intero(mtele, mt::MT_ANNO),
                           pds::intero(mtele, mt::MT_MESE), pds::posto(mtele, mt::MT_POSIZIONE),
                           pds::posto(mtele, mt::MT_LAVORATORE), elemento, -1, c.c_str(),
                           turi ? pds::intero(mtele, mt::MT_MESE) : 0,
                           turi ? pds::intero(mtele, mt::MT_ANNO) : 0, totale) == 1 &&
        !campi::decimale(totale, 0).zero()) {
        std::memcpy(importo, totale, sizeof totale);
        return 1;
    }
    int sezione = pds::intero(recordCodice, cdm::CDM_SEZIONE);
    const bool pf10 = c == "PF10", pf30 = c == "PF30";
    // These two codes replace the table's section with numbers that have no case below, so they
    // reach the section archive search.
    if (pf10) sezione = 9005;
    if (pf30) sezione = 9006;
    switch (sezione) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 13:
        case 16:
        case 19:
        case 22:
        case 24:
            // In these sections the amount belongs to the worker as a whole, so it is given to
            // element 1 alone: with elements 1 and 2, the second returns 0 and the amount is not
            // repeated.
            return elemento == 1 ? 1 : 0;
        case 15:
        case 17:
        case 18:
        case 20:
        case 21:
        case 23:
        case 25:
            // Here every element counts, and the caller's amount stays as it is.
            return 1;
        default:
            // Any other section needs a matching record in its own archive, and that record's
            // amount replaces the caller's.
            return importoDaArchivioSezione(azienda, lavoratore, mtele, recordCodice, sezione,
                                            importo);
    }
}

// Adds one element to its row and leaves the marker that stops it from being counted again. The
// row's identity comes from side and cause, from four fields of the mtele element and from the
// category of its tele_r record, so both records must belong to the same element.
void fnScriviRigaQuadraturaCau(int fdContati, int fdLavoro, const char* percorso, char tipo,
                               const char* causale, const char* importo, const char* mtele,
                               const char* teleR) {
    std::vector<char> riga(LUNGHEZZA_RIGA_CAUSALE, ' ');
    char* r = riga.data();
    pds::posto(r, rc::RC_TIPO)[0] = tipo;
    std::memcpy(pds::posto(r, rc::RC_CAUSALE), causale, LUNGHEZZA_CAUSALE);
    std::memcpy(pds::posto(r, rc::RC_TIPO_LAVORATORE), pds::posto(mtele, mt::MT_TIPO_LAVORATORE),
                rc::RC_TIPO_LAVORATORE.lunghezza);
    std::memcpy(pds::posto(r, rc::RC_PART_TIME), pds::posto(mtele, mt::MT_PART_TIME),
                rc::RC_PART_TIME.lunghezza);
    std::memcpy(pds::posto(r, rc::RC_TEMPO_DETERMINATO),
                pds::posto(mtele, mt::MT_TEMPO_DETERMINATO), rc::RC_TEMPO_DETERMINATO.lunghezza);
    std::memcpy(pds::posto(r, rc::RC_TIPO_CONTRIBUZIONE),
                pds::posto(mtele, mt::MT_TIPO_CONTRIBUZIONE), rc::RC_TIPO_CONTRIBUZIONE.lunghezza);
    std::memcpy(pds::posto(r, rc::RC_CATEGORIA), pds::posto(teleR, pds::tele_r::TR_CATEGORIA),
                rc::RC_CATEGORIA.lunghezza);
    pds::setDec(r, rc::RC_DARE, Dec{});
    pds::setDec(r, rc::RC_AVERE, Dec{});
    // The lookup reads into a copy, so the new row built above stays intact when no row with this
    // key exists.
    std::vector<char> letta = riga;
    const bool esiste = isam::isamrk(fdLavoro, letta.data(), 0) == 0;
    if (esiste) {
        // Both vectors have the same length, so the copy goes into the storage `riga` already has
        // and `r` still points into it; a vector of another length could move the row.
        riga = letta;
        // The count rises by one for each element posted, so a worker with two counted elements in
        // the same row adds 2.
        pds::setIntero(r, rc::RC_LAVORATORI, pds::intero(r, rc::RC_LAVORATORI) + 1);
    } else {
        pds::setIntero(r, rc::RC_LAVORATORI, 1);
    }
    sbDescrizioneCodiceQuadratura(causale, pds::posto(r, rc::RC_DESCRIZIONE),
                                  LUNGHEZZA_DESCRIZIONE_ELENCO, 0);
    const pds::Campo& campo = tipo == 'A' ? rc::RC_DARE : rc::RC_AVERE;
    // Side 'A' adds to the debit amount and any other side to the credit one. A row with 2 workers
    // and 150.00 that receives 50.00 becomes 3 workers and 200.00.
    pds::setDec(r, campo, pds::dec(r, campo) + campi::decimale(importo, 0));
    // Adding is tried first; when it is refused, as for a row that already exists, the row is
    // rewritten in place. The error is shown just when both calls fail.
    if (isam::isamwa(fdLavoro, r) != 0 && isam::isamrw(fdLavoro, r) != 0)
        mostraErroreArchivio(FORMATO_SCRITTURA, isam::get_iserrno(), percorso);
    // The marker carries the element's own fiscal code and progressive, which are the values the
    // caller looks up before it counts an element.
    std::vector<char> contato(LUNGHEZZA_RECORD_CONTATI, ' ');
    std::memcpy(pds::posto(contato.data(), ct::CT_CODICE_FISCALE),
                pds::posto(mtele, mt::MT_LAVORATORE), LUNGHEZZA_CODICE_FISCALE);
    std::memcpy(pds::posto(contato.data(), ct::CT_ELEMENTO), pds::posto(mtele, mt::MT_PROGRESSIVO),
                ct::CT_ELEMENTO.lunghezza);
    std::memcpy(pds::posto(contato.data(), ct::CT_CAUSALE), causale, LUNGHEZZA_CAUSALE);
    pds::posto(contato.data(), ct::CT_TIPO)[0] = tipo;
    isam::isamwa(fdContati, contato.data());
}

// Walks one worker's elements of the month for one cause and posts those that count. A code
// missing from the tables, a worker who cannot be read or an mtele that does not open ends the
// call without posting anything.
void fnQuadraturaCauLavoratore(int fdContati, int fdLavoro, const char* percorso, int azienda,
                               int lavoratore, int anno, int mese, const char* matricola,
                               int filtroElemento, char tipo, const char* causale,
                               const char* importo, int collaboratori) {
    // The pay-data families have no record of their own in the DM10 tables.
    std::vector<char> recordCodice(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    const bool pseudo = pseudoCodice(causale);
    if (!pseudo) {
        if (leggiCodice(causale, recordCodice.data()) != 1) return;
        // The table record found for an M7 code may carry another code than the cause itself. The
        // cause is written over it because the amount search takes its code from this record and
        // must look for the worker's actual items.
        if (fnIsCodiceM7XX(causale) == 1)
            std::memcpy(pds::posto(recordCodice.data(), cdm::CDM_CODICE), causale,
                        LUNGHEZZA_CAUSALE);
    }
    char percorsoDip[64];
    std::snprintf(percorsoDip, sizeof percorsoDip,
                  collaboratori != 0 ? "/usr/sub/%04d/dip" : "/usr/pag/%04d/dip", azienda);
    std::vector<char> dipendente(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(
            percorsoDip, dipendente.data(), anno, lavoratore, labor::files::MODO_LEGGI, 0) != 0)
        return;
    const std::string percorsoMtele = percorsoArchivioLav(azienda, "mtele");
    isam::ArchivioAperto archivioMtele(percorsoMtele, 'r', 'm');
    if (!archivioMtele) {
        mostraErroreArchivio(FORMATO_APERTURA, archivioMtele.errore(), percorsoMtele);
        return;
    }
    const char* codiceFiscale = pds::posto(dipendente.data(), pds::dip::DIP_CODICE_LAVORATORE);
    // The key is filled up to the worker with progressive 0, so the forward read meets the
    // worker's elements from the lowest number on.
    std::vector<char> m(static_cast<std::size_t>(archivioMtele.lunghezzaRecord()), '\0');
    pds::recordVuoto(mt::tracciato, m.data(), static_cast<int>(m.size()));
    std::memcpy(pds::posto(m.data(), mt::MT_TIPO), "DC", 2);
    pds::setIntero(m.data(), mt::MT_MESE, mese);
    pds::setIntero(m.data(), mt::MT_ANNO, anno);
    std::memcpy(pds::posto(m.data(), mt::MT_POSIZIONE), matricola, LUNGHEZZA_MATRICOLA);
    std::memcpy(pds::posto(m.data(), mt::MT_LAVORATORE), codiceFiscale, LUNGHEZZA_CODICE_FISCALE);
    pds::setIntero(m.data(), mt::MT_PROGRESSIVO, 0);
    std::vector<char> contato(LUNGHEZZA_RECORD_CONTATI, ' ');
    std::vector<char> teleR(LUNGHEZZA_TELE_R, ' ');
    for (int esito = archivioMtele.leggiDaChiave(m); esito == 0;
         esito = archivioMtele.leggiSuccessivo(m)) {
        const char* e = m.data();
        // The first record of another kind, period, position or worker ends the walk.
        if (!uguale(pds::posto(e, mt::MT_TIPO), "DC", 2) || pds::intero(e, mt::MT_ANNO) != anno ||
            pds::intero(e, mt::MT_MESE) != mese ||
            !uguale(pds::posto(e, mt::MT_POSIZIONE), matricola, LUNGHEZZA_MATRICOLA) ||
            !uguale(pds::posto(e, mt::MT_LAVORATORE), codiceFiscale, LUNGHEZZA_CODICE_FISCALE))
            break;
        const int elemento = pds::intero(e, mt::MT_PROGRESSIVO);
        // A filter below 1 admits every element; 2 admits element 2 alone.
        if (filtroElemento >= 1 && elemento != filtroElemento) continue;
        std::memcpy(pds::posto(contato.data(), ct::CT_CODICE_FISCALE), codiceFiscale,
                    LUNGHEZZA_CODICE_FISCALE);
        pds::setIntero(contato.data(), ct::CT_ELEMENTO, elemento);
        std::memcpy(pds::posto(contato.data(), ct::CT_CAUSALE), causale, LUNGHEZZA_CAUSALE);
        pds::posto(contato.data(), ct::CT_TIPO)[0] = tipo;
        std::vector<char> chiaveContato = contato;
        // An element already marked for this cause and side is skipped, so a cause that appears in
        // two tele_ril records of the worker is posted once. The lookup works on a copy so that
        // `contato` keeps its contents for the next element.
        if (isam::isamrk(fdContati, chiaveContato.data(), 0) == 0) continue;
        char valore[7];
        // Taken anew from the slot for each element, because the search below may overwrite it
        // with that element's own amount.
        std::memcpy(valore, importo, sizeof valore);
        // The pay-data families skip the amount search: they have no DM10 record for it to work
        // on.
        const bool famiglie = causale[0] == '1' && (causale[1] == '0' || causale[1] == '1');
        const bool conta = famiglie || fnImportoLavoratoreCodice(azienda, lavoratore, e,
                                                                 recordCodice.data(), valore) > 0;
        if (!conta || campi::decimale(valore, 0).zero()) continue;
        // The tele_r record supplies the row's category, so an element without one is not posted.
        // The kind passed is the second letter of "DC", which the loop has already checked.
        if (fnAccessoRecordTeleR(azienda, e, teleR.data(), pds::posto(e, mt::MT_TIPO)[1],
                                 ACCESSO_LEGGI) != 0)
            continue;
        // For the "10" family the slot's amount has served just for the zero test above; what is
        // posted is the contribution of the element's own tele_r record. The "11" family keeps the
        // slot's amount.
        if (causale[0] == '1' && causale[1] == '0')
            std::memcpy(valore, pds::posto(teleR.data(), pds::tele_r::TR_CONTRIBUTO),
                        sizeof valore);
        fnScriviRigaQuadraturaCau(fdContati, fdLavoro, percorso, tipo, causale, valore, e,
                                  teleR.data());
    }
}

// Reads the month's tele_ril records, or tsub_ril for collaborators, and hands each usable slot on
// with its side. `gruppo` above 0 selects the codes of one DM10 section and `filtro` is then not
// consulted; otherwise a non-blank `filtro` selects a single cause. Rows are added to what the
// work archive already holds, so several fills can follow one another.
int QuadraturaAziCau_fnFileTempScrivi(const char* percorso, int azienda, int anno, int mese,
                                      const char* matricola, const char* filtro, int gruppo,
                                      int collaboratori) {
    const std::string percorsoRil =
        percorsoArchivioLav(azienda, collaboratori != 0 ? "tsub_ril" : "tele_ril");
    isam::ArchivioAperto archivioRil(percorsoRil, 'r', 'm');
    if (!archivioRil) {
        mostraErroreArchivio(FORMATO_APERTURA, archivioRil.errore(), percorsoRil);
        return -1;
    }
    isam::ArchivioAperto lavoro(percorso, 'u', 'a');
    if (!lavoro) {
        mostraErroreArchivio(FORMATO_APERTURA, lavoro.errore(), percorso);
        return -1;
    }
    // The companion lives for this call only: each fill counts its workers afresh against what
    // the earlier fills of the same work archive recorded.
    isam::ArchivioAperto contati(percorsoContati(percorso), 'u', 'a');
    if (!contati) return 0;

    // 0 stands for no limit by position and is kept when the company has a centralised one.
    // Collaborators need a position of their own, and without it there is nothing to fill.
    int numeroPosizione = 0;
    if (collaboratori != 0) {
        numeroPosizione = fnCercaPosizioneINPSCollaboratori(azienda, matricola);
        if (numeroPosizione < 1) return 0;
    } else if (fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) != 1) {
        numeroPosizione = fnCercaPosizioneINPS_DaMatricola(azienda, matricola);
    }
    const bool conFiltro = filtro != nullptr && !vuoto(filtro, LUNGHEZZA_CAUSALE);

    std::vector<char> r(static_cast<std::size_t>(archivioRil.lunghezzaRecord()), '\0');
    pds::posto(r.data(), ril::RIL_TIPO)[0] = 'A';
    pds::setIntero(r.data(), ril::RIL_ANNO, anno);
    pds::setIntero(r.data(), ril::RIL_MESE, mese);
    pds::setIntero(r.data(), ril::RIL_NUMERO_POSIZIONE, numeroPosizione);
    std::vector<char> recordCodice(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    for (int esito = archivioRil.leggiDaChiave(r); esito == 0;
         esito = archivioRil.leggiSuccessivo(r)) {
        if (pds::posto(r.data(), ril::RIL_TIPO)[0] != 'A' ||
            pds::intero(r.data(), ril::RIL_ANNO) != anno ||
            pds::intero(r.data(), ril::RIL_MESE) != mese)
            break;
        // With a position set, the read started at its first record of the month, so the first
        // different number ends the scan.
        if (numeroPosizione != 0 &&
            pds::intero(r.data(), ril::RIL_NUMERO_POSIZIONE) != numeroPosizione)
            break;
        for (bool debito : {true, false}) {
            const pds::Campo& codici = debito ? ril::RIL_CODICE_DEBITO : ril::RIL_CODICE;
            const pds::Campo& importi = debito ? ril::RIL_IMPORTO_DEBITO : ril::RIL_IMPORTO;
            for (int i = 0; i < CAUSALI; ++i) {
                char causale[LUNGHEZZA_CAUSALE];
                std::memcpy(causale, pds::posto(r.data(), codici, i), LUNGHEZZA_CAUSALE);
                // "*E06" is left out of the plain and the filtered breakdown; with a section
                // requested, the section test below decides.
                if (gruppo <= 0 && uguale(causale, "*E06", LUNGHEZZA_CAUSALE)) continue;
                int filtroElemento = 0;
                // The element number is taken out before the cause is blanked: '1', '1', byte 3
                // becomes "11  " with filter 3. Without this the cause would match neither the
                // pseudo-codes nor a filter of "11  ". Numbered "10" codes are recognised on the
                // debit side alone, "11" codes on both.
                if ((debito && famiglia(causale, '0')) || famiglia(causale, '1')) {
                    filtroElemento = static_cast<unsigned char>(causale[2]);
                    causale[2] = ' ';
                    causale[3] = ' ';
                }
                const char* importo = pds::posto(r.data(), importi, i);
                if (vuoto(causale, LUNGHEZZA_CAUSALE) || campi::decimale(importo, 0).zero())
                    continue;
                if (gruppo > 0) {
                    // The pay-data families are ruled out before the lookup, as they belong to no
                    // DM10 section.
                    if (pseudoCodice(causale) || leggiCodice(causale, recordCodice.data()) != 1 ||
                        pds::intero(recordCodice.data(), cdm::CDM_SEZIONE) != gruppo)
                        continue;
                } else if (conFiltro && !uguale(causale, filtro, LUNGHEZZA_CAUSALE)) {
                    continue;
                }
                fnQuadraturaCauLavoratore(contati.handle(), lavoro.handle(), percorso, azienda,
                                          pds::intero(r.data(), ril::RIL_DIPENDENTE), anno, mese,
                                          matricola, filtroElemento, debito ? 'A' : 'B', causale,
                                          importo, collaboratori);
            }
        }
    }
    return 0;
}

// Sums the finished rows by side. Both outputs are set to zero before the archive is opened, so
// after a return of -1 they hold 0 and not the caller's old values.
int QuadraturaAziCau_fnElaboraTotali(const char* percorso, char* dare, char* avere) {
    campi::salvaDecimale(dare, 0, Dec{});
    campi::salvaDecimale(avere, 0, Dec{});
    isam::ArchivioAperto lavoro(percorso, 'r', 'm');
    if (!lavoro) {
        mostraErroreArchivio(FORMATO_APERTURA, lavoro.errore(), percorso);
        return -1;
    }
    Dec totaleDare, totaleAvere;
    std::vector<char> riga(static_cast<std::size_t>(lavoro.lunghezzaRecord()));
    for (int esito = lavoro.leggiPrimo(riga); esito == 0; esito = lavoro.leggiSuccessivo(riga)) {
        const char tipo = pds::posto(riga.data(), rc::RC_TIPO)[0];
        // Each side takes its own column: rows of side 'A' of 100.00 and 20.00 and one of side 'B'
        // of 30.00 give 120.00 and 30.00.
        if (tipo == 'A') totaleDare += pds::dec(riga.data(), rc::RC_DARE);
        if (tipo == 'B') totaleAvere += pds::dec(riga.data(), rc::RC_AVERE);
    }
    campi::salvaDecimale(dare, 0, totaleDare);
    campi::salvaDecimale(avere, 0, totaleAvere);
    return 0;
}

// Runs the whole sequence for one position record: create, fill, print row by row, delete.
// `stampa` supplies the company number and also receives each row in its text area, from which the
// callback prints.
void sbStampaQuadraturaAziCauPosizione(char* stampa, const char* atele) {
    const std::string percorso = env::KalGetEnv32("HOME") + "/unieme_sta";
    if (QuadraturaAziCau_fnFileTempCrea(percorso.c_str()) < 0) return;
    const int azienda =
        pds::intero(pds::posto(stampa, sp::SP_OPZIONI), pds::parametri::PAR_AZIENDA);
    const int anno = pds::intero(atele, at::AT_ANNO), mese = pds::intero(atele, at::AT_MESE);
    // Employees come first, then collaborators, into the same rows and against the same markers,
    // so an element counted in the first pass is not counted again for the same cause and side in
    // the second.
    for (int collaboratori : {0, 1})
        if (QuadraturaAziCau_fnFileTempScrivi(percorso.c_str(), azienda, anno, mese,
                                              pds::posto(atele, at::AT_POSIZIONE), nullptr, 0,
                                              collaboratori) < 0) {
            // Nothing is printed: the archives would only leave payroll data behind.
            QuadraturaAziCau_sbFileTempCancella(percorso.c_str());
            return;
        }
    // The block ends the life of the archive object before the files are deleted below.
    int righe = 0;
    {
        isam::ArchivioAperto lavoro(percorso, 'r', 'm');
        // The length is raised to at least 0, since a negative one would turn into a huge size; an
        // archive that did not open then skips the loop through the -1.
        std::vector<char> riga(static_cast<std::size_t>(std::max(lavoro.lunghezzaRecord(), 0)));
        char* a = pds::posto(stampa, sp::SP_AREA_TESTO);
        for (int esito = lavoro ? lavoro.leggiPrimo(riga) : -1; esito == 0;
             esito = lavoro.leggiSuccessivo(riga)) {
            const char* r = riga.data();
            const char* causale = pds::posto(r, rc::RC_CAUSALE);
            // Codes that start with '*' and the pay-data families are internal to the
            // reconciliation, so their code column stays blank and the description alone names the
            // row.
            if (causale[0] == '*' || pseudoCodice(causale))
                std::memset(pds::posto(a, t14::T14_CODICE), ' ', LUNGHEZZA_CAUSALE);
            else
                std::memcpy(pds::posto(a, t14::T14_CODICE), causale, LUNGHEZZA_CAUSALE);
            std::memcpy(pds::posto(a, t14::T14_DESCRIZIONE), pds::posto(r, rc::RC_DESCRIZIONE),
                        LUNGHEZZA_DESCRIZIONE_ELENCO);
            pds::posto(a, t14::T14_TIPO_LAVORATORE)[0] = pds::posto(r, rc::RC_TIPO_LAVORATORE)[0];
            pds::posto(a, t14::T14_PART_TIME)[0] = pds::posto(r, rc::RC_PART_TIME)[0];
            pds::posto(a, t14::T14_TEMPO_DETERMINATO)[0] =
                pds::posto(r, rc::RC_TEMPO_DETERMINATO)[0];
            std::memcpy(pds::posto(a, t14::T14_LAVORATORI), pds::posto(r, rc::RC_LAVORATORI),
                        t14::T14_LAVORATORI.lunghezza);
            std::memcpy(pds::posto(a, t14::T14_TIPO_CONTRIBUZIONE),
                        pds::posto(r, rc::RC_TIPO_CONTRIBUZIONE),
                        t14::T14_TIPO_CONTRIBUZIONE.lunghezza);
            std::memcpy(pds::posto(a, t14::T14_CATEGORIA), pds::posto(r, rc::RC_CATEGORIA),
                        t14::T14_CATEGORIA.lunghezza);
            std::memcpy(pds::posto(a, t14::T14_DARE), pds::posto(r, rc::RC_DARE),
                        t14::T14_DARE.lunghezza);
            std::memcpy(pds::posto(a, t14::T14_AVERE), pds::posto(r, rc::RC_AVERE),
                        t14::T14_AVERE.lunghezza);
            // The text area must be complete by this point, because the callback prints what it
            // holds. The area is reused from row to row, which is why the code column is blanked
            // explicitly above.
            fnImpostaRecordStampa(stampa, TIPO_RECORD_RIGA_QUADRATURA);
            fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_CAUSALE);
            ++righe;
        }
    }
    // The closing part is printed just when at least one row came out, so a position without
    // causes leaves nothing on the page.
    if (righe > 0) fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_CAUSALI);
    QuadraturaAziCau_sbFileTempCancella(percorso.c_str());
}

}  // namespace kal::filing
