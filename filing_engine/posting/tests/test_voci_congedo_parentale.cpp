// Paternity and parental leave declared as information items with the child's tax code, and the
// workers whose leave lacks it listed for the consultant.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/posting/voci_congedo_parentale.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/lav_tmp.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace vo = pds::tele_rv_voce;
namespace bc = pds::buscausa;
namespace bu = pds::buste;
using core::Dec;

constexpr const char* FIGLIO = "VRDLCU22C15F205P";
constexpr int DIPENDENTE = 5;

// Pay items: 11 ordinary parental leave, 12 compulsory paternity leave, 13 parental leave of a
// child under 8 in August 2022, 14 an absence of another kind.
constexpr int ORDINARIO = 11, PATERNITA = 12, OTTO_DODICI = 13, ALTRO = 14;

class VociCongedoParentale : public ::testing::Test {
  protected:
    VociCongedoParentale() {
        for (const char* c : {"/usr/base", "/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice_.cartellaDati(c);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"tele_rv", "tele_ril", "mtele", "tele_r"})
            prova::creaDaModello(a);
        prova::aggiungiAzienda(prova::AZIENDA, "ROSSI COSTRUZIONI", "S.R.L.");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const char* c : {"L062", "L320", "L322", "L324", "L326", "L327"}) {
            std::string codice(512, ' ');
            pds::setTesto(codice.data(), pds::codm10::CDM_CODICE, c);
            pds::setTesto(codice.data(), pds::codm10::CDM_TIPO, "C");
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        }
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        struct Definizione {
            int codice;
            const char* classe;
            const char* dm10;
        } definizioni[] = {{ORDINARIO, "CONORE", "L062"},
                           {PATERNITA, "CONOR1", "L327"},
                           {OTTO_DODICI, "CONOR2", "L324"},
                           {ALTRO, "HANDIC", "L306"}};
        for (const Definizione& d : definizioni)
            kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                         kal::testing::CostruttoreRecord("causa")
                                             .testo("CA_TIPO", " ")
                                             .intero("CA_CODICE", d.codice)
                                             .testo("CA_CLASSE", d.classe)
                                             .testo("CA_CODICE_DM10", d.dm10)
                                             .dati());
        kal::testing::creaArchivio("buscausa", "/usr/pag/0001/buscausa");
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        busta_ = chiaveBusta("B", 0);
        persona_ = kal::testing::CostruttoreRecord("dip")
                       .intero("DIP_NUMERO", DIPENDENTE)
                       .testo("DIP_CODICE_LAVORATORE", "VRDGPP85M10F205V")
                       .testo("DIP_COGNOME", "VERDI")
                       .testo("DIP_NOME", "GIUSEPPE")
                       .dati();
        EXPECT_GE(fnCreaArchivioLavTmp(), 0);
    }

    static std::string chiaveBusta(const char* genere, int numero) {
        return kal::testing::CostruttoreRecord("buste")
            .testo("BU_TIPO", "B")
            .intero("BU_ANNO", 2024)
            .intero("BU_DIPENDENTE", DIPENDENTE)
            .intero("BU_MESE", 3)
            .testo("BU_GENERE", genere)
            .intero("BU_NUMERO", numero)
            .dati();
    }

