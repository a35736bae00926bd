// The relief rows of the public-sector pay record and the copy of the section flags: the row
// operations, the 30% South relief of a payslip with its January 2021 arrears, the codes of the
// IVS exemption rows and the 2022 indemnity rows.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/archivi_dma.hpp"
#include "filing_engine/declarants/sgravi_dma.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova::dec7;
namespace lf = labor::files;

constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 7;

std::string importo(const std::string& r, int offset) {
    return Dec::carica(r.data() + offset, 7).testo(2);
}
int primo(int riga) {
    return riga == 0 ? 269 : riga == 1 ? 276 : 1932 + 7 * (riga - 2);
}
int secondo(int riga) {
    return 922 + 7 * riga;
}

// Row i as "year/month/code first second".
std::string riga(const std::string& r, int i) {
    return std::to_string(core::caricaInt16(r.data() + 1884 + 2 * i)) + "/" +
           std::to_string(core::caricaInt16(r.data() + 1904 + 2 * i)) + "/" +
           r.substr(2025 + 2 * i, 2) + " " + importo(r, primo(i)) + " " + importo(r, secondo(i));
}

std::string recordRetributivo(int anno, int mese) {
    std::string r(2048, '\0');
    r.replace(0, 2, "IC");
    core::salvaInt16(r.data() + 2, static_cast<int16_t>(mese));
    core::salvaInt16(r.data() + 4, static_cast<int16_t>(anno));
    r.replace(6, 10, "1234567890");
    r.replace(16, 16, LAVORATORE);
    core::salvaInt16(r.data() + 32, 1);
    core::salvaInt16(r.data() + 34, 1);
    for (int i = 0; i < RIGHE_AGEVOLAZIONE_DMA; ++i)
        r.replace(2025 + 2 * i, 2, "  ");
    return r;
}

TEST(RigheAgevolazioneDma, AggiuntaRicercaEAzzeramento) {
    std::string r = recordRetributivo(2022, 10);
    const std::string cento = dec7("100.00"), dieci = dec7("10.00");
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 0), 1);
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2022, 7, "41", dieci.data(), cento.data()), 0);
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2022, 8, "41", nullptr, cento.data()), 1);
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2022, 7, "41", dieci.data(), cento.data()), 0)
        << "the same key adds to its row";
    EXPECT_EQ(riga(r, 0), "2022/7/41 200.00 20.00");
    EXPECT_EQ(riga(r, 1), "2022/8/41 100.00 0.00");
    EXPECT_EQ(fnTrovaRigaAgevolazione(r.data(), 1, 2022, 8, "41"), 1);
    EXPECT_EQ(fnTrovaRigaAgevolazione(r.data(), 1, 2022, 8, "42"), 0);
    EXPECT_EQ(fnTrovaRigaAgevolazione(r.data(), 1, 2021, 8, "41"), 0);

    // An emptied row is taken again, but never before the row that holds the key.
    sbAzzeraRigaAgevolazione(r.data(), 0);
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 0), 1);
    EXPECT_EQ(importo(r, primo(0)), "0.00");
    EXPECT_EQ(importo(r, secondo(0)), "20.00") << "the second amount is not emptied";
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2022, 8, "41", nullptr, cento.data()), 1);
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2022, 9, "41", nullptr, cento.data()), 0);

    // A blank code is a key like any other; the eleventh key finds no row.
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2023, 9, "  ", nullptr, cento.data()), 2);
    for (int m = 1; m <= 7; ++m)
        EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2024, m, "57", cento.data(), nullptr),
                  2 + m);
    const std::string pieno = r;
    EXPECT_EQ(fnAggiungiRigaAgevolazione(r.data(), 2024, 8, "57", cento.data(), nullptr), -1);
    EXPECT_EQ(r, pieno) << "a full set of rows is left as it was";
    EXPECT_EQ(riga(r, 9), "2024/7/57 0.00 100.00");
}

