// The charges of the year at the year-end tax adjustment, on a clerk's December 2024 adjustment
// with the 2024 figures of the charges table: 19 % on the tax-deductible charges, a franchise of
// 129.11 on medical expenses, 4,000.00 of main-home mortgage interest, 530.00 of life and
// accident premiums within 1,291.14 of premiums in all, veterinary expenses from 129.11 up to
// 550.00, funeral expenses up to 1,550.00 each; supplementary health funds deductible up to
// 3,615.20, domestic workers' contributions up to 1,549.37, the other categories without a limit
// of their own.

#include "payslip_engine/imposta/oneri_deducibili.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/fondi_tabae.hpp"
#include "payslip_engine/imposta/imposta_netta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/voci_busta_prova.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
namespace dd = pds::dipd;
namespace dz = pds::detraz;
namespace en = pds::enbilbus;
namespace lf = labor::files;
namespace rcb = pds::riga_causale_busta;

constexpr int DIPENDENTE = 12;
constexpr const char* SENZA_LIMITE = "99999999.99";

// Pay-item codes of the test's definitions.
constexpr int ONEDED = 9001, CONOBL = 9002, ASSCON = 9003;

class OneriConguaglio : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dipd", "dipa", "dipc", "buste", "cbuste", "enbilbus"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("detraz", "/usr/base/detraz");
        prova::scriviDefinizioni({prova::definizione(ONEDED, "ONEDED", '-'),
                                  prova::definizione(CONOBL, "CONOBL", '-'),
                                  prova::definizione(ASSCON, "ASSCON", '-')});
        tabella(2024);

        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_ANNO, 2024);
        std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
        pds::setDec(conguaglio(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("28000"));
        sbImpostaLogCalcoliBinding(ctx_.get());
        calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
    }
    void TearDown() override {
        calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    void tabella(int anno) {
        pds::Record t(dz::tracciato);
        t.setTesto(dz::DZ_TIPO, "O");
        t.setIntero(dz::DZ_ANNO, anno);
        const struct {
            const pds::Campo& campo;
            const char* valore;
        } valori[] = {
            {dz::DZ_ALIQUOTA_ONERI_DETRAIBILI, "19"},
            {dz::DZ_FRANCHIGIA_SPESE_SANITARIE, "129.11"},
            {dz::DZ_LIMITE_INTERESSI_ABITAZIONE, "4000"},
            {dz::DZ_LIMITE_SPESE_FUNEBRI, "1550"},
            {dz::DZ_LIMITE_PREMI_ASSICURATIVI, "530"},
            {dz::DZ_LIMITE_PREMI_COMPLESSIVO, "1291.14"},
            {dz::DZ_SOGLIA_SPESE_VETERINARIE, "129.11"},
            {dz::DZ_LIMITE_SPESE_VETERINARIE, "550"},
            {dz::DZ_LIMITE_DEDUCIBILI_01, SENZA_LIMITE},
            {dz::DZ_LIMITE_DEDUCIBILI_02, SENZA_LIMITE},
            {dz::DZ_LIMITE_DEDUCIBILI_03, "1549.37"},
            {dz::DZ_LIMITE_DEDUCIBILI_04, "1032.91"},
            {dz::DZ_LIMITE_DEDUCIBILI_05, SENZA_LIMITE},
            {dz::DZ_LIMITE_DEDUCIBILI_06, "3615.20"},
            {dz::DZ_LIMITE_DEDUCIBILI_07, "2065.83"},
            {dz::DZ_LIMITE_DEDUCIBILI_09, SENZA_LIMITE},
            {dz::DZ_LIMITE_DEDUCIBILI_10, SENZA_LIMITE},
            {dz::DZ_LIMITE_DEDUCIBILI_11, SENZA_LIMITE},
        };
        for (const auto& v : valori)
            pds::setDec(t.dati(), v.campo, dec(v.valore));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
    }
    // The employee's other data, supplementary data and data C of the year, as the test set them.
    void scriviDati(int anno = 2024) {
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiDipendentiW32(altri_.data(), anno, DIPENDENTE,
                                                         lf::MODO_SCRIVI, 0),
                  0);
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari_.data(), anno,
                                                                 DIPENDENTE, lf::MODO_SCRIVI, 0),
                  0);
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                      datiC_.data(), anno, DIPENDENTE, lf::MODO_SCRIVI, 0),
                  0);
    }
    // An earlier payslip of the year with its deductible items; `aggiornata` when it is on the
    // numeric sheet.
    void bustaPrecedente(int mese, bool aggiornata,
                         const std::vector<std::pair<int, const char*>>& voci) {
        std::string b = testing::busta(2024, DIPENDENTE, mese, 'B', 0);
        if (aggiornata) pds::setLettera(b.data(), bu::BU_AGGIORNA_SCHEDA, 'S');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string c = testing::vociDellaBusta(b);
        for (std::size_t i = 0; i < voci.size(); ++i) {
            pds::setIntero(c.data(), cb::CB_CODICE, voci[i].first, static_cast<int>(i));
            pds::setDec(c.data(), cb::CB_IMPORTO, dec(voci[i].second), static_cast<int>(i));
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
    }
    void riga(int n, int codice, const char* personalizzazione, const char* importo,
              const char* descrizione) {
        prova::riga(ctx_.get(), n, 'C', codice, personalizzazione);
        pds::setDec(ctx_->righeCausali[n], rcb::RCB_IMPORTO, dec(importo));
        pds::setTesto(ctx_->righeCausali[n], rcb::RCB_DESCRIZIONE, descrizione);
    }
    void enteBilaterale(const char* totaleAnnuo) {
        pds::Record r(en::tracciato);
        r.setTesto(en::EN_TIPO, "B");
        r.setIntero(en::EN_ANNO, 2024);
        r.setIntero(en::EN_DIPENDENTE, DIPENDENTE);
        r.setIntero(en::EN_MESE, 12);
        r.setTesto(en::EN_GENERE, "B");
        r.setIntero(en::EN_DITTA, 1);
        r.setIntero(en::EN_CODICE_ENTE, 5);
        pds::setDec(r.dati(), en::EN_TOTALE_ANNUO, dec(totaleAnnuo));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/enbilbus", r.immagine()), 0);
    }
    // The clerk's year: deductible items on June's payslip (on the sheet: March's), medical
    // expenses, premiums and a health policy on December's, his declared charges.
    void annoDelImpiegato() {
        bustaPrecedente(3, true, {{ONEDED, "100"}});
        bustaPrecedente(6, false, {{ONEDED, "50"}, {CONOBL, "30"}});
        riga(0, 100, "EROSAN", "200", "Spese sanitarie");
        riga(1, 101, "PREASS", "300", "Premi assicurazione vita");
        riga(2, ASSCON, "ASSCON", "-40", "Polizza sanitaria");
        pds::setDec(altri_.data(), dd::DD_ONERI_EROSAN, dec("150"));
        pds::setDec(altri_.data(), dd::DD_ONERI_PREASS, dec("400"));
        pds::setDec(altri_.data(), dd::DD_ONERI_PREMI_240, dec("1000"));
        pds::setDec(altri_.data(), dd::DD_ONERI_INTABI, dec("4500"));
        pds::setDec(altri_.data(), dd::DD_DEDUCIBILI_01, dec("1200"));
        pds::setDec(altri_.data(), dd::DD_DEDUCIBILI_06, dec("4000"));
        pds::setDec(datiC_.data(), dc::DC_DEDUCIBILI_03, dec("500"));
        scriviDati();
        enteBilaterale("25");
    }

    char* conguaglio() { return ctx_->datiNuovoConguaglio; }
    std::string valore(const pds::Campo& c) { return pds::dec(conguaglio(), c).testo(2); }
    int calcola(int tipo) {
        return fnCalcolaOneriDeducibiliDetraibili(ctx_.get(), ctx_->altriDatiBusta, tipo,
                                                  conguaglio(), 0);
    }
    std::vector<std::string> righeLog(char colonna) {
        auto* area = core::risolviHandle<calclog::AreaLavoroLog>(
            fnLogCalcoliContesto(ctx_.get()).areaLavoro);
        std::vector<std::string> v;
        if (area == nullptr) return v;
        for (const auto& r : area->righe())
            if (r.sezione == static_cast<unsigned char>(colonna)) v.push_back(r.testo);
        return v;
    }
    bool inLog(char colonna, const std::string& testo) {
        for (const std::string& r : righeLog(colonna))
            if (r.find(testo) != std::string::npos) return true;
        return false;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> altri_ = std::vector<char>(2048), supplementari_ = std::vector<char>(2048),
                      datiC_ = std::vector<char>(4096);
};

// Tax-deductible: medical 200 + 150 - 129.11 = 220.89; mortgage interest 4,500 held at 4,000;
// premiums 300 + 400 held at 530 and the further 1,000 at the 761.14 left of 1,291.14: 5,512.03,
// 19 % = 1,047.29. Deductible: June's items 80 (March's are on the sheet), the health policy 40
// (withheld, so negative), contributions 1,200, domestic worker 500, health fund 4,000 held at
// 3,615.20, bilateral body 25: 5,460.20, off the 28,000 of taxable income in the withholding run.
TEST_F(OneriConguaglio, DicembreDellImpiegatoNelleDueCorse) {
    annoDelImpiegato();
    const struct {
        int tipo;
        const char* imponibile;
    } corse[] = {{3, "22539.80"}, {5, "28000.00"}};
    for (const auto& c : corse) {
        SCOPED_TRACE(c.tipo);
        pds::setDec(conguaglio(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("28000"));
        pds::setDec(conguaglio(), ab::AB_NC_ONERI_DETRAIBILI_ANNUI, Dec{});
        ASSERT_EQ(calcola(c.tipo), 0);
        EXPECT_EQ(valore(ab::AB_NC_ONERI_DETRAIBILI_ANNUI), "5512.03");
        EXPECT_EQ(valore(ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI), "1047.29");
        EXPECT_EQ(valore(ab::AB_NC_ONERI_DEDUCIBILI_ANNUI), "5460.20");
        EXPECT_EQ(valore(ab::AB_NC_IMPONIBILE_CONGUAGLIO), c.imponibile);
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_ADDIZIONALI).testo(2), c.imponibile);
    }
    EXPECT_TRUE(inLog(',', "Causali oneri deducibili buste precedenti non aggiornate"));
    EXPECT_TRUE(inLog(',', "Polizza sanitaria"));
    EXPECT_TRUE(inLog(',', "Conguaglio oneri deducibili enti bilaterali"));
    EXPECT_TRUE(inLog(',',
                      "06 - Contributi versati ai fondi integrativi al Servizio sanitario "
                      "nazionale, da tabella Deduz.,Detraz e scaglioni di Red."));
    EXPECT_TRUE(inLog('Q', "01 - Contributi previdenziali e assistenziali versati"));
}

