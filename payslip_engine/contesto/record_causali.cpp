#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/contesto/archivio_causali.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "platform/base/date.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace cb = pds::cbuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dt = pds::ditte;

constexpr const char* ARCHIVIO_CBUSTE = "cbuste";
constexpr int SLOT = cb::CB_PRIMO_NUMERO.ripetizioni;

// The slot of a recovery item: RECASS 0, RECAS2 to RECAS9 by their digit, RECASA 9; -1 others.
int slotRecupero(std::string_view p) {
    if (p == "RECASS") return 0;
    if (p == "RECASA") return 9;
    if (p.substr(0, 5) == "RECAS" && p.size() == 6 && p[5] >= '2' && p[5] <= '9') return p[5] - '1';
    return -1;
}

void chiaveRecord(const char* busta, char* record) {
    pds::setLettera(record, cb::CB_TIPO, 'C');
    pds::setIntero(record, cb::CB_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(record, cb::CB_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(record, cb::CB_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setLettera(record, cb::CB_GENERE, pds::lettera(busta, bu::BU_GENERE));
    pds::setIntero(record, cb::CB_NUMERO, pds::intero(busta, bu::BU_NUMERO));
}

void errore(const char* formato, int codice) {
    char testo[160];
    std::snprintf(testo, sizeof testo, formato, codice);
    sbErroreBusta(99, testo);
}

}  // namespace

int sbCompilaRecordCausaliBusta(const CalcoloBustaContext* ctx, char* record) {
    // Which slots of the second and third columns hold numbers, so that a marker never overwrites
    // them: the stored layout gives markers the same bytes (1310 + row).
    bool secondoOccupato[SLOT] = {};
    bool terzoOccupato[SLOT] = {};
    bool conSlot[riga_causale::NUMERO_RIGHE] = {};
    int slotPresi = 0;
    for (int i = 0; i < riga_causale::NUMERO_RIGHE; ++i) {
        const int codice = codiceRiga(ctx, i);
        if (codice == 0) continue;
        const char* r = riga(ctx, i);
        pds::setIntero(record, cb::CB_CODICE, codice, i);
        pds::setDec(record, cb::CB_QUANTITA, pds::dec(r, rcb::RCB_ORE), i);
        pds::setDec(record, cb::CB_PERCENTUALE, pds::dec(r, rcb::RCB_PERCENTUALE), i);
        pds::setDec(record, cb::CB_TARIFFA, pds::dec(r, rcb::RCB_IMPORTO_UNITARIO), i);
        pds::setDec(record, cb::CB_IMPORTO, pds::dec(r, rcb::RCB_IMPORTO), i);
        pds::setLettera(record, cb::CB_SEGNO, pds::lettera(r, rcb::RCB_TIPO), i);
        pds::setLettera(record, cb::CB_MARCA, pds::lettera(r, rcb::RCB_BLOCCATA), i);
        pds::setData(record, cb::CB_DATA_INIZIO, pds::data(r, rcb::RCB_DATA_INIZIO), i);
        pds::setData(record, cb::CB_DATA_FINE, pds::data(r, rcb::RCB_DATA_FINE), i);
        const char flag = pds::lettera(r, rcb::RCB_FLAG_PERIODO);
        pds::setLettera(record, cb::CB_PERIODO_CONGEDO, flag == 'S' || flag == 'N' ? flag : 'N', i);

        if (leggiParola(r, rcb::RCB_TERNA, 0) != 0 && slotPresi < SLOT) {
            pds::setIntero(record, cb::CB_PRIMO_NUMERO, leggiParola(r, rcb::RCB_TERNA, 0),
                           slotPresi);
            pds::setIntero(record, cb::CB_CODICE_CASSA_EDILE, leggiParola(r, rcb::RCB_TERNA, 1),
                           slotPresi);
            pds::setIntero(record, cb::CB_CODICE_CASSA_EDILE_2, leggiParola(r, rcb::RCB_TERNA, 2),
                           slotPresi);
            secondoOccupato[slotPresi] = terzoOccupato[slotPresi] = true;
            conSlot[i] = true;
            ++slotPresi;
            continue;
        }
        const int s = slotRecupero(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE));
        if (s >= 0) {
            pds::setIntero(record, cb::CB_CODICE_CASSA_EDILE, leggiParola(r, rcb::RCB_TERNA, 1), s);
            pds::setIntero(record, cb::CB_CODICE_CASSA_EDILE_2, leggiParola(r, rcb::RCB_TERNA, 2),
                           s);
            secondoOccupato[s] = terzoOccupato[s] = true;
        }
    }
    // The markers last, once every linked number has its slot: a marker whose byte belongs to a
    // slot in use is not written (and reported), so that no number is ever overwritten.
    for (int i = 0; i < riga_causale::NUMERO_RIGHE; ++i) {
        const char* r = riga(ctx, i);
        if (codiceRiga(ctx, i) == 0 || conSlot[i]) continue;
        if (slotRecupero(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE)) >= 0) continue;
        const char marcatore = pds::lettera(r, rcb::RCB_FORZATURA);
        if (marcatore != 'X' && marcatore != 'Y') continue;
        // Byte 1310 + i lies in slot i / 2 of the second column, or of the third from row 20.
        const bool occupato =
            i < 2 * SLOT ? secondoOccupato[i / 2] : terzoOccupato[(i - 2 * SLOT) / 2];
        if (occupato) {
            base::segnalaDiagnostica("sbCompilaRecordCausaliBusta: marcatore della riga " +
                                     std::to_string(i) +
                                     " non registrato, il posto e' di un numero collegato");
            continue;
        }
        pds::setLettera(record, cb::CB_MARCATORE, marcatore, i);
    }
    return riga_causale::NUMERO_RIGHE;
}

