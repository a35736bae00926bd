// The building workers' fund of a construction worker's month: the sickness step that sets the
// fund's bases, the fund's gratuity and provision with the sickness difference, the worker's and
// the company's contributions on the fund rows, the 15% surcharge and the payslip's totals.
//
// The fund of the fixture (table 31, province "BG00") with the figures of the 2024 building
// contract: holiday and Christmas gratuity 18.50% of the hourly pay over the month's hours (its
// holiday share 8.50% during sickness), net provision to the fund 14.20%; the fund's own
// contribution 2.25% of the fund base, 1.875% the company's and 0.375% the worker's, both bearing
// the 15% surcharge, and the training school 1.00% the company's. The worker's 0.375% is exempt
// from income tax.
//
// The month (March 2024, 21 working days of 8 hours on the worker's calendar): 152 hours worked at
// 10.25 an hour (1,558.00) and 16 hours of sickness.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/ore_periodo_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/log_cassa_edile.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/calcolo_cassa_edile.hpp"
#include "payslip_engine/fondi/carenza_cassa_edile.hpp"
#include "payslip_engine/fondi/cassa_edile_busta.hpp"
#include "payslip_engine/fondi/fondo_sanitario_cassa_edile.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/fondi/retribuzioni_convenzionali_cassa_edile.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/regole_comuni/tabella_cassa_edile.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabcorcv.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tabrconv.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/cassa_edile_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dec;
using testing::entrata;
using testing::voce;
namespace bu = pds::buste;
namespace be = pds::bustece;
namespace dip = pds::dip;
namespace tce = pds::tabcae;
namespace rcb = pds::riga_causale_busta;

constexpr int TABELLA = 31;
constexpr int QUALIFICA = 4;
constexpr int CALENDARIO = 5;

void voceAliquota(std::string& t, int v, const char* etichetta, const char* azienda,
                  const char* dipendente, bool maggiorazione) {
    std::memset(voce(t, v, 0), ' ', 25);
    std::memcpy(voce(t, v, 0), etichetta, std::strlen(etichetta));
    dec(azienda).salva(voce(t, v, 1), 7);
    dec(dipendente).salva(voce(t, v, 2), 7);
    *voce(t, v, 21) = 'P';
    *voce(t, v, 25) = '0';
    *voce(t, v, 36) = '1';
    *voce(t, v, 17) = maggiorazione ? '1' : '0';
    *voce(t, v, 18) = maggiorazione && dipendente[0] != '0' ? '1' : '0';
}

std::string tabellaFondo() {
    std::string t(2048, '\0');
    pds::setLettera(t, tce::TCE_TIPO, tce::TIPO_PRINCIPALE);
    pds::setIntero(t, tce::TCE_CODICE, TABELLA);
    pds::setDec(t, tce::TCE_PERC_GRATIFICA, dec("18.50"));
    pds::setDec(t, tce::TCE_PERC_ACCANTONAMENTO, dec("14.20"));
    pds::setDec(t, tce::TCE_PERCENTUALI_MALATTIA, dec("8.50"), 0);  // gratuity during sickness
    pds::setLettera(t, tce::TCE_MAGGIORAZIONE, 'S');
    pds::setTesto(t, tce::TCE_MENSILITA_IN_BUSTA, "  ");
    pds::setTesto(t, tce::TCE_RETFIG_IMPONIBILI,
                  "N  1");  // sickness gratuity on the sickness amount
    pds::setTesto(t, tce::TCE_PROVINCIA, "BG00");
    pds::setDec(t, tce::TCE_ALIQUOTE_2, dec("2.25"), 0);  // the fund carries rates
    pds::setDec(t, tce::TCE_TOTALI, dec("0.375"), 1);     // worker's share exempt from income tax
    for (int e = 0; e < tce::VOCI_ASSOGGETTAMENTO; ++e)
        *entrata(t, e, 0) = 'S';
    voceAliquota(t, 0, "Contributo Cassa Edile", "1.875", "0.375", true);
    voceAliquota(t, 1, "Ente Scuola Edile", "1.00", "0", false);
    // The construction workers' health fund, 0.60% the company's on the hourly pay.
    voceAliquota(t, 2, "Fondo sanitario operai", "0.60", "0", false);
    for (int v = 2; v < tce::VOCI_VERSAMENTO; ++v)
        *voce(t, v, 21) = 'S';
    return t;
}

class CalcoloCassaEdile : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"tabcae", "tabqu", "tabe", "calenda", "orari", "causa"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", tabellaFondo()), 0);
        std::string q(2048, '\0');
        pds::setLettera(q, pds::tabqu::TQ_TIPO, '2');
        pds::setIntero(q, pds::tabqu::TQ_CODICE, QUALIFICA);
        pds::setTesto(q, pds::tabqu::TQ_70, "O2");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
        std::string generale(2048, '\0');
        pds::setLettera(generale, pds::tabe::TE_TIPO, '1');
        pds::setIntero(generale, pds::tabe::TE_NUMERO, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale), 0);
        char c[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, c), 0);
        pds::setIntero(c, pds::calenda::CA_CODICE, CALENDARIO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(c, 768)), 0);

        std::memcpy(ctx_->codiceDittaTesto, "   1", 5);
        ctx_->datiBusteCE = bustece_.data();
        ctx_->datiSBuste = sbuste_.data();
        char* a = ctx_->anagraficaDipendente;
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, CALENDARIO);
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '1');
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, TABELLA);
        pds::setIntero(b, bu::BU_QUALIFICA, QUALIFICA);
        pds::setLettera(b, bu::BU_MODO_CASSA_EDILE, '3');
        pds::setLettera(b, bu::BU_MALATTIA, 'S');
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("10.25"));
        pds::setDec(b, bu::BU_ORE_LAVORATE, dec("152"));
        pds::setIntero(b, bu::BU_GIORNI, 19);
        pds::setDec(b, bu::BU_GG_ORE_TFR, dec("26"));
        for (const pds::Campo* f : {&bu::BU_IMPORTO_ORDINARIO_EFFETTIVO, &bu::BU_TOTALE_LORDO,
                                    &bu::BU_IMPONIBILE_PREVIDENZIALE, &bu::BU_IMPONIBILE_1202,
                                    &bu::BU_IMPONIBILE_TFR_MESE})
            pds::setDec(b, *f, dec("1558.00"));
        valoriModulo().flagValuta = 1;  // euro
    }
    void TearDown() override { valoriModulo().flagValuta = 0; }
    Dec busta(const pds::Campo& f) { return pds::dec(ctx_.busta(), f); }

    // The conventional pay of the province's fund: conventional pay table 3, drawn up for the
    // building contract 12 (workers, level kind 'O') and valid to `validita`, pays level 2 11.40
    // an hour against the payslip's 10.25. The worker, of that contract and level, is injured on
    // Monday 11 March: two waiting days (12 and 13 March) the employer pays, then the insurer's
    // compensation on Thursday 14 and Friday 15. He works 17 of March's 21 working days (136
    // hours) and has no sickness.
    void retribuzioneConvenzionale(int32_t validita = core::numeroGiorno(2024, 12, 31)) {
        namespace tv = pds::tabcorcv;
        namespace tr = pds::tabrconv;
        namespace inf = pds::infor;
        for (const char* a : {"tabrconv", "tabcoliv", "tabcorcv", "tabco"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        pds::Record livello(pds::tabcoliv::tracciato);
        pds::setLettera(livello.dati(), pds::tabcoliv::TL_TIPO, '2');
        pds::setIntero(livello.dati(), pds::tabcoliv::TL_CONTRATTO, 12);
        pds::setLettera(livello.dati(), pds::tabcoliv::TL_VARIANTE, 'O');
        pds::setLettera(livello.dati(), pds::tabcoliv::TL_GENERE, 'N');
        pds::setIntero(livello.dati(), pds::tabcoliv::TL_PROGRESSIVO, 2);
        pds::setTesto(livello.dati(), pds::tabcoliv::TL_LIVELLO, "2");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoliv", livello.immagine()), 0);
        pds::Record valori(tv::tracciato);
        pds::setLettera(valori.dati(), tv::TV_TIPO, '2');
        pds::setIntero(valori.dati(), tv::TV_CONTRATTO, 12);
        pds::setLettera(valori.dati(), tv::TV_VARIANTE, 'O');
        pds::setLettera(valori.dati(), tv::TV_GENERE, 'N');
        pds::setIntero(valori.dati(), tv::TV_PROGRESSIVO, 2);
        pds::setIntero(valori.dati(), tv::TV_CODICE_CONVENZIONALE, 3);
        pds::setDec(valori.dati(), tv::TV_IMPORTI, dec("11.40"), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcorcv", valori.immagine()), 0);
        pds::Record r(tr::tracciato);
        pds::setLettera(r.dati(), tr::TR_TIPO, 'C');
        pds::setIntero(r.dati(), tr::TR_CODICE, 3);
        pds::setIntero(r.dati(), tr::TR_CONTRATTO, 12);
        pds::setLettera(r.dati(), tr::TR_LIVELLO, 'O');
        pds::setData(r.dati(), tr::TR_DECORRENZA, validita);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabrconv", r.immagine()), 0);

        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_CONTRATTO_NUMERO, 12);
        pds::setLettera(b, bu::BU_LIVELLO, 'O');
        pds::setTesto(b, bu::BU_LIVELLO_QUALIFICA, "2");
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        pds::setLettera(b, bu::BU_MALATTIA, 'N');
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
        pds::setDec(b, bu::BU_ORE_LAVORATE, dec("136"));
        pds::setIntero(b, bu::BU_GIORNI, 17);
        char* a = ctx_->anagraficaDipendente;
        std::memcpy(pds::posto(a, dip::DIP_CONTRATTO), pds::posto(b, bu::BU_CONTRATTO_NUMERO), 2);
        pds::setLettera(a, dip::DIP_LIVELLO, 'O');

        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        std::string p(2048, '\0');
        pds::setLettera(p, inf::IF_TIPO, 'B');
        pds::setIntero(p, inf::IF_ANNO, 2024);
        pds::setIntero(p, inf::IF_DIPENDENTE, 12);
        pds::setIntero(p, inf::IF_MESE, 3);
        pds::setLettera(p, inf::IF_GENERE, 'I');
        pds::setIntero(p, inf::IF_NUMERO, 1);
        pds::setData(p, inf::IF_INIZIO, core::numeroGiorno(2024, 3, 11));
        pds::setData(p, inf::IF_FINE, core::numeroGiorno(2024, 3, 15));
        pds::setIntero(p, inf::IF_GIORNI_PROSPETTO, 2);
        pds::setIntero(p, inf::IF_ANNO_CALENDARIO, 2024);
        pds::setIntero(p, inf::IF_MESE_CALENDARIO, 3);
        pds::setData(p, inf::IF_INIZIO_FASCIA, core::numeroGiorno(2024, 3, 14), 0);
        pds::setData(p, inf::IF_FINE_FASCIA, core::numeroGiorno(2024, 3, 15), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/infor", p), 0);
    }
    // A fund table `codice` of the fixture's figures naming conventional pay table 3 with the
    // options `opzioni` (the fund base, the holidays, two unused, the gratuity and provision
    // bases), the payslip's table.
    void tabellaConvenzionale(int codice, const char* opzioni) {
        std::string t = tabellaFondo();
        pds::setIntero(t, tce::TCE_CODICE, codice);
        pds::setIntero(t, tce::TCE_TABELLA_CONVENZIONALE, 3);
        pds::setTesto(t, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE, opzioni);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
        pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, codice);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> bustece_ = std::vector<char>(4096, ' ');
    std::vector<char> sbuste_ = std::vector<char>(4096, '\0');
    std::vector<char> altri_ = std::vector<char>(4096, '\0');
};

TEST_F(CalcoloCassaEdile, MeseDiUnOperaioConMalattia) {
    std::memset(bustece_.data(), 0, bustece_.size());
    char ore[7];
    dec("16").salva(ore, 7);
    ASSERT_EQ(sbCalcolaDifferenzaMalattiaCassaEdile(ctx_.get(), ore), 0);
    // 16 sickness hours at 10.25; the month's hours 152 + 16 carry both bases.
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_MALATTIA).testo(4), dec("164.00").testo(4));
    EXPECT_EQ(busta(bu::BU_ACCANTONAMENTO_MALATTIA_CE).testo(4),
              dec("23.288").testo(4));  // 164.00 x 14.20%
    EXPECT_EQ(busta(bu::BU_ORE_CASSA_EDILE).testo(4), dec("168").testo(4));
    EXPECT_EQ(Dec::carica(ore, 7).testo(4), dec("168").testo(4));
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_GRATIFICA_CE).testo(4), dec("1722.00").testo(4));
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_ACCANTONAMENTO_CE).testo(4), dec("1722.00").testo(4));
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_CASSA_EDILE).testo(4), dec("1558.00").testo(4));

    ASSERT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
    // Gratuity 1,722.00 x 18.50% = 318.57, less the sickness difference 164.00 x (18.50 - 8.50)%
    // = 16.40; the sickness gratuity is 164.00 x 8.50% = 13.94.
    EXPECT_EQ(busta(bu::BU_GRATIFICA_MALATTIA_CE).testo(4), dec("13.94").testo(4));
    EXPECT_EQ(busta(bu::BU_GRATIFICA_FERIE_CE).testo(4), dec("302.17").testo(4));
    EXPECT_EQ(busta(bu::BU_ACCANTONAMENTI_CE).testo(4),
              dec("244.52").testo(4));  // 1,722.00 x 14.20%
    // Fund base 1,722.00 - 164.00 = 1,558.00: worker 0.375% = 5.84, company 1.875% = 29.21 and
    // 1.00% = 15.58.
    EXPECT_EQ(busta(bu::BU_RITENUTE_CE_DIPENDENTE).testo(4), dec("5.84").testo(4));
    EXPECT_EQ(busta(bu::BU_RITENUTE_CE_AZIENDA).testo(4), dec("44.79").testo(4));
    EXPECT_EQ(busta(bu::BU_RITENUTE_CE_ESENTI_IRPEF).testo(4), dec("5.84").testo(4));
    // Surcharge 15% of 5.84 and of 29.21: 0.876 + 4.3815 = 5.2575, rounded 5.26.
    EXPECT_EQ(busta(bu::BU_MAGGIORAZIONE_CE).testo(4), dec("5.26").testo(4));
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_INPS_NETTO_CE).testo(4), dec("1860.17").testo(4));
    EXPECT_EQ(busta(bu::BU_TOTALE_LORDO).testo(4), dec("1860.17").testo(4));
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_PREVIDENZIALE).testo(4),
              dec("1865.4275").testo(4));  // 1,558.00 + 302.17 + 0.876 + 4.3815
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_1202).testo(4), dec("1865.4275").testo(4));
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_TFR_MESE).testo(4),
              dec("1860.17").testo(4));  // the gratuity enters the TFR base

    const char* ce = bustece_.data();
    EXPECT_EQ(pds::intero(ce, be::BE_TABELLA), TABELLA);
    EXPECT_EQ(pds::testo(ce, be::BE_ETICHETTA_RIGA, 0).substr(0, 22), "Contributo Cassa Edile");
    EXPECT_EQ(pds::dec(ce, be::BE_IMPONIBILE_GNF).testo(4), dec("1558.00").testo(4));
    EXPECT_EQ(pds::dec(ce, be::BE_IMPONIBILE_CONTRIBUTI).testo(4), dec("1558.00").testo(4));
    const struct {
        int riga;
        const char *base, *aziendaAliquota, *azienda, *dipendenteAliquota, *dipendente, *totale;
    } righe[] = {
        {0, "1558.00", "1.875", "29.21", "0.375", "5.84", "35.05"},
        {1, "1558.00", "1.00", "15.58", "0", "0", "15.58"},
    };
    for (const auto& r : righe) {
        EXPECT_EQ(pds::dec(ce, be::BE_COLONNA_0, r.riga).testo(4), dec(r.base).testo(4)) << r.riga;
        EXPECT_EQ(pds::dec(ce, be::BE_COLONNA_1, r.riga).testo(4), dec(r.aziendaAliquota).testo(4))
            << r.riga;
        EXPECT_EQ(pds::dec(ce, be::BE_COLONNA_2, r.riga).testo(4), dec(r.azienda).testo(4))
            << r.riga;
        EXPECT_EQ(pds::dec(ce, be::BE_COLONNA_3, r.riga).testo(4),
                  dec(r.dipendenteAliquota).testo(4))
            << r.riga;
        EXPECT_EQ(pds::dec(ce, be::BE_COLONNA_4, r.riga).testo(4), dec(r.dipendente).testo(4))
            << r.riga;
        EXPECT_EQ(pds::dec(ce, be::BE_COLONNA_6, r.riga).testo(4), dec(r.totale).testo(4))
            << r.riga;
    }
    EXPECT_EQ(pds::dec(ce, be::BE_TOTALE_COLONNA, 1).testo(4), dec("44.79").testo(4));  // column 2
    EXPECT_EQ(pds::dec(ce, be::BE_TOTALE_COLONNA, 3).testo(4), dec("5.84").testo(4));   // column 4
    EXPECT_EQ(pds::dec(ce, be::BE_TOTALE_COLONNA, 5).testo(4), dec("50.63").testo(4));  // column 6
}

