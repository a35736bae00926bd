// The fixed-term additional ASpI contribution of an employee and its run-wide flag, the category
// of a week record, and whether a worker's DM10 item of a month is already posted.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace prova;
namespace lf = labor::files;
namespace bu = pds::buste;

constexpr int DIPENDENTE = 7;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Employee 7 of company 1, hired on a fixed-term contract on 1 February 2024, with the
// additional-contribution flag of his 2024 supplementary data as given.
class ContributoAspi : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"buste", "abuste", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    }
    static void supplementari(const char* addizionale) {
        std::string d = testing::CostruttoreRecord("dipa")
                            .testo("DA_TIPO", "A")
                            .intero("DA_NUMERO", DIPENDENTE)
                            .intero("DA_ANNO", 2024)
                            .dati();
        pds::setTesto(d.data(), pds::dipa::DA_ADDIZIONALE_NASPI, addizionale);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipa", d), 0);
    }
    // A payslip of 2024 of the relationship hired on `assunzione`, whose new-adjustment data carry
    // `rimborso` as the refund of the additional contribution.
    static void busta(int mese, char genere, int32_t assunzione, const char* rimborso) {
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, 2024);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setLettera(b, bu::BU_GENERE, genere);
        pds::setData(b.data(), bu::BU_DATA_ASSUNZIONE, assunzione);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string e(2048, '\0');
        pds::setDec(e.data(), pds::abuste::AB_NC_RIMBORSO, testing::dec(rimborso));
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), e.data(), lf::MODO_SCRIVI, 0),
                  0);
    }

    testing::RadiceTemporanea radice{true};
};

const int32_t ASSUNZIONE = core::numeroGiorno(2024, 2, 1);
const int32_t RAPPORTO_PRECEDENTE = core::numeroGiorno(2023, 6, 1);

