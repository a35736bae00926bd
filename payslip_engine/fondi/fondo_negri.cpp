/*
 * Tests the payslip's own fields first and reads the tables after, leaving with 0 at the first
 * condition that fails, so the host is asked only when the year, the pay code, the rate table and
 * the worker's fund record all agree. A failed table read counts as a condition not met, not as an
 * error. After the host call, a reply below 1 or a failed reload of the employee master gives 1.
 */
#include "payslip_engine/fondi/fondo_negri.hpp"

#include <cctype>
#include <string>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabae.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tb = pds::tabae;

constexpr const char* ARCHIVIO_TABAE = "/usr/pag/base/tabae";
constexpr const char* ARCHIVIO_FONDO = "/usr/pag/base/fondo";
constexpr int FONDI_DIRIGENTI = 8;
constexpr int AZIONE_FONDO_DIRIGENTI = 30;

// A managers' fund named NEGRI that charges the employee or the company.
bool fondoNegriAttivo(const char* tabae) {
    for (int k = 0; k < FONDI_DIRIGENTI; ++k) {
        std::string nome(pds::testo(tabae, tb::TB_B_DESCRIZIONE_RITENUTA, k));
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values, which accented letters can have. "Fondo Negri" becomes "FONDO NEGRI" and
        // matches.
        for (char& c : nome)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (nome.find("NEGRI") == std::string::npos) continue;
        if (!pds::dec(tabae, tb::TB_IMPORTI_B[2], k).zero() ||
            !pds::dec(tabae, tb::TB_IMPORTI_B[3], k).zero())
            return true;
    }
    return false;
}

}  // namespace

int fnControllaFondoNegri(CalcoloBustaContext* ctx, char* /*altriDati*/) {
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::intero(busta, bu::BU_ANNO) < 2014) return 0;
    if (ctx->tabelle.codiceRetribuzioneQualifica[0] != 'D') return 0;
    const int settore = ctx->fonteIntestazione == 0 ? pds::intero(anagrafica, dip::DIP_SETTORE)
                                                    : pds::intero(busta, bu::BU_SETTORE);
    if (settore == 0) return 0;
    char record[DIMENSIONE_RECORD] = {};
    if (fnLeggiTabellaBusta(settore, 0, 'B', ARCHIVIO_TABAE, record, 0) != 1) return 0;
    if (!fondoNegriAttivo(record)) return 0;
    // Both halves of the key come from the employee master; the read below takes the subcode first
    // and the fund code second. A fund code of 0 ends the check before the archive is read.
    const int fondo = pds::intero(anagrafica, dip::DIP_CODICE_FONDO);
    const int sezione = pds::intero(anagrafica, dip::DIP_SOTTOCODICE_FONDO);
    if (fondo == 0) return 0;
    char fondoRecord[DIMENSIONE_RECORD] = {};
    if (fnLeggiTabellaBusta(sezione, fondo, 'S', ARCHIVIO_FONDO, fondoRecord, 0) != 1) return 0;
    if (fnChiamaHost(ctx, AZIONE_FONDO_DIRIGENTI) < 1) return 1;
    // A master that cannot be read again would leave the calculation on the data the host changed.
    return fnRicaricaAnagraficaDipendente(ctx) != 0 ? 1 : 0;
}

}  // namespace kal::payslip
