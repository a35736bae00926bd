#include "collab_payslip/contesto/impostazione_contesto_sub.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contesto/tabelle_anno_sub.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;
namespace bha = pds::busta_host_archivi;
namespace host = pds::host_busta::host;
namespace sb = pds::sub_buste;
namespace sdi = pds::sub_ditte;
using pds::host_busta::leggiParola;

// The host decimals in the order the context keeps them: amount 1, amount 19, amounts 2 to 5,
// amounts 15 to 18, amounts 6 to 14.
constexpr int ordineTotaliHost[NUMERO_TOTALI_HOST] = {0, 18, 1, 2, 3, 4,  14, 15, 16, 17,
                                                      5, 6,  7, 8, 9, 10, 11, 12, 13};

// The company and the collaborator of the payslip: true when both were read.
bool leggiDittaECollaboratore(CalcoloBustaSubContext* ctx, int azienda) {
    if (fnLeggiDittaSub(ctx->ditta, azienda) == 0) return false;
    char anagrafica[LUNGHEZZA_RECORD] = {};
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            anagrafica, pds::intero(ctx->busta, sb::SB_ANNO),
            pds::intero(ctx->busta, sb::SB_COLLABORATORE), 1, 1) != 0)
        return false;
    std::memcpy(ctx->anagrafica, anagrafica, LUNGHEZZA_RECORD);
    return true;
}

}  // namespace

int fnLeggiDittaSub(char* ditta, int azienda) {
    isam::ArchivioAperto ditte("/usr/sub/base/ditte", 'r', 'm');
    if (!ditte) {
        sbErroreSub(
            fmt::format("Errore <{}> in apertura archivio /usr/sub/base/ditte: ", ditte.errore()));
        return 0;
    }
    char record[LUNGHEZZA_RECORD] = {};
    pds::setTesto(record, sdi::DS_TIPO, "A");
    pds::setIntero(record, sdi::DS_DITTA, azienda);
    const int rc = ditte.leggiEsatto(std::span<char>(record, ditte.lunghezzaRecord()));
    if (rc != 0) {
        if (rc == isam::ENOREC)
            sbErroreSub(fmt::format(" Attenzione !! Azienda <{}> non e' piu' presente in archivio ",
                                    azienda));
        else
            sbErroreSub(fmt::format(" Errore {} in lettura archivio : /usr/sub/base/ditte", rc));
        return 0;
    }
    std::memcpy(ditta, record, LUNGHEZZA_RECORD);
    return 1;
}

ValoriModuloSub& valoriModuloSub() {
    static ValoriModuloSub v;
    return v;
}

int fnInizializzaContestoSub(CalcoloBustaSubContext* ctx, char* hostRecord, int leggi) {
    ctx->solaLettura = leggiParola(hostRecord, bh::BH_FLAG_VARIAZIONE);
    ctx->busta = pds::posto(hostRecord, bh::BH_SLOT_BUSTA);
    ctx->busta[0] = 'B';
    ctx->altriDati = pds::posto(hostRecord, bh::BH_SLOT_ALTRI_DATI);
    char* op = host::operazione(hostRecord);
    ctx->datiConguaglio = pds::posto(op, bho::BHO_SLOT_NUOVO_CONGUAGLIO);
    ctx->datiRBuste = pds::posto(host::archivi(hostRecord), bha::BHA_RBUSTE);
    ctx->tipoConguaglio = *pds::posto(op, bho::BHO_SEGNO_CONGUAGLIO_FISCALE);
    ctx->flagHost2 = *pds::posto(op, bho::BHO_SEGNO_CONGUAGLIO_PREVIDENZIALE);
    ctx->flagHost3 = *pds::posto(op, bho::BHO_TERZO_SEGNO_CONGUAGLIO);
    for (int i = 0; i < NUMERO_TOTALI_HOST; ++i)
        std::memcpy(ctx->totaliHost[i],
                    pds::posto(op, bho::BHO_IMPORTI_RIPORTATI, ordineTotaliHost[i]), 7);
    ctx->callbackHost = static_cast<uint32_t>(leggiParola(hostRecord, bh::BH_CALLBACK));

    if (leggi != 0 && !leggiDittaECollaboratore(ctx, leggiParola(hostRecord, bh::BH_AZIENDA))) {
        sbImpostaLogCalcoliSub(ctx);
        return 0;
    }
    sbImpostaContestoDaHostSub(ctx, hostRecord);
    if (leggi != 0) {
        fnControllaTabellaDetrazioniSub(ctx);
        sbCaricaTabelleAnnoSub(ctx, ctx->altriDati);
    }
    sbMesiDetrazioneAltreBusteSub(ctx);
    sbImpostaLogCalcoliSub(ctx);
    return 1;
}

