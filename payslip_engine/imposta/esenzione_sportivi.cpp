#include "payslip_engine/imposta/esenzione_sportivi.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr const char* ESENSP = "ESENSP";
constexpr int CAMPO_LOG_IRPEF = 1;

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

struct Precedenti {
    const char* busta = nullptr;
    Dec totale;
    bool trovata = false;
};

int fnEsenzioneSportiviBusta(char* letta, void* dati) {
    Precedenti& p = *static_cast<Precedenti*>(dati);
    const char genere = pds::lettera(letta, bu::BU_GENERE);
    if (genere != 'A' && genere != 'B') return 1;
    if (pds::intero(letta, bu::BU_MESE) == pds::intero(p.busta, bu::BU_MESE) &&
        genere == pds::lettera(p.busta, bu::BU_GENERE) &&
        pds::intero(letta, bu::BU_NUMERO) >= pds::intero(p.busta, bu::BU_NUMERO))
        return 1;
    std::vector<char> causali(2 * 2048 + 52, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(letta, causali.data(), 1, 0) != 0) return 1;
    char importo[7] = {};
    labor::files::fnLAVLeggiImportoCausaleW32(causali.data(), importo, ESENSP, 0);
    Dec v = Dec::carica(importo, 7);
    if (v.zero()) return 1;
    if (v < Dec{}) v = Dec{} - v;
    p.totale += v;
    p.trovata = true;
    return 1;
}

}  // namespace

int fnEsenzioneSportiviBustePrecedenti(CalcoloBustaContext* ctx, char* totale) {
    const char* busta = ctx->recordBusta;
    Precedenti p;
    p.busta = busta;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0,
        pds::intero(busta, bu::BU_MESE), ' ', 0, 0, fnEsenzioneSportiviBusta, &p);
    p.totale.salva(totale, 7);
    return p.trovata ? 1 : 0;
}

int fnResiduoEsenzioneSportivi(CalcoloBustaContext* ctx, const char* dipc, char* residuo) {
    std::vector<char> generale(2048, '\0');
    Dec massimale;
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", generale.data(), 1) ==
        1)
        massimale = pds::dec(generale.data(), pds::tabe::TE_1_MASSIMALE_ESENZIONE_SPORTIVI);
    char precedenti[7] = {};
    fnEsenzioneSportiviBustePrecedenti(ctx, precedenti);
    Dec l = massimale - Dec::carica(precedenti, 7) -
            pds::dec(dipc, pds::dipc::DC_ESENTE_SPORTIVO_ESTERNO);
    if (l < Dec{}) {
        Dec{}.salva(residuo, 7);
        return 0;
    }
    l.salva(residuo, 7);
    return 1;
}

void sbImpostaRigaPersonalizzazione(CalcoloBustaContext* ctx, char* importo,
                                    const char* personalizzazione) {
    const std::string_view pers(personalizzazione);
    int n = -1;
    for (int i = 0; i < riga_causale::NUMERO_RIGHE && n < 0; ++i)
        if (pds::testo(riga(ctx, i), rcb::RCB_PERSONALIZZAZIONE).substr(0, pers.size()) == pers &&
            codiceRiga(ctx, i) > 0)
            n = i;
    for (int i = 0; i < riga_causale::NUMERO_RIGHE && n < 0; ++i)
        if (codiceRiga(ctx, i) <= 0) n = i;
    if (n < 0) return;
    fnEliminaRigaCausale(ctx, n);
    std::vector<char> definizione(2048, '\0');
    if (fnLeggiCausalePersonalizzazione(personalizzazione, definizione.data()) != 1) return;
    const int codice = pds::intero(definizione.data(), pds::causa::CA_CODICE);
    if (fnCausaleEsclusaTipoBusta(ctx, codice) != 0) return;
    if (sbImpostaRigaDaDefinizione(ctx, n, definizione.data(), 'C') < 0) return;
    Dec v = Dec::carica(importo, 7).arrotondato(valoriModulo().flagValuta != 0 ? 2 : 0);
    v.salva(importo, 7);
    char* r = riga(ctx, n);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, v);
    pds::setDec(r, rcb::RCB_IMPORTO, pds::lettera(r, rcb::RCB_SEGNO) == '-' ? Dec{} - v : v);
    sbCompattaRigheCausali(ctx);
}

void sbEsenzioneSportivi(CalcoloBustaContext* ctx, char* busta, const char* anagrafica,
                         const char* /*ditta*/) {
    sbEliminaRighePersonalizzazione(ctx, ESENSP);
    std::vector<char> dipc(2 * 2048, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            dipc.data(), pds::intero(anagrafica, pds::dip::DIP_ANNO),
            pds::intero(anagrafica, pds::dip::DIP_NUMERO), 1, 0) != 0)
        return;
    const Dec i = pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
    if (i.zero() || pds::lettera(dipc.data(), pds::dipc::DC_SPORTIVO) != 'S' ||
        pds::data(busta, bu::BU_PERIODO_INIZIO) < core::numeroGiorno(2023, 7, 1))
        return;
    char residuo[7] = {};
    if (fnResiduoEsenzioneSportivi(ctx, dipc.data(), residuo) == 0 ||
        !(Dec::carica(residuo, 7) > Dec{}))
        return;
    char* imponibile = pds::posto(busta, bu::BU_IMPONIBILE_IRPEF);
    char esente[7] = {};
    if (Dec::carica(residuo, 7) < i) {
        std::memcpy(esente, residuo, 7);
        sbImpostaRigaPersonalizzazione(ctx, esente, ESENSP);
        meno_dec_log(ctx, CAMPO_LOG_IRPEF, "@", imponibile, testoLog(""), esente,
                     testoLog("Imponibile esente sportivi"), imponibile, testoLog(""));
    } else {
        i.salva(esente, 7);
        sbImpostaRigaPersonalizzazione(ctx, esente, ESENSP);
        char c[7] = {};
        i.salva(c, 7);
        meno_dec_log(ctx, CAMPO_LOG_IRPEF, "@", c, testoLog(""), esente,
                     testoLog("Imponibile esente sportivi"), c, testoLog(""));
        Dec{}.salva(imponibile, 7);
    }
    // The working copy of the base follows the payslip's.
    (Dec::carica(ctx->imposta.imponibileIRPEFCalcolo, 7) - Dec::carica(esente, 7))
        .salva(ctx->imposta.imponibileIRPEFCalcolo, 7);
}

}  // namespace kal::payslip
