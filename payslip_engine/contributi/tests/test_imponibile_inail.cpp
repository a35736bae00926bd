// The INAIL insurance base: a full-time monthly clerk takes the social-security base; a
// part-timer takes his paid hours at the better of the tabellar rate (over 14 months of pay) and
// the 2024 INAIL minimum hourly rate; the employee's own minimum, the cooperative member's IVS
// base, a domestic worker, an uninsured employee and a negative base.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/imponibile_inail.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/tinail.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;
using testing::dec;

constexpr int CONTRATTO = 12;

std::string imponibile(const char* busta) {
    return pds::dec(busta, bu::BU_IMPONIBILE_INAIL).testo(2);
}

// An April 2024 payslip of a clerk insured with INAIL under the trade contract (40 hours a week),
// with the company and the employee both paying the 13th and 14th month.
class ImponibileInail : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        testing::creaArchivio("tinail", "/usr/lav/base/tinail");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        pds::Record generale(pds::tabe::tracciato);
        generale.setTesto(pds::tabe::TE_TIPO, "1");
        generale.setIntero(pds::tabe::TE_NUMERO, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale.immagine()), 0);
        pds::Record contratto(tc::tracciato);
        contratto.setTesto(tc::TC_TIPO, "1");
        contratto.setIntero(tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        contratto.setTesto(tc::TC_LIVELLO, "4");
        pds::setDec(contratto.dati(), tc::TC_ORE_SETTIMANALI, dec("40"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto.immagine()), 0);
        // The 2024 minimum daily pay of the INAIL premium.
        pds::Record minimi(pds::tinail::tracciato);
        minimi.setIntero(pds::tinail::TN_ANNO, 2024);
        pds::setDec(minimi.dati(), pds::tinail::TN_MINIMALE_GIORNALIERO, dec("56.87"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/base/tinail", minimi.immagine()), 0);

        char* d = ctx_->recordDitta;
        pds::setLettera(d, pds::ditte::DT_TREDICESIMA, 'S');
        pds::setLettera(d, pds::ditte::DT_QUATTORDICESIMA, 'S');
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, 5);
        pds::setLettera(a, dip::DIP_CLASSE_LAVORATORE, '1');
        pds::setLettera(a, dip::DIP_ASSICURATO_INAIL, 'S');
        pds::setLettera(a, dip::DIP_TREDICESIMA, 'S');
        pds::setLettera(a, dip::DIP_QUATTORDICESIMA, 'S');
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_MESE, 4);
        core::salvaInt16(pds::posto(b, bu::BU_CONTRATTO), CONTRATTO);
        pds::setLettera(b, bu::BU_LIVELLO, '4');
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("1993.04"));
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("1993.00"));
        ctx_->meseRiferimento = 4;
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // A part-timer of 20 hours a week (86.67 paid hours in the month) on 4-hour days with the
    // monthly base pay `paga`.
    void partTime(const char* paga) {
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_FLAG_PART_TIME, 'S');
        pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, dec("86.67"));
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("4"));
        pds::setDec(a, dip::DIP_PAGA_BASE_PERSONALE, dec(paga));
        pds::setDec(ctx_.busta(), bu::BU_ORE_GIORNALIERE, dec("4"));
        pds::setDec(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE, dec("86.67"));
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(ImponibileInail, MensileEOrario) {
    // The monthly clerk: the social-security base.
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(ctx_.busta()), "1993.04");

    // The part-timer on level C3 (1,993.04 a month): 1,993.04 x 14 / (52 x 40) = 13.41469 an hour
    // against the minimum 6 x 56.87 / 40 = 8.53050: 86.67 hours at the tabellar rate.
    partTime("1993.04");
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(ctx_.busta()), "1162.65");

    // On 700.00 a month the tabellar rate (4.71153) falls below the INAIL minimum.
    partTime("700");
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(ctx_.busta()), "739.34");

    // Without a paid hour the base is 0.
    pds::setDec(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE, dec("0"));
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(ctx_.busta()), "0.00");
}

// The level's reduction comes off the pay unless the employee has his own reduction or a pay
// fixed by the hour: 1,843.04 x 14 / (52 x 40) = 12.40508 an hour, x 86.67 hours = 1,075.15.
TEST_F(ImponibileInail, RiduzioneDelLivello) {
    namespace tl = pds::tabcoliv;
    testing::creaArchivio("tabcoliv", "/usr/pag/base/tabcoliv");
    pds::Record livello(tl::tracciato);
    livello.setTesto(tl::TL_TIPO, "2");
    livello.setIntero(tl::TL_CONTRATTO, CONTRATTO);
    livello.setTesto(tl::TL_VARIANTE, "4");
    livello.setTesto(tl::TL_GENERE, "N");
    livello.setIntero(tl::TL_PROGRESSIVO, 3);
    livello.setTesto(tl::TL_DESCRIZIONE, "IMPIEGATO DI CONCETTO");
    livello.setDec(tl::TL_RIDUZIONE_PAGA_ORARIA, dec("150"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoliv", livello.immagine()), 0);
    char* a = ctx_->anagraficaDipendente;
    core::salvaInt16(pds::posto(a, dip::DIP_CONTRATTO), CONTRATTO);
    pds::setLettera(a, dip::DIP_LIVELLO, '4');
    pds::setIntero(a, dip::DIP_PROGRESSIVO_LIVELLO, 3);
    partTime("1993.04");
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(ctx_.busta()), "1075.15");

    // The employee's own reduction of 93.04 instead: 1,900.00 x 14 / 2,080 = 12.78846 an hour,
    // x 86.67 = 1,108.38.
    pds::setDec(a, dip::DIP_RIDUZIONE_PAGA_ORARIA, dec("93.04"));
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(ctx_.busta()), "1108.38");

    // Another level progressive is not in the table: no reduction.
    pds::setDec(a, dip::DIP_RIDUZIONE_PAGA_ORARIA, dec("0"));
    pds::setIntero(a, dip::DIP_PROGRESSIVO_LIVELLO, 4);
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(ctx_.busta()), "1162.65");
}