void sbImpostaContestoDaHostSub(CalcoloBustaSubContext* ctx, const char* hostRecord) {
    ValoriModuloSub& v = valoriModuloSub();
    v.flagValuta = leggiParola(hostRecord, bh::BH_VALUTA);
    ctx->modo = leggiParola(hostRecord, bh::BH_MODO);
    v.annoBusta = pds::intero(ctx->busta, sb::SB_ANNO);
    v.annoPrecedente = v.annoBusta - 1;
    sbImpostaDatiBustaContestoSub(ctx);
    const char* descrittori[] = {"subbus02", "subbuv02", "subcalbu"};
    if (ctx->modo >= 0 && ctx->modo <= 2)
        std::snprintf(ctx->descrittore, sizeof ctx->descrittore, "%s", descrittori[ctx->modo]);
    std::memcpy(ctx->operazione, pds::posto(host::operazione(hostRecord), bho::BHO_TIPO_OPERAZIONE),
                sizeof ctx->operazione);
    const std::string ditta = fmt::format("{:4d}", leggiParola(hostRecord, bh::BH_AZIENDA) % 10000);
    std::memset(ctx->dittaTesto, 0, sizeof ctx->dittaTesto);
    std::memcpy(ctx->dittaTesto, ditta.data(), std::min<std::size_t>(ditta.size(), 4));
    ctx->rigaCorrente = -1;
    ctx->codiceElaborazione = pds::intero(ctx->busta, sb::SB_CODICE_ELABORAZIONE);
    ctx->flagCalcolo = ctx->statoA = ctx->statoB = ctx->giorniDetrazione = 0;
    ctx->flagSalvataggio = ctx->flagRicalcoloA = ctx->flagRicalcoloB = 0;
    ctx->conguaglioDifferito = ctx->conguaglioDifferitoFase = 0;
}

void sbImpostaDatiBustaContestoSub(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    ctx->tipoConguaglioCopia = ' ';
    ctx->mese = pds::intero(b, sb::SB_MESE);
    ctx->anno = pds::intero(b, sb::SB_ANNO);
    ctx->dittaParam466 = pds::intero(ctx->ditta, sdi::DS_PARAMETRO_466);
    ctx->codiceRif1 = pds::intero(b, sb::SB_CODICE_RIFERIMENTO_1);
    ctx->codiceRif2 = pds::intero(b, sb::SB_CODICE_RIFERIMENTO_2);
    ctx->tipoBusta = *pds::posto(b, sb::SB_GENERE);
    std::memcpy(ctx->dataRetribuzione, pds::posto(b, sb::SB_DATA_RETRIBUZIONE), 4);
    // The fiscal taxable less the No Tax items, up to the first free row.
    ctx->imponibileFiscaleNoTax = pds::dec(b, sb::SB_IMPONIBILE_FISCALE);
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k) {
        const char* r = ctx->righe[k];
        if (assoggettamentoFiscale(r) == '1' &&
            (personalizzazioneInizia(r, "NOTAX") || personalizzazioneE(r, "FNOTAX")))
            ctx->imponibileFiscaleNoTax = ctx->imponibileFiscaleNoTax - importoRiga(r);
    }
    ctx->totaleA = ctx->totaleB = Dec{};
}

char* fnTabellaRigheHostSub(void** ambiente) {
    if (ambiente == nullptr || *ambiente == nullptr) return nullptr;
    const auto handle = static_cast<uint32_t>(
        leggiParola(static_cast<const char*>(*ambiente), pds::ambiente_host::AH_TABELLA_RIGHE));
    auto* tabella = core::risolviHandle<pds::host_busta::TabellaRigheCausali>(handle);
    return tabella != nullptr ? &tabella->righe[0][0] : nullptr;
}

}  // namespace kal::collab
