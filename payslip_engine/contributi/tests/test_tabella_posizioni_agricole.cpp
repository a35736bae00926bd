// The agricultural positions table: the position of a company read by its two codes, and the
// fiscalisation rate that the wage-cost survey takes from it instead of the contract's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/rilievo_contributi.hpp"
#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "payslip_engine/contributi/tabella_posizioni_agricole.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/codici_dm10_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/qualifiche_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace pa = pds::posagr;
namespace tc = pds::tabco;
using core::Dec;

// The company number is part of the posagr key written by posizione() and is the last argument of
// each survey call, so the records and the lookups must use the same value.
constexpr int DITTA = 1;
constexpr int POSIZIONE_CON_ALIQUOTA = 3;
// This position is stored with rate 0. It is a record that exists and still gives no rate of its
// own, which is a different case from a position that is not in the table.
constexpr int POSIZIONE_SENZA_ALIQUOTA = 4;
// QUALIFICA and CONTRATTO are used twice in a survey test: as the numbers in the tabqu and tabco
// records, and as arguments of sbCaricaRiduzioniContributiveBusta.
constexpr int QUALIFICA = 21;
constexpr int CONTRATTO = 40;

// Googletest builds a new fixture for each test, so each one starts from its own temporary root
// with none of these archives. A test creates just the tables it needs, and the absence of a table
// can itself be the case under test.
class PosizioniAgricole : public ::testing::Test {
  protected:
    // Only the current folder is set here. Creating posagr at this point would break
    // TabellaMancanteSiDice, which needs the table to be absent.
    void SetUp() override { env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001")); }
    // The company's two positions, one with its own rate.
    void tabella() {
        // The archive has to exist before posizione() adds records to it.
        testing::creaArchivio("posagr", "/usr/pag/base/posagr");
        posizione(POSIZIONE_CON_ALIQUOTA, "14.5");
        posizione(POSIZIONE_SENZA_ALIQUOTA, "0");
    }
    // TearDown runs before the fixture's members are destroyed, so the current folder is reset
    // while radice_ still exists and the setting does not carry over into the next test.
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // The worker's qualification and his contract with its reliefs' rates by class.
    void qualificaEContratto(const char* classe1, const char* altreClassi) {
        // This helper creates both tabqu and tabco. The sector test does not call it, because its
        // qualification record also needs a sector and a band.
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu",
                                          testing::qualifica(QUALIFICA, "O1", "OP")),
                  0);
        pds::Record c(tc::tracciato);
        c.setTesto(tc::TC_TIPO, "1");
        c.setIntero(tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        // The level is a single blank, matching the ' ' that the tests pass to the survey right
        // after CONTRATTO.
        c.setTesto(tc::TC_LIVELLO, " ");
        // The two rates are kept in separate fields. With 11.5 and 8.5, a worker of class 1 must
        // get 11.5, and an 8.5 in the result would show that the wrong field was read.
        pds::setDec(c.dati(), tc::TC_SGRAVIO_CLASSE_1, testing::dec(classe1));
        pds::setDec(c.dati(), tc::TC_SGRAVIO_ALTRE_CLASSI, testing::dec(altreClassi));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c.immagine()), 0);
    }
    // A failed ASSERT_EQ returns from this helper only. The test is marked as failed but goes on
    // without the record, so later failures may just follow from this one.
    void posizione(int numero, const char* aliquota) {
        pds::Record r(pa::tracciato);
        r.setTesto(pa::PA_TIPO, "A");
        r.setIntero(pa::PA_DITTA, DITTA);
        r.setIntero(pa::PA_POSIZIONE, numero);
        pds::setDec(r.dati(), pa::PA_ALIQUOTA, testing::dec(aliquota));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/posagr", r.immagine()), 0);
    }
    testing::RadiceTemporanea radice_;
};

