// Severance-pay fund items: the codes of a payslip, the quotas collected in the month after the
// worker's treasury-fund choice, their revaluation and the July 2013 halving.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/tfr_funds/tfr_fondo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

using core::Dec;
namespace lf = labor::files;

constexpr int DIPENDENTE = 7;
constexpr int QUALIFICA = 5;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

void scriviData(std::string& r, int offset, int anno, int mese, int giorno) {
    core::salvaInt32(r.data() + offset, core::numeroGiorno(anno, mese, giorno));
}

class FondoTFR : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_da", "tele_r", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        for (const char* a : {"buste", "abuste", "cbuste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "tabqu", "istat", "fondo", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* c : {"CF01", "CF02", "CF03", "CF11", "TF01", "TF02", "TF12", "TF13",
                              "TF14", "TF16", "RF01", "ZZ99"})
            aggiungiCodice(c);
        std::string qualifica(2048, '\0');
        qualifica[0] = '2';
        core::salvaInt16(qualifica.data() + 1, QUALIFICA);
        qualifica.replace(391, 7, dec7("10"));
        qualifica[197] = 'S';
        qualifica_ = qualifica;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);
        for (int anno : {2006, 2007, 2013, 2014}) {
            std::string istat(2048, '\0');
            istat[0] = '5';
            core::salvaInt16(istat.data() + 1, static_cast<int16_t>(anno));
            istat.replace(4, 7, dec7("3.009"));  // read as 3.00
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/istat", istat), 0);
        }
        azienda_.assign(2048, ' ');
        azienda_[217] = 'S';
        azienda_[574] = 'S';
        dipendente_.assign(2048, '\0');
        dipendente_[1] = 'A';
        core::salvaInt16(dipendente_.data() + 2, DIPENDENTE);
        scriviData(dipendente_, 56, 2007, 3, 1);
        dipendente_[546] = 'S';
        dipendente_[547] = ' ';
        scriviData(dipendente_, 1522, 2007, 6, 15);
        supplementare_.assign(2048, '\0');
    }

    static void aggiungiCodice(const char* codice) {
        std::string r(512, ' ');
        r.replace(0, 4, codice);
        r[131] = 'X';
        r[133] = 'X';
        r[134] = 'X';
        core::salvaInt16(r.data() + 191, 5);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0) << codice;
    }

    // A base payslip of the employee with its quota, divisor, base and further amount, and its
    // new-adjustment data.
    std::string aggiungiBusta(int anno, int mese, const char* quota = "100") {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", anno)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", "B")
                            .intero("BU_QUALIFICA", QUALIFICA)
                            .dati();
        b.replace(1734, 7, dec7(quota));
        b.replace(328, 7, dec7("100"));
        b.replace(677, 7, dec7("1000"));
        b.replace(663, 7, dec7("1"));
        b.replace(1307, 7, dec7("50"));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::vector<char> dati(2048, 0);
        EXPECT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.data(), dati.data(),
                                                                     lf::MODO_SCRIVI, 1, 0),
                  0);
        EXPECT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(b.data(), dati.data(),
                                                                lf::MODO_SCRIVI, 1, 0),
                  0);
        return b;
    }

    struct Run {
        std::string parametri, mtele;
    };
    static Run run(int anno, int mese) {
        Run r{prova::parametri(anno, mese),
              prova::recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE)};
        core::salvaInt16(r.parametri.data() + 109, DIPENDENTE);
        core::salvaInt16(r.parametri.data() + 15, 1);
        return r;
    }

    void codiciBusta(const Run& r, const std::string& busta) {
        sbPostaCodiciFondoTFR(r.parametri.data(), r.mtele.data(), azienda_.data(),
                              dipendente_.data(), supplementare_.data(), busta.data(), busta.data(),
                              qualifica_.data());
    }
    void quoteMesiPrecedenti(const Run& r) {
        sbPostaVociFondoTFRBusta(r.parametri.data(), r.mtele.data(), azienda_.data(),
                                 dipendente_.data(), supplementare_.data(), qualifica_.data());
    }

    // The amounts posted, by code.
    static std::map<std::string, std::string> postati() {
        std::map<std::string, std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        if (!a) return voci;
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            voci[r.substr(31, 4)] = Dec::carica(r.data() + 35, 7).testo(2);
        return voci;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda_, dipendente_, supplementare_, qualifica_;
};

