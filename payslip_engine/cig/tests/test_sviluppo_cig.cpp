// The development of a wage-supplement item from its cigsol record, on a March 2024 payslip of a
// monthly-paid clerk of 2,150.00 (14 monthly pays, 40 hours a week, divisor 173): the reference
// pay of the month, the 2024 ceiling over the month's 168 workable hours, the 80 per cent
// integration capped by it, the 5.84 per cent contribution taken off, and the amounts of the row.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/assegni/sviluppo_cig.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/cig/archivio_eventi_cig.hpp"
#include "payslip_engine/cig/causale_cig.hpp"
#include "payslip_engine/cig/giorni_assegni_cig.hpp"
#include "payslip_engine/cig/sviluppo_cig.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/mensilita_tfr/causale_cig.hpp"
#include "payslip_engine/mensilita_tfr/sviluppo_cig.hpp"
#include "payslip_engine/regole_comuni/sviluppo_cig.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/masscig.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cs = pds::cigsol;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace mc = pds::masscig;
namespace te = pds::tabe;
namespace rcb = pds::riga_causale_busta;
using core::Dec;
using testing::dec;

constexpr int CALENDARIO = 5;
constexpr int DIPENDENTE = 12;
constexpr int CIGOR = 601;

class SviluppoCig : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        // The 2024 ceilings: one monthly ceiling of 1,392.89; 1,671.47 for building and stone.
        testing::creaArchivio("masscig", "/usr/pag/base/masscig");
        pds::Record m(mc::tracciato);
        m.setTesto(mc::MC_TIPO, "A");
        m.setIntero(mc::MC_ANNO, 2024);
        pds::setDec(m.dati(), mc::MC_SOGLIA_RETRIBUZIONE, dec("2159.48"));
        pds::setDec(m.dati(), mc::MC_MASSIMALE_INFERIORE, dec("1392.89"));
        pds::setDec(m.dati(), mc::MC_MASSIMALE_SUPERIORE, dec("1392.89"));
        pds::setDec(m.dati(), mc::MC_MASSIMALE_INFERIORE_STAGIONALE, dec("1671.47"));
        pds::setDec(m.dati(), mc::MC_MASSIMALE_SUPERIORE_STAGIONALE, dec("1671.47"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/masscig", m.immagine()), 0);
        // The general table: 5.84 per cent taken off the supplement.
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        pds::Record t(te::tracciato);
        t.setTesto(te::TE_TIPO, "6");
        t.setIntero(te::TE_NUMERO, 1);
        pds::setDec(t.dati(), te::TE_6_ALIQUOTA_INTEGRAZIONE, dec("5.84"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", t.immagine()), 0);
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        char c[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, c), 0);
        pds::setIntero(c, pds::calenda::CA_CODICE, CALENDARIO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(c, 768)), 0);
        // The company (no solidarity fund) and the clerk's supplementary data.
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record d(dt::tracciato);
        d.setTesto(dt::DT_TIPO, "A");
        d.setIntero(dt::DT_DITTA, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
        std::memcpy(ctx_->recordDitta, d.dati(), DIMENSIONE_RECORD);
        testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
        pds::Record s(pds::dipa::tracciato);
        s.setTesto(pds::dipa::DA_TIPO, "A");
        s.setIntero(pds::dipa::DA_NUMERO, DIPENDENTE);
        s.setIntero(pds::dipa::DA_ANNO, 2024);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", s.immagine()), 0);
        std::strcpy(ctx_->codiceDittaTesto, "   1");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, di::DIP_ANNO, 2024);
        pds::setIntero(a, di::DIP_CODICE_ORARIO, CALENDARIO);
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setLettera(a, di::DIP_CLASSE_ORARIO, '3');
        pds::setLettera(a, di::DIP_MODO_RIPROPORZIONE, 'S');
        pds::setLettera(a, di::DIP_TREDICESIMA, 'S');
        pds::setLettera(a, di::DIP_QUATTORDICESIMA, 'S');
        pds::setData(a, di::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        pds::setData(b, bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2150"));
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
        // The month's figures as the working-time step leaves them: 21 working days of 8 hours.
        char* l = ctx_->datiNuovoConguaglio;
        pds::setLettera(l, ab::AB_NC_TIPO_RETRIBUZIONE, 'M');
        pds::setDec(l, ab::AB_NC_DIVISORE_GIORNALIERO, dec("173"));
        pds::setDec(l, ab::AB_NC_ORE_CONTRATTO, dec("40"));
        pds::setDec(l, ab::AB_NC_MENSILITA, dec("14"));
        pds::setDec(l, ab::AB_NC_ORE, dec("168"));
        char evcigbs[LUNGHEZZA_PERCORSO] = {};
        ASSERT_GT(fnPathArchivioEvCigBs(0, evcigbs), 0);
        ASSERT_EQ(fnCreaArchivioEvCigBs(evcigbs), 1);
        ASSERT_GT(fnNuovaCig_SetPathArc(0, cigsol_), 0);
        ASSERT_EQ(fnCreaArchivioCigsol(cigsol_), 1);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    // Row 0: `ore` hours of an ordinary CIG item with its cigsol record, the event's ceiling given.
    void rigaCig(const char* ore, const char* massimaleEvento = "0") {
        prova::riga(ctx_.get(), 0, 'C', CIGOR, "CIGOR ");
        char* r = ctx_->righeCausali[0];
        pds::setLettera(r, rcb::RCB_UNITA, 'H');
        pds::setLettera(r, rcb::RCB_SEGNO, '+');
        pds::setDec(r, rcb::RCB_ORE, dec(ore));
        pds::Record c(cs::tracciato);
        sbChiaveBusta(ctx_.busta(), c.dati());
        c.setIntero(cs::CS_CAUSALE, CIGOR);
        c.setTesto(cs::CS_PERSONALIZZAZIONE, "CIGOR ");
        c.setTesto(cs::CS_FLAG_FONDO, "N");
        c.setTesto(cs::CS_TREDICI_MENSILITA, "N");
        pds::setData(c.dati(), cs::CS_DAL, core::numeroGiorno(2024, 3, 11));
        pds::setData(c.dati(), cs::CS_AL, core::numeroGiorno(2024, 3, 15));
        pds::setDec(c.dati(), cs::CS_MASSIMALE_EVENTO, dec(massimaleEvento));
        ASSERT_EQ(testing::aggiungiRecord(cigsol_, c.immagine()), 0);
    }
    std::vector<char> record() {
        std::vector<char> r(LUNGHEZZA_RECORD_CIGSOL, '\0');
        EXPECT_EQ(fnLeggiRecordCigsol(cigsol_, CIGOR, 0, ctx_.busta(), r.data()), 1);
        return r;
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
    char cigsol_[LUNGHEZZA_PERCORSO] = {};
};

// The ceilings of the year reach the new-adjustment record; the fund's thresholds stay empty.
TEST_F(SviluppoCig, MassimaliDellAnno) {
    char* l = ctx_->datiNuovoConguaglio;
    EXPECT_EQ(fnCaricaMassimaliCig(ctx_.get(), l, "N", nullptr), 1);
    EXPECT_EQ(pds::dec(l, ab::AB_NC_SOGLIA_MASSIMALE_CIG), dec("2159.48"));
    EXPECT_EQ(pds::dec(l, ab::AB_NC_MASSIMALE_CIG_INFERIORE), dec("1392.89"));
    EXPECT_EQ(pds::dec(l, ab::AB_NC_CONTRIBUTO_2), dec("1392.89"));
    EXPECT_EQ(pds::dec(l, ab::AB_NC_MASSIMALE_EDILE_SUPERIORE), dec("1671.47"));
    EXPECT_TRUE(pds::dec(l, ab::AB_NC_FONDO_PRIMA_SOGLIA).zero());
    // A year without its table loads nothing and leaves the ceilings cleared.
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2019);
    EXPECT_EQ(fnCaricaMassimaliCig(ctx_.get(), l, "N", nullptr), 0);
    EXPECT_TRUE(pds::dec(l, ab::AB_NC_CONTRIBUTO_2).zero());
}

// Hourly pay 2,150.00 x 14 / 12 / 173 = 14.49904, at 80 per cent 11.59923, above the hourly
// ceiling 1,392.89 / 168 = 8.29101: 40 hours give 331.64040 gross, 312.27 net of 5.84 per cent.
// An event's own ceiling of 2,000.00 raises the hourly ceiling to 11.90476 and the integration
// (11.59923 an hour) stays below it: 463.96920 gross, 436.87 net.
TEST_F(SviluppoCig, ImpiegatoQuarantaOreDiCig) {
    struct Caso {
        const char* massimaleEvento;
        const char* massimale;
        const char* orarioMassimale;
        const char* orariaIntegrazione;
        const char* lorda;
        const char* netta;
        const char* unitario;
    };
    const Caso casi[] = {
        {"0", "1392.89", "8.29101", "8.29101", "331.6404", "312.27", "7.80675"},
        {"2000", "2000", "11.90476", "11.59923", "463.9692", "436.87", "10.92175"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.massimaleEvento);
        isam::rilasciaArchivio(cigsol_);
        ASSERT_EQ(fnCreaArchivioCigsol(cigsol_), 1);
        ASSERT_EQ(fnCaricaMassimaliCig(ctx_.get(), ctx_->datiNuovoConguaglio, "N", nullptr), 1);
        rigaCig("40", c.massimaleEvento);
        sbCausaleCIG(ctx_.get(), ctx_->altriDatiBusta, 0);
        const std::vector<char> r = record();
        EXPECT_EQ(pds::dec(r.data(), cs::CS_RETRIBUZIONE), dec("2150"));
        EXPECT_EQ(pds::dec(r.data(), cs::CS_RETRIBUZIONE_RIPROPORZIONATA), dec("2508.33"));
        EXPECT_EQ(pds::intero(r.data(), cs::CS_GIORNI_PERIODO), 31);
        EXPECT_EQ(pds::intero(r.data(), cs::CS_GIORNI_LAVORATI), 31);
        EXPECT_EQ(pds::dec(r.data(), cs::CS_DIVISORE), dec("168"));
        EXPECT_EQ(pds::dec(r.data(), cs::CS_PAGA_ORARIA), dec("14.49904"));
        EXPECT_EQ(pds::dec(r.data(), cs::CS_PERCENTUALE_INTEGRAZIONE), dec("0.8"));
        EXPECT_EQ(pds::dec(r.data(), cs::CS_MASSIMALE), dec(c.massimale));
        EXPECT_EQ(pds::dec(r.data(), cs::CS_MASSIMALE_ORARIO), dec(c.orarioMassimale));
        EXPECT_EQ(pds::dec(r.data(), cs::CS_INTEGRAZIONE_ORARIA), dec(c.orariaIntegrazione));
        EXPECT_EQ(pds::dec(r.data(), cs::CS_INTEGRAZIONE_LORDA), dec(c.lorda));
        EXPECT_EQ(pds::dec(r.data(), cs::CS_INTEGRAZIONE_NETTA), dec(c.netta));
        const char* riga = ctx_->righeCausali[0];
        EXPECT_EQ(pds::dec(riga, rcb::RCB_IMPORTO), dec(c.netta));
        EXPECT_EQ(pds::dec(riga, rcb::RCB_IMPORTO_UNITARIO), dec(c.unitario));
        EXPECT_EQ(pds::lettera(riga, rcb::RCB_BLOCCATA), 1);
        // The payslip's ordinary CIG total takes the row.
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_INDENNITA_CIG_ORDINARIA), dec(c.netta));
        pds::setDec(ctx_.busta(), bu::BU_INDENNITA_CIG_ORDINARIA, Dec{});
    }
}

// Below the ceiling the supplement carries its share of the 13th and 14th pay: with the event's
// ceiling of 2,000.00, (2,508.33333 - 2,150) / 2 / 173 x 0.80 x 40 x 0.9416 = 31.21 for each pay.
TEST_F(SviluppoCig, RateiInDetrazioneSottoIlMassimale) {
    ASSERT_EQ(fnCaricaMassimaliCig(ctx_.get(), ctx_->datiNuovoConguaglio, "N", nullptr), 1);
    rigaCig("40", "2000");
    sbCausaleCIG(ctx_.get(), ctx_->altriDatiBusta, 0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(pds::dec(ctx_->altriDatiBusta, ab::AB_DETRAZIONE_RATEI, k), dec("31.21")) << k;
        EXPECT_EQ(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_DEDUZIONI, k), dec("31.21")) << k;
    }
    for (int k = 2; k < 4; ++k)
        EXPECT_TRUE(pds::dec(ctx_->altriDatiBusta, ab::AB_DETRAZIONE_RATEI, k).zero()) << k;
}

