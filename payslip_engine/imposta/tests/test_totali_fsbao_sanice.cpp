// The bilateral solidarity fund's items (FSBAO, fiscal kind '6': an amount taxed at the item's
// 23 %) and the building workers' health fund items (SANICE) that the December 2024 adjustment of
// a clerk (employee 12, hired on 1 September 2023) gathers from the current payslip, the year's
// earlier payslips and a position in another company of the payroll; and the incentive
// reductions of the earlier payslips.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/totale_sanice_cassa_edile.hpp"
#include "payslip_engine/imposta/conguaglio_imponibile_limiti.hpp"
#include "payslip_engine/imposta/conguaglio_imponibile_totali.hpp"
#include "payslip_engine/imposta/riduzioni_buste_precedenti.hpp"
#include "payslip_engine/imposta/totali_fsbao_sanice.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/voci_busta_prova.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bl = pds::bustelog;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace dp = pds::dipprec;
namespace dt = pds::ditte;
namespace rcb = pds::riga_causale_busta;
namespace lf = labor::files;
using core::Dec;
using core::numeroGiorno;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int FSBAO = 960, FSBAO_ORDINARIA = 961, SANICE = 970, SANICE_AZIENDA = 971;

// A definition of the item with its fiscal kind and percentage.
pds::Record voce(int codice, const char* personalizzazione, char fiscale, const char* percentuale) {
    pds::Record d = prova::definizione(codice, personalizzazione, '+', 'M');
    pds::setLettera(d.dati(), ca::CA_CODICE_FISCALE, fiscale);
    pds::setDec(d.dati(), ca::CA_PERCENTUALE_FISCALE, dec(percentuale));
    return d;
}

