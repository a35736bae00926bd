#include "payslip_engine/testata/mese_confronto_apprendista.hpp"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/testata/data_riferimento_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/anagrafica_unificata.hpp"
#include "platform/labor/mese_confronto_apprendista.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

namespace {

namespace ac = labor::accordi;
namespace bh = pds::busta_host;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;

constexpr const char* CARTELLA_TABELLE = "/usr/pag/base";
constexpr int TIPO_RIFERIMENTO_BUSTA = 2;

// The company of the current company folder: the last component of its path read as a number,
// 0 when there is none.
int aziendaCartellaCorrente() {
    std::string cartella = env::cartellaCorrente();
    while (!cartella.empty() && (cartella.back() == '/' || cartella.back() == '\\'))
        cartella.pop_back();
    const auto barra = cartella.find_last_of("/\\");
    const std::string ultimo = barra == std::string::npos ? cartella : cartella.substr(barra + 1);
    int azienda = 0;
    if (std::sscanf(ultimo.c_str(), "%4d", &azienda) != 1) return 0;
    return azienda;
}

}  // namespace

int fnMeseConfrontoApprendista(CalcoloBustaContext* ctx) {
    const char* a = ctx->anagraficaDipendente;
    int32_t inizio = pds::data(a, dip::DIP_DATA_LIVELLO);
    if (inizio == 0) inizio = pds::data(a, dip::DIP_DATA_ASSUNZIONE);
    int32_t riferimento = 0;
    sbDataRiferimentoBusta(ctx, &riferimento);
    const core::DataCivile s = core::dataDaNumero(inizio);
    const core::DataCivile r = core::dataDaNumero(riferimento);
    int32_t mesi = (r.mese - s.mese) + 12 * (r.anno - s.anno);
    if (s.giorno > 1 && r.giorno < s.giorno) --mesi;

    std::vector<char> contratto(DIMENSIONE_RECORD, 0);
    pds::setLettera(contratto.data(), tc::TC_TIPO, '1');
    pds::setTesto(contratto.data(), tc::TC_CONTRATTO, pds::testo(a, dip::DIP_CONTRATTO));
    pds::setLettera(contratto.data(), tc::TC_LIVELLO, pds::lettera(a, dip::DIP_LIVELLO));
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto.data(),
                                            1) != 1)
        return mesi;
    ac::StrutturaArchTabco richiesta{};
    ac::sbImpostaStruttura_ArchTabcoW32(&richiesta, CARTELLA_TABELLE, '1',
                                        pds::intero(contratto.data(), tc::TC_CONTRATTO_NUMERO),
                                        pds::lettera(a, dip::DIP_LIVELLO), 'A');
    const int32_t proprio = pds::intero(a, dip::DIP_PROGRESSIVO_LIVELLO);
    int32_t progressivo = proprio;
    if (progressivo == 0) {
        std::memcpy(richiesta.TestoLivello, pds::posto(a, dip::DIP_LIVELLO_QUALIFICA),
                    sizeof richiesta.TestoLivello);
        if (ac::fnLetturaProgressivoLivelloW32(&richiesta, &progressivo) < 0) progressivo = 0;
    }
    if (progressivo == 0) return mesi;
    ac::StrutturaIntervalloApprendista struttura{};
    struttura.Richiesta = richiesta;
    struttura.InizioApprendistato = inizio;
    struttura.DataRiferimento = riferimento;
    struttura.TipoRiferimento = TIPO_RIFERIMENTO_BUSTA;
    struttura.Ditta = pds::intero(ctx->recordDitta, dt::DT_DITTA);
    struttura.Busta = ctx->recordBusta;
    ac::sbCalcolaMeseConfrontoEDataFineApprendistatoW32(&struttura, &mesi, progressivo);
    return mesi;
}

int fnVerificaMeseLivelloApprendistaBusta(const char* busta) {
    if (busta == nullptr) return 0;
    auto ctx = std::make_unique<CalcoloBustaContext>();
    std::memset(ctx.get(), 0, sizeof(CalcoloBustaContext));
    std::vector<char> host(static_cast<std::size_t>(host::DIMENSIONE), 0);
    std::memcpy(pds::posto(host.data(), bh::BH_SLOT_BUSTA), busta, DIMENSIONE_RECORD);
    fnInizializzaContestoBusta(ctx.get(), host.data());
    const int azienda = aziendaCartellaCorrente();
    if (azienda >= 1) fnLeggiArchivioBaseAzienda(azienda, ctx->recordDitta, "pag", "ditte", 1);
    if (labor::files::fnLAVAccessoUnificatoAnagraficaDipendenteW32(
            ctx->anagraficaDipendente, ctx->datiSupplementariDipendente,
            pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) != 0)
        return 0;
    return fnMeseConfrontoApprendista(ctx.get());
}

}  // namespace kal::payslip
