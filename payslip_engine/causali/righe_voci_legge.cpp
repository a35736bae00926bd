#include "payslip_engine/causali/righe_voci_legge.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;
namespace bu = pds::buste;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;

std::string_view vista(const char* testo) {
    return {testo, strnlen(testo, rcb::RCB_PERSONALIZZAZIONE.lunghezza)};
}

// The row of the personalisation (and sign, when given), else the first free row; -1.
int rigaPersonalizzazione(const CalcoloBustaContext* ctx, std::string_view testo, char segno) {
    for (int n = 0; n < RIGHE; ++n) {
        const char* r = riga(ctx, n);
        if (!pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, testo)) continue;
        if (segno != 0 && pds::lettera(r, rcb::RCB_SEGNO) != segno) continue;
        return n;
    }
    for (int n = 0; n < RIGHE; ++n)
        if (codiceRiga(ctx, n) <= 0) return n;
    return -1;
}

void riempiRiga(CalcoloBustaContext* ctx, int n, const char* definizione) {
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
}

Dec arrotondato(const char* importo) {
    char a[7];
    std::memcpy(a, importo, 7);
    labor::svc4::fnArrotondLire_EuroW32(a, 0, valoriModulo().flagValuta);
    return Dec::carica(a, 7);
}

// The setters by personalisation: the row, the definition (with the sign when given), the
// payslip-kind test, the fill; `colonne` then sets the row's columns.
template <class Colonne>
int impostaPerPersonalizzazione(CalcoloBustaContext* ctx, const char* personalizzazione,
                                char segnoRiga, char segnoDefinizione, Colonne colonne) {
    const std::string testo(vista(personalizzazione));
    const int n = rigaPersonalizzazione(ctx, testo, segnoRiga);
    if (n < 0) return 0;
    fnEliminaRigaCausale(ctx, n);
    char definizione[DIMENSIONE_RECORD] = {};
    const int letta =
        segnoDefinizione != 0
            ? fnLeggiCausalePersonalizzazioneTipo(testo.c_str(), segnoDefinizione, definizione)
            : fnLeggiCausalePersonalizzazione(testo.c_str(), definizione);
    if (letta != 1) return 0;
    const int esclusa = fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE));
    if (esclusa != 0) return esclusa;
    riempiRiga(ctx, n, definizione);
    colonne(riga(ctx, n), definizione);
    sbCompattaRigheCausali(ctx);
    return 0;
}

int impostaImporto(CalcoloBustaContext* ctx, const char* importo, const char* personalizzazione,
                   char bloccata) {
    const Dec valore = arrotondato(importo);
    return impostaPerPersonalizzazione(ctx, personalizzazione, 0, 0, [&](char* r, const char*) {
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
        pds::setDec(r, rcb::RCB_IMPORTO, valore);
        pds::setLettera(r, rcb::RCB_BLOCCATA, bloccata);
    });
}

}  // namespace

int fnImpostaRigaPersonalizzazioneSegnoImporto(CalcoloBustaContext* ctx, const char* importo,
                                               const char* personalizzazione, char segno) {
    const Dec valore = arrotondato(importo);
    return impostaPerPersonalizzazione(
        ctx, personalizzazione, segno, segno, [&](char* r, const char*) {
            pds::setLettera(r, rcb::RCB_SEGNO, segno);
            pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
            pds::setDec(r, rcb::RCB_IMPORTO, segno == '-' ? -valore : valore);
            pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
        });
}

int fnImpostaRigaPersonalizzazioneBloccata(CalcoloBustaContext* ctx, const char* importo,
                                           const char* personalizzazione) {
    return impostaImporto(ctx, importo, personalizzazione, 1);
}

int fnImpostaRigaPersonalizzazioneLibera(CalcoloBustaContext* ctx, const char* importo,
                                         const char* personalizzazione) {
    return impostaImporto(ctx, importo, personalizzazione, 0);
}

int fnImpostaRigaPersonalizzazioneQuantita(CalcoloBustaContext* ctx, const char* quantita,
                                           const char* personalizzazione) {
    const Dec valore = Dec::carica(quantita, 7);
    return impostaPerPersonalizzazione(
        ctx, personalizzazione, 0, '+', [&](char* r, const char* definizione) {
            pds::setDec(r, rcb::RCB_ORE, valore);
            pds::setDec(r, rcb::RCB_PERCENTUALE,
                        pds::dec(definizione, ca::CA_PERCENTUALE_PROPOSTA));
        });
}

