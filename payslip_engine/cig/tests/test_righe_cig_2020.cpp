// The rows of the spring 2020 CIG events on a payslip of 2021: the L020 row of the family
// allowance over the event's days at the 2019 daily amount (at most the month's allowance), and
// the F110 row with the same figures when the person was paid the whole month.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_cig_2020.hpp"
#include "payslip_engine/cig/righe_cig_2020.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ba = pds::busanfp;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dc = pds::dipc;
namespace di = pds::dip;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;
namespace rcb = pds::riga_causale_busta;
using testing::dec;
using testing::giorno;

constexpr int CIGOR = 601;
constexpr int L020 = 750;
constexpr int F110 = 751;
constexpr int DIPENDENTE = 12;
constexpr const char* CODICE_FISCALE = "RSSMRA80A01H501U";

// The days of an event: a whole month is 26, otherwise its days other than Sundays, at most 26.
TEST(GiorniCigCovid, GiorniDellEvento) {
    struct Caso {
        int32_t primo, ultimo;
        int giorni;
    } casi[] = {
        {giorno(2020, 2, 1), giorno(2020, 2, 29), 26},  // 25 weekdays, a whole month
        {giorno(2020, 3, 1), giorno(2020, 3, 31), 26},
        {giorno(2020, 3, 9), giorno(2020, 3, 22), 12},  // two Sundays
        {giorno(2020, 3, 1), giorno(2020, 3, 30), 25},  // five Sundays
        {giorno(2020, 3, 2), giorno(2020, 3, 31), 26},  // 26 weekdays
        {giorno(2020, 4, 1), giorno(2020, 4, 15), 13},
        {giorno(2020, 4, 15), giorno(2020, 4, 1), 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(core::dataDaNumero(c.primo).giorno);
        EXPECT_EQ(fnGiorniCigCovid(c.primo, c.ultimo), c.giorni);
    }
}

class RigheCig2020 : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        pds::Record l020 = prova::definizione(L020, "L020  ", '+', 'G');
        pds::Record f110 = prova::definizione(F110, "F110  ", '+', 'G');
        for (pds::Record* d : {&l020, &f110}) {
            pds::setTesto(d->dati(), ca::CA_CODICE_DM10, d == &l020 ? "L020" : "F110");
            pds::setIntero(d->dati(), ca::CA_MESE_RIFERIMENTO, 3);
            pds::setIntero(d->dati(), ca::CA_ANNO_RIFERIMENTO, 2020);
        }
        prova::scriviDefinizioni({prova::definizione(CIGOR, "CIGOR1"), l020, f110});
        std::strcpy(ctx_->codiceDittaTesto, "   1");
        pds::recordVuoto(di::tracciato, ctx_->anagraficaDipendente);
        pds::setTesto(ctx_->anagraficaDipendente, di::DIP_CODICE_LAVORATORE, CODICE_FISCALE);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2021);
        pds::setIntero(b, bu::BU_MESE, 1);
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        // The 2019 allowance of March: 137.50 a month, 5.29 a day.
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        pds::Record c(dc::tracciato);
        c.setTesto(dc::DC_TIPO, "A");
        c.setIntero(dc::DC_NUMERO, DIPENDENTE);
        c.setIntero(dc::DC_ANNO, 2019);
        pds::setDec(c.dati(), dc::DC_ANF_LUGLIO_DICEMBRE, dec("137.50"), 3);
        pds::setDec(c.dati(), dc::DC_ANF_GENNAIO_GIUGNO, dec("5.29"), 3);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    static void ricrea(const char* layout, const std::string& percorso) {
        isam::rilasciaArchivio(env::percorsoReale(percorso).c_str());
        testing::creaArchivio(layout, percorso);
    }

    // The payslip's CIGOR row and its link to event 1 from `primo` to `ultimo`, declared under
    // `codiceInps`; a payslip of January of `anno` (December for 2020); no payslip of March 2020
    // and no family-allowance record yet.
    void prepara(int32_t primo, int32_t ultimo, const char* codiceInps = "92", int anno = 2021) {
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, anno);
        pds::setIntero(b, bu::BU_MESE, anno == 2020 ? 12 : 1);
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        prova::riga(ctx_.get(), 0, 'C', CIGOR, "CIGOR1");
        ASSERT_GT(fnPathArchivioEvCigBs(0, evcigbs_), 0);
        isam::rilasciaArchivio(env::percorsoReale(evcigbs_).c_str());
        ASSERT_EQ(fnCreaArchivioEvCigBs(evcigbs_), 1);
        std::vector<char> legame(DIMENSIONE_RECORD, '\0');
        sbChiaveEvCigBs(b, legame.data());
        pds::setIntero(legame.data(), eb::EB_TIPO_CIG, 1);
        pds::setIntero(legame.data(), eb::EB_PROGRESSIVO, 1);
        pds::setIntero(legame.data(), eb::EB_EVENTO, 1);
        pds::setIntero(legame.data(), eb::EB_CAUSALE, CIGOR);
        pds::setData(legame.data(), eb::EB_DATA_INIZIO, primo);
        pds::setData(legame.data(), eb::EB_DATA_FINE, ultimo);
        ASSERT_EQ(fnScriviRecordEvCigBs(evcigbs_, legame.data()), 0);
        ricrea("evcig", "/usr/pag/0001/evcig");
        pds::Record e(ec::tracciato);
        e.setIntero(ec::EC_ANNO, anno);
        e.setIntero(ec::EC_MESE, anno == 2020 ? 12 : 1);
        e.setIntero(ec::EC_EVENTO, 1);
        e.setTesto(ec::EC_TIPO_CONTRIBUZIONE, codiceInps);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", e.immagine()), 0);
        ricrea("dip", "/usr/pag/0001/dip");
        ricrea("buste", "/usr/pag/0001/buste");
        ricrea("busanfp", "/usr/pag/0001/busanfp");
        char temp[LUNGHEZZA_PERCORSO] = {};
        ASSERT_GT(fnPathArchivioBusAnfp(0, temp), 0);
        ricrea("busanfp", temp);
    }

    // The payslip's family-allowance record of March 2020 in its work archive.
    void anfp(int giorni) {
        char temp[LUNGHEZZA_PERCORSO] = {};
        ASSERT_GT(fnPathArchivioBusAnfp(0, temp), 0);
        pds::Record a(ba::tracciato);
        sbChiaveBusAnfp(ctx_.busta(), a.dati());
        a.setIntero(ba::BA_ANNO_PERIODO, 2020);
        a.setIntero(ba::BA_MESE_PERIODO, 3);
        pds::setIntero(a.dati(), ba::BA_GIORNI, giorni);
        ASSERT_EQ(testing::aggiungiRecord(temp, a.immagine()), 0);
    }

    int righeUsate() {
        int righe = 0;
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            if (codiceRiga(ctx_.get(), n) != 0) ++righe;
        return righe;
    }

    void bustaMarzo2020(int dipendente, int giorniAnf) {
        pds::Record d(di::tracciato);
        d.setTesto(di::DIP_TIPO, "A");
        d.setIntero(di::DIP_NUMERO, dipendente);
        d.setIntero(di::DIP_ANNO, 2020);
        d.setTesto(di::DIP_CODICE_LAVORATORE, CODICE_FISCALE);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", d.immagine()), 0);
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2020);
        b.setIntero(bu::BU_DIPENDENTE, dipendente);
        b.setIntero(bu::BU_MESE, 3);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_GIORNI_ASSEGNI_FAMILIARI, giorniAnf);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    }

    // The row of the item code: its quantity, unit value and amount; empty when there is none.
    std::string rigaDi(int codice) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
            const char* r = ctx_->righeCausali[n];
            if (codiceRiga(ctx_.get(), n) != codice) continue;
            return pds::dec(r, rcb::RCB_ORE).testo(0) + " x " +
                   pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(2) + " = " +
                   pds::dec(r, rcb::RCB_IMPORTO).testo(2);
        }
        return "";
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
    char evcigbs_[LUNGHEZZA_PERCORSO] = {};
};