TEST(RigheAgevolazioneDma, IndicatoriSezioniNonCancellanoUnaS) {
    char indicatori[190];
    for (int i = 0; i < 190; ++i)
        indicatori[i] = i % 2 ? 'S' : ' ';
    std::string lavoratore(2048, 'x'), retributivo(2048, 'x');
    retributivo[1001 + 5] = 'S';  // flag 45 set by an earlier payslip
    retributivo[1151 + 5] = 'S';
    lavoratore[86] = 'S';
    sbRiportaIndicatoriSezioni(indicatori, lavoratore.data(), retributivo.data());
    EXPECT_EQ(retributivo[1001 + 5], 'S');
    EXPECT_EQ(retributivo[1151 + 5], 'S');
    EXPECT_EQ(lavoratore[86], 'S');
    EXPECT_EQ(lavoratore[217], ' ');
    EXPECT_EQ(lavoratore[86 + 39], 'S');
    EXPECT_EQ(lavoratore[217 + 39], 'S');
    EXPECT_EQ(lavoratore[86 + 40], 'x') << "flag 40 belongs to the pay record";
    EXPECT_EQ(retributivo[1000], 'x');
    EXPECT_EQ(retributivo[1001], ' ');
    EXPECT_EQ(retributivo[1150], 'S');  // flag 189
    EXPECT_EQ(retributivo[1300], 'S');
    EXPECT_EQ(retributivo[1301], 'x');
    std::string soloLavoratore(2048, 'x');
    sbRiportaIndicatoriSezioni(indicatori, soloLavoratore.data(), nullptr);
    EXPECT_EQ(soloLavoratore[87], 'S');
}

TEST(RigheAgevolazioneDma, CodiceAgevolazione30PerPeriodo) {
    const struct {
        int anno, mese;
        const char* codice;
    } casi[] = {
        {2020, 12, "12"}, {2021, 1, "17"}, {2022, 6, "17"}, {2022, 7, "36"}, {2023, 1, "36"}};
    for (const auto& c : casi) {
        const std::string p = prova::parametri(c.anno, c.mese);
        char codice[2] = {};
        fnCodiceAgevolazione30(p.data(), codice);
        EXPECT_EQ(std::string(codice, 2), c.codice) << c.anno << "/" << c.mese;
    }
}

// Company 1 with employee 7: payslips with their other data, pay items, S data and calculation
// log in the payroll folder, the employee's C data and the pay-item definitions.
class AgevolazioniDma : public ::testing::Test {
  protected:
    void SetUp() override {
        radice.cartellaDati("/usr/lav/0001");
        radice.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "abuste", "cbuste", "sbuste", "dipc"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        for (auto [codice, classe] : {std::pair{101, "INDENN"}, {102, "INDEN2"}, {103, "ORDIN "}}) {
            std::string d(2048, ' ');
            core::salvaInt16(d.data() + 1, static_cast<int16_t>(codice));
            d.replace(133, 6, classe);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", d), 0);
        }
        azienda[0] = 'A';
        core::salvaInt16(azienda.data() + 1, 1);
        azienda[291] = 'S';
        core::salvaInt16(dipendente.data() + 2, DIPENDENTE);
        dipendente.replace(60, 16, LAVORATORE);
    }