    struct Voce {
        int codice;
        const char* quantita;
        const char* importo;
    };
    static std::string voci(const std::vector<Voce>& righe) {
        std::string r(2048, '\0');
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setIntero(r.data(), pds::cbuste::CB_CODICE, righe[i].codice, k);
            pds::setDec(r.data(), pds::cbuste::CB_QUANTITA, *Dec::daTesto(righe[i].quantita), k);
            pds::setDec(r.data(), pds::cbuste::CB_IMPORTO, *Dec::daTesto(righe[i].importo), k);
        }
        return r;
    }

    // The detail row of item `riga`: the child's tax code, the start date and up to four slots
    // of code and days.
    struct Slot {
        int slot;
        const char* codice;
        const char* giorni;
    };
    void dettaglio(int riga, const char* figlio, int32_t inizio, const std::vector<Slot>& slot) {
        std::string d = kal::testing::CostruttoreRecord("buscausa").dati();
        pds::setTesto(d.data(), bc::BC_TIPO, "A");
        for (const pds::Campo* c : {&bc::BC_ANNO, &bc::BC_DIPENDENTE, &bc::BC_MESE, &bc::BC_NUMERO})
            pds::setIntero(d.data(), *c, pds::intero(busta_.data(), *campoBusta(c)));
        pds::setTesto(d.data(), bc::BC_GENERE, "B");
        pds::setIntero(d.data(), bc::BC_RIGA, riga);
        pds::setTesto(d.data(), bc::BC_CODICE, figlio);
        pds::setData(d.data(), bc::BC_DATA, inizio);
        for (const Slot& s : slot) {
            pds::setTesto(d.data(), bc::BC_CODICE_CONGEDO, s.codice, s.slot);
            pds::setDec(d.data(), bc::BC_GIORNI_CONGEDO, *Dec::daTesto(s.giorni), s.slot);
        }
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buscausa", d), 0);
    }
    static const pds::Campo* campoBusta(const pds::Campo* c) {
        if (c == &bc::BC_ANNO) return &bu::BU_ANNO;
        if (c == &bc::BC_DIPENDENTE) return &bu::BU_DIPENDENTE;
        if (c == &bc::BC_MESE) return &bu::BU_MESE;
        return &bu::BU_NUMERO;
    }

    // A maternity statement of the payslip's month: its type, the payslip it belongs to, the
    // child's code and the leave slots as (code, amount).
    void prospetto(int numero, char tipo, const std::string& collegata, const char* figlio,
                   const std::vector<std::pair<const char*, const char*>>& slot) {
        std::string n = chiaveBusta("N", numero);
        pds::setLettera(n.data(), bu::BU_TIPO_EVENTO_M, tipo);
        std::memcpy(pds::posto(n.data(), bu::BU_CHIAVE_COLLEGATA), collegata.data(),
                    bu::BU_CHIAVE_COLLEGATA.lunghezza);
        pds::setData(n.data(), bu::BU_PRIMO_GIORNO_PROSPETTO, core::numeroGiorno(2024, 3, 4));
        pds::setTesto(n.data(), bu::BU_CODICE_RESTITUZIONE, figlio);
        for (std::size_t k = 0; k < slot.size(); ++k) {
            pds::setTesto(n.data(), bu::BU_CODICE_CONGEDO_N, slot[k].first, static_cast<int>(k));
            pds::setDec(n.data(), bu::BU_IMPORTO_CONGEDO_N, *Dec::daTesto(slot[k].second),
                        static_cast<int>(k));
        }
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", n), 0);
    }

    static std::vector<std::string> scritte() {
        std::vector<std::string> v;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_rv"))
            v.push_back(std::string(pds::testo(r.data(), vo::RVV_CODICE)) + " " +
                        std::string(pds::testo(r.data(), vo::RVV_TESTO).substr(0, 16)) + " " +
                        std::to_string(pds::intero(r.data(), vo::RVV_MESE_RIFERIMENTO)) + "/" +
                        std::to_string(pds::intero(r.data(), vo::RVV_ANNO_RIFERIMENTO)) + " " +
                        testing::importo(r.data(), vo::RVV_IMPORTO));
        std::sort(v.begin(), v.end());
        return v;
    }

    static std::string liste() {
        std::string s;
        for (const std::string& r : prova::tutti(env::KalGetEnv32("HOME") + "/lav_tmp")) {
            s += pds::lettera(r.data(), pds::lav_tmp::LT_TIPO);
            s += std::to_string(pds::intero(r.data(), pds::lav_tmp::LT_NUMERO));
            s += std::string(pds::testo(r.data(), pds::lav_tmp::LT_COGNOME)).substr(0, 5);
            s += ' ';
        }
        return s;
    }

    void calcolaVoci(const std::string& v) {
        sbVociCongedoParentale(par_.data(), nullptr, persona_.data(), busta_.data(), v.data(),
                               lavoratore_.data());
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    std::string busta_, persona_;
    const std::string par_ = prova::parametri(2024, 3);
    const std::string lavoratore_ =
        prova::recordTele("mtele", "DC", 2024, 3, "1234567890", "VRDGPP85M10F205V");
};

