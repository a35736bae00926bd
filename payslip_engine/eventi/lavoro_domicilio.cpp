#include "payslip_engine/eventi/lavoro_domicilio.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/lavoro_domicilio.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/domi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/conversione_euro.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dm = pds::domi;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int PRIMO_ANNO_EURO = 2002;

constexpr int LUNGHEZZA_DOMI = dm::tracciato.lunghezza;

// The slots of a LADOM row: the two delivery amounts, the accumulated quantity and the link to
// the delivery (number, year, month).
constexpr int IMPORTO_CONSEGNA = 1;

constexpr int QUANTITA_ACCUMULATA = 2;

constexpr int IMPORTO_CONSEGNA_2 = 3;

constexpr int NUMERO_CONSEGNA = 0;

constexpr int ANNO_CONSEGNA = 1;

constexpr int MESE_CONSEGNA = 2;

bool personalizzazione(const char* r, std::string_view cercata) {
    return pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, cercata);
}

// The unit price of a line in the currency of the payslip: a line of a lira year priced into a
// payslip kept in euro is converted.
Dec prezzoLinea(const char* linea) {
    const Dec prezzo = pds::dec(linea, dm::DO_PREZZO_UNITARIO);
    if (valoriModulo().flagValuta == 1 && pds::intero(linea, dm::DO_ANNO) < PRIMO_ANNO_EURO) {
        // A unit price keeps every decimal of the record: it is multiplied by the quantity later.
        char campo[7];
        prezzo.salva(campo, 7);
        labor::svc4::ConvertiCampoinEURO(campo, Dec::DECIMALI);
        return Dec::carica(campo, 7);
    }
    return prezzo;
}

// The payslip that paid the line is the one in work: same year and month.
bool pagataDallaBusta(const CalcoloBustaContext* ctx, const char* linea) {
    return pds::intero(linea, dm::DO_ANNO_BUSTA) == pds::intero(ctx->recordBusta, bu::BU_ANNO) &&
           pds::intero(linea, dm::DO_MESE_BUSTA) == pds::intero(ctx->recordBusta, bu::BU_MESE);
}

bool lineaDaContare(const CalcoloBustaContext* ctx, const char* linea) {
    if (pds::dec(linea, dm::DO_VALORE_RIGA).zero()) return false;
    if (pds::lettera(linea, dm::DO_PAGATA) != 'S') return true;
    const bool ricalcolo = std::memcmp(ctx->tipoOperazione, "DIP1", 4) == 0 ||
                           std::memcmp(ctx->tipoOperazione, "IMM", 3) == 0 ||
                           std::memcmp(ctx->codiceProgramma, "pagcalbu", 8) == 0;
    return ricalcolo && pagataDallaBusta(ctx, linea);
}

// The delivery of the key: 'A', year, employee, 0 and number.
void chiaveConsegna(char* record, int anno, int dipendente, int numero) {
    std::memset(record, 0, LUNGHEZZA_DOMI);
    pds::setLettera(record, dm::DO_TIPO, 'A');
    pds::setIntero(record, dm::DO_ANNO, anno);
    pds::setIntero(record, dm::DO_DIPENDENTE, dipendente);
    pds::setIntero(record, dm::DO_7, 0);
    pds::setIntero(record, dm::DO_11, numero);
}

// Every delivery of the row's year, month and employee whose pay item is the row's.
void elaboraConsegneCumulate(CalcoloBustaContext* ctx, isam::ArchivioAperto& domi, const char* r,
                             int* indice, int modo) {
    const int anno = leggiParola(r, rcb::RCB_TERNA, ANNO_CONSEGNA);
    const int mese = leggiParola(r, rcb::RCB_TERNA, MESE_CONSEGNA);
    const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
    std::vector<char> consegna(LUNGHEZZA_DOMI, 0);
    chiaveConsegna(consegna.data(), anno, dipendente, 0);
    if (domi.selezionaChiave(0) != 0) return;
    for (int rc = domi.leggiDaChiave(consegna); rc == 0; rc = domi.leggiSuccessivo(consegna)) {
        if (pds::lettera(consegna.data(), dm::DO_TIPO) != 'A' ||
            pds::intero(consegna.data(), dm::DO_ANNO) != anno ||
            pds::intero(consegna.data(), dm::DO_DIPENDENTE) != dipendente)
            break;
        if (pds::intero(consegna.data(), dm::DO_MESE) != mese ||
            pds::intero(consegna.data(), dm::DO_CAUSALE) != codiceRiga(ctx, *indice))
            continue;
        int n = *indice;
        fnElaboraLavoriDomicilio(ctx, consegna.data(), &n, modo);
    }
}