TEST_F(PosizioniAgricole, LetturaPerDittaEPosizione) {
    tabella();
    // The reader receives a bare pointer with no size, so the buffer must be as long as the posagr
    // record layout.
    std::vector<char> r(pa::tracciato.lunghezza, '\0');
    // The return value has three outcomes across these tests: 1 for a record found, 0 for a
    // missing position and -1 when the archive cannot be opened.
    EXPECT_EQ(fnLeggiPosizioneAgricola(DITTA, POSIZIONE_CON_ALIQUOTA, r.data()), 1);
    EXPECT_EQ(pds::dec(r.data(), pa::PA_ALIQUOTA), testing::dec("14.5"));
    // A missing position is not shown: its text waits in the message buffer for the caller.
    EXPECT_EQ(fnLeggiPosizioneAgricola(DITTA, 9, r.data()), 0);
    // The text carries both key values, company 1 and position 9, so a change to DITTA or a stored
    // position 9 would break this check.
    EXPECT_EQ(std::string(BufferMessaggio()),
              "Attenzione!! Pos.agricola <1> <9> non piu' presente in archivio");
}

// tabella() is deliberately not called, so the open fails. Unlike a missing position, this error
// is shown at once, which is why the prompt is scripted before the read.
TEST_F(PosizioniAgricole, TabellaMancanteSiDice) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/posagr");
    std::vector<char> r(pa::tracciato.lunghezza, '\0');
    EXPECT_EQ(fnLeggiPosizioneAgricola(DITTA, POSIZIONE_CON_ALIQUOTA, r.data()), -1);
    // This proves that the expected message was really shown; the return value alone would not.
    EXPECT_TRUE(prompt.esaurito());
}

// The survey's fiscalisation rate of a worker with the contract's reliefs: the position's own rate
// when it has one, marked as the agricultural company's; else the contract's rate of his class.
TEST_F(PosizioniAgricole, AliquotaDiFiscalizzazioneDelRilievo) {
    tabella();
    qualificaEContratto("11.5", "8.5");

    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_GENERE, "B");
    b.setIntero(bu::BU_ANNO, 2024);
    b.setIntero(bu::BU_MESE, 3);
    b.setIntero(bu::BU_QUALIFICA, QUALIFICA);
    // Position 3 has its own 14.5 and is marked 'S'. Position 4 is found but has rate 0, so the
    // contract's 11.5 applies with 'N'. Position 0 was never stored and ends the same way as
    // position 4.
    struct Caso {
        int posizione;
        const char* aliquota;
        char agricola;
    } casi[] = {{POSIZIONE_CON_ALIQUOTA, "14.5", 'S'},
                {POSIZIONE_SENZA_ALIQUOTA, "11.5", 'N'},
                {0, "11.5", 'N'}};
    for (const Caso& caso : casi) {
        pds::Record a(dip::tracciato);
        // This flag makes the worker use the contract's reliefs, and the class "1" below picks
        // 11.5 rather than 8.5.
        a.setTesto(dip::DIP_SGRAVI_TABCO, "S");
        a.setTesto(dip::DIP_CLASSE_SGRAVIO, "1");
        a.setIntero(dip::DIP_POSIZIONE_AGRICOLA, caso.posizione);
        // A new result for each case keeps the 14.5 and 'S' of the first case from showing up in
        // the next two.
        RiduzioniContributiveBusta rid;
        sbCaricaRiduzioniContributiveBusta(rid, b.dati(), nullptr, a.dati(), QUALIFICA, CONTRATTO,
                                           ' ', bu::BU_BASE_SGRAVIO, nullptr, DITTA);
        EXPECT_EQ(rid.aliquotaFiscalizzazione, testing::dec(caso.aliquota))
            << "posizione " << caso.posizione;
        EXPECT_EQ(rid.fiscalizzazioneAgricola, caso.agricola) << "posizione " << caso.posizione;
    }
}

