#include "payslip_engine/calendario/lavoro_domicilio.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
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
namespace dip = pds::dip;
namespace dm = pds::domi;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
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

Dec arrotondaValuta(Dec valore) {
    char campo[7];
    valore.salva(campo, 7);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, valoriModulo().flagValuta);
    return Dec::carica(campo, 7);
}

bool personalizzazione(const char* r, std::string_view cercata) {
    return pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, cercata);
}

// The used rows: rows up to the first free one, never past row 39.
int righeUsate(const CalcoloBustaContext* ctx) {
    int n = 0;
    while (n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) > 0)
        ++n;
    return n;
}

int trovaRiga(const CalcoloBustaContext* ctx, std::string_view cercata, int usate) {
    for (int n = 0; n < usate; ++n)
        if (personalizzazione(riga(ctx, n), cercata)) return n;
    return -1;
}

// The request kinds of a payslip rebuilt from the archive or immitted by the batch: they keep
// the rows the payslip already has.
bool richiestaDaArchivio(const CalcoloBustaContext* ctx) {
    return std::memcmp(ctx->tipoOperazione, "DIP ", 4) == 0 ||
           std::memcmp(ctx->tipoOperazione, "BIM", 3) == 0;
}

// Row n cleared and filled from the definition as a 'C' row.
void riempiRiga(CalcoloBustaContext* ctx, int n, const char* definizione) {
    fnEliminaRigaCausale(ctx, n);
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
}

void aggiungiImponibileDomicilio(CalcoloBustaContext* ctx, Dec importo) {
    pds::setDec(ctx->recordBusta, bu::BU_IMPONIBILE_DOMICILIO,
                pds::dec(ctx->recordBusta, bu::BU_IMPONIBILE_DOMICILIO) + importo);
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

// The condition under which hours of leave count as days divided by the daily hours.
bool assenzaInGiorni(const CalcoloBustaContext* ctx, char codiceQualifica) {
    const char* a = ctx->anagraficaDipendente;
    return pds::lettera(a, dip::DIP_CLASSE_ORARIO) == '1' || codiceQualifica == '2' ||
           pds::lettera(a, dip::DIP_FLAG_PART_TIME) == 'S';
}

bool assenzaInGiorniFerie(const CalcoloBustaContext* ctx, char codiceQualifica) {
    const char* a = ctx->anagraficaDipendente;
    return assenzaInGiorni(ctx, codiceQualifica) &&
           !(pds::lettera(a, dip::DIP_CLASSE_ORARIO) == '3' &&
             pds::lettera(a, dip::DIP_MODO_RIPROPORZIONE) == 'S');
}

}  // namespace

void sbSommaRigheLadom(const CalcoloBustaContext* ctx, char* totale, int importi) {
    Dec somma = Dec::carica(totale, 7);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        const char* r = riga(ctx, n);
        if (!personalizzazione(r, "LADOM")) continue;
        somma += pds::dec(r, importi == 1 ? rcb::RCB_IMPORTO : rcb::RCB_IMPORTO_UNITARIO);
    }
    somma.salva(totale, 7);
}

void sbCalcolaLavoroDomicilio(CalcoloBustaContext* ctx, char* altriDati) {
    const char* busta = ctx->recordBusta;
    Dec base = pds::dec(busta, bu::BU_PAGA_BASE) + pds::dec(busta, bu::BU_SUPERMINIMO) +
               pds::dec(busta, bu::BU_CONTINGENZA) + pds::dec(busta, bu::BU_SCATTI);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        const char* r = riga(ctx, n);
        if (pds::lettera(r, rcb::RCB_TIPO) == 'T' || personalizzazione(r, "LADOM") ||
            pds::lettera(r, rcb::RCB_BYTE_213) == 'D')
            base += pds::dec(r, rcb::RCB_IMPORTO);
    }
    pds::setDec(ctx->recordBusta, bu::BU_IMPONIBILE_DOMICILIO, base);
    if (pds::lettera(busta, bu::BU_GENERE) == 'B')
        fnInserisciCausaliLavoroDomicilio(ctx, altriDati);
}

