// The IVS reductions posted as information items of the worker with their reconciliation
// lines: a severance payslip's, and a payslip's reduction once or spread over months.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/reliefs/riduzione_ivs_aprile_2022.hpp"
#include "filing_engine/reliefs/riduzione_ivs_busta.hpp"
#include "filing_engine/reliefs/riduzione_ivs_ripartita.hpp"
#include "filing_engine/reliefs/riduzione_ivs_sgravio.hpp"
#include "filing_engine/reliefs/riduzione_ivs_tfr.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

class PostaRiduzioneIVS : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"mtele", "tele_rv", "tele_ril"})
            creaDaModello(a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const char* codice : {"L024", "L026", "L094", "L095", "L098", "M043"}) {
            std::string r(512, ' ');
            r.replace(0, 4, codice);
            r.replace(131, 4, "X XX");
            core::salvaInt16(r.data() + 191, 5);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        std::string p(512, ' ');
        p[0] = 'A';
        core::salvaInt16(p.data() + 1, AZIENDA);
        core::salvaInt16(p.data() + 3, 3);
        p.replace(35, 10, POSIZIONE);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        fnCreaArchivioCodiciPostati();
    }
    void TearDown() override { sbCancellaArchivioCodiciPostati(); }

    // The reconciliation amount of a code in the worker's line of the month (either list:
    // codes at 13 and 493, amounts at 173 and 653), "none" without it.
    static std::string riconciliato(const char* codice) {
        for (const std::string& r : tutti("/usr/lav/0001/tele_ril"))
            for (auto [codici, importi] : {std::pair{13, 173}, std::pair{493, 653}})
                for (int k = 0; k < 40; ++k)
                    if (r.compare(static_cast<std::size_t>(codici + 4 * k), 4, codice) == 0)
                        return Dec::carica(r.data() + importi + 7 * k, 7).testo(2);
        return "none";
    }

    // The run's parameters with the employee 7 of position number 3 in work.
    static std::string parametriLavoratore(int anno, int mese) {
        std::string p = parametri(anno, mese);
        core::salvaInt16(p.data() + 15, 3);
        core::salvaInt16(p.data() + 109, 7);
        return p;
    }

    // A payslip of the employee with its hiring date (none when `giorno` is 0).
    static std::string busta(int anno, int mese, int annoA = 0, int meseA = 0, int giorno = 0) {
        std::string b(2048, '\0');
        b[0] = 'B';
        core::salvaInt16(b.data() + 1, static_cast<int16_t>(anno));
        core::salvaInt16(b.data() + 3, 7);
        core::salvaInt16(b.data() + 5, static_cast<int16_t>(mese));
        b[7] = 'B';
        if (giorno != 0)
            core::salvaInt32(b.data() + 1540, core::numeroGiorno(annoA, meseA, giorno));
        return b;
    }

    // Every item of tele_rv as "month base amount identifier;".
    static std::string voci() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv")) {
            std::string id = r.substr(458, 12);
            id.erase(0, id.find_first_not_of(' '));
            id.erase(id.find_last_not_of(' ') + 1);
            esito += std::to_string(core::caricaInt16(r.data() + 231)) + " " +
                     Dec::carica(r.data() + 278, 7).testo(2) + " " +
                     Dec::carica(r.data() + 147, 7).testo(2) + " " + id + ";";
        }
        return esito;
    }

    // Posts with the code `codice`, base and amount, spread over `mesi` months when asked.
    int posta(const std::string& par, const std::string& b, const std::string& dip,
              const char* codice, int ripartita, const char* base, const char* importo,
              const char* aliquota, int mese, int mesi, int causale) {
        std::string voce(512, '\0');
        voce.replace(454, 4, codice);
        return fnPostaRiduzioneIVSRipartita(par.data(), dip.data(), b.data(), dc.data(),
                                            voce.data(), ripartita, dec7(base).data(),
                                            dec7(importo).data(), dec7(aliquota).data(), mese,
                                            core::caricaInt16(b.data() + 1), mesi, causale);
    }

    kal::testing::RadiceTemporanea radice{true};
    std::string dc = recordTele("mtele", "DC", 2022, 6, POSIZIONE, LAVORATORE, 1);
    std::string dipendente = std::string(2048, '\0');
};

