#include "collab_payslip/imposta/esenzione_fiscale_sportivi_sub.hpp"

#include <string_view>
#include <vector>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace st = pds::sub_tabe;

// The collaborators' year table of "/usr/sub/base/tabe".
constexpr int CODICE_TABE = '1';
constexpr int SEZIONE_FISCALE = 0;
constexpr std::string_view causaleEsente[] = {"ESENSP"};
constexpr std::string_view causaleEccedenza[] = {"ECCRED"};
constexpr std::string_view causaleRitenuta[] = {"RITECC"};

// The exempt part of a payslip paid up to 30 June 2023 (the old franchise).
Dec esenteFranchigia(const char* busta, const char* anagrafica) {
    Dec esente = pds::dec(busta, sb::SB_TOTALE_LORDO) - pds::dec(busta, sb::SB_IMPONIBILE_FISCALE);
    if (pds::lettera(anagrafica, sd::SD_FRANCHIGIA_LORDA) != 'S')
        esente = esente - pds::dec(busta, sb::SB_RITENUTE_INAIL) -
                 pds::dec(busta, sb::SB_RITENUTE_INPS);
    return esente;
}

struct Goduta {
    const char* anagrafica;
    Dec totale;
    bool illeggibili = false;
};

int sommaGoduta(char* busta, void* dati) {
    auto* g = static_cast<Goduta*>(dati);
    const int32_t data = pds::data(busta, sb::SB_DATA_PAGAMENTO);
    if (data == 0) return 3;
    if (data <= core::numeroGiorno(2023, 6, 30)) g->totale += esenteFranchigia(busta, g->anagrafica);
    Dec eccedenza;
    if (!fnImportoCausaliBustaRegistrataSub(busta, causaleEsente, true, g->totale) ||
        !fnImportoCausaliBustaRegistrataSub(busta, causaleEccedenza, true, eccedenza))
        g->illeggibili = true;
    g->totale = g->totale - eccedenza;
    return 1;
}

// The year's figures of the sports allowance an adjustment payslip works out from the earlier
// payslips: those paid up to 30 June 2023 (their taxable, their tax and their exempt part), the
// allowance enjoyed since ("ESENSP") and whether a surplus was paid back already ("ECCRED").
struct ProgressiviSportivi {
    const char* anagrafica;
    Dec imponibile, imposta, esente, godutaRiforma;
    bool eccedenzaPagata = false;
    bool illeggibili = false;
};

int sommaProgressivi(char* busta, void* dati) {
    auto* p = static_cast<ProgressiviSportivi*>(dati);
    const int32_t data = pds::data(busta, sb::SB_DATA_PAGAMENTO);
    if (data == 0) return 3;
    if (data <= core::numeroGiorno(2023, 6, 30)) {
        p->imponibile += pds::dec(busta, sb::SB_IMPONIBILE_FISCALE);
        p->imposta += pds::dec(busta, sb::SB_IRPEF_NETTA);
        p->esente += esenteFranchigia(busta, p->anagrafica);
    }
    Dec eccedenza;
    if (!fnImportoCausaliBustaRegistrataSub(busta, causaleEsente, true, p->godutaRiforma) ||
        !fnImportoCausaliBustaRegistrataSub(busta, causaleEccedenza, true, eccedenza))
        p->illeggibili = true;
    if (!eccedenza.zero()) p->eccedenzaPagata = true;
    return 1;
}

// The earlier exempt amounts that count against the allowance; beyond them, the surplus.
const Dec LIMITE_ESENTE_PRECEDENTE = Dec::daIntero(10000);
// The most of the surplus paid back.
const Dec LIMITE_ECCEDENZA = Dec::daIntero(5000);

}  // namespace

int fnRitenutaEccedenzaSportiviSub(const CalcoloBustaSubContext* ctx, Dec eccedenza,
                                   Dec& ritenuta) {
    ritenuta = Dec{};
    std::vector<char> tabe(st::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABE, "/usr/sub/base/tabe", tabe.data(),
                                            1) <= 0 ||
        pds::dec(tabe.data(), st::ST_RITENUTA_ECCEDENZA_SPORTIVI).zero() || eccedenza.zero())
        return 0;
    ritenuta = fnArrotondatoSub(
        fnPercentualeSub(eccedenza, pds::dec(ctx->anagrafica, sd::SD_ALIQUOTA_PROPRIA)), 0);
    return 1;
}

int fnFranchigiaConguaglioSportiviSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    for (std::string_view voce : {causaleEsente[0], causaleEccedenza[0], causaleRitenuta[0]})
        sbEliminaRighePersonalizzazioneSub(ctx, voce);
    ctx->imponibileRedditiDiversi = ctx->residuoFranchigiaNetta = ctx->ritenuteRedditiDiversi =
        Dec{};
    ProgressiviSportivi p{ctx->anagrafica, {}, {}, {}, {}, false, false};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(b, sb::SB_ANNO), 1, pds::intero(b, sb::SB_COLLABORATORE), "AB", -1,
        pds::intero(b, sb::SB_MESE), pds::lettera(b, sb::SB_GENERE), pds::intero(b, sb::SB_NUMERO),
        0, sommaProgressivi, &p);
    if (p.illeggibili) {
        sbRifiutaCalcoloSub(ctx,
                            "Le voci di esenzione fiscale sportiva (ESENSP, ECCRED) delle buste "
                            "precedenti del collaboratore non sono leggibili");
        return 1;
    }
    const char* a = ctx->anagrafica;
    Dec esente = p.esente + pds::dec(a, sd::SD_ALTRI_COMPENSI);
    Dec eccedenza;
    if (esente > LIMITE_ESENTE_PRECEDENTE) {
        eccedenza = esente - LIMITE_ESENTE_PRECEDENTE;
        esente = LIMITE_ESENTE_PRECEDENTE;
    }
    std::vector<char> tabe(st::tracciato.lunghezza, '\0');
    const Dec franchigia =
        labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABE, "/usr/sub/base/tabe", tabe.data(),
                                            1) > 0
            ? pds::dec(tabe.data(), st::ST_FRANCHIGIA_FISCALE_SPORTIVI)
            : Dec{};
    const Dec residuo =
        franchigia - pds::dec(a, sd::SD_ESENTE_SPORTIVI_ALTROVE) - (esente + p.godutaRiforma);
    if (p.imponibile.segno() > 0) ctx->imponibileRedditiDiversi = p.imponibile;
    if (p.imposta.segno() > 0) ctx->ritenuteRedditiDiversi = p.imposta;
    if (residuo.segno() <= 0) return 0;
    ctx->residuoFranchigiaNetta = residuo;
    // The surplus of the exempt amounts of 2023 is paid back once, by a payslip of that year.
    if (pds::data(b, sb::SB_DATA_PAGAMENTO) > core::numeroGiorno(2023, 12, 31) ||
        eccedenza.segno() <= 0 || p.eccedenzaPagata)
        return 0;
    if (eccedenza > LIMITE_ECCEDENZA) eccedenza = LIMITE_ECCEDENZA;
    fnImpostaRigaCausaleSub(ctx, eccedenza, causaleEccedenza[0]);
    Dec ritenuta;
    if (fnRitenutaEccedenzaSportiviSub(ctx, eccedenza, ritenuta) != 0)
        fnImpostaRigaCausaleSub(ctx, ritenuta, causaleRitenuta[0]);
    return 0;
}

void sbEccedenzaSportiviSub(CalcoloBustaSubContext* ctx) {
    for (std::string_view voce : {causaleEccedenza[0], causaleRitenuta[0]})
        sbEliminaRighePersonalizzazioneSub(ctx, voce);
    const Dec eccedenza = ctx->franchigiaEccedente;
    if (eccedenza.segno() <= 0) return;
    fnImpostaRigaCausaleSub(ctx, eccedenza, causaleEccedenza[0]);
    Dec ritenuta;
    if (fnRitenutaEccedenzaSportiviSub(ctx, eccedenza, ritenuta) != 0)
        fnImpostaRigaCausaleSub(ctx, ritenuta, causaleRitenuta[0]);
}

bool sbEsenzioneFiscaleSportiviGodutaSub(const CalcoloBustaSubContext* ctx, Dec& goduta) {
    const char* b = ctx->busta;
    Goduta g{ctx->anagrafica, {}, false};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(b, sb::SB_ANNO), 1, pds::intero(b, sb::SB_COLLABORATORE), "AB", -1,
        pds::intero(b, sb::SB_MESE), pds::lettera(b, sb::SB_GENERE), pds::intero(b, sb::SB_NUMERO),
        0, sommaGoduta, &g);
    goduta = g.totale;
    return !g.illeggibili;
}

int fnResiduoEsenzioneFiscaleSportiviSub(const CalcoloBustaSubContext* ctx, Dec& residuo) {
    residuo = Dec{};
    std::vector<char> tabe(st::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABE, "/usr/sub/base/tabe", tabe.data(),
                                            1) <= 0)
        return 0;
    Dec goduta;
    if (!sbEsenzioneFiscaleSportiviGodutaSub(ctx, goduta)) return -1;
    const char* a = ctx->anagrafica;
    const Dec resto = pds::dec(tabe.data(), st::ST_FRANCHIGIA_FISCALE_SPORTIVI) -
                      pds::dec(a, sd::SD_ALTRI_COMPENSI) -
                      pds::dec(a, sd::SD_ESENTE_SPORTIVI_ALTROVE) - goduta;
    if (resto.segno() <= 0) return 0;
    residuo = resto;
    return 1;
}

int sbEsenzioneFiscaleSportiviSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    if (pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) == 'S')
        return fnFranchigiaConguaglioSportiviSub(ctx);
    sbEliminaRighePersonalizzazioneSub(ctx, causaleEsente[0]);
    Dec residuo;
    const int esito = fnResiduoEsenzioneFiscaleSportiviSub(ctx, residuo);
    if (esito < 0) {
        sbRifiutaCalcoloSub(ctx,
                            "Le voci di esenzione fiscale sportiva (ESENSP, ECCRED) delle buste "
                            "precedenti del collaboratore non sono leggibili");
        return 1;
    }
    const Dec imponibile = pds::dec(b, sb::SB_IMPONIBILE_FISCALE);
    if (esito == 0 || imponibile.segno() <= 0) return 0;
    const Dec esente = residuo < imponibile ? residuo : imponibile;
    fnImpostaRigaCausaleSub(ctx, esente, causaleEsente[0]);
    sbSottraiLog(ctx, SEZIONE_FISCALE, "", b, sb::SB_IMPONIBILE_FISCALE, esente,
                 "Imponibile esente sportivi");
    return 0;
}

}  // namespace kal::collab
