#include "payslip_engine/causali/causali_tainqcoe.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/base/date.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tainqcoe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace pr = pds::pres;
namespace tq = pds::tainqcoe;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr const char* ARCHIVIO_EVENTI = "/usr/pag/base/eventi";

bool eventoRetribuitoComeMao(isam::ArchivioAperto& eventi, int codice) {
    if (!eventi || codice == 0) return false;
    std::vector<char> e(static_cast<std::size_t>(eventi.lunghezzaRecord()), 0);
    pds::setLettera(e.data(), pds::eventi::EV_TIPO, 'A');
    pds::setIntero(e.data(), pds::eventi::EV_CODICE, codice);
    if (eventi.leggiEsatto(e) != 0) return false;
    const int causale = pds::intero(e.data(), pds::eventi::EV_CAUSALE);
    return causale >= 10542 && causale <= 10545;
}

// The days of the pay period within the calculation's month.
void giorniPeriodo(const CalcoloBustaContext* ctx, int* primo, int* ultimo) {
    const char* busta = ctx->recordBusta;
    const int mese = ctx->meseRiferimento;
    const int anno = ctx->annoRiferimento;
    *primo = 1;
    *ultimo = fnGiorniMese(mese, anno);
    const char* inizio = pds::posto(busta, bu::BU_PERIODO_INIZIO);
    const char* fine = pds::posto(busta, bu::BU_PERIODO_FINE);
    if (pds::data(busta, bu::BU_PERIODO_INIZIO) != 0 && fnDataInAnnoMese(inizio, anno, mese) == 1)
        *primo = base::getmmgg(inizio, 1);
    if (pds::data(busta, bu::BU_PERIODO_FINE) != 0 && fnDataInAnnoMese(fine, anno, mese) == 1)
        *ultimo = base::getmmgg(fine, 1);
}

Dec oreMao(CalcoloBustaContext* ctx) {
    int primo = 0, ultimo = 0, giorni = 0;
    giorniPeriodo(ctx, &primo, &ultimo);
    char ore[7] = {};
    sbOreEventiMaoPresenze(ctx, primo, ultimo, ore, &giorni);
    return Dec::carica(ore, 7);
}

}  // namespace

int fnLeggiTainqcoe(int codice, char* record) {
    isam::ArchivioAperto tainqcoe(ARCHIVIO_TAINQCOE, 'r', 'm');
    if (!tainqcoe) {
        sbErroreAperturaArchivio(ARCHIVIO_TAINQCOE, tainqcoe.errore());
        return 0;
    }
    std::vector<char> r(static_cast<std::size_t>(tainqcoe.lunghezzaRecord()), 0);
    pds::setLettera(r.data(), tq::TQ_TIPO, 'A');
    pds::setIntero(r.data(), tq::TQ_CODICE, codice);
    if (tainqcoe.leggiEsatto(r) != 0) return 0;
    std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), DIMENSIONE_RECORD));
    return 1;
}

int fnLeggiTainqcoeDipendente(CalcoloBustaContext* ctx, char* record) {
    char dipf[DIMENSIONE_RECORD] = {};
    const char* busta = ctx->recordBusta;
    if (labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
            dipf, pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) !=
        0)
        return 0;
    const int codice = pds::intero(dipf, pds::dipf::DF_CLASSIFICAZIONE);
    if (codice < 1) return 0;
    return fnLeggiTainqcoe(codice, record);
}