class TotaliFsbaoSanice : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        radice_.cartellaDati("/usr/pag/0002");
        for (const char* ditta : {"0001", "0002"})
            for (const char* a : {"dip", "dipa", "buste", "abuste", "cbuste", "dipprec"})
                testing::creaArchivio(a, std::string("/usr/pag/") + ditta + "/" + a);
        prova::scriviDefinizioni(
            {voce(FSBAO, "FSBAO ", '6', "23"), voce(FSBAO_ORDINARIA, "FSBAO ", '1', "23"),
             voce(SANICE, "SANICE", '0', "0"), voce(SANICE_AZIENDA, "SANICE", '1', "0")});
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        std::string generale(2048, '\0');
        pds::setLettera(generale, pds::tabe::TE_TIPO, '1');
        pds::setIntero(generale, pds::tabe::TE_NUMERO, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale), 0);
        pds::setIntero(ctx_->recordDitta, dt::DT_DITTA, 1);
        pds::setLettera(ctx_->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE, 'N');
        char* b = ctx_.busta();
        std::memcpy(b, testing::busta(2024, DIPENDENTE, 12, 'B', 0).data(), 2048);
        pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, 'C');
        pds::setData(b, bu::BU_DATA_ASSUNZIONE, ASSUNZIONE);
        anagrafica("/usr/pag/0001/dip", DIPENDENTE, ASSUNZIONE);
        sbImpostaLogCalcoliBinding(ctx_.get());
        calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
    }
    void TearDown() override {
        calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    void anagrafica(const std::string& archivio, int codice, int assunzione) {
        std::vector<char> m(2048, '\0');
        pds::recordVuoto(dip::tracciato, m.data());
        pds::setIntero(m.data(), dip::DIP_NUMERO, codice);
        pds::setIntero(m.data(), dip::DIP_ANNO, 2024);
        pds::setData(m.data(), dip::DIP_DATA_ASSUNZIONE, assunzione);
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiExW32(archivio.c_str(), m.data(), 2024,
                                                            codice, 3, 0),
                  0);
    }
    // A stored payslip of the year in the company's folder with its pay items.
    std::string busta(const char* ditta, int codice, int mese, char genere, int numero,
                      int assunzione, const std::vector<std::pair<int, const char*>>& voci,
                      char conguaglio = ' ') {
        std::string b = testing::busta(2024, codice, mese, genere, numero);
        pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE, assunzione);
        pds::setLettera(b.data(), bu::BU_CONGUAGLIO_FISCALE, conguaglio);
        const std::string cartella = std::string("/usr/pag/") + ditta + "/";
        EXPECT_EQ(testing::aggiungiRecord(cartella + "buste", b), 0);
        std::string c = testing::vociDellaBusta(b);
        for (std::size_t i = 0; i < voci.size(); ++i) {
            pds::setIntero(c.data(), cb::CB_CODICE, voci[i].first, static_cast<int>(i));
            pds::setDec(c.data(), cb::CB_IMPORTO, dec(voci[i].second), static_cast<int>(i));
        }
        EXPECT_EQ(testing::aggiungiRecord(cartella + "cbuste", c), 0);
        return b;
    }
    void riga(int n, int codice, const char* personalizzazione, char fiscale, const char* importo) {
        char* r = ctx_->righeCausali[n];
        scriviParola(r, rcb::RCB_CODICE, codice);
        pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, personalizzazione);
        pds::setLettera(r, rcb::RCB_CODICE_FISCALE, fiscale);
        pds::setDec(r, rcb::RCB_PERCENTUALE_FISCALE, dec("23"));
        pds::setDec(r, rcb::RCB_IMPORTO, dec(importo));
    }
    void rigaLog(const std::string& b, const char* testo) {
        isam::DescrizioneChiave chiave{};
        chiave.numeroParti = 3;
        chiave.parti[0] = pds::parteChiave(bl::BL_CHIAVE_BUSTA);
        chiave.parti[1] = pds::parteChiave(bl::BL_SEZIONE);
        chiave.parti[2] = pds::parteChiave(bl::BL_RIGA);
        isam::ais_build("/usr/pag/0001/bustelog2024", 2048, 0, &chiave, 1, 0);
        const int fd = isam::isamoo("/usr/pag/0001/bustelog2024", 'u', 'a');
        ASSERT_GE(fd, 0);
        std::string r(2048, ' ');
        std::memcpy(pds::posto(r.data(), bl::BL_CHIAVE_BUSTA), b.data(), 10);
        pds::setIntero(r.data(), bl::BL_SEZIONE, 'Q');
        pds::setIntero(r.data(), bl::BL_RIGA, 1);
        std::memcpy(pds::posto(r.data(), bl::BL_TESTO), testo, std::strlen(testo));
        ASSERT_EQ(isam::isamwa(fd, r.data()), 0);
        isam::isamcl(fd);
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

    const int ASSUNZIONE = numeroGiorno(2023, 9, 1);
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// December's rows: FSBAO 250.00 and 100.00 of kind '6' (tax 57.50 and 23.00), an FSBAO row of
// kind '1' left out, and a row after the first free one not read: 350.00 and 80.50. Without the
// general table's record 1 nothing is totalled.
TEST_F(TotaliFsbaoSanice, BustaCorrente) {
    riga(0, FSBAO, "FSBAO ", '6', "250.00");
    riga(1, FSBAO_ORDINARIA, "FSBAO ", '1', "80.00");
    riga(2, FSBAO, "FSBAO1", '6', "100.00");
    riga(4, FSBAO, "FSBAO ", '6', "999.00");
    char importi[7], imposta[7];
    EXPECT_EQ(fnTotaleFsbaoBustaCorrente(ctx_.get(), importi, imposta), 1);
    EXPECT_EQ(Dec::carica(importi, 7), dec("350.00"));
    EXPECT_EQ(Dec::carica(imposta, 7), dec("80.50"));
    testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    EXPECT_NE(fnTotaleFsbaoBustaCorrente(ctx_.get(), importi, imposta), 1);
    EXPECT_TRUE(Dec::carica(importi, 7).zero());
    EXPECT_TRUE(Dec::carica(imposta, 7).zero());
}

// The earlier payslips of 2024 with an FSBAO item of 250.00 (tax 57.50 each): October counts
// whole; November's adjustment log already shows the amount as its own, so only its tax counts;
// September belongs to an earlier relation (hired 10 January 2022) and is passed over: 250.00
// and 115.00. An additional payslip that carried an adjustment in October closes what came
// before it: the visit ends there with nothing.
TEST_F(TotaliFsbaoSanice, BustePrecedentiDellAnno) {
    busta("0001", DIPENDENTE, 9, 'B', 0, numeroGiorno(2022, 1, 10), {{FSBAO, "250.00"}});
    busta("0001", DIPENDENTE, 10, 'B', 0, ASSUNZIONE, {{FSBAO, "250.00"}});
    const std::string novembre =
        busta("0001", DIPENDENTE, 11, 'B', 0, ASSUNZIONE, {{FSBAO, "250.00"}});
    rigaLog(novembre, "Totale importi FSBAO busta corrente");
    char importi[7], imposta[7];
    EXPECT_EQ(fnTotaleFsbaoBustePrecedenti(ctx_.get(), importi, imposta), 1);
    EXPECT_EQ(Dec::carica(importi, 7), dec("250.00"));
    EXPECT_EQ(Dec::carica(imposta, 7), dec("115.00"));

    busta("0001", DIPENDENTE, 10, 'A', 0, ASSUNZIONE, {}, 'C');
    EXPECT_EQ(fnTotaleFsbaoBustePrecedenti(ctx_.get(), importi, imposta), 1);
    EXPECT_TRUE(Dec::carica(importi, 7).zero());
    EXPECT_TRUE(Dec::carica(imposta, 7).zero());
}

// The months whose payslips the adjustment takes: payslips of December 2023, January 2024 and
// November 2024 each with an FSBAO item of 100.00. A December adjustment takes the year up to
// itself (January and November: 200.00); a company that adjusts on the month's additional
// payslips takes, for a base payslip of option '1', the previous December and January to November
// (300.00); a leaver of such a company the previous December and the year up to the payslip
// (300.00); the recomputation of the previous year (kind 5) that year alone (100.00); the
// previous year's
// adjustment made in February 2024 the previous year's months after February and the year up to
// the payslip (December 2023 and January 2024: 200.00).
TEST_F(TotaliFsbaoSanice, MesiDelConguaglio) {
    std::vector<char> m(2048, '\0');
    pds::recordVuoto(dip::tracciato, m.data());
    pds::setIntero(m.data(), dip::DIP_NUMERO, DIPENDENTE);
    pds::setIntero(m.data(), dip::DIP_ANNO, 2023);
    pds::setData(m.data(), dip::DIP_DATA_ASSUNZIONE, ASSUNZIONE);
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiExW32("/usr/pag/0001/dip", m.data(), 2023,
                                                        DIPENDENTE, 3, 0),
              0);
    for (const auto& [anno, mese] :
         {std::pair{2023, 12}, std::pair{2024, 1}, std::pair{2024, 11}}) {
        std::string b = testing::busta(anno, DIPENDENTE, mese, 'B', 0);
        pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE, ASSUNZIONE);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string c = testing::vociDellaBusta(b);
        pds::setIntero(c.data(), cb::CB_CODICE, FSBAO, 0);
        pds::setDec(c.data(), cb::CB_IMPORTO, dec("100.00"), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
    }
    struct Caso {
        const char* nome;
        int mese, meseDitta, tipo;
        char opzioneDitta, opzione, cessazione;
        const char* atteso;
    };
    const Caso casi[] = {
        {"dicembre", 12, 0, 0, 'N', ' ', ' ', "200.00"},
        {"opzione 1 sulle aggiuntive del mese", 12, 0, 0, 'S', '1', ' ', "300.00"},
        {"cessazione con l'opzione della ditta", 12, 0, 0, 'S', ' ', 'S', "300.00"},
        {"ricalcolo dell'anno precedente", 12, 0, 5, 'N', ' ', ' ', "100.00"},
        {"conguaglio differito di febbraio", 2, 2, 0, 'N', ' ', ' ', "200.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, c.mese);
        pds::setIntero(b, bu::BU_TIPO_CONGUAGLIO, c.tipo);
        pds::setLettera(b, bu::BU_LETTERA_CONGUAGLIO_2, c.opzione);
        pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, c.cessazione);
        pds::setIntero(ctx_->recordDitta, dt::DT_MESE_CONGUAGLIO, c.meseDitta);
        pds::setLettera(ctx_->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE, c.opzioneDitta);
        char importi[7], imposta[7];
        EXPECT_EQ(fnTotaleFsbaoBustePrecedenti(ctx_.get(), importi, imposta), 1);
        EXPECT_EQ(Dec::carica(importi, 7), dec(c.atteso));
    }
}