// A 200.00 item of fund subjection '5' on the full month, taken by the gratuity at its own 10%
// (20.00) and with no provision rate: the gratuity base on the hours, 1,722.00, leaves it out
// (1,522.00) while the gratuity is valued, 1,522.00 x 18.50% = 281.57 less the sickness
// difference 16.40 plus the item's 20.00 = 285.17, and takes it back once the fund is computed.
// The provision, without the item, stays 1,722.00 x 14.20% = 244.52.
TEST_F(CalcoloCassaEdile, CausaliAssoggettamentoCinqueFuoriDalleBasiSulleOre) {
    std::memset(bustece_.data(), 0, bustece_.size());
    dec("200.00").salva(ctx_->valutazione.cassaEdile5Gratifica, 7);
    dec("20.00").salva(ctx_->valutazione.cassaEdileAliquote[0], 7);
    char ore[7];
    dec("16").salva(ore, 7);
    ASSERT_EQ(sbCalcolaDifferenzaMalattiaCassaEdile(ctx_.get(), ore), 0);
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_GRATIFICA_CE).testo(4), dec("1522.00").testo(4));
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_ACCANTONAMENTO_CE).testo(4), dec("1722.00").testo(4));
    ASSERT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
    EXPECT_EQ(busta(bu::BU_GRATIFICA_FERIE_CE).testo(4), dec("285.17").testo(4));
    EXPECT_EQ(busta(bu::BU_ACCANTONAMENTI_CE).testo(4), dec("244.52").testo(4));
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_GRATIFICA_CE).testo(4), dec("1722.00").testo(4));
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_ACCANTONAMENTO_CE).testo(4), dec("1722.00").testo(4));
    // The fund base is not touched by the item: worker 0.375% of 1,558.00.
    EXPECT_EQ(busta(bu::BU_RITENUTE_CE_DIPENDENTE).testo(4), dec("5.84").testo(4));
}

// A payslip with no fund bases carries nothing; a table that names a conventional pay table
// that cannot be read is reported and the fund is computed on the worker's own pay.
TEST_F(CalcoloCassaEdile, SenzaBasiNienteETabellaConvenzionaleIlleggibile) {
    ASSERT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
    EXPECT_TRUE(busta(bu::BU_GRATIFICA_FERIE_CE).zero());
    EXPECT_TRUE(busta(bu::BU_RITENUTE_CE_AZIENDA).zero());
    EXPECT_EQ(busta(bu::BU_TOTALE_LORDO).testo(4), dec("1558.00").testo(4));

    pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, 0);
    std::string convenzionale = tabellaFondo();
    pds::setIntero(convenzionale, tce::TCE_CODICE, 33);
    pds::setIntero(convenzionale, tce::TCE_TABELLA_CONVENZIONALE, 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", convenzionale), 0);
    pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, 33);
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_GRATIFICA_CE, dec("1722.00"));
    testing::PromptScriptato prompt;
    // Told once, though both the conventional bases and the bases of the fund's rows need it.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/tabrconv");
    EXPECT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
    EXPECT_TRUE(prompt.esaurito());
    // 1,722.00 x 18.50% on the worker's own pay.
    EXPECT_EQ(busta(bu::BU_GRATIFICA_FERIE_CE).testo(4), dec("318.57").testo(4));
}

// A table whose first subjection entry builds the fund base from its components. The worker is
// paid 10.25 an hour (base pay 7.29 and cost-of-living allowance 2.96 on a 173-hour divisor) for
// 152 hours worked of March's 168; the month's gratuity base is 1,722.00 (168 x 10.25), the fund
// base 1,558.00, the contributions base 1,518.00 and the virtual taxable 40.00.
TEST_F(CalcoloCassaEdile, ImponibileDelFondoPerComponenti) {
    const struct {
        char partenza;
        const char* componenti;  // entry fields set to '1'
        const char* gratifica;   // entry field 9
        char baseRetributiva, virtuale1173, tipo664;
        const char *base, *dipendente;
    } casi[] = {
        // Base pay re-proportioned: 7.29 x 152.
        {'5', "3", "0", '1', 'N', ' ', "1108.08", "4.16"},
        // A monthly worker paid whole: 1,261.17 + 512.08.
        {'5', "34", "0", '3', 'N', 'S', "1773.25", "6.65"},
        // Fund base plus its gratuity at the table's 18.50%: 1,558.00 + 288.23.
        {'1', "8", "0", '1', 'N', ' ', "1846.23", "6.92"},
        // ... and the month's provision 244.52 (1,722.00 x 14.20%).
        {'1', "8A", "0", '1', 'N', ' ', "2090.75", "7.84"},
        // Gratuity base at the entry's 10%: 1,722.00 + 172.20.
        {'3', "8", "10", '1', 'N', ' ', "1894.20", "7.10"},
        // Provision base with the virtual taxable the table adds: 1,722.00 + 40.00.
        {'7', "", "0", '1', 'S', ' ', "1762.00", "6.61"},
        // Contributions base less the virtual taxable the table leaves out: 1,518.00 - 40.00.
        {'6', "", "0", '1', 'N', ' ', "1478.00", "5.54"},
    };
    int codice = 40;
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(1, c.partenza) + c.componenti);
        std::memset(bustece_.data(), 0, bustece_.size());
        std::string t = tabellaFondo();
        pds::setIntero(t, tce::TCE_CODICE, ++codice);
        pds::setTesto(t, tce::TCE_RETFIG_IMPONIBILI, std::string(1, c.virtuale1173) + "  1");
        *entrata(t, 0, 0) = 'N';
        *entrata(t, 0, 2) = c.partenza;
        for (const char* k = c.componenti; *k != '\0'; ++k)
            *entrata(t, 0, *k == 'A' ? 10 : *k - '0') = '1';
        dec(c.gratifica).salva(entrata(t, 0, 9), 7);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, c.baseRetributiva);
        pds::setLettera(a, dip::DIP_MODO_RIPROPORZIONE, c.tipo664);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, codice);
        pds::setDec(b, bu::BU_PAGA_BASE, dec("1261.17"));
        pds::setDec(b, bu::BU_CONTINGENZA, dec("512.08"));
        for (const pds::Campo* f :
             {&bu::BU_IMPONIBILE_GRATIFICA_CE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE})
            pds::setDec(b, *f, dec("1722.00"));
        pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("1558.00"));
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("1518.00"));
        for (const pds::Campo* f :
             {&bu::BU_GRATIFICA_FERIE_CE, &bu::BU_ACCANTONAMENTI_CE, &bu::BU_GRATIFICA_MALATTIA_CE})
            pds::setDec(b, *f, Dec{});
        pds::setDec(sbuste_.data(), pds::sbuste::SB_IMPONIBILE_VIRTUALE_CE, dec("40.00"));
        ASSERT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
        const char* ce = bustece_.data();
        EXPECT_EQ(pds::dec(ce, be::BE_IMPONIBILE_GNF).testo(4), dec(c.base).testo(4));
        EXPECT_EQ(pds::dec(ce, be::BE_COLONNA_0, 0).testo(4), dec(c.base).testo(4));
        EXPECT_EQ(pds::dec(ce, be::BE_COLONNA_4, 0).testo(4), dec(c.dipendente).testo(4));
    }
}