int fnScriviRecordCausaliBusta(CalcoloBustaContext* ctx, int riscrittura, bool memorizzato) {
    std::vector<char> record(2100, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus02", record.data(), 2100, 1) != 0) {
        std::fill(record.begin(), record.end(), 0);
        pds::recordVuoto(cb::tracciato, record.data());
    }
    isam::ArchivioAperto cbuste(ARCHIVIO_CBUSTE, 'u', 'm');
    if (!cbuste) {
        errore("Errore <%d> in apertura archivio: cbuste", cbuste.errore());
        return -1;
    }
    chiaveRecord(ctx->recordBusta, record.data());
    sbCompilaRecordCausaliBusta(ctx, record.data());
    std::memcpy(pds::posto(record.data(), cb::CB_OPZIONE_CODICE), ctx->uscita1356, 2);
    std::memcpy(pds::posto(record.data(), cb::CB_CHIAVE_QUALIFICA), ctx->uscita1707, 2);
    std::memcpy(pds::posto(record.data(), cb::CB_OPZIONE_NUMERO), ctx->uscita1705, 2);
    std::memcpy(pds::posto(record.data(), cb::CB_RIGHE_NOTE), ctx->righeNote,
                sizeof ctx->righeNote);
    if (ctx->modoCalcolo == 1) {
        char oggi[4];
        base::oggi(oggi);
        pds::setIntero(record.data(), cb::CB_ANNO_RIELABORAZIONE, base::getanno(oggi));
        pds::setIntero(record.data(), cb::CB_MESE_RIELABORAZIONE, base::getmmgg(oggi, 0));
        const int giorno = base::getmmgg(oggi, 1);
        pds::setIntero(
            record.data(), cb::CB_GIORNO_RIELABORAZIONE,
            pds::lettera(ctx->recordBusta, bu::BU_AGGIORNA_SCHEDA) == 'S' ? giorno + 40 : giorno);
    }
    const std::span<char> immagine(record.data(), cb::tracciato.lunghezza);
    int rc;
    if (riscrittura != 0) {
        std::vector<char> letto(record.begin(), record.begin() + cb::tracciato.lunghezza);
        const int lettura = cbuste.leggiEsatto(letto);
        if (lettura != 0) {
            if (lettura == isam::ENOREC)
                sbErroreBusta(99, " Attenzione !! Record Causali non trovata");
            else
                errore(" Errore %d in lettura archivio : buste", lettura);
        }
        rc = cbuste.riscrivi(immagine);
    } else {
        // A stored record is rewritten where it stands, without the add that would fail on its
        // key; the answer is the one of the add retried as a rewrite.
        rc = 1;
        if (memorizzato) rc = cbuste.riscriviSeRegistrato(immagine, true);
        if (rc == 1) {
            rc = cbuste.aggiungi(immagine);
            if (rc == isam::EDUPL) rc = cbuste.riscrivi(immagine);
        }
    }
    if (rc != 0) {
        // The failure goes through the engine's messages, so that web mode logs it, and the
        // caller is told: the payslip's items are not stored.
        errore("Errore <%d> in scrittura archivio: cbuste (Record Causali)", rc);
        return -1;
    }

    char temporaneo[LUNGHEZZA_PERCORSO];
    char azienda[LUNGHEZZA_PERCORSO];
    const int codiceDitta = pds::intero(ctx->recordDitta, dt::DT_DITTA);
    int esito = fnPathArchivioBusCausa(0, temporaneo);
    if (esito < 1) return esito;
    esito = fnPathArchivioBusCausa(codiceDitta, azienda);
    if (esito < 1) return esito;
    fnCancellaRecordBusCausa(azienda, ctx->recordBusta);
    return fnCopiaRecordBusCausa(temporaneo, azienda, ctx->recordBusta);
}