// Employee 12 came on 1 April 2024 from company 0002, where he was employee 30: his payslips
// there up to March (the month of the transfer) count, with the FSBAO item of 100.00 in February
// (tax 23.00); a previous employment not marked as a transfer is not visited.
TEST_F(TotaliFsbaoSanice, PosizioniInAltreDitte) {
    const int gennaio = numeroGiorno(2024, 1, 1);
    anagrafica("/usr/pag/0002/dip", 30, gennaio);
    busta("0002", 30, 2, 'B', 0, gennaio, {{FSBAO, "100.00"}});
    busta("0002", 30, 4, 'B', 0, gennaio, {{FSBAO, "400.00"}});
    for (const char passaggio : {'S', ' '}) {
        pds::Record r(dp::tracciato);
        r.setTesto(dp::DPR_TIPO, "N");
        r.setIntero(dp::DPR_ANNO, 2024);
        r.setIntero(dp::DPR_DIPENDENTE, DIPENDENTE);
        r.setIntero(dp::DPR_PROGRESSIVO, passaggio == 'S' ? 1 : 2);
        pds::setLettera(r.dati(), dp::DPR_PASSAGGIO_DIRETTO, passaggio);
        r.setIntero(dp::DPR_ALTRA_AZIENDA, 2);
        r.setIntero(dp::DPR_ALTRO_DIPENDENTE, 30);
        r.setIntero(dp::DPR_MESE_PASSAGGIO, 3);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", r.immagine()), 0);
    }
    char importi[7], imposta[7];
    EXPECT_EQ(fnTotaleFsbaoAltrePosizioni(ctx_.get(), importi, imposta), 1);
    EXPECT_EQ(Dec::carica(importi, 7), dec("100.00"));
    EXPECT_EQ(Dec::carica(imposta, 7), dec("23.00"));
}

