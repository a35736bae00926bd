// The sample installation's 2024 calendar and INAIL values: the standard calendar with code 0
// (March without holidays, April with Easter Monday and Liberation Day) and INAIL's daily minimum.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tinail.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/tabella_inail.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/calendario_inail_2024.hpp"
#include "tools/dati_esempio/tabelle_paghe_2024.hpp"
#include "tools/generatore/azienda.hpp"
#include "tools/tests/archivi_letti.hpp"

namespace {

using namespace kal;
namespace ca = pds::calenda;
namespace tn = pds::tinail;

TEST(CalendarioInailEsempio, CalendarioZeroDel2024EMinimaleInail) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_EQ(pds::generaModelli(env::radiceDati()), 0);
    ASSERT_EQ(generatore::creaAzienda(generatore::aziendaEsempio()), 0);
    ASSERT_EQ(strumenti::scriviTabellePaghe2024(), 0);
    ASSERT_EQ(strumenti::scriviCalendarioEInail2024(), 0);

    const std::vector<pds::Record> calendari =
        prova_strumenti::leggiTutti("/usr/pag/base/calenda", ca::tracciato);
    ASSERT_EQ(calendari.size(), 1u);
    const pds::Record& c = calendari[0];
    EXPECT_EQ(c.intero(ca::CA_CODICE), 0);
    EXPECT_EQ(c.intero(ca::CA_ANNO), 2024);
    struct Mese {
        int mese, lavorativi, sabati;
    };
    for (const Mese m : {Mese{3, 21, 5}, Mese{4, 20, 4}, Mese{12, 20, 4}}) {
        SCOPED_TRACE(m.mese);
        EXPECT_EQ(c.intero(ca::CA_LAVORATIVI, m.mese - 1), m.lavorativi);
        EXPECT_EQ(c.intero(ca::CA_SABATI, m.mese - 1), m.sabati);
    }

    std::string inail(static_cast<std::size_t>(tn::tracciato.lunghezza), '\0');
    ASSERT_EQ(labor::svc5::fnLeggiTabellaTINAIL_W32(2024, inail.data()), 1);
    EXPECT_EQ(pds::dec(inail.data(), tn::TN_MINIMALE_GIORNALIERO).testo(2), "56.87");
    EXPECT_EQ(labor::svc5::fnLeggiTabellaTINAIL_W32(2023, inail.data()), 0);
}

}  // namespace
