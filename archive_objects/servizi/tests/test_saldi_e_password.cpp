// Our own chart of accounts and deviation routine behind the customer and supplier balance
// block, and the deciphering of the outside services' passwords, through the classes that use
// them.

#include <gtest/gtest.h>

#include <string>

#include "archive_objects/base/servizi_contabili.hpp"
#include "archive_objects/base/vista.hpp"
#include "archive_objects/clienti_fornitori/cli_for.hpp"
#include "archive_objects/servizi/piano_conti.hpp"
#include "archive_objects/servizi/servizi_esterni.hpp"
#include "archive_objects/tabelle_generali/configurazione_servizi.hpp"
#include "archive_objects/tabelle_iva/codici_iva.hpp"
#include "platform/descriptors/uniarc01/saldi_piano_conti.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

namespace ps = pds::uniarc01::saldi_piano_conti;

core::Dec euro(const char* t) {
    return *core::Dec::daTesto(t);
}

// A balance record of the chart of accounts, its amounts given by field name.
std::string saldi(const char* dare, const char* avere, const char* iniziale, const char* finale,
                  const char* effettivo = "0") {
    toolbox::AISRecord r(ps::tracciato);
    r.Campo(ps::PSDARE.nome)->ImpostaDecimale(euro(dare));
    r.Campo(ps::PSAVERE.nome)->ImpostaDecimale(euro(avere));
    r.Campo(ps::PSSALDOINI.nome)->ImpostaDecimale(euro(iniziale));
    r.Campo(ps::PSSALDOFIN.nome)->ImpostaDecimale(euro(finale));
    r.Campo(ps::PSSALDOEFF.nome)->ImpostaDecimale(euro(effettivo));
    return r.Buffer();
}

class SaldiEPassword : public ::testing::Test {
  protected:
    void SetUp() override { installaServiziEsterni(); }
    void TearDown() override {
        impostaCreaPianoDeiConti({});
        impostaServiziContabili({});
        impostaCreaDecifraturaPassword({});
        impostaCreaSelettoreCodiciIva({});
        impostaServizioVista({});
    }
    testing::RadiceTemporanea radice;
};

TEST_F(SaldiEPassword, ISaldiDelPianoDeiContiRiempionoIlBloccoDelCliente) {
    cUniBusCliFor c;
    c.ImpostaOnlyLoadRecordApe(true);
    c.ImpostaTipoArchivio(1);
    // Period 1: opening 1,000.00 + debits 2,500.00 - credits 1,700.00 = closing 1,800.00.
    c.RefreshSaldiPeriodo(1, saldi("2500", "1700", "1000", "1800", "1750.40"));
    EXPECT_EQ(c.FldProgressivi(1, 1), euro("2500"));
    EXPECT_EQ(c.FldProgressivi(1, 2), euro("1700"));
    EXPECT_EQ(c.FldProgressivi(1, 3), euro("1000"));
    EXPECT_EQ(c.FldProgressivi(1, 4), euro("1800"));
    EXPECT_EQ(c.FldProgressivi(1, 9), euro("1750.40"));
    EXPECT_TRUE(c.IsMovimentato(1));
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
}

// Each case: the three closing balances, then the deviations 1-2 and 2-3 as amount and
// percentage of the later period's balance without its sign.
struct Scostamenti {
    const char *fine1, *fine2, *fine3, *importo12, *quota12, *importo23, *quota23;
};