    void datiC(int anno, char escluso = ' ', int gennaio = 0) {
        std::string dipc(4096, '\0');
        dipc[1575] = escluso;
        core::salvaInt32(dipc.data() + 1576, core::numeroGiorno(2020, 10, 1));
        core::salvaInt32(dipc.data() + 1580, core::numeroGiorno(2029, 12, 31));
        core::salvaInt16(dipc.data() + 1584, static_cast<int16_t>(gennaio));
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), anno, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
    }

    // A payslip with the bodies' employer contributions and its pay items (code, amount).
    std::string busta(int anno, int mese, char genere, int numero,
                      std::initializer_list<const char*> contributi,
                      std::initializer_list<std::pair<int, const char*>> voci = {}) {
        std::string b(2048, '\0');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, static_cast<int16_t>(anno));
        core::salvaInt16(b.data() + 3, DIPENDENTE);
        core::salvaInt16(b.data() + 5, static_cast<int16_t>(mese));
        b[7] = genere;
        core::salvaInt16(b.data() + 8, static_cast<int16_t>(numero));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string altri(2048, '\0');
        int k = 0;
        for (const char* c : contributi)
            altri.replace(324 + 7 * k++, 7, dec7(c));
        EXPECT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_SCRIVI, 0), 0);
        std::string c(2048, '\0');
        c.replace(0, 10, b.substr(0, 10));
        c[0] = 'C';
        int n = 0;
        for (auto [codice, valore] : voci) {
            core::salvaInt16(c.data() + 10 + 2 * n, static_cast<int16_t>(codice));
            c.replace(970 + 7 * n++, 7, dec7(valore));
        }
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
        return b;
    }

    void datiS(const std::string& b, int offset, const char* valore) {
        std::string s(4096, '\0');
        s.replace(offset, 7, dec7(valore));
        ASSERT_EQ(
            lf::fnLAVAccessoDatiArchivioSBusteW32(b.data(), s.data(), lf::MODO_SCRIVI_ESTESO, 0),
            0);
    }

    void rigaLog(const std::string& b, int sezione, const std::string& testo) {
        const std::string percorso =
            "/usr/pag/0001/bustelog" + std::to_string(core::caricaInt16(b.data() + 1));
        if (!logCreati[percorso]) {
            kal::testing::creaArchivio("bustelog", percorso);
            logCreati[percorso] = true;
        }
        std::string r(2048, ' ');
        r.replace(0, 10, b.substr(0, 10));
        core::salvaInt16(r.data() + 10, static_cast<int16_t>(sezione));
        core::salvaInt16(r.data() + 12, static_cast<int16_t>(++righeLog));
        r.replace(14, testo.size(), testo);
        ASSERT_EQ(kal::testing::aggiungiRecord(percorso, r), 0);
    }

    std::string relief(int anno, int mese, const std::string& b, bool gennaio = false,
                       int* contati = nullptr) {
        const std::string p = prova::parametri(anno, mese);
        char r[7] = {};
        const int n =
            gennaio ? fnAgevolazione30DmaGennaio2021(p.data(), azienda.data(), dipendente.data(),
                                                     b.data(), r)
                    : fnAgevolazione30Dma(p.data(), azienda.data(), dipendente.data(), b.data(), r);
        if (contati != nullptr) *contati = n;
        return Dec::carica(r, 7).testo(2);
    }

    kal::testing::RadiceTemporanea radice;
    std::string azienda = std::string(2048, ' ');
    std::string dipendente = std::string(2048, '\0');
    std::map<std::string, bool> logCreati;
    int righeLog = 0;
};

TEST_F(AgevolazioniDma, Agevolazione30DaiContributiDegliEnti) {
    core::salvaInt16(dipendente.data() + 1821, 2022);
    datiC(2022);
    const std::string b = busta(2022, 6, 'B', 0, {"100.00", "0", "50.05"});
    int contati = 0;
    EXPECT_EQ(relief(2022, 6, b, false, &contati), "45.02");  // 30 % of 150.05, to the cent
    EXPECT_EQ(contati, 2) << "bodies without an amount do not count";
    EXPECT_EQ(relief(2022, 6, b, true), "0.00") << "the January rule needs the C data's mark";
    azienda[291] = 'N';
    EXPECT_EQ(relief(2022, 6, b), "0.00") << "company without the relief";
    azienda[291] = 'S';
    core::salvaInt16(dipendente.data() + 1821, 2023);
    EXPECT_EQ(relief(2022, 6, b), "0.00") << "no C data of the employee's year";
}