// The labour service answers 1 only for the flag 'S'; its answer then stands unless the
// relationship's payslips from January to March carry a refund of the additional contribution
// (the 1.40 % that the employer gets back when the fixed-term contract becomes permanent).
TEST_F(ContributoAspi, RimborsoDelRapportoNelPeriodoTogliLaCondizione) {
    struct Caso {
        const char* nome;
        const char* flag;
        int mese;
        char genere;
        int32_t assunzione;
        const char* rimborso;
        int atteso;
    };
    const Caso casi[] = {
        {"senza condizione", " ", 3, 'B', ASSUNZIONE, "0", 0},
        {"condizione senza rimborsi", "S", 3, 'B', ASSUNZIONE, "0", 1},
        {"rimborso di marzo", "S", 3, 'B', ASSUNZIONE, "21.00", 0},
        {"rimborso in busta aggiuntiva", "S", 2, 'A', ASSUNZIONE, "21.00", 0},
        {"rimborso negativo", "S", 3, 'B', ASSUNZIONE, "-4.20", 0},
        {"rimborso di un rapporto precedente", "S", 3, 'B', RAPPORTO_PRECEDENTE, "21.00", 1},
        {"rimborso dopo l'ultimo mese", "S", 4, 'B', ASSUNZIONE, "21.00", 1},
        {"rimborso in busta di cessazione", "S", 3, 'C', ASSUNZIONE, "21.00", 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* a : {"buste", "abuste", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        supplementari(c.flag);
        busta(2, 'B', ASSUNZIONE, "0");
        busta(c.mese, c.genere, c.assunzione, c.rimborso);
        EXPECT_EQ(fnIsContributoAddizionaleAspiTD(AZIENDA, 2024, DIPENDENTE, ASSUNZIONE, 1, 3),
                  c.atteso);
    }
}

// The person loop's answer is read back for its own employee only; another employee gets his
// own answer worked out.
TEST_F(ContributoAspi, FlagDelCicloPerIlSoloDipendenteInLavoro) {
    supplementari("S");
    busta(3, 'B', ASSUNZIONE, "0");
    sbImpostaAspiTempoDeterminato(AZIENDA, 2024, DIPENDENTE, 0);
    EXPECT_EQ(fnAspiTempoDeterminatoDipendente(AZIENDA, 2024, DIPENDENTE, ASSUNZIONE, 3), 0);
    sbImpostaAspiTempoDeterminato(AZIENDA, 2024, DIPENDENTE + 1, 0);
    EXPECT_EQ(fnAspiTempoDeterminatoDipendente(AZIENDA, 2024, DIPENDENTE, ASSUNZIONE, 3), 1);
}

TEST(CategoriaTeleR, SoloLeCategorieDellaSettimana) {
    const struct {
        const char* categoria;
        const char* atteso;
    } casi[] = {{"PM", "PM"}, {"M ", "M "}, {"M1", "M1"}, {"PB", "PB"},
                {"MM", "0 "}, {"P ", "0 "}, {"  ", "0 "}, {"OD", "0 "}};
    for (const auto& c : casi) {
        std::string settimana(2048, 'x');
        sbImpostaCategoriaTeleR(settimana.data(), c.categoria);
        EXPECT_EQ(pds::testo(settimana.data(), pds::tele_r::TR_TIPO_LAVORATORE_C), c.atteso)
            << c.categoria;
        EXPECT_EQ(settimana[0], 'x');
    }
}

// "L603" posted for the worker in July 2021: found for July, not for June or for the August
// declaration's own month; a code without definition is never posted.
class VocePostata : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"tele_rv", "tele_ril", "tsub_ril", "mtele"})
            creaDaModello(a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        std::string codice(512, ' ');
        namespace cdm = pds::codm10;
        pds::setTesto(codice.data(), cdm::CDM_CODICE, "L603");
        pds::setLettera(codice, cdm::CDM_TIPO, 'D');
        for (const pds::Campo* c :
             {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
            pds::setTesto(codice.data(), *c, "X");
        pds::setIntero(codice.data(), cdm::CDM_SEZIONE, 123);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice), 0);
        qualifica = testing::CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").dati();
    }
    std::unique_ptr<VoceDM10> voce(int mese, const char* lavoratore = LAVORATORE) {
        const std::string par = parametri(2021, mese);
        const std::string m = recordTele("mtele", "DC", 2021, mese, POSIZIONE, lavoratore);
        auto v = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(v.get(), par.data(), m.data());
        v->RecordQualifica = qualifica.data();
        return v;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string qualifica;
};

TEST_F(VocePostata, VoceDelMeseIndicatoNellArchivioDellaSezione) {
    auto luglio = voce(7);
    std::memcpy(luglio->Codice, "L603", 4);
    core::Dec::daIntero(100).salva(luglio->Importo, sizeof luglio->Importo);
    fnPostaVoceDM10(luglio.get());

    auto agosto = voce(8);
    EXPECT_EQ(fnEsisteVoceDM10Postata(agosto.get(), 7, 2021, "L603"), 1);
    EXPECT_EQ(fnEsisteVoceDM10Postata(agosto.get(), 6, 2021, "L603"), 0);
    EXPECT_EQ(fnEsisteVoceDM10Postata(agosto.get(), 0, 0, "L603"), 0);
    prompt.atteso(base::GenereMessaggio::Errore, "Cod. DM/10 <L999> non presente in archivio");
    EXPECT_EQ(fnEsisteVoceDM10Postata(agosto.get(), 7, 2021, "L999"), 0);
    // The caller's posting record keeps its month.
    EXPECT_EQ(agosto->Mese, 8);
    // The month of the posting record itself, and another worker's.
    EXPECT_EQ(fnEsisteVoceDM10Postata(voce(7).get(), 0, 0, "L603"), 1);
    EXPECT_EQ(fnEsisteVoceDM10Postata(voce(8, "VRDLGU70B02F205X").get(), 7, 2021, "L603"), 0);
}

}  // namespace
}  // namespace kal::filing
