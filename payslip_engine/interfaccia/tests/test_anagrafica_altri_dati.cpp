// The master data a payslip carries in its other data: the employee's choice of ordinary income
// tax on his productivity pay reaches a payslip that holds no choice yet, and a choice already on
// the payslip stays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/interfaccia/anagrafica_altri_dati.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace dip = pds::dip;

TEST(AnagraficaAltriDati, SceltaDellaTassazioneDellaProduttivita) {
    struct Caso {
        char sullaBusta;
        char nellAnagrafica;
        char attesa;
    };
    for (const Caso& c :
         {Caso{'\0', 'S', 'S'}, Caso{' ', 'S', 'S'}, Caso{'N', 'S', 'N'}, Caso{'S', ' ', 'S'}}) {
        SCOPED_TRACE(std::string(1, c.sullaBusta) + "/" + std::string(1, c.nellAnagrafica));
        std::vector<char> altri(static_cast<std::size_t>(ab::tracciato.lunghezza), '\0');
        std::vector<char> anagrafica(static_cast<std::size_t>(dip::tracciato.lunghezza), '\0');
        pds::setLettera(altri.data(), ab::AB_TASSAZIONE_ORDINARIA, c.sullaBusta);
        pds::setLettera(anagrafica.data(), dip::DIP_TASSAZIONE_ORDINARIA_PRODUTTIVITA,
                        c.nellAnagrafica);
        sbSceltaTassazioneProduttivita(altri.data(), anagrafica.data());
        EXPECT_EQ(pds::lettera(altri.data(), ab::AB_TASSAZIONE_ORDINARIA), c.attesa);
    }
}

}  // namespace
}  // namespace kal::payslip