TEST_F(PostaRiduzioneIVS, TFRBaseNellIdentificativo) {
    const std::string par = parametriLavoratore(2022, 11);
    const std::string dc = recordTele("mtele", "DC", 2022, 11, POSIZIONE, LAVORATORE, 1);
    EXPECT_EQ(fnPostaRiduzioneIVSBustaTFR(par.data(), dc.data(), dec7("1234.56").data(),
                                          dec7("24.69").data()),
              1);
    const auto voci = tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(voci.size(), 1u);
    const std::string& v = voci[0];
    EXPECT_EQ(v.substr(454, 4), "L094");
    EXPECT_EQ(v.substr(458, 12), "        1235");
    EXPECT_EQ(Dec::carica(v.data() + 278, 7), *Dec::daTesto("1235"));
    EXPECT_TRUE(Dec::carica(v.data() + 38, 7).zero());
    EXPECT_EQ(core::caricaInt16(v.data() + 231), 11);
    EXPECT_EQ(core::caricaInt16(v.data() + 270), 2022);
    EXPECT_EQ(Dec::carica(v.data() + 147, 7), *Dec::daTesto("24.69"));
    EXPECT_EQ(riconciliato("L094"), "24.69");
}

TEST_F(PostaRiduzioneIVS, TFRFasciaMaggiorataDal2023) {
    const std::string par = parametriLavoratore(2023, 3);
    const std::string dc = recordTele("mtele", "DC", 2023, 3, POSIZIONE, LAVORATORE, 1);
    EXPECT_EQ(fnPostaRiduzioneIVSBustaTFR(par.data(), dc.data(), dec7("1500.00").data(),
                                          dec7("105.00").data()),
              1);
    const auto voci = tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].substr(454, 4), "L098");
    EXPECT_EQ(voci[0].substr(458, 2), "N ");
    EXPECT_EQ(Dec::carica(voci[0].data() + 38, 7), *Dec::daTesto("1500"));
    EXPECT_EQ(riconciliato("L098"), "105.00");
}

TEST_F(PostaRiduzioneIVS, TFRNienteDaDichiarare) {
    const std::string dc = recordTele("mtele", "DC", 2022, 5, POSIZIONE, LAVORATORE, 1);
    EXPECT_EQ(fnPostaRiduzioneIVSBustaTFR(parametri(2022, 5).data(), dc.data(),
                                          dec7("1000.00").data(), dec7("0").data()),
              0)
        << "no amount";
    EXPECT_EQ(fnPostaRiduzioneIVSBustaTFR(parametri(2021, 5).data(), dc.data(),
                                          dec7("1000.00").data(), dec7("8.00").data()),
              0)
        << "no reduction code before 2022";
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_rv").empty());
}

// The April 2022 reductions declared with May.
class RiduzioneIVSAprile2022 : public PostaRiduzioneIVS {
  protected:
    void SetUp() override {
        PostaRiduzioneIVS::SetUp();
        creaDaModello("tele_r");
        core::salvaInt16(dipendente.data() + 2, 7);
        dipendente.replace(618, 2, "XY");
        ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", aprile), 0);
        ASSERT_EQ(aggiungi("/usr/lav/0001/mtele", maggio), 0);
        // A termination payslip of April of the worker's position with its reduction, and a
        // base payslip of another position.
        std::string c = busta(2022, 4);
        c[7] = 'L';
        core::salvaInt16(c.data() + 8, 1);
        core::salvaInt16(c.data() + 10, 3);
        c.replace(437, 7, dec7("1000.00"));
        c.replace(633, 7, dec7("8.00"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", c), 0);
        std::string b = busta(2022, 4);
        core::salvaInt16(b.data() + 162, 9);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }
    void recupera() {
        EXPECT_EQ(fnRecuperaRiduzioneIVSAprile2022(par.data(), nullptr, dipendente.data(), nullptr,
                                                   maggio.data(), 0),
                  0);
    }
    std::string par = parametriLavoratore(2022, 5);
    std::string aprile = recordTele("mtele", "DC", 2022, 4, POSIZIONE, LAVORATORE, 1);
    std::string maggio = recordTele("mtele", "DC", 2022, 5, POSIZIONE, LAVORATORE, 1);
};

TEST_F(RiduzioneIVSAprile2022, PostateInMaggioConIlRecordRetributivo) {
    core::salvaInt16(par.data() + 109, 99);
    recupera();
    const auto voci = tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].substr(454, 4), "L024");
    EXPECT_EQ(core::caricaInt16(voci[0].data() + 2), 5);
    EXPECT_EQ(Dec::carica(voci[0].data() + 147, 7), *Dec::daTesto("8.00"));
    EXPECT_EQ(core::caricaInt16(par.data() + 109), 99);
    // Without a tele_r record of May an empty one is written with the employee's category.
    const auto teleR = tutti("/usr/lav/0001/tele_r");
    ASSERT_EQ(teleR.size(), 1u);
    EXPECT_EQ(teleR[0].substr(0, 2), "RC");
    EXPECT_EQ(teleR[0].substr(80, 2), "XY");
}