TEST_F(ImponibileInail, MinimaleCooperativeEdEsclusi) {
    char* a = ctx_->anagraficaDipendente;
    char* b = ctx_.busta();
    // The employee's own minimum, even below the INPS base.
    pds::setDec(a, dip::DIP_MINIMALE_INAIL, dec("1500"));
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(b), "1500.00");
    pds::setDec(a, dip::DIP_MINIMALE_INAIL, dec("0"));

    // A cooperative member on the INPS base 1,000.00 with the IVS base 1,200.00.
    pds::setLettera(a, dip::DIP_TIPO_DIPENDENTE, 'D');
    pds::setLettera(a, dip::DIP_REGIME_COOPERATIVA, 'S');
    pds::setLettera(a, dip::DIP_BASE_SOCIO_COOPERATIVA, '1');
    pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("1000"));
    pds::setDec(b, bu::BU_IMPONIBILE_MASSIMALE, dec("1200"));
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(b), "1200.00");
    pds::setLettera(a, dip::DIP_TIPO_DIPENDENTE, ' ');

    // A negative social-security base ends at 0.
    pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("-45.10"));
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(b), "0.00");

    // Not insured, or a domestic worker: no base.
    pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("1993.04"));
    pds::setLettera(a, dip::DIP_ASSICURATO_INAIL, 'N');
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(b), "0.00");
    pds::setLettera(a, dip::DIP_ASSICURATO_INAIL, 'S');
    pds::setLettera(a, dip::DIP_LAVORATORE_DOMESTICO, 'S');
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(b), "0.00");
}

// A part-timer of a company that keeps attendance: his paid hours come from the April 2024 sheet.
// Worked: 2-5, 9-12, 24-26, 29-30 (4 hours a day, 52 hours) and on the 22nd a leave whose further
// item pays it as work (4 hours): 56 ordinary hours. Events: the wage supplement on the 8th (4
// hours) and, in the worked week of the 22nd, an unpaid permit on the 23rd (4 hours): 8 hours. Not
// counted: the sick week of the 15th (no hours worked that week), the wage supplement of the 1st
// under a class that never counts (MAF) and the hours of 2 May, after the period. 64 hours x
// 13.41469 = 858.54.
TEST_F(ImponibileInail, OreRetribuiteDalFoglioPresenze) {
    namespace ev = pds::eventi;
    namespace pr = pds::pres;
    auto retribuita = prova::definizione(303, "PERRET");
    pds::setLettera(retribuita.dati(), pds::causa::CA_RETRIBUITA_COME_LAVORO, 'S');
    prova::scriviDefinizioni({prova::definizione(301, "CIGORH"), prova::definizione(302, "MALATH"),
                              retribuita, prova::definizione(304, "PERMNR")});
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    struct Evento {
        int codice;
        const char* classe;
        int causale, ulteriore;
    };
    for (const Evento& e :
         {Evento{1, "MAF", 301, 0}, Evento{2, "CIG", 301, 0}, Evento{3, "MAL", 302, 0},
          Evento{4, "PER", 0, 303}, Evento{5, "PNR", 304, 0}}) {
        std::string r(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setLettera(r, ev::EV_TIPO, 'A');
        pds::setIntero(r, ev::EV_CODICE, e.codice);
        pds::setTesto(r, ev::EV_MARCA, e.classe);
        pds::setIntero(r, ev::EV_CAUSALE, e.causale);
        pds::setIntero(r, ev::EV_CAUSALI, e.ulteriore, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", r), 0);
    }
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    const auto giorno = [](int mese, int g, int evento) {
        std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(r, pr::PR_TIPO, 'A');
        pds::setIntero(r, pr::PR_ANNO, 2024);
        pds::setIntero(r, pr::PR_MESE, mese);
        pds::setIntero(r, pr::PR_GIORNO, g);
        pds::setIntero(r, pr::PR_DIPENDENTE, 12);
        pds::setDec(r, pr::PR_ORE, dec(evento == 0 ? "4" : "0"));
        pds::setIntero(r, pr::PR_EVENTO, evento, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec(evento == 0 ? "0" : "4"), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    };
    giorno(4, 1, 1);
    for (int g : {2, 3, 4, 5, 9, 10, 11, 12, 24, 25, 26, 29, 30})
        giorno(4, g, 0);
    giorno(4, 8, 2);
    for (int g = 15; g <= 19; ++g)
        giorno(4, g, 3);
    giorno(4, 22, 4);
    giorno(4, 23, 5);
    giorno(5, 2, 0);

    partTime("1993.04");
    char* b = ctx_.busta();
    pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 4, 1));
    pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 4, 30));
    ctx_->gestionePresenze = 1;
    char ore[7];
    EXPECT_EQ(fnOreRetribuiteINAILPresenze(ctx_.get(), b, ore), 0);
    EXPECT_EQ(core::Dec::carica(ore, 7).testo(2), "64.00");
    sbCalcolaImponibilePrevidenziale(ctx_.get());
    EXPECT_EQ(imponibile(b), "858.54");

    // From the 22nd only: the leave of the 22nd, the 24th to the 26th, the 29th and the 30th (24
    // hours) and the permit of the 23rd: 28 hours.
    pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 4, 22));
    EXPECT_EQ(fnOreRetribuiteINAILPresenze(ctx_.get(), b, ore), 0);
    EXPECT_EQ(core::Dec::carica(ore, 7).testo(2), "28.00");
}

}  // namespace
}  // namespace kal::payslip