using Voci = std::map<std::string, std::string>;

TEST_F(FondoTFR, MaggioGiugnoELuglio2007) {
    std::string buste[13];
    for (int mese = 3; mese <= 6; ++mese)
        buste[mese] = aggiungiBusta(2007, mese);

    // May 2007: no TFR item at all.
    quoteMesiPrecedenti(run(2007, 5));
    codiciBusta(run(2007, 5), buste[5]);
    EXPECT_EQ(postati(), Voci{});

    // June 2007: the payslip's own codes (the choice of 15 June is not before the month, so no
    // quota of its own yet): TF01 = 1,000 x 10 % x 50 %; no collection of earlier quotas.
    quoteMesiPrecedenti(run(2007, 6));
    codiciBusta(run(2007, 6), buste[6]);
    EXPECT_EQ(postati(), (Voci{{"TF01", "50.00"}}));

    // July 2007, the month after the choice: the quotas of March to June are collected (CF02),
    // revalued at 3.00 % for 122 + 92 + 61 + 31 days (CF11) and charged 10 % of the base (TF12).
    quoteMesiPrecedenti(run(2007, 7));
    EXPECT_EQ(postati(),
              (Voci{{"CF02", "400.00"}, {"CF11", "2.52"}, {"TF01", "50.00"}, {"TF12", "400.00"}}));
}

TEST_F(FondoTFR, QuotaDelMeseDopoLaScelta) {
    // August 2007: the choice lies before the month, the payslip posts its quota as CF01 and the
    // contributions on it; the fund's earlier quotas are not collected again.
    const std::string agosto = aggiungiBusta(2007, 8, "80");
    quoteMesiPrecedenti(run(2007, 8));
    codiciBusta(run(2007, 8), agosto);
    EXPECT_EQ(postati(), (Voci{{"CF01", "80.00"}, {"TF01", "50.00"}, {"TF02", "80.00"}}));
    // The quota and its contribution are written back as the further fund amount.
    std::vector<char> dati(2048, 0);
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(agosto.data(), dati.data(), 1, 1, 0),
              0);
    EXPECT_EQ(Dec::carica(dati.data() + 1602, 7).testo(2), "80.00");
}

TEST_F(FondoTFR, MeseDiSospensioneCovidDichiaratoSollevato) {
    // Employee suspended from August 2007; position 1 has the Covid code "CV01".
    std::string d = dipendente_;
    core::salvaInt16(d.data() + 1821, 2007);
    d[470] = 'S';
    scriviData(d, 1558, 2007, 8, 1);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
    std::string posizione = testing::CostruttoreRecord("inps")
                                .testo("IN_TIPO", "A")
                                .intero("IN_DITTA", prova::AZIENDA)
                                .intero("IN_NUMERO", 1)
                                .testo("IN_CODICE", POSIZIONE)
                                .testo("IN_CODICE_COVID", "CV01")
                                .dati();
    for (auto [offset, valore] : {std::pair{177, 2007}, {179, 1}, {181, 2007}, {183, 12}})
        core::salvaInt16(posizione.data() + offset, static_cast<int16_t>(valore));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione), 0);
    aggiungiCodice("CV01");
    std::string agosto = aggiungiBusta(2007, 8, "80");
    core::salvaInt16(agosto.data() + 162, 1);
    codiciBusta(run(2007, 8), agosto);
    // The contributions TF01 (50) and TF02 (80) are relieved, the quota collected (80) added.
    const Voci v = postati();
    EXPECT_EQ(v.at("CF01"), "80.00");
    EXPECT_EQ(v.at("CV01"), "-50.00");
}

TEST_F(FondoTFR, DimezzamentoDaLuglio2013) {
    // TF12 of 101.00 is declared as 50.50 for a worker granted the July 2013 halving.
    scriviData(dipendente_, 1522, 2013, 7, 10);
    supplementare_[304] = 'S';
    for (int mese = 1; mese <= 7; ++mese)
        aggiungiBusta(2013, mese, mese == 1 ? "101" : "0");
    // The January payslip alone has a quota, 101 % of the divisor: TF12 = 1,000 x 10 % x 101 %,
    // TF16 = 1,000 x 0.27 % x 101 % = 2.73, both halved.
    quoteMesiPrecedenti(run(2013, 8));
    const Voci v = postati();
    EXPECT_EQ(v.at("CF02"), "101.00");
    EXPECT_EQ(v.at("TF12"), "50.50");
    EXPECT_EQ(v.at("TF16"), "1.37");
}

