// The monthly update of the numeric card: two payslips posted give their sums, a payslip already
// carried is not posted twice, an adjustment outside its month is not due, the surcharge
// instalments withheld leave the plans' amounts still due, and the 730 amounts paid, the deduction
// days and the 13th month accrued reach the employee's figures of the year.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "payslip_engine/interfaccia/riporto_busta_numerica.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/assistenza_730.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/residui_730.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace nu = pds::numerica;
namespace dd = pds::dipd;
using testing::dec;

constexpr int DIPENDENTE = 1;

class RiportoBustaNumerica : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
        for (const char* a : {"dip", "dipd", "dipa", "buste", "cbuste", "abuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0002/") + a);
        prova::scriviDefinizioni(
            {prova::definizione(9301, "COMUN ", '-'), prova::definizione(9302, "REGION", '-'),
             prova::definizione(9303, "COMACC", '-'), prova::definizione(9107, "ADDREG", '-'),
             prova::definizione(9201, "IRPVER", '+')});
        std::string a = pds::Record(pds::dip::tracciato).immagine();
        pds::setLettera(a.data(), pds::dip::DIP_TIPO, 'A');
        pds::setIntero(a.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a.data(), pds::dip::DIP_ANNO, 2024);
        ASSERT_EQ(testing::aggiungiRecord("dip", a), 0);
        // Her plans of 2023's Lazio and Rome surcharges and the 2024 advance, nothing withheld.
        std::string d = pds::Record(dd::tracciato).immagine();
        pds::setIntero(d.data(), dd::DD_ANNO, 2024);
        pds::setIntero(d.data(), dd::DD_DIPENDENTE, DIPENDENTE);
        pds::setDec(d.data(), dd::DD_COMUNALE_RESIDUO, dec("231.83"));
        pds::setDec(d.data(), dd::DD_REGIONALE_RESIDUO, dec("617.78"));
        pds::setDec(d.data(), dd::DD_ACCONTO_RESIDUO, dec("69.55"));
        ASSERT_EQ(testing::aggiungiRecord("dipd", d), 0);
    }
    // A stored base payslip of 2024 and its items (the three instalments when `rate`).
    struct Voce {
        int codice;
        const char* importo;
    };
    std::string busta(int mese, const char* imponibileIrpef, const char* irpef, const char* inps,
                      bool rate, char conguaglio = ' ', const std::vector<Voce>& altre = {}) {
        std::string r = pds::Record(bu::tracciato).immagine();
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, 2024);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(r.data(), bu::BU_MESE, mese);
        pds::setLettera(r.data(), bu::BU_GENERE, 'B');
        pds::setIntero(r.data(), bu::BU_NUMERO, 0);
        pds::setLettera(r.data(), bu::BU_AGGIORNA_SCHEDA, 'N');
        pds::setLettera(r.data(), bu::BU_CONGUAGLIO_FISCALE, conguaglio);
        pds::setDec(r.data(), bu::BU_IMPONIBILE_IRPEF, dec(imponibileIrpef));
        pds::setDec(r.data(), bu::BU_IMPOSTA_DOVUTA, dec(irpef));
        pds::setDec(r.data(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec(inps));
        EXPECT_EQ(testing::aggiungiRecord("buste", r), 0);
        pds::Record c(pds::cbuste::tracciato);
        std::memcpy(c.dati(), r.data(), 10);
        c.setTesto(pds::cbuste::CB_TIPO, "C");
        std::vector<Voce> voci;
        if (rate) voci = {{9301, "-25.75"}, {9302, "-68.64"}, {9303, "-7.72"}};
        voci.insert(voci.end(), altre.begin(), altre.end());
        for (std::size_t i = 0; i < voci.size(); ++i) {
            pds::setIntero(c.dati(), pds::cbuste::CB_CODICE, voci[i].codice, static_cast<int>(i));
            pds::setDec(c.dati(), pds::cbuste::CB_IMPORTO, dec(voci[i].importo),
                        static_cast<int>(i));
        }
        EXPECT_EQ(testing::aggiungiRecord("cbuste", c.immagine()), 0);
        r.resize(DIMENSIONE_RECORD, '\0');
        return r;
    }
    std::string scheda() {
        std::string s(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
        labor::files::fnLAVAccessoNumericaDipendentiW32(s.data(), 2024, DIPENDENTE, 1, 1);
        return s;
    }
    std::string figura(const std::string& r, const pds::Campo& c) {
        return pds::dec(r.data(), c).testo(2);
    }
    char riportata(int mese) {
        isam::ArchivioAperto buste("buste", 'r', 'm');
        std::string r = pds::Record(bu::tracciato).immagine();
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, 2024);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(r.data(), bu::BU_MESE, mese);
        pds::setLettera(r.data(), bu::BU_GENERE, 'B');
        pds::setIntero(r.data(), bu::BU_NUMERO, 0);
        if (buste.leggiEsatto(r) != 0) return '?';
        return pds::lettera(r.data(), bu::BU_AGGIORNA_SCHEDA);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(RiportoBustaNumerica, DueBusteSommateEUnaGiaRiportataNonDiNuovo) {
    // February without instalments, March with the first of each plan.
    std::string febbraio = busta(2, "2026.71", "288.93", "2100.00", false);
    std::string marzo = busta(3, "2114.57", "296.92", "2191.00", true);
    // Their TFR: 2,100.00 / 13.5 = 155.56 less the fund's 0.50 % of the INPS base, 10.50 in
    // February and 10.96 in March; the supplementary fund's base their INPS base.
    for (auto& [b, tfr, fondo] :
         {std::tuple{&febbraio, "145.06", "2100.00"}, std::tuple{&marzo, "144.60", "2191.00"}}) {
        pds::setDec(b->data(), bu::BU_IMPONIBILE_TFR_MESE, dec("2100.00"));
        pds::setDec(b->data(), bu::BU_DIVISORE_QUOTE, dec(tfr));
        pds::setDec(b->data(), bu::BU_IMPONIBILE_FONDO_MESE, dec(fondo));
    }
    ASSERT_EQ(fnRiportaBustaSuNumerica(ctx_.get(), febbraio.data()), 0);
    ASSERT_EQ(fnRiportaBustaSuNumerica(ctx_.get(), marzo.data()), 0);
    // Carried: a second posting of March adds nothing.
    EXPECT_EQ(pds::lettera(marzo.data(), bu::BU_AGGIORNA_SCHEDA), 'S');
    ASSERT_EQ(fnRiportaBustaSuNumerica(ctx_.get(), marzo.data()), 0);
    busta(4, "0", "0", "0", false);  // April, not posted
    const std::string s = scheda();
    // 2026.71 + 2114.57 = 4141.28; 288.93 + 296.92 = 585.85; 2100.00 + 2191.00 = 4291.00.
    EXPECT_EQ(figura(s, nu::NU_IMPONIBILE_FISCALE), "4141.28");
    EXPECT_EQ(figura(s, nu::NU_RITENUTE_IRPEF), "585.85");
    EXPECT_EQ(figura(s, nu::NU_IMPONIBILE_INPS), "4291.00");
    // The year's TFR base 4,200.00 and TFR 145.06 + 144.60 = 289.66, from which the year-end
    // payslip works out its own; the fund's base 2,100.00 + 2,191.00, against its yearly ceiling.
    EXPECT_EQ(figura(s, nu::NU_IMPONIBILE_TFR), "4200.00");
    EXPECT_EQ(figura(s, nu::NU_TFR_MATURATO), "289.66");
    EXPECT_EQ(figura(s, nu::NU_IMPONIBILE_FONDO_1), "4291.00");
    EXPECT_EQ(pds::intero(s.data(), nu::NU_MESI), 2);
    for (int mese = 1; mese <= 4; ++mese)
        EXPECT_EQ(pds::lettera(s.data(), nu::NU_MESE_AGGIORNATO, mese - 1) == 'S',
                  mese == 2 || mese == 3)
            << mese;
    EXPECT_EQ(riportata(2), 'S');
    EXPECT_EQ(riportata(3), 'S');
    EXPECT_EQ(riportata(4), 'N');
    // March's instalments leave the plans: 231.83 - 25.75, 617.78 - 68.64, 69.55 - 7.72.
    std::string d(DIMENSIONE_RECORD, '\0');
    ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiDipendentiW32(d.data(), 2024, DIPENDENTE, 1, 1),
              0);
    EXPECT_EQ(figura(d, dd::DD_COMUNALE_RESIDUO), "206.08");
    EXPECT_EQ(figura(d, dd::DD_REGIONALE_RESIDUO), "549.14");
    EXPECT_EQ(figura(d, dd::DD_ACCONTO_RESIDUO), "61.83");
}