// A row without a cigsol record is not developed; an unknown item code is rounded only when it
// is below 1 or a wage-supplement item.
TEST_F(SviluppoCig, RigaSenzaRecordEQuantita) {
    prova::riga(ctx_.get(), 0, 'C', CIGOR, "CIGOR ");
    EXPECT_EQ(sbNuovaCig_SviluppoCausali(ctx_.get(), 0, ctx_.busta(), ctx_->datiNuovoConguaglio,
                                         ctx_->altriDatiBusta),
              0);
    struct Caso {
        int causale;
        const char* personalizzazione;
        int atteso;
        const char* valore;
    };
    const Caso casi[] = {
        {0, nullptr, 1, "7.13"}, {CIGOR, "CIGOR ", 1, "7.13"}, {CIGOR, "STRAOR", 0, "7.12567"}};
    for (const Caso& c : casi) {
        char q[7];
        dec("7.12567").salva(q, 7);
        EXPECT_EQ(fnArrotondaQuantitaCig(c.causale, c.personalizzazione, q), c.atteso);
        EXPECT_EQ(Dec::carica(q, 7), dec(c.valore));
    }
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// Recording an event on row 0: the kind names the supplement, the hours come from the row, the
// ceilings of the year are loaded; a plain CIGOR item carries no family-allowance days, so the
// payslip keeps its 26. Without the develop and manual flags nothing is recorded and a former
// record is gone.
TEST_F(SviluppoCig, RegistrazioneDellEvento) {
    prova::riga(ctx_.get(), 0, 'C', CIGOR, "CIGOR ");
    pds::setDec(ctx_->righeCausali[0], rcb::RCB_ORE, dec("40"));
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
    const int dal = core::numeroGiorno(2024, 3, 11), al = core::numeroGiorno(2024, 3, 15);
    EXPECT_EQ(sbNuovaCig_RegistraCausale(ctx_.get(), 0, b, ctx_->datiNuovoConguaglio, 'S', dal, al,
                                         nullptr, ' ', nullptr, 2, nullptr),
              1);
    std::vector<char> r = record();
    EXPECT_EQ(pds::testo(r.data(), cs::CS_PERSONALIZZAZIONE), "CIGST ");
    EXPECT_EQ(pds::dec(r.data(), cs::CS_ORE), dec("40"));
    EXPECT_EQ(pds::data(r.data(), cs::CS_DAL), dal);
    EXPECT_EQ(pds::lettera(r.data(), cs::CS_FLAG_FONDO), 'N');
    EXPECT_EQ(pds::intero(r.data(), cs::CS_GIORNI_EVENTO), 0);
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI), 26);
    EXPECT_EQ(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_CONTRIBUTO_2), dec("1392.89"));
    EXPECT_EQ(sbNuovaCig_RegistraCausale(ctx_.get(), 0, b, ctx_->datiNuovoConguaglio, 'N', dal, al,
                                         nullptr, ' ', nullptr, 1, nullptr),
              0);
    EXPECT_EQ(fnLeggiRecordCigsol(cigsol_, CIGOR, 0, b, nullptr), 0);
}

