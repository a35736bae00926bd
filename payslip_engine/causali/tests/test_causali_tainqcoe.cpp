// Items of the classification table: the monthly item 10620 and the hourly item 10621 (only the
// hours of the "MAO" events priced), the COCONT rows that a classified employee loses and that an
// hourly-paid one fills with the month's hours, and the fixed-amount test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "payslip_engine/causali/causali_tainqcoe.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tainqcoe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace tq = pds::tainqcoe;
namespace pr = pds::pres;
namespace f = prova::rcb;

class CausaliTainqcoe : public ::testing::Test {
  protected:
    CausaliTainqcoe() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(10620, "TAINQM", '+', 'M'),
                                  prova::definizione(10621, "TAINQH", '+', 'H'),
                                  prova::definizione(30, "COCONT", '+', 'H'),
                                  prova::definizione(9, "STRAOR", '+', 'H')});
        // The classification table.
        const std::string reale = env::percorsoReale(ARCHIVIO_TAINQCOE);
        std::filesystem::create_directories(std::filesystem::path(reale).parent_path());
        const auto chiavi = pds::descrizioniChiavi(tq::tracciato);
        EXPECT_GE(isam::ais_build(reale.c_str(), tq::tracciato.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 'C'),
                  0);
        classificazione(5, "0", "12.50");
        classificazione(6, "1000", "0");
        testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
        // Attendance of March: 5 MAO hours on the 4th, 3 hours of an event paid by item 10543 on
        // the 5th, and 8 hours of another event that does not count.
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        std::string e(static_cast<std::size_t>(pds::eventi::tracciato.lunghezza), '\0');
        pds::setLettera(e, pds::eventi::EV_TIPO, 'A');
        pds::setIntero(e, pds::eventi::EV_CODICE, 77);
        pds::setIntero(e, pds::eventi::EV_CAUSALE, 10543);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        presenza(4, "MAO", 0, "5");
        presenza(5, "XXX", 77, "3");
        presenza(6, "FER", 12, "8");
        pds::setDec(ctx.busta(), bu::BU_ORE_LAVORATE, testing::dec("160"));
    }
    void classificazione(int codice, const char* mensile, const char* orario) {
        std::string r(static_cast<std::size_t>(tq::tracciato.lunghezza), '\0');
        pds::setLettera(r, tq::TQ_TIPO, 'A');
        pds::setIntero(r, tq::TQ_CODICE, codice);
        pds::setDec(r, tq::TQ_IMPORTO_MENSILE, testing::dec(mensile));
        pds::setDec(r, tq::TQ_IMPORTO_ORARIO, testing::dec(orario));
        EXPECT_EQ(testing::aggiungiRecord(ARCHIVIO_TAINQCOE, r), 0);
    }
    void presenza(int giorno, const char* marca, int evento, const char* ore) {
        std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(r, pr::PR_TIPO, 'A');
        pds::setIntero(r, pr::PR_ANNO, 2024);
        pds::setIntero(r, pr::PR_MESE, 3);
        pds::setIntero(r, pr::PR_GIORNO, giorno);
        pds::setIntero(r, pr::PR_DIPENDENTE, 12);
        pds::setTesto(r, pr::PR_MARCA_EVENTO, marca, 0);
        pds::setIntero(r, pr::PR_EVENTO, evento, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, testing::dec(ore), 0);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    void classifica(int codice) {
        char dipf[2048] = {};
        pds::setIntero(dipf, pds::dipf::DF_CLASSIFICAZIONE, codice);
        ASSERT_EQ(
            labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(dipf, 2024, 12, 3, 1), 0);
    }
    int rigaDi(int codice) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            if (codiceRiga(ctx.get(), n) == codice) return n;
        return -1;
    }
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(CausaliTainqcoe, OreDegliEventiMao) {
    char ore[7] = {};
    int giorni = 0;
    sbOreEventiMaoPresenze(ctx.get(), 1, 31, ore, &giorni);
    EXPECT_EQ(core::Dec::carica(ore, 7).testo(2), "8.00");
    EXPECT_EQ(giorni, 2);
    sbOreEventiMaoPresenze(ctx.get(), 5, 31, ore, &giorni);
    EXPECT_EQ(core::Dec::carica(ore, 7).testo(2), "3.00");
}