// A second adjustment of the month (the host's mark), and a December termination of a company
// adjusting in November, count only the payslip's own items and the earlier payslips': medical
// 70.89, premiums 300; deductible 80 + 40; no bilateral body.
TEST_F(OneriConguaglio, SoloLeCausaliNelSecondoConguaglioENellaCessazione) {
    annoDelImpiegato();
    const struct {
        const char* nome;
        char segnoHost;
        char cessazione;
        int meseDitta;
        char colonna;
    } casi[] = {{"secondo conguaglio", 'S', ' ', 0, ','}, {"cessazione", ' ', 'S', 11, '-'}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx_->terzoSegnoConguaglio = c.segnoHost;
        pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, c.cessazione);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, c.meseDitta);
        pds::setDec(conguaglio(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("28000"));
        pds::setDec(conguaglio(), ab::AB_NC_ONERI_DETRAIBILI_ANNUI, Dec{});
        ASSERT_EQ(calcola(3), 0);
        EXPECT_EQ(valore(ab::AB_NC_ONERI_DETRAIBILI_ANNUI), "370.89");
        EXPECT_EQ(valore(ab::AB_NC_ONERI_DEDUCIBILI_ANNUI), "120.00");
        EXPECT_EQ(valore(ab::AB_NC_IMPONIBILE_CONGUAGLIO), "27880.00");
        EXPECT_TRUE(inLog(c.colonna, "Polizza sanitaria"));
        EXPECT_FALSE(inLog(c.colonna, "Conguaglio oneri deducibili enti bilaterali"));
    }
}