// The days of the payslip's items: the sum leaves one item out; when an item has none, all the
// items' days go back to the payslip, which never holds more than 26.
TEST_F(SviluppoCig, GiorniAssegniDelleCausali) {
    const int giorni[][2] = {{701, 10}, {702, 16}, {703, 0}};
    for (const auto& [causale, g] : giorni) {
        pds::Record c(cs::tracciato);
        sbChiaveBusta(ctx_.busta(), c.dati());
        c.setIntero(cs::CS_CAUSALE, causale);
        c.setTesto(cs::CS_PERSONALIZZAZIONE, "CIGFI ");
        c.setIntero(cs::CS_GIORNI_EVENTO, g);
        ASSERT_EQ(testing::aggiungiRecord(cigsol_, c.immagine()), 0);
    }
    pds::Record primo(cs::tracciato);
    primo.setIntero(cs::CS_CAUSALE, 701);
    int16_t altri = -1;
    EXPECT_EQ(fnNuovaCig_GiorniAssegniCigFigAltriEventi(0, ctx_.busta(), primo.dati(), &altri, 0),
              1);
    EXPECT_EQ(altri, 16);
    EXPECT_EQ(fnNuovaCig_GiorniAssegniCigFigAltriEventi(0, ctx_.busta(), nullptr, &altri, 0), 1);
    EXPECT_EQ(altri, 26);
    pds::setIntero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, 4);
    sbRipristinaGiorniAssegniCig(ctx_.busta());
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), 26);
    EXPECT_EQ(fnNuovaCig_GiorniAssegniCigFigAltriEventi(0, ctx_.busta(), nullptr, &altri, 0), 1);
    EXPECT_EQ(altri, 0);
    // Another payslip has no records: nothing counted.
    std::vector<char> altra(ctx_.busta(), ctx_.busta() + DIMENSIONE_RECORD);
    pds::setIntero(altra.data(), bu::BU_DIPENDENTE, DIPENDENTE + 1);
    EXPECT_EQ(fnNuovaCig_GiorniAssegniCigFigAltriEventi(0, altra.data(), nullptr, &altri, 0), 0);
    EXPECT_EQ(altri, 0);
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// An event whose reference month is February 2024 (the link loads the year's single ceiling): the
// clerk's February payslip gives the
// reference pay (2,300.00 with an allowance) and the hours (160), the days are February's 29;
// hourly pay 2,300 x 14 / 12 / 173 = 15.51060, at 80 per cent 12.40848, above the ceiling
// 1,392.89 / 160 = 8.70556: 40 hours give 348.22240 gross, 327.89 net.
TEST_F(SviluppoCig, BustaDiRiferimentoDellEvento) {
    namespace ec = pds::evcig;
    namespace eb = pds::evcigbs;
    prova::scriviDefinizioni({prova::definizione(CIGOR, "CIGOR ", '+', 'H')});
    for (const char* a : {"dip", "buste", "abuste", "evcig"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    char* anagrafica = ctx_->anagraficaDipendente;
    pds::setLettera(anagrafica, di::DIP_TIPO, 'A');
    pds::setTesto(anagrafica, di::DIP_CODICE_LAVORATORE, "RSSMRA80A01H501U");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", std::string(anagrafica, 2048)), 0);
    std::vector<char> febbraio(ctx_.busta(), ctx_.busta() + 2048);
    pds::setLettera(febbraio.data(), bu::BU_TIPO, 'B');
    pds::setIntero(febbraio.data(), bu::BU_MESE, 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(febbraio.data(), 2048)),
              0);
    std::vector<char> nc(ctx_->datiNuovoConguaglio, ctx_->datiNuovoConguaglio + 2048);
    pds::setDec(nc.data(), ab::AB_NC_RETRIBUZIONE_TEORICA, dec("2300"));
    pds::setDec(nc.data(), ab::AB_NC_ORE, dec("160"));
    ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(febbraio.data(), nc.data(),
                                                               labor::files::MODO_SCRIVI, 1),
              0);
    pds::Record e(ec::tracciato);
    e.setIntero(ec::EC_ANNO, 2024);
    e.setIntero(ec::EC_MESE, 3);
    e.setIntero(ec::EC_EVENTO, 1);
    e.setIntero(ec::EC_MESE_RIFERIMENTO_CIG, 2);
    e.setIntero(ec::EC_ANNO_RIFERIMENTO_CIG, 2024);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", e.immagine()), 0);
    char evcigbs[LUNGHEZZA_PERCORSO] = {};
    ASSERT_GT(fnPathArchivioEvCigBs(0, evcigbs), 0);
    std::vector<char> legame(DIMENSIONE_RECORD, '\0');
    sbChiaveEvCigBs(ctx_.busta(), legame.data());
    pds::setIntero(legame.data(), eb::EB_TIPO_CIG, 1);
    pds::setIntero(legame.data(), eb::EB_PROGRESSIVO, 1);
    pds::setIntero(legame.data(), eb::EB_EVENTO, 1);
    pds::setIntero(legame.data(), eb::EB_CAUSALE, CIGOR);
    // An event of 2024 under the year's single ceiling.
    pds::setLettera(legame.data(), eb::EB_MASSIMALE_UNICO, 'S');
    ASSERT_EQ(fnScriviRecordEvCigBs(evcigbs, legame.data()), 0);

    rigaCig("40");
    ASSERT_EQ(sbNuovaCig_SviluppoCausali(ctx_.get(), 0, ctx_.busta(), ctx_->datiNuovoConguaglio,
                                         ctx_->altriDatiBusta),
              1);
    const std::vector<char> r = record();
    EXPECT_EQ(pds::intero(r.data(), cs::CS_MESE_RIFERIMENTO), 2);
    EXPECT_EQ(pds::intero(r.data(), cs::CS_ANNO_RIFERIMENTO), 2024);
    EXPECT_EQ(pds::intero(r.data(), cs::CS_GIORNI_PERIODO), 29);
    EXPECT_EQ(pds::dec(r.data(), cs::CS_RETRIBUZIONE), dec("2300"));
    EXPECT_EQ(pds::dec(r.data(), cs::CS_DIVISORE), dec("160"));
    EXPECT_EQ(pds::dec(r.data(), cs::CS_PAGA_ORARIA), dec("15.5106"));
    EXPECT_EQ(pds::dec(r.data(), cs::CS_MASSIMALE), dec("1392.89"));
    EXPECT_EQ(pds::dec(r.data(), cs::CS_MASSIMALE_ORARIO), dec("8.70556"));
    EXPECT_EQ(pds::dec(r.data(), cs::CS_INTEGRAZIONE_LORDA), dec("348.2224"));
    EXPECT_EQ(pds::dec(r.data(), cs::CS_INTEGRAZIONE_NETTA), dec("327.89"));
    EXPECT_EQ(pds::dec(ctx_->righeCausali[0], rcb::RCB_IMPORTO), dec("327.89"));
}

