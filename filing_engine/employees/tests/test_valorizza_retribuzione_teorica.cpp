// The theoretical pay of the month: the entertainment contract's amount, the payroll's own amount,
// the month-bound items with their reductions, the building workers' fund part, the additional
// payslip brought to the full month, the solidarity absences taken off and never below zero.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/calendar/giorni_teorici_mese.hpp"
#include "filing_engine/employees/retribuzione_teorica.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/tfr_funds/retribuzione_cassa_edile_teorica.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova_anagrafica::AZIENDA;
using prova_anagrafica::giorno;

constexpr int DIPENDENTE = 7;

void decimale(std::string& record, int offset, const char* valore) {
    Dec::daTesto(valore)->salva(record.data() + offset, 7);
}
std::string testo(const std::string& record, int offset) {
    return Dec::carica(record.data() + offset, 7).testo(2);
}

class RetribuzioneTeorica : public prova_anagrafica::FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (auto [archivio, percorso] : {std::pair{"causa", "/usr/pag/base/causa"},
                                          {"tabco", "/usr/pag/base/tabco"},
                                          {"tabcae", "/usr/pag/base/tabcae"},
                                          {"evcig", "/usr/pag/0001/evcig"},
                                          {"rbuste", "/usr/pag/0001/rbuste"},
                                          {"dipcau", "/usr/pag/0001/dipcau"}})
            kal::testing::creaArchivio(archivio, percorso);
        parametri_ = prova_anagrafica::parametri(2024, 3);
        busta_ = prova_anagrafica::FixturePaghe::busta(2024, DIPENDENTE, 3, 'A').dati();
        core::salvaInt32(busta_.data() + 1969, giorno(2024, 3, 1));
        core::salvaInt32(busta_.data() + 1973, giorno(2024, 3, 31));
        decimale(busta_, 510, "2000");
        decimale(busta_, 698, "1750");
        azienda_.assign(2048, ' ');
        core::salvaInt16(azienda_.data() + 1, AZIENDA);
        dipendente_.assign(2048, ' ');
        dipendente_[1] = 'A';
        core::salvaInt16(dipendente_.data() + 2, DIPENDENTE);
        core::salvaInt16(dipendente_.data() + 1821, 2024);
        voci_.assign(2048, '\0');
        risultato_.assign(2048, '\0');
        decimale(risultato_, 800, "5");
        scala_.assign(2200, '\x01');
    }

    void causa(int codice, char mensile, char riduzione = ' ', const char* aliquota = "0",
               const char* classe = "PAGA  ", char classeFondo = ' ',
               const char* aliquotaFondo = "0") {
        std::string c(2048, ' ');
        core::salvaInt16(c.data() + 1, static_cast<int16_t>(codice));
        c.replace(133, 6, classe);
        c[575] = mensile;
        c[93] = riduzione;
        decimale(c, 507, aliquota);
        c[108] = classeFondo;
        decimale(c, 109, aliquotaFondo);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    }
    void voce(int codice, char riga, const char* importo, const char* quantita = "0") {
        int i = 0;
        while (core::caricaInt16(voci_.data() + 10 + 2 * i) != 0)
            ++i;
        core::salvaInt16(voci_.data() + 10 + 2 * i, static_cast<int16_t>(codice));
        voci_[90 + i] = riga;
        decimale(voci_, 970 + 7 * i, importo);
        decimale(voci_, 130 + 7 * i, quantita);
    }
    // A solidarity item 900 with its marked event, and the employee's fixed item 901 (heading,
    // `testata`) standing on the payslip.
    void assenzeSolidarieta(const char* testata) {
        causa(900, ' ', ' ', "0", "SOLID1");
        causa(901, ' ');
        voce(900, 'C', "0");
        voce(901, 'T', testata);
        std::string r(2048, '\0');
        r[0] = 'R';
        r.replace(1, 9, busta_.substr(1, 9));
        core::salvaInt16(r.data() + 1128, 900);
        core::salvaInt16(r.data() + 1089, 2);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/rbuste", r), 0);
        std::string e(2048, '\0');
        core::salvaInt16(e.data() + 0, 2024);
        core::salvaInt16(e.data() + 2, 3);
        core::salvaInt16(e.data() + 4, 1);
        core::salvaInt16(e.data() + 6, 2);
        e[265] = 'X';
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
        std::string f(128, '\0');
        f[0] = 'A';
        core::salvaInt16(f.data() + 1, 2024);
        core::salvaInt16(f.data() + 3, DIPENDENTE);
        core::salvaInt16(f.data() + 5, 1);
        core::salvaInt16(f.data() + 7, 901);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipcau", f), 0);
    }
    void calcola() {
        sbValorizzaRetribuzioneTeorica(parametri_.data(), azienda_.data(), dipendente_.data(),
                                       busta_.data(), risultato_.data(), voci_.data(),
                                       scala_.data());
    }
    bool scalaAzzerata() const { return scala_.substr(2055, 56) == std::string(56, '\0'); }

    std::string parametri_, busta_, azienda_, dipendente_, voci_, risultato_, scala_;
};

TEST_F(RetribuzioneTeorica, LavoratoreSpettacoloPrendeLImportoDelContratto) {
    std::string contratto(2048, ' ');
    contratto[0] = '4';
    contratto.replace(1, 2, "SP");
    contratto[3] = 'M';
    decimale(contratto, 65, "1234.50");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
    dipendente_[232] = 'D';
    dipendente_.replace(256, 2, "SP");
    dipendente_[530] = 'S';  // the contract comes first
    calcola();
    EXPECT_EQ(testo(risultato_, 800), "1234.50");
    EXPECT_TRUE(scalaAzzerata());
}

