/*
 * Gives a care-leave row its calculation-log field from the row's kind and from how many rows of
 * the same kind stand before it. The position is counted anew on each call, so moving or removing
 * an earlier row changes the field of the later ones.
 */
#include "payslip_engine/regole_comuni/righe_voci_legge.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/righe_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;

}  // namespace

int fnIndiceCausaleHandicap(const CalcoloBustaContext* ctx, int n) {
    struct Gruppo {
        std::string_view testo;
        bool prefisso;
        int base;
    };
    // Each base is the field of the first row of its kind; base 0 marks the kind whose fields are
    // not consecutive and are worked out apart.
    static constexpr Gruppo GRUPPI[] = {{"ALCIN", true, 134},   {"HANDIC", false, 149},
                                        {"FIHAN1", false, 398}, {"FAHAN1", false, 164},
                                        {"FAHAN2", false, 179}, {"ASHAND", false, 194},
                                        {"CON151", false, 0}};
    const std::string_view p = pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE);
    for (const Gruppo& g : GRUPPI) {
        const bool suo = g.prefisso ? p.substr(0, g.testo.size()) == g.testo : p == g.testo;
        if (!suo) continue;
        int k = 0;
        // Counts earlier rows only, so the third ALCIN row has k = 2 and gets 134 + 2 = 136.
        for (int i = 0; i < n; ++i) {
            const std::string_view q = pds::testo(riga(ctx, i), rcb::RCB_PERSONALIZZAZIONE);
            if (g.prefisso ? q.substr(0, g.testo.size()) == g.testo : q == g.testo) ++k;
        }
        // The first CON151 row takes 211, the second 392 + 1 = 393 and the sixth 397; a seventh
        // gets -1.
        if (g.base == 0) return k == 0 ? 211 : k <= 5 ? 392 + k : -1;
        return k <= 15 ? g.base + k : -1;
    }
    return -1;
}

}  // namespace kal::payslip