// A record on the fixed divisor of 173 (the thirteen-month mark) takes the whole reference pay,
// 2,150.00, and 2,150.00 / 173 = 12.42775 an hour, at 80 per cent 9.94220. On the year's ceiling
// of 1,392.89 (8.05139 an hour) 40 hours give 322.0556 gross, 303.25 net of 5.84 per cent; on an
// event's ceiling of 200.00 (1.15607 an hour) 200 hours give 231.214 gross, whose net of 217.71 is
// held at the ceiling.
TEST_F(SviluppoCig, DivisoreFissoDelleTrediciMensilita) {
    struct Caso {
        const char* massimaleEvento;
        const char* ore;
        const char* massimale;
        const char* orarioMassimale;
        const char* lorda;
        const char* netta;
    };
    const Caso casi[] = {
        {"0", "40", "1392.89", "8.05139", "322.0556", "303.25"},
        {"200", "200", "200", "1.15607", "231.214", "200"},
    };
    char* lavoro = ctx_->datiNuovoConguaglio;
    ASSERT_EQ(fnCaricaMassimaliCig(ctx_.get(), lavoro, "N", nullptr), 1);
    pds::setDec(lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA, dec("2150"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.massimaleEvento);
        pds::Record r(cs::tracciato);
        r.setIntero(cs::CS_CAUSALE, CIGOR);
        r.setTesto(cs::CS_PERSONALIZZAZIONE, "CIGOR ");
        r.setTesto(cs::CS_TREDICI_MENSILITA, "S");
        pds::setDec(r.dati(), cs::CS_ORE, dec(c.ore));
        pds::setDec(r.dati(), cs::CS_MASSIMALE_EVENTO, dec(c.massimaleEvento));
        EXPECT_EQ(fnNuovaCig_SviluppoCausale_Ricalcola2(1, ctx_->anagraficaDipendente,
                                                        ctx_.busta(), lavoro, nullptr, r.dati(),
                                                        nullptr, nullptr, 0, 3, 2024),
                  0);
        EXPECT_EQ(pds::dec(r.dati(), cs::CS_RETRIBUZIONE), dec("2150"));
        EXPECT_EQ(pds::dec(r.dati(), cs::CS_RETRIBUZIONE_RIPROPORZIONATA), dec("2150"));
        EXPECT_EQ(pds::dec(r.dati(), cs::CS_DIVISORE), dec("173"));
        EXPECT_EQ(pds::dec(r.dati(), cs::CS_PAGA_ORARIA), dec("12.42775"));
        EXPECT_EQ(pds::dec(r.dati(), cs::CS_MASSIMALE), dec(c.massimale));
        EXPECT_EQ(pds::dec(r.dati(), cs::CS_MASSIMALE_ORARIO), dec(c.orarioMassimale));
        EXPECT_EQ(pds::dec(r.dati(), cs::CS_INTEGRAZIONE_ORARIA), dec(c.orarioMassimale));
        EXPECT_EQ(pds::dec(r.dati(), cs::CS_INTEGRAZIONE_LORDA), dec(c.lorda));
        EXPECT_EQ(pds::dec(r.dati(), cs::CS_INTEGRAZIONE_NETTA), dec(c.netta));
    }
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// A building worker paid a fixed 86.5 hours of 173 whose building contract pays 12.40 by the
// unit: the building pay of his reference pay (12.40 x 86.5 = 1,072.60, taken when higher) is
// worked out, and his two CIG rows of the new regime are developed (answer 1) without a stop or a
// message.
TEST_F(SviluppoCig, PagaEdileDelFissoSviluppata) {
    namespace tc = pds::tabco;
    char* a = ctx_->anagraficaDipendente;
    pds::setLettera(a, di::DIP_FLAG_PART_TIME, 'S');
    pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, dec("86.5"));
    pds::setIntero(a, di::DIP_TABELLA_MINIMI, 3);
    pds::Record edile(tc::tracciato);
    edile.setTesto(tc::TC_TIPO, "4");
    edile.setIntero(tc::TC_CONTRATTO_NUMERO, 3);
    edile.setTesto(tc::TC_LIVELLO, "M");
    edile.setDec(tc::TC_PAGA_ORARIA, dec("12.40"));
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", edile.immagine()), 0);
    rigaCig("40");
    // A second CIG row of the same regime, item 602.
    prova::riga(ctx_.get(), 1, 'C', CIGOR + 1, "CIGOR ");
    pds::setLettera(ctx_->righeCausali[1], rcb::RCB_UNITA, 'H');
    pds::setDec(ctx_->righeCausali[1], rcb::RCB_ORE, dec("16"));
    std::vector<char> seconda = record();
    pds::setIntero(seconda.data(), cs::CS_CAUSALE, CIGOR + 1);
    ASSERT_EQ(testing::aggiungiRecord(cigsol_, std::string(seconda.data(), seconda.size())), 0);
    testing::PromptScriptato prompt;
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(sbNuovaCig_SviluppoCausali(ctx_.get(), n, ctx_.busta(), ctx_->datiNuovoConguaglio,
                                             ctx_->altriDatiBusta),
                  1)
            << n;
    }
    EXPECT_TRUE(prompt.esaurito());
}