TEST_F(RiduzioneIVSAprile2022, GiaDichiarateInAprileONessunaDenuncia) {
    // A worker without a declaration of April has nothing to recover.
    const std::string altro = recordTele("mtele", "DC", 2022, 5, POSIZIONE, "ALTRO", 1);
    EXPECT_EQ(fnRecuperaRiduzioneIVSAprile2022(par.data(), nullptr, dipendente.data(), nullptr,
                                               altro.data(), 0),
              0);
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_rv").empty());
    // Reductions already declared in April are not declared again.
    std::string voce = recordTele("tele_rv", "KC", 2022, 4, POSIZIONE, LAVORATORE, 1, 0);
    voce.replace(454, 4, "L025");
    ASSERT_EQ(aggiungi("/usr/lav/0001/tele_rv", voce), 0);
    recupera();
    EXPECT_EQ(tutti("/usr/lav/0001/tele_rv").size(), 1u);
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_r").empty());
}

TEST_F(PostaRiduzioneIVS, UnaVoltaNelMeseDato) {
    const std::string par = parametriLavoratore(2022, 6);
    EXPECT_EQ(
        posta(par, busta(2022, 6), dipendente, "L024", 0, "1234.56", "9.88", "0", 3, -1, 10468), 1);
    EXPECT_EQ(voci(), "3 1235.00 9.88 1235;");
    EXPECT_EQ(riconciliato("L024"), "9.88");
}

TEST_F(PostaRiduzioneIVS, RipartitaSuiMesiConIlRestoNellUltimo) {
    const std::string par = parametriLavoratore(2022, 6);
    // 1,000.00 over six months: 167 a month at 0.80 %, the sixth takes what is left.
    EXPECT_EQ(
        posta(par, busta(2022, 6), dipendente, "L026", 1, "1000.00", "8.00", "0", 6, 6, 10466), 1);
    EXPECT_EQ(voci(),
              "1 167.00 1.34 167;2 167.00 1.34 167;3 167.00 1.34 167;4 167.00 1.34 167;"
              "5 167.00 1.34 167;6 165.00 1.30 165;");
    EXPECT_EQ(riconciliato("L026"), "8.00");
}

TEST_F(PostaRiduzioneIVS, RipartitaDalMeseDiAssunzione) {
    const std::string par = parametriLavoratore(2022, 6);
    // Hired on 10 March: counted from March up to the declaration month.
    EXPECT_EQ(posta(par, busta(2022, 6, 2022, 3, 10), dipendente, "L026", 1, "400.00", "3.20", "0",
                    6, -1, 10467),
              1);
    EXPECT_EQ(voci(), "3 100.00 0.80 100;4 100.00 0.80 100;5 100.00 0.80 100;6 100.00 0.80 100;");
}

TEST_F(PostaRiduzioneIVS, RipartitaFinoAllaCessazione) {
    const std::string par = parametriLavoratore(2022, 6);
    // Left on 10 April: April counts fewer than 15 days, so the spread ends in March.
    core::salvaInt32(dipendente.data() + 843, core::numeroGiorno(2022, 4, 10));
    EXPECT_EQ(
        posta(par, busta(2022, 6), dipendente, "L095", 1, "300.00", "2.40", "0", 6, -1, 10467), 1);
    EXPECT_EQ(voci(), "1 100.00 0.80 100;2 100.00 0.80 100;3 100.00 0.80 100;");
    EXPECT_EQ(riconciliato("L095"), "2.40");
}

TEST_F(PostaRiduzioneIVS, RipartitaSenzaMesiNonPostaNulla) {
    const std::string par = parametriLavoratore(2022, 5);
    // Hired on 20 May (12 days left): counted from June, after the declaration month.
    EXPECT_EQ(posta(par, busta(2022, 5, 2022, 5, 20), dipendente, "L026", 1, "400.00", "3.20", "0",
                    5, -1, 10467),
              0);
    EXPECT_EQ(voci(), "");
}