TEST_F(RiportoBustaNumerica, Importi730GiorniDiDetrazioneERateiDellaTredicesima) {
    // Her 730-4: an IRPEF refund of 317.47 and a regional surcharge debt of 120.00, withheld in
    // instalments of 60.00; the company pays the 13th month, accrued by the month.
    std::string d(DIMENSIONE_RECORD, '\0');
    ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiDipendentiW32(d.data(), 2024, DIPENDENTE, 1, 1),
              0);
    pds::setDec(d.data(), dd::DD_CREDITO_ASSISTENZA_915, dec("317.47"));
    pds::setDec(d.data(), pds::assistenza_730::A7_ADDREG_DOVUTO, dec("120.00"));
    pds::setDec(d.data(), pds::residui_730::R7_ADDREG_DEBITO, dec("120.00"));
    ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiDipendentiW32(d.data(), 2024, DIPENDENTE, 3, 1),
              0);
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_TREDICESIMA, 'S');
    // July pays the refund and withholds the first instalment, 31 deduction days and one month
    // of the 13th accrued; August withholds the second, 31 days and a month more.
    const struct {
        int mese;
        const char* rimborso;
    } mesi[] = {{7, "317.47"}, {8, nullptr}};
    for (const auto& m : mesi) {
        std::vector<Voce> voci = {{9107, "-60.00"}};
        if (m.rimborso != nullptr) voci.push_back({9201, m.rimborso});
        std::string r = busta(m.mese, "2159.41", "307.23", "2238.00", false, ' ', voci);
        pds::setIntero(r.data(), bu::BU_GIORNI_DETRAZIONE, 31);
        std::string a = pds::Record(pds::abuste::tracciato).immagine();
        pds::setDec(a.data(), pds::abuste::AB_IMPORTI_CONTATI, dec("1"), 0);
        pds::setLettera(a.data(), pds::abuste::AB_TIPO_TREDICESIMA, 'M');
        a.resize(DIMENSIONE_RECORD, '\0');
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(r.data(), a.data(), 3, 0), 0);
        ASSERT_EQ(fnRiportaBustaSuNumerica(ctx_.get(), r.data()), 0);
        // Carried once: a second posting pays nothing again.
        ASSERT_EQ(fnRiportaBustaSuNumerica(ctx_.get(), r.data()), 0);
    }
    EXPECT_EQ(pds::intero(scheda().data(), nu::NU_SECONDO_CONTEGGIO), 62);
    ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiDipendentiW32(d.data(), 2024, DIPENDENTE, 1, 1),
              0);
    // The refund paid once leaves nothing to refund; 2 x 60.00 withheld of the 120.00 due.
    EXPECT_EQ(figura(d, dd::DD_CREDITO_ASSISTENZA_915), "0.00");
    EXPECT_EQ(figura(d, pds::assistenza_730::A7_ADDREG_TRATTENUTO), "120.00");
    EXPECT_EQ(figura(d, pds::residui_730::R7_ADDREG_DEBITO), "0.00");
    EXPECT_EQ(pds::intero(d.data(), dd::DD_MESI_RATEI_TEMPO_PIENO, 0), 2);
    EXPECT_EQ(pds::dec(d.data(), dd::DD_MATURATO_TEMPO_PIENO, 0).testo(2), "2.00");
    EXPECT_EQ(pds::lettera(d.data(), dd::DD_TIPO_RATEI), 'M');
    // The 14th month, which the company does not pay, accrues nothing.
    EXPECT_EQ(pds::intero(d.data(), dd::DD_MESI_RATEI_TEMPO_PIENO, 1), 0);
}

