#include "collab_payslip/imposta/riduzioni_incentivi_sub.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/conguaglio_sub.hpp"
#include "collab_payslip/testata/anno_conguaglio_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/incentivi_esenti.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace sa = pds::sub_abuste;
namespace ca = pds::causa;

constexpr std::string_view VOCE_RIDUZIONE = "RIDCER";

// True when the collaborators' pay items define the reduction item (or cannot be read, so that
// the payslips' items are read and their failure told).
bool voceRiduzioneDefinita() {
    isam::ArchivioAperto causali("/usr/sub/base/causa", 'r', 'm');
    if (!causali || causali.selezionaChiave(ca::CHIAVE_PERSONALIZZAZIONE) != 0) return true;
    std::vector<char> r(static_cast<std::size_t>(causali.lunghezzaRecord()), '\0');
    pds::setTesto(r.data(), ca::CA_CLASSE, VOCE_RIDUZIONE);
    return causali.leggiDaChiave(r) == 0 && pds::testo(r.data(), ca::CA_CLASSE) == VOCE_RIDUZIONE;
}

// The walk over the base payslips of the adjusted year before the current payslip: the whole
// previous year when that year is adjusted, else the earlier months (with `delMese`, also the
// payslips of the current month that come before it).
template <class Visita>
bool scorriBusteAnno(CalcoloBustaSubContext* ctx, bool delMese, Visita visita) {
    const char* b = ctx->busta;
    std::vector<char> chiave(b, b + LUNGHEZZA_RECORD);
    const bool annoPrecedente = fnConguaglioAnnoPrecedente(b, ctx->ditta) != 0 &&
                                pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S';
    if (annoPrecedente) {
        pds::setIntero(chiave.data(), sb::SB_ANNO, pds::intero(b, sb::SB_ANNO) - 1);
        pds::setIntero(chiave.data(), sb::SB_MESE, 13);
        delMese = false;
    }
    bool letti = true;
    const bool aperto = sbScorriBustePrecedentiSub(
        chiave.data(),
        [&](const char* x) {
            if (pds::lettera(x, sb::SB_GENERE) != 'B' ||
                pds::lettera(x, sb::SB_STATO_PAGAMENTO) == 'E')
                return true;
            letti = visita(x);
            return letti;
        },
        delMese);
    return aperto && letti;
}

}  // namespace

int fnTestoIncentivoSub(const char* anagrafica, int anno, int collaboratore, char* testo) {
    if (testo != nullptr) testo[0] = '\0';
    std::vector<char> letta;
    if (anagrafica == nullptr) {
        letta.assign(LUNGHEZZA_RECORD, '\0');
        if (const int rc = labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                letta.data(), anno, collaboratore, 1, 0);
            rc != 0)
            return rc;
        anagrafica = letta.data();
    }
    return labor::fnDescrizioneCodiceIncentivo(pds::lettera(anagrafica, sd::SD_CODICE_INCENTIVO),
                                               anno, testo);
}

void sbQuoteMensiliLogSub(CalcoloBustaSubContext* ctx, const char* busta, const char* anagrafica,
                          Dec& importo, Dec& quota, int sottrai, int log) {
    const Dec percentuale = pds::dec(anagrafica, sd::SD_PERCENTUALE_REDDITO_3);
    if (log == 1 && ctx != nullptr) {
        const int anno = pds::intero(busta, sb::SB_ANNO);
        const std::string etichetta =
            fmt::format("Imponibile fiscale busta {} {:04d} {}{}",
                        fnNomeMeseSub(pds::intero(busta, sb::SB_MESE)), anno,
                        pds::lettera(busta, sb::SB_GENERE), pds::intero(busta, sb::SB_NUMERO));
        char incentivo[64];
        fnTestoIncentivoSub(anagrafica, anno, pds::intero(busta, sb::SB_COLLABORATORE), incentivo);
        quota = fnPercentualeArrotondataLogSub(
            ctx, fnSezioneConguaglioSub(ctx, SEZIONE_RIDUZIONI_CONGUAGLIO), "&&", importo,
            etichetta, percentuale, fmt::format("{} - Percentuale", incentivo), 0);
    } else {
        quota = fnArrotondatoSub(fnPercentualeSub(importo, percentuale), 0);
    }
    if (sottrai == 1 && quota.segno() > 0) importo = importo - quota;
}

int fnImportoRidcerBustaSub(const char* busta, Dec& importo) {
    constexpr std::string_view classi[] = {VOCE_RIDUZIONE};
    importo = Dec{};
    // Without the item among the definitions no payslip can hold it.
    if (!voceRiduzioneDefinita()) return 0;
    return fnImportoCausaliBustaRegistrataSub(busta, classi, true, importo) ? 0 : 1;
}

int fnEsisteBustaSuccessivaSub(const char* busta) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return -1;
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    for (const pds::Campo* c : {&sb::SB_ANNO, &sb::SB_COLLABORATORE, &sb::SB_MESE})
        pds::setIntero(r.data(), *c, pds::intero(busta, *c));
    pds::setLettera(r.data(), sb::SB_GENERE, 'B');
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* x = r.data();
        bool stessoMese = pds::lettera(x, sb::SB_TIPO) == 'B';
        for (const pds::Campo* c : {&sb::SB_ANNO, &sb::SB_COLLABORATORE, &sb::SB_MESE})
            stessoMese = stessoMese && pds::intero(x, *c) == pds::intero(busta, *c);
        if (!stessoMese) break;
        if (pds::lettera(x, sb::SB_GENERE) == 'B' &&
            pds::intero(x, sb::SB_NUMERO) > pds::intero(busta, sb::SB_NUMERO))
            return 1;
    }
    return 0;
}

bool fnImportoRidcerAnnoSub(CalcoloBustaSubContext* ctx, Dec& importo) {
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    return scorriBusteAnno(ctx, true, [&](const char* x) {
        if (labor::files::fnLAVAccessoAltriDatiBustaW32(x, altri.data(), 1, 1) != 0) return true;
        if (!pds::dec(altri.data(), sa::SA_RIDUZIONE_INCENTIVI).zero()) return true;
        Dec ridcer;
        if (fnImportoRidcerBustaSub(x, ridcer) != 0) return false;
        importo += ridcer;
        return true;
    });
}

bool fnRiduzioniMesiPrecedentiSub(CalcoloBustaSubContext* ctx, Dec& importo) {
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    return scorriBusteAnno(ctx, false, [&](const char* x) {
        if (labor::files::fnLAVAccessoAltriDatiBustaW32(x, altri.data(), 1, 1) != 0) return true;
        const int successiva = fnEsisteBustaSuccessivaSub(x);
        if (successiva < 0) return false;
        if (successiva == 1) return true;
        const Dec propria = pds::dec(altri.data(), sa::SA_RIDUZIONE_INCENTIVI);
        if (!propria.zero()) {
            importo += propria;
            return true;
        }
        Dec ridcer;
        if (fnImportoRidcerBustaSub(x, ridcer) != 0) return false;
        Dec base = ridcer + pds::dec(x, sb::SB_IMPONIBILE_FISCALE);
        Dec quota;
        sbQuoteMensiliLogSub(ctx, x, ctx->anagrafica, base, quota, 0, 1);
        importo += quota;
        return true;
    });
}

}  // namespace kal::collab