TEST_F(PostaRiduzioneIVS, BaseEspostaPerLeAliquoteDel2023) {
    const std::string par = parametriLavoratore(2023, 9);
    EXPECT_EQ(
        posta(par, busta(2023, 9), dipendente, "L094", 0, "2500.00", "162.50", "6.5", 9, -1, 10465),
        1);
    const auto r = tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].substr(458, 2), "N ");
    EXPECT_EQ(Dec::carica(r[0].data() + 38, 7), *Dec::daTesto("2500"));
}

// The relief items of a worker with relief code R790 for the reduction item at slot 0.
class SgravioRiduzioneIVS : public PostaRiduzioneIVS {
  protected:
    void riga(const std::string& b, int sezione, const std::string& testo) {
        const std::string percorso =
            "/usr/pag/0001/bustelog" + std::to_string(core::caricaInt16(b.data() + 1));
        if (!logCreato) kal::testing::creaArchivio("bustelog", percorso);
        logCreato = true;
        std::string r(2048, ' ');
        r.replace(0, 10, b.substr(0, 10));
        core::salvaInt16(r.data() + 10, static_cast<int16_t>(sezione));
        core::salvaInt16(r.data() + 12, static_cast<int16_t>(++righe));
        r.replace(14, testo.size(), testo);
        ASSERT_EQ(kal::testing::aggiungiRecord(percorso, r), 0);
    }
    int sgravio(std::string& par, const std::string& b, int voce, const char* importo,
                const char* codiceSgravio = "R790") {
        std::string causali(2048, '\0'), definizione(2048, ' '), relief(2048, ' ');
        core::salvaInt16(causali.data() + 10, static_cast<int16_t>(voce));
        causali.replace(970, 7, dec7(importo));
        relief.replace(113, 4, codiceSgravio);
        return fnPostaRiduzioneIVSSgravio(par.data(), nullptr, dipendente.data(), b.data(),
                                          causali.data(), 0, definizione.data(), relief.data(),
                                          dc.data());
    }
    bool logCreato = false;
    int righe = 0;
};

TEST_F(SgravioRiduzioneIVS, VoceM043DaOttobre2022) {
    std::string par = parametriLavoratore(2022, 10);
    const std::string b = busta(2022, 10);
    riga(b, 373, "Contributo IVS = 2,00% di 2.000,00");
    EXPECT_EQ(sgravio(par, b, 10465, "40.00"), 0);
    EXPECT_EQ(voci(), "10 2000.00 40.00 2000;");
    EXPECT_EQ(riconciliato("M043"), "40.00");
}

TEST_F(SgravioRiduzioneIVS, Recuperi2022PerMeseDiRiferimento) {
    std::string par = parametriLavoratore(2022, 10);
    const std::string b = busta(2022, 10);
    riga(b, 370, "Riduz. IVS = 2,00% di 1.000,00 = 20,00");
    riga(b, 370, "(Anno 2022 Mese Agosto)");
    EXPECT_EQ(sgravio(par, b, 10468, "20.00"), 0);
    EXPECT_EQ(voci(), "8 1000.00 20.00 1000;") << "July and September have no log value";
}

TEST_F(SgravioRiduzioneIVS, Nel2023SoloLAccumulo) {
    std::string par = parametriLavoratore(2023, 2);
    const std::string b = busta(2023, 2);
    riga(b, 373, "Contributo IVS = 2,00% di 2.000,00");
    par.replace(505, 7, dec7("5.00"));
    EXPECT_EQ(sgravio(par, b, 10465, "40.00"), 0);
    EXPECT_EQ(Dec::carica(par.data() + 505, 7), *Dec::daTesto("45.00"));
    EXPECT_EQ(voci(), "");
}

TEST_F(SgravioRiduzioneIVS, AltriCodiciEPeriodiNiente) {
    std::string par = parametriLavoratore(2022, 10);
    const std::string b = busta(2022, 10);
    riga(b, 373, "Contributo IVS = 2,00% di 2.000,00");
    EXPECT_EQ(sgravio(par, b, 10465, "40.00", "R100"), 0);
    EXPECT_EQ(sgravio(par, b, 10471, "40.00"), 0);
    std::string settembre = parametriLavoratore(2022, 9);
    EXPECT_EQ(sgravio(settembre, busta(2022, 9), 10465, "40.00"), 0);
    EXPECT_EQ(voci(), "");
}

