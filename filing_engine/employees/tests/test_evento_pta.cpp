// The PTA event of a worker with a "BONUSP" pay item: the lost pay of the period, the weeks the
// period closes marked in his tele_r record, the marked days of his daily calendar; and the bonus
// items totalled into his tele_p record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/employees/bonus_pta_alias.hpp"
#include "filing_engine/employees/evento_pta.hpp"
#include "filing_engine/employees/totale_causali_bonus.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/svc4.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int LUNGHEZZA_TELE_R = 4096;

int32_t giorno(int anno, int mese, int g) {
    return core::numeroGiorno(anno, mese, g);
}

// The lost pay of one payslip's period.
struct CasoPerso {
    const char* nome;
    const char* baseBusta;
    const char* baseSupplementare;
    char opzione13;
    char flag13;
    int32_t fineRapporto;
    const char* percentuale628;
    const char* ore305;
    const char* divisore657;
    const char* atteso;
};

class RetribuzionePersaPTA : public ::testing::TestWithParam<CasoPerso> {};

TEST_P(RetribuzionePersaPTA, Importo) {
    const CasoPerso& c = GetParam();
    std::string azienda(2048, ' '), dipendente(2048, '\0'), supplementari(2048, '\0'),
        busta(2048, '\0');
    azienda[455] = c.opzione13;
    dipendente[1877] = c.flag13;
    busta.replace(510, 7, dec7(c.baseBusta));
    supplementari.replace(764, 7, dec7(c.baseSupplementare));
    core::salvaInt32(supplementari.data() + 760, c.fineRapporto);
    core::salvaInt32(busta.data() + 1969, giorno(2025, 1, 1));
    core::salvaInt32(busta.data() + 1973, giorno(2025, 1, 31));
    dipendente.replace(628, 7, dec7(c.percentuale628));
    dipendente.replace(305, 7, dec7(c.ore305));
    dipendente.replace(657, 7, dec7(c.divisore657));
    char importo[7];
    sbImportoRetribuzionePersaPTA(azienda.data(), dipendente.data(), supplementari.data(),
                                  busta.data(), importo);
    EXPECT_EQ(Dec::carica(importo, 7).testo(2), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, RetribuzionePersaPTA,
    ::testing::Values(
        // 3,100 over the 31 days of January.
        CasoPerso{"MeseIntero", "3100", "0", 'N', 'N', 0, "0", "0", "0", "3100.00"},
        CasoPerso{"BaseSupplementare", "9999", "6200", 'N', 'N', 0, "0", "0", "0", "6200.00"},
        // One twelfth more with the company option and the employee flag both 'S'.
        CasoPerso{"Tredicesima", "3720", "0", 'S', 'S', 0, "0", "0", "0", "4030.00"},
        CasoPerso{"TredicesimaSenzaFlag", "3720", "0", 'S', 'N', 0, "0", "0", "0", "3720.00"},
        // The arrangement ends on the 10th: ten days.
        CasoPerso{"FineRapporto10", "3100", "0", 'N', 'N', giorno(2025, 1, 10), "0", "0", "0",
                  "1000.00"},
        // An end in another month leaves the whole period.
        CasoPerso{"FineAltroMese", "3100", "0", 'N', 'N', giorno(2025, 3, 10), "0", "0", "0",
                  "3100.00"},
        CasoPerso{"Percentuale628", "3100", "0", 'N', 'N', 0, "20", "20", "40", "2480.00"},
        // 20 x 100 / 40 = 50 %.
        CasoPerso{"Percentuale305Su657", "3100", "0", 'N', 'N', 0, "0", "20", "40", "1550.00"},
        // Without the divisor the percentage is 0 instead of a division by zero.
        CasoPerso{"DivisoreNullo", "3100", "0", 'N', 'N', 0, "0", "20", "0", "3100.00"}),
    [](const ::testing::TestParamInfo<CasoPerso>& i) { return std::string(i.param.nome); });

// A worker of company 1 with payslips in the current folder and a tele_r record of January 2025.
class EventoPTA : public ::testing::Test {
  protected:
    EventoPTA() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_r", "tele_cg", "tele_p"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"buste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        for (auto [codice, classe] : {std::pair{501, "BONUSP"}, {502, "BONU13"}, {503, "PAGA  "}}) {
            std::string c(2048, ' ');
            core::salvaInt16(c.data() + 1, static_cast<int16_t>(codice));
            c.replace(133, 6, classe);
            EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
        }
        busta[0] = 'B';
        core::salvaInt16(busta.data() + 1, 2025);
        core::salvaInt16(busta.data() + 3, 7);
        core::salvaInt16(busta.data() + 5, 1);
        busta[7] = 'B';
        busta.replace(510, 7, dec7("3100"));
        core::salvaInt32(busta.data() + 1969, giorno(2025, 1, 1));  // a Wednesday
        core::salvaInt32(busta.data() + 1973, giorno(2025, 1, 14));
        core::salvaInt32(supplementari.data() + 760, giorno(2025, 12, 31));
        dipendente[1856] = 'S';
        dipendente.replace(618, 2, "SC");
        for (int o : {305, 628, 657})
            dipendente.replace(static_cast<std::size_t>(o), 7, dec7("0"));
        std::copy(std::begin(IndicatoriSezioniLavoratore), std::end(IndicatoriSezioniLavoratore),
                  std::begin(indicatoriSalvati));
        std::fill(std::begin(IndicatoriSezioniLavoratore), std::end(IndicatoriSezioniLavoratore),
                  ' ');
    }
    // The run-wide indicators are left as the other tests found them.
    ~EventoPTA() override {
        std::copy(std::begin(indicatoriSalvati), std::end(indicatoriSalvati),
                  std::begin(IndicatoriSezioniLavoratore));
    }
    // The payslip in the archive, with pay item `codice` of `importo`.
    void registraBusta(int codice, const char* importo = "100") {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        std::string c(2048, '\0');
        c[0] = 'C';
        c.replace(1, 9, busta.substr(1, 9));
        core::salvaInt16(c.data() + 10, static_cast<int16_t>(codice));
        c.replace(970, 7, dec7(importo));
        voci = c;
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
    }
    std::vector<char> teleRVuoto() {
        std::vector<char> r(LUNGHEZZA_TELE_R, '\0');
        labor::svc4::fnLAVAzzeraBufferConLimiteW32(r.data(), LUNGHEZZA_TELE_R, 5);
        return r;
    }
    void scriviTeleR(std::vector<char>& r, char tipo) {
        ASSERT_EQ(fnAccessoRecordTeleR(AZIENDA, mtele.data(), r.data(), tipo, ACCESSO_SCRIVI), 0);
    }
    std::vector<char> leggiTeleR(char tipo) {
        std::vector<char> r = teleRVuoto();
        EXPECT_EQ(fnAccessoRecordTeleR(AZIENDA, mtele.data(), r.data(), tipo, ACCESSO_LEGGI), 0);
        return r;
    }
    // The week groups as "week status codes;" up to the first empty one.
    static std::string settimane(const std::vector<char>& r) {
        std::string esito;
        for (int n = 0; n < 6; ++n) {
            const int numero = core::caricaInt16(r.data() + 110 + 60 * n);
            if (numero == 0) break;
            esito += std::to_string(numero) + " " + std::string(1, r[112 + 60 * n]) + " " +
                     std::string(r.data() + 113 + 60 * n, 6) + ";";
        }
        return esito;
    }
    void pta() {
        sbImpostaEventoPTA_TeleR(par.data(), azienda.data(), -1, mtele.data(), dipendente.data(),
                                 supplementari.data(), busta.data(), altri.data(), voci.data());
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string par = parametri(2025, 1);
    std::string mtele = recordTele("mtele", "DC", 2025, 1, POSIZIONE, LAVORATORE);
    std::string azienda = std::string(2048, ' ');
    std::string dipendente = std::string(2048, ' ');
    std::string supplementari = std::string(2048, '\0');
    std::string busta = std::string(2048, '\0');
    std::string altri = std::string(2048, ' ');
    std::string voci = std::string(2048, '\0');
    char indicatoriSalvati[NUMERO_INDICATORI_LAVORATORE] = {};
};

TEST_F(EventoPTA, LeSettimaneChiuseDalPeriodoPortanoPTA) {
    registraBusta(501);
    std::vector<char> r = teleRVuoto();
    scriviTeleR(r, 'C');
    pta();
    const std::vector<char> letto = leggiTeleR('C');
    // Saturday 4, Saturday 11 and Tuesday 14 (the period's end) close weeks 1, 2 and 3.
    EXPECT_EQ(settimane(letto), "1 2 PTA   ;2 2 PTA   ;3 2 PTA   ;");
    EXPECT_EQ(std::string(letto.data() + 470, 3), "PTA");
    // 100 a day of January over 14 days.
    EXPECT_EQ(Dec::carica(letto.data() + 527, 7).testo(2), "1400.00");
    EXPECT_EQ(IndicatoriSezioniLavoratore[INDICATORE_PTA_RECORD_C - 40], 'S');
}

TEST_F(EventoPTA, GruppoConStatoZeroNonSegnatoEElencoDelMeseSi) {
    registraBusta(501);
    std::vector<char> r = teleRVuoto();
    core::salvaInt16(r.data() + 110, 1);
    r[112] = 'X';
    std::memcpy(r.data() + 113, "MAL", 3);
    core::salvaInt16(r.data() + 170, 2);
    r[172] = '0';
    std::memcpy(r.data() + 470, "MAL", 3);
    scriviTeleR(r, 'C');
    pta();
    const std::vector<char> letto = leggiTeleR('C');
    EXPECT_EQ(settimane(letto), "1 2 MALPTA;2 0       ;3 2 PTA   ;");
    EXPECT_EQ(std::string(letto.data() + 470, 6), "MALPTA");
    EXPECT_EQ(Dec::carica(letto.data() + 534, 7).testo(2), "1400.00");
}

TEST_F(EventoPTA, SenzaFineRapportoNessunPTAMaRecordRiscritto) {
    registraBusta(501);
    core::salvaInt32(supplementari.data() + 760, 0);
    std::vector<char> r = teleRVuoto();
    scriviTeleR(r, 'C');
    pta();
    const std::vector<char> letto = leggiTeleR('C');
    EXPECT_EQ(settimane(letto), "");
    EXPECT_EQ(std::string(letto.data() + 470, 3), "   ");
}

TEST_F(EventoPTA, SenzaVoceBonusPNienteScritto) {
    registraBusta(502);
    pta();
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_r").empty());
}

TEST_F(EventoPTA, PeriodoDelMesePrecedenteVaNelRecordP) {
    core::salvaInt32(busta.data() + 1969, giorno(2024, 12, 30));
    core::salvaInt32(busta.data() + 1973, giorno(2024, 12, 31));
    registraBusta(501);
    std::vector<char> r = teleRVuoto();
    scriviTeleR(r, 'P');
    pta();
    // Tuesday 31 December, the period's and the month's last day, closes week 53 of 2024.
    EXPECT_EQ(settimane(leggiTeleR('P')), "53 2 PTA   ;");
    EXPECT_EQ(IndicatoriSezioniLavoratore[INDICATORE_PTA_RECORD_P - 40], 'S');
    EXPECT_EQ(IndicatoriSezioniLavoratore[INDICATORE_PTA_RECORD_C - 40], ' ');
}

TEST_F(EventoPTA, CassaEdileAlPostoDeiRatei) {
    kal::testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    std::string cassa(2048, ' ');
    cassa[0] = '2';
    core::salvaInt16(cassa.data() + 1, 5);
    cassa.replace(40, 7, dec7("10"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabcae", cassa), 0);
    azienda[455] = 'S';
    dipendente[1877] = 'S';
    char importo[7];
    // 3,100 and 10 % of it over the 31 days of January, 14 days: no twelfth with a fund code.
    for (auto [codice, atteso] : {std::pair{5, "1540.00"}, {6, "1400.00"}}) {
        core::salvaInt16(busta.data() + 110, static_cast<int16_t>(codice));
        sbImportoRetribuzionePersaPTA(azienda.data(), dipendente.data(), supplementari.data(),
                                      busta.data(), importo);
        EXPECT_EQ(Dec::carica(importo, 7).testo(2), atteso) << codice;
    }
}

// The daily calendar: which days get "PTA", under which conditions.
class EventoPTACalendario : public EventoPTA {
  protected:
    EventoPTACalendario() : giorni(VOCI_GIORNI_LAVORABILI) {
        sbAzzeraGiorniLavorabili(giorni.data(), VOCI_GIORNI_LAVORABILI);
        chiave = recordTele("tele_r", "RC", 2025, 1, POSIZIONE, LAVORATORE);
        const int base = fnGiorniDaInizioPeriodo(par.data(), 1, 2025);
        giorni[base + 2].secondo = 'S';
        giorni[base + 2].oreTotali = *Dec::daTesto("1.5");
        giorni[base + 3].secondo = 'S';
        giorni[base + 3].oreTotali = *Dec::daTesto("2");
    }
    void calendario() {
        sbGiorniCigTeleCg(giorni.data(), par.data(), azienda.data(), dipendente.data(),
                          supplementari.data(), busta.data(), altri.data(), chiave.data());
    }
    // Each day record as "kind day slot codes/hours of the first slot status;".
    static std::string giorniScritti() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_cg"))
            esito += r.substr(0, 2) + std::to_string(core::caricaInt16(r.data() + 36)) + " " +
                     r.substr(53, 3) + r.substr(81, 3) + r.substr(109, 3) + "/" +
                     Dec::carica(r.data() + 56, 7).testo(2) + " " + r[158] + ";";
        return esito;
    }
    std::vector<GiornoLavorabile> giorni;
    std::string chiave;
};

TEST_F(EventoPTACalendario, GiorniSegnatiEGiornoConDueSlotOccupati) {
    registraBusta(501);
    std::string occupato(256, ' ');
    labor::svc4::fnLAVAzzeraBufferConLimiteW32(occupato.data(), 256, 15);
    occupato[0] = 'A';
    occupato[1] = 'C';
    occupato.replace(2, 34, chiave.substr(2, 34));
    core::salvaInt16(occupato.data() + 36, 3);
    occupato.replace(53, 3, "MAL");
    occupato.replace(81, 3, "CIG");
    occupato[158] = 'X';
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_cg", occupato), 0);
    calendario();
    EXPECT_EQ(giorniScritti(), "AC2 PTA      /150.00 2;AC3 MALCIG   /0.00 2;");
}

struct CasoEscluso {
    const char* nome;
    int anno;
    const char* categoria;
    char spettacolo;
    int32_t fineRapporto;
};

class EventoPTACalendarioEscluso : public EventoPTACalendario,
                                   public ::testing::WithParamInterface<CasoEscluso> {};

TEST_P(EventoPTACalendarioEscluso, NessunGiornoScritto) {
    const CasoEscluso& c = GetParam();
    registraBusta(501);
    par = parametri(c.anno, 1);
    dipendente.replace(618, 2, c.categoria);
    dipendente[1856] = c.spettacolo;
    core::salvaInt32(supplementari.data() + 760, c.fineRapporto);
    calendario();
    EXPECT_EQ(giorniScritti(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casi, EventoPTACalendarioEscluso,
    ::testing::Values(CasoEscluso{"SenzaFineRapporto", 2025, "SC", 'S', 0},
                      CasoEscluso{"FinePrimaDelPeriodo", 2025, "SC", 'S', giorno(2024, 12, 31)},
                      CasoEscluso{"Anno2014", 2014, "SC", 'S', giorno(2025, 12, 31)},
                      CasoEscluso{"CategoriaNonSpettacolo", 2025, "XX", 'S', giorno(2025, 12, 31)},
                      CasoEscluso{"SenzaFlagSpettacolo", 2025, "SC", 'N', giorno(2025, 12, 31)}),
    [](const ::testing::TestParamInfo<CasoEscluso>& i) { return std::string(i.param.nome); });

TEST_F(EventoPTACalendario, SenzaVoceBonusPNessunGiorno) {
    registraBusta(502);
    calendario();
    EXPECT_EQ(giorniScritti(), "");
}

// The bonus totals.
class TotaleCausaliBonus : public EventoPTA {
  protected:
    void vociBonus() {
        for (auto [i, codice, importo] :
             {std::tuple{0, 501, "100"}, {1, 502, "50.50"}, {2, 503, "999"}}) {
            core::salvaInt16(voci.data() + 10 + 2 * i, static_cast<int16_t>(codice));
            voci.replace(970 + 7 * static_cast<std::size_t>(i), 7, dec7(importo));
        }
        supplementari.replace(778, 15, "TESTO BONUS 01 ");
    }
    std::string teleP = recordTele("tele_p", "PC", 2025, 1, POSIZIONE, LAVORATORE);
};

TEST_F(TotaleCausaliBonus, NelRecordInLavoro) {
    vociBonus();
    teleP.replace(933, 7, dec7("10"));
    EXPECT_EQ(sbTotaleCausaliBonus(teleP.data(), par.data(), azienda.data(), supplementari.data(),
                                   voci.data()),
              BONUS_RECORD_CORRENTE);
    EXPECT_EQ(Dec::carica(teleP.data() + 933, 7).testo(2), "160.50");
    EXPECT_EQ(teleP.substr(940, 15), "TESTO BONUS 01 ");
    EXPECT_TRUE(tutti("/usr/lav/0001/tele_p").empty());
}

TEST_F(TotaleCausaliBonus, ConOpzione569NelRecordPScritto) {
    vociBonus();
    azienda[569] = 'S';
    EXPECT_EQ(sbTotaleCausaliBonus(teleP.data(), par.data(), azienda.data(), supplementari.data(),
                                   voci.data()),
              BONUS_RECORD_PRECEDENTE);
    const std::vector<std::string> scritti = tutti("/usr/lav/0001/tele_p");
    ASSERT_EQ(scritti.size(), 1u);
    EXPECT_EQ(scritti[0].substr(0, 2), "PP");
    EXPECT_EQ(Dec::carica(scritti[0].data() + 933, 7).testo(2), "150.50");
    EXPECT_EQ(scritti[0][186], 'N');
    // A second payslip adds to the same record.
    EXPECT_EQ(sbTotaleCausaliBonus(teleP.data(), par.data(), azienda.data(), supplementari.data(),
                                   voci.data()),
              BONUS_RECORD_PRECEDENTE);
    EXPECT_EQ(Dec::carica(tutti("/usr/lav/0001/tele_p")[0].data() + 933, 7).testo(2), "301.00");
    EXPECT_TRUE(Dec::carica(teleP.data() + 933, 7).zero());
}

TEST_F(TotaleCausaliBonus, SenzaVociBonusNiente) {
    core::salvaInt16(voci.data() + 10, 503);
    voci.replace(970, 7, dec7("999"));
    EXPECT_EQ(sbTotaleCausaliBonus(teleP.data(), par.data(), azienda.data(), supplementari.data(),
                                   voci.data()),
              BONUS_NESSUNO);
    EXPECT_TRUE(Dec::carica(teleP.data() + 933, 7).zero());
}

}  // namespace
}  // namespace kal::filing
