// The decontributed share of the "DECOED" and "DECTOT" items: the base loses the smaller of the
// allowed share and the items' value; a contract row is valued for the month first; on the
// December payslip the year settles, and gives back what the earlier months took too much.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/decontribuzione_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;
using testing::dec;
using testing::importo;

constexpr int DIPENDENTE = 12;

// A monthly-paid clerk on 2,150.00, his base not yet decontributed; the general table lets a
// twentieth of the base (5 %) be decontributed.
class DecontribuzioneCausali : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        testing::creaArchivio("causa", "/usr/pag/base/causa");
        pds::Record generale(pds::tabe::tracciato);
        generale.setTesto(pds::tabe::TE_TIPO, "1");
        generale.setIntero(pds::tabe::TE_NUMERO, 1);
        generale.setDec(pds::tabe::TE_DIVISORE_DECONTRIBUZIONE, dec("20"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale.immagine()), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '3');
        pds::setLettera(a, dip::DIP_MODO_RIPROPORZIONE, 'N');
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "I1", 2);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2150"));
        pds::setIntero(b, bu::BU_GIORNI, 21);
    }
    // Each case starts from the month's pay as its base, no rows and no earlier payslips.
    void nuovoCaso() {
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], 0);
        char* b = ctx_.busta();
        for (const pds::Campo* f :
             {&bu::BU_IMPONIBILE_PREVIDENZIALE, &bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
              &bu::BU_IMPONIBILE_CONTRIBUTI})
            pds::setDec(b, *f, dec("2150"));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void riga(char tipo, const char* personalizzazione, const char* valore) {
        char* r = ctx_->righeCausali[0];
        pds::setLettera(r, rcb::RCB_TIPO, tipo);
        scriviParola(r, rcb::RCB_CODICE, 60);
        pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, personalizzazione);
        pds::setDec(r, rcb::RCB_IMPORTO, dec(valore));
    }
    // The earlier payslips of the year as one stored payslip of November.
    void precedenti(const char* imponibile, const char* tolto, const char* voci) {
        pds::Record p(bu::tracciato);
        p.setTesto(bu::BU_TIPO, "B");
        p.setIntero(bu::BU_ANNO, 2024);
        p.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        p.setIntero(bu::BU_MESE, 11);
        p.setTesto(bu::BU_GENERE, "B");
        p.setDec(bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec(imponibile));
        p.setDec(bu::BU_IMPONIBILE_TOLTO_DECONTRIBUZIONE, dec(tolto));
        p.setDec(bu::BU_TOTALE_VOCI_DECONTRIBUITE, dec(voci));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", p.immagine()), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(DecontribuzioneCausali, QuotaDelMese) {
    struct Caso {
        const char* nome;
        char tipo;
        const char* personalizzazione;  // nullptr: no such row
        const char* valore;
        const char* quota;
        const char* tolto;
        const char* imponibile;
    } casi[] = {
        // The share 2,150 / 20 = 107.50 is below the items: only the share leaves the base.
        {"DECOED sopra la quota", 'C', "DECOED", "200", "107.50", "107.50", "2043.00"},
        // Items below the share leave whole.
        {"DECOED sotto la quota", 'C', "DECOED", "80", "107.50", "80.00", "2070.00"},
        // On the year: (2,150 x 9 months to come + 2,150) / 20 = 1,075.00.
        {"DECTOT", 'C', "DECTOT", "500", "1075.00", "500.00", "1650.00"},
        // A contract row of 1,300.00 a month valued on 21 of 26 days: 1,050.00, below the share.
        {"riga di contratto", 'T', "DECTOT", "1300", "1075.00", "1050.00", "1100.00"},
        {"nessuna riga", 'C', nullptr, "0", "0.00", "0.00", "2150.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        nuovoCaso();
        if (c.personalizzazione != nullptr) riga(c.tipo, c.personalizzazione, c.valore);
        ASSERT_EQ(sbDecontribuzioneCausali(ctx_.get()), 0);
        const char* b = ctx_.busta();
        EXPECT_EQ(importo(b, bu::BU_QUOTA_DECONTRIBUIBILE), c.quota);
        EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_TOLTO_DECONTRIBUZIONE), c.tolto);
        EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_PREVIDENZIALE), c.imponibile);
        EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_CONTRIBUTI), c.imponibile);
    }
}

// December settles the year. Eleven months of 2,150.00 that took 107.50 each: 22,467.50 left in
// the bases, 1,182.50 taken, 1,300.00 of items. With 100.00 of items in December the year's
// share is (22,467.50 + 2,150 + 1,182.50) / 20 = 1,290.00, the items 1,400.00: 1,290.00 may be
// taken, 107.50 more. Months that took 1,400.00 leave a year's share of 1,290.00: December gives
// 110.00 back to the base. A year with nothing taken and no items leaves the base alone.
// Overtime valued on the decontributed contract row counts with it: 10 hours at the row's hourly
// value 520 / 173 = 3.0058, raised by its 25 % surcharge to 3.76, add 37.60 to the row's 420.00
// of the month; the year's share of 1,075.00 takes all 457.60.
TEST_F(DecontribuzioneCausali, VociValorizzateSullaRiga) {
    nuovoCaso();
    pds::Record definizione(pds::causa::tracciato);
    definizione.setTesto(pds::causa::CA_TIPO, " ");
    definizione.setIntero(pds::causa::CA_CODICE, 61);
    definizione.setTesto(pds::causa::CA_TIPO_CALCOLO, "1");
    definizione.setTesto(pds::causa::CA_UNITA, "H");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa", definizione.immagine()), 0);
    riga('T', "DECTOT", "520");
    char* straordinario = ctx_->righeCausali[1];
    pds::setLettera(straordinario, rcb::RCB_TIPO, 'C');
    scriviParola(straordinario, rcb::RCB_CODICE, 61);
    pds::setDec(straordinario, rcb::RCB_ORE, dec("10"));
    pds::setDec(straordinario, rcb::RCB_PERCENTUALE, dec("25"));
    pds::setLettera(straordinario, rcb::RCB_MAGGIORAZIONE, 'S');
    ASSERT_EQ(sbDecontribuzioneCausali(ctx_.get()), 0);
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_TOTALE_VOCI_DECONTRIBUITE), "457.60");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_TOLTO_DECONTRIBUZIONE), "457.60");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE), "1692.00");
}

TEST_F(DecontribuzioneCausali, ConguaglioDiDicembre) {
    struct Caso {
        const char* nome;
        const char* valore;  // nullptr: no row in December
        const char* basi;    // the earlier months' bases, less what they took
        const char* tolti;
        const char* voci;
        const char* tolto;
        const char* imponibile;
    } casi[] = {
        {"voci di dicembre", "100", "22467.50", "1182.50", "1300", "107.50", "2043.00"},
        {"presi troppo", nullptr, "22250", "1400", "1400", "-110.00", "2260.00"},
        {"nulla nell'anno", nullptr, "23650", "0", "0", "0.00", "2150.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        nuovoCaso();
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 12);
        precedenti(c.basi, c.tolti, c.voci);
        if (c.valore != nullptr) riga('C', "DECOED", c.valore);
        ASSERT_EQ(sbDecontribuzioneCausali(ctx_.get()), 0);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_TOLTO_DECONTRIBUZIONE), c.tolto);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE), c.imponibile);
    }
}

}  // namespace
}  // namespace kal::payslip
