/*
 * Posts one item into the declaration archives: the code and its table record settle the section,
 * then one or two passes each merge the item into a record and write it. The steps share the
 * VoceDM10 structure, where each leaves the path, record, section or code that the next one reads,
 * so their order matters. After a first pass that wrote, the reconciliation is updated if the item
 * asks for it.
 */
#include "filing_engine/posting/posta_dm10.hpp"

#include <cstdio>
#include <cstring>
#include <span>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/posting/aggiorna_tele_ril.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/esposizione_anf.hpp"
#include "filing_engine/posting/fusione_voci.hpp"
#include "filing_engine/posting/riconciliazione_m7xx.hpp"
#include "filing_engine/posting/sezioni_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"

namespace kal::filing {

namespace {

bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

bool sezioneCC(int sezione) {
    return sezione == 16 || sezione == 19 || sezione == 22 || sezione == 24;
}

// In the first quarter of 2010 two codes were declared under other sections.
void sbSezioneCodiciPrimoTrimestre2010(VoceDM10* voce) {
    if (voce->Anno != 2010 || voce->Mese < 1 || voce->Mese > 3) return;
    if (pds::inizia(voce->RecordCodice, pds::codm10::CDM_CODICE, "M925"))
        pds::setIntero(voce->RecordCodice, pds::codm10::CDM_SEZIONE, 9);
    if (pds::inizia(voce->RecordCodice, pds::codm10::CDM_CODICE, "R777"))
        pds::setIntero(voce->RecordCodice, pds::codm10::CDM_SEZIONE, 124);
}

// An item that found no room in its record is not lost without a word.
void avvisoVoceNonRiportata(const VoceDM10* voce) {
    char testo[240];
    // The precisions 16 and 4 bound the reading of the code fields, which need no terminator.
    std::snprintf(testo, sizeof testo,
                  "Lavoratore %16.16s: codice %4.4s di importo %s non riportato, la sezione %d "
                  "del record non ha posti liberi",
                  voce->CodiceLavoratore, voce->Codice,
                  core::Dec::carica(voce->Importo, 7).testo(2).c_str(), voce->Sezione);
    fnScriviMessaggioReport(voce->Azienda, testo);
}

// The reconciliation of the item after its first pass; the worst result of the writes.
int aggiornaQuadratura(VoceDM10* voce, bool senzaTabella) {
    // Read here because RecordArchivio now holds the record just written, with its final
    // progressive number.
    if (!senzaTabella && sezioneCC(voce->Sezione))
        voce->NumeroRecord = pds::intero(voce->RecordArchivio, pds::tele_da::DA_PROGRESSIVO);
    // This test needs the item's real code, so the caller must have put it back in place of the
    // "$" substitute.
    if (fnIsCodiceM7XX(voce->Codice)) return sbM7XX_SuddividiRiconciliazione(voce);
    if (voce->Sezione == 6 || voce->Sezione == 13) {
        // Sections 6 and 13 are reconciled only with year, month and employee all filled and no
        // 'X' at 246.
        if (voce->Anno > 0 && voce->Mese > 0 && voce->Dipendente > 0 &&
            !pds::inizia(voce->RecordArchivio, pds::tele_da::DA_QV_246, "X"))
            return fnAggiornaTeleRil(voce);
        return 0;
    }
    if (voce->Sezione < 10000 &&
        fnNuovaEsposizioneANF_DaLuglio2020(voce->Anno, voce->Mese, voce->Codice) == 0)
        return fnAggiornaTeleRil(voce);
    return 0;
}

// One pass of the posting: -1 failure, 1 written, 0 nothing to write.
int postaPasso(VoceDM10* voce) {
    fnPathArchivioSezione(voce);
    // A section without an archive path is nothing to write, not a failure.
    if (voce->PathArchivio[0] == '\0') return 0;
    isam::ArchivioAperto archivio(voce->PathArchivio, 'u', 'a');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                             voce->PathArchivio);
        return -1;
    }
    if (fnImpostaRecordSezione(voce) == 0) return -1;
    const int lunghezza = archivio.lunghezzaRecord();
    // The archive's record must fit the fixed buffers, since the reads and copies below use its
    // length.
    if (lunghezza <= 0 || lunghezza > LUNGHEZZA_RECORD_ARCHIVIO_VOCE) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::ELUNGHEZZA,
                             voce->PathArchivio);
        return -1;
    }

    // The last matching record in key order is the one merged.
    char letto[LUNGHEZZA_RECORD_ARCHIVIO_VOCE];
    // The search works on a copy, so that RecordArchivio keeps the prepared record if nothing
    // matches.
    std::memcpy(letto, voce->RecordArchivio, sizeof letto);
    const std::span<char> record(letto, static_cast<std::size_t>(lunghezza));
    bool trovato = false;
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        // 2 ends the scan, 1 is a match and any other answer is passed over. A match does not stop
        // the loop, so a later one replaces it.
        const int confronto = fnConfrontaRecordSezione(voce, letto, 0);
        if (confronto == 2) break;
        if (confronto == 1) {
            std::memcpy(voce->RecordArchivio, letto, static_cast<std::size_t>(lunghezza));
            trovato = true;
        }
    }
    if (!trovato) {
        // A negative number is a failure, and 0 means that there is no record to create and
        // nothing to write.
        const int numero = fnNuovoRecordSezione(voce);
        if (numero < 0) return -1;
        if (numero == 0) return 0;
    }
    // With no room the pass reports the item and counts as not written, so no reconciliation
    // follows it.
    if (sbSommaVoceInRecord(voce) == 0) {
        avvisoVoceNonRiportata(voce);
        return 0;
    }
    return fnScriviRecord(archivio.handle(), voce->RecordArchivio, voce->PathArchivio) == 0 ? 1
                                                                                            : -1;
}

}  // namespace

