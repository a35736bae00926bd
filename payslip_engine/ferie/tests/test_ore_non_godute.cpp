// The holiday and leave hours of a domestic worker valued in days: which rows, the days from the
// row's hours or from the attendance sheet, and the amount at the daily share of the monthly
// hours.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/ferie/ore_non_godute.hpp"
#include "payslip_engine/interfaccia/calcolo_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

// A non-cohabiting domestic helper of 25 hours a week: 108.33 monthly hours over 26 days, 5
// hours a day, at the 2024 minimum of 7.12 an hour.
class OreNonGodute : public ::testing::Test {
  protected:
    OreNonGodute() {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        char* a = ctx->anagraficaDipendente;
        pds::setLettera(a, di::DIP_LAVORATORE_DOMESTICO, 'S');
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("108.33"));
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, dec("5"));
        char* b = ctx.busta();
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("7.12"));
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    }
    ~OreNonGodute() override { valoriModulo().flagValuta = 0; }

    char* rigaOre(int n, int codice, const std::string& personalizzazione, const char* ore,
                  char classe = ' ') {
        prova::riga(ctx.get(), n, 'C', codice, personalizzazione);
        char* r = ctx->righeCausali[n];
        pds::setLettera(r, f::RCB_UNITA, 'H');
        pds::setLettera(r, f::RCB_SEGNO, '+');
        pds::setLettera(r, f::RCB_TIPO_CALCOLO, 'N');
        pds::setLettera(r, f::RCB_TIPO_VALORIZZAZIONE, '0');
        pds::setLettera(r, f::RCB_ESPOSIZIONE, '0');
        pds::setLettera(r, f::RCB_CLASSE_ASSENZA, classe);
        pds::setDec(r, f::RCB_ORE, dec(ore));
        return r;
    }
    static std::string cinque(const char* r, const pds::Campo& c) {
        return core::Dec::carica(pds::posto(r, c), 7).testo(5);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(OreNonGodute, RigheValorizzateInGiorni) {
    struct Caso {
        const char* perche;
        bool domestico;
        const char* personalizzazione;
        char unita;
        char classe;
        int segno;  // set mark
        int attesa;
    };
    const Caso casi[] = {
        {"holiday hours of a domestic worker", true, "FERETH", 'H', '1', 0, 1},
        {"the same item in days", true, "FERETH", 'G', '1', 0, 0},
        {"the same item of another employee", false, "FERETH", 'H', '1', 0, 0},
        {"a holiday-class item without personalisation", true, "      ", 'H', '1', 0, 1},
        {"the same item fixed by hand", true, "      ", 'H', '1', 1, 0},
        {"an item of another absence class", true, "      ", 'H', '2', 0, 0},
        {"a personalised item of the holiday class", true, "PERMES", 'H', '1', 0, 0},
    };
    for (const Caso& c : casi) {
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_LAVORATORE_DOMESTICO,
                        c.domestico ? 'S' : 'N');
        char* r = rigaOre(0, 300, c.personalizzazione, "10", c.classe);
        pds::setLettera(r, f::RCB_UNITA, c.unita);
        pds::setLettera(r, f::RCB_BLOCCATA, static_cast<char>(c.segno));
        EXPECT_EQ(fnCausaleOreNonGodute(ctx.get(), 0), c.attesa) << c.perche;
    }
}

TEST_F(OreNonGodute, GiorniDalleOreDellaRiga) {
    // 10 hours are 2 days: 108.33 / 26 = 4.16654 hours a day, x 2 x 7.12 = 59.33153.
    for (const char* p : {"FERETH", "NGOFEH"}) {
        for (const int presenze : {0, 1}) {
            if (std::string(p) == "FERETH" && presenze == 1) continue;  // days from the sheet
            ctx->gestionePresenze = presenze;
            rigaOre(0, 300, p, "10");
            sbValorizzaCausaleOreNonGodute(ctx.get(), 0);
            const char* r = riga(ctx.get(), 0);
            EXPECT_EQ(cinque(r, f::RCB_IMPORTO), "59.33153") << p << " " << presenze;
            EXPECT_EQ(cinque(r, f::RCB_IMPORTO_UNITARIO), "5.93315") << p << " " << presenze;
        }
    }
    // In the item computation the row is complete: rounded and carried into the bases.
    ctx->gestionePresenze = 0;
    testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    std::string generale(2048, '\0');
    pds::setLettera(generale, pds::tabe::TE_TIPO, '1');
    pds::setIntero(generale, pds::tabe::TE_NUMERO, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale), 0);
    pds::setLettera(ctx.busta(), bu::BU_FLAG_CALCOLO, 'S');
    char* r = rigaOre(0, 300, "FERETH", "10");
    pds::setLettera(r, f::RCB_CODICE_FISCALE, '1');
    pds::setLettera(r, f::RCB_CODICE_PREVIDENZIALE, '1');
    std::string altri(3000, '\0');
    fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
    EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_IMPORTO), "59.33");
}

TEST_F(OreNonGodute, GiorniDalFoglioPresenze) {
    // Event 31 is the solidarity leave FERSOH (item 330). On the sheet of March: the 4th and the
    // 5th with 5 hours of it, the 6th with the event but no hours, and another employee's 7th.
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    pds::Record evento(pds::eventi::tracciato);
    evento.setTesto(pds::eventi::EV_TIPO, "A");
    evento.setIntero(pds::eventi::EV_CODICE, 31);
    evento.setIntero(pds::eventi::EV_CAUSALE, 330);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", evento.immagine()), 0);
    prova::scriviDefinizioni({prova::definizione(330, "FERSOH", '+', 'H')});
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    const int dipendente = pds::intero(ctx.busta(), bu::BU_DIPENDENTE);
    auto giorno = [&](int g, int chi, const char* ore) {
        pds::Record p(pds::pres::tracciato);
        p.setTesto(pds::pres::PR_TIPO, "A");
        p.setIntero(pds::pres::PR_ANNO, 2024);
        p.setIntero(pds::pres::PR_MESE, 3);
        p.setIntero(pds::pres::PR_GIORNO, g);
        p.setIntero(pds::pres::PR_DIPENDENTE, chi);
        pds::setIntero(p.dati(), pds::pres::PR_EVENTO, 31, 1);
        pds::setDec(p.dati(), pds::pres::PR_ORE_EVENTO, dec(ore), 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", p.immagine()), 0);
    };
    giorno(4, dipendente, "5");
    giorno(5, dipendente, "5");
    giorno(6, dipendente, "0");
    giorno(7, dipendente + 1, "5");
    ctx->gestionePresenze = 1;
    rigaOre(0, 330, "FERSOH", "10");
    sbValorizzaCausaleOreNonGodute(ctx.get(), 0);
    EXPECT_EQ(cinque(riga(ctx.get(), 0), f::RCB_IMPORTO), "59.33153");
    // Without a sheet there are no days.
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    sbValorizzaCausaleOreNonGodute(ctx.get(), 0);
    EXPECT_EQ(cinque(riga(ctx.get(), 0), f::RCB_IMPORTO), "0.00000");
}

}  // namespace
}  // namespace kal::payslip