TEST_F(AgevolazioniDma, RigheDelMeseConIlCodiceDelPeriodo) {
    core::salvaInt16(dipendente.data() + 1821, 2022);
    datiC(2022);
    const struct {
        int mese;
        const char* riga;
    } casi[] = {{6, "2022/6/17 30.00 0.00"}, {7, "2022/7/36 30.00 0.00"}};
    for (const auto& c : casi) {
        const std::string b = busta(2022, c.mese, 'A', 0, {"100.00"});
        std::string r = recordRetributivo(2022, c.mese);
        const std::string p = prova::parametri(2022, c.mese);
        sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), b.data(), r.data());
        EXPECT_EQ(riga(r, 0), c.riga);
        sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), b.data(), r.data());
        EXPECT_EQ(importo(r, primo(0)), "60.00") << "a further payslip adds to row 0";
        sbRigheAgevolazioniDma(p.data(), nullptr, dipendente.data(), b.data(), r.data());
        EXPECT_EQ(importo(r, primo(0)), "60.00") << "without the company record: nothing";
    }
}

TEST_F(AgevolazioniDma, Gennaio2021ConIlSegnoDeiDatiC) {
    core::salvaInt16(dipendente.data() + 1821, 2021);
    datiC(2021, ' ', 1);
    const std::string b = busta(2021, 1, 'B', 0, {"200.00"});
    std::string r = recordRetributivo(2021, 1);
    const std::string p = prova::parametri(2021, 1);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), b.data(), r.data());
    EXPECT_EQ(riga(r, 0), "2021/1/17 60.00 0.00");
}

TEST_F(AgevolazioniDma, ArretratiDiGennaioAFebbraio2021) {
    core::salvaInt16(dipendente.data() + 1821, 2021);
    datiC(2021);  // no January mark: January declared nothing
    busta(2021, 1, 'B', 0, {"100.00"});
    busta(2021, 1, 'A', 1, {"50.00"});
    const std::string p = prova::parametri(2021, 2);
    std::string r = recordRetributivo(2021, 2);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), nullptr, r.data());
    EXPECT_EQ(riga(r, 0), "2021/1/17 45.00 0.00") << "both January payslips' relief";
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 1), 1);

    // January's public-sector record already declared 45.00 of it: nothing is left.
    kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
    kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
    std::string gennaio = recordRetributivo(2021, 1);
    std::string mtele(2048, '\0');
    mtele.replace(0, 34, gennaio.substr(0, 34));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", mtele), 0);
    const std::string quarantacinque = dec7("45.00");
    fnAggiungiRigaAgevolazione(gennaio.data(), 2021, 1, "17", nullptr, quarantacinque.data());
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_r", gennaio), 0);
    r = recordRetributivo(2021, 2);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), nullptr, r.data());
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 0), 1);

    // The February base payslip then takes the first free row for its own relief.
    const std::string febbraio = busta(2021, 2, 'B', 0, {"10.00"});
    r = recordRetributivo(2021, 2);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), febbraio.data(), r.data());
    EXPECT_EQ(riga(r, 0), "2021/2/17 3.00 0.00");
}

TEST_F(AgevolazioniDma, CodiciDelleRigheDiEsonero) {
    const struct {
        const char* rigaLog;
        const char* aliquotaS;  // rate of the payslip's S data
        const char* riga;
    } casi[] = {
        {"Riduz. IVS = 6,00% di 2.500,00", "6", "2023/9/48 40.00 2500.00"},
        {"Riduz. IVS = 6,00% di 3.000,00", "6", "2023/9/48 40.00 3000.00"},
        {"Riduz. IVS = 7,00% di 1.900,00", "7", "2023/9/49 40.00 1900.00"},
        {"Riduz. IVS = 5,00% di 3.000,00", "5", "2023/9/   40.00 3000.00"},
        {"Riduz. IVS = 3,00% di 1.500,00", "3", "2023/9/45 40.00 1500.00"},
    };
    int mese = 1;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.rigaLog);
        // A payslip of its own per case (number = case), all of September 2023.
        const std::string b = busta(2023, 9, 'A', mese++, {}, {{10465, "40.00"}, {103, "9.00"}});
        datiS(b, 1136, c.aliquotaS);
        rigaLog(b, 373, c.rigaLog);
        std::string r = recordRetributivo(2023, 9);
        sbRigheEsoneroDma(azienda.data(), b.data(), r.data());
        EXPECT_EQ(riga(r, 0), c.riga);
        EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 1), 1);
    }
}