// The whole payslip: its pay items with their definitions, the payslip stored with them.
class ScanRiduzioneIVS : public SgravioRiduzioneIVS {
  protected:
    void SetUp() override {
        SgravioRiduzioneIVS::SetUp();
        kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        for (auto [codice, classe, unita] :
             {std::tuple{10465, "      ", ' '}, std::tuple{10466, "      ", ' '},
              std::tuple{10467, "      ", ' '}, std::tuple{600, "ANTTRE", 'M'}}) {
            std::string r(2048, ' ');
            core::salvaInt16(r.data() + 1, static_cast<int16_t>(codice));
            r.replace(133, 6, classe);
            r[77] = unita;
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", r), 0);
        }
    }
    // Stores the payslip (kind and number given) with its items (code, amount) and gives it.
    std::string bustaConVoci(int anno, int mese, char genere, int numero,
                             std::initializer_list<std::pair<int, const char*>> voci) {
        std::string b = busta(anno, mese);
        b[7] = genere;
        core::salvaInt16(b.data() + 8, static_cast<int16_t>(numero));
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        causali.assign(2048, '\0');
        causali.replace(0, 10, b.substr(0, 10));
        causali[0] = 'C';
        int i = 0;
        for (auto [codice, importo] : voci) {
            core::salvaInt16(causali.data() + 10 + 2 * i, static_cast<int16_t>(codice));
            causali.replace(970 + 7 * i, 7, dec7(importo));
            ++i;
        }
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", causali), 0);
        return b;
    }
    int scan(std::string& par, const std::string& b) {
        std::string altri(2048, '\0');
        return fnPostaRiduzioneIVSBusta(par.data(), nullptr, dipendente.data(), b.data(),
                                        causali.data(), altri.data(), dc.data());
    }
    std::string causali;
};

TEST_F(ScanRiduzioneIVS, RiduzioneDelMeseUnaVolta) {
    std::string par = parametriLavoratore(2022, 10);
    par.replace(505, 7, dec7("9.00"));
    const std::string b = bustaConVoci(2022, 10, 'B', 0, {{10465, "40.00"}});
    riga(b, 373, "Contributo IVS = 2,00% di 2.000,00");
    EXPECT_EQ(scan(par, b), 1);
    EXPECT_EQ(voci(), "10 2000.00 40.00 2000;");
    EXPECT_EQ(riconciliato("L094"), "40.00");
    EXPECT_TRUE(Dec::carica(par.data() + 505, 7).zero()) << "the accumulator starts anew";
}

TEST_F(ScanRiduzioneIVS, Voce10466RipartitaSuiMesiDellANTTRE) {
    std::string par = parametriLavoratore(2022, 6);
    const std::string b = bustaConVoci(2022, 6, 'B', 0, {{10466, "48.00"}, {600, "6"}});
    riga(b, 374, "Contributo IVS = 0,80% di 6.000,00");
    EXPECT_EQ(scan(par, b), 1);
    EXPECT_EQ(voci(),
              "1 1000.00 8.00 1000;2 1000.00 8.00 1000;3 1000.00 8.00 1000;"
              "4 1000.00 8.00 1000;5 1000.00 8.00 1000;6 1000.00 8.00 1000;");
    EXPECT_EQ(riconciliato("L026"), "48.00");
}

TEST_F(ScanRiduzioneIVS, CessazioneDiUnAltroRapportoNelMese) {
    std::string par = parametriLavoratore(2022, 10);
    core::salvaInt16(dipendente.data() + 2, 7);
    // An additional payslip of the month that ends an employment of the employee.
    std::string altra = busta(2022, 10);
    altra[7] = 'A';
    core::salvaInt16(altra.data() + 8, 1);
    core::salvaInt32(altra.data() + 1765, core::numeroGiorno(2022, 10, 14));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", altra), 0);
    const std::string b = bustaConVoci(2022, 10, 'B', 0, {{10467, "30.00"}});
    riga(b, 375, "Contributo IVS = 2,00% di 1.500,00");
    EXPECT_EQ(scan(par, b), 1);
    EXPECT_EQ(riconciliato("L095"), "30.00");
}

TEST_F(ScanRiduzioneIVS, RiduzioneStornataSuUnAltraBusta) {
    std::string par = parametriLavoratore(2022, 10);
    bustaConVoci(2022, 10, 'A', 1, {{10465, "-40.00"}});
    const std::string b = bustaConVoci(2022, 10, 'B', 0, {{10465, "40.00"}});
    riga(b, 373, "Contributo IVS = 2,00% di 2.000,00");
    EXPECT_EQ(scan(par, b), 0);
    EXPECT_EQ(voci(), "");
}

}  // namespace
}  // namespace kal::filing
