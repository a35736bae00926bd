// The regional surtax of a collaborator's adjustment payslip on Lazio's table of 2024: brackets
// of 1.73 % up to 15,000.00 and 3.33 % above, the rate of 1.73 % on the whole income up to
// 28,000.00, and 60.00 less for an income above 28,000.00 and not above 35,000.00.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "collab_payslip/imposta/addizionale_regionale_sub.hpp"
#include "collab_payslip/imposta/addizionali_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/addreg.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
using testing::dec;

constexpr int LAZIO = prova::LAZIO;
constexpr int ORDINARIO = 1;

class AddizionaleRegionale : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::creaAddizionaleLazio2024();
        ctx_->busta = busta_.data();
        ctx_->altriDati = altriDati_.data();
        pds::setIntero(ctx_->busta, sb::SB_MESE, 12);
        pds::setIntero(ctx_->busta, sb::SB_CODICE_168, LAZIO);
        pds::setIntero(ctx_->busta, sb::SB_CODICE_1481, ORDINARIO);
    }
    Dec calcola(const char* reddito, int anno = 2024) {
        pds::setDec(ctx_->busta, sb::SB_REDDITO_ADDIZIONALI, dec(reddito));
        sbCalcolaAddizionaleRegionaleSub(ctx_.get(), anno);
        return pds::dec(ctx_->busta, sb::SB_ADDIZIONALE_REGIONALE_DOVUTA);
    }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
    std::string altriDati_ = std::string(LUNGHEZZA_RECORD, '\0');
};

// 20,000.00, within 28,000.00: 20,000.00 x 1.73 % = 346.00 (by the brackets it would be
//   15,000.00 x 1.73 % = 259.50 + 5,000.00 x 3.33 % = 166.50 = 426.00);
// 28,000.00, the threshold itself: 484.40;
// 30,000.00: 259.50 + 15,000.00 x 3.33 % = 499.50 -> 759.00, less 60.00 = 699.00;
// 35,000.00: 259.50 + 20,000.00 x 3.33 % = 666.00 -> 925.50, less 60.00 = 865.50;
// 40,000.00: 259.50 + 25,000.00 x 3.33 % = 832.50 -> 1,092.00, no reduction.
TEST_F(AddizionaleRegionale, Lazio2024) {
    struct Caso {
        const char *reddito, *attesa;
    } casi[] = {{"20000", "346"},
                {"28000", "484.40"},
                {"30000", "699"},
                {"35000", "865.50"},
                {"40000", "1092"}};
    for (const Caso& c : casi)
        EXPECT_EQ(calcola(c.reddito), dec(c.attesa)) << c.reddito;
    EXPECT_EQ(pds::intero(altriDati_.data(), pds::sub_abuste::SA_ANNO_SENZA_ALIQUOTA_REGIONALE), 0);
}

// A collaborator whose surtaxes follow the company's seat takes the region of the seat's province
// (Rome: Lazio, 8; Milan: Lombardia, 10) in place of his residence's; a seat without a province
// leaves none.
TEST_F(AddizionaleRegionale, RegioneDallaProvinciaDellaSede) {
    const struct {
        const char* provincia;
        int regione;
    } casi[] = {{"RM", LAZIO}, {"MI", 10}, {"  ", 0}};
    for (const auto& c : casi) {
        pds::setIntero(ctx_->anagrafica, pds::sub_dip::SD_CODICE_1393, 17);
        pds::Record u(pds::unica::tracciato);
        u.setTesto(pds::unica::AU_SEDE_1184, c.provincia);
        sbRegioneDaSedeSub(ctx_.get(), u.dati(), pds::unica::AU_SEDE_1184);
        EXPECT_EQ(pds::intero(ctx_->anagrafica, pds::sub_dip::SD_CODICE_1393), c.regione)
            << c.provincia;
    }
}

// A year without the region's table gives no surtax, and says so once while the library is
// loaded.
TEST_F(AddizionaleRegionale, TabellaAssenteDettaUnaVolta) {
    valoriModuloSub().avvisoTabellaRegionale = true;
    prompt_.atteso(base::GenereMessaggio::Avviso, "non \xe8 presente la Tabella Addiz. Regionale");
    EXPECT_EQ(calcola("30000", 2023), Dec{});
    EXPECT_EQ(calcola("30000", 2023), Dec{});
    EXPECT_TRUE(prompt_.esaurito());
}

