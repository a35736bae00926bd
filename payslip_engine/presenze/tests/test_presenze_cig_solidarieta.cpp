// The events of a split attendance month (cut-off day 20): which payslip pays the event of a day.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/record.hpp"

namespace kal::payslip {
namespace {

TEST(PresenzeCigSolidarieta, GiornoLimiteEMeseSuccessivo) {
    struct Caso {
        int limite;
        int giorno;
        const char* classe;
        char meseDopo;
        char modo;
        int atteso;
    };
    const Caso casi[] = {
        // The payslip's own sheet pays the days up to the cut-off, the month before's the rest.
        {20, 12, "CIG", ' ', 'C', 1},
        {20, 25, "CIG", ' ', 'C', 0},
        {20, 12, "CIG", ' ', 'P', 0},
        {20, 25, "CIG", ' ', 'P', 1},
        // Without a cut-off day every day is the payslip's own.
        {0, 25, "CIG", ' ', 'C', 1},
        {0, 25, "CIG", ' ', 'P', 0},
        // An event that belongs to the next month is paid from the month before's sheet.
        {20, 12, "CIG", 'S', 'C', 0},
        {20, 12, "CIG", 'S', 'P', 1},
        // Holidays and solidarity events: the payslip's own month only.
        {20, 25, "SOL", ' ', 'C', 1},
        {20, 25, "FES", ' ', 'P', 0},
        {20, 12, "SOL", ' ', 'X', 0},
        {20, 12, "SOL", 'S', 'X', 1},
        {20, 12, "CIG", ' ', 'X', 1},
    };
    for (const Caso& c : casi) {
        pds::Record ditta(pds::ditte::tracciato);
        pds::setIntero(ditta.dati(), pds::ditte::DT_GIORNO_LIMITE_PRESENZE, c.limite);
        pds::Record evento(pds::eventi::tracciato);
        pds::setTesto(evento.dati(), pds::eventi::EV_MARCA, c.classe);
        pds::setLettera(evento.dati(), pds::eventi::EV_MESE_PRECEDENTE, c.meseDopo);
        EXPECT_EQ(fnIsVocePresenzeCigSolidarieta(ditta.dati(), c.giorno, evento.dati(), c.modo),
                  c.atteso)
            << c.limite << " " << c.giorno << " " << c.classe << " " << c.meseDopo << " " << c.modo;
    }
}

}  // namespace
}  // namespace kal::payslip
