#include "collab_payslip/testata/scadenze_mese_sub.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace sdi = pds::sub_ditte;
namespace st = pds::sub_tabe;

constexpr int CODICE_TABE = '1';

// Adds to `righe` the deadline `k` of `record` when it falls in the payslip's year and month,
// written by `formato` with the description, day, month and year.
void scadenza(const char* busta, const char* record, const pds::Campo& data,
              const pds::Campo& descrizione, int k, std::string_view formato, std::string& righe) {
    const int32_t giorno = pds::data(record, data, k);
    if (giorno == 0) return;
    const core::DataCivile d = core::dataDaNumero(giorno);
    if (d.anno != pds::intero(busta, sb::SB_ANNO) || d.mese != pds::intero(busta, sb::SB_MESE))
        return;
    const std::string_view testo(pds::posto(record, descrizione, k), descrizione.lunghezza);
    righe += fmt::format(fmt::runtime(formato), testo, d.giorno, d.mese, d.anno);
    righe += '\n';
}

}  // namespace

void sbScadenzeAziendaMeseSub(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    std::string righe;
    for (int k = 0; k < sdi::DS_SCADENZA_DATA.ripetizioni; ++k)
        scadenza(b, ctx->ditta, sdi::DS_SCADENZA_DATA, sdi::DS_SCADENZA_DESCRIZIONE, k,
                 " {}  il {}/{}/{}.", righe);
    std::vector<char> tabe(st::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABE, "/usr/sub/base/tabe", tabe.data(),
                                            1) == 1)
        for (int k = 0; k < st::ST_SCADENZA_DATA.ripetizioni; ++k)
            scadenza(b, tabe.data(), st::ST_SCADENZA_DATA, st::ST_SCADENZA_DESCRIZIONE, k,
                     " {} il {}/{}/{} .", righe);
    if (righe.empty()) return;
    fnMessaggioSub(4, 15, 0, 12, "           SCADENZE AZIENDA NEL MESE          \n\n" + righe);
}

void sbScadenzeCollaboratoreMeseSub(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    char* a = ctx->recordScambio;
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            a, valoriModuloSub().annoBusta, pds::intero(b, sb::SB_COLLABORATORE), 1, 1) != 0)
        return;
    if (pds::lettera(a, sd::SD_SCADENZE_ATTIVE) != 'S' ||
        pds::lettera(a, sd::SD_SCADENZE_NEL_MESE) != 'S')
        return;
    std::string righe;
    for (int k = 0; k < sd::SD_SCADENZA_DATA.ripetizioni; ++k)
        scadenza(b, a, sd::SD_SCADENZA_DATA, sd::SD_SCADENZA_DESCRIZIONE, k, " {} il {}/{}/{}.",
                 righe);
    if (righe.empty()) return;
    fnMessaggioSub(4, 15, 0, 12, "               SCADENZE NEL MESE              \n\n" + righe);
}

}  // namespace kal::collab
