#include "payslip_engine/contributi/quota_mensile_massima.hpp"

#include <span>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace sg = pds::sgravi;
using namespace valori;

constexpr const char* ARCHIVIO_SGRAVI = "/usr/pag/base/sgravi";

// The employee's relief record (`record` holds it when read): its yearly maximum and the index of
// the relief item the set-up took its rate into (the second for relief kind "45").
bool leggiSgravio(const CalcoloBustaContext* ctx, std::vector<char>& record) {
    isam::ArchivioAperto sgravi(ARCHIVIO_SGRAVI, 'r', 'm');
    if (!sgravi) return false;
    record.assign(static_cast<std::size_t>(sgravi.lunghezzaRecord()), '\0');
    pds::setLettera(record.data(), sg::SG_TIPO, 'A');
    pds::setIntero(record.data(), sg::SG_CHIAVE,
                   pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_SGRAVIO));
    return sgravi.leggiEsatto(record) == 0;
}

}  // namespace

void sbTotaleImponibileBusteAggiuntive(CalcoloBustaContext* ctx, char* totale) {
    scrivi(totale, Dec{});
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste ", buste.errore());
        return;
    }
    const char* corrente = ctx->recordBusta;
    const int anno = pds::intero(corrente, bu::BU_ANNO);
    const int dipendente = pds::intero(corrente, bu::BU_DIPENDENTE);
    const int mese = pds::intero(corrente, bu::BU_MESE);
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(buste.lunghezzaRecord()), DIMENSIONE_RECORD),
        '\0');
    const std::span<char> immagine(r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r.data(), bu::BU_GENERE, 'A');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    Dec somma;
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        const char* b = r.data();
        if (lettera(b, bu::BU_TIPO) != 'B' || pds::intero(b, bu::BU_ANNO) != anno ||
            pds::intero(b, bu::BU_DIPENDENTE) != dipendente || pds::intero(b, bu::BU_MESE) != mese)
            break;
        const char genere = lettera(b, bu::BU_GENERE);
        if (genere == 'B' || (genere == 'A' && lettera(b, bu::BU_BASE_N) == 'N')) continue;
        somma += dec(b, bu::BU_IMPONIBILE_PREVIDENZIALE);
    }
    scrivi(totale, somma);
}

void sbCalcolaQuotaMensileMassima(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char altre[7];
    sbTotaleImponibileBusteAggiuntive(ctx, altre);
    setDec(busta, bu::BU_BASE_CODICE_45, Dec{});
    const bool principale =
        lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0;
    std::vector<char> sgravio;
    if (!principale || !leggiSgravio(ctx, sgravio)) return;
    const int voce = pds::testo(sgravio.data(), sg::SG_CODICE) == "45  " ? 1 : 0;
    const Dec aliquota = leggi(ctx->tabelle.aliquotaSgravio[voce]);
    if (aliquota.zero()) return;
    const char* a = ctx->anagraficaDipendente;
    Dec massimo =
        arrotonda(Dec::dividi(dec(sgravio.data(), sg::SG_MISURA_MASSIMA), Dec::daIntero(12)), 0);
    if (oreProprie(ctx)) {
        const Dec p =
            dividi(dec(a, dip::DIP_ORE_MENSILI_PROPRIE) * cento(), dec(a, dip::DIP_ORE_TEMPO_PIENO))
                .arrotondato(3);
        massimo = arrotonda(perc(massimo, p), 0);
    }
    const Dec quota =
        arrotonda(perc(leggi(altre) + dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE), aliquota), 0);
    setDec(busta, bu::BU_BASE_CODICE_45, quota <= massimo ? quota : massimo);
}

}  // namespace kal::payslip