// An extraordinary CIG item whose event, written from the item's window, carries INPS's event
// code "57": no ceiling and 70 per cent with nothing taken off. Hourly pay 14.49904 x 0.70 =
// 10.14933, 40 hours give 405.9732, which is the net supplement too; the event is type 2.
TEST_F(SviluppoCig, CigStraordinariaEvento57) {
    namespace ec = pds::evcig;
    namespace eb = pds::evcigbs;
    constexpr int CIGST = 602;
    prova::scriviDefinizioni({prova::definizione(CIGST, "CIGST ", '+', 'H')});
    testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
    prova::riga(ctx_.get(), riga_causale::NUMERO_RIGHE, 'C', CIGST, "CIGST ");
    pds::Record voce(ec::tracciato);
    voce.setIntero(ec::EC_EVENTO, 1);
    voce.setTesto(ec::EC_TIPO_CONTRIBUZIONE, "57");
    pds::setData(voce.dati(), ec::EC_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 11));
    pds::setData(voce.dati(), ec::EC_PERIODO_FINE, core::numeroGiorno(2024, 3, 15));
    ASSERT_EQ(fnAggiornaArchivioEventiCig(ctx_.get(), voce.dati(), ctx_->altriDatiBusta,
                                          EVENTI_CIG_VOCE, ' ', nullptr),
              0);
    char evcigbs[LUNGHEZZA_PERCORSO] = {};
    ASSERT_GT(fnPathArchivioEvCigBs(0, evcigbs), 0);
    std::vector<char> legame(DIMENSIONE_RECORD, '\0');
    sbChiaveEvCigBs(ctx_.busta(), legame.data());
    pds::setIntero(legame.data(), eb::EB_TIPO_CIG, 2);
    pds::setIntero(legame.data(), eb::EB_PROGRESSIVO, 1);
    pds::setIntero(legame.data(), eb::EB_EVENTO, 1);
    pds::setIntero(legame.data(), eb::EB_CAUSALE, CIGST);
    ASSERT_EQ(fnScriviRecordEvCigBs(evcigbs, legame.data()), 0);
    std::vector<char> evento(DIMENSIONE_RECORD, '\0');
    ASSERT_EQ(
        fnLeggiEventoCIG_AssociatoAllaCausale(1, CIGST, ctx_.busta(), 0, nullptr, evento.data()),
        1);
    EXPECT_EQ(pds::intero(evento.data(), ec::EC_TIPO), 2);

    prova::riga(ctx_.get(), 0, 'C', CIGST, "CIGST ");
    pds::setLettera(ctx_->righeCausali[0], rcb::RCB_UNITA, 'H');
    pds::setDec(ctx_->righeCausali[0], rcb::RCB_ORE, dec("40"));
    ASSERT_EQ(
        sbNuovaCig_RegistraCausale(ctx_.get(), 0, ctx_.busta(), ctx_->datiNuovoConguaglio, 'S',
                                   core::numeroGiorno(2024, 3, 11), core::numeroGiorno(2024, 3, 15),
                                   nullptr, ' ', nullptr, 2, nullptr),
        1);
    ASSERT_EQ(sbNuovaCig_SviluppoCausali(ctx_.get(), 0, ctx_.busta(), ctx_->datiNuovoConguaglio,
                                         ctx_->altriDatiBusta),
              1);
    std::vector<char> r(LUNGHEZZA_RECORD_CIGSOL, '\0');
    ASSERT_EQ(fnLeggiRecordCigsol(cigsol_, CIGST, 0, ctx_.busta(), r.data()), 1);
    EXPECT_EQ(pds::dec(r.data(), cs::CS_PERCENTUALE_INTEGRAZIONE), dec("0.7"));
    EXPECT_TRUE(pds::dec(r.data(), cs::CS_MASSIMALE).zero());
    EXPECT_TRUE(pds::dec(r.data(), cs::CS_MASSIMALE_ORARIO).zero());
    EXPECT_EQ(pds::dec(r.data(), cs::CS_INTEGRAZIONE_ORARIA), dec("10.14933"));
    EXPECT_EQ(pds::dec(r.data(), cs::CS_INTEGRAZIONE_LORDA), dec("405.9732"));
    EXPECT_EQ(pds::dec(r.data(), cs::CS_INTEGRAZIONE_NETTA), dec("405.9732"));
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// The ceiling band of an event that is not under the year's single ceiling, which reads the 2021
// table: pay threshold 2,159.48, ceilings 998.18 and 1,199.72 (building and stone 1,197.82 and
// 1,439.66). On 12 monthly pays and a whole month the pay compared is the reference pay itself: a
// pay below the threshold takes the lower ceiling, a pay equal to it or above the higher one. With
// a fund's own thresholds (2,159.48 and 2,500.00, ceilings 998.18, 1,199.72 and 1,392.89) a pay
// equal to a threshold stays in the lower band.
TEST_F(SviluppoCig, FasciaDelMassimale) {
    pds::Record m(mc::tracciato);
    m.setTesto(mc::MC_TIPO, "A");
    m.setIntero(mc::MC_ANNO, 2021);
    pds::setDec(m.dati(), mc::MC_SOGLIA_RETRIBUZIONE, dec("2159.48"));
    pds::setDec(m.dati(), mc::MC_MASSIMALE_INFERIORE, dec("998.18"));
    pds::setDec(m.dati(), mc::MC_MASSIMALE_SUPERIORE, dec("1199.72"));
    pds::setDec(m.dati(), mc::MC_MASSIMALE_INFERIORE_STAGIONALE, dec("1197.82"));
    pds::setDec(m.dati(), mc::MC_MASSIMALE_SUPERIORE_STAGIONALE, dec("1439.66"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/masscig", m.immagine()), 0);
    char* lavoro = ctx_->datiNuovoConguaglio;
    ASSERT_EQ(fnCaricaMassimaliCig(ctx_.get(), lavoro, "N", "N"), 1);
    ASSERT_EQ(pds::dec(lavoro, ab::AB_NC_CONTRIBUTO_2), dec("1199.72"));
    pds::setDec(lavoro, ab::AB_NC_MENSILITA, dec("12"));
    struct Caso {
        const char* codice;
        bool fondo;
        const char* retribuzione;
        const char* massimale;
    };
    const Caso casi[] = {
        {"CIGOR ", false, "2159.47", "998.18"},  {"CIGOR ", false, "2159.48", "1199.72"},
        {"CIGST ", false, "2159.49", "1199.72"}, {"CIGOS ", false, "2159.47", "1197.82"},
        {"CIGSS ", false, "2159.48", "1439.66"}, {"CIGOR ", true, "2159.48", "998.18"},
        {"CIGOR ", true, "2159.49", "1199.72"},  {"CIGOR ", true, "2500", "1199.72"},
        {"CIGOR ", true, "2500.01", "1392.89"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.codice) + (c.fondo ? "fund " : "table ") + c.retribuzione);
        pds::setDec(lavoro, ab::AB_NC_FONDO_PRIMA_SOGLIA, c.fondo ? dec("2159.48") : Dec{});
        pds::setDec(lavoro, ab::AB_NC_FONDO_SECONDA_SOGLIA, c.fondo ? dec("2500") : Dec{});
        pds::setDec(lavoro, ab::AB_NC_FONDO_MASSIMALE_1, dec("998.18"));
        pds::setDec(lavoro, ab::AB_NC_FONDO_MASSIMALE_2, dec("1199.72"));
        pds::setDec(lavoro, ab::AB_NC_FONDO_MASSIMALE_3, dec("1392.89"));
        pds::setDec(lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA, dec(c.retribuzione));
        pds::Record r(cs::tracciato);
        r.setIntero(cs::CS_CAUSALE, CIGOR);
        r.setTesto(cs::CS_PERSONALIZZAZIONE, c.codice);
        r.setTesto(cs::CS_TREDICI_MENSILITA, "N");
        pds::setDec(r.dati(), cs::CS_ORE, dec("40"));
        EXPECT_EQ(fnNuovaCig_SviluppoCausale_Ricalcola2(1, ctx_->anagraficaDipendente, ctx_.busta(),
                                                        lavoro, nullptr, r.dati(), nullptr, nullptr,
                                                        0, 3, 2024),
                  0);
        EXPECT_EQ(pds::dec(r.dati(), cs::CS_RETRIBUZIONE_TEMPO_PIENO), dec(c.retribuzione));
        EXPECT_EQ(pds::dec(r.dati(), cs::CS_MASSIMALE), dec(c.massimale));
    }
}

}  // namespace
}  // namespace kal::payslip
