/*
 * Tells whether a fund table carries contributions, judged by its rates or by its options
 * according to the flag.
 */
#include "payslip_engine/regole_comuni/tabella_edile_contributi.hpp"

#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/regole_comuni/archivio_cassa_edile.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace tce = pds::tabcae;

int fnCassaEdileConContributi(CalcoloBustaContext* ctx, int codice, int flag) {
    (void)ctx;
    std::vector<char> t(DIMENSIONE_RECORD, '\0');
    // Code 0 is answered like a failed read, with 1, so a caller cannot tell either from a table
    // that has rates.
    if (codice == 0 ||
        labor::svc4::LeggiArchivioLire_Euro(codice, 0, tce::TIPO_PRINCIPALE,
                                            ARCHIVIO_TABELLA_CASSA_EDILE, t.data(), 1) != 1)
        return 1;
    // Three places in each of two rate groups are tested, and one rate other than zero is enough.
    if (flag == 0) {
        for (int i = 0; i < 3; ++i)
            if (!pds::dec(t.data(), tce::TCE_ALIQUOTE, i).zero() ||
                !pds::dec(t.data(), tce::TCE_ALIQUOTE_2, i).zero())
                return 1;
        return 0;
    }
    for (int i = 0; i < 4; ++i)
        if (pds::dec(t.data(), tce::TCE_OPZIONI, i) >= core::Dec::daIntero(1)) return 1;
    return 0;
}

}  // namespace kal::payslip