int fnImpostaRigaCodiceCausale(CalcoloBustaContext* ctx, int codice, const char* quantita,
                               const char* unitario, const char* importo) {
    int n = -1;
    for (int i = 0; i < RIGHE && n < 0; ++i)
        if (codiceRiga(ctx, i) == codice) n = i;
    for (int i = 0; i < RIGHE && n < 0; ++i)
        if (codiceRiga(ctx, i) <= 0) n = i;
    if (n < 0) return 0;
    fnEliminaRigaCausale(ctx, n);
    char definizione[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) != 1)
        return 0;
    const int esclusa = fnCausaleEsclusaTipoBusta(ctx, codice);
    if (esclusa != 0) return esclusa;
    riempiRiga(ctx, n, definizione);
    char* r = riga(ctx, n);
    if (quantita != nullptr) std::memcpy(pds::posto(r, rcb::RCB_ORE), quantita, 7);
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), unitario, 7);
    const Dec valore = Dec::carica(importo, 7);
    pds::setDec(r, rcb::RCB_IMPORTO, pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -valore : valore);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    sbCompattaRigheCausali(ctx);
    return 0;
}

void sbEliminaRighePersonalizzazioneLibere(CalcoloBustaContext* ctx, const char* testo) {
    const std::string_view cercato = vista(testo);
    int n = 0;
    while (n < RIGHE) {
        char* r = riga(ctx, n);
        if (!pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, cercato)) {
            ++n;
            continue;
        }
        if (pds::lettera(r, rcb::RCB_BLOCCATA) == 1) break;
        // The rows below move up by one; the last row is cleared.
        for (int k = n; k + 1 < RIGHE; ++k)
            std::memcpy(riga(ctx, k), riga(ctx, k + 1), riga_causale::DIMENSIONE);
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], RIGHE - 1);
    }
}

int fnEsisteRigaPersonalizzazione(const CalcoloBustaContext* ctx, const char* testo) {
    const std::string_view cercato = vista(testo);
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (pds::inizia(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE, cercato)) return 1;
    return 0;
}

int fnIndiceRigaDaDefinizione(const CalcoloBustaContext* ctx, const char* testo) {
    const std::string_view cercato = vista(testo);
    char definizione[DIMENSIONE_RECORD];
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        if (labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, ' ', ARCHIVIO_CAUSA,
                                                definizione, 0) != 1)
            continue;
        if (pds::inizia(definizione, ca::CA_CLASSE, cercato)) return n;
    }
    return -1;
}

int fnCausaleDetassazione(const char* busta, const char* definizione, char tipo) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool daLuglio2008 = anno > 2008 || (anno == 2008 && mese >= 7);
    const std::string_view p = pds::testo(definizione, ca::CA_CLASSE);
    if (pds::lettera(definizione, ca::CA_BYTE_127) == 'D' && anno == 2008 && mese >= 7) return 1;
    if ((p == "DETASS" || p == "MAGDET") && tipo == 'C' && daLuglio2008) return 1;
    return p == "PRESOS" && daLuglio2008 ? 1 : 0;
}

int fnChiamaHostAzione38(CalcoloBustaContext* ctx, char* /*busta*/, char* argomento) {
    ArgomentiHost a;
    a.buffer1 = argomento;
    return fnChiamaHost(ctx, 38, a);
}

int fnChiamaHostAzione39(CalcoloBustaContext* ctx, char* /*busta*/, char* argomento) {
    ArgomentiHost a;
    a.buffer1 = argomento;
    return fnChiamaHost(ctx, 39, a);
}

int fnChiamaHostAzione40(CalcoloBustaContext* ctx, char* /*busta*/, char* argomento) {
    ArgomentiHost a;
    a.buffer1 = argomento;
    return fnChiamaHost(ctx, 40, a);
}

int fnEsistonoBusteMese(CalcoloBustaContext* ctx) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[120];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return 1;
    }
    char* modello = ctx->recordBusta;
    pds::setLettera(modello, bu::BU_GENERE, 'B');
    pds::setIntero(modello, bu::BU_DIPENDENTE, 0);
    pds::setIntero(modello, bu::BU_NUMERO, 0);
    const int anno = pds::intero(modello, bu::BU_ANNO);
    const int mese = pds::intero(modello, bu::BU_MESE);
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), bu::BU_TIPO, 'B');
    pds::setIntero(record.data(), bu::BU_ANNO, anno);
    pds::setIntero(record.data(), bu::BU_DIPENDENTE, 0);
    pds::setIntero(record.data(), bu::BU_MESE, mese);
    pds::setLettera(record.data(), bu::BU_GENERE, 'B');
    pds::setIntero(record.data(), bu::BU_NUMERO, 0);
    for (int rc = buste.leggiDaChiave(record); rc == 0; rc = buste.leggiSuccessivo(record)) {
        const char* r = record.data();
        if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r, bu::BU_ANNO) != anno) break;
        if (pds::intero(r, bu::BU_MESE) == mese && pds::lettera(r, bu::BU_GENERE) == 'B') return 1;
    }
    return 0;
}

}  // namespace kal::payslip