// The survey's relief of a worker whose youth hiring exemption already covers the payslip: the
// relief's DM10 code may not combine with it, so no relief is taken; without the exemption the
// relief's own rate stands.
TEST_F(PosizioniAgricole, SgravioEsclusoDallEsoneroGiovani) {
    constexpr int DIPENDENTE = 12, SGRAVIO = 5;
    // The contract's rates are zero, so the 10 expected below can come only from the relief
    // record.
    qualificaEContratto("0", "0");
    testing::creaArchivio("codm10", "/usr/pag/base/codm10");
    testing::creaArchivio("sgravi", "/usr/pag/base/sgravi");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/codm10", testing::codiceDM10("GIOV", 0)), 0);
    pds::Record s(pds::sgravi::tracciato);
    s.setTesto(pds::sgravi::SG_TIPO, "A");
    s.setIntero(pds::sgravi::SG_CHIAVE, SGRAVIO);
    // The relief and the codm10 record added above share the code "GIOV", which links the relief
    // to its DM10 entry.
    s.setTesto(pds::sgravi::SG_CODICE, "GIOV");
    s.setTesto(pds::sgravi::SG_DESCRIZIONE, "SGRAVIO GIOVANI");
    pds::setDec(s.dati(), pds::sgravi::SG_ALIQUOTA, testing::dec("10"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/sgravi", s.immagine()), 0);

    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_GENERE, "B");
    b.setIntero(bu::BU_ANNO, 2024);
    b.setIntero(bu::BU_MESE, 3);
    b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    b.setIntero(bu::BU_QUALIFICA, QUALIFICA);
    pds::setData(b.dati(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
    pds::setData(b.dati(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    // The survey is given the field BU_BASE_SGRAVIO as the base to read, so this 1000 is the value
    // expected back in baseSgravio.
    pds::setDec(b.dati(), bu::BU_BASE_SGRAVIO, testing::dec("1000"));
    pds::Record a(dip::tracciato);
    a.setTesto(dip::DIP_FLAG_SGRAVIO, "S");
    a.setIntero(dip::DIP_POSIZIONE_AGRICOLA, POSIZIONE_SENZA_ALIQUOTA);
    a.setTesto(dip::DIP_OPZIONE, "N");
    a.setIntero(dip::DIP_CODICE_SGRAVIO, SGRAVIO);
    // The lambda repeats the survey on the same payslip and worker with a new result each time, so
    // the calls before and after the dipa record differ only by that record.
    auto rilievo = [&]() {
        RiduzioniContributiveBusta rid;
        sbCaricaRiduzioniContributiveBusta(rid, b.dati(), nullptr, a.dati(), QUALIFICA, CONTRATTO,
                                           ' ', bu::BU_BASE_SGRAVIO, nullptr, DITTA);
        return rid;
    };
    // The archive exists but is still empty, so the first two checks cover a worker without an
    // exemption.
    testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
    EXPECT_EQ(rilievo().aliquotaSgravio, testing::dec("10"));
    EXPECT_EQ(rilievo().baseSgravio, testing::dec("1000"));

    // Hired in June 2023 under the youth exemption, in force until May 2026.
    pds::Record supplementari(pds::dipa::tracciato);
    supplementari.setTesto(pds::dipa::DA_TIPO, "A");
    // Number and year repeat the payslip's employee 12 and year 2024, tying these data to the
    // worker surveyed.
    supplementari.setIntero(pds::dipa::DA_NUMERO, DIPENDENTE);
    supplementari.setIntero(pds::dipa::DA_ANNO, 2024);
    supplementari.setTesto(pds::dipa::DA_CODICE_ESONERO, "RIOC");
    pds::setData(supplementari.dati(), pds::dipa::DA_DATA_ASSUNZIONE, core::numeroGiorno(2023, 6, 1));
    // The payslip's period, 1 to 31 March 2024, falls between the hiring on 1 June 2023 and this
    // end date, so the exemption covers it.
    pds::setData(supplementari.dati(), pds::dipa::DA_FINE_ESONERO, core::numeroGiorno(2026, 5, 31));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", supplementari.immagine()), 0);
    EXPECT_TRUE(rilievo().aliquotaSgravio.zero());
    // The base must drop to zero along with the rate; the 1000 may not remain beside a relief that
    // was not taken.
    EXPECT_TRUE(rilievo().baseSgravio.zero());
}

// A relief whose rate comes from the sector table: the qualification's sector 93, band 2 has
// from 2016 the 2024 IVS rates, 33.00 % in all and 9.19 % the worker's, so the employer's
// 23.81 %; the relief takes 100 % of it (a subject to the fixed-term additional contribution
// would add 1.40 %).
TEST_F(PosizioniAgricole, SgravioConAliquotaDallaTabellaDelSettore) {
    constexpr int DIPENDENTE = 12, SGRAVIO = 6;
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    std::string q = testing::qualifica(QUALIFICA, "O1", "OP");
    // Sector 93 and band 2 must equal the values in the idsett record below, since the survey
    // reaches the sector's rates through the qualification.
    pds::setIntero(q.data(), pds::tabqu::TQ_SETTORE, 93);
    pds::setIntero(q.data(), pds::tabqu::TQ_FASCIA, 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
    pds::Record c(tc::tracciato);
    c.setTesto(tc::TC_TIPO, "1");
    c.setIntero(tc::TC_CONTRATTO_NUMERO, CONTRATTO);
    c.setTesto(tc::TC_LIVELLO, " ");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c.immagine()), 0);
    testing::creaArchivio("idsett", "/usr/pag/base/idsett");
    pds::Record e(pds::idsett::tracciato);
    e.setTesto(pds::idsett::IS_TIPO, "D");
    e.setIntero(pds::idsett::IS_SETTORE, 93);
    e.setIntero(pds::idsett::IS_FASCIA, 2);
    e.setIntero(pds::idsett::IS_ELEMENTO, 1);
    // The rates start on 1 January 2016, before the payslip's date of 31 March 2024, so they are
    // in force for it.
    pds::setData(e.dati(), pds::idsett::IS_DECORRENZA, core::numeroGiorno(2016, 1, 1));
    pds::setDec(e.dati(), pds::idsett::IS_ALIQUOTA_IVS, testing::dec("33"));
    pds::setDec(e.dati(), pds::idsett::IS_ALIQUOTA_IVS_DIPENDENTE, testing::dec("9.19"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/idsett", e.immagine()), 0);
    testing::creaArchivio("codm10", "/usr/pag/base/codm10");
    testing::creaArchivio("sgravi", "/usr/pag/base/sgravi");
    // dipa stays empty here, so no youth exemption can cancel the relief as in the previous test.
    testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
    pds::Record s(pds::sgravi::tracciato);
    s.setTesto(pds::sgravi::SG_TIPO, "A");
    s.setIntero(pds::sgravi::SG_CHIAVE, SGRAVIO);
    s.setTesto(pds::sgravi::SG_CODICE, "L206");
    // This is a percentage of the employer's share, not a rate in itself. SG_ALIQUOTA, which gave
    // the 10 in the previous test, is left unset.
    pds::setDec(s.dati(), pds::sgravi::SG_ALIQUOTA_CALCOLATA, testing::dec("100"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/sgravi", s.immagine()), 0);

    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_GENERE, "B");
    b.setIntero(bu::BU_ANNO, 2024);
    b.setIntero(bu::BU_MESE, 3);
    b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    b.setIntero(bu::BU_QUALIFICA, QUALIFICA);
    pds::setData(b.dati(), bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
    pds::setDec(b.dati(), bu::BU_BASE_SGRAVIO, testing::dec("1000"));
    pds::Record a(dip::tracciato);
    a.setTesto(dip::DIP_FLAG_SGRAVIO, "S");
    a.setIntero(dip::DIP_POSIZIONE_AGRICOLA, POSIZIONE_SENZA_ALIQUOTA);
    a.setTesto(dip::DIP_OPZIONE, "N");
    a.setIntero(dip::DIP_CODICE_SGRAVIO, SGRAVIO);
    RiduzioniContributiveBusta rid;
    sbCaricaRiduzioniContributiveBusta(rid, b.dati(), nullptr, a.dati(), QUALIFICA, CONTRATTO, ' ',
                                       bu::BU_BASE_SGRAVIO, nullptr, DITTA);
    // 33.00 - 9.19 = 23.81, taken at 100 %. A result of 25.21 would mean that the additional 1.40
    // had been included.
    EXPECT_EQ(rid.aliquotaSgravio, testing::dec("23.81"));
}

}  // namespace
}  // namespace kal::payslip