// 12 days at 5.29 = 63.48, an event of the whole month 26 x 5.29 = 137.54 capped at the month's
// 137.50; the F110 row needs the whole month paid over every position of the person, or, with no
// payslip of the month, the 26 days of the payslip's family-allowance record of March 2020.
TEST_F(RigheCig2020, RigheL020EF110) {
    struct Caso {
        const char* nome;
        int32_t primo, ultimo;
        std::vector<std::pair<int, int>> pagati;  // employee code, family-allowance days
        int giorniAnfp;                           // of the payslip's busanfp record, 0 none
        const char* l020;
        const char* f110;
    } casi[] = {
        {"due posizioni, mese intero",
         giorno(2020, 3, 9),
         giorno(2020, 3, 22),
         {{DIPENDENTE, 16}, {40, 10}},
         0,
         "12 x 5.29 = 63.48",
         "12 x 5.29 = 63.48"},
        {"mese non intero",
         giorno(2020, 3, 9),
         giorno(2020, 3, 22),
         {{DIPENDENTE, 20}},
         26,
         "12 x 5.29 = 63.48",
         ""},
        {"nessuna busta, 26 giorni di assegni",
         giorno(2020, 3, 9),
         giorno(2020, 3, 22),
         {},
         26,
         "12 x 5.29 = 63.48",
         "12 x 5.29 = 63.48"},
        {"nessuna busta, nessun record",
         giorno(2020, 3, 9),
         giorno(2020, 3, 22),
         {},
         0,
         "12 x 5.29 = 63.48",
         ""},
        {"evento del mese intero",
         giorno(2020, 3, 1),
         giorno(2020, 3, 31),
         {},
         0,
         "26 x 5.29 = 137.50",
         ""},
        {"evento di maggio",
         giorno(2020, 5, 4),
         giorno(2020, 5, 15),
         {{DIPENDENTE, 26}},
         0,
         "",
         ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prepara(c.primo, c.ultimo);
        for (const auto& [dipendente, giorni] : c.pagati)
            bustaMarzo2020(dipendente, giorni);
        if (c.giorniAnfp != 0) anfp(c.giorniAnfp);
        sbVerificaEventiCigBusta(ctx_.get(), 1, ctx_.busta(), ctx_->altriDatiBusta);
        EXPECT_EQ(rigaDi(L020), c.l020);
        EXPECT_EQ(rigaDi(F110), c.f110);
    }
}

// A second pass sets the same rows again; a payslip of 2020, one not computed automatically and
// an event not declared under code "92" get none.
TEST_F(RigheCig2020, NessunaRigaDoppiaONonDovuta) {
    prepara(giorno(2020, 3, 9), giorno(2020, 3, 22));
    bustaMarzo2020(DIPENDENTE, 26);
    sbVerificaEventiCigBusta(ctx_.get(), 1, ctx_.busta(), ctx_->altriDatiBusta);
    sbVerificaEventiCigBusta(ctx_.get(), 1, ctx_.busta(), ctx_->altriDatiBusta);
    EXPECT_EQ(righeUsate(), 3);

    struct Caso {
        const char* nome;
        int anno;
        char automatica;
        const char* codiceInps;
    } casi[] = {
        {"busta di dicembre 2020", 2020, 'S', "92"},
        {"busta non automatica", 2021, 'N', "92"},
        {"evento non 92", 2021, 'S', "93"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prepara(giorno(2020, 3, 9), giorno(2020, 3, 22), c.codiceInps, c.anno);
        pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, c.automatica);
        sbVerificaEventiCigBusta(ctx_.get(), 1, ctx_.busta(), ctx_->altriDatiBusta);
        EXPECT_EQ(righeUsate(), 1);
    }
}

}  // namespace
}  // namespace kal::payslip