int fnInserisciCausaliLavoroDomicilio(CalcoloBustaContext* ctx, char* altriDati) {
    const LavoroDomicilioPeriodo& periodo = ctx->lavoroDomicilio;
    const Dec maggiorazione = Dec::carica(periodo.percentualeMaggiorazione, 7);
    const Dec percentualeTfr = Dec::carica(periodo.percentualeTfr, 7);
    const int numero = pds::intero(ctx->recordBusta, bu::BU_NUMERO);

    const int usate = righeUsate(ctx);
    int rigaMaggiorazione = trovaRiga(ctx, "MAGLD", usate);
    int rigaTfr = trovaRiga(ctx, "TFRLD", usate);
    if (usate >= riga_causale::NUMERO_RIGHE) return 1;

    int libera = usate;
    const bool mantieniRighe =
        ctx->modoCalcolo == 1 || (ctx->modoCalcolo == 0 && richiestaDaArchivio(ctx));
    if (!maggiorazione.zero() && rigaMaggiorazione < 0 && numero == 0 && !mantieniRighe)
        rigaMaggiorazione = libera++;
    if (rigaTfr < 0) {
        if (mantieniRighe) {
            if (rigaMaggiorazione < 0) return 1;
        } else if (libera < riga_causale::NUMERO_RIGHE) {
            rigaTfr = libera++;
        }
    }
    const bool conMaggiorazione = !maggiorazione.zero() && periodo.bloccoMaggiorazione == 0 &&
                                  numero == 0 && rigaMaggiorazione >= 0;
    const bool conTfr = !percentualeTfr.zero() && periodo.bloccoTfr == 0 && rigaTfr >= 0;
    if (!conMaggiorazione && !conTfr) return 0;
    // The definitions are read by personalisation: a missing one, or one of another
    // personalisation, is told by the reader, and so is an archive that cannot be opened.
    char definizione[DIMENSIONE_RECORD];
    Dec importoMaggiorazione;
    if (conMaggiorazione) {
        if (fnLeggiCausalePersonalizzazione("MAGLD", definizione) != 1) return 1;
        if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0) return 1;
        riempiRiga(ctx, rigaMaggiorazione, definizione);
        char* r = riga(ctx, rigaMaggiorazione);
        const Dec base = pds::dec(ctx->recordBusta, bu::BU_IMPONIBILE_DOMICILIO);
        importoMaggiorazione =
            arrotondaValuta(Dec::dividi(base * maggiorazione, Dec::daIntero(100)));
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, base);
        pds::setDec(r, rcb::RCB_PERCENTUALE, maggiorazione);
        pds::setDec(r, rcb::RCB_IMPORTO, importoMaggiorazione);
        pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
        aggiungiImponibileDomicilio(ctx, importoMaggiorazione);
        // Each row set here reaches the gross pay and the bases by its subjection codes.
        sbImponibileTFRCausale(ctx, altriDati, rigaMaggiorazione);
    }
    if (!conTfr) return 0;

    if (fnLeggiCausalePersonalizzazione("TFRLD", definizione) != 1) return 1;
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0) return 1;
    const char opzione = periodo.opzioneQuotaTfr;
    // Option 2 prices a daily or hourly share on the contract's days or hours of a month.
    char contratto[DIMENSIONE_RECORD];
    if (opzione == '2') {
        std::memset(contratto, ' ', sizeof contratto);
        std::memcpy(pds::posto(contratto, pds::tabco::TC_CONTRATTO),
                    pds::posto(ctx->recordBusta, bu::BU_CONTRATTO), 2);
        std::memcpy(pds::posto(contratto, pds::tabco::TC_LIVELLO),
                    pds::posto(ctx->recordBusta, bu::BU_LIVELLO), 1);
        if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, contratto, 1) != 1)
            return 1;
        const char unitaDefinizione = pds::lettera(definizione, ca::CA_UNITA);
        const Dec divisore =
            unitaDefinizione == 'G'   ? pds::dec(contratto, pds::tabco::TC_GIORNI_MESE_CONTRATTO)
            : unitaDefinizione == 'H' ? pds::dec(contratto, pds::tabco::TC_ORE_MESE_CONTRATTO)
                                      : Dec::daIntero(1);
        // A contract without the days or hours of its month cannot price the share: refused
        // rather than paid at nothing.
        if (divisore.zero()) {
            sbErroreBusta(99, unitaDefinizione == 'G'
                                  ? "Lavoratori a Domicilio: il contratto non ha i giorni del "
                                    "mese per la quota TFRLD a giorni."
                                  : "Lavoratori a Domicilio: il contratto non ha le ore del "
                                    "mese per la quota TFRLD ad ore.");
            return 1;
        }
    }
    riempiRiga(ctx, rigaTfr, definizione);
    char* r = riga(ctx, rigaTfr);
    Dec riferimento;
    char totale[7] = {};
    sbSommaRigheLadom(ctx, totale, opzione == '1' ? 0 : 1);
    riferimento = Dec::carica(totale, 7);
    if (opzione != '1') riferimento += importoMaggiorazione;
    const Dec cento = Dec::daIntero(100);
    if (opzione == '1') {
        const Dec conMagg = riferimento + Dec::dividi(riferimento * maggiorazione, cento);
        const Dec valore =
            Dec::dividi(Dec::dividi(conMagg * Dec::daIntero(12) * percentualeTfr, cento),
                        Dec::daScalato(1350000));
        const Dec quantita = pds::dec(ctx->recordBusta, bu::BU_ORE_LAVORATE);
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
        pds::setDec(r, rcb::RCB_ORE, quantita);
        pds::setDec(r, rcb::RCB_IMPORTO, quantita * valore);
    } else if (opzione == '2') {
        const Dec quota = Dec::dividi(riferimento * percentualeTfr, cento);
        const char unitaDefinizione = pds::lettera(definizione, ca::CA_UNITA);
        if (unitaDefinizione == 'M') {
            pds::setDec(r, rcb::RCB_IMPORTO, quota);
        } else if (unitaDefinizione == 'G' || unitaDefinizione == 'H') {
            const bool giorni = unitaDefinizione == 'G';
            const Dec quantita = giorni
                                     ? Dec::daIntero(pds::intero(ctx->recordBusta, bu::BU_GIORNI))
                                     : pds::dec(ctx->recordBusta, bu::BU_ORE_LAVORATE);
            const Dec valore =
                Dec::dividi(quota, pds::dec(contratto, giorni ? pds::tabco::TC_GIORNI_MESE_CONTRATTO
                                                              : pds::tabco::TC_ORE_MESE_CONTRATTO));
            pds::setDec(r, rcb::RCB_ORE, quantita);
            pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
            pds::setDec(r, rcb::RCB_IMPORTO, quantita * valore);
        }
    }
    pds::setDec(r, rcb::RCB_IMPORTO, arrotondaValuta(pds::dec(r, rcb::RCB_IMPORTO)));
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    sbImponibileTFRCausale(ctx, altriDati, rigaTfr);
    return 0;
}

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