// Before 2002 the regional surtax is the income at the tax table's rate: from 1999 the rate of
// the collaborator's region (at 1 January, else of residence), up to 1998 the table's single
// rate. A December adjustment in lire on an income of 40,000,000: in 2001 Lazio's 0.9 % =
// 360,000, all still to withhold; in 1998 the single 0.5 % = 200,000.
TEST_F(AddizionaleRegionale, AnniPrimaDel2002SullAliquotaDellaTabella) {
    struct Caso {
        int anno;
        const char* attesa;
    } casi[] = {{2001, "360000"}, {1998, "200000"}};
    namespace sd = pds::sub_dip;
    namespace sc = pds::sub_dati_conguaglio;
    namespace dz = pds::detraz;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.anno);
        testing::creaArchivio("detraz", "/usr/base/detraz");
        pds::Record t(dz::tracciato);
        t.setTesto(dz::DZ_TIPO, "I");
        t.setIntero(dz::DZ_ANNO, c.anno);
        t.setDec(dz::DZ_ALIQUOTA_ADDIZIONALE_REGIONALE, dec(c.anno < 1999 ? "0.5" : "0.7"));
        t.setDec(dz::DZ_ALIQUOTA_ADDIZIONALE_REGIONALE, dec("0.9"), LAZIO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
        char* b = ctx_->busta;
        pds::setIntero(b, sb::SB_ANNO, c.anno);
        pds::setIntero(b, sb::SB_ANNO_DETRAZIONI, c.anno);
        pds::setTesto(b, sb::SB_CONGUAGLIO, "C");
        pds::setDec(b, sb::SB_REDDITO_ADDIZIONALI, dec("40000000"));
        pds::setIntero(ctx_->anagrafica, sd::SD_CODICE_1393, LAZIO);
        std::string e(LUNGHEZZA_RECORD, '\0');
        pds::setDec(e.data(), sc::SC_IMPOSTA_LORDA, dec("10000000"));
        pds::setDec(e.data(), sc::SC_TOTALE_DETRAZIONI_CREDITI, dec("2000000"));
        pds::setDec(e.data(), sc::SC_IMPOSTA_NETTA, dec("8000000"));
        EXPECT_EQ(sbCalcolaAddizionaliSub(ctx_.get(), e.data(), ctx_->altriDati), 0);
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
        EXPECT_EQ(pds::dec(b, sb::SB_ADDIZIONALE_REGIONALE_DOVUTA), dec(c.attesa));
        EXPECT_EQ(pds::dec(b, sb::SB_SALDO_ADDIZIONALE_REGIONALE), dec(c.attesa));
    }
}