TEST_F(AgevolazioniDma, ArretratiDaOttobre2022UnaRigaPerMese) {
    const std::string b = busta(2022, 10, 'B', 0, {}, {{10468, "30.00"}, {10625, "12.50"}});
    rigaLog(b, 370, "Riduz. IVS = 2,00% di 1.000,00 = 20,00");
    rigaLog(b, 370, "(Anno 2022 Mese Luglio)");
    rigaLog(b, 370, "Riduz. IVS = 2,00% di 500,00 = 10,00");
    rigaLog(b, 370, "(Anno 2022 Mese Agosto)");
    rigaLog(b, 370, "(Anno 2022 Mese Settembre)");
    std::string r = recordRetributivo(2022, 10);
    sbRigheEsoneroDma(azienda.data(), b.data(), r.data());
    sbRigheVoce10625Dma(azienda.data(), b.data(), r.data());
    EXPECT_EQ(riga(r, 0), "2022/7/41 20.00 1000.00");
    EXPECT_EQ(riga(r, 1), "2022/8/41 10.00 500.00");
    EXPECT_EQ(riga(r, 2), "2022/9/41 10.00 500.00");
    EXPECT_EQ(riga(r, 3), "2022/10/57 0.00 12.50");

    // Before October 2022 the arrears rows carry no taxable pay.
    const std::string maggio = busta(2022, 5, 'B', 0, {}, {{10468, "8.00"}});
    rigaLog(maggio, 370, "Riduz. IVS = 0,80% di 1.000,00 = 8,00");
    rigaLog(maggio, 370, "(Anno 2022 Mese Marzo)");
    r = recordRetributivo(2022, 5);
    sbRigheEsoneroDma(azienda.data(), maggio.data(), r.data());
    EXPECT_EQ(riga(r, 0), "2022/3/29 8.00 0.00");
}

TEST_F(AgevolazioniDma, Dicembre2020SenzaLaTredicesima) {
    core::salvaInt16(dipendente.data() + 1821, 2020);
    datiC(2020);
    std::string d(2048, ' ');
    core::salvaInt16(d.data() + 1, 104);
    d.replace(133, 6, "TREDI ");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", d), 0);
    // Sector 5: body 0 at 30 % with 9 % on the worker, body 1 at 9 % all on the worker.
    kal::testing::creaArchivio("tabae", "/usr/pag/base/tabae");
    std::string settore(2048, '\0');
    settore[0] = 'A';
    core::salvaInt16(settore.data() + 1, 5);
    settore.replace(291, 7, dec7("30"));
    settore.replace(375, 7, dec7("9"));
    settore.replace(298, 7, dec7("9"));
    settore.replace(382, 7, dec7("9"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabae", settore), 0);

    std::string b(2048, '\0');
    b[0] = 'B';
    core::salvaInt16(b.data() + 1, 2020);
    core::salvaInt16(b.data() + 3, DIPENDENTE);
    core::salvaInt16(b.data() + 5, 12);
    b[7] = 'B';
    core::salvaInt16(b.data() + 150, 5);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    std::string altri(2048, '\0');
    altri.replace(66, 7, dec7("3000.00"));
    altri.replace(73, 7, dec7("3000.00"));
    altri.replace(324, 7, dec7("900.00"));
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_SCRIVI, 0), 0);
    std::string c(2048, '\0');
    c.replace(0, 10, b.substr(0, 10));
    c[0] = 'C';
    core::salvaInt16(c.data() + 10, 104);
    c.replace(970, 7, dec7("1000.00"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);

    // 21 % of 3,000.00 less the thirteenth month: 420.00; its 30 %.
    int contati = 0;
    EXPECT_EQ(relief(2020, 12, b, false, &contati), "126.00");
    EXPECT_EQ(contati, 1) << "a body without an employer's rate does not count";
    // Any other month takes the employer contributions of the other data.
    const std::string novembre = busta(2020, 11, 'B', 0, {"900.00"});
    EXPECT_EQ(relief(2020, 11, novembre), "270.00");
    std::string r = recordRetributivo(2020, 12);
    const std::string p = prova::parametri(2020, 12);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), b.data(), r.data());
    EXPECT_EQ(riga(r, 0), "2020/12/12 126.00 0.00");
}