// A reopened payslip (mode 1) and a recalculation of the rows (mode 2): the rows are valued again
// on the month's base 1,722.00 (worker 0.375% = 6.46, company 1.875% = 32.29), the payslip's own
// withholdings stay as they are; a reopened payslip is left alone when its state, its fund data's
// mark or a table starting after the payslip says so.
TEST_F(CalcoloCassaEdile, BustaRiapertaERicalcoloDelleRighe) {
    const struct {
        int modo;
        char stato, marcatore;
        int decorrenza;  // day of April 2024 the table starts from; 0 none
        bool valorizzata;
        char marcatoreDopo;
    } casi[] = {
        {2, ' ', '1', 0, true, '1'},   // rows only, the recomputable ones
        {2, ' ', ' ', 0, true, ' '},   // rows only, cleared wholly
        {1, ' ', ' ', 0, true, '1'},   // first reopening: recomputed and marked
        {1, ' ', '1', 0, true, '1'},   // later reopening
        {1, ' ', '0', 0, false, '0'},  // refused once, refused for good
        {1, ' ', ' ', 1, false, '0'},  // the table starts after the payslip
        {1, '4', ' ', 0, false, ' '},  // payslip state excluded
    };
    int codice = 60;
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message()
                     << c.modo << " '" << c.stato << "' '" << c.marcatore << "' " << c.decorrenza);
        std::string t = tabellaFondo();
        pds::setIntero(t, tce::TCE_CODICE, ++codice);
        if (c.decorrenza != 0)
            pds::setData(t, tce::TCE_DECORRENZA, core::numeroGiorno(2024, 4, c.decorrenza));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, codice);
        pds::setLettera(b, bu::BU_GENERE, 'M');
        pds::setLettera(b, bu::BU_STATO_RAPPORTO, c.stato);
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        for (const pds::Campo* f :
             {&bu::BU_IMPONIBILE_GRATIFICA_CE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE})
            pds::setDec(b, *f, dec("1722.00"));
        pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("1558.00"));
        pds::setDec(b, bu::BU_RITENUTE_CE_DIPENDENTE, dec("5.84"));
        pds::setDec(b, bu::BU_RITENUTE_CE_AZIENDA, dec("44.79"));
        std::memset(bustece_.data(), 0, bustece_.size());
        pds::setLettera(bustece_.data(), be::BE_NUOVO_CALCOLO, c.marcatore);
        pds::setIntero(bustece_.data(), be::BE_TABELLA, codice);
        // What the payslip carried before: a stale row 0.
        pds::setDec(bustece_.data(), be::BE_COLONNA_4, dec("5.84"), 0);
        char ore[7];
        dec("168").salva(ore, 7);
        ASSERT_EQ(sbCalcolaRitenuteCassaEdile(ctx_.get(), b, sbuste_.data(), bustece_.data(),
                                              ctx_->datiNuovoConguaglio, ore, altri_.data(),
                                              ctx_->recordDitta, ctx_->anagraficaDipendente, 1, 3,
                                              2024, 1, 0, c.modo),
                  0);
        const char* ce = bustece_.data();
        EXPECT_EQ(pds::dec(ce, be::BE_COLONNA_4, 0).testo(4),
                  dec(c.valorizzata ? "6.46" : "5.84").testo(4));
        if (c.valorizzata) {
            EXPECT_EQ(pds::dec(ce, be::BE_COLONNA_2, 0).testo(4), dec("32.29").testo(4));
            EXPECT_EQ(pds::dec(ce, be::BE_IMPONIBILE_GNF).testo(4), dec("1722.00").testo(4));
        }
        EXPECT_EQ(pds::lettera(ce, be::BE_NUOVO_CALCOLO), c.marcatoreDopo);
        EXPECT_EQ(busta(bu::BU_RITENUTE_CE_DIPENDENTE).testo(4), dec("5.84").testo(4));
        EXPECT_EQ(busta(bu::BU_RITENUTE_CE_AZIENDA).testo(4), dec("44.79").testo(4));
    }
}

// An injured worker's month with band bases: the ordinary gratuity and provision, then the first
// band (500.00 at 18.50% and 14.20%) and the second (200.00 at 9.25% and 7.10%), which also make
// the injury gratuity and provision.
TEST_F(CalcoloCassaEdile, AccantonamentoPerFasceDellInfortunio) {
    std::memset(bustece_.data(), 0, bustece_.size());
    std::string t = tabellaFondo();
    pds::setIntero(t, tce::TCE_CODICE, 34);
    pds::setDec(t, tce::TCE_756, dec("18.50"), 1);
    pds::setDec(t, tce::TCE_756, dec("9.25"), 2);
    pds::setDec(t, tce::TCE_791, dec("14.20"), 1);
    pds::setDec(t, tce::TCE_791, dec("7.10"), 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, 34);
    for (const pds::Campo* f :
         {&bu::BU_IMPONIBILE_GRATIFICA_CE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE})
        pds::setDec(b, *f, dec("1722.00"));
    pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("1558.00"));
    pds::setDec(b, bu::BU_IMPONIBILE_CE_PRIMA_FASCIA, dec("500.00"));
    pds::setDec(b, bu::BU_IMPONIBILE_CE_SECONDA_FASCIA, dec("200.00"));
    ASSERT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
    // 318.57 + 92.50 + 18.50; 244.524 + 71.00 + 14.20, rounded.
    EXPECT_EQ(busta(bu::BU_GRATIFICA_FERIE_CE).testo(4), dec("429.57").testo(4));
    EXPECT_EQ(busta(bu::BU_ACCANTONAMENTI_CE).testo(4), dec("329.72").testo(4));
    EXPECT_EQ(busta(bu::BU_GRATIFICA_CE_INFORTUNIO).testo(4), dec("111.00").testo(4));
    EXPECT_EQ(busta(bu::BU_ACCANTONAMENTO_CE_INFORTUNIO).testo(4), dec("85.20").testo(4));
}

// A month with 200.00 of notional pay (RETFIG items) in its gratuity and provision bases of
// 1,722.00, on a table that keeps the notional pay out of the bases (1173 'N'). The first
// calculation charges the contributions on 1,722.00 (worker 6.46, company 32.29: notional
// surcharge 0.969 + 4.8435 = 5.8125); the second takes the notional pay out: gratuity 1,522.00 x
// 18.50% = 281.57 plus the notional pay's 37.00, provision 216.124 plus the notional 28.40,
// worker 5.71 and company 28.54 + 15.22 on 1,522.00, surcharge 0.8565 + 4.281 = 5.14; the
// 0.6725 the notional pay would have borne goes to the INPS base as well.
TEST_F(CalcoloCassaEdile, SecondoCalcoloSenzaLaRetribuzioneFigurativa) {
    std::memset(bustece_.data(), 0, bustece_.size());
    char* b = ctx_.busta();
    for (const pds::Campo* f :
         {&bu::BU_IMPONIBILE_GRATIFICA_CE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE})
        pds::setDec(b, *f, dec("1722.00"));
    pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("1558.00"));
    dec("200.00").salva(ctx_->valutazione.importoRetfig, 7);
    ASSERT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
    const struct {
        const pds::Campo& campo;
        const char* atteso;
    } campi[] = {
        {bu::BU_IMPONIBILE_GRATIFICA_CE, "1522.00"},
        {bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, "1522.00"},
        {bu::BU_IMPONIBILE_CASSA_EDILE, "1558.00"},
        {bu::BU_GRATIFICA_CE_VIRTUALE, "37.00"},
        {bu::BU_GRATIFICA_FERIE_CE, "318.57"},
        {bu::BU_ACCANTONAMENTI_CE, "244.52"},
        {bu::BU_IMPONIBILE_INPS_NETTO_CE, "1639.57"},  // 281.57 + 1,558.00 - 200.00
        {bu::BU_RITENUTE_CE_DIPENDENTE, "5.71"},
        {bu::BU_RITENUTE_CE_AZIENDA, "43.76"},
        {bu::BU_MAGGIORAZIONE_CE, "5.14"},
        {bu::BU_ONERI_DATI_SUPPLEMENTARI, "0.6725"},
        {bu::BU_RITENUTE_CE_ESENTI_IRPEF, "5.71"},
        {bu::BU_TOTALE_LORDO, "1876.57"},
        // 1,558.00 + 318.57 (the virtual gratuity once) + 5.1375 + 0.6725.
        {bu::BU_IMPONIBILE_PREVIDENZIALE, "1882.38"},
        {bu::BU_IMPONIBILE_TFR_MESE, "1876.57"},
    };
    for (const auto& c : campi)
        EXPECT_EQ(busta(c.campo).testo(4), dec(c.atteso).testo(4)) << c.campo.nome;
    const char* sb = sbuste_.data();
    EXPECT_EQ(pds::dec(sb, pds::sbuste::SB_IMPONIBILE_VIRTUALE_CE).testo(4),
              dec("200.00").testo(4));
    EXPECT_EQ(pds::dec(sb, pds::sbuste::SB_ACCANTONAMENTO_VIRTUALE_CE).testo(4),
              dec("28.40").testo(4));
    EXPECT_EQ(pds::dec(bustece_.data(), be::BE_COLONNA_0, 0).testo(4), dec("1522.00").testo(4));
}

// The same month of the worker with sickness under the fund's rows (a 2024 payslip) and under
// the item table (a March 2020 payslip being recomputed): the items name the fund base of the
// payslip (1,558.00) and the worker's share is exempt from income tax, so both give the worker
// 0.375% = 5.84, the company 1.875% = 29.21 and 1.00% = 15.58, the surcharge 0.876 + 4.3815 and
// the gratuity 318.57 - 16.40 = 302.17; the item table also keeps the totals in the other data.
TEST_F(CalcoloCassaEdile, VecchioENuovoCalcoloDelloStessoMese) {
    std::string t = tabellaFondo();
    pds::setIntero(t, tce::TCE_CODICE, 35);
    for (int v = 0; v < tce::VOCI_VERSAMENTO; ++v) {
        *voce(t, v, 22) = v < 2 ? 'P' : 'S';  // the worker's kind
        *voce(t, v, 3) = '1';                 // both sides on the fund base
        *voce(t, v, 4) = '1';
    }
    *voce(t, 0, 18) = '1';  // the worker's share bears the surcharge
    *voce(t, 0, 28) = '1';  // and is exempt from income tax
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
    for (const int anno : {2024, 2020}) {
        SCOPED_TRACE(anno);
        std::memset(bustece_.data(), 0, bustece_.size());
        std::fill(altri_.begin(), altri_.end(), '\0');
        ctx_->modoCalcolo = 1;
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, anno);
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, 35);
        for (const pds::Campo* f : {&bu::BU_TOTALE_LORDO, &bu::BU_IMPONIBILE_PREVIDENZIALE,
                                    &bu::BU_IMPONIBILE_1202, &bu::BU_IMPONIBILE_TFR_MESE})
            pds::setDec(b, *f, dec("1558.00"));
        for (const pds::Campo* f :
             {&bu::BU_IMPONIBILE_GRATIFICA_CE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE})
            pds::setDec(b, *f, dec("1722.00"));
        pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("1558.00"));
        pds::setDec(b, bu::BU_IMPONIBILE_MALATTIA, dec("164.00"));
        ASSERT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
        const struct {
            const pds::Campo& campo;
            const char* atteso;
        } campi[] = {
            {bu::BU_GRATIFICA_MALATTIA_CE, "13.94"},        {bu::BU_GRATIFICA_FERIE_CE, "302.17"},
            {bu::BU_ACCANTONAMENTI_CE, "244.52"},           {bu::BU_RITENUTE_CE_DIPENDENTE, "5.84"},
            {bu::BU_RITENUTE_CE_AZIENDA, "44.79"},          {bu::BU_MAGGIORAZIONE_CE, "5.26"},
            {bu::BU_RITENUTE_CE_ESENTI_IRPEF, "5.84"},      {bu::BU_TOTALE_LORDO, "1860.17"},
            {bu::BU_IMPONIBILE_PREVIDENZIALE, "1865.4275"},
        };
        for (const auto& c : campi)
            EXPECT_EQ(busta(c.campo).testo(4), dec(c.atteso).testo(4)) << c.campo.nome;
        const bool vecchio = anno == 2020;
        EXPECT_EQ(pds::dec(altri_.data(), pds::abuste::AB_CE_DIPENDENTE).testo(4),
                  dec(vecchio ? "5.84" : "0").testo(4));
        EXPECT_EQ(pds::dec(altri_.data(), pds::abuste::AB_CE_AZIENDA).testo(4),
                  dec(vecchio ? "44.79" : "0").testo(4));
        // The item table leaves the fund's rows alone.
        EXPECT_EQ(pds::dec(bustece_.data(), be::BE_COLONNA_4, 0).testo(4),
                  dec(vecchio ? "0" : "5.84").testo(4));
    }
}