TEST_F(RetribuzioneTeorica, ImportoDellaBustaConIlFlagDelDipendente) {
    for (int flag : {530, 1831}) {
        SCOPED_TRACE(flag);
        SetUp();
        causa(101, 'S');
        voce(101, 'C', "300");
        dipendente_[flag] = 'S';
        calcola();
        EXPECT_EQ(testo(risultato_, 800), "1750.00");
        EXPECT_EQ(testo(risultato_, 1630), "0.00");
    }
}

TEST_F(RetribuzioneTeorica, BustaBaseSoloVociMensiliConLeRiduzioni) {
    causa(101, 'S');
    causa(102, 'S', '2');
    causa(103, 'S', '3', "1.5");
    causa(104, 'S', '3', "3");
    causa(105, ' ');
    voce(101, 'C', "100");
    voce(102, 'C', "33.33");     // halved: 16.67 (16.665 to the cent)
    voce(103, 'C', "50", "20");  // 50 - 1.5 x 20 = 20
    voce(104, 'C', "50", "20");  // 50 - 3 x 20 below zero: nothing
    voce(101, 'T', "70");        // a heading item is not month-bound pay
    voce(105, 'C', "40");        // not month-bound
    calcola();
    // 5 already there + 100 + 16.67 + 20; the additional base 510 is not taken.
    EXPECT_EQ(testo(risultato_, 800), "141.67");
    EXPECT_EQ(testo(scala_, 2069), "0.00");
}

TEST_F(RetribuzioneTeorica, AssenzeSolidarietaTolteMaiSottoZero) {
    struct Caso {
        const char* nome;
        const char* mensile;
        const char* assenze;
        const char* retribuzione;
    } const casi[] = {
        {"absences below the pay", "300", "120", "185.00"},
        {"absences above the pay", "100", "250", "5.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        causa(101, 'S');
        voce(101, 'C', c.mensile);
        assenzeSolidarieta(c.assenze);
        decimale(risultato_, 1630, "1");
        calcola();
        EXPECT_EQ(testo(risultato_, 800), c.retribuzione);
        EXPECT_EQ(testo(risultato_, 1630),
                  Dec::daTesto(c.assenze)->operator+(Dec::daIntero(1)).testo(2));
    }
}

TEST_F(RetribuzioneTeorica, BustaAggiuntivaPortataAlMeseIntero) {
    // A class-'3' worker paid on every calendar day: the base of 2,000 over 35 days of the month
    // brought to the 31 days of March.
    busta_[7] = 'B';
    dipendente_[170] = '3';
    dipendente_[664] = 'S';
    decimale(dipendente_, 650, "35");
    decimale(dipendente_, 657, "280");
    calcola();
    EXPECT_EQ(testo(scala_, 2069), "1771.43");
    EXPECT_EQ(testo(scala_, 2055), "35.00");
    EXPECT_EQ(testo(scala_, 2062), "31.00");
    EXPECT_EQ(testo(risultato_, 800), "1776.43");
}

TEST_F(RetribuzioneTeorica, ParteCassaEdile) {
    // Fund table 12: 10 % on the gratuity plus 2 % extra (the second record leaves it to the
    // first); the fund payments are not counted (54 blank).
    std::string principale(4096, ' '), secondo(4096, ' ');
    principale[0] = '2';
    secondo[0] = '3';
    core::salvaInt16(principale.data() + 1, 12);
    core::salvaInt16(secondo.data() + 1, 12);
    decimale(principale, 33, "10");
    decimale(principale, 1989, "2");
    decimale(secondo, 705, "0");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabcae", principale.substr(0, 2048)), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabcae", secondo.substr(0, 2048)), 0);
    core::salvaInt16(busta_.data() + 110, 12);
    causa(201, 'S', ' ', "0", "PAGA  ", '2');       // fund class 'G', month-bound
    causa(202, ' ', ' ', "0", "PAGA  ", '4', "5");  // raised by the fund at 5 %
    voce(201, 'C', "100");
    voce(202, 'T', "200");
    std::string fondo(7, '\0');
    sbRetribuzioneCassaEdile(parametri_.data(), azienda_.data(), dipendente_.data(), busta_.data(),
                             voci_.data(), fondo.data(), nullptr, scala_.data());
    // 100 x 12 % + 200 x 5 %.
    EXPECT_EQ(testo(fondo, 0), "22.00");
    core::salvaInt16(busta_.data() + 110, 13);  // no such table
    sbRetribuzioneCassaEdile(parametri_.data(), azienda_.data(), dipendente_.data(), busta_.data(),
                             voci_.data(), fondo.data(), nullptr, scala_.data());
    EXPECT_EQ(testo(fondo, 0), "0.00");
}

TEST_F(RetribuzioneTeorica, GiorniDelMeseDelLavoratoreAGiornoFisso) {
    dipendente_[170] = '3';
    dipendente_[664] = 'S';
    decimale(dipendente_, 643, "8");
    core::salvaInt32(busta_.data() + 1969, giorno(2024, 3, 10));
    core::salvaInt32(busta_.data() + 1973, giorno(2024, 3, 20));
    int lavorati = -1, periodo = -1;
    std::string ore(14, '\x01');
    sbGiorniTeoriciMese(parametri_.data(), azienda_.data(), dipendente_.data(), busta_.data(),
                        &lavorati, &periodo, ore.data(), ore.data() + 7);
    EXPECT_EQ(lavorati, 31);
    EXPECT_EQ(periodo, 11);
    EXPECT_EQ(testo(ore, 0), "248.00");
    EXPECT_EQ(testo(ore, 7), "88.00");
}

}  // namespace
}  // namespace kal::filing
