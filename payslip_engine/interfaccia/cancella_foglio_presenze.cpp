#include "payslip_engine/interfaccia/cancella_foglio_presenze.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {
namespace bu = pds::buste;
namespace pr = pds::pres;
namespace rp = pds::ripres;

// The summary key of the context month and the payslip's employee.
std::vector<char> chiaveRipres(const CalcoloBustaContext* ctx, std::size_t lunghezza) {
    std::vector<char> r(std::max<std::size_t>(lunghezza, rp::tracciato.lunghezza), '\0');
    pds::setLettera(r.data(), rp::RP_TIPO, 'R');
    pds::setIntero(r.data(), rp::RP_ANNO, ctx->annoRiferimento);
    pds::setIntero(r.data(), rp::RP_MESE, ctx->meseRiferimento);
    pds::setIntero(r.data(), rp::RP_DIPENDENTE, pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE));
    return r;
}
}  // namespace

int fnEsisteRipres(CalcoloBustaContext* ctx) {
    isam::ArchivioAperto ripres("ripres", 'u', 'm');
    if (!ripres) return 0;
    const std::size_t n = static_cast<std::size_t>(ripres.lunghezzaRecord());
    std::vector<char> r = chiaveRipres(ctx, n);
    return ripres.leggiEsatto(std::span<char>(r.data(), n)) == 0 ? 1 : 0;
}

int fnCancellaFoglioPresenzeBusta(CalcoloBustaContext* ctx) {
    if (pds::lettera(ctx->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) != 'S' ||
        fnEsisteRipres(ctx) == 0)
        return 0;
    if (fnMessaggioBusta(9, 23, 0, 140,
                         "Si vuole cancellare anche il foglio presenza legato alla busta paga?") !=
        0)
        return 0;
    int fallita = 0;
    {
        isam::ArchivioAperto pres("pres", 'u', 'm');
        if (!pres) {
            sbErroreBusta(2, "CANCELLAZIONE");
            return 1;
        }
        const std::size_t n = static_cast<std::size_t>(pres.lunghezzaRecord());
        std::vector<char> r(std::max<std::size_t>(n, pr::tracciato.lunghezza), '\0');
        const int ultimo = core::giorniNelMese(ctx->annoRiferimento, ctx->meseRiferimento);
        for (int g = 1; g <= ultimo; ++g) {
            std::fill(r.begin(), r.end(), '\0');
            chiaveGiornoFoglio(r.data(), pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE),
                               ctx->annoRiferimento, ctx->meseRiferimento, g);
            if (pres.cancella(std::span<const char>(r.data(), n)) != 0) {
                sbErroreBusta(2, "CANCELLAZIONE");
                fallita = 1;
            }
        }
    }
    isam::ArchivioAperto ripres("ripres", 'u', 'm');
    const std::size_t n = ripres ? static_cast<std::size_t>(ripres.lunghezzaRecord()) : 0;
    std::vector<char> r = chiaveRipres(ctx, n);
    if (!ripres || ripres.cancella(std::span<const char>(r.data(), n)) != 0) {
        sbErroreBusta(2, "CANCELLAZIONE [RIPRES]");
        fallita = 1;
    }
    return fallita;
}

}  // namespace kal::payslip