// Each line within its limit: at, below and above it.
TEST_F(OneriConguaglio, LimitiDelleRighe) {
    const struct {
        const char* nome;
        const pds::Campo& campo;
        const char* importo;
        const pds::Campo* secondo;  // a further amount of the other data
        const char* secondoImporto;
        int funerali;
        const char* detraibili;
    } casi[] = {
        {"sanitarie alla franchigia", dd::DD_ONERI_EROSAN, "129.11", nullptr, "", 0, "0.00"},
        {"sanitarie sopra la franchigia", dd::DD_ONERI_EROSAN, "129.12", nullptr, "", 0, "0.01"},
        // The family members' expenses bear what the own ones leave of the franchise.
        {"familiari con franchigia", dd::DD_ONERI_EROSAN, "100", &dd::DD_ONERI_SANITARI_1350,
         "1000", 0, "970.89"},
        {"familiari oltre 6.197,48", dd::DD_ONERI_SANITARI_1350, "7000", nullptr, "", 0, "6068.37"},
        {"mutuo sotto il limite", dd::DD_ONERI_INTABI, "3999.99", nullptr, "", 0, "3999.99"},
        {"mutuo al limite", dd::DD_ONERI_INTABI, "4000", nullptr, "", 0, "4000.00"},
        {"mutuo sopra il limite", dd::DD_ONERI_INTABI, "4000.01", nullptr, "", 0, "4000.00"},
        {"veterinarie sotto la soglia", dd::DD_ONERI_SPEVET, "129.10", nullptr, "", 0, "0.00"},
        {"veterinarie alla soglia", dd::DD_ONERI_SPEVET, "129.11", nullptr, "", 0, "0.00"},
        {"veterinarie oltre il limite", dd::DD_ONERI_SPEVET, "600", nullptr, "", 0, "420.89"},
        {"premi al limite", dd::DD_ONERI_PREASS, "530", &dd::DD_ONERI_PREMI_240, "800", 0,
         "1291.14"},
        {"premi oltre il limite", dd::DD_ONERI_PREASS, "600", nullptr, "", 0, "530.00"},
        {"due funerali", dd::DD_ONERI_SPEFUN, "2000", nullptr, "", 2, "2000.00"},
        {"un funerale", dd::DD_ONERI_SPEFUN, "2000", nullptr, "", 0, "1550.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::fill(altri_.begin(), altri_.end(), '\0');
        pds::setDec(altri_.data(), c.campo, dec(c.importo));
        if (c.secondo != nullptr) pds::setDec(altri_.data(), *c.secondo, dec(c.secondoImporto));
        pds::setIntero(altri_.data(), dd::DD_MOLTIPLICATORE_361, c.funerali);
        scriviDati();
        pds::setDec(conguaglio(), ab::AB_NC_ONERI_DETRAIBILI_ANNUI, Dec{});
        ASSERT_EQ(calcola(5), 0);
        EXPECT_EQ(valore(ab::AB_NC_ONERI_DETRAIBILI_ANNUI), c.detraibili);
    }
}

// A deductible category at its limit is logged with its own description, above it with the
// table's; below it the amount recorded counts.
TEST_F(OneriConguaglio, CategorieDeducibiliAlLimite) {
    const struct {
        const char* importo;
        const char* deducibili;
        bool daTabella;
    } casi[] = {
        {"3615.19", "3615.19", false}, {"3615.20", "3615.20", false}, {"3615.21", "3615.20", true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.importo);
        calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
        pds::setDec(altri_.data(), dd::DD_DEDUCIBILI_06, dec(c.importo));
        scriviDati();
        ASSERT_EQ(calcola(3), 0);
        EXPECT_EQ(valore(ab::AB_NC_ONERI_DEDUCIBILI_ANNUI), c.deducibili);
        EXPECT_EQ(inLog(',', "sanitario nazionale, da tabella"), c.daTabella);
        EXPECT_TRUE(inLog(',', "06 - Contributi versati ai fondi integrativi"));
    }
}

// No charges at all: nothing deducted, the taxable income as it was and no deductible lines.
TEST_F(OneriConguaglio, SenzaOneriNienteCambia) {
    scriviDati();
    ASSERT_EQ(calcola(3), 0);
    EXPECT_EQ(valore(ab::AB_NC_ONERI_DETRAIBILI_ANNUI), "0.00");
    EXPECT_EQ(valore(ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI), "0.00");
    EXPECT_EQ(valore(ab::AB_NC_ONERI_DEDUCIBILI_ANNUI), "0.00");
    EXPECT_EQ(valore(ab::AB_NC_IMPONIBILE_CONGUAGLIO), "28000.00");
    EXPECT_TRUE(righeLog(',').empty());
}

// Years before 2015 read the 2015 charges; APAST items count with the premiums before 2014. A
// missing table, or employee data the year does not have, ends the step with 1 once the pay
// items are counted.
TEST_F(OneriConguaglio, AnnoDellaTabellaEDatiMancanti) {
    tabella(2015);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2013);
    pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_ANNO, 2013);
    riga(0, 102, "APASTX", "100", "Assistenza");
    scriviDati(2013);
    ASSERT_EQ(calcola(5), 0);
    EXPECT_EQ(valore(ab::AB_NC_ONERI_DETRAIBILI_ANNUI), "100.00");

    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2024);
    pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_ANNO, 2024);
    riga(0, ONEDED, "ONEDED", "60", "Oneri deducibili");
    pds::setDec(conguaglio(), ab::AB_NC_ONERI_DETRAIBILI_ANNUI, Dec{});
    EXPECT_EQ(calcola(3), 1);  // no other data of 2024
    EXPECT_EQ(valore(ab::AB_NC_ONERI_DEDUCIBILI_ANNUI), "60.00");
    EXPECT_EQ(valore(ab::AB_NC_IMPONIBILE_CONGUAGLIO), "27940.00");
    pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_ANNO, 2025);
    EXPECT_EQ(calcola(5), 1);  // no charges table of 2025
}