// A host program fills the rows through the exported names: the health-fund line of the company
// (subjection '4', kind 1) goes to the health-fund row under the fund's own label, an ordinary
// company and worker line to row 0; one column's total takes the health-fund cell only when asked
// and an offset that starts no column leaves the totals alone.
TEST_F(CalcoloCassaEdile, RigheDelFondoDaUnProgrammaOspite) {
    using Esportata = void (*)();
    auto cerca = [](std::string_view nome) -> Esportata {
        for (const auto& e : tabellaEsportazioni())
            if (nome == e.nome) return e.routine;
        return nullptr;
    };
    const auto valorizza =
        reinterpret_cast<decltype(&::sbValorizzaStrutturaContributoCassaEdile_W32)>(
            cerca("sbValorizzaStrutturaContributoCassaEdile_W32"));
    const auto riga = reinterpret_cast<decltype(&::sbValorizzaRigaContributoCassaEdile_W32)>(
        cerca("sbValorizzaRigaContributoCassaEdile_W32"));
    const auto colonna =
        reinterpret_cast<decltype(&::sbTotalizzaSingolaColonnaContributoCassaEdile_W2)>(
            cerca("sbTotalizzaSingolaColonnaContributoCassaEdile_W2"));
    const auto fsn = reinterpret_cast<decltype(&::sbTotalizzaRigaFSNContributoCassaEdile_W32)>(
        cerca("sbTotalizzaRigaFSNContributoCassaEdile_W32"));
    ASSERT_TRUE(valorizza && riga && colonna && fsn &&
                cerca("sbInizializzaStrutturaContributoCassaEdile_W32") &&
                cerca("sbTotalizzaSingolaRigaContributoCassaEdile_W32") &&
                cerca("sbTotalizzaRigheColonneContributoCassaEdile_W32"));
    const std::string t = tabellaFondo();
    std::vector<char> ce(4096, '\0');
    StrutturaContributoCassaEdile linea;
    ::sbInizializzaStrutturaContributoCassaEdile_W32(&linea);
    EXPECT_EQ(linea.assoggettamento, ' ');
    char base[7], aliquota[7], importo[7];
    const struct {
        int lato, assoggettamento, tipo;
        const char *base, *aliquota, *importo;
    } linee[] = {
        {1, '4', 1, "1558.00", "0.60", "9.35"},    // the health fund
        {1, '1', 0, "1558.00", "1.875", "29.21"},  // the fund's contribution
        {2, '1', 0, "1558.00", "0.375", "5.84"},
    };
    for (const auto& l : linee) {
        dec(l.base).salva(base, 7);
        dec(l.aliquota).salva(aliquota, 7);
        dec(l.importo).salva(importo, 7);
        valorizza(&linea, l.lato, l.assoggettamento, l.tipo, "Contributo Cassa Edile", base,
                  aliquota, importo);
        riga(0, ce.data(), t.data(), &linea, 0, l.lato);
    }
    EXPECT_EQ(pds::testo(ce.data(), be::BE_ETICHETTA_FSN).substr(0, 25),
              "Contrib. F.do san.impieg.");
    EXPECT_EQ(pds::dec(ce.data(), be::BE_COLONNA_2, 15).testo(4), dec("9.35").testo(4));
    EXPECT_EQ(pds::dec(ce.data(), be::BE_COLONNA_2, 0).testo(4), dec("29.21").testo(4));
    EXPECT_EQ(pds::dec(ce.data(), be::BE_COLONNA_4, 0).testo(4), dec("5.84").testo(4));
    const int colonna2 = be::BE_COLONNA_2.offset;
    colonna(ce.data(), colonna2, 0);
    EXPECT_EQ(pds::dec(ce.data(), be::BE_TOTALE_COLONNA, 1).testo(4), dec("29.21").testo(4));
    colonna(ce.data(), colonna2, 1);
    EXPECT_EQ(pds::dec(ce.data(), be::BE_TOTALE_COLONNA, 1).testo(4), dec("38.56").testo(4));
    colonna(ce.data(), colonna2 + 1, 0);
    EXPECT_EQ(pds::dec(ce.data(), be::BE_TOTALE_COLONNA, 1).testo(4), dec("38.56").testo(4));
    fsn(ce.data());
    EXPECT_EQ(pds::dec(ce.data(), be::BE_COLONNA_6, 15).testo(4), dec("9.35").testo(4));
}

// The fund bases a host program works out for a stored payslip match the engine's: the base of
// the gratuity and contributions is the provision base 1,722.00 less the sickness 164.00; 8 CAREIF
// hours at 10.25 take 82.00 off it, the second part alone stays negative and only the clamping
// mode makes it zero; the canteen base takes the 100.00 of canteen off for a table with items of
// that subjection; the TFR base is the payslip's only when it pays into a pension fund or the
// fund's second record asks for it without one, and none for a fund without a second record.
TEST_F(CalcoloCassaEdile, ImponibiliEsportatiComeQuelliDelCalcolo) {
    std::memset(bustece_.data(), 0, bustece_.size());
    char* b = ctx_.busta();
    for (const pds::Campo* f :
         {&bu::BU_IMPONIBILE_GRATIFICA_CE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE})
        pds::setDec(b, *f, dec("1722.00"));
    pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("1558.00"));
    pds::setDec(b, bu::BU_IMPONIBILE_MALATTIA, dec("164.00"));
    ASSERT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
    const std::string t = tabellaFondo();
    std::string mensa = t;
    *voce(mensa, 0, 36) = '5';
    const RetribuzioniConvenzionaliCassaEdile convenzionale;
    ImportiCausaliCassaEdile nessuno, importi;
    dec("8").salva(importi.importi[2], 7);
    dec("100.00").salva(importi.importi[4], 7);
    char r[7];
    Dec{}.salva(r, 7);
    ::sbImponibileCassaEdile_GNF_W32(b, sbuste_.data(), t.data(), &convenzionale, &nessuno, r, 0);
    EXPECT_EQ(Dec::carica(r, 7).testo(4),
              pds::dec(bustece_.data(), be::BE_IMPONIBILE_GNF).testo(4));
    const struct {
        bool senzaMensa;
        const std::string* tabella;
        int modo;
        const char *partenza, *atteso;
    } casi[] = {
        {false, &t, 0, "0", "1476.00"}, {false, &t, 1, "0", "1558.00"},
        {false, &t, 2, "0", "-82.00"},  {false, &t, 3, "-82.00", "0"},
        {true, &t, 0, "0", "0"},        {true, &mensa, 0, "0", "1376.00"},
    };
    for (const auto& c : casi) {
        dec(c.partenza).salva(r, 7);
        (c.senzaMensa ? ::sbImponibileCassaEdile_GNM_W32 : ::sbImponibileCassaEdile_GNF_W32)(
            b, sbuste_.data(), c.tabella->data(), &convenzionale, &importi, r, c.modo);
        EXPECT_EQ(Dec::carica(r, 7).testo(4), dec(c.atteso).testo(4))
            << c.senzaMensa << " " << c.modo;
    }
    pds::setDec(b, bu::BU_IMPONIBILE_TFR_MESE, dec("1558.00"));
    // The fund's second records: TABELLA's without the switch, the next table's with it; the one
    // after has none.
    for (const auto& [codice, senzaFondi] :
         {std::pair{TABELLA, ' '}, std::pair{TABELLA + 1, 'S'}}) {
        std::string seconda(2048, '\0');
        pds::setLettera(seconda, tce::TCE_TIPO, tce::TIPO_SECONDO);
        pds::setIntero(seconda, tce::TCE_CODICE, codice);
        pds::setLettera(seconda, tce::TCE3_TFR_SENZA_FONDI, senzaFondi);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", seconda), 0);
    }
    const struct {
        int tabella;
        const char *fondo, *atteso;
    } tfr[] = {
        {TABELLA, "0", "0"},
        {TABELLA, "46.00", "1558.00"},
        {TABELLA + 1, "0", "1558.00"},
        {TABELLA + 2, "46.00", "0"},
    };
    for (const auto& c : tfr) {
        Dec{}.salva(r, 7);
        pds::setDec(b, bu::BU_FONDO_2, dec(c.fondo));
        ::sbImponibileCassaEdile_TFR_W32(b, c.tabella, r);
        EXPECT_EQ(Dec::carica(r, 7).testo(4), dec(c.atteso).testo(4))
            << c.tabella << " " << c.fondo;
    }
}

// The canteen base of a calculation with its log: the provision base 1,722.00 less the sickness
// 164.00 is 1,558.00, the 100.00 of canteen bring it to 1,458.00, and the log shows that
// subtraction with the canteen item and the gratuity base as its operands.
TEST_F(CalcoloCassaEdile, ImponibileSenzaMensaNelLog) {
    char* b = ctx_.busta();
    pds::setDec(b, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, dec("1722.00"));
    pds::setDec(b, bu::BU_IMPONIBILE_MALATTIA, dec("164.00"));
    std::string mensa = tabellaFondo();
    *voce(mensa, 0, 36) = '5';
    const RetribuzioniConvenzionaliCassaEdile convenzionale;
    ImportiCausaliCassaEdile importi;
    dec("100.00").salva(importi.importi[4], 7);
    sbImpostaLogCalcoliBinding(ctx_.get());
    calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
    char r[7];
    Dec{}.salva(r, 7);
    sbImponibileCassaEdile_GNM(ctx_.get(), b, sbuste_.data(), mensa.data(), &convenzionale,
                               &importi, r, 1, cassa_edile_log::LOG_IMPONIBILE_GNM, 0);
    EXPECT_EQ(Dec::carica(r, 7).testo(2), "1458.00");
    const auto* area =
        core::risolviHandle<calclog::AreaLavoroLog>(fnLogCalcoliContesto(ctx_.get()).areaLavoro);
    ASSERT_NE(area, nullptr);
    bool trovata = false;
    for (const calclog::RigaLog& riga : area->righe())
        trovata = trovata || (riga.sezione == cassa_edile_log::LOG_IMPONIBILE_GNM &&
                              riga.testo.find("Importo causale MENSA") != std::string::npos &&
                              riga.testo.find("Imponibile GNF") != std::string::npos);
    EXPECT_TRUE(trovata);
    calclog::cancella_log(fnLogCalcoliContesto(ctx_.get()));
}

// Under the item table a fixed amount per hour worked (the training school's 0.10 an hour, 152
// hours) is the company's only for the worker whose fund category names the item.
TEST_F(CalcoloCassaEdile, ImportoFissoDellaVoceSoloPerLaCategoriaDelDipendente) {
    std::string t = tabellaFondo();
    pds::setIntero(t, tce::TCE_CODICE, 36);
    for (int v = 0; v < tce::VOCI_VERSAMENTO; ++v) {
        *voce(t, v, 22) = v == 0 ? 'P' : 'S';
        *voce(t, v, 3) = '1';
        *voce(t, v, 4) = '1';
    }
    *voce(t, 1, 21) = 'F';
    *voce(t, 1, 23) = 'H';
    dec("0.10").salva(voce(t, 1, 1), 7);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
    const struct {
        const char* categoria;
        const char* azienda;
    } casi[] = {
        {"Ente Scuola Edile", "44.41"},  // 29.21 + 15.20
        {"Operaio comune", "29.21"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.categoria);
        std::memset(bustece_.data(), 0, bustece_.size());
        ctx_->modoCalcolo = 1;
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2020);
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, 36);
        for (const pds::Campo* f :
             {&bu::BU_IMPONIBILE_GRATIFICA_CE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE})
            pds::setDec(b, *f, dec("1722.00"));
        pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("1558.00"));
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_CATEGORIE_CASSA_EDILE, c.categoria);
        ASSERT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
        EXPECT_EQ(busta(bu::BU_RITENUTE_CE_AZIENDA).testo(4), dec(c.azienda).testo(4));
    }
}

TEST_F(CalcoloCassaEdile, TabellaSenzaAliquoteEOpzioneDelDipendente) {
    char* b = ctx_.busta();
    char* a = ctx_->anagraficaDipendente;
    EXPECT_EQ(fnCassaEdileSenzaAliquote(b), 0);  // the table's 2.25%
    std::string senza = tabellaFondo();
    pds::setIntero(senza, tce::TCE_CODICE, 32);
    pds::setDec(senza, tce::TCE_ALIQUOTE_2, Dec{}, 0);
    pds::setLettera(senza, tce::TCE_FONDO_SANITARIO_AZIENDA, 'S');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", senza), 0);
    const struct {
        int busta, dipendente;
        int senzaAliquote, opzione;
        char lettera;
    } casi[] = {
        {32, 0, 1, 0, '?'},   // only the payslip names a table, which has no rates
        {31, 32, 0, 1, 'S'},  // the worker's own table and its option
        {0, 0, 0, -1, '?'},   // neither
        {99, 0, 0, 0, '?'},   // a table that is not there counts as one with rates
        {0, 99, 0, 1, ' '},   // the worker's own table not there: blank option
    };
    for (const auto& c : casi) {
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, c.busta);
        pds::setIntero(a, dip::DIP_CASSA_EDILE, c.dipendente);
        char opzione = '?';
        EXPECT_EQ(fnCassaEdileSenzaAliquote(b), c.senzaAliquote) << c.busta;
        EXPECT_EQ(fnOpzioneTabellaCassaEdileDipendente(a, b, &opzione), c.opzione) << c.busta;
        EXPECT_EQ(opzione, c.lettera) << c.busta;
    }
}

