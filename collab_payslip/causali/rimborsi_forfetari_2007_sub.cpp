#include "collab_payslip/causali/rimborsi_forfetari_2007_sub.hpp"

#include <vector>

#include "collab_payslip/causali/recuperi_sospesi_sub.hpp"
#include "collab_payslip/contesto/familiari_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/contratti_collaborazione.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rimborsi_forfetari_2007.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace co = pds::contratt;

constexpr int ANNO_DATI = 2006;
constexpr int DIMENSIONE_FAMILIARI = 4096;
constexpr std::string_view VOCI[] = {"RIMFOD", "RIMFOC", "RIMFOA"};

bool bustaBase(const char* busta, int anno, int mese) {
    return pds::intero(busta, sb::SB_ANNO) == anno && pds::intero(busta, sb::SB_MESE) == mese &&
           pds::lettera(busta, sb::SB_GENERE) == 'B' && pds::intero(busta, sb::SB_NUMERO) == 0;
}

int contrattoAttivo2006(const char* contratto, void* trovato, void*) {
    const int32_t inizio = pds::data(contratto, co::CO_DATA_INIZIO);
    const int32_t fine = pds::data(contratto, co::CO_DATA_FINE);
    if (inizio == 0 || fine == 0 || core::dataDaNumero(inizio).anno > ANNO_DATI ||
        core::dataDaNumero(fine).anno <= ANNO_DATI - 1)
        return 1;
    *static_cast<int*>(trovato) = 1;
    return 2;
}

// A December 2007 base payslip already holds a refund; one whose items cannot be read counts as
// holding it, so that the refund is never paid twice.
struct RimborsiDicembre {
    bool presenti = false;
};
int visitaDicembre(char* busta, void* dati) {
    auto* r = static_cast<RimborsiDicembre*>(dati);
    Dec totale;
    if (!fnImportoCausaliBustaRegistrataSub(busta, VOCI, true, totale) || !totale.zero()) {
        r->presenti = true;
        return 2;
    }
    return 1;
}

}  // namespace

int fnContrattoAttivo2006Sub(int anno, int collaboratore) {
    int trovato = 0;
    labor::stores::fnLAVFunzioneStandardLetturaContrattiW32(anno, collaboratore, -1,
                                                            contrattoAttivo2006, &trovato, nullptr);
    return trovato;
}

Dec fnImportoRimborsoForfetarioSub(CalcoloBustaSubContext* ctx, char* anagrafica2006,
                                   std::string_view voce) {
    if (voce == "RIMFOD") return labor::fnRimborsoForfetario2007();
    if (voce != "RIMFOC" && voce != "RIMFOA") return Dec{};
    const char* b = ctx->busta;
    std::vector<char> familiari(DIMENSIONE_FAMILIARI, '\0');
    if (fnLeggiFamiliariACaricoSub(anagrafica2006, b, pds::intero(anagrafica2006, sd::SD_CODICE),
                                   pds::intero(anagrafica2006, sd::SD_ANNO), familiari.data(),
                                   pds::lettera(b, sb::SB_CONGUAGLIO) == 'C' ? 3 : 1) != 0)
        return Dec{};
    if (voce == "RIMFOC") return labor::fnRimborsoForfetarioConiuge2007(familiari.data());
    return labor::fnRimborsoForfetarioFamiliari2007(anagrafica2006, familiari.data(),
                                                    fnNumeroFamiliariSub(anagrafica2006));
}

void sbRimborsiForfetari2007Sub(CalcoloBustaSubContext* ctx, const char* busta) {
    const bool gennaio = bustaBase(busta, 2008, 1);
    if (!gennaio && !bustaBase(busta, 2007, 12)) return;
    const int collaboratore = pds::intero(busta, sb::SB_COLLABORATORE);
    if (gennaio) {
        RimborsiDicembre r;
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(2007, 12, collaboratore, "B", 0, 12, ' ',
                                                           0, 0, visitaDicembre, &r);
        if (r.presenti) return;
    }
    const int anno = pds::intero(busta, sb::SB_ANNO);
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, '\0'), altri(LUNGHEZZA_RECORD, '\0'),
        scheda(LUNGHEZZA_RECORD, '\0'), anagrafica2006(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, collaboratore, 1,
                                                          1) != 0 ||
        labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), anno, collaboratore, 1, 1) !=
            0 ||
        labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), ANNO_DATI, collaboratore, 1,
                                                        1) != 0 ||
        labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica2006.data(), ANNO_DATI,
                                                          collaboratore, 1, 1) != 0)
        return;
    if (pds::lettera(altri.data(), pds::dipd::DD_ESCLUSO_RIMBORSI_FORFETARI) == 'S') return;
    char* a = anagrafica2006.data();
    if (fnContrattoAttivo2006Sub(pds::intero(a, sd::SD_ANNO), pds::intero(a, sd::SD_CODICE)) == 0)
        return;
    const bool proprio = pds::lettera(a, sd::SD_DETRAZIONI_GIORNI) != 'N';
    const bool famiglia = pds::lettera(a, sd::SD_DETRAZIONI_FAMILIARI) == 'S';
    if (!proprio && !famiglia) return;
    const char* s = scheda.data();
    const Dec reddito = pds::dec(s, ns::NS_REDDITO_ANNO);
    if (reddito + pds::dec(a, sd::SD_ALTRI_REDDITI) + pds::dec(a, sd::SD_REDDITO_ABITAZIONE) >
        labor::fnLimiteRedditoRimborsiForfetari2007())
        return;
    if (!pds::dec(s, ns::NS_RITENUTE_IRPEF_CONGUAGLIO).zero() ||
        (reddito.zero() && !pds::dec(s, ns::NS_RITENUTE_IRPEF).zero()))
        return;
    if (fnMessaggioSub(0, 0, 0, 76, labor::DOMANDA_RIMBORSI_FORFETARI_2007) != 0) return;
    if (proprio)
        sbImpostaRigaRimborsoForfetarioSub(ctx, "RIMFOD", labor::fnRimborsoForfetario2007());
    if (famiglia)
        for (const std::string_view voce : {VOCI[1], VOCI[2]})
            sbImpostaRigaRimborsoForfetarioSub(ctx, voce,
                                               fnImportoRimborsoForfetarioSub(ctx, a, voce));
}

}  // namespace kal::collab