// The Province of Bolzano's table of 2024 (progressive: 1.23 % up to 50,000.00, 1.73 % above)
// with its reduction of 252.00 a year for each dependent child, by the months and share of
// dependency, up to an income of 70,000.00 (the general deductions of the province are left out
// of the table), and a collaborator of Bolzano with one child on his payslip, whose members
// the reduction reads from the family archive.
class AddizionaleRegionaleFamiliari : public AddizionaleRegionale {
  protected:
    static constexpr int BOLZANO = prova::BOLZANO;
    static constexpr int COLLABORATORE = 9;
    void SetUp() override {
        AddizionaleRegionale::SetUp();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        testing::creaArchivio("detrfam", "/usr/sub/0001/detrfam");
        prova::aggiungiAddizionaleBolzano2024();
        pds::setIntero(ctx_->busta, sb::SB_ANNO, 2024);
        pds::setIntero(ctx_->busta, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setLettera(ctx_->busta, sb::SB_CONGUAGLIO, 'C');
        pds::setIntero(ctx_->busta, sb::SB_CODICE_168, BOLZANO);
        pds::setIntero(ctx_->busta, sb::SB_NUMERO_FIGLI, 1);
        namespace sd = pds::sub_dip;
        pds::setIntero(ctx_->anagrafica, sd::SD_CODICE, COLLABORATORE);
        pds::setIntero(ctx_->anagrafica, sd::SD_ANNO, 2024);
        pds::setIntero(ctx_->anagrafica, sd::SD_ANNO_FAMILIARI, 2024);
        pds::setLettera(ctx_->anagrafica, sd::SD_DETRAZIONI_FAMILIARI, 'S');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
};

// Worked by hand: 60,000.00 gives 50,000 x 1.23 % = 615.00 + 10,000 x 1.73 % = 173.00 = 788.00;
//   a child at 50 % all year: 252 / 12 = 21.00 a month x 50 % x 12 = 126.00 -> 662.00;
//   a child dependent from March (10 months) at 100 %: 210.00 -> 578.00;
// 80,000.00: 615.00 + 30,000 x 1.73 % = 519.00 = 1,134.00, above 70,000.00: no reduction;
// 12,000.00: 147.60, a child all year 252.00: nothing left, 0 (not negative).
TEST_F(AddizionaleRegionaleFamiliari, RiduzionePerFigliBolzano2024) {
    struct Caso {
        const char* reddito;
        int progressivo, dal;
        const char *quota, *attesa;
    } casi[] = {
        {"60000", 1, 1, "50", "662"},
        {"60000", 2, 3, "100", "578"},
        {"80000", 3, 1, "100", "1134"},
        {"12000", 4, 1, "100", "0"},
    };
    for (const Caso& c : casi) {
        testing::creaArchivio("detrfam", "/usr/sub/0001/detrfam");
        prova::aggiungiFamiliare(COLLABORATORE, 2024, c.progressivo, "F", "RSSLCU02E10A952P",
                                 core::numeroGiorno(2002, 5, 10), c.quota, c.dal);
        EXPECT_EQ(calcola(c.reddito), dec(c.attesa)) << c.reddito << " " << c.quota;
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
    }
}

// Region 9's table of 2024: brackets of 1.23 % to 15,000.00, 1.79 % to 28,000.00 and 2.31 %
// above, with the rate of 1.23 % on the whole income up to 28,000.00; with `perFigli` that limit
// grows by 5,000.00 a child once there are two children, and with fewer region 9 has none.
void tabellaRegione9(bool perFigli) {
    namespace ar = pds::addreg;
    pds::Record r(ar::tracciato);
    r.setTesto(ar::AR_VALUTA, "E");
    r.setIntero(ar::AR_REGIONE, 9);
    r.setIntero(ar::AR_ANNO, 2024);
    r.setIntero(ar::AR_TIPO, ORDINARIO);
    prova::fasceAddizionaleRegionale(r,
                                     {{"15000", "1.23"}, {"28000", "1.79"}, {"999999999", "2.31"}});
    r.setDec(ar::AR_ALIQUOTA_RIDOTTA, dec("1.23"));
    r.setDec(ar::AR_LIMITE_ALIQUOTA_RIDOTTA, dec("28000"));
    if (perFigli) {
        r.setIntero(ar::AR_NUMERO_AUMENTO_LIMITE, 2);
        r.setDec(ar::AR_AUMENTO_LIMITE, dec("5000"));
    }
    testing::creaArchivio("addreg", "/usr/base/addreg");
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/addreg", r.immagine()), 0);
}

// Region 9 takes the reduced rate like every region when its table does not raise the limit:
//   25,000.00 x 1.23 % = 307.50 (by the brackets 15,000 x 1.23 % = 184.50 + 10,000 x 1.79 % =
//   179.00 -> 363.50); 30,000.00, above the limit: 184.50 + 13,000 x 1.79 % = 232.70 + 2,000 x
//   2.31 % = 46.20 -> 463.40.
// With the limit raised by children, region 9 takes it only once the children reach the table's
// number: two children, 28,000 + 2 x 5,000 = 38,000.00, 30,000.00 x 1.23 % = 369.00; one child,
// 25,000.00 by the brackets, 363.50 (no reduced rate at all).
TEST_F(AddizionaleRegionaleFamiliari, Regione9AliquotaRidotta2024) {
    struct Caso {
        bool perFigli;
        int figli;
        const char *reddito, *attesa;
    } casi[] = {
        {false, 0, "25000", "307.50"},
        {false, 0, "30000", "463.40"},
        {true, 2, "30000", "369"},
        {true, 1, "25000", "363.50"},
    };
    pds::setIntero(ctx_->busta, sb::SB_CODICE_168, 9);
    for (const Caso& c : casi) {
        tabellaRegione9(c.perFigli);
        pds::setIntero(ctx_->busta, sb::SB_NUMERO_FIGLI, c.figli);
        EXPECT_EQ(calcola(c.reddito), dec(c.attesa)) << c.reddito << " " << c.figli;
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
    }
}

// Region 9's table of 2019 (1.23 % to 15,000.00, 1.58 % to 28,000.00, 1.72 % to 55,000.00, 1.73
// % to 75,000.00, 1.74 % above). From 2018 to 2020 a collaborator under 45 on 31 December whose
// region of residence differs from his region at 1 January pays the first rate on the whole
// income: 30,000.00 x 1.23 % = 369.00. Otherwise the brackets: 15,000 x 1.23 % = 184.50 +
// 13,000 x 1.58 % = 205.40 + 2,000 x 1.72 % = 34.40 -> 424.30: born in 1974 (45 in 2019), or
// with both regions 9, or in 2021 (the rule has ended; the same table moved to that year).
TEST_F(AddizionaleRegionaleFamiliari, Regione9GiovaniTrasferiti2018_2020) {
    struct Caso {
        int anno, nascita, regioneFiscale;
        const char* attesa;
    } casi[] = {
        {2019, 1975, 8, "369"},
        {2019, 1974, 8, "424.30"},
        {2019, 1975, 9, "424.30"},
        {2021, 1980, 8, "424.30"},
    };
    pds::setIntero(ctx_->busta, sb::SB_CODICE_168, 9);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.anno) + " " + std::to_string(c.nascita));
        namespace ar = pds::addreg;
        pds::Record r(ar::tracciato);
        r.setTesto(ar::AR_VALUTA, "E");
        r.setIntero(ar::AR_REGIONE, 9);
        r.setIntero(ar::AR_ANNO, c.anno);
        r.setIntero(ar::AR_TIPO, ORDINARIO);
        prova::fasceAddizionaleRegionale(r, {{"15000", "1.23"},
                                             {"28000", "1.58"},
                                             {"55000", "1.72"},
                                             {"75000", "1.73"},
                                             {"999999999", "1.74"}});
        testing::creaArchivio("addreg", "/usr/base/addreg");
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/addreg", r.immagine()), 0);
        namespace sd = pds::sub_dip;
        pds::setIntero(ctx_->anagrafica, sd::SD_CODICE_1393, 9);
        pds::setIntero(ctx_->anagrafica, sd::SD_CODICE_235, c.regioneFiscale);
        pds::setData(ctx_->anagrafica, sd::SD_DATA_NASCITA, core::numeroGiorno(c.nascita, 6, 10));
        EXPECT_EQ(calcola("30000", c.anno), dec(c.attesa));
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
    }
}

