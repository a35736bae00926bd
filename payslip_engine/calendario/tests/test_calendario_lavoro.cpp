#include "payslip_engine/calendario/calendario_lavoro.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"

namespace kal::payslip {
namespace {

namespace cal = pds::calenda;

// The kind of each day of a month's grid, whose cells of no day ('N') come before the 1st, after
// the last day and, in a grid written by hand, between days: the days are the other cells in
// their order, and a day past the last is blank.
TEST(CalendarioLavoro, OgniGiornoHaIlTipoDellaSuaCella) {
    const std::string griglie[] = {
        "NNNNLLLLLFDLLLLLFDLLLLLFDLLLLLFDLLLLLFDNNN",  // the 1st on a Friday, 31 days
        "LLLLLFDLLLLLFDLLLLLFDLLLLLFDNNNNNNNNNNNNNN",  // the 1st on a Monday, 28 days
        "NNNNNNLLLLLFDLLLLLFDLLLLLFDLLLLLFDLLNNNNNN",  // the 1st on a Sunday, 30 days
        "NLNLNLNLNLNLNLNLNLNLNLNLNLNLNLNLNLNLNLNLNS",  // days between cells of no day
        "SEDNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",  // three days
        std::string(cal::CELLE_MESE, 'N'),
        std::string(cal::CELLE_MESE, 'L'),
    };
    auto ctx = std::make_unique<CalcoloBustaContext>();
    std::memset(ctx.get(), 0, sizeof(CalcoloBustaContext));
    for (const std::string& g : griglie) {
        ASSERT_EQ(g.size(), static_cast<std::size_t>(cal::CELLE_MESE));
        std::string giorni;
        for (const char c : g)
            if (c != 'N') giorni += c;
        for (const int mese : {1, 7, 12}) {
            char record[cal::tracciato.lunghezza] = {};
            std::memcpy(pds::posto(record, cal::CA_GRIGLIA, mese - 1), g.data(), g.size());
            ctx->tabelle.meseVistaCalendario = mese;
            for (int giorno = 1; giorno <= cal::CELLE_MESE + 1; ++giorno) {
                char tipo = '?';
                EXPECT_EQ(fnTipoGiornoOrario(ctx.get(), giorno, &tipo, record), 0);
                const char atteso = giorno <= static_cast<int>(giorni.size())
                                        ? giorni[static_cast<std::size_t>(giorno - 1)]
                                        : ' ';
                EXPECT_EQ(tipo, atteso) << g << " mese " << mese << " giorno " << giorno;
            }
        }
    }
}

}  // namespace
}  // namespace kal::payslip
