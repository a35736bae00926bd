// The section-142 pay-difference base: the eligible pay items, the absence hours and days of the
// attendance, the linked payslips, and a base that is never negative.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/sezione_142.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

using core::Dec;
using namespace prova_anagrafica;

constexpr int DIPENDENTE = 7;

Dec dec(const char* campo) {
    return Dec::carica(campo, 7);
}

struct Voce {
    int codice;
    char regola;
    const char* classe;
    const char* importo;
    char marca = ' ';
    char flag126 = '0';
    const char* quantita = "0";
};

class Sezione142 : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"causa", "eventi", "tabco"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"pres", "buste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // Event 1: an absence without pay item; event 2: holidays paid as "FECSO".
        evento(1, 'A', 0);
        evento(2, 'A', 201);
        causa(201, '1', "FECSO ");
        azienda_.assign(2048, ' ');
        core::salvaInt16(azienda_.data() + 1, AZIENDA);
        dipendente_.assign(2048, ' ');
        core::salvaInt16(dipendente_.data() + 2, DIPENDENTE);
        core::salvaInt16(dipendente_.data() + 1752, 0);
        busta_ = busta(2024, DIPENDENTE, 3, 'B').dati();
        core::salvaInt32(busta_.data() + 1969, giorno(2024, 3, 1));
        core::salvaInt32(busta_.data() + 1973, giorno(2024, 3, 3));
        busta_.replace(517, 7, dec7("1000"));
        busta_.replace(524, 7, dec7("10"));
        busta_.replace(531, 7, dec7("80"));
        busta_.replace(698, 7, dec7("900"));
        voci_.assign(2048, '\0');
    }

    static void evento(int codice, char genere, int causale) {
        std::string e(256, ' ');
        e[0] = 'A';
        core::salvaInt16(e.data() + 1, static_cast<int16_t>(codice));
        core::salvaInt16(e.data() + 41, static_cast<int16_t>(causale));
        e[43] = genere;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    }
    static void causa(int codice, char regola, const char* classe, char flag126 = '0',
                      const char* aliquota = "10", const char* fisso = "50", char modo = 'E') {
        std::string c(2048, ' ');
        core::salvaInt16(c.data() + 1, static_cast<int16_t>(codice));
        c[93] = regola;
        c.replace(94, 7, dec7("10"));
        c[126] = flag126;
        c.replace(133, 6, classe);
        c.replace(507, 7, dec7(aliquota));
        c.replace(521, 7, dec7(fisso));
        c[571] = modo;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    }
    // An attendance day of the employee: worked hours and event slots (code, hours).
    static void giornoPresenze(int g, const char* lavorate,
                               std::vector<std::pair<int, const char*>> slot) {
        std::string r(128, '\0');
        r[0] = 'A';
        core::salvaInt16(r.data() + 1, 2024);
        core::salvaInt16(r.data() + 3, 3);
        core::salvaInt16(r.data() + 5, static_cast<int16_t>(g));
        core::salvaInt16(r.data() + 7, DIPENDENTE);
        r.replace(20, 7, dec7(lavorate));
        for (std::size_t i = 0; i < slot.size(); ++i) {
            r.replace(27 + 12 * i, 7, dec7(slot[i].second));
            core::salvaInt16(r.data() + 34 + 12 * i, static_cast<int16_t>(slot[i].first));
        }
        r[87] = 'N';
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    void aggiungiVoce(int i, const Voce& v) {
        core::salvaInt16(voci_.data() + 10 + 2 * i, static_cast<int16_t>(v.codice));
        voci_[90 + i] = v.marca;
        voci_.replace(130 + 7 * i, 7, dec7(v.quantita));
        voci_.replace(970 + 7 * i, 7, dec7(v.importo));
    }
    Dec base() {
        char imponibile[7];
        fnImponibileDifferenzaSezione142(azienda_.data(), dipendente_.data(), busta_.data(),
                                         nullptr, voci_.data(), imponibile);
        return dec(imponibile);
    }

    std::string azienda_, dipendente_, busta_, voci_;
};

TEST_F(Sezione142, TotaleDelleVociDellaBusta) {
    const Voce voci[] = {
        {101, '1', "PAGA  ", "1000"},                 // 1,000.00
        {102, '2', "PAGA  ", "101"},                  // half, to the whole euro: 51
        {103, '3', "PAGA  ", "150", ' ', '0', "20"},  // 150 - 10 x 20: never negative
        {104, '4', "PAGA  ", "200"},                  // less 10 %: 180
        {105, '8', "PAGA  ", "30"},                   // 'E' not above the fixed 50: 0
        {106, '1', "MALORE", "70"},                   // excluded class
        {107, '1', "DETR13", "-20"},                  // a negative amount that counts
        {108, '1', "PAGA  ", "-20"},                  // a negative amount that does not
        {109, '1', "PAGA  ", "300", 'T'},             // marked 'T'
        {110, '0', "PAGA  ", "300"},                  // rule 0
        {111, '1', "      ", "300", ' ', '1'},        // blank class with 126 not '0'
    };
    for (int i = 0; i < static_cast<int>(std::size(voci)); ++i) {
        const Voce& v = voci[i];
        causa(v.codice, v.regola, v.classe, v.flag126);
        aggiungiVoce(i, v);
    }
    // After the first empty slot nothing counts.
    causa(112, '1', "PAGA  ");
    aggiungiVoce(12, {112, '1', "PAGA  ", "999"});
    // Rule '8' with 'L' and no monthly mark: the fixed amount times the quantity.
    causa(113, '8', "PAGA  ", '0', "10", "40", 'L');
    char totale[7];
    fnTotaleCausaliRetribuzione(voci_.data(), totale);
    EXPECT_EQ(dec(totale).testo(2), "1211.00");
    aggiungiVoce(11, {113, '8', "PAGA  ", "5", ' ', '0', "3"});
    fnTotaleCausaliRetribuzione(voci_.data(), totale);
    // 40 x 3, and the slot after it is read now.
    EXPECT_EQ(dec(totale).testo(2), "2330.00");
}

