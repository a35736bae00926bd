// The front computes the sample clerk's December 2024 base payslip: the sample's stored payslips
// of the year carried onto the numeric card, and the card holding the eleven months January to
// November of 2,150.00 each (TFR base and INPS base 23,650.00, TFR accrued 11 x 148.51 =
// 1,633.61), as the monthly update leaves them before December.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace bu = pds::buste;
namespace nu = pds::numerica;

const pds::Campo& progressivo(std::string_view nome) {
    for (const pds::Campo& c : nu::NU_PROGRESSIVI)
        if (c.nome == nome) return c;
    return nu::NU_PROGRESSIVI[0];
}

// The clerk's December payslip computed with the operation kind and saved.
app::prova::Esecuzione calcolaDicembre(const char* operazione) {
    return app::prova::eseguiCatturando([operazione] {
        app::RichiestaBusta r{1, 1, 2024, 12};
        r.operazione = operazione;
        r.salva = true;
        return app::calcolaBustaMese(r, stdout);
    });
}

class BustaDicembre : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
        // The stored payslips of the year are on the numeric card.
        {
            isam::ArchivioAperto buste("/usr/pag/0001/buste", 'u', 'a');
            ASSERT_TRUE(buste);
            std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
            std::vector<std::vector<char>> lette;
            for (int rc = buste.leggiPrimo(r); rc == 0; rc = buste.leggiSuccessivo(r))
                if (pds::intero(r.data(), bu::BU_ANNO) == 2024) lette.push_back(r);
            for (std::vector<char>& b : lette) {
                pds::setLettera(b.data(), bu::BU_AGGIORNA_SCHEDA, 'S');
                ASSERT_EQ(buste.riscrivi(b), 0);
            }
        }
        env::impostaCartellaCorrente(env::percorsoReale("/usr/pag/0001"));
        std::vector<char> scheda(2048, '\0');
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 1,
                                                                  labor::files::MODO_LEGGI, 1),
                  0);
        pds::setDec(scheda.data(), progressivo("NU_PROGRESSIVO_0090"),
                    *core::Dec::daTesto("23650"));
        pds::setDec(scheda.data(), nu::NU_IMPONIBILE_INPS, *core::Dec::daTesto("23650"));
        pds::setDec(scheda.data(), progressivo("NU_PROGRESSIVO_1162"),
                    *core::Dec::daTesto("1633.61"));
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 1,
                                                                  labor::files::MODO_SCRIVI, 1),
                  0);
    }
    kal::testing::RadiceTemporanea radice_;
};

// The year's TFR, whatever the month's bases: (23,650.00 + TFR base) / 13.5 less 0.50 % of
// (23,650.00 + INPS base) less the 1,633.61 accrued. With the sample's December (TFR base
// 2,287.52, INPS base 2,112.00): 1,921.30 - 128.81 - 1,633.61 = 158.88.
TEST_F(BustaDicembre, TFRDiFineAnnoNettoDelFondoDellAnno) {
    const app::prova::Esecuzione e = calcolaDicembre("IMM");
    ASSERT_EQ(e.esito, 0) << e.testo;
    EXPECT_NE(e.testo.find("Esito: 0 (busta calcolata)"), std::string::npos) << e.testo;
    EXPECT_NE(e.testo.find("(busta registrata)"), std::string::npos) << e.testo;
    const std::string b = app::prova::bustaMemorizzata(1, 12);
    ASSERT_FALSE(b.empty());
    using core::Dec;
    const auto cent = [](Dec v) { return v.arrotondato(2); };
    const Dec lordo = cent(Dec::dividi(*Dec::daTesto("23650") + pds::dec(b.data(), bu::BU_663),
                                       *Dec::daTesto("13.5")));
    const Dec fondo = cent(Dec::dividi(
        (*Dec::daTesto("23650") + pds::dec(b.data(), bu::BU_677)) * *Dec::daTesto("0.5"),
        Dec::daIntero(100)));
    EXPECT_EQ(pds::dec(b.data(), bu::BU_328).testo(2),
              (lordo - fondo - *Dec::daTesto("1633.61")).testo(2));
    EXPECT_GT(pds::dec(b.data(), bu::BU_328), Dec{});
}

}  // namespace