void sbOreEventiMaoPresenze(CalcoloBustaContext* ctx, int primoGiorno, int ultimoGiorno, char* ore,
                            int* giorni) {
    Dec totale;
    int conEventi = 0;
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (pres) {
        isam::ArchivioAperto eventi(ARCHIVIO_EVENTI, 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), 0);
        const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
        const int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento;
        for (int giorno = primoGiorno; giorno <= ultimoGiorno; ++giorno) {
            if (leggiGiornoFoglio(pres, r, dipendente, anno, mese, giorno) != 0) continue;
            bool conta = false;
            for (int k = 0; k < pr::PR_ORE_EVENTO.ripetizioni; ++k) {
                if (pds::testo(r.data(), pr::PR_MARCA_EVENTO, k) == "MAO" ||
                    eventoRetribuitoComeMao(eventi, pds::intero(r.data(), pr::PR_EVENTO, k))) {
                    totale += pds::dec(r.data(), pr::PR_ORE_EVENTO, k);
                    conta = true;
                }
            }
            if (conta) ++conEventi;
        }
    }
    totale.salva(ore, 7);
    if (giorni != nullptr) *giorni = conEventi;
}

void sbAdeguaRigheCOCONT(CalcoloBustaContext* ctx, const char* personalizzazione, int* righe) {
    char classificazione[DIMENSIONE_RECORD] = {};
    const bool classificato = fnLeggiTainqcoeDipendente(ctx, classificazione) == 1;
    int usate = 0;
    while (usate < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, usate) > 0) ++usate;
    const std::string_view prefisso(personalizzazione);
    bool rimossa = false;
    for (int n = 0; n < usate; ++n) {
        char* r = riga(ctx, n);
        if (!pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, prefisso)) continue;
        if (classificato) {
            fnEliminaRigaCausale(ctx, n);
            rimossa = true;
        } else if (pds::lettera(r, rcb::RCB_UNITA) == 'H') {
            pds::setDec(r, rcb::RCB_ORE,
                        pds::dec(ctx->recordBusta, bu::BU_ORE_LAVORATE) + oreMao(ctx));
        }
    }
    if (!rimossa) return;
    sbCompattaRigheCausali(ctx);
    int libera = 0;
    while (libera < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, libera) > 0) ++libera;
    if (righe != nullptr) *righe = libera;
}

void sbCalcolaCausaliTainqcoe(CalcoloBustaContext* ctx, char* busta, void* /*riservato1*/,
                              void* /*riservato2*/) {
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_IMPORTO_MENSILE_TAINQCOE);
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_IMPORTO_ORARIO_TAINQCOE);
    char classificazione[DIMENSIONE_RECORD] = {};
    if (fnLeggiTainqcoeDipendente(ctx, classificazione) != 1) return;
    const Dec orario = pds::dec(classificazione, tq::TQ_IMPORTO_ORARIO);
    if (orario <= Dec{}) {
        Dec importo = pds::dec(classificazione, tq::TQ_IMPORTO_MENSILE);
        if (importo <= Dec{}) return;
        if (fnDipendenteConImportoFisso(ctx) != 0) {
            Dec percentuale = pds::dec(busta, bu::BU_PERCENTUALE_PART_TIME);
            if (percentuale.zero())
                percentuale =
                    pds::dec(ctx->anagraficaDipendente, pds::dip::DIP_PERCENTUALE_PART_TIME);
            importo = Dec::dividi(importo * percentuale, Dec::daIntero(100));
        }
        if (importo <= Dec{}) return;
        char valore[7] = {};
        importo.salva(valore, 7);
        fnImpostaRigaCodiceCausale(ctx, CAUSALE_IMPORTO_MENSILE_TAINQCOE, nullptr, valore, valore);
        return;
    }
    const Dec ore = oreMao(ctx);
    const Dec importo = ore.zero() ? Dec{} : ore * orario;
    const Dec quantita = pds::dec(busta, bu::BU_ORE_LAVORATE) + ore;
    if (quantita <= Dec{}) return;
    char q[7] = {}, u[7] = {}, i[7] = {};
    quantita.salva(q, 7);
    orario.salva(u, 7);
    importo.salva(i, 7);
    fnImpostaRigaCodiceCausale(ctx, CAUSALE_IMPORTO_ORARIO_TAINQCOE, q, u, i);
}

}  // namespace kal::payslip