// The delivery that row `n` carries, marked (mode 1) or freed (mode 3).
void elaboraConsegnaRiga(CalcoloBustaContext* ctx, isam::ArchivioAperto& domi, int n, int modo) {
    const char* r = riga(ctx, n);
    const int numero = leggiParola(r, rcb::RCB_TERNA, NUMERO_CONSEGNA);
    if (numero == 0) return;
    int indice = n;
    if (numero == CONSEGNE_CUMULATE) {
        elaboraConsegneCumulate(ctx, domi, r, &indice, modo);
        return;
    }
    std::vector<char> consegna(LUNGHEZZA_DOMI, 0);
    chiaveConsegna(consegna.data(), leggiParola(r, rcb::RCB_TERNA, ANNO_CONSEGNA),
                   pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE), numero);
    if (domi.selezionaChiave(0) != 0 || domi.leggiEsatto(consegna) != 0) return;
    fnElaboraLavoriDomicilio(ctx, consegna.data(), &indice, modo);
}

}  // namespace

int fnAggiornaArchivioDomi(CalcoloBustaContext* ctx, int primaRigaLibera, int modo) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const bool lettura = modo == DOMI_CARICA || modo == DOMI_LIBERA_MESE;
    isam::ArchivioAperto domi(ARCHIVIO_DOMI, lettura ? 'r' : 'u', 'm');
    if (!domi) {
        char testo[120];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio : domi",
                      domi.errore());
        sbErroreBusta(99, testo);
        return 0;
    }
    if (domi.lunghezzaRecord() != LUNGHEZZA_DOMI) {
        sbErroreLetturaArchivio(ARCHIVIO_DOMI, isam::ELUNGHEZZA);
        return 0;
    }
    if (lettura) {
        std::vector<char> consegna(LUNGHEZZA_DOMI, 0);
        pds::setLettera(consegna.data(), dm::DO_TIPO, 'A');
        pds::setIntero(consegna.data(), dm::DO_ANNO, anno - 2);
        if (domi.selezionaChiave(1) != 0) return 0;
        int indice = primaRigaLibera;
        for (int rc = domi.leggiDaChiave(consegna); rc == 0; rc = domi.leggiSuccessivo(consegna)) {
            if (pds::lettera(consegna.data(), dm::DO_TIPO) != 'A') break;
            const int annoConsegna = pds::intero(consegna.data(), dm::DO_ANNO);
            const int meseConsegna = pds::intero(consegna.data(), dm::DO_MESE);
            if (annoConsegna > anno) break;
            if (pds::intero(consegna.data(), dm::DO_DIPENDENTE) != dipendente) continue;
            if (annoConsegna == anno && meseConsegna > mese) continue;
            if (fnElaboraLavoriDomicilio(ctx, consegna.data(), &indice, modo) == 0 &&
                modo == DOMI_CARICA && indice >= riga_causale::NUMERO_RIGHE)
                break;
        }
        return 0;
    }
    if (modo == DOMI_LIBERA_RIGA) {
        if (primaRigaLibera >= 0 && primaRigaLibera < riga_causale::NUMERO_RIGHE)
            elaboraConsegnaRiga(ctx, domi, primaRigaLibera, modo);
        return 0;
    }
    if (modo == DOMI_SEGNA_PAGATE) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n)
            if (personalizzazione(riga(ctx, n), "LADOM")) elaboraConsegnaRiga(ctx, domi, n, modo);
    }
    return 0;
}