TEST_F(FondoTFR, FondoAlCentoPerCentoPerUnAssuntoPrimaDel2007) {
    scriviData(dipendente_, 56, 2005, 1, 10);
    core::salvaInt16(dipendente_.data() + 1823, 3);
    core::salvaInt16(dipendente_.data() + 1825, 1);
    std::string fondo(2048, '\0');
    fondo[0] = 'S';
    core::salvaInt16(fondo.data() + 1, 3);
    core::salvaInt16(fondo.data() + 3, 1);
    fondo[86] = '2';
    fondo.replace(122, 7, dec7("100"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fondo", fondo), 0);
    for (int mese = 3; mese <= 6; ++mese)
        aggiungiBusta(2007, mese);
    quoteMesiPrecedenti(run(2007, 7));
    EXPECT_EQ(postati(), Voci{});
}

TEST_F(FondoTFR, PostaVociFondo) {
    const Run r = run(2024, 3);
    const std::string importo = dec7("12.34");
    // A code outside the family is posted without amount.
    EXPECT_EQ(fnPostaVociFondoTFR(r.parametri.data(), r.mtele.data(), "ZZ99", importo.data(), 0),
              1);
    EXPECT_EQ(fnPostaVociFondoTFR(r.parametri.data(), r.mtele.data(), "CF03", importo.data(), 2011),
              1);
    EXPECT_EQ(postati(), (Voci{{"CF03", "12.34"}, {"ZZ99", "0.00"}}));
}

TEST(FondoTFRCalcoli, RivalutazioneEAliquotaAnnua) {
    testing::RadiceTemporanea radice{true};
    radice.cartellaDati("/usr/pag/base");
    kal::testing::creaArchivio("istat", "/usr/pag/base/istat");
    std::string istat(2048, '\0');
    istat[0] = '5';
    core::salvaInt16(istat.data() + 1, 2023);
    istat.replace(4, 7, dec7("3.65"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/istat", istat), 0);

    // A December quota revalued in a February declaration runs from 16 January to 16 March:
    // 1,000 x 3.65 % x 60 / 365 = 6.00.
    char mesi[LUNGHEZZA_DODICI_MESI];
    sbAzzeraDodiciMesi(mesi);
    Dec::daIntero(1000).salva(mesi + 7 * 11, 7);
    char importo[7];
    const std::string febbraio = prova::parametri(2024, 2);
    EXPECT_EQ(fnRivalutazioneQuoteTFR(febbraio.data(), mesi, importo), 0);
    EXPECT_EQ(Dec::carica(importo, 7).testo(2), "6.00");
    // A January 2024 quota needs the 2024 rate, which is missing: the revaluation stops there.
    Dec::daIntero(1000).salva(mesi, 7);
    EXPECT_EQ(fnRivalutazioneQuoteTFR(febbraio.data(), mesi, importo), 1);
    EXPECT_EQ(Dec::carica(importo, 7), Dec{});

    const std::string marzo = prova::parametri(2024, 3);
    char totale[7];
    for (int k = 0; k < 12; ++k)
        Dec::daIntero(k + 1).salva(mesi + 7 * k, 7);
    sbTotaleDodiciMesi(mesi, totale);
    EXPECT_EQ(Dec::carica(totale, 7), Dec::daIntero(78));
    sbTotaleMesiSuccessivi(marzo.data(), mesi, totale);
    EXPECT_EQ(Dec::carica(totale, 7), Dec::daIntero(78 - 6));

    EXPECT_EQ(sbAliquotaAnnuaFondoTFR(2007), Dec{});
    EXPECT_EQ(sbAliquotaAnnuaFondoTFR(2008).testo(2), "0.19");
    EXPECT_EQ(sbAliquotaAnnuaFondoTFR(2013).testo(2), "0.27");
    EXPECT_EQ(sbAliquotaAnnuaFondoTFR(2030).testo(2), "0.28");
}

}  // namespace
}  // namespace kal::filing