TEST_F(SaldiEPassword, GliScostamentiTraPeriodiSiCalcolanoDaiSaldiFinali) {
    const Scostamenti casi[] = {
        // 1,800 - 1,500 = 300, 300 / 1,500 = 20%; 1,500 - 2,000 = -500, -500 / 2,000 = -25%.
        {"1800", "1500", "2000", "300", "20", "-500", "-25"},
        // 1,800 - 700 = 1,100, 1,100 / 700 = 157.142857% -> 157.14; 700 - (-1,200) = 1,900,
        // 1,900 / 1,200 = 158.333% -> 158.33 (the base is taken without its sign).
        {"1800", "700", "-1200", "1100", "157.14", "1900", "158.33"},
        // A period closed at 0 gives the amount and no percentage: 250 - 0 = 250, 0 - 99.99.
        {"250", "0", "99.99", "250", "0", "-99.99", "-100"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(k.fine1) + " " + k.fine2 + " " + k.fine3);
        cUniBusCliFor c;
        c.ImpostaOnlyLoadRecordApe(true);
        c.ImpostaTipoArchivio(1);
        c.RefreshSaldiPeriodo(1, saldi("0", "0", "0", k.fine1));
        c.RefreshSaldiPeriodo(2, saldi("0", "0", "0", k.fine2));
        c.RefreshSaldiPeriodo(3, saldi("0", "0", "0", k.fine3), true);
        EXPECT_EQ(c.FldScostamenti(1), euro(k.importo12));
        EXPECT_EQ(c.FldScostamenti(2), euro(k.quota12));
        EXPECT_EQ(c.FldScostamenti(3), euro(k.importo23));
        EXPECT_EQ(c.FldScostamenti(4), euro(k.quota23));
        // The balances stay as they were read.
        EXPECT_EQ(c.FldProgressivi(2, 4), euro(k.fine2));
        EXPECT_EQ(c.Error()->ErrorCount(), 0);
    }
}

TEST_F(SaldiEPassword, UnTipoDiProgressivoIgnotoERifiutato) {
    SaldiPianoDeiConti piano;
    piano.ImpostaBufferRecord(saldi("1", "2", "3", "4"));
    EXPECT_EQ(piano.FldProgressivi(2), euro("2"));
    EXPECT_THROW(piano.FldProgressivi(5), ErroreArchivio);
}

TEST_F(SaldiEPassword, UnaPasswordMemorizzataNonSiDecifraSenzaCifraturaNota) {
    cUniBusTABConf c;
    c.SetDefault(true);
    // No password stored: nothing to decipher.
    EXPECT_EQ(c.DecriptPwd(), "");
    c.ImpostaFldPassword("Qz81kLm");
    try {
        c.DecriptPwd();
        FAIL() << "deciphered without a known cipher";
    } catch (const ErroreArchivio& e) {
        const std::string messaggio = e.what();
        EXPECT_NE(messaggio.find("reinserirla"), std::string::npos);
        EXPECT_EQ(messaggio.find("Qz81kLm"), std::string::npos);
    }
    EXPECT_EQ(c.FldPassword(), "Qz81kLm");
    c.ImpostaTipo(2);
    c.SetDefault(true);
    c.ImpostaFldVarnelPassword(1, "Abc");
    EXPECT_THROW(c.DecriptPwdVarnel(1), ErroreArchivio);
    EXPECT_EQ(c.DecriptPwdVarnel(2), "");
}

TEST_F(SaldiEPassword, IlSelettoreDeiCodiciIvaPassaPerLaVistaDelProgramma) {
    cUniBusCIVA c;
    c.SetDefault(true);
    c.ImpostaFldCodice(22);
    // No view service: nothing is chosen and the record stays.
    EXPECT_EQ(c.Vista(1), 1);
    EXPECT_EQ(c.FldCodice(), 22);
    // A view that starts on code 22 and chooses code 10.
    std::string vistaAperta;
    int32_t codiceIniziale = 0;
    impostaServizioVista([&](const std::string& nome, std::string& buffer, const std::string&, int,
                             const ImpostazioneVista&) {
        vistaAperta = nome;
        cUniBusCIVA scelta;
        scelta.Record()->ImpostaBuffer(buffer);
        codiceIniziale = scelta.FldCodice();
        scelta.ImpostaFldCodice(10);
        buffer = scelta.Record()->Buffer();
        return 0;
    });
    EXPECT_EQ(c.Vista(1), 0);
    EXPECT_EQ(codiceIniziale, 22);
    EXPECT_EQ(vistaAperta, c.GetPdsNameVista(0));
    EXPECT_EQ(c.FldCodice(), 10);
    EXPECT_EQ(c.Error()->ErrorCount(), 0);
}

}  // namespace
}  // namespace kal::archivi