// The contract rows take their hourly share off the three hourly pays by their fund digit.
TEST_F(CalcoloCassaEdile, PagheOrarieSecondoLAssoggettamentoDellaRiga) {
    const struct {
        char cifra;
        const char *p1, *p2, *p3;
    } casi[] = {
        {'0', "9.25", "9.25", "9.25"},    {'2', "9.25", "9.25", "10.25"},
        {'3', "9.25", "10.25", "9.25"},   {'5', "9.25", "10.25", "10.25"},
        {'1', "10.25", "10.25", "10.25"},
    };
    for (const auto& c : casi) {
        prova::riga(ctx_.get(), 0, 'T', 7001, "SUPMIN");
        char* r = ctx_->righeCausali[0];
        pds::setDec(r, rcb::RCB_IMPORTO, dec("173.00"));  // 1.00 an hour over 173 hours
        pds::setLettera(r, rcb::RCB_CODICE_CASSA_EDILE, c.cifra);
        char p[3][7];
        ASSERT_TRUE(sbPagheOrarieCassaEdile(ctx_.get(), p[0], p[1], p[2]));
        EXPECT_EQ(Dec::carica(p[0], 7).testo(4), dec(c.p1).testo(4)) << c.cifra;
        EXPECT_EQ(Dec::carica(p[1], 7).testo(4), dec(c.p2).testo(4)) << c.cifra;
        EXPECT_EQ(Dec::carica(p[2], 7).testo(4), dec(c.p3).testo(4)) << c.cifra;
    }
}

// The totals: without the health fund its cells stay out of every column total and its own row
// total is left as it was.
TEST_F(CalcoloCassaEdile, TotaliDelleRigheConESenzaFondoSanitario) {
    std::vector<char> ce(4096, '\0');
    pds::setDec(ce.data(), be::BE_COLONNA_2, dec("10"), 0);
    pds::setDec(ce.data(), be::BE_COLONNA_4, dec("2"), 0);
    pds::setDec(ce.data(), be::BE_COLONNA_2, dec("3"), 15);
    pds::setDec(ce.data(), be::BE_COLONNA_6, dec("99"), 15);
    sbTotalizzaRigheColonneContributoCassaEdile(ce.data(), 0);
    EXPECT_EQ(pds::dec(ce.data(), be::BE_COLONNA_6, 0).testo(4), dec("12").testo(4));
    EXPECT_EQ(pds::dec(ce.data(), be::BE_COLONNA_6, 15).testo(4), dec("99").testo(4));
    EXPECT_EQ(pds::dec(ce.data(), be::BE_TOTALE_COLONNA, 1).testo(4), dec("10").testo(4));
    sbTotalizzaRigheColonneContributoCassaEdile(ce.data(), 1);
    EXPECT_EQ(pds::dec(ce.data(), be::BE_COLONNA_6, 15).testo(4), dec("3").testo(4));
    EXPECT_EQ(pds::dec(ce.data(), be::BE_TOTALE_COLONNA, 1).testo(4), dec("13").testo(4));
    EXPECT_EQ(pds::dec(ce.data(), be::BE_TOTALE_COLONNA, 5).testo(4), dec("15").testo(4));
}

// A waiting-day row of a fund that pays it: its value per hour or day from the month's pay
// elements (hourly divisor 173, daily 26, 8 hours a day), at the fund's percentage, less the
// worker's fund deductions when the fund nets them.
TEST_F(CalcoloCassaEdile, GiorniDiCarenzaValorizzatiDalFondo) {
    const struct {
        const char* perche;
        char unita;
        const char *pagaBase, *quantita, *percentualeFondo, *ore587;
        bool netto;
        const char *unitario, *importo;
        char segno;
    } casi[] = {
        {"an hour at the full value", 'H', "1730.00", "8", "100", "0", false, "10.00", "80.00", 1},
        {"a day at the full value", 'G', "1664.00", "2", "100", "0", false, "64.00", "128.00", 1},
        {"half the value", 'H', "1730.00", "8", "50", "0", false, "5.00", "40.00", 1},
        {"the fund's 4 hours a day", 'H', "1730.00", "8", "100", "4", false, "5.00", "40.00", 1},
        {"less the worker's 0.375%", 'H', "1730.00", "8", "100", "0", true, "9.96", "79.68", 1},
        {"no pay: the amount stays", 'H', "0", "8", "100", "0", false, "0", "12.34", 0},
    };
    int codice = 40;
    for (const auto& c : casi) {
        std::string t = tabellaFondo();
        pds::setDec(t, tce::TCE_ALIQUOTE, dec(c.percentualeFondo), 0);
        pds::setDec(t, tce::TCE_587, dec(c.ore587));
        pds::setTesto(t, tce::TCE_RETFIG_IMPONIBILI, c.netto ? "N S1" : "N  1");
        pds::setIntero(t, tce::TCE_CODICE, ++codice);
        pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, codice);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
        pds::setDec(ctx_.busta(), bu::BU_PAGA_BASE, dec(c.pagaBase));
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ORE_MENSILI, dec("26"));
        prova::riga(ctx_.get(), 0, 'C', 9101, "MCAREN");
        char* r = ctx_->righeCausali[0];
        pds::setLettera(r, rcb::RCB_UNITA, c.unita);
        pds::setDec(r, rcb::RCB_ORE, dec(c.quantita));
        pds::setDec(r, rcb::RCB_IMPORTO, dec("12.34"));
        for (int k = 0; k < 4; ++k)
            pds::setDec(r, rcb::RCB_PERCENTUALI_PAGA, dec("100"), k);
        sbCausaleCassaEdileMalattia(ctx_.get(), altri_.data(), 0);
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(4), dec(c.unitario).testo(4))
            << c.perche;
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(4), dec(c.importo).testo(4)) << c.perche;
        EXPECT_EQ(pds::lettera(r, rcb::RCB_BLOCCATA), c.segno) << c.perche;
    }
}

// The health fund charges the company 0.60% of the hourly pay (7.25 base and 3.00 cost of living,
// which the payslip holds monthly on the 173-hour divisor: 1,254.25 and 519.00) over the month's
// hours, at least 120 hours on the month's last payslip.
TEST_F(CalcoloCassaEdile, FondoSanitarioConIlMinimoDiOreDelMese) {
    const struct {
        const char* perche;
        const char* ore;
        int giornoBusta;
        const char *addebitate, *importo;
    } casi[] = {
        {"the month's only payslip, 100 hours: 120 charged", "100", 31, "120", "7.38"},
        {"152 hours are above the minimum", "152", 31, "152", "9.35"},
        {"a payslip before the month's end charges its hours", "100", 15, "100", "6.15"},
    };
    for (const auto& c : casi) {
        std::memset(bustece_.data(), 0, bustece_.size());
        char* b = ctx_.busta();
        pds::setDec(b, bu::BU_PAGA_BASE, dec("1254.25"));
        pds::setDec(b, bu::BU_CONTINGENZA, dec("519.00"));
        pds::setDec(b, bu::BU_ORE_LAVORATE, dec(c.ore));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, c.giornoBusta));
        char a[7];
        sbCalcolaFondoSanitarioCassaEdile(ctx_.get(), nullptr, a, ctx_.busta(), sbuste_.data(),
                                          bustece_.data(), ctx_->anagraficaDipendente,
                                          ctx_->recordDitta, 0, 0, 1);
        EXPECT_EQ(Dec::carica(a, 7).testo(4), dec(c.importo).testo(4)) << c.perche;
        EXPECT_EQ(pds::dec(sbuste_.data(), pds::sbuste::SB_ORE_ADDEBITATE_FONDO_SANITARIO).testo(4),
                  dec(c.addebitate).testo(4))
            << c.perche;
        EXPECT_EQ(pds::dec(bustece_.data(), be::BE_COLONNA_2, 2).testo(4), dec(c.importo).testo(4))
            << c.perche;
        sbCalcolaFondoSanitarioCassaEdile(ctx_.get(), nullptr, a, ctx_.busta(), sbuste_.data(),
                                          bustece_.data(), ctx_->anagraficaDipendente,
                                          ctx_->recordDitta, 0, 0, 2);
        EXPECT_TRUE(Dec::carica(a, 7).zero()) << c.perche;  // no worker's share in this fund
    }
}

// A clerk on his own fund table (master 317) pays the national health fund at the table's rate
// on the table's conventional hourly pay: 11.40 an hour (conventional pay table 3, level 2) x 136
// hours = 1,550.40, at 0.60% = 9.3024, rounded 9.30, the company's only. Without the rate the
// table owes nothing. (Fixture figures of a 2024 provincial fund.)
TEST_F(CalcoloCassaEdile, FondoSanitarioImpiegatiSullaRetribuzioneConvenzionale) {
    retribuzioneConvenzionale();
    const struct {
        int tabella;
        const char *aliquota, *importo;
    } casi[] = {{40, "0.60", "9.30"}, {41, "0", "0"}};
    for (const auto& c : casi) {
        std::string t = tabellaFondo();
        pds::setIntero(t, tce::TCE_CODICE, c.tabella);
        pds::setIntero(t, tce::TCE_TABELLA_CONVENZIONALE, 3);
        pds::setTesto(t, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE, "1 112");
        pds::setDec(t, tce::TCE_ALIQUOTA_FONDO_SANITARIO, dec(c.aliquota));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CASSA_EDILE, c.tabella);
        char a[7];
        sbCalcolaFondoSanitarioCassaEdile(ctx_.get(), nullptr, a, ctx_.busta(), sbuste_.data(),
                                          nullptr, ctx_->anagraficaDipendente, ctx_->recordDitta, 0,
                                          0, 0);
        EXPECT_EQ(Dec::carica(a, 7).testo(2), dec(c.importo).testo(2)) << c.aliquota;
    }
}

// A month without hours owes no fund minimum only to a worker exempt from it (master 2012 'S')
// who is on leave of absence (payslip 218 '2'); the attendance test is asked only with the sheet.
TEST(FondoSanitarioCassaEdile, EsenzioneDalMinimoDiOre) {
    const struct {
        const char* ore;
        char esente, stato;
        int esito;
    } casi[] = {
        {"0", 'S', '2', 1},
        {"8", 'S', '2', 0},
        {"0", 'N', '2', 0},
        {"0", 'S', '1', 0},
    };
    for (const auto& c : casi) {
        std::vector<char> a(2048, ' '), b(2048, ' ');
        pds::setLettera(a.data(), dip::DIP_ESENTE_MINIMO_FONDO_SANITARIO, c.esente);
        pds::setLettera(b.data(), bu::BU_STATO_RAPPORTO, c.stato);
        char ore[7];
        dec(c.ore).salva(ore, 7);
        EXPECT_EQ(fnEsenteMinimoFondoSanitario(ore, a.data(), b.data(), 0), c.esito)
            << c.ore << ' ' << c.esente << ' ' << c.stato;
    }
}

// A pay item of fund subjection '5' (definition byte 108 '5', decimal 116 set) belongs to the
// provision base of the bases: the month of 1,722.00 with 164.00 of sickness gives the gratuity
// and contributions base 1,722.00 + V - 164.00, on which the training school charges the company
// 1.00%. V is the item's amount, or a per-unit amount valued on the time worked (173.00 / 173
// hours x 152 hours; 130.00 / 26 days x 19 days). A table whose first item is itself of
// subjection '1' already holds them in the base of the payslip calculation, and a reopened
// payslip (the rows alone, mode 2) takes them out again. The payslip's own base stays 1,722.00.
TEST_F(CalcoloCassaEdile, CausaliAssoggettamentoCinqueNellaBaseGratificaEContributi) {
    const struct {
        char tipoRiga;
        const char* importo;
        char basePaga;
        bool valore116;
        char primaVoce;
        int modo;
        const char *gnf, *scuola;
    } casi[] = {
        {'C', "50.00", '1', true, '2', 0, "1608.00", "16.08"},
        {'T', "173.00", '1', true, '2', 0, "1710.00", "17.10"},
        {'T', "130.00", '2', true, '2', 0, "1653.00", "16.53"},
        {'C', "50.00", '1', false, '2', 0, "1558.00", "15.58"},  // no value at 116: left out
        {'C', "50.00", '1', true, '1', 0, "1558.00", "15.58"},
        {'C', "50.00", '1', true, '1', 2, "1508.00", "15.08"},
        {'C', "50.00", '1', true, '2', 2, "1558.00", "15.58"},
    };
    int codice = 50;
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.tipoRiga << " " << c.importo << " " << c.basePaga
                                          << " " << c.primaVoce << " mode " << c.modo);
        std::string t = tabellaFondo();
        pds::setIntero(t, tce::TCE_CODICE, ++codice);
        *voce(t, 0, 36) = c.primaVoce;
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
        pds::Record def = prova::definizione(7300 + codice, "INDTRA");
        pds::setLettera(def.dati(), pds::causa::CA_CLASSE_CASSA_EDILE, '5');
        pds::setDec(def.dati(), pds::causa::CA_VALORE_116, c.valore116 ? dec("1") : Dec{});
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa", def.immagine()), 0);
        prova::riga(ctx_.get(), 0, c.tipoRiga, 7300 + codice, "INDTRA");
        pds::setDec(ctx_->righeCausali[0], rcb::RCB_IMPORTO, dec(c.importo));
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, c.basePaga);
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, codice);
        for (const pds::Campo* f :
             {&bu::BU_IMPONIBILE_GRATIFICA_CE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE})
            pds::setDec(b, *f, dec("1722.00"));
        pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("1558.00"));
        pds::setDec(b, bu::BU_IMPONIBILE_MALATTIA, dec("164.00"));
        std::memset(bustece_.data(), 0, bustece_.size());
        char ore[7];
        dec("168").salva(ore, 7);
        ASSERT_EQ(sbCalcolaRitenuteCassaEdile(ctx_.get(), b, sbuste_.data(), bustece_.data(),
                                              ctx_->datiNuovoConguaglio, ore, altri_.data(),
                                              ctx_->recordDitta, a, 1, 3, 2024, 1, 0, c.modo),
                  0);
        const char* ce = bustece_.data();
        EXPECT_EQ(pds::dec(ce, be::BE_IMPONIBILE_GNF).testo(4), dec(c.gnf).testo(4));
        EXPECT_EQ(pds::dec(ce, be::BE_COLONNA_2, 1).testo(4), dec(c.scuola).testo(4));
        EXPECT_EQ(busta(bu::BU_IMPONIBILE_ACCANTONAMENTO_CE).testo(4), dec("1722.00").testo(4));
    }
}

