/*
 * Hands the host the amounts of three payslip rows and keeps three record fields in step with the
 * context around that exchange. Mode 1 fills the context's copy from the records; the copy is
 * written back before the host call and taken again after it. A call in another mode therefore
 * relies on values kept earlier in the same context.
 */
#include "payslip_engine/ferie/mesi_maturazione_tabco.hpp"

#include <cstring>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr int AZIONE_MESI_MATURAZIONE = 6;
constexpr int DIMENSIONE_SCAMBIO = 512;

// The host's buffer of the exchange: the three rows' amounts (7-byte decimals) in their order.
struct ScambioMesiMaturazione {
    char importi[3][7];
    char resto[DIMENSIONE_SCAMBIO - 3 * 7];
};
// The amounts take 3 x 7 = 21 bytes and the filler 491, which makes 512.
static_assert(sizeof(ScambioMesiMaturazione) == DIMENSIONE_SCAMBIO);

void conserva(CalcoloBustaContext* ctx) {
    MesiMaturazioneContesto& m = ctx->mesiMaturazione;
    m.byte216 = pds::lettera(ctx->recordBusta, bu::BU_FLAG_MESI_MATURAZIONE);
    m.contatore1447 = pds::intero(ctx->recordBusta, bu::BU_CODICE_RETRIBUZIONE_CONVENZIONALE);
    m.byte121 = pds::lettera(ctx->datiNuovoConguaglio, ab::AB_NC_LETTERA_121);
}

}  // namespace

int fnMesiMaturazioneDaTabco(CalcoloBustaContext* ctx) {
    if (ctx->modoCalcolo == 1) conserva(ctx);
    char contratto[DIMENSIONE_RECORD];
    std::memset(contratto, ' ', sizeof contratto);
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    std::memcpy(pds::posto(contratto, tc::TC_CONTRATTO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto, tc::TC_LIVELLO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_LIVELLO), tc::TC_LIVELLO.lunghezza);
    const int letto = fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, contratto, 1);
    if (letto != 1) return letto;
    MesiMaturazioneContesto& m = ctx->mesiMaturazione;
    // The test uses the kept counter, not the one now in the payslip. Kept 0 with kind '1' ends
    // here without an exchange; kept 3 goes on whatever the kind.
    if (m.contatore1447 == 0 && pds::lettera(contratto, tc::TC_TIPO_PAGA) != '2') return 0;
    pds::setIntero(ctx->recordBusta, bu::BU_CODICE_RETRIBUZIONE_CONVENZIONALE, m.contatore1447);
    pds::setLettera(ctx->recordBusta, bu::BU_FLAG_MESI_MATURAZIONE, m.byte216);
    pds::setLettera(ctx->datiNuovoConguaglio, ab::AB_NC_LETTERA_121, m.byte121);
    // Zero-filled, so the bytes after the amounts go out as zeros. The buffer is local and ends
    // with this function.
    ScambioMesiMaturazione scambio{};
    const char* righe[] = {"MMGMEN", "MMGFER", "MMGTFR"};
    for (int i = 0; i < 3; ++i)
        fnImportoRigaPersonalizzazione(ctx, righe[i], nullptr, scambio.importi[i]);
    ArgomentiHost argomenti;
    argomenti.parola2 = 1;
    argomenti.buffer1 = reinterpret_cast<char*>(&scambio);
    fnChiamaHost(ctx, AZIONE_MESI_MATURAZIONE, argomenti);
    // Takes the fields as they stand after the host call, so that a later restore does not bring
    // back the values from before it.
    conserva(ctx);
    m.scambioEffettuato = 1;
    return 0;
}

}  // namespace kal::payslip