TEST_F(CausaliTainqcoe, VoceOrariaEVoceMensile) {
    classifica(5);
    sbCalcolaCausaliTainqcoe(ctx.get(), ctx.busta(), nullptr, nullptr);
    int n = rigaDi(CAUSALE_IMPORTO_ORARIO_TAINQCOE);
    ASSERT_GE(n, 0);
    EXPECT_EQ(testing::importo(riga(ctx.get(), n), f::RCB_ORE), "168.00");
    EXPECT_EQ(testing::importo(riga(ctx.get(), n), f::RCB_IMPORTO_UNITARIO), "12.50");
    EXPECT_EQ(testing::importo(riga(ctx.get(), n), f::RCB_IMPORTO), "100.00");
    EXPECT_EQ(pds::lettera(riga(ctx.get(), n), f::RCB_BLOCCATA), 1);

    // Rows of the items that are not locked are removed and computed afresh: reclassified to a
    // monthly amount, the employee keeps no hourly row beside the monthly one.
    pds::setLettera(riga(ctx.get(), n), f::RCB_BLOCCATA, 0);
    classifica(6);
    sbCalcolaCausaliTainqcoe(ctx.get(), ctx.busta(), nullptr, nullptr);
    EXPECT_EQ(rigaDi(CAUSALE_IMPORTO_ORARIO_TAINQCOE), -1);
    n = rigaDi(CAUSALE_IMPORTO_MENSILE_TAINQCOE);
    ASSERT_GE(n, 0);
    EXPECT_EQ(testing::importo(riga(ctx.get(), n), f::RCB_IMPORTO), "1000.00");

    // A fixed-amount part-timer at 60% gets the monthly amount at that percentage.
    pds::setLettera(riga(ctx.get(), n), f::RCB_BLOCCATA, 0);
    pds::setLettera(ctx->anagraficaDipendente, pds::dip::DIP_FLAG_PART_TIME, 'S');
    pds::setDec(ctx->anagraficaDipendente, pds::dip::DIP_ORE_MENSILI_PROPRIE, testing::dec("104"));
    pds::setDec(ctx.busta(), bu::BU_PERCENTUALE_PART_TIME, testing::dec("60"));
    sbCalcolaCausaliTainqcoe(ctx.get(), ctx.busta(), nullptr, nullptr);
    EXPECT_EQ(testing::importo(riga(ctx.get(), rigaDi(CAUSALE_IMPORTO_MENSILE_TAINQCOE)),
                               f::RCB_IMPORTO),
              "600.00");
}

TEST_F(CausaliTainqcoe, RigheCocont) {
    prova::riga(ctx.get(), 0, 'C', 30, "COCONT");
    pds::setLettera(riga(ctx.get(), 0), f::RCB_UNITA, 'H');
    prova::riga(ctx.get(), 1, 'C', 9, "STRAOR");
    int righe = 2;
    // Not classified: the hourly COCONT row takes the month's hours and the MAO hours.
    sbAdeguaRigheCOCONT(ctx.get(), "COCONT", &righe);
    EXPECT_EQ(testing::importo(riga(ctx.get(), 0), f::RCB_ORE), "168.00");
    EXPECT_EQ(righe, 2);
    // Classified: the COCONT row goes and the next row moves up.
    classifica(5);
    sbAdeguaRigheCOCONT(ctx.get(), "COCONT", &righe);
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 9);
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 0);
    EXPECT_EQ(righe, 1);
}

TEST_F(CausaliTainqcoe, DipendenteConImportoFisso) {
    struct Caso {
        const char* codice;
        char flag;
        const char* quantita;
        int fisso;
    };
    for (const Caso& c : {Caso{"O2", ' ', "104", 1}, Caso{"I2", ' ', "104", 1},
                          Caso{"O1", 'S', "104", 1}, Caso{"O1", ' ', "104", 0},
                          Caso{"O2", 'S', "0", 0}}) {
        std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, c.codice, 2);
        pds::setLettera(ctx->anagraficaDipendente, pds::dip::DIP_FLAG_PART_TIME, c.flag);
        pds::setDec(ctx->anagraficaDipendente, pds::dip::DIP_ORE_MENSILI_PROPRIE,
                    testing::dec(c.quantita));
        EXPECT_EQ(fnDipendenteConImportoFisso(ctx.get()), c.fisso) << c.codice << c.flag;
    }
}

}  // namespace
}  // namespace kal::payslip