int fnLeggiRecordCausaliBusta(CalcoloBustaContext* ctx, char* totale, const char* testo) {
    isam::ArchivioAperto cbuste(ARCHIVIO_CBUSTE, 'r', 'm');
    if (!cbuste) {
        errore("Errore <%d> in apertura archivio: cbuste", cbuste.errore());
        return 0;
    }
    std::vector<char> record(static_cast<std::size_t>(cbuste.lunghezzaRecord()), 0);
    std::memcpy(record.data(), ctx->recordLavoro, 10);
    pds::setLettera(record.data(), cb::CB_TIPO, 'C');
    const int rc = cbuste.leggiEsatto(record);
    if (rc != 0) {
        errore("Errore <%d> in lettura Record Causali Busta Paga", rc);
        return 0;
    }
    if (testo == nullptr) {
        std::memcpy(ctx->uscita1356, pds::posto(record.data(), cb::CB_OPZIONE_CODICE), 2);
        std::memcpy(ctx->uscita1705, pds::posto(record.data(), cb::CB_OPZIONE_NUMERO), 2);
        std::memcpy(ctx->uscita1707, pds::posto(record.data(), cb::CB_CHIAVE_QUALIFICA), 2);
        return 1;
    }
    const std::string_view cercato(testo, strnlen(testo, 6));
    char definizione[DIMENSIONE_RECORD];
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(record.data(), cb::CB_CODICE, i);
        if (codice <= 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) !=
            1)
            continue;
        if (!pds::inizia(definizione, ca::CA_CLASSE, cercato)) continue;
        const core::Dec somma =
            core::Dec::carica(totale, 7) - pds::dec(record.data(), cb::CB_IMPORTO, i);
        somma.salva(totale, 7);
        break;
    }
    return 1;
}

int fnIsBustaAggiuntivaEsclusa(const char* anagrafica, const char* busta) {
    return pds::lettera(anagrafica, pds::dip::DIP_CLASSE_LAVORATORE) == '2' &&
                   pds::lettera(busta, bu::BU_GENERE) == 'A' &&
                   pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N'
               ? 1
               : 0;
}

int fnCausaleAmmessaBustaAggiuntiva(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    const std::string_view p = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE);
    if (pds::lettera(r, rcb::RCB_SEGNO) != '+') return p.substr(0, 5) == "RECOM" ? 1 : 0;
    static constexpr std::string_view AMMESSE[] = {"IRPVER", "IRPVEC", "ADDREG", "ADCREG", "ADDCOM",
                                                   "ADCCOM", "AACOMD", "AACOMC", "TASACC", "TASACO",
                                                   "IMPVER", "IMPVEC", "CEDVER", "CEDVEC"};
    for (std::string_view a : AMMESSE)
        if (p == a) return 1;
    if (p == "RETSOS" &&
        fnIsBustaAggiuntivaEsclusa(ctx->anagraficaDipendente, ctx->recordBusta) != 0)
        return 1;
    struct Mensilita {
        std::string_view nome;
        const pds::Campo& inBusta;
        const pds::Campo& mese;
        char varieta;
    };
    static const Mensilita MENSILITA[] = {
        {"TREDI", dt::DT_TREDICESIMA_IN_BUSTA, dt::DT_FINE_MATURAZIONE_13, 'T'},
        {"QUATT", dt::DT_QUATTORDICESIMA_IN_BUSTA, dt::DT_FINE_MATURAZIONE_14, 'Q'},
        {"QUIND", dt::DT_QUINDICESIMA_IN_BUSTA, dt::DT_FINE_MATURAZIONE_15, 'D'},
        {"SEDIC", dt::DT_SEDICESIMA_IN_BUSTA, dt::DT_FINE_MATURAZIONE_16, 'S'},
    };
    const char* busta = ctx->recordBusta;
    for (const Mensilita& m : MENSILITA) {
        if (p.substr(0, 5) != m.nome) continue;
        const bool inBusta =
            pds::lettera(ctx->recordDitta, m.inBusta) == 'B' &&
            pds::intero(busta, bu::BU_MESE) == pds::intero(ctx->recordDitta, m.mese) &&
            pds::lettera(busta, bu::BU_GENERE) == 'B';
        return inBusta || pds::lettera(busta, bu::BU_SOTTOGENERE) == m.varieta ? 1 : 0;
    }
    const int codice = codiceRiga(ctx, n);
    return codice == 10465 || codice == 10466 || codice == 10467 ? 1 : 0;
}

}  // namespace kal::payslip