// The SANICE items of a payslip: the withheld -12.40 of fiscal kind '0' counts as 12.40 in the
// first total; both items (12.40 and 5.00) count in the second when the worker's fund (code 3,
// from his master: the payslip names none) counts them in the pay, and not otherwise.
TEST_F(TotaliFsbaoSanice, VociSaniceDellaCassaEdile) {
    testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    for (const auto& [codice, nelPagato] : {std::pair{3, 'S'}, std::pair{4, 'N'}}) {
        std::string t(2048, '\0');
        pds::setLettera(t, pds::tabcae::TCE_TIPO, pds::tabcae::TIPO_PRINCIPALE);
        pds::setIntero(t, pds::tabcae::TCE_CODICE, codice);
        pds::setLettera(t, pds::tabcae::TCE_SANICE_NEL_PAGATO, nelPagato);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
    }
    const std::string b = busta("0001", DIPENDENTE, 11, 'B', 0, ASSUNZIONE,
                                {{SANICE, "-12.40"}, {SANICE_AZIENDA, "5.00"}, {FSBAO, "250.00"}});
    std::vector<char> voce(2048, '\0');
    ASSERT_EQ(lf::fnLAVLeggiRecordCausaleW32(b.data(), voce.data(), 1, 0), 0);
    for (const auto& [cassa, secondoAtteso] : {std::pair{3, "17.40"}, std::pair{4, "0"}}) {
        std::vector<char> m(2048, '\0');
        pds::setIntero(m.data(), dip::DIP_CASSA_EDILE, cassa);
        char primo[7], secondo[7];
        Dec{}.salva(primo, 7);
        Dec{}.salva(secondo, 7);
        EXPECT_EQ(fnTotaleSaniceCassaEdile(m.data(), b.data(), voce.data(), primo, secondo), 0);
        EXPECT_EQ(Dec::carica(primo, 7), dec("12.40")) << cassa;
        EXPECT_EQ(Dec::carica(secondo, 7), dec(secondoAtteso)) << cassa;
    }
}