int fnElaboraLavoriDomicilio(CalcoloBustaContext* ctx, const char* consegna, int* riga_, int modo) {
    isam::ArchivioAperto domi(ARCHIVIO_DOMI, 'u', 'm');
    if (!domi) {
        char testo[120];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio : domi",
                      domi.errore());
        sbErroreBusta(99, testo);
        return 1;
    }
    if (domi.lunghezzaRecord() != LUNGHEZZA_DOMI) {
        sbErroreLetturaArchivio(ARCHIVIO_DOMI, isam::ELUNGHEZZA);
        return 1;
    }
    // In mode 0 a delivery is priced into the row at the index: never past the last row.
    if (modo == DOMI_CARICA && (*riga_ < 0 || *riga_ >= riga_causale::NUMERO_RIGHE)) {
        sbErroreBusta(99,
                      "Lavoratori a Domicilio: righe della busta esaurite, consegne non caricate.");
        return 0;
    }
    const int anno = pds::intero(consegna, dm::DO_ANNO);
    const int dipendente = pds::intero(consegna, dm::DO_DIPENDENTE);
    const int mese = pds::intero(consegna, dm::DO_MESE);
    const int numero = pds::intero(consegna, dm::DO_11);
    std::vector<char> linea(LUNGHEZZA_DOMI, 0);
    pds::setLettera(linea.data(), dm::DO_TIPO, 'B');
    pds::setIntero(linea.data(), dm::DO_ANNO, anno);
    pds::setIntero(linea.data(), dm::DO_DIPENDENTE, dipendente);
    pds::setIntero(linea.data(), dm::DO_MESE, mese);
    pds::setIntero(linea.data(), dm::DO_11, numero);
    if (domi.selezionaChiave(1) != 0) return 1;

    Dec totale;
    Dec quantita;
    const char* busta = ctx->recordBusta;
    for (int rc = domi.leggiDaChiave(linea); rc == 0; rc = domi.leggiSuccessivo(linea)) {
        if (pds::lettera(linea.data(), dm::DO_TIPO) != 'B' ||
            pds::intero(linea.data(), dm::DO_ANNO) != anno ||
            pds::intero(linea.data(), dm::DO_DIPENDENTE) != dipendente ||
            pds::intero(linea.data(), dm::DO_MESE) != mese ||
            pds::intero(linea.data(), dm::DO_11) != numero)
            break;
        if (pds::intero(linea.data(), dm::DO_7) != 1) continue;
        if (modo == DOMI_CARICA) {
            if (!lineaDaContare(ctx, linea.data())) continue;
            const Dec q = pds::dec(linea.data(), dm::DO_QUANTITA);
            quantita += q;
            totale += prezzoLinea(linea.data()) * q;
            continue;
        }
        if (modo == DOMI_SEGNA_PAGATE) {
            pds::setLettera(linea.data(), dm::DO_PAGATA, 'S');
            if (pds::intero(linea.data(), dm::DO_ANNO_BUSTA) == 0) {
                pds::setIntero(linea.data(), dm::DO_ANNO_BUSTA, pds::intero(busta, bu::BU_ANNO));
                pds::setIntero(linea.data(), dm::DO_MESE_BUSTA, pds::intero(busta, bu::BU_MESE));
            }
        } else {
            if (!pagataDallaBusta(ctx, linea.data())) continue;
            pds::setLettera(linea.data(), dm::DO_PAGATA, 'N');
            pds::setIntero(linea.data(), dm::DO_ANNO_BUSTA, 0);
            pds::setIntero(linea.data(), dm::DO_MESE_BUSTA, 0);
        }
        if (domi.riscrivi(linea) != 0) {
            char testo[160];
            std::snprintf(testo, sizeof testo,
                          "Lavoratori a Domicilio: Errore <%d> in aggiornamento archivio: domi",
                          domi.errore());
            sbErroreBusta(99, testo);
            return 0;
        }
    }
    if (modo != DOMI_CARICA) return 1;

    char* r = riga(ctx, *riga_);
    const Dec accumulata = pds::dec(r, rcb::RCB_LAVORO, QUANTITA_ACCUMULATA) + quantita;
    pds::setDec(r, rcb::RCB_LAVORO, accumulata, QUANTITA_ACCUMULATA);
    if (accumulata.zero()) return 1;

    char definizione[DIMENSIONE_RECORD];
    const int codice = pds::intero(consegna, dm::DO_CAUSALE);
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 1) != 1 ||
        !pds::inizia(definizione, ca::CA_CLASSE, "LADOM") ||
        fnCausaleEsclusaTipoBusta(ctx, codice) != 0) {
        // The quantity of a delivery that cannot be paid must not pass to the next one, which
        // would be priced into the same free row.
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], *riga_);
        return 1;
    }
    char importo[7];
    totale.salva(importo, 7);
    if (fnCumulaRigaLadom(ctx, consegna, importo, *riga_) == 1) return 1;

    sbAzzeraRigaCausale(&ctx->righeCausali[0][0], *riga_);
    sbImpostaRigaDaDefinizione(ctx, *riga_, definizione, 'C');
    scriviParola(r, rcb::RCB_TERNA, numero, NUMERO_CONSEGNA);
    scriviParola(r, rcb::RCB_TERNA, anno, ANNO_CONSEGNA);
    scriviParola(r, rcb::RCB_TERNA, mese, MESE_CONSEGNA);
    const Dec importoConsegna = pds::dec(consegna, dm::DO_IMPORTO_CONSEGNA);
    pds::setDec(r, rcb::RCB_LAVORO, importoConsegna, IMPORTO_CONSEGNA);
    pds::setDec(r, rcb::RCB_LAVORO, accumulata, QUANTITA_ACCUMULATA);
    pds::setDec(r, rcb::RCB_LAVORO, importoConsegna - accumulata, IMPORTO_CONSEGNA_2);
    pds::setDec(r, rcb::RCB_IMPORTO, totale);
    pds::setDec(r, rcb::RCB_ORE, accumulata);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec::dividi(totale, accumulata));
    pds::setLettera(r, rcb::RCB_FORZATURA, pds::lettera(consegna, dm::DO_CODICE_LAVORO));
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    ++*riga_;
    return 1;
}

}  // namespace kal::payslip
