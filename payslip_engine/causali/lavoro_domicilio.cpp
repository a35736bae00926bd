#include "payslip_engine/causali/lavoro_domicilio.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/lavoro_domicilio.hpp"
#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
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
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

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

}  // namespace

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

}  // namespace kal::payslip