int fnCumulaRigaLadom(CalcoloBustaContext* ctx, const char* consegna, const char* importo,
                      int riga_) {
    if (pds::lettera(ctx->anagraficaDipendente, dip::DIP_CUMULO_DOMICILIO) != 'S') return 0;
    if (riga_ < 0 || riga_ >= riga_causale::NUMERO_RIGHE) return 0;
    const int codice = pds::intero(consegna, dm::DO_CAUSALE);
    const int anno = pds::intero(consegna, dm::DO_ANNO);
    const int mese = pds::intero(consegna, dm::DO_MESE);
    const Dec accumulata = pds::dec(riga(ctx, riga_), rcb::RCB_LAVORO, QUANTITA_ACCUMULATA);
    const Dec totale = Dec::carica(importo, 7);
    bool cumulata = false;
    for (int n = 0; n < riga_; ++n) {
        char* r = riga(ctx, n);
        if (codiceRiga(ctx, n) != codice || leggiParola(r, rcb::RCB_TERNA, ANNO_CONSEGNA) != anno ||
            leggiParola(r, rcb::RCB_TERNA, MESE_CONSEGNA) != mese)
            continue;
        pds::setDec(r, rcb::RCB_LAVORO,
                    pds::dec(r, rcb::RCB_LAVORO, IMPORTO_CONSEGNA) +
                        pds::dec(consegna, dm::DO_IMPORTO_CONSEGNA),
                    IMPORTO_CONSEGNA);
        pds::setDec(r, rcb::RCB_LAVORO,
                    pds::dec(r, rcb::RCB_LAVORO, IMPORTO_CONSEGNA_2) +
                        pds::dec(consegna, dm::DO_IMPORTO_CONSEGNA_2),
                    IMPORTO_CONSEGNA_2);
        const Dec somma = pds::dec(r, rcb::RCB_IMPORTO) + totale;
        const Dec quantita = pds::dec(r, rcb::RCB_ORE) + accumulata;
        pds::setDec(r, rcb::RCB_IMPORTO, somma);
        pds::setDec(r, rcb::RCB_ORE, quantita);
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec::dividi(somma, quantita));
        scriviParola(r, rcb::RCB_TERNA, CONSEGNE_CUMULATE, NUMERO_CONSEGNA);
        cumulata = true;
    }
    if (cumulata) fnEliminaRigaCausale(ctx, riga_);
    return cumulata ? 1 : 0;
}