// The employment-fund amount of the items that count for the fund contribution (byte 574 '1')
// with fund subjection '0' or '5': a per-unit row valued on the worker's time, an amount row
// whole; an item of another subjection (50.00 of subjection '2') never counts.
TEST_F(CalcoloCassaEdile, ImportoFondoOccupazioneSulTempoDelDipendente) {
    for (int codice : {7401, 7402}) {
        pds::Record def = prova::definizione(codice, codice == 7401 ? "FOSACE" : "VOCE  ");
        pds::setLettera(def.dati(), pds::causa::CA_BYTE_574, '1');
        pds::setLettera(def.dati(), pds::causa::CA_CLASSE_CASSA_EDILE, codice == 7401 ? '0' : '2');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa", def.immagine()), 0);
    }
    const struct {
        char basePaga;
        const char* orePartTime;
        char tipoPartTime, tipo664, tipoRiga;
        const char *importo, *atteso;
    } casi[] = {
        {'1', "0", ' ', ' ', 'T', "86.50", "76.00"},    // 86.50 / 173 x 152 hours
        {'2', "0", ' ', ' ', 'T', "130.00", "95.00"},   // 130.00 / 26 x 19 days
        {'3', "80", 'I', ' ', 'T', "86.50", "40.00"},   // vertical part-time: 80 hours
        {'3', "0", ' ', 'R', 'T', "130.00", "100.00"},  // 20 paid days
        {'3', "0", ' ', 'S', 'T', "86.50", "86.50"},    // a monthly amount
        {'3', "0", ' ', 'X', 'T', "86.50", "0"},       {'1', "0", ' ', ' ', 'C', "86.50", "86.50"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.basePaga << " '" << c.tipo664 << "' " << c.tipoRiga);
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, c.basePaga);
        pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, dec(c.orePartTime));
        pds::setLettera(a, dip::DIP_TIPO_PART_TIME, c.tipoPartTime);
        pds::setLettera(a, dip::DIP_MODO_RIPROPORZIONE, c.tipo664);
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE, dec("20"));
        prova::riga(ctx_.get(), 0, c.tipoRiga, 7401, "FOSACE");
        pds::setDec(ctx_->righeCausali[0], rcb::RCB_IMPORTO, dec(c.importo));
        prova::riga(ctx_.get(), 1, 'C', 7402);
        pds::setDec(ctx_->righeCausali[1], rcb::RCB_IMPORTO, dec("50.00"));
        char f[7];
        ASSERT_EQ(fnImportoFOSACECassaEdile(ctx_.get(), ctx_.busta(), a, 0, f), 0);
        EXPECT_EQ(Dec::carica(f, 7).testo(4), dec(c.atteso).testo(4));
    }
}

// The contributions base a host program works out for a stored payslip, its pay items read from
// the payslip's stored record: an employment-fund row of 86.50 a month for a worker paid by the
// hour (76.00 for his 152 hours) goes in once for each of the table's two items with a rate, in
// the provinces that take it. The payslip: fund base 1,558.00, INPS base 1,518.00, net INPS base
// 1,860.17, virtual taxable 40.00 and virtual gratuity 7.40.
TEST_F(CalcoloCassaEdile, ImponibileContributiEsportatoPerProvincia) {
    testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    pds::Record def = prova::definizione(7401, "FOSACE");
    pds::setLettera(def.dati(), pds::causa::CA_BYTE_574, '1');
    pds::setLettera(def.dati(), pds::causa::CA_CLASSE_CASSA_EDILE, '0');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa", def.immagine()), 0);
    char* b = ctx_.busta();
    pds::Record causali(pds::cbuste::tracciato);
    prova::copiaChiave(causali.dati(), b, 'C');
    pds::setIntero(causali.dati(), pds::cbuste::CB_CODICE, 7401, 0);
    pds::setTesto(causali.dati(), pds::cbuste::CB_SEGNO, "T", 0);
    pds::setDec(causali.dati(), pds::cbuste::CB_IMPORTO, dec("86.50"), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", causali.immagine()), 0);
    pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("1558.00"));
    pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("1518.00"));
    pds::setDec(b, bu::BU_IMPONIBILE_INPS_NETTO_CE, dec("1860.17"));
    pds::setDec(b, bu::BU_GRATIFICA_CE_VIRTUALE, dec("7.40"));
    pds::setDec(sbuste_.data(), pds::sbuste::SB_IMPONIBILE_VIRTUALE_CE, dec("40.00"));
    const struct {
        const char* provincia;
        char virtuale1173;
        int modo;
        const char *partenza, *base1, *atteso;
    } casi[] = {
        {"TO00", 'S', 0, "0", "0", "1670.00"},  // 1,518.00 + 76.00 x 2
        {"TO00", 'N', 0, "0", "0", "1630.00"},  // 1,518.00 - 40.00 + 152.00
        {"RM00", 'N', 0, "0", "0", "1558.00"},  // the fund base, no employment fund
        {"CL00", 'S', 0, "0", "0", "1907.57"},  // 1,860.17 + 40.00 + 7.40
        {"TO00", 'S', 1, "0", "0", "1518.00"},
        {"TO00", 'S', 2, "0", "0", "152.00"},
        {"RM00", 'N', 1, "0", "0", "0"},
        {"VE00", 'N', 3, "1558.00", "1558.00", "0"},  // it would only repeat base 1
        {"VE00", 'N', 3, "1558.00", "1600.00", "1558.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message()
                     << c.provincia << " " << c.virtuale1173 << " mode " << c.modo);
        std::string t = tabellaFondo();
        pds::setTesto(t, tce::TCE_RETFIG_IMPONIBILI, std::string(1, c.virtuale1173) + "  1");
        ImponibiliCassaEdile basi;
        dec(c.base1).salva(basi.importi[0], 7);
        char r[7];
        dec(c.partenza).salva(r, 7);
        ::sbImponibileCassaEdile_CON_W32(b, sbuste_.data(), c.provincia, ctx_->anagraficaDipendente,
                                         t.data(), r, &basi, c.modo);
        EXPECT_EQ(Dec::carica(r, 7).testo(4), dec(c.atteso).testo(4));
    }
}

// The conventional pay of a fund table (code 70, conventional pay table 3, options "1   1") for
// the payslip's contract (12, qualifier 'O') at level "2": the conventional pay table is valid
// from the first day of the payslip's month and sets 11.40 an hour for the level. A table of
// another contract, one no longer valid, a missing record and a level without values each leave
// the conventional pay empty or without amounts. With the conventional hourly pay the 8 CAREIF
// hours take 91.20 off the gratuity and contributions base (1,722.00 - 164.00) instead of the
// 82.00 they are worth at the payslip's 10.25.
TEST_F(CalcoloCassaEdile, RetribuzioneConvenzionaleDelLivelloDellaBusta) {
    for (const char* a : {"tabrconv", "tabcoliv", "tabcorcv"})
        testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
    std::string t = tabellaFondo();
    pds::setIntero(t, tce::TCE_CODICE, 70);
    pds::setIntero(t, tce::TCE_TABELLA_CONVENZIONALE, 3);
    pds::setTesto(t, tce::TCE_OPZIONI_RETRIBUZIONE_CONVENZIONALE, "1   1");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
    pds::setIntero(t, tce::TCE_CODICE, 71);
    pds::setIntero(t, tce::TCE_TABELLA_CONVENZIONALE, 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
    pds::setIntero(t, tce::TCE_CODICE, 72);
    pds::setIntero(t, tce::TCE_TABELLA_CONVENZIONALE, 4);  // no such conventional pay table
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
    pds::Record livello(pds::tabcoliv::tracciato);
    pds::setLettera(livello.dati(), pds::tabcoliv::TL_TIPO, '2');
    pds::setIntero(livello.dati(), pds::tabcoliv::TL_CONTRATTO, 12);
    pds::setLettera(livello.dati(), pds::tabcoliv::TL_VARIANTE, 'O');
    pds::setLettera(livello.dati(), pds::tabcoliv::TL_GENERE, 'N');
    pds::setIntero(livello.dati(), pds::tabcoliv::TL_PROGRESSIVO, 2);
    pds::setTesto(livello.dati(), pds::tabcoliv::TL_LIVELLO, "2");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoliv", livello.immagine()), 0);
    namespace tv = pds::tabcorcv;
    pds::Record valori(tv::tracciato);
    pds::setLettera(valori.dati(), tv::TV_TIPO, '2');
    pds::setIntero(valori.dati(), tv::TV_CONTRATTO, 12);
    pds::setLettera(valori.dati(), tv::TV_VARIANTE, 'O');
    pds::setLettera(valori.dati(), tv::TV_GENERE, 'N');
    pds::setIntero(valori.dati(), tv::TV_PROGRESSIVO, 2);
    pds::setIntero(valori.dati(), tv::TV_CODICE_CONVENZIONALE, 3);
    pds::setDec(valori.dati(), tv::TV_IMPORTI, dec("11.40"), 0);
    pds::setDec(valori.dati(), tv::TV_IMPORTI, dec("1972.20"), 1);  // 11.40 x 173
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcorcv", valori.immagine()), 0);
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_CONTRATTO_NUMERO, 12);
    pds::setLettera(b, bu::BU_LIVELLO, 'O');
    pds::setIntero(b, bu::BU_NUMERO, 0);
    const struct {
        const char* perche;
        int tabella, contratto, giornoDecorrenza, meseDecorrenza;
        const char* livello;
        int progressivo;        // the payslip's level progressive, 0 none
        const char* messaggio;  // part of the message shown, "" none
        int codice;
        const char* oraria;
        bool data;
    } casi[] = {
        {"valid from the month's first day", 70, 12, 1, 3, "2", 0, "", 3, "11.40", true},
        {"the level by its progressive", 70, 12, 1, 3, "", 2, "", 3, "11.40", true},
        {"a level without values", 70, 12, 1, 3, "3", 0, "", 3, "0", true},
        {"no conventional pay table named", 71, 12, 1, 3, "2", 0, "", 0, "0", false},
        {"another contract", 70, 13, 1, 3, "2", 0, "non coincide con quello della Tabella", 0, "0",
         false},
        {"no longer valid", 70, 12, 29, 2, "2", 0, "Non esistono valori convenzionali validi", 0,
         "0", false},
        {"no record", 72, 12, 1, 3, "2", 0, "in lettura archivio: /usr/pag/base/tabrconv", 0, "0",
         false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.perche);
        testing::creaArchivio("tabrconv", "/usr/pag/base/tabrconv");
        pds::Record r(pds::tabrconv::tracciato);
        pds::setLettera(r.dati(), pds::tabrconv::TR_TIPO, 'C');
        pds::setIntero(r.dati(), pds::tabrconv::TR_CODICE, 3);
        pds::setIntero(r.dati(), pds::tabrconv::TR_CONTRATTO, c.contratto);
        pds::setLettera(r.dati(), pds::tabrconv::TR_LIVELLO, 'O');
        const int32_t decorrenza = core::numeroGiorno(2024, c.meseDecorrenza, c.giornoDecorrenza);
        pds::setData(r.dati(), pds::tabrconv::TR_DECORRENZA, decorrenza);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabrconv", r.immagine()), 0);
        pds::setTesto(b, bu::BU_LIVELLO_QUALIFICA, c.livello);
        pds::setIntero(b, bu::BU_PROGRESSIVO_LIVELLO, c.progressivo);
        testing::PromptScriptato prompt;
        if (c.messaggio[0] != '\0')
            prompt.atteso(
                c.tabella == 72 ? base::GenereMessaggio::Errore : base::GenereMessaggio::Avviso,
                c.messaggio);
        RetribuzioniConvenzionaliCassaEdile rc;
        ::sbLeggiRetribuzioniConvenzionali_W32(&rc, c.tabella, ctx_->anagraficaDipendente, b, 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(rc.codice, c.codice);
        EXPECT_EQ(rc.data, c.data ? decorrenza : 0);
        EXPECT_EQ(Dec::carica(rc.importi[0], 7).testo(4), dec(c.oraria).testo(4));
        // The table's options stay unless the conventional pay was emptied.
        EXPECT_EQ(std::string(rc.opzioni, 5), c.messaggio[0] == '\0' ? "1   1" : "     ");
    }
    pds::setTesto(b, bu::BU_LIVELLO_QUALIFICA, "2");
    pds::setIntero(b, bu::BU_PROGRESSIVO_LIVELLO, 0);
    RetribuzioniConvenzionaliCassaEdile rc;
    sbLeggiRetribuzioniConvenzionali(&rc, 70, ctx_->anagraficaDipendente, b);
    pds::setDec(b, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, dec("1722.00"));
    pds::setDec(b, bu::BU_IMPONIBILE_MALATTIA, dec("164.00"));
    ImportiCausaliCassaEdile importi;
    dec("8").salva(importi.importi[2], 7);
    char gnf[7];
    Dec{}.salva(gnf, 7);
    ::sbImponibileCassaEdile_GNF_W32(b, sbuste_.data(), t.data(), &rc, &importi, gnf, 0);
    EXPECT_EQ(Dec::carica(gnf, 7).testo(4), dec("1466.80").testo(4));
    // The same from the payslip's rows when its fund rows are valued again.
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa",
                                      prova::definizione(7501, "CAREIF").immagine()),
              0);
    prova::riga(ctx_.get(), 0, 'C', 7501, "CAREIF");
    pds::setDec(ctx_->righeCausali[0], rcb::RCB_ORE, dec("8"));
    pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, 70);
    std::memset(bustece_.data(), 0, bustece_.size());
    char ore[7];
    dec("168").salva(ore, 7);
    ASSERT_EQ(sbCalcolaRitenuteCassaEdile(ctx_.get(), b, sbuste_.data(), bustece_.data(),
                                          ctx_->datiNuovoConguaglio, ore, altri_.data(),
                                          ctx_->recordDitta, ctx_->anagraficaDipendente, 1, 3, 2024,
                                          1, 0, 2),
              0);
    EXPECT_EQ(pds::dec(bustece_.data(), be::BE_IMPONIBILE_GNF).testo(4), dec("1466.80").testo(4));
}