int fnPostaVoceDM10(VoceDM10* voce) {
    // Tested before anything else, so that a suspended posting leaves the item unchanged.
    if (PostingSospeso) return 0;
    sbConvertiCodiceDM10(voce->Codice);

    const bool senzaTabella = fnCodiceSenzaTabella(voce) != 0;
    if (!senzaTabella) {
        // A blank code, one missing from the table, one with section 0 and one excluded for the
        // qualification all end here with 0, and no archive is opened.
        if (bianco(voce->Codice, 4)) return 0;
        if (fnLeggiTabellaCodiceDM10(voce, voce->RecordCodice) == 0) return 0;
        if (pds::intero(voce->RecordCodice, pds::codm10::CDM_SEZIONE) == 0) return 0;
        if (fnCodiceEsclusoTabellaTabe(voce->RecordQualifica, voce->Anno, voce->Codice)) return 0;
    } else if (voce->Codice[0] == '9') {
        // The code itself is the section: "9012" gives 9000 + 0 + 10 + 2 = 9012. The three
        // characters after the 9 must be digits.
        const int numero = (voce->Codice[0] - '0') * 1000 + (voce->Codice[1] - '0') * 100 +
                           (voce->Codice[2] - '0') * 10 + (voce->Codice[3] - '0');
        pds::setIntero(voce->RecordCodice, pds::codm10::CDM_SEZIONE, numero);
    }

    // An M7XX-class item keeps its count in the record's code for the passes.
    char codiceM7XX[4];
    const bool m7xx = fnIsCodiceM7XX(voce->Codice) != 0;
    if (m7xx) {
        std::memcpy(codiceM7XX, voce->Codice, 4);
        char sostituto[16];
        // The remainder keeps the count to three digits: 7 becomes "$007" and 1234 becomes "$234".
        std::snprintf(sostituto, sizeof sostituto, "$%03d", voce->Conteggio % 1000);
        std::memcpy(voce->Codice, sostituto, 4);
    }

    sbSezioneCodiciPrimoTrimestre2010(voce);
    if (voce->Sezione == 0)
        voce->Sezione = pds::intero(voce->RecordCodice, pds::codm10::CDM_SEZIONE);
    // Sections 201 to 8999 take two passes: 200 and 9012 are posted once, 201 twice.
    const int passi = voce->Sezione >= 201 && voce->Sezione <= 8999 ? 2 : 1;

    int esito = 0;
    for (int passo = 1; passo <= passi; ++passo) {
        voce->Passo = passo;
        const int rc = postaPasso(voce);
        // A suspended company's items of sections 6 and 13 carry their side posting.
        if (rc > 0 && (voce->Sezione == 6 || voce->Sezione == 13) && sbPostaVoceCovid(voce) < 0)
            esito = -1;
        // The real code returns before the reconciliation, which chooses its path by it, and so is
        // also what the caller finds at the end.
        if (m7xx) std::memcpy(voce->Codice, codiceM7XX, 4);
        // A failure sticks but does not stop the loop: if pass 1 fails and pass 2 writes, the
        // result is -1. If one pass writes and the other has nothing to write, it is 1.
        if (rc < 0) {
            esito = -1;
        } else if (rc > 0) {
            if (esito == 0) esito = 1;
            // Limited to the first pass, so that an item posted twice is reconciled once.
            if (passo == 1 && voce->AggiornaQuadratura &&
                aggiornaQuadratura(voce, senzaTabella) < 0)
                esito = -1;
        }
        // The second pass needs the substitute again; it is rebuilt from the count as it stands
        // after the first pass.
        if (m7xx && passo < passi) {
            char sostituto[16];
            std::snprintf(sostituto, sizeof sostituto, "$%03d", voce->Conteggio % 1000);
            std::memcpy(voce->Codice, sostituto, 4);
        }
    }
    return esito;
}

}  // namespace kal::filing