void sbValorizzaOreGiorniAssenze(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return;
    const char* anagrafica = ctx->anagraficaDipendente;
    char qualifica[DIMENSIONE_RECORD] = {};
    pds::setData(qualifica, pds::tabqu::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    const int letta = labor::svc4::LeggiArchivioLire_Euro(
        pds::intero(anagrafica, dip::DIP_QUALIFICA), 1, '2', ARCHIVIO_TABQU, qualifica, 1);
    if (letta < 0) {
        sbErroreLetturaArchivio(ARCHIVIO_TABQU, isam::get_iserrno());
        return;
    }
    const char codiceQualifica =
        letta == 1 ? pds::lettera(qualifica, pds::tabqu::TQ_CODICE_GIORNI_ASSENZA) : ' ';
    const Dec divisore = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    auto diviso = [&](Dec quantita, bool arrotonda) {
        const Dec giorni = Dec::dividi(quantita, divisore);
        return arrotonda ? arrotondaValuta(giorni) : giorni;
    };
    long long primo = 0;
    long long secondo = 0;
    char definizione[DIMENSIONE_RECORD];
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        const int rc = labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, ' ',
                                                           ARCHIVIO_CAUSA, definizione, 0);
        if (rc < 0) {
            sbErroreLetturaArchivio(ARCHIVIO_CAUSA, isam::get_iserrno());
            return;
        }
        if (rc != 1) continue;
        const char* r = riga(ctx, n);
        const Dec quantita = pds::dec(r, rcb::RCB_ORE);
        const std::string_view p = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE);
        auto inizia = [&](std::string_view cercata) {
            return p.substr(0, cercata.size()) == cercata;
        };
        if (p.find_first_not_of(' ') == std::string_view::npos) {
            const char unita = pds::lettera(definizione, ca::CA_GRUPPO);
            Dec giorni;
            if (unita == '1' || unita == '5' || unita == '6')
                giorni = pds::lettera(anagrafica, dip::DIP_PERMESSI_IN_ORE) == 'H'
                             ? diviso(quantita, true)
                             : quantita;
            else if (unita == '2' || unita == '7' || unita == '8')
                giorni = diviso(quantita, true);
            else if (unita == '3')
                giorni = pds::lettera(anagrafica, dip::DIP_UNITA_EX_FESTIVITA) == 'H'
                             ? diviso(quantita, true)
                             : quantita;
            primo += giorni.parteIntera();
        } else if (inizia("FERETG") || inizia("FERETH") || inizia("FEFIG")) {
            primo +=
                (assenzaInGiorniFerie(ctx, codiceQualifica) ? diviso(quantita, true) : quantita)
                    .parteIntera();
        } else if (inizia("DOSAN") || inizia("DOSAH")) {
            if (pds::lettera(busta, bu::BU_200) != 'N') continue;
            const bool dividi = inizia("DOSAH") && assenzaInGiorniFerie(ctx, codiceQualifica);
            primo += (dividi ? diviso(quantita, true) : quantita).parteIntera();
        } else if (inizia("CAREN") || inizia("MCAREN") || inizia("ITMLDT") || inizia("ITMTDT")) {
            if (pds::lettera(definizione, ca::CA_ASSOGGETTATA) == '0') continue;
            Dec giorni;
            if (inizia("CAREN") || inizia("MCAREN")) {
                const char unita = pds::lettera(definizione, ca::CA_UNITA);
                if (unita == 'H')
                    giorni = diviso(quantita, false);
                else if (unita == 'G')
                    giorni = quantita;
            } else if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0) {
                giorni = quantita;
            } else {
                giorni = assenzaInGiorni(ctx, codiceQualifica) ? diviso(quantita, false) : quantita;
            }
            secondo += giorni.parteIntera();
        }
    }
    primo += pds::intero(busta, bu::BU_GIORNI);
    const int codiceCalendario = pds::intero(anagrafica, dip::DIP_CODICE_ORARIO);
    if (fnCalendarioHaGiorniS(ctx, codiceCalendario) == 1)
        primo = (Dec::daIntero(primo) * Dec::daScalato(120000)).arrotondato(0).parteIntera();
    pds::setIntero(busta, bu::BU_GIORNI_ASSENZA, primo + secondo);
}

}  // namespace kal::payslip