TEST_F(AgevolazioniDma, RigheDiEsoneroSoloPerILavoratoriConRiduzioneDma) {
    core::salvaInt16(dipendente.data() + 1821, 2022);
    datiC(2022, 'S');  // no South relief for this employee
    const std::string b = busta(2022, 10, 'B', 0, {}, {{10465, "40.00"}, {10625, "5.00"}});
    rigaLog(b, 373, "Riduz. IVS = 2,00% di 2.000,00");
    const std::string p = prova::parametri(2022, 10);
    std::string r = recordRetributivo(2022, 10);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), b.data(), r.data());
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 0), 1) << "worker not in dmadip";

    kal::testing::creaArchivio("dmadip", "/usr/lav/0001/dmadip");
    std::string lavoratore(2048, ' ');
    lavoratore[0] = 'A';
    core::salvaInt16(lavoratore.data() + 1, 0);
    lavoratore.replace(3, 16, LAVORATORE);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/dmadip", lavoratore), 0);
    radice.cartellaDati("/usr/lav/base");
    kal::testing::creaArchivio("dmaditte", "/usr/lav/base/dmaditte");
    std::string ditta(512, ' ');
    ditta[0] = 'A';
    core::salvaInt16(ditta.data() + 1, 1);
    ditta[84] = 'S';
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/dmaditte", ditta), 0);
    sbRigheAgevolazioniDma(p.data(), azienda.data(), dipendente.data(), b.data(), r.data());
    EXPECT_EQ(riga(r, 0), "2022/10/38 40.00 2000.00");
    EXPECT_EQ(riga(r, 1), "2022/10/57 0.00 5.00");
}

TEST_F(AgevolazioniDma, IndennitaDel2022) {
    const std::string giugno = busta(2022, 6, 'A', 0, {}, {{101, "100.00"}, {103, "5.00"}});
    busta(2022, 7, 'B', 0, {}, {{101, "50.00"}});
    const std::string p = prova::parametri(2022, 7);
    std::string r = recordRetributivo(2022, 7);
    sbRigheAgevolazioniDma(p.data(), nullptr, dipendente.data(), nullptr, r.data());
    EXPECT_EQ(riga(r, 0), "2022/6/35 100.00 0.00");
    EXPECT_EQ(riga(r, 1), "2022/7/35 50.00 0.00");
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 2), 1);

    // The one-off indemnity of the month's 'B' payslips, with the S data's amount once each.
    const std::string novembre =
        busta(2022, 11, 'B', 0, {}, {{102, "150.00"}, {102, "50.00"}, {101, "9.00"}});
    datiS(novembre, 1120, "1800.00");
    busta(2022, 11, 'A', 1, {}, {{102, "70.00"}});
    const std::string pn = prova::parametri(2022, 11);
    r = recordRetributivo(2022, 11);
    sbRigheAgevolazioniDma(pn.data(), nullptr, dipendente.data(), novembre.data(), r.data());
    EXPECT_EQ(riga(r, 0), "2022/11/44 200.00 1800.00");
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 1), 1);
    // A payslip other than the base one brings no indemnity rows.
    const std::string aggiuntiva = busta(2022, 11, 'B', 1, {}, {{102, "70.00"}});
    r = recordRetributivo(2022, 11);
    sbRigheAgevolazioniDma(pn.data(), nullptr, dipendente.data(), aggiuntiva.data(), r.data());
    EXPECT_EQ(fnRigaAgevolazioneVuota(r.data(), 0), 1);
}

}  // namespace
}  // namespace kal::filing