// The adjustment's deductions step reaches the charges under its own name.
TEST_F(OneriConguaglio, IlPassoDelleDetrazioniLiCalcola) {
    annoDelImpiegato();
    ASSERT_EQ(sbDetrazioniEOneriConguaglio(ctx_.get(), 365, 3, conguaglio(), nullptr, nullptr, 0),
              0);
    EXPECT_EQ(valore(ab::AB_NC_ONERI_DEDUCIBILI_ANNUI), "5460.20");
    ASSERT_EQ(
        fnCalcolaOneriDeducibiliDetraibili(ctx_.get(), ctx_->altriDatiBusta, 3, conguaglio(), 0),
        0);
    EXPECT_EQ(valore(ab::AB_NC_ONERI_DEDUCIBILI_ANNUI), "5460.20");
}

// The sector's funds marked in its table add both contribution amounts of the other data; a
// payslip without a sector, or of a sector the table lacks, adds nothing.
TEST_F(OneriConguaglio, FondiDelSettoreMarcati) {
    namespace tb = pds::tabae;
    testing::creaArchivio("tabae", "/usr/pag/base/tabae");
    pds::Record t(tb::tracciato);
    t.setTesto(tb::TB_TIPO, "B");
    t.setIntero(tb::TB_SETTORE, 4);
    pds::setLettera(t.dati(), tb::TB_B_RITENUTA_TFR, 'S', 0);
    pds::setLettera(t.dati(), tb::TB_B_RITENUTA_TFR, 'N', 1);
    pds::setLettera(t.dati(), tb::TB_B_RITENUTA_TFR, 'S', 7);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", t.immagine()), 0);
    char* altri = ctx_->altriDatiBusta;
    for (int i : {0, 1, 7}) {
        pds::setDec(altri, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, dec("10"), i);
        pds::setDec(altri, ab::AB_IMPONIBILE_ALIQUOTA, dec("20"), i);
    }
    const struct {
        int settore;
        const char* totale;
    } casi[] = {{4, "67.00"}, {0, "7.00"}, {5, "7.00"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.settore);
        pds::setIntero(ctx_.busta(), bu::BU_SETTORE, c.settore);
        char totale[7];
        dec("7").salva(totale, 7);
        sbSommaFondiTabae(ctx_.busta(), altri, totale);
        EXPECT_EQ(Dec::carica(totale, 7).testo(2), c.totale);
    }
}

}  // namespace
}  // namespace kal::payslip