// A flat 1.23 % table (region 21's of 2024) whose reliefs go to the members marked with its
// condition: 0.9 % on incomes up to 50,000.00 when the collaborator has such a member, and
// 120.00 a year for each such member of the table's kind (group letter 'F' children, 'A' spouse
// and others, blank every kind). A daughter so marked all year and his wife so marked from July,
// both at 100 %:
//   30,000.00 x 0.9 % = 270.00; 'F': less the daughter's 12 x 10.00 = 120.00 -> 150.00;
//   'A': less the wife's 6 x 10.00 = 60.00 -> 210.00; blank: less both, 180.00 -> 90.00;
//   60,000.00, above the ceiling: 60,000.00 x 1.23 % = 738.00, no relief;
//   nobody marked: 30,000.00 x 1.23 % = 369.00.
TEST_F(AddizionaleRegionaleFamiliari, AgevolazioniPerIFamiliariDelTipoDellaTabella) {
    constexpr int VENETO = 21;
    struct Caso {
        char gruppo, condizione;
        const char *reddito, *attesa;
    } casi[] = {
        {'F', 'S', "30000", "150"}, {'A', 'S', "30000", "210"}, {' ', 'S', "30000", "90"},
        {'F', 'S', "60000", "738"}, {'F', ' ', "30000", "369"},
    };
    pds::setIntero(ctx_->busta, sb::SB_CODICE_168, VENETO);
    pds::setIntero(ctx_->busta, sb::SB_NUMERO_FIGLI, 1);
    pds::setIntero(ctx_->busta, sb::SB_FAMILIARI_580, 1);
    for (const Caso& c : casi) {
        namespace ar = pds::addreg;
        pds::Record r(ar::tracciato);
        r.setTesto(ar::AR_VALUTA, "E");
        r.setIntero(ar::AR_REGIONE, VENETO);
        r.setIntero(ar::AR_ANNO, 2024);
        r.setIntero(ar::AR_TIPO, ORDINARIO);
        prova::fasceAddizionaleRegionale(r, {{"999999999", "1.23"}});
        r.setTesto(ar::AR_GRUPPO_SPECIALE, std::string(1, c.gruppo));
        r.setDec(ar::AR_ALIQUOTA_SPECIALE, dec("0.9"));
        r.setDec(ar::AR_TETTO_SPECIALE, dec("50000"));
        r.setDec(ar::AR_DETRAZIONE_SPECIALE, dec("120"));
        testing::creaArchivio("addreg", "/usr/base/addreg");
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/addreg", r.immagine()), 0);
        testing::creaArchivio("detrfam", "/usr/sub/0001/detrfam");
        prova::aggiungiFamiliare(COLLABORATORE, 2024, 1, "F", "FRNMRA12A41L736T",
                                 core::numeroGiorno(2012, 1, 1), "100", 1, 12, c.condizione);
        prova::aggiungiFamiliare(COLLABORATORE, 2024, 2, "C", "FRNGNN80C45L736U",
                                 core::numeroGiorno(1980, 3, 5), "100", 7, 12, c.condizione);
        EXPECT_EQ(calcola(c.reddito), dec(c.attesa)) << c.gruppo << " " << c.reddito;
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
    }
}

}  // namespace
}  // namespace kal::collab