// The reductions of October's and November's payslips (taxable income 1,816.20 each): a clerk
// without an incentive has none, each payslip logged at zero. With the 70 % incentive of a
// worker come back from abroad (code 'A'), October's payslip, whose data hold no reduction,
// reduces by 1,816.20 x 70 % = 1,271.34; November's data hold the reduction it applied (300.00,
// already in the year's figures): it adds a logged zero.
TEST_F(TotaliFsbaoSanice, RiduzioniBustePrecedenti) {
    for (int mese : {10, 11}) {
        std::string b = testing::busta(2024, DIPENDENTE, mese, 'B', 0);
        pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE, ASSUNZIONE);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_IRPEF, dec("1816.20"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::vector<char> altri(2048, '\0');
        if (mese == 11) pds::setDec(altri.data(), ab::AB_QUOTA_ESENTE_INCENTIVO, dec("300.00"));
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), 3, 1), 0);
    }
    char totale[7];
    testing::PromptScriptato prompt;
    EXPECT_EQ(sbTotaleRiduzioniBustePrecedenti(ctx_.get(), ctx_.busta(), totale), 0);
    EXPECT_TRUE(Dec::carica(totale, 7).zero());
    const std::vector<std::string> righe = righeLog('V');
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_NE(righe[0].find("Importo riduzione busta Ottobre 2024"), std::string::npos);
    EXPECT_NE(righe[1].find("Importo riduzione busta Novembre 2024"), std::string::npos);

    char* d = ctx_->datiSupplementariDipendente;
    pds::setLettera(d, pds::dipa::DA_INCENTIVO_CODICE, 'A');
    pds::setLettera(d, pds::dipa::DA_INCENTIVO_ATTIVO, 'S');
    pds::setDec(d, pds::dipa::DA_INCENTIVO_PERCENTUALE, dec("70"));
    pds::setIntero(d, pds::dipa::DA_INCENTIVO_ANNO_INIZIO, 2023);
    pds::setIntero(d, pds::dipa::DA_INCENTIVO_MESE_INIZIO, 9);
    pds::setIntero(d, pds::dipa::DA_INCENTIVO_ANNO_FINE, 2028);
    pds::setIntero(d, pds::dipa::DA_INCENTIVO_MESE_FINE, 8);
    EXPECT_EQ(sbTotaleRiduzioniBustePrecedenti(ctx_.get(), ctx_.busta(), totale), 0);
    EXPECT_EQ(Dec::carica(totale, 7).testo(2), "1271.34");
    EXPECT_TRUE(prompt.esaurito());
}

// The closing totals of the clerk's December: the annual taxable income gathered so far is
// 27,450.00 with 200.00 of assistance contributions and 5,120.00 withheld. The contributions
// leave the taxable income (27,250.00); November's FSBAO item of 250.00 and December's row of
// 100.00 join it (27,600.00), their tax of 57.50 and 23.00 the withholdings (5,200.50); no unpaid
// payslips, no solidarity contribution in 2024, no reductions. The payslip's taxable income for
// the surcharges is 27,600.00, the total income 27,600.00 + 200.00 = 27,800.00.
TEST_F(TotaliFsbaoSanice, TotaliDiChiusuraDelConguaglio) {
    busta("0001", DIPENDENTE, 11, 'B', 0, ASSUNZIONE, {{FSBAO, "250.00"}});
    riga(0, FSBAO, "FSBAO ", '6', "100.00");
    std::vector<char> sbuste(4096, '\0');
    char* r = ctx_->datiNuovoConguaglio;
    pds::setDec(r, ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("27450.00"));
    pds::setDec(r, ab::AB_NC_CONTRIBUTI_ASSISTENZA, dec("200.00"));
    pds::setDec(r, ab::AB_NC_RITENUTE_ANNUE, dec("5120.00"));
    pds::setDec(r, ab::AB_NC_RIDUZIONI_ANNUE, dec("80.00"));
    TotaliImponibileConguaglio t;
    EXPECT_EQ(sbTotaliFinaliConguaglio(ctx_.get(), t, r, sbuste.data()), 0);
    EXPECT_EQ(pds::dec(r, ab::AB_NC_IMPONIBILE_CONGUAGLIO).testo(2), "27600.00");
    EXPECT_EQ(pds::dec(r, ab::AB_NC_RITENUTE_ANNUE).testo(2), "5200.50");
    EXPECT_EQ(pds::dec(r, ab::AB_NC_RIDUZIONI_ANNUE).testo(2), "0.00");
    EXPECT_EQ(pds::dec(r, ab::AB_NC_REDDITO_COMPLESSIVO).testo(2), "27800.00");
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_ADDIZIONALI).testo(2), "27600.00");
    const std::vector<std::string> q = righeLog('Q');
    const auto conRiga = [&](const char* testo) {
        for (const std::string& x : q)
            if (x.find(testo) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(conRiga("Totale contributi assistenziali"));
    EXPECT_TRUE(conRiga("Totale importi FSBAO busta corrente"));
}

}  // namespace
}  // namespace kal::payslip
