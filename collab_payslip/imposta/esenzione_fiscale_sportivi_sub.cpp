#include "collab_payslip/imposta/esenzione_fiscale_sportivi_sub.hpp"

#include <string_view>
#include <vector>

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

struct Goduta {
    const char* anagrafica;
    Dec totale;
    bool illeggibili = false;
};

int sommaGoduta(char* busta, void* dati) {
    auto* g = static_cast<Goduta*>(dati);
    const int32_t data = pds::data(busta, sb::SB_DATA_PAGAMENTO);
    if (data == 0) return 3;
    if (data <= core::numeroGiorno(2023, 6, 30)) {
        Dec esente =
            pds::dec(busta, sb::SB_TOTALE_LORDO) - pds::dec(busta, sb::SB_IMPONIBILE_FISCALE);
        if (pds::lettera(g->anagrafica, sd::SD_FRANCHIGIA_LORDA) != 'S')
            esente = esente - pds::dec(busta, sb::SB_RITENUTE_INAIL) -
                     pds::dec(busta, sb::SB_RITENUTE_INPS);
        g->totale += esente;
    }
    Dec eccedenza;
    if (!fnImportoCausaliBustaRegistrataSub(busta, causaleEsente, true, g->totale) ||
        !fnImportoCausaliBustaRegistrataSub(busta, causaleEccedenza, true, eccedenza))
        g->illeggibili = true;
    g->totale = g->totale - eccedenza;
    return 1;
}

}  // namespace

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
    if (pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) == 'S') {
        sbRifiutaCalcoloSub(ctx,
                            "La franchigia fiscale dei compensi sportivi nel conguaglio del "
                            "collaboratore non e' ancora disponibile");
        return 1;
    }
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