TEST_F(RiportoBustaNumerica, ConguaglioFuoriDalSuoMeseEModo2NonDovuti) {
    // The company adjusts in December: an adjustment payslip of November belongs to no month.
    std::string novembre = busta(11, "2026.71", "276.71", "2100.00", false, 'C');
    EXPECT_EQ(fnRiportaBustaSuNumerica(ctx_.get(), novembre.data()), 0);
    std::string ottobre = busta(10, "2026.71", "276.71", "2100.00", false);
    ctx_->modoCalcolo = 2;
    EXPECT_EQ(fnRiportaBustaSuNumerica(ctx_.get(), ottobre.data()), 0);
    ctx_->modoCalcolo = 0;
    EXPECT_EQ(figura(scheda(), nu::NU_IMPONIBILE_FISCALE), "0.00");
    EXPECT_EQ(riportata(11), 'N');
    EXPECT_EQ(riportata(10), 'N');
    // December is the adjustment's month: it is posted.
    std::string dicembre = busta(12, "2026.71", "100.00", "2100.00", false, 'C');
    EXPECT_EQ(fnRiportaBustaSuNumerica(ctx_.get(), dicembre.data()), 0);
    EXPECT_EQ(figura(scheda(), nu::NU_RITENUTE_IRPEF), "100.00");
}

TEST_F(RiportoBustaNumerica, SenzaAnagraficaNonRiportata) {
    std::string r = busta(5, "2026.71", "276.71", "2100.00", false);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, 7);  // no master of employee 7
    EXPECT_EQ(fnRiportaBustaSuNumerica(ctx_.get(), r.data()), 1);
    EXPECT_EQ(figura(scheda(), nu::NU_IMPONIBILE_FISCALE), "0.00");
}

}  // namespace
}  // namespace kal::payslip
