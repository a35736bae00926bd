/*
 * Sums the amounts of the rows whose classification is in a fixed list of holiday and leave items.
 * Stored items are known here by code, so each one's definition is read from the item archive to
 * learn its class, while context rows carry the class themselves. Both sources feed one decimal
 * that is written once at the end, so a failed read or an empty payslip gives zero.
 */
#include "payslip_engine/imposta/causali_ferie_busta.hpp"

#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

constexpr const char* ARCHIVIO_CAUSA = "/usr/pag/base/causa";
constexpr int DIMENSIONE_CAUSA = 32;
constexpr int NUMERO_VOCI = 40;

constexpr std::string_view VOCI_FERIE[] = {"FERCOH", "FERCOG", "ALTCOG", "ALTCOH", "AGOACG",
                                           "AGOACH", "FGOACG", "FGOACH", "PERCOH", "PGOACH"};

// Only the first six characters count, so text after them is ignored, and a shorter class cannot
// match because the entries are all six long.
bool voceFerie(std::string_view personalizzazione) {
    for (std::string_view v : VOCI_FERIE)
        if (personalizzazione.substr(0, 6) == v) return true;
    return false;
}

}  // namespace

void fnTotaleCausaliFerieBusta(CalcoloBustaContext* ctx, const char* busta, int fonte, char* totale,
                               int /*flag*/) {
    Dec t;
    if (fonte == 1) {
        std::vector<char> voci(DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVLeggiRecordCausaleW32(busta, voci.data(), 1, 0) == 0) {
            namespace cb = pds::cbuste;
            for (int i = 0; i < NUMERO_VOCI; ++i) {
                const int codice = pds::intero(voci.data(), cb::CB_CODICE, i);
                // The first zero code ends the list, whereas an item whose definition cannot be
                // read is passed over and the later ones still count.
                if (codice == 0) break;
                char definizione[DIMENSIONE_RECORD] = {};
                if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, DIMENSIONE_CAUSA, ARCHIVIO_CAUSA,
                                                        definizione, 1) != 1)
                    continue;
                if (voceFerie(pds::testo(definizione, pds::causa::CA_CLASSE)))
                    t += pds::dec(voci.data(), cb::CB_IMPORTO, i);
            }
        }
    } else if (ctx != nullptr) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            const char* r = riga(ctx, n);
            if (voceFerie(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE))) t += importo(r);
        }
    }
    scrivi(totale, t);
}

}  // namespace kal::payslip