std::string senza(int n = 16) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// Leave by the hour on the payslip: the ordinary parental leave of a child who turns 6 in the
// month is split between the code up to the 6th year and the code after it by the days of each;
// the 8-12-year leave takes the codes of its own slots; another absence writes nothing.
TEST_F(VociCongedoParentale, VociDellaBustaDivisePerFasciaDEta) {
    dettaglio(0, FIGLIO, 0, {{0, "L062", "4"}, {1, "L320", "6"}});
    dettaglio(1, FIGLIO, 0, {{0, "L062", "1"}, {2, "L324", "3"}, {3, "L326", "2"}});
    dettaglio(2, FIGLIO, 0, {{0, "L062", "1"}});
    calcolaVoci(
        voci({{ORDINARIO, "10", "300.00"}, {OTTO_DODICI, "5", "100.01"}, {ALTRO, "2", "80.00"}}));
    EXPECT_EQ(scritte(), (std::vector<std::string>{
                             std::string("L062 ") + FIGLIO + " 3/2024 120.00",
                             std::string("L320 ") + FIGLIO + " 3/2024 180.00",
                             std::string("L324 ") + FIGLIO + " 3/2024 60.01",
                             std::string("L326 ") + FIGLIO + " 3/2024 40.00",
                         }));
    EXPECT_EQ(liste(), "");
}

// Without the child's tax code the leave is declared all the same and the worker listed: the
// parental leave in list "Q"; the paternity leave declares its start date instead, and only
// without one is the worker listed in "P". A single code takes the whole amount.
TEST_F(VociCongedoParentale, SenzaCodiceFiscaleDelFiglioNegliElenchi) {
    dettaglio(0, "", 0, {{1, "L320", "3"}});
    dettaglio(1, "", core::numeroGiorno(2024, 3, 4), {});
    dettaglio(2, "", 0, {});
    dettaglio(3, FIGLIO, 0, {});
    calcolaVoci(voci({{ORDINARIO, "3", "90.00"},
                      {PATERNITA, "5", "450.00"},
                      {PATERNITA, "2", "180.00"},
                      {PATERNITA, "3", "270.00"},
                      {ORDINARIO, "1", "0"}}));
    EXPECT_EQ(scritte(), (std::vector<std::string>{
                             "L320 " + senza() + " 3/2024 90.00",
                             "L327 " + senza() + " 3/2024 180.00",
                             "L327 2024-03-04       3/2024 450.00",
                             std::string("L327 ") + FIGLIO + " 3/2024 270.00",
                         }));
    EXPECT_EQ(liste(), "P5VERDI Q5VERDI ");
}

// An item without its detail row writes nothing; without the detail archive nothing is read and
// no error is shown.
TEST_F(VociCongedoParentale, SenzaRigaDiDettaglioNienteVoci) {
    const std::string v = voci({{ORDINARIO, "10", "300.00"}, {PATERNITA, "5", "450.00"}});
    calcolaVoci(v);
    EXPECT_TRUE(scritte().empty());
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(
            env::percorsoReale(std::string("/usr/pag/0001/buscausa") + estensione));
    calcolaVoci(v);
    EXPECT_TRUE(scritte().empty());
    EXPECT_EQ(liste(), "");
}

// Daily leave of the maternity statements: the statement of type 3 of the payslip declares each
// of its slots with the child's code; one without the code lists the worker in "R"; statements
// of another type or of another payslip are not this payslip's.
TEST_F(VociCongedoParentale, ProspettoDiMaternitaAGiorni) {
    prospetto(1, '3', busta_, FIGLIO, {{"L062", "412.50"}, {"L320", "137.50"}});
    prospetto(2, '3', busta_, "", {{"L062", "100.00"}});
    prospetto(3, '1', busta_, FIGLIO, {{"L062", "50.00"}});
    prospetto(4, '3', chiaveBusta("A", 1), FIGLIO, {{"L062", "70.00"}});
    sbVociCongedoPaternitaObbligatorio(par_.data(), persona_.data(), busta_.data(),
                                       lavoratore_.data());
    EXPECT_EQ(scritte(), (std::vector<std::string>{
                             std::string("L062 ") + FIGLIO + " 3/2024 412.50",
                             std::string("L320 ") + FIGLIO + " 3/2024 137.50",
                         }));
    EXPECT_EQ(liste(), "R5VERDI ");
}

}  // namespace
}  // namespace kal::filing