// The bases on the conventional hourly pay 11.40. On the hours worked ('1'): the fund base 136 x
// 11.40 = 1,550.40, the gratuity and provision bases on the 136 hours worked and the 16 waiting
// hours, 152 x 11.40 = 1,732.80. On the workable hours ('2'): March's 21 working days less the 2
// compensated ones, 19 x 8 = 152 hours, the fund base less the 16 waiting hours: the same
// figures. A row for the day of the injury adds a day, 8 x 11.40 = 91.20, where the bases follow
// the hours worked; a paid holiday of one day (82.00 at the payslip's pay) adds its amount, or its
// 8 hours at 11.40 (91.20) where the table values the holidays at the conventional pay. Without
// the gratuity and provision option those bases stay on the payslip's pay (136 x 10.25 =
// 1,394.00), and so do their hourly pays.
TEST_F(CalcoloCassaEdile, BasiSullaRetribuzioneConvenzionaleConInfortunio) {
    retribuzioneConvenzionale();
    char giorni[7];
    int compensati1 = -1, compensati2 = -1;
    ASSERT_EQ(fnGiorniInfortunioInfor(ctx_.get(), ctx_.busta(), giorni, &compensati1, &compensati2),
              0);
    EXPECT_EQ(Dec::carica(giorni, 7).testo(4), dec("2").testo(4));
    EXPECT_EQ(compensati1, 2);
    EXPECT_EQ(compensati2, 0);
    const struct {
        const char* opzioni;
        const char* riga;  // the personalisation of a row of the month, "" none
        const char *fondo, *gratifica, *p1, *p23;
    } casi[] = {
        {"1   1", "", "1550.40", "1732.80", "11.40", "11.40"},
        {"2   2", "", "1550.40", "1732.80", "11.40", "11.40"},
        {"1   1", "CARINF", "1641.60", "1824.00", "11.40", "11.40"},
        {"1   1", "FERSOG", "1632.40", "1814.80", "11.40", "11.40"},
        {"1S  1", "FERSOG", "1641.60", "1824.00", "11.40", "11.40"},
        {"1    ", "", "1550.40", "1394.00", "11.40", "10.25"},
    };
    int codice = 40;
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.opzioni) + " " + c.riga);
        tabellaConvenzionale(codice++, c.opzioni);
        if (c.riga[0] != '\0') {
            prova::riga(ctx_.get(), 0, 'C', 7503, c.riga);
            char* r = ctx_->righeCausali[0];
            pds::setLettera(r, rcb::RCB_UNITA, 'G');
            pds::setDec(r, rcb::RCB_ORE, dec("1"));
            pds::setDec(r, rcb::RCB_IMPORTO, dec("82.00"));
            pds::setLettera(r, rcb::RCB_CODICE_CASSA_EDILE, '1');
        }
        for (const pds::Campo* f : {&bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_IMPONIBILE_GRATIFICA_CE,
                                    &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE})
            pds::setDec(ctx_.busta(), *f, dec("1394.00"));
        sbBasiRetribuzioneConvenzionaleCassaEdile(ctx_.get(), altri_.data());
        EXPECT_EQ(busta(bu::BU_IMPONIBILE_CASSA_EDILE).testo(4), dec(c.fondo).testo(4));
        EXPECT_EQ(busta(bu::BU_IMPONIBILE_GRATIFICA_CE).testo(4), dec(c.gratifica).testo(4));
        EXPECT_EQ(busta(bu::BU_IMPONIBILE_ACCANTONAMENTO_CE).testo(4), dec(c.gratifica).testo(4));
        char p[3][7];
        ASSERT_TRUE(sbPagheOrarieCassaEdile(ctx_.get(), p[0], p[1], p[2]));
        EXPECT_EQ(Dec::carica(p[0], 7).testo(4), dec(c.p1).testo(4));
        EXPECT_EQ(Dec::carica(p[1], 7).testo(4), dec(c.p23).testo(4));
        EXPECT_EQ(Dec::carica(p[2], 7).testo(4), dec(c.p23).testo(4));
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], 0);
    }
    // The subjection-'5' items join the gratuity and provision bases set on the conventional pay
    // (here 100.00 to the gratuity only), not a base left on the worker's own pay.
    dec("100.00").salva(ctx_->valutazione.cassaEdile5Gratifica, 7);
    for (const auto& [opzioni, gratifica, accantonamento] :
         {std::tuple{"1   1", "1832.80", "1732.80"}, std::tuple{"1    ", "1394.00", "1394.00"}}) {
        SCOPED_TRACE(opzioni);
        tabellaConvenzionale(codice++, opzioni);
        for (const pds::Campo* f : {&bu::BU_IMPONIBILE_GRATIFICA_CE,
                                    &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE})
            pds::setDec(ctx_.busta(), *f, dec("1394.00"));
        sbBasiRetribuzioneConvenzionaleCassaEdile(ctx_.get(), altri_.data());
        EXPECT_EQ(busta(bu::BU_IMPONIBILE_GRATIFICA_CE).testo(4), dec(gratifica).testo(4));
        EXPECT_EQ(busta(bu::BU_IMPONIBILE_ACCANTONAMENTO_CE).testo(4),
                  dec(accantonamento).testo(4));
    }
}

// Outside the immission the working days come from the attendance sheet: the days with expected
// hours (the 21 weekdays of March, 8 hours each) less the 2 compensated ones give the same 152
// workable hours. A sheet that cannot be opened is told and leaves those bases as they were.
TEST_F(CalcoloCassaEdile, BasiConvenzionaliSulleOreLavorabiliDelFoglioPresenze) {
    namespace pr = pds::pres;
    retribuzioneConvenzionale();
    tabellaConvenzionale(40, "2   2");
    ctx_->modoCalcolo = 1;
    auto basi = [&] {
        for (const pds::Campo* f : {&bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_IMPONIBILE_GRATIFICA_CE,
                                    &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE})
            pds::setDec(ctx_.busta(), *f, dec("1394.00"));
        sbBasiRetribuzioneConvenzionaleCassaEdile(ctx_.get(), altri_.data());
        return busta(bu::BU_IMPONIBILE_CASSA_EDILE).testo(2) + " " +
               busta(bu::BU_IMPONIBILE_GRATIFICA_CE).testo(2) + " " +
               busta(bu::BU_IMPONIBILE_ACCANTONAMENTO_CE).testo(2);
    };
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: pres");
        EXPECT_EQ(basi(), "1394.00 1394.00 1394.00");
        EXPECT_TRUE(prompt.esaurito());
    }
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    for (int g = 1; g <= 31; ++g) {
        const int settimana = core::giornoSettimana(core::numeroGiorno(2024, 3, g));
        std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(r, pr::PR_TIPO, 'A');
        pds::setIntero(r, pr::PR_ANNO, 2024);
        pds::setIntero(r, pr::PR_MESE, 3);
        pds::setIntero(r, pr::PR_GIORNO, g);
        pds::setIntero(r, pr::PR_DIPENDENTE, 12);
        pds::setDec(r, pr::PR_ORE, dec(settimana < 6 ? "8" : "0"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    int lavorativi = 0, altri = 0;
    ASSERT_EQ(fnContaGiorniLavorativiPresenze(ctx_.get(), ctx_.busta(), &lavorativi, &altri, 0), 0);
    EXPECT_EQ(lavorativi, 21);
    EXPECT_EQ(altri, 10);
    EXPECT_EQ(basi(), "1550.40 1732.80 1732.80");
}

// The month of the injured worker whose fund works on the workable hours, from the sickness step
// to the fund's rows: it used to stop for want of the conventional bases. Gratuity 1,732.80 x
// 18.50% = 320.568, rounded 320.57; provision 1,732.80 x 14.20% = 246.0576, rounded 246.06; the
// rows' contributions on that base less the sickness amount (none here), 1,732.80: the worker's
// 0.375% 6.498 (6.50), the company's 1.875% 32.49 and 1.00% 17.328 (17.33), 49.82. The gross pay
// takes the gratuity: 1,558.00 + 320.57 = 1,878.57.
TEST_F(CalcoloCassaEdile, BustaSullaRetribuzioneConvenzionaleArrivaAllaFine) {
    retribuzioneConvenzionale();
    tabellaConvenzionale(40, "2   2");
    std::memset(bustece_.data(), 0, bustece_.size());
    char ore[7];
    Dec{}.salva(ore, 7);
    ASSERT_EQ(sbCalcolaDifferenzaMalattiaCassaEdile(ctx_.get(), ore), 0);
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_GRATIFICA_CE).testo(4), dec("1550.40").testo(4));  // 136 h
    ASSERT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_CASSA_EDILE).testo(4), dec("1550.40").testo(4));
    EXPECT_EQ(busta(bu::BU_IMPONIBILE_GRATIFICA_CE).testo(4), dec("1732.80").testo(4));
    EXPECT_EQ(busta(bu::BU_GRATIFICA_FERIE_CE).testo(4), dec("320.57").testo(4));
    EXPECT_EQ(busta(bu::BU_ACCANTONAMENTI_CE).testo(4), dec("246.06").testo(4));
    EXPECT_EQ(busta(bu::BU_RITENUTE_CE_DIPENDENTE).testo(4), dec("6.50").testo(4));
    EXPECT_EQ(busta(bu::BU_RITENUTE_CE_AZIENDA).testo(4), dec("49.82").testo(4));
    EXPECT_EQ(busta(bu::BU_TOTALE_LORDO).testo(4), dec("1878.57").testo(4));
}