TEST_F(Sezione142, BaseDiOreEGiorniDiAssenza) {
    // Day 1 worked with 2 absence hours, day 2 absent for 8 hours, day 3 without attendance.
    giornoPresenze(1, "6", {{1, "2"}});
    giornoPresenze(2, "0", {{1, "8"}});
    struct Caso {
        const char* nome;
        char classe, opzione;
        const char* atteso;
    } const casi[] = {
        {"a ore: 10 ore x 10.00", '1', 'N', "200.00"},
        {"a giorni: 1 giorno x 80.00", '2', 'N', "180.00"},
        {"altra classe: solo l'importo", ' ', ' ', "100.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dipendente_[170] = c.classe;
        dipendente_[664] = c.opzione;
        EXPECT_EQ(base().testo(2), c.atteso);
    }
    // A payslip of kind 'A' has no attendance hours.
    dipendente_[170] = '1';
    dipendente_[664] = 'N';
    busta_[7] = 'A';
    EXPECT_EQ(base().testo(2), "100.00");
}

TEST_F(Sezione142, OreDelleBusteCollegateDiTipoM) {
    dipendente_[170] = '1';
    dipendente_[664] = 'N';
    dipendente_.replace(254, 2, "01");
    busta_[119] = 'S';
    core::salvaInt16(busta_.data() + 112, 4);
    kal::testing::aggiungiRecord("/usr/pag/base/tabco", testing::CostruttoreRecord("tabco")
                                                            .testo("TC_TIPO", "3")
                                                            .testo("TC_CONTRATTO", "01")
                                                            .testo("TC_LIVELLO", "I")
                                                            .byte(470, "1")
                                                            .dati());
    for (auto [genere, riferimento, ore] :
         {std::tuple{'M', 4, "5"}, {'N', 4, "2"}, {'M', 9, "100"}}) {
        std::string m = busta(2024, DIPENDENTE, 3, genere, riferimento).dati();
        core::salvaInt16(m.data() + 10, static_cast<int16_t>(riferimento));
        core::salvaInt16(m.data() + 12, 0);
        m.replace(58, 10, busta_.substr(0, 10));
        m.replace(673, 7, dec7(ore));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", m), 0);
    }
    char ore[7], conta[7];
    EXPECT_EQ(fnSommaBusteTipoMN(busta_.data(), ore, conta), 0);
    EXPECT_EQ(dec(ore).testo(2), "7.00");
    EXPECT_EQ(dec(conta), Dec::daIntero(2));
    // 1,000 + 7 hours x 10.00 - 900.
    EXPECT_EQ(base().testo(2), "170.00");
}

TEST_F(Sezione142, BaseMaiNegativaEDetrazioneASTFR) {
    busta_.replace(698, 7, dec7("2000"));
    EXPECT_EQ(base(), Dec{});
    busta_.replace(698, 7, dec7("900"));
    dipendente_[170] = '3';
    dipendente_[664] = 'S';
    causa(120, '0', "ASTFR ");
    aggiungiVoce(0, {120, '0', "ASTFR ", "-30"});
    giornoPresenze(2, "0", {{1, "8"}});
    // Only the "ASTFR" items come off: no hours nor days for this employee.
    EXPECT_EQ(base().testo(2), "70.00");
}

TEST_F(Sezione142, FerieChiudonoLaGiornataInModo1) {
    std::string r(128, '\0');
    r.replace(20, 7, dec7("0"));
    r.replace(27, 7, dec7("8"));
    core::salvaInt16(r.data() + 34, 2);
    r.replace(39, 7, dec7("4"));
    core::salvaInt16(r.data() + 46, 1);
    r[87] = 'N';
    char lavorate[7], eventi[7];
    for (auto [modo, atteso] :
         {std::pair{ORE_EVENTI_PRESENZE, "8.00"}, {ORE_EVENTI_CALENDARIO, "12.00"}}) {
        Dec{}.salva(lavorate, 7);
        Dec{}.salva(eventi, 7);
        sbSommaOreEventi(-1, r.data(), lavorate, nullptr, eventi, modo, nullptr, 0);
        EXPECT_EQ(dec(eventi).testo(2), atteso) << modo;
    }
}

}  // namespace
}  // namespace kal::filing