// When the fund data of a payslip are set up, a conventional pay table drawn up for another
// level kind of the contract (the clerks'), or whose values ran out before the payslip's date, is
// reported; the set-up goes on.
TEST_F(CalcoloCassaEdile, ImpostazioneAvvisaDellaRetribuzioneConvenzionaleCheNonVa) {
    const struct {
        const char* perche;
        char livello;  // the worker's level kind
        int32_t validita;
        const char* messaggio;  // "" none
    } casi[] = {
        {"fits", 'O', core::numeroGiorno(2024, 12, 31), ""},
        {"a clerk", 'I', core::numeroGiorno(2024, 12, 31),
         "non coincide con quello della Tabella retribuzioni convenzionali"},
        {"values ran out", 'O', core::numeroGiorno(2024, 2, 29),
         "Non esistono valori convenzionali validi alla data odierna"},
    };
    std::memcpy(ctx_->codiceProgramma, "pagcalbu", 8);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.perche);
        retribuzioneConvenzionale(c.validita);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_TABELLA_CASSA_EDILE, 40);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_LIVELLO, c.livello);
        std::string t = tabellaFondo();
        pds::setIntero(t, tce::TCE_CODICE, 40);
        pds::setIntero(t, tce::TCE_TABELLA_CONVENZIONALE, 3);
        testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
        testing::PromptScriptato prompt;
        if (c.messaggio[0] != '\0') prompt.atteso(base::GenereMessaggio::Avviso, c.messaggio);
        EXPECT_EQ(fnImpostaCassaEdileBusta(ctx_.get(), altri_.data()), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE), 40);
    }
}

// Taking a sickness waiting-day row of one day (8 hours) off the payslip takes its value off the
// sickness amount (182.40, two days at 11.40) and the provision base, its 8.50% off the sickness
// gratuity (15.504), and the sickness provision is worked out again at 14.20%: at the payslip's
// 10.25 the day is worth 82.00, at the conventional 11.40 (a table that values the provision on
// it) 91.20.
TEST_F(CalcoloCassaEdile, RigaDiCarenzaToltaAllaRetribuzioneConvenzionale) {
    retribuzioneConvenzionale();
    const struct {
        int tabella;
        const char *malattia, *accantonamento, *gratifica, *malattiaAccantonamento;
    } casi[] = {
        {TABELLA, "100.40", "1650.80", "8.534", "14.2568"},
        {40, "91.20", "1641.60", "7.752", "12.9504"},
    };
    tabellaConvenzionale(40, "2   2");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tabella);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, c.tabella);
        pds::setDec(b, bu::BU_IMPONIBILE_MALATTIA, dec("182.40"));
        pds::setDec(b, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, dec("1732.80"));
        pds::setDec(b, bu::BU_GRATIFICA_MALATTIA_CE, dec("15.504"));
        prova::riga(ctx_.get(), 0, 'C', 7502, "MCAREN");
        char* r = ctx_->righeCausali[0];
        pds::setLettera(r, rcb::RCB_UNITA, 'G');
        pds::setDec(r, rcb::RCB_ORE, dec("1"));
        pds::setTesto(r, rcb::RCB_DESCRIZIONE, "Carenza malattia");
        sbDifferenzaMalattiaMCARENCassaEdile(ctx_.get(), 0);
        EXPECT_EQ(busta(bu::BU_IMPONIBILE_MALATTIA).testo(4), dec(c.malattia).testo(4));
        EXPECT_EQ(busta(bu::BU_IMPONIBILE_ACCANTONAMENTO_CE).testo(4),
                  dec(c.accantonamento).testo(4));
        EXPECT_EQ(busta(bu::BU_GRATIFICA_MALATTIA_CE).testo(4), dec(c.gratifica).testo(4));
        EXPECT_EQ(busta(bu::BU_ACCANTONAMENTO_MALATTIA_CE).testo(4),
                  dec(c.malattiaAccantonamento).testo(4));
    }
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

TEST_F(CalcoloCassaEdile, AggiuntivaDelConguaglioCinqueSenzaBasi) {
    std::memset(bustece_.data(), 0, bustece_.size());
    char ore[7];
    dec("16").salva(ore, 7);
    ASSERT_EQ(sbCalcolaDifferenzaMalattiaCassaEdile(ctx_.get(), ore), 0);
    char* b = ctx_.busta();
    // An additional payslip 'N' of an adjustment of kind 5 keeps no fund bases and accrues
    // nothing.
    pds::setIntero(b, bu::BU_TIPO_CONGUAGLIO, 5);
    pds::setLettera(b, bu::BU_GENERE, 'A');
    pds::setLettera(b, bu::BU_SOTTOGENERE, 'N');
    ASSERT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
    for (const pds::Campo* f :
         {&bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_IMPONIBILE_GRATIFICA_CE,
          &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, &bu::BU_IMPONIBILE_MALATTIA,
          &bu::BU_GRATIFICA_FERIE_CE, &bu::BU_ACCANTONAMENTI_CE, &bu::BU_RITENUTE_CE_AZIENDA})
        EXPECT_TRUE(busta(*f).zero()) << f->nome;
}

// The recovery of a negative INPS base carried by the payslip (its negative-base item 10527):
// 400.00 of negative base at the rate the payslip names for the recovery, 9.19%, gives 36.76;
// without that rate, the payslip's own 9.19% plus the 0.30% of the pension fund's body "1" of its
// contribution table (the 1.61% of body "15" does not count) gives 400.00 x 9.49% = 37.96. The
// recovery item of an earlier calculation goes first, so a payslip without the negative-base
// item, or whose INPS base is no longer negative, keeps none; a payslip whose items are not
// recomputed keeps its own.
TEST_F(CalcoloCassaEdile, RecuperoDellImponibileINPSNegativo) {
    namespace tb = pds::tabae;
    testing::creaArchivio("tabae", "/usr/pag/base/tabae");
    std::string settore(2048, '\0');
    pds::setLettera(settore, tb::TB_TIPO, 'A');
    pds::setIntero(settore, tb::TB_SETTORE, 7);
    pds::setTesto(settore, tb::TB_CODICE_ENTE_MAPPATO, "   1", 0);
    pds::setDec(settore, tb::TB_ALIQUOTA_ENTE, dec("0.30"), 0);
    pds::setTesto(settore, tb::TB_CODICE_ENTE_MAPPATO, "  15", 1);
    pds::setDec(settore, tb::TB_ALIQUOTA_ENTE, dec("1.61"), 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", settore), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa",
                                      prova::definizione(10527, "IMPNEG").immagine()),
              0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa",
                                      prova::definizione(10528, "RECNEG", '-', 'I').immagine()),
              0);
    const struct {
        const char* caso;
        char ricalcolo;
        bool conNegativo;
        const char* previdenziale;  // the INPS base before the fund's gratuity and surcharge
        const char* aliquotaRecupero;
        const char* recupero;  // "" no recovery item at the end; "vecchio" the earlier one stays
    } casi[] = {
        {"rate of the recovery", 'S', true, "-1900.00", "9.19", "36.76"},
        {"rate of the payslip and of the table", 'S', true, "-1900.00", "0", "37.96"},
        {"no negative-base item", 'S', false, "-1900.00", "9.19", ""},
        {"INPS base positive", 'S', true, "1558.00", "9.19", ""},
        {"items not recomputed", 'N', true, "-1900.00", "9.19", "vecchio"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        std::memset(bustece_.data(), 0, bustece_.size());
        std::memset(ctx_->righeCausali, 0, sizeof ctx_->righeCausali);
        int n = 0;
        if (c.conNegativo) prova::riga(ctx_.get(), n++, 'C', 10527, "IMPNEG");
        prova::riga(ctx_.get(), n, 'C', 10528, "RECNEG");
        pds::setDec(ctx_->righeCausali[n], rcb::RCB_IMPORTO, dec("-12.00"));
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, c.ricalcolo);
        pds::setIntero(b, bu::BU_SETTORE, 7);
        pds::setDec(b, bu::BU_ALIQUOTA, dec("9.19"));
        pds::setDec(b, bu::BU_BASE_10528, dec(c.aliquotaRecupero));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec(c.previdenziale));
        dec("400.00").salva(ctx_->valutazione.baseContributivaNegativa, 7);
        char ore[7];
        dec("16").salva(ore, 7);
        ASSERT_EQ(sbCalcolaDifferenzaMalattiaCassaEdile(ctx_.get(), ore), 0);
        ASSERT_EQ(sbCalcolaContributiCassaEdile(ctx_.get(), altri_.data(), sbuste_.data()), 0);
        // The gratuity 302.17 and the surcharge 5.2575 leave -1,900.00 negative and 1,558.00
        // positive; a positive base clears the negative one.
        EXPECT_EQ(Dec::carica(ctx_->valutazione.baseContributivaNegativa, 7).zero(),
                  c.previdenziale[0] != '-');
        int trovate = 0;
        for (int k = 0; k < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_.get(), k) != 0; ++k) {
            if (codiceRiga(ctx_.get(), k) != 10528) continue;
            ++trovate;
            const char* r = ctx_->righeCausali[k];
            const std::string atteso =
                std::string(c.recupero) == "vecchio" ? "12.00" : std::string(c.recupero);
            EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(4), (-dec(atteso.c_str())).testo(4));
            if (std::string(c.recupero) != "vecchio") {
                EXPECT_EQ(pds::lettera(r, rcb::RCB_TIPO), 'C');
                EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(4),
                          dec(c.recupero).testo(4));
            }
        }
        EXPECT_EQ(trovate, c.recupero[0] != '\0' ? 1 : 0);
    }
}

// The worker's taxable base of a percentage item (the fund's own contribution, 0.375% the
// worker's) on the payslip of March: fund base 1,558.00, gratuity base 1,722.00, gratuity
// 302.17, provision 244.52, INPS base with the gratuity 1,860.17. The base goes into the company
// contribution field, which the worker pass uses for the item and leaves clear for the company
// pass: 1,558.00 x 0.375% = 5.8425, withheld 5.84.
TEST_F(CalcoloCassaEdile, ImponibileDellaVoceDelDipendente) {
    const struct {
        char tipoBase, gratifica, accantonamento;
        const char *percentuale, *imponibile;
    } casi[] = {
        {'1', '0', '0', "0", "1558.00"},     {'1', '0', '1', "0", "1802.52"},  // + the provision
        {'2', '0', '0', "0", "1860.17"},      // the INPS base with the gratuity
        {'1', '1', '0', "18.50", "1860.17"},  // the gratuity at the table's own percentage
        {'1', '1', '0', "10.00", "1730.20"},  // + 1,722.00 x 10%
        {'3', '1', '0', "10.00", "1894.20"},  // 1,722.00 x 10% + the gratuity base
        {'3', '1', '0', "0", "2040.57"},      // 1,722.00 x 18.50% + the gratuity base
    };
    int codice = 60;
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message()
                     << c.tipoBase << c.gratifica << c.accantonamento << " " << c.percentuale);
        std::string t = tabellaFondo();
        pds::setIntero(t, tce::TCE_CODICE, ++codice);
        *voce(t, 0, 22) = 'P';
        *voce(t, 0, 4) = c.tipoBase;
        *voce(t, 0, 16) = c.gratifica;
        *voce(t, 0, 20) = c.accantonamento;
        dec(c.percentuale).salva(voce(t, 0, 35), 7);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, codice);
        pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("1558.00"));
        pds::setDec(b, bu::BU_IMPONIBILE_GRATIFICA_CE, dec("1722.00"));
        pds::setDec(b, bu::BU_GRATIFICA_FERIE_CE, dec("302.17"));
        pds::setDec(b, bu::BU_ACCANTONAMENTI_CE, dec("244.52"));
        pds::setDec(b, bu::BU_IMPONIBILE_INPS_NETTO_CE, dec("1860.17"));
        pds::setDec(b, bu::BU_RITENUTE_CE_AZIENDA, Dec{});
        ASSERT_EQ(fnImponibileVoceCassaEdileDipendente(ctx_.get(), 0), 0);
        EXPECT_EQ(busta(bu::BU_RITENUTE_CE_AZIENDA).testo(4), dec(c.imponibile).testo(4));
    }
    // The worker pass over the plain item.
    pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, 61);
    pds::setDec(ctx_.busta(), bu::BU_RITENUTE_CE_AZIENDA, Dec{});
    pds::setDec(ctx_.busta(), bu::BU_RITENUTE_CE_DIPENDENTE, Dec{});
    char ore[7];
    dec("168").salva(ore, 7);
    sbContributiCassaEdileDipendente(ctx_.get(), ore, altri_.data());
    EXPECT_EQ(busta(bu::BU_RITENUTE_CE_DIPENDENTE).testo(4), dec("5.84").testo(4));
    EXPECT_TRUE(busta(bu::BU_RITENUTE_CE_AZIENDA).zero());
    // A table that cannot be read leaves the field alone.
    pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, 99);
    pds::setDec(ctx_.busta(), bu::BU_RITENUTE_CE_AZIENDA, dec("29.21"));
    ASSERT_EQ(fnImponibileVoceCassaEdileDipendente(ctx_.get(), 0), 0);
    EXPECT_EQ(busta(bu::BU_RITENUTE_CE_AZIENDA).testo(4), dec("29.21").testo(4));
}

}  // namespace
}  // namespace kal::payslip
